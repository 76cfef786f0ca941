#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The tool's own help: `korvent-cli --help`, `korvent-cli CÁLCULO --help` and `--version`.
namespace korvent::cli {

// The last line of every usage error.
inline constexpr const char* kHelpPointer = "Más información: korvent-cli --help";

// Every calculation and option, with its unit and the values it accepts.
std::string helpText();

// One calculation (or `lote`) and its options; nothing for a name that is not one.
std::optional<std::string> calculationHelpText(const std::string& name);

// "korvent-cli (VALDORA KORVENT) " and the project's version.
std::string versionText();

// Writes the help or the version when `args` (the words after the program name) ask for one:
// "--version" or "--help" as the first word, or "--help" anywhere after a calculation's name.
bool writeHelpOrVersion(const std::vector<std::string>& args, std::ostream& out);

} // namespace korvent::cli

#pragma once

#include <iostream>
#include <string>
#include <vector>

// korvent-cli: the calculations of the desktop program for scripts and batches. Prints one JSON
// object; exit code 0 when the calculation reached its result, 1 when it stopped at a message,
// its report could not be saved or the program failed unexpectedly, 2 for a usage error.
namespace korvent::cli {

inline constexpr const char* kUsage =
    "uso: korvent-cli caso|tabla|encofrado|sobrecarga [--chapa 0.8|0.9|1|1.2] [--fyap N] "
    "[--fck N] [--tramos 1|2|3] [--canto H] [--luz L] [--pavimento P] [--fuego R] "
    "[--edificio AB|CD|E] [--fyk 400|500] [--flecha X] [--sobrecarga Q] [--diametro D] "
    "[--aneg A] [--informe FICHERO] [--coste-chapa X --coste-armadura Y --coste-hormigon Z] "
    "[--guardar-datos FICHERO]\n"
    "     korvent-cli --datos FICHERO [opciones]\n"
    "     korvent-cli lote [FICHERO]";

// Runs the tool with the arguments after the program name; `lote` without a file reads `in`.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream& in = std::cin);

// One calculation in-process, `args` being its name and flags: prints its object and returns its
// exit code. Throws UsageError for words that are off.
int runCalculation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvent::cli

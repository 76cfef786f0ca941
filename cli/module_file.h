#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The checks a module file passes before the tool hands it to the dynamic loader, which maps it
// and would wait forever on a pipe or end the process with SIGBUS on a file cut short.
namespace korvent::cli {

// A module larger than this is no module of the program's, bytes.
inline constexpr std::uint64_t kMaxModuleSize = 256ull * 1024 * 1024;

// Why the open file `fd` cannot be loaded as a module, in the program's words; nothing when it
// is a regular file of at most kMaxModuleSize bytes holding a 64-bit ELF shared object whose
// loadable segments lie whole within it.
std::optional<std::string> moduleFileProblem(int fd);

} // namespace korvent::cli

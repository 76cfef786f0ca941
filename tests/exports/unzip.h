#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

// Zip files read by `unzip`, the reader a user would reach for.
namespace korvent::testing {

// The bytes of one member of the zip file `file`.
inline std::string unzipMember(const std::filesystem::path& file, const std::string& member) {
    const std::string command = "unzip -p '" + file.string() + "' '" + member + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string bytes;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        bytes.append(buffer.data(), n);
    }
    if (::pclose(pipe) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return bytes;
}

} // namespace korvent::testing

#include "reports/picture_folder.h"

#include <cstdlib>
#include <system_error>

namespace korvent {

namespace {

constexpr const char* folderVariable = "KORVENT_PICTURES";
constexpr const char* folderName = "pictures";

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return executable.parent_path();
}

} // namespace

std::filesystem::path pictureFolder() {
    if (const char* folder = std::getenv(folderVariable); folder != nullptr && *folder != '\0') {
        return folder;
    }
    const std::filesystem::path executable = executableFolder();
    const std::filesystem::path beside = executable / folderName;
    const std::filesystem::path above = executable.parent_path() / folderName;
    std::error_code error;
    if (!std::filesystem::is_directory(beside, error) &&
        std::filesystem::is_directory(above, error)) {
        return above;
    }
    return beside;
}

std::filesystem::path picturePath(std::string_view fileName) {
    return pictureFolder() / fileName;
}

} // namespace korvent

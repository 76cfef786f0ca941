/*
 * Finds the picture folder. A non-empty KORVENT_PICTURES wins; otherwise folders near the running
 * executable are probed, and the package folder serves when the executable cannot be located.
 */
#include "reports/picture_folder.h"

#include <cstdlib>
#include <system_error>

namespace korvent {

namespace {

constexpr const char* folderVariable = "KORVENT_PICTURES";
constexpr const char* folderName = "pictures";

} // namespace

std::optional<std::filesystem::path> executableFolder() {
    std::error_code error;
    // The error_code overload keeps a failed read from throwing, and a relative result is rejected
    // as well.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) {
        return std::nullopt;
    }
    return executable.parent_path();
}

std::filesystem::path packagePictureFolder() {
    // KORVENT_PACKAGE_PICTURES is a macro that must be defined when this file is compiled.
    return KORVENT_PACKAGE_PICTURES;
}

std::filesystem::path pictureFolder() {
    if (const char* folder = std::getenv(folderVariable); folder != nullptr && *folder != '\0') {
        return folder;
    }
    const auto executable = executableFolder();
    return executable ? pictureFolderOf(*executable) : packagePictureFolder();
}

std::filesystem::path pictureFolderOf(const std::filesystem::path& executableFolder) {
    const std::filesystem::path beside = executableFolder / folderName;
    const std::filesystem::path places[] = {
        beside,
        executableFolder.parent_path() / folderName,
        executableFolder.parent_path() / "share" / "korvent" / folderName,
    };
    // The error_code overload counts an unreadable place as not a folder. The first folder found
    // wins, and beside is returned even when it does not exist.
    for (const std::filesystem::path& place : places) {
        std::error_code error;
        if (std::filesystem::is_directory(place, error)) {
            return place;
        }
    }
    return beside;
}

std::filesystem::path picturePath(std::string_view fileName) {
    return pictureFolder() / fileName;
}

} // namespace korvent

#pragma once

#include <filesystem>
#include <string_view>

// Where the program finds its picture files. Plain C++; any part of the program may link it.
namespace korvent {

// The picture folder: the environment variable KORVENT_PICTURES when it is set and not empty,
// otherwise the folder "pictures" beside the running executable (or, in a build tree whose
// executables live in subfolders, the one a level above, when only that one exists). The folder
// need not exist: callers treat a missing picture as no picture.
std::filesystem::path pictureFolder();

// The full path of one picture file of the picture folder.
std::filesystem::path picturePath(std::string_view fileName);

} // namespace korvent

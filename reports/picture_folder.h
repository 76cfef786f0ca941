#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the program finds its picture files. Plain C++; any part of the program may link it.
namespace korvent {

// The folder of the running executable, from /proc/self/exe; nothing when that cannot be read
// (/proc not mounted). Never the current folder, never the environment.
std::optional<std::filesystem::path> executableFolder();

// The picture folder of the installed package ("/usr/share/korvent/pictures").
std::filesystem::path packagePictureFolder();

// The picture folder: the environment variable KORVENT_PICTURES when it is set and not empty
// (the user's own choice), otherwise pictureFolderOf the running executable's folder, or the
// installed package's when that folder cannot be known. The folder need not exist: callers
// treat a missing picture as no picture.
std::filesystem::path pictureFolder();

// The picture folder of an executable in the given folder, the first of these that is a folder:
// "pictures" beside it; the one a level above (a build tree whose executables live in
// subfolders); "../share/korvent/pictures" (an installed program, /usr/bin beside /usr/share).
// When none is, "pictures" beside it.
std::filesystem::path pictureFolderOf(const std::filesystem::path& executableFolder);

// The full path of one picture file of the picture folder.
std::filesystem::path picturePath(std::string_view fileName);

} // namespace korvent

#pragma once

#include <QImage>
#include <QPainter>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The program's icon for the desktop's menus and file managers: a sheet of drawing paper with a
// section of the slab on the deck under its load.
namespace korvent::art {

// The sizes in pixels of the icon files, as the hicolor icon theme names its folders.
inline constexpr std::array iconSizes{48, 64, 128, 256};

// Draws the icon on a square of the given side in pixels; the corners stay untouched.
void drawIcon(QPainter& p, int side);

// The icon on a transparent square of the given side in pixels.
QImage renderIcon(int side);

// Writes the icon at every size as the PNG file hicolor/NxN/apps/korvent.png of the icon-theme
// folder, creating the folders that are missing. Returns the files that could not be written.
std::vector<std::string> writeIcons(const std::filesystem::path& themeFolder);

} // namespace korvent::art

#pragma once

#include <QStringList>

// The design files opened or saved last, newest first: the program's only setting, kept with
// QSettings in the user's configuration folder.
namespace korvent::ui {

inline constexpr int kRecentFileCount = 8;

QStringList recentFiles();
// Puts `file` first, once, and keeps the newest kRecentFileCount.
void addRecentFile(const QString& file);

} // namespace korvent::ui

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The design files opened or saved last, newest first: the program's only setting, kept with
// QSettings in the user's configuration folder.
namespace korvent::ui {

inline constexpr int kRecentFileCount = 8;
// A settings file larger than this, bytes, is no file of the program's: eight names of at most
// PATH_MAX bytes take 32 KiB.
inline constexpr std::int64_t kMaxSettingsFileSize = 256 * 1024;

// The names kept, without those that are no sane path (empty, relative, longer than PATH_MAX
// bytes or holding a control character). Nothing when the settings file (or the organisation's,
// which QSettings reads too) is there but not a regular file of at most kMaxSettingsFileSize
// bytes: it is then neither read nor written.
QStringList recentFiles();
// Puts `file` first, once, and keeps the newest kRecentFileCount.
void addRecentFile(const QString& file);
// Takes `file` out of the list (a file that could not be opened).
void removeRecentFile(const QString& file);

} // namespace korvent::ui

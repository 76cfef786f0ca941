#include "ui/design_files/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace korvent::ui {
namespace {

const QString kKey = QStringLiteral("ficherosRecientes");

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VALDORA"),
                     QStringLiteral("KORVENT"));
}

} // namespace

QStringList recentFiles() {
    QStringList files = programSettings().value(kKey).toStringList();
    if (files.size() > kRecentFileCount) {
        files.erase(files.begin() + kRecentFileCount, files.end());
    }
    return files;
}

void addRecentFile(const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    if (files.size() > kRecentFileCount) {
        files.erase(files.begin() + kRecentFileCount, files.end());
    }
    programSettings().setValue(kKey, files);
}

} // namespace korvent::ui

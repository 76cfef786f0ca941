#include "ui/design_files/recent_files.h"

#include "ui/design_files/file_name_bytes.h"

#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <climits>
#include <memory>
#include <sys/stat.h>

namespace korvent::ui {
namespace {

const QString kKey = QStringLiteral("ficherosRecientes");
const QString kOrganization = QStringLiteral("VALDORA");
const QString kApplication = QStringLiteral("KORVENT");

// The folder of the user's settings files, as QSettings::setPath may have changed it: that of
// a settings file no one keeps.
QString userSettingsFolder() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("korvent-carpeta-de-ajustes"));
    return QFileInfo(probe.fileName()).path();
}

// Whether `file` may be handed to QSettings, which opens it blocking and reads it whole: missing
// (it is created) or a regular file of a sane size. A pipe there would stop the program at start
// and a huge file would fill its memory.
bool isSaneSettingsFile(const QString& file) {
    struct stat status {};
    if (::stat(bytesOfFileName(file).constData(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) && status.st_size <= kMaxSettingsFileSize;
}

// The program's settings file and the organisation's, which QSettings reads as its fallback.
bool settingsFilesAreSane() {
    const QString folder = userSettingsFolder() + QLatin1Char('/');
    return isSaneSettingsFile(folder + kOrganization + QLatin1Char('/') + kApplication +
                              QStringLiteral(".conf")) &&
           isSaneSettingsFile(folder + kOrganization + QStringLiteral(".conf"));
}

// The program's settings, or nothing when its settings files are not sane.
std::unique_ptr<QSettings> programSettings() {
    if (!settingsFilesAreSane()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganization,
                                       kApplication);
}

bool isSanePath(const QString& file) {
    const QByteArray bytes = bytesOfFileName(file);
    if (bytes.isEmpty() || bytes.size() >= PATH_MAX || !bytes.startsWith('/')) {
        return false;
    }
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

QStringList keptFiles(QSettings& settings) {
    QStringList files;
    for (const QString& file : settings.value(kKey).toStringList()) {
        if (files.size() == kRecentFileCount) {
            break;
        }
        if (isSanePath(file)) {
            files.append(file);
        }
    }
    return files;
}

void keepFiles(QSettings& settings, QStringList files) {
    if (files.size() > kRecentFileCount) {
        files.erase(files.begin() + kRecentFileCount, files.end());
    }
    settings.setValue(kKey, files);
}

} // namespace

QStringList recentFiles() {
    const std::unique_ptr<QSettings> settings = programSettings();
    return settings ? keptFiles(*settings) : QStringList();
}

void addRecentFile(const QString& file) {
    const std::unique_ptr<QSettings> settings = programSettings();
    if (!settings) {
        return;
    }
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = keptFiles(*settings);
    files.removeAll(path);
    if (isSanePath(path)) {
        files.prepend(path);
    }
    keepFiles(*settings, files);
}

void removeRecentFile(const QString& file) {
    const std::unique_ptr<QSettings> settings = programSettings();
    if (!settings) {
        return;
    }
    QStringList files = keptFiles(*settings);
    if (files.removeAll(QFileInfo(file).absoluteFilePath()) > 0) {
        keepFiles(*settings, files);
    }
}

} // namespace korvent::ui

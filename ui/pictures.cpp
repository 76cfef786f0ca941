#include "ui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace korvent::ui {

QString pictureFolder() {
    const QString fromEnvironment = qEnvironmentVariable("KORVENT_PICTURES");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures"));
}

QString picturePath(const QString& name) {
    return QDir(pictureFolder()).filePath(name);
}

QPixmap loadPicture(const QString& name) {
    return QPixmap(picturePath(name));
}

void showPicture(QLabel& label, const QString& name) {
    const QPixmap picture = loadPicture(name);
    if (picture.isNull()) {
        label.clear();
    } else {
        label.setPixmap(picture);
    }
}

} // namespace korvent::ui

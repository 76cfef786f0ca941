#include "ui/pictures.h"

#include "art/picture_folder.h"

#include <QDir>
#include <QLabel>

namespace korvent::ui {

QString pictureFolder() {
    return QString::fromStdString(korvent::pictureFolder().string());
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

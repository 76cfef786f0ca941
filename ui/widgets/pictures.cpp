#include "ui/widgets/pictures.h"

#include "art/pictures.h"
#include "reports/bmp_reader.h"
#include "reports/picture_folder.h"

#include <QDir>
#include <QLabel>
#include <filesystem>
#include <system_error>

namespace korvent::ui {

QString pictureFolder() {
    return QString::fromStdString(korvent::pictureFolder().string());
}

QString picturePath(const QString& name) {
    return QDir(pictureFolder()).filePath(name);
}

QPixmap loadPicture(const QString& name) {
    // Only a regular file of a sane size is handed to the image reader, which would wait forever
    // on a pipe and read a file of any size whole.
    std::error_code error;
    const std::filesystem::path file = picturePath(name).toStdString();
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > reports::kMaxPictureFileBytes || error) {
        return {};
    }
    return QPixmap(picturePath(name));
}

QPixmap loadPicture(const QString& name, QSize size) {
    const QPixmap file = loadPicture(name);
    if (file.isNull() || file.size() == size) {
        return file;
    }
    const art::Picture* own = art::findPicture(name.toStdString());
    if (own != nullptr && QSize(own->width, own->height) == file.size()) {
        return QPixmap::fromImage(art::render(*own, size));
    }
    return file.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

// The picture files the forms load by name from the program's picture folder.
namespace korvent::ui {

// The program's picture folder (art/picture_folder.h), as the forms name files.
QString pictureFolder();

// The full path of picture file `name` in the picture folder.
QString picturePath(const QString& name);

// Picture file `name`; a null pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString& name);

// Shows picture file `name` in `label`; a missing file leaves the label empty.
void showPicture(QLabel& label, const QString& name);

} // namespace korvent::ui

#pragma once

#include <QPixmap>
#include <QSize>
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

// Picture file `name` shown at `size` pixels: one of the program's own pictures (art draws one of
// that name and of the file's size) drawn afresh at that size, so that its lines and type stay
// sharp; any other file's pixels smoothly scaled. A null pixmap when the file is missing or
// unreadable.
QPixmap loadPicture(const QString& name, QSize size);

// Shows picture file `name` in `label`; a missing file leaves the label empty.
void showPicture(QLabel& label, const QString& name);

} // namespace korvent::ui

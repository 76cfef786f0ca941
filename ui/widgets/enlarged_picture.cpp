/*
 * Shows a picture file at one and a half times its size in a boxed pop-up centred over a form's
 * window. The first mouse press or key press closes it, and closing deletes it.
 */
#include "ui/widgets/enlarged_picture.h"

#include "ui/widgets/pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace korvent::ui {

EnlargedPicture::EnlargedPicture(QWidget& form, const char* name, const QString& file)
    : QLabel(&form, Qt::Popup) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    const QPixmap own = loadPicture(file);
    // The picture is loaded twice, because its own size sets the target: 200 x 120 becomes 300 x
    // 180.
    setPixmap(loadPicture(file, own.size() * kEnlargement));
    adjustSize();
    const QRect over = form.window()->geometry();
    move(over.center() - rect().center());
}

void EnlargedPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}

void EnlargedPicture::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

void showEnlargedPicture(QWidget& form, const char* name, const QString& file) {
    (new EnlargedPicture(form, name, file))->show();
}

} // namespace korvent::ui

/*
 * Accepting each press brings the release back here, and only a left-button release inside the
 * picture emits clicked.
 */
#include "ui/widgets/image.h"

#include <QMouseEvent>

namespace korvent::ui {

void Image::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace korvent::ui

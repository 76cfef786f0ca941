#include "ui/shell/frm_esquema.h"

#include "art/form_drawings.h"
#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/image.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace korvent::ui {

namespace {

QLineEdit* laboratoryBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    box->setEnabled(false);
    return box;
}

Image* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* image = new Image(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(pixmap);
    return image;
}

bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

FrmEsquema::FrmEsquema(Navigator& navigator) : Form(navigator), timer1_(new QTimer(this)) {
    place(2050, 1200, 11130, 8865);
    setWindowTitle(QStringLiteral("ENSAYOS DE LABORATORIO"));
    setFocusPolicy(Qt::StrongFocus);

    Image* image1 = picture(this, "Image1", art::slabTestPicture(QSize(700, 290)));
    connect(image1, &Image::clicked, this, &FrmEsquema::leave);

    auto* layout = new QGridLayout(this);
    layout->addWidget(image1, 0, 0, 1, 2);
    layout->addWidget(picture(this, "Image2", art::deckProfilePicture(QSize(340, 150))), 1, 0);
    layout->addWidget(picture(this, "Image3", art::mkDiagramPicture(QSize(340, 150))), 1, 1);
    layout->addWidget(
        laboratoryBox(this, "Text1", QStringLiteral("LABORATORIO DE ESTRUCTURAS VALDORA")), 2, 0, 1,
        2);
    layout->addWidget(
        laboratoryBox(this, "Text2",
                      QStringLiteral("Ensayos normalizados de la chapa KORVENT: método m-k")),
        3, 0, 1, 2);
    layout->setRowStretch(0, 1);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(3500);
    connect(timer1_, &QTimer::timeout, this, &FrmEsquema::leave);
    timer1_->start();
}

void FrmEsquema::leave() {
    navigator().unload(form_name::frmEsquema);
    navigator().show(form_name::frmBrenic);
}

bool FrmEsquema::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        !isModifierOnly(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        leave();
        return true;
    }
    return Form::event(event);
}

void FrmEsquema::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void FrmEsquema::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        leave();
    }
}

} // namespace korvent::ui

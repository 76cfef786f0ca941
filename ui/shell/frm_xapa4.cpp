#include "ui/shell/frm_xapa4.h"

#include "art/form_drawings.h"
#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/image.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace korvent::ui {

FrmXapa4::FrmXapa4(Navigator& navigator) : Form(navigator), timer1_(new QTimer(this)) {
    place(2970, 1875, 9600, 7185);
    setBorder(Border::None);
    setFocusPolicy(Qt::StrongFocus);

    auto* image1 = new Image(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setScaledContents(true);
    image1->setPixmap(art::splashPicture(placement().size()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image1);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &FrmXapa4::timer1Timer);
    timer1_->start();
}

void FrmXapa4::timer1Timer() {
    navigator().unload(form_name::frmXapa4);
    navigator().show(form_name::frmEsquema);
}

void FrmXapa4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        navigator().unload(form_name::frmXapa4);
        navigator().show(form_name::frmBrenic);
        return;
    }
    Form::keyPressEvent(event);
}

} // namespace korvent::ui

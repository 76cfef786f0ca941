#include "ui/single_case/frm_malles.h"

#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/image.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace korvent::ui {

FrmMalles::FrmMalles(Navigator& navigator) : Form(navigator) {
    // Placed in the frame as the table forms are, large enough for the whole picture.
    place(570, 705, 14205, 8400);
    setWindowTitle(QStringLiteral("MALLAS ELECTROSOLDADAS ESTÁNDAR"));
    setBorder(Border::FixedWithCloseBox);
    Image* imgMalles = picture(this, "imgMalles", QStringLiteral("Malles.bmp"));
    imgMalles->setAlignment(Qt::AlignCenter);
    connect(imgMalles, &Image::clicked, this,
            [this] { this->navigator().unload(form_name::frmMalles); });
    (new QVBoxLayout(this))->addWidget(imgMalles);
}

void FrmMalles::backToResults() {
    Navigator& nav = navigator();
    nav.unload(form_name::frmMalles);
    nav.show(form_name::frmResultCasParticular);
}

void FrmMalles::keyPressEvent(QKeyEvent* event) {
    event->accept();
    backToResults();
}

void FrmMalles::mousePressEvent(QMouseEvent* event) {
    event->accept();
    backToResults();
}

} // namespace korvent::ui

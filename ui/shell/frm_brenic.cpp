#include "ui/shell/frm_brenic.h"

#include "art/form_drawings.h"
#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/image.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvent::ui {

namespace {

Image* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* image = new Image(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(pixmap);
    return image;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* lbl = new QLabel(caption, parent);
    lbl->setObjectName(QString::fromLatin1(name));
    return lbl;
}

} // namespace

FrmBrenic::FrmBrenic(Navigator& navigator) : Form(navigator) {
    place(2235, 1125, 10620, 8700);
    setWindowTitle(QStringLiteral("TREVALIS -- PERFIL KORVENT"));

    QLabel* title = label(this, "lblTitol", QStringLiteral("FORJADO VALDORA KORVENT"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    QLabel* text = label(this, "lblNormativa",
                         QStringLiteral("PROGRAMA DE CÁLCULO ADAPTADO A LA ÚLTIMA REVISIÓN DE LA "
                                        "NORMATIVA EUROPEA: "));
    text->setWordWrap(true);
    QFont textFont = text->font();
    textFont.setBold(true);
    text->setFont(textFont);

    auto* standards = new QVBoxLayout;
    const char* const names[] = {"lblNorma1", "lblNorma2", "lblNorma3", "lblNorma4"};
    const char* const captions[] = {" prEN 1994-1-1:2003", " Draft prEN 1994-1-2:2003",
                                    " UNE ENV 1993-1-3:1996", " prEN 1992-1-1:2002"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        QLabel* standard = label(this, names[i], QString::fromUtf8(captions[i]));
        standard->setFrameStyle(QFrame::Box | QFrame::Plain);
        standards->addWidget(standard);
    }

    auto* middle = new QHBoxLayout;
    middle->addWidget(text, 1);
    middle->addLayout(standards, 1);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(this, "Image2", art::deckProfilePicture(QSize(320, 120))));
    pictures->addWidget(picture(this, "Image3", art::splashPicture(QSize(320, 120))));

    auto* cmdOK = new QPushButton(QStringLiteral("ACEPTAR"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    setDefaultButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        this->navigator().unload(form_name::frmBrenic);
        this->navigator().show(form_name::frmDecidir);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    Image* image1 = picture(this, "Image1", art::compositeSlabPicture(QSize(660, 140)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image1);
    layout->addWidget(title);
    layout->addLayout(middle);
    layout->addLayout(pictures);
    layout->addLayout(buttons);
}

} // namespace korvent::ui

#include "ui/design_files/frm_proyecto.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvent::ui {

FrmProyecto::FrmProyecto(const designs::Project& project, QWidget* parent)
    : QDialog(parent), txtNombre_(new QLineEdit(this)), txtAutor_(new QLineEdit(this)),
      txtNotas_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmProyecto"));
    setWindowTitle(QStringLiteral("Propiedades del proyecto"));
    txtNombre_->setObjectName(QStringLiteral("txtNombre"));
    txtAutor_->setObjectName(QStringLiteral("txtAutor"));
    txtNotas_->setObjectName(QStringLiteral("txtNotas"));
    txtNombre_->setText(QString::fromStdString(project.nombre));
    txtAutor_->setText(QString::fromStdString(project.autor));
    txtNotas_->setPlainText(QString::fromStdString(project.notas));
    // Tab moves on to the buttons instead of writing a tab into the notes.
    txtNotas_->setTabChangesFocus(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nombre del proyecto:"), txtNombre_);
    fields->addRow(QStringLiteral("Autor:"), txtAutor_);
    fields->addRow(QStringLiteral("Notas:"), txtNotas_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(480, 300);
}

designs::Project FrmProyecto::project() const {
    return {txtNombre_->text().toStdString(), txtAutor_->text().toStdString(),
            txtNotas_->toPlainText().toStdString()};
}

} // namespace korvent::ui

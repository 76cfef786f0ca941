#include "ui/shell/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace korvent::ui {
namespace {

class SystemPrintDialog final : public PrintDialog {
public:
    bool ask(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        // A document is printed whole: the dialog offers no range of pages.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }
};

SystemPrintDialog systemPrintDialog;
PrintDialog* active = &systemPrintDialog;

} // namespace

PrintDialog::~PrintDialog() = default;

PrintDialog& printDialog() {
    return *active;
}

ScopedPrintDialog::ScopedPrintDialog(PrintDialog& dialog) : previous_(active) {
    active = &dialog;
}

ScopedPrintDialog::~ScopedPrintDialog() {
    active = previous_;
}

} // namespace korvent::ui

#include "ui/shell/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace korvent::ui {
namespace {

class SystemPrintDialog final : public PrintDialog {
public:
    bool ask(QPrinter& printer, int pageCount, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        // The range chosen is drawn by the program (print::pagesToDraw), on a printer as into a
        // file; without the option the dialog would still offer it, for the print server alone.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, pageCount > 0 ? pageCount : kUnknownLastPage);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // The last page the dialog lets the user type when the count is not known beforehand.
    static constexpr int kUnknownLastPage = 9999;
};

SystemPrintDialog systemPrintDialog;

} // namespace

PrintDialog::~PrintDialog() = default;

template <> PrintDialog*& activeSlot<PrintDialog>() {
    static PrintDialog* slot = &systemPrintDialog;
    return slot;
}

} // namespace korvent::ui

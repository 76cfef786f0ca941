#pragma once

class QPrinter;
class QWidget;

// The system print dialog of the report windows, replaceable so tests answer it without a window
// (and print into a PDF file instead of a printer).
namespace korvent::ui {

class PrintDialog {
public:
    virtual ~PrintDialog();
    // Shows the print dialog for `printer`; true when the user chose to print, the printer then
    // holding the printer, paper and pages chosen.
    virtual bool ask(QPrinter& printer, QWidget* parent) = 0;
};

// The active dialog: the real one unless a test replaced it.
PrintDialog& printDialog();

// Makes `dialog` the active one for the lifetime of this object.
class ScopedPrintDialog {
public:
    explicit ScopedPrintDialog(PrintDialog& dialog);
    ~ScopedPrintDialog();
    ScopedPrintDialog(const ScopedPrintDialog&) = delete;
    ScopedPrintDialog& operator=(const ScopedPrintDialog&) = delete;

private:
    PrintDialog* previous_;
};

} // namespace korvent::ui

#pragma once

#include "ui/shell/swappable.h"

class QPrinter;
class QWidget;

// The system print dialog, replaceable so tests print without a window (into a PDF file).
namespace korvent::ui {

class PrintDialog {
public:
    virtual ~PrintDialog();
    // Lets the user choose the printer and its settings, which go into `printer`, among them a
    // range of the document's `pageCount` pages (0 when the count is not known before printing)
    // and the copies; false when the user cancels.
    virtual bool ask(QPrinter& printer, int pageCount, QWidget* parent) = 0;
};

template <> PrintDialog*& activeSlot<PrintDialog>();

// The active dialog: the real one unless a test replaced it.
inline PrintDialog& printDialog() {
    return active<PrintDialog>();
}

// Makes a dialog the active one for the lifetime of the object.
using ScopedPrintDialog = ScopedSwap<PrintDialog>;

} // namespace korvent::ui

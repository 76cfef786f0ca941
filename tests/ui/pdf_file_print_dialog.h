#pragma once

#include "ui/shell/print_dialog.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPrinter>
#include <QString>

// The print dialog answered as a user would, for the tests to swap in (ScopedPrintDialog).
namespace korvent::ui::testing {

// Prints into the PDF file `file`, as a user choosing "print to file" does, or cancels when
// `file` is empty; notes the paper and the document name the printer came with.
class PdfFilePrintDialog final : public PrintDialog {
public:
    bool ask(QPrinter& printer, int pages, QWidget*) override {
        pageCount = pages;
        ++asked;
        offered = printer.pageLayout();
        documentName = printer.docName();
        if (file.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (!range.isEmpty()) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(range);
        }
        printer.setCopyCount(copies);
        return true;
    }
    // The page range and the copies chosen in the dialog: none is every page, once.
    QPageRanges range;
    int copies = 1;
    int pageCount = -1; // the document's pages as the dialog was told them
    QString file;
    int asked = 0;
    QPageLayout offered;
    QString documentName;
};

} // namespace korvent::ui::testing

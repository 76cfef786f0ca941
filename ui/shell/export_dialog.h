#pragma once

#include "ui/shell/swappable.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The file-save dialog of an export with several formats, replaceable so tests answer it
// without a window.
namespace korvent::ui {

struct ExportChoice {
    QString file;   // the chosen name
    int filter = 0; // the chosen entry of the filter list, from 0
};

class ExportDialog {
public:
    virtual ~ExportDialog();
    // Asks for a file under `title` with the entries of `filters` (e.g. "Documento PDF (*.pdf)"),
    // the first selected; nothing when the user cancels.
    virtual std::optional<ExportChoice> ask(QWidget* parent, const QString& title,
                                            const QStringList& filters) = 0;
};

template <> ExportDialog*& activeSlot<ExportDialog>();

// The active dialog: the real one unless a test replaced it.
inline ExportDialog& exportDialog() {
    return active<ExportDialog>();
}

// Makes a dialog the active one for the lifetime of the object.
using ScopedExportDialog = ScopedSwap<ExportDialog>;

} // namespace korvent::ui

#pragma once

#include "ui/shell/export_dialog.h"

#include <QString>
#include <QStringList>
#include <optional>

// The export dialog answered as a user would, for the tests to swap in (ScopedExportDialog).
namespace korvent::ui::testing {

// Answers the export dialog with `file` and the entry `filter` (from 0), or cancels when `file`
// is empty.
class AnsweredExportDialog final : public ExportDialog {
public:
    std::optional<ExportChoice> ask(QWidget*, const QString& shownTitle,
                                    const QStringList& shownFilters) override {
        ++asked;
        title = shownTitle;
        filters = shownFilters;
        if (file.isEmpty()) {
            return std::nullopt;
        }
        return ExportChoice{file, filter};
    }
    QString file;
    int filter = 0;
    int asked = 0;
    QString title;
    QStringList filters;
};

} // namespace korvent::ui::testing

#include "ui/shell/export_dialog.h"

#include "ui/shell/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace korvent::ui {
namespace {

// The extension of a filter entry such as "Documento PDF (*.pdf)", without its point.
QString extensionOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^) ]+)"));
    return pattern.match(filter).captured(1);
}

class FileExportDialog final : public ExportDialog {
public:
    std::optional<ExportChoice> ask(QWidget* parent, const QString& title,
                                    const QStringList& filters) override {
        QFileDialog dialog(parent, title);
        prepareFileDialog(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // An existing file is replaced only when the user confirms it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setNameFilters(filters);
        // A name typed without an extension gets that of the chosen format.
        const auto suffixFor = [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(extensionOf(filter));
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
        if (!filters.isEmpty()) {
            dialog.selectNameFilter(filters.front());
            suffixFor(filters.front());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const auto filter = filters.indexOf(dialog.selectedNameFilter());
        return ExportChoice{dialog.selectedFiles().front(),
                            static_cast<int>(std::max<qsizetype>(filter, 0))};
    }
};

FileExportDialog fileExportDialog;

} // namespace

ExportDialog::~ExportDialog() = default;

template <> ExportDialog*& activeSlot<ExportDialog>() {
    static ExportDialog* slot = &fileExportDialog;
    return slot;
}

} // namespace korvent::ui

#include "ui/save_dialog.h"

#include <QFileDialog>

namespace korvent::ui {
namespace {

const QString kTextFilter = QStringLiteral("docs de text (*.txt)");
const QString kRichTextFilter = QStringLiteral("format rtf (*.rtf)");

class FileSaveDialog final : public SaveDialog {
public:
    std::optional<SaveChoice> ask(QWidget* parent) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({kTextFilter, kRichTextFilter});
        dialog.selectNameFilter(kRichTextFilter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const int filterIndex = dialog.selectedNameFilter() == kTextFilter ? 1 : 2;
        return SaveChoice{dialog.selectedFiles().front(), filterIndex};
    }
};

FileSaveDialog fileSaveDialog;
SaveDialog* active = &fileSaveDialog;

} // namespace

SaveDialog::~SaveDialog() = default;

SaveDialog& saveDialog() {
    return *active;
}

ScopedSaveDialog::ScopedSaveDialog(SaveDialog& dialog) : previous_(active) {
    active = &dialog;
}

ScopedSaveDialog::~ScopedSaveDialog() {
    active = previous_;
}

} // namespace korvent::ui

#include "ui/load_table/chart_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace korvent::ui {
namespace {

const QString kPngFilter = QStringLiteral("Imagen PNG (*.png)");
const QString kPdfFilter = QStringLiteral("Documento PDF (*.pdf)");

class QtChartDialogs final : public ChartDialogs {
public:
    std::optional<ChartFile> askFile(QWidget* parent) override {
        QFileDialog dialog(parent);
        // Qt's own dialog, which speaks the program's Spanish, as the report windows' one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setNameFilters({kPngFilter, kPdfFilter});
        dialog.selectNameFilter(kPngFilter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const ChartFormat format =
            dialog.selectedNameFilter() == kPdfFilter ? ChartFormat::Pdf : ChartFormat::Png;
        return ChartFile{dialog.selectedFiles().front(), format};
    }

    bool askPrinter(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

QtChartDialogs qtChartDialogs;
ChartDialogs* active = &qtChartDialogs;

} // namespace

ChartDialogs::~ChartDialogs() = default;

ChartDialogs& chartDialogs() {
    return *active;
}

ScopedChartDialogs::ScopedChartDialogs(ChartDialogs& dialogs) : previous_(active) {
    active = &dialogs;
}

ScopedChartDialogs::~ScopedChartDialogs() {
    active = previous_;
}

} // namespace korvent::ui

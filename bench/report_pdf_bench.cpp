#include "ui/shell/save_dialog.h"
#include "ui/shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

template <class W> W* child(Form* form, const char* name) {
    return form->findChild<W*>(QString::fromUtf8(name));
}

void click(Form* form, const char* name) {
    child<QPushButton>(form, name)->click();
}

// Answers the save dialog with the PDF entry and a file name.
class PdfSaveDialog final : public SaveDialog {
public:
    explicit PdfSaveDialog(QString file) : file_(std::move(file)) {}
    std::optional<SaveChoice> ask(QWidget*) override { return SaveChoice{file_, kPdfFilterIndex}; }

private:
    QString file_;
};

// The save button of the single-case report window to its PDF written, for three continuous
// spans of 3 m at R60 (120 mm), whose report holds seven pictures.
void BM_SingleCaseReportPdfSaved(benchmark::State& state) {
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(form_name::frmCasParticular);
    shell.frame.show();
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optTriple")->setChecked(true);
    child<QComboBox>(input, "cboH")->setCurrentIndex(0);
    child<QLineEdit>(input, "txtLlum")->setText(QStringLiteral("3"));
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(1);
    child<QRadioButton>(input, "optAB")->setChecked(true);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(0);
    click(input, "cmdOK");
    click(shell.navigator().form(form_name::frmResultCasParticular), "cmdInforme");
    Form* report = shell.navigator().form(form_name::frmInforme);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("informe.pdf"));
    PdfSaveDialog dialog(file);
    ScopedSaveDialog scope(dialog);
    for (auto _ : state) {
        click(report, "cmdGuardarMemòria");
        benchmark::DoNotOptimize(QFileInfo(file).size());
    }
    if (!shell.messages.boxes.isEmpty() || QFileInfo(file).size() == 0) {
        state.SkipWithError("the PDF was not saved");
    }
}
BENCHMARK(BM_SingleCaseReportPdfSaved)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "ui/shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// The frame created and started on a 1024 x 768 screen, to the first splash form shown.
void BM_StartToFirstWindow(benchmark::State& state) {
    for (auto _ : state) {
        Shell shell(1024, 768, programForms());
        shell.frame.start();
        QApplication::processEvents();
        benchmark::DoNotOptimize(shell.navigator().isShown(form_name::frmXapa4));
        state.PauseTiming();
        shell.frame.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond);

Form* enteredSingleCase(Shell& shell) {
    Form* input = shell.startAt(form_name::frmCasParticular);
    shell.frame.show();
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optTriple")->setChecked(true);
    child<QComboBox>(input, "cboH")->setCurrentIndex(2);
    child<QLineEdit>(input, "txtLlum")->setText(QStringLiteral("3.2"));
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(1);
    child<QRadioButton>(input, "optAB")->setChecked(true);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
    return input;
}

// The OK click of a single case to the result form shown.
void BM_SingleCaseOkToResults(benchmark::State& state) {
    Shell shell(1024, 768, programForms());
    Form* input = enteredSingleCase(shell);
    for (auto _ : state) {
        click(input, "cmdOK");
        QApplication::processEvents();
        benchmark::DoNotOptimize(shell.navigator().isShown(form_name::frmResultCasParticular));
        state.PauseTiming();
        click(shell.navigator().form(form_name::frmResultCasParticular), "cmdUndo");
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SingleCaseOkToResults)->Unit(benchmark::kMillisecond);

// The report button to the report window shown with its pictures.
void BM_ReportShown(benchmark::State& state) {
    Shell shell(1024, 768, programForms());
    click(enteredSingleCase(shell), "cmdOK");
    Form* results = shell.navigator().form(form_name::frmResultCasParticular);
    for (auto _ : state) {
        click(results, "cmdInforme");
        QApplication::processEvents();
        benchmark::DoNotOptimize(shell.navigator().isShown(form_name::frmInforme));
        state.PauseTiming();
        click(shell.navigator().form(form_name::frmInforme), "cmdUndo");
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "engine/design_state.h"
#include "engine/messages.h"
#include "ui/load_table/load_chart_window.h"
#include "ui/program/forms.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace korvent::ui {
namespace {

template <class W> W* child(QWidget* form, const char* name) {
    return form->findChild<W*>(QString::fromLatin1(name));
}

// A 1 mm sheet of 350 N/mm², C30, three spans, R90 and fyk 500 on frmTaules, so frmPositius
// takes its wide layout and every cell of the reinforcement tables holds two values.
void chooseTable(QWidget* input) {
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(2);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(4);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(1);
    child<QRadioButton>(input, "optTriple")->setChecked(true);
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(2);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
}

// The OK of frmTaules up to frmResultSobreQ on screen with the four tables filled.
void BM_TableOkToResults(benchmark::State& state) {
    RecordedMessages messages;
    ScopedMessages scope(messages);
    DesignState design;
    QMdiArea area;
    area.resize(1024, 740);
    area.show();
    Navigator navigator(programForms(), area, design);
    QWidget* input = navigator.show(form_name::frmTaules);
    chooseTable(input);
    auto* ok = child<QPushButton>(input, "cmdOK");
    for (auto _ : state) {
        ok->click();
        // The shown form is laid out and painted.
        QApplication::processEvents();
        state.PauseTiming();
        if (!navigator.isShown(form_name::frmResultSobreQ)) {
            state.SkipWithError("frmResultSobreQ is not shown");
            break;
        }
        child<QPushButton>(navigator.form(form_name::frmResultSobreQ), "cmdUndo")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableOkToResults)->Unit(benchmark::kMillisecond);

// The OK of frmTaules up to the chart of the load table on screen: the same table, then
// "Gráfico" on frmResultSobreQ and the chart window laid out and painted.
void BM_TableOkToChart(benchmark::State& state) {
    RecordedMessages messages;
    ScopedMessages scope(messages);
    DesignState design;
    QMdiArea area;
    area.resize(1024, 740);
    area.show();
    Navigator navigator(programForms(), area, design);
    QWidget* input = navigator.show(form_name::frmTaules);
    chooseTable(input);
    auto* ok = child<QPushButton>(input, "cmdOK");
    for (auto _ : state) {
        ok->click();
        QApplication::processEvents();
        QWidget* loads = navigator.form(form_name::frmResultSobreQ);
        child<QPushButton>(loads, "cmdGrafic")->click();
        QApplication::processEvents();
        auto* chart = loads->findChild<LoadChartWindow*>();
        if (chart == nullptr || !chart->isVisible()) {
            state.SkipWithError("the chart window is not shown");
            break;
        }
        // The whole window drawn once more, so the figure holds a complete painting of the
        // chart whether or not the platform painted it during the events above.
        benchmark::DoNotOptimize(chart->grab());
        state.PauseTiming();
        chart->close();
        child<QPushButton>(loads, "cmdUndo")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableOkToChart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvent::ui

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

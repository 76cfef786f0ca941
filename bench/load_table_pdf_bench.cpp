#include "calc/load_table.h"
#include "engine/messages.h"
#include "print/load_table_pdf.h"
#include "reports/picture_folder.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace korvent::print {
namespace {

// The four tables of a 1 mm sheet of 350 N/mm², C30, three spans, R90 and fyk 500 (every cell of
// the reinforcement tables holds two values) drawn into their PDF and saved, as "Exportar…" does.
void BM_LoadTablesPdfSaved(benchmark::State& state) {
    calc::LoadTableForm form;
    form.cboEspesorXapa = 2;
    form.cboFyap = 4;
    form.cboFck = 1;
    form.optTriple = true;
    form.cboFoc = 2;
    form.cboFyk = 1;
    DesignState design;
    const calc::LoadTableResult table = calc::calculateLoadTable(form, design);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "korvent-bench-tablas.pdf";
    const PageFooter footer{QString::fromUtf8(kLoadTableCalculation), todayText()};
    RecordedMessages messages;
    for (auto _ : state) {
        if (!saveLoadTablesPdf(table, file, korvent::pictureFolder(), footer, messages)) {
            state.SkipWithError("the PDF was not saved");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadTablesPdfSaved)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvent::print

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

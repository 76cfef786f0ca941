#include "exports/table_csv.h"
#include "exports/table_export.h"
#include "exports/table_text.h"
#include "exports/table_xlsx.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace korvent::exports {
namespace {

// Three spans, R90: red, yellow and two-value cells on every sheet.
calc::LoadTableResult threeSpansR90() {
    calc::LoadTableForm form;
    form.cboEspesorXapa = 2;
    form.cboFyap = 4;
    form.cboFck = 1;
    form.optTriple = true;
    form.cboFoc = 2;
    form.cboFyk = 1;
    DesignState design;
    return calc::calculateLoadTable(form, design);
}

void BM_TableCsv(benchmark::State& state) {
    const calc::LoadTableResult result = threeSpansR90();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tableCsv(result));
    }
}
BENCHMARK(BM_TableCsv);

// The workbook's bytes, including its temporary folder and file.
void BM_TableXlsx(benchmark::State& state) {
    const calc::LoadTableResult result = threeSpansR90();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tableXlsx(result));
    }
}
BENCHMARK(BM_TableXlsx)->Unit(benchmark::kMillisecond);

void BM_TableTabText(benchmark::State& state) {
    const calc::LoadTableResult result = threeSpansR90();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tableTabText(result, calc::kPositiveForm));
    }
}
BENCHMARK(BM_TableTabText);

// Saving the workbook as the Exportar… dialog does, into a fresh temporary folder.
void BM_SaveTableXlsx(benchmark::State& state) {
    const calc::LoadTableResult result = threeSpansR90();
    std::string pattern = (std::filesystem::temp_directory_path() / "korvent-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    RecordedMessages messages;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            saveTableExport(result, folder / "tablas.xlsx", TableExportFormat::Xlsx, messages));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveTableXlsx)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvent::exports

#include "calc/load_table.h"
#include "calc/single_case.h"

#include <benchmark/benchmark.h>

namespace korvent::calc {
namespace {

// The single case as the OK button runs it: three spans of 4 m, R90, with a floor finish.
void BM_SingleCase(benchmark::State& state) {
    SingleCaseForm form;
    form.cboEspesorXapa = 2;
    form.cboFyap = 2;
    form.cboFck = 1;
    form.optTriple = true;
    form.cboH = 3;
    form.txtLlum = "4";
    form.txtPAV = "1.5";
    form.cboFoc = 2;
    form.optCD = true;
    form.cboFyk = 1;
    DesignState design;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateSingleCase(form, design));
    }
}
BENCHMARK(BM_SingleCase);

// A whole table of 112 cells: three spans, R90, so every cell has two bottom-bar values.
void BM_LoadTable(benchmark::State& state) {
    LoadTableForm form;
    form.cboEspesorXapa = 2;
    form.cboFyap = 2;
    form.cboFck = 1;
    form.optTriple = true;
    form.cboFoc = 2;
    form.cboFyk = 1;
    DesignState design;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateLoadTable(form, design));
    }
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvent::calc

#include "designs/design_file.h"

#include <benchmark/benchmark.h>
#include <string>

namespace korvent::designs {
namespace {

Design singleCase() {
    Design design;
    design.entries = {{"chapa", "0.8"},   {"fyap", "280"}, {"fck", "25"},      {"tramos", "3"},
                      {"canto", "150"},   {"luz", "3"},    {"pavimento", "1"}, {"fuego", "60"},
                      {"edificio", "AB"}, {"fyk", "500"}};
    design.prices = Entries{{"chapa", "1.5"}, {"armadura", "0.9"}, {"hormigon", "85"}};
    design.project = {"Nave Ebro", "Ana Ruiz", "Forjado de la planta 1"};
    return design;
}

void readText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto read = readDesignText("x.korvent", text);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// A design file as the program writes it.
void BM_ReadDesign(benchmark::State& state) {
    readText(state, designFileText(singleCase()));
}
BENCHMARK(BM_ReadDesign);

void BM_WriteDesign(benchmark::State& state) {
    const Design design = singleCase();
    for (auto _ : state) {
        std::string text = designFileText(design);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteDesign);

// The largest file that is parsed: a design padded to 1 MiB with an unknown key of text.
void BM_ReadOneMiBDesign(benchmark::State& state) {
    std::string text = designFileText(singleCase());
    text.insert(1, "\"relleno\": \"" + std::string(kMaxDesignFileSize - text.size() - 20, 'x') +
                       "\",");
    readText(state, text);
}
BENCHMARK(BM_ReadOneMiBDesign);

// 100,000 nested brackets: refused at the seventeenth.
void BM_RefuseNestedBrackets(benchmark::State& state) {
    readText(state, std::string(100000, '['));
}
BENCHMARK(BM_RefuseNestedBrackets);

} // namespace
} // namespace korvent::designs

#include "cli/batch.h"

#include <array>
#include <benchmark/benchmark.h>
#include <sstream>
#include <streambuf>
#include <string>

namespace korvent::cli {
namespace {

// The four calculations as batch lines.
const std::string kSingleCase =
    R"({"calculo": "caso", "chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "1", )"
    R"("canto": "120", "luz": "3", "fuego": "60", "edificio": "AB", "fyk": "400"})";
const std::string kLostFormwork =
    R"({"calculo": "encofrado", "chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "2", )"
    R"("canto": "150", "luz": "3", "pavimento": "1", "fuego": "60", "edificio": "AB", )"
    R"("fyk": "500", "flecha": "400", "sobrecarga": "3"})";
const std::string kMaximumLoad =
    R"({"calculo": "sobrecarga", "chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "2", )"
    R"("canto": "150", "luz": "3", "pavimento": "1", "fuego": "60", "edificio": "AB", )"
    R"("fyk": "500", "flecha": "400", "diametro": "10", "aneg": "300"})";
const std::string kLoadTable = R"({"calculo": "tabla", "chapa": "1", "fyap": "350", )"
                               R"("fck": "30", "tramos": "3", "fuego": "90", "fyk": "500"})";

// An output that only counts what it is given, so that the benchmark times the batch and not a
// file or a string that grows.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
};

// `lines` batch lines: in every ten, three single cases, three lost-formwork designs, three
// maximum loads and, every `tableEvery` lines, a load table in place of a maximum load.
std::string mixedInput(int lines, int tableEvery) {
    std::string input;
    for (int i = 0; i < lines; ++i) {
        const int kind = i % 10;
        if (i % tableEvery == 0) {
            input += kLoadTable;
        } else if (kind == 1 || kind == 4 || kind == 7) {
            input += kSingleCase;
        } else if (kind == 2 || kind == 5 || kind == 8) {
            input += kLostFormwork;
        } else {
            input += kMaximumLoad;
        }
        input += '\n';
    }
    return input;
}

void runBatchOf(benchmark::State& state, const std::string& input, int lines) {
    for (auto _ : state) {
        std::istringstream in(input);
        CountingBuffer buffer;
        std::ostream out(&buffer);
        benchmark::DoNotOptimize(answerBatchLines(in, out));
        benchmark::DoNotOptimize(buffer.bytes);
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// 10,000 mixed lines with a load table every state.range(0) lines.
void BM_BatchMixed10000(benchmark::State& state) {
    constexpr int kLines = 10000;
    runBatchOf(state, mixedInput(kLines, static_cast<int>(state.range(0))), kLines);
}
BENCHMARK(BM_BatchMixed10000)
    ->ArgName("tablaCada")
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);

// One kind of line, 1,000 times: state.range(0) picks caso, encofrado, sobrecarga or tabla.
void BM_BatchOneKind(benchmark::State& state) {
    const std::array<const std::string*, 4> kinds{&kSingleCase, &kLostFormwork, &kMaximumLoad,
                                                  &kLoadTable};
    constexpr int kLines = 1000;
    std::string input;
    for (int i = 0; i < kLines; ++i) {
        input += *kinds[static_cast<std::size_t>(state.range(0))] + '\n';
    }
    runBatchOf(state, input, kLines);
}
BENCHMARK(BM_BatchOneKind)->ArgName("calculo")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvent::cli

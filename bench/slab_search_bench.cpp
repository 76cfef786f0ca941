#include "calc/slab_search.h"

#include <benchmark/benchmark.h>

namespace korvent::calc {
namespace {

// The whole search of the catalogue's 1,680 designs: four metres over one span, R60, offices,
// 3 kN/m², ranked by cost (with the three prices) or by self-weight (without them).
SlabSearchForm fourMetresOneSpanR60(bool priced) {
    SlabSearchForm form;
    form.slab.optSimple = true;
    form.slab.txtLlum = "4";
    form.slab.cboFoc = 1;
    form.slab.optAB = true;
    form.txtSobrecarga = "3";
    if (priced) {
        form.prices = PriceForm{"1.2", "0.95", "85"};
    }
    return form;
}

void BM_CheapestSlabs(benchmark::State& state) {
    const SlabSearchForm form = fourMetresOneSpanR60(state.range(0) != 0);
    std::size_t valid = 0;
    for (auto _ : state) {
        const SlabSearchResult result = cheapestSlabs(form);
        valid = result.designs.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["validos"] = static_cast<double>(valid);
}
BENCHMARK(BM_CheapestSlabs)->ArgName("precios")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvent::calc

#include "cli/cheapest_slabs.h"

#include "calc/slab_search.h"
#include "cli/flags.h"
#include "cli/outcome_json.h"
#include "designs/slab_search_entries.h"

#include <algorithm>
#include <set>

namespace korvent::cli {
namespace {

constexpr const char* kNoPropsFlag = "--sin-puntales";
constexpr const char* kFirstFlag = "primeras";

// The words after "optimo" as "--name value" pairs: --sin-puntales stands alone, or takes "si"
// or "no" (as a `lote` line gives every key a value).
std::vector<std::string> flagPairs(const std::vector<std::string>& args) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        pairs.push_back(args[i]);
        if (args[i] != kNoPropsFlag) {
            if (i + 1 < args.size()) {
                pairs.push_back(args[++i]);
            }
            continue;
        }
        const bool valued = i + 1 < args.size() && !args[i + 1].starts_with("--");
        pairs.push_back(valued ? args[++i] : designs::kYes);
    }
    return pairs;
}

std::set<std::string> knownFlags() {
    std::set<std::string> known(designs::searchEntryNames().begin(),
                                designs::searchEntryNames().end());
    for (const auto& [flag, name] : kPriceFlags) {
        known.emplace(flag);
    }
    known.emplace(kFirstFlag);
    return known;
}

// --primeras N: how many solutions to print, a whole number of 1 or more; all without it.
std::optional<std::size_t> firstCount(const Flags& flags) {
    const auto text = flags.get(kFirstFlag);
    if (!text) {
        return std::nullopt;
    }
    const bool digits =
        !text->empty() && text->size() <= 9 &&
        std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoul(*text) == 0) {
        throw UsageError("valor no válido para --" + std::string(kFirstFlag) + ": " + *text +
                         " (admite un número entero de 1 o más)");
    }
    return std::stoul(*text);
}

calc::SlabSearchForm searchFormOf(const Flags& flags) {
    designs::Entries entries;
    for (const std::string& name : designs::searchEntryNames()) {
        if (auto value = flags.get(name)) {
            entries[name] = std::move(*value);
        }
    }
    try {
        return designs::slabSearchForm(entries, pricesOf(flags));
    } catch (const designs::NotAChoice& wrong) {
        throw UsageError("valor no válido para --" + wrong.name() + ": " + wrong.value() +
                         " (admite " + wrong.choiceList() + ")");
    }
}

// The caso flags that give the design again, with the prices when the search had them.
Json entriesJson(const calc::SlabDesign& design, const calc::SlabSearchForm& search) {
    Json entries = Json::object();
    for (const auto& [name, value] : designs::entriesOf(design.form)) {
        entries[name] = value;
    }
    if (search.prices) {
        const designs::Entries prices = designs::entriesOf(*search.prices);
        for (const auto& [flag, name] : kPriceFlags) {
            if (const auto found = prices.find(std::string(name)); found != prices.end()) {
                entries[std::string(flag)] = found->second;
            }
        }
    }
    return entries;
}

Json reinforcementJson(const calc::SlabReinforcement& bars) {
    Json json = {{"Aneg", jsonNumber(bars.Aneg)},
                 {"Apos", jsonNumber(bars.Apos)},
                 {"diametroApos", bars.Dpos}};
    if (bars.centralRow) {
        json["AposCentral"] = jsonNumber(bars.AposCentral);
        json["diametroAposCentral"] = bars.DposCentral;
    }
    return json;
}

Json designJson(const calc::SlabDesign& design, const calc::SlabSearchForm& search) {
    return {{"entradas", entriesJson(design, search)},
            {"Qadm", jsonNumber(design.Qadm)},
            {"reserva", jsonNumber(design.reserve)},
            {"criterio", calc::checkName(design.check)},
            {"puntal", design.propped},
            {"peso", jsonNumber(design.G)},
            {"coste", design.cost ? jsonNumber(*design.cost) : Json(nullptr)},
            {"armadura", reinforcementJson(design.reinforcement)},
            {"cantidades",
             {{"chapa", jsonNumber(design.quantities.sheet)},
              {"armadura", jsonNumber(design.quantities.reinforcement)},
              {"hormigon", jsonNumber(design.quantities.concrete)}}},
            {"mensajes", design.messages}};
}

} // namespace

CalculationRun runCheapestSlabs(const std::vector<std::string>& args, Json& json, InformeCheck) {
    const Flags flags(flagPairs(args), knownFlags());
    const std::optional<std::size_t> first = firstCount(flags);
    const calc::SlabSearchForm search = searchFormOf(flags);
    const calc::SlabSearchResult result = calc::cheapestSlabs(search);

    writeOutcomeKeys(json, result.outcome);
    json["probados"] = result.tried;
    json["validos"] = result.designs.size();
    Json leftOut = Json::object();
    for (const auto& [reason, count] : result.leftOut) {
        leftOut[reason] = count;
    }
    json["descartes"] = std::move(leftOut);
    Json solutions = Json::array();
    const std::size_t shown =
        std::min(result.designs.size(), first.value_or(result.designs.size()));
    for (std::size_t i = 0; i < shown; ++i) {
        solutions.push_back(designJson(result.designs[i], search));
    }
    json["soluciones"] = std::move(solutions);
    CalculationRun run;
    run.exitCode = result.outcome.reachedResult() ? 0 : 1;
    run.outcome = std::make_shared<const calc::Outcome>(result.outcome);
    return run;
}

} // namespace korvent::cli

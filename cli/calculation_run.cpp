#include "cli/calculation_run.h"

#include "calc/cost_estimate.h"
#include "calc/lost_formwork_design.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"
#include "cli/cheapest_slabs.h"
#include "cli/flags.h"
#include "cli/outcome_json.h"
#include "cli/state_json.h"
#include "engine/shown_text.h"
#include "print/calculation_names.h"
#include "reports/lost_formwork_report.h"
#include "reports/maximum_load_report.h"
#include "reports/single_case_report.h"

#include <initializer_list>
#include <map>

namespace korvent::cli {
namespace {

const std::set<std::string> kCompositeFlags{
    "chapa",          "fyap",          "fck",      "tramos", "canto",   "luz",
    "pavimento",      "fuego",         "edificio", "fyk",    "informe", "coste-chapa",
    "coste-armadura", "coste-hormigon"};

int exitCode(const calc::Outcome& outcome) {
    return outcome.reachedResult() ? 0 : 1;
}

// Reads the flags of `calculation` and checks its --informe.
Flags readFlags(const std::vector<std::string>& args, const std::set<std::string>& known,
                const char* calculation, InformeCheck checkInforme) {
    Flags flags(args, known);
    if (const auto file = flags.get("informe"); file && checkInforme) {
        checkInforme(calculation, *file);
    }
    return flags;
}

// A report writer of a result form: the design state the calculation left and what it returned.
template <class Result>
using ReportWriter = reports::Report (*)(const DesignState&, const Result&, Messages&);

// The report of a calculation that reached its result; nothing after a stop.
template <class Result>
std::function<reports::Report(Messages&)> reportOf(std::shared_ptr<const DesignState> state,
                                                   std::shared_ptr<const Result> result,
                                                   ReportWriter<Result> write) {
    if (!result->outcome.reachedResult()) {
        return {};
    }
    return [state = std::move(state), result = std::move(result), write](Messages& messages) {
        return write(*state, *result, messages);
    };
}

std::optional<calc::PriceForm> prices(const Flags& flags) {
    const auto given = pricesOf(flags);
    if (!given) {
        return std::nullopt;
    }
    return designs::priceForm(*given);
}

void writeCosts(Json& object, const calc::CostResult& cost) {
    Json costs = Json::object();
    writeOutcomeKeys(costs, cost.outcome);
    if (cost.outcome.reachedResult()) {
        costs["MSFlexGrid1"] = cost.table.grid;
        costs["MSFlexGrid2"] = cost.table.total;
    }
    object["costes"] = std::move(costs);
}

CalculationRun runSingleCase(const std::vector<std::string>& args, Json& json,
                             InformeCheck checkInforme) {
    const Flags flags = readFlags(args, kCompositeFlags, "caso", checkInforme);
    const calc::SingleCaseForm form =
        formOf(flags, designs::Calculation::SingleCase, designs::singleCaseForm);
    const auto priceForm = prices(flags);

    auto state = std::make_shared<DesignState>();
    const auto result =
        std::make_shared<const calc::SingleCaseResult>(calc::calculateSingleCase(form, *state));
    std::optional<calc::CostResult> cost;
    if (priceForm && result->outcome.reachedResult()) {
        cost = calc::estimateCost(*priceForm, *state);
    }
    writeOutcomeKeys(json, result->outcome);
    json["estado"] = designStateJson(*state);
    writeCaptions(json, result->outcome, "imgApos");
    json["filaCentralVisible"] = result->centralRowVisible;
    if (cost) {
        writeCosts(json, *cost);
    }
    CalculationRun run;
    run.exitCode = cost && result->outcome.reachedResult() ? exitCode(cost->outcome)
                                                           : exitCode(result->outcome);
    run.outcome = {result, &result->outcome};
    run.informe = flags.get("informe");
    run.droppedCharacters = droppedCharactersText(designs::Calculation::SingleCase, flags);
    run.calculationName = print::kSingleCaseCalculation;
    run.report = reportOf<calc::SingleCaseResult>(state, result, reports::writeSingleCaseReport);
    return run;
}

const char* cellStateName(calc::CellState state) {
    switch (state) {
    case calc::CellState::Normal:
        return "normal";
    case calc::CellState::OneProp:
        return "puntal";
    case calc::CellState::Insulation:
        return "aislamiento";
    case calc::CellState::Blank:
        return "vacia";
    case calc::CellState::NoSolution:
        return "sinsolucion";
    }
    return "vacia";
}

void writeTable(Json& object, const calc::LoadTableResult& table) {
    Json captions = Json::object();
    for (std::size_t form = 0; form < calc::kTableFormNames.size(); ++form) {
        captions[calc::kTableFormNames[form]] = table.captions[form];
    }
    captions["txtDades"] = table.parameters;
    captions["MSFlexGridFileres"] = table.rowHeadings;
    captions["MSFlexGridColumnes"] = table.columnHeadings;
    captions["imgTrams"] = table.spansPicture;
    captions["imgAneg"] = table.reinforcementPictures[0];
    captions["imgPositius"] = table.reinforcementPictures[1];
    captions["imgPosició"] = table.reinforcementPictures[2];
    captions["disposicionAncha"] = table.wideLayout;
    object["resultado"] = std::move(captions);

    // Key by key into a reserved object, rather than from an initializer list (a temporary array
    // per key) or by operator[] (a search per key): a batch of tables spends much of its time on
    // these 112 cells.
    Json rows = Json::array();
    for (const auto& row : table.cells) {
        Json cells = Json::array();
        for (const calc::TableCell& cell : row) {
            Json entry = Json::object();
            entry.get_ref<Json::object_t&>().reserve(6);
            appendNewKey(entry, "estado", cellStateName(cell.state));
            appendNewKey(entry, "frmResultSobreQ", cell.load);
            appendNewKey(entry, "frmArmNeg", cell.negative);
            appendNewKey(entry, "frmPositius", cell.positive);
            appendNewKey(entry, "frmApos", cell.diameter);
            if (cell.check) {
                appendNewKey(entry, "criterio", calc::checkName(*cell.check));
            }
            cells.push_back(std::move(entry));
        }
        rows.push_back(std::move(cells));
    }
    object["celdas"] = std::move(rows);
}

CalculationRun runLoadTable(const std::vector<std::string>& args, Json& json,
                            InformeCheck checkInforme) {
    const Flags flags = readFlags(
        args, {"chapa", "fyap", "fck", "tramos", "fuego", "fyk", "informe"}, "tabla", checkInforme);
    const calc::LoadTableForm form =
        formOf(flags, designs::Calculation::LoadTable, designs::loadTableForm);

    DesignState state;
    auto table =
        std::make_shared<const calc::LoadTableResult>(calc::calculateLoadTable(form, state));
    writeOutcomeKeys(json, table->outcome);
    json["estado"] = designStateJson(state);
    writeTable(json, *table);
    CalculationRun run;
    run.exitCode = exitCode(table->outcome);
    run.outcome = {table, &table->outcome};
    run.informe = flags.get("informe");
    run.calculationName = print::kLoadTableCalculation;
    run.table = std::move(table);
    return run;
}

const std::set<std::string> kLostFormworkFlags{"chapa",    "fyap", "fck",       "tramos",
                                               "canto",    "luz",  "pavimento", "fuego",
                                               "edificio", "fyk",  "flecha",    "informe"};

std::set<std::string> withFlags(std::set<std::string> flags,
                                std::initializer_list<const char*> more) {
    flags.insert(more.begin(), more.end());
    return flags;
}

// The object and report of the lost-formwork calculation `kind`.
CalculationRun lostFormworkRun(std::shared_ptr<const DesignState> state,
                               std::shared_ptr<const calc::LostFormworkResult> result,
                               const Flags& flags, designs::Calculation kind,
                               ReportWriter<calc::LostFormworkResult> writeReportText,
                               const char* calculation, Json& json) {
    writeOutcomeKeys(json, result->outcome);
    json["estado"] = designStateJson(*state);
    writeCaptions(json, result->outcome, "imgApos");
    CalculationRun run;
    run.exitCode = exitCode(result->outcome);
    run.outcome = {result, &result->outcome};
    run.informe = flags.get("informe");
    run.droppedCharacters = droppedCharactersText(kind, flags);
    run.calculationName = calculation;
    run.report = reportOf<calc::LostFormworkResult>(state, result, writeReportText);
    return run;
}

CalculationRun runLostFormwork(const std::vector<std::string>& args, Json& json,
                               InformeCheck checkInforme) {
    const Flags flags =
        readFlags(args, withFlags(kLostFormworkFlags, {"sobrecarga"}), "encofrado", checkInforme);
    const calc::LostFormworkForm form =
        formOf(flags, designs::Calculation::LostFormwork, designs::lostFormworkForm);
    auto state = std::make_shared<DesignState>();
    auto result =
        std::make_shared<const calc::LostFormworkResult>(calc::calculateLostFormwork(form, *state));
    return lostFormworkRun(state, std::move(result), flags, designs::Calculation::LostFormwork,
                           reports::writeLostFormworkReport, print::kLostFormworkCalculation, json);
}

CalculationRun runMaximumLoad(const std::vector<std::string>& args, Json& json,
                              InformeCheck checkInforme) {
    const Flags flags = readFlags(args, withFlags(kLostFormworkFlags, {"diametro", "aneg"}),
                                  "sobrecarga", checkInforme);
    const calc::MaximumLoadForm form =
        formOf(flags, designs::Calculation::MaximumLoad, designs::maximumLoadForm);
    auto state = std::make_shared<DesignState>();
    auto result =
        std::make_shared<const calc::LostFormworkResult>(calc::calculateMaximumLoad(form, *state));
    return lostFormworkRun(state, std::move(result), flags, designs::Calculation::MaximumLoad,
                           reports::writeMaximumLoadReport, print::kMaximumLoadCalculation, json);
}

using Subcommand = CalculationRun (*)(const std::vector<std::string>&, Json&, InformeCheck);

const std::map<std::string, Subcommand>& subcommands() {
    static const std::map<std::string, Subcommand> table{
        {"caso", runSingleCase},      {"encofrado", runLostFormwork},
        {"optimo", runCheapestSlabs}, {"sobrecarga", runMaximumLoad},
        {"tabla", runLoadTable},
    };
    return table;
}

} // namespace

CalculationRun runCalculationInMemory(const std::vector<std::string>& args, Json leading,
                                      InformeCheck checkInforme) {
    if (args.empty()) {
        throw UsageError("falta el tipo de cálculo");
    }
    const auto found = subcommands().find(args.front());
    if (found == subcommands().end()) {
        throw UsageError("tipo de cálculo desconocido: " + shownText(args.front()));
    }
    CalculationRun run = found->second({args.begin() + 1, args.end()}, leading, checkInforme);
    run.object = std::move(leading);
    return run;
}

std::string stoppedBeforeReportText(const calc::Outcome& outcome, const char* what) {
    std::string text = "--informe: el cálculo se detuvo";
    if (!outcome.messages.empty()) {
        text += " en el mensaje \"" + outcome.messages.back() + "\"";
    }
    return text + "; " + what;
}

} // namespace korvent::cli

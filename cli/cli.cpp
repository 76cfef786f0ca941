#include "cli/cli.h"

#include "calc/cost_estimate.h"
#include "calc/load_table.h"
#include "calc/lost_formwork_design.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"
#include "cli/batch.h"
#include "cli/cheapest_slabs.h"
#include "cli/design_files.h"
#include "cli/flags.h"
#include "cli/help.h"
#include "cli/outcome_json.h"
#include "cli/pdf_report.h"
#include "cli/pdf_tables.h"
#include "cli/state_json.h"
#include "cli/table_export.h"
#include "print/calculation_names.h"
#include "reports/lost_formwork_report.h"
#include "reports/maximum_load_report.h"
#include "reports/picture_folder.h"
#include "reports/report_file.h"
#include "reports/single_case_report.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>

namespace korvent::cli {
namespace {

const std::set<std::string> kCompositeFlags{
    "chapa",          "fyap",          "fck",      "tramos", "canto",   "luz",
    "pavimento",      "fuego",         "edificio", "fyk",    "informe", "coste-chapa",
    "coste-armadura", "coste-hormigon"};

// As the report window saves it: a name ending in ".txt" (in any case) gets plain text, any
// other name rich text.
reports::ReportFormat reportFormatFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".txt" ? reports::ReportFormat::PlainText : reports::ReportFormat::RichText;
}

// A report writer of a result form: the design state the calculation left and what it returned.
template <class Result>
using ReportWriter = reports::Report (*)(const DesignState&, const Result&, Messages&);

// Writes the report of the calculation that ended in `result` to `file`, a name ending in ".pdf"
// as a PDF with `calculation` in its footer; false, with the reason on `err`, when there is no
// report to write or the file could not be saved.
template <class Result>
bool writeReport(const std::string& file, const Result& result, const DesignState& state,
                 ReportWriter<Result> write, const char* calculation, std::ostream& err) {
    const calc::Outcome& outcome = result.outcome;
    if (!outcome.reachedResult()) {
        err << "korvent-cli: --informe: el cálculo se detuvo";
        if (!outcome.messages.empty()) {
            err << " en el mensaje \"" << outcome.messages.back() << "\"";
        }
        err << "; no se escribe el informe\n";
        return false;
    }
    RecordedMessages messages;
    const reports::Report report = write(state, result, messages);
    std::vector<reports::LeftOutPicture> leftOut;
    const bool saved = isPdfName(file) ? savePdfReport(report, file, calculation,
                                                       designs::projectCaption(openedProject()),
                                                       pictureFolder(), messages, leftOut)
                                       : reports::saveReport(report, file, reportFormatFor(file),
                                                             pictureFolder(), messages, &leftOut);
    for (const reports::LeftOutPicture& picture : leftOut) {
        err << "korvent-cli: --informe: la imagen \"" << picture.file.string()
            << "\" queda fuera del informe: " << reports::pictureProblemText(picture.problem)
            << '\n';
    }
    for (const std::string& text : messages.texts()) {
        err << "korvent-cli: --informe: " << text << '\n';
    }
    return saved;
}

int exitCode(const calc::Outcome& outcome) {
    return outcome.reachedResult() ? 0 : 1;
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

int runSingleCase(const std::vector<std::string>& args, Json& json, std::ostream& out,
                  std::ostream& err) {
    const Flags flags(args, kCompositeFlags);
    const calc::SingleCaseForm form =
        formOf(flags, designs::Calculation::SingleCase, designs::singleCaseForm);
    const auto priceForm = prices(flags);

    DesignState state;
    const calc::SingleCaseResult result = calc::calculateSingleCase(form, state);
    std::optional<calc::CostResult> cost;
    if (priceForm && result.outcome.reachedResult()) {
        cost = calc::estimateCost(*priceForm, state);
    }
    writeOutcomeKeys(json, result.outcome);
    json["estado"] = designStateJson(state);
    writeCaptions(json, result.outcome, "imgApos");
    json["filaCentralVisible"] = result.centralRowVisible;
    if (cost) {
        writeCosts(json, *cost);
    }
    out << jsonText(json) << '\n';
    if (const auto file = flags.get("informe");
        file && !writeReport(*file, result, state, reports::writeSingleCaseReport,
                             print::kSingleCaseCalculation, err)) {
        return 1;
    }
    if (cost && result.outcome.reachedResult()) {
        return exitCode(cost->outcome);
    }
    return exitCode(result.outcome);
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

int runLoadTable(const std::vector<std::string>& args, Json& json, std::ostream& out,
                 std::ostream& err) {
    const Flags flags(args, {"chapa", "fyap", "fck", "tramos", "fuego", "fyk", "informe"});
    const auto file = flags.get("informe");
    if (file && !isPdfName(*file)) {
        tableExportFormat(*file);
    }
    const calc::LoadTableForm form =
        formOf(flags, designs::Calculation::LoadTable, designs::loadTableForm);

    DesignState state;
    const calc::LoadTableResult table = calc::calculateLoadTable(form, state);
    writeOutcomeKeys(json, table.outcome);
    json["estado"] = designStateJson(state);
    writeTable(json, table);
    out << jsonText(json) << '\n';
    if (file && !(isPdfName(*file) ? writeTablesPdf(*file, table, err)
                                   : writeTableExport(*file, table, err))) {
        return 1;
    }
    return exitCode(table.outcome);
}

const std::set<std::string> kLostFormworkFlags{"chapa",    "fyap", "fck",       "tramos",
                                               "canto",    "luz",  "pavimento", "fuego",
                                               "edificio", "fyk",  "flecha",    "informe"};

std::set<std::string> withFlags(std::set<std::string> flags,
                                std::initializer_list<const char*> more) {
    flags.insert(more.begin(), more.end());
    return flags;
}

// Prints the result of a lost-formwork calculation and, with --informe, saves its report.
int writeLostFormwork(const calc::LostFormworkResult& result, const DesignState& state,
                      const Flags& flags, ReportWriter<calc::LostFormworkResult> writeReportText,
                      const char* calculation, Json& json, std::ostream& out, std::ostream& err) {
    writeOutcomeKeys(json, result.outcome);
    json["estado"] = designStateJson(state);
    writeCaptions(json, result.outcome, "imgApos");
    out << jsonText(json) << '\n';
    if (const auto file = flags.get("informe");
        file && !writeReport(*file, result, state, writeReportText, calculation, err)) {
        return 1;
    }
    return exitCode(result.outcome);
}

int runLostFormwork(const std::vector<std::string>& args, Json& json, std::ostream& out,
                    std::ostream& err) {
    const Flags flags(args, withFlags(kLostFormworkFlags, {"sobrecarga"}));
    const calc::LostFormworkForm form =
        formOf(flags, designs::Calculation::LostFormwork, designs::lostFormworkForm);
    DesignState state;
    const calc::LostFormworkResult result = calc::calculateLostFormwork(form, state);
    return writeLostFormwork(result, state, flags, reports::writeLostFormworkReport,
                             print::kLostFormworkCalculation, json, out, err);
}

int runMaximumLoad(const std::vector<std::string>& args, Json& json, std::ostream& out,
                   std::ostream& err) {
    const Flags flags(args, withFlags(kLostFormworkFlags, {"diametro", "aneg"}));
    const calc::MaximumLoadForm form =
        formOf(flags, designs::Calculation::MaximumLoad, designs::maximumLoadForm);
    DesignState state;
    const calc::LostFormworkResult result = calc::calculateMaximumLoad(form, state);
    return writeLostFormwork(result, state, flags, reports::writeMaximumLoadReport,
                             print::kMaximumLoadCalculation, json, out, err);
}

using Subcommand =
    std::function<int(const std::vector<std::string>&, Json&, std::ostream&, std::ostream&)>;

const std::map<std::string, Subcommand>& subcommands() {
    static const std::map<std::string, Subcommand> table{
        {"caso", runSingleCase},      {"encofrado", runLostFormwork},
        {"optimo", runCheapestSlabs}, {"sobrecarga", runMaximumLoad},
        {"tabla", runLoadTable},
    };
    return table;
}

// Runs the subcommand named by the first argument with the flags after it, as a single run.
int runSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runCalculation(args, Json::object(), out, err);
}

} // namespace

int runCalculation(const std::vector<std::string>& args, Json leading, std::ostream& out,
                   std::ostream& err) {
    if (args.empty()) {
        throw UsageError("falta el tipo de cálculo");
    }
    const auto found = subcommands().find(args.front());
    if (found == subcommands().end()) {
        throw UsageError("tipo de cálculo desconocido: " + args.front());
    }
    return found->second({args.begin() + 1, args.end()}, leading, out, err);
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream& in) {
    try {
        if (writeHelpOrVersion(args, out)) {
            return 0;
        }
        if (!args.empty() && args.front() == "lote") {
            return runBatch({args.begin() + 1, args.end()}, in, out, err);
        }
        return runWithDesignFiles(args, out, err, runSubcommand);
    } catch (const UsageError& error) {
        err << "korvent-cli: " << error.what() << '\n' << kUsage << '\n' << kHelpPointer << '\n';
        return 2;
    } catch (const std::exception& error) {
        // No failure may end the tool abnormally: a script gets the reason and exit code 1.
        err << "korvent-cli: error inesperado del programa: " << error.what() << '\n';
        return 1;
    }
}

} // namespace korvent::cli

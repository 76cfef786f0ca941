#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/calculation_run.h"
#include "cli/design_files.h"
#include "cli/flags.h"
#include "cli/help.h"
#include "cli/informe_file.h"
#include "cli/pdf_report.h"
#include "cli/pdf_tables.h"
#include "cli/standard_output.h"
#include "cli/table_export.h"
#include "reports/picture_folder.h"
#include "reports/report_file.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

namespace korvent::cli {
namespace {

// As the report window saves it: a name ending in ".txt" (in any case) gets plain text, any
// other name rich text.
reports::ReportFormat reportFormatFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".txt" ? reports::ReportFormat::PlainText : reports::ReportFormat::RichText;
}

// Writes the report of `run` to `file`, a name ending in ".pdf" as a PDF with the calculation and
// `project` in its footer; false, with the reason on `err`, when there is no report to write or
// the file could not be saved.
bool writeReport(const std::string& file, const CalculationRun& run, const std::string& project,
                 std::ostream& err) {
    return saveInforme(
        *run.outcome, kReportInforme,
        [&](Messages& messages, std::vector<reports::LeftOutPicture>& leftOut) {
            const reports::Report report = run.report(messages);
            return isPdfName(file) ? savePdfReport(report, file, run.calculationName, project,
                                                   pictureFolder(), messages, leftOut)
                                   : reports::saveReport(report, file, reportFormatFor(file),
                                                         pictureFolder(), messages, &leftOut);
        },
        err);
}

// The tables go to a PDF, a CSV or an XLSX file; the reports to any name.
void checkInformeName(const std::string& calculation, const std::string& file) {
    if (calculation == "tabla" && !isPdfName(file)) {
        tableExportFormat(file);
    }
}

// Saves what --informe asks for, with the project of the opened design file (`project`) in the
// footer of a PDF; false, with the reason on `err`, when it could not be saved.
bool writeInforme(const CalculationRun& run, const designs::Project& project, std::ostream& err) {
    if (!run.informe) {
        return true;
    }
    const std::string& file = *run.informe;
    const std::string caption = designs::projectCaption(project);
    if (!run.table) {
        return writeReport(file, run, caption, err);
    }
    return isPdfName(file) ? writeTablesPdf(file, *run.table, caption, err)
                           : writeTableExport(file, *run.table, err);
}

// Runs the subcommand named by the first argument with the flags after it, as a single run: prints
// its object and returns its exit code.
int runSubcommand(const std::vector<std::string>& args, const designs::Project& project,
                  std::ostream& out, std::ostream& err) {
    std::string object;
    const CalculationRun run = runCalculationInMemory(args, object, std::nullopt, checkInformeName);
    if (run.droppedCharacters) {
        err << run.droppedCharacters();
    }
    out << object << '\n';
    return writeInforme(run, project, err) ? run.exitCode : 1;
}

// The run itself; its output is checked by the caller.
int runWithoutCheckingOutput(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err, std::istream& in) {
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

} // namespace

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream& in) {
    return finishOutput(out, err, runWithoutCheckingOutput(args, out, err, in));
}

} // namespace korvent::cli

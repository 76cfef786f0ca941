#include "print/pdf_module.h"

#include "files/scratch_folder.h"
#include "print/load_table_pdf.h"
#include "print/report_pdf.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace korvent::print {
namespace {

// The fonts and the PDF writer need a QGuiApplication. A program that loads the module without
// one gets one on Qt's offscreen platform, chosen by its command line rather than by the
// environment, which stays as the program has it. It lives until the process ends.
void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt's own notes (a missing runtime folder, say) are not the tool's output: its standard
    // error carries only its own messages.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
        }
    });
    static char name[] = "korvent-pdf";
    static char platformFlag[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformFlag, offscreen, nullptr};
    static int argc = 3;
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

// Qt looks for the user's runtime folder ($XDG_RUNTIME_DIR) and, where there is none (a
// command line run by cron or over ssh), makes $TMPDIR/runtime-<user> and leaves it behind. For
// the drawing, a private folder stands in, removed afterwards with what Qt put in it.
class RuntimeFolder {
public:
    RuntimeFolder() {
        if (const char* given = std::getenv(kVariable); given != nullptr && *given != '\0') {
            return;
        }
        folder_.emplace("korvent-runtime-");
        set_ = folder_->created() && ::setenv(kVariable, folder_->path().c_str(), 1) == 0;
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    ~RuntimeFolder() {
        if (set_) {
            ::unsetenv(kVariable);
        }
    }

private:
    static constexpr const char* kVariable = "XDG_RUNTIME_DIR";
    std::optional<files::ScratchFolder> folder_;
    bool set_ = false;
};

} // namespace
} // namespace korvent::print

extern "C" __attribute__((visibility("default"))) bool
korventRenderReportPdf(const korvent::print::ReportPdfRequest& request,
                       korvent::print::ReportPdfResult& result) noexcept {
    using namespace korvent::print;
    try {
        const RuntimeFolder runtime;
        ensureGuiApplication();
        const PageFooter footer{QString::fromStdString(request.calculation),
                                request.date.empty() ? todayText()
                                                     : QString::fromStdString(request.date),
                                QString::fromStdString(request.project)};
        result.pdf = reportPdf(*request.report, request.pictureFolder, footer, &result.leftOut);
        return !result.pdf.empty();
    } catch (...) {
        return false;
    }
}

extern "C" __attribute__((visibility("default"))) bool
korventRenderLoadTablesPdf(const korvent::print::LoadTablesPdfRequest& request,
                           korvent::print::ReportPdfResult& result) noexcept {
    using namespace korvent::print;
    try {
        const RuntimeFolder runtime;
        ensureGuiApplication();
        const PageFooter footer{QString::fromUtf8(kLoadTableCalculation),
                                request.date.empty() ? todayText()
                                                     : QString::fromStdString(request.date),
                                QString::fromStdString(request.project)};
        result.pdf = loadTablesPdf(*request.table, request.pictureFolder, footer, &result.leftOut);
        return !result.pdf.empty();
    } catch (...) {
        return false;
    }
}

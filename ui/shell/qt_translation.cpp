#include "ui/shell/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvent::ui {

namespace {

// The program's own texts, built in as a resource (ui/shell/translations).
const QString kOwnTexts = QStringLiteral(":/translations/korvent_qt_es.qm");

bool install(QCoreApplication& app, const QString& file) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

bool installQtSpanishTexts(QCoreApplication& app, const QString& folder) {
    // The file itself: QTranslator would otherwise fall back to other names of the catalogue.
    const QFileInfo file(QDir(folder).filePath(QStringLiteral("qtbase_es.qm")));
    const bool qtTexts = file.isReadable() && install(app, file.absoluteFilePath());
    // Installed last, so looked up first.
    install(app, kOwnTexts);
    return qtTexts;
}

bool installQtSpanishTexts(QCoreApplication& app) {
    return installQtSpanishTexts(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace korvent::ui

#include "ui/shell/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvent::ui {

bool installQtSpanishTexts(QCoreApplication& app, const QString& folder) {
    // The file itself: QTranslator would otherwise fall back to other names of the catalogue.
    const QFileInfo file(QDir(folder).filePath(QStringLiteral("qtbase_es.qm")));
    if (!file.isReadable()) {
        return false;
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load(file.absoluteFilePath()) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool installQtSpanishTexts(QCoreApplication& app) {
    return installQtSpanishTexts(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace korvent::ui

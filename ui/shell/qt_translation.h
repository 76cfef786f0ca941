#pragma once

#include <QString>

class QCoreApplication;

namespace korvent::ui {

// Installs Qt's own Spanish texts (qtbase_es.qm from `folder`) in the application, so the
// standard dialogs, their questions and the text boxes' menus speak Spanish as the forms do,
// and after them the program's own texts for what Qt's file lacks or words badly ("Folder" in
// the file dialogs, "Pages" and "Page Set" in the print dialog), which are built into the
// program. False, with only the program's own texts installed, when Qt's file is missing or
// unreadable: the rest of Qt's English texts stay and the program runs on.
bool installQtSpanishTexts(QCoreApplication& app, const QString& folder);
// The same from the folder of Qt's translations, QLibraryInfo's TranslationsPath (on Debian
// the package qt6-translations-l10n fills it).
bool installQtSpanishTexts(QCoreApplication& app);

} // namespace korvent::ui

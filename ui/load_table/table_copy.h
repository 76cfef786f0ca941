#pragma once

#include <QString>
#include <functional>

class QAction;
class QWidget;

// Copying a load table: Ctrl+C on its form and "Copiar tabla" in its grid's context menu put the
// grid with its headings on the clipboard as tab-separated text, which spreadsheets paste as a
// grid.
namespace korvent::ui {

// Adds the copy to `form` (Ctrl+C anywhere on it) and to the context menu of `grid`; `text`
// gives the text to copy at the moment of the copy, nothing when it is empty.
QAction* addTableCopy(QWidget& form, QWidget& grid, std::function<QString()> text);

} // namespace korvent::ui

#pragma once

class QFileDialog;

// Qt's own file dialog as every dialog of the program uses it.
namespace korvent::ui {

// Makes `dialog` Qt's own dialog, which speaks the program's Spanish (a platform dialog speaks the
// desktop's language), and one that only chooses a name: a file or folder cannot be deleted,
// renamed or moved from it (no Delete key, no "Delete" or "Rename" in its menu, no editing of a
// name in place, no dragging). A new folder can still be made, and named as it is made.
void prepareFileDialog(QFileDialog& dialog);

} // namespace korvent::ui

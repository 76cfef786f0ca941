#pragma once

#include "calc/load_table.h"
#include "engine/messages.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

// The formats the load-table forms export the four tables to: each is an entry of the export
// dialog's filter list and the writer of its file. A new format is one more entry.
namespace korvent::ui {

struct TableExport {
    QString filter; // the dialog's entry, e.g. "Documento PDF (*.pdf)"
    // Saves the four tables under exactly `file` through the atomic save of the reports, a PDF
    // with `project` (the project's name and author, or empty) in its footers; a failure is
    // shown through `messages` and gives false.
    std::function<bool(const calc::LoadTableResult& result, const std::filesystem::path& file,
                       const QString& project, Messages& messages)>
        save;
};

// In the order the dialog lists them; the first is selected when it opens.
const std::vector<TableExport>& tableExports();

} // namespace korvent::ui

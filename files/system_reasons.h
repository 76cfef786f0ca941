#pragma once

#include <string>

// Why the system refused to open, read or write a file, in the program's words: one table for
// every message of the program that names such a reason (design files, batches, reports,
// spreadsheets, standard output).
namespace korvent::files {

// What the program was doing with the file when the system refused.
enum class FileAccess {
    Reading, // opening or reading a file the user named
    Writing, // creating, writing or replacing a file in a folder the user named
};

// The reason of the errno value `error`, e.g. "no existe" for ENOENT when reading, "la carpeta
// no existe" when writing; "error del sistema número N" for a value the table does not hold.
std::string systemReason(int error, FileAccess access);

} // namespace korvent::files

#pragma once

#include "cli/batch_lines.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// `korvent-cli lote`: many calculations in one run, one JSON object per input line.
namespace korvent::cli {

// `args` are the words after "lote": none reads `in`, one names the file to read. Exit code 0 when
// the whole input was read (bad lines included), 2 when it could not be read.
int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err);

} // namespace korvent::cli

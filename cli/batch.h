#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// `korvent-cli lote`: many calculations in one run, one JSON object per input line.
namespace korvent::cli {

// The longest input line the batch reads, bytes; a longer one gets an error line and is skipped
// without being held in memory.
inline constexpr std::size_t kMaxBatchLineBytes = 65536;

// `args` are the words after "lote": none reads `in`, one names the file to read. Exit code 0 when
// the whole input was read (bad lines included), 2 when it could not be read.
int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err);

// Answers every line of `in` on `out`, in order: the object the single run with the line's
// options prints, led by "linea": N, or {"linea": N, "error": "..."} for a line that is not a
// call; stops at the first line `out` refuses. False when reading `in` failed.
bool answerBatchLines(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace korvent::cli

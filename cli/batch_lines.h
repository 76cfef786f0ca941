#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The lines of `korvent-cli lote`, answered in memory: no file, no PDF module.
namespace korvent::cli {

// The longest input line the batch reads, bytes; a longer one gets an error line and is skipped
// without being held in memory.
inline constexpr std::size_t kMaxBatchLineBytes = 65536;

// Why `line` is not a call, in the words of its error line; empty when it is, and `args` then
// holds the words of its single run: the calculation, then "--key" and value for every other key.
std::string batchLineCall(std::string_view line, std::vector<std::string>& args);

// Answers every line of `in` on `out`, in order: the object the single run with the line's
// options prints, led by "linea": N, or {"linea": N, "error": "..."} for a line that is not a
// call. False when reading `in` failed.
bool answerBatchLines(std::istream& in, std::ostream& out);

// The same answers for a whole text held in memory, appended to `output`: the lines are cut
// where they stand instead of being read through a stream.
void answerBatchText(std::string_view text, std::string& output);

} // namespace korvent::cli

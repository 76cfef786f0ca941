#pragma once

#include <string>
#include <string_view>

// The CSV text of the program's files for Spanish spreadsheets: UTF-8 with a byte-order mark,
// fields separated by ";" (numbers keep their decimal comma), lines ended by CR LF, a field
// holding ";", a quote, CR or LF quoted with its quotes doubled.
namespace korvent::exports {

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kCsvLineEnd = "\r\n";

void appendCsvField(std::string& out, std::string_view field);

// The fields separated by ";" and the line end.
template <class Fields> void appendCsvLine(std::string& out, const Fields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            out += ';';
        }
        appendCsvField(out, field);
        first = false;
    }
    out += kCsvLineEnd;
}

} // namespace korvent::exports

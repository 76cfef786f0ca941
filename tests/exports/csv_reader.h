#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A CSV reader as RFC 4180 describes the format: records end with CR LF, fields are split at
// `separator`, a quoted field may hold the separator, CR, LF and doubled quotes. Text that breaks
// these rules (a lone CR or LF outside quotes, a quote inside an unquoted field, text after a
// closing quote, an unclosed quote, a last record without its CR LF) throws std::runtime_error.
namespace korvent::testing {

using CsvRecord = std::vector<std::string>;

inline std::vector<CsvRecord> readCsv(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    std::size_t i = 0;
    bool fieldStart = true;
    const auto fail = [&](const char* what) {
        throw std::runtime_error(std::string(what) + " at byte " + std::to_string(i));
    };
    while (i < text.size()) {
        if (fieldStart && text[i] == '"') {
            fieldStart = false;
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    fail("unclosed quote");
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            if (i < text.size() && text[i] != separator && text[i] != '\r') {
                fail("text after a closing quote");
            }
            continue;
        }
        if (text[i] == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStart = true;
            ++i;
        } else if (text[i] == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') {
                fail("CR without LF");
            }
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            fieldStart = true;
            i += 2;
        } else if (text[i] == '\n') {
            fail("LF without CR");
        } else if (text[i] == '"') {
            fail("quote inside an unquoted field");
        } else {
            fieldStart = false;
            field += text[i++];
        }
    }
    if (!fieldStart || !record.empty()) {
        fail("last record without CR LF");
    }
    return records;
}

} // namespace korvent::testing

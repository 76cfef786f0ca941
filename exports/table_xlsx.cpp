#include "exports/table_xlsx.h"

#include "calc/load_table_display.h"
#include "engine/shown_text.h"
#include "exports/table_sheets.h"
#include "files/document_save.h"
#include "files/scratch_folder.h"
#include "files/system_reasons.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>
#include <tuple>
#include <xlsxwriter.h>

namespace korvent::exports {
namespace {

namespace fs = std::filesystem;

// Sizes of the sheet, in points for type and in characters of the default type for columns.
constexpr double kTitleSize = 14.0;
constexpr double kColumnMargin = 2.0; // characters beside the widest text of a column

// A colour of the forms, &H00BBGGRR, as libxlsxwriter takes it, 0xRRGGBB.
lxw_color_t rgbOf(std::uint32_t bgr) {
    return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// The reason of a failure in the temporary folder `folder`, with the system's error when
// there is one.
std::string temporaryFolderReason(const fs::path& folder, int systemError) {
    std::string reason =
        "no se ha podido escribir en la carpeta temporal " + shownFileName(folder.string());
    if (systemError != 0) {
        reason += " (" + files::systemReason(systemError, files::FileAccess::Writing) + ")";
    }
    return reason;
}

// Checks a call of libxlsxwriter that builds the workbook in memory: it fails only when memory
// runs out or the program asks for something the format does not hold.
void check(lxw_error error) {
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) {
        throw std::bad_alloc();
    }
    if (error != LXW_NO_ERROR) {
        throw std::logic_error(lxw_strerror(error));
    }
}

// The number of characters of a UTF-8 text.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// The formats of one workbook, made once for each look a cell needs.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {
        title_ = add();
        format_set_bold(title_);
        format_set_font_size(title_, kTitleSize);
        bold_ = add();
        format_set_bold(bold_);
        depthsHeading_ = add();
        format_set_bold(depthsHeading_);
        format_set_align(depthsHeading_, LXW_ALIGN_CENTER);
    }

    lxw_format* title() const { return title_; }
    lxw_format* bold() const { return bold_; }
    lxw_format* depthsHeading() const { return depthsHeading_; }

    // A cell of the grid: centred, framed, on `colour` (&H00BBGGRR; none for the default
    // background), with `numberFormat` ("" for the general one); headings bold.
    lxw_format* cell(std::optional<std::uint32_t> colour, const std::string& numberFormat,
                     bool heading) {
        const auto key = std::make_tuple(colour, numberFormat, heading);
        const auto found = cells_.find(key);
        if (found != cells_.end()) {
            return found->second;
        }
        lxw_format* format = add();
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        if (heading) {
            format_set_bold(format);
        }
        if (colour) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgbOf(*colour));
        }
        if (!numberFormat.empty()) {
            format_set_num_format(format, numberFormat.c_str());
        }
        cells_.emplace(key, format);
        return format;
    }

private:
    lxw_format* add() {
        lxw_format* format = workbook_add_format(workbook_);
        if (format == nullptr) {
            throw std::bad_alloc();
        }
        return format;
    }

    lxw_workbook* workbook_;
    lxw_format* title_;
    lxw_format* bold_;
    lxw_format* depthsHeading_;
    std::map<std::tuple<std::optional<std::uint32_t>, std::string, bool>, lxw_format*> cells_;
};

// The number format that shows a cell's number as its text: the general one, except for the
// texts of the form's "#.##" that have no digit after the comma or none before it ("245,",
// ",62"), which a format of the same kind shows as the form does.
std::string numberFormatOf(std::string_view text) {
    if (text.front() != ',' && text.back() != ',') {
        return {};
    }
    const std::size_t decimals = text.size() - text.find(',') - 1;
    return "#." + std::string(std::max<std::size_t>(decimals, 1), '#');
}

// A cell of the grid, `text` exactly as on the form: a number when it is one, else text.
void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text,
               calc::CellState state, bool heading, Formats& formats) {
    const std::optional<std::uint32_t> colour = calc::cellColour(state);
    if (text.empty()) {
        check(worksheet_write_blank(sheet, row, column, formats.cell(colour, {}, heading)));
    } else if (const auto number = cellNumber(text)) {
        check(worksheet_write_number(sheet, row, column, *number,
                                     formats.cell(colour, numberFormatOf(text), heading)));
    } else {
        check(worksheet_write_string(sheet, row, column, text.c_str(),
                                     formats.cell(colour, {}, heading)));
    }
}

void writeSheet(lxw_workbook* workbook, const TableSheet& table, Formats& formats) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.name.c_str());
    if (sheet == nullptr) {
        throw std::logic_error("libxlsxwriter refused the sheet " + table.name);
    }
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, 9); // A4
    worksheet_fit_to_pages(sheet, 1, 1);

    lxw_row_t row = 0;
    check(worksheet_write_string(sheet, row++, 0, table.title.c_str(), formats.title()));
    for (const std::string& line : table.parameterLines) {
        check(worksheet_write_string(sheet, row++, 0, line.c_str(), nullptr));
    }
    ++row;
    const auto lastColumn = static_cast<lxw_col_t>(calc::kTableColumns);
    check(worksheet_merge_range(sheet, row, 1, row, lastColumn, calc::kDepthsHeading,
                                formats.depthsHeading()));
    ++row;
    check(worksheet_write_string(sheet, row, 0, calc::kSpansHeading, formats.bold()));
    std::size_t spansWidth = characters(calc::kSpansHeading);
    std::size_t cellsWidth = 0;
    for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
        const std::string& text = table.columnHeadings[c];
        writeCell(sheet, row, static_cast<lxw_col_t>(c + 1), text, calc::CellState::Normal, true,
                  formats);
        cellsWidth = std::max(cellsWidth, characters(text));
    }
    ++row;
    for (std::size_t r = 0; r < calc::kTableRows; ++r, ++row) {
        const std::string& span = table.rowHeadings[r];
        writeCell(sheet, row, 0, span, calc::CellState::Normal, true, formats);
        spansWidth = std::max(spansWidth, characters(span));
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            const SheetCell& cell = table.cells[r][c];
            writeCell(sheet, row, static_cast<lxw_col_t>(c + 1), cell.text, cell.state, false,
                      formats);
            cellsWidth = std::max(cellsWidth, characters(cell.text));
        }
    }
    // The title, the parameter lines and the legend texts run on over the empty cells beside
    // them; the columns fit the grid.
    check(worksheet_set_column(sheet, 0, 0, static_cast<double>(spansWidth) + kColumnMargin,
                               nullptr));
    check(worksheet_set_column(sheet, 1, lastColumn,
                               static_cast<double>(cellsWidth) + kColumnMargin, nullptr));

    ++row;
    check(worksheet_write_string(sheet, row++, 0, calc::kLegendCaption, formats.bold()));
    for (const LegendEntry& entry : table.legend) {
        if (entry.colour) {
            check(worksheet_write_blank(sheet, row, 0, formats.cell(entry.colour, {}, false)));
        }
        check(worksheet_write_string(sheet, row++, 1, entry.text.c_str(), nullptr));
    }
}

// The bytes of the workbook libxlsxwriter wrote in the temporary folder.
std::string fileBytes(const fs::path& file) {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        throw files::DocumentFailure{temporaryFolderReason(file.parent_path(), errno)};
    }
    return bytes;
}

} // namespace

std::optional<double> cellNumber(std::string_view text) {
    const std::size_t comma = text.find(',');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (whole.size() + fraction.size() == 0 || !digits(whole) || !digits(fraction)) {
        return std::nullopt;
    }
    const std::string plain = std::string(whole) + "." + std::string(fraction);
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

std::string tableXlsx(const calc::LoadTableResult& result) {
    const files::ScratchFolder folder("korvent-xlsx-");
    if (!folder.created()) {
        throw files::DocumentFailure{temporaryFolderReason(folder.parent(), folder.error())};
    }
    const fs::path file = folder.path() / "tablas.xlsx";
    std::string tmpdir = folder.path().string();
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr) {
        throw std::bad_alloc();
    }
    try {
        Formats formats(workbook);
        for (const TableSheet& sheet : tableSheets(result)) {
            writeSheet(workbook, sheet, formats);
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    // Closing writes the package, the only step that works on files.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    if (closed == LXW_ERROR_MEMORY_MALLOC_FAILED) {
        throw std::bad_alloc();
    }
    if (closed != LXW_NO_ERROR) {
        throw files::DocumentFailure{temporaryFolderReason(folder.path(), errno)};
    }
    return fileBytes(file);
}

} // namespace korvent::exports

/*
 * Reads an XLSX package back into plain structs for assertions. readXlsx maps relationship ids to
 * parts through workbook.xml.rels, reads the shared strings and the cell styles once, then parses
 * each sheet listed in workbook.xml, in that order. Every part comes through unzipMember and is
 * scanned as a flat stream of QXmlStreamReader events. The parsers therefore key on element names
 * and remember the last element opened wherever nesting matters. An XML error throws runtime_error
 * naming the part, and lookups by index or id use at(), so a dangling reference throws too.
 */
#pragma once

#include "unzip.h"

#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// An XLSX workbook read back as a spreadsheet program reads it: the zip package opened by
// `unzip`, its XML parts by QXmlStreamReader.
namespace korvent::testing {

// One cell of a sheet: its type ("s" shared string, "n" number, "" a cell with a style but no
// value), its value (the text of a shared string, the number as written) and its style index.
struct XlsxCell {
    std::string type;
    std::string value;
    // Index into XlsxBook::styles, or 0 when the cell has no s attribute.
    int style = 0;
};

// What a cell style shows: the fill colour ("FFRRGGBB", "" for none), the number format code
// ("" for the general one) and whether the type is bold.
struct XlsxStyle {
    std::string fill;
    std::string numberFormat;
    bool bold = false;
};

struct XlsxSheet {
    std::string name;
    std::map<std::string, XlsxCell> cells; // by reference, "B12"
    std::map<int, double> widths;          // by column, 1 for A
    std::vector<std::string> merged;       // ranges, "B10:H10"
};

struct XlsxBook {
    // In the order workbook.xml lists them.
    std::vector<XlsxSheet> sheets;
    // In cellXfs order, so XlsxCell::style indexes this list directly.
    std::vector<XlsxStyle> styles;
};

namespace xlsx_detail {

// Empty when the attribute is absent, which the callers rely on for the optional t and s
// attributes.
inline std::string attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QString::fromLatin1(name)).toString().toStdString();
}

inline bool opens(const QXmlStreamReader& xml, const char* name) {
    return xml.isStartElement() && xml.name() == QString::fromLatin1(name);
}

inline bool closes(const QXmlStreamReader& xml, const char* name) {
    return xml.isEndElement() && xml.name() == QString::fromLatin1(name);
}

// Called after each loop, because the reader also reaches atEnd on an error; without this, a
// malformed part would just read as a short one.
inline void checked(const QXmlStreamReader& xml, const std::string& part) {
    if (xml.hasError()) {
        throw std::runtime_error(part + ": " + xml.errorString().toStdString());
    }
}

// Each si starts a new entry and every t inside it appends to that entry, so text split over
// several runs joins into one string. The position in the vector is the index that cells refer to.
inline std::vector<std::string> sharedStrings(const std::string& text) {
    std::vector<std::string> strings;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "si")) {
            strings.emplace_back();
        } else if (opens(xml, "t")) {
            strings.back() += xml.readElementText().toStdString();
        }
    }
    checked(xml, "sharedStrings.xml");
    return strings;
}

inline std::vector<XlsxStyle> styles(const std::string& text) {
    // Format id 0, the general format, is preset as "". Any other id must be declared in a numFmt
    // element before an xf uses it.
    std::map<std::string, std::string> formats{{"0", ""}};
    std::vector<bool> bold;
    std::vector<std::string> fills;
    std::vector<XlsxStyle> styles;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    // xf elements also appear under cellStyleXfs, but only those inside cellXfs are the indices
    // that cells use.
    bool inCellStyles = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "numFmt")) {
            formats[attribute(xml, "numFmtId")] = attribute(xml, "formatCode");
        } else if (opens(xml, "font")) {
            // Each font starts as not bold, and a b element marks the last font opened as bold. A
            // fill without fgColor stays "", meaning no fill.
            bold.push_back(false);
        } else if (opens(xml, "b")) {
            bold.back() = true;
        } else if (opens(xml, "fill")) {
            fills.emplace_back();
        } else if (opens(xml, "fgColor")) {
            fills.back() = attribute(xml, "rgb");
        } else if (opens(xml, "cellXfs")) {
            inCellStyles = true;
        } else if (closes(xml, "cellXfs")) {
            inCellStyles = false;
        } else if (inCellStyles && opens(xml, "xf")) {
            // fillId and fontId index the lists above in document order, so those lists must be
            // complete before cellXfs is reached.
            styles.push_back({fills.at(std::stoul(attribute(xml, "fillId"))),
                              formats.at(attribute(xml, "numFmtId")),
                              bold.at(std::stoul(attribute(xml, "fontId")))});
        }
    }
    checked(xml, "styles.xml");
    return styles;
}

inline XlsxSheet sheet(const std::string& name, const std::string& text,
                       const std::vector<std::string>& strings) {
    XlsxSheet sheet{name, {}, {}, {}};
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    // The reference of the last c opened, so that a following v element lands in that cell.
    std::string reference;
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "col")) {
            // A col element covers columns min to max with one width: min 2, max 8 and width 17
            // set B to H to 17.
            for (int c = std::stoi(attribute(xml, "min")); c <= std::stoi(attribute(xml, "max"));
                 ++c) {
                sheet.widths[c] = std::stod(attribute(xml, "width"));
            }
        } else if (opens(xml, "c")) {
            reference = attribute(xml, "r");
            const std::string style = attribute(xml, "s");
            // A c element without a v element keeps the value "" and its t attribute as the type,
            // so a styled empty cell reads as type "".
            sheet.cells[reference] = {attribute(xml, "t"), "",
                                      style.empty() ? 0 : std::stoi(style)};
        } else if (opens(xml, "v")) {
            XlsxCell& cell = sheet.cells[reference];
            cell.value = xml.readElementText().toStdString();
            // A shared-string value is an index into strings and is replaced by its text. A v
            // element without a t attribute holds a number, so the type becomes "n".
            if (cell.type == "s") {
                cell.value = strings.at(std::stoul(cell.value));
            } else if (cell.type.empty()) {
                cell.type = "n";
            }
        } else if (opens(xml, "mergeCell")) {
            sheet.merged.push_back(attribute(xml, "ref"));
        }
    }
    checked(xml, name);
    return sheet;
}

} // namespace xlsx_detail

inline XlsxBook readXlsx(const std::filesystem::path& file) {
    using namespace xlsx_detail;
    std::map<std::string, std::string> targets; // relationship id -> part
    {
        QXmlStreamReader xml(
            QByteArray::fromStdString(unzipMember(file, "xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (opens(xml, "Relationship")) {
                targets[attribute(xml, "Id")] = attribute(xml, "Target");
            }
        }
        checked(xml, "workbook.xml.rels");
    }
    // Read before any sheet, because sheet resolves string indices while it parses.
    const std::vector<std::string> strings =
        sharedStrings(unzipMember(file, "xl/sharedStrings.xml"));
    XlsxBook book;
    book.styles = styles(unzipMember(file, "xl/styles.xml"));
    QXmlStreamReader xml(QByteArray::fromStdString(unzipMember(file, "xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "sheet")) {
            // Looked up by qualified name, so the attribute must carry the r prefix. Targets are
            // taken as relative to xl/.
            const std::string part = "xl/" + targets.at(attribute(xml, "r:id"));
            book.sheets.push_back(sheet(attribute(xml, "name"), unzipMember(file, part), strings));
        }
    }
    checked(xml, "workbook.xml");
    return book;
}

} // namespace korvent::testing

#pragma once

#include "command_output.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

// Reading a PDF back as a user's tools read it: poppler's pdftotext, pdfinfo, pdfimages and
// pdffonts (Debian's poppler-utils).
namespace korvent::testing {

// The text of every page as `pdftotext -layout` lays it out, one string a page.
inline std::vector<std::string> pdfPages(const std::filesystem::path& pdf) {
    const std::string text = commandOutput("pdftotext -layout " + shellQuoted(pdf.string()) + " -");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// The text of every page as `pdftotext -raw` gives it: the words in the order the page draws them,
// one string a page.
inline std::vector<std::string> pdfRawPages(const std::filesystem::path& pdf) {
    const std::string text = commandOutput("pdftotext -raw " + shellQuoted(pdf.string()) + " -");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// The lines of `text` (LF or CR LF).
inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The words of `text`: what stands between blanks, tabs and line breaks.
inline std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The value of one field of `pdfinfo`, e.g. "Page size" gives "595.276 x 841.89 pts (A4)".
inline std::string pdfInfo(const std::filesystem::path& pdf, std::string_view field) {
    for (const std::string& line : linesOf(commandOutput("pdfinfo " + shellQuoted(pdf.string())))) {
        if (line.starts_with(std::string(field) + ":")) {
            const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

// One row of `pdfimages -list`.
struct PdfImage {
    int page = 0;
    std::string type; // "image", "smask", ...
    int width = 0;
    int height = 0;
    std::string encoding; // "image" (lossless), "jpeg", ...
    double xPpi = 0.0;
    double yPpi = 0.0;
};

inline std::vector<PdfImage> pdfImages(const std::filesystem::path& pdf) {
    std::vector<PdfImage> images;
    const std::vector<std::string> lines =
        linesOf(commandOutput("pdfimages -list " + shellQuoted(pdf.string())));
    for (std::size_t i = 2; i < lines.size(); ++i) { // after the heading and its rule
        std::istringstream row(lines[i]);
        PdfImage image;
        int number = 0;
        std::string color;
        int components = 0;
        int bits = 0;
        std::string interpolate;
        int object = 0;
        int generation = 0;
        row >> image.page >> number >> image.type >> image.width >> image.height >> color >>
            components >> bits >> image.encoding >> interpolate >> object >> generation >>
            image.xPpi >> image.yPpi;
        if (row) {
            images.push_back(image);
        }
    }
    return images;
}

// The rows of `pdffonts` after its heading: name, type, encoding, emb, sub, uni, object.
inline std::vector<std::string> pdfFonts(const std::filesystem::path& pdf) {
    std::vector<std::string> lines =
        linesOf(commandOutput("pdffonts " + shellQuoted(pdf.string())));
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
    return lines;
}

// A word of the PDF's text with its box, in points from the page's top left corner, as
// `pdftotext -bbox` gives it: the box spans the typeface's ascent and descent at the word's size.
struct PdfWord {
    int page = 0; // from 1
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    std::string text; // as XHTML writes it (&amp; for &)
};

inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
    const std::string xhtml = commandOutput("pdftotext -bbox " + shellQuoted(pdf.string()) + " -");
    const std::regex element(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                             R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), element);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                         std::stod(m[4].str()), m[5].str()});
    }
    return words;
}

// The footer line of a page as pdftotext -layout gives it: its two ends apart on one line; the
// project, when there is one, after the calculation.
inline std::regex footerLine(const std::string& calculation, const std::string& date, int page,
                             int pages, const std::string& project = {}) {
    const std::string left =
        "VALDORA KORVENT · " + calculation + (project.empty() ? "" : " · " + project);
    const std::string right =
        date + " · Página " + std::to_string(page) + " de " + std::to_string(pages);
    return std::regex("^ *" +
                      std::regex_replace(left, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                      " {2,}" + right + " *$");
}

// Words compared in order: nothing when they are the same, else the first differing word with a
// few around it.
inline std::string wordsFault(const std::vector<std::string>& actual,
                              const std::vector<std::string>& expected) {
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) {
        ++i;
    }
    if (i == actual.size() && i == expected.size()) {
        return {};
    }
    const auto around = [i](const std::vector<std::string>& words) {
        std::string shown;
        for (std::size_t j = i < 5 ? 0 : i - 5; j < std::min(words.size(), i + 6); ++j) {
            shown += (j == i ? "[" : "") + words[j] + (j == i ? "] " : " ");
        }
        return shown;
    };
    return "word " + std::to_string(i) + "\n  actual:   " + around(actual) +
           "\n  expected: " + around(expected);
}

// What is wrong with the PDF `pdf` as the PDF of the report `text`, or nothing: it must hold the
// words of the text, in order and nothing else, but for the footer that stands whole on the last
// line of every page (as `pdftotext -layout` lays the page out), "VALDORA KORVENT · " and the
// calculation at the left, the date and "Página N de M" at the right, and is drawn last. The
// words are read in the order the page draws them (`pdftotext -raw`): the layout would run the
// words of a wrapped line's short rest ("o B )") together.
inline std::string reportPdfFault(const std::filesystem::path& pdf, const std::string& text,
                                  const std::string& calculation, const std::string& date,
                                  const std::string& project = {}) {
    const std::vector<std::string> pages = pdfPages(pdf);
    const std::vector<std::string> rawPages = pdfRawPages(pdf);
    if (pages.empty()) {
        return "no page in " + pdf.string();
    }
    if (rawPages.size() != pages.size()) {
        return "pdftotext -raw reads " + std::to_string(rawPages.size()) + " pages, not " +
               std::to_string(pages.size());
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::vector<std::string> lines = linesOf(pages[i]);
        while (!lines.empty() && wordsOf(lines.back()).empty()) {
            lines.pop_back();
        }
        const int page = static_cast<int>(i) + 1;
        if (lines.empty() ||
            !std::regex_match(lines.back(), footerLine(calculation, date, page,
                                                       static_cast<int>(pages.size()), project))) {
            return "page " + std::to_string(page) + " ends without its footer: [" +
                   (lines.empty() ? std::string() : lines.back()) + "]";
        }
        const std::vector<std::string> footer = wordsOf(lines.back());
        std::vector<std::string> drawn = wordsOf(rawPages[i]);
        if (drawn.size() < footer.size() ||
            !std::equal(footer.begin(), footer.end(), drawn.end() - std::ssize(footer))) {
            return "page " + std::to_string(page) + " does not draw its footer last";
        }
        words.insert(words.end(), drawn.begin(), drawn.end() - std::ssize(footer));
    }
    return wordsFault(words, wordsOf(text));
}

} // namespace korvent::testing

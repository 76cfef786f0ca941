#include "calc/slab_search_display.h"

#include "engine/assert.h"
#include "engine/number_format.h"
#include "engine/number_reading.h"

#include <algorithm>

namespace korvent::calc {
namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The entries of a list that are tried, as "25, 30 N/mm²"; empty when every entry is.
template <class Entry, std::size_t Size>
std::string triedEntries(const std::array<Entry, Size>& list, const ListChoice<Size>& choice) {
    if (!std::count(choice.tried.begin(), choice.tried.end(), false)) {
        return {};
    }
    std::string text;
    std::string_view unit;
    for (std::size_t i = 0; i < Size; ++i) {
        if (choice.tried[i]) {
            const std::string_view entry = list[i].text;
            const std::size_t space = entry.find(' ');
            text += (text.empty() ? "" : ", ") + std::string(entry.substr(0, space));
            unit = entry.substr(space);
        }
    }
    return text + std::string(unit);
}

// A list entry's value without its unit, as the input lists show it ("0.8 mm" -> "0.8").
std::string valueText(std::string_view entry) {
    return std::string(entry.substr(0, entry.find(' ')));
}

std::string pricesLine(const SlabSearchForm& form) {
    if (!form.prices) {
        return "Sin precios: ordenadas por su peso propio";
    }
    const PriceForm& p = *form.prices;
    return "Precios: chapa " + numberText(readLeadingNumber(p.txtXapa)) + " €/kg, armadura " +
           numberText(readLeadingNumber(p.txtArmadura)) + " €/kg, hormigón " +
           numberText(readLeadingNumber(p.txtFormigo)) + " €/m³: ordenadas por su coste";
}

std::string optionsLine(const SlabSearchForm& form) {
    std::string text = form.sinPuntales ? "Sin puntales" : "Con o sin puntal";
    if (!form.txtCantoMax.empty()) {
        text += "; canto máximo " + numberText(readLeadingSingle(form.txtCantoMax)) + " mm";
    }
    const std::array<std::pair<const char*, std::string>, 5> subsets{{
        {"chapa", triedEntries(kSheets, form.sheets)},
        {"fyap", triedEntries(kFyapGrades, form.sheetSteels)},
        {"fck", triedEntries(kConcretes, form.concretes)},
        {"canto", triedEntries(kDepths, form.depths)},
        {"fyk", triedEntries(kFykGrades, form.reinforcementSteels)},
    }};
    for (const auto& [name, entries] : subsets) {
        if (!entries.empty()) {
            text += "; " + std::string(name) + " " + entries;
        }
    }
    return text;
}

std::string slabLine(const SingleCaseForm& slab) {
    const int spans = slab.optSimple ? 1 : slab.optDoble ? 2 : 3;
    std::string text =
        "L = " + numberText(readLeadingSingle(slab.txtLlum)) +
        " m          Tramos = " + numberText(spans) +
        "          Peso Propio Pavimento = " + numberText(readLeadingNumber(slab.txtPAV)) +
        " kN/m²          R" + numberText(kFireClasses[at(slab.cboFoc)].value) +
        " min          Edificio ";
    const Category category = slab.optAB ? Category::AB : slab.optCD ? Category::CD : Category::E;
    return text + std::string(categoryEntry(category).Categoria);
}

} // namespace

const std::array<const char*, kSearchColumns>& searchHeadings() {
    static const std::array<const char*, kSearchColumns> headings{
        "Nº",        "Coste €/m²", "Peso kN/m²", "Canto mm", "Chapa mm",     "fyap N/mm²",
        "fck N/mm²", "fyk N/mm²",  "Qmáx kN/m²", "Qmáx/q",   "Limitada por", "Puntal"};
    return headings;
}

std::array<std::string, kSearchColumns> searchRow(const SlabDesign& design, std::size_t rank) {
    const SingleCaseForm& f = design.form;
    return {numberText(static_cast<std::int64_t>(rank)),
            design.cost ? format2(*design.cost) : std::string(),
            format2(design.G),
            valueText(kDepths[at(f.cboH)].text),
            valueText(kSheets[at(f.cboEspesorXapa)].text),
            valueText(kFyapGrades[at(f.cboFyap)].text),
            valueText(kConcretes[at(f.cboFck)].text),
            valueText(kFykGrades[at(f.cboFyk)].text),
            format2(design.Qadm),
            format2(design.reserve),
            checkName(design.check),
            design.propped ? "SI" : "NO"};
}

std::vector<std::string> searchParameterLines(const SlabSearchForm& form,
                                              const SlabSearchResult& result) {
    KORVENT_ASSERT(result.tried > 0, "the lines of a search that refused its inputs");
    return {slabLine(form.slab),
            "Sobrecarga de uso pedida q = " + numberText(readLeadingNumber(form.txtSobrecarga)) +
                " kN/m²",
            pricesLine(form), optionsLine(form),
            "Combinaciones probadas: " + numberText(static_cast<std::int64_t>(result.tried)) +
                "; válidas: " + numberText(static_cast<std::int64_t>(result.designs.size()))};
}

} // namespace korvent::calc

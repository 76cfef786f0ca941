#pragma once

#include "engine/deck.h"
#include "engine/design_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The input catalogue: what each list entry or option of the input forms stores in the design
// state, and the deck values derived from the inputs before any check runs.
namespace korvent {

struct SheetEntry {
    std::string_view text;
    float Tp; // design thickness, nominal less 0.04 mm
};
inline constexpr std::array<SheetEntry, 4> kSheets{{
    {"0.8 mm", 0.76f},
    {"0.9 mm", 0.86f},
    {"1 mm", 0.96f},
    {"1.2 mm", 1.16f},
}};

struct IntEntry {
    std::string_view text;
    std::int16_t value;
};
inline constexpr std::array<IntEntry, 5> kFyapGrades{{
    {"250 N/mm²", 250},
    {"280 N/mm²", 280},
    {"300 N/mm²", 300},
    {"320 N/mm²", 320},
    {"350 N/mm²", 350},
}};

struct ConcreteEntry {
    std::string_view text;
    float Fck;
    float Fctk;
    std::int32_t Ecm;
};
inline constexpr std::array<ConcreteEntry, 6> kConcretes{{
    {"25 N/mm²", 25.0f, 1.8f, 30500},
    {"30 N/mm²", 30.0f, 2.0f, 32000},
    {"35 N/mm²", 35.0f, 2.2f, 33500},
    {"40 N/mm²", 40.0f, 2.5f, 35000},
    {"45 N/mm²", 45.0f, 2.7f, 36000},
    {"50 N/mm²", 50.0f, 2.9f, 37000},
}};

struct DepthEntry {
    std::string_view text;
    float H;
};
inline constexpr std::array<DepthEntry, 7> kDepths{{
    {"120 mm", 120.0f},
    {"130 mm", 130.0f},
    {"140 mm", 140.0f},
    {"150 mm", 150.0f},
    {"160 mm", 160.0f},
    {"170 mm", 170.0f},
    {"180 mm", 180.0f},
}};
// Range of a typed depth, mm.
inline constexpr float kMinTypedDepth = 110.0f;
inline constexpr float kMaxTypedDepth = 180.0f;

inline constexpr std::array<IntEntry, 5> kFireClasses{{
    {"30 min", 30},
    {"60 min", 60},
    {"90 min", 90},
    {"120 min", 120},
    {"180 min", 180},
}};

// The fire classes of the load tables and of the lost-formwork forms: the catalogue's up to R120
// (their fire designs have the bar temperatures of R60 to R120 only).
inline constexpr std::array<IntEntry, 4> kFireClassesToR120{
    {kFireClasses[0], kFireClasses[1], kFireClasses[2], kFireClasses[3]}};
static_assert(kFireClassesToR120.back().value == 120);

inline constexpr std::array<IntEntry, 2> kFykGrades{{
    {"400 N/mm²", 400},
    {"500 N/mm²", 500},
}};

// Building categories of ENV 1991-1 with the combination factor psi1.
enum class Category { AB, CD, E };
struct CategoryEntry {
    std::string_view caption;
    std::string_view Categoria;
    float Psi1;
};
inline constexpr std::array<CategoryEntry, 3> kCategories{{
    {"Categoría A o B: Residencial u Oficinas [0,50]", "Categoría A o B", 0.5f},
    {"Categoría C o D: Edificios de Reunión o Tiendas [0,70]", "Categoría C o D", 0.7f},
    {"Categoría E: Almacenes [0,90]", "Categoría E", 0.9f},
}};
inline const CategoryEntry& categoryEntry(Category c) {
    return kCategories[static_cast<std::size_t>(c)];
}

// Shear-bond parameters of the deck (m-k method), as the input forms show them.
inline constexpr std::string_view kShearBondMText = "95.410";
inline constexpr std::string_view kShearBondKText = "0.0584";

// The entry of a drop-down list at `index`, or nothing for no choice (-1) or out of range.
template <class Entry, std::size_t Size>
std::optional<Entry> listEntry(const std::array<Entry, Size>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Size) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(index)];
}

// Modulus of the concrete that the composite section is made homogeneous with, N/mm²: two
// thirds of the secant modulus Ecm (N/mm²), the short-term value the modular ratio N uses.
double concreteModulus(std::int32_t Ecm);

// Derives Ap, PesXapa, PesFormigo, G, N, IpMixta, Ip, Weff and W from Tp, H and Ecm, in that
// order (the deck of engine/deck.h, steel 78.5 kN/m³, concrete 25 kN/m³).
void deriveDeckValues(Variables& v);

// Self-weight of the concrete without ponding, kN/m²: one rib pitch, (H - 60) 202 + 3420 mm²,
// spread over 202 mm at 25 kN/m³. H mm.
inline double unpondedConcreteWeight(float H) {
    return ((static_cast<double>(H) * kRibPitch + kRibConcreteArea - kRibHeight * kRibPitch) /
            kRibPitch) *
           (kConcreteWeightPer100mm / 100.0);
}

// Volume of the concrete without ponding, m³/m²: the same rib pitch over a square metre. H mm.
inline double unpondedConcreteVolume(float H) {
    return (1e6 / kRibPitch) *
           ((static_cast<double>(H) - kRibHeight) * kRibPitch + kRibConcreteArea) / 1e9;
}

} // namespace korvent

#pragma once

#include <cstdint>
#include <optional>

// Module Funcions, construction stage: the sheet alone carries the wet concrete, its own weight
// and the construction loads (prEN 1994-1-1:2003, 9.3.1(2a), 9.3.2, 9.4.1, 9.5, 9.6). A prop at
// mid-span is modelled by halving Llum and doubling Trams in place; the caller restores them.
namespace korvent::Funcions {

// The sheet as formwork may deflect L/180 and 20 mm (prEN 1994-1-1:2003, 9.6(2)).
inline constexpr double kSheetDeflectionRatio = 180.0;
inline constexpr double kSheetDeflectionLimit = 20.0; // mm
// Ponding counts from a deflection of L/250 or 20 mm, and then the concrete is taken 0.7 delta
// thicker over the span (prEN 1994-1-1:2003, 9.3.2(2)).
inline constexpr double kPondingDeflectionRatio = 250.0;
inline constexpr double kPondingDeflectionLimit = 20.0; // mm
inline constexpr double kPondingDepthFactor = 0.7;

// Wet-concrete results that the procedures write into the design state.
struct WetConcrete {
    double G = 0.0;          // slab self-weight, kN/m² (in/out)
    double PesFormigo = 0.0; // concrete self-weight, kN/m²
    std::optional<bool> Puntal;
    double VolumFormigo = 0.0; // m³/m²
};

// Elastic checks of the sheet that the procedures write into the design state.
struct SheetCheck {
    double MelRdPos = 0.0;   // kNm/m
    double MelRdNeg = 0.0;   // kNm/m
    double MsdPos = 0.0;     // kNm/m
    double MsdNeg = 0.0;     // kNm/m
    double FlechaXapa = 0.0; // mm
};

// Deflection coefficient c of delta = c G (1000 L)^4 / (E Ip) for equal continuous spans, from
// the span tables: 1 -> 5/384, 2 -> 1/185, 3 -> 1/145, 4 and 6 (propped) -> 1/150. Any other
// count is a broken invariant and aborts.
double sheetDeflectionCoefficient(std::int16_t Trams);

// Deflection of the sheet under the wet slab and the ponding allowance: when delta reaches
// 20 mm or L/250 the concrete is taken 0.7 delta thicker over the span. Llum m, E N/mm², Ip
// mm⁴/m, PesXapa kN/m², H mm; `wet.G` is the self-weight the deflection is computed with.
void PesFormigoFresc(std::int16_t Trams, float Llum, double E, double Ip, double PesXapa, float H,
                     WetConcrete& wet);

// The same for the propped sheet, after dropping a ponding increase of the unpropped stage.
void PesFormigoFrescPuntal(std::int16_t Trams, float Llum, double E, double Ip, double PesXapa,
                           float H, WetConcrete& wet);

// The sheet as ComprovaXapa and ComprovaXapaPuntal check it.
struct SheetInputs {
    std::int16_t Fyap; // N/mm²
    double Weff0;      // mm³/m
    double W;          // mm³/m
    double G;          // kN/m²
    double E;          // N/mm²
    double Ip;         // mm⁴/m
};

// Elastic resistance, design moments and deflection of the unpropped sheet; true when a prop at
// mid-span is needed (then Llum, m, is halved and Trams doubled). Trams 1, 2 or 3 (any other
// count aborts).
bool ComprovaXapa(const SheetInputs& in, float& Llum, std::int16_t& Trams, SheetCheck& sheet);

// The same for the propped sheet (Trams 2, 4 or 6; any other count aborts); true when one prop
// per span is not enough.
bool ComprovaXapaPuntal(const SheetInputs& in, float& Llum, std::int16_t& Trams, SheetCheck& sheet);

} // namespace korvent::Funcions

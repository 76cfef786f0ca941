#pragma once

#include <cstdint>

// Module FuncionsEncofratPerdut, reinforced-concrete ribs: when the sheet is only lost formwork
// the slab is a row of ribs at 202 mm pitch, one bottom bar of diameter φ in each rib (its axis
// u3 above the soffit) and the top reinforcement over the supports. Per metre of slab width.
namespace korvent::FuncionsEncofratPerdut {

// Vertical shear resistance Vv.Rd of the ribs (UNE-ENV 1994-1-1:1992, 7.6.1.5): one rib of width
// bw at the bar level, spread over its 202 mm. u3 mm (20, 30, 50 or 60), fctk N/mm², Trams 1, 2
// or 3, phi mm (the tension steel of one span), Aneg mm²/m (the tension steel of continuous
// slabs), H mm -> kN/m. A u3 without a rib width gives 0.
double CortantNervi(std::int16_t u3, float fctk, std::int16_t Trams, double phi, double Aneg,
                    float H);

// Minimum bottom reinforcement of the ribs, mm²/m (prEN 1992-1-1:2002, 9.2.1.1(1)), as the
// deck's rules give it: the greater of 51.84 d per rib pitch over fyk and 0.081 d. d mm, Fyk
// N/mm².
double minimumBottomReinforcement(double d, std::int16_t Fyk);

// Minimum top reinforcement over the supports, mm²/m (prEN 1992-1-1:2002, 9.2.1.1(1)): 960 x
// the topping depth H - 60 over fyk. H mm, Fyk N/mm².
double minimumTopReinforcement(float H, std::int16_t Fyk);

// Cracked second moment of the slab with its bottom bars, concrete below the neutral axis
// ignored, neutral axis kept in the topping (prEN 1992-1-1:2002, 7.4.3), in steel units.
// n modular ratio, H mm (> 60), u3 mm, phi mm (> 0) -> mm⁴/m.
double IccArmada(double n, float H, std::int16_t u3, double phi);

// Uncracked second moment of the slab with its bottom bars: topping 1000 mm wide, ribs 16800 mm²
// per metre centred 30 mm above the soffit, bars at u3 (prEN 1992-1-1:2002, 7.4.3), in steel
// units. H mm (> 60), n modular ratio, u3 mm, phi mm -> mm⁴/m.
double IcuArmada(float H, double n, std::int16_t u3, double phi);

} // namespace korvent::FuncionsEncofratPerdut

#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Imposed-load limits of the composite slab per span arrangement (uniform load, equal spans),
// all in kN/m². Gt is the permanent load on the composite slab, G + floor finish.
namespace korvent::calc {

// Bending (prEN 1994-1-1:2003, 9.7.2): Mp.Rd kNm/m, Llum m.
double bendingLimit(std::int16_t Trams, double MpRd, float Llum, double Gt);

// Longitudinal shear, m-k method (prEN 1994-1-1:2003, 9.7.3): VL.Rd kN/m.
double longitudinalShearLimit(std::int16_t Trams, double VlRd, float Llum, double Gt);

// Vertical shear (UNE-ENV 1994-1-1:1992, 7.6.1.5): Vv.Rd kN/m; the support reaction is reduced
// by f = 1 - (H - 0.6) / (c L 1000), H mm.
double verticalShearLimit(std::int16_t Trams, double VvRd, float Llum, float H, double Gt);

// Deflection (prEN 1994-1-1:2003, 9.8.2): L/350 below 3.5 m, L/750 + 5 mm from 3.5 m, under the
// imposed load and the floor finish, plus the self-weight G when the sheet was propped.
// Ilosa mm⁴/m, E = 210000 N/mm².
double deflectionLimit(std::int16_t Trams, float Llum, double Ilosa, bool propped, double G,
                       double PesPaviment);

// Index of the governing limit: the least, the earlier criterion on a tie.
std::size_t governingLimit(const std::array<double, 4>& Qlim);

// The four checks of the composite slab, in the order of their limits Q1 … Q4.
enum class Check { Bending, LongitudinalShear, VerticalShear, Deflection };

// The check as lblFallida and the load tables name it: "FLEXIÓN", "RASANTE", "CORTANTE", "FLECHA".
const char* checkName(Check check);

// The check that limits Qadm: the first of Q1 … Q4 equal to it (on a tie the earlier check names
// it); none when no limit equals Qadm.
std::optional<Check> governingCheck(const std::array<double, 4>& Qlim, double Qadm);

// Deflection under the governing load q (kN/m²), mm: c q (1000 L)^4 / (Ilosa E) with
// c = 5/384, 1/185, 1/145 for one, two, three or more spans.
double compositeDeflection(std::int16_t Trams, float Llum, double q, double Ilosa);

} // namespace korvent::calc

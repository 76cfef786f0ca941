#pragma once

// Partial safety factors of the ultimate limit states. A formula reads these names, never the
// bare figures.
namespace korvent {

// Actions, fundamental combination (EN 1991-1-1 / ENV 1991-1 partial factors).
inline constexpr double kGammaG = 1.35; // permanent actions
inline constexpr double kGammaQ = 1.5;  // variable actions

// Materials (ENV 1994-1-1:1992, 2.3.3.2; prEN 1994-1-1:2003, 9.7.3 for the shear bond).
inline constexpr double kGammaAp = 1.1;  // profiled steel sheet
inline constexpr double kGammaS = 1.15;  // reinforcing steel
inline constexpr double kGammaC = 1.5;   // concrete
inline constexpr double kGammaVs = 1.25; // longitudinal shear, m-k method

// The concrete of the rectangular stress block works at 0.85 fck / gamma_c (prEN 1994-1-1:2003,
// 6.2.1.2(1)(d) in the composite slab; alpha_cc of prEN 1992-1-1:2002, 3.1.6(1) in the ribs).
inline constexpr double kConcreteBlockFactor = 0.85;

} // namespace korvent

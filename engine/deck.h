#pragma once

// The one trapezoidal deck the program designs with, and the unit weights and the steel modulus
// its formulas use. The geometry comes from the profile's drawing; a formula reads these names,
// never the bare figures.
namespace korvent {

// Geometry of the profile, mm.
inline constexpr double kRibPitch = 202.0;         // one concrete rib every 202 mm
inline constexpr double kRibHeight = 60.0;         // height of the ribs, h_p
inline constexpr double kRibSoffitWidth = 54.0;    // concrete rib at the underside (60 at the top)
inline constexpr double kRibConcreteArea = 3420.0; // mm² of concrete in one rib
inline constexpr double kFlangeWidth = 142.0;      // flat flange of the sheet between ribs, l3
inline constexpr double kDevelopedSheet = 954.68;  // developed sheet per cover width
inline constexpr double kCoverWidth = 610.0;       // cover width of one sheet
inline constexpr double kSheetCentroid = 38.1;     // centroid of the sheet above the underside

// Modulus of elasticity of the sheet and of the bars, Es, N/mm² (ENV 1993-1-1, 3.2.5).
inline constexpr double kSteelModulus = 210000.0;

} // namespace korvent

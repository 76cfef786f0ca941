#pragma once

// The calculations as frmDecidir names them, for the footer of their printed pages. No Qt.
namespace korvent::print {

inline constexpr const char* kSingleCaseCalculation = "CASO PARTICULAR";
inline constexpr const char* kLostFormworkCalculation = "ENCOFRADO PERDIDO, CÁLCULO ARMADURAS";
inline constexpr const char* kMaximumLoadCalculation =
    "ENCOFRADO PERDIDO, CÁLCULO SOBRECARGA MÁXIMA";
inline constexpr const char* kLoadTableCalculation = "TABLA DE SOBRECARGAS";
// The search the frame's menu "Cálculo" opens.
inline constexpr const char* kSlabSearchCalculation = "LOSA MÁS ECONÓMICA";

} // namespace korvent::print

#include "engine/composite_section.h"

#include "engine/number_format.h"

#include <array>
#include <cmath>

namespace korvent::Funcions {
namespace {

constexpr double kSheetCentroid = 38.1; // mm above the underside: dp = H - 38.1
constexpr double kRibHeight = 60.0;     // mm
constexpr double kGammaAp = 1.1;
constexpr double kGammaC = 1.5;
constexpr float kShearWidth = 57.76f; // mm, one rib in the vertical-shear check
constexpr double kPi = 3.1416;        // as the bar table was drawn up

} // namespace

double MomentPlastic(double Ap, std::int16_t Fyap, float Fck, float H) {
    const double Npl = Fyap * Ap / kGammaAp;                             // N/m
    const double x = Npl / (static_cast<double>(Fck) * 850.0 / kGammaC); // mm, 0.85 fck/1.5 x 1000
    return Npl * (static_cast<double>(H) - kSheetCentroid - 0.5 * x) / 1e6;
}

double CortantLongitudinal(float H, double M, double Ap, float Llum, double K) {
    // b Ls = 1000 mm x 1000 L / 4 = 250000 L mm²; gamma_Vs = 1.25.
    const double dp = static_cast<double>(H) - kSheetCentroid;
    return (M * Ap / (static_cast<double>(Llum) * 250000.0) + K) * dp * 1000.0 / 1250.0;
}

double CortantVertical(float Fctk, std::int16_t Trams, float area, float Tp, float H) {
    const double tauRd = static_cast<double>(Fctk) / kGammaC * 0.25;
    const double dp = static_cast<double>(H) - kSheetCentroid;
    const double kv = std::max(1.6 - dp / 1000.0, 1.0);
    const double ribSteel = Trams == 1 ? static_cast<double>(Tp) * 954.68 * (202.0 / 610.0)
                                       : static_cast<double>(area) * 202.0 / 1000.0;
    const double ribWidth = static_cast<double>(kShearWidth);
    const double rho = std::min(ribSteel / (dp * ribWidth), 0.02);
    return dp * ribWidth * tauRd * kv * (1.2 + 40.0 * rho) * (1000.0 / 202.0) / 1000.0;
}

double InerciaFisurada(double N, double Ap, float H, double IpMixta) {
    const double dp = static_cast<double>(H) - kSheetCentroid;
    double x = N * Ap / 1000.0 * (std::sqrt(dp * 2000.0 / (N * Ap) + 1.0) - 1.0);
    // The compression zone stays in the topping; compared in single precision.
    const float topping = H - static_cast<float>(kRibHeight);
    if (topping < static_cast<float>(x)) {
        x = static_cast<double>(topping);
    }
    const double x3 = x * x * x;
    return 1000.0 * x3 / (12.0 * N) + 250.0 * x3 / N + Ap * (dp - x) * (dp - x) + IpMixta;
}

double InerciaNoFisurada(float H, double N, double Ap, double IpMixta) {
    const double h = static_cast<double>(H);
    const double hc = h - kRibHeight; // topping, centroid at hc/2
    const double dp = h - kSheetCentroid;
    // Ribs: 16800 mm² per metre, 280 mm mean width, centroid 30 mm above the underside.
    const double xu =
        (500.0 * hc * hc + 16800.0 * (h - 30.0) + N * Ap * dp) / (1000.0 * hc + 16800.0 + N * Ap);
    return 1000.0 * hc * (xu - hc / 2.0) * (xu - hc / 2.0) / N +
           1000.0 * hc * hc * hc / (12.0 * N) + 280.0 * 60.0 * 60.0 * 60.0 / (12.0 * N) +
           16800.0 * (h - xu - 30.0) * (h - xu - 30.0) / N + Ap * (dp - xu) * (dp - xu) + IpMixta;
}

float ArmaduraMinima(bool propped, float H) {
    const double topping = static_cast<double>(H) - kRibHeight;
    const double area = propped ? topping * 4.0 : topping * 2.0;
    return static_cast<float>(roundedAsShown(area, 2));
}

std::int16_t DiametreRodo(double area, Messages& messages) {
    if (!(area > 0.0)) {
        return 0;
    }
    const double phi = std::sqrt(4.0 * 0.202 * area / kPi); // one bar per 202 mm rib pitch
    constexpr std::array<std::int16_t, 9> kBars{6, 8, 10, 12, 14, 16, 20, 25, 32};
    for (const std::int16_t d : kBars) {
        if (phi <= d) {
            return d;
        }
    }
    messages.show("El redondo necesario es mayor de diámetro 32 mm");
    return 100;
}

} // namespace korvent::Funcions

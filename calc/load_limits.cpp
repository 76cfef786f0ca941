#include "calc/load_limits.h"

namespace korvent::calc {
namespace {

constexpr double kE = 210000.0; // N/mm²

// Shear coefficient of the support reaction c q L.
double shearCoefficient(std::int16_t Trams) {
    switch (Trams) {
    case 1:
        return 0.5;
    case 2:
        return 0.5875;
    default:
        return 0.57;
    }
}

} // namespace

double BendingLimit(std::int16_t Trams, double MpRd, float Llum, double Gt) {
    const double L = static_cast<double>(Llum);
    switch (Trams) {
    case 1:
        return (8.0 * MpRd / (L * L) - 1.35 * Gt) / 1.5;
    case 2:
        return (MpRd / (0.086 * L * L) - 1.35 * Gt) / 1.5;
    default:
        return (MpRd / (0.0925 * L * L) - 1.35 * Gt) / 1.5;
    }
}

double LongitudinalShearLimit(std::int16_t Trams, double VlRd, float Llum, double Gt) {
    const double L = static_cast<double>(Llum);
    switch (Trams) {
    case 1:
        return (VlRd / (0.5 * L) - 1.35 * Gt) / 1.5;
    case 2:
        return (VlRd / L - 0.556875 * Gt) / 0.684375;
    default:
        return (VlRd / (0.43 * L) - 1.35 * Gt) / 1.5;
    }
}

double VerticalShearLimit(std::int16_t Trams, double VvRd, float Llum, float H, double Gt) {
    const double L = static_cast<double>(Llum);
    const double c = shearCoefficient(Trams);
    const double f = 1.0 - (static_cast<double>(H) - 0.6) / (c * L * 1000.0);
    return (VvRd / (c * L * f) - 1.35 * Gt) / 1.5;
}

double DeflectionLimit(std::int16_t Trams, float Llum, double Ilosa, bool propped, double G,
                       double PesPaviment) {
    const double L = 1000.0 * static_cast<double>(Llum); // mm
    const double L3 = L * L * L;
    const double L4 = L3 * L;
    double q = 0.0;
    if (Llum < 3.5f) { // L/350
        switch (Trams) {
        case 1:
            q = Ilosa * 8.064e7 / (L3 * 1750.0);
            break;
        case 2:
            q = Ilosa * 3.885e7 / (L3 * 350.0);
            break;
        default:
            q = Ilosa * 3.045e7 / (L3 * 350.0);
            break;
        }
    } else { // L/750 + 5 mm
        switch (Trams) {
        case 1:
            q = (384.0 / L4 + 0.1024 / L3) * Ilosa * kE;
            break;
        case 2:
            q = (925.0 / L4 + 185.0 / (L3 * 750.0)) * Ilosa * kE;
            break;
        default:
            q = (725.0 / L4 + 145.0 / (L3 * 750.0)) * Ilosa * kE;
            break;
        }
    }
    return propped ? q - (G + PesPaviment) : q - PesPaviment;
}

std::size_t GoverningLimit(const std::array<double, 4>& Qlim) {
    std::size_t governing = 0;
    for (std::size_t i = 1; i < Qlim.size(); ++i) {
        if (Qlim[i] < Qlim[governing]) {
            governing = i;
        }
    }
    return governing;
}

double CompositeDeflection(std::int16_t Trams, float Llum, double q, double Ilosa) {
    const double c = Trams == 1 ? 5.0 / 384.0 : (Trams == 2 ? 1.0 / 185.0 : 1.0 / 145.0);
    const double L = 1000.0 * static_cast<double>(Llum);
    return c * q * L * L * L * L / (Ilosa * kE);
}

} // namespace korvent::calc

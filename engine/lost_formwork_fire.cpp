#include "engine/lost_formwork_fire.h"

#include "engine/composite_fire.h"
#include "engine/deck.h"

namespace korvent::FuncionsEncofratPerdut {

std::optional<double> FocEncofrat(const LostFormworkFireInputs& in, LostFormworkFire& out) {
    const auto [Foc, Aneg, Qus, G, Llum, H, Fyk, Fck, Trams, Heff, FactorFoc, PesPaviment, U3] = in;
    const std::optional<double> Ts = Funcions::barTemperature(Foc, U3);
    if (!Ts) {
        return std::nullopt;
    }
    out.Ts = *Ts;
    const double fs = Funcions::barStrengthAtTemperature(*Ts, Fyk);
    out.FsmaxT = fs;

    // Free-span moment of the fire load combination.
    const double L = static_cast<double>(Llum);
    const double qfi = FactorFoc * (Qus + G + PesPaviment);
    const double M0 = qfi * L * L / 8.0;
    double M = M0;
    if (Trams != 1) {
        // The cold top reinforcement at full yield over one continuous support, the concrete
        // block at 0.8 fck over the full metre, the bars 20 mm below the top face.
        const double NsT = Fyk * Aneg / 1000.0;
        out.NsT = NsT;
        const double x = 1000.0 * NsT / (0.8 * static_cast<double>(Fck) * 1000.0);
        const double e = Funcions::compressionResultantPosition(Foc, x).value_or(0.0);
        out.E = e;
        const double MTRdNeg = NsT * (static_cast<double>(Heff) - e - kTopBarAxis) / 1000.0;
        out.MTRdNeg = MTRdNeg;
        M = M0 - 0.5 * MTRdNeg;
    }
    out.MTRdPos = M;
    if (M <= 0.0) {
        return 0.0; // the hogging resistance alone carries the span
    }
    return Funcions::barAreaForMoment(M, fs, Fck, H, U3);
}

std::optional<double> FocEncofratQ(const LostFormworkFireInputs& in, LostFormworkFire& out) {
    return FocEncofrat(in, out);
}

} // namespace korvent::FuncionsEncofratPerdut

/*
 * Builds the maximum-load report from the shared blocks. It adds the reinforcement placed after
 * the parameters and the load limits between the rib heading and the rib checks, which show the
 * areas from v3 that the maximum load needs.
 */
#include "reports/maximum_load_report.h"

#include "engine/number_format.h"
#include "reports/lost_formwork_blocks.h"

namespace korvent::reports {

Report writeMaximumLoadReport(const DesignState& state, const calc::LostFormworkResult& result,
                              Messages& messages) {
    const Variables& v = state.v;
    LostFormworkWriter w{state, result.outcome.captions, result.figures, messages, {}};
    ReportText& r = w.out;
    writeLostFormworkHeader(
        w, "PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO) - TREVALIS");
    writeLostFormworkParameters(w);
    r.line(" ARMADURAS: ");
    r.line("   Armadura Negativos: " + fieldNumberText(v.Aneg) + " mm²/m");
    r.line("   Armadura Positivos: Barra de " + numberText(state.v2.FiposRC) + " mm/onda");
    r.emptyLines(1);
    writeLostFormworkPerformance(w, " Sobrecarga Máxima de uso:     ");
    writeLostFormworkStatics(w);
    writeRibHeading(w, "2. CÁLCULO DE LA CARGA MÁXIMA DE LA LOSA COMO ENCOFRADO PERDIDO");
    // v.Qlim holds the limits from the sagging moment, hogging moment, shear and deflection, in
    // that order. The hogging limit prints only for continuous slabs (v.Trams not 1), and the
    // maximum shown is v2.Qus.
    r.line("        SQ por Momento Positivo: " + format2(v.Qlim[0]) + " kN/m²");
    if (v.Trams != 1) {
        r.line("        SQ por Momento Negativo: " + format2(v.Qlim[1]) + " kN/m²");
    }
    r.line("        SQ por Cortante: " + format2(v.Qlim[2]) + " kN/m²");
    r.line("        SQ por Deformada: " + format2(v.Qlim[3]) + " kN/m²");
    r.line("        SOBRECARGA MÁXIMA = " + format2(state.v2.Qus) + " kN/m²");
    r.emptyLines(1);
    writeRibChecks(w, {state.v3.AposNecessaria,
                       "Diámetro barra/onda imprescindible = ", state.v3.AnegNecessaria});
    writeLostFormworkFire(w);
    return Report{r.text(), {}};
}

} // namespace korvent::reports

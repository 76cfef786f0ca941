/*
 * Builds the lost-formwork design report by running the shared blocks in order over one writer. It
 * adds the desired imposed load after the parameters and passes the designed bottom area v2.AposRC
 * and the entered top area v.Aneg to the rib checks.
 */
#include "reports/lost_formwork_report.h"

#include "engine/number_format.h"
#include "reports/lost_formwork_blocks.h"

namespace korvent::reports {

Report writeLostFormworkReport(const DesignState& state, const calc::LostFormworkResult& result,
                               Messages& messages) {
    // out starts empty, so every call builds the text from the start.
    LostFormworkWriter w{state, result.outcome.captions, result.figures, messages, {}};
    ReportText& r = w.out;
    writeLostFormworkHeader(
        w, "PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO) - TREVALIS");
    writeLostFormworkParameters(w);
    r.line(" Sobrecarga de Uso deseada: " + numberText(state.v2.Qus) + " kN/m²");
    r.emptyLines(1);
    writeLostFormworkPerformance(w, " Sobrecarga de uso:     ");
    writeLostFormworkStatics(w);
    writeRibHeading(w, "2. VERIFICACIÓN DE LA LOSA COMO ENCOFRADO PERDIDO");
    writeRibChecks(w, {state.v2.AposRC, "Diámetro barra/onda = ", state.v.Aneg.value()});
    writeLostFormworkFire(w);
    return Report{r.text(), {}};
}

} // namespace korvent::reports

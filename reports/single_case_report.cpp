#include "reports/single_case_report.h"

#include "engine/deck.h"
#include "engine/number_format.h"
#include "reports/report_text.h"

#include <array>
#include <cstddef>

namespace korvent::reports {
namespace {

// A moment of one rib in N·mm over 202 mm x 1000 gives kN·m per metre of width.
constexpr double kRibMomentPerMetre = kRibPitch * 1000.0;
static_assert(kRibMomentPerMetre == 202000.0);

// The report under construction, with the seven marks the pictures are placed from.
struct Writer {
    const DesignState& state;
    const std::map<std::string, std::string>& captions;
    const calc::SingleCaseFigures& figures;
    Messages& messages;
    ReportText out;
    std::array<std::size_t, 7> marks{};

    const Variables& v() const { return state.v; }
    bool threeSpans() const { return state.v.Trams == 3; }
    std::string caption(const std::string& control) const { return captionOf(captions, control); }
    std::string barDiameter(double area) { return barDiameterText(area, messages); }
};

// Header, partial safety factors and admissible deflections. The last line stays open: the next
// block begins by ending it.
void writeHeaderAndCoefficients(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("FORJADO VALDORA KORVENT - TREVALIS");
    r.emptyLines(1);
    r.line(" * Comprobaciones según prEN 1994-1-1:2003 y Draft prEN 1994-1-2:2003");
    r.emptyLines(2);
    writeSafetyFactors(r, v);
    r.line("    2) LOSA:\tL < 3,5 m:  L/350 mm");
    r.append("\t\tL >= 3,5 m:  ((L/750) + 5) mm");
}

// The inputs of the slab, after two empty lines.
void writeSlabParameters(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.emptyLines(3);
    r.line("PARÁMETROS DE LA LOSA:");
    r.emptyLines(1);
    r.line(" Espesor bruto de la Chapa: tp = " + nominalThicknessText(v.Tp) + " mm");
    r.line(" Límite elástico del acero de la Chapa: fyap = " + numberText(v.Fyap) + " N/mm²");
    r.line(" Distancia entre apoyos: L = " + numberText(v.Llum) + " m");
    r.line(" Espesor total de la Losa: H = " + numberText(v.H) + " mm");
    r.line(" Resistencia Característica del Hormigón: fck = " + numberText(v.Fck) + " N/mm²");
    r.line(std::string(w.threeSpans() ? " Nombre de Tramos = " : " Número de Tramos = ") +
           numberText(v.Trams));
    r.line(" Resistencia al Fuego: R" + numberText(v.Foc) + " min");
    r.line(std::string(w.threeSpans() ? " Límite elástico acero de armar: fyk = "
                                      : " Límite elástico del acero de armar: fyk = ") +
           numberText(v.Fyk) + " N/mm²");
    r.line(" Peso Propio del Pavimento: " + numberText(v.PesPaviment) + " kN/m²");
    r.emptyLines(2);
}

// The results as the result form shows them; three spans give the bottom bars of the end and
// the central spans on lines of their own.
void writeFinalPerformance(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("PRESTACIONES Y CARACTERÍSTICAS FINALES DE LA LOSA:");
    r.emptyLines(1);
    r.line(" Sobrecarga de uso:     \t" + w.caption("lblQmàx") + " kN/m²");
    r.line(" Apuntalamiento:                 \t" + w.caption("lblApuntalament"));
    r.line(" Sobrecarga limitada por:       \t" + w.caption("lblFallida"));
    r.line(" Armadura de negativos: \t" + w.caption("lblAneg") +
           " mm²/m\t( Recubrimiento de 20 mm )");
    if (w.threeSpans()) {
        r.line(" Armadura de positivos: ");
        r.line("\tTramos Extremos: \t" + w.caption("lblApos") + " mm²/m\t( Redondo diámetro  " +
               w.barDiameter(v.Apos.value()) + "  mm )");
        r.line("\tTramo Central: \t" + w.caption("lblAposCentral") +
               " mm²/m\t( Redondo diámetro  " + w.barDiameter(v.AposCentral) + "  mm )");
    } else {
        r.line(" Armadura de positivos: \t" + w.caption("lblApos") +
               " mm²/m\t( Redondo diámetro  " + w.barDiameter(v.Apos.value()) + "  mm )");
    }
    r.line(" Peso Propio de la losa: \t" + w.caption("lblG") + " kN/m²");
    r.line(" Peso Propio del Pavimento:    " + numberText(v.PesPaviment) + " kN/m²");
    r.line(" Volumen de hormigón:        \t" + w.caption("lblVolum") + " m³/m²");
    r.emptyLines(2);
}

// Sheet and composite-section properties (prEN 1994-1-1:2003, 9.8.2).
void writeStaticProperties(Writer& w) {
    const Variables& v = w.v();
    const calc::SingleCaseFigures& f = w.figures;
    ReportText& r = w.out;
    r.line("PROCESO DE CÁLCULO:");
    r.emptyLines(1);
    r.line("0. Características Estáticas");
    r.emptyLines(1);
    r.line("     0.1.- Características de la chapa:  UNE ENV 1993-1-3:1996");
    r.emptyLines(1);
    r.line("        Sección bruta del perfil:\tAp = " + format2(v.Ap) + " mm²/m");
    r.line("        Inercia bruta del perfil:\tIp = " + integerPart(v.IpMixta) + " mm4/m");
    r.line("        I eficaz a flexión = " + integerPart(v.Ip) +
           " mm4/m \t        W eficaz = " + integerPart(v.Weff[0]) + " mm³/m");
    r.emptyLines(1);
    r.line("     0.2.- Características de la losa:  prEN 1994-1-1:2003. 9.8.2(5)");
    r.emptyLines(1);
    r.line("        Parámetros empíricos: \tm = " + numberText(v.M) +
           " N/mm²  \tk = " + numberText(v.K) + " N/mm²");
    r.line("        Módulo de elasticidad del acero:     \tEs = " + numberText(kSteelModulus) +
           " N/mm²");
    r.line("        Módulo de elasticidad del hormigón:\tEc = " + integerPart(f.Ec) + " N/mm²");
    r.line("        Módulo de elasticidad secante del hormigón:\tEcm = " + numberText(v.Ecm) +
           " N/mm²");
    r.line("        Coeficiente de equivalencia sección homogénea:\tn = " + format2(v.N));
    r.line("        Inercia Sección NO fisurada: \tIcu = " + integerPart(f.Icu) + " mm4/m");
    r.line("        Inercia Sección fisurada:      \tIcc = " + integerPart(f.Icc) + " mm4/m");
    r.line(std::string("        Inercia media:          \t") +
           (w.threeSpans() ? "I(llosa) = " : "I(losa) = ") + integerPart(v.Ilosa) + " mm4/m");
    r.emptyLines(1);
}

// The sheet as formwork under the wet concrete: ultimate and serviceability checks. Marks 1
// and 2 are taken here.
void writeSheetVerification(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("1. VERIFICACIÓN DE LA CHAPA EN LA PUESTA EN OBRA");
    r.emptyLines(1);
    r.line("     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5");
    r.emptyLines(1);
    w.marks[0] = r.length();
    r.emptyLines(1);
    r.line("        * Carga muerta, G = Peso propio chapa + Peso propio hormigón");
    r.emptyLines(1);
    r.line("        Comprobación:   MelRd >= Msd");
    r.emptyLines(1);
    w.marks[1] = r.length();
    r.line("        MelRd(positivo) = " + format2(v.MelRdPos) +
           " kN·m/m\t        Msd(positivo) = " + format2(v.MsdPos) + " kN·m/m");
    r.line("        MelRd(negativo) = " + format2(v.MelRdNeg) +
           " kN·m/m\t        Msd(negativo) = " + format2(v.MsdNeg) + " kN·m/m");
    r.emptyLines(1);
    r.line(w.threeSpans() ? "        *Ensayos empíricos realizados justifican la NO comprobación "
                            "del perfil a Esfuerzo Cortante."
                          : "        * Ensayos empíricos realizados justifican la NO comprobación "
                            "del perfil a Esfuerzo Cortante.");
    r.emptyLines(1);
    r.line("     1.2- ELS:  prEN 1994-1-1:2003. 9.6");
    r.emptyLines(1);
    r.line("        Flecha = " + format2(v.FlechaXapa) + " mm");
    r.line("        Flecha Máxima admisible: " + format2(w.figures.FlechaXapaAdmissible) +
           " mm\t( L/180 ò 20 mm )");
    r.emptyLines(1);
}

// The composite slab: bending with the negative reinforcement, longitudinal and vertical shear
// (prEN 1994-1-1:2003, 9.7.2, 9.7.3; UNE-ENV 1994-1-1:1992, 7.6.1.5), each resistance the one
// that gave its load limit, and deflection. Marks 3 to 6 are taken here.
void writeCompositeSlabChecks(Writer& w) {
    const Variables& v = w.v();
    const Variables2& v2 = w.state.v2;
    const calc::SingleCaseFigures& f = w.figures;
    ReportText& r = w.out;
    const std::string fourteenBlanks(14, ' ');
    r.line("2. VERIFICACIÓN DE LA LOSA MIXTA");
    r.emptyLines(1);
    r.line(w.threeSpans() ? "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2, y 9.7"
                          : "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2 y 9.7");
    r.emptyLines(1);
    r.line(w.threeSpans() ? "        * Método de análisis utilizado: Elástico lineal con "
                            "redistribución "
                          : "        * Método de análisis global utilizado: Elástico lineal con "
                            "una redistribución del 30% de los negativos ");
    r.emptyLines(1);
    w.marks[2] = r.length();
    r.line("        Comprobación por FLEXIÓN:   Mp.Rd = " + format2(f.MpRd) +
           " kN·m/m   \tQ1 = " + format2(v.Qlim[0]) + " kN/m²  \t(9.7.2)");
    r.emptyLines(2);
    w.marks[3] = r.length();
    r.line("           Momento Negativo:   Mneg = " +
           format2(v2.MnegFoc.value() / kRibMomentPerMetre) +
           " kN·m/m   \tCapacidad mecánica mínima Arm.: " + format2(v2.CapacitatNegFoc) +
           (w.threeSpans() ? " N/m  " : " N/m"));
    r.line("\t\t" + fourteenBlanks + "Armadura Mínima Antifisuración: " + fieldFormat2(v.AnegMin) +
           " mm²/m  ");
    r.line("\t\t" + fourteenBlanks + "Armadura a Colocar: " + fieldFormat2(v.Aneg) +
           " mm²/m  \t\t");
    r.emptyLines(1);
    r.line("        Comprobación por RASANTE:   VL.Rd = " + format2(f.VlRd) +
           " kN/m   \tQ2 = " + format2(v.Qlim[1]) + " kN/m²  \t(9.7.3)");
    r.emptyLines(2);
    w.marks[4] = r.length();
    r.line("        Comprobación por CORTANTE VERTICAL:   Vv.Rd = " + format2(f.VvRd) +
           " kN/m  \tQ3 = " + format2(v.Qlim[2]) + " kN/m²   \t(UNE-ENV 1994-1-1:1992. 7.6.1.5)");
    r.emptyLines(2);
    w.marks[5] = r.length();
    r.line("     2.2- ELS: prEN 1994-1-1:2003. 9.8.2");
    r.emptyLines(1);
    r.line("        Comprobación por FLECHA:   Q4 = " + format2(v.Qlim[3]) + " kN/m²  \t(9.8.2)");
    r.line("        Flecha para Q = " + w.caption("lblQmàx") + " kN/m²: " + format2(v.FlechaQmax) +
           " mm");
    r.emptyLines(1);
}

void writeFireOneSpan(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("     Momento Resistente a Ts:\tMT,Rd+ = " + fieldFormat2(v.MTRdPos) +
           " kN·m/m\t(Anejo B: B2 y B3)");
    r.line("     Armadura Inferior necesaria: \tApos = " + fieldFormat2(v.Apos) + " mm²/m");
    r.append("\t   Redondo de  " + w.barDiameter(v.Apos.value()) +
             "  mm de diámetro por onda.\t Recubrimiento:   u3 = " + numberText(v.U3) + " mm");
}

void writeFireTwoSpans(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("     Posición Resultante de compresión del hormigón a Ts:\te = " + fieldFormat2(v.E) +
           " mm");
    r.line("\t     Resultante de compresión a Ts:\tNsT = D = " + fieldNumberText(v.NsT) + " kN/m");
    r.line("     Momentos Resistentes a Ts:\tMT,Rd+ = " + fieldFormat2(v.MTRdPos) +
           " kN·m/m      MT,Rd- = " + fieldFormat2(v.MTRdNeg) + " kN·m/m\t(Anejo B: B2 y B3)");
    r.line("     Armadura Inferior necesaria:\t   Apos = " + fieldFormat2(v.Apos) + " mm²/m");
    r.append("\t     Redondo de  " + w.barDiameter(v.Apos.value()) +
             "  mm de diámetro por onda.\t Recubrimiento:   u3 = " + numberText(v.U3) + " mm");
}

void writeFireThreeSpans(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("     Posición Resultante de compresión del hormigón a Ts:\te = " + fieldFormat2(v.E) +
           " mm");
    r.line("\t     Resultante de compresión a Ts:\tNsT = D = " + fieldNumberText(v.NsT) + " kN/m");
    r.line("     Momentos Resistentes a Ts:\tMT,Rd+ = " + fieldFormat2(v.MTRdPos) +
           " kN·m/m      MT,Rd- = " + fieldFormat2(v.MTRdNeg) + " kN·m/m");
    r.line("\t     MT,Rd+(tramo central) = " + format2(v.MTRdPosCentral) +
           " kN·m/m\t\t(Anejo B: B2 y B3)");
    r.line("     Armadura Inferior necesaria:\t     Apos = " + fieldFormat2(v.Apos) +
           " mm²/m      Apos(tramo central) = " + format2(v.AposCentral) + " mm²/m");
    r.line("\t    Redondo de  " + w.barDiameter(v.Apos.value()) +
           "  mm de diámetro por onda.      Recubrimiento: u3 = " + numberText(v.U3) + " mm");
    r.append("\t    ( Tramo Central: Redondo de  " + w.barDiameter(v.AposCentral) +
             "  mm de diámetro por onda.      Recubrimiento: u3 = " + numberText(v.U3) + " mm )");
}

// Fire design of the slab (Draft prEN 1994-1-2:2003, 4.3.1, 4.3.2 and Annex B): bar
// temperature and strength, effective thickness, resisting moments and bottom bars. Mark 7 is
// taken here. The last line is not ended.
void writeFireStability(Writer& w) {
    const Variables& v = w.v();
    ReportText& r = w.out;
    r.line("3. ESTABILIDAD AL FUEGO:  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B");
    r.emptyLines(2);
    w.marks[6] = r.length();
    if (v.Trams != 2) {
        r.emptyLines(1);
    }
    r.line("     Temperatura acero de la armadura:\tTs = " + fieldFormat2(v.Ts) + " ºC\t" +
           (w.threeSpans() ? "(Anejo B: B2(3)" : " (Anejo B: B2(3))"));
    r.line("     Límite elástico acero de la armadura a Ts:\tfsmax,T = " + fieldFormat2(v.FsmaxT) +
           " N/mm²\t(tabla 3.4, 3.2.3)");
    r.line("     Espesor eficaz de la losa:\theff = " + fieldFormat2(v.Heff) +
           " mm\t(Anejo B: B4(2))");
    switch (v.Trams) {
    case 1:
        writeFireOneSpan(w);
        break;
    case 2:
        writeFireTwoSpans(w);
        break;
    default:
        writeFireThreeSpans(w);
        break;
    }
}

// The pictures in the order the report window places them: the mark each one goes to, the shift
// from it, and the file.
struct PicturePlace {
    std::size_t mark;
    std::ptrdiff_t shift;
    const char* fileName;
};
constexpr std::array<PicturePlace, 7> kPicturePlaces{{
    {0, 0, "i1.bmp"},
    {1, -1, "f1.bmp"},
    {2, -1, "i2.bmp"},
    {3, 0, "f2.bmp"},
    {4, 1, "f3.bmp"},
    {5, 2, "f4.bmp"},
    {6, 2, "fire.bmp"},
}};

// A position between the CR and the LF of a line break moves past the LF: a line break is one
// piece of text and a picture cannot split it.
std::size_t pastLineBreak(const std::string& text, std::size_t offset) {
    const std::size_t at = byteOffset(text, offset);
    if (at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n') {
        return offset + 1;
    }
    return offset;
}

// The report window places each picture at its mark plus its shift, counted in a text that
// already holds the pictures placed before it (each one character long); in the bare text that
// is as many characters earlier. The fire picture belongs to the fire block.
void placePictures(const Writer& w, Report& report) {
    const std::size_t count = w.v().Foc != 30 ? kPicturePlaces.size() : kPicturePlaces.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
        const PicturePlace& place = kPicturePlaces[k];
        const std::ptrdiff_t inWindow =
            static_cast<std::ptrdiff_t>(w.marks[place.mark]) + place.shift;
        const auto bare = static_cast<std::size_t>(inWindow - static_cast<std::ptrdiff_t>(k));
        report.pictures.push_back({pastLineBreak(report.text, bare), place.fileName});
    }
}

} // namespace

Report writeSingleCaseReport(const DesignState& state, const calc::SingleCaseResult& result,
                             Messages& messages) {
    Writer w{state, result.outcome.captions, result.figures, messages, {}, {}};
    writeHeaderAndCoefficients(w);
    if (state.v.Trams < 1 || state.v.Trams > 3) {
        // No span arrangement the report knows: the header alone, and no pictures, since the
        // blocks they illustrate are not written.
        return Report{w.out.text(), {}};
    }
    writeSlabParameters(w);
    writeFinalPerformance(w);
    writeStaticProperties(w);
    writeSheetVerification(w);
    writeCompositeSlabChecks(w);
    if (state.v.Foc != 30) {
        writeFireStability(w);
    }
    Report report{w.out.text(), {}};
    placePictures(w, report);
    return report;
}

} // namespace korvent::reports

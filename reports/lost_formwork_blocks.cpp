/*
 * Writes the blocks that the lost-formwork design report and the maximum-load report share. Each
 * function appends lines to the ReportText held in the LostFormworkWriter and returns nothing, so
 * the text comes out in the order the callers invoke them: header, parameters, the caller's own
 * lines, performance, statics, rib heading, the caller's own lines, rib checks and fire. Values
 * come from the design state's v and v2, from the result form's captions looked up by control
 * name, and from the calculation's RibFigures. Every bar diameter chosen from an area may report
 * through w.messages.
 */
#include "reports/lost_formwork_blocks.h"

#include "engine/deck.h"
#include "engine/number_format.h"

namespace korvent::reports {

// The title comes from the caller so both reports share the rest. The rib deflection limit reads
// v2.RatioFlecha, the same ratio writeRibChecks prints beside the admissible deflection.
void writeLostFormworkHeader(LostFormworkWriter& w, std::string_view title) {
    const Variables& v = w.state.v;
    ReportText& r = w.out;
    r.line(title);
    r.emptyLines(2);
    r.line(" * Comprobaciones según prEN 1992-1-1: 2002, prEN 1994-1-1:2003 y Draft "
           "prEN 1994-1-2:2003");
    r.emptyLines(2);
    writeSafetyFactors(r, v);
    r.line("    2) LOSA:\tL/" + deflectionRatioText(w.state.v2.RatioFlecha));
    r.emptyLines(2);
}

// Ends without an empty line, so each caller's own lines (the desired load, or the reinforcement
// placed) follow directly under the last parameter. Every value goes through numberText except the
// sheet thickness, which uses nominalThicknessText.
void writeLostFormworkParameters(LostFormworkWriter& w) {
    const Variables& v = w.state.v;
    ReportText& r = w.out;
    r.line("PARÁMETROS DEL FORJADO:");
    r.emptyLines(1);
    r.line(" Espesor bruto de la Chapa: tp = " + nominalThicknessText(v.Tp) + " mm");
    r.line(" Límite elástico del acero de la Chapa: fyp = " + numberText(v.Fyap) + " N/mm²");
    r.line(" Distancia entre apoyos: L = " + numberText(v.Llum) + " m");
    r.line(" Espesor total de la losa: H = " + numberText(v.H) + " mm");
    r.line(" Resistencia Característica del Hormigón: fck = " + numberText(v.Fck) + " N/mm²");
    r.line(" Número de Tramos = " + numberText(v.Trams));
    r.line(" Resistencia al Fuego: R" + numberText(v.Foc) + " min");
    r.line(" Límite elástico del acero de armar: fyk = " + numberText(v.Fyk) + " N/mm²");
    r.line(" Peso propio pavimento: " + numberText(v.PesPaviment) + " kN/m²");
}

void writeLostFormworkPerformance(LostFormworkWriter& w, std::string_view loadLabel) {
    const Variables& v = w.state.v;
    ReportText& r = w.out;
    // Looks up a result-form control's caption by name, so these figures are the text the form
    // shows rather than values recomputed here.
    const auto caption = [&w](const char* control) { return captionOf(w.captions, control); };
    r.line("PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:");
    r.emptyLines(1);
    r.line(std::string(loadLabel) + "\t" + caption("lblQmàx") + " kN/m²");
    r.line(" Apuntalamiento:                 \t" + caption("lblApuntalament"));
    // The anti-crack minimum from v2.AnegMinRC is printed in parentheses beside the top
    // reinforcement caption.
    r.line(" Armadura Negativos: \t" + caption("lblAneg") +
           " mm²/m    (Armadura Antifisuración: " + format2(w.state.v2.AnegMinRC) + " mm²/m)");
    r.line("\t Recubrimiento de 20 mm");
    r.line(" Armadura Positivos: \t" + caption("lblApos") + " mm²/m");
    // The diameter is chosen from the entered bottom area v.Apos, not from the caption printed
    // above it.
    r.line("\t Diámetro barra/onda: " + barDiameterText(v.Apos.value(), w.messages) + " mm");
    r.line("\t Recubrimiento de " + numberText(v.U3) + " mm");
    r.line(" Peso Propio Forjado: \t" + caption("lblG") + " kN/m²");
    r.line(" Volumen de Hormigón:      \t" + caption("lblVolum") + " m³/m²");
    r.emptyLines(2);
}

// Mixes three sources: the sheet values and slab inputs from v, Ec, Icu and Icc from the
// calculation's figures, and Es from the constant kSteelModulus. Second moments and Ec go through
// integerPart, while areas and moments go through format2.
void writeLostFormworkStatics(LostFormworkWriter& w) {
    const Variables& v = w.state.v;
    const calc::RibFigures& f = w.figures;
    ReportText& r = w.out;
    r.line("PROCESO DE CÁLCULO:");
    r.emptyLines(1);
    r.line("0. Características Estáticas");
    r.emptyLines(1);
    r.line("     0.1.- Características del Perfil:  UNE ENV 1993-1-3:1996");
    r.emptyLines(1);
    r.line("        Area del perfil:  Ap = " + format2(v.Ap) + " mm²/m");
    r.line("        Momento de inercia bruto del perfil:  Ip = " + integerPart(v.IpMixta) +
           " mm4/m");
    r.line("        Momento resistente del perfil:  W = " + integerPart(v.Weff[0]) + " mm³/m");
    r.emptyLines(1);
    r.line("     0.2.- Características de la Losa: ");
    r.emptyLines(1);
    r.line("        Módulo de elasticidad de la armadura:  Es = " + numberText(kSteelModulus) +
           " N/mm²");
    r.line("        Módulo de elasticidad del hormigón:  Ec = " + integerPart(f.Ec) + " N/mm²");
    r.line("        Módulo de elasticidad secante del hormigón:  Ecm = " + numberText(v.Ecm) +
           "N/mm²");
    r.line("        Coeficiente de equivalencia:  n = " + format2(v.N));
    r.line("        Inercia losa NO Fisurada: \tIcu = " + integerPart(f.Icu) + " mm4/m");
    r.line("        Inercia losa Fisurada (en zona de M+): \tIcc = " + integerPart(f.Icc) +
           " mm4/m");
    r.line("        Inercia LOSA: \tI(losa) = " + integerPart(v.Ilosa) + " mm4/m");
    r.emptyLines(1);
    r.line("1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA");
    r.emptyLines(1);
    r.line("     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5");
    r.emptyLines(1);
    r.line("        Momento positivo resistente:  MelRd(positivo) = " + format2(v.MelRdPos) +
           " kN·m/m    ");
    r.line("        Momento positivo de solicitación:  Msd(positivo) = " + format2(v.MsdPos) +
           " kN·m/m");
    r.line("        Momento negativo resistente:  MelRd(negativo) = " + format2(v.MelRdNeg) +
           " kN·m/m");
    r.line("        Momento negativo de solicitación:  Msd(negativo) = " + format2(v.MsdNeg) +
           " kN·m/m");
    r.emptyLines(1);
    r.line("     1.2- ELS:  prEN 1994-1-1:2003. 9.6");
    r.emptyLines(1);
    r.line("        Deformada de la chapa = " + format2(v.FlechaXapa) + " mm");
    r.emptyLines(1);
}

// The caller's section title opens the block. The maximum-load report writes its load limits
// between this heading and writeRibChecks.
void writeRibHeading(LostFormworkWriter& w, std::string_view title) {
    ReportText& r = w.out;
    r.line(title);
    r.emptyLines(1);
    r.line("     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y Sección 6");
    r.emptyLines(1);
}

// The areas and the bar label arrive in shown, so one block serves both reports: the design report
// passes its designed bottom area and the entered top area, and the maximum-load report passes the
// areas the load needs. Moments, capacities and block depths come from v2 per rib; the shear
// resistance and admissible deflection come from w.figures.
void writeRibChecks(LostFormworkWriter& w, const RibReinforcementShown& shown) {
    const Variables2& v2 = w.state.v2;
    ReportText& r = w.out;
    r.line("        Momento Positivo de Solicitación:  MSd(+) = " + fieldFormat2(v2.MSdPos) +
           " kN·m/onda   ");
    r.line("\tCapacidad mecánica Armadura necesaria : " + fieldFormat2(v2.CapacitatArmaduraPos) +
           " kN/onda  ");
    r.line("\tProfundidad del bloque de compresiones : " + format2(v2.Xbloc) + " mm ");
    r.line("\tArmadura Positivos = " + format2(shown.Apos) + " mm²/m  ");
    // The diameter is chosen again from shown.Apos, so it can differ from the one in the
    // performance block, which uses v.Apos.
    r.line("\t" + std::string(shown.barLabel) + barDiameterText(shown.Apos, w.messages) + " mm  ");
    r.line("        Momento Negativo de Solicitación:  MSd(-) = " + format2(v2.MSdNeg) +
           " kN·m/onda  ");
    r.line("\tCapacidad mecánica Armadura necesaria : " + fieldFormat2(v2.CapacitatArmaduraNeg) +
           " kN/onda  ");
    r.line("\tProfundidad del bloque de compresiones : " + format2(v2.XblocNeg) + " mm ");
    r.line("\tArmadura Negativos = " + format2(shown.Aneg) + " mm²/m   ");
    r.line("        Cortante de Solicitación:  Vv.Sd = " + format2(v2.VvSd) + " kN/m  ");
    r.line("        Cortante Resistente:  Vv.Rd = " + format2(w.figures.VvRd) +
           " kN/m  \t     (UNE-ENV 1994-1-1:1992. 7.6.1.5)");
    r.emptyLines(1);
    r.line("     2.2- ELS:   prEN 1992-1-1:2002. Sección 7");
    r.emptyLines(1);
    r.line("        Flecha: " + format2(v2.Flecha) + " mm  ");
    r.line("        Deformada máxima =  L/" + deflectionRatioText(v2.RatioFlecha) + " = " +
           format2(w.figures.FlechaAdmissible) + " mm");
    r.emptyLines(1);
}

// Both paths end with append rather than line, leaving the report's last line without a line
// break; neither caller writes anything after this block.
void writeLostFormworkFire(LostFormworkWriter& w) {
    const Variables& v = w.state.v;
    ReportText& r = w.out;
    r.line("3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B");
    r.emptyLines(1);
    // For R30 (v.Foc of 30), the bar temperature is a fixed 346 ºC, below 400 ºC, so the full fyk
    // is printed. The function then returns before any moment or fire reinforcement line.
    if (v.Foc == 30) {
        r.line("     Temperatura Armadura Inferior:  Ts = 346ºC < 400ºC \t  (Anejo B: B2(3))");
        r.line("     Límite elástico Armadura a Ts:  fsmax,T = " + numberText(v.Fyk) +
               " N/mm²\t (tabla 3.4, 3.2.3)");
        r.line("     Espesor efectivo de la losa:  heff = " + fieldFormat2(v.Heff) +
               " mm\t (Anejo B: B4(2))");
        r.append("     No es necesaria armadura adicional para asegurar una Resistencia al "
                 "fuego R30");
        return;
    }
    // The bottom area fire needs, taken from v2. Its diameter is chosen from this area, separately
    // from the diameters in the other blocks.
    const double AposFoc = w.state.v2.AposFoc;
    r.line("     Temperatura Armadura Inferior:  Ts = " + fieldFormat2(v.Ts) +
           " ºC\t  (Anejo B: B2(3))");
    r.line("     Límite elástico Armadura a Ts:  fsmax,T = " + fieldFormat2(v.FsmaxT) +
           " N/mm²\t (tabla 3.4, 3.2.3)");
    r.line("     Espesor efectivo de la losa:  heff = " + fieldFormat2(v.Heff) +
           " mm\t (Anejo B: B4(2))");
    // A single span (v.Trams of 1) has no hogging section, so only the sagging moment prints.
    // Continuous slabs also show the position and force of the compression resultant and the
    // hogging moment.
    if (v.Trams == 1) {
        r.line("     Momento positivo:  MT,Rd+ = " + fieldFormat2(v.MTRdPos) +
               " kN·m/m\t (Anejo B: B2 y B3)");
    } else {
        r.line("     Posición Resultante fuerza de compresión del hormigón:  e = " +
               fieldFormat2(v.E) + " mm");
        r.line("     Fuerza resultante de compresión:  NsT = D = " + fieldFormat2(v.NsT) + " kN/m");
        r.line("     Momento Positivo:  MT,Rd+ = " + fieldFormat2(v.MTRdPos) + " kN·m/m");
        r.line("     Momento Negativo:  MT,Rd- = " + fieldFormat2(v.MTRdNeg) +
               " kN·m/m\t (Anejo B: B2 y B3)");
    }
    r.line("     Armadura Inferior:  Apos = " + format2(AposFoc) +
           " mm²/m\t  ;  u3 = " + numberText(v.U3) + " mm");
    r.append("\t     Diámetro barra/onda: " + barDiameterText(AposFoc, w.messages) + " mm");
}

} // namespace korvent::reports

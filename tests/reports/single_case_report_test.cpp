/*
 * Checks the text that writeSingleCaseReport produces from a single-case slab calculation. Each
 * test first runs calculateAndWrite, which calculates a form into a DesignState and then writes
 * the report into a Written holder. That holder keeps the state, result, report and recorded
 * messages. The parameterised suites compare whole reports line by line, check the fragments that
 * differ between one span and three spans, and find the line and column of every picture mark. The
 * remaining tests change fields of w.state after the calculation and then call
 * writeSingleCaseReport again, so only the writer sees the change; report lines end with "\r\n",
 * as every searched fragment shows.
 */
#include "calc/single_case.h"
#include "calc/single_case_slab.h"
#include "reports/report_fixture.h"
#include "reports/report_text.h"
#include "reports/single_case_report.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

using Written = testing::Written<calc::SingleCaseResult>;
using ReportCase = testing::ReportCase<calc::SingleCaseForm>;

// The calculation and its report, as the result form's Informe button writes it.
constexpr testing::CalculateAndWrite<calc::SingleCaseForm, calc::SingleCaseResult>
    calculateAndWrite{[](const calc::SingleCaseForm& form, DesignState& state) {
                          // The calculation runs first and fills the state that the writer, the
                          // second member, reads afterwards. The direct calls further down show
                          // that the writer takes that same state together with the returned
                          // result and a message record.
                          return calc::calculateSingleCase(form, state);
                      },
                      writeSingleCaseReport};

// Each parameter carries a case name, the form to calculate and the full expected report text. The
// name goes to testing::caseName, which names each instance.
class SingleCaseReportText : public ::testing::TestWithParam<ReportCase> {};

// Runs the whole calculation and report for one form, then requires the report to match its
// expected lines exactly, including the empty lines at the end.
TEST_P(SingleCaseReportText, IsWrittenLineByLine) {
    // w gathers the state, result, report and messages of this one run, and nothing is shared
    // between instances.
    Written w;
    calculateAndWrite(GetParam().form, w);
    // The expected text is joined by JoinLines from the lines listed in the case, so a single
    // changed space, tab or empty line makes the case fail.
    EXPECT_TRUE(testing::SameText(w.report.text, GetParam().expected));
    // None of these forms raises a message. The bar test further down shows the kind of printed
    // value that does raise one.
    EXPECT_EQ(w.messages.texts(), std::vector<std::string>{});
}

// The cases differ in span count, length, depth and fire class, as their PARÁMETROS lines show.
// deck08C25H120OneSpan3m(0) gives R30 and (1) gives R60 on the same 3 m, 120 mm slab.
// deck08C25Fyk400(2, 2, 2, "3.2") gives two 3,2 m spans at 140 mm and R90, and (3, 1, 0, "2.5")
// gives three 2,5 m spans at 120 mm and R60. Only the R60 and R90 reports carry section 3, the
// fire block. Numbers print with a decimal comma and no leading zero, as in ",8 mm" and ",077
// m³/m²", and some whole values keep the comma, as in "240, mm²/m".
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleCaseReportText,
    ::testing::Values(
        // 3 m at 120 mm, propped at mid-span, longitudinal shear governs, R30 (no fire block;
        // the text ends with an empty line).
        ReportCase{"OneSpanR30", testing::deck08C25H120OneSpan3m(0),
                   testing::JoinLines({
                       "FORJADO VALDORA KORVENT - TREVALIS",
                       "",
                       " * Comprobaciones según prEN 1994-1-1:2003 y Draft prEN 1994-1-2:2003",
                       "",
                       "",
                       "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                       "",
                       " ELU:",
                       "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                       "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,45 ( "
                       "Tipo de Edificio: Categoría A o B )",
                       "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                       "",
                       " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                       "",
                       " DEFORMACIONES MÁXIMAS:",
                       "    1) CHAPA:  \tL/180 ò 20 mm",
                       "    2) LOSA:\tL < 3,5 m:  L/350 mm",
                       "\t\tL >= 3,5 m:  ((L/750) + 5) mm",
                       "",
                       "",
                       "PARÁMETROS DE LA LOSA:",
                       "",
                       " Espesor bruto de la Chapa: tp = ,8 mm",
                       " Límite elástico del acero de la Chapa: fyap = 280 N/mm²",
                       " Distancia entre apoyos: L = 3 m",
                       " Espesor total de la Losa: H = 120 mm",
                       " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                       " Número de Tramos = 1",
                       " Resistencia al Fuego: R30 min",
                       " Límite elástico del acero de armar: fyk = 400 N/mm²",
                       " Peso Propio del Pavimento: 0 kN/m²",
                       "",
                       "",
                       "PRESTACIONES Y CARACTERÍSTICAS FINALES DE LA LOSA:",
                       "",
                       " Sobrecarga de uso:     \t4,29 kN/m²",
                       " Apuntalamiento:                 \tSI",
                       " Sobrecarga limitada por:       \tRASANTE",
                       " Armadura de negativos: \t240, mm²/m\t( Recubrimiento de 20 mm )",
                       " Armadura de positivos: \t0 mm²/m\t( Redondo diámetro  0  mm )",
                       " Peso Propio de la losa: \t2,02 kN/m²",
                       " Peso Propio del Pavimento:    0 kN/m²",
                       " Volumen de hormigón:        \t,077 m³/m²",
                       "",
                       "",
                       "PROCESO DE CÁLCULO:",
                       "",
                       "0. Características Estáticas",
                       "",
                       "     0.1.- Características de la chapa:  UNE ENV 1993-1-3:1996",
                       "",
                       "        Sección bruta del perfil:\tAp = 1189,44 mm²/m",
                       "        Inercia bruta del perfil:\tIp = 683973 mm4/m",
                       "        I eficaz a flexión = 683973 mm4/m \t        W eficaz = 15524 mm³/m",
                       "",
                       "     0.2.- Características de la losa:  prEN 1994-1-1:2003. 9.8.2(5)",
                       "",
                       "        Parámetros empíricos: \tm = 95,41 N/mm²  \tk = 0,0584 N/mm²",
                       "        Módulo de elasticidad del acero:     \tEs = 210000 N/mm²",
                       "        Módulo de elasticidad del hormigón:\tEc = 20333 N/mm²",
                       "        Módulo de elasticidad secante del hormigón:\tEcm = 30500 N/mm²",
                       "        Coeficiente de equivalencia sección homogénea:\tn = 10,33",
                       "        Inercia Sección NO fisurada: \tIcu = 9031549 mm4/m",
                       "        Inercia Sección fisurada:      \tIcc = 4681345 mm4/m",
                       "        Inercia media:          \tI(losa) = 6856447 mm4/m",
                       "",
                       "1. VERIFICACIÓN DE LA CHAPA EN LA PUESTA EN OBRA",
                       "",
                       "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                       "",
                       "",
                       "        * Carga muerta, G = Peso propio chapa + Peso propio hormigón",
                       "",
                       "        Comprobación:   MelRd >= Msd",
                       "",
                       "        MelRd(positivo) = 3,95 kN·m/m\t        Msd(positivo) = ,85 kN·m/m",
                       "        MelRd(negativo) = 3,95 kN·m/m\t        Msd(negativo) = 1,4 kN·m/m",
                       "",
                       "        * Ensayos empíricos realizados justifican la NO comprobación del "
                       "perfil a Esfuerzo Cortante.",
                       "",
                       "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                       "",
                       "        Flecha = ,38 mm",
                       "        Flecha Máxima admisible: 8,33 mm\t( L/180 ò 20 mm )",
                       "",
                       "2. VERIFICACIÓN DE LA LOSA MIXTA",
                       "",
                       "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2 y 9.7",
                       "",
                       "        * Método de análisis global utilizado: Elástico lineal con una "
                       "redistribución del 30% de los negativos ",
                       "",
                       "        Comprobación por FLEXIÓN:   Mp.Rd = 21,56 kN·m/m   \tQ1 = 10,96 "
                       "kN/m²  \t(9.7.2)",
                       "",
                       "",
                       "           Momento Negativo:   Mneg = , kN·m/m   \tCapacidad mecánica "
                       "mínima Arm.: , N/m",
                       "\t\t              Armadura Mínima Antifisuración: 240, mm²/m  ",
                       "\t\t              Armadura a Colocar: 240, mm²/m  \t\t",
                       "",
                       "        Comprobación por RASANTE:   VL.Rd = 13,74 kN/m   \tQ2 = 4,29 kN/m² "
                       " \t(9.7.3)",
                       "",
                       "",
                       "        Comprobación por CORTANTE VERTICAL:   Vv.Rd = 21,33 kN/m  \tQ3 = "
                       "8,49 kN/m²   \t(UNE-ENV 1994-1-1:1992. 7.6.1.5)",
                       "",
                       "",
                       "     2.2- ELS: prEN 1994-1-1:2003. 9.8.2",
                       "",
                       "        Comprobación por FLECHA:   Q4 = 9,69 kN/m²  \t(9.8.2)",
                       "        Flecha para Q = 4,29 kN/m²: 4,62 mm",
                       "",
                       "",
                   })},
        // The same slab at R60: the one-span fire block, with its extra empty line and no
        // line break after its last line.
        ReportCase{"OneSpanR60", testing::deck08C25H120OneSpan3m(1),
                   testing::JoinLines({
                       "FORJADO VALDORA KORVENT - TREVALIS",
                       "",
                       " * Comprobaciones según prEN 1994-1-1:2003 y Draft prEN 1994-1-2:2003",
                       "",
                       "",
                       "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                       "",
                       " ELU:",
                       "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                       "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,45 ( "
                       "Tipo de Edificio: Categoría A o B )",
                       "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                       "",
                       " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                       "",
                       " DEFORMACIONES MÁXIMAS:",
                       "    1) CHAPA:  \tL/180 ò 20 mm",
                       "    2) LOSA:\tL < 3,5 m:  L/350 mm",
                       "\t\tL >= 3,5 m:  ((L/750) + 5) mm",
                       "",
                       "",
                       "PARÁMETROS DE LA LOSA:",
                       "",
                       " Espesor bruto de la Chapa: tp = ,8 mm",
                       " Límite elástico del acero de la Chapa: fyap = 280 N/mm²",
                       " Distancia entre apoyos: L = 3 m",
                       " Espesor total de la Losa: H = 120 mm",
                       " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                       " Número de Tramos = 1",
                       " Resistencia al Fuego: R60 min",
                       " Límite elástico del acero de armar: fyk = 400 N/mm²",
                       " Peso Propio del Pavimento: 0 kN/m²",
                       "",
                       "",
                       "PRESTACIONES Y CARACTERÍSTICAS FINALES DE LA LOSA:",
                       "",
                       " Sobrecarga de uso:     \t4,29 kN/m²",
                       " Apuntalamiento:                 \tSI",
                       " Sobrecarga limitada por:       \tRASANTE",
                       " Armadura de negativos: \t240, mm²/m\t( Recubrimiento de 20 mm )",
                       " Armadura de positivos: \t216,33 mm²/m\t( Redondo diámetro  8  mm )",
                       " Peso Propio de la losa: \t2,02 kN/m²",
                       " Peso Propio del Pavimento:    0 kN/m²",
                       " Volumen de hormigón:        \t,077 m³/m²",
                       "",
                       "",
                       "PROCESO DE CÁLCULO:",
                       "",
                       "0. Características Estáticas",
                       "",
                       "     0.1.- Características de la chapa:  UNE ENV 1993-1-3:1996",
                       "",
                       "        Sección bruta del perfil:\tAp = 1189,44 mm²/m",
                       "        Inercia bruta del perfil:\tIp = 683973 mm4/m",
                       "        I eficaz a flexión = 683973 mm4/m \t        W eficaz = 15524 mm³/m",
                       "",
                       "     0.2.- Características de la losa:  prEN 1994-1-1:2003. 9.8.2(5)",
                       "",
                       "        Parámetros empíricos: \tm = 95,41 N/mm²  \tk = 0,0584 N/mm²",
                       "        Módulo de elasticidad del acero:     \tEs = 210000 N/mm²",
                       "        Módulo de elasticidad del hormigón:\tEc = 20333 N/mm²",
                       "        Módulo de elasticidad secante del hormigón:\tEcm = 30500 N/mm²",
                       "        Coeficiente de equivalencia sección homogénea:\tn = 10,33",
                       "        Inercia Sección NO fisurada: \tIcu = 9031549 mm4/m",
                       "        Inercia Sección fisurada:      \tIcc = 4681345 mm4/m",
                       "        Inercia media:          \tI(losa) = 6856447 mm4/m",
                       "",
                       "1. VERIFICACIÓN DE LA CHAPA EN LA PUESTA EN OBRA",
                       "",
                       "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                       "",
                       "",
                       "        * Carga muerta, G = Peso propio chapa + Peso propio hormigón",
                       "",
                       "        Comprobación:   MelRd >= Msd",
                       "",
                       "        MelRd(positivo) = 3,95 kN·m/m\t        Msd(positivo) = ,85 kN·m/m",
                       "        MelRd(negativo) = 3,95 kN·m/m\t        Msd(negativo) = 1,4 kN·m/m",
                       "",
                       "        * Ensayos empíricos realizados justifican la NO comprobación del "
                       "perfil a Esfuerzo Cortante.",
                       "",
                       "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                       "",
                       "        Flecha = ,38 mm",
                       "        Flecha Máxima admisible: 8,33 mm\t( L/180 ò 20 mm )",
                       "",
                       "2. VERIFICACIÓN DE LA LOSA MIXTA",
                       "",
                       "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2 y 9.7",
                       "",
                       "        * Método de análisis global utilizado: Elástico lineal con una "
                       "redistribución del 30% de los negativos ",
                       "",
                       "        Comprobación por FLEXIÓN:   Mp.Rd = 21,56 kN·m/m   \tQ1 = 10,96 "
                       "kN/m²  \t(9.7.2)",
                       "",
                       "",
                       "           Momento Negativo:   Mneg = , kN·m/m   \tCapacidad mecánica "
                       "mínima Arm.: , N/m",
                       "\t\t              Armadura Mínima Antifisuración: 240, mm²/m  ",
                       "\t\t              Armadura a Colocar: 240, mm²/m  \t\t",
                       "",
                       "        Comprobación por RASANTE:   VL.Rd = 13,74 kN/m   \tQ2 = 4,29 kN/m² "
                       " \t(9.7.3)",
                       "",
                       "",
                       "        Comprobación por CORTANTE VERTICAL:   Vv.Rd = 21,33 kN/m  \tQ3 = "
                       "8,49 kN/m²   \t(UNE-ENV 1994-1-1:1992. 7.6.1.5)",
                       "",
                       "",
                       "     2.2- ELS: prEN 1994-1-1:2003. 9.8.2",
                       "",
                       "        Comprobación por FLECHA:   Q4 = 9,69 kN/m²  \t(9.8.2)",
                       "        Flecha para Q = 4,29 kN/m²: 4,62 mm",
                       "",
                       "3. ESTABILIDAD AL FUEGO:  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                       "",
                       "",
                       "",
                       "     Temperatura acero de la armadura:\tTs = 618,44 ºC\t (Anejo B: B2(3))",
                       "     Límite elástico acero de la armadura a Ts:\tfsmax,T = 167,32 "
                       "N/mm²\t(tabla 3.4, 3.2.3)",
                       "     Espesor eficaz de la losa:\theff = 60, mm\t(Anejo B: B4(2))",
                       "     Momento Resistente a Ts:\tMT,Rd+ = 3,23 kN·m/m\t(Anejo B: B2 y B3)",
                       "     Armadura Inferior necesaria: \tApos = 216,33 mm²/m",
                       "\t   Redondo de  8  mm de diámetro por onda.\t Recubrimiento:   u3 = 30 mm",
                   })},
        // Two spans of 3.2 m, H 140, R90: the fire block of continuous slabs, no extra empty
        // line before the bar temperature, NsT with all its digits.
        ReportCase{
            "TwoSpansR90", testing::deck08C25Fyk400(2, 2, 2, "3.2"),
            testing::JoinLines({
                "FORJADO VALDORA KORVENT - TREVALIS",
                "",
                " * Comprobaciones según prEN 1994-1-1:2003 y Draft prEN 1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,45 ( Tipo "
                "de Edificio: Categoría A o B )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL < 3,5 m:  L/350 mm",
                "\t\tL >= 3,5 m:  ((L/750) + 5) mm",
                "",
                "",
                "PARÁMETROS DE LA LOSA:",
                "",
                " Espesor bruto de la Chapa: tp = ,8 mm",
                " Límite elástico del acero de la Chapa: fyap = 280 N/mm²",
                " Distancia entre apoyos: L = 3,2 m",
                " Espesor total de la Losa: H = 140 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Número de Tramos = 2",
                " Resistencia al Fuego: R90 min",
                " Límite elástico del acero de armar: fyk = 400 N/mm²",
                " Peso Propio del Pavimento: 0 kN/m²",
                "",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DE LA LOSA:",
                "",
                " Sobrecarga de uso:     \t5,41 kN/m²",
                " Apuntalamiento:                 \tSI",
                " Sobrecarga limitada por:       \tRASANTE",
                " Armadura de negativos: \t320, mm²/m\t( Recubrimiento de 20 mm )",
                " Armadura de positivos: \t225,19 mm²/m\t( Redondo diámetro  8  mm )",
                " Peso Propio de la losa: \t2,52 kN/m²",
                " Peso Propio del Pavimento:    0 kN/m²",
                " Volumen de hormigón:        \t,097 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características de la chapa:  UNE ENV 1993-1-3:1996",
                "",
                "        Sección bruta del perfil:\tAp = 1189,44 mm²/m",
                "        Inercia bruta del perfil:\tIp = 683973 mm4/m",
                "        I eficaz a flexión = 683973 mm4/m \t        W eficaz = 15524 mm³/m",
                "",
                "     0.2.- Características de la losa:  prEN 1994-1-1:2003. 9.8.2(5)",
                "",
                "        Parámetros empíricos: \tm = 95,41 N/mm²  \tk = 0,0584 N/mm²",
                "        Módulo de elasticidad del acero:     \tEs = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:\tEc = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:\tEcm = 30500 N/mm²",
                "        Coeficiente de equivalencia sección homogénea:\tn = 10,33",
                "        Inercia Sección NO fisurada: \tIcu = 14503054 mm4/m",
                "        Inercia Sección fisurada:      \tIcc = 7304124 mm4/m",
                "        Inercia media:          \tI(losa) = 10903589 mm4/m",
                "",
                "1. VERIFICACIÓN DE LA CHAPA EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "",
                "        * Carga muerta, G = Peso propio chapa + Peso propio hormigón",
                "",
                "        Comprobación:   MelRd >= Msd",
                "",
                "        MelRd(positivo) = 3,95 kN·m/m\t        Msd(positivo) = 1,17 kN·m/m",
                "        MelRd(negativo) = 3,95 kN·m/m\t        Msd(negativo) = 1,57 kN·m/m",
                "",
                "        * Ensayos empíricos realizados justifican la NO comprobación del perfil a "
                "Esfuerzo Cortante.",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Flecha = ,77 mm",
                "        Flecha Máxima admisible: 8,89 mm\t( L/180 ò 20 mm )",
                "",
                "2. VERIFICACIÓN DE LA LOSA MIXTA",
                "",
                "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2 y 9.7",
                "",
                "        * Método de análisis global utilizado: Elástico lineal con una "
                "redistribución del 30% de los negativos ",
                "",
                "        Comprobación por FLEXIÓN:   Mp.Rd = 27,62 kN·m/m   \tQ1 = 18,64 kN/m²  "
                "\t(9.7.2)",
                "",
                "",
                "           Momento Negativo:   Mneg = 10,31 kN·m/m   \tCapacidad mecánica mínima "
                "Arm.: 13798,78 N/m",
                "\t\t              Armadura Mínima Antifisuración: 320, mm²/m  ",
                "\t\t              Armadura a Colocar: 320, mm²/m  \t\t",
                "",
                "        Comprobación por RASANTE:   VL.Rd = 16,32 kN/m   \tQ2 = 5,41 kN/m²  "
                "\t(9.7.3)",
                "",
                "",
                "        Comprobación por CORTANTE VERTICAL:   Vv.Rd = 21,47 kN/m  \tQ3 = 5,96 "
                "kN/m²   \t(UNE-ENV 1994-1-1:1992. 7.6.1.5)",
                "",
                "",
                "     2.2- ELS: prEN 1994-1-1:2003. 9.8.2",
                "",
                "        Comprobación por FLECHA:   Q4 = 34,42 kN/m²  \t(9.8.2)",
                "        Flecha para Q = 5,41 kN/m²: 1,96 mm",
                "",
                "3. ESTABILIDAD AL FUEGO:  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "",
                "     Temperatura acero de la armadura:\tTs = 672,79 ºC\t (Anejo B: B2(3))",
                "     Límite elástico acero de la armadura a Ts:\tfsmax,T = 114,14 N/mm²\t(tabla "
                "3.4, 3.2.3)",
                "     Espesor eficaz de la losa:\theff = 80, mm\t(Anejo B: B4(2))",
                "     Posición Resultante de compresión del hormigón a Ts:\te = 24,01 mm",
                "\t     Resultante de compresión a Ts:\tNsT = D = 128 kN/m",
                "     Momentos Resistentes a Ts:\tMT,Rd+ = 2,3 kN·m/m      MT,Rd- = 4,61 "
                "kN·m/m\t(Anejo B: B2 y B3)",
                "     Armadura Inferior necesaria:\t   Apos = 225,19 mm²/m",
                "\t     Redondo de  8  mm de diámetro por onda.\t Recubrimiento:   u3 = 50 mm",
            })},
        // Three spans of 2.5 m at R60: the variant texts, the positive reinforcement of the end
        // and central spans on lines of their own, the three-span fire block.
        ReportCase{
            "ThreeSpansR60", testing::deck08C25Fyk400(3, 1, 0, "2.5"),
            testing::JoinLines({
                "FORJADO VALDORA KORVENT - TREVALIS",
                "",
                " * Comprobaciones según prEN 1994-1-1:2003 y Draft prEN 1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,41 ( Tipo "
                "de Edificio: Categoría A o B )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL < 3,5 m:  L/350 mm",
                "\t\tL >= 3,5 m:  ((L/750) + 5) mm",
                "",
                "",
                "PARÁMETROS DE LA LOSA:",
                "",
                " Espesor bruto de la Chapa: tp = ,8 mm",
                " Límite elástico del acero de la Chapa: fyap = 280 N/mm²",
                " Distancia entre apoyos: L = 2,5 m",
                " Espesor total de la Losa: H = 120 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Nombre de Tramos = 3",
                " Resistencia al Fuego: R60 min",
                " Límite elástico acero de armar: fyk = 400 N/mm²",
                " Peso Propio del Pavimento: 0 kN/m²",
                "",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DE LA LOSA:",
                "",
                " Sobrecarga de uso:     \t7,94 kN/m²",
                " Apuntalamiento:                 \tNO",
                " Sobrecarga limitada por:       \tRASANTE",
                " Armadura de negativos: \t120, mm²/m\t( Recubrimiento de 20 mm )",
                " Armadura de positivos: ",
                "\tTramos Extremos: \t164,4 mm²/m\t( Redondo diámetro  8  mm )",
                "\tTramo Central: \t115,64 mm²/m\t( Redondo diámetro  6  mm )",
                " Peso Propio de la losa: \t2,02 kN/m²",
                " Peso Propio del Pavimento:    0 kN/m²",
                " Volumen de hormigón:        \t,077 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características de la chapa:  UNE ENV 1993-1-3:1996",
                "",
                "        Sección bruta del perfil:\tAp = 1189,44 mm²/m",
                "        Inercia bruta del perfil:\tIp = 683973 mm4/m",
                "        I eficaz a flexión = 683973 mm4/m \t        W eficaz = 15524 mm³/m",
                "",
                "     0.2.- Características de la losa:  prEN 1994-1-1:2003. 9.8.2(5)",
                "",
                "        Parámetros empíricos: \tm = 95,41 N/mm²  \tk = 0,0584 N/mm²",
                "        Módulo de elasticidad del acero:     \tEs = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:\tEc = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:\tEcm = 30500 N/mm²",
                "        Coeficiente de equivalencia sección homogénea:\tn = 10,33",
                "        Inercia Sección NO fisurada: \tIcu = 9031549 mm4/m",
                "        Inercia Sección fisurada:      \tIcc = 4681345 mm4/m",
                "        Inercia media:          \tI(llosa) = 6856447 mm4/m",
                "",
                "1. VERIFICACIÓN DE LA CHAPA EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "",
                "        * Carga muerta, G = Peso propio chapa + Peso propio hormigón",
                "",
                "        Comprobación:   MelRd >= Msd",
                "",
                "        MelRd(positivo) = 3,95 kN·m/m\t        Msd(positivo) = 2,59 kN·m/m",
                "        MelRd(negativo) = 3,95 kN·m/m\t        Msd(negativo) = 2,88 kN·m/m",
                "",
                "        *Ensayos empíricos realizados justifican la NO comprobación del perfil a "
                "Esfuerzo Cortante.",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Flecha = 3,78 mm",
                "        Flecha Máxima admisible: 13,89 mm\t( L/180 ò 20 mm )",
                "",
                "2. VERIFICACIÓN DE LA LOSA MIXTA",
                "",
                "     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2, y 9.7",
                "",
                "        * Método de análisis utilizado: Elástico lineal con redistribución ",
                "",
                "        Comprobación por FLEXIÓN:   Mp.Rd = 21,56 kN·m/m   \tQ1 = 23,05 kN/m²  "
                "\t(9.7.2)",
                "",
                "",
                "           Momento Negativo:   Mneg = 6,4 kN·m/m   \tCapacidad mecánica mínima "
                "Arm.: , N/m  ",
                "\t\t              Armadura Mínima Antifisuración: 120, mm²/m  ",
                "\t\t              Armadura a Colocar: 120, mm²/m  \t\t",
                "",
                "        Comprobación por RASANTE:   VL.Rd = 15,72 kN/m   \tQ2 = 7,94 kN/m²  "
                "\t(9.7.3)",
                "",
                "",
                "        Comprobación por CORTANTE VERTICAL:   Vv.Rd = 21,33 kN/m  \tQ3 = 9,08 "
                "kN/m²   \t(UNE-ENV 1994-1-1:1992. 7.6.1.5)",
                "",
                "",
                "     2.2- ELS: prEN 1994-1-1:2003. 9.8.2",
                "",
                "        Comprobación por FLECHA:   Q4 = 38,18 kN/m²  \t(9.8.2)",
                "        Flecha para Q = 7,94 kN/m²: 1,48 mm",
                "",
                "3. ESTABILIDAD AL FUEGO:  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "",
                "",
                "     Temperatura acero de la armadura:\tTs = 618,44 ºC\t(Anejo B: B2(3)",
                "     Límite elástico acero de la armadura a Ts:\tfsmax,T = 167,32 N/mm²\t(tabla "
                "3.4, 3.2.3)",
                "     Espesor eficaz de la losa:\theff = 60, mm\t(Anejo B: B4(2))",
                "     Posición Resultante de compresión del hormigón a Ts:\te = 9,8 mm",
                "\t     Resultante de compresión a Ts:\tNsT = D = 48 kN/m",
                "     Momentos Resistentes a Ts:\tMT,Rd+ = 2,46 kN·m/m      MT,Rd- = 1,45 kN·m/m",
                "\t     MT,Rd+(tramo central) = 1,73 kN·m/m\t\t(Anejo B: B2 y B3)",
                "     Armadura Inferior necesaria:\t     Apos = 164,4 mm²/m      Apos(tramo "
                "central) = 115,64 mm²/m",
                "\t    Redondo de  8  mm de diámetro por onda.      Recubrimiento: u3 = 30 mm",
                "\t    ( Tramo Central: Redondo de  6  mm de diámetro por onda.      "
                "Recubrimiento: u3 = 30 mm )",
            })}),
    testing::caseName<ReportCase>);

// The pieces of text where one span and three spans differ.
struct Variant {
    // Name of the test instance.
    const char* name;
    // Fragment that must appear in the one-span R60 report and must not appear in the three-span
    // report.
    const char* oneSpan;
    // Fragment that must appear in the three-span report and must not appear in the one-span
    // report. Each pair differs by as little as one word, one comma or two spaces.
    const char* threeSpans;
};

// Each parameter is one Variant pair, and both reports are written again for every pair.
class ThreeSpanVariants : public ::testing::TestWithParam<Variant> {};

// The one-span case is the R60 one rather than R30 because the bar-temperature fragments sit in
// the fire block, which an R30 report does not have.
TEST_P(ThreeSpanVariants, ReplaceTheirOneSpanText) {
    Written one;
    // One span of 3 m at 120 mm and R60, the same slab as the OneSpanR60 case.
    calculateAndWrite(testing::deck08C25H120OneSpan3m(1), one);
    Written three;
    // Three spans of 2,5 m at R60, the same slab as the ThreeSpansR60 case.
    calculateAndWrite(testing::deck08C25Fyk400(3, 1, 0, "2.5"), three);
    // Together the four checks make the two fragments mutually exclusive: each report holds its
    // own fragment and not the other's, so a writer that printed both, or picked the wrong one,
    // fails.
    EXPECT_NE(one.report.text.find(GetParam().oneSpan), std::string::npos);
    EXPECT_EQ(one.report.text.find(GetParam().threeSpans), std::string::npos);
    EXPECT_NE(three.report.text.find(GetParam().threeSpans), std::string::npos);
    EXPECT_EQ(three.report.text.find(GetParam().oneSpan), std::string::npos);
}

// Each fragment is anchored by the "\r\n" around it so that one cannot be found inside the other.
// For MinimumCapacity the one-span text has " N/m" directly before the line break, while the
// three-span text has two spaces there. So " N/m\r\n\t\t" is absent from the three-span report,
// and " N/m  \r\n" is absent from the one-span one. For PositiveReinforcement the one-span line
// goes on with a tab and the area, while the three-span line breaks and continues on "\tTramos
// Extremos: \t".
INSTANTIATE_TEST_SUITE_P(
    Texts, ThreeSpanVariants,
    ::testing::Values(
        Variant{"SpanCount", "\r\n Número de Tramos = ", "\r\n Nombre de Tramos = "},
        Variant{"ReinforcementSteel",
                "\r\n Límite elástico del acero de armar: fyk = 400 N/mm²\r\n",
                "\r\n Límite elástico acero de armar: fyk = 400 N/mm²\r\n"},
        Variant{"PositiveReinforcement", "\r\n Armadura de positivos: \t",
                "\r\n Armadura de positivos: \r\n\tTramos Extremos: \t"},
        Variant{"MeanInertia", "\r\n        Inercia media:          \tI(losa) = ",
                "\r\n        Inercia media:          \tI(llosa) = "},
        Variant{"ShearTests",
                "\r\n        * Ensayos empíricos realizados justifican la NO comprobación del "
                "perfil a Esfuerzo Cortante.\r\n",
                "\r\n        *Ensayos empíricos realizados justifican la NO comprobación del "
                "perfil a Esfuerzo Cortante.\r\n"},
        Variant{"Clauses",
                "\r\n     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2 y 9.7\r\n",
                "\r\n     2.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2b), 9.3.3, 9.4.2, y 9.7\r\n"},
        Variant{"AnalysisNote",
                "\r\n        * Método de análisis global utilizado: Elástico lineal con una "
                "redistribución del 30% de los negativos \r\n",
                "\r\n        * Método de análisis utilizado: Elástico lineal con redistribución "
                "\r\n"},
        Variant{"MinimumCapacity", " N/m\r\n\t\t              Armadura Mínima",
                " N/m  \r\n\t\t              Armadura Mínima"},
        Variant{"barTemperature", " ºC\t (Anejo B: B2(3))\r\n", " ºC\t(Anejo B: B2(3)\r\n"}),
    testing::caseName<Variant>);

// Writing must be repeatable: a second call on the stored state and result must give a report
// equal to the first under Report's ==. So nothing carried between calls, and no change the first
// call leaves in the state, may alter the output.
TEST(SingleCaseReport, AGivenStateGivesTheSameReportEveryTime) {
    Written w;
    // The three-span case is used because it has the most pictures and the longest variant texts.
    calculateAndWrite(testing::deck08C25Fyk400(3, 1, 0, "2.5"), w);
    // Reuses w.messages, which may already hold messages from the first run. The test checks only
    // the report, not the messages.
    const Report again = writeSingleCaseReport(w.state, w.result, w.messages);
    EXPECT_EQ(again, w.report);
    // Searching from offset 1 finds the opening heading only if it appears a second time. So the
    // report text is written once, not appended to a copy left by an earlier write.
    EXPECT_EQ(again.text.find("FORJADO VALDORA KORVENT", 1), std::string::npos);
}

// Where a picture sits: its line (from 1) and the characters before it on that line.
struct Place {
    // Name of the picture file that the mark refers to.
    std::string fileName;
    // Line number counted from 1, that is, 1 plus the number of "\r\n" pairs before the mark.
    std::size_t line;
    // Counted with characterCount on the line's text rather than in bytes, so letters such as "Á"
    // count once.
    std::size_t column;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of places and print both sides
    // when they differ.
    bool operator==(const Place&) const = default;
};

// Turns each picture mark of the report into a line and column, in the order of report.pictures.
// Example: if the text before a mark is "A\r\nB", the loop finds one "\r\n" at byte 1, so line
// becomes 2 and lineStart becomes 3. The column is then characterCount("B") = 1.
std::vector<Place> placesOf(const Report& report) {
    std::vector<Place> places;
    for (const PictureMark& mark : report.pictures) {
        // byteOffset turns the mark's offset into a byte position in the text, and before holds
        // every byte up to that position.
        const std::string before = report.text.substr(0, byteOffset(report.text, mark.offset));
        std::size_t line = 1;
        // With no break before the mark, line stays 1, lineStart stays 0, and the column counts
        // from the very start of the text.
        std::size_t lineStart = 0;
        // Each search starts at at + 2, past the pair just found. Only the two-byte pair counts as
        // a break; a lone "\r" or "\n" does not.
        for (std::size_t at = before.find("\r\n"); at != std::string::npos;
             at = before.find("\r\n", at + 2)) {
            ++line;
            // After the loop, lineStart is the first byte after the last break before the mark.
            lineStart = at + 2;
        }
        // Only the part of the mark's own line that lies before the mark is counted for the
        // column.
        places.push_back({mark.fileName, line, characterCount(before.substr(lineStart))});
    }
    return places;
}

// name labels the instance, form is the slab to calculate, and places lists the expected place of
// every picture in report order. A missing, extra or reordered picture therefore also fails.
struct PictureCase {
    const char* name;
    calc::SingleCaseForm form;
    std::vector<Place> places;
};

// Each parameter is one calculated slab and the places its pictures must take.
class SingleCaseReportPictures : public ::testing::TestWithParam<PictureCase> {};

// Each picture is placed at the start of an empty line after the heading or check it shows.
TEST_P(SingleCaseReportPictures, SitOnEmptyLinesAfterTheirChecks) {
    // The first check compares every picture's line and column at once.
    Written w;
    calculateAndWrite(GetParam().form, w);
    // Whole-vector comparison, so the count and order of pictures are checked along with their
    // places.
    EXPECT_EQ(placesOf(w.report), GetParam().places);
    // The second check tests each mark's bytes directly: a "\r\n" must begin at the mark and
    // another must end just before it. That puts the mark on an empty line, which is why every
    // expected column is 0.
    for (const PictureMark& mark : w.report.pictures) {
        const std::size_t at = byteOffset(w.report.text, mark.offset);
        // The file name is added to any failure message, so a failure shows which picture is out
        // of place.
        EXPECT_EQ(w.report.text.compare(at, 2, "\r\n"), 0) << mark.fileName;
        EXPECT_EQ(w.report.text.compare(at - 2, 2, "\r\n"), 0) << mark.fileName;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleCaseReportPictures,
                         ::testing::Values(PictureCase{"OneSpanR30",
                                                       testing::deck08C25H120OneSpan3m(0),
                                                       {{"i1.bmp", 71, 0},
                                                        {"f1.bmp", 75, 0},
                                                        {"i2.bmp", 91, 0},
                                                        {"f2.bmp", 94, 0},
                                                        {"f3.bmp", 101, 0},
                                                        {"f4.bmp", 104, 0}}},
                                           PictureCase{"TwoSpansR90",
                                                       testing::deck08C25Fyk400(2, 2, 2, "3.2"),
                                                       {{"i1.bmp", 71, 0},
                                                        {"f1.bmp", 75, 0},
                                                        {"i2.bmp", 91, 0},
                                                        {"f2.bmp", 94, 0},
                                                        {"f3.bmp", 101, 0},
                                                        {"f4.bmp", 104, 0},
                                                        {"fire.bmp", 111, 0}}},
                                           PictureCase{"ThreeSpansR60",
                                                       testing::deck08C25Fyk400(3, 1, 0, "2.5"),
                                                       {{"i1.bmp", 73, 0},
                                                        {"f1.bmp", 77, 0},
                                                        {"i2.bmp", 93, 0},
                                                        {"f2.bmp", 96, 0},
                                                        {"f3.bmp", 103, 0},
                                                        {"f4.bmp", 106, 0},
                                                        {"fire.bmp", 113, 0}}}),
                         testing::caseName<PictureCase>);

// A bar thicker than 32 mm prints 100, and each diameter printed shows the message again.
TEST(SingleCaseReport, BarThickerThan32MillimetresPrints100) {
    // The one-span R60 case is used because it prints the bar diameter twice, once in the summary
    // and once in the fire block.
    Written w;
    calculateAndWrite(testing::deck08C25H120OneSpan3m(1), w);
    // An area of 1e6 mm²/m is set after the calculation, so only the writer sees it. It needs a
    // bar over 32 mm, as the test name states.
    w.state.v.Apos = 1.0e6;
    // A fresh record, so the count below holds only the messages raised by this write and none
    // left by the calculation.
    RecordedMessages messages;
    const Report report = writeSingleCaseReport(w.state, w.result, messages);
    // Both diameter lines print 100: the summary line with its closing parenthesis and line break,
    // and the fire-block line.
    EXPECT_NE(report.text.find("\t( Redondo diámetro  100  mm )\r\n"), std::string::npos);
    EXPECT_NE(report.text.find("\t   Redondo de  100  mm de diámetro por onda."),
              std::string::npos);
    // Two equal messages, one for each diameter printed. A third place that printed the diameter
    // would make this count 3.
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>(2, "El redondo necesario es mayor de diámetro 32 mm"));
}

// A field that holds no value prints nothing; in arithmetic it counts as 0.
TEST(SingleCaseReport, FieldsWithoutValuePrintNothing) {
    // The two-span R90 case is used because its fire block prints e and NsT, and its Mneg of 10,31
    // is otherwise not empty.
    Written w;
    calculateAndWrite(testing::deck08C25Fyk400(2, 2, 2, "3.2"), w);
    // clear() leaves each field without a value, while the rest of the state keeps what the
    // calculation put there.
    w.state.v.E.clear();
    w.state.v.NsT.clear();
    w.state.v2.MnegFoc.clear();
    const Report report = writeSingleCaseReport(w.state, w.result, w.messages);
    // An empty field prints nothing between its label and unit, so "e = " and " mm" meet with two
    // spaces.
    EXPECT_NE(report.text.find("\te =  mm\r\n"), std::string::npos);
    // The same holds for NsT, leaving "D = " followed directly by " kN/m".
    EXPECT_NE(report.text.find("\tNsT = D =  kN/m\r\n"), std::string::npos);
    // Mneg keeps only the comma of its number format. That is the same ", kN·m/m" that the
    // one-span reports show for a slab with no negative moment.
    EXPECT_NE(report.text.find("Mneg = , kN·m/m"), std::string::npos);
}

// With a span count the report does not know only the header is written, and no picture.
TEST(SingleCaseReport, UnknownSpanCountWritesTheHeaderAlone) {
    // The case is calculated as one span, and the span count is set to 4 only for the writer.
    Written w;
    calculateAndWrite(testing::deck08C25H120OneSpan3m(0), w);
    // The report only knows 1, 2 and 3 spans, as the cases above cover.
    w.state.v.Trams = 4;
    const Report report = writeSingleCaseReport(w.state, w.result, w.messages);
    // The expected header is the earlier one-span report cut before the three line breaks that
    // precede PARÁMETROS. So the partial report ends right after the last header line, with no
    // trailing break.
    const std::string header =
        w.report.text.substr(0, w.report.text.find("\r\n\r\n\r\nPARÁMETROS"));
    EXPECT_TRUE(testing::SameText(report.text, header));
    EXPECT_TRUE(report.pictures.empty());
}

// The fire factor text keeps its leading zero, as in "0,45", unlike other values such as ",8 mm"
// that drop it.
TEST(SingleCaseReport, FireFactorBoxShowsTheFactorAfterAZero) {
    Written w;
    // The one-span R60 case, whose factor prints as 0,45 in the ELU block.
    calculateAndWrite(testing::deck08C25H120OneSpan3m(1), w);
    // fireFactorText alone turns the state's factor into this text.
    EXPECT_EQ(fireFactorText(w.state.v.FactorFoc), "0,45");
    // The same text must appear inside the ELU line of the full report, followed by the building
    // category and the line break.
    EXPECT_NE(w.report.text.find("Factor de Utilización Fuego = 0,45 ( Tipo de Edificio: "
                                 "Categoría A o B )\r\n"),
              std::string::npos);
}

// The vertical-shear line prints the resistance that gave the Q3 beside it. Three spans of
// 2,5 m, 120 mm on the 0.8 mm sheet, C25: with the anti-crack minimum of 120 mm²/m as tension
// steel, rho = 120·0.202/(81.9·57.76) = 0.00512, Vv.Rd = 14.98 kN/m and Q3 = 5.83 kN/m² is
// below Q2 = 7.94, so Q3 is worked again with Aneg (120 mm²/m) plus the sheet in tension. The
// sheet alone gives at least (262.1582 - 2.5033·60)·0.76·1000/202 = 421 mm²/m (a compression
// zone filling the 60 mm rib), so the steel is above the 2 % cap 0.02·81.9·57.76/0.202 =
// 468 mm²/m and, with tauRd = 1.8/1.5·0.25 = 0.3 N/mm² and kv = 1.6 - 0.0819,
// Vv.Rd = 81.9·57.76·0.3·1.5181·(1.2 + 40·0.02)·(1000/202)/1000 = 21.331 kN/m, and
// Q3 = (21.331/(0.57·2.5·f) - 1.35·2.0166)/1.5 = 9.077 kN/m² with f = 1 - 119.4/1425.
TEST(SingleCaseReport, VerticalShearPrintsTheResistanceOfItsLoadLimit) {
    // Uses the three-span case worked above: the expected 21,33 and 9,08 are its 21.331 and 9.077
    // rounded to two decimals.
    Written w;
    calculateAndWrite(testing::deck08C25Fyk400(3, 1, 0, "2.5"), w);
    // hasLine requires this exact full line, with its spacing and tabs, rather than a fragment of
    // it.
    EXPECT_TRUE(testing::hasLine(w.report.text,
                                 "        Comprobación por CORTANTE VERTICAL:   Vv.Rd = 21,33 "
                                 "kN/m  \tQ3 = 9,08 kN/m²   \t(UNE-ENV 1994-1-1:1992. "
                                 "7.6.1.5)"));
}

// The concrete volume is per square metre of slab. 120 mm on the propped sheet (no ponding):
// ((120 - 60)·202 + 3420)/202 = 76.93 mm of concrete, 0.077 m³/m².
TEST(SingleCaseReport, ConcreteVolumeIsPerSquareMetre) {
    // Uses the one-span R30 case, whose 76.93 mm of concrete per square metre prints as ,077
    // without its leading zero.
    Written w;
    calculateAndWrite(testing::deck08C25H120OneSpan3m(0), w);
    // The whole line is required, so the per-square-metre unit m³/m² is checked along with the
    // value.
    EXPECT_TRUE(testing::hasLine(w.report.text, " Volumen de hormigón:        \t,077 m³/m²"));
}

} // namespace
} // namespace korvent::reports

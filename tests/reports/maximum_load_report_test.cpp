/*
 * Checks the full Spanish text that writeMaximumLoadReport produces after calculateMaximumLoad,
 * for a lost-formwork composite slab. A parameterised suite runs four fixture forms through
 * calculateAndWrite into a Written record. It then demands that the text match, that no pictures
 * are produced and that no messages are recorded. The remaining tests take the state and result
 * kept in Written and call the writer again directly, sometimes after changing state fields, and
 * check single lines with hasLine or find. The expected texts use decimal commas, drop the leading
 * zero of values under one (",8 mm", ",097 m³/m²"), and print some whole values with a bare
 * trailing comma ("80, mm", "8, mm").
 */
#include "calc/lost_formwork_slab.h"
#include "calc/maximum_load.h"
#include "reports/maximum_load_report.h"
#include "reports/report_fixture.h"
#include "reports/report_text.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

using Written = testing::Written<calc::LostFormworkResult>;
using ReportCase = testing::ReportCase<calc::MaximumLoadForm>;

// The calculation and its report, as the result form's "Memoria de Cálculo" writes it.
constexpr testing::CalculateAndWrite<calc::MaximumLoadForm, calc::LostFormworkResult>
    calculateAndWrite{calc::calculateMaximumLoad, writeMaximumLoadReport};

// Fixture for the whole-report comparison. It adds nothing to TestWithParam, so each test reads
// its form and expected text through GetParam().
class MaximumLoadReportText : public ::testing::TestWithParam<ReportCase> {};

// The single check applied to every ReportCase: calculate, write, then compare the text, pictures
// and messages in one pass.
TEST_P(MaximumLoadReportText, IsWrittenLineByLine) {
    // Written is filled by calculateAndWrite with the report, the recorded messages, and the
    // calculation state and result. The later tests reuse that state and result.
    Written w;
    // The form runs through calculateMaximumLoad and then writeMaximumLoadReport, the same chain
    // the result form uses. So the text compared below depends on both the calculation and the
    // formatting.
    calculateAndWrite(GetParam().form, w);
    // SameText compares the whole report at once, so a single wrong digit, tab or trailing space
    // anywhere in the roughly hundred lines fails the case.
    EXPECT_TRUE(testing::SameText(w.report.text, GetParam().expected));
    // None of the four cases produces a picture, so any picture appearing in the report is treated
    // as an error.
    EXPECT_TRUE(w.report.pictures.empty());
    // Comparing against an empty vector, rather than calling empty(), makes a failure print the
    // unexpected message texts. Every listed case is expected to produce no message at all.
    EXPECT_EQ(w.messages.texts(), std::vector<std::string>{});
}

// Each ReportCase holds a name, a fixture form and the expected text. In every case, SOBRECARGA
// MÁXIMA equals the smallest SQ line; for TwoSpansR60 that is min(13,21; 7,96; 6,32; 31,45) =
// 6,32, the shear value, which is also the figure printed as Sobrecarga Máxima de uso. One-span
// cases print no "SQ por Momento Negativo" line and show "," for the hogging values. The slab
// limit is L divided by the ratio: 2500/350 = 7,14, 3000/400 = 7,5, 4000/500 = 8 and 1500/400 =
// 3,75 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumLoadReportText,
    ::testing::Values(
        // R30: no line for the negative-moment limit, the hogging values of one span print as
        // the format gives 0, and the fire block is the fixed text.
        ReportCase{
            "OneSpanR30", testing::deck10C25H140OneSpan2m5R30Bar8Aneg200(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO) - TREVALIS",
                "",
                "",
                " * Comprobaciones según prEN 1992-1-1: 2002, prEN 1994-1-1:2003 y Draft prEN "
                "1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,57 ( Tipo "
                "de Edificio: Categoría C o D )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL/350",
                "",
                "",
                "PARÁMETROS DEL FORJADO:",
                "",
                " Espesor bruto de la Chapa: tp = 1, mm",
                " Límite elástico del acero de la Chapa: fyp = 280 N/mm²",
                " Distancia entre apoyos: L = 2,5 m",
                " Espesor total de la losa: H = 140 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Número de Tramos = 1",
                " Resistencia al Fuego: R30 min",
                " Límite elástico del acero de armar: fyk = 400 N/mm²",
                " Peso propio pavimento: 1 kN/m²",
                " ARMADURAS: ",
                "   Armadura Negativos: 200 mm²/m",
                "   Armadura Positivos: Barra de 8 mm/onda",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga Máxima de uso:     \t5,45 kN/m²",
                " Apuntalamiento:                 \tNO",
                " Armadura Negativos: \t200, mm²/m    (Armadura Antifisuración: 192, mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t248,83 mm²/m",
                "\t Diámetro barra/onda: 8 mm",
                "\t Recubrimiento de 20 mm",
                " Peso Propio Forjado: \t2,54 kN/m²",
                " Volumen de Hormigón:      \t,097 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características del Perfil:  UNE ENV 1993-1-3:1996",
                "",
                "        Area del perfil:  Ap = 1502,45 mm²/m",
                "        Momento de inercia bruto del perfil:  Ip = 863966 mm4/m",
                "        Momento resistente del perfil:  W = 19610 mm³/m",
                "",
                "     0.2.- Características de la Losa: ",
                "",
                "        Módulo de elasticidad de la armadura:  Es = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:  Ec = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:  Ecm = 30500N/mm²",
                "        Coeficiente de equivalencia:  n = 10,33",
                "        Inercia losa NO Fisurada: \tIcu = 12323517 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 2734135 mm4/m",
                "        Inercia LOSA: \tI(losa) = 7528826 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 4,99 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 4,44 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 4,99 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = , kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = 7,12 mm",
                "",
                "2. CÁLCULO DE LA CARGA MÁXIMA DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        SQ por Momento Positivo: 5,45 kN/m²",
                "        SQ por Cortante: 10,13 kN/m²",
                "        SQ por Deformada: 21,2 kN/m²",
                "        SOBRECARGA MÁXIMA = 5,45 kN/m²",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 2,04 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 17,48 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 6,11 mm ",
                "\tArmadura Positivos = 248,83 mm²/m  ",
                "\tDiámetro barra/onda imprescindible = 8 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = , kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : , kN/onda  ",
                "\tProfundidad del bloque de compresiones : , mm ",
                "\tArmadura Negativos = , mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 14,15 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 21,83 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 2,07 mm  ",
                "        Deformada máxima =  L/350 = 7,14 mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 346ºC < 400ºC \t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 400 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 80, mm\t (Anejo B: B4(2))",
                "     No es necesaria armadura adicional para asegurar una Resistencia al fuego "
                "R30",
            })},
        // Two spans at R60: the four limits, and the fire block of continuous slabs.
        ReportCase{
            "TwoSpansR60", testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO) - TREVALIS",
                "",
                "",
                " * Comprobaciones según prEN 1992-1-1: 2002, prEN 1994-1-1:2003 y Draft prEN "
                "1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,48 ( Tipo "
                "de Edificio: Categoría A o B )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL/400",
                "",
                "",
                "PARÁMETROS DEL FORJADO:",
                "",
                " Espesor bruto de la Chapa: tp = ,8 mm",
                " Límite elástico del acero de la Chapa: fyp = 280 N/mm²",
                " Distancia entre apoyos: L = 3 m",
                " Espesor total de la losa: H = 150 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Número de Tramos = 2",
                " Resistencia al Fuego: R60 min",
                " Límite elástico del acero de armar: fyk = 500 N/mm²",
                " Peso propio pavimento: 1 kN/m²",
                " ARMADURAS: ",
                "   Armadura Negativos: 300 mm²/m",
                "   Armadura Positivos: Barra de 10 mm/onda",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga Máxima de uso:     \t6,32 kN/m²",
                " Apuntalamiento:                 \tSI",
                " Armadura Negativos: \t300, mm²/m    (Armadura Antifisuración: 172,8 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t388,81 mm²/m",
                "\t Diámetro barra/onda: 10 mm",
                "\t Recubrimiento de 30 mm",
                " Peso Propio Forjado: \t2,77 kN/m²",
                " Volumen de Hormigón:      \t,107 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características del Perfil:  UNE ENV 1993-1-3:1996",
                "",
                "        Area del perfil:  Ap = 1189,44 mm²/m",
                "        Momento de inercia bruto del perfil:  Ip = 683973 mm4/m",
                "        Momento resistente del perfil:  W = 15524 mm³/m",
                "",
                "     0.2.- Características de la Losa: ",
                "",
                "        Módulo de elasticidad de la armadura:  Es = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:  Ec = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:  Ecm = 30500N/mm²",
                "        Coeficiente de equivalencia:  n = 10,33",
                "        Inercia losa NO Fisurada: \tIcu = 15580085 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 4000286 mm4/m",
                "        Inercia LOSA: \tI(losa) = 9790185 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 3,95 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 1,08 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 3,95 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = 1,46 kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = ,65 mm",
                "",
                "2. CÁLCULO DE LA CARGA MÁXIMA DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        SQ por Momento Positivo: 13,21 kN/m²",
                "        SQ por Momento Negativo: 7,96 kN/m²",
                "        SQ por Cortante: 6,32 kN/m²",
                "        SQ por Deformada: 31,45 kN/m²",
                "        SOBRECARGA MÁXIMA = 6,32 kN/m²",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 2,28 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 19,53 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 6,82 mm ",
                "\tArmadura Positivos = 222,32 mm²/m  ",
                "\tDiámetro barra/onda imprescindible = 8 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = 2,32 kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : 21,92 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 28,65 mm ",
                "\tArmadura Negativos = 249,56 mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 23,37 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 23,37 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 2,15 mm  ",
                "        Deformada máxima =  L/400 = 7,5 mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 618,44 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 209,15 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 90, mm\t (Anejo B: B4(2))",
                "     Posición Resultante fuerza de compresión del hormigón:  e = 15,75 mm",
                "     Fuerza resultante de compresión:  NsT = D = 150, kN/m",
                "     Momento Positivo:  MT,Rd+ = 1,33 kN·m/m",
                "     Momento Negativo:  MT,Rd- = 8,14 kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 52,97 mm²/m\t  ;  u3 = 30 mm",
                "\t     Diámetro barra/onda: 6 mm",
            })},
        // Three spans at R120: the bar printed under the reinforcement and the results is the one
        // fire asked for; the bar the maximum load needs is smaller.
        ReportCase{
            "ThreeSpansR120", testing::deck09C30H170ThreeSpans4mR120Bar12Aneg400(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO) - TREVALIS",
                "",
                "",
                " * Comprobaciones según prEN 1992-1-1: 2002, prEN 1994-1-1:2003 y Draft prEN "
                "1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,67 ( Tipo "
                "de Edificio: Categoría E )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL/500",
                "",
                "",
                "PARÁMETROS DEL FORJADO:",
                "",
                " Espesor bruto de la Chapa: tp = ,9 mm",
                " Límite elástico del acero de la Chapa: fyp = 300 N/mm²",
                " Distancia entre apoyos: L = 4 m",
                " Espesor total de la losa: H = 170 mm",
                " Resistencia Característica del Hormigón: fck = 30 N/mm²",
                " Número de Tramos = 3",
                " Resistencia al Fuego: R120 min",
                " Límite elástico del acero de armar: fyk = 500 N/mm²",
                " Peso propio pavimento: 1,5 kN/m²",
                " ARMADURAS: ",
                "   Armadura Negativos: 400 mm²/m",
                "   Armadura Positivos: Barra de 14 mm/onda",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga Máxima de uso:     \t4,27 kN/m²",
                " Apuntalamiento:                 \tSI",
                " Armadura Negativos: \t400, mm²/m    (Armadura Antifisuración: 211,2 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t655,65 mm²/m",
                "\t Diámetro barra/onda: 14 mm",
                "\t Recubrimiento de 60 mm",
                " Peso Propio Forjado: \t3,28 kN/m²",
                " Volumen de Hormigón:      \t,127 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características del Perfil:  UNE ENV 1993-1-3:1996",
                "",
                "        Area del perfil:  Ap = 1345,94 mm²/m",
                "        Momento de inercia bruto del perfil:  Ip = 773970 mm4/m",
                "        Momento resistente del perfil:  W = 17567 mm³/m",
                "",
                "     0.2.- Características de la Losa: ",
                "",
                "        Módulo de elasticidad de la armadura:  Es = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:  Ec = 21333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:  Ecm = 32000N/mm²",
                "        Coeficiente de equivalencia:  n = 9,84",
                "        Inercia losa NO Fisurada: \tIcu = 23862442 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 5741836 mm4/m",
                "        Inercia LOSA: \tI(losa) = 14802139 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 4,79 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 2,16 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 4,79 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = 2,85 kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = 2,15 mm",
                "",
                "2. CÁLCULO DE LA CARGA MÁXIMA DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        SQ por Momento Positivo: 6,98 kN/m²",
                "        SQ por Momento Negativo: 5,11 kN/m²",
                "        SQ por Cortante: 4,27 kN/m²",
                "        SQ por Deformada: 9,31 kN/m²",
                "        SOBRECARGA MÁXIMA = 4,27 kN/m²",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 3,84 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 36,73 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 10,7 mm ",
                "\tArmadura Positivos = 418,24 mm²/m  ",
                "\tDiámetro barra/onda imprescindible = 12 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = 2,91 kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : 31,3 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 34,09 mm ",
                "\tArmadura Negativos = 356,33 mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 27,42 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 27,42 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 5,14 mm  ",
                "        Deformada máxima =  L/500 = 8, mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 732,64 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 88,68 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 110, mm\t (Anejo B: B4(2))",
                "     Posición Resultante fuerza de compresión del hormigón:  e = 31,87 mm",
                "     Fuerza resultante de compresión:  NsT = D = 200, kN/m",
                "     Momento Positivo:  MT,Rd+ = 6,33 kN·m/m",
                "     Momento Negativo:  MT,Rd- = 11,63 kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 655,65 mm²/m\t  ;  u3 = 60 mm",
                "\t     Diámetro barra/onda: 14 mm",
            })},
        // One span at R60: "Momento positivo:" in lower case and no hogging lines in the fire
        // block.
        ReportCase{
            "OneSpanR60", testing::deck08C25H120OneSpan1m5R60Bar12Aneg150(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO) - TREVALIS",
                "",
                "",
                " * Comprobaciones según prEN 1992-1-1: 2002, prEN 1994-1-1:2003 y Draft prEN "
                "1994-1-2:2003",
                "",
                "",
                "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ",
                "",
                " ELU:",
                "   Coef. Seguridad Chapa = 1,1     \t   Coef. Seguridad Acero = 1,15",
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,38 ( Tipo "
                "de Edificio: Categoría A o B )",
                "   Coef. Seguridad Peso Propio = 1,35\t   Coef. Seguridad Sobrecarga = 1,5",
                "",
                " ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00",
                "",
                " DEFORMACIONES MÁXIMAS:",
                "    1) CHAPA:  \tL/180 ò 20 mm",
                "    2) LOSA:\tL/400",
                "",
                "",
                "PARÁMETROS DEL FORJADO:",
                "",
                " Espesor bruto de la Chapa: tp = ,8 mm",
                " Límite elástico del acero de la Chapa: fyp = 280 N/mm²",
                " Distancia entre apoyos: L = 1,5 m",
                " Espesor total de la losa: H = 120 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Número de Tramos = 1",
                " Resistencia al Fuego: R60 min",
                " Límite elástico del acero de armar: fyk = 500 N/mm²",
                " Peso propio pavimento: 1 kN/m²",
                " ARMADURAS: ",
                "   Armadura Negativos: 150 mm²/m",
                "   Armadura Positivos: Barra de 12 mm/onda",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga Máxima de uso:     \t21,93 kN/m²",
                " Apuntalamiento:                 \tNO",
                " Armadura Negativos: \t150, mm²/m    (Armadura Antifisuración: 115,2 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t559,88 mm²/m",
                "\t Diámetro barra/onda: 12 mm",
                "\t Recubrimiento de 30 mm",
                " Peso Propio Forjado: \t2,02 kN/m²",
                " Volumen de Hormigón:      \t,077 m³/m²",
                "",
                "",
                "PROCESO DE CÁLCULO:",
                "",
                "0. Características Estáticas",
                "",
                "     0.1.- Características del Perfil:  UNE ENV 1993-1-3:1996",
                "",
                "        Area del perfil:  Ap = 1189,44 mm²/m",
                "        Momento de inercia bruto del perfil:  Ip = 683973 mm4/m",
                "        Momento resistente del perfil:  W = 15524 mm³/m",
                "",
                "     0.2.- Características de la Losa: ",
                "",
                "        Módulo de elasticidad de la armadura:  Es = 210000 N/mm²",
                "        Módulo de elasticidad del hormigón:  Ec = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:  Ecm = 30500N/mm²",
                "        Coeficiente de equivalencia:  n = 10,33",
                "        Inercia losa NO Fisurada: \tIcu = 7954980 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 2862510 mm4/m",
                "        Inercia LOSA: \tI(losa) = 5408745 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 3,95 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 1,4 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 3,95 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = , kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = ,93 mm",
                "",
                "2. CÁLCULO DE LA CARGA MÁXIMA DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        SQ por Momento Positivo: 44,26 kN/m²",
                "        SQ por Cortante: 21,93 kN/m²",
                "        SQ por Deformada: 63,62 kN/m²",
                "        SOBRECARGA MÁXIMA = 21,93 kN/m²",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 2,1 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 24,5 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 8,56 mm ",
                "\tArmadura Positivos = 278,93 mm²/m  ",
                "\tDiámetro barra/onda imprescindible = 10 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = , kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : , kN/onda  ",
                "\tProfundidad del bloque de compresiones : , mm ",
                "\tArmadura Negativos = , mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 23,01 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 23,01 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 1,33 mm  ",
                "        Deformada máxima =  L/400 = 3,75 mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 618,44 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 209,15 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 60, mm\t (Anejo B: B4(2))",
                "     Momento positivo:  MT,Rd+ = 2,65 kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 142,13 mm²/m\t  ;  u3 = 30 mm",
                "\t     Diámetro barra/onda: 8 mm",
            })}),
    testing::caseName<ReportCase>);

// Writing twice from the same calculated state must give an equal Report, so the writer carries
// nothing over from one call to the next.
TEST(MaximumLoadReport, AGivenStateGivesTheSameReportEveryTime) {
    // A fresh Written record, so the first report comes only from this calculation.
    Written w;
    // The two-span R60 fixture is used because its report exercises the most branches: four SQ
    // limits and the full continuous-slab fire block.
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), w);
    // The second call reuses the stored state, result and message record. Since this fixture
    // records no messages in the suite, passing the same record changes nothing in the comparison.
    const Report again = writeMaximumLoadReport(w.state, w.result, w.messages);
    // This compares the whole Report value, text and pictures together, through the type's
    // equality operator.
    EXPECT_EQ(again, w.report);
    // Searching from position 1 proves the title line appears only at the very start. A second
    // write that appended to earlier text would repeat the title further on.
    EXPECT_EQ(again.text.find("PERFIL VALDORA KORVENT", 1), std::string::npos);
}

// A bar thicker than 32 mm prints 100, and each diameter printed shows the message again.
TEST(MaximumLoadReport, BarThickerThan32MillimetresPrints100) {
    // The diameter lines are sized from bar areas. Pushing those areas to 1e6 goes past every bar
    // up to 32 mm, which forces the out-of-range branch.
    Written w;
    // The state first comes from a normal calculation, so every other field the writer reads holds
    // the values of the TwoSpansR60 case.
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), w);
    // Apos drives the "Diámetro barra/onda" line under the final characteristics, the one the
    // suite shows as 10 mm for this form.
    w.state.v.Apos = 1.0e6;
    // AposNecessaria drives the "imprescindible" line in section 2.1, the one the suite shows as 8
    // mm for this form. Both are raised so both lines take the 100 branch.
    w.state.v3.AposNecessaria = 1.0e6;
    // A new RecordedMessages holds only what this write emits. The messages from calculateAndWrite
    // stay in w.messages and are not counted.
    RecordedMessages messages;
    // Only the state was altered; the result is passed unchanged, so any difference from the
    // suite's text comes from the two areas.
    const Report report = writeMaximumLoadReport(w.state, w.result, messages);
    // CRLF on both sides anchors the match to a whole line. This also shows the report separates
    // its lines with "\r\n".
    EXPECT_NE(report.text.find("\r\n\t Diámetro barra/onda: 100 mm\r\n"), std::string::npos);
    // The "imprescindible" line keeps its two trailing spaces, as in the suite's expected texts,
    // so the search includes them.
    EXPECT_NE(report.text.find("\r\n\tDiámetro barra/onda imprescindible = 100 mm  \r\n"),
              std::string::npos);
    // Exactly two identical messages, one for each diameter line printed as 100. The warning is
    // therefore raised per printed diameter, not once per report.
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>(2, "El redondo necesario es mayor de diámetro 32 mm"));
}

// The window and the report must format the same values the same way, so the helpers are checked
// against text the report already contains.
TEST(MaximumLoadReport, WindowTextsAgreeWithTheReport) {
    // The result is kept so the report line below can be checked alongside the helper outputs.
    Written w;
    // The one-span R30 fixture gives the fire factor 0,57 and the ratio 350 seen in its full
    // report.
    calculateAndWrite(testing::deck10C25H140OneSpan2m5R30Bar8Aneg200(), w);
    // The fire factor keeps its leading zero ("0,57"), unlike values such as ",8 mm" elsewhere.
    // This matches the "Factor de Utilización Fuego = 0,57" line in the OneSpanR30 case.
    EXPECT_EQ(fireFactorText(w.state.v.FactorFoc), "0,57");
    // The ratio text is the bare denominator that the report prints after "L/", both in the
    // DEFORMACIONES MÁXIMAS block and in section 2.2.
    EXPECT_EQ(deflectionRatioText(w.state.v2.RatioFlecha), "350");
    // The same ratio gives the limit: 2500 mm / 350 = 7,142…, printed with two decimals as 7,14.
    EXPECT_NE(w.report.text.find("\r\n        Deformada máxima =  L/350 = 7,14 mm\r\n"),
              std::string::npos);
}

// Fixture for the R30 yield-strength check. Each BarStrengthCase supplies a cboFyk choice and the
// report line expected for it, drawn from kR30BarStrengths.
class MaximumLoadR30BarStrength : public ::testing::TestWithParam<testing::BarStrengthCase> {};

// At R30 the bottom bar stays at 346 °C, below the 400 °C up to which reinforcing steel keeps its
// whole yield strength (Draft prEN 1994-1-2:2003, table 3.4), so fsmax,T is the fyk chosen.
TEST_P(MaximumLoadR30BarStrength, IsTheChosenYieldStrength) {
    // This starts from the R30 one-span fixture, whose bottom bar stays at 346 °C in the full
    // report.
    calc::MaximumLoadForm form = testing::deck10C25H140OneSpan2m5R30Bar8Aneg200();
    // Only the steel grade changes, so any change in the fire line comes from fyk alone.
    form.cboFyk = GetParam().cboFyk;
    // A fresh record per grade, so no state carries over between parameters.
    Written w;
    // The whole calculation is rerun, because fsmax,T is derived during the calculation, not when
    // the report is written.
    calculateAndWrite(form, w);
    // hasLine matches a whole line. The expected line must therefore carry the exact spacing and
    // tab of the "fsmax,T" line seen in the OneSpanR30 case.
    EXPECT_TRUE(testing::hasLine(w.report.text, GetParam().line));
}

// One test instance per entry of kR30BarStrengths, each named through caseName.
INSTANTIATE_TEST_SUITE_P(Grades, MaximumLoadR30BarStrength,
                         ::testing::ValuesIn(testing::kR30BarStrengths),
                         testing::caseName<testing::BarStrengthCase>);

// The fire line names the bottom reinforcement it gives. Two spans of 3 m, 150 mm, floor finish
// 1 kN/m², R60, fyk 500, 300 mm²/m over the supports, at the maximum load the report prints,
// Qus = 6.3169 kN/m² (vertical shear), with G = 2.7666 and Gt = 3.7666 kN/m²:
// etafi = (0.5·6.3169 + 3.7666)/(1.35·3.7666 + 1.5·6.3169) = 0.47561;
// M0 = 0.47561·(6.3169 + 3.7666)·3²/8 = 5.3954 kNm/m; NsT = 500·300/1000 = 150 kN/m,
// x = 150/(0.8·25) = 7.5 mm, e = -0.0117·7.5² + 1.2809·7.5 + 6.7979 = 15.7465 mm,
// MT,Rd- = 150·(90 - 15.7465 - 20)/1000 = 8.1380 kNm/m, so M = 5.3954 - 4.0690 = 1.3264 kNm/m;
// the bar 30 mm up reaches 618.44 °C and keeps 0.41831·500 = 209.15 N/mm²; with
// a = -0.5·209.15²/(10⁹·0.8·25) and b = 209.15·120/10⁶ the smaller root of a A² + b A = M is
// A = 52.97 mm²/m.
TEST(MaximumLoadReport, FireBottomReinforcementIsLabelledApos) {
    // This reuses the TwoSpansR60 fixture, so the line checked here also appears, unchanged, in
    // that case's full expected text.
    Written w;
    // The calculation has to run first, because Apos under fire depends on the maximum load that
    // the calculation settles on.
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), w);
    // u3 = 30 mm matches the "Recubrimiento de 30 mm" printed under Armadura Positivos for this
    // form. In the R120 case both are 60 mm, and in OneSpanR60 both are 30 mm.
    EXPECT_TRUE(testing::hasLine(w.report.text,
                                 "     Armadura Inferior:  Apos = 52,97 mm²/m\t  ;  u3 = 30 mm"));
}

// The concrete volume is per square metre of slab. 120 mm over 1.5 m: the sheet deflects about
// 1 mm under the wet concrete, so without ponding ((120 - 60)·202 + 3420)/202 = 76.93 mm of
// concrete, 0.077 m³/m².
TEST(MaximumLoadReport, ConcreteVolumeIsPerSquareMetre) {
    // The one-span 1.5 m fixture is used because its sheet deflection is small, so ponding adds
    // nothing to the volume.
    Written w;
    // The volume line is written from the calculated state, so the full calculation is needed, not
    // just the form.
    calculateAndWrite(testing::deck08C25H120OneSpan1m5R60Bar12Aneg150(), w);
    // 76.93 mm of concrete is 0.07693 m³/m². Rounded to three decimals and written without the
    // leading zero, it prints as ",077".
    EXPECT_TRUE(testing::hasLine(w.report.text, " Volumen de Hormigón:      \t,077 m³/m²"));
}

} // namespace
} // namespace korvent::reports

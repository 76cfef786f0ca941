#include "calc/lost_formwork_design.h"
#include "calc/lost_formwork_slab.h"
#include "reports/lost_formwork_report.h"
#include "reports/report_fixture.h"
#include "reports/report_text.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

// 0.9 mm sheet of 280 N/mm², C25, 180 mm, one span of 4.5 m, floor finish 1 kN/m², R90,
// category A o B, fyk 500, L/400 and an imposed load of 2.5 kN/m²: the admissible deflection
// 4500/400 in single precision is 11,25 mm.
calc::LostFormworkForm deck09C25H180OneSpan4m5R90() {
    calc::LostFormworkForm f = testing::deck08C25H150TwoSpans3mR60Q3();
    f.cboEspesorXapa = 1;
    f.optDoble = false;
    f.optSimple = true;
    f.cboH = 6;
    f.txtLlum = "4.5";
    f.cboFoc = 2;
    f.txtQmax = "2.5";
    return f;
}

using Written = testing::Written<calc::LostFormworkResult>;
using ReportCase = testing::ReportCase<calc::LostFormworkForm>;

// The calculation and its report, as the result form's "Memoria de Cálculo" writes it.
constexpr testing::CalculateAndWrite<calc::LostFormworkForm, calc::LostFormworkResult>
    calculateAndWrite{calc::calculateLostFormwork, writeLostFormworkReport};

class LostFormworkReportText : public ::testing::TestWithParam<ReportCase> {};

TEST_P(LostFormworkReportText, IsWrittenLineByLine) {
    Written w;
    calculateAndWrite(GetParam().form, w);
    EXPECT_TRUE(testing::SameText(w.report.text, GetParam().expected));
    EXPECT_TRUE(w.report.pictures.empty());
    EXPECT_EQ(w.messages.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostFormworkReportText,
    ::testing::Values(
        // R30: the fixed fire text; the one span has no hogging moment, so the top reinforcement
        // is the anti-crack minimum. No line break after the last line.
        ReportCase{
            "OneSpanR30", testing::deck10C25H140OneSpan2m5R30Q5(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO) - TREVALIS",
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
                " Sobrecarga de Uso deseada: 5 kN/m²",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga de uso:     \t5, kN/m²",
                " Apuntalamiento:                 \tNO",
                " Armadura Negativos: \t192, mm²/m    (Armadura Antifisuración: 192, mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t235,54 mm²/m",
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
                "2. VERIFICACIÓN DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 1,94 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 16,55 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 5,78 mm ",
                "\tArmadura Positivos = 235,54 mm²/m  ",
                "\tDiámetro barra/onda = 8 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = , kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : , kN/onda  ",
                "\tProfundidad del bloque de compresiones : , mm ",
                "\tArmadura Negativos = 192, mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 13,42 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 21,83 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 1,93 mm  ",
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
        // Two spans at R60: the fire block of continuous slabs, with e, NsT and MT,Rd-.
        ReportCase{
            "TwoSpansR60", testing::deck08C25H150TwoSpans3mR60Q3(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO) - TREVALIS",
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
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,55 ( Tipo "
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
                " Sobrecarga de Uso deseada: 3 kN/m²",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga de uso:     \t3, kN/m²",
                " Apuntalamiento:                 \tSI",
                " Armadura Negativos: \t172,8 mm²/m    (Armadura Antifisuración: 172,8 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t144,88 mm²/m",
                "\t Diámetro barra/onda: 8 mm",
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
                "        Inercia losa NO Fisurada: \tIcu = 15052451 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 2734135 mm4/m",
                "        Inercia LOSA: \tI(losa) = 8893293 mm4/m",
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
                "2. VERIFICACIÓN DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 1,5 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 12,72 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 4,45 mm ",
                "\tArmadura Positivos = 144,88 mm²/m  ",
                "\tDiámetro barra/onda = 8 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = 1,52 kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : 13,73 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 17,95 mm ",
                "\tArmadura Negativos = 172,8 mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 15,38 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 21,11 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 1,59 mm  ",
                "        Deformada máxima =  L/400 = 7,5 mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 618,44 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 209,15 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 90, mm\t (Anejo B: B4(2))",
                "     Posición Resultante fuerza de compresión del hormigón:  e = 12,11 mm",
                "     Fuerza resultante de compresión:  NsT = D = 86,4 kN/m",
                "     Momento Positivo:  MT,Rd+ = 1,68 kN·m/m",
                "     Momento Negativo:  MT,Rd- = 5, kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 67,22 mm²/m\t  ;  u3 = 30 mm",
                "\t     Diámetro barra/onda: 6 mm",
            })},
        // Three spans at R120: fire needs more than bending, so line 41 shows the bar placed and
        // the bending part the smaller bar bending alone needs.
        ReportCase{
            "ThreeSpansR120", testing::deck09C30H170ThreeSpans3m5R120Q4(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO) - TREVALIS",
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
                " Distancia entre apoyos: L = 3,5 m",
                " Espesor total de la losa: H = 170 mm",
                " Resistencia Característica del Hormigón: fck = 30 N/mm²",
                " Número de Tramos = 3",
                " Resistencia al Fuego: R120 min",
                " Límite elástico del acero de armar: fyk = 500 N/mm²",
                " Peso propio pavimento: 1,5 kN/m²",
                " Sobrecarga de Uso deseada: 4 kN/m²",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga de uso:     \t4, kN/m²",
                " Apuntalamiento:                 \tSI",
                " Armadura Negativos: \t250,55 mm²/m    (Armadura Antifisuración: 211,2 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t535,75 mm²/m",
                "\t Diámetro barra/onda: 12 mm",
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
                "        Inercia losa NO Fisurada: \tIcu = 23508181 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 4502378 mm4/m",
                "        Inercia LOSA: \tI(losa) = 14005280 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 4,79 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 1,65 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 4,79 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = 2,18 kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = 1,26 mm",
                "",
                "2. VERIFICACIÓN DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 2,85 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 26,86 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 7,82 mm ",
                "\tArmadura Positivos = 305,89 mm²/m  ",
                "\tDiámetro barra/onda = 10 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = 2,16 kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : 22, kN/onda  ",
                "\tProfundidad del bloque de compresiones : 23,97 mm ",
                "\tArmadura Negativos = 250,55 mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 23, kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 24,45 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 3,09 mm  ",
                "        Deformada máxima =  L/500 = 7, mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 732,64 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 88,68 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 110, mm\t (Anejo B: B4(2))",
                "     Posición Resultante fuerza de compresión del hormigón:  e = 28,27 mm",
                "     Fuerza resultante de compresión:  NsT = D = 125,27 kN/m",
                "     Momento Positivo:  MT,Rd+ = 5,18 kN·m/m",
                "     Momento Negativo:  MT,Rd- = 7,73 kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 535,75 mm²/m\t  ;  u3 = 60 mm",
                "\t     Diámetro barra/onda: 12 mm",
            })},
        // One span at R90: "Momento positivo:" in lower case and no hogging lines in the fire
        // block.
        ReportCase{
            "OneSpanR90", deck09C25H180OneSpan4m5R90(),
            testing::JoinLines({
                "PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO) - TREVALIS",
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
                "   Coef. Seguridad Hormigón = 1,5\t   Factor de Utilización Fuego = 0,59 ( Tipo "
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
                " Espesor bruto de la Chapa: tp = ,9 mm",
                " Límite elástico del acero de la Chapa: fyp = 280 N/mm²",
                " Distancia entre apoyos: L = 4,5 m",
                " Espesor total de la losa: H = 180 mm",
                " Resistencia Característica del Hormigón: fck = 25 N/mm²",
                " Número de Tramos = 1",
                " Resistencia al Fuego: R90 min",
                " Límite elástico del acero de armar: fyk = 500 N/mm²",
                " Peso propio pavimento: 1 kN/m²",
                " Sobrecarga de Uso deseada: 2,5 kN/m²",
                "",
                "PRESTACIONES Y CARACTERÍSTICAS FINALES DEL FORJADO:",
                "",
                " Sobrecarga de uso:     \t2,5 kN/m²",
                " Apuntalamiento:                 \tSI",
                " Armadura Negativos: \t230,4 mm²/m    (Armadura Antifisuración: 230,4 mm²/m)",
                "\t Recubrimiento de 20 mm",
                " Armadura Positivos: \t570,93 mm²/m",
                "\t Diámetro barra/onda: 14 mm",
                "\t Recubrimiento de 50 mm",
                " Peso Propio Forjado: \t3,53 kN/m²",
                " Volumen de Hormigón:      \t,137 m³/m²",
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
                "        Módulo de elasticidad del hormigón:  Ec = 20333 N/mm²",
                "        Módulo de elasticidad secante del hormigón:  Ecm = 30500N/mm²",
                "        Coeficiente de equivalencia:  n = 10,33",
                "        Inercia losa NO Fisurada: \tIcu = 28502064 mm4/m",
                "        Inercia losa Fisurada (en zona de M+): \tIcc = 8230498 mm4/m",
                "        Inercia LOSA: \tI(losa) = 18366281 mm4/m",
                "",
                "1. VERIFICACIÓN DEL PERFIL EN LA PUESTA EN OBRA",
                "",
                "     1.1- ELU:  prEN 1994-1-1:2003. 9.3.1(2a), 9.3.2, 9.4.1 y 9.5",
                "",
                "        Momento positivo resistente:  MelRd(positivo) = 4,47 kN·m/m    ",
                "        Momento positivo de solicitación:  Msd(positivo) = 2,64 kN·m/m",
                "        Momento negativo resistente:  MelRd(negativo) = 4,47 kN·m/m",
                "        Momento negativo de solicitación:  Msd(negativo) = 4,44 kN·m/m",
                "",
                "     1.2- ELS:  prEN 1994-1-1:2003. 9.6",
                "",
                "        Deformada de la chapa = 3,01 mm",
                "",
                "2. VERIFICACIÓN DE LA LOSA COMO ENCOFRADO PERDIDO",
                "",
                "     2.1- ELU:  Según diagrama rectángulo de prEN 1992-1-1:2002. 3.1.7(3) y "
                "Sección 6",
                "",
                "        Momento Positivo de Solicitación:  MSd(+) = 5,04 kN·m/onda   ",
                "\tCapacidad mecánica Armadura necesaria : 41,06 kN/onda  ",
                "\tProfundidad del bloque de compresiones : 14,35 mm ",
                "\tArmadura Positivos = 467,55 mm²/m  ",
                "\tDiámetro barra/onda = 12 mm  ",
                "        Momento Negativo de Solicitación:  MSd(-) = , kN·m/onda  ",
                "\tCapacidad mecánica Armadura necesaria : , kN/onda  ",
                "\tProfundidad del bloque de compresiones : , mm ",
                "\tArmadura Negativos = 230,4 mm²/m   ",
                "        Cortante de Solicitación:  Vv.Sd = 20,54 kN/m  ",
                "        Cortante Resistente:  Vv.Rd = 33,49 kN/m  \t     (UNE-ENV 1994-1-1:1992. "
                "7.6.1.5)",
                "",
                "     2.2- ELS:   prEN 1992-1-1:2002. Sección 7",
                "",
                "        Flecha: 9,73 mm  ",
                "        Deformada máxima =  L/400 = 11,25 mm",
                "",
                "3. ESTABILIDAD AL FUEGO.  Draft prEN 1994-1-2:2003. 4.3.1, 4.3.2 y Anejo B",
                "",
                "     Temperatura Armadura Inferior:  Ts = 672,79 ºC\t  (Anejo B: B2(3))",
                "     Límite elástico Armadura a Ts:  fsmax,T = 142,68 N/mm²\t (tabla 3.4, 3.2.3)",
                "     Espesor efectivo de la losa:  heff = 120, mm\t (Anejo B: B4(2))",
                "     Momento positivo:  MT,Rd+ = 10,42 kN·m/m\t (Anejo B: B2 y B3)",
                "     Armadura Inferior:  Apos = 570,93 mm²/m\t  ;  u3 = 50 mm",
                "\t     Diámetro barra/onda: 14 mm",
            })}),
    testing::caseName<ReportCase>);

TEST(LostFormworkReport, AGivenStateGivesTheSameReportEveryTime) {
    Written w;
    calculateAndWrite(testing::deck09C30H170ThreeSpans3m5R120Q4(), w);
    const Report again = writeLostFormworkReport(w.state, w.result, w.messages);
    EXPECT_EQ(again, w.report);
    EXPECT_EQ(again.text.find("PERFIL VALDORA KORVENT", 1), std::string::npos);
}

// The report reads the captions as the result form shows them, not the design state.
TEST(LostFormworkReport, ResultsAreTheCaptionsOfTheResultForm) {
    Written w;
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Q3(), w);
    calc::LostFormworkResult shown = w.result;
    std::map<std::string, std::string>& captions = shown.outcome.captions;
    captions["lblQmàx"] = "[Q]";
    captions["lblApuntalament"] = "[P]";
    captions["lblAneg"] = "[A-]";
    captions["lblApos"] = "[A+]";
    captions["lblG"] = "[G]";
    captions["lblVolum"] = "[V]";
    const Report report = writeLostFormworkReport(w.state, shown, w.messages);
    for (const char* line :
         {"\r\n Sobrecarga de uso:     \t[Q] kN/m²\r\n",
          "\r\n Apuntalamiento:                 \t[P]\r\n",
          "\r\n Armadura Negativos: \t[A-] mm²/m    (Armadura Antifisuración: 172,8 mm²/m)\r\n",
          "\r\n Armadura Positivos: \t[A+] mm²/m\r\n", "\r\n Peso Propio Forjado: \t[G] kN/m²\r\n",
          "\r\n Volumen de Hormigón:      \t[V] m³/m²\r\n"}) {
        EXPECT_NE(report.text.find(line), std::string::npos) << line;
    }
}

// A fire result that holds no value prints nothing.
TEST(LostFormworkReport, FireFieldsWithoutValuePrintNothing) {
    Written w;
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Q3(), w);
    w.state.v.Ts.clear();
    w.state.v.E.clear();
    w.state.v.NsT.clear();
    const Report report = writeLostFormworkReport(w.state, w.result, w.messages);
    EXPECT_NE(report.text.find("  Ts =  ºC\t"), std::string::npos);
    EXPECT_NE(report.text.find("  e =  mm\r\n"), std::string::npos);
    EXPECT_NE(report.text.find("  NsT = D =  kN/m\r\n"), std::string::npos);
}

// What the report window shows beside the report: the fire utilisation factor in txtFire and
// the deflection ratio on the picture of the admissible deflections.
TEST(LostFormworkReport, WindowTextsAgreeWithTheReport) {
    Written w;
    calculateAndWrite(testing::deck08C25H150TwoSpans3mR60Q3(), w);
    EXPECT_EQ(fireFactorText(w.state.v.FactorFoc), "0,55");
    EXPECT_EQ(deflectionRatioText(w.state.v2.RatioFlecha), "400");
    EXPECT_NE(w.report.text.find("Factor de Utilización Fuego = 0,55 ( Tipo de Edificio: "
                                 "Categoría A o B )\r\n"),
              std::string::npos);
    EXPECT_NE(w.report.text.find("\r\n    2) LOSA:\tL/400\r\n"), std::string::npos);
}

class LostFormworkR30BarStrength : public ::testing::TestWithParam<testing::BarStrengthCase> {};

// At R30 the bottom bar stays at 346 °C, below the 400 °C up to which reinforcing steel keeps its
// whole yield strength (Draft prEN 1994-1-2:2003, table 3.4), so fsmax,T is the fyk chosen.
TEST_P(LostFormworkR30BarStrength, IsTheChosenYieldStrength) {
    calc::LostFormworkForm form = testing::deck10C25H140OneSpan2m5R30Q5();
    form.cboFyk = GetParam().cboFyk;
    Written w;
    calculateAndWrite(form, w);
    EXPECT_TRUE(testing::hasLine(w.report.text, GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Grades, LostFormworkR30BarStrength,
                         ::testing::ValuesIn(testing::kR30BarStrengths),
                         testing::caseName<testing::BarStrengthCase>);

// The concrete volume is per square metre of slab. 140 mm on the 1 mm sheet over 2.5 m: the sheet
// deflects about 7 mm under the wet concrete, less than L/250 = 10 mm, so without ponding
// ((140 - 60)·202 + 3420)/202 = 96.93 mm of concrete, 0.097 m³/m².
TEST(LostFormworkReport, ConcreteVolumeIsPerSquareMetre) {
    Written w;
    calculateAndWrite(testing::deck10C25H140OneSpan2m5R30Q5(), w);
    EXPECT_TRUE(testing::hasLine(w.report.text, " Volumen de Hormigón:      \t,097 m³/m²"));
}

} // namespace
} // namespace korvent::reports

/*
 * Builds report text while keeping a running character count, and formats design-state values for
 * the report writers. Every piece goes through append, so length() always equals characterCount of
 * the whole text and can be taken as a picture mark at any point.
 */
#include "reports/report_text.h"

#include "engine/composite_section.h"
#include "engine/partial_factors.h"
#include "reports/report.h"

#include <cmath>

namespace korvent::reports {

void ReportText::line(std::string_view text) {
    append(text);
    append("\r\n");
}

// A count of zero or less appends nothing.
void ReportText::emptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        append("\r\n");
    }
}

void ReportText::append(std::string_view text) {
    text_ += text;
    // Counting only the new piece is enough, since lead-byte counts add up even when a character
    // is split across two appends.
    length_ += characterCount(text);
}

std::string integerPart(double value) {
    // floor rounds toward minus infinity: 2.9 gives 2, -2.5 gives -3.
    return numberText(std::floor(value));
}

std::string deflectionRatioText(float RatioFlecha) {
    return numberText(RatioFlecha);
}

std::string captionOf(const std::map<std::string, std::string>& captions,
                      const std::string& control) {
    const auto found = captions.find(control);
    return found == captions.end() ? std::string{} : found->second;
}

std::string barDiameterText(double area, Messages& messages) {
    return numberText(Funcions::DiametreRodo(area, messages));
}

void writeSafetyFactors(ReportText& r, const Variables& v) {
    r.line("COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: ");
    r.emptyLines(1);
    r.line(" ELU:");
    r.line("   Coef. Seguridad Chapa = " + numberText(kGammaAp) +
           "     \t   Coef. Seguridad Acero = " + numberText(kGammaS));
    r.line("   Coef. Seguridad Hormigón = " + numberText(kGammaC) +
           "\t   Factor de Utilización Fuego = " + fireFactorText(v.FactorFoc) +
           " ( Tipo de Edificio: " + v.Categoria + " )");
    r.line("   Coef. Seguridad Peso Propio = " + numberText(kGammaG) +
           "\t   Coef. Seguridad Sobrecarga = " + numberText(kGammaQ));
    r.emptyLines(1);
    r.line(" ELS:   Coef. Seguridad Peso Propio = Coef. Seguridad Sobrecarga = 1,00");
    r.emptyLines(1);
    r.line(" DEFORMACIONES MÁXIMAS:");
    r.line("    1) CHAPA:  \tL/180 ò 20 mm");
}

} // namespace korvent::reports

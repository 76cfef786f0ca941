#include "calc/input_stage.h"

#include "engine/catalogue.h"
#include "engine/composite_fire.h"
#include "engine/deck.h"
#include "engine/number_reading.h"

namespace korvent::calc {

bool stopAt(Outcome& out, std::string message, Stop stop) {
    out.messages.push_back(std::move(message));
    out.stop = std::move(stop);
    return false;
}

bool readSheet(int cboEspesorXapa, Variables& v, Outcome& out) {
    const auto sheet = listEntry(kSheets, cboEspesorXapa);
    if (!sheet) {
        return stopAt(out, "Es necesario escoger un ESPESOR de CHAPA",
                      Stop::clearingList("cboEspesorXapa"));
    }
    v.Tp = sheet->Tp;
    return true;
}

bool readSheetSteel(int cboFyap, Variables& v, Outcome& out) {
    const auto grade = listEntry(kFyapGrades, cboFyap);
    if (!grade) {
        return stopAt(out, "Es necesario escoger un TIPO DE ACERO para la CHAPA",
                      Stop::at("cboFyap"));
    }
    v.Fyap = grade->value;
    return true;
}

bool readConcrete(int cboFck, Variables& v, Outcome& out) {
    const auto concrete = listEntry(kConcretes, cboFck);
    if (!concrete) {
        return stopAt(out, "Es necesario escoger un TIPO de HORMIGÓN", Stop::at("cboFck"));
    }
    v.Fck = concrete->Fck;
    v.Fctk = concrete->Fctk;
    v.Ecm = concrete->Ecm;
    return true;
}

bool readSpans(bool optSimple, bool optDoble, bool optTriple, Variables& v, Outcome& out) {
    if (optSimple) {
        v.Trams = 1;
    } else if (optDoble) {
        v.Trams = 2;
    } else if (optTriple) {
        v.Trams = 3;
    } else {
        return stopAt(out, "Es necesario escoger la tipología de TRAMOS", Stop::at("optSimple"));
    }
    return true;
}

bool readSpan(const std::string& txtLlum, Variables& v, Outcome& out) {
    v.Llum = readLeadingSingle(txtLlum);
    if (v.Llum == 0.0f) {
        return stopAt(out, "Luz NO válida", Stop::emptying("txtLlum"));
    }
    return true;
}

bool readFireClass(int cboFoc, Variables& v, Outcome& out) {
    const auto fire = listEntry(kFireClasses, cboFoc);
    if (!fire) {
        return stopAt(out, "Es necesario escoger un valor de Resistencia al Fuego para la losa",
                      Stop::at("cboFoc"));
    }
    v.Foc = fire->value;
    return true;
}

bool readCategory(bool optAB, bool optCD, bool optE, Variables& v, float& Psi1, Outcome& out) {
    Category category{};
    if (optAB) {
        category = Category::AB;
    } else if (optCD) {
        category = Category::CD;
    } else if (optE) {
        category = Category::E;
    } else {
        return stopAt(out, "Es necesario escoger una tipología de EDIFICIO", Stop::at("optE"));
    }
    v.Categoria = std::string(categoryEntry(category).Categoria);
    Psi1 = categoryEntry(category).Psi1;
    return true;
}

bool checkInsulation(Variables& v, Outcome& out) {
    if (Funcions::Tins(v.H) < static_cast<float>(v.Foc)) {
        return stopAt(out, "NO se cumple el Criterio de ISOLACIÓN", Stop::at("cboFoc"));
    }
    v.Heff = v.H - static_cast<float>(kRibHeight);
    return true;
}

bool readReinforcementSteel(int cboFyk, Variables& v, Outcome& out) {
    const auto grade = listEntry(kFykGrades, cboFyk);
    if (!grade) {
        return stopAt(out, "Es necesario escoger LÍMITE ELÁSTICO para el acero de armado",
                      Stop::at("cboFyk"));
    }
    v.Fyk = grade->value;
    return true;
}

bool readShearBond(const std::string& txtM, const std::string& txtK, Variables& v, Outcome& out) {
    v.M = readLeadingNumber(txtM);
    if (v.M == 0.0) {
        return stopAt(out, "m NO válida", Stop::emptying("txtM"));
    }
    v.K = readLeadingNumber(txtK);
    if (v.K == 0.0) {
        return stopAt(out, "k NO válida", Stop::emptying("txtK"));
    }
    return true;
}

} // namespace korvent::calc

#include "cli/state_json.h"

namespace korvent::cli {
namespace {

template <class Num> void field(JsonWriter& json, const char* name, const Slot<Num>& slot) {
    json.key(name);
    if (slot.isEmpty()) {
        json.null();
    } else if (slot.holdsText()) {
        json.value(slot.text());
    } else {
        json.value(slot.value());
    }
}

void field(JsonWriter& json, const char* name, const std::optional<bool>& flag) {
    json.key(name);
    if (flag) {
        json.value(*flag);
    } else {
        json.null();
    }
}

void field(JsonWriter& json, const char* name, const std::string& text) {
    json.key(name).value(text);
}

template <class Num> void field(JsonWriter& json, const char* name, Num number) {
    json.key(name).value(number);
}

template <class Num, std::size_t Size>
void field(JsonWriter& json, const char* name, const std::array<Num, Size>& numbers) {
    json.key(name).beginArray();
    for (const Num number : numbers) {
        json.value(number);
    }
    json.endArray();
}

} // namespace

#define KORVENT_FIELD(record, name) field(json, #name, record.name)

void writeDesignState(JsonWriter& json, const DesignState& state) {
    const Variables& v = state.v;
    const Variables3& v3 = state.v3;
    const Variables2& v2 = state.v2;
    json.beginObject();
    KORVENT_FIELD(v, ResultatResolucio);
    KORVENT_FIELD(v, AmpladaOriginal);
    KORVENT_FIELD(v, AlcadaOriginal);
    KORVENT_FIELD(v, Ap);
    KORVENT_FIELD(v, Fyap);
    KORVENT_FIELD(v, Fck);
    KORVENT_FIELD(v, Fctk);
    KORVENT_FIELD(v, H);
    KORVENT_FIELD(v, Foc);
    KORVENT_FIELD(v, Fyk);
    KORVENT_FIELD(v, M);
    KORVENT_FIELD(v, K);
    KORVENT_FIELD(v, Ip);
    KORVENT_FIELD(v, Weff);
    KORVENT_FIELD(v, W);
    KORVENT_FIELD(v, N);
    KORVENT_FIELD(v, IpMixta);
    KORVENT_FIELD(v, Tp);
    KORVENT_FIELD(v, Llum);
    KORVENT_FIELD(v, Trams);
    KORVENT_FIELD(v, Ecm);
    KORVENT_FIELD(v, PesXapa);
    KORVENT_FIELD(v, PesFormigo);
    KORVENT_FIELD(v, G);
    KORVENT_FIELD(v, Puntal);
    KORVENT_FIELD(v, Qlim);
    KORVENT_FIELD(v, Ilosa);
    KORVENT_FIELD(v, VolumFormigo);
    KORVENT_FIELD(v, AnegMin);
    KORVENT_FIELD(v, Aneg);
    KORVENT_FIELD(v, Apos);
    KORVENT_FIELD(v, AposCentral);
    KORVENT_FIELD(v, CostXapa);
    KORVENT_FIELD(v, CostArmadura);
    KORVENT_FIELD(v, CostFormigo);
    KORVENT_FIELD(v, MelRdPos);
    KORVENT_FIELD(v, MelRdNeg);
    KORVENT_FIELD(v, MsdPos);
    KORVENT_FIELD(v, MsdNeg);
    KORVENT_FIELD(v, FlechaXapa);
    KORVENT_FIELD(v, Heff);
    KORVENT_FIELD(v, Ts);
    KORVENT_FIELD(v, FsmaxT);
    KORVENT_FIELD(v, E);
    KORVENT_FIELD(v, NsT);
    KORVENT_FIELD(v, MTRdNeg);
    KORVENT_FIELD(v, MTRdPos);
    KORVENT_FIELD(v, MTRdPosCentral);
    KORVENT_FIELD(v, U3);
    KORVENT_FIELD(v, FactorFoc);
    KORVENT_FIELD(v, PesPaviment);
    KORVENT_FIELD(v, FlechaQmax);
    KORVENT_FIELD(v, LlumOriginal);
    KORVENT_FIELD(v, Categoria);
    KORVENT_FIELD(v3, XFoc);
    KORVENT_FIELD(v3, ApTraccio);
    KORVENT_FIELD(v3, ArmaduraCortant);
    KORVENT_FIELD(v3, AnegNecessaria);
    KORVENT_FIELD(v3, AposNecessaria);
    KORVENT_FIELD(v2, Qus);
    KORVENT_FIELD(v2, FiposRC);
    KORVENT_FIELD(v2, MSdPos);
    KORVENT_FIELD(v2, MSdNeg);
    KORVENT_FIELD(v2, VvSd);
    KORVENT_FIELD(v2, Flecha);
    KORVENT_FIELD(v2, RatioFlecha);
    KORVENT_FIELD(v2, CapacitatFormigoPos);
    KORVENT_FIELD(v2, CapacitatArmaduraPos);
    KORVENT_FIELD(v2, Xbloc);
    KORVENT_FIELD(v2, CapacitatFormigoNeg);
    KORVENT_FIELD(v2, CapacitatArmaduraNeg);
    KORVENT_FIELD(v2, XblocNeg);
    KORVENT_FIELD(v2, AposMinRC);
    KORVENT_FIELD(v2, AnegMinRC);
    KORVENT_FIELD(v2, AposRC);
    KORVENT_FIELD(v2, AposFoc);
    KORVENT_FIELD(v2, MnegFoc);
    KORVENT_FIELD(v2, CapacitatNegFoc);
    json.endObject();
}

#undef KORVENT_FIELD

} // namespace korvent::cli

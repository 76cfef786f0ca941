#include "engine/catalogue.h"

#include "engine/deck.h"

namespace korvent {

double concreteModulus(std::int32_t Ecm) {
    return (2.0 / 3.0) * static_cast<double>(Ecm);
}

void deriveDeckValues(Variables& v) {
    const double Tp = static_cast<double>(v.Tp);
    v.Ap = Tp * kDevelopedSheet * (1000.0 / kCoverWidth);
    v.PesXapa = Tp * kDevelopedSheet / kCoverWidth * (kSteelWeightPer100mm / 100.0);
    v.PesFormigo = unpondedConcreteWeight(v.H);
    v.G = v.PesFormigo + v.PesXapa;
    v.N = kSteelModulus / concreteModulus(v.Ecm);
    // Second moment and section modulus of the sheet per mm of design thickness, mm⁴/m, mm³/m.
    v.Ip = Tp * 899965.63;
    v.IpMixta = v.Ip;
    v.W = Tp * 20427.084;
    v.Weff = {v.W, v.Ip};
}

} // namespace korvent

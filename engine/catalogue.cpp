#include "engine/catalogue.h"

namespace korvent {

double ConcreteModulus(std::int32_t Ecm) {
    return (2.0 / 3.0) * static_cast<double>(Ecm);
}

void deriveDeckValues(Variables& v) {
    const double Tp = static_cast<double>(v.Tp);
    const double H = static_cast<double>(v.H);
    v.Ap = Tp * 954.68 * (1000.0 / 610.0);
    v.PesXapa = Tp * 954.68 / 610.0 * (7.85 / 100.0);
    v.PesFormigo = ((H * 202.0 + 3420.0 - 12120.0) / 202.0) * (2.5 / 100.0);
    v.G = v.PesFormigo + v.PesXapa;
    v.N = 210000.0 / ConcreteModulus(v.Ecm);
    v.Ip = Tp * 899965.63;
    v.IpMixta = v.Ip;
    v.W = Tp * 20427.084;
    v.Weff = {v.W, v.Ip};
}

} // namespace korvent

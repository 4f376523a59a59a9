// The drawn hour lines and date lines against an independent model: plain 3-D vectors for the
// wall, the style and the sun, and the shadow of the style's tip on the wall.
#include <cmath>

#include "Ayuda.h"
#include "Modelo3D.h"

namespace {
constexpr double Tolerancia = 1.0;  // device units

double Distancia(TPunto2 a, TPunto2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanciaASegmento(TPunto2 p, TPunto2 a, TPunto2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double u = l2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    u = std::clamp(u, 0.0, 1.0);
    return Distancia(p, {a.x + u * dx, a.y + u * dy});
}

bool EnMarco(TPunto2 p, double margen) {
    return p.x > margen && p.x < Datos.MarcoAncho - margen && p.y > margen && p.y < Datos.MarcoAlto - margen;
}

struct TCasoPared {
    const char* nombre;
    const char* latitud;
    const char* declinacion;
    bool oeste;
};
const TCasoPared Paredes[] = {
    {"pared al sur", "45.40", "0", false},
    {"pared declinante al este", "45.40", "30", false},
    {"pared declinante al oeste", "40", "30", true},
    {"pared muy declinante al este", "40", "60", false},
};

// Computes the design and fits its frame on a 1280 x 800 screen.
TPared Prepara(const TCasoPared& c, bool completas) {
    TParametrosReloj p = Parametros(c.latitud, c.declinacion, c.oeste);
    p.CheckLineasCompletas = completas;
    p.CheckHiperbolas = false;
    p.Inviernoprimavera2 = false;
    p.Veranootono2 = false;
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    return {Datos.Latitud, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
}

std::vector<TPolilinea> ExportaDXF() {
    std::ostringstream os;
    TDispositivos d;
    d.dxf = &os;
    EXPECT_TRUE(DibujaReloj("DXF", d));
    return LeePolilineas(os.str(), Datos.MarcoAlto);
}

TEST(Geometria, LineasHorariasCompletasPasanPorLaSombra) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, true);
        auto pol = ExportaDXF();
        ASSERT_GE(pol.size(), 2u) << c.nombre;
        pol.resize(pol.size() - 2);  // the centre cross
        std::vector<double> horas;
        const int pasos = Datos.Separaciones + 1;
        for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
            const double t = static_cast<double>(k) / pasos;
            if (std::fabs(AnguloHoraSolar(t, Datos.Declinacion, Datos.Latitud)) < Pi / 2) horas.push_back(t);
        }
        ASSERT_EQ(pol.size(), horas.size()) << c.nombre;
        int comprobados = 0;
        double peor = 0.0;
        for (std::size_t i = 0; i < horas.size(); ++i) {
            ASSERT_EQ(pol[i].v.size(), 2u);
            for (double d = -23.44; d <= 23.45; d += 23.44 / 4) {
                TPunto2 s;
                if (!pared.Sombra(GradosARad(15.0 * horas[i]), GradosARad(d), s)) continue;
                if (!EnMarco(s, 1.0) || std::hypot(s.x - Datos.CentroX, s.y) < 0.1 * Datos.MarcoAlto + 1) continue;
                const double e = DistanciaASegmento(s, pol[i].v[0], pol[i].v[1]);
                peor = std::max(peor, e);
                ++comprobados;
            }
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 40) << c.nombre;
    }
}

TEST(Geometria, TramosExterioresEmpiezanEnLaCurvaDeVerano) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, false);
        const auto pol = ExportaDXF();
        int comprobados = 0;
        double peor = 0.0;
        for (int k = -12; k <= 12; ++k) {
            TPunto2 s;
            if (!pared.Sombra(GradosARad(15.0 * k), GradosARad(23.9), s) || !EnMarco(s, 2.0)) continue;
            double mejor = 1e300;
            for (const TPolilinea& q : pol)
                for (const TPunto2& v : q.v) mejor = std::min(mejor, Distancia(v, s));
            peor = std::max(peor, mejor);
            ++comprobados;
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 3) << c.nombre;
    }
}

TEST(Geometria, LineasDeFechaSonLaSombraDeLaPunta) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, false);
        for (int x : {1, 2, 3, 4, 7, 8, 9, 10}) {
            const double delta = GradosARad(DeclinacionMes(x));
            const std::string dxf = DXFDe([x](TContextoDibujo& c) { DibujaFechas(c, x, x); });
            const auto pol = LeePolilineas(dxf, Datos.MarcoAlto);
            int comprobados = 0;
            double peor = 0.0;
            for (const TPolilinea& q : pol) {
                for (const TPunto2& v : q.v) {
                    if (v.x == 0.0 && v.y == 0.0) continue;  // a piece clipped to nothing
                    const double h0 = pared.HoraDe(v);
                    double mejor = 1e300;
                    for (int j = -400; j <= 400; ++j) {
                        TPunto2 s;
                        if (pared.Sombra(h0 + j * 0.00025, delta, s)) mejor = std::min(mejor, Distancia(s, v));
                    }
                    peor = std::max(peor, mejor);
                    ++comprobados;
                }
            }
            EXPECT_LE(peor, Tolerancia) << c.nombre << ", month position " << x;
            EXPECT_GE(comprobados, 10) << c.nombre << ", month position " << x;
        }
    }
}
}  // namespace

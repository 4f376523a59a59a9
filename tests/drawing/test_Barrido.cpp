// SPDX-License-Identifier: GPL-3.0-or-later
// Many accepted designs on every target: each one draws, and nothing but the centre cross
// leaves the dial frame (no segment end, no DXF vertex, no hour number); the tip's shadow
// curves are drawn only where a sun above the horizon casts them.
#include <cstdint>
#include <sstream>

#include "Ayuda.h"
#include "Modelo3DPlano.h"
#include "data/DatosMundo.h"
#include "drawing/DibujoPlano.h"
#include "drawing/Plantilla.h"
#include "RegistroPruebaDibujo.h"

namespace {
struct TDisenoBarrido {
    std::string nombre;
    TParametrosReloj p;
    int ancho, alto;  // screen canvas
};

// A small deterministic generator: the same designs on every machine.
struct TAzar {
    std::uint64_t s;
    std::uint32_t Siguiente() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(s >> 33);
    }
    int Entre(int a, int b) { return a + static_cast<int>(Siguiente() % static_cast<std::uint32_t>(b - a + 1)); }
};

TParametrosReloj Diseno(int latCentesimas, int declDecimas, bool oeste, int altura, int anchura, bool completas) {
    TParametrosReloj p;
    char dec[8];
    std::snprintf(dec, sizeof dec, "%02d", latCentesimas % 100);
    p.EdLatitudUni = std::to_string(latCentesimas / 100);
    p.EdLatitudDec = dec;
    p.EdDeclinacionUni = std::to_string(declDecimas / 10);
    p.EdDeclinacionDec = std::to_string(declDecimas % 10);
    p.ED = !oeste;
    p.WD = oeste;
    p.EdAltura = std::to_string(altura);
    p.EdAnchura = std::to_string(anchura);
    p.CheckLineasCompletas = completas;
    return p;
}

std::vector<TDisenoBarrido> Disenos() {
    std::vector<TDisenoBarrido> r;
    // Rows that once failed or sit on a limit.
    r.push_back({"sur_lat28", Diseno(2800, 0, false, 100, 140, false), 1280, 800});
    r.push_back({"sur_lat24", Diseno(2400, 0, false, 100, 140, false), 1280, 800});
    r.push_back({"limite_inferior", Diseno(2346, 0, false, 100, 140, false), 1280, 800});
    r.push_back({"limite_superior", Diseno(8000, 0, false, 100, 140, false), 1280, 800});
    r.push_back({"este88", Diseno(4000, 880, false, 100, 140, false), 1280, 800});
    r.push_back({"oeste88_completas", Diseno(4000, 880, true, 100, 140, true), 1280, 800});
    r.push_back({"alto_completas", Diseno(4540, 150, false, 300, 100, true), 1280, 800});
    r.push_back({"lienzo_alto", Diseno(4540, 0, false, 100, 140, false), 800, 6000});
    r.push_back({"lienzo_alto_completas", Diseno(4540, 0, false, 100, 140, true), 800, 6000});
    r.push_back({"muy_ancho", Diseno(3000, 300, true, 10, 100, false), 1280, 800});
    r.push_back({"muy_alto", Diseno(3000, 300, false, 100, 10, false), 1280, 800});
    const int lienzos[][2] = {{1280, 800}, {640, 480}, {500, 1500}, {2200, 700}, {1000, 1000}};
    const int marcos[][2] = {{100, 140}, {140, 100}, {100, 100}, {300, 60}, {50, 400}, {90, 100}};
    TAzar azar{12};
    for (int i = 0; i < 480; ++i) {
        // A third of the designs near the tropic, where the limit curves are the hardest.
        const int lat = i % 3 == 0 ? azar.Entre(2346, 2820) : azar.Entre(2346, 8000);
        const int decl = azar.Entre(0, 880);
        const bool oeste = azar.Entre(0, 1) == 1;
        const auto& m = marcos[azar.Entre(0, 5)];
        const auto& l = lienzos[azar.Entre(0, 4)];
        TParametrosReloj p = Diseno(lat, decl, oeste, m[0], m[1], i % 4 == 3);
        p.EdSeparaciones2 = azar.Entre(0, 4);
        p.EdMes = azar.Entre(0, 2);
        p.EdHoraInicio = azar.Entre(4, 12);
        p.EdHoraFinal = azar.Entre(0, 9);
        p.EdPrecision2 = 7;
        p.Inviernoprimavera2 = azar.Entre(0, 3) != 0;
        p.Veranootono2 = azar.Entre(0, 3) != 0;
        p.CheckHiperbolas = azar.Entre(0, 5) != 0;
        r.push_back({"azar" + std::to_string(i) + "_lat" + p.EdLatitudUni + "_" + p.EdLatitudDec, p, l[0], l[1]});
    }
    // Any plane at any place: tilted planes, walls facing any way, the tropics, both hemispheres.
    const int planos[][3] = {{4000, 0, 9000},  {0, 0, 9000},     {4500, -200, 3000}, {3800, 100, -2000},
                             {4000, 900, 0},   {4000, -900, 0},  {5000, 1800, 0},    {1000, 0, 0},
                             {1500, 0, 0},     {4000, 0, 5000},  {4000, 1800, 4000}, {2345, 0, 0},
                             {8000, 1800, -6000}, {0, 900, 0},  {2000, -1200, 4550}, {6500, 1795, 8999}};
    int n = 0;
    for (const auto& x : planos) {
        for (bool sur : {false, true}) {
            TParametrosReloj p = Diseno(x[0], std::abs(x[1]), x[1] < 0, 100, 140, false);
            p.EdInclinacion = std::to_string(x[2] / 100) + "." + std::to_string(std::abs(x[2]) % 100 / 10) +
                              std::to_string(std::abs(x[2]) % 10);
            if (x[2] < 0 && x[2] > -100) p.EdInclinacion = "-" + p.EdInclinacion;
            p.S = sur;
            p.N = !sur;
            r.push_back({"plano" + std::to_string(n++), p, 1280, 800});
        }
    }
    {
        // Far ahead of its meridian's mean time: numbers that once ran past 12.
        TParametrosReloj p = Diseno(7217, 1343, false, 100, 140, false);
        p.EdInclinacion = "-40.68";
        p.EdMeridiano = 142.5;
        p.EdAdelantoInvierno = 330;
        p.EdAdelantoVerano = 360;
        p.EdLongitudUni = "135";
        p.EdLongitudDec = "68";
        p.E = true;
        p.W = false;
        r.push_back({"plano_adelanto_5_30", p, 1280, 800});
    }
    for (int i = 0; i < 160; ++i) {
        const int lat = azar.Entre(0, 8000);
        const int decl = azar.Entre(0, 1800);
        const int incl = azar.Entre(-60, 90);
        const auto& m = marcos[azar.Entre(0, 5)];
        const auto& l = lienzos[azar.Entre(0, 4)];
        TParametrosReloj p = Diseno(lat, decl, azar.Entre(0, 1) == 1, m[0], m[1], i % 4 == 3);
        p.EdInclinacion = std::to_string(incl);
        p.S = azar.Entre(0, 1) == 1;
        p.N = !p.S;
        p.EdSeparaciones2 = azar.Entre(0, 4);
        p.EdMes = azar.Entre(0, 2);
        p.EdHoraInicio = azar.Entre(4, 12);
        p.EdHoraFinal = azar.Entre(0, 9);
        p.Inviernoprimavera2 = azar.Entre(0, 3) != 0;
        p.Veranootono2 = azar.Entre(0, 3) != 0;
        p.CheckHiperbolas = azar.Entre(0, 5) != 0;
        r.push_back({"plano_azar" + std::to_string(i), p, l[0], l[1]});
    }
    return r;
}

// Layers whose every point must lie in the frame; the frame, the page and the cross may not.
bool Vigilada(const std::string& capa) {
    return capa == "subestilo" || capa == "fechas" || capa == "horas solares" || capa == "horas";
}

// The calls of a screen or printer drawing that leave the frame, described; empty when none.
std::string FueraDelMarco(const TLienzoGrabador& g) {
    const int x0 = Datos.MarcoIzquierda, y0 = Datos.MarcoArriba;
    const int x1 = x0 + Datos.MarcoAncho, y1 = y0 + Datos.MarcoAlto;
    auto dentro = [&](int x, int y) { return x0 <= x && x <= x1 && y0 <= y && y <= y1; };
    std::string capa;
    for (const TTrazo& t : g.Trazos()) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        if (!Vigilada(capa)) continue;
        std::ostringstream o;
        if (t.tipo == ETrazo::Linea && !(dentro(t.x1, t.y1) && dentro(t.x2, t.y2)))
            o << capa << ": line " << t.x1 << "," << t.y1 << " - " << t.x2 << "," << t.y2;
        if (t.tipo == ETrazo::Texto && !dentro(t.x1, t.y1)) o << capa << ": text " << t.texto << " at " << t.x1 << "," << t.y1;
        if (!o.str().empty()) return o.str() + " outside " + std::to_string(x0) + "," + std::to_string(y0) + " - " +
                                     std::to_string(x1) + "," + std::to_string(y1);
    }
    return {};
}

// The same for a DXF text: every vertex but those of the centre cross, its two last polylines.
std::string FueraDelMarco(const std::string& dxf) {
    const std::vector<TPolilinea> p = LeePolilineas(dxf, Datos.MarcoAlto);
    if (p.size() < 2) return "no centre cross";
    const double W = Datos.MarcoAncho, H = Datos.MarcoAlto, e = 1e-4;
    for (std::size_t i = 0; i + 2 < p.size(); ++i)
        for (const TPunto2& v : p[i].v)
            if (!(v.x >= -e && v.x <= W + e && v.y >= -e && v.y <= H + e)) {
                std::ostringstream o;
                o << "polyline " << i << ": vertex " << v.x << "," << v.y << " outside " << W << " x " << H;
                return o.str();
            }
    return {};
}

class Barrido : public ::testing::TestWithParam<TDisenoBarrido> {};

TEST_P(Barrido, EachTargetDrawsInsideTheFrame) {
    const TDisenoBarrido& c = GetParam();
    if (c.nombre.rfind("plano", 0) == 0) {
        // Random planes the sun never lights in the chosen hours are refused, not drawn.
        TParametrosReloj p = c.p;
        TCapturaMensajes m;
        if (!CalculaReloj(p)) {
            ASSERT_EQ(m.textos.size(), 1u);
            EXPECT_TRUE(m.textos[0] == Mensaje::SinSolPlano || m.textos[0] == Mensaje::Generico) << m.textos[0];
            GTEST_SKIP() << m.textos[0];
        }
    }
    PreparaDiseno(c.p);
    for (const char* primero : {"pantalla", "impresora"}) {
        TCapturaMensajes m;
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        d.anchoPantalla = c.ancho;
        d.altoPantalla = c.alto;
        const bool ok =
            DibujaConCapas(DestinoDeNombre(primero), d, [&g](const std::string& capa) { g.Marca(capa); });
        ASSERT_TRUE(ok) << primero << ": " << (m.textos.empty() ? "" : m.textos[0]);
        EXPECT_EQ(FueraDelMarco(g), "") << primero;
        EXPECT_FALSE(g.De(ETrazo::Linea).empty());
        // The DXF export after this drawing, in its units.
        std::ostringstream dxf;
        TDispositivos x;
        x.dxf = &dxf;
        ASSERT_TRUE(DibujaReloj("DXF", x)) << "DXF after " << primero << ": " << (m.textos.empty() ? "" : m.textos[0]);
        EXPECT_EQ(FueraDelMarco(dxf.str()), "") << "DXF after " << primero;
        EXPECT_TRUE(m.textos.empty());
    }
    if (c.nombre.rfind("plano", 0) != 0) return;
    // The real-size face of a plane: every curve inside the dial's Anchura x Altura.
    TCapturaMensajes m;
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    ASSERT_TRUE(DibujaConCapas(EDestino::Plantilla, d, [&g](const std::string& capa) { g.Marca(capa); }))
        << (m.textos.empty() ? "" : m.textos[0]);
    const double w = Datos.Anchura * Plantilla::UnidadesPorCm, h = Datos.Altura * Plantilla::UnidadesPorCm;
    std::string capa;
    int lineas = 0;
    for (const TTrazo& t : g.Trazos()) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        if (!Vigilada(capa) || t.tipo != ETrazo::Linea) continue;
        ++lineas;
        for (const auto& [x, y] : {std::pair{t.x1, t.y1}, std::pair{t.x2, t.y2}})
            ASSERT_TRUE(x >= -1 && x <= w + 1 && y >= -1 && y <= h + 1)
                << capa << ": " << t.x1 << "," << t.y1 << " - " << t.x2 << "," << t.y2 << " outside " << w << " x " << h;
    }
    EXPECT_GT(lineas, 0);
}

// The design's northern twin in the model: a wall by its style from the dial centre
// (CentroX, 0), any other plane by the foot and height its frame rule gives.
TPlanoModelo ModeloGemelo() {
    const double D = RadAGrados(Datos.Declinacion), fi = RadAGrados(Datos.Latitud);
    if (!EsPlanoGeneral(Datos, DatosMundo)) {
        const TPared w{Datos.Latitud, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
        const TV punta = w.Punta();
        return {fi, D, 0.0, Datos.CentroX + Punto(punta, w.Derecha()), -punta.z, Punto(punta, w.Normal())};
    }
    const TPlanoDibujo p = PlanoDeDiseno(Datos, DatosMundo, Datos.MarcoAncho, Datos.MarcoAlto);
    return {fi, D, DatosMundo.Inclinacion, p.d.pieX, p.d.pieY, p.d.altura};
}

TEST_P(Barrido, OnlyLitShadowIsDrawn) {
    const TDisenoBarrido& c = GetParam();
    TParametrosReloj p = c.p;
    if (!CalculaReloj(p)) GTEST_SKIP();
    PreparaDiseno(c.p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = c.ancho;
    d.altoPantalla = c.alto;
    ASSERT_TRUE(DibujaConCapas(EDestino::Pantalla, d, [&g](const std::string& capa) { g.Marca(capa); }));
    const TPlanoModelo m = ModeloGemelo();
    // How far below the horizon the sun that casts the tip's shadow on a drawn point stands, as
    // the point's distance beyond the horizon's line in frame units (the screen rounds to 1).
    // A curve that leaves the frame ends there: no fan of strokes from its last point inside.
    std::string capa;
    int vistos = 0, abanicos = 0;
    double peor = 0.0;
    const TTrazo* previa = nullptr;
    const int x0 = Datos.MarcoIzquierda, y0 = Datos.MarcoArriba;
    const int x1 = x0 + Datos.MarcoAncho, y1 = y0 + Datos.MarcoAlto;
    const auto enBorde = [&](int x, int y) { return x == x0 || x == x1 || y == y0 || y == y1; };
    int numeros = 0;
    for (const TTrazo& t : g.Trazos()) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        if (capa == "horas solares" && t.tipo == ETrazo::Texto) {
            // A 12-hour dial: every number, and both of a "1/2", from 1 to 12.
            std::istringstream numero(t.texto);
            for (std::string n; std::getline(numero, n, '/');) {
                EXPECT_TRUE(n.size() <= 2 && std::stoi(n) >= 1 && std::stoi(n) <= 12) << t.texto;
                ++numeros;
            }
        }
        if ((capa != "fechas" && capa != "horas") || t.tipo != ETrazo::Linea) continue;
        // A fan: strokes from one point inside, each cut at the frame's edge.
        if (capa == "horas" && !(t.x1 == t.x2 && t.y1 == t.y2)) {
            if (previa && previa->x1 == t.x1 && previa->y1 == t.y1 && enBorde(previa->x2, previa->y2) && enBorde(t.x2, t.y2) &&
                (previa->x2 != t.x2 || previa->y2 != t.y2))
                ++abanicos;
            previa = &t;
        }
        for (const auto& [x, y] : {std::pair{t.x1, t.y1}, std::pair{t.x2, t.y2}}) {
            double u = x - Datos.MarcoIzquierda;
            if (DatosMundo.Sur) u = Datos.MarcoAncho - u;
            const TV haciaPunta = m.Punta() - m.EnPlano({u, static_cast<double>(y - Datos.MarcoArriba)});
            peor = std::max(peor, -haciaPunta.z);
            ++vistos;
        }
    }
    EXPECT_LE(peor, 1.5) << vistos << " points";
    EXPECT_EQ(abanicos, 0);
    if (c.nombre == "plano_adelanto_5_30") EXPECT_GE(numeros, 5);
}

struct TCasoBorde {
    const char* nombre;
    const char* destino;
    int alturaCm, anchuraCm;
    int ancho, alto;  // screen canvas
    bool completas;
};

// The far end of every complete line and of every outer piece lies on the frame's border,
// however tall the frame: on the printed page, on a tall bitmap, on one taller than 7000.
void PrintTo(const TCasoBorde& c, std::ostream* os) { *os << c.nombre; }
void PrintTo(const TDisenoBarrido& c, std::ostream* os) { *os << c.nombre; }

class Edge : public ::testing::TestWithParam<TCasoBorde> {};

TEST_P(Edge, HourLinesReachTheEdge) {
    const TCasoBorde& c = GetParam();
    PreparaDiseno(Diseno(4540, 100, false, c.alturaCm, c.anchuraCm, c.completas));
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = c.ancho;
    d.altoPantalla = c.alto;
    const bool ok = DibujaConCapas(DestinoDeNombre(c.destino), d, [&g](const std::string& capa) { g.Marca(capa); });
    ASSERT_TRUE(ok);
    ASSERT_GT(Datos.MarcoAlto, 2000);
    const int x0 = Datos.MarcoIzquierda, x1 = x0 + Datos.MarcoAncho, y1 = Datos.MarcoArriba + Datos.MarcoAlto;
    // The lines of each hour follow the width of its pen.
    std::vector<std::vector<TTrazo>> horas;
    std::string capa;
    for (const TTrazo& t : g.Trazos()) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        if (capa != "horas solares") continue;
        if (t.tipo == ETrazo::AnchoPluma) horas.emplace_back();
        if (t.tipo == ETrazo::Linea && !horas.empty() && !(t.x1 == t.x2 && t.y1 == t.y2)) horas.back().push_back(t);
    }
    int vistas = 0;
    for (const auto& h : horas) {
        // Complete: the one line; in two pieces: the outer one, after the inner.
        if (h.empty() || (!c.completas && h.size() < 2)) continue;
        const TTrazo& t = h.back();
        ++vistas;
        EXPECT_TRUE(t.y2 == y1 || t.x2 == x0 || t.x2 == x1)
            << "line " << t.x1 << "," << t.y1 << " - " << t.x2 << "," << t.y2 << " stops inside the frame, bottom at " << y1;
    }
    EXPECT_GE(vistas, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Marcos, Edge,
    ::testing::Values(TCasoBorde{"pagina_completas", "impresora", 300, 100, 0, 0, true},
                      TCasoBorde{"pagina_dos_tramos", "impresora", 300, 100, 0, 0, false},
                      TCasoBorde{"lienzo_alto_completas", "pantalla", 300, 100, 800, 6000, true},
                      TCasoBorde{"lienzo_muy_alto_dos_tramos", "pantalla", 400, 50, 1000, 20000, false}),
    [](const ::testing::TestParamInfo<TCasoBorde>& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(Disenos, Barrido, ::testing::ValuesIn(Disenos()),
                         [](const ::testing::TestParamInfo<TDisenoBarrido>& i) { return i.param.nombre; });
}  // namespace

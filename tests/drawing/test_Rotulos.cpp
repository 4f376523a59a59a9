// SPDX-License-Identifier: GPL-3.0-or-later
// The date lines' labels: off by default; when asked, one for each line on every target, each
// on a spot no line crosses, and each naming the line it stands beside as the independent
// model of the wall or plane sees it (the sun's declination on the day the tip's shadow is
// there).
#include <cmath>
#include <map>

#include "Ayuda.h"
#include "Modelo3DPlano.h"
#include "data/DatosMundo.h"
#include "drawing/DibujoPlano.h"
#include "drawing/Rotulos.h"

namespace {
// The sun's declination when it enters a sign `grados` of ecliptic longitude past the spring
// equinox, obliquity 23.44 degrees.
double Entrada(double grados) { return RadAGrados(std::asin(std::sin(GradosARad(23.44)) * std::sin(GradosARad(grados)))); }

const std::map<std::string, double> Declinaciones = {
    {"21 jun", Entrada(90)},           {"21 may / 23 jul", Entrada(60)}, {"20 abr / 23 ago", Entrada(30)},
    {"21 mar / 23 sep", 0.0},          {"23 oct / 19 feb", -Entrada(30)}, {"22 nov / 20 ene", -Entrada(60)},
    {"21 dic", -Entrada(90)},
};

// A sparse design: date lines and whole hours only, so that every label finds a free spot.
TParametrosReloj Escaso(bool sur) {
    TParametrosReloj p = Parametros("40", "20", false);
    p.S = sur;
    p.N = !sur;
    p.EdMes = 0;
    p.EdSeparaciones2 = 0;
    p.Inviernoprimavera2 = false;
    p.Veranootono2 = false;
    p.CheckRotulos = true;
    return p;
}

std::vector<TTrazo> Rotulos(const TLienzoGrabador& g) {
    std::vector<TTrazo> r;
    for (const TTrazo& t : g.De(ETrazo::Texto))
        if (Declinaciones.count(t.texto)) r.push_back(t);
    return r;
}

TLienzoGrabador Dibuja(EDestino destino) {
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    EXPECT_TRUE(DibujaReloj(destino, d));
    return g;
}
}  // namespace

TEST(Rotulos, TextosDeCadaLinea) {
    struct TCaso {
        int mes;
        const char* texto;
    } casos[] = {
        {1, "21 mar / 23 sep"}, {7, "21 mar / 23 sep"}, {4, "21 jun"},          {10, "21 dic"},
        {2, "20 abr / 23 ago"}, {3, "21 may / 23 jul"}, {8, "23 oct / 19 feb"}, {9, "22 nov / 20 ene"},
    };
    for (const TCaso& c : casos) EXPECT_EQ(TextoRotulo(c.mes), c.texto) << c.mes;
}

TEST(Rotulos, SinLaCasillaNingunRotulo) {
    TParametrosReloj p = Escaso(false);
    p.CheckRotulos = false;
    PreparaDiseno(p);
    EXPECT_FALSE(DatosMundo.Rotulos);
    for (EDestino destino : {EDestino::Pantalla, EDestino::Impresora})
        EXPECT_TRUE(Rotulos(Dibuja(destino)).empty());
}

// Every label on the screen, the page and the real-size face: one for each of the seven
// lines, crossed by no line and overlapping no other text.
TEST(Rotulos, CadaLineaSuRotuloSinTaparOtrasLineas) {
    for (bool sur : {false, true}) {
        for (EDestino destino : {EDestino::Pantalla, EDestino::Impresora, EDestino::Plantilla}) {
            PreparaDiseno(Escaso(sur));
            TLienzoGrabador g;
            TDispositivos d;
            d.lienzo = &g;
            TContextoDibujo c = ContextoDeDatos(destino, d);
            ASSERT_TRUE(DibujaReloj(c));
            const double porPunto = destino == EDestino::Pantalla    ? 96.0 / 72.0
                                    : destino == EDestino::Impresora ? 300.0 / 72.0
                                                                     : 2540.0 / 72.0;
            const auto rotulos = Rotulos(g);
            std::map<std::string, int> vistos;
            for (const TTrazo& t : rotulos) ++vistos[t.texto];
            EXPECT_EQ(vistos.size(), Declinaciones.size()) << (sur ? "sur " : "norte ") << static_cast<int>(destino);
            for (const auto& [texto, n] : vistos) EXPECT_EQ(n, 1) << texto;
            const auto textos = g.De(ETrazo::Texto);
            for (const TTrazo& t : rotulos) {
                const double em = t.letra * porPunto;
                const double x1 = t.x1, y1 = t.y1, x2 = t.x1 + 0.62 * em * t.texto.size(), y2 = t.y1 + 1.2 * em;
                for (const TTrazo& l : g.De(ETrazo::Linea)) {
                    double a = l.x1, b = l.y1, e = l.x2, f = l.y2;
                    EXPECT_FALSE(AcotaSegmento(a, b, e, f, x1, x2, y1, y2))
                        << t.texto << " crossed by " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
                }
                for (const TTrazo& o : textos) {
                    if (o.x1 == t.x1 && o.y1 == t.y1) continue;
                    const double ox2 = o.x1 + 0.62 * o.letra * porPunto * o.texto.size();
                    const double oy2 = o.y1 + 1.2 * o.letra * porPunto;
                    EXPECT_FALSE(o.x1 < x2 && x1 < ox2 && o.y1 < y2 && y1 < oy2) << t.texto << " over " << o.texto;
                }
            }
        }
    }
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

// On the screen, the date line nearest above or below each label's middle is the one it
// names: walking away from the label, the model's declination first reaches that of the
// label's days where a sun above the horizon casts it (no line is drawn where it does not).
TEST(Rotulos, CadaRotuloNombraSuLinea) {
    TParametrosReloj horizontal = Escaso(false);
    horizontal.EdLatitudUni = "48";
    horizontal.EdLatitudDec = "85";
    horizontal.EdInclinacion = "90";
    horizontal.EdAnchura = "30";
    horizontal.EdAltura = "30";
    TParametrosReloj horizontalSur = horizontal;
    horizontalSur.S = true;
    horizontalSur.N = false;
    const struct {
        const char* nombre;
        TParametrosReloj p;
    } casos[] = {{"pared norte", Escaso(false)}, {"pared sur", Escaso(true)}, {"horizontal en Paris", horizontal},
                 {"horizontal a 48.85 S", horizontalSur}};
    for (const auto& caso : casos) {
        PreparaDiseno(caso.p);
        const bool sur = DatosMundo.Sur;
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj(EDestino::Pantalla, d));
        const TPlanoModelo m = ModeloGemelo();
        // A southern face is its northern twin's mirror, with the declinations turned over.
        auto enCara = [&](double x, double y) {
            x -= Datos.MarcoIzquierda;
            y -= Datos.MarcoArriba;
            if (sur) x = Datos.MarcoAncho - x;
            return TPunto2{x, y};
        };
        auto declinacion = [&](double x, double y) {
            const double delta = RadAGrados(m.DeclinacionDe(enCara(x, y)));
            return sur ? -delta : delta;
        };
        auto conSol = [&](double x, double y) { return m.SolDe(enCara(x, y)).z > 0.0; };
        const auto rotulos = Rotulos(g);
        ASSERT_EQ(rotulos.size(), Declinaciones.size()) << caso.nombre;
        for (const TTrazo& t : rotulos) {
            const double em = t.letra * 96.0 / 72.0, h = 1.2 * em, w = 0.62 * em * t.texto.size();
            const double x = t.x1 + w / 2.0, y = t.y1 + h / 2.0;
            std::string primera;
            for (double paso = 0.5; paso < 400.0 && primera.empty(); paso += 0.5) {
                for (double lado : {-1.0, 1.0}) {
                    if (!conSol(x, y + lado * (paso - 0.5)) || !conSol(x, y + lado * paso)) continue;
                    const double a = declinacion(x, y + lado * (paso - 0.5)), b = declinacion(x, y + lado * paso);
                    for (const auto& [texto, delta] : Declinaciones)
                        if ((a - delta) * (b - delta) <= 0.0 && primera.empty()) primera = texto;
                }
            }
            EXPECT_EQ(primera, t.texto) << caso.nombre;
        }
    }
}

TEST(Rotulos, ElEspiaCuentaCadaLineaUnaVezYHastaElTope) {
    TLienzoGrabador g;
    TLienzoEspia espia(g, 1.0);  // cells of 24 units
    espia.Linea(0, 50, 1000, 50);        // across the box and many cells: once
    espia.Linea(150, 0, 150, 1000);      // down through it
    espia.LineaReal(90.0, 40.0, 110.0, 40.0);   // along its top edge: touching counts
    espia.LineaReal(90.0, 39.5, 300.0, 39.5);   // just above it
    espia.Linea(300, 0, 300, 1000);      // beside it
    espia.LineaReal(1e12, 0.0, 1e12, 1.0);      // far outside any canvas
    espia.AnadeCaja({190.0, 55.0, 260.0, 70.0});  // a label already set inside it
    espia.AnadeCaja({0.0, 0.0, 10.0, 10.0});      // one elsewhere
    const TCajaRotulo caja{100.0, 40.0, 200.0, 80.0};
    EXPECT_EQ(espia.Cruces(caja), 4);
    for (int tope = 1; tope <= 6; ++tope) EXPECT_EQ(espia.Cruces(caja, tope), std::min(tope, 4)) << tope;
    EXPECT_EQ(espia.Cruces({400.0, 400.0, 500.0, 450.0}), 0);
    EXPECT_EQ(espia.Cruces({400.0, 40.0, 500.0, 60.0}), 1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The screen canvas paints its lines per pen: the same picture as one call per segment, apart
// from the pixels at the joints of a polyline, with texts and rectangles in their place.
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Ayuda.h"
#include "Disenos.h"
#include "drawing/LienzoPantalla.h"
#include "RegistroPruebaDibujo.h"

namespace {

QImage Blanca(int ancho, int alto) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

template <class TLienzoQt>
QImage Pinta(const std::vector<TTrazo>& trazos, int ancho, int alto) {
    QImage i = Blanca(ancho, alto);
    QPainter p(&i);
    {
        TLienzoQt l(p);
        Reproduce(trazos, l);
    }
    p.end();
    return i;
}

// The inner vertices of the chains the screen canvas joins: segments of one pen that follow
// each other and meet end to start.
std::vector<std::pair<QPoint, int>> Juntas(const std::vector<TTrazo>& trazos) {
    std::vector<std::pair<QPoint, int>> r;
    const TTrazo* previa = nullptr;
    for (const TTrazo& t : trazos) {
        if (t.tipo != ETrazo::Linea) {
            if (t.tipo != ETrazo::Marca && t.tipo != ETrazo::Brocha && t.tipo != ETrazo::TamanoLetra) previa = nullptr;
            continue;
        }
        if (t.x1 == t.x2 && t.y1 == t.y2) continue;
        if (previa && previa->x2 == t.x1 && previa->y2 == t.y1) r.push_back({QPoint(t.x1, t.y1), t.ancho});
        previa = &t;
    }
    return r;
}

struct TDiferencias {
    long total = 0;
    long lejos = 0;  // differing pixels farther than a pen width from every joint
    long tinta = 0;  // pixels that are not white in the per-segment picture
};

TDiferencias Compara(const QImage& a, const QImage& b, const std::vector<std::pair<QPoint, int>>& juntas) {
    TDiferencias d;
    // A coarse grid of the joints, so that each differing pixel looks at its neighbours only.
    constexpr int celda = 8;
    const int columnas = a.width() / celda + 1, filas = a.height() / celda + 1;
    std::vector<std::vector<std::pair<QPoint, int>>> rejilla(static_cast<std::size_t>(columnas * filas));
    for (const auto& j : juntas) {
        const int cx = std::clamp(j.first.x() / celda, 0, columnas - 1), cy = std::clamp(j.first.y() / celda, 0, filas - 1);
        rejilla[static_cast<std::size_t>(cy * columnas + cx)].push_back(j);
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != qRgb(255, 255, 255)) ++d.tinta;
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++d.total;
            bool cerca = false;
            for (int cy = y / celda - 1; cy <= y / celda + 1 && !cerca; ++cy)
                for (int cx = x / celda - 1; cx <= x / celda + 1 && !cerca; ++cx) {
                    if (cx < 0 || cy < 0 || cx >= columnas || cy >= filas) continue;
                    for (const auto& [p, ancho] : rejilla[static_cast<std::size_t>(cy * columnas + cx)]) {
                        const int r = ancho + 1;
                        if (std::abs(p.x() - x) <= r && std::abs(p.y() - y) <= r) {
                            cerca = true;
                            break;
                        }
                    }
                }
            if (!cerca) ++d.lejos;
        }
    }
    return d;
}

TEST(LienzoPantalla, WholeDesignsDifferOnlyAtTheJoins) {
    struct TCaso {
        const char* nombre;
        TParametrosReloj p;
        int ancho, alto;
    };
    TParametrosReloj este = Parametros("37.5", "30", false);
    TParametrosReloj completas = Parametros("60", "15", true);
    completas.CheckLineasCompletas = true;
    const TCaso casos[] = {
        {"pesado 1280x800", DisenoPesado(), 1280, 800},
        {"pesado 3840x2160", DisenoPesado(), 3840, 2160},
        {"defecto 1280x800", TParametrosReloj{}, 1280, 800},
        {"este 30 lat 37.5, 700x900", este, 700, 900},
        {"lineas completas lat 60", completas, 1000, 600},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaDiseno(c.p);
        TLienzoGrabador g;
        TDispositivos d;
        d.anchoPantalla = c.ancho;
        d.altoPantalla = c.alto;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj("pantalla", d));
        const QImage suelta = Pinta<TLienzoPintor>(g.Trazos(), c.ancho, c.alto);
        const QImage junta = Pinta<TLienzoPantalla>(g.Trazos(), c.ancho, c.alto);
        const TDiferencias dif = Compara(suelta, junta, Juntas(g.Trazos()));
        std::printf("%s: %ld of %ld inked pixels differ, %ld away from a joint\n", c.nombre, dif.total, dif.tinta, dif.lejos);
        EXPECT_GT(dif.tinta, 10000);
        EXPECT_EQ(dif.lejos, 0);
        EXPECT_LT(dif.total * 100, dif.tinta);  // the joints are a small part of the ink

        // The window's own path paints through the same canvas.
        QImage pantalla;
        TDispositivos v;
        v.anchoPantalla = c.ancho;
        v.altoPantalla = c.alto;
        v.imagen = &pantalla;
        ASSERT_TRUE(DibujaReloj("pantalla", v));
        EXPECT_TRUE(pantalla == junta);
    }
}

// Hand-made calls where a canvas that gathered lines carelessly would paint something else.
TEST(LienzoPantalla, OrderAndPensAsTheCalls) {
    TLienzoGrabador g;
    g.PonAnchoPluma(3);
    g.PonColorPluma(Colores::Rojo);
    g.Linea(10, 20, 90, 20);  // under the text box that follows
    g.PonBrocha(Colores::Blanco);
    g.Texto(30, 12, "XXXX");
    g.Linea(10, 40, 90, 40);  // after the text: stays red
    g.PonColorPluma(Colores::Azul);
    g.Linea(90, 40, 90, 80);  // joins the red line, in another pen
    g.PonAnchoPluma(1);
    g.PonColorPluma(Colores::Negro);
    g.Linea(100, 10, 150, 10);
    g.Linea(150, 10, 150, 60);  // a chain of two
    g.Linea(160, 10, 190, 10);  // a loose one
    g.Linea(5, 90, 5, 90);      // a point: nothing
    g.PonBrocha(Colores::Plata);
    g.Rectangulo(170, 50, 190, 70);
    g.PonColorPluma(Colores::Rojo);
    g.Linea(165, 60, 195, 60);  // over the rectangle
    g.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    g.Linea(10, 95, 190, 95);

    const QImage suelta = Pinta<TLienzoPintor>(g.Trazos(), 200, 100);
    const QImage junta = Pinta<TLienzoPantalla>(g.Trazos(), 200, 100);
    const TDiferencias dif = Compara(suelta, junta, Juntas(g.Trazos()));
    EXPECT_EQ(dif.lejos, 0);
    EXPECT_EQ(junta.pixel(60, 20), qRgb(255, 255, 255)) << "the text box covers the line drawn before it";
    EXPECT_EQ(junta.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(junta.pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(junta.pixel(90, 70), qRgb(0, 0, 255));
    EXPECT_EQ(junta.pixel(150, 40), qRgb(0, 0, 0));
    EXPECT_EQ(junta.pixel(175, 10), qRgb(0, 0, 0));
    EXPECT_EQ(junta.pixel(150, 60), qRgb(255, 255, 255)) << "a chain leaves its last pixel unset";
    EXPECT_EQ(junta.pixel(190, 10), qRgb(255, 255, 255));
    EXPECT_EQ(junta.pixel(5, 90), qRgb(255, 255, 255));
    EXPECT_EQ(junta.pixel(180, 60), qRgb(255, 0, 0)) << "the line drawn after the rectangle lies on it";
    EXPECT_EQ(junta.pixel(180, 55), qRgb(192, 192, 192));
    EXPECT_TRUE(junta == suelta);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The kept screen bitmap: a drawing that takes its pixels, moved by whole pixels, is pixel for
// pixel the drawing painted afresh; anything else that differs is painted.
#include <QImage>
#include <QPainter>

#include <string>

#include "Ayuda.h"
#include "Disenos.h"
#include "drawing/LienzoPantalla.h"

namespace {

// The record drawn on a screen bitmap of ancho x alto, as the main window does.
QImage DibujaBitmap(int ancho, int alto, bool unaHoraMas = false) {
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = ancho;
    d.altoPantalla = alto;
    d.imagen = &imagen;
    d.unaHoraMas = unaHoraMas;
    EXPECT_TRUE(DibujaReloj(EDestino::Pantalla, d));
    return imagen;
}

// The same record painted straight onto a white bitmap through the screen's canvas, nothing
// kept and nothing taken down first.
QImage Pintada(const TDatosReloj& antes, int ancho, int alto, bool unaHoraMas = false) {
    Datos = antes;
    VaciaCacheHoras();
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        QPainter pintor(&imagen);
        TLienzoPantalla lienzo(pintor);
        TDispositivos d;
        d.anchoPantalla = ancho;
        d.altoPantalla = alto;
        d.lienzo = &lienzo;
        d.unaHoraMas = unaHoraMas;
        EXPECT_TRUE(DibujaReloj(EDestino::Pantalla, d));
    }
    return imagen;
}

// The first pixel where two bitmaps differ, for the message.
std::string Diferencia(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "other size";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "none";
}

// A tall dial: its frame fills the width and moves up and down.
TParametrosReloj Alto() {
    TParametrosReloj p = Parametros("41", "-20", true);
    p.EdAltura = "90";
    p.EdAnchura = "30";
    p.CheckHiperbolas = true;
    p.EdSeparaciones2 = 2;
    return p;
}


class CapaPantalla : public ::testing::TestWithParam<TCasoLienzos> {};

// Drawn on one canvas, then on another where only the frame's place differs: the second takes
// the first one's pixels and is the bitmap painted afresh; and back again.
TEST_P(CapaPantalla, AMovedLayerIsTheFreshlyPaintedBitmap) {
    const TCasoLienzos& caso = GetParam();
    PreparaDiseno(caso.p);
    VaciaCapaPantalla();
    VaciaCacheHoras();
    const QImage primera = DibujaBitmap(caso.ancho, caso.alto);
    const TDatosReloj antes = Datos;
    const TEstadoCapaPantalla e = EstadoCapaPantalla();
    const QImage segunda = DibujaBitmap(caso.otroAncho, caso.otroAlto);
    ASSERT_EQ(Datos.MarcoAncho, antes.MarcoAncho);
    ASSERT_EQ(Datos.MarcoAlto, antes.MarcoAlto);
    ASSERT_NE(Datos.MarcoIzquierda * 10000 + Datos.MarcoArriba, antes.MarcoIzquierda * 10000 + antes.MarcoArriba);
    EXPECT_EQ(EstadoCapaPantalla().movidas, e.movidas + 1) << "painted instead of moved";
    const TDatosReloj despues = Datos;
    const QImage fresca = Pintada(antes, caso.otroAncho, caso.otroAlto);
    EXPECT_TRUE(segunda == fresca) << "first difference at " << Diferencia(segunda, fresca);
    // The drawing itself has not been lost on the way: the dial is there.
    EXPECT_GT(segunda.size().width() * segunda.size().height(), 0);
    EXPECT_NE(segunda.pixel(Datos.MarcoIzquierda, Datos.MarcoArriba + Datos.MarcoAlto / 2), QColor(Qt::white).rgb());

    // Back to the first canvas, from the second's pixels.
    Datos = despues;
    const long movidas = EstadoCapaPantalla().movidas;
    const QImage tercera = DibujaBitmap(caso.ancho, caso.alto);
    EXPECT_EQ(EstadoCapaPantalla().movidas, movidas + 1);
    EXPECT_TRUE(tercera == primera) << "first difference at " << Diferencia(tercera, primera);
    EXPECT_TRUE(tercera == Pintada(despues, caso.ancho, caso.alto));
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, CapaPantalla,
    ::testing::Values(TCasoLienzos{"pesado", DisenoPesado(), 1280, 800, 1320, 800},
                      TCasoLienzos{"pesado_impar", DisenoPesado(), 1280, 800, 1282, 800},
                      TCasoLienzos{"pesado4k", DisenoPesado(), 3840, 2160, 3800, 2160},
                      TCasoLienzos{"defecto", TParametrosReloj{}, 1280, 800, 1200, 800},
                      TCasoLienzos{"sur", DisenoPesadoSur(), 1280, 800, 1250, 800},
                      TCasoLienzos{"completas", DisenoCompletas(), 1000, 600, 900, 600},
                      TCasoLienzos{"completas_impar", DisenoCompletas(), 1000, 600, 1377, 600},
                      TCasoLienzos{"alto", Alto(), 300, 1000, 300, 1100},
                      TCasoLienzos{"alto_impar", Alto(), 300, 1000, 300, 1033}),
    [](const auto& i) { return std::string(i.param.nombre); });

// What the bitmap's edges cut, or any other call that differs, is painted: pixel for pixel the
// fresh bitmap.
TEST(KeptScreenBitmap, WhatDiffersIsPainted) {
    PreparaDiseno(DisenoPesado());
    VaciaCapaPantalla();
    DibujaBitmap(1280, 800);
    const int marco = Datos.MarcoAncho;
    struct {
        const char* nombre;
        void (*cambia)(TParametrosReloj&);
        int ancho, alto;  // 0: the canvas of the first drawing
        bool unaHoraMas;
        bool mueve;  // nothing the screen shows differs: the kept pixels are taken
    } casos[] = {
        {"mes", [](TParametrosReloj& p) { p.EdMes = 1; }, 0, 0, false, false},
        {"una hora mas", [](TParametrosReloj&) {}, 0, 0, true, false},
        {"semestre", [](TParametrosReloj& p) { p.Veranootono2 = false; }, 1300, 800, false, false},
        {"borde", [](TParametrosReloj&) {}, -1, 800, false, false},  // the frame's border cut at the sides
        {"igual", [](TParametrosReloj&) {}, 0, 0, false, true},
        // The place is printed, never shown.
        {"lugar", [](TParametrosReloj& p) { p.EdLugar = "Otro sitio"; }, 1240, 800, false, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreparaDiseno(DisenoPesado());
        VaciaCapaPantalla();
        DibujaBitmap(1280, 800);
        TParametrosReloj p = DisenoPesado();
        k.cambia(p);
        ASSERT_TRUE(CalculaReloj(p));
        const int ancho = k.ancho == 0 ? 1280 : k.ancho < 0 ? marco + 2 : k.ancho;
        const int alto = k.alto == 0 ? 800 : k.alto;
        const TDatosReloj antes = Datos;
        const TEstadoCapaPantalla e = EstadoCapaPantalla();
        const QImage r = DibujaBitmap(ancho, alto, k.unaHoraMas);
        EXPECT_EQ(EstadoCapaPantalla().pintadas, e.pintadas + (k.mueve ? 0 : 1));
        EXPECT_EQ(EstadoCapaPantalla().movidas, e.movidas + (k.mueve ? 1 : 0));
        if (std::string(k.nombre) == "borde") ASSERT_EQ(Datos.MarcoAncho, marco);
        const QImage fresca = Pintada(antes, ancho, alto, k.unaHoraMas);
        EXPECT_TRUE(r == fresca) << "first difference at " << Diferencia(r, fresca);
    }
}

// A step of the month slider changes the date lines only: the hour lines drawn after them are
// stamped from the drawing before, and every frame is pixel for pixel the bitmap painted afresh.
TEST(KeptScreenBitmap, AMonthStepIsTheFreshlyPaintedBitmap) {
    struct {
        const char* nombre;
        TParametrosReloj p;
        int ancho, alto;
        bool sella;  // heavy enough that the last lines are stamped
    } casos[] = {
        {"pesado", DisenoPesado(), 1280, 800, true},
        {"pesado4k", DisenoPesado(), 3840, 2160, true},
        {"defecto", TParametrosReloj{}, 1280, 800, false},
        {"sur", DisenoPesadoSur(), 1280, 800, true},
        {"completas", DisenoCompletas(), 1000, 600, false},
        {"alto", Alto(), 300, 1000, false},
    };
    const int meses[] = {2, 3, 1, 3, 0, 4, 4, 2, 0};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreparaDiseno(k.p);
        VaciaCapaPantalla();
        VaciaCacheHoras();
        DibujaBitmap(k.ancho, k.alto);
        const long selladas = EstadoCapaPantalla().selladas;
        for (const int mes : meses) {
            SCOPED_TRACE(mes);
            TParametrosReloj p = k.p;
            p.EdMes = mes;
            ASSERT_TRUE(CalculaReloj(p));
            const TDatosReloj antes = Datos;
            const QImage r = DibujaBitmap(k.ancho, k.alto);
            const TDatosReloj despues = Datos;
            const QImage fresca = Pintada(antes, k.ancho, k.alto);
            ASSERT_TRUE(r == fresca) << "first difference at " << Diferencia(r, fresca);
            Datos = despues;
        }
        if (k.sella) EXPECT_GT(EstadoCapaPantalla().selladas, selladas) << "every frame painted whole";
    }
}

// The kept bitmap is only read: a copy shown and painted over elsewhere leaves the next
// drawing as it should be.
TEST(KeptScreenBitmap, IsOnlyReadFrom) {
    PreparaDiseno(DisenoPesado());
    VaciaCapaPantalla();
    QImage mostrada = DibujaBitmap(1280, 800);
    const TDatosReloj antes = Datos;
    {
        QPainter pintor(&mostrada);
        pintor.fillRect(0, 0, 1280, 800, Qt::black);
    }
    const long movidas = EstadoCapaPantalla().movidas;
    const QImage otra = DibujaBitmap(1320, 800);
    EXPECT_EQ(EstadoCapaPantalla().movidas, movidas + 1);
    EXPECT_TRUE(otra == Pintada(antes, 1320, 800));
    EXPECT_EQ(mostrada.pixel(640, 400), QColor(Qt::black).rgb());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's kept hour lines: a drawing made from them is the drawing made afresh, call for
// call and with the same record left behind; a change they read computes them again; the
// fields the key leaves out are never read by them. And the screen bitmap handed back.
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "Disenos.h"

namespace {

struct TResultado {
    std::vector<TTrazo> trazos;
    std::vector<std::string> progreso;
    TDatosReloj datos{};
};

bool operator==(const TTrazo& a, const TTrazo& b) {
    return a.tipo == b.tipo && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.ancho == b.ancho &&
           a.color == b.color && a.estilo == b.estilo && a.brocha == b.brocha && a.letra == b.letra &&
           a.texto == b.texto;
}

// The record drawn on the screen target of ancho x alto, onto a recorder, as the program does.
TResultado Dibuja(int ancho, int alto) {
    TResultado r;
    TLienzoGrabador g;
    TDispositivos d;
    d.anchoPantalla = ancho;
    d.altoPantalla = alto;
    d.lienzo = &g;
    EnlaceVentanas.Progreso = [&r](const std::string& paso, int, int barra) {
        r.progreso.push_back(paso + " " + std::to_string(barra));
    };
    EXPECT_TRUE(DibujaReloj(EDestino::Pantalla, d));
    EnlaceVentanas.Progreso = nullptr;
    r.trazos = g.Trazos();
    r.datos = Datos;
    return r;
}

void ComparaResultados(const TResultado& a, const TResultado& b) {
    ASSERT_EQ(a.trazos.size(), b.trazos.size());
    for (std::size_t i = 0; i < a.trazos.size(); ++i) ASSERT_TRUE(a.trazos[i] == b.trazos[i]) << "call " << i;
    EXPECT_EQ(a.progreso, b.progreso);
    EXPECT_EQ(std::memcmp(&a.datos, &b.datos, sizeof(TDatosReloj)), 0);
}

// The same drawing from the same record with nothing kept.
TResultado Fresco(const TDatosReloj& antes, int ancho, int alto) {
    Datos = antes;
    VaciaCacheHoras();
    TResultado r = Dibuja(ancho, alto);
    EXPECT_GT(EstadoCacheHoras().calculos, 0);
    EXPECT_EQ(EstadoCacheHoras().aciertos, 0);
    return r;
}



// The design in Datos drawn again at ancho x alto: the hour lines computed again or not, and
// everything as a fresh drawing of the record as it was.
void RedibujaComoFresco(int ancho, int alto, bool recalcula) {
    const TDatosReloj antes = Datos;
    const long calculos = EstadoCacheHoras().calculos;
    const TResultado r = Dibuja(ancho, alto);
    if (recalcula) EXPECT_GT(EstadoCacheHoras().calculos, calculos);
    else EXPECT_EQ(EstadoCacheHoras().calculos, calculos);
    ComparaResultados(r, Fresco(antes, ancho, alto));
}

class CacheHoras : public ::testing::TestWithParam<TCasoLienzos> {};

// Redrawn for another canvas that leaves the frame's size, then drawn afresh from the record
// as it was before: the same calls, progress steps and record.
TEST_P(CacheHoras, UnRedibujoEsElDibujoHechoDeNuevo) {
    const TCasoLienzos& caso = GetParam();
    PreparaDiseno(caso.p);
    VaciaCacheHoras();
    // A few drawings first: the scratch fields a drawing leaves settle after one or two.
    for (int i = 0; i < 3; ++i) Dibuja(caso.ancho, caso.alto);
    const int marcoAncho = Datos.MarcoAncho, marcoAlto = Datos.MarcoAlto;
    const TDatosReloj antes = Datos;
    const long calculos = EstadoCacheHoras().calculos, aciertos = EstadoCacheHoras().aciertos;
    const TResultado guardado = Dibuja(caso.otroAncho, caso.otroAlto);
    ASSERT_EQ(Datos.MarcoAncho, marcoAncho);
    ASSERT_EQ(Datos.MarcoAlto, marcoAlto);
    ASSERT_NE(Datos.MarcoIzquierda + Datos.MarcoArriba, antes.MarcoIzquierda + antes.MarcoArriba);
    EXPECT_EQ(EstadoCacheHoras().calculos, calculos) << "the hour lines were computed again";
    EXPECT_GT(EstadoCacheHoras().aciertos, aciertos);
    ComparaResultados(guardado, Fresco(antes, caso.otroAncho, caso.otroAlto));
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, CacheHoras,
    ::testing::Values(TCasoLienzos{"pesado", DisenoPesado(), 1280, 800, 1320, 800},
                      TCasoLienzos{"pesado4k", DisenoPesado(), 3840, 2160, 3800, 2160},
                      TCasoLienzos{"defecto", TParametrosReloj{}, 1280, 800, 1200, 800},
                      TCasoLienzos{"sur", DisenoPesadoSur(), 1280, 800, 1250, 800},
                      TCasoLienzos{"completas", DisenoCompletas(), 1000, 600, 900, 600}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A change the hour lines read computes them again; the drawing is the fresh one.
TEST(CacheHorasCambios, UnCambioQueLeenLasVuelveACalcular) {
    struct {
        const char* nombre;
        void (*cambia)(TParametrosReloj&);
    } cambios[] = {
        {"latitud", [](TParametrosReloj& p) { p.EdLatitudDec = "7"; }},
        {"declinacion", [](TParametrosReloj& p) { p.EdDeclinacionUni = "12"; }},
        {"separaciones", [](TParametrosReloj& p) { p.EdSeparaciones2 = 2; }},
        {"hora final", [](TParametrosReloj& p) { p.EdHoraFinal = 6; }},
        {"precision", [](TParametrosReloj& p) { p.EdPrecision2 = 7; }},
        {"longitud", [](TParametrosReloj& p) { p.EdLongitudUni = "9"; }},
        {"hemisferio", [](TParametrosReloj& p) {
             p.S = true;
             p.N = false;
         }},
    };
    for (const auto& k : cambios) {
        SCOPED_TRACE(k.nombre);
        PreparaDiseno(DisenoPesado());
        VaciaCacheHoras();
        Dibuja(1280, 800);
        TParametrosReloj p = DisenoPesado();
        k.cambia(p);
        ASSERT_TRUE(CalculaReloj(p));
        RedibujaComoFresco(1280, 800, true);
    }
}

// A frame of another size moves every point: computed again.
TEST(CacheHorasCambios, OtroMarcoLasVuelveACalcular) {
    PreparaDiseno(DisenoPesado());
    VaciaCacheHoras();
    Dibuja(1280, 800);
    RedibujaComoFresco(1280, 700, true);
}

// The month slider and the texts leave the hour lines as they were: drawn from what was kept.
TEST(CacheHorasCambios, ElMesNoLasVuelveACalcular) {
    PreparaDiseno(DisenoPesado());
    VaciaCacheHoras();
    for (int i = 0; i < 3; ++i) Dibuja(1280, 800);
    TParametrosReloj p = DisenoPesado();
    p.EdMes = 1;
    p.EdLugar = "Otro sitio";
    ASSERT_TRUE(CalculaReloj(p));
    Dibuja(1280, 800);  // the date lines leave other scratch values the first time
    RedibujaComoFresco(1280, 800, false);
}

// The key leaves out fields the hour lines never read: changing any byte of them changes
// neither their calls nor what they leave in the rest of the record. Drawn for the printer,
// which keeps nothing, with no framing: the frame's place on the canvas reaches no line.
TEST(CacheHorasCambios, LosCamposFueraDeLaClaveNoSeLeen) {
    TParametrosReloj p;
    p.EdSeparaciones2 = 1;
    PreparaDiseno(p);
    Dibuja(1280, 800);
    const TDatosReloj base = Datos;
    auto horas = [](const TDatosReloj& r) {
        TContextoDibujo c = ContextoDibujo(r, CorreccionHoraria, EDestino::Impresora, TDispositivos{});
        TLienzoGrabador g;
        c.lienzo = &g;
        DibujaHoras(c, 172, 355, 60);
        DibujaHoras(c, -6, 172, 60);
        TResultado x;
        x.trazos = g.Trazos();
        x.datos = c.reloj;
        return x;
    };
    const TResultado referencia = horas(base);
    ASSERT_GT(referencia.trazos.size(), 100u);
    TDatosReloj sinAjenos = base;
    QuitaCamposAjenosHoras(sinAjenos);
    int fuera = 0;
    for (std::size_t i = 0; i < sizeof(TDatosReloj); ++i) {
        TDatosReloj r = base;
        reinterpret_cast<unsigned char*>(&r)[i] ^= 0x5A;
        TDatosReloj k = r;
        QuitaCamposAjenosHoras(k);
        if (std::memcmp(&k, &sinAjenos, sizeof k) != 0) continue;  // in the key
        ++fuera;
        SCOPED_TRACE("byte " + std::to_string(i));
        TResultado x = horas(r);
        // What the lines leave, but for the changed byte, which they do not touch.
        TDatosReloj esperado = referencia.datos;
        reinterpret_cast<unsigned char*>(&esperado)[i] ^= 0x5A;
        EXPECT_EQ(std::memcmp(&x.datos, &esperado, sizeof esperado), 0);
        x.datos = referencia.datos;
        ComparaResultados(x, referencia);
        if (HasFailure()) return;
    }
    // The texts, the date lines' choices and the frame's place.
    EXPECT_GT(fuera, 100);
}

// A bitmap handed back is painted into by the next drawing of its size, which is the fresh
// drawing; one still held elsewhere is left alone.
TEST(BitmapDevuelto, SeReutilizaSoloSiNadieLoTiene) {
    PreparaDiseno(DisenoPesado());
    auto dibuja = [](int ancho, int alto) {
        QImage imagen;
        TDispositivos d;
        d.anchoPantalla = ancho;
        d.altoPantalla = alto;
        d.imagen = &imagen;
        EXPECT_TRUE(DibujaReloj(EDestino::Pantalla, d));
        return imagen;
    };
    QImage primera = dibuja(1280, 800);
    const QImage copia = primera.copy();
    const uchar* bits = primera.constBits();
    DevuelveBitmap(std::move(primera));
    QImage segunda = dibuja(1280, 800);
    EXPECT_EQ(segunda.constBits(), bits);
    EXPECT_EQ(segunda, copia);

    // Still shown somewhere: not painted over. The screen keeps the program's own memory and
    // hands a copy back; painted black where it lies, it must stay black.
    QImage mostrada = std::move(segunda);
    QImage otra = mostrada;
    DevuelveBitmap(std::move(otra));
    mostrada.fill(Qt::black);  // the only holder now, so in its own memory
    ASSERT_EQ(mostrada.constBits(), bits);
    const QImage tercera = dibuja(1280, 800);
    EXPECT_NE(tercera.constBits(), mostrada.constBits());
    EXPECT_EQ(mostrada.pixel(10, 10), QColor(Qt::black).rgb());
    EXPECT_EQ(tercera, copia);

    // Another size: drawn at that size.
    QImage cuarta = dibuja(1280, 800);
    DevuelveBitmap(std::move(cuarta));
    const QImage quinta = dibuja(1000, 700);
    EXPECT_EQ(quinta.size(), QSize(1000, 700));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing of a design that is not the record: the record stays as it is, and the picture is
// the one the record would give with that design in it.
#include <cstring>

#include "Ayuda.h"
#include "RegistroPruebaDibujo.h"

namespace {
std::vector<TTrazo> Grabado(const TDatosReloj& reloj, double correccion, EDestino destino) {
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    TContextoDibujo c = ContextoDibujo(reloj, correccion, destino, d);
    EXPECT_TRUE(DibujaReloj(c));
    return g.Trazos();
}

bool Iguales(const std::vector<TTrazo>& a, const std::vector<TTrazo>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TTrazo &x = a[i], &y = b[i];
        if (x.tipo != y.tipo || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.ancho != y.ancho ||
            !(x.color == y.color) || x.texto != y.texto)
            return false;
    }
    return true;
}

// The design of p computed into a value, Datos back to what it was.
TDatosReloj Diseno(const TParametrosReloj& p, double& correccion) {
    const TDatosReloj antes = Datos;
    const double correccionAntes = CorreccionHoraria;
    TCapturaMensajes m;
    TParametrosReloj q = p;
    EXPECT_TRUE(CalculaReloj(q));
    const TDatosReloj r = Datos;
    correccion = CorreccionHoraria;
    Datos = antes;
    CorreccionHoraria = correccionAntes;
    return r;
}

TEST(Contexto, ACopyIsDrawnWithoutTouchingTheDesign) {
    PreparaDiseno(TParametrosReloj{});
    ASSERT_TRUE(DibujaReloj(EDestino::Pantalla, TDispositivos{}));
    TParametrosReloj otra = Parametros("40", "30", true);
    otra.EdLongitudUni = "3";
    otra.EdSeparaciones2 = 1;
    double correccion = 0.0;
    const TDatosReloj copia = Diseno(otra, correccion);
    const TDatosReloj registro = Datos;
    for (const EDestino destino : {EDestino::Pantalla, EDestino::Impresora}) {
        const std::vector<TTrazo> deLaCopia = Grabado(copia, correccion, destino);
        EXPECT_EQ(std::memcmp(&registro, &Datos, sizeof(TDatosReloj)), 0) << "the record changed";
        // The same design as the record, drawn by the record-based entry point.
        Datos = copia;
        CorreccionHoraria = correccion;
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj(destino, d));
        EXPECT_GT(g.De(ETrazo::Linea).size(), 200u);
        EXPECT_TRUE(Iguales(deLaCopia, g.Trazos())) << static_cast<int>(destino);
        Datos = registro;
        CorreccionHoraria = 0.0;
    }
}

// Drawings of other designs between two drawings of one design leave nothing behind.
TEST(Contexto, NothingPassesFromOneDrawingToTheNext) {
    PreparaDiseno(TParametrosReloj{});
    double ca = 0.0, cb = 0.0;
    const TDatosReloj a = Diseno(TParametrosReloj{}, ca);
    TParametrosReloj p = Parametros("60", "70", false);
    p.EdMes = 0;
    const TDatosReloj b = Diseno(p, cb);
    for (const EDestino destino : {EDestino::Pantalla, EDestino::Impresora}) {
        const std::vector<TTrazo> primero = Grabado(a, ca, destino);
        const std::vector<TTrazo> otro = Grabado(b, cb, destino);
        EXPECT_FALSE(Iguales(primero, otro));
        EXPECT_TRUE(Iguales(primero, Grabado(a, ca, destino))) << static_cast<int>(destino);
    }
}

// The drawing leaves its frame in the design it drew, as it leaves it in the record.
TEST(Contexto, TheFrameStaysInTheDrawnDesign) {
    PreparaDiseno(TParametrosReloj{});
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = 700;
    d.altoPantalla = 500;
    TContextoDibujo c = ContextoDibujo(Datos, CorreccionHoraria, EDestino::Pantalla, d);
    ASSERT_TRUE(DibujaReloj(c));
    EXPECT_EQ(c.reloj.MarcoAncho, 700);
    EXPECT_EQ(c.reloj.MarcoAlto, 500);  // 140 x 100 cm fits the height of a 700 x 500 area
    EXPECT_EQ(Datos.MarcoAncho, 0);
    EXPECT_EQ(c.lienzo, nullptr);
}
}  // namespace

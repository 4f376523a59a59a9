// SPDX-License-Identifier: GPL-3.0-or-later
// The preview: the parameter window's values drawn from a copy, the record untouched; the
// same picture that accepting them draws.
#include <cstring>

#include "Ayuda.h"
#include "Disenos.h"
#include "drawing/VistaPrevia.h"
#include "RegistroPruebaDibujo.h"

namespace {

std::string Bytes(const TDatosReloj& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

QImage AceptaYDibuja(TParametrosReloj p, int ancho, int alto) {
    TCapturaMensajes m;
    EXPECT_TRUE(CalculaReloj(p));
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = ancho;
    d.altoPantalla = alto;
    d.imagen = &imagen;
    d.unaHoraMas = p.UnaHoraMas;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    return imagen;
}

TEST(VistaPrevia, DrawsACopyAndLeavesTheDesign) {
    PreparaDiseno(TParametrosReloj{});
    // The record after a drawing, as the window holds it.
    AceptaYDibuja(TParametrosReloj{}, 1280, 800);
    const std::string antes = Bytes(Datos);
    const double correccion = CorreccionHoraria;
    int habilitadas = 0, ocultas = 0;
    EnlaceVentanas.HabilitaOrdenes = [&] { ++habilitadas; };
    EnlaceVentanas.OcultaParametros = [&] { ++ocultas; };

    struct TCaso {
        const char* nombre;
        TParametrosReloj p;
        int ancho, alto;
    };
    TParametrosReloj lat52 = Parametros("52.3", "25", true);
    lat52.E = true;
    lat52.W = false;
    lat52.EdLongitudUni = "2";
    TParametrosReloj unaHora;
    unaHora.UnaHoraMas = true;
    unaHora.DosHorasMas = false;
    const TCaso casos[] = {{"latitud 52.3, oeste 25", lat52, 1000, 700},
                           {"pesado", DisenoPesado(), 1280, 800},
                           {"numeros con una hora", unaHora, 900, 900}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TDibujoPantalla d;
        std::string motivo = "previo";
        ASSERT_TRUE(DibujaVistaPrevia(c.p, c.ancho, c.alto, d, motivo)) << motivo;
        EXPECT_EQ(habilitadas, 0);
        EXPECT_EQ(ocultas, 0);
        EXPECT_EQ(motivo, "");
        EXPECT_EQ(Bytes(Datos), antes);
        EXPECT_EQ(CorreccionHoraria, correccion);
        EXPECT_EQ(d.imagen.size(), QSize(c.ancho, c.alto));
        // What accepting the same values would show, and the record it would leave.
        const TDatosReloj guardado = Datos;
        const double guardada = CorreccionHoraria;
        const QImage aceptada = AceptaYDibuja(c.p, c.ancho, c.alto);
        EXPECT_TRUE(d.imagen == aceptada);
        EXPECT_EQ(Bytes(d.datos), Bytes(Datos));
        Datos = guardado;
        CorreccionHoraria = guardada;
        habilitadas = ocultas = 0;
    }
    // The hooks of the windows are back for the real drawings.
    EXPECT_TRUE(static_cast<bool>(EnlaceVentanas.HabilitaOrdenes));
    EnlaceVentanas = TEnlaceVentanas{};
}

TEST(VistaPrevia, ARefusedValueChangesNothing) {
    PreparaDiseno(TParametrosReloj{});
    AceptaYDibuja(TParametrosReloj{}, 800, 600);
    const std::string antes = Bytes(Datos);
    TDibujoPantalla d;
    std::string sinMotivo;
    ASSERT_TRUE(DibujaVistaPrevia(TParametrosReloj{}, 800, 600, d, sinMotivo));
    const QImage previa = d.imagen;
    struct TCaso {
        const char* campo;
        std::string TParametrosReloj::*c;
        const char* valor;
        const char* mensaje;
    };
    const TCaso casos[] = {
        {"latitud 81", &TParametrosReloj::EdLatitudUni, "81", Mensaje::Latitud},
        {"latitud vacia", &TParametrosReloj::EdLatitudUni, "", Mensaje::Latitud},
        {"declinacion 181", &TParametrosReloj::EdDeclinacionUni, "181", Mensaje::DeclinacionPlano},
        {"altura con letras", &TParametrosReloj::EdAltura, "1o0", Mensaje::Altura},
        {"anchura de un cm", &TParametrosReloj::EdAnchura, "1", Mensaje::Dimension},
    };
    TCapturaMensajes mensajes;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.campo);
        TParametrosReloj p;
        p.*c.c = c.valor;
        std::string motivo;
        EXPECT_FALSE(DibujaVistaPrevia(p, 800, 600, d, motivo));
        EXPECT_EQ(motivo, c.mensaje);
        EXPECT_TRUE(d.imagen == previa);
        EXPECT_EQ(Bytes(Datos), antes);
    }
    // No message box: the reason went to the caller only.
    EXPECT_TRUE(mensajes.textos.empty());
}

}  // namespace

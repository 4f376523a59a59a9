// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/VistaPrevia.h"

#include "drawing/Dibujo.h"

bool DibujaVistaPrevia(const TParametrosReloj& p, const TDiseno& base, int ancho, int alto, TDibujoPantalla& d,
                       std::string& motivo) {
    motivo.clear();
    const TCalculo calculo = CalculaDiseno(p, base);
    if (!calculo.aceptado) {
        motivo = calculo.rechazo.mensaje;
        return false;
    }
    TDibujoPantalla nuevo;
    TDispositivos disp;
    disp.anchoPantalla = ancho;
    disp.altoPantalla = alto;
    disp.imagen = &nuevo.imagen;
    // No window hooks: the parameter window stays, no progress panel, no commands enabled.
    TContextoDibujo c = ContextoDibujo(calculo.diseno, EDestino::Pantalla, disp);
    // The drawing's reason goes to the caller instead of a message box.
    c.avisoFallo = [&motivo](const std::string& t) {
        if (motivo.empty()) motivo = t;
    };
    const bool dibujado = DibujaReloj(c);
    if (!dibujado || nuevo.imagen.isNull()) {
        if (motivo.empty()) motivo = MensajeDibujo::Imagen;
        return false;
    }
    nuevo.datos = c.reloj;
    nuevo.mundo = c.mundo;
    nuevo.correccion = calculo.diseno.correccion;
    nuevo.unaHoraMas = calculo.diseno.unaHoraMas;
    d = std::move(nuevo);
    return true;
}

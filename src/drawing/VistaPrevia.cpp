// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/VistaPrevia.h"

#include "data/DatosMundo.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"

namespace {
// The computation writes the record: it runs between a copy taken before and the record put
// back after, and its message goes to the caller instead of a message box.
class TGuardaRegistro {
public:
    explicit TGuardaRegistro(std::string& motivo)
        : datos_(Datos), mundo_(DatosMundo), correccion_(CorreccionHoraria) {
        previa_ = EstableceFuncionMensaje([&motivo](const std::string& t) {
            if (motivo.empty()) motivo = t;
        });
    }
    ~TGuardaRegistro() {
        EstableceFuncionMensaje(previa_);
        CorreccionHoraria = correccion_;
        DatosMundo = mundo_;
        Datos = datos_;
    }
    TGuardaRegistro(const TGuardaRegistro&) = delete;
    TGuardaRegistro& operator=(const TGuardaRegistro&) = delete;

private:
    TDatosReloj datos_;
    TDatosMundo mundo_;
    double correccion_;
    TFuncionMensaje previa_;
};

// p computed on a copy: the design it gives and its hour correction.
bool Calcula(const TParametrosReloj& p, TDatosReloj& reloj, TDatosMundo& mundo, double& correccion,
             std::string& motivo) {
    TGuardaRegistro guarda(motivo);
    TParametrosReloj copia = p;
    if (!CalculaReloj(copia)) return false;
    reloj = Datos;
    mundo = DatosMundo;
    correccion = CorreccionHoraria;
    return true;
}
}  // namespace

bool DibujaVistaPrevia(const TParametrosReloj& p, int ancho, int alto, TDibujoPantalla& d, std::string& motivo) {
    motivo.clear();
    TDatosReloj reloj{};
    TDatosMundo mundo;
    double correccion = 0.0;
    if (!Calcula(p, reloj, mundo, correccion, motivo)) return false;
    TDibujoPantalla nuevo;
    TDispositivos disp;
    disp.anchoPantalla = ancho;
    disp.altoPantalla = alto;
    disp.imagen = &nuevo.imagen;
    disp.unaHoraMas = p.UnaHoraMas;
    // No window hooks: the parameter window stays, no progress panel, no commands enabled.
    TContextoDibujo c = ContextoDibujo(reloj, correccion, EDestino::Pantalla, disp);
    c.mundo = mundo;
    bool dibujado = false;
    {
        const TFuncionMensaje previa = EstableceFuncionMensaje([&motivo](const std::string& t) {
            if (motivo.empty()) motivo = t;
        });
        dibujado = DibujaReloj(c);
        EstableceFuncionMensaje(previa);
    }
    if (!dibujado || nuevo.imagen.isNull()) {
        if (motivo.empty()) motivo = MensajeDibujo::Imagen;
        return false;
    }
    nuevo.datos = c.reloj;
    nuevo.mundo = c.mundo;
    nuevo.correccion = correccion;
    nuevo.unaHoraMas = p.UnaHoraMas;
    d = std::move(nuevo);
    return true;
}

bool CompruebaParametros(const TParametrosReloj& p, std::string& motivo) {
    motivo.clear();
    TDatosReloj reloj{};
    TDatosMundo mundo;
    double correccion = 0.0;
    return Calcula(p, reloj, mundo, correccion, motivo);
}

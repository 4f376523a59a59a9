#include "drawing/VistaPrevia.h"

#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "formulas/formulas.h"

namespace {
// Puts the shared state back however the preview ends.
class TGuardaEstado {
public:
    TGuardaEstado(std::string& motivo)
        : datos_(Datos), correccion_(CorreccionHoraria), destino_(Destino), enlace_(EnlaceVentanas) {
        EnlaceVentanas = TEnlaceVentanas{};
        previa_ = EstableceFuncionMensaje([&motivo](const std::string& t) {
            if (motivo.empty()) motivo = t;
        });
    }
    ~TGuardaEstado() {
        EstableceFuncionMensaje(previa_);
        EnlaceVentanas = enlace_;
        Destino = destino_;
        CorreccionHoraria = correccion_;
        Datos = datos_;
    }

private:
    TDatosReloj datos_;
    double correccion_;
    std::string destino_;
    TEnlaceVentanas enlace_;
    TFuncionMensaje previa_;
};
}  // namespace

bool DibujaVistaPrevia(const TParametrosReloj& p, int ancho, int alto, TDibujoPantalla& d, std::string& motivo) {
    motivo.clear();
    TDibujoPantalla nuevo;
    {
        TGuardaEstado guarda(motivo);
        TParametrosReloj copia = p;
        if (!CalculaReloj(copia)) return false;
        TDispositivos disp;
        disp.anchoPantalla = ancho;
        disp.altoPantalla = alto;
        disp.imagen = &nuevo.imagen;
        disp.unaHoraMas = p.UnaHoraMas;
        if (!DibujaReloj("pantalla", disp) || nuevo.imagen.isNull()) {
            if (motivo.empty()) motivo = MensajeDibujo::Imagen;
            return false;
        }
        nuevo.datos = Datos;
    }
    d = std::move(nuevo);
    return true;
}

bool CompruebaParametros(const TParametrosReloj& p, std::string& motivo) {
    motivo.clear();
    TGuardaEstado guarda(motivo);
    TParametrosReloj copia = p;
    return CalculaReloj(copia);
}

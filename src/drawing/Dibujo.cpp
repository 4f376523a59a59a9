// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Dibujo.h"

#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <utility>
#include <limits>
#include <memory>
#include <optional>

#include "data/FicheroSol.h"
#include "data/DatosMundo.h"
#include "data/SolPreciso.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"
#include "drawing/DXF.h"
#include "drawing/DibujoInterno.h"
#include "drawing/DibujoAnalematico.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "formulas/hemisferio.h"
#include "drawing/LienzoPantalla.h"
#include "drawing/Plantilla.h"
#include "drawing/Rotulos.h"
#include "Version.h"

namespace {
bool EnRango(std::int32_t v, std::int32_t a, std::int32_t b) { return a <= v && v <= b; }

bool DimensionValida(double x) {
    return std::isfinite(x) && x != 0.0 && x == std::trunc(x) && std::fabs(x) <= 2147483648.0;
}

void Impresora(TContextoDibujo& c) {
    const TDispositivos& d = c.dispositivos;
    const std::string titulo =
        QString::fromStdString("ORVANTO " ORVANTO_VERSION " :" + LeeCadena(c.reloj.Lugar)).left(45).toStdString();
    if (d.lienzo) {
        c.anchoSuperficie = d.anchoPagina;
        c.altoSuperficie = d.altoPagina;
        d.lienzo->TituloTrabajo(titulo);
        DibujaEnPagina(c, *d.lienzo);
        return;
    }
    if (!d.impresora) return;
    d.impresora->setDocName(QString::fromStdString(titulo));
    QPainter pintor;
    if (!pintor.begin(d.impresora)) throw EFalloDibujo(MensajeDibujo::Impresora);
    // The page is laid out in dots of 300 dpi, whatever the printer's resolution: letters,
    // pens and positions are scaled to it, so every printer prints the same page.
    const double ppx = d.impresora->logicalDpiX(), ppy = d.impresora->logicalDpiY();
    const QRect pagina = d.impresora->pageLayout().paintRectPixels(PuntosPorPulgadaPagina);
    const bool propia = ppx == PuntosPorPulgadaPagina && ppy == PuntosPorPulgadaPagina;
    if (!propia && (ppx <= 0 || ppy <= 0 || pagina.isEmpty())) {
        pintor.end();
        throw EFalloDibujo(MensajeDibujo::Impresora);
    }
    c.anchoSuperficie = propia ? d.impresora->width() : pagina.width();
    c.altoSuperficie = propia ? d.impresora->height() : pagina.height();
    if (!propia) pintor.scale(ppx / PuntosPorPulgadaPagina, ppy / PuntosPorPulgadaPagina);
    try {
        TLienzoPintor lienzo(pintor, propia ? 1.0 : PuntosPorPulgadaPagina / ppy);
        DibujaEnPagina(c, lienzo);
        c.lienzo = nullptr;
    } catch (...) {
        // A job that cannot be finished is not sent half-drawn.
        c.lienzo = nullptr;
        d.impresora->abort();
        pintor.end();
        throw;
    }
    if (!pintor.end()) throw EFalloDibujo(MensajeDibujo::Impresora);
}

void Plantilla(TContextoDibujo& c) {
    if (c.dispositivos.lienzo) DibujaEnPlantilla(c, *c.dispositivos.lienzo);
}

void DXF(TContextoDibujo& c) {
    std::ostream* os = c.dispositivos.dxf;
    if (!os) return;
    TLienzoDXF lienzo(*os, c.reloj.MarcoAlto);
    DXFCabecera(*os);
    DibujaEnDXF(c, lienzo);
    c.lienzo = nullptr;
    DXFFin(*os);
}

void Dibuja(TContextoDibujo& c) {
    switch (c.destino) {
    case EDestino::Pantalla: Pantalla(c); break;
    case EDestino::Impresora: Impresora(c); break;
    case EDestino::DXF: DXF(c); break;
    case EDestino::Plantilla: Plantilla(c); break;
    case EDestino::Ninguno: break;
    }
}
}  // namespace

EDestino DestinoDeNombre(const std::string& nombre) {
    static const struct {
        const char* nombre;
        EDestino destino;
    } nombres[] = {{"pantalla", EDestino::Pantalla},
                   {"impresora", EDestino::Impresora},
                   {"DXF", EDestino::DXF},
                   {"plantilla", EDestino::Plantilla}};
    for (const auto& n : nombres)
        if (nombre == n.nombre) return n.destino;
    return EDestino::Ninguno;
}

std::string CampoFueraDeRango(const TDatosReloj& r, double correccion, EDestino destino, const TDatosMundo& mundo) {
    const double dobles[] = {r.Longitud,        r.Latitud,          r.Declinacion,   r.Altura,
                             r.Anchura,         r.AnguloEstilar,    r.AnguloSubestilar, r.LongitudGnomon,
                             r.SemiejeReal,     r.SemiejeConjugado, r.CentroHiperbola, r.CentroX,
                             r.PuntoCorteX,     r.PuntoCorteY,      r.PuntoHoraX,    r.PuntoHoraY,
                             r.PuntoDesplazadoX, r.PuntoDesplazadoY, r.TangenteX,    r.TangenteY};
    for (double v : dobles)
        if (!std::isfinite(v)) return "numero no finito";
    const double latitud = r.Latitud, declinacion = r.Declinacion;
    if (EsAnalematico(mundo)) {
        // Level ground: only the place counts, not the plane's boxes.
        if (latitud < GradosARad(Analematico::LatitudMinima) * (1.0 - 1e-12) || latitud > GradosARad(80.0))
            return "Latitud";
    } else if (!EsPlanoGeneral(r, mundo)) {
        if (latitud < GradosARad(23.449) || latitud > GradosARad(80.0)) return "Latitud";
        if (declinacion == 0.0 || std::fabs(declinacion) > GradosARad(88.0)) return "Declinacion";
    } else {
        if (!(latitud > 0.0) || latitud > GradosARad(80.0)) return "Latitud";
        if (declinacion == 0.0 || std::fabs(declinacion) > Pi) return "Declinacion";
        if (!(mundo.Inclinacion >= RangoMundo::InclinacionMin && mundo.Inclinacion <= RangoMundo::InclinacionMax))
            return "Inclinacion";
    }
    // A zone's places may lie any distance from its meridian; a typed meridian keeps them within 15.
    if (!std::isfinite(correccion) || std::fabs(correccion) > (mundo.Zona.empty() ? 15.0 : 180.0)) return "Longitud";
    const double altura = r.Altura, anchura = r.Anchura;
    if (!DimensionValida(altura)) return "Altura";
    if (!DimensionValida(anchura)) return "Anchura";
    if (altura / anchura > 10.0 || anchura / altura > 10.0) return "Altura/Anchura";
    const double e = r.AnguloEstilar, s = r.AnguloSubestilar;
    if (std::fabs(e) > GradosARad(90.0)) return "AnguloEstilar";
    if (std::fabs(s) > GradosARad(90.0)) return "AnguloSubestilar";
    if (!EnRango(r.HoraInicio, -8, 0)) return "HoraInicio";
    if (!EnRango(r.HoraFinal, 0, 9)) return "HoraFinal";
    if (!EnRango(r.Separaciones, 0, 4)) return "Separaciones";
    if (!EnRango(r.Precision, 1, 3)) return "Precision";
    if (!EnRango(r.SeparacionMes, 0, 4)) return "SeparacionMes";
    if (destino == EDestino::DXF) {
        // The frame of the last drawing is reused as it was saved.
        if (!EnRango(r.MarcoAncho, -1000000, 1000000)) return "MarcoAncho";
        if (!EnRango(r.MarcoAlto, -1000000, 1000000)) return "MarcoAlto";
        const double cx = r.CentroX, g = r.LongitudGnomon;
        if (std::fabs(cx) > 1e6) return "CentroX";
        if (std::fabs(g) > 1e7) return "LongitudGnomon";
    }
    return {};
}

TContextoDibujo ContextoDibujo(const TDatosReloj& reloj, double correccion, EDestino destino,
                               const TDispositivos& dispositivos) {
    TContextoDibujo c;
    c.reloj = reloj;
    c.correccion = correccion;
    c.destino = destino;
    c.dispositivos = dispositivos;
    return c;
}

TContextoDibujo ContextoDibujo(const TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                               const TEnlaceVentanas* enlace) {
    TContextoDibujo c = ContextoDibujo(diseno.reloj, diseno.correccion, destino, dispositivos);
    c.mundo = diseno.mundo;
    c.dispositivos.unaHoraMas = diseno.unaHoraMas;
    c.enlace = enlace;
    return c;
}

bool DibujaReloj(TContextoDibujo& c) {
    auto avisa = [&c](const std::string& motivo) {
        if (c.avisoFallo)
            c.avisoFallo(motivo);
        else
            MuestraMensaje(motivo);
    };
    if (c.destino != EDestino::Ninguno) {
        const std::string campo = CampoFueraDeRango(c.reloj, c.correccion, c.destino, c.mundo);
        if (!campo.empty()) {
            avisa(MensajeDibujo::DatosNoValidos + campo);
            return false;
        }
    }
    const TEnlaceVentanas* enlace = c.enlace;
    if (enlace && enlace->OcultaParametros) enlace->OcultaParametros();
    if (enlace && enlace->MuestraProgreso) enlace->MuestraProgreso();
    std::string fallo;
    try {
        Dibuja(c);
    } catch (const EFalloDibujo& e) {
        fallo = e.what();
    } catch (const EErrorES& e) {
        fallo = e.what();
    }
    c.lienzo = nullptr;
    if (enlace && enlace->OcultaProgreso) enlace->OcultaProgreso();
    if (!fallo.empty()) {
        avisa(fallo);
        return false;
    }
    return true;
}

bool DibujaReloj(TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                 const TEnlaceVentanas* enlace) {
    TContextoDibujo c = ContextoDibujo(diseno, destino, dispositivos, enlace);
    const bool hecho = DibujaReloj(c);
    diseno.reloj = c.reloj;
    return hecho;
}

bool DatosDibujables(const TDiseno& diseno, EDestino destino) {
    return CampoFueraDeRango(diseno.reloj, diseno.correccion, destino, diseno.mundo).empty();
}

bool ImprimeReloj(QPrinter& impresora, TDiseno& diseno, const TEnlaceVentanas* enlace) {
    TDispositivos d;
    d.impresora = &impresora;
    return DibujaReloj(diseno, EDestino::Impresora, d, enlace);
}

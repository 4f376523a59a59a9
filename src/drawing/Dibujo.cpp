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

#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "drawing/DXF.h"
#include "drawing/DibujoInterno.h"
#include "drawing/LienzoPantalla.h"
#include "formulas/formulas.h"
#include "Version.h"

TEnlaceVentanas EnlaceVentanas;
std::string Destino;
bool PolilineaAbierta = false;
bool PolilineaGruesa = false;

TLienzo* LienzoActual = nullptr;
std::ostream* SalidaDXF = nullptr;
bool UnaHoraMasActual = false;
std::unique_ptr<QImage> ImagenReloj;
int AnchoSuperficie = 0;
int AltoSuperficie = 0;
double EscalaPlantilla = 1.0;
int MargenIzquierdo = 50;
int MargenSuperior = 230;
int MargenInferior = 80;
int AnchoUtil = 0;
int AltoUtil = 0;
std::function<void(const std::string&)> AvisoCapa;

namespace {
// Device coordinates beyond this never reach a painter: far outside any page, well inside int.
constexpr double LimiteDispositivo = 1e6;

void Capa(const char* nombre) {
    if (AvisoCapa) AvisoCapa(nombre);
}

// Cuts the segment to the square of +-LimiteDispositivo.
bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2) {
    const double L = LimiteDispositivo;
    return ::AcotaSegmento(x1, y1, x2, y2, -L, L, -L, L);
}

bool EnRango(std::int32_t v, std::int32_t a, std::int32_t b) { return a <= v && v <= b; }

bool DimensionValida(double x) {
    return std::isfinite(x) && x != 0.0 && x == std::trunc(x) && std::fabs(x) <= 2147483648.0;
}

void Cruz() {
    const double W = Datos.MarcoAncho, H = Datos.MarcoAlto;
    DibujaLinea(0.95 * W / 2.0, 0.0, 1.05 * W / 2.0, 0.0);
    TerminaCurva();
    DibujaLinea(W / 2.0, -0.02 * H, W / 2.0, 0.02 * H);
    TerminaCurva();
}

// The substyle from the dial centre, `largo` device units downwards and, when `ambos`, as far
// upwards; each half clipped to the frame.
void Subestilo(double largo, bool ambos) {
    const double s = Datos.AnguloSubestilar;
    const double ux = -std::sin(s), uy = std::cos(s);
    const double cx = Datos.CentroX;
    double x1 = cx, y1 = 0.0, x2 = cx + largo * ux, y2 = largo * uy;
    RecortaSegmento(x1, y1, x2, y2);
    DibujaLinea(x1, y1, x2, y2);
    if (!ambos) return;
    x1 = cx;
    y1 = 0.0;
    x2 = cx - largo * ux;
    y2 = -largo * uy;
    RecortaSegmento(x1, y1, x2, y2);
    DibujaLinea(x1, y1, x2, y2);
}

void Curvas() {
    if (Datos.Hiperbolas) {
        Capa("fechas");
        DibujaFechas(1, 4);
        DibujaFechas(7, 10);
    }
    Capa("horas solares");
    DibujaHorasSolares();
}

void HorasMedias() {
    if (Datos.InviernoPrimavera) {
        Capa("horas");
        DibujaHoras(-6, 171);
    }
    if (Datos.VeranoOtono) {
        Capa("horas");
        DibujaHoras(171, 360);
    }
}

void DibujaEnPantalla(TLienzo& lienzo) {
    LienzoActual = &lienzo;
    if (EnlaceVentanas.HabilitaImprimir) EnlaceVentanas.HabilitaImprimir(false);
    Capa("fondo");
    PintaFondo();
    lienzo.PonAnchoPluma(1);
    lienzo.PonColorPluma(Colores::Negro);
    Capa("marco");
    DibujaMarco();
    Capa("subestilo");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(0.8 * Datos.MarcoAlto, true);
    Capa("cruz");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    Cruz();
    Curvas();
    HorasMedias();
    if (EnlaceVentanas.HabilitaOrdenes) EnlaceVentanas.HabilitaOrdenes();
}

void Pantalla(const TDispositivos& d) {
    AnchoSuperficie = d.anchoPantalla;
    AltoSuperficie = d.altoPantalla;
    if (d.anchoPantalla < 1 || d.altoPantalla < 1) throw EFalloDibujo(MensajeDibujo::Imagen);
    if (d.lienzo) {
        DibujaEnPantalla(*d.lienzo);
        return;
    }
    ImagenReloj = std::make_unique<QImage>(d.anchoPantalla, d.altoPantalla, QImage::Format_RGB32);
    if (ImagenReloj->isNull()) throw EFalloDibujo(MensajeDibujo::Imagen);
    ImagenReloj->fill(Qt::white);
    {
        QPainter pintor(ImagenReloj.get());
        TLienzoPantalla lienzo(pintor);
        DibujaEnPantalla(lienzo);
    }
    if (d.imagen) *d.imagen = *ImagenReloj;
    ImagenReloj.reset();
}

void DibujaEnPagina(TLienzo& lienzo) {
    LienzoActual = &lienzo;
    Capa("marco");
    DibujaMarco();
    Capa("cruz");
    lienzo.PonAnchoPluma(1);
    Cruz();
    Capa("subestilo");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(Datos.MarcoAlto, false);
    Capa("leyenda");
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    lienzo.PonAnchoPluma(2);
    DibujaLeyenda();
    Curvas();
    HorasMedias();
}

void Impresora(const TDispositivos& d) {
    const std::string titulo =
        QString::fromStdString("ORVANTO " ORVANTO_VERSION " :" + LeeCadena(Datos.Lugar)).left(45).toStdString();
    if (d.lienzo) {
        AnchoSuperficie = d.anchoPagina;
        AltoSuperficie = d.altoPagina;
        d.lienzo->TituloTrabajo(titulo);
        DibujaEnPagina(*d.lienzo);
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
    AnchoSuperficie = propia ? d.impresora->width() : pagina.width();
    AltoSuperficie = propia ? d.impresora->height() : pagina.height();
    if (!propia) pintor.scale(ppx / PuntosPorPulgadaPagina, ppy / PuntosPorPulgadaPagina);
    try {
        TLienzoPintor lienzo(pintor, propia ? 1.0 : PuntosPorPulgadaPagina / ppy);
        DibujaEnPagina(lienzo);
    } catch (...) {
        // A job that cannot be finished is not sent half-drawn.
        d.impresora->abort();
        pintor.end();
        throw;
    }
    if (!pintor.end()) throw EFalloDibujo(MensajeDibujo::Impresora);
}

void DibujaEnPlantilla(TLienzo& lienzo) {
    LienzoActual = &lienzo;
    Capa("marco");
    DibujaMarco();
    Capa("subestilo");
    PonPlumaCurva(1, Colores::Negro, 1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(Datos.MarcoAlto, false);
    Capa("cruz");
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    Cruz();
    // Hour numbers as tall, for the frame, as on the screen.
    lienzo.PonTamanoLetra(std::clamp(Redondea(0.38 * Datos.Altura), 6, 400));
    Curvas();
    HorasMedias();
}

void Plantilla(const TDispositivos& d) {
    if (d.lienzo) DibujaEnPlantilla(*d.lienzo);
}

void DXF(const TDispositivos& d) {
    if (!d.dxf) return;
    SalidaDXF = d.dxf;
    DXFCabecera(*SalidaDXF);
    PolilineaAbierta = false;
    PolilineaGruesa = false;
    Capa("horas solares");
    DibujaHorasSolares();
    PolilineaAbierta = false;
    if (Datos.Hiperbolas) {
        Capa("fechas");
        DibujaFechas(1, 4);
        DibujaFechas(7, 10);
    }
    HorasMedias();
    PolilineaGruesa = false;
    Capa("cruz");
    Cruz();
    DXFFin(*SalidaDXF);
}

void SueltaDispositivos() {
    LienzoActual = nullptr;
    SalidaDXF = nullptr;
    ImagenReloj.reset();
}
}  // namespace

bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2, double xa, double xb, double ya, double yb) {
    auto dentro = [&](double x, double y) { return xa <= x && x <= xb && ya <= y && y <= yb; };
    if (dentro(x1, y1) && dentro(x2, y2)) return true;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = std::clamp(ax, xa, xb);
    y1 = std::clamp(ay, ya, yb);
    x2 = std::clamp(bx, xa, xb);
    y2 = std::clamp(by, ya, yb);
    return true;
}

int Redondea(double x) {
    Finito(x);
    return static_cast<int>(std::nearbyint(std::clamp(x, -2e9, 2e9)));
}


void DibujaLinea(double x1, double y1, double x2, double y2) {
    Finito(x1);
    Finito(y1);
    Finito(x2);
    Finito(y2);
    if (Destino == "pantalla" || Destino == "impresora") {
        if (!LienzoActual) return;
        double a = Datos.MarcoIzquierda + x1, b = Datos.MarcoArriba + y1;
        double c = Datos.MarcoIzquierda + x2, e = Datos.MarcoArriba + y2;
        if (!AcotaSegmento(a, b, c, e)) return;
        LienzoActual->Linea(Redondea(a), Redondea(b), Redondea(c), Redondea(e));
    } else if (Destino == "plantilla") {
        if (!LienzoActual) return;
        // Only the centre cross leaves the frame, and not by much.
        const double W = Datos.MarcoAncho, H = Datos.MarcoAlto;
        double a = x1, b = y1, c = x2, e = y2;
        if (!AcotaSegmento(a, b, c, e, -W, 2.0 * W, -H, 2.0 * H)) return;
        const double k = EscalaPlantilla;
        LienzoActual->Linea(Redondea(a * k), Redondea(b * k), Redondea(c * k), Redondea(e * k));
    } else if (Destino == "DXF") {
        if (!SalidaDXF) return;
        if (!PolilineaAbierta) DXFPolilinea(*SalidaDXF, PolilineaGruesa ? 1 : 0);
        DXFVertice(*SalidaDXF, x1, y1);
        DXFVertice(*SalidaDXF, x2, y2);
        PolilineaAbierta = true;
    }
}

void TerminaCurva() {
    if (Destino == "DXF" && PolilineaAbierta && SalidaDXF) DXFFinPolilinea(*SalidaDXF);
    PolilineaAbierta = false;
}

void PonPlumaCurva(int anchoPantalla, TColor colorPantalla, int anchoImpresora) {
    if (!LienzoActual) return;
    if (Destino == "pantalla") {
        LienzoActual->PonAnchoPluma(anchoPantalla);
        LienzoActual->PonColorPluma(colorPantalla);
    } else if (Destino == "impresora") {
        LienzoActual->PonAnchoPluma(anchoImpresora);
    } else if (Destino == "plantilla") {
        // The printed widths at their size on a 300-dpi page, in the screen's colours.
        LienzoActual->PonAnchoPluma(Redondea(anchoImpresora * 2540.0 / 300.0));
        LienzoActual->PonColorPluma(colorPantalla);
    }
}

void PonPlumaHora(double t) {
    const bool entera = std::trunc(t) == t;
    if (t == 0.0) {
        PonPlumaCurva(3, Colores::Rojo, 6);
    } else if (entera) {
        PonPlumaCurva(2, Colores::Rojo, 5);
    } else {
        PonPlumaCurva(1, Colores::Azul, 1);
    }
    PolilineaGruesa = entera;
}

void PintaFondo() {
    if (!LienzoActual) return;
    LienzoActual->PonBrocha(Colores::Blanco);
    LienzoActual->PonColorPluma(Colores::Blanco);
    LienzoActual->Rectangulo(0, 0, 1000, 1000);
    LienzoActual->PonColorPluma(Colores::Negro);
}

std::string CampoFueraDeRango(const std::string& destino) {
    const TDatosReloj& r = Datos;
    const double dobles[] = {r.Longitud,        r.Latitud,          r.Declinacion,   r.Altura,
                             r.Anchura,         r.AnguloEstilar,    r.AnguloSubestilar, r.LongitudGnomon,
                             r.SemiejeReal,     r.SemiejeConjugado, r.CentroHiperbola, r.CentroX,
                             r.PuntoCorteX,     r.PuntoCorteY,      r.PuntoHoraX,    r.PuntoHoraY,
                             r.PuntoDesplazadoX, r.PuntoDesplazadoY, r.TangenteX,    r.TangenteY};
    for (double v : dobles)
        if (!std::isfinite(v)) return "numero no finito";
    const double latitud = r.Latitud, declinacion = r.Declinacion;
    if (latitud < GradosARad(23.449) || latitud > GradosARad(80.0)) return "Latitud";
    if (declinacion == 0.0 || std::fabs(declinacion) > GradosARad(88.0)) return "Declinacion";
    if (!std::isfinite(CorreccionHoraria) || std::fabs(CorreccionHoraria) > 15.0) return "Longitud";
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
    if (destino == "DXF") {
        // The frame of the last drawing is reused as it was saved.
        if (!EnRango(r.MarcoAncho, -1000000, 1000000)) return "MarcoAncho";
        if (!EnRango(r.MarcoAlto, -1000000, 1000000)) return "MarcoAlto";
        const double cx = r.CentroX, g = r.LongitudGnomon;
        if (std::fabs(cx) > 1e6) return "CentroX";
        if (std::fabs(g) > 1e7) return "LongitudGnomon";
    }
    return {};
}

bool DibujaReloj(const std::string& destino, const TDispositivos& dispositivos) {
    Destino = destino;
    const bool conocido = destino == "pantalla" || destino == "impresora" || destino == "DXF" || destino == "plantilla";
    if (conocido) {
        const std::string campo = CampoFueraDeRango(destino);
        if (!campo.empty()) {
            Destino = "pantalla";
            MuestraMensaje(MensajeDibujo::DatosNoValidos + campo);
            return false;
        }
    }
    if (EnlaceVentanas.OcultaParametros) EnlaceVentanas.OcultaParametros();
    if (EnlaceVentanas.MuestraProgreso) EnlaceVentanas.MuestraProgreso();
    UnaHoraMasActual = dispositivos.unaHoraMas;
    std::string fallo;
    try {
        if (destino == "pantalla") Pantalla(dispositivos);
        else if (destino == "impresora") Impresora(dispositivos);
        else if (destino == "DXF") DXF(dispositivos);
        else if (destino == "plantilla") Plantilla(dispositivos);
    } catch (const EFalloDibujo& e) {
        fallo = e.what();
    } catch (const EErrorES& e) {
        fallo = e.what();
    }
    SueltaDispositivos();
    // Ended early or not, the drawing leaves the program ready for the next one.
    Destino = "pantalla";
    PolilineaAbierta = false;
    if (EnlaceVentanas.OcultaProgreso) EnlaceVentanas.OcultaProgreso();
    if (!fallo.empty()) {
        MuestraMensaje(fallo);
        return false;
    }
    return true;
}

bool DatosDibujables(const std::string& destino) { return CampoFueraDeRango(destino).empty(); }

bool ImprimeReloj(QPrinter& impresora, bool unaHoraMas) {
    TDispositivos d;
    d.impresora = &impresora;
    d.unaHoraMas = unaHoraMas;
    return DibujaReloj("impresora", d);
}

void ReiniciaDibujo() {
    SueltaDispositivos();
    Destino.clear();
    PolilineaAbierta = false;
    PolilineaGruesa = false;
    UnaHoraMasActual = false;
    AnchoSuperficie = AltoSuperficie = 0;
    EscalaPlantilla = 1.0;
    MargenIzquierdo = 50;
    MargenSuperior = 230;
    MargenInferior = 80;
    AnchoUtil = AltoUtil = 0;
    AvisoCapa = nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DXFTaller.h"
#include "drawing/LineasPropias.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "data/Datos.h"
#include "data/Diseno.h"
#include "data/Escritura.h"
#include "data/Mensajes.h"
#include "drawing/ContornosTexto.h"
#include "drawing/DXFTallerFichero.h"
#include "drawing/DibujoInterno.h"
#include "drawing/FicheroMemoria.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaEstilo.h"
#include "data/Analematico.h"
#include "drawing/DibujoPlano.h"
#include "formulas/formulas.h"
#include "dl_dxf.h"
#include "dl_writer_ascii.h"

namespace {
constexpr double MmPorUnidad = 1.0 / Plantilla::UnidadesPorMm;

// The template target draws in face units, y downwards from the frame's top-left corner; this
// canvas keeps its lines unrounded, as millimetres from the bottom-left corner, y upwards.
class TLienzoTaller : public TLienzo {
public:
    TLienzoTaller(TDibujoTaller& d, double anchoUnidades, double altoUnidades)
        : d_(d), ancho_(anchoUnidades), alto_(altoUnidades) {}

    // The layer of the drawing that starts (TContextoDibujo::avisoCapa).
    void PonCapaDibujo(const std::string& capa) {
        FinCurva();
        capaDibujo_ = capa;
    }

    void PonAnchoPluma(int ancho) override { anchoPluma_ = ancho; }
    void PonColorPluma(TColor color) override { color_ = color; }
    void PonEstiloPluma(EEstiloPluma) override {}
    int AnchoPluma() const override { return anchoPluma_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor) override {}
    void PonTamanoLetra(int puntos) override { letra_ = puntos; }
    void PonTamanoLetraReal(double puntos) override { letra_ = puntos; }
    void Linea(int x1, int y1, int x2, int y2) override { LineaReal(x1, y1, x2, y2); }
    void Rectangulo(int, int, int, int) override {}

    void LineaReal(double x1, double y1, double x2, double y2) override {
        if (!AcotaSegmento(x1, y1, x2, y2, 0.0, ancho_, 0.0, alto_)) return;
        const TPuntoMm a = Mm(x1, y1), b = Mm(x2, y2);
        const char* capa = CapaDeLinea();
        // The frame's edge is the cut: nothing else may lie on it (the centre cross's arm).
        if (capa != CapaTaller::Marco && EnBorde(a, b)) return;
        if (abierta_ && capa == capaActual_ && Cerca(a, actual_.puntos.back())) {
            Anade(b);
            return;
        }
        FinCurva();
        actual_ = TPolilineaTaller{capa, {a}, false};
        capaActual_ = capa;
        abierta_ = true;
        Anade(b);
    }

    void FinCurva() override {
        if (!abierta_) return;
        abierta_ = false;
        std::vector<TPuntoMm>& p = actual_.puntos;
        if (p.size() >= 4 && Cerca(p.front(), p.back())) {
            p.pop_back();
            actual_.cerrada = true;
        }
        if (p.size() < 2) return;
        if (!vistas_.insert(Clave(actual_)).second) return;
        d_.lineas.push_back(std::move(actual_));
    }

    void Texto(int x, int y, const std::string& texto) override {
        FinCurva();
        const double em = Plantilla::AltoLetra(letra_) * MmPorUnidad;
        const char* capa = capaDibujo_ == "rotulos" ? CapaTaller::Rotulos : CapaTaller::Numeros;
        TTextoTaller t = TextoTaller(capa, x * MmPorUnidad, y * MmPorUnidad, em, alto_ * MmPorUnidad, texto);
        TPuntoMm& p = t.punto;
        const double alto = t.alto;
        // A number the template lets run over the edge is moved onto the dial: the cut piece
        // has nothing beyond its frame. Widths as wide as any reader's letters.
        const double ancho = 0.75 * em * static_cast<double>(texto.size());
        if (ancho > d_.anchoMm || alto > d_.altoMm) return;
        p.x = std::clamp(p.x, 0.0, d_.anchoMm - ancho);
        p.y = std::clamp(p.y, 0.0, d_.altoMm - alto);
        const std::string clave = std::string(capa) + texto + Redondo(p.x) + Redondo(p.y);
        if (!textosVistos_.insert(clave).second) return;
        d_.textos.push_back(std::move(t));
    }

private:
    TPuntoMm Mm(double x, double y) const { return {x * MmPorUnidad, (alto_ - y) * MmPorUnidad}; }
    bool EnBorde(const TPuntoMm& a, const TPuntoMm& b) const {
        const double m = DXFTaller::Minimo;
        for (double borde : {0.0, d_.anchoMm})
            if (std::fabs(a.x - borde) < m && std::fabs(b.x - borde) < m) return true;
        for (double borde : {0.0, d_.altoMm})
            if (std::fabs(a.y - borde) < m && std::fabs(b.y - borde) < m) return true;
        return false;
    }
    static bool Cerca(const TPuntoMm& a, const TPuntoMm& b) {
        return std::fabs(a.x - b.x) < DXFTaller::Minimo && std::fabs(a.y - b.y) < DXFTaller::Minimo;
    }
    // A vertex within Minimo of the last one kept adds nothing but a zero-length segment.
    void Anade(const TPuntoMm& p) {
        if (!Cerca(p, actual_.puntos.back())) actual_.puntos.push_back(p);
    }
    const char* CapaDeLinea() const {
        if (capaDibujo_ == "marco") return CapaTaller::Marco;
        if (capaDibujo_ == "fechas") return CapaTaller::Fechas;
        if (capaDibujo_ == "horas") return CapaTaller::TiempoMedio;
        if (capaDibujo_ == "rotulos") return CapaTaller::Rotulos;
        if (capaDibujo_ == "italicas") return CapaTaller::Italicas;
        if (capaDibujo_ == "babilonicas") return CapaTaller::Babilonicas;
        if (capaDibujo_ == "temporarias") return CapaTaller::Temporarias;
        if (capaDibujo_ == "fechas propias") return CapaTaller::FechasPropias;
        if (capaDibujo_ == "horas solares") return color_ == Colores::Azul ? CapaTaller::Fracciones : CapaTaller::Horas;
        if (capaDibujo_ == "subestilo") return CapaTaller::Subestilo;
        return CapaTaller::Estilo;
    }
    static std::string Redondo(double v) {
        char b[32];
        std::snprintf(b, sizeof b, ";%.0f", std::nearbyint(v / DXFTaller::Minimo));
        return b;
    }
    // The same vertices on the same layer, either way round, are one entity.
    static std::string Clave(const TPolilineaTaller& l) {
        std::string ida = l.capa + (l.cerrada ? "#c" : "#a"), vuelta = ida;
        for (const TPuntoMm& p : l.puntos) ida += Redondo(p.x) + Redondo(p.y);
        for (auto i = l.puntos.rbegin(); i != l.puntos.rend(); ++i) vuelta += Redondo(i->x) + Redondo(i->y);
        return std::min(ida, vuelta);
    }

    TDibujoTaller& d_;
    double ancho_, alto_;
    std::string capaDibujo_;
    int anchoPluma_ = 1;
    TColor color_ = Colores::Negro;
    double letra_ = 8;
    bool abierta_ = false;
    const char* capaActual_ = nullptr;
    TPolilineaTaller actual_;
    std::set<std::string> vistas_, textosVistos_;
};
}  // namespace

const std::vector<TCapaTaller>& CapasTaller() {
    // The screen's colours where they are the layer's own (the silver frame, red hours, blue
    // marks between them, black date lines), and a colour of its own for every other layer,
    // so that a laser maps one colour to one operation.
    static const std::vector<TCapaTaller> capas = {
        {CapaTaller::Marco, Colores::Plata, 9},
        {CapaTaller::Horas, Colores::Rojo, 1},
        {CapaTaller::Fracciones, Colores::Azul, 5},
        {CapaTaller::Fechas, Colores::Negro, 7},
        {CapaTaller::TiempoMedio, TColor{255, 0, 255}, 6},
        {CapaTaller::Numeros, TColor{255, 127, 0}, 30},
        {CapaTaller::Rotulos, TColor{0, 63, 255}, 160},
        {CapaTaller::Estilo, TColor{0, 255, 255}, 4},
        {CapaTaller::Subestilo, TColor{128, 128, 128}, 8, true},
        {CapaTaller::Datos, TColor{51, 51, 51}, 250},
        // The lines dialists add, in their screen colours.
        {CapaTaller::Italicas, ColoresLineas::Italicas, 94}, {CapaTaller::Babilonicas, ColoresLineas::Babilonicas, 212},
        {CapaTaller::Temporarias, ColoresLineas::Temporarias, 32},
        {CapaTaller::FechasPropias, ColoresLineas::FechasPropias, 134},
    };
    return capas;
}

namespace {
// Two pieces of one line that meet end to end, going on the same way (a date line's halves at
// the substyle), become one polyline: a laser follows it without lifting.
void UnePiezas(TDibujoTaller& d) {
    auto cerca = [](const TPuntoMm& a, const TPuntoMm& b) {
        return std::fabs(a.x - b.x) < DXFTaller::Minimo && std::fabs(a.y - b.y) < DXFTaller::Minimo;
    };
    // The unit direction leaving the polyline at its start (or, `fin`, at its end).
    auto sale = [](const TPolilineaTaller& l, bool fin) {
        const TPuntoMm& a = fin ? l.puntos[l.puntos.size() - 1] : l.puntos[0];
        const TPuntoMm& b = fin ? l.puntos[l.puntos.size() - 2] : l.puntos[1];
        const double n = std::hypot(a.x - b.x, a.y - b.y);
        return TPuntoMm{(a.x - b.x) / n, (a.y - b.y) / n};
    };
    for (bool unida = true; unida;) {
        unida = false;
        for (std::size_t i = 0; i < d.lineas.size() && !unida; ++i) {
            TPolilineaTaller& a = d.lineas[i];
            if (a.cerrada || a.capa == std::string(CapaTaller::Marco)) continue;
            for (std::size_t j = i + 1; j < d.lineas.size() && !unida; ++j) {
                TPolilineaTaller& b = d.lineas[j];
                if (b.cerrada || b.capa != a.capa) continue;
                for (int k = 0; k < 4 && !unida; ++k) {
                    const bool finA = k & 1, finB = k & 2;
                    if (!cerca(finA ? a.puntos.back() : a.puntos.front(), finB ? b.puntos.back() : b.puntos.front())) continue;
                    const TPuntoMm u = sale(a, finA), v = sale(b, finB);
                    // leaving a, the line goes on into b: their directions opposite at the join
                    if (u.x * v.x + u.y * v.y > -0.9) continue;
                    if (!finA) std::reverse(a.puntos.begin(), a.puntos.end());
                    if (finB) std::reverse(b.puntos.begin(), b.puntos.end());
                    a.puntos.insert(a.puntos.end(), b.puntos.begin() + 1, b.puntos.end());
                    d.lineas.erase(d.lineas.begin() + static_cast<std::ptrdiff_t>(j));
                    unida = true;
                }
            }
        }
    }
}

// A closed mark on ESTILO, when all of it lies on the face.
void Marca(TDibujoTaller& d, std::vector<TPuntoMm> puntos) {
    for (const TPuntoMm& p : puntos)
        if (!(p.x >= 0.0 && p.x <= d.anchoMm && p.y >= 0.0 && p.y <= d.altoMm)) return;
    d.lineas.push_back({CapaTaller::Estilo, std::move(puntos), true});
}

// The style's root (a triangle pointing at it) and the support's foot (a circle) on ESTILO,
// and the design's data on DATOS, below the face.
void MarcasYDatos(TDibujoTaller& d, const TContextoDibujo& c) {
    const double r = std::clamp(0.01 * std::min(d.anchoMm, d.altoMm), 1.5, 10.0);
    double gnomonCm = 0.0;
    try {
        const TTrianguloEstilo t = TrianguloEstilo(c.reloj, c.mundo);
        gnomonCm = t.estilo / 10.0;
        const double H = d.altoMm;
        const TPuntoMm pie{t.pieX, H - t.pieY};
        std::vector<TPuntoMm> circulo;
        for (int k = 0; k < 32; ++k)
            circulo.push_back({pie.x + r * std::cos(k * M_PI / 16.0), pie.y + r * std::sin(k * M_PI / 16.0)});
        Marca(d, std::move(circulo));
        TPuntoMm raiz{d.anchoMm / 2.0, H};
        bool hayRaiz = true;
        if (EsPlanoGeneral(c.reloj, c.mundo)) {
            const TEjesPlano e = EjesPlano({c.reloj.Latitud, c.reloj.Declinacion, GradosARad(c.mundo.Inclinacion)});
            double sx = e.estilo.este * e.derecha.este + e.estilo.norte * e.derecha.norte + e.estilo.arriba * e.derecha.arriba;
            const double sy = e.estilo.este * e.abajo.este + e.estilo.norte * e.abajo.norte + e.estilo.arriba * e.abajo.arriba;
            if (c.mundo.Sur) sx = -sx;
            const double n = std::hypot(sx, sy);
            hayRaiz = !e.paralelo && n > 0.0;
            if (hayRaiz) raiz = {t.pieX - sx / n * t.subestilo, H - (t.pieY - sy / n * t.subestilo)};
        }
        // Its tip on the root, the rest on the face below it.
        if (hayRaiz && std::isfinite(raiz.x) && std::isfinite(raiz.y))
            Marca(d, {raiz, {raiz.x - r, raiz.y - 1.8 * r}, {raiz.x + r, raiz.y - 1.8 * r}});
    } catch (const EFalloDibujo&) {
        // a plane the sun never lights has no style to mark
    }
    const double alto = std::max(3.0, 0.5 * r * 2.0);
    double y = -2.0 * alto;
    for (const std::string& l : LineasDatosReloj(c.reloj, c.mundo, gnomonCm)) {
        d.textos.push_back({CapaTaller::Datos, {0.0, y}, alto, l});
        y -= 1.6 * alto;
    }
}
}  // namespace

bool DibujaTaller(TDibujoTaller& dibujo, TContextoDibujo& contexto) {
    const double anchura = contexto.reloj.Anchura, altura = contexto.reloj.Altura;
    if (!TamanoPlantillaValido(anchura, altura)) return false;
    dibujo = TDibujoTaller{};
    const double w = std::lround(anchura * Plantilla::UnidadesPorCm);
    const double h = std::lround(altura * Plantilla::UnidadesPorCm);
    dibujo.anchoMm = w * MmPorUnidad;
    dibujo.altoMm = h * MmPorUnidad;
    dibujo.contornos = contexto.mundo.Contornos;
    TLienzoTaller lienzo(dibujo, w, h);
    contexto.destino = EDestino::Plantilla;
    contexto.dispositivos.lienzo = &lienzo;
    // The labels are always part of the workshop drawing, whatever the window shows.
    contexto.mundo.Rotulos = true;
    const auto aviso = contexto.avisoCapa;
    contexto.avisoCapa = [&lienzo, aviso](const std::string& capa) {
        lienzo.PonCapaDibujo(capa);
        if (aviso) aviso(capa);
    };
    const bool hecho = DibujaReloj(contexto);
    lienzo.FinCurva();
    if (hecho) UnePiezas(dibujo);
    if (hecho && !EsAnalematico(contexto.mundo)) MarcasYDatos(dibujo, contexto);
    contexto.avisoCapa = aviso;
    contexto.dispositivos.lienzo = nullptr;
    return hecho;
}

namespace {
// A text as DXF writes it whatever the reader's code page: every letter beyond ASCII as \U+XXXX.
std::string TextoDXF(const std::string& t) {
    const std::u32string u = QString::fromStdString(t).toStdU32String();
    std::string s;
    for (char32_t c : u) {
        if (c >= 0x20 && c < 0x7f) {
            s += static_cast<char>(c);
        } else if (c >= 0x80 && c <= 0xFFFF) {
            char b[16];
            std::snprintf(b, sizeof b, "\\U+%04X", static_cast<unsigned>(c));
            s += b;
        }
    }
    return s;
}
}  // namespace

TTextoTaller TextoTaller(const char* capa, double x, double y, double alturaLetra, double altoMm, const std::string& texto) {
    // As the SVG sets it: the baseline at 0.93 of the letters' size below the top, capitals
    // about 0.73 of it high.
    return TTextoTaller{capa, {x, altoMm - (y + 0.93 * alturaLetra)}, Plantilla::Mayusculas * alturaLetra, texto};
}

std::string DXFDeTaller(const TDibujoTaller& d, const std::vector<TCapaTaller>& todas) {
    // The layers of the lines dialists add are there only when the drawing has them: every
    // other file stays as it was.
    std::vector<TCapaTaller> capas;
    for (const TCapaTaller& c : todas) {
        const std::string n = c.nombre;
        const bool propia = n == CapaTaller::Italicas || n == CapaTaller::Babilonicas || n == CapaTaller::Temporarias ||
                            n == CapaTaller::FechasPropias;
        const bool usada = std::any_of(d.lineas.begin(), d.lineas.end(), [&](const TPolilineaTaller& l) { return l.capa == n; });
        if (!propia || usada) capas.push_back(c);
    }
    // dxflib writes to a named file only, and checks none of its writes: a private file holds
    // it while it is made, and only a whole drawing counts.
    const TFicheroMemoria fichero(MensajeTaller::Dxf);
    {
        DL_Dxf dxf;
        const DL_Codes::version version = DL_Codes::AC1015;
        DL_WriterA* dw = dxf.out(fichero.Ruta().c_str(), version);
        if (!dw) throw EErrorES(MensajeTaller::Dxf);
        dxf.writeHeader(*dw);
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, 4);
        dw->dxfString(9, "$MEASUREMENT");
        dw->dxfInt(70, 1);
        dw->dxfString(9, "$EXTMIN");
        dw->dxfReal(10, d.origen.x);
        dw->dxfReal(20, d.origen.y);
        dw->dxfReal(30, 0.0);
        dw->dxfString(9, "$EXTMAX");
        dw->dxfReal(10, d.origen.x + d.anchoMm);
        dw->dxfReal(20, d.origen.y + d.altoMm);
        dw->dxfReal(30, 0.0);
        dw->sectionEnd();

        dw->sectionTables();
        dxf.writeVPort(*dw);
        dw->tableLinetypes(4);
        dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        // 6 mm dashes, 3 mm gaps: the substyle as the SVG dashes it, not a line to engrave.
        double rayas[2] = {6.0, -3.0};
        dxf.writeLinetype(*dw, DL_LinetypeData("DASHED", "Dashed __  __  __", 0, 2, 9.0, rayas));
        dw->tableEnd();
        dw->tableLayers(static_cast<int>(capas.size()) + 1);
        dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0x000000, -3, "CONTINUOUS"));
        for (const TCapaTaller& c : capas) {
            const int rgb = (c.color.r << 16) | (c.color.g << 8) | c.color.b;
            dxf.writeLayer(*dw, DL_LayerData(c.nombre, 0), DL_Attributes("", c.aci, rgb, -3, c.rayas ? "DASHED" : "CONTINUOUS"));
        }
        dw->tableEnd();
        dw->tableStyle(1);
        dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(1);
        dxf.writeAppid(*dw, "ACAD");
        dw->tableEnd();
        dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
        dxf.writeBlockRecord(*dw);
        dw->tableEnd();
        dw->sectionEnd();

        dw->sectionBlocks();
        dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Model_Space");
        dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Paper_Space");
        dw->sectionEnd();

        dw->sectionEntities();
        for (const TPolilineaTaller& l : d.lineas) {
            for (const TPuntoMm& p : l.puntos) {
                Finito(p.x);
                Finito(p.y);
            }
            const DL_Attributes a(l.capa, 256, -1, "BYLAYER", 1.0);
            dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(l.puntos.size()), 0, 0, l.cerrada ? 1 : 0), a);
            for (const TPuntoMm& p : l.puntos) dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
            dxf.writePolylineEnd(*dw);
        }
        for (const TTextoTaller& t : d.textos) {
            const DL_Attributes a(t.capa, 256, -1, "BYLAYER", 1.0);
            if (d.contornos) {
                for (const auto& c : ContornosTexto(t.texto, t.alto)) {
                    dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(c.size()), 0, 0, 1), a);
                    for (const TPuntoContorno& p : c)
                        dxf.writeVertex(*dw, DL_VertexData(Finito(t.punto.x + p.x), Finito(t.punto.y - p.y), 0.0, 0.0));
                    dxf.writePolylineEnd(*dw);
                }
                continue;
            }
            dxf.writeText(*dw, DL_TextData(t.punto.x, t.punto.y, 0.0, 0.0, 0.0, 0.0, t.alto, 1.0, 0, 0, 0, TextoDXF(t.texto),
                                           "Standard", 0.0),
                          a);
        }
        dw->sectionEnd();
        // No OBJECTS section: dxflib's own gives its dictionaries owners that do not exist,
        // which every reader then has to mend; the section is optional.
        dw->dxfEOF();
        dw->close();
        delete dw;
    }
    std::string bytes = fichero.Lee();
    const std::string fin = "\n  0\nEOF\n";
    if (bytes.size() < fin.size() || bytes.compare(bytes.size() - fin.size(), fin.size(), fin) != 0)
        throw EErrorES(fichero.Falta(bytes, "el DXF no se ha podido preparar entero"));
    return bytes;
}

bool HazDXFTaller(const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace) {
    // Like the template, an output of its own: the design keeps the last screen or page frame.
    TContextoDibujo contexto = ContextoDibujo(diseno, EDestino::Plantilla, TDispositivos{}, enlace);
    TDibujoTaller dibujo;
    try {
        if (!DibujaTaller(dibujo, contexto)) return false;
    } catch (const EFalloDibujo& e) {
        MuestraMensaje(e.what());
        return false;
    }
    bytes = DXFDeTaller(dibujo);
    return true;
}

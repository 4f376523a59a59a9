// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ModeloSTL.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "data/DatosMundo.h"
#include "data/Diseno.h"
#include "data/Escritura.h"
#include "data/Mensajes.h"
#include "drawing/ContornosTexto.h"
#include "drawing/DXFTaller.h"
#include "drawing/DibujoInterno.h"
#include "drawing/DibujoPlano.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaEstilo.h"
#include "formulas/formulas.h"
#include "Version.h"

namespace {
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// The model's vertices of a point of the face: on the top, on a groove's floor, on the bottom.
struct TInfoVertice {
    int arriba = -1, surco = -1, fondo = -1;
};
// How deep in the nest of outlines a triangle lies: 0 outside the plate, odd the plate's top,
// even the floor of a groove.
struct TInfoCara {
    int nivel = -1;
};
using Vb = CGAL::Triangulation_vertex_base_with_info_2<TInfoVertice, K>;
using Fbi = CGAL::Triangulation_face_base_with_info_2<TInfoCara, K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K, Fbi>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

// Clipper's integers: a micrometre each.
constexpr double Unidades = 1000.0;

ClipperLib::IntPoint Entero(double x, double y) {
    return {static_cast<ClipperLib::cInt>(std::llround(Finito(x) * Unidades)),
            static_cast<ClipperLib::cInt>(std::llround(Finito(y) * Unidades))};
}

// Each region from `inicio` outwards gets its depth in the nest, one more across each kept edge.
void MarcaNiveles(CDT& cdt) {
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info().nivel = -1;
    std::list<CDT::Edge> borde;
    auto inunda = [&](CDT::Face_handle inicio, int nivel) {
        if (inicio->info().nivel != -1) return;
        std::list<CDT::Face_handle> cola{inicio};
        while (!cola.empty()) {
            CDT::Face_handle f = cola.front();
            cola.pop_front();
            if (f->info().nivel != -1) continue;
            f->info().nivel = nivel;
            for (int i = 0; i < 3; ++i) {
                CDT::Face_handle n = f->neighbor(i);
                if (n->info().nivel != -1) continue;
                if (cdt.is_constrained(CDT::Edge(f, i))) borde.push_back(CDT::Edge(f, i));
                else cola.push_back(n);
            }
        }
    };
    inunda(cdt.infinite_face(), 0);
    while (!borde.empty()) {
        const CDT::Edge e = borde.front();
        borde.pop_front();
        CDT::Face_handle n = e.first->neighbor(e.second);
        if (n->info().nivel == -1) inunda(n, e.first->info().nivel + 1);
    }
}

std::array<double, 3> Resta(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
std::array<double, 3> Cruz(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

void Pon32(std::string& s, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}
void PonReal(std::string& s, double v) { Pon32(s, std::bit_cast<std::uint32_t>(static_cast<float>(v))); }
}  // namespace

TSolido PlacaGrabada(const TDibujoTaller& d, double grosor, double profundidad) {
    using namespace ClipperLib;
    const double W = d.anchoMm, H = d.altoMm, m = ModeloSTL::MargenSurco;
    // The lines as grooves with round ends, the frame aside: it is the plate's own edge.
    ClipperOffset ensancha(2.0, 0.01 * Unidades);
    for (const TPolilineaTaller& l : d.lineas) {
        if (l.capa == std::string(CapaTaller::Marco)) continue;
        Path p;
        for (const TPuntoMm& q : l.puntos) p.push_back(Entero(q.x, q.y));
        ensancha.AddPath(p, jtRound, l.cerrada ? etClosedLine : etOpenRound);
    }
    Paths surcos;
    ensancha.Execute(surcos, ModeloSTL::AnchoSurco / 2.0 * Unidades);
    // The glyphs filled, each as its font winds it, before they meet the grooves.
    Paths letras;
    for (const TTextoTaller& t : d.textos)
        for (const auto& c : ContornosTexto(t.texto, t.alto)) {
            Path p;
            for (const TPuntoContorno& q : c) p.push_back(Entero(t.punto.x + q.x, t.punto.y - q.y));
            letras.push_back(std::move(p));
        }
    Clipper uneLetras;
    uneLetras.AddPaths(letras, ptSubject, true);
    Paths letrasLlenas;
    uneLetras.Execute(ctUnion, letrasLlenas, pftNonZero, pftNonZero);
    Clipper une;
    une.AddPaths(surcos, ptSubject, true);
    une.AddPaths(letrasLlenas, ptSubject, true);
    Paths grabado;
    une.Execute(ctUnion, grabado, pftNonZero, pftNonZero);
    // Clear of the plate's sides, so that no groove opens a side.
    Clipper dentro;
    dentro.StrictlySimple(true);
    dentro.AddPaths(grabado, ptSubject, true);
    dentro.AddPath(Path{Entero(m, m), Entero(W - m, m), Entero(W - m, H - m), Entero(m, H - m)}, ptClip, true);
    Paths piezas;
    dentro.Execute(ctIntersection, piezas, pftNonZero, pftNonZero);

    CDT cdt;
    const CDT::Vertex_handle esquinas[4] = {cdt.insert(K::Point_2(0, 0)), cdt.insert(K::Point_2(W, 0)),
                                            cdt.insert(K::Point_2(W, H)), cdt.insert(K::Point_2(0, H))};
    for (int i = 0; i < 4; ++i) cdt.insert_constraint(esquinas[i], esquinas[(i + 1) % 4]);
    for (const Path& p : piezas) {
        if (p.size() < 3) continue;
        std::vector<K::Point_2> puntos;
        for (const IntPoint& q : p) puntos.emplace_back(q.X / Unidades, q.Y / Unidades);
        cdt.insert_constraint(puntos.begin(), puntos.end(), true);
    }
    MarcaNiveles(cdt);

    TSolido s;
    const double arriba = grosor, suelo = grosor - profundidad;
    auto vertice = [&](CDT::Vertex_handle v, int TInfoVertice::*cual, double z) {
        int& i = v->info().*cual;
        if (i < 0) {
            i = static_cast<int>(s.vertices.size());
            s.vertices.push_back({v->point().x(), v->point().y(), z});
        }
        return i;
    };
    auto plano = [](int nivel) { return nivel % 2 == 1; };
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        const int nivel = f->info().nivel;
        if (nivel <= 0) continue;
        const bool cara = plano(nivel);
        int TInfoVertice::*cual = cara ? &TInfoVertice::arriba : &TInfoVertice::surco;
        const double z = cara ? arriba : suelo;
        s.triangulos.push_back({vertice(f->vertex(0), cual, z), vertice(f->vertex(1), cual, z), vertice(f->vertex(2), cual, z)});
        if (!cara) continue;
        // Down from each edge of the top to a groove's floor, or to the bottom at the sides.
        for (int i = 0; i < 3; ++i) {
            const int otro = f->neighbor(i)->info().nivel;
            if (otro > 0 && plano(otro)) continue;
            const CDT::Vertex_handle a = f->vertex(CDT::ccw(i)), b = f->vertex(CDT::cw(i));
            const int ta = vertice(a, &TInfoVertice::arriba, arriba), tb = vertice(b, &TInfoVertice::arriba, arriba);
            int TInfoVertice::*abajo = otro > 0 ? &TInfoVertice::surco : &TInfoVertice::fondo;
            const double zb = otro > 0 ? suelo : 0.0;
            const int ba = vertice(a, abajo, zb), bb = vertice(b, abajo, zb);
            s.triangulos.push_back({tb, ta, ba});
            s.triangulos.push_back({tb, ba, bb});
        }
    }
    const int f0 = vertice(esquinas[0], &TInfoVertice::fondo, 0.0), f1 = vertice(esquinas[1], &TInfoVertice::fondo, 0.0),
              f2 = vertice(esquinas[2], &TInfoVertice::fondo, 0.0), f3 = vertice(esquinas[3], &TInfoVertice::fondo, 0.0);
    s.triangulos.push_back({f0, f3, f2});
    s.triangulos.push_back({f0, f2, f1});
    return s;
}

TSolido Gnomon(const TTrianguloEstilo& t, std::array<double, 2> raiz, std::array<double, 2> pie, double grosor, double z0) {
    const double dx = pie[0] - raiz[0], dy = pie[1] - raiz[1];
    const double largo = std::hypot(dx, dy);
    if (!(largo > 0.0)) throw EFalloCalculo();
    const double nx = -dy / largo * grosor / 2.0, ny = dx / largo * grosor / 2.0;
    TSolido s;
    for (double lado : {1.0, -1.0}) {
        s.vertices.push_back({raiz[0] + lado * nx, raiz[1] + lado * ny, z0});
        s.vertices.push_back({pie[0] + lado * nx, pie[1] + lado * ny, z0});
        s.vertices.push_back({pie[0] + lado * nx, pie[1] + lado * ny, z0 + t.soporte});
    }
    // C, F, T on one side (0, 1, 2) and the other (3, 4, 5): two triangles and three sides.
    s.triangulos = {{0, 1, 2}, {3, 5, 4}, {0, 3, 4}, {0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 3}, {2, 3, 0}};
    // Turned outwards: the prism is convex, so outwards is away from its centre.
    std::array<double, 3> centro{0, 0, 0};
    for (const auto& v : s.vertices)
        for (int k = 0; k < 3; ++k) centro[k] += v[k] / 6.0;
    for (auto& tr : s.triangulos) {
        const auto n = Cruz(Resta(s.vertices[tr[1]], s.vertices[tr[0]]), Resta(s.vertices[tr[2]], s.vertices[tr[0]]));
        const auto r = Resta(s.vertices[tr[0]], centro);
        if (n[0] * r[0] + n[1] * r[1] + n[2] * r[2] < 0.0) std::swap(tr[1], tr[2]);
    }
    for (const auto& v : s.vertices)
        for (double c : v) Finito(c);
    return s;
}

std::string BytesSTL(const std::vector<TSolido>& solidos) {
    // Not "solid...": readers take a header that starts so for a text file.
    std::string b = "ORVANTO " ORVANTO_VERSION " STL binario, mm: placa grabada y gnomon";
    b.resize(80, ' ');
    std::size_t n = 0;
    for (const TSolido& s : solidos) n += s.triangulos.size();
    Pon32(b, static_cast<std::uint32_t>(n));
    for (const TSolido& s : solidos)
        for (const auto& tr : s.triangulos) {
            // The normal of the corners as the file holds them, in single precision: through a
            // volatile float, since GCC 12's -O3 kept the doubles, and a reader's check of a
            // sliver's normal then disagreed with the file.
            std::array<std::array<double, 3>, 3> v;
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j) {
                    volatile float f = static_cast<float>(s.vertices[tr[k]][j]);
                    v[k][j] = f;
                }
            auto normal = Cruz(Resta(v[1], v[0]), Resta(v[2], v[0]));
            const double l = std::hypot(normal[0], normal[1], normal[2]);
            for (double c : normal) PonReal(b, l > 0.0 ? c / l : 0.0);
            for (int k = 0; k < 3; ++k)
                for (double c : s.vertices[tr[k]]) PonReal(b, c);
            b += std::string(2, '\0');
        }
    return b;
}

bool HazSTL(const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace) {
    if (diseno.mundo.Tipo == TipoReloj::Analematico) {
        MuestraMensaje(MensajeSTL::Analematico);
        return false;
    }
    TContextoDibujo contexto = ContextoDibujo(diseno, EDestino::Plantilla, TDispositivos{}, enlace);
    TDibujoTaller dibujo;
    TCara cara;
    TTrianguloEstilo t;
    std::array<double, 2> raiz{}, pie{};
    try {
        if (!DibujaTaller(dibujo, contexto)) return false;
        // The style's triangle; a style parallel to the plane has none, and is refused so.
        if (!DibujaCaraEstilo(cara, diseno.reloj, diseno.mundo, &t)) return false;
        const double H = dibujo.altoMm;
        pie = {t.pieX, H - t.pieY};
        if (EsPlanoGeneral(diseno.reloj, diseno.mundo)) {
            // The root, back up the substyle from the foot: the style seen on the face.
            const TEjesPlano e = EjesPlano({diseno.reloj.Latitud, diseno.reloj.Declinacion, GradosARad(diseno.mundo.Inclinacion)});
            double sx = e.estilo.este * e.derecha.este + e.estilo.norte * e.derecha.norte + e.estilo.arriba * e.derecha.arriba;
            const double sy = e.estilo.este * e.abajo.este + e.estilo.norte * e.abajo.norte + e.estilo.arriba * e.abajo.arriba;
            if (diseno.mundo.Sur) sx = -sx;
            const double l = Divide(t.subestilo, std::hypot(sx, sy));
            raiz = {t.pieX - sx * l, H - (t.pieY - sy * l)};
        } else {
            raiz = {dibujo.anchoMm / 2.0, H};
        }
        const double placa = diseno.mundo.GrosorPlaca > 0.0 ? diseno.mundo.GrosorPlaca : RangoMundo::GrosorPlacaPorDefecto;
        const double grosor = diseno.mundo.Grosor > 0.0 ? diseno.mundo.Grosor : ModeloSTL::GrosorGnomon;
        bytes = BytesSTL({PlacaGrabada(dibujo, placa, std::min(ModeloSTL::Profundidad, 0.4 * placa)),
                          Gnomon(t, raiz, pie, grosor, placa)});
    } catch (const EFalloDibujo& e) {
        MuestraMensaje(e.what());
        return false;
    }
    return true;
}

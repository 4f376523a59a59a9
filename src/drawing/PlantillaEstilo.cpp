// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PlantillaEstilo.h"

#include "data/Analematico.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Datos.h"
#include "data/Diseno.h"
#include "data/DatosMundo.h"
#include "data/Formato.h"
#include "data/Mensajes.h"
#include "drawing/DibujoInterno.h"
#include "drawing/TextosDibujo.h"
#include "drawing/DibujoPlano.h"
#include "formulas/formulas.h"
#include "formulas/hemisferio.h"

namespace {
using namespace Plantilla;


int U(double mm) { return static_cast<int>(std::lround(mm * UnidadesPorMm)); }
std::string Mm(double v) { return FormateaFijo(v, 2, 0) + " mm"; }

// Records the face and keeps the box of everything on it.
struct TCaraEnCurso {
    TCara& cara;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void Caja(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void Linea(double xa, double ya, double xb, double yb) {
        cara.trazos.Linea(U(xa), U(ya), U(xb), U(yb));
        Caja(U(xa), U(ya));
        Caja(U(xb), U(yb));
    }
    void Texto(double x, double y, int puntos, const std::string& t) {
        cara.trazos.PonTamanoLetra(puntos);
        cara.trazos.Texto(U(x), U(y), t);
        // As the template estimates a text's box.
        const double alto = AltoLetra(puntos);
        Caja(U(x), U(y));
        Caja(U(x) + static_cast<int>(std::lround(0.62 * alto * static_cast<double>(t.size()))),
             U(y) + static_cast<int>(std::lround(1.2 * alto)));
    }
    void Pluma(TColor color, double anchoMm) {
        cara.trazos.PonColorPluma(color);
        cara.trazos.PonAnchoPluma(U(anchoMm));
    }
};
}  // namespace

TTrianguloEstilo TrianguloEstilo(const TDatosReloj& r, const TDatosMundo& m) {
    TTrianguloEstilo t;
    const double ancho = 10.0 * r.Anchura;
    if (EsPlanoGeneral(r, m)) {
        // The plane as the dial's template lays it out at real size, in mm.
        const TPlanoDibujo p = PlanoDeDiseno(r, m, ancho, 10.0 * r.Altura);
        t.estilo = LongitudEstilo(p.ejes, p.d.altura);
        t.anguloEstilar = RadAGrados(p.ejes.estilar);
        t.subestilo = t.estilo * std::cos(p.ejes.estilar);
        t.soporte = p.d.altura;
        t.pieX = Hemisferio::XEnCara(p.d.pieX, ancho, m.Sur);
        t.pieY = p.d.pieY;
        return t;
    }
    const double e = r.AnguloEstilar, s = r.AnguloSubestilar;
    t.estilo = 10.0 * CalculaGnomon(r.Altura, r.Latitud);
    t.anguloEstilar = RadAGrados(e);
    t.subestilo = t.estilo * std::cos(e);
    t.soporte = t.estilo * std::sin(e);
    t.pieX = Hemisferio::XEnCara(ancho / 2.0 - t.subestilo * std::sin(s), ancho, m.Sur);
    t.pieY = t.subestilo * std::cos(s);
    return t;
}

bool DibujaCaraEstilo(TCara& cara, const TDatosReloj& reloj, const TDatosMundo& mundo, TTrianguloEstilo* triangulo) {
    const bool sur = mundo.Sur;
    if (EsAnalematico(mundo)) {
        MuestraMensaje(MensajePlantilla::EstiloAnalematico);
        return false;
    }
    if (!TamanoPlantillaValido(reloj.Anchura, reloj.Altura)) return false;
    const bool plano = EsPlanoGeneral(reloj, mundo);
    TTrianguloEstilo t;
    try {
        if (plano && EjesPlano({reloj.Latitud, reloj.Declinacion, GradosARad(mundo.Inclinacion)}).paralelo) {
            MuestraMensaje(MensajePlantilla::EstiloPlano);
            return false;
        }
        t = TrianguloEstilo(reloj, mundo);
    } catch (const EFalloCalculo&) {
        MuestraMensaje(MensajeDibujo::Calculo);
        return false;
    }
    if (!std::isfinite(t.estilo) || !(t.estilo > 0.0) || !std::isfinite(t.pieX) || !std::isfinite(t.pieY)) {
        MuestraMensaje(MensajeDibujo::Calculo);
        return false;
    }
    cara.trazos.Borra();
    cara.estilo = true;
    TCaraEnCurso f{cara};
    if (triangulo) *triangulo = t;
    const double m = MargenEstilo, letra = 10;
    const double cx = m, cy = m + t.soporte, fx = m + t.subestilo, fy = cy, tx = fx, ty = m;
    const double e = GradosARad(t.anguloEstilar);

    // The three sides, each in its own colour: the cut.
    f.Pluma(ColorEstilo::Subestilo, 0.1);
    f.Linea(cx, cy, fx, fy);
    f.Pluma(ColorEstilo::Soporte, 0.1);
    f.Linea(fx, fy, tx, ty);
    f.Pluma(ColorEstilo::Estilo, 0.1);
    f.Linea(cx, cy, tx, ty);

    // The stylar angle's arc at C and the square corner at F.
    f.Pluma(Colores::Negro, 0.1);
    const double radio = std::clamp(0.3 * t.subestilo, 8.0, 60.0);
    const int pasos = 48;
    for (int i = 0; i < pasos; ++i) {
        const double a = e * i / pasos, b = e * (i + 1) / pasos;
        f.Linea(cx + radio * std::cos(a), cy - radio * std::sin(a), cx + radio * std::cos(b), cy - radio * std::sin(b));
    }
    const double esquina = std::clamp(0.15 * std::min(t.subestilo, t.soporte), 1.0, 6.0);
    f.Linea(fx - esquina, fy, fx - esquina, fy - esquina);
    f.Linea(fx - esquina, fy - esquina, fx, fy - esquina);

    const double em = AltoLetra(letra) / UnidadesPorMm;
    const std::string angulo = FormateaFijo(t.anguloEstilar, 2, 0) + TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", " º"));
    f.Texto(cx + (radio + 2.0) * std::cos(e / 2.0), cy - (radio + 2.0) * std::sin(e / 2.0) - 0.6 * em, letra, angulo);
    f.Texto(cx - 3.0, cy + 2.0, letra, "C");
    f.Texto(fx - 1.0, fy + 2.0, letra, "F");
    f.Texto(tx + 2.0, ty - 0.6 * em, letra, "T");
    f.Texto(cx + t.subestilo / 2.0 - 25.0, cy + 2.0, letra, TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Subestilo %1"), {Mm(t.subestilo)}));
    f.Texto(fx + 3.0, fy - t.soporte / 2.0 - 0.6 * em, letra, TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Soporte %1"), {Mm(t.soporte)}));
    // Above the style's middle, clear of it.
    const double sx = (cx + tx) / 2.0, sy = (cy + ty) / 2.0;
    f.Texto(sx - 20.0 - 12.0 * std::sin(e), sy - 12.0 * std::cos(e) - em, letra, TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Estilo %1"), {Mm(t.estilo)}));

    // A 10 cm ruler under the triangle, mm ticks downwards.
    const double ry = cy + 12.0 + 1.5 * em;
    f.Pluma(Colores::Negro, 0.15);
    f.Linea(m, ry, m + ReglaLargo, ry);
    for (int mm = 0; mm <= static_cast<int>(ReglaLargo); ++mm) {
        const double largo = mm % 10 == 0 ? 4.0 : (mm % 5 == 0 ? 2.5 : 1.5);
        f.Linea(m + mm, ry, m + mm, ry + largo);
        if (mm % 10 == 0) f.Texto(m + mm - 0.8, ry + 4.5, 6, std::to_string(mm / 10));
    }
    f.Texto(m + ReglaLargo + 4.0, ry, 7, "10 cm");

    // What the maker needs to set it on the wall.
    const TTextosLeyenda leyenda = TextosLeyenda(t.estilo / 10.0, reloj.AnguloEstilar, reloj.AnguloSubestilar, sur);
    const std::vector<std::string> lineas = {
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Ángulo estilar, en C: %1"), {angulo}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Estilo, de C (la cruz del centro) a T (la punta): %1"), {Mm(t.estilo)}),
        plano ? TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Subestilo, de C a F sobre el plano del reloj: %1"), {Mm(t.subestilo)})
              : TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Subestilo, de C a F sobre la pared: %1"), {Mm(t.subestilo)}),
        plano ? TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Soporte, de F a T, perpendicular al plano: %1"), {Mm(t.soporte)})
              : TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Soporte, de F a T, perpendicular a la pared: %1"), {Mm(t.soporte)}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Pie F en el reloj, sobre la línea del subestilo:")),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "   a %1 del borde izquierdo del marco"), {Mm(t.pieX)}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "   y a %1 de su borde superior"), {Mm(t.pieY)}),
        leyenda.subestilar,
    };
    double y = ry + 12.0;
    for (const std::string& l : lineas) {
        f.Texto(m, y, 8, l);
        y += 4.2;
    }
    f.Pluma(Colores::Negro, 0.1);
    cara.ancho = f.x1;
    cara.alto = f.y1;
    cara.x0 = f.x0;
    cara.y0 = f.y0;
    cara.x1 = f.x1 + U(5.0);
    cara.y1 = f.y1 + U(5.0);
    cara.gnomonCm = t.estilo / 10.0;
    return true;
}


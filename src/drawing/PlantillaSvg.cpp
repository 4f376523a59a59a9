// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <QString>

#include "data/Formato.h"
#include "drawing/ContornosTexto.h"
#include "drawing/DibujoPlano.h"
#include "drawing/Lienzo.h"
#include "drawing/Plantilla.h"
#include "data/Analematico.h"
#include "drawing/TextosDibujo.h"
#include "Version.h"

namespace {
// Face units as mm, exactly: no floating point, no locale.
void AnadeMm(std::string& s, long long unidades) {
    static_assert(Plantilla::UnidadesPorMm == 100, "two decimals of mm");
    const unsigned long long a =
        unidades < 0 ? 0ULL - static_cast<unsigned long long>(unidades) : static_cast<unsigned long long>(unidades);
    char buf[32];
    char* p = buf + sizeof buf;
    const unsigned resto = static_cast<unsigned>(a % 100);
    if (resto != 0) {
        // Two digits, trailing zero dropped.
        if (resto % 10 != 0) *--p = static_cast<char>('0' + resto % 10);
        *--p = static_cast<char>('0' + resto / 10);
        *--p = '.';
    }
    unsigned long long e = a / 100;
    do {
        *--p = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e != 0);
    if (unidades < 0) *--p = '-';
    s.append(p, buf + sizeof buf);
}

std::string Mm(long long unidades) {
    std::string s;
    AnadeMm(s, unidades);
    return s;
}

std::string Color(TColor c) {
    static const char* hex = "0123456789abcdef";
    std::string s = "#";
    for (int v : {c.r, c.g, c.b}) {
        s += hex[(v >> 4) & 15];
        s += hex[v & 15];
    }
    return s;
}

// Text of the record made safe for XML: markup escaped, control characters dropped, the C1
// ones (U+0080..U+009F, from bytes the code page leaves undefined) included.
std::string Escapa(const std::string& t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const unsigned char d = i + 1 < t.size() ? static_cast<unsigned char>(t[i + 1]) : 0;
        if (c == 0xC2 && d >= 0x80 && d <= 0x9F) {
            ++i;
            continue;
        }
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            case '\'': s += "&apos;"; break;
            default:
                if (c >= 0x20 && c != 0x7f) s += static_cast<char>(c);
        }
    }
    return s;
}

// Consecutive lines with one pen that meet end to start make one path.
class TTrazador {
public:
    explicit TTrazador(std::string& o) : o_(o) {}
    void Linea(const TTrazo& t) {
        // A line onto its own start would paint a round dot.
        if (t.x1 == t.x2 && t.y1 == t.y2) return;
        const bool sigue = abierto_ && t.ancho == ancho_ && t.color == color_ && t.estilo == estilo_ &&
                           t.x1 == x_ && t.y1 == y_;
        if (!sigue) {
            Cierra();
            o_ += "<path d=\"M";
            AnadeMm(o_, t.x1);
            o_ += ' ';
            AnadeMm(o_, t.y1);
            abierto_ = true;
            ancho_ = t.ancho;
            color_ = t.color;
            estilo_ = t.estilo;
        }
        o_ += " L";
        AnadeMm(o_, t.x2);
        o_ += ' ';
        AnadeMm(o_, t.y2);
        x_ = t.x2;
        y_ = t.y2;
    }
    void Cierra() {
        if (!abierto_) return;
        o_ += "\" stroke=\"";
        o_ += Color(color_);
        o_ += "\" stroke-width=\"";
        AnadeMm(o_, ancho_ < 1 ? 1 : ancho_);
        o_ += '"';
        if (estilo_ == EEstiloPluma::PuntoRaya) o_ += " stroke-dasharray=\"6 2 1 2\"";
        if (estilo_ == EEstiloPluma::Raya) o_ += " stroke-dasharray=\"4 2\"";
        if (estilo_ == EEstiloPluma::Punto) o_ += " stroke-dasharray=\"1 2\"";
        o_ += "/>\n";
        abierto_ = false;
    }

private:
    std::string& o_;
    bool abierto_ = false;
    int ancho_ = 0, x_ = 0, y_ = 0;
    TColor color_;
    EEstiloPluma estilo_ = EEstiloPluma::Continua;
};
}  // namespace

std::string PlantillaSvg(const TCara& cara) {
    std::ostringstream o;
    const long long ancho = static_cast<long long>(cara.x1) - cara.x0;
    const long long alto = static_cast<long long>(cara.y1) - cara.y0;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << Mm(ancho) << "mm\" height=\""
      << Mm(alto) << "mm\" viewBox=\"" << Mm(cara.x0) << ' ' << Mm(cara.y0) << ' ' << Mm(ancho) << ' ' << Mm(alto)
      << "\">\n";
    const std::string lugar = LeeCadena(cara.reloj.Lugar);
    o << "<title>" << Escapa(TituloPlantilla(cara.estilo, lugar)) << "</title>\n";
    const std::string anchoCm = std::to_string(cara.ancho / Plantilla::UnidadesPorCm);
    const std::string altoCm = std::to_string(cara.alto / Plantilla::UnidadesPorCm);
    const std::string gnomon = FormateaFijo(cara.gnomonCm, 2, 0);
    std::string desc;
    if (cara.estilo)
        desc = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Triángulo del estilo a tamaño real, en mm: estilo, subestilo y soporte de un estilo de %1 cm, el de la ventana de parámetros (para la altura completa del reloj)."),
                           {gnomon});
    else if (EsAnalematico(cara.mundo))
        desc = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj analemático horizontal de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0), el centro de la elipse está en el centro del marco y el norte arriba. Gnomon: una varilla vertical de %3 cm, o una persona, en la marca del día."),
                           {anchoCm, altoCm, gnomon});
    else if (EsPlanoGeneral(cara.reloj, cara.mundo))
        // a tilted plane has its centre where its style meets it, not always on the top edge
        desc = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0). %3"),
                           {anchoCm, altoCm, QString::fromStdString(TextosPlano(cara.reloj, cara.mundo).estilo).simplified().toStdString()});
    else
        desc = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0) y el centro del reloj está en el centro de su borde superior. Gnomon: %3 cm, el de la ventana de parámetros (para la altura completa del reloj)."),
                           {anchoCm, altoCm, gnomon});
    o << "<desc>" << Escapa(desc) << "</desc>\n";
    o << "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    std::string cuerpo = o.str();
    cuerpo.reserve(cuerpo.size() + 40 * cara.trazos.Trazos().size());
    TTrazador trazador(cuerpo);
    for (const TTrazo& t : cara.trazos.Trazos()) {
        if (t.tipo == ETrazo::Linea) {
            trazador.Linea(t);
        } else if (t.tipo == ETrazo::Texto) {
            trazador.Cierra();
            // Canvas texts hang from their top-left corner; SVG sets them on the baseline.
            const double letra = Plantilla::AltoLetra(PuntosDe(t));
            const long long base = t.y1 + static_cast<long long>(0.93 * letra + 0.5);
            if (cara.mundo.Contornos && !cara.estilo) {
                // The glyphs' outlines, filled: what a laser engraves as drawn.
                const double mm = 1.0 / Plantilla::UnidadesPorMm;
                const double x0 = t.x1 * mm, y0 = (t.y1 + 0.93 * letra) * mm;
                std::string d;
                for (const auto& c : ContornosTexto(t.texto, Plantilla::Mayusculas * letra * mm)) {
                    for (std::size_t i = 0; i < c.size(); ++i) {
                        d += i == 0 ? (d.empty() ? "M" : " M") : " L";
                        d += FormateaFijo(x0 + c[i].x, 3, 0) + ' ' + FormateaFijo(y0 + c[i].y, 3, 0);
                    }
                    d += " Z";
                }
                if (!d.empty()) cuerpo += "<path d=\"" + d + "\" fill=\"" + Color(t.color) + "\" stroke=\"none\"/>\n";
                continue;
            }
            std::ostringstream texto;
            texto << "<text x=\"" << Mm(t.x1) << "\" y=\"" << Mm(base) << "\" font-family=\"DejaVu Sans, sans-serif\" "
                  << "font-size=\"" << Mm(static_cast<long long>(letra + 0.5)) << "\" fill=\"" << Color(t.color)
                  << "\" stroke=\"none\">" << Escapa(t.texto) << "</text>\n";
            cuerpo += texto.str();
        }
    }
    trazador.Cierra();
    cuerpo += "</g>\n</svg>\n";
    return cuerpo;
}

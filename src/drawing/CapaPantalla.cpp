// SPDX-License-Identifier: GPL-3.0-or-later
// The screen target's bitmap: its memory kept for the next one, and the pixels of the last
// drawing reused when a redraw only moves the frame or repaints the same last layers.
#include <QImage>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/DibujoInterno.h"
#include "drawing/LienzoPantalla.h"

namespace {
// The memory of the last screen bitmap that nobody holds any more, kept for the next one
// that fits: a large bitmap allocated afresh costs more than painting it, and a window being
// resized asks for a new size every time.
struct TMemoriaBitmap {
    void* datos = nullptr;
    std::size_t bytes = 0;
};
TMemoriaBitmap& Libre() {
    static TMemoriaBitmap libre;
    return libre;
}

// When the last copy of a bitmap goes: the larger memory is kept, the other freed.
void SueltaMemoria(void* info) {
    TMemoriaBitmap* m = static_cast<TMemoriaBitmap*>(info);
    TMemoriaBitmap& libre = Libre();
    if (m->bytes > libre.bytes) std::swap(*m, libre);
    std::free(m->datos);
    delete m;
}

// Memory for a bitmap. A large one is asked for in the processor's large pages where the
// system gives them: a new 59 MB bitmap is otherwise fifteen thousand page faults, each
// clearing 4 KB, before the first pixel is painted.
void* ReservaBitmap(std::size_t bytes) {
#if defined(__linux__)
    constexpr std::size_t Grande = std::size_t{2} << 20;
    if (bytes >= 2 * Grande) {
        const std::size_t redondo = (bytes + Grande - 1) / Grande * Grande;
        void* p = std::aligned_alloc(Grande, redondo);
        if (p) madvise(p, redondo, MADV_HUGEPAGE);
        return p;
    }
#endif
    return std::malloc(bytes);
}

QImage TomaBitmap(int ancho, int alto) {
    if (ancho < 1 || alto < 1) return {};
    const std::size_t fila = static_cast<std::size_t>(ancho) * 4;
    if (ancho > std::numeric_limits<int>::max() / 4 || fila > std::numeric_limits<std::size_t>::max() / alto)
        return {};
    const std::size_t bytes = fila * static_cast<std::size_t>(alto);
    auto* m = new TMemoriaBitmap;
    TMemoriaBitmap& libre = Libre();
    // Memory far larger than needed is left for a bitmap of its own size.
    if (libre.datos && libre.bytes >= bytes && libre.bytes / 4 <= bytes) {
        std::swap(*m, libre);
    } else {
        m->datos = ReservaBitmap(bytes);
        m->bytes = bytes;
        if (!m->datos) {
            delete m;
            return {};
        }
    }
    QImage imagen(static_cast<uchar*>(m->datos), ancho, alto, static_cast<qsizetype>(fila), QImage::Format_RGB32,
                  SueltaMemoria, m);
    if (imagen.isNull()) SueltaMemoria(m);  // a size the bitmap refuses never took it
    return imagen;
}

// The screen drawing is first taken down call by call, then painted. When a drawing's calls,
// moved by the frame's corner, are those of the last bitmap, and the edges of the bitmap cut
// them at the same places, the pixels are those of the last bitmap moved by whole pixels:
// aliased painting at whole coordinates does not depend on where it happens.
enum class EOrden : std::uint8_t { Ancho, Color, Estilo, Brocha, Letra, Linea, Rectangulo, Fondo, Texto, Recorte };

struct TOrden {
    EOrden tipo;
    int a = 0, b = 0, c = 0, d = 0;  // a corner or two, or the value set (a text's index in c)
    friend bool operator==(const TOrden&, const TOrden&) = default;
};

class TLienzoOrdenes : public TLienzo {
public:
    void PonAnchoPluma(int a) override {
        ancho_ = a;
        Pon(EOrden::Ancho, a);
    }
    void PonColorPluma(TColor c) override {
        color_ = c;
        Pon(EOrden::Color, c.r, c.g, c.b);
    }
    void PonEstiloPluma(EEstiloPluma e) override { Pon(EOrden::Estilo, static_cast<int>(e)); }
    int AnchoPluma() const override { return ancho_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor c) override {
        brocha_ = c;
        Pon(EOrden::Brocha, c.r, c.g, c.b);
    }
    void PonTamanoLetra(int p) override {
        letra_ = p;
        Pon(EOrden::Letra, p);
    }
    void Linea(int x1, int y1, int x2, int y2) override {
        pintado_ = true;
        Pon(EOrden::Linea, x1, y1, x2, y2);
    }
    void Rectangulo(int x1, int y1, int x2, int y2) override {
        // White on the white bitmap before anything else: a place of its own, no pixel changed.
        const bool fondo = !pintado_ && color_ == Colores::Blanco && brocha_ == Colores::Blanco;
        pintado_ = pintado_ || !fondo;
        Pon(fondo ? EOrden::Fondo : EOrden::Rectangulo, x1, y1, x2, y2);
    }
    void Texto(int x, int y, const std::string& t) override {
        pintado_ = true;
        textos.push_back(t);
        Pon(EOrden::Texto, x, y, static_cast<int>(textos.size() - 1));
    }
    int AnchoTexto(const std::string& t) const override {
        // Measured with the screen's letters on a bitmap of the same kind.
        if (!medida_) {
            medida_ = std::make_unique<TMedida>();
        }
        medida_->lienzo.PonTamanoLetra(letra_);
        return medida_->lienzo.AnchoTexto(t);
    }
    void Recorte(int x1, int y1, int x2, int y2) override {
        pintado_ = true;
        Pon(EOrden::Recorte, x1, y1, x2, y2);
    }

    // The coordinates made relative to (x, y).
    void Mueve(int x, int y) {
        for (TOrden& o : ordenes) {
            if (o.tipo == EOrden::Linea || o.tipo == EOrden::Rectangulo || o.tipo == EOrden::Recorte) {
                o.a -= x;
                o.b -= y;
                o.c -= x;
                o.d -= y;
            } else if (o.tipo == EOrden::Texto) {
                o.a -= x;
                o.b -= y;
            }
        }
    }

    std::vector<TOrden> ordenes;
    std::vector<std::string> textos;

private:
    void Pon(EOrden t, int a, int b = 0, int c = 0, int d = 0) { ordenes.push_back({t, a, b, c, d}); }
    struct TMedida {
        QImage imagen{1, 1, QImage::Format_RGB32};
        QPainter pintor{&imagen};
        TLienzoPintor lienzo{pintor};
    };
    mutable std::unique_ptr<TMedida> medida_;
    int ancho_ = 1, letra_ = 8;
    TColor color_ = Colores::Negro, brocha_ = Colores::Blanco;
    bool pintado_ = false;
};

// A rectangle as half-open intervals.
struct TZona {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const TZona&, const TZona&) = default;
    TZona Con(const TZona& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Vacia() const { return x1 <= x0 || y1 <= y0; }
};

// The calls painted on `lienzo` with the frame's corner at (x, y); returns the zone, relative
// to the corner, that holds every pixel they may have set.
TZona PintaOrdenes(const std::vector<TOrden>& ordenes, std::size_t desde, std::size_t hasta,
                   const std::vector<std::string>& textos, int x, int y, QPainter& pintor, TLienzoPantalla& lienzo) {
    constexpr int nada = std::numeric_limits<int>::max();
    TZona z{nada, nada, -nada, -nada};
    const auto cubre = [&z](int x0, int y0, int x1, int y1) {
        z.x0 = std::min(z.x0, x0);
        z.y0 = std::min(z.y0, y0);
        z.x1 = std::max(z.x1, x1);
        z.y1 = std::max(z.y1, y1);
    };
    int ancho = 1;
    for (std::size_t i = desde; i < hasta; ++i) {
        const TOrden& o = ordenes[i];
        switch (o.tipo) {
        case EOrden::Ancho:
            ancho = o.a;
            lienzo.PonAnchoPluma(o.a);
            break;
        case EOrden::Color: lienzo.PonColorPluma({o.a, o.b, o.c}); break;
        case EOrden::Estilo: lienzo.PonEstiloPluma(static_cast<EEstiloPluma>(o.a)); break;
        case EOrden::Brocha: lienzo.PonBrocha({o.a, o.b, o.c}); break;
        case EOrden::Letra: lienzo.PonTamanoLetra(o.a); break;
        case EOrden::Linea: {
            lienzo.Linea(o.a + x, o.b + y, o.c + x, o.d + y);
            // Round ends and joints reach half the pen beyond the points; a pixel more spare.
            const int m = std::max(ancho, 1) + 2;
            cubre(std::min(o.a, o.c) - m, std::min(o.b, o.d) - m, std::max(o.a, o.c) + m, std::max(o.b, o.d) + m);
            break;
        }
        case EOrden::Rectangulo: {
            lienzo.Rectangulo(o.a + x, o.b + y, o.c + x, o.d + y);
            const int m = std::max(ancho, 1) + 2;
            cubre(std::min(o.a, o.c) - m, std::min(o.b, o.d) - m, std::max(o.a, o.c) + m, std::max(o.b, o.d) + m);
            break;
        }
        case EOrden::Fondo: lienzo.Rectangulo(o.a, o.b, o.c, o.d); break;
        case EOrden::Texto: {
            const std::string& t = textos[static_cast<std::size_t>(o.c)];
            lienzo.Texto(o.a + x, o.b + y, t);
            // The box filled behind the text, and the letters' own height around it for any
            // stroke that leaves it.
            const int opciones = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
            const QRect caja = pintor.boundingRect(QRect(o.a, o.b, 0, 0), opciones, QString::fromStdString(t));
            const int m = pintor.fontMetrics().height() + 2;
            cubre(caja.left() - m, caja.top() - m, caja.left() + caja.width() + m, caja.top() + caja.height() + m);
            break;
        }
        case EOrden::Recorte:
            lienzo.Recorte(o.a + x, o.b + y, o.c + x, o.d + y);
            // A cut may let anything through: only a bitmap of the same place can be reused.
            cubre(-nada / 2, -nada / 2, nada / 2, nada / 2);
            break;
        }
    }
    lienzo.Vacia();
    return z;
}

// The last screen bitmap and the calls it was painted from.
struct TCapaPantalla {
    std::vector<TOrden> ordenes;
    std::vector<std::string> textos;
    TZona zona;          // relative to the frame's corner: every pixel the calls may set
    int x = 0, y = 0;    // the frame's corner on the bitmap
    QImage imagen;       // the bitmap, only read from
    long pintadas = 0, movidas = 0, selladas = 0;
    // The pixels set by the last lines of a drawing (calls `cola`, painted from pen `plumaCola`
    // with the frame's corner at colaX, colaY on a bitmap colaAncho x colaAlto), with their values.
    std::vector<TOrden> cola;
    TOrden plumaCola[3];
    int colaX = 0, colaY = 0, colaAncho = 0, colaAlto = 0;
    TZona zonaCola;
    std::vector<std::uint32_t> sellosXY, sellosValor;
};
TCapaPantalla& CapaPantalla() {
    static TCapaPantalla capa;
    return capa;
}

// The part of the kept bitmap that the new one of ancho x alto with the frame's corner at
// (x, y) takes as it is, relative to the corner; false when the new one must be painted.
bool ZonaReutilizable(const TCapaPantalla& k, const TLienzoOrdenes& r, int ancho, int alto, int x, int y,
                      TZona& comun) {
    if (k.imagen.isNull() || k.ordenes != r.ordenes || k.textos != r.textos) return false;
    const TZona antes{-k.x, -k.y, k.imagen.width() - k.x, k.imagen.height() - k.y};
    const TZona ahora{-x, -y, ancho - x, alto - y};
    const TZona& z = k.zona;
    // Each edge of a bitmap that cuts the calls cuts them at the same place in both.
    if (!(antes.x0 == ahora.x0 || (z.x0 >= antes.x0 && z.x0 >= ahora.x0))) return false;
    if (!(antes.y0 == ahora.y0 || (z.y0 >= antes.y0 && z.y0 >= ahora.y0))) return false;
    if (!(antes.x1 == ahora.x1 || (z.x1 <= antes.x1 && z.x1 <= ahora.x1))) return false;
    if (!(antes.y1 == ahora.y1 || (z.y1 <= antes.y1 && z.y1 <= ahora.y1))) return false;
    comun = z.Con(ahora);
    return true;
}

// The new bitmap white but for the zone (relative to the frame's corner at x, y), which is
// copied from the kept one.
void CopiaZona(const TCapaPantalla& k, QImage& imagen, int x, int y, const TZona& zona) {
    const int ancho = imagen.width(), alto = imagen.height();
    const qsizetype fila = imagen.bytesPerLine();
    uchar* bits = imagen.bits();
    const int ya = zona.Vacia() ? alto : zona.y0 + y, yb = zona.Vacia() ? alto : zona.y1 + y;
    const int xa = zona.x0 + x, xb = zona.x1 + x;
    for (int j = 0; j < alto; ++j) {
        uchar* p = bits + j * fila;
        if (j < ya || j >= yb) {
            std::memset(p, 0xFF, static_cast<std::size_t>(ancho) * 4);
            continue;
        }
        const uchar* q = k.imagen.constScanLine(j - y + k.y) + static_cast<std::size_t>(zona.x0 + k.x) * 4;
        std::memset(p, 0xFF, static_cast<std::size_t>(xa) * 4);
        std::memcpy(p + static_cast<std::size_t>(xa) * 4, q, static_cast<std::size_t>(xb - xa) * 4);
        std::memset(p + static_cast<std::size_t>(xb) * 4, 0xFF, static_cast<std::size_t>(ancho - xb) * 4);
    }
}

// Aliased opaque lines set their pixels to the pen's colour whatever lies under them, so when
// two drawings end in the same lines, the new one's last lines can be stamped from what the
// kept one's set. Returns where in `b` that common run of pen and line calls starts (b.size()
// when there is none worth it); `pluma` gets the width, colour and style set before it. The run
// starts at a pen change that differs from the pen before it in both drawings, so the screen's
// canvas has painted everything gathered before it, and the run is painted alike in both.
std::size_t ColaComun(const std::vector<TOrden>& a, const std::vector<TOrden>& b, TOrden pluma[3]) {
    const auto soloLinea = [](const TOrden& o) {
        return o.tipo == EOrden::Linea || o.tipo == EOrden::Ancho || o.tipo == EOrden::Color ||
               o.tipo == EOrden::Estilo;
    };
    // A cut earlier on would cut the run too: the layer the run is kept from has none.
    for (const std::vector<TOrden>* v : {&a, &b})
        for (const TOrden& o : *v)
            if (o.tipo == EOrden::Recorte) return b.size();
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n] && soloLinea(b[b.size() - 1 - n]))
        ++n;
    const auto plumaAntes = [](const std::vector<TOrden>& v, std::size_t hasta, TOrden p[3]) {
        bool visto[3] = {false, false, false};
        for (std::size_t i = 0; i < hasta; ++i) {
            const int k = v[i].tipo == EOrden::Ancho ? 0 : v[i].tipo == EOrden::Color ? 1 : v[i].tipo == EOrden::Estilo ? 2 : -1;
            if (k < 0) continue;
            p[k] = v[i];
            visto[k] = true;
        }
        return visto[0] && visto[1] && visto[2];
    };
    const auto indice = [](EOrden t) { return t == EOrden::Ancho ? 0 : t == EOrden::Color ? 1 : t == EOrden::Estilo ? 2 : -1; };
    // The first pen change in the run that changes the pen in both drawings.
    for (std::size_t inicio = b.size() - n; inicio < b.size(); ++inicio) {
        const int k = indice(b[inicio].tipo);
        if (k < 0) continue;
        const std::size_t enA = a.size() - (b.size() - inicio);
        TOrden pa[3], pb[3];
        if (!plumaAntes(a, enA, pa) || !plumaAntes(b, inicio, pb)) return b.size();
        if (!(pa[0] == pb[0] && pa[1] == pb[1] && pa[2] == pb[2])) return b.size();
        if (pb[k] == b[inicio]) continue;  // no change of pen: the canvas may still gather
        std::size_t lineas = 0;
        for (std::size_t i = inicio; i < b.size(); ++i) lineas += b[i].tipo == EOrden::Linea;
        if (lineas < 256) return b.size();
        for (int j = 0; j < 3; ++j) pluma[j] = pb[j];
        return inicio;
    }
    return b.size();
}

void PonPluma(TLienzoPantalla& lienzo, const TOrden pluma[3]) {
    lienzo.PonAnchoPluma(pluma[0].a);
    lienzo.PonColorPluma({pluma[1].a, pluma[1].b, pluma[1].c});
    lienzo.PonEstiloPluma(static_cast<EEstiloPluma>(pluma[2].a));
}

// Paints the run once on a clear layer and keeps the pixels it set.
void GuardaCola(TCapaPantalla& k, const std::vector<TOrden>& ordenes, std::size_t inicio, const TOrden pluma[3],
                const std::vector<std::string>& textos, int x, int y, int ancho, int alto) {
    QImage capa(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    capa.fill(Qt::transparent);
    TZona zona;
    {
        QPainter pintor(&capa);
        TLienzoPantalla lienzo(pintor);
        PonPluma(lienzo, pluma);
        zona = PintaOrdenes(ordenes, inicio, ordenes.size(), textos, x, y, pintor, lienzo);
    }
    k.sellosXY.clear();
    k.sellosValor.clear();
    const TZona z = zona.Con({-x, -y, ancho - x, alto - y});
    for (int j = z.y0; j < z.y1; ++j) {
        const auto* fila = reinterpret_cast<const std::uint32_t*>(capa.constScanLine(j + y));
        for (int i = z.x0; i < z.x1; ++i) {
            const std::uint32_t v = fila[i + x];
            if (v == 0) continue;
            k.sellosXY.push_back(static_cast<std::uint32_t>(j + y) << 16 | static_cast<std::uint32_t>(i + x));
            k.sellosValor.push_back(v);
        }
    }
    k.cola.assign(ordenes.begin() + static_cast<std::ptrdiff_t>(inicio), ordenes.end());
    for (int j = 0; j < 3; ++j) k.plumaCola[j] = pluma[j];
    k.colaX = x;
    k.colaY = y;
    k.colaAncho = ancho;
    k.colaAlto = alto;
    k.zonaCola = zona;
}

// Whether every stamped pixel is the opaque colour of the pen that set it: an aliased solid or
// patterned pen's; anything that blended leaves the run to be painted.
bool SellosOpacos(const TCapaPantalla& k) {
    for (const std::uint32_t v : k.sellosValor)
        if ((v >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

void Pantalla(TContextoDibujo& c) {
    const TDispositivos& d = c.dispositivos;
    c.anchoSuperficie = d.anchoPantalla;
    c.altoSuperficie = d.altoPantalla;
    if (d.anchoPantalla < 1 || d.altoPantalla < 1) throw EFalloDibujo(MensajeDibujo::Imagen);
    if (d.lienzo) {
        DibujaEnPantalla(c, *d.lienzo);
        return;
    }
    TLienzoOrdenes ordenes;
    DibujaEnPantalla(c, ordenes);
    c.lienzo = nullptr;
    const int x = c.reloj.MarcoIzquierda, y = c.reloj.MarcoArriba;
    ordenes.Mueve(x, y);
    QImage imagen = TomaBitmap(d.anchoPantalla, d.altoPantalla);
    if (imagen.isNull()) throw EFalloDibujo(MensajeDibujo::Imagen);
    TCapaPantalla& k = CapaPantalla();
    TZona comun;
    if (ZonaReutilizable(k, ordenes, d.anchoPantalla, d.altoPantalla, x, y, comun)) {
        CopiaZona(k, imagen, x, y, comun);
        ++k.movidas;
    } else {
        imagen.fill(Qt::white);
        TZona zona;
        TOrden pluma[3];
        const bool cabe = d.anchoPantalla < (1 << 16) && d.altoPantalla < (1 << 16);
        const std::size_t inicio =
            k.imagen.isNull() || !cabe ? ordenes.ordenes.size() : ColaComun(k.ordenes, ordenes.ordenes, pluma);
        const std::size_t n = ordenes.ordenes.size();
        bool sella = false;
        if (inicio < n) {
            const bool misma = k.colaX == x && k.colaY == y && k.colaAncho == d.anchoPantalla &&
                               k.colaAlto == d.altoPantalla && k.plumaCola[0] == pluma[0] &&
                               k.plumaCola[1] == pluma[1] && k.plumaCola[2] == pluma[2] &&
                               k.cola.size() == n - inicio &&
                               std::equal(k.cola.begin(), k.cola.end(), ordenes.ordenes.begin() + static_cast<std::ptrdiff_t>(inicio));
            if (!misma) GuardaCola(k, ordenes.ordenes, inicio, pluma, ordenes.textos, x, y, d.anchoPantalla, d.altoPantalla);
            sella = SellosOpacos(k);
        }
        {
            QPainter pintor(&imagen);
            TLienzoPantalla lienzo(pintor);
            zona = PintaOrdenes(ordenes.ordenes, 0, sella ? inicio : n, ordenes.textos, x, y, pintor, lienzo);
        }
        if (sella) {
            uchar* bits = imagen.bits();
            const qsizetype fila = imagen.bytesPerLine();
            for (std::size_t i = 0; i < k.sellosXY.size(); ++i) {
                const std::uint32_t xy = k.sellosXY[i];
                auto* p = reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(xy >> 16) * fila);
                p[xy & 0xFFFF] = k.sellosValor[i];
            }
            const TZona& zc = k.zonaCola;
            zona = {std::min(zona.x0, zc.x0), std::min(zona.y0, zc.y0), std::max(zona.x1, zc.x1), std::max(zona.y1, zc.y1)};
            ++k.selladas;
        }
        k.ordenes = std::move(ordenes.ordenes);
        k.textos = std::move(ordenes.textos);
        k.zona = zona;
        ++k.pintadas;
    }
    k.x = x;
    k.y = y;
    k.imagen = imagen;
    if (d.imagen) *d.imagen = imagen;
}

void DevuelveBitmap(QImage&& imagen) {
    // The kept bitmap handed back lets go too: its memory is wanted for the next one.
    TCapaPantalla& k = CapaPantalla();
    if (!imagen.isNull() && !k.imagen.isNull() && imagen.constBits() == k.imagen.constBits()) k.imagen = QImage();
    // The memory goes back with the last copy (SueltaMemoria).
    imagen = QImage();
}

TEstadoCapaPantalla EstadoCapaPantalla() {
    const TCapaPantalla& k = CapaPantalla();
    return {k.pintadas, k.movidas, k.selladas};
}

void VaciaCapaPantalla() {
    TCapaPantalla& k = CapaPantalla();
    k = TCapaPantalla{};
}


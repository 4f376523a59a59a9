// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Png.h"

#include <png.h>
#include <zlib.h>

#include <QImage>

#include <csetjmp>
#include <vector>

namespace {
void Anade(png_structp png, png_bytep datos, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(datos), n);
}
void SinVaciar(png_structp) {}
}  // namespace

bool CodificaPng(const QImage& original, std::string& bytes) {
    bytes.clear();
    if (original.isNull()) return false;
    const bool alfa = original.hasAlphaChannel();
    // 32-bit pixels of the machine's order, read a row at a time below.
    const QImage imagen = original.convertToFormat(alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const int ancho = imagen.width(), alto = imagen.height(), canales = alfa ? 4 : 3;
    std::vector<png_byte> fila(static_cast<std::size_t>(ancho) * canales);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        bytes.clear();
        return false;
    }
    png_set_write_fn(png, &bytes, Anade, SinVaciar);
    png_set_IHDR(png, info, ancho, alto, 8, alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (imagen.dotsPerMeterX() > 0 && imagen.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, imagen.dotsPerMeterX(), imagen.dotsPerMeterY(), PNG_RESOLUTION_METER);
    // A drawing is mostly runs of white and of a few pen colours: the "up" filter turns a row
    // like the one above into zeros, and the fastest level finds the runs.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < alto; ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        png_byte* q = fila.data();
        for (int x = 0; x < ancho; ++x) {
            const QRgb c = p[x];
            *q++ = static_cast<png_byte>(qRed(c));
            *q++ = static_cast<png_byte>(qGreen(c));
            *q++ = static_cast<png_byte>(qBlue(c));
            if (alfa) *q++ = static_cast<png_byte>(qAlpha(c));
        }
        png_write_row(png, fila.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

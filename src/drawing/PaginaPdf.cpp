// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PaginaPdf.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <QPrinter>
#include <QString>

#include "data/Escritura.h"
#include "drawing/FicheroMemoria.h"

namespace {

// Reads the decimal number at `p`; npos when there is none.
std::size_t Numero(const std::string& s, std::size_t p) {
    if (p >= s.size() || s[p] < '0' || s[p] > '9') return std::string::npos;
    std::size_t v = 0;
    for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p) {
        if (v > s.size()) return std::string::npos;
        v = v * 10 + static_cast<std::size_t>(s[p] - '0');
    }
    return v;
}

}  // namespace

bool PdfCompleto(const std::string& pdf) {
    if (pdf.rfind("%PDF-", 0) != 0) return false;
    std::size_t fin = pdf.size();
    while (fin > 0 && (pdf[fin - 1] == '\n' || pdf[fin - 1] == '\r' || pdf[fin - 1] == ' ')) --fin;
    if (fin < 5 || pdf.compare(fin - 5, 5, "%%EOF") != 0) return false;
    const std::size_t sx = pdf.rfind("startxref", fin);
    if (sx == std::string::npos) return false;
    std::size_t p = sx + 9;
    while (p < fin && (pdf[p] == '\n' || pdf[p] == '\r' || pdf[p] == ' ')) ++p;
    const std::size_t tabla = Numero(pdf, p);
    if (tabla == std::string::npos || tabla >= pdf.size() || pdf.compare(tabla, 4, "xref") != 0) return false;
    // "xref", then sections "first count" of 20-byte entries "oooooooooo ggggg n".
    p = tabla + 4;
    while (p < pdf.size() && (pdf[p] == '\n' || pdf[p] == '\r')) ++p;
    while (p < pdf.size() && pdf.compare(p, 7, "trailer") != 0) {
        const std::size_t primero = Numero(pdf, p);
        if (primero == std::string::npos) return false;
        p = pdf.find(' ', p);
        if (p == std::string::npos) return false;
        const std::size_t cuantos = Numero(pdf, p + 1);
        if (cuantos == std::string::npos) return false;
        p = pdf.find('\n', p);
        if (p == std::string::npos) return false;
        ++p;
        for (std::size_t k = 0; k < cuantos; ++k, p += 20) {
            if (p + 20 > pdf.size()) return false;
            if (pdf[p + 17] != 'n') continue;
            const std::size_t donde = Numero(pdf, p);
            const std::string objeto = std::to_string(primero + k) + " 0 obj";
            if (donde == std::string::npos || pdf.compare(donde, objeto.size(), objeto) != 0) return false;
        }
    }
    return p < pdf.size();
}

bool ImprimePdfEnMemoria(QPrinter& impresora, const std::function<bool()>& dibuja, const std::string& nombre,
                         std::string& bytes) {
    const QString propio = impresora.outputFileName();
    const TFicheroMemoria pagina("No se puede escribir \"" + nombre + "\"");
    impresora.setOutputFileName(QString::fromStdString(pagina.Ruta()));
    bool dibujado = false;
    try {
        dibujado = dibuja();
    } catch (...) {
        impresora.setOutputFileName(propio);
        throw;
    }
    impresora.setOutputFileName(propio);
    bytes = pagina.Lee();
    if (!dibujado) return false;
    FijaFechaPdf(bytes);
    // Qt says nothing of a write that failed: a page cut short is found here.
    if (!PdfCompleto(bytes)) throw EErrorES(pagina.Falta(bytes, "la página no se ha podido preparar entera"));
    return true;
}

void FijaFechaPdf(std::string& pdf) {
    const char* epoca = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoca || !*epoca) return;
    char* fin = nullptr;
    errno = 0;
    const long long segundos = std::strtoll(epoca, &fin, 10);
    if (errno != 0 || *fin != '\0' || segundos < 0 || segundos > 253402300799LL) return;  // up to 9999
    const std::time_t t = static_cast<std::time_t>(segundos);
    std::tm utc{};
    if (!::gmtime_r(&t, &utc)) return;
    char cifras[64];  // room for any int, though the year is at most 9999
    std::snprintf(cifras, sizeof cifras, "%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::string clave = "/CreationDate (D:";
    const std::size_t desde = pdf.find(clave);
    if (desde == std::string::npos) return;
    const std::size_t inicio = desde + clave.size();
    const std::size_t cierre = pdf.find(')', inicio);
    if (cierre == std::string::npos) return;
    const std::size_t largo = cierre - inicio;
    // "20261225043500Z" or "20261225053500+01'00'": the same instant in the same shape
    std::string nueva = cifras;
    if (largo == 15 && pdf[cierre - 1] == 'Z')
        nueva += 'Z';
    else if (largo == 21)
        nueva += "+00'00'";
    else
        return;
    pdf.replace(inicio, largo, nueva);
}

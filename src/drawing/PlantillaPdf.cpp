// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <string>

#include "data/FicheroSol.h"
#include "drawing/Lienzo.h"
#include "drawing/PaginaPdf.h"
#include "drawing/Plantilla.h"
#include "Version.h"

std::string PlantillaPdf(const TCara& cara) {
    const TCorte corte = CortaEnHojas(cara);
    const long long n = static_cast<long long>(corte.filas) * corte.columnas;
    if (n > Plantilla::HojasMaximas) throw EErrorES(MensajePlantilla::Hojas + std::to_string(n));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) throw EErrorES(MensajePlantilla::Pdf);
    {
        QPdfWriter pdf(&buffer);
        // One device unit is a face unit (a hundredth of a millimetre): the sheet is drawn 1:1.
        pdf.setResolution(static_cast<int>(25.4 * Plantilla::UnidadesPorMm));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QString::fromStdString(TituloPlantilla(false, LeeCadena(cara.reloj.Lugar))));
        pdf.setCreator(QStringLiteral("ORVANTO " ORVANTO_VERSION));
        QPainter pintor;
        if (!pintor.begin(&pdf)) throw EErrorES(MensajePlantilla::Pdf);
        // Letters one by one: a ligature would make "fila" unsearchable in the text of the sheet.
        QFont letra = pintor.font();
        letra.setLetterSpacing(QFont::PercentageSpacing, 100.0);
        pintor.setFont(letra);
        for (int k = 0; k < static_cast<int>(corte.hojas.size()); ++k) {
            if (k > 0 && !pdf.newPage()) {
                pintor.end();
                throw EErrorES(MensajePlantilla::Pdf);
            }
            TLienzoPintor lienzo(pintor);
            DibujaHoja(lienzo, cara, corte, k);
        }
        if (!pintor.end()) throw EErrorES(MensajePlantilla::Pdf);
    }
    if (bytes.isEmpty()) throw EErrorES(MensajePlantilla::Pdf);
    std::string pdf = bytes.toStdString();
    FijaFechaPdf(pdf);
    return pdf;
}

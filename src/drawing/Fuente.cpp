// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fuente.h"

#include <QFontDatabase>
#include <QStringList>

static void CargaRecursoFuentes() { Q_INIT_RESOURCE(fuentes); }

QString FamiliaDibujo() {
    static const QString familia = [] {
        CargaRecursoFuentes();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fuentes/DejaVuSans.ttf"));
        const QStringList familias = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return familias.isEmpty() ? QStringLiteral("DejaVu Sans") : familias.first();
    }();
    return familia;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Letras.h"

#include <QFontDatabase>
#include <QStringList>

static void CargaRecursoLetras() { Q_INIT_RESOURCE(fuentes_ventanas); }

QString FamiliaEstrecha() {
    static const QString familia = [] {
        CargaRecursoLetras();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fuentes/DejaVuSansCondensed.ttf"));
        const QStringList familias = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // the file names two families, "DejaVu Sans" (whose condensed style it is) and its own
        for (const QString& f : familias)
            if (f.contains(QLatin1String("Condensed"))) return f;
        return QStringLiteral("DejaVu Sans Condensed");
    }();
    return familia;
}

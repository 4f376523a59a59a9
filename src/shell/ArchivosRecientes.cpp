// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArchivosRecientes.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString Clave = QStringLiteral("recientes/ficheros");

QSettings Ajustes() { return QSettings(QStringLiteral("orvanto"), QStringLiteral("orvanto")); }

QString Absoluta(const QString& ruta) { return QFileInfo(ruta).absoluteFilePath(); }

void Escribe(const QStringList& lista) {
    QSettings ajustes = Ajustes();
    ajustes.setValue(Clave, lista);
    ajustes.sync();
}
}  // namespace

namespace ArchivosRecientes {
QStringList Lista() {
    QStringList lista;
    // a hand-edited settings file may hold anything: empty entries and repeats are dropped
    for (const QString& r : Ajustes().value(Clave).toStringList())
        if (!r.isEmpty() && !lista.contains(r) && lista.size() < Maximo) lista << r;
    return lista;
}

void Anade(const QString& ruta) {
    if (ruta.isEmpty()) return;
    QStringList lista = Lista();
    const QString a = Absoluta(ruta);
    lista.removeAll(a);
    lista.prepend(a);
    while (lista.size() > Maximo) lista.removeLast();
    Escribe(lista);
}

void Quita(const QString& ruta) {
    QStringList lista = Lista();
    if (lista.removeAll(Absoluta(ruta)) + lista.removeAll(ruta) > 0) Escribe(lista);
}
}  // namespace ArchivosRecientes

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArchivosRecientes.h"

#include <QFileInfo>

#include "idioma/Ajustes.h"

namespace {
const QString Clave = QStringLiteral("recientes/ficheros");

QString Absoluta(const QString& ruta) { return QFileInfo(ruta).absoluteFilePath(); }

void Escribe(const QStringList& lista) {
    GuardaAjuste(Clave, lista);
}
}  // namespace

namespace ArchivosRecientes {
QStringList Lista() {
    QStringList lista;
    // a hand-edited settings file may hold anything: empty entries and repeats are dropped
    for (const QString& r : LeeAjuste(Clave).toStringList())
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

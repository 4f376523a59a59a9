// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Escritorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "idioma/Ajustes.h"

namespace {
const QString ClaveCarpeta = QStringLiteral("dialogos/ultimaCarpeta");
const QString SubcarpetaEjemplos = QStringLiteral("orvanto/ejemplos");

}  // namespace

QString CarpetaInicial() {
    const QString ultima = LeeAjuste(ClaveCarpeta).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir()) return ultima;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return QDir::homePath();
}

void RecuerdaCarpeta(const QString& ruta) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (carpeta.isEmpty()) return;
    GuardaAjuste(ClaveCarpeta, carpeta);
}

QStringList CarpetasEjemplos() {
    QStringList carpetas;
    auto anade = [&carpetas](const QString& c) {
        const QString limpia = QDir::cleanPath(c);
        if (QFileInfo(limpia).isDir() && !carpetas.contains(limpia)) carpetas << limpia;
    };
    anade(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + SubcarpetaEjemplos);
    for (const QString& c :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, SubcarpetaEjemplos, QStandardPaths::LocateDirectory))
        anade(c);
    return carpetas;
}

void PreparaDialogo(QFileDialog* dialogo, bool ofreceEjemplos) {
    dialogo->setDirectory(CarpetaInicial());
    if (!ofreceEjemplos) return;
    QList<QUrl> lugares = {QUrl::fromLocalFile(QDir::homePath())};
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(documentos).isDir()) lugares << QUrl::fromLocalFile(documentos);
    for (const QString& c : CarpetasEjemplos()) lugares << QUrl::fromLocalFile(c);
    dialogo->setSidebarUrls(lugares);
}

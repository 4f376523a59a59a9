// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Ayuda.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TVentanaAyuda::TVentanaAyuda(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("VentanaAyuda"));
    setWindowTitle(QStringLiteral("Ayuda de Orvanto"));
    resize(640, 560);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    Visor = new QTextBrowser(this);
    Visor->setObjectName(QStringLiteral("Visor"));
    Visor->setOpenExternalLinks(false);
    capa->addWidget(Visor);
}

void TVentanaAyuda::MuestraContenido(const QString& archivoAyuda) {
    // "Helpsol.hlp" -> qrc:/ayuda/Helpsol/contenido.html
    const QString base = QFileInfo(archivoAyuda).completeBaseName();
    Visor->setSource(QUrl(QStringLiteral("qrc:/ayuda/%1/contenido.html").arg(base)));
    show();
    raise();
    activateWindow();
}

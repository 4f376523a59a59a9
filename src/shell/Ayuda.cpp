// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Ayuda.h"

#include "idioma/Idioma.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TVentanaAyuda::TVentanaAyuda(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("VentanaAyuda"));
    setWindowTitle(tr("Ayuda de Orvanto"));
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
    // the pages in the window's language: the English ones in their own folder
    const QString carpeta = IdiomaInstalado() == EIdioma::Ingles ? base + QStringLiteral("/en") : base;
    Visor->setSource(QUrl(QStringLiteral("qrc:/ayuda/%1/contenido.html").arg(carpeta)));
    show();
    raise();
    activateWindow();
}

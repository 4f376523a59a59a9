// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the program's own help pages, compiled in, opened at their contents.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The help file the help commands open at its contents page.
inline const QString ArchivoAyuda = QStringLiteral("Helpsol.hlp");

class TVentanaAyuda : public QWidget {
    Q_OBJECT
public:
    explicit TVentanaAyuda(QWidget* parent = nullptr);
    // The contents page of the help file named (its pages are stored under its base name).
    void MuestraContenido(const QString& archivoAyuda);
    QTextBrowser* Visor;
};

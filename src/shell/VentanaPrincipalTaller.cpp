// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's workshop outputs: the DXF in millimetres by layers and the style's cut
// template.
#include <QFileDialog>
#include <QFileInfo>
#include <QRadioButton>
#include <algorithm>

#include "idioma/Idioma.h"
#include "data/Escritura.h"
#include "data/Mensajes.h"
#include "drawing/DXFTallerFichero.h"
#include "drawing/ModeloSTL.h"
#include "drawing/PlantillaEstiloFichero.h"
#include "shell/Escritorio.h"
#include "shell/VentanaPrincipal.h"
#include "windows/VentanaParametros.h"

QString TMainForm::PideFichero(const QString& titulo, const QStringList& filtros, const QStringList& sufijos) {
    SaveDialog->setNameFilters(filtros);
    SaveDialog->selectNameFilter(filtros.first());
    SaveDialog->setDefaultSuffix(QString());
    const QString tituloPrevio = SaveDialog->windowTitle();
    SaveDialog->setWindowTitle(titulo);
    PreparaDialogo(SaveDialog, false);
    const int resultado = SaveDialog->exec();
    const QStringList elegidos = SaveDialog->selectedFiles();
    const int filtro = std::max(0, static_cast<int>(filtros.indexOf(SaveDialog->selectedNameFilter())));
    SaveDialog->setWindowTitle(tituloPrevio);
    SaveDialog->setDefaultSuffix(QStringLiteral("sol"));
    if (resultado != QDialog::Accepted || elegidos.isEmpty()) return {};
    QString ruta = elegidos.first();
    if (!sufijos.contains(QFileInfo(ruta).suffix().toLower())) ruta += QLatin1Char('.') + sufijos.value(filtro);
    return ruta;
}

void TMainForm::Taller1Click() {
    const QString ruta = PideFichero(tr("DXF de taller"),
                                     {tr("DXF en milímetros, por capas (*.dxf *.DXF)")}, {QStringLiteral("dxf")});
    if (!ruta.isEmpty()) GuardaTaller(ruta);
}

bool TMainForm::GuardaTaller(const QString& ruta) {
    try {
        std::string bytes;
        if (!HazDXFTaller(diseno_, bytes, &enlace_)) return false;  // reason shown
        EscribeFicheroSeguro(ruta.toStdString(), bytes);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido crear el DXF de taller."), e);
        return false;
    }
    return true;
}

void TMainForm::Estilo1Click() {
    const QString ruta = PideFichero(tr("Plantilla del estilo"),
                                     {tr("Plantilla PDF, hojas A4 (*.pdf *.PDF)"),
                                      tr("Plantilla SVG (*.svg *.SVG)"),
                                      tr("DXF en milímetros, para cortar (*.dxf *.DXF)")},
                                     {QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("dxf")});
    if (!ruta.isEmpty()) GuardaEstilo(ruta);
}

bool TMainForm::GuardaEstilo(const QString& ruta) {
    // The name chose the format: PideFichero gives it one of the three.
    const QString sufijo = QFileInfo(ruta).suffix().toLower();
    const EFormatoEstilo formato = sufijo == QStringLiteral("svg")   ? EFormatoEstilo::Svg
                                   : sufijo == QStringLiteral("dxf") ? EFormatoEstilo::Dxf
                                                                     : EFormatoEstilo::Pdf;
    try {
        std::string bytes;
        if (!HazPlantillaEstilo(formato, diseno_, bytes)) return false;  // reason shown
        EscribeFicheroSeguro(ruta.toStdString(), bytes);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido crear la plantilla del estilo."), e);
        return false;
    }
    return true;
}

void TMainForm::Modelo1Click() {
    const QString ruta = PideFichero(tr("Modelo para imprimir en 3D"), {tr("STL binario, en mm (*.stl *.STL)")},
                                     {QStringLiteral("stl")});
    if (!ruta.isEmpty()) GuardaModelo(ruta);
}

bool TMainForm::GuardaModelo(const QString& ruta) {
    try {
        std::string bytes;
        if (!HazSTL(diseno_, bytes, &enlace_)) return false;  // reason shown
        EscribeFicheroSeguro(ruta.toStdString(), bytes);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido crear el modelo STL."), e);
        return false;
    }
    return true;
}

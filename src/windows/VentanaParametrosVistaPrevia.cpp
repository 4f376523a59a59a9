// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter window's live preview: every change that passes the checks is drawn in the
// main window from a copy of the design; a refused one says why in the window's own line.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <QSpinBox>

#include "idioma/Idioma.h"
#include "windows/VentanaParametros.h"


void TCaracteristicas::CreaVistaPrevia() {
    CheckVistaPrevia = new QCheckBox(this);
    CheckVistaPrevia->setObjectName(QStringLiteral("CheckVistaPrevia"));
    CheckVistaPrevia->setText(tr("Vista previa"));
    CheckVistaPrevia->setChecked(true);
    CheckVistaPrevia->setToolTip(tr("Dibuja el reloj en la ventana principal mientras se cambian los datos"));
    LineaEstado = new QLabel(this);
    LineaEstado->setObjectName(QStringLiteral("LineaEstado"));
    // two lines of a message between the box and the buttons
    LineaEstado->setFixedHeight(30);
    LineaEstado->setMinimumWidth(120);
    LineaEstado->setWordWrap(true);
    LineaEstado->setStyleSheet(QStringLiteral("color: #a00000;"));
    TemporizadorVistaPrevia = new QTimer(this);
    TemporizadorVistaPrevia->setObjectName(QStringLiteral("TemporizadorVistaPrevia"));
    TemporizadorVistaPrevia->setSingleShot(true);
    TemporizadorVistaPrevia->setInterval(0);
    connect(TemporizadorVistaPrevia, &QTimer::timeout, this, &TCaracteristicas::VistaPreviaTimer);
    connect(CheckVistaPrevia, &QCheckBox::clicked, this, &TCaracteristicas::CheckVistaPreviaClick);
    for (QLineEdit* e : {EdLatitudUni, EdLatitudDec, EdLongitudUni, EdLongitudDec, EdDeclinacionUni, EdDeclinacionDec,
                         EdInclinacion, EdAltura, EdAnchura, EdFechas})
        connect(e, &QLineEdit::textChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{N, S, E, W, ED, WD, Inviernoprimavera2, Veranootono2,
                                                                     CheckHiperbolas, CheckLineasCompletas, CheckRotulos, CheckSolPreciso, CheckDobleEscala, UnaHoraMas,
                                                                     DosHorasMas, CheckCorreccionLongitud, CheckMediodia, CheckItalicas,
                                                                     CheckBabilonicas, CheckTemporarias})
        connect(b, &QAbstractButton::toggled, this, &TCaracteristicas::ProgramaVistaPrevia);
    connect(EdTipo, &QComboBox::currentIndexChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    for (QSlider* d : {EdMes, EdPrecision2, EdSeparaciones2})
        connect(d, &QSlider::valueChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    for (TSpinEdit* g : {EdHoraInicio, EdHoraFinal})
        connect(g, &QSpinBox::valueChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    // the dial's clock too: a zone chosen mends a longitude that was too far from the meridian
    connect(EdMeridiano, &QDoubleSpinBox::valueChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    // the style's thickness splits the face on the screen too
    connect(Pagina4->EdGrosor, &QDoubleSpinBox::valueChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    for (QSpinBox* g : {static_cast<QSpinBox*>(EdAdelantoInvierno), static_cast<QSpinBox*>(EdAdelantoVerano), EdAnio})
        connect(g, &QSpinBox::valueChanged, this, &TCaracteristicas::ProgramaVistaPrevia);
    // Cancel, Esc and the close box: the dial from before the preview comes back.
    connect(this, &QDialog::rejected, this, [this] {
        TemporizadorVistaPrevia->stop();
        LineaEstado->clear();
        RestauraResultados();
        if (principal_) principal_->TerminaVistaPrevia(true);
    });
}

void TCaracteristicas::PonResultados(const TCalculo& c) {
    QLineEdit* cajas[3] = {EdEstilar, EdSubestilar, EdGnomon};
    if (!resultadosDePrevia_) {
        for (int i = 0; i < 3; ++i) resultadosAceptados_[i] = cajas[i]->text();
        resultadosDePrevia_ = true;
    }
    EdEstilar->setText(QString::fromStdString(c.estilar));
    EdSubestilar->setText(QString::fromStdString(c.subestilar));
    EdGnomon->setText(QString::fromStdString(c.gnomon));
}

void TCaracteristicas::RestauraResultados() {
    if (!resultadosDePrevia_) return;
    resultadosDePrevia_ = false;
    QLineEdit* cajas[3] = {EdEstilar, EdSubestilar, EdGnomon};
    for (int i = 0; i < 3; ++i) cajas[i]->setText(resultadosAceptados_[i]);
}

void TCaracteristicas::ProgramaVistaPrevia() {
    if (CheckVistaPrevia->isChecked() && isVisible()) TemporizadorVistaPrevia->start();
}

void TCaracteristicas::VistaPreviaTimer() {
    if (!CheckVistaPrevia->isChecked() || !isVisible() || !principal_) return;
    std::string motivo;
    TParametrosReloj p = LeeParametros();
    if (principal_->MuestraVistaPrevia(p, motivo)) {
        LineaEstado->clear();
        // the result boxes tell what the preview draws
        const TCalculo calculo = CalculaDiseno(p, Diseno());
        if (calculo.aceptado) PonResultados(calculo);
    } else {
        LineaEstado->setText(TraduceMensaje(motivo));
    }
}

void TCaracteristicas::CheckVistaPreviaClick() {
    if (CheckVistaPrevia->isChecked()) {
        ProgramaVistaPrevia();
        return;
    }
    TemporizadorVistaPrevia->stop();
    LineaEstado->clear();
    RestauraResultados();
    if (principal_) principal_->TerminaVistaPrevia(true);
}


// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"
#include "data/DatosMundo.h"

#include <algorithm>
#include <QSpinBox>

using namespace Controles;

TPaginaDibujo::TPaginaDibujo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina3"));
    QWidget* p = this;

    auto casilla = [&](const char* nombre, const QString& texto, int y, bool marcada) {
        auto* c = Crea<QCheckBox>(p, nombre, 10, y, 200, 19);
        c->setText(texto);
        c->setChecked(marcada);
        return c;
    };
    Inviernoprimavera2 = casilla("Inviernoprimavera2", tr("Invierno-Primavera"), 8, true);
    Veranootono2 = casilla("Veranootono2", tr("Verano-Otoño"), 30, true);
    CheckHiperbolas = casilla("CheckHiperbolas", tr("Dibujo de Hipérbolas"), 52, true);

    Label37 = Etiqueta(p, "Label37", tr("Sep. de cada mes:"), 10, 80, 200);
    Label37->setFont(Negrita(font()));
    EdMes = Regla(p, "EdMes", 10, 96, 180, 0, 4, 3);
    RotulaRegla(p, EdMes, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4")});
    CheckLineasCompletas = casilla("CheckLineasCompletas", tr("Dibujo líneas completas"), 148, false);
    CheckRotulos = casilla("CheckRotulos", tr("Rótulos de las fechas"), 168, false);
    PonSugerencia(CheckRotulos, tr("Escribe junto a cada línea de fecha su día (\"21 jun\"), donde no tape otras líneas.|"));

    Label20 = Etiqueta(p, "Label20", tr("Hora Inicio (A.M.) :"), 250, 10, 130);
    EdHoraInicio = Crea<TSpinEdit>(p, "EdHoraInicio", 390, 7, 50, 22);
    EdHoraInicio->setRange(4, 12);
    EdHoraInicio->setValue(7);
    EdHoraInicio->EstablecePaso(-1);
    EdHoraInicio->findChild<QLineEdit*>()->setMaxLength(2);
    Label21 = Etiqueta(p, "Label21", tr("Hora final (P.M.) :"), 250, 36, 130);
    EdHoraFinal = Crea<TSpinEdit>(p, "EdHoraFinal", 390, 33, 50, 22);
    EdHoraFinal->setRange(0, 9);
    EdHoraFinal->setValue(7);
    EdHoraFinal->EstablecePaso(1);

    Label22 = Etiqueta(p, "Label22", tr("Precisión en el calculo de las curvas:"), 250, 64, 250);
    Label22->setFont(Negrita(font()));
    EdPrecision2 = Regla(p, "EdPrecision2", 250, 80, 240, 7, 9, 7);
    PonSugerencia(EdPrecision2, tr("Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.|"));
    RotulaRegla(p, EdPrecision2, {tr("Menos preciso"), tr("medio"),
                                  tr("Más preciso")});

    Label23 = Etiqueta(p, "Label23", tr("Nº de sep. de cada hora:"), 250, 126, 250);
    Label23->setFont(Negrita(font()));
    EdSeparaciones2 = Regla(p, "EdSeparaciones2", 250, 142, 180, 0, 4, 3);
    RotulaRegla(p, EdSeparaciones2, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4")});

    CheckSolPreciso = casilla("CheckSolPreciso", tr("Sol verdadero"), 176, false);
    CheckSolPreciso->setFixedWidth(115);
    CheckSolPreciso->setToolTip(tr("Líneas de fecha y curvas de hora media con la posición exacta del Sol del año elegido"));
    LabelAnio = Etiqueta(p, "LabelAnio", tr("Año:"), 128, 178, 34);
    EdAnio = Crea<QSpinBox>(p, "EdAnio", 162, 175, 76, 22);
    EdAnio->setRange(0, RangoMundo::AnioMax);
    EdAnio->setSpecialValueText(tr("medio", "el año medio"));
    EdAnio->setValue(0);
    EdAnio->setToolTip(tr("El año del Sol verdadero; «medio» es la media de los años 2024 a 2027"));
    auto* doble = Crea<QCheckBox>(p, "CheckDobleEscala", 250, 176, 250, 19);
    doble->setText(tr("Hora de invierno y de verano"));
    doble->setToolTip(tr("Cada línea horaria lleva la hora de invierno junto a la línea de fecha de invierno y la de verano junto a la de verano"));
    CheckDobleEscala = doble;
}

void TPaginaDibujo::Lee(TParametrosReloj& p) const {
    p.Inviernoprimavera2 = Inviernoprimavera2->isChecked();
    p.Veranootono2 = Veranootono2->isChecked();
    p.CheckHiperbolas = CheckHiperbolas->isChecked();
    p.EdMes = EdMes->value();
    p.CheckLineasCompletas = CheckLineasCompletas->isChecked();
    p.CheckRotulos = CheckRotulos->isChecked();
    p.EdHoraInicio = EdHoraInicio->ValorLeido();
    p.EdHoraFinal = EdHoraFinal->ValorLeido();
    p.EdPrecision2 = EdPrecision2->value();
    p.EdSeparaciones2 = EdSeparaciones2->value();
    p.CheckSolPreciso = CheckSolPreciso->isChecked();
    p.EdAnio = EdAnio->value() == 0 ? 0 : std::max(EdAnio->value(), RangoMundo::AnioMin);
    p.CheckDobleEscala = CheckDobleEscala->isChecked();
}

void TPaginaDibujo::Escribe(const TParametrosReloj& p) {
    Inviernoprimavera2->setChecked(p.Inviernoprimavera2);
    Veranootono2->setChecked(p.Veranootono2);
    CheckHiperbolas->setChecked(p.CheckHiperbolas);
    EdMes->setValue(p.EdMes);
    CheckLineasCompletas->setChecked(p.CheckLineasCompletas);
    CheckRotulos->setChecked(p.CheckRotulos);
    EdHoraInicio->setValue(p.EdHoraInicio);
    EdHoraFinal->setValue(p.EdHoraFinal);
    EdPrecision2->setValue(p.EdPrecision2);
    EdSeparaciones2->setValue(p.EdSeparaciones2);
    CheckSolPreciso->setChecked(p.CheckSolPreciso);
    EdAnio->setValue(p.EdAnio);
    CheckDobleEscala->setChecked(p.CheckDobleEscala);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"
#include "windows/ReglaRotulada.h"
#include "data/DatosMundo.h"

#include <algorithm>
#include <QSpinBox>

using namespace Controles;

TPaginaDibujo::TPaginaDibujo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina3"));
    QWidget* p = this;

    auto casilla = [&](const char* nombre, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, p);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setChecked(marcada);
        return c;
    };
    auto negrita = [&](const char* nombre, const QString& texto) {
        QLabel* l = Rotulo(p, nombre, texto);
        l->setFont(Negrita(font()));
        return l;
    };
    const QStringList cifras{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4")};

    // Left: what is drawn. Right: the hours and how finely.
    Inviernoprimavera2 = casilla("Inviernoprimavera2", tr("Invierno-Primavera"), true);
    Veranootono2 = casilla("Veranootono2", tr("Verano-Otoño"), true);
    CheckHiperbolas = casilla("CheckHiperbolas", tr("Dibujo de Hipérbolas"), true);
    Label37 = negrita("Label37", tr("Sep. de cada mes:"));
    auto* reglaMes = new TReglaRotulada(p, "EdMes", 0, 4, 3, cifras, 180);
    EdMes = reglaMes->Regla();
    CheckLineasCompletas = casilla("CheckLineasCompletas", tr("Dibujo líneas completas"), false);
    CheckRotulos = casilla("CheckRotulos", tr("Rótulos de las fechas"), false);
    PonSugerencia(CheckRotulos, tr("Escribe junto a cada línea de fecha su día (\"21 jun\"), donde no tape otras líneas.|"));
    CheckSolPreciso = casilla("CheckSolPreciso", tr("Sol verdadero"), false);
    CheckSolPreciso->setToolTip(tr("Líneas de fecha y curvas de hora media con la posición exacta del Sol del año elegido"));
    LabelAnio = Rotulo(p, "LabelAnio", tr("Año:"));
    EdAnio = new QSpinBox(p);
    EdAnio->setObjectName(QStringLiteral("EdAnio"));
    EdAnio->setRange(0, RangoMundo::AnioMax);
    EdAnio->setSpecialValueText(tr("medio", "el año medio"));
    EdAnio->setValue(0);
    EdAnio->setToolTip(tr("El año del Sol verdadero; «medio» es la media de los años 2024 a 2027"));

    Label20 = Rotulo(p, "Label20", tr("Hora Inicio (A.M.) :"));
    EdHoraInicio = new TSpinEdit(p);
    EdHoraInicio->setObjectName(QStringLiteral("EdHoraInicio"));
    EdHoraInicio->setRange(4, 12);
    EdHoraInicio->setValue(7);
    EdHoraInicio->EstablecePaso(-1);
    EdHoraInicio->findChild<QLineEdit*>()->setMaxLength(2);
    Label21 = Rotulo(p, "Label21", tr("Hora final (P.M.) :"));
    EdHoraFinal = new TSpinEdit(p);
    EdHoraFinal->setObjectName(QStringLiteral("EdHoraFinal"));
    EdHoraFinal->setRange(0, 9);
    EdHoraFinal->setValue(7);
    EdHoraFinal->EstablecePaso(1);
    for (TSpinEdit* h : {EdHoraInicio, EdHoraFinal}) h->setFixedWidth(50);
    Label22 = negrita("Label22", tr("Precisión en el calculo de las curvas:"));
    auto* reglaPrecision = new TReglaRotulada(p, "EdPrecision2", 7, 9, 7,
                                              {tr("Menos preciso"), tr("medio"), tr("Más preciso")}, 240);
    EdPrecision2 = reglaPrecision->Regla();
    PonSugerencia(EdPrecision2, tr("Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.|"));
    Label23 = negrita("Label23", tr("Nº de sep. de cada hora:"));
    auto* reglaSeparaciones = new TReglaRotulada(p, "EdSeparaciones2", 0, 4, 3, cifras, 180);
    EdSeparaciones2 = reglaSeparaciones->Regla();
    CheckDobleEscala = casilla("CheckDobleEscala", tr("Hora de invierno y de verano"), false);
    CheckDobleEscala->setToolTip(tr("Cada línea horaria lleva la hora de invierno junto a la línea de fecha de invierno y la de verano junto a la de verano"));
    // The box of the lines dialists add beyond these, opened from the page.
    BotonLineas = new QPushButton(tr("Otras líneas..."), p);
    BotonLineas->setObjectName(QStringLiteral("BotonLineas"));
    BotonLineas->setToolTip(tr("Horas corregidas en longitud, curva del mediodía, horas itálicas, babilónicas y temporarias, fechas propias"));
    DialogoLineas = new QDialog(p);
    DialogoLineas->setObjectName(QStringLiteral("DialogoLineas"));
    DialogoLineas->setWindowTitle(tr("Otras líneas del reloj"));
    p = DialogoLineas;
    CheckCorreccionLongitud = casilla("CheckCorreccionLongitud", tr("Horas corregidas en longitud"), false);
    CheckCorreccionLongitud->setToolTip(tr("Las líneas horarias marcan la hora media del meridiano de la zona: solo queda la ecuación de tiempo"));
    CheckMediodia = casilla("CheckMediodia", tr("Solo la curva del mediodía"), false);
    CheckMediodia->setToolTip(tr("De las curvas de hora media, solo la del mediodía: la figura en ocho de la línea de mediodía"));
    CheckItalicas = casilla("CheckItalicas", tr("Horas itálicas"), false);
    CheckItalicas->setToolTip(tr("Horas pasadas desde la puesta del sol del día anterior (horizonte geométrico)"));
    CheckBabilonicas = casilla("CheckBabilonicas", tr("Horas babilónicas"), false);
    CheckBabilonicas->setToolTip(tr("Horas pasadas desde la salida del sol (horizonte geométrico)"));
    CheckTemporarias = casilla("CheckTemporarias", tr("Horas temporarias"), false);
    CheckTemporarias->setToolTip(tr("El día de la salida a la puesta del sol en doce partes iguales (horizonte geométrico)"));
    LabelFechas = Rotulo(p, "LabelFechas", tr("Fechas propias:"));
    EdFechas = new QLineEdit(p);
    EdFechas->setObjectName(QStringLiteral("EdFechas"));
    EdFechas->setPlaceholderText(tr("dd-mm, p. ej. 15-03,04-07"));
    EdFechas->setToolTip(tr("Hasta 6 fechas (día-mes separados por comas) con su propia línea de fecha"));
    // Room for six dates, and for the hint in either language.
    EdFechas->setMinimumWidth(std::max(EdFechas->fontMetrics().horizontalAdvance(QStringLiteral("00-00,00-00,00-00,00-00,00-00,00-00")),
                                       EdFechas->fontMetrics().horizontalAdvance(EdFechas->placeholderText())) + 24);
    LabelFechas->setBuddy(EdFechas);
    p = this;

    auto* columnas = new QHBoxLayout(p);
    columnas->setContentsMargins(8, 6, 8, 4);
    columnas->setSpacing(16);
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Inviernoprimavera2, Veranootono2, CheckHiperbolas})
        izquierda->addWidget(w);
    izquierda->addSpacing(6);
    izquierda->addWidget(Label37);
    izquierda->addWidget(reglaMes, 0, Qt::AlignLeft);
    izquierda->addStretch(1);
    izquierda->addWidget(CheckLineasCompletas);
    izquierda->addWidget(CheckRotulos);
    auto* sol = new QHBoxLayout;
    sol->addWidget(CheckSolPreciso);
    sol->addStretch(1);
    sol->addWidget(LabelAnio);
    sol->addWidget(EdAnio);
    izquierda->addLayout(sol);

    auto* derecha = new QVBoxLayout;
    derecha->setSpacing(2);
    auto* horas = new QGridLayout;
    horas->setVerticalSpacing(4);
    horas->setColumnStretch(0, 1);
    horas->addWidget(Label20, 0, 0);
    horas->addWidget(EdHoraInicio, 0, 1);
    horas->addWidget(Label21, 1, 0);
    horas->addWidget(EdHoraFinal, 1, 1);
    // the spin boxes line up under the precision slider's right half
    horas->setColumnMinimumWidth(2, 50);
    derecha->addLayout(horas);
    derecha->addSpacing(4);
    derecha->addWidget(Label22);
    derecha->addWidget(reglaPrecision);
    derecha->addSpacing(4);
    derecha->addWidget(Label23);
    derecha->addWidget(reglaSeparaciones, 0, Qt::AlignLeft);
    derecha->addStretch(1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(CheckDobleEscala);
    abajo->addStretch(1);
    abajo->addWidget(BotonLineas);
    derecha->addLayout(abajo);

    columnas->addLayout(izquierda, 0);
    columnas->addLayout(derecha, 1);

    // The lines dialists add, in a box of their own: the page is full.
    auto* propias = new QVBoxLayout(DialogoLineas);
    propias->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckCorreccionLongitud, CheckMediodia, CheckItalicas,
                                                      CheckBabilonicas, CheckTemporarias})
        propias->addWidget(w);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(LabelFechas);
    fechas->addWidget(EdFechas, 1);
    propias->addLayout(fechas);
    auto* cerrar = new QDialogButtonBox(QDialogButtonBox::Close, DialogoLineas);
    cerrar->setObjectName(QStringLiteral("CerrarLineas"));
    propias->addWidget(cerrar);
    connect(cerrar, &QDialogButtonBox::rejected, DialogoLineas, &QDialog::hide);
    connect(BotonLineas, &QPushButton::clicked, DialogoLineas, [this] {
        DialogoLineas->show();
        DialogoLineas->raise();
        DialogoLineas->activateWindow();
    });
}

int TPaginaDibujo::Anio() const { return EdAnio->value() == 0 ? 0 : std::max(EdAnio->value(), RangoMundo::AnioMin); }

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
    p.EdAnio = Anio();
    p.CheckDobleEscala = CheckDobleEscala->isChecked();
    p.CheckCorreccionLongitud = CheckCorreccionLongitud->isChecked();
    p.CheckMediodia = CheckMediodia->isChecked();
    p.CheckItalicas = CheckItalicas->isChecked();
    p.CheckBabilonicas = CheckBabilonicas->isChecked();
    p.CheckTemporarias = CheckTemporarias->isChecked();
    p.EdFechas = EdFechas->text().toStdString();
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
    CheckCorreccionLongitud->setChecked(p.CheckCorreccionLongitud);
    CheckMediodia->setChecked(p.CheckMediodia);
    CheckItalicas->setChecked(p.CheckItalicas);
    CheckBabilonicas->setChecked(p.CheckBabilonicas);
    CheckTemporarias->setChecked(p.CheckTemporarias);
    EdFechas->setText(QString::fromStdString(p.EdFechas));
}

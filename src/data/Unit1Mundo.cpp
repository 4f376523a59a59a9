// The parameter window's clock controls: the zone picker, the reference meridian and the
// hours ahead, on the page "Horas Adelanto".
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "components/SelectorZona.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "data/Unit1.h"

namespace {
template <class T>
T* CreaEn(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(x, y, ancho, alto);
    return w;
}

QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho) {
    auto* l = CreaEn<QLabel>(padre, nombre, x, y, ancho, 17);
    l->setText(texto);
    return l;
}

// "+ 1 Hora   (generalmente para invierno)", "+ 2 Horas  (generalmente para verano)": the
// hours padded so that the two remarks line up as they always have.
QString TextoRadio(int horas, const char* cuando) {
    const int n = horas < 0 ? -horas : horas;
    QString t = QString::fromLatin1(horas < 0 ? "- " : "+ ") + QString::number(n) +
                (n == 1 ? QStringLiteral(" Hora") : QStringLiteral(" Horas"));
    return t.leftJustified(11, QLatin1Char(' ')) + QStringLiteral("(generalmente para ") + QLatin1String(cuando) +
           QStringLiteral(")");
}
}  // namespace

void TCaracteristicas::CreaControlesMundo(QWidget* p) {
    LabelZona = Rotulo(p, "LabelZona", QStringLiteral("Zona horaria:"), 14, 112, 170);
    EdZona = new TSelectorZona(p);
    EdZona->setGeometry(190, 108, 300, 24);
    LabelMeridiano = Rotulo(p, "LabelMeridiano", QStringLiteral("Meridiano de referencia:"), 14, 140, 170);
    EdMeridiano = CreaEn<QSpinBox>(p, "EdMeridiano", 190, 137, 70, 22);
    EdMeridiano->setRange(RangoMundo::MeridianoMin, RangoMundo::MeridianoMax);
    EdMeridiano->setValue(0);
    LabelMeridianoGrados = Rotulo(p, "LabelMeridianoGrados", QStringLiteral("grados (E positivo, O negativo)"), 268, 140, 240);
    LabelAdelantoInvierno = Rotulo(p, "LabelAdelantoInvierno", QStringLiteral("Adelanto invierno:"), 14, 167, 170);
    EdAdelantoInvierno = CreaEn<QSpinBox>(p, "EdAdelantoInvierno", 190, 164, 60, 22);
    LabelAdelantoVerano = Rotulo(p, "LabelAdelantoVerano", QStringLiteral("verano:"), 268, 167, 60);
    EdAdelantoVerano = CreaEn<QSpinBox>(p, "EdAdelantoVerano", 330, 164, 60, 22);
    for (QSpinBox* s : {EdAdelantoInvierno, EdAdelantoVerano}) {
        s->setRange(RangoMundo::AdelantoMin, RangoMundo::AdelantoMax);
        connect(s, &QSpinBox::valueChanged, this, [this] { RotulaAdelantos(); });
    }
    EdAdelantoInvierno->setValue(1);
    EdAdelantoVerano->setValue(2);
    for (QWidget* w : {static_cast<QWidget*>(LabelZona), static_cast<QWidget*>(EdZona)})
        w->setToolTip(QStringLiteral("La zona rellena el meridiano y las horas de adelanto"));
    const QString ayudaMeridiano =
        QStringLiteral("Las líneas de hora media marcan la hora media de este meridiano; la longitud debe quedar a 15º de él");
    for (QWidget* w : {static_cast<QWidget*>(LabelMeridiano), static_cast<QWidget*>(EdMeridiano)})
        w->setToolTip(ayudaMeridiano);
    connect(EdZona, &TSelectorZona::ZonaElegida, this, &TCaracteristicas::EdZonaElegida);
    connect(EdZona, &TSelectorZona::ZonaDesconocida, this, [](const QString& t) {
        MuestraMensaje(MensajeZona::Desconocida + t.toStdString());
    });
}

void TCaracteristicas::EdZonaElegida(const QString&, const THorarioZona& h) {
    EdMeridiano->setValue(h.Meridiano);
    EdAdelantoInvierno->setValue(h.AdelantoInvierno);
    EdAdelantoVerano->setValue(h.AdelantoVerano);
}

void TCaracteristicas::RotulaAdelantos() {
    UnaHoraMas->setText(TextoRadio(EdAdelantoInvierno->value(), "invierno"));
    DosHorasMas->setText(TextoRadio(EdAdelantoVerano->value(), "verano"));
}

void TCaracteristicas::LeeControlesMundo(TParametrosReloj& p) const {
    p.EdZona = EdZona->Zona();
    p.EdMeridiano = EdMeridiano->value();
    p.EdAdelantoInvierno = EdAdelantoInvierno->value();
    p.EdAdelantoVerano = EdAdelantoVerano->value();
}

void TCaracteristicas::EscribeControlesMundo(const TParametrosReloj& p) {
    EdZona->MuestraZona(p.EdZona);
    EdMeridiano->setValue(p.EdMeridiano);
    EdAdelantoInvierno->setValue(p.EdAdelantoInvierno);
    EdAdelantoVerano->setValue(p.EdAdelantoVerano);
}

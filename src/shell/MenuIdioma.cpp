// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuIdioma.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "data/Mensajes.h"
#include "idioma/Idioma.h"

namespace {
// Said in the language chosen, which the window does not speak yet.
// In both languages: whoever picked the wrong one by mistake still reads what happened.
QString AvisoCambio(EIdioma idioma) {
    return idioma == EIdioma::Espanol
               ? QStringLiteral("Orvanto hablará español la próxima vez que se abra.\n"
                                "Orvanto will speak Spanish the next time it starts.")
               : QStringLiteral("Orvanto will speak English the next time it starts.\n"
                                "Orvanto hablará inglés la próxima vez que se abra.");
}
}  // namespace

QMenu* AnadeMenuIdioma(QMenu* menu, QWidget* padre) {
    // Both names, so that whoever cannot read the current language still finds it.
    auto* idiomas = menu->addMenu(QStringLiteral("Idioma / Language"));
    idiomas->setObjectName(QStringLiteral("MenuIdioma"));
    auto* grupo = new QActionGroup(idiomas);
    auto opcion = [&](const char* nombre, const QString& texto, std::optional<EIdioma> idioma) {
        auto* a = idiomas->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        a->setCheckable(true);
        a->setChecked(IdiomaGuardado() == idioma);
        grupo->addAction(a);
        QObject::connect(a, &QAction::triggered, padre, [idioma] {
            if (IdiomaGuardado() == idioma) return;
            GuardaIdioma(idioma);
            const EIdioma nuevo = idioma.value_or(IdiomaDelSistema());
            if (nuevo != IdiomaInstalado()) MuestraMensaje(AvisoCambio(nuevo).toStdString());
        });
    };
    opcion("IdiomaSistema", QCoreApplication::translate("TMainForm", "El del sistema"), std::nullopt);
    // each language by its own name
    opcion("IdiomaEspanol", QStringLiteral("Español"), EIdioma::Espanol);
    opcion("IdiomaIngles", QStringLiteral("English"), EIdioma::Ingles);
    return idiomas;
}

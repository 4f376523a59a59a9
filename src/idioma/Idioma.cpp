// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "idioma/Ajustes.h"

namespace {
const QString ClaveIdioma = QStringLiteral("idioma");

// "es", "es_ES.UTF-8", "es-MX", "es@euro": Spanish; "en_GB": English; anything else: neither.
std::optional<EIdioma> IdiomaDeNombre(const QString& nombre) {
    const QString n = nombre.trimmed().toLower();
    auto empieza = [&n](const char* codigo) {
        const QString c = QLatin1String(codigo);
        return n == c || (n.startsWith(c) && QStringLiteral("_-.@").contains(n.at(c.size())));
    };
    if (empieza("es")) return EIdioma::Espanol;
    if (empieza("en")) return EIdioma::Ingles;
    return std::nullopt;
}

EIdioma instalado = EIdioma::Espanol;
QPointer<QTranslator> catalogoPrograma;
QPointer<QTranslator> catalogoQt;
// The program's catalogue when there is no application object to install it in.
QTranslator* CatalogoSuelto() {
    static QTranslator t;
    return &t;
}
bool haySuelto = false;

void Quita(QCoreApplication& app, QPointer<QTranslator>& t) {
    if (!t) return;
    app.removeTranslator(t);
    delete t;
    t = nullptr;
}

bool Carga(QCoreApplication& app, QPointer<QTranslator>& t, const QString& nombre, const QString& carpeta) {
    auto* nuevo = new QTranslator(&app);
    if (!nuevo->load(nombre, carpeta)) {
        delete nuevo;
        return false;
    }
    app.installTranslator(nuevo);
    t = nuevo;
    return true;
}
}  // namespace

EIdioma IdiomaDeEntorno(const std::function<QString(const char*)>& variable) {
    for (const QString& entrada : variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const auto i = IdiomaDeNombre(entrada)) return *i;
    for (const char* nombre : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valor = variable(nombre);
        if (!valor.isEmpty()) return IdiomaDeNombre(valor).value_or(EIdioma::Ingles);
    }
    return EIdioma::Ingles;
}

EIdioma IdiomaDelSistema() {
    return IdiomaDeEntorno([](const char* v) { return qEnvironmentVariable(v); });
}

std::optional<EIdioma> IdiomaGuardado() {
    const QString v = LeeAjuste(ClaveIdioma).toString();
    if (v == QStringLiteral("es")) return EIdioma::Espanol;
    if (v == QStringLiteral("en")) return EIdioma::Ingles;
    return std::nullopt;
}

void GuardaIdioma(std::optional<EIdioma> idioma) {
    GuardaAjuste(ClaveIdioma, idioma ? QVariant(CodigoIdioma(*idioma)) : QVariant());
}

EIdioma IdiomaDeLaVentana() { return IdiomaGuardado().value_or(IdiomaDelSistema()); }

QString CodigoIdioma(EIdioma idioma) {
    return idioma == EIdioma::Espanol ? QStringLiteral("es") : QStringLiteral("en");
}

// The catalogues are compiled in (traducciones.qrc, built by lrelease).
static void IniciaTraducciones() { Q_INIT_RESOURCE(traducciones); }

bool InstalaIdioma(QCoreApplication& app, EIdioma idioma, bool dialogosQt) {
    IniciaTraducciones();
    Quita(app, catalogoPrograma);
    Quita(app, catalogoQt);
    instalado = idioma;
    haySuelto = false;
    if (idioma == EIdioma::Espanol) {
        // Qt's dialogs in Spanish; without the catalogue installed they stay in English.
        if (!dialogosQt) return true;
        return Carga(app, catalogoQt, QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return Carga(app, catalogoPrograma, QStringLiteral("orvanto_en"), QStringLiteral(":/traducciones"));
}

bool CargaIdioma(EIdioma idioma) {
    IniciaTraducciones();
    instalado = idioma;
    haySuelto = idioma == EIdioma::Ingles &&
                CatalogoSuelto()->load(QStringLiteral("orvanto_en"), QStringLiteral(":/traducciones"));
    return idioma == EIdioma::Espanol || haySuelto;
}

QString TraduceTexto(const char* contexto, const char* fuente) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(contexto, fuente);
    if (haySuelto) {
        const QString t = CatalogoSuelto()->translate(contexto, fuente);
        if (!t.isNull()) return t;
    }
    return QString::fromUtf8(fuente);
}

EIdioma IdiomaInstalado() { return instalado; }

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two languages: which one the environment asks for, every window in English
// with no text left as it is in Spanish, the lower layers' messages put into English, Qt's own
// dialogs following, and the "Idioma / Language" choice remembered.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ventanas.h"
#include "data/Calculo.h"
#include "idioma/Idioma.h"
#include "shell/About.h"
#include "shell/Ayuda.h"
#include "shell/Dialogos.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "tools/VentanaSombra.h"
#include "windows/VentanaParametros.h"
#include "Version.h"

namespace {
// Every text a user can read on a window, by where it is: "window/object:property".
using TTextos = std::map<QString, QString>;

QString Lugar(const QObject* o) {
    QString l = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    for (const QObject* p = o->parent(); p; p = p->parent())
        l = (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName()) +
            QLatin1Char('/') + l;
    return l;
}

void Anota(TTextos& t, const QObject* o, const char* propiedad, const QString& texto, int i = -1) {
    if (texto.trimmed().isEmpty()) return;
    QString clave = Lugar(o) + QLatin1Char(':') + QLatin1String(propiedad);
    if (i >= 0) clave += QString::number(i);
    t[clave] = texto;
}

void Recoge(TTextos& t, QWidget* ventana) {
    QList<QObject*> todos{ventana};
    todos += ventana->findChildren<QObject*>();
    for (QObject* o : todos) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (w->isWindow()) Anota(t, w, "title", w->windowTitle());
            Anota(t, w, "tip", w->toolTip());
            Anota(t, w, "status", w->statusTip());
        }
        if (auto* l = qobject_cast<QLabel*>(o)) Anota(t, l, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(o)) Anota(t, b, "text", b->text());
        if (auto* e = qobject_cast<QLineEdit*>(o)) {
            Anota(t, e, "placeholder", e->placeholderText());
            // the texts the program puts in a box (the description's defaults), not the user's
            if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parent())) Anota(t, e, "text", e->text());
        }
        if (auto* g = qobject_cast<QGroupBox*>(o)) Anota(t, g, "title", g->title());
        if (auto* p = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < p->count(); ++i) Anota(t, p, "tab", p->tabText(i), i);
        if (auto* m = qobject_cast<QMenu*>(o)) Anota(t, m, "title", m->title());
        if (auto* a = qobject_cast<QAction*>(o)) {
            Anota(t, a, "text", a->text());
            if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&'))) Anota(t, a, "tip", a->toolTip());
        }
        if (auto* tabla = qobject_cast<QTableWidget*>(o))
            for (int i = 0; i < tabla->columnCount(); ++i)
                if (auto* h = tabla->horizontalHeaderItem(i)) Anota(t, tabla, "header", h->text(), i);
    }
}

TTextos TextosDeLasVentanas() {
    std::vector<std::string> mensajes;
    CreaVentanasRecogiendo(mensajes);
    TTextos t;
    for (QWidget* v : std::initializer_list<QWidget*>{carga, Caracteristicas, MainForm, AboutBox, VentanaMapa, frm_pared,
                                                      frm_Tiempo, frm_Sombra})
        Recoge(t, v);
    DestruyeVentanasRecogidas();
    return t;
}

// The text at the one place whose name ends so.
QString En(const TTextos& t, const QString& final) {
    QString hallado = QStringLiteral("(nowhere)");
    for (const auto& [lugar, texto] : t)
        if (lugar.endsWith(final)) hallado = texto;
    return hallado;
}

// Texts that read the same in both languages: names, numbers, abbreviations shared by both.
bool IgualEnLosDos(const QString& texto) {
    static const QStringList iguales = {
        QStringLiteral("ORVANTO"), QStringLiteral("Orvanto v" ORVANTO_VERSION), QStringLiteral("orvanto v" ORVANTO_VERSION),
        QStringLiteral("ORVANTO v" ORVANTO_VERSION), QStringLiteral("Prop."), QStringLiteral("Redraw"),
        QStringLiteral("Cancel"), QStringLiteral("OK"), QStringLiteral("Idioma / Language"), QStringLiteral("Español"),
        QStringLiteral("English")};
    // "[*]" is where the window title shows unsaved changes
    if (iguales.contains(QString(texto).remove(QStringLiteral("[*]")))) return true;
    // no word of three letters: numbers, signs, "N", "E", "h :", "cm"
    static const QRegularExpression palabra(QStringLiteral("\\p{L}{3,}"));
    return !palabra.match(texto).hasMatch();
}
}  // namespace

class PruebaIdioma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void elEntornoDecide_data();
    void elEntornoDecide();
    void ningunaVentanaQuedaEnEspanol();
    void losMensajesDeLasCapasSeTraducen_data();
    void losMensajesDeLasCapasSeTraducen();
    void cadaMensajeDeLasCapasTieneIngles();
    void laCajaDeMensajeHablaIngles();
    void losDialogosDeQtSiguenElIdioma();
    void elMenuRecuerdaLaEleccion();
    void nadaQuedaCortado_data();
    void nadaQuedaCortado();
    void laAyudaEnLosDosIdiomas_data();
    void laAyudaEnLosDosIdiomas();
    void losAtajosSonLosDeCadaIdioma_data();
    void losAtajosSonLosDeCadaIdioma();

private:
    std::unique_ptr<QTemporaryDir> ajustes;
};

void PruebaIdioma::initTestCase() {
    // The choice is written to the settings: in a folder of this test's own.
    ajustes = std::make_unique<QTemporaryDir>();
    QVERIFY(ajustes->isValid());
    qputenv("XDG_CONFIG_HOME", ajustes->path().toLocal8Bit());
    PreparaAplicacion(*qApp);
    QCOMPARE(IdiomaInstalado(), EIdioma::Espanol);  // LANGUAGE=es, as every test runs
    // desktops match the window to its launcher and icon by this name
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.orvanto.Orvanto"));
}

void PruebaIdioma::cleanupTestCase() { InstalaIdioma(*qApp, EIdioma::Espanol); }

void PruebaIdioma::elEntornoDecide_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("espanol");
    QTest::newRow("nothing set") << "" << "" << "" << "" << false;
    QTest::newRow("C locale") << "" << "C" << "" << "" << false;
    QTest::newRow("Spanish LANG") << "" << "" << "" << "es_ES.UTF-8" << true;
    QTest::newRow("Mexican LANG") << "" << "" << "" << "es_MX.UTF-8" << true;
    QTest::newRow("English LANG") << "" << "" << "" << "en_US.UTF-8" << false;
    QTest::newRow("French LANG") << "" << "" << "" << "fr_FR.UTF-8" << false;
    QTest::newRow("Estonian is not Spanish") << "" << "" << "" << "et_EE.UTF-8" << false;
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "es_ES.UTF-8" << "en_GB.UTF-8" << true;
    QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "en_GB.UTF-8" << "es_ES.UTF-8" << "es_ES.UTF-8" << false;
    QTest::newRow("LANGUAGE before LC_ALL") << "es" << "C" << "" << "" << true;
    QTest::newRow("LANGUAGE English over a Spanish LANG") << "en_GB:es" << "" << "" << "es_ES.UTF-8" << false;
    QTest::newRow("LANGUAGE's first known language") << "fr:de:es:en" << "" << "" << "en_US.UTF-8" << true;
    QTest::newRow("LANGUAGE of unknown languages only") << "fr:de" << "" << "" << "es_ES.UTF-8" << true;
}

void PruebaIdioma::elEntornoDecide() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, espanol);
    const std::map<std::string, QString> entorno{
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    const EIdioma i = IdiomaDeEntorno([&](const char* v) { return entorno.at(v); });
    QCOMPARE(i == EIdioma::Espanol, espanol);
}

void PruebaIdioma::ningunaVentanaQuedaEnEspanol() {
    InstalaIdioma(*qApp, EIdioma::Espanol);
    const TTextos espanol = TextosDeLasVentanas();
    InstalaIdioma(*qApp, EIdioma::Ingles);
    const TTextos ingles = TextosDeLasVentanas();
    InstalaIdioma(*qApp, EIdioma::Espanol);

    // The described Spanish is there as it always was.
    QCOMPARE(En(espanol, QStringLiteral("Caracteristicas:title")), QStringLiteral("Características del Reloj de Sol Vertical"));
    QCOMPARE(En(espanol, QStringLiteral("/Panel2/Label24:text")),
             QStringLiteral("Angulo Estilar:"));
    QVERIFY(espanol.size() > 150);
    QCOMPARE(espanol.size(), ingles.size());

    QStringList sinTraducir, conLetrasEspanolas;
    static const QRegularExpression espanola(QStringLiteral("[ñÑáéíóúÁÉÍÓÚ¿¡º]"));
    for (const auto& [lugar, texto] : ingles) {
        const auto e = espanol.find(lugar);
        if (e != espanol.end() && e->second == texto && !IgualEnLosDos(texto))
            sinTraducir << lugar + QStringLiteral(" = \"") + texto + QLatin1Char('"');
        if (texto.contains(espanola) && texto != QStringLiteral("Español"))
            conLetrasEspanolas << lugar + QStringLiteral(" = \"") + texto + QLatin1Char('"');
    }
    QVERIFY2(sinTraducir.isEmpty(), qPrintable(QStringLiteral("left in Spanish:\n") + sinTraducir.join(QLatin1Char('\n'))));
    QVERIFY2(conLetrasEspanolas.isEmpty(),
             qPrintable(QStringLiteral("Spanish letters in English:\n") + conLetrasEspanolas.join(QLatin1Char('\n'))));
    // the words a sundial maker reads
    QCOMPARE(En(ingles, QStringLiteral("/Panel2/Label24:text")),
             QStringLiteral("Stylar angle:"));
    QCOMPARE(En(ingles, QStringLiteral("/PanelLongitud/W:text")),
             QStringLiteral("W"));
}

void PruebaIdioma::losMensajesDeLasCapasSeTraducen_data() {
    QTest::addColumn<QString>("espanol");
    QTest::addColumn<QString>("ingles");
    QTest::newRow("a refused longitude gives its reason")
        << QString::fromUtf8(Mensaje::LongitudMeridiano)
        << "Longitude not valid: it must lie within 15° of the reference meridian. Choose the place's time zone, or "
           "type its meridian, on the \"Hours Ahead\" page.";
    QTest::newRow("a file that cannot be written, with the system's reason")
        << "No se puede escribir \"/tmp/x/reloj.sol\": Permiso denegado"
        << "Cannot write \"/tmp/x/reloj.sol\": Permission denied";
    QTest::newRow("a file name that looks like a message stays as it is")
        << "No se puede leer \"Permiso denegado\"" << "Cannot read \"Permiso denegado\"";
    QTest::newRow("a window's line over a lower layer's line")
        << "No se ha podido guardar el reloj.\nNo se puede abrir \"a.sol\": Es una carpeta"
        << "No se ha podido guardar el reloj.\nCannot open \"a.sol\": Is a folder";
    QTest::newRow("three pieces")
        << "La hora 02:30 se repite en la zona Europe/Madrid: se toma la primera (UTC+02:00)."
        << "The time 02:30 comes twice in the zone Europe/Madrid: the first is taken (UTC+02:00).";
    QTest::newRow("an unknown text is left alone") << "sombra 12.00 3.00" << "sombra 12.00 3.00";
}

void PruebaIdioma::losMensajesDeLasCapasSeTraducen() {
    QFETCH(QString, espanol);
    QFETCH(QString, ingles);
    QCOMPARE(TraduceMensaje(espanol), espanol);  // Spanish installed: nothing changes
    InstalaIdioma(*qApp, EIdioma::Ingles);
    const QString traducido = TraduceMensaje(espanol);
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QCOMPARE(traducido, ingles);
}

// Every message the program keeps in a namespace Mensaje* of its sources (refusals, file and
// template messages, zones, the wall tool) reads in English with English installed: a new
// message left out of the catalogue fails here.
void PruebaIdioma::cadaMensajeDeLasCapasTieneIngles() {
    static const QRegularExpression bloque(QStringLiteral("namespace (Mensaje\\w*) \\{(.*?)\\}  // namespace"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression constante(QStringLiteral("constexpr const char\\* (\\w+) =\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+);"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList sinIngles;
    int vistos = 0;
    QDirIterator it(QStringLiteral(ORVANTO_FUENTES "/src"), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    InstalaIdioma(*qApp, EIdioma::Ingles);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString fuente = QString::fromUtf8(f.readAll());
        for (auto b = bloque.globalMatch(fuente); b.hasNext();) {
            const auto mb = b.next();
            for (auto c = constante.globalMatch(mb.captured(2)); c.hasNext();) {
                const auto mc = c.next();
                QString texto;
                for (auto l = literal.globalMatch(mc.captured(2)); l.hasNext();)
                    texto += l.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
                ++vistos;
                // a message that a detail follows is looked up with one
                const QString pregunta = texto.endsWith(QLatin1Char(' ')) ? texto + QStringLiteral("x") : texto;
                const QString ingles = TraduceMensaje(pregunta);
                if (ingles == pregunta || ingles.startsWith(texto.trimmed()))
                    sinIngles << mb.captured(1) + QStringLiteral("::") + mc.captured(1) + QStringLiteral(" \"") + texto + QLatin1Char('"');
            }
        }
    }
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QVERIFY2(vistos >= 25, qPrintable(QString::number(vistos)));
    QVERIFY2(sinIngles.isEmpty(), qPrintable(QStringLiteral("no English:\n") + sinIngles.join(QLatin1Char('\n'))));
}

void PruebaIdioma::laCajaDeMensajeHablaIngles() {
    InstalaIdioma(*qApp, EIdioma::Ingles);
    QString visto;
    AlAbrirseModal([&](QWidget* w) {
        if (auto* caja = qobject_cast<QMessageBox*>(w)) visto = caja->text();
        w->close();
    });
    MuestraCajaMensaje(QString::fromUtf8(Mensaje::Latitud));
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QVERIFY2(visto.startsWith(QStringLiteral("Latitude not valid")), qPrintable(visto));
}

void PruebaIdioma::losDialogosDeQtSiguenElIdioma() {
    InstalaIdioma(*qApp, EIdioma::Ingles);
    const QString ingles = QCoreApplication::translate("QFileDialog", "Look in:");
    InstalaIdioma(*qApp, EIdioma::Espanol);
    const QString espanol = QCoreApplication::translate("QFileDialog", "Look in:");
    QCOMPARE(ingles, QStringLiteral("Look in:"));
    QCOMPARE(espanol, QStringLiteral("Ver en:"));
}

void PruebaIdioma::elMenuRecuerdaLaEleccion() {
    std::vector<std::string> mensajes;
    CreaVentanasRecogiendo(mensajes);
    auto* menu = MainForm->findChild<QMenu*>(QStringLiteral("MenuIdioma"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Idioma / Language"));
    auto* sistema = menu->findChild<QAction*>(QStringLiteral("IdiomaSistema"));
    auto* ingles = menu->findChild<QAction*>(QStringLiteral("IdiomaIngles"));
    auto* espanol = menu->findChild<QAction*>(QStringLiteral("IdiomaEspanol"));
    QVERIFY(sistema && ingles && espanol);
    QVERIFY(sistema->isChecked());
    QVERIFY(!IdiomaGuardado().has_value());

    // English over the system's Spanish: remembered, and said in English
    ingles->trigger();
    QCOMPARE(mensajes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(mensajes[0]), QStringLiteral("Orvanto will speak English the next time it starts.\n"
                                                                      "Orvanto hablará inglés la próxima vez que se abra."));
    QCOMPARE(QSettings(QStringLiteral("orvanto"), QStringLiteral("orvanto")).value(QStringLiteral("idioma")).toString(),
             QStringLiteral("en"));
    QCOMPARE(IdiomaDeLaVentana(), EIdioma::Ingles);
    DestruyeVentanasRecogidas();

    // the next start takes it, and checks it in the menu
    PreparaAplicacion(*qApp);
    QCOMPARE(IdiomaInstalado(), EIdioma::Ingles);
    CreaVentanasRecogiendo(mensajes);
    menu = MainForm->findChild<QMenu*>(QStringLiteral("MenuIdioma"));
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("IdiomaIngles"))->isChecked());
    QCOMPARE(MainForm->findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
    // back to the system's: nothing remembered, and the system speaks Spanish
    menu->findChild<QAction*>(QStringLiteral("IdiomaSistema"))->trigger();
    QVERIFY(!IdiomaGuardado().has_value());
    QCOMPARE(QString::fromStdString(mensajes.back()), QStringLiteral("Orvanto hablará español la próxima vez que se abra.\n"
                                                                         "Orvanto will speak Spanish the next time it starts."));
    DestruyeVentanasRecogidas();
    InstalaIdioma(*qApp, EIdioma::Espanol);
}

namespace {
// What a text needs to be read whole on a widget placed by hand, 0 when it is no text widget.
int AnchoNecesario(QWidget* w, QString& texto) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || l->wordWrap()) return 0;
        texto = l->text();
        const QFontMetrics m(l->font());
        int necesita = 0;
        for (const QString& linea : texto.split(QLatin1Char('\n'))) necesita = std::max(necesita, m.horizontalAdvance(linea));
        return necesita + 2 * l->margin() + l->contentsMargins().left() + l->contentsMargins().right();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return 0;
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
        texto = b->text();
        // a push button's hint is the style's least width: the text and its margins count
        const int letras = QFontMetrics(b->font()).horizontalAdvance(QString(texto).remove(QLatin1Char('&')));
        if (qobject_cast<QToolButton*>(b)) return b->iconSize().width() + 4 + letras + 6;  // icon, gap, letters, frame
        if (qobject_cast<QPushButton*>(b)) return letras;  // the style's least width is no measure: the letters are
        return b->sizeHint().width();
    }
    return 0;
}

// Controls a user reads or uses: two of them side by side in one window may not overlap.
bool SeLee(const QWidget* w) {
    if (!w->isVisibleTo(w->window()) || w->size().isEmpty()) return false;
    // letters in light grey behind the others are a decoration, not a text to read
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull() && l->palette().color(QPalette::WindowText).lightness() < 200;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// Where a control draws, in its parent: a label's letters where its alignment puts them,
// anything else its whole rectangle.
QRect Ocupa(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->wordWrap()) return w->geometry();
    const QSize letras = QFontMetrics(l->font()).size(0, l->text());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), letras, l->contentsRect()).translated(l->pos());
}

// Drawn over one another on purpose: a title over its own shadow.
bool SombraDe(const QWidget* a, const QWidget* b) {
    const QString x = a->objectName(), y = b->objectName();
    return x + QStringLiteral("Sombra") == y || y + QStringLiteral("Sombra") == x ||
           (a->window()->objectName() == QStringLiteral("carga") && x.startsWith(QStringLiteral("Label")) &&
            y.startsWith(QStringLiteral("Label")) && a->font().pixelSize() == b->font().pixelSize() &&
            QFontMetrics(a->font()).height() > 30);
}
}  // namespace

void PruebaIdioma::nadaQuedaCortado_data() {
    QTest::addColumn<bool>("ingles");
    QTest::newRow("Spanish") << false;
    QTest::newRow("English") << true;
}

// Every label and button has the room its text needs, in either language, whether placed by
// hand or by a layout; a label that wraps its words may take more lines but not more than its
// height holds; and no two controls of a window sit over one another.
void PruebaIdioma::nadaQuedaCortado() {
    QFETCH(bool, ingles);
    InstalaIdioma(*qApp, ingles ? EIdioma::Ingles : EIdioma::Espanol);
    std::vector<std::string> mensajes;
    CreaVentanasRecogiendo(mensajes);
    QStringList cortados, montados;
    for (QWidget* v : std::initializer_list<QWidget*>{carga, Caracteristicas, MainForm, AboutBox, VentanaMapa, frm_pared,
                                                      frm_Tiempo, frm_Sombra}) {
        // laid out as a user sees it, each page of a notebook in turn
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QList<QTabWidget*> cuadernos = v->findChildren<QTabWidget*>();
        int paginas = 1;
        for (QTabWidget* c : cuadernos) paginas = std::max(paginas, c->count());
        for (int pagina = 0; pagina < paginas; ++pagina) {
        for (QTabWidget* c : cuadernos) c->setCurrentIndex(std::min(pagina, c->count() - 1));
        QCoreApplication::processEvents();
        QList<QWidget*> hijos = v->findChildren<QWidget*>();
        // the window's own controls, not those of its dialogs
        hijos.removeIf([v](const QWidget* w) { return w->window() != v; });
        for (QWidget* w : hijos) {
            if (!w->isVisibleTo(v)) continue;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText) {
                const QRect r = QFontMetrics(l->font()).boundingRect(l->contentsRect(), Qt::TextWordWrap | int(l->alignment()), l->text());
                if (r.height() > l->contentsRect().height() + 2 || r.width() > l->contentsRect().width() + 1)
                    cortados << Lugar(l) + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
                continue;
            }
            QString texto;
            int necesita = AnchoNecesario(w, texto);
            // what a layout places must have at least the room its hint asks for
            if (w->parentWidget() && w->parentWidget()->layout() && w->parentWidget()->layout()->indexOf(w) >= 0 && necesita > 0)
                necesita = std::max(necesita, w->minimumSizeHint().width());
            // nor squeezed below the height its letters or its box need
            const bool caja = necesita > 0 || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                              qobject_cast<QComboBox*>(w);
            if (caja && w->parentWidget() && w->parentWidget()->layout() && w->parentWidget()->layout()->indexOf(w) >= 0 &&
                w->height() + 1 < std::min(w->minimumSizeHint().height(), w->sizeHint().height()))
                cortados << Lugar(w) + QStringLiteral(" squeezed to %1 pixels high, needs %2").arg(w->height()).arg(std::min(w->minimumSizeHint().height(), w->sizeHint().height()));
            // a pixel of rounding in the letters' advance is no cut letter
            if (necesita > w->width() + 1)
                cortados << Lugar(w) + QStringLiteral(" \"") + texto + QStringLiteral("\" needs %1, has %2").arg(necesita).arg(w->width());
            // and inside its parent, or its end is cut all the same
            if (necesita > 0 && w->parentWidget() && !w->isWindow() &&
                !QRect(QPoint(0, 0), w->parentWidget()->size()).contains(w->geometry()))
                cortados << Lugar(w) + QStringLiteral(" \"") + texto + QStringLiteral("\" outside its parent");
        }
        for (int i = 0; i < hijos.size(); ++i)
            for (int j = i + 1; j < hijos.size(); ++j) {
                QWidget *a = hijos[i], *b = hijos[j];
                if (a->parentWidget() != b->parentWidget() || !SeLee(a) || !SeLee(b) || SombraDe(a, b)) continue;
                if (Ocupa(a).intersects(Ocupa(b)))
                    montados << Lugar(a) + QStringLiteral(" over ") + b->objectName();
            }
        }
        v->hide();
    }
    cortados.removeDuplicates();
    montados.removeDuplicates();
    DestruyeVentanasRecogidas();
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QVERIFY2(cortados.isEmpty(), qPrintable(QStringLiteral("cut:\n") + cortados.join(QLatin1Char('\n'))));
    QVERIFY2(montados.isEmpty(), qPrintable(QStringLiteral("overlapping:\n") + montados.join(QLatin1Char('\n'))));
}

void PruebaIdioma::laAyudaEnLosDosIdiomas_data() {
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("enlace");
    QTest::newRow("Spanish") << false << "Ayuda de Orvanto" << "Primeros pasos";
    QTest::newRow("English") << true << "Orvanto Help" << "First steps";
}

void PruebaIdioma::laAyudaEnLosDosIdiomas() {
    QFETCH(bool, ingles);
    QFETCH(QString, titulo);
    QFETCH(QString, enlace);
    InstalaIdioma(*qApp, ingles ? EIdioma::Ingles : EIdioma::Espanol);
    std::vector<std::string> mensajes;
    CreaVentanasRecogiendo(mensajes);
    MainForm->Contenido1Click();
    auto* visor = MainForm->VentanaAyuda->findChild<QTextBrowser*>(QStringLiteral("Visor"));
    QVERIFY(visor);
    const QString pagina = visor->toPlainText();
    const QString ventana = MainForm->VentanaAyuda->windowTitle();
    const QString documento = visor->documentTitle();
    DestruyeVentanasRecogidas();
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QCOMPARE(ventana, titulo);
    QCOMPARE(documento, titulo);
    QVERIFY2(pagina.contains(enlace), qPrintable(pagina));
}

// Spanish keeps the program's own keys; English takes the platform's standard ones.
void PruebaIdioma::losAtajosSonLosDeCadaIdioma_data() {
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("abrir");
    QTest::addColumn<QString>("guardar");
    QTest::addColumn<QString>("salir");
    QTest::newRow("Spanish") << false << "Ctrl+A" << "Ctrl+G" << "Alt+X";
    QTest::newRow("English") << true << "Ctrl+O" << "Ctrl+S" << "Ctrl+Q";
}

void PruebaIdioma::losAtajosSonLosDeCadaIdioma() {
    QFETCH(bool, ingles);
    QFETCH(QString, abrir);
    QFETCH(QString, guardar);
    QFETCH(QString, salir);
    InstalaIdioma(*qApp, ingles ? EIdioma::Ingles : EIdioma::Espanol);
    std::vector<std::string> mensajes;
    CreaVentanasRecogiendo(mensajes);
    // The first key is the one the menu shows; a platform may add others (Save as: Ctrl+Shift+S).
    auto teclas = [](const QAction* a) { return a->shortcut().toString(QKeySequence::PortableText); };
    const QString a = teclas(MainForm->OpenItem), g = teclas(MainForm->SaveItem), s = teclas(MainForm->ExitItem);
    DestruyeVentanasRecogidas();
    InstalaIdioma(*qApp, EIdioma::Espanol);
    QCOMPARE(a, abrir);
    QCOMPARE(g, guardar);
    QCOMPARE(s, salir);
}

QTEST_MAIN(PruebaIdioma)
#include "qtest_Idioma.moc"

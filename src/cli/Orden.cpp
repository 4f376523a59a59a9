// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Orden.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/ErrorSistema.h"
#include "data/FicheroSol.h"
#include "data/Formato.h"
#include "data/Mensajes.h"
#include "idioma/Idioma.h"
#include "toolcalc/Zonas.h"
#include "data/SombraGnomon.h"
#include "drawing/Dibujo.h"
#include "drawing/PaginaPdf.h"
#include "drawing/DXFTallerFichero.h"
#include "drawing/ModeloSTL.h"
#include "drawing/PlantillaEstiloFichero.h"
#include "drawing/PlantillaFichero.h"
#include "drawing/SombraDibujo.h"
#include "cli/Png.h"
#include "cli/Salida.h"
#include "toolcalc/DeclinacionBrujula.h"
#include "toolcalc/DeclinacionClavo.h"
#include "toolcalc/DeclinacionPared.h"
#include "Version.h"

// The command line's own texts; the catalogue's context is "Orden".
// TraduceTexto rather than Qt's own, so that the wall tool's run, which has no application
// object, speaks the user's language too. (lupdate takes the context from the class's name,
// and says it lacks Q_OBJECT: it needs none.)
class Orden {
public:
    static QString tr(const char* texto) { return TraduceTexto("Orden", texto); }
};

namespace {

constexpr int SalidaRechazo = 1;
constexpr int SalidaAbre = 2;
constexpr int SalidaEscritura = 3;
constexpr int SalidaUso = 64;

// The help, in the installed language: one catalogue entry a paragraph, so that a new option
// adds its own.
std::string Uso() {
    const char* const parrafos[] = {
        QT_TRANSLATE_NOOP("Orden",
                          "Uso: orvanto-cli [--abre FICHERO.sol] [CAMPO=VALOR ...] [--lienzo ANCHOxALTO]\n"
                          "                 [--ppp N] [--png FICHERO] [--pdf FICHERO] [--dxf FICHERO]\n"
                          "                 [--plantilla FICHERO.pdf] [--svg FICHERO.svg] [--cad FICHERO.dxf]\n"
                          "                 [--estilo FICHERO.pdf|FICHERO.svg|FICHERO.dxf] [--sombra AAAA-MM-DDTHH:MM]\n"
                          "                 [--stl FICHERO.stl] [--guarda FICHERO.sol]\n"
                          "     orvanto-cli --pared OBSERVACIONES.csv\n"
                          "     orvanto-cli --clavo MARCAS.csv\n"
                          "     orvanto-cli --brujula LECTURAS.csv\n"
                          "     orvanto-cli --help | --version\n"
                          "\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "Calcula un reloj de sol, en una pared vertical o en cualquier otro plano, de 0 a 80\n"
                          "grados de latitud al norte o al sur, con los campos de la ventana de parámetros (con el\n"
                          "nombre de sus controles, p. ej. EdLatitudUni=40 WD=1 EdMes=4) y escribe el ángulo\n"
                          "estilar, el ángulo subestilar y la longitud del gnomon. Las salidas se hacen en el\n"
                          "orden dado.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "S=1 diseña un reloj del hemisferio sur (la pared mira al norte). EdZona=Australia/Sydney\n"
                          "rellena EdMeridiano, EdAdelantoInvierno y EdAdelantoVerano con la zona, como el\n"
                          "selector de zona de la ventana, y numera el reloj en la hora estándar de la zona\n"
                          "(UnaHoraMas=1); un campo puesto después cambia su valor. Con una zona vale cualquier\n"
                          "longitud; sin ella, la longitud debe quedar a 15 grados o menos de EdMeridiano.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "EdInclinacion=30 inclina el plano (grados, con decimales): 0 una pared vertical, positiva\n"
                          "reclina la cara hasta 90 (un reloj horizontal), negativa la inclina hacia delante hasta -60.\n"
                          "Con ella se dibujan también paredes que declinan hasta 180 y latitudes de 0 a 80.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "EdTipo=1 diseña un reloj analemático horizontal, de 5 a 80 grados de latitud a uno u otro\n"
                          "lado del ecuador: los puntos de las horas sobre una elipse en el suelo y una escala de\n"
                          "fechas en su eje menor, donde se pone de pie una persona o una varilla vertical. La\n"
                          "elipse cabe en EdAnchura x EdAltura (cm) con sitio para los números; los tres resultados\n"
                          "son entonces el semieje mayor, el semieje menor y la altura del gnomon, en cm, la que hace\n"
                          "que la sombra llegue a la elipse la mayor parte del año. EdTipo=0 (por omisión) es el\n"
                          "reloj de estilo polar.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--ppp N imprime la página de --pdf a N puntos por pulgada (300 si no se dice).\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--plantilla y --svg escriben el reloj a tamaño real: hojas A4 para pegar, o un\n"
                          "dibujo SVG en milímetros.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--cad escribe el DXF de taller: el reloj a tamaño real en milímetros (formato AutoCAD\n"
                          "2000), con el origen en la esquina inferior izquierda del marco, y hacia arriba, una capa\n"
                          "por clase de línea (MARCO, HORAS, FRACCIONES, FECHAS, TIEMPO_MEDIO, NUMEROS, ROTULOS,\n"
                          "ESTILO) y el estilo que da la ventana de parámetros. --dxf conserva las unidades del\n"
                          "marco del último dibujo.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--estilo escribe la plantilla de corte del estilo a tamaño real: el triángulo de estilo,\n"
                          "subestilo y soporte con el ángulo estilar, las longitudes en mm, dónde se apoya el pie\n"
                          "del soporte en el reloj y una regla de 10 cm; hojas A4 (PDF), un dibujo SVG o un DXF en\n"
                          "milímetros (el triángulo, una polilínea cerrada en la capa CORTE), según el final del\n"
                          "nombre.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--stl escribe el modelo para imprimir en 3D (STL binario, mm): la placa del tamaño del\n"
                          "marco, de EdGrosorPlaca mm (5 si no se dice), con las líneas y los números grabados\n"
                          "0,8 mm en su cara, y el gnomon aparte, el triángulo del estilo del grosor EdGrosor (3 mm\n"
                          "si no se dice), de pie donde va. EdAlturaTexto da la altura en mm de los números y\n"
                          "rótulos a tamaño real; CheckContornos=1 los escribe como contornos de las letras en el\n"
                          "DXF de taller y el SVG.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "Cada salida escribe el formato que dice el final de su nombre (--plantilla y --svg, PDF\n"
                          "o SVG); un nombre que pide otro formato se rechaza antes de escribir nada (estado de\n"
                          "salida 64), y uno sin extensión recibe el formato propio de la opción.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "CheckRotulos=1 rotula las líneas de fecha (\"21 jun\") en todos los dibujos; el fichero de\n"
                          "--cad los lleva siempre, en su capa ROTULOS.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "EdMeridiano admite decimales (82.5, -52.5); EdAdelantoInvierno y EdAdelantoVerano, horas\n"
                          "u horas:minutos de adelanto sobre la hora media del meridiano (1, 0, +5:30, -3:30, +0:30).\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "CheckSolPreciso=1 dibuja las líneas de fecha y las curvas de hora media con el sol real\n"
                          "del año EdAnio (0, el valor por omisión, es la media del ciclo bisiesto 2024-2027; o de\n"
                          "1000 a 3000).\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "CheckDobleEscala=1 numera cada línea horaria en hora legal de invierno y de verano.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "CheckCorreccionLongitud=1 dibuja las líneas horarias en la hora media del meridiano,\n"
                          "numeradas en hora legal; CheckMediodia=1 deja solo la curva de tiempo medio del mediodía.\n"
                          "CheckItalicas=1, CheckBabilonicas=1 y CheckTemporarias=1 dibujan las horas itálicas\n"
                          "(desde la puesta del sol), babilónicas (desde la salida) y temporarias (doce partes del\n"
                          "día), con el horizonte geométrico. EdFechas=15-03,04-07 (hasta 6 fechas dd-mm) dibuja\n"
                          "la línea de fecha de cada una.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--sombra toma una hora legal como la numera el reloj y escribe, tras las salidas, dónde\n"
                          "cae la sombra de la punta del estilo con el sol real. Con una zona (EdZona, o un diseño\n"
                          "guardado con ella) la hora legal sigue el calendario de verano de la zona: una hora que\n"
                          "los relojes se saltan se rechaza (estado de salida 1) y de una repetida se toma la\n"
                          "primera, y se dice. Sin zona es la hora media del meridiano más las horas de adelanto de\n"
                          "invierno con UnaHoraMas=1, las de verano si no (tiempo universal más una o dos horas por\n"
                          "omisión). Escribe \"sombra X Y\" en unidades del marco del último dibujo (uno de pantalla\n"
                          "del tamaño de --lienzo si no hubo ninguno), o \"sin sol\" cuando el sol está bajo el\n"
                          "horizonte o detrás de la pared (no se escribe si una salida va a la salida estándar).\n"
                          "Cada imagen --png muestra también la sombra.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--pared lee observaciones de la sombra (cabecera fecha,hora,zona,latitud,longitud,mu)\n"
                          "y escribe la declinación de la pared de cada una, y luego su media, su dispersión y\n"
                          "cuántas son.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--clavo lee marcas de la sombra de la punta de un clavo clavado en ángulo recto en el\n"
                          "plano (cabecera fecha,hora,zona,latitud,longitud,largo,derecha,abajo: el largo del clavo\n"
                          "y dónde cae la sombra desde su pie, a la derecha y hacia abajo, en una misma unidad) y\n"
                          "escribe la declinación y la inclinación del plano de cada una, cuánto las mueve 1 mm de\n"
                          "error, y luego su media, su dispersión y cuántas son.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "--brujula lee rumbos de brújula de la dirección a la que mira la cara de la pared\n"
                          "(cabecera fecha,zona,latitud,longitud,rumbo) y escribe la declinación de la pared de\n"
                          "cada uno con la declinación magnética aplicada (modelo WMM2025, de 2025 a 2029), y\n"
                          "luego su media, su dispersión y cuántas son. El hierro y los teléfonos cercanos desvían\n"
                          "la brújula varios grados.\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "\n"
                          "--lienzo es la imagen de --png (1280x800 si no se dice), de 1 a 20000 píxeles por\n"
                          "lado. Ocupa unos 5 bytes por píxel (1,9 GB a 20000x20000); un lienzo mayor que la\n"
                          "memoria libre se rechaza antes de crearlo (estado de salida 3).\n"),
        QT_TRANSLATE_NOOP("Orden",
                          "Un nombre de fichero \"-\" escribe esa salida entera en la salida estándar; los tres\n"
                          "resultados no se escriben entonces. Una tubería o un dispositivo con nombre de\n"
                          "fichero recibe el flujo entero.\n"),
    };
    std::string texto;
    for (const char* p : parrafos) texto += Orden::tr(p).toStdString();
    return texto;
}

struct TError {
    int estado;
    std::string texto;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string U(const QString& s) { return s.toStdString(); }

// A message on standard error in the user's language, each line fit for a terminal: a file's
// name may hold any byte.
void Avisa(const std::string& texto) {
    const std::string t = U(TraduceMensaje(texto));
    std::string visible;
    for (std::size_t desde = 0;;) {
        const std::size_t fin = t.find('\n', desde);
        visible += TextoVisible(t.substr(desde, fin == std::string::npos ? fin : fin - desde));
        if (fin == std::string::npos) break;
        visible += '\n';
        desde = fin + 1;
    }
    std::cerr << visible << '\n';
}

using TAsigna = std::function<void(TParametrosReloj&, const std::string&)>;

int LeeEnteroCampo(const std::string& campo, const std::string& valor) {
    int v = 0;
    if (!LeeEntero(valor, v))
        throw TError{SalidaUso, U(Orden::tr("Valor mal formado para %1: \"%2\" (un número entero)").arg(Q(campo), Q(valor)))};
    return v;
}

bool LeeBooleano(const std::string& campo, const std::string& valor) {
    if (valor == "1") return true;
    if (valor == "0") return false;
    throw TError{SalidaUso, U(Orden::tr("Valor mal formado para %1: \"%2\" (0 o 1)").arg(Q(campo), Q(valor)))};
}

const std::map<std::string, TAsigna>& Campos() {
    static const std::map<std::string, TAsigna> campos = [] {
        std::map<std::string, TAsigna> m;
        auto texto = [&m](const char* nombre, std::string TParametrosReloj::*campo) {
            m[nombre] = [campo](TParametrosReloj& p, const std::string& v) { p.*campo = v; };
        };
        auto casilla = [&m](const char* nombre, bool TParametrosReloj::*campo) {
            std::string n = nombre;
            m[nombre] = [campo, n](TParametrosReloj& p, const std::string& v) { p.*campo = LeeBooleano(n, v); };
        };
        // Checking one radio unchecks its partner; unchecking it checks the partner.
        auto radio = [&m](const char* nombre, bool TParametrosReloj::*campo, bool TParametrosReloj::*pareja) {
            std::string n = nombre;
            m[nombre] = [campo, pareja, n](TParametrosReloj& p, const std::string& v) {
                const bool b = LeeBooleano(n, v);
                p.*campo = b;
                p.*pareja = !b;
            };
        };
        // Sliders and spin boxes bring a value into their range.
        auto rango = [&m](const char* nombre, int TParametrosReloj::*campo, int minimo, int maximo) {
            std::string n = nombre;
            m[nombre] = [campo, minimo, maximo, n](TParametrosReloj& p, const std::string& v) {
                int x = LeeEnteroCampo(n, v);
                p.*campo = x < minimo ? minimo : (x > maximo ? maximo : x);
            };
        };
        texto("EdLatitudUni", &TParametrosReloj::EdLatitudUni);
        texto("EdLatitudDec", &TParametrosReloj::EdLatitudDec);
        texto("EdLongitudUni", &TParametrosReloj::EdLongitudUni);
        texto("EdLongitudDec", &TParametrosReloj::EdLongitudDec);
        texto("EdDeclinacionUni", &TParametrosReloj::EdDeclinacionUni);
        texto("EdDeclinacionDec", &TParametrosReloj::EdDeclinacionDec);
        texto("EdInclinacion", &TParametrosReloj::EdInclinacion);
        // The kind of dial is a choice of two: anything else is no kind at all.
        m["EdTipo"] = [](TParametrosReloj& p, const std::string& v) {
            int x = 0;
            if (!LeeEntero(v, x) || x < TipoReloj::Polar || x > TipoReloj::Maximo)
                throw TError{SalidaUso, U(Orden::tr("Valor mal formado para EdTipo: \"%1\" (0 reloj de estilo polar, 1 reloj analemático)").arg(Q(v)))};
            p.EdTipo = x;
        };
        texto("EdAltura", &TParametrosReloj::EdAltura);
        texto("EdAnchura", &TParametrosReloj::EdAnchura);
        texto("EdLugar", &TParametrosReloj::EdLugar);
        texto("EdFecha", &TParametrosReloj::EdFecha);
        texto("EdAutor", &TParametrosReloj::EdAutor);
        texto("EdComentario", &TParametrosReloj::EdComentario);
        radio("N", &TParametrosReloj::N, &TParametrosReloj::S);
        radio("S", &TParametrosReloj::S, &TParametrosReloj::N);
        radio("E", &TParametrosReloj::E, &TParametrosReloj::W);
        radio("W", &TParametrosReloj::W, &TParametrosReloj::E);
        radio("ED", &TParametrosReloj::ED, &TParametrosReloj::WD);
        radio("WD", &TParametrosReloj::WD, &TParametrosReloj::ED);
        radio("UnaHoraMas", &TParametrosReloj::UnaHoraMas, &TParametrosReloj::DosHorasMas);
        radio("DosHorasMas", &TParametrosReloj::DosHorasMas, &TParametrosReloj::UnaHoraMas);
        casilla("Inviernoprimavera2", &TParametrosReloj::Inviernoprimavera2);
        casilla("Veranootono2", &TParametrosReloj::Veranootono2);
        casilla("CheckHiperbolas", &TParametrosReloj::CheckHiperbolas);
        casilla("CheckRotulos", &TParametrosReloj::CheckRotulos);
        casilla("CheckLineasCompletas", &TParametrosReloj::CheckLineasCompletas);
        rango("EdMes", &TParametrosReloj::EdMes, 0, 4);
        rango("EdPrecision2", &TParametrosReloj::EdPrecision2, 7, 9);
        rango("EdSeparaciones2", &TParametrosReloj::EdSeparaciones2, 0, 4);
        rango("EdHoraInicio", &TParametrosReloj::EdHoraInicio, 4, 12);
        rango("EdHoraFinal", &TParametrosReloj::EdHoraFinal, 0, 9);
        // Decimals with "." to the hundredth, brought into -180..180 as the box does.
        m["EdMeridiano"] = [](TParametrosReloj& p, const std::string& v) {
            double x = 0.0;
            if (!LeeReal(v, x))
                throw TError{SalidaUso, U(Orden::tr("Valor mal formado para EdMeridiano: \"%1\" (grados, p. ej. 82.5 o -52.5)").arg(Q(v)))};
            p.EdMeridiano = std::nearbyint(std::clamp(x, -180.0, 180.0) * 100.0) / 100.0;
        };
        // Hours and minutes, "+5:30", "-3:30", "1", brought into -12:00..+14:00.
        auto adelanto = [&m](const char* nombre, int TParametrosReloj::*campo) {
            std::string n = nombre;
            m[nombre] = [campo, n](TParametrosReloj& p, const std::string& v) {
                int x = 0;
                if (!LeeAdelanto(v, x))
                    throw TError{SalidaUso, U(Orden::tr("Valor mal formado para %1: \"%2\" (horas u horas:minutos, p. ej. +5:30)").arg(Q(n), Q(v)))};
                p.*campo = std::clamp(x, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
            };
        };
        adelanto("EdAdelantoInvierno", &TParametrosReloj::EdAdelantoInvierno);
        adelanto("EdAdelantoVerano", &TParametrosReloj::EdAdelantoVerano);
        casilla("CheckSolPreciso", &TParametrosReloj::CheckSolPreciso);
        casilla("CheckDobleEscala", &TParametrosReloj::CheckDobleEscala);
        casilla("CheckCorreccionLongitud", &TParametrosReloj::CheckCorreccionLongitud);
        casilla("CheckMediodia", &TParametrosReloj::CheckMediodia);
        casilla("CheckItalicas", &TParametrosReloj::CheckItalicas);
        casilla("CheckBabilonicas", &TParametrosReloj::CheckBabilonicas);
        casilla("CheckTemporarias", &TParametrosReloj::CheckTemporarias);
        texto("EdFechas", &TParametrosReloj::EdFechas);
        m["EdAnio"] = [](TParametrosReloj& p, const std::string& v) {
            const int x = LeeEnteroCampo("EdAnio", v);
            if (x != 0 && (x < RangoMundo::AnioMin || x > RangoMundo::AnioMax))
                throw TError{SalidaUso, U(Orden::tr("Valor mal formado para EdAnio: \"%1\" (0, o un año de 1000 a 3000)").arg(Q(v)))};
            p.EdAnio = x;
        };
        // Millimetres with decimals, brought into their box's range by the computation.
        auto milimetros = [&m](const char* nombre, double TParametrosReloj::*campo) {
            std::string n = nombre;
            m[nombre] = [campo, n](TParametrosReloj& p, const std::string& v) {
                double x = 0.0;
                if (!LeeReal(v, x) || !std::isfinite(x))
                    throw TError{SalidaUso, U(Orden::tr("Valor mal formado para %1: \"%2\" (milímetros, p. ej. 12.5)").arg(Q(n), Q(v)))};
                p.*campo = x;
            };
        };
        milimetros("EdAlturaTexto", &TParametrosReloj::EdAlturaTexto);
        milimetros("EdGrosor", &TParametrosReloj::EdGrosor);
        milimetros("EdGrosorPlaca", &TParametrosReloj::EdGrosorPlaca);
        casilla("CheckContornos", &TParametrosReloj::CheckContornos);
        // Choosing a zone fills the meridian and the hours ahead, as the zone picker does.
        m["EdZona"] = [](TParametrosReloj& p, const std::string& v) {
            if (!PonZona(p, v))
                throw TError{SalidaUso, U(Orden::tr("Valor mal formado para EdZona: \"%1\" (una zona de la base de datos tz, p. ej. "
                                                      "Australia/Sydney)")
                                                 .arg(Q(v)))};
        };
        return m;
    }();
    return campos;
}

enum class TTipoSalida { Png, Pdf, Dxf, Plantilla, Svg, Cad, Estilo, Stl };

struct TSalida {
    TTipoSalida tipo;
    std::string ruta;
    std::string formato;  // "png", "pdf", "svg", "dxf": what the file gets
};

// The extension of a file's name, lower case and without its dot; empty for a name without
// one (a device, a pipe, "-").
std::string ExtensionDe(const std::string& ruta) {
    std::string e = std::filesystem::path(ruta).extension().string();
    if (!e.empty()) e.erase(0, 1);
    for (char& ch : e) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return e;
}

// The format an output writes into `ruta`: the one its name says, among those the option
// writes; a name without an extension gets the first. Any other name is refused before
// anything is computed or written.
std::string FormatoDeSalida(const std::string& opcion, const std::string& ruta, std::vector<std::string> formatos) {
    const std::string e = ExtensionDe(ruta);
    if (e.empty()) return formatos.front();
    for (const std::string& f : formatos)
        if (f == e) return f;
    std::string lista;
    for (const std::string& f : formatos) lista += (lista.empty() ? "." : ", .") + f;
    throw TError{SalidaUso, U(Orden::tr("%1 no escribe ficheros .%2: \"%3\" (use un nombre acabado en %4)")
                                  .arg(Q(opcion), Q(e), Q(ruta), Q(lista)))};
}

struct TOrden {
    std::string abre;
    std::vector<std::pair<std::string, std::string>> asignaciones;
    std::vector<TSalida> salidas;
    std::string guarda;
    bool haySombra = false;
    TInstanteLegal sombra;
    int ancho = 1280;
    int alto = 800;
    int ppp = 300;
};

void LeeLienzo(const std::string& v, TOrden& o) {
    const auto x = v.find('x');
    int a = 0, b = 0;
    if (x == std::string::npos || !LeeEntero(v.substr(0, x), a) || !LeeEntero(v.substr(x + 1), b) ||
        a < 1 || b < 1 || a > 20000 || b > 20000)
        throw TError{SalidaUso, U(Orden::tr("Tamaño de lienzo mal formado \"%1\" (ANCHOxALTO, de 1 a 20000 cada uno)").arg(Q(v)))};
    o.ancho = a;
    o.alto = b;
}

TOrden LeeOrden(const std::vector<std::string>& args) {
    TOrden o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto siguiente = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw TError{SalidaUso, U(Orden::tr("Falta el fichero tras %1").arg(Q(a)))};
            // An unset variable in a script must not pass for "no file".
            if (args[i + 1].empty()) throw TError{SalidaUso, U(Orden::tr("Nombre de fichero vacío tras %1").arg(Q(a)))};
            return args[++i];
        };
        auto Salida = [&](TTipoSalida tipo, const std::vector<std::string>& formatos) {
            const std::string& ruta = siguiente();
            o.salidas.push_back({tipo, ruta, FormatoDeSalida(a, ruta, formatos)});
        };
        if (a == "--abre") {
            o.abre = siguiente();
        } else if (a == "--guarda") {
            o.guarda = siguiente();
            FormatoDeSalida(a, o.guarda, {"sol"});
        } else if (a == "--png") {
            Salida(TTipoSalida::Png, {"png"});
        } else if (a == "--pdf") {
            Salida(TTipoSalida::Pdf, {"pdf"});
        } else if (a == "--dxf") {
            Salida(TTipoSalida::Dxf, {"dxf"});
        } else if (a == "--plantilla") {
            // The real-size template in either of its forms, as its name says.
            Salida(TTipoSalida::Plantilla, {"pdf", "svg"});
        } else if (a == "--svg") {
            Salida(TTipoSalida::Svg, {"svg", "pdf"});
        } else if (a == "--cad") {
            Salida(TTipoSalida::Cad, {"dxf"});
        } else if (a == "--estilo") {
            Salida(TTipoSalida::Estilo, {"pdf", "svg", "dxf"});
        } else if (a == "--stl") {
            Salida(TTipoSalida::Stl, {"stl"});
        } else if (a == "--sombra") {
            if (i + 1 >= args.size()) throw TError{SalidaUso, U(Orden::tr("Falta la hora tras --sombra"))};
            const std::string& v = args[++i];
            if (!LeeInstanteLegal(v, o.sombra))
                throw TError{SalidaUso, U(Orden::tr("Hora mal formada \"%1\" para --sombra (AAAA-MM-DDTHH:MM, una fecha y una hora que existan)").arg(Q(v)))};
            o.haySombra = true;
        } else if (a == "--lienzo") {
            LeeLienzo(siguiente(), o);
        } else if (a == "--ppp") {
            if (i + 1 >= args.size()) throw TError{SalidaUso, U(Orden::tr("Faltan los puntos por pulgada tras --ppp"))};
            const std::string& v = args[++i];
            if (!LeeEntero(v, o.ppp) || o.ppp < 72 || o.ppp > 9600)
                throw TError{SalidaUso, U(Orden::tr("Puntos por pulgada mal formados \"%1\" (un número entero, de 72 a 9600)").arg(Q(v)))};
        } else if (a.rfind("--", 0) == 0) {
            throw TError{SalidaUso, U(Orden::tr("Opción desconocida %1").arg(Q(a)))};
        } else {
            const auto igual = a.find('=');
            if (igual == std::string::npos) throw TError{SalidaUso, U(Orden::tr("Se esperaba CAMPO=VALOR, y hay \"%1\"").arg(Q(a)))};
            const std::string campo = a.substr(0, igual);
            if (!Campos().count(campo)) throw TError{SalidaUso, U(Orden::tr("Campo desconocido %1").arg(Q(campo)))};
            o.asignaciones.emplace_back(campo, a.substr(igual + 1));
        }
    }
    return o;
}

// The reason a drawing stopped, as it reached the message function.
struct TRecogeMensajes {
    std::string ultimo;
    TFuncionMensaje previa;
    TRecogeMensajes() {
        previa = EstableceFuncionMensaje([this](const std::string& t) {
            ultimo = t;
            Avisa(t);
        });
    }
    ~TRecogeMensajes() { EstableceFuncionMensaje(previa); }
};

void Escribe(const std::string& ruta, const std::string& bytes) {
    try {
        EscribeSalida(ruta, bytes);
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, e.what()};
    }
}

void Dibuja(TDiseno& diseno, EDestino destino, const TDispositivos& d, const std::string& ruta) {
    TRecogeMensajes recoge;
    if (!DibujaReloj(diseno, destino, d))
        throw TError{SalidaEscritura, U(Orden::tr("No se ha escrito nada en \"%1\": el reloj no se ha podido dibujar").arg(Q(ruta)))};
}

// The screen target on a bitmap of the run's canvas size.
QImage DibujaPantalla(const TOrden& o, TDiseno& diseno, const std::string& ruta) {
    // Refused before the bitmap is made, not by the system once it has run out.
    const std::uint64_t necesita = MemoriaLienzo(o.ancho, o.alto), hay = MemoriaDisponible();
    if (necesita > hay)
        throw TError{SalidaEscritura, U(Orden::tr("No se ha escrito nada en \"%1\": un lienzo de %2x%3 necesita %4 MB de memoria, y "
                                                      "hay %5 MB libres")
                                                 .arg(Q(ruta))
                                                 .arg(o.ancho)
                                                 .arg(o.alto)
                                                 .arg(necesita >> 20)
                                                 .arg(hay >> 20))};
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = o.ancho;
    d.altoPantalla = o.alto;
    d.imagen = &imagen;
    Dibuja(diseno, EDestino::Pantalla, d, ruta);
    return imagen;
}

// The tip's shadow of the run's instant on the frame the design holds now.
// The run's instant in universal time: through the zone's calendar when the design has one.
THoraUniversal HoraDeSombra(const TOrden& o, const TDiseno& diseno) {
    return HoraUniversal(diseno.mundo, diseno.unaHoraMas, o.sombra);
}

TSombraPunta SombraActual(const TOrden& o, const TDiseno& diseno) {
    const double segundos = HoraDeSombra(o, diseno).segundosUnix;
    return SombraEnInstante(diseno.reloj, GeometriaSombra(diseno.reloj, diseno.mundo), segundos, diseno.mundo.Sur);
}

std::string DibujaPng(const TOrden& o, TDiseno& diseno, const std::string& ruta) {
    QImage imagen = DibujaPantalla(o, diseno, ruta);
    if (o.haySombra && !imagen.isNull()) {
        QPainter pintor(&imagen);
        PintaSombra(pintor, MarcoSombra(diseno.reloj, diseno.mundo), SombraActual(o, diseno));
    }
    std::string bytes;
    if (!CodificaPng(imagen, bytes))
        throw TError{SalidaEscritura, U(Orden::tr("No se puede codificar la imagen para \"%1\"").arg(Q(ruta)))};
    return bytes;
}

std::string DibujaPdf(TDiseno& diseno, int ppp, const std::string& ruta) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setResolution(ppp);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Portrait);
    impresora.setPageMargins(QMarginsF(0, 0, 0, 0));
    impresora.setFullPage(true);
    std::string bytes;
    try {
        TRecogeMensajes recoge;
        if (!ImprimePdfEnMemoria(impresora, [&] { return ImprimeReloj(impresora, diseno); }, ruta, bytes))
            throw TError{SalidaEscritura, U(Orden::tr("No se ha escrito nada en \"%1\": el reloj no se ha podido dibujar").arg(Q(ruta)))};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, e.what()};
    }
    return bytes;
}

std::string DibujaDxf(const TOrden& o, TDiseno& diseno, bool hayDibujo, const std::string& ruta) {
    // The export reuses the frame of the last drawing: make one when there was none.
    if (!hayDibujo) DibujaPantalla(o, diseno, ruta);
    std::ostringstream texto;
    TDispositivos d;
    d.dxf = &texto;
    Dibuja(diseno, EDestino::DXF, d, ruta);
    return texto.str();
}

// An output made in memory by hace(bytes), its messages collected; when it cannot be drawn,
// `fallo` says so, and a failure to write says why: nothing is written either way.
template <class F>
std::string Genera(const std::string& ruta, const QString& fallo, F hace) {
    std::string bytes;
    try {
        TRecogeMensajes recoge;
        if (!hace(bytes)) throw TError{SalidaEscritura, U(fallo.arg(Q(ruta)))};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, U(Orden::tr("%1; no se ha escrito nada en \"%2\"").arg(TraduceMensaje(std::string(e.what())), Q(ruta)))};
    }
    return bytes;
}

// The real-size face, as sheets or as one drawing. It leaves the frame of the last drawing as
// it was.
std::string DibujaPlantilla(const TDiseno& diseno, bool svg, const std::string& ruta) {
    return Genera(ruta, Orden::tr("No se ha escrito nada en \"%1\": la plantilla no se ha podido dibujar"),
                  [&](std::string& bytes) { return HazPlantilla(svg, diseno, bytes); });
}

// The workshop DXF; like the template, it leaves the frame of the last drawing as it was.
std::string DibujaCad(const TDiseno& diseno, const std::string& ruta) {
    return Genera(ruta, Orden::tr("No se ha escrito nada en \"%1\": el DXF de taller no se ha podido dibujar"),
                  [&](std::string& bytes) { return HazDXFTaller(diseno, bytes); });
}

// The style's cut template in the format its name says.
std::string DibujaEstilo(const TDiseno& diseno, const TSalida& s) {
    const EFormatoEstilo formato =
        s.formato == "svg" ? EFormatoEstilo::Svg : s.formato == "dxf" ? EFormatoEstilo::Dxf : EFormatoEstilo::Pdf;
    return Genera(s.ruta, Orden::tr("No se ha escrito nada en \"%1\": la plantilla del estilo no se ha podido dibujar"),
                  [&](std::string& bytes) { return HazPlantillaEstilo(formato, diseno, bytes); });
}

// The printable model; like the template, it leaves the frame of the last drawing as it was.
std::string DibujaStl(const TDiseno& diseno, const std::string& ruta) {
    return Genera(ruta, Orden::tr("No se ha escrito nada en \"%1\": el modelo STL no se ha podido hacer"),
                  [&](std::string& bytes) { return HazSTL(diseno, bytes); });
}

// A descriptor read as a stream that can go back to its start.
class TLectorDescriptor : public std::streambuf {
public:
    // The stream starts where the descriptor stands now.
    explicit TLectorDescriptor(int fd) : fd_(fd), inicio_(::lseek(fd, 0, SEEK_CUR)) {}
    bool fallo = false;

protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t n = ::read(fd_, buf_, sizeof buf_);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                // a device opened without waiting: it is waited for now
                pollfd espera{fd_, POLLIN, 0};
                if (::poll(&espera, 1, -1) >= 0 || errno == EINTR) continue;
            }
            if (n <= 0) {
                fallo = fallo || n < 0;
                return traits_type::eof();
            }
            setg(buf_, buf_, buf_ + n);
            return traits_type::to_int_type(buf_[0]);
        }
    }
    pos_type seekpos(pos_type p, std::ios_base::openmode) override {
        if (p != 0 || inicio_ < 0 || ::lseek(fd_, inicio_, SEEK_SET) != inicio_) return pos_type(off_type(-1));
        setg(buf_, buf_, buf_);
        return p;
    }

private:
    int fd_;
    off_t inicio_;
    char buf_[65536];
};

// A CSV file of observations, opened for reading: "-" is standard input, and standard input
// that cannot go back is copied to an unnamed file, so that it can be read twice.
class TEntradaCsv {
public:
    explicit TEntradaCsv(const std::string& ruta)
        : ruta_(ruta), falla_(U(Orden::tr("No se puede leer \"%1\"").arg(Q(ruta)))) {
        auto porque = [&](const std::string& motivo) {
            return TError{SalidaAbre, "No se puede leer \"" + ruta + "\": " + motivo};
        };
        bool fifo = false;
        if (ruta != "-") {
            // Never waiting at the open: a FIFO nobody writes to is refused below, at once.
            fd_ = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat e {};
            if (fd_ < 0 || ::fstat(fd_, &e) != 0) throw porque(TextoErrorSistema(errno));
            if (S_ISDIR(e.st_mode)) throw porque(TextoErrorSistema(EISDIR));
            fifo = S_ISFIFO(e.st_mode);
        }
        if (::lseek(fd_, 0, SEEK_CUR) < 0) {
            // A pipe cannot go back to its start: its stream is copied to an unnamed file.
            const std::string sinSitio = U(Orden::tr("No se puede leer \"%1\": no hay sitio para una copia").arg(Q(ruta)));
            copia_ = std::tmpfile();
            if (!copia_) throw TError{SalidaAbre, sinSitio};
            char buf[65536];
            std::size_t copiado = 0;
            bool esperado = false;
            for (;;) {
                const ssize_t n = ::read(fd_, buf, sizeof buf);
                if (n == 0 && fifo && copiado == 0 && !esperado) {
                    esperado = true;
                    if (LlegaEscritor(fd_)) continue;
                }
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 && errno == EAGAIN) {
                    // a writer that has not written yet
                    pollfd espera{fd_, POLLIN, 0};
                    if (::poll(&espera, 1, -1) >= 0 || errno == EINTR) continue;
                }
                if (n < 0) throw porque(TextoErrorSistema(errno));
                if (n == 0) break;
                copiado += static_cast<std::size_t>(n);
                if (std::fwrite(buf, 1, static_cast<std::size_t>(n), copia_) != static_cast<std::size_t>(n))
                    throw TError{SalidaAbre, sinSitio};
            }
            if (copiado == 0 && fifo) throw porque("nadie escribe en la tubería");
            if (std::fflush(copia_) != 0) throw TError{SalidaAbre, sinSitio};
            if (fd_ != STDIN_FILENO) ::close(fd_);
            fd_ = ::fileno(copia_);
            if (::lseek(fd_, 0, SEEK_SET) != 0) throw TError{SalidaAbre, falla_};
        }
        lector_ = std::make_unique<TLectorDescriptor>(fd_);
        entrada_ = std::make_unique<std::istream>(lector_.get());
        // What stops a read (no memory for a long line, say) reaches the caller, not a silent end.
        entrada_->exceptions(std::ios::badbit);
    }
    ~TEntradaCsv() {
        entrada_.reset();
        lector_.reset();
        if (copia_) std::fclose(copia_);
        else if (fd_ != STDIN_FILENO && fd_ >= 0) ::close(fd_);
    }
    TEntradaCsv(const TEntradaCsv&) = delete;
    TEntradaCsv& operator=(const TEntradaCsv&) = delete;
    std::istream& Flujo() { return *entrada_; }
    // A read that failed is an unreadable file, not a short one.
    void Comprueba() const {
        if (lector_->fallo) throw TError{SalidaAbre, falla_};
    }
    void Rebobina() {
        entrada_->clear();
        if (!entrada_->seekg(0)) throw TError{SalidaAbre, falla_};
    }
    // A malformed file: its name and the line.
    [[noreturn]] void Rechaza(const std::string& error) const {
        throw TError{SalidaRechazo, ruta_ + ": " + U(TraduceMensaje(error))};
    }

private:
    std::string ruta_, falla_;
    int fd_ = STDIN_FILENO;
    std::FILE* copia_ = nullptr;
    std::unique_ptr<TLectorDescriptor> lector_;
    std::unique_ptr<std::istream> entrada_;
};

std::string DosDecimales(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return std::string(b) == "-0.00" ? "0.00" : b;
}

// One line per observation, then the mean, the spread and the count of the accepted ones.
// The file is read twice and nothing kept: once to refuse a malformed one before anything is
// printed, once to compute.
int EjecutaPared(const std::string& ruta) {
    TEntradaCsv entrada(ruta);
    std::string error;
    const bool bien = RecorreCsvPared(entrada.Flujo(), [](const TObservacionPared&) {}, error);
    entrada.Comprueba();
    if (!bien) entrada.Rechaza(error);
    entrada.Rebobina();
    TAcumuladoPared acumulado;
    RecorreCsvPared(
        entrada.Flujo(),
        [&](const TObservacionPared& o) {
            const TResultadoPared r = CalculaObservacion(o);
            acumulado.Suma(r);
            if (r.aceptada)
                std::cout << FormateaDeclinacion(r.declinacion) << '\n';
            else
                std::cout << "rechazada: " << r.motivo << '\n';
        },
        error);
    entrada.Comprueba();
    const TResumenPared s = acumulado.Resumen();
    if (s.aceptadas == 0) {
        std::cout << "media: ninguna observación aceptada, 0 de " << acumulado.total << '\n' << std::flush;
        return SalidaRechazo;
    }
    char dispersion[32];
    std::snprintf(dispersion, sizeof dispersion, "%.2f", s.dispersion);
    std::cout << "media: " << FormateaDeclinacion(s.media) << ", dispersión: " << dispersion
              << ", observaciones: " << s.aceptadas << " de " << acumulado.total << '\n'
              << std::flush;
    return 0;
}

// The nail's marks: each one's declination and inclination (and how far 1 mm of measuring
// moves them), then their mean, spread and count.
int EjecutaClavo(const std::string& ruta) {
    std::vector<TMarcaClavo> marcas;
    {
        TEntradaCsv entrada(ruta);
        std::string error;
        const bool bien = LeeCsvClavo(entrada.Flujo(), marcas, error);
        entrada.Comprueba();
        if (!bien) entrada.Rechaza(error);
    }
    const auto resultados = CalculaMarcas(marcas);
    for (const TResultadoClavo& r : resultados) {
        if (r.aceptada)
            std::cout << FormateaDeclinacion(r.plano.declinacion) << ' ' << FormateaInclinacion(r.plano.inclinacion)
                      << " (" << DosDecimales(r.porMilimetro) << "° por mm)\n";
        else
            std::cout << "rechazada: " << r.motivo << '\n';
    }
    const TResumenClavo s = ResumeClavo(resultados);
    if (s.aceptadas == 0) {
        std::cout << "media: ninguna marca aceptada, 0 de " << resultados.size() << '\n' << std::flush;
        return SalidaRechazo;
    }
    std::cout << "media: " << FormateaDeclinacion(s.media.declinacion) << ' ' << FormateaInclinacion(s.media.inclinacion)
              << ", dispersión: " << DosDecimales(s.dispersionDeclinacion) << ' ' << DosDecimales(s.dispersionInclinacion)
              << ", marcas: " << s.aceptadas << " de " << resultados.size() << '\n'
              << std::flush;
    return 0;
}

// The compass readings: each one's wall declination and the magnetic declination applied,
// then their mean, spread and count.
int EjecutaBrujula(const std::string& ruta) {
    std::vector<TLecturaBrujula> lecturas;
    {
        TEntradaCsv entrada(ruta);
        std::string error;
        const bool bien = LeeCsvBrujula(entrada.Flujo(), lecturas, error);
        entrada.Comprueba();
        if (!bien) entrada.Rechaza(error);
    }
    std::vector<TResultadoBrujula> resultados;
    for (const TLecturaBrujula& l : lecturas) {
        const TResultadoBrujula r = CalculaLectura(l);
        resultados.push_back(r);
        if (r.aceptada)
            std::cout << FormateaDeclinacion(r.declinacion) << ", magnética: " << FormateaDeclinacion(r.magnetica) << '\n';
        else
            std::cout << "rechazada: " << r.motivo << '\n';
    }
    const TResumenBrujula s = ResumeBrujula(resultados);
    if (s.aceptadas == 0) {
        std::cout << "media: ninguna lectura aceptada, 0 de " << resultados.size() << '\n' << std::flush;
        return SalidaRechazo;
    }
    std::cout << "media: " << FormateaDeclinacion(s.media) << ", dispersión: " << DosDecimales(s.dispersion)
              << ", lecturas: " << s.aceptadas << " de " << resultados.size() << '\n'
              << std::flush;
    return 0;
}

int Ejecuta(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "--pared") {
        if (args.size() != 2) throw TError{SalidaUso, U(Orden::tr("--pared toma un fichero y nada más"))};
        return EjecutaPared(args[1]);
    }
    if (!args.empty() && args[0] == "--clavo") {
        if (args.size() != 2) throw TError{SalidaUso, U(Orden::tr("--clavo toma un fichero y nada más"))};
        return EjecutaClavo(args[1]);
    }
    if (!args.empty() && args[0] == "--brujula") {
        if (args.size() != 2) throw TError{SalidaUso, U(Orden::tr("--brujula toma un fichero y nada más"))};
        return EjecutaBrujula(args[1]);
    }
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << Uso();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "orvanto-cli " ORVANTO_VERSION "\n";
        return 0;
    }
    const TOrden o = LeeOrden(args);

    // The run's one design: the file's, or a blank one, edited by the fields.
    TDiseno abierto;
    TParametrosReloj p;
    if (!o.abre.empty()) {
        try {
            LeeFicheroSol(o.abre, abierto);
        } catch (const EErrorES& e) {
            // the program's own line, then which file and why
            throw TError{SalidaAbre, std::string(Mensaje::FicheroCorrompido) + "\n" + e.what()};
        }
        CopiaDisenoAParametros(abierto, p);
        const std::string aviso = AvisoDecimales(DecimalesCambiados(abierto));
        if (!aviso.empty()) std::cerr << U(TraduceMensaje(aviso)) << '\n';
    }
    bool zonaElegida = false;
    for (const auto& [campo, valor] : o.asignaciones) {
        Campos().at(campo)(p, valor);
        zonaElegida = zonaElegida || campo == "EdZona";
    }
    // A zone that changes its rule in the years the dial is read says so; the clock taken is
    // that of the design's year.
    if (zonaElegida && !p.EdZona.empty())
        if (const std::string cambio = CambioDeHorarioDeZona(p.EdZona, AnioDeLaZona(p)); !cambio.empty())
            Avisa(cambio);

    const TCalculo calculo = CalculaDiseno(p, abierto);
    if (!calculo.aceptado) {
        MuestraMensaje(calculo.rechazo.mensaje);
        return SalidaRechazo;
    }
    TDiseno diseno = calculo.diseno;
    // A time the zone's clocks skip is a rejected input; a repeated one says which it took.
    if (o.haySombra) {
        const THoraUniversal u = HoraDeSombra(o, diseno);
        if (!u.Valida()) throw TError{SalidaRechazo, u.aviso};
        if (!u.aviso.empty()) Avisa(u.aviso);
    }
    if (!o.guarda.empty() && PierdeDatosNuevos(diseno)) Avisa(Mensaje::PierdeDatosNuevos);
    p.EdEstilar = calculo.estilar;
    p.EdSubestilar = calculo.subestilar;
    p.EdGnomon = calculo.gnomon;
    // Standard output carries an output file: the results would corrupt it.
    bool aLaSalida = o.guarda == SalidaEstandar;
    for (const TSalida& s : o.salidas) aLaSalida = aLaSalida || s.ruta == SalidaEstandar;
    if (!aLaSalida) std::cout << p.EdEstilar << '\n' << p.EdSubestilar << '\n' << p.EdGnomon << '\n' << std::flush;

    bool hayDibujo = false;
    for (const TSalida& s : o.salidas) {
        switch (s.tipo) {
            case TTipoSalida::Png:
                Escribe(s.ruta, DibujaPng(o, diseno, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Pdf:
                Escribe(s.ruta, DibujaPdf(diseno, o.ppp, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Dxf:
                Escribe(s.ruta, DibujaDxf(o, diseno, hayDibujo, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Plantilla:
            case TTipoSalida::Svg:
                Escribe(s.ruta, DibujaPlantilla(diseno, s.formato == "svg", s.ruta));
                break;
            case TTipoSalida::Cad:
                Escribe(s.ruta, DibujaCad(diseno, s.ruta));
                break;
            case TTipoSalida::Estilo:
                Escribe(s.ruta, DibujaEstilo(diseno, s));
                break;
            case TTipoSalida::Stl:
                Escribe(s.ruta, DibujaStl(diseno, s.ruta));
                break;
        }
    }
    // Like the results, the line stays out of an output written to standard output.
    if (o.haySombra && !aLaSalida) {
        if (!hayDibujo) DibujaPantalla(o, diseno, "--sombra");
        const TSombraPunta s = SombraActual(o, diseno);
        std::cout << TextoSombra(s) << '\n';
        // An analemmatic dial's rod: where it stands that day, in the same frame units.
        if (s.varilla) std::cout << "varilla " << FormateaFijo(s.pieX, 2, 1) << ' ' << FormateaFijo(s.pieY, 2, 1) << '\n';
        std::cout << std::flush;
    }
    if (!o.guarda.empty()) {
        try {
            EscribeSalida(o.guarda, BytesFicheroSol(diseno));
        } catch (const EErrorES& e) {
            throw TError{SalidaEscritura, e.what()};
        }
    }
    return 0;
}

}  // namespace

int EjecutaOrden(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A refused input's message, in the installed language.
    struct TMensajesTraducidos {
        TFuncionMensaje previa = EstableceFuncionMensaje(
            [](const std::string& t) { Avisa(t); });
        ~TMensajesTraducidos() { EstableceFuncionMensaje(previa); }
    } traducidos;
    // A zone a file names is taken as EdZona= takes it.
    EstableceCompruebaZona(EsZonaConocida);
    try {
        return Ejecuta(args);
    } catch (const TError& e) {
        Avisa(e.texto);
        if (e.estado == SalidaUso) std::cerr << U(Orden::tr("Pruebe orvanto-cli --help")) << '\n';
        return e.estado;
    } catch (const std::bad_alloc&) {
        // fixed texts: nothing more can be asked of the memory
        std::cerr << (IdiomaInstalado() == EIdioma::Espanol ? "No hay memoria suficiente: no se ha escrito nada más\n"
                                                            : "Not enough memory: nothing more was written\n");
        return SalidaEscritura;
    }
}

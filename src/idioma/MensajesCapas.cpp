// SPDX-License-Identifier: GPL-3.0-or-later
// The lower layers speak Spanish and know nothing of catalogues: their messages are listed
// here, whole or as patterns whose %1, %2 stand for the pieces that change, so that the
// catalogue has them and TraduceMensaje can put any of them into the installed language.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

#include "idioma/Idioma.h"

namespace {
const char* const Contexto = "Mensaje";

const char* const Mensajes[] = {
    // the parameter checks
    QT_TRANSLATE_NOOP("Mensaje", "LATITUD no valida. (Latitud debe ser menor que 80º)"),
    QT_TRANSLATE_NOOP("Mensaje",
                      "LATITUD no valida para un reloj analemático. (Debe estar entre 5º y 80º: más cerca del ecuador la elipse "
                      "se aplana en una línea)"),
    QT_TRANSLATE_NOOP("Mensaje",
                      "El grosor del estilo no se aplica a un reloj analemático: su gnomon es una varilla vertical, sin placa que "
                      "parta el reloj en dos mitades (déjelo en 0)"),
    QT_TRANSLATE_NOOP("Mensaje", "LONGITUD no valida."),
    QT_TRANSLATE_NOOP("Mensaje",
                      "LONGITUD no valida. (Debe quedar a menos de 15º del meridiano de referencia: elija la zona "
                      "horaria del lugar o escriba su meridiano en la página \"Horas Adelanto\")"),
    QT_TRANSLATE_NOOP("Mensaje", "DECLINACION no valida. (Debe estar entre 0º y 180º)"),
    QT_TRANSLATE_NOOP("Mensaje", "INCLINACION no valida. (Debe estar entre -60º y 90º)"),
    QT_TRANSLATE_NOOP("Mensaje", "El sol no ilumina la cara del reloj en las horas elegidas"),
    QT_TRANSLATE_NOOP("Mensaje", "ALTURA no valida. (Debe ser un número entero)"),
    QT_TRANSLATE_NOOP("Mensaje", "ANCHURA no valida. (Debe ser un número entero)"),
    QT_TRANSLATE_NOOP("Mensaje", "ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)"),
    QT_TRANSLATE_NOOP("Mensaje", "FECHAS no válidas. (Hasta 6 fechas dd-mm separadas por comas, p. ej. 15-03,04-07)"),
    QT_TRANSLATE_NOOP("Mensaje", "Debe introducir un valor válido de la Anchura"),
    QT_TRANSLATE_NOOP("Mensaje", "Fichero Corrompido !!!"),
    QT_TRANSLATE_NOOP("Mensaje",
                      "Los datos de hemisferio, meridiano y zona horaria del fichero están dañados y se ignoran: "
                      "el diseño se abre como un reloj del hemisferio norte en el meridiano de Greenwich."),
    // a design whose decimals read differently now
    QT_TRANSLATE_NOOP("Mensaje",
                      "Los decimales se leen ahora tal como se escriben (\"05\" es 0,05): este diseño se lee distinto que "
                      "cuando se guardó. Se toma la lectura nueva; el fichero no cambia mientras no se guarde."),
    QT_TRANSLATE_NOOP("Mensaje", "Latitud: decimales \"%1\", antes %2°, ahora %3°"),
    QT_TRANSLATE_NOOP("Mensaje", "Longitud: decimales \"%1\", antes %2°, ahora %3°"),
    QT_TRANSLATE_NOOP("Mensaje", "Declinación: decimales \"%1\", antes %2°, ahora %3°"),
    // files
    QT_TRANSLATE_NOOP("Mensaje", "No se puede escribir \"%1\": %2"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede escribir \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede abrir \"%1\": %2"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede abrir \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede leer \"%1\": %2"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede leer \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "el fichero ha cambiado mientras se guardaba"),
    QT_TRANSLATE_NOOP("Mensaje", "el fichero ha cambiado mientras se leía"),
    QT_TRANSLATE_NOOP("Mensaje", "nadie escribe en la tubería"),
    QT_TRANSLATE_NOOP("Mensaje", "nadie lee de la tubería"),
    QT_TRANSLATE_NOOP("Mensaje", "el enlace no lleva a ningún fichero"),
    QT_TRANSLATE_NOOP("Mensaje", "el fichero es de solo lectura"),
    QT_TRANSLATE_NOOP("Mensaje", "es un enlace de otro usuario en una carpeta compartida"),
    QT_TRANSLATE_NOOP("Mensaje", "los enlaces forman un bucle"),
    QT_TRANSLATE_NOOP("Mensaje", "no es un fichero normal"),
    QT_TRANSLATE_NOOP("Mensaje", "no se encuentra el fichero al que lleva el enlace"),
    QT_TRANSLATE_NOOP("Mensaje", "es una tubería de otro usuario en una carpeta compartida"),
    QT_TRANSLATE_NOOP("Mensaje", "tiene %1 bytes y un diseño necesita al menos 504"),
    QT_TRANSLATE_NOOP("Mensaje", "un guardado interrumpido lo dejó a medio escribir; su contenido anterior está en \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "Un guardado interrumpido había dejado \"%1\" a medio escribir: tiene de nuevo su contenido anterior"),
    QT_TRANSLATE_NOOP("Mensaje", "el fichero es de solo lectura"),
    QT_TRANSLATE_NOOP("Mensaje", "los enlaces forman un bucle"),
    QT_TRANSLATE_NOOP("Mensaje", "el enlace no lleva a ningún fichero"),
    QT_TRANSLATE_NOOP("Mensaje", "no se encuentra el fichero al que lleva el enlace"),
    QT_TRANSLATE_NOOP("Mensaje", "es un enlace de otro usuario en una carpeta compartida"),
    QT_TRANSLATE_NOOP("Mensaje", "no es un fichero normal"),
    QT_TRANSLATE_NOOP("Mensaje", "%1; el contenido anterior queda en \"%2\""),
    QT_TRANSLATE_NOOP("Mensaje", "no hay sitio para preparar la página"),
    QT_TRANSLATE_NOOP("Mensaje", "la página no se ha podido preparar entera"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede escribir el fichero DXF"),
    QT_TRANSLATE_NOOP("Mensaje", "Coordenada DXF no valida"),
    // the system's reasons
    QT_TRANSLATE_NOOP("Mensaje", "Operación no permitida"),
    QT_TRANSLATE_NOOP("Mensaje", "No existe el fichero o la carpeta"),
    QT_TRANSLATE_NOOP("Mensaje", "Error de entrada/salida"),
    QT_TRANSLATE_NOOP("Mensaje", "No existe el dispositivo o la dirección"),
    QT_TRANSLATE_NOOP("Mensaje", "Descriptor de fichero no válido"),
    QT_TRANSLATE_NOOP("Mensaje", "Recurso no disponible temporalmente"),
    QT_TRANSLATE_NOOP("Mensaje", "No hay memoria suficiente"),
    QT_TRANSLATE_NOOP("Mensaje", "Permiso denegado"),
    QT_TRANSLATE_NOOP("Mensaje", "Dispositivo o recurso ocupado"),
    QT_TRANSLATE_NOOP("Mensaje", "El fichero ya existe"),
    QT_TRANSLATE_NOOP("Mensaje", "Enlace entre dispositivos no válido"),
    QT_TRANSLATE_NOOP("Mensaje", "No existe el dispositivo"),
    QT_TRANSLATE_NOOP("Mensaje", "No es una carpeta"),
    QT_TRANSLATE_NOOP("Mensaje", "Es una carpeta"),
    QT_TRANSLATE_NOOP("Mensaje", "Argumento no válido"),
    QT_TRANSLATE_NOOP("Mensaje", "Demasiados ficheros abiertos en el sistema"),
    QT_TRANSLATE_NOOP("Mensaje", "Demasiados ficheros abiertos"),
    QT_TRANSLATE_NOOP("Mensaje", "Fichero de texto ocupado"),
    QT_TRANSLATE_NOOP("Mensaje", "Fichero demasiado grande"),
    QT_TRANSLATE_NOOP("Mensaje", "No queda espacio en el dispositivo"),
    QT_TRANSLATE_NOOP("Mensaje", "Búsqueda no permitida"),
    QT_TRANSLATE_NOOP("Mensaje", "Sistema de ficheros de solo lectura"),
    QT_TRANSLATE_NOOP("Mensaje", "Demasiados enlaces"),
    QT_TRANSLATE_NOOP("Mensaje", "Tubería rota"),
    QT_TRANSLATE_NOOP("Mensaje", "Nombre de fichero demasiado largo"),
    QT_TRANSLATE_NOOP("Mensaje", "La carpeta no está vacía"),
    QT_TRANSLATE_NOOP("Mensaje", "Demasiados niveles de enlaces simbólicos"),
    QT_TRANSLATE_NOOP("Mensaje", "Cuota de disco superada"),
    QT_TRANSLATE_NOOP("Mensaje", "Fichero de red no válido"),
    QT_TRANSLATE_NOOP("Mensaje", "Llamada interrumpida"),
    QT_TRANSLATE_NOOP("Mensaje", "Se agotó el tiempo de espera"),
    QT_TRANSLATE_NOOP("Mensaje", "Operación no admitida"),
    QT_TRANSLATE_NOOP("Mensaje", "error del sistema %1"),
    // drawing
    QT_TRANSLATE_NOOP("Mensaje", "Datos del reloj no validos: %1"),
    QT_TRANSLATE_NOOP("Mensaje", "Error de calculo en coma flotante: el dibujo se ha interrumpido"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede crear la imagen del reloj"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede imprimir"),
    QT_TRANSLATE_NOOP("Mensaje", "La plantilla necesita una anchura y una altura positivas"),
    QT_TRANSLATE_NOOP("Mensaje", "La plantilla admite relojes de hasta 2000 cm de lado"),
    QT_TRANSLATE_NOOP("Mensaje", "La plantilla a tamaño real no cabe en 1000 hojas; use la plantilla SVG. Hojas: %1"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede crear la plantilla PDF"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede crear el DXF de taller"),
    QT_TRANSLATE_NOOP("Mensaje", "No se puede crear el DXF de taller: %1"),
    QT_TRANSLATE_NOOP("Mensaje", "el DXF no se ha podido preparar entero"),
    QT_TRANSLATE_NOOP("Mensaje", "El reloj analemático no tiene estilo que imprimir: su gnomon es una persona o una varilla vertical"),
    QT_TRANSLATE_NOOP("Mensaje", "En este plano el estilo es paralelo a la cara y no tiene triángulo: sosténgalo a la altura que da la plantilla del reloj"),
    QT_TRANSLATE_NOOP("Mensaje", "Un reloj analemático no tiene estilo que cortar: su gnomon es una varilla vertical, o una persona, de la altura que "
                                 "da la ventana de parámetros"),
    // a later version's file
    QT_TRANSLATE_NOOP("Mensaje", "El diseño se abrió de un fichero de una versión posterior del programa con datos que esta "
                                 "versión no sabe escribir; como el diseño ha cambiado, esos datos no se guardarán."),
    // zones
    QT_TRANSLATE_NOOP("Mensaje", "Zona horaria desconocida: %1"),
    // shadow observations
    QT_TRANSLATE_NOOP("Mensaje", "la fecha no es válida"),
    QT_TRANSLATE_NOOP("Mensaje", "la hora no es válida"),
    QT_TRANSLATE_NOOP("Mensaje", "la latitud debe estar entre -90 y 90 grados"),
    QT_TRANSLATE_NOOP("Mensaje", "la longitud debe estar entre -180 y 180 grados"),
    QT_TRANSLATE_NOOP("Mensaje", "el ángulo mu no es un número"),
    QT_TRANSLATE_NOOP("Mensaje", "zona horaria desconocida \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "la hora %1 no existe ese día en %2 (se adelantó el reloj)"),
    QT_TRANSLATE_NOOP("Mensaje", "no se puede calcular la posición del sol en esa fecha"),
    QT_TRANSLATE_NOOP("Mensaje", "el sol está bajo el horizonte (altura del sol %1°)"),
    QT_TRANSLATE_NOOP("Mensaje",
                      "el sol quedaría detrás de la pared: no puede dar la sombra medida (altura del sol %1°)"),
    QT_TRANSLATE_NOOP("Mensaje", "la pared miraría al sur (declinación %1°, fuera de ±90°) (altura del sol %2°)"),
    QT_TRANSLATE_NOOP("Mensaje", "la pared miraría al norte (declinación %1°, fuera de ±90°) (altura del sol %2°)"),
    QT_TRANSLATE_NOOP("Mensaje", "línea %1: %2"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaba la cabecera fecha,hora,zona,latitud,longitud,mu"),
    QT_TRANSLATE_NOOP("Mensaje", "es demasiado larga (más de %1 caracteres)"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaban 6 campos separados por comas y hay %1"),
    QT_TRANSLATE_NOOP("Mensaje", "fecha no válida \"%1\" (AAAA-MM-DD)"),
    QT_TRANSLATE_NOOP("Mensaje", "hora no válida \"%1\" (HH:MM o HH:MM:SS)"),
    QT_TRANSLATE_NOOP("Mensaje", "zona no válida \"%1\" (un nombre como Europe/Madrid o un desfase como +01:00)"),
    QT_TRANSLATE_NOOP("Mensaje", "latitud no válida \"%1\" (grados decimales, norte positiva)"),
    QT_TRANSLATE_NOOP("Mensaje", "longitud no válida \"%1\" (grados decimales, este positiva)"),
    QT_TRANSLATE_NOOP("Mensaje", "ángulo mu no válido \"%1\" (grados)"),
    // a nail's marks and compass readings
    QT_TRANSLATE_NOOP("Mensaje", "el largo del clavo debe ser mayor que cero"),
    QT_TRANSLATE_NOOP("Mensaje", "ningún plano recibe esa sombra a esa hora: revise las medidas (altura del sol %1°)"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaba la cabecera fecha,hora,zona,latitud,longitud,largo,derecha,abajo"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaban 8 campos separados por comas y hay %1"),
    QT_TRANSLATE_NOOP("Mensaje", "largo no válido \"%1\" (una longitud, con punto decimal)"),
    QT_TRANSLATE_NOOP("Mensaje", "derecha no válido \"%1\" (una longitud, con punto decimal)"),
    QT_TRANSLATE_NOOP("Mensaje", "abajo no válido \"%1\" (una longitud, con punto decimal)"),
    QT_TRANSLATE_NOOP("Mensaje", "largo no válido \"%1\" (mayor que cero)"),
    QT_TRANSLATE_NOOP("Mensaje", "la fecha queda fuera del modelo magnético WMM2025 (de 2025 a 2029)"),
    QT_TRANSLATE_NOOP("Mensaje", "el lugar no es válido"),
    QT_TRANSLATE_NOOP("Mensaje", "no se puede leer el modelo magnético WMM2025"),
    QT_TRANSLATE_NOOP("Mensaje", "cerca del polo magnético la brújula no señala el norte"),
    QT_TRANSLATE_NOOP("Mensaje", "el rumbo no es un número"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaba la cabecera fecha,zona,latitud,longitud,rumbo"),
    QT_TRANSLATE_NOOP("Mensaje", "se esperaban 5 campos separados por comas y hay %1"),
    QT_TRANSLATE_NOOP("Mensaje", "rumbo no válido \"%1\" (grados de 0 a 360 desde el norte magnético)"),
    // the side tools
    QT_TRANSLATE_NOOP("Mensaje", "'%1' no es un número válido."),
    QT_TRANSLATE_NOOP("Mensaje", "Observación rechazada: %1."),
    QT_TRANSLATE_NOOP("Mensaje", "Marca rechazada: %1."),
    QT_TRANSLATE_NOOP("Mensaje", "Lectura rechazada: %1."),
    QT_TRANSLATE_NOOP("Mensaje", "No hay ventana de parámetros a la que copiar la declinación."),
    QT_TRANSLATE_NOOP("Mensaje", "No hay ninguna observación aceptada de la que tomar la media."),
    QT_TRANSLATE_NOOP("Mensaje", "La latitud del mapa no es un número: \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "La longitud del mapa no es un número: \"%1\""),
    QT_TRANSLATE_NOOP("Mensaje", "+ el reloj de sol adelanta, − atrasa (minutos)"),
    // the dial's clock on the legend: "Hemisferio Sur - Zona: Australia/Sydney - Meridiano 150º E, 0 h / +1 h"
    QT_TRANSLATE_NOOP("Mensaje", "Hemisferio Sur"),
    QT_TRANSLATE_NOOP("Mensaje", "Zona: %1"),
    QT_TRANSLATE_NOOP("Mensaje", "Meridiano %1º E, %2"),
    QT_TRANSLATE_NOOP("Mensaje", "Meridiano %1º O, %2"),
    QT_TRANSLATE_NOOP("Mensaje", "Meridiano %1º, %2"),
    QT_TRANSLATE_NOOP("Mensaje", "Horas de invierno y de verano"),
    QT_TRANSLATE_NOOP("Mensaje", "Sol medio"),
    QT_TRANSLATE_NOOP("Mensaje", "Sol verdadero (año medio)"),
    QT_TRANSLATE_NOOP("Mensaje", "Sol verdadero de %1"),
    // a legal time the zone's clocks skip or repeat
    QT_TRANSLATE_NOOP("Mensaje", "La hora %1 no existe en la zona %2: los relojes se adelantan a esa hora."),
    QT_TRANSLATE_NOOP("Mensaje", "La hora %1 se repite en la zona %2: se toma la primera (%3)."),
    QT_TRANSLATE_NOOP("Mensaje", "La zona %1 cambia de horario: en %2 sus relojes van a %3, desde %4 a %5. El reloj se numera con la hora de %2."),
    // a day of the equation-of-time chart, "3 feb"
    QT_TRANSLATE_NOOP("Mensaje", "%1 ene"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 feb"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 mar"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 abr"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 may"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 jun"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 jul"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 ago"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 sep"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 oct"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 nov"),
    QT_TRANSLATE_NOOP("Mensaje", "%1 dic"),
};

struct TPatron {
    QRegularExpression forma;
    const char* fuente;
    std::vector<bool> nombre;  // a piece between quotes is a name the user typed: kept as it is
};

// Each pattern as an anchored expression, its pieces lazy so that the fixed text decides.
const std::vector<TPatron>& Patrones() {
    static const std::vector<TPatron> patrones = [] {
        std::vector<TPatron> v;
        static const QRegularExpression hueco(QStringLiteral("%[1-9]"));
        for (const char* m : Mensajes) {
            const QString fuente = QString::fromUtf8(m);
            if (!fuente.contains(hueco)) continue;
            QString forma;
            std::vector<bool> nombre;
            qsizetype desde = 0;
            for (auto it = hueco.globalMatch(fuente); it.hasNext();) {
                const auto h = it.next();
                const qsizetype antes = h.capturedStart() - 1;
                nombre.push_back(antes >= 0 && (fuente.at(antes) == QLatin1Char('"') || fuente.at(antes) == QLatin1Char('\'')));
                forma += QRegularExpression::escape(fuente.mid(desde, h.capturedStart() - desde));
                forma += QStringLiteral("(.*?)");
                desde = h.capturedEnd();
            }
            forma += QRegularExpression::escape(fuente.mid(desde));
            v.push_back({QRegularExpression(QLatin1Char('^') + forma + QLatin1Char('$'),
                                            QRegularExpression::DotMatchesEverythingOption),
                         m, nombre});
        }
        return v;
    }();
    return patrones;
}

QString TraduceLinea(const QString& linea, int hondo) {
    const QByteArray bytes = linea.toUtf8();
    const QString entera = TraduceTexto(Contexto, bytes.constData());
    if (entera != linea || hondo > 3) return entera;
    for (const TPatron& p : Patrones()) {
        const auto m = p.forma.match(linea);
        if (!m.hasMatch()) continue;
        const QString t = TraduceTexto(Contexto, p.fuente);
        // the pieces (a reason, a file name) are put as well; a name stays as it is
        auto pieza = [&](int i) {
            const bool esNombre = std::size_t(i - 1) < p.nombre.size() && p.nombre[std::size_t(i - 1)];
            return esNombre ? m.captured(i) : TraduceLinea(m.captured(i), hondo + 1);
        };
        switch (m.lastCapturedIndex()) {
            case 1: return t.arg(pieza(1));
            case 2: return t.arg(pieza(1), pieza(2));
            default: return t.arg(pieza(1), pieza(2), pieza(3));
        }
    }
    return linea;
}
}  // namespace

QString TraduceMensaje(const QString& texto) {
    if (IdiomaInstalado() == EIdioma::Espanol) return texto;
    const QString entera = TraduceLinea(texto, 0);
    if (entera != texto || !texto.contains(QLatin1Char('\n'))) return entera;
    QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString& l : lineas) l = TraduceLinea(l, 0);
    return lineas.join(QLatin1Char('\n'));
}

QString TraduceMensaje(const std::string& texto) { return TraduceMensaje(QString::fromStdString(texto)); }

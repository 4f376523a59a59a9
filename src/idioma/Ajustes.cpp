// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/Ajustes.h"

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "idioma/Idioma.h"

// The catalogue's context is "Ajustes".
class Ajustes {
public:
    static QString tr(const char* texto) { return TraduceTexto("Ajustes", texto); }
};

namespace {

// Far more than this program writes: a larger file is not its settings.
constexpr off_t MaximoAjustes = 1 << 20;

// What the run set while the file was left alone; an invalid value is a removed one.
QMap<QString, QVariant>& Sesion() {
    static QMap<QString, QVariant> valores;
    return valores;
}
bool avisado = false;
TAvisoAjustes aviso;

std::string Ruta() { return QFile::encodeName(RutaAjustes()).toStdString(); }

// Why the file may not be read: empty when it may, or when there is none.
QString NoSeLee(const std::string& ruta) {
    struct stat s {};
    if (::stat(ruta.c_str(), &s) != 0) return {};
    if (!S_ISREG(s.st_mode)) return Ajustes::tr("no es un fichero normal");
    if (s.st_size > MaximoAjustes) return Ajustes::tr("es demasiado grande para ser de ajustes");
    return {};
}

// Why the file must be left alone: empty when it may be replaced. It is replaced as a design
// is: only a new file or a regular file of the user's, through a link too.
QString NoSeEscribe(const std::string& ruta) {
    struct stat l {};
    if (::lstat(ruta.c_str(), &l) != 0) return {};  // new, or a folder the system will refuse
    struct stat s = l;
    if (S_ISLNK(l.st_mode) && ::stat(ruta.c_str(), &s) != 0)
        return errno == ELOOP ? Ajustes::tr("los enlaces forman un bucle") : Ajustes::tr("el enlace no lleva a ningún fichero");
    if (!S_ISREG(s.st_mode)) return Ajustes::tr("no es un fichero normal");
    if (s.st_uid != ::geteuid()) return Ajustes::tr("es de otro usuario");
    if (s.st_size > MaximoAjustes) return Ajustes::tr("es demasiado grande para ser de ajustes");
    return {};
}

void Avisa(const QString& porque) {
    if (avisado) return;
    avisado = true;
    const QString texto =
        Ajustes::tr("Los ajustes no se guardarán en \"%1\": %2. Valen hasta que se cierre el programa.")
            .arg(RutaAjustes(), porque);
    if (aviso)
        aviso(texto);
    else
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

QSettings Fichero() { return QSettings(RutaAjustes(), QSettings::IniFormat); }

}  // namespace

QString RutaAjustes() {
    // Named by its path: QSettings fixes the folder of its named settings the first time they
    // are used, and the language is read before anything else, while the environment may
    // still change (tests).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvanto/orvanto.conf");
}

QVariant LeeAjuste(const QString& clave) {
    if (const auto i = Sesion().constFind(clave); i != Sesion().constEnd()) return *i;
    // A FIFO would block the reader, a device never end.
    if (!NoSeLee(Ruta()).isEmpty()) return {};
    return Fichero().value(clave);
}

bool GuardaAjuste(const QString& clave, const QVariant& valor) {
    const std::string ruta = Ruta();
    QString porque = NoSeEscribe(ruta);
    if (porque.isEmpty()) {
        QSettings ajustes = Fichero();
        if (valor.isValid())
            ajustes.setValue(clave, valor);
        else
            ajustes.remove(clave);
        ajustes.sync();
        if (ajustes.status() == QSettings::NoError) {
            Sesion().remove(clave);
            return true;
        }
        porque = Ajustes::tr("no se ha podido escribir");
    }
    Sesion().insert(clave, valor);
    Avisa(porque);
    return false;
}

TAvisoAjustes EstableceAvisoAjustes(TAvisoAjustes nuevo) {
    TAvisoAjustes previo = std::move(aviso);
    aviso = std::move(nuevo);
    return previo;
}

void OlvidaAjustesDeLaSesion() {
    Sesion().clear();
    avisado = false;
}

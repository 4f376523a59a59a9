// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ErrorSistema.h"

#include <cerrno>

std::string TextoErrorSistema(int err) {
    switch (err) {
        case EPERM: return "Operación no permitida";
        case ENOENT: return "No existe el fichero o la carpeta";
        case EIO: return "Error de entrada/salida";
        case ENXIO: return "No existe el dispositivo o la dirección";
        case EBADF: return "Descriptor de fichero no válido";
        case EAGAIN: return "Recurso no disponible temporalmente";
        case ENOMEM: return "No hay memoria suficiente";
        case EACCES: return "Permiso denegado";
        case EBUSY: return "Dispositivo o recurso ocupado";
        case EEXIST: return "El fichero ya existe";
        case EXDEV: return "Enlace entre dispositivos no válido";
        case ENODEV: return "No existe el dispositivo";
        case ENOTDIR: return "No es una carpeta";
        case EISDIR: return "Es una carpeta";
        case EINVAL: return "Argumento no válido";
        case ENFILE: return "Demasiados ficheros abiertos en el sistema";
        case EMFILE: return "Demasiados ficheros abiertos";
        case ETXTBSY: return "Fichero de texto ocupado";
        case EFBIG: return "Fichero demasiado grande";
        case ENOSPC: return "No queda espacio en el dispositivo";
        case ESPIPE: return "Búsqueda no permitida";
        case EROFS: return "Sistema de ficheros de solo lectura";
        case EMLINK: return "Demasiados enlaces";
        case EPIPE: return "Tubería rota";
        case ENAMETOOLONG: return "Nombre de fichero demasiado largo";
        case ENOTEMPTY: return "La carpeta no está vacía";
        case ELOOP: return "Demasiados niveles de enlaces simbólicos";
        case EDQUOT: return "Cuota de disco superada";
        case ESTALE: return "Fichero de red no válido";
        case EINTR: return "Llamada interrumpida";
        case ETIMEDOUT: return "Se agotó el tiempo de espera";
        case EOPNOTSUPP: return "Operación no admitida";
        default: return "error del sistema " + std::to_string(err);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A private file for the libraries that write only to a named file (Qt's PDF printer,
// dxflib): in memory, named /proc/self/fd/N, so that no temporary folder holds a copy and a
// killed run leaves nothing. Where the system has no such file, a file of this process's in
// the temporary folder, locked while it lives: the next one made removes those that a killed
// run left.
#pragma once

#include <string>

class TFicheroMemoria {
public:
    // `fallo` starts every message of a failure: what cannot be made ("No se puede escribir
    // \"x.pdf\""), followed by ": " and the reason. Throws EErrorES when no file can be made.
    explicit TFicheroMemoria(const std::string& fallo);
    ~TFicheroMemoria();
    TFicheroMemoria(const TFicheroMemoria&) = delete;
    TFicheroMemoria& operator=(const TFicheroMemoria&) = delete;

    // The name a library opens.
    const std::string& Ruta() const { return ruta_; }
    // Its whole content; throws EErrorES when it cannot be read.
    std::string Lee() const;
    // The message for content that a library wrote without checking its writes and that came
    // out short: the file-size limit when the content reached it, else `porque`.
    std::string Falta(const std::string& contenido, const std::string& porque) const;

private:
    std::string fallo_, ruta_, temporal_;
    int fd_ = -1;
};

// For tests: makes every file one of the temporary folder, as on a system without /proc.
namespace PruebaFicheroMemoria {
extern bool SinMemoria;
}

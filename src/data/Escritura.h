// SPDX-License-Identifier: GPL-3.0-or-later
// Writing whole files: a target is replaced only by complete content, links are followed only
// where the kernel would follow them, and pipes and devices get the whole stream.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// An input/output failure on a design, export or output file. what() names the file.
class EErrorES : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes contenido to ruta; throws EErrorES naming ruta, leaving any previous file as it was.
// - A regular file is replaced by a complete new one (an unnamed temporary file linked in,
//   or a short temporary name beside it), keeping its permissions and, where the process may,
//   its owner. A file with several names, or one whose owner cannot be kept, is written in
//   place after a copy of its previous content beside it, so every name keeps the new
//   content; a kill on the way leaves the copy, which the next writer (or a reader, through
//   RecuperaGuardadoInterrumpido) puts back when the file was left half written.
// - Writers of the same file take turns (an advisory lock on it for the whole write); two
//   writers creating the same new file both succeed, the last one's content stays.
// - A temporary file is unnamed where the file system allows it, else hidden beside the
//   target under a name derived from it; one a killed writer left is removed by the next
//   writer of that file. A file-size limit or a full disk is an error like any other.
// - A read-only file, a link of another user in a sticky folder, a dangling link and a link
//   loop are refused. A link is never resolved by hand: the kernel opens what it points to.
// - A pipe or a character device is written in place, the whole stream. The user's own pipe
//   is waited on until a reader comes; another user's one nobody reads is refused at once,
//   and in a sticky folder it is refused whatever reads it (unless it is the folder owner's).
void EscribeFicheroSeguro(const std::string& ruta, const std::string& contenido);

// For a reader of `ruta`: what a writer killed while it rewrote the file in place (a file with
// several names) left is put right: a file left half written gets its previous content back
// from the copy beside it. Returns the message that says so, or "" when there was nothing to
// do; throws EErrorES naming the copy when the file cannot be put right.
std::string RecuperaGuardadoInterrumpido(const std::string& ruta);

// For a reader of a FIFO opened without waiting that found neither data nor a writer: gives a
// writer on its way (one waiting at its own open is woken by the reader's) a moment to come.
// True when one came, with data or with its end; false when nobody writes to the pipe.
bool LlegaEscritor(int fd);

// Writes all of contenido to an open descriptor, waiting while it cannot take more; throws
// EErrorES naming `nombre`.
void EscribeDescriptor(int fd, const std::string& nombre, const std::string& contenido);

// For tests: called at each step of a write where the process may die; null in the program.
// SinAnonimo makes every temporary a named one, as on file systems without unnamed files.
namespace PruebaEscritura {
extern void (*Paso)(const char* paso);
extern bool SinAnonimo;
}  // namespace PruebaEscritura

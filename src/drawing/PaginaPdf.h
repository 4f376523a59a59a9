// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as the bytes of a PDF file, made in memory: no disk sees it before it is
// complete, so a full or failing disk can only refuse the final write (data/Escritura.h).
#pragma once

#include <functional>
#include <string>

class QPrinter;

// Points the PDF printer at memory, runs `dibuja` (which draws the page on it), puts the
// printer's own output file name back and leaves the page's bytes in `bytes`. False when
// `dibuja` returns false (the reason has been shown). Throws EErrorES naming `nombre` when the
// page cannot be made or is not a complete PDF file.
bool ImprimePdfEnMemoria(QPrinter& impresora, const std::function<bool()>& dibuja, const std::string& nombre,
                         std::string& bytes);

// True when `pdf` is a whole PDF file as the printer writes it: the trailer at the end, and
// every object of the cross-reference table where the table says it is.
bool PdfCompleto(const std::string& pdf);

// With SOURCE_DATE_EPOCH set (whole seconds since 1970, as reproducible package builds set
// it) the file's creation date becomes that instant, in universal time; written in as many
// bytes as the date it replaces, so that the cross-reference table stays right. Without it, or
// with a value that is not such a number, the file is left as it is.
void FijaFechaPdf(std::string& pdf);

// SPDX-License-Identifier: GPL-3.0-or-later
// The screen drawing as PNG bytes, quickly: libpng with zlib's fastest level and one fixed
// row filter, where Qt's writer tries every filter on every row at the default level.
#pragma once

#include <string>

class QImage;

// The picture's pixels, 8-bit RGB (or RGBA when it has an alpha channel) with its resolution;
// false, and `bytes` empty, when it cannot be encoded.
bool CodificaPng(const QImage& imagen, std::string& bytes);

// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time boxes that take a date or a time typed over their whole text as it is typed.
#pragma once

class QDateTimeEdit;

// With the whole text selected, a date-time box would take a digit typed as a new value of
// some section and piece the rest together oddly ("10:00" gave 04:00). After this the typing
// starts at the first section, a full section moves on to the next by itself, and the
// separator typed after it is not taken as one more move. The value changes when the typing
// ends (Enter, or the box losing the keyboard), not digit by digit.
void TomaTecleoEntero(QDateTimeEdit* caja);

// The number texts of number rows, free of windows: a whole number read
// as the C library's atol reads it (and never past 32 bits), and a real
// number written and read either with the user's decimal symbol (the
// process's numeric locale) or with the row's printf format and a point.
#pragma once

#include "lumstrings/strings/CString.h"

// Leading blanks, a sign and digits; 0 for none; clamped to 32 bits.
int TiReadWholeNumber(const CString& text);
// The number as "%i" writes it.
CString TiWriteWholeNumber(int value);
// With bSystem the shortest text that reads back as the number, with the
// locale's decimal symbol; otherwise the format ("%0.2f" when empty or not
// a single real conversion) with a point.
CString TiWriteRealNumber(double value, const CString& format, int bSystem);
// With bSystem the number with the locale's decimal symbol first, then
// (as without it) the first 19 characters read with a point; 0 for none.
double TiReadRealNumber(const CString& text, int bSystem);

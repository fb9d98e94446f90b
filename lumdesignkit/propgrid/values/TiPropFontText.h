// The font texts of font rows, free of windows: "[effects] <size> <face>"
// composed from a logical font, and any text the engine's font value reads
// decoded into one. The effects are the whole words before the size
// ("bold", "italic", "underline", "strikeout", "antialias"); a face whose
// name contains such letters sets nothing. Font texts come from form files:
// texts longer than kTiFontTextLimit UTF-8 bytes are not decoded.
#pragma once

#include "lummfc/gdi/GdiTypes.h"
#include "lumstrings/strings/CString.h"

inline constexpr int kTiFontTextLimit = 4096;

// Rounded as the system's MulDiv rounds (half away from zero); 0 for a
// zero divisor.
int TiMulDiv(int number, int numerator, int denominator);
// The effect words, the size in points and the face; empty for height 0.
CString TiFontToText(const LOGFONTW& font, int bAntiAlias, int pixelsPerInch);
// Decodes the text: the first face of a comma-separated list (a backslash
// escapes a comma), the size as a height (points > 0 scaled, a negative
// size kept as the height, none -12), the effects. False, with font and
// flag untouched, for a text past the limit or one that names neither a
// size nor a face.
bool TiFontFromText(const CString& text, int pixelsPerInch, LOGFONTW& font, int& bAntiAlias);
// Whether the text reads as the engine's default font.
bool TiFontTextIsDefault(const CString& text);
// The engine's own text of the font the text reads as (style words, size,
// face; empty for the default font); false past the limit.
bool TiFontEngineText(const CString& text, CString& out);

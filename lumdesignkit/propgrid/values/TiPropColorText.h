// The colour texts of colour rows, free of windows: "#rrggbb[aa]" read as
// a 32-bit colour 0xAABBGGRR (red in the low byte, the alpha on top) and
// written back, and the texts a user types (a decimal number, bare hex
// digits) turned into the one "#" form. Colour texts come from form
// files: nothing here reads past the text.
#pragma once

#include "lumstrings/strings/CString.h"

#include <cstdint>

// No colour: an unreadable text, the default and "Custom ..." entries.
inline constexpr uint32_t kTiNoColor = 0xFFFFFFFFu;
// The "@gradation" entry of background colours.
inline constexpr uint32_t kTiGradationColor = 0xFFFFFEFFu;
// System colours carry this top byte and a system-colour index below it.
inline constexpr uint32_t kTiSystemColorTag = 0x80u;

// A text starting with "#": the colour of its hex pairs (red, green, blue,
// then an optional alpha; a missing pair reads as 0, a pair cut short as
// far as it goes, alpha 0xFF unless given); kTiNoColor when any character
// after "#" is not a hex digit or the text does not start with "#".
uint32_t TiReadHexColor(const CString& text);
// "#" and red, green, blue and alpha as lower-case hex pairs; the empty
// text for kTiNoColor.
CString TiWriteHexColor(uint32_t colour);
// The typed forms of a colour: only decimal digits give "#" and the number
// as eight hex digits; only hex digits after an optional "#" give the
// lower-cased text with its "#". False (out untouched) for anything else.
bool TiTypedColorText(const CString& text, CString& out);
// A named-colour table value (0xAARRGGBB) as a row's colour (0xAABBGGRR).
uint32_t TiSwapRedBlue(uint32_t colour);

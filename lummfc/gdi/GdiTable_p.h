// The framework's table of pens, brushes, fonts and palettes: what a
// handle of theirs names. Records are shared, so a DC that holds an object
// selected keeps drawing with it even after the handle is deleted.
#pragma once

#include "lummfc/gdi/GdiTypes.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"

#include <cstdint>
#include <memory>

class Cy_Painter;
#include <vector>

namespace lummfc::gdi {

enum class ObjectKind : uint8_t { Pen, Brush, Font, Palette };

struct ObjectRecord {
    ObjectKind kind = ObjectKind::Pen;
    bool stock = false;
    LOGPEN pen{};
    LOGBRUSH brush{};
    // A pattern brush's pixels (BGRA words, top-down) and size.
    std::vector<uint32_t> pattern;
    int patternWidth = 0, patternHeight = 0;
    LOGFONTW font{};
    // The engine font the record resolves to.
    Cy_VGFontInfo face;
    std::vector<PALETTEENTRY> palette;
};

using RecordPtr = std::shared_ptr<const ObjectRecord>;

// A new handle for the record; null when memory runs out.
HGDIOBJ AddObject(ObjectRecord record);
// The record a handle names, null for none.
RecordPtr FindObject(HGDIOBJ object);
// Removes a handle (stock ones stay): whether it named an object.
bool DeleteTableObject(HGDIOBJ object);
// Replaces a palette's entries (the only record that changes).
bool SetPaletteRecord(HGDIOBJ object, std::vector<PALETTEENTRY> entries);
// The stock object of a GetStockObject index, null for an unknown one.
HGDIOBJ StockObject(int index);
// The shared brush of a system colour.
HBRUSH SysColorBrush(int index);

// The calling thread's painter, which measures and draws every DC's text
// (a call uses it from start to end, so one a thread serves all DCs and
// keeps its scratch buffer between calls).
Cy_Painter* ThreadPainter();

// The engine font of a LOGFONTW: face mapping, size and style.
Cy_VGFontInfo ResolveFont(const LOGFONTW& font);
// The fontconfig family list for a face name and charset (UTF-8).
Cy_XString MapFaceName(const WCHAR* face, BYTE charSet);

// A COLORREF as the pixel word (0xAARRGGBB) drawing stores, opaque.
inline uint32_t PixelOf(COLORREF colour)
{
    return 0xFF000000u | (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) |
           uint32_t(GetBValue(colour));
}
// A pixel word's colour as COLORREF.
inline COLORREF ColourOf(uint32_t pixel)
{
    return RGB(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}

}  // namespace lummfc::gdi

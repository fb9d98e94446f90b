// The font description the painter draws text with: a face name (or a
// comma-separated list of names tried in order), the height handed to font
// creation and the style flags. It is a plain record copied by value and
// doubles as the key of the process-wide face cache.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>

namespace lumrt {

struct LUMRT_API Cy_VGFontInfo
{
    enum : uint32_t
    {
        kBold = 1,       // weight 700, else 400
        kItalic = 2,
        kStrikeOut = 4,  // the painter's; part of the key
        kUnderline = 8,  // the painter's; part of the key
        kSmooth = 16,
    };

    Cy_XString face;
    // Negative: the character height in pixels (as GetFontHeight gives it);
    // positive: the cell height; 0: the default size.
    int32_t height = 0;
    uint32_t flags = 0;

    // -points x (screen pixels per inch) / 72, rounded as MulDiv rounds;
    // a negative input is already a pixel height and comes back unchanged.
    static int GetFontHeight(int points);
    // The screen's vertical pixels per inch that GetFontHeight reads: 96
    // until a window back end that knows the screen sets it.
    static void SetScreenLogPixelsY(int dpi);
    static int GetScreenLogPixelsY();

    // Name index of the face list, blanks around it trimmed; empty past
    // the last name. A face without a comma is a list of one.
    Cy_XString GetFaceName(int index) const;
    int GetFaceNameCount() const;

    // The face cache's hash: (height << 4 | flags) + 33 x djb2(face).
    size_t Hash() const;
    // Same height, same flags, same face text (case counts).
    bool operator==(const Cy_VGFontInfo& other) const;
};

}  // namespace lumrt

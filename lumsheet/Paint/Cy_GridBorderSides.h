// The cell lines of one paint, worked out once per line object instead of
// once per painted cell: every cell of a band draws with the same one or
// two border objects, and asking a border for a side's width, style and
// colours walks its side lines and their parts each time.
//
// A record stands only while it is known to be current:
//   1. within one paint (Begin .. End); a paint starts with none;
//   2. while the style era stands: a part changed through a setter or a
//      script (a colour, a width) moves the era, and the next question
//      works every border out afresh;
//   3. for the very border object it was made from: the record holds a
//      counted reference, so no other border can take its address.
// Outside a paint every question is worked out afresh.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <algorithm>
#include <cstdint>
#include <limits>

class Cy_GridBorderSides {
public:
    // One side as the cell lines draw it: its width, style and colours,
    // and the pens of its strips (a "double" side has two: the outer half,
    // rounded up, in its colour and the rest in its second colour).
    struct Side {
        int32_t width = 0;
        int32_t style = 0;
        Cy_Colorref colour = Cy_Colorref::FromValue(0xff000000);
        Cy_Colorref colour2 = Cy_Colorref::FromValue(0xff000000);
        int strips = 0;
        int outer = 0;  // the first strip's width
        Cy_Pen pens[2];
    };
    enum : int { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };
    struct Entry {
        Cy_ObjectPtrT<Cy_Border> border;
        // What each edge of a rectangle moves inward to lie inside the
        // lines, as the component's client rectangle shrinks by a border.
        int32_t inset[4] = {0, 0, 0, 0};
        Side sides[4];
    };

    void Begin();
    void End();
    // The border's sides; null for no border. Most cells of a paint ask
    // for the border the cell before them asked for.
    const Entry* Of(const Cy_Border* border)
    {
        if (m_last && m_last->border.Get() == border && CyStyleEra() == m_era)
            return m_last;
        return Find(border);
    }
    // The rectangle inside the entry's lines, edges saturated as the
    // component saturates them.
    static void Deflate(Cy_Rect& rect, const Entry& entry)
    {
        rect = Cy_Rect(Saturated(int64_t(rect.left) + entry.inset[kLeft]),
                       Saturated(int64_t(rect.top) + entry.inset[kTop]),
                       Saturated(int64_t(rect.right) - entry.inset[kRight]),
                       Saturated(int64_t(rect.bottom) - entry.inset[kBottom]));
    }

private:
    const Entry* Find(const Cy_Border* border);
    static void Fill(Entry& entry, Cy_Border& border);
    static int32_t Saturated(int64_t value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }

    static constexpr int kSlots = 8;
    bool m_painting = false;
    uint64_t m_era = 0;
    int m_count = 0;
    // The entry the last question found while a paint runs; null outside.
    const Entry* m_last = nullptr;
    Entry m_entries[kSlots];
    // A paint with more borders than slots, and questions outside a paint,
    // work the answer out into this one each time.
    Entry m_spare;
};

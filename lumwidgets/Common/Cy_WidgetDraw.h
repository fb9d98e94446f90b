// What the components draw alike: a number of a style text, the
// decoded image of a picture, one cell of a background's four-cell strip
// (normal, pressed, focused, disabled), a text measured as one line and
// the colour a text is drawn in.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace cy_widget_draw {

// A number of a style text as an integer, saturated; 0 for none.
inline int NumberOf(const Cy_Variant& value)
{
    if (value.IsEmptyOrNull())
        return 0;
    const double number = value.Deref().ToDouble();
    if (std::isnan(number))
        return 0;
    return int(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

// A text measured as one line: true with out = (0, 0, width, line
// height); false, out untouched, for an empty text or a font without a
// face. The painter's answer is the rasteriser's measure of the first
// character, negative for some texts it did measure (a leading "V" or
// "f"), so only whether the extent was written tells.
inline bool MeasureLine(Cy_Painter& painter, const Cy_VGFontInfo& font, const Cy_XString& text, Cy_Rect& out)
{
    if (text.IsEmpty())
        return false;
    Cy_Rect extent(-1, -1, -1, -1);
    (void)painter.GetTextExtent(font, &extent, text);
    if (extent.left != 0 || extent.right < 0)
        return false;
    out = extent;
    return true;
}

// The colour of a component's text: its "color" (its own, its style
// sheet's or its parent's), else opaque black, the colour the text
// contexts draw in when there is none.
inline Cy_Colorref TextColourOf(const Cy_Color* colour)
{
    return colour ? colour->GetColorref() : Cy_Colorref::FromValue(0xFF000000);
}

// A text's width as one line; 0 without painter, font or text.
inline int LineWidth(Cy_Painter* painter, const Cy_Font* font, const Cy_XString& text)
{
    Cy_Rect extent;
    return painter && font && MeasureLine(*painter, font->GetFontInfo(), text, extent) ? int(extent.Width()) : 0;
}

// The decoded image of a picture, or null.
inline void* DecodedImage(const Cy_Picture* picture)
{
    const Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    return image ? image->GetValue() : nullptr;
}

// Cell cell of the background's four-cell strip over rect, laid out by
// the background's repeat, edge and position as any background image is.
inline void DrawBackgroundCell(Cy_Painter& painter, const Cy_Rect& rect, const Cy_BackGround& background, int cell)
{
    void* image = DecodedImage(background.GetImage());
    if (!image)
        return;
    const Cy_Enum* repeat = background.GetRepeat();
    const Cy_Scalar2* edge = background.GetImageEdge();
    const Cy_BkPosition* place = background.GetPosition();
    painter.DrawArrayImage(rect, image, cell, 4, repeat ? repeat->GetCurValue() : -1,
                           edge ? NumberOf(edge->GetFirst()) : 0, edge ? NumberOf(edge->GetSecond()) : 0,
                           place ? place->GetHValue(0) : 0, place ? place->GetVValue(0) : 0);
}

}  // namespace cy_widget_draw

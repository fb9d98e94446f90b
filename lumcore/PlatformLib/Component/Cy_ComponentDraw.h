// The drawing functions every component shares, here and in the component
// libraries: background colour or gradient, background image, the border
// with its four sides and rounded corners, the clip regions of the client
// area and of the outline, and a few whole small controls (check mark,
// check box, button, progress bar). They keep no state: each call reads the
// style values it is handed and issues painter calls, so a component and a
// component library draw the same decoration from the same values.
//
// Results are 0, or -1 without a painter (and without the value a function
// cannot do without: the border for DrawBorder, the background for the
// background functions, a decoded image for the image functions). The
// leading canvas is the calling component's; nothing here reads it.
//
// Corner masks: 1 left-top, 2 right-top, 4 left-bottom, 8 right-bottom; the
// painter reads 0 and 15 alike as all four corners. A bordertype rounds only
// when its type is "round" (0); any other bordertype, or none, is square.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_BackGround;
class Cy_Border;
class Cy_BorderType;
class Cy_Canvas;
class Cy_Enum;
class Cy_Gradations;
class Cy_Margin;
class Cy_Padding;
class Cy_Painter;
struct Cy_VGFontInfo;

// What a border or a background draws, read out of its values once, so
// that a component that keeps it while the values' contents stand draws
// without reading them again. A look of kind FromValues draws the long way,
// from the values themselves.
struct Cy_BorderLook {
    enum Kind : int8_t { Nothing, Frame, DoubleFrame, FromValues };
    Kind kind = FromValues;
    int width = 0;
    Cy_Colorref color, color2;
};
Cy_BorderLook LookOfBorder(const Cy_Border* border, const Cy_BorderType* borderType);
// The border of a look other than FromValues inside rect; nothing for an
// empty rect.
void DrawBorderLook(Cy_Painter* painter, const Cy_Rect& rect, const Cy_BorderLook& look);

struct Cy_BackgroundLook {
    enum Kind : int8_t { Nothing, Color, FromValues };
    Kind kind = FromValues;
    Cy_Colorref color;
};
Cy_BackgroundLook LookOfBackground(const Cy_BackGround* background, const Cy_Gradations* gradation);

// Pen style of a line style of g_Enum_BorderType: the value itself below
// 10, 7 for "double" and the 3-D styles.
_Cy_PenStyle LineStyle2PenStyle(int style);
// Brush style 5 (none) for "none" (6), 1 for every other line style.
_Cy_BrushStyle LineStyle2BrushStyle(int style);

// The background colour over rect, or the gradation's gradient when the
// colour is "@gradation" and the gradation has a style.
int32_t DrawBackGround(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                    Cy_Gradations* gradation);
// The same, rounded like a round border's outer edge less its width.
int32_t DrawBackGround(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                    Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType);
// The rounded background inside the four effective border sides.
int32_t DrawBackGroundForClient(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                             Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType);
// The background inside the border; a client-only background leaves out
// the scroll-bar strips (and their corners stay square). 0 also without a
// background.
int32_t DrawBackGroundForNC(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                         Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType, int hScrollHeight,
                         int vScrollWidth);
// The background image by its repeat: tiled (1, 2, 3), quartered (256),
// nine-sliced or stretched (16), otherwise placed once by its position.
int32_t DrawBackGroundImage(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                         unsigned imageIndex);
// The background image clipped inside the border, as DrawBackGroundForNC
// fills; imageIndex is not used (frame 0 is drawn).
int32_t DrawBackGroundImageForNC(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                              Cy_Border* border, Cy_BorderType* borderType, int hScrollHeight, int vScrollWidth,
                              unsigned imageIndex);
// The border inside rect: one frame when the four sides agree, else each
// side in turn (left and right the full height, top and bottom between
// them); a round border draws all of it with the top side's values.
int32_t DrawBorder(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                Cy_BorderType* borderType);
// Narrows the painter's clip to the client area of a component whose
// client rectangle is rect: the rounded corners inside a round border, the
// corners next to shown scroll bars square.
int32_t MakeClientRegion(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                      Cy_BorderType* borderType, int hScrollShown, int vScrollShown);
// Narrows the painter's clip to the component's outline.
int32_t MakeNCRegion(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border,
                  Cy_BorderType* borderType);
// A check box: background, background image (cell imageIndex of a strip of
// four with imageMode 1), border, and when checked the mark or checkImage.
int32_t DrawCheckBox(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                  Cy_Gradations* gradation, Cy_Enum* imageMode, Cy_Border* border, Cy_BorderType* borderType,
                  int checked, void* checkImage, const Cy_Colorref& markColor, int markWidth, unsigned imageIndex);
// A button: background and images inside the border, the text, then the
// border over them. flags place the image and align the text; textOption
// goes to the text drawing as its option flags.
int32_t DrawButton(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                Cy_Gradations* gradation, Cy_Enum* imageMode, Cy_Border* border, Cy_BorderType* borderType,
                const Cy_VGFontInfo& font, const Cy_Colorref& textColor, const Cy_XString& text, void* image,
                unsigned flags, unsigned textOption, unsigned imageIndex);
// A progress bar: percent of the inner width filled with the bar's
// background, from the left, from the right (barDirection 1) or centred
// (2); textFlags align the text over the whole rect.
int32_t DrawBar(Cy_Canvas* canvas, Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
             Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType, Cy_BackGround* barBackground,
             Cy_Gradations* barGradation, const Cy_VGFontInfo& font, const Cy_Colorref& textColor,
             const Cy_XString& text, int barDirection, unsigned textFlags, int percent);

// A check mark image centred in rect.
int32_t DrawCheck(Cy_Painter* painter, const Cy_Rect& rect, void* image);
// The drawn check mark (a two-stroke polyline) and, with a frame width,
// a frame around rect.
int32_t DrawCheck(Cy_Painter* painter, const Cy_Rect& rect, const Cy_Colorref& markColor, int markWidth,
               const Cy_Colorref& frameColor, int frameWidth);

// rect less the value's four sides (nothing for a missing or default
// value); with inPlace rect is changed too. Edges saturate at the 32-bit
// range.
Cy_Rect GetRectDeflateMargin(Cy_Rect& rect, const Cy_Margin* margin, int inPlace);
Cy_Rect GetRectDeflatePadding(Cy_Rect& rect, const Cy_Padding* padding, int inPlace);
Cy_Rect GetRectDeflateBorder(Cy_Rect& rect, const Cy_Border* border, int inPlace);
// The overlap of rect and clip (larger left and top, smaller right and
// bottom, not normalised when they do not meet).
Cy_Rect GetRectClipRect(Cy_Rect& rect, const Cy_Rect& clip, int inPlace);

// 1 when the two borders' effective side widths agree side by side, or
// when either is missing; styles and colours do not count.
int IsSameBorder(const Cy_Border* a, const Cy_Border* b);
// 1 unless a side is non-zero in both and differs; 1 when either is
// missing.
int IsSamePadding(const Cy_Padding* a, const Cy_Padding* b);
int IsSameMargin(const Cy_Margin* a, const Cy_Margin* b);

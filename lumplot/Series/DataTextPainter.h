// DataTextPainter: draws the value label of one data item: a box with
// background, border and the text, placed at one of the item's anchor
// points and, with a guide length, joined to it by a guide line that runs
// straight or bends once. Its series painter owns it and hands it the
// text already formatted.
//
// From the anchor P the guide runs by the alignment's anchor code A (1
// left-top ... 8 right-bottom, 0 none) to its end E; the box's reference
// point is E, moved by the data text margin; the placement code K says
// where the box lies against it:
//   0 centred   1 below   2 above   3 right   4 right, raised
//   5 left      6 left, raised
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class Cy_ChartSeries;
class Cy_Painter;
struct ItemPaintSet;
struct SeriesStyleSet;

// The guide types.
enum : int32_t { kGuideStraight = 0, kGuideBend = 1, kGuideBendBottom = 2 };

struct DataTextGuide {
    Cy_Point middle;
    Cy_Point end;
};
DataTextGuide DataTextStraightGuide(const Cy_Point& from, int32_t anchor, int32_t length);
DataTextGuide DataTextBentGuide(const Cy_Point& from, int32_t anchor, int32_t length);
// Which of the two a guide type takes for an anchor code.
DataTextGuide DataTextGuideOf(const Cy_Point& from, int32_t anchor, int32_t guideType, int32_t length);
int32_t DataTextBoxPlacement(int32_t anchor, int32_t guideType);
// The box of width w and height h at the reference point with placement k.
Cy_Rect DataTextBoxRect(const Cy_Point& at, int32_t placement, int32_t w, int32_t h);

// The box's width and height for a text: datatextborder, datatextpadding
// and the text in datatextfont, whatever the item's selection.
int32_t MeasureDataTextWidth(const SeriesStyleSet* styles, const Cy_XString& text);
int32_t MeasureDataTextHeight(const SeriesStyleSet* styles, const Cy_XString& text);

// Whether the data texts of a pass with these styles can show anything
// for any item: a guide, a background, a border, or text in a font and a
// colour, plain or selected. Checked once a pass, so that a series without
// labels does not walk its rows for them.
bool DataTextCanDraw(const SeriesStyleSet& styles);

class DataTextPainter {
public:
    explicit DataTextPainter(Cy_ChartSeries* series) : m_series(series) {}
    virtual ~DataTextPainter() = default;

    // 1 when it drew; 0 without a painter, style set or paint set.
    int Draw(Cy_Painter* painter, bool selected, const SeriesStyleSet* styles, const ItemPaintSet* paints,
             const Cy_XString& text, const Cy_Point& itemPoint, const Cy_Point& originPoint,
             const Cy_Point& valuePoint);

private:
    void DrawDataTextGuide(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_Point& from,
                           const DataTextGuide& guide);
    void DrawDataTextBox(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_XString& text,
                         const Cy_Point& at, int32_t placement);
    void DrawDataTextBackground(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_Rect& box);
    void DrawDataTextBorder(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_Rect& box);
    void DrawDataTextText(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_XString& text,
                          const Cy_Rect& box);

    Cy_ChartSeries* m_series;
};

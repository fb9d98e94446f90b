// ChartHitItem: one area a chart part has drawn and may be asked about
// later: its identifier (its key in the chart's hit table), its kind, its
// bounds, its text and the few numbers its family keeps. The chart's
// detail overlay and its click and mouse event infos find the item under
// the mouse among these.
//
// Identifiers by kind ("%04d": at least four digits, zero padded):
//   area items     "@title_text", "@legend_body", "@axis_x_title", ...
//   list items     "@legend_item_0003", "@axis_y_item_0012", ...
//   series items   "@series_BAR2D_item_0002_0015" (shape word, series, row)
//   point shapes   "@pointshape_0000_0003" (series, row)
//
// A repaint registers an item for every marker it draws, a hundred
// thousand on a long series, so an item is a plain value that holds no
// heap of its own: the table keys it by a ChartHitKey made of its kind
// and numbers, which names the same item exactly when the identifier
// texts are equal, and the identifier text is printed only when asked. A
// marker keeps its data value and prints its text ("%6.2f") only when the
// walk or a caller asks for it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

enum ChartHitKind : int32_t {
    kHitNone = 0,
    kHitTitleText = 1,
    kHitTitleSubtext = 2,
    kHitTitleBody = 3,
    kHitLegendTitle = 4,
    kHitLegendItem = 5,
    kHitLegendBody = 6,
    kHitAxisXItem = 7,
    kHitAxisYItem = 8,
    kHitAxisY2Item = 9,
    kHitAxisXTitle = 10,
    kHitAxisYTitle = 11,
    kHitAxisY2Title = 12,
    kHitAxisXBody = 13,
    kHitAxisYBody = 14,
    kHitAxisY2Body = 15,
    kHitSeriesItem = 16,
    kHitPointShapeItem = 17,
    kHitBoardRuler = 18,
    kHitBoardBody = 19,
};

// The shapes of a series item.
enum : int32_t { kHitShapeLine = 0, kHitShapeBar = 1, kHitShapePie = 2 };

// An identifier as numbers: the kind, a series item's shape, and up to
// two numbers (a list item's index; the series and the row). Items
// without an identifier (kind 0) all have the zero key, as they all have
// the empty identifier.
struct ChartHitKey {
    int32_t kind = 0;
    int32_t shape = 0;
    int32_t first = 0;
    int32_t second = 0;
    friend bool operator==(const ChartHitKey&, const ChartHitKey&) = default;
};

// The key's 32-bit hash, mixed so that neighbouring rows spread over the
// whole index.
uint32_t HashOfHitKey(const ChartHitKey& key);

// The key an identifier text names; false for a text no item has (it is
// compared with the text the key prints, so "@pointshape_03_0003" names
// nothing).
bool HitKeyOfIdentifier(const Cy_XString& identifier, ChartHitKey& key);

class ChartHitItem {
public:
    int32_t kind = kHitNone;
    Cy_Rect bounds;
    // Per family: a list item's index; a series item's shape, six numbers
    // of geometry, series and row; a point shape's series, row and marker
    // rectangle.
    int32_t data[8] = {};

    ChartHitKey Key() const;
    // The identifier's text; empty for kind 0.
    Cy_XString Identifier() const;
    // The text of the area: the one given, or a marker's value printed.
    Cy_XString Text() const;

    void SetText(const Cy_XString& text)
    {
        m_text = text;
        m_valueText = false;
    }
    // The text becomes the value as "%6.2f" prints it.
    void SetValueText(double value)
    {
        m_text = Cy_XString();
        m_value = value;
        m_valueText = true;
    }
    // Whether the text is the value printed, and the value.
    bool HasValueText() const { return m_valueText; }
    double Value() const { return m_value; }

private:
    // In this order the item takes 72 bytes.
    bool m_valueText = false;
    Cy_XString m_text;
    double m_value = 0;
};

// The constructors. An area or list item of a kind its family does not
// hold gets kind 0 and no identifier.
ChartHitItem MakeAreaHitItem(int32_t kind, const Cy_Rect& bounds, const Cy_XString* text);
ChartHitItem MakeListHitItem(int32_t kind, int32_t index, const Cy_Rect& bounds, const Cy_XString* text);
// Without geometry the item stays empty (kind 0).
ChartHitItem MakeBarHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* rect4);
ChartHitItem MakeLineHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* line4);
ChartHitItem MakePieHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* pie6);
ChartHitItem MakePointShapeHitItem(const Cy_XString* text, int32_t series, int32_t row, const Cy_Rect* marker);
// A drawn marker's item: its text is the value as "%6.2f" prints it.
ChartHitItem MakePointShapeHitItem(double value, int32_t series, int32_t row, const Cy_Rect& marker);
// Kind, bounds and the text, "..." for a missing or empty one.
void SetHitItemBounds(ChartHitItem& item, int32_t kind, const Cy_Rect& bounds, const Cy_XString* text);

// The hit items' constructors (ChartHitItem.h).
#include "lumplot/Hit/ChartHitItem.h"

#include <charconv>
#include <cstring>

namespace {

ChartHitItem* NewItem()
{
    // The pool's allocation answers null when memory runs out.
    return new ChartHitItem();
}

bool IsAreaKind(int32_t kind)
{
    return (kind >= kHitTitleText && kind <= kHitLegendTitle) || kind == kHitLegendBody ||
           (kind >= kHitAxisXTitle && kind <= kHitAxisY2Body) || kind == kHitBoardBody;
}

const char* AreaIdentifier(int32_t kind)
{
    switch (kind) {
    case kHitTitleText: return "@title_text";
    case kHitTitleSubtext: return "@title_subtext";
    case kHitTitleBody: return "@title_body";
    case kHitLegendTitle: return "@legend_title";
    case kHitLegendBody: return "@legend_body";
    case kHitAxisXTitle: return "@axis_x_title";
    case kHitAxisYTitle: return "@axis_y_title";
    case kHitAxisY2Title: return "@axis_y2_title";
    case kHitAxisXBody: return "@axis_x_body";
    case kHitAxisYBody: return "@axis_y_body";
    case kHitAxisY2Body: return "@axis_y2_body";
    case kHitBoardBody: return "@board_body";
    default: return nullptr;
    }
}

const char* ListIdentifierFormat(int32_t kind)
{
    switch (kind) {
    case kHitLegendItem: return "@legend_item_%04d";
    case kHitAxisXItem: return "@axis_x_item_%04d";
    case kHitAxisYItem: return "@axis_y_item_%04d";
    case kHitAxisY2Item: return "@axis_y2_item_%04d";
    case kHitBoardRuler: return "@board_ruler_%04d";
    default: return nullptr;
    }
}

// "%04d" of n appended at out; the end. A repaint registers an item a
// marker, so this runs once a drawn row.
char* Append04(char* out, int32_t n)
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const bool negative = digits[0] == '-';
    const ptrdiff_t width = end - digits - (negative ? 1 : 0);
    if (negative)
        *out++ = '-';
    for (ptrdiff_t pad = width; pad < (negative ? 3 : 4); ++pad)
        *out++ = '0';
    const char* from = digits + (negative ? 1 : 0);
    std::memcpy(out, from, size_t(end - from));
    return out + (end - from);
}

bool HasText(const Cy_XString* text)
{
    return text && text->GetLength() > 0;
}

// A series item of the shape: geometry of six numbers (the last two 0 for
// bars and lines), then series and row.
ChartHitItem* MakeSeriesItem(const Cy_XString* text, int32_t shape, const char* word, int32_t series, int32_t row,
                             const int32_t* geometry, int count)
{
    ChartHitItem* item = NewItem();
    if (!item || !geometry)
        return item;
    SetHitItemBounds(*item, kHitSeriesItem, Cy_Rect(), text);
    item->data[0] = shape;
    for (int i = 0; i < count; ++i)
        item->data[1 + i] = geometry[i];
    item->data[7] = row;
    item->data[6] = series;
    (void)item->identifier.Format("@series_%s_item_%04d_%04d", word, series, row);
    return item;
}

}  // namespace

void SetHitItemBounds(ChartHitItem& item, int32_t kind, const Cy_Rect& bounds, const Cy_XString* text)
{
    item.kind = kind;
    item.bounds = bounds;
    item.text = HasText(text) ? *text : Cy_XString("...");
}

ChartHitItem* MakeAreaHitItem(int32_t kind, const Cy_Rect& bounds, const Cy_XString* text)
{
    ChartHitItem* item = NewItem();
    if (!item)
        return nullptr;
    item->bounds = bounds;
    item->text = HasText(text) ? *text : Cy_XString("NO_VALUE");
    if (IsAreaKind(kind)) {
        item->kind = kind;
        item->identifier = AreaIdentifier(kind);
    }
    return item;
}

ChartHitItem* MakeListHitItem(int32_t kind, int32_t index, const Cy_Rect& bounds, const Cy_XString* text)
{
    ChartHitItem* item = NewItem();
    if (!item)
        return nullptr;
    item->bounds = bounds;
    if (HasText(text))
        item->text = *text;
    if (const char* format = ListIdentifierFormat(kind)) {
        item->kind = kind;
        item->data[0] = index;
        (void)item->identifier.Format(format, index);
    }
    return item;
}

ChartHitItem* MakeBarHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* rect4)
{
    return MakeSeriesItem(text, kHitShapeBar, "BAR2D", series, row, rect4, 4);
}

ChartHitItem* MakeLineHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* line4)
{
    return MakeSeriesItem(text, kHitShapeLine, "LINE2D", series, row, line4, 4);
}

ChartHitItem* MakePieHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* pie6)
{
    return MakeSeriesItem(text, kHitShapePie, "PIE2D", series, row, pie6, 6);
}

ChartHitItem* MakePointShapeHitItem(const Cy_XString* text, int32_t series, int32_t row, const Cy_Rect* marker)
{
    ChartHitItem* item = NewItem();
    if (!item || !marker)
        return item;
    SetHitItemBounds(*item, kHitPointShapeItem, Cy_Rect(), text);
    item->data[0] = series;
    item->data[1] = row;
    item->data[2] = marker->left;
    item->data[3] = marker->top;
    item->data[4] = marker->right;
    item->data[5] = marker->bottom;
    char identifier[48] = "@pointshape_";
    char* end = Append04(identifier + 12, series);
    *end++ = '_';
    end = Append04(end, row);
    *end = 0;
    item->identifier = identifier;
    return item;
}

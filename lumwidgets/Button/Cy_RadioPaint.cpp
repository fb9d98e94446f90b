// The radio group's item layout, hit testing and painting.
//
// C is the client rectangle and P = C less the "padding"; items are laid
// out and hit inside P. The grid fills P exactly: with rows × columns
// cells, item i in row r and column k has
//
//   left = P.left + W·k / cols     right  = P.left + W·(k+1) / cols
//   top  = P.top  + H·r / rows     bottom = P.top  + H·(r+1) / rows
//
// ("horizontal" fills row by row, "vertical" column by column), so
// neighbours share an edge and a point on an edge belongs to the item
// right of or below it. Inside an item I the layers are
//
//   I ─(item border)─▶ R1 ─(item padding)─▶ R2:  [mark][K: content less
//   "textpadding"], the text T measured inside K.
//
// Both counts -1 select the flow: items at their natural width on lines,
// an item of several text lines taking a whole line; line heights share P
// by 5 units a single line and 4 units per text line of a wrapped item.
#include "lumwidgets/Button/Cy_Radio.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

namespace {

using namespace cy_widget_draw;

// Side of the square mark, in pixels, when "buttonsize" is missing or holds an empty value. A
// written size replaces it, even 0, which leaves the item without a mark (see GetItemRect).
constexpr int kDefaultMark = 13;
// Text extents are measured over several lines within the content width.
constexpr unsigned kMultiLine = 128;
constexpr unsigned kNoWrap = 16;
constexpr int kLineDouble = 10;

// ItemValue compares against these numbers: a state of kStateNormal or lower asks the row's own
// value first, while a higher one asks the style sheets first. A new state therefore has to be
// numbered above kStateNormal to be treated as a special state.
enum : int {
    kStateNormal = 1,
    kStateDisabled = 2,
    kStateSelected = 14,
    kStatePushed = 15,
    kStateMouseOver = 17,
};

// A null pointer and an object of another class both come back as null, so callers need one test.
// The type check comes before the static_cast because the cast itself checks nothing.
template <class T>
T* AsObject(Cy_Object* object)
{
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

// The pointer is borrowed from what the variant holds. Callers keep the variant in a local or a
// member for as long as they use the pointer, which is why the lookups below take a `keep`
// argument.
template <class T>
T* As(const Cy_Variant& value)
{
    return AsObject<T>(value.ToObject());
}

// The style value `name` in a state, the component's holder first.
template <class T>
T* StateValue(Cy_Radio& radio, Cy_StyleProperty& holder, const char* name, int state, Cy_Variant& keep)
{
    (void)radio.GetStyleValue(holder, Cy_XString(name), keep, state, nullptr);
    // The lookup's return code is ignored. What landed in `keep` decides, so a missing value and
    // one of the wrong type both give null, and callers must be ready for that.
    return As<T>(keep);
}

// A side that was not set counts as 0, so callers can add up paddings and radii without testing
// each part.
int SideOf(const Cy_Scalar* side)
{
    return side ? NumberOf(side->GetValue()) : 0;
}

// Division rounded up, for positive numbers; b must not be 0. For 7 items in 3 columns the
// quotient is 2, 3 * 2 = 6 is less than 7, so the answer is 3 rows. For 6 items, 3 * 2 = 6 is not
// less, and it stays 2.
int CeilDiv(int a, int b)
{
    const int quotient = a / b;
    return b * quotient < a ? quotient + 1 : quotient;
}

// The product is formed in 64 bits so that a large extent times a large step cannot overflow int.
// A width of 100 in 3 steps gives edges 0, 33, 66 and 100: the rounding is spread over the cells,
// and the last edge lands on the extent exactly because step equals steps there.
int Scaled(int origin, int extent, int64_t step, int64_t steps)
{
    return origin + int(int64_t(extent) * step / steps);
}

}  // namespace

// The values one item is drawn with, resolved for its state and row. The
// variants hold what the lookups gave for as long as the item is drawn.
struct Cy_RadioItemStyle {
    // Each of these pointers may be null, when no value was found or it had another type. The
    // drawing helpers test them before use, apart from markBackground, which DrawItem tests before
    // it calls FillMark.
    Cy_BackGround* markBackground = nullptr;
    Cy_Enum* markImageMode = nullptr;
    Cy_Gradations* markGradation = nullptr;
    Cy_LineType* markBorder = nullptr;
    Cy_Color* markColor = nullptr;
    Cy_Color* color = nullptr;
    Cy_Font* font = nullptr;
    Cy_BackGround* background = nullptr;
    Cy_Gradations* gradation = nullptr;
    Cy_Border* border = nullptr;
    Cy_BorderType* borderType = nullptr;
    Cy_Padding* padding = nullptr;
    // One slot for each pointer above, in the order the constructor fills them. Two lookups must
    // not share a slot, since the second would overwrite the value the first pointer refers to. A
    // new style value needs a new slot and a larger array.
    Cy_Variant keep[12];

    // The mark's five values depend on the state alone and come through StateValue. The item's
    // seven also depend on the row and come through ItemValue, because they may be bound to an
    // expression.
    Cy_RadioItemStyle(Cy_Radio& radio, int state, int row)
    {
        markBackground = StateValue<Cy_BackGround>(radio, radio.buttonbackground, "buttonbackground", state, keep[0]);
        markImageMode =
            StateValue<Cy_Enum>(radio, radio.buttonbackgroundimagemode, "buttonbackgroundimagemode", state, keep[1]);
        markGradation = StateValue<Cy_Gradations>(radio, radio.buttongradation, "buttongradation", state, keep[2]);
        markBorder = StateValue<Cy_LineType>(radio, radio.buttonborder, "buttonborder", state, keep[3]);
        markColor = StateValue<Cy_Color>(radio, radio.buttoncolor, "buttoncolor", state, keep[4]);
        color = ItemValue<Cy_Color>(radio, radio.itemcolor, "color", state, row, keep[5]);
        font = ItemValue<Cy_Font>(radio, radio.itemfont, "font", state, row, keep[6]);
        background = ItemValue<Cy_BackGround>(radio, radio.itembackground, "itembackground", state, row, keep[7]);
        gradation = ItemValue<Cy_Gradations>(radio, radio.itemgradation, "itemgradation", state, row, keep[8]);
        border = ItemValue<Cy_Border>(radio, radio.itemborder, "itemborder", state, row, keep[9]);
        borderType = ItemValue<Cy_BorderType>(radio, radio.itembordertype, "itembordertype", state, row, keep[10]);
        padding = ItemValue<Cy_Padding>(radio, radio.itempadding, "itempadding", state, row, keep[11]);
        // DrawItem builds this struct for its measuring queries as well as for painting, so the
        // image is handed over on those calls too.
        if (background && background->GetImage())
            (void)radio.AddImageList(background->GetImage());
    }

    // In the normal state the item's own value for the row wins; in the
    // others the style sheets' value for that state does.
    template <class T>
    static T* ItemValue(Cy_Radio& radio, Cy_BindExprProperty& holder, const char* name, int state, int row,
                        Cy_Variant& keep)
    {
        // The value set on the component, evaluated for this row. When nothing was set it returns
        // null before touching `keep`, so the other source can still fill it.
        auto own = [&]() -> T* {
            if (!holder.isSetted())
                return nullptr;
            keep = holder.GetRealValue(&radio, row, -1);
            return As<T>(keep);
        };
        // An empty holder takes the place of the component's own, so what was written on the
        // component does not answer here and the lookup is left with the styles for this state.
        auto styled = [&]() -> T* {
            Cy_StyleProperty sheetsOnly;
            (void)radio.GetStyleValue(sheetsOnly, Cy_XString(name), keep, state, nullptr);
            return As<T>(keep);
        };
        // Whichever source is asked first, the other is the fallback. A hovered item (state 17)
        // takes the style's hover colour if there is one, and otherwise keeps the colour bound to
        // its row rather than losing it.
        if (state <= kStateNormal) {
            if (T* value = own())
                return value;
            return styled();
        }
        if (T* value = styled())
            return value;
        return own();
    }
};

// --- the redraw gate ------------------------------------------------------------------------

void Cy_Radio::Redraw(int level)
{
    // Requests that arrive while the status is anything but kPainted are dropped, not queued. This
    // stops a change made during painting from asking for another paint. It also means each way
    // out of OnDrawClient after it sets kPainting has to set kPainted again, or the radio would
    // stop redrawing.
    if (paintStatus != kPainted)
        return;
    Cy_Component::Redraw(level);
}

// The base class's result is discarded and callers see 0.
int32_t Cy_Radio::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

// --- layout ---------------------------------------------------------------------------------

void Cy_Radio::FreeLayout()
{
    // The rectangles and the count are reset together because hit testing is bounded by both.
    // clear() alone would keep the memory, so shrink_to_fit() asks for it to be given back.
    m_itemRects.clear();
    m_itemRects.shrink_to_fit();
    m_itemCount = 0;
}

// Called on each paint, before the items are drawn. Afterwards m_itemCount is 0 when there are no
// items or no room, -1 when the rectangles could not be allocated, and otherwise the number of
// items. The painter takes anything below 1 as nothing to lay out.
void Cy_Radio::RecalcItemRects()
{
    FreeLayout();
    m_itemCount = GetItemCount();
    if (m_itemCount == 0)
        return;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0) {
        m_itemCount = 0;
        return;
    }
    try {
        m_itemRects.assign(size_t(m_itemCount), Cy_Rect());
    } catch (const std::bad_alloc&) {
        // With -1 the loops over items do not run, Index2Pos rejects every row and the painter
        // falls back to drawing the component's name.
        m_itemCount = -1;
        return;
    }
    Cy_Variant keep;
    // The padding is resolved with the component's current state, the same way Pos2Index does it,
    // so the area that is laid out and the area that accepts clicks agree.
    Cy_Rect area = client;
    (void)GetClientRectPadding(area, StateValue<Cy_Padding>(*this, this->padding, "padding", GetCurPseudo(), keep));
    if (m_columnCount == -1 && m_rowCount == -1) {
        try {
            // One line number for each item, filled by the first pass of the flow layout and read
            // by its second pass. If this allocation fails, the items keep the default rectangles
            // assigned above.
            m_lineNumbers.assign(size_t(m_itemCount), 0);
        } catch (const std::bad_alloc&) {
            return;
        }
        RecalcFitItemRects(area);
        return;
    }
    LayoutGrid(area);
}

// Needs at least one item, which RecalcItemRects has checked, because the counts become divisors.
// A requested count is cut to the number of items, so 5 columns for 3 items become 3. When both
// counts are given, the column count wins in the horizontal direction and the row count in the
// vertical one; the other is worked out from the items.
void Cy_Radio::LayoutGrid(const Cy_Rect& area)
{
    const int n = m_itemCount;
    int cols = m_columnCount >= 1 ? std::min(m_columnCount, n) : 0;
    int rows = m_rowCount >= 1 ? std::min(m_rowCount, n) : 0;
    if (!IsDirectionVertical()) {
        if (cols >= 1) {
            rows = CeilDiv(n, cols);
        } else if (rows >= 1) {
            // With 4 items and 3 rows asked for, this gives 2 columns. The 3 * 2 grid has 2 spare
            // cells, which is a full row, so rows drops to 2. The test guarantees that the smaller
            // grid still has a cell for every item.
            cols = CeilDiv(n, rows);
            // One empty trailing row is dropped, never more.
            if (n % rows != 0 && rows * cols - n >= cols)
                --rows;
        } else {
            // Reached when neither count is 1 or more and they are not both -1, for example both
            // 0. The items then form one column, or one row in the vertical direction.
            rows = n;
            cols = 1;
        }
    } else {
        if (rows >= 1) {
            cols = CeilDiv(n, rows);
        } else if (cols >= 1) {
            rows = CeilDiv(n, cols);
            // The same trimming with the roles swapped: 4 items in 3 columns give 2 rows, 2 cells
            // are spare, and cols drops to 2.
            if (n % cols != 0 && rows * cols - n >= rows)
                --cols;
        } else {
            rows = 1;
            cols = n;
        }
    }
    m_layoutRows = rows;
    m_layoutColumns = cols;
    const int width = area.Width(), height = area.Height();
    // Item 3 in a horizontal grid of 2 columns gets r = 1 and k = 1. In a vertical grid of 3 rows
    // it gets r = 0 and k = 1. Both edges of a cell come from the same formula as its neighbour's,
    // so no gap or overlap can appear between them.
    for (int i = 0; i < n; ++i) {
        const int r = IsDirectionVertical() ? i % rows : i / cols;
        const int k = IsDirectionVertical() ? i / rows : i % cols;
        m_itemRects[size_t(i)] = Cy_Rect(Scaled(area.left, width, k, cols), Scaled(area.top, height, r, rows),
                                         Scaled(area.left, width, k + 1, cols), Scaled(area.top, height, r + 1, rows));
    }
}

// Works in two passes. The first sets left, right and a line number for each item, and counts the
// text lines of wrapped items. The second can then turn the area's height into a unit and set top
// and bottom, which is not possible until all lines are known.
void Cy_Radio::RecalcFitItemRects(const Cy_Rect& area)
{
    int line = 0;
    bool started = false;
    float extent = 0;
    int multiLine = 0, textLines = 0;
    const int count = std::min({m_itemCount, int(m_itemRects.size()), int(m_lineNumbers.size())});
    // The first pass keeps each item's text line count in its bottom.
    for (int i = 0; i < count;) {
        Cy_Rect fit, one;
        Cy_Rect& item = m_itemRects[size_t(i)];
        int lines = 0;
        // First item of a line, measured in the full width. The second measurement, row -1, gives
        // the height of a single text line as a yardstick: a fit 34 high against 17 means 2 text
        // lines. Such an item is stretched to the right edge, which leaves no room for the next
        // one.
        if (i == 0 || !started) {
            GetItemFitRect(fit, Cy_Rect(area.left, 0, area.right, 0), i);
            GetItemFitRect(one, Cy_Rect(area.left, 0, area.right, 0), -1);
            item.left = area.left;
            item.right = fit.right;
            if (fit.Height() > one.Height() && one.Height() > 0) {
                item.right = area.right;
                lines = fit.Height() / one.Height();
                ++multiLine;
                textLines += lines;
            }
            started = true;
            extent = float(item.right) + extent;
        } else {
            // Later items are measured from the previous right edge but with the whole area's
            // width, so a greater height means the text would wrap even on a line of its own.
            // Whether it fits in the room that is left is tested separately.
            const int previousRight = m_itemRects[size_t(i - 1)].right;
            GetItemFitRect(fit, Cy_Rect(previousRight, 0, previousRight + area.Width(), 0), i);
            GetItemFitRect(one, Cy_Rect(area.left, 0, area.right, 0), -1);
            if (fit.Height() > one.Height() || float(area.Width()) < extent + float(fit.right - previousRight)) {
                ++line;
                extent = 0;
                started = false;
                // The index is not advanced: the same item goes round again and takes the branch
                // for the start of a line. That branch sets `started` and moves on, so an item is
                // retried at most once.
                continue;
            }
            item.left = previousRight;
            item.right = fit.right;
            extent += float(fit.right - previousRight);
        }
        m_lineNumbers[size_t(i)] = line;
        item.top = 0;
        item.bottom = lines;
        ++i;
    }
    // The lines share the height: 5 units a single line, 4 a text line of
    // a wrapped item.
    const int lineCount = line + 1;
    // With two single lines and one wrapped item of 3 text lines the denominator is 5 * 2 + 4 * 3
    // = 22. An area 220 high gives a unit of 10, so the single lines are 50 high, the wrapped one
    // is 120, and together they fill the 220.
    const double denominator = 5.0 * (lineCount - multiLine) + 4.0 * textLines;
    const float unit = denominator > 0 ? float(area.Height() / denominator) : 0.0f;
    int y = area.top;
    // The outer loop takes one line at a time, and the inner one advances the index past that
    // line's items, which share the same top. The next line starts where the last item ended. The
    // line count has to be read from `bottom` before that field is overwritten.
    for (int i = 0; i < count;) {
        const int current = m_lineNumbers[size_t(i)];
        int bottom = y;
        for (; i < count && m_lineNumbers[size_t(i)] == current; ++i) {
            Cy_Rect& item = m_itemRects[size_t(i)];
            const int lines = item.bottom;
            item.top = y;
            item.bottom = lines > 0 ? int(float(y) + 4 * unit * float(lines)) : int(float(y) + 5 * unit);
            bottom = item.bottom;
        }
        y = bottom;
    }
}

// Finds the natural size of one item, with row -1 standing for a one-line sample text. Without a
// canvas `out` is left as it was; without a painter it becomes `rect`, since text cannot be
// measured.
void Cy_Radio::GetItemFitRect(Cy_Rect& out, const Cy_Rect& rect, int row)
{
    if (!canvas || !canvas->GetRootCanvas())
        return;
    Cy_Painter* painter = GetPainter();
    if (!painter) {
        out = rect;
        return;
    }
    Cy_Variant keep;
    Cy_Font* font = StateValue<Cy_Font>(*this, itemfont, "font", GetCurPseudo(), keep);
    // DrawItem is asked for the border and padding instead of looking them up here, so measuring
    // uses the same state and row rules as painting.
    const ItemAnswer border = DrawItem(painter, row, rect, kItemBorder);
    const ItemAnswer padding = DrawItem(painter, row, rect, kItemPadding);
    auto* paddingValue = AsObject<Cy_Padding>(padding.value);
    Cy_Rect inner = rect;
    (void)GetClientRectBorder(inner, AsObject<Cy_Border>(border.value));
    const Cy_XString text = row == -1 ? Cy_XString("ii") : GetItemText(row);
    Cy_Rect mark, textRect, content;
    (void)GetItemRect(painter, font, inner, text, mark, textRect, content, kStateNormal);
    (void)GetClientRectPadding(inner, paddingValue);
    // The text was measured before the item padding was taken off, so the padding is added back by
    // hand. With a text ending at 60 and paddings of 4 left and 6 right, the right edge becomes
    // 70. Top and bottom paddings shift the rectangle without changing its height, which the flow
    // layout compares to tell wrapped text from single lines.
    int right = textRect.right;
    if (paddingValue) {
        const int top = SideOf(paddingValue->GetTop()), bottom = SideOf(paddingValue->GetBottom());
        const int left = SideOf(paddingValue->GetLeft()), rightSide = SideOf(paddingValue->GetRight());
        if (rightSide > 0)
            right += rightSide;
        if (left > 0) {
            textRect.left += left;
            right += left;
        }
        if (bottom > 0) {
            textRect.top -= bottom;
            textRect.bottom -= bottom;
        }
        if (top > 0) {
            textRect.top += top;
            textRect.bottom += top;
        }
    }
    // The distance from the content's right edge to the inner edge covers what lies to the right
    // of the text, such as the text padding or a mark aligned to the right. It is added when it is
    // at least one pixel.
    const Cy_Rect k = DrawItem(painter, row, inner, kContentRect).rect;
    const int spare = inner.right - k.right;
    out = Cy_Rect(textRect.left, textRect.top, spare >= 1 ? right + spare : right, textRect.bottom);
}

// --- geometry inside an item -----------------------------------------------------------------

int Cy_Radio::GetItemRect(Cy_Painter* painter, Cy_Font* font, const Cy_Rect& item, const Cy_XString& shown,
                          Cy_Rect& mark, Cy_Rect& textRect, Cy_Rect& content, int state)
{
    // Places the mark first, narrows the content by it, takes off the text padding, and then
    // places the measured text. Without a font or a painter `textRect` is not written, so its
    // value then means nothing.
    Cy_Variant keep[4];
    Cy_Align* textAlign = StateValue<Cy_Align>(*this, align, "align", state, keep[0]);
    Cy_Align* markAlign = StateValue<Cy_Align>(*this, buttonalign, "buttonalign", state, keep[1]);
    Cy_Padding* textPadding = StateValue<Cy_Padding>(*this, textpadding, "textpadding", state, keep[2]);
    Cy_Scalar* markSize = StateValue<Cy_Scalar>(*this, buttonsize, "buttonsize", state, keep[3]);
    // A missing or empty size gives 13. A negative one becomes 0.
    int size = kDefaultMark;
    if (markSize && !markSize->GetValue().IsEmptyOrNull())
        size = std::max(0, NumberOf(markSize->GetValue()));
    const int w = size, h = size;

    content = item;
    // Without a mark alignment the mark sits at the left, centred vertically. A mark on the right
    // or left takes its width from the content; a horizontally centred one does not, so the text
    // area then runs under it.
    const int horizontal = markAlign ? markAlign->GetHAlign(4) : 0;
    const int vertical = markAlign ? markAlign->GetVAlign(1) : 1;
    if (horizontal == 8) {
        mark.left = item.right - w;
        mark.right = item.right;
        content.right = item.right - w;
    } else if (horizontal == 4) {
        mark.left = item.left + (item.Width() - w) / 2;
        mark.right = mark.left + w;
    } else {
        mark.left = item.left;
        mark.right = item.left + w;
        content.left = item.left + w;
    }
    // The content still has the item's full height here, because the text padding comes off later.
    // A mark of 13 in an item 20 high starts (20 - 13) / 2 = 3 pixels down.
    if (vertical == 2) {
        mark.top = content.bottom - h;
        mark.bottom = content.bottom;
    } else if (vertical == 1) {
        mark.top = content.top + (content.Height() - h) / 2;
        mark.bottom = mark.top + h;
    } else {
        mark.top = content.top;
        mark.bottom = content.top + h;
    }
    // Clears the position too, so DrawItem's size test skips the whole mark.
    if (w < 1 || h < 1)
        mark = Cy_Rect();
    (void)GetClientRectPadding(content, textPadding);

    if (font && painter) {
        Cy_Rect extent;
        if (painter->GetTextExtent(font->GetFontInfo(), &content, &extent, shown, kMultiLine, 0) == 0)
            extent = Cy_Rect();
        // The two low bits hold the vertical alignment and the next two the horizontal one, so
        // they are masked apart before they are compared.
        const int flags = textAlign ? textAlign->GetValue(0, 1) : 0;
        const int down = flags & 3, side = flags & 12;
        if (down == 2) {
            textRect.top = content.bottom - extent.Height();
        } else if (down == 1) {
            textRect.top = content.top + (content.Height() - extent.Height()) / 2;
        } else {
            textRect.top = content.top;
        }
        textRect.bottom = textRect.top + extent.Height();
        // In the flow layout an item's width is derived from its text, so the horizontal alignment
        // is ignored and the text starts at the left of the content.
        const bool flow = m_columnCount == -1 && m_rowCount == -1;
        if (!flow && side == 8)
            textRect.left = content.right - extent.Width();
        else if (!flow && side == 4)
            textRect.left = content.left + (content.Width() - extent.Width()) / 2;
        else
            textRect.left = content.left;
        textRect.right = textRect.left + extent.Width();
    }
    return 0;
}

// --- one item ------------------------------------------------------------------------------------

namespace {

// The pseudo state one item is drawn in: the design state, then disabled,
// then hover (only while nothing is pressed), pushed and selected.
int ItemState(Cy_Radio& radio, int row, int selected)
{
    // The order of these tests is the priority. Hover comes before selected, so a selected item
    // under the mouse is drawn in the hover state; its dot stays, since DrawItem decides on that
    // by index and not by state.
    if (radio.IsDesign())
        return radio.GetCurPseudo();
    if (radio.IsDisabled())
        return kStateDisabled;
    if (radio.pressedItem == -1 && row == radio.hoverItem && row >= 0)
        return kStateMouseOver;
    // The `row >= 0` test matters: pressedItem is -1 while nothing is pressed, and GetItemFitRect
    // asks for row -1. Without it the sample row would be measured in the pushed state.
    if (row == radio.pressedItem && row >= 0)
        return kStatePushed;
    if (row == selected && row >= 0)
        return kStateSelected;
    return kStateNormal;
}

// The item's background and border, clipped to its (round) box.
void DrawItemBox(Cy_Radio& radio, Cy_Painter* painter, const Cy_Rect& rect, const Cy_Rect& outer,
                 const Cy_RadioItemStyle& style)
{
    // Clipping is opened and closed around the whole box, with no return in between, so the
    // painter's clip stays balanced. The background fills `outer`, inside the border, while the
    // border is drawn along the full rectangle.
    painter->BeginClipping();
    const Cy_Enum* boxType = style.borderType ? style.borderType->GetType() : nullptr;
    if (boxType && boxType->GetCurValue() == 0)
        painter->SetClippingRoundRect(rect, SideOf(style.borderType->GetRadiusX()),
                                      SideOf(style.borderType->GetRadiusY()), 15);
    else
        painter->SetClippingRect(rect);
    if (radio.DrawBackGround(painter, outer, style.background, style.gradation, style.border, style.borderType) == 0)
        (void)radio.DrawBackGroundImage(painter, outer, style.background, 0);
    (void)radio.DrawBorder(painter, rect, style.border, style.borderType);
    painter->EndClipping();
}

// The mark's filled circle (solid or gradient) and its image, which in
// cell mode is cut by state: normal, pushed, selected, disabled.
void FillMark(Cy_Radio& radio, Cy_Painter* painter, const Cy_Rect& mark, const Cy_RadioItemStyle& style,
              bool selected, int state)
{
    // For a mark 13 wide the centre is left + 6 - 1 = left + 5. OutlineMark and DrawMarkDot use
    // the same offset, so circle, outline and dot stay concentric; change them together.
    const int cx = mark.left + mark.Width() / 2 - 1;
    const int cy = mark.top + mark.Height() / 2 - 1;
    const Cy_Color* fill = style.markBackground->GetColor();
    Cy_Brush brush(fill ? fill->GetColorref() : Cy_Colorref::FromValue(0));
    const Cy_Enum* gradientStyle = style.markGradation ? style.markGradation->GetStyle() : nullptr;
    // A gradient brush needs a colour of the gradation kind and a gradient style above 0;
    // otherwise the brush stays solid. MakeGradient has to run before GetGradient, since it builds
    // the gradient for this mark's rectangle.
    if (fill && fill->GetKind() == Cy_Color::KindGradation && gradientStyle && gradientStyle->GetCurValue() > 0) {
        style.markGradation->MakeGradient(mark);
        (void)brush.SetStyle(CY_BS_GRADIENT);
        brush.SetGradient(const_cast<Cy_Gradient*>(&style.markGradation->GetGradient()));
    } else {
        (void)brush.SetStyle(CY_BS_SOLID);
    }
    painter->FillCircle(brush, cx, cy, mark.Width());
    if (!DecodedImage(style.markBackground->GetImage()))
        return;
    if (style.markImageMode && style.markImageMode->GetCurValue() == 1) {
        // Selected is tested first, so a disabled item that is selected shows the selected cell,
        // not the disabled one.
        const int cell = selected ? 2 : state == kStateDisabled ? 3 : state == kStatePushed ? 1 : 0;
        DrawBackgroundCell(*painter, mark, *style.markBackground, cell);
    } else {
        (void)radio.DrawBackGroundImage(painter, mark, style.markBackground, 0);
    }
}

// The mark's outline: one circle, or for a double line an outer circle
// of half the width and an inner one in the second colour.
void OutlineMark(Cy_Painter* painter, const Cy_Rect& mark, const Cy_LineType& line)
{
    const int lineStyle = line.GetStyle() ? line.GetStyle()->GetCurValue() : 1;
    const int width = line.GetWidth() ? NumberOf(line.GetWidth()->GetValue()) : 1;
    const Cy_Colorref first = line.GetColor() ? line.GetColor()->GetColorref() : Cy_Colorref::FromValue(0xff000000);
    if (lineStyle != kLineDouble) {
        Cy_Pen pen(first);
        (void)pen.SetStyle(LineStyle2PenStyle(lineStyle));
        (void)pen.SetWidth(width);
        painter->DrawCircle(pen, mark.left + mark.Width() / 2 - 1, mark.top + mark.Height() / 2 - 1, mark.Width());
        return;
    }
    // For a width of 5, a = 2 and b = 3. On a mark from 0 to 13 the outer circle's box runs from 0
    // to 11. The inner one is inset by 2 + 3 / 2 = 3 and runs from 2 to 9. A width of 1 or less
    // ends after the outer circle.
    const int a = width / 2, b = width - a;
    Cy_Pen outerPen(first);
    (void)outerPen.SetWidth(a);
    Cy_Rect o(mark.left + a / 2 - 1, mark.top + a / 2 - 1, mark.right - a / 2 - 1, mark.bottom - a / 2 - 1);
    painter->DrawCircle(outerPen, o.left + o.Width() / 2, o.top + o.Height() / 2, o.Width());
    if (width <= 1)
        return;
    Cy_Pen innerPen(line.GetColor2() ? line.GetColor2()->GetColorref() : first);
    (void)innerPen.SetWidth(b);
    (void)innerPen.SetJoin(vg_line_join_e(0));
    (void)innerPen.SetMiterJoinLimit(10);
    const int inset = a + b / 2;
    Cy_Rect i(mark.left + inset - 1, mark.top + inset - 1, mark.right - inset - 1, mark.bottom - inset - 1);
    painter->DrawCircle(innerPen, i.left + i.Width() / 2, i.top + i.Height() / 2, i.Width());
}

// The selected item's dot: the "buttonimage" when it decodes, else a
// circle in the mark colour.
void DrawMarkDot(Cy_Radio& radio, Cy_Painter* painter, Cy_Rect mark, const Cy_RadioItemStyle& style)
{
    Cy_Variant keep;
    // The image is looked up in the component's state, not the item's. `mark` is passed by value,
    // so the shift for odd widths below does not reach the caller.
    Cy_Picture* picture = StateValue<Cy_Picture>(radio, radio.buttonimage, "buttonimage", radio.GetCurPseudo(), keep);
    if (void* image = DecodedImage(picture)) {
        if (mark.Width() % 2 == 1)
            mark = Cy_Rect(mark.left - 1, mark.top - 1, mark.right - 1, mark.bottom - 1);
        painter->DrawImage(mark, image, 0, 5, 0);
    } else if (style.markColor) {
        // The dot is 6 pixels smaller than the mark, so a mark of 13 gets a dot of 7.
        Cy_Brush dot(style.markColor->GetColorref());
        (void)dot.SetStyle(CY_BS_SOLID);
        painter->FillCircle(dot, mark.left + mark.Width() / 2 - 1, mark.top + mark.Height() / 2 - 1,
                            mark.Width() - 6);
    }
}

}  // namespace

// Measuring and painting go through this one method, so the geometry asked for by the layout is
// the geometry that gets painted. Border and padding queries return before any text is measured,
// the rectangle queries after it, and painting comes last. The rectangle answers therefore cost a
// full style lookup and a text measurement.
Cy_Radio::ItemAnswer Cy_Radio::DrawItem(Cy_Painter* painter, int row, const Cy_Rect& rect, int query)
{
    const int state = ItemState(*this, row, m_index);
    // Kept in the radio's image list and by the holders while drawn.
    Cy_RadioItemStyle style(*this, state, row);
    ItemAnswer answer;
    if (query == kItemBorder) {
        answer.value = style.border;
        return answer;
    }
    if (query == kItemPadding) {
        answer.value = style.padding;
        return answer;
    }

    Cy_Rect outer = rect;
    (void)GetClientRectBorder(outer, style.border);
    Cy_Rect inner = outer;
    (void)GetClientRectPadding(inner, style.padding);
    const Cy_XString shown = GetItemText(row);
    Cy_Rect mark, textRect, content;
    (void)GetItemRect(painter, style.font, inner, shown, mark, textRect, content, state);
    if (query == kInnerRect || query == kContentRect || query == kTextRect) {
        answer.rect = query == kInnerRect ? inner : query == kContentRect ? content : textRect;
        return answer;
    }
    // Queries may come without a painter; from here on one is needed.
    if (!painter)
        return answer;

    DrawItemBox(*this, painter, rect, outer, style);
    // The mark, one pixel to the right.
    mark.left += 1;
    mark.right += 1;
    if (mark.Width() > 0 && mark.Height() > 0) {
        if (style.markBackground)
            FillMark(*this, painter, mark, style, row == m_index, state);
        if (style.markBorder)
            OutlineMark(painter, mark, *style.markBorder);
        // Decided by the index, so the dot also shows on a selected item that is hovered, pushed
        // or disabled.
        if (row == m_index)
            DrawMarkDot(*this, painter, mark, style);
    }

    // The text, drawn into K with the alignment; the focus frame around T.
    painter->BeginClipping();
    // Keeps text that is too long out of the mark and the padding. The focus frame is drawn after
    // the clip ends, because it is one pixel larger than the text on each side and may reach
    // outside the content.
    painter->SetClippingRect(content);
    Cy_Variant keep;
    Cy_Align* textAlign = StateValue<Cy_Align>(*this, align, "align", state, keep);
    const unsigned flags = textAlign ? unsigned(textAlign->GetValue(0, 1)) : 0u;
    if (style.font)
        painter->CyDrawText(style.font->GetFontInfo(), TextColourOf(style.color), content, shown, flags, kMultiLine,
                            0);
    painter->EndClipping();
    if (row == m_index && IsFocused())
        (void)DrawFocusRect(painter,
                            Cy_Rect(textRect.left - 1, textRect.top - 1, textRect.right + 1, textRect.bottom + 1), 0, 0);
    return answer;
}

// --- the client area -------------------------------------------------------------------------------

int32_t Cy_Radio::OnDrawClient(Cy_Object* object)
{
    // A second call while a paint is under way is refused, which prevents recursion.
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !(statusFlags & CY_COMPONENT_CREATED) || paintStatus == kPainting)
        return -1;
    // Holds a reference until the end of the method, so the radio outlives the paint even if
    // something called from here lets go of it.
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    Change(paintStatus, previousPaintStatus, kPainting);
    (void)onchange_paint(nullptr);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0) {
        // The status has to go back to kPainted on this early way out as well, or Redraw would
        // drop all later requests.
        Change(paintStatus, previousPaintStatus, kPainted);
        return -1;
    }
    const int state = GetCurPseudo();
    Cy_Variant held[6];
    Cy_Padding* padded = StateValue<Cy_Padding>(*this, padding, "padding", state, held[0]);
    Cy_BackGround* back = StateValue<Cy_BackGround>(*this, background, "background", state, held[1]);
    Cy_Gradations* gradient = StateValue<Cy_Gradations>(*this, gradation, "gradation", state, held[2]);
    if (DrawBackGround(painter, client, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, client, back, 0);
    // Laid out before the items are drawn. The same rectangles then serve Pos2Index and Index2Pos
    // until the next paint.
    RecalcItemRects();
    if (m_itemCount < 1) {
        Cy_Rect area = client;
        (void)GetClientRectPadding(area, padded);
        Cy_Color* colour = StateValue<Cy_Color>(*this, itemcolor, "color", state, held[3]);
        Cy_Font* textFont = StateValue<Cy_Font>(*this, itemfont, "font", state, held[4]);
        if (textFont)
            painter->CyDrawText(textFont->GetFontInfo(), TextColourOf(colour), area, Cy_XString(GetName()), 5,
                                kNoWrap, 0);
    } else {
        for (int i = 0; i < m_itemCount && i < int(m_itemRects.size()); ++i)
            (void)DrawItem(painter, i, m_itemRects[size_t(i)], kPaintItem);
    }
    // Set before the notification, so a redraw asked for in response to it passes the gate in
    // Redraw.
    Change(paintStatus, previousPaintStatus, kPainted);
    (void)onchange_paint(nullptr);
    return 0;
}

// --- hit testing -----------------------------------------------------------------------------------

int Cy_Radio::Pos2Index(const Cy_Point& point)
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Variant keep;
    Cy_Rect area = client;
    (void)GetClientRectPadding(area, StateValue<Cy_Padding>(*this, padding, "padding", GetCurPseudo(), keep));
    auto contains = [&point](const Cy_Rect& r) {
        return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
    };
    // A point in the component's padding hits nothing, and the list need not be searched.
    if (!contains(area))
        return -1;
    // The rectangles are those of the last paint: rows deleted since then
    // are no items any more.
    const int count = std::min({m_itemCount, int(m_itemRects.size()), GetItemCount()});
    for (int i = 0; i < count; ++i)
        if (contains(m_itemRects[size_t(i)]))
            return i;
    return -1;
}

// Gives the centre of an item: edges 66 and 100 give 83. Returns 1 on success. For an empty client
// area or a row outside the last layout it returns 0 and leaves `point` as it was.
int Cy_Radio::Index2Pos(int row, Cy_Point& point)
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return 0;
    if (row < 0 || row >= m_itemCount || row >= int(m_itemRects.size()))
        return 0;
    const Cy_Rect& item = m_itemRects[size_t(row)];
    point = Cy_Point((item.left + item.right) >> 1, (item.top + item.bottom) >> 1);
    return 1;
}

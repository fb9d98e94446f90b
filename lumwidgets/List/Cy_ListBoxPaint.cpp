// The list box's geometry, scrolling and painting: the item height, the
// row at a point and the point of a row, keeping a row in view, line steps
// on the two bars, the ranges the container asks for when it lays the bars
// out, and the rows painted with their per-row, per-state styles.
//
// Rows are laid out from the top of the padded client area, each one item
// height h high, moved up by the vertical bar's position p:
//
//   row r spans  top + r·h − p  ..  top + (r+1)·h − p
//
// Painting walks from row 0 and stops at the first row that starts below
// the client bottom.
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>

namespace {

// ItemStyleValue takes its state-specific path for numbers above kPseudoNormal, so normal has to
// stay below the other states.
enum : int {
    kPseudoNormal = 1,
    kPseudoDisabled = 2,
    kPseudoSelected = 14,
    kPseudoMouseOver = 17,
};
// The border type "round".
constexpr int kBorderRound = 0;

// What the item style lookup needs of each slot: the style name and the
// class word of its value class.
struct ItemKind {
    const char* name;
    // Handed to SetBindExprObj when a style answers with a bind expression instead of a finished
    // value.
    const char* classWord;
    uintptr_t (*typeCode)();
};
// A row's position is its slot number, so the order must match the slot constants (kColor, kFont
// and so on). ItemStyleValue's callers cast its result to the class their slot implies, and a
// swapped row would make those casts wrong.
const ItemKind kItemKinds[] = {
    {"color", "Color", &Cy_Color::_TypeCode},
    {"font", "Font", &Cy_Font::_TypeCode},
    {"itembackground", "Background", &Cy_BackGround::_TypeCode},
    {"itemgradation", "Gradations", &Cy_Gradations::_TypeCode},
    {"itemborder", "Border", &Cy_Border::_TypeCode},
    {"itembordertype", "BorderType", &Cy_BorderType::_TypeCode},
    {"itempadding", "Padding", &Cy_Padding::_TypeCode},
};

// False for a null object or a slot outside the table. This check is what makes the static_casts
// on ItemStyleValue's results valid.
bool IsKind(const Cy_Object* object, int slot)
{
    return object && slot >= 0 && size_t(slot) < std::size(kItemKinds) &&
           object->IsInstanceOf(kItemKinds[slot].typeCode());
}

// False for a null object or one that reports itself as default; ItemStyleValue then goes on to
// its next source.
bool SaysMore(const Cy_Object* object)
{
    return object && !object->ChkDefault();
}

// The bar's position (-1 counts as 0), and setting it with the track
// placed again.
int PositionOf(Cy_ScrollBar* bar)
{
    // Without a bar nothing is scrolled, so the rows' arithmetic can use 0.
    if (!bar)
        return 0;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    return std::max(0, info.pos);
}

// Needs a bar; the callers check for null first. The position is passed on as given, so limiting
// it is also the caller's job.
void MoveBar(Cy_ScrollBar* bar, int position)
{
    // The current info is read first so that writing it back changes the position and keeps the
    // range, line and page values.
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    info.pos = position;
    (void)bar->SetScrollInfo(info);
    (void)bar->ResetTrackBar();
}

// The left and right (top and bottom) widths of a padding.
int PaddingWidth(const Cy_Padding* padding, bool horizontal)
{
    // The padding is measured by deflating a large square and taking what is missing: with 3 on
    // the left and 5 on the right the probe comes back 99992 wide, and the answer is 8.
    Cy_Rect probe(0, 0, 100000, 100000);
    (void)GetRectDeflatePadding(probe, padding, 1);
    return horizontal ? 100000 - probe.Width() : 100000 - probe.Height();
}

}  // namespace

// --- geometry ---------------------------------------------------------------------------------

Cy_Rect Cy_ListBox::PaddedClient(int pseudo)
{
    Cy_Rect rect;
    GetClientCoord(rect, CY_COORD_CLIENT);
    Cy_Variant value;
    (void)GetStyleValue(padding, Cy_XString("padding"), value, pseudo, nullptr);
    Cy_Object* object = value.ToObject();
    // If the style gives no padding object, the whole client rectangle is returned.
    if (object && object->IsInstanceOf(Cy_Padding::_TypeCode()))
        (void)GetRectDeflatePadding(rect, static_cast<Cy_Padding*>(object), 1);
    return rect;
}

// The height comes from the first source that has one: the list's own itemheight, the style's
// itemheight, then a measurement of the item font plus the item border. The result can be below 1,
// which Pos2Index, IndexToPos and OnDrawClient each guard against.
int Cy_ListBox::GetItemHeight()
{
    // Declared out here because object may point at what it holds until the end of the number
    // check.
    Cy_Variant value;
    Cy_Object* object = m_itemheight.IsNotNull() ? m_itemheight.GetObject() : nullptr;
    // The style is asked only when the own property has no number. An own value of -1 is a number,
    // so it skips the style and leads straight to the measurement below.
    if (!object || !object->IsInstanceOf(Cy_Scalar::_TypeCode()) ||
        static_cast<Cy_Scalar*>(object)->GetValue().IsEmptyOrNull()) {
        (void)GetStyleValue(m_itemheight, Cy_XString("itemheight"), value, kPseudoNormal, nullptr);
        object = value.ToObject();
    }
    if (object && object->IsInstanceOf(Cy_Scalar::_TypeCode())) {
        const Cy_Variant& number = static_cast<Cy_Scalar*>(object)->GetValue();
        // -1 stands for "measure it", in the own property as well as in the style.
        if (!number.IsEmptyOrNull() && number.Deref().ToInt32() != -1)
            return number.Deref().ToInt32();
    }
    // Measuring needs a painter; before there is a window with one, 18 is the answer.
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    if (!window || !window->GetPainter())
        return 18;
    int height = 0;
    Cy_Variant keepFont, keepBorder;
    // Row -1 asks for the font without naming a particular row, since one height serves the whole
    // list. A line height of 15 with a border of 1 above and below gives 17; if measuring fails,
    // the border widths alone remain.
    if (auto* font = static_cast<Cy_Font*>(ItemStyleValue(kFont, -1, kPseudoNormal, keepFont))) {
        int ascent = 0, descent = 0;
        if (window->GetPainter()->GetTextLineHeight(font->GetFontInfo(), &height, &ascent, &descent) < 0)
            height = 0;
    }
    if (auto* border = static_cast<Cy_Border*>(ItemStyleValue(kBorder, -1, kPseudoNormal, keepBorder)))
        height += border->GetWidthTop() + border->GetWidthBottom();
    return height;
}

// With inside set, a point on or beyond the padded area's edge gives -1. The result is not
// compared with the item count, so a point below the last row gives an index past the end, and
// callers have to check for that.
int Cy_ListBox::Pos2Index(Cy_Point point, int inside)
{
    const Cy_Rect rect = PaddedClient(kPseudoNormal);
    if (inside && !(rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom))
        return -1;
    int h = GetItemHeight();
    // Keeps the division below from dividing by zero. IndexToPos uses the same 8 so that the two
    // stay inverse to each other.
    if (h < 1)
        h = 8;
    // With top 5, h 20 and position 30, a point at y 45 gives (45 + 30 - 5) / 20 = 3. The sum is
    // made in 64 bits so that a large position cannot overflow it.
    return int((int64_t(point.y) + PositionOf(vscrollbar.Get()) - rect.top) / h);
}

// Gives the centre of the row, which may lie outside the view; the row number is not checked. With
// top 5, h 20 and position 30, row 3 gives y = 60 + 5 + 10 - 30 = 45, which Pos2Index turns back
// into 3.
int Cy_ListBox::IndexToPos(int row, Cy_Point& point)
{
    const Cy_Rect rect = PaddedClient(kPseudoNormal);
    int h = GetItemHeight();
    if (h < 1)
        h = 8;
    point.x = (rect.left + rect.right) >> 1;
    point.y = row * h + rect.top + h / 2 - PositionOf(vscrollbar.Get());
    return 1;
}

// Moves the vertical position so that row shows whole; 1 when it moved.
int Cy_ListBox::KeepRowInView(int row)
{
    Cy_ScrollBar* bar = vscrollbar.Get();
    if (!bar)
        return 0;
    const int h = GetItemHeight();
    const int p = PositionOf(bar);
    const Cy_Rect rect = PaddedClient(IsDisabled() ? kPseudoDisabled : kPseudoNormal);
    const int view = rect.Height();
    int moved = p;
    // A row cut off at the top is aligned to the top, one cut off at the bottom to the bottom, so
    // the list moves as little as it can. With h 20 and a view of 100, row 7 at position 0 moves
    // to 160 - 100 = 60; row 1 at position 60 moves to 20.
    if (int64_t(row) * h < p)
        moved = row * h;
    else if (view < int64_t(row + 1) * h - p)
        moved = (row + 1) * h - view;
    // Reports that nothing moved, which spares Scroll2Index a redraw.
    if (moved == p)
        return 0;
    MoveBar(bar, moved);
    return 1;
}

void Cy_ListBox::Scroll2Index()
{
    if (vscrollbar && m_index >= 0 && KeepRowInView(m_index))
        Redraw(4);
}

// Unlike Scroll2Index this takes the row as an argument, leaves m_index alone and calls no Redraw.
// Rows outside the list are ignored.
void Cy_ListBox::ChangeIndex4Combo(int row)
{
    if (row >= 0 && row < GetItemCount())
        (void)KeepRowInView(row);
}

// --- line steps -------------------------------------------------------------------------------

int Cy_ListBox::ScrollUp()
{
    Cy_ScrollBar* bar = vscrollbar.Get();
    if (!bar || !bar->IsEnabled())
        return 0;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    // Already at the top; the 0 tells the caller that no step was made.
    if (info.pos <= 0)
        return 0;
    // The last step is cut short: position 12 with a line of 20 goes to 0, not to -8.
    MoveBar(bar, std::max(0, info.pos - info.line));
    Redraw(4);
    return 1;
}

int Cy_ListBox::ScrollDown()
{
    Cy_ScrollBar* bar = vscrollbar.Get();
    if (!bar || !bar->IsEnabled())
        return 0;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    const int view = PaddedClient(kPseudoNormal).Height();
    const int64_t total = int64_t(GetItemCount()) * GetItemHeight();
    const int p = std::max(0, info.pos);
    // Stops when all rows fit or the last one already shows whole: with a total of 400 and a view
    // of 100, no step is made from position 300 on.
    if (total <= view || total - p <= view)
        return 0;
    // When a line is larger than the view, the step is the part of the line that does not fit: a
    // line of 150 in a view of 100 moves by 50.
    const int step = info.line > view ? info.line - view : info.line;
    MoveBar(bar, p + step);
    Redraw(4);
    return 1;
}

// The horizontal counterpart of ScrollUp, with the same stop at 0 but no result for the caller.
void Cy_ListBox::ScrollLeft()
{
    Cy_ScrollBar* bar = hscrollbar.Get();
    if (!bar || !bar->IsEnabled())
        return;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    if (info.pos <= 0)
        return;
    MoveBar(bar, std::max(0, info.pos - info.line));
    Redraw(4);
}

void Cy_ListBox::ScrollRight()
{
    Cy_ScrollBar* bar = hscrollbar.Get();
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    if (!bar || !bar->IsEnabled() || !window || !window->GetPainter())
        return;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    static constexpr int kNormal[] = {kPseudoNormal};
    int lineStep = 0;
    // The content width is measured again on each call, over all rows but in the normal state
    // alone, whereas CheckHScroll measures several states. The lineStep found here is not used;
    // the step comes from the bar's info.
    int width = WidestItem(*window->GetPainter(), kNormal, lineStep);
    if (Cy_Padding* own = CyStyleValueOf<Cy_Padding>(*this, padding, "padding"))
        width += PaddingWidth(own, true);
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    // The unpadded client width, because the list's padding has already been added to the
    // content's side of the comparison.
    const int view = client.Width();
    const int p = std::max(0, info.pos);
    if (width < view || width - p < view)
        return;
    const int step = info.line > view ? info.line - view : info.line;
    MoveBar(bar, p + step);
    Redraw(4);
}

// --- the ranges the container asks for -------------------------------------------------------

int32_t Cy_ListBox::GetScrollType()
{
    // A missing scrollType and a negative current value both count as 0.
    return scrollType ? std::max(0, scrollType->GetCurValue()) : 0;
}

// Fills info for the vertical bar and returns 1 if the rows overflow, else 0. Without a root
// window it returns 0 and leaves info untouched.
int32_t Cy_ListBox::CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& info)
{
    if (!canvas || !canvas->GetRootWindow())
        return 0;
    Cy_Variant value;
    (void)GetStyleValue(padding, Cy_XString("padding"), value, kPseudoNormal, nullptr);
    Cy_Object* object = value.ToObject();
    const Cy_Padding* pad = object && object->IsInstanceOf(Cy_Padding::_TypeCode()) ? static_cast<Cy_Padding*>(object)
                                                                                    : nullptr;
    // The client rectangle comes from the caller, so the padding is taken off here and not through
    // PaddedClient.
    const int view = client.Height() - PaddingWidth(pad, false);
    const int64_t total = int64_t(GetItemCount()) * GetItemHeight();
    info.min = 0;
    info.pos = 0;
    info.line = GetItemHeight();
    info.page = view;
    info.view = view;
    if (view < total) {
        info.enabled = 1;
        // Ten rows of 20 in a view of 100 give a max of 100, the position at which the last row
        // touches the bottom. The total is kept in 64 bits and the max capped, so a very long list
        // cannot wrap to a negative range.
        info.max = int(std::min<int64_t>(total - view, INT32_MAX));
        return 1;
    }
    info.enabled = 0;
    info.max = view;
    return 0;
}

namespace {

// An item's item padding and twice its item border, added to its text.
int ItemExtraWidth(const Cy_Border* border, const Cy_Padding* pad)
{
    int width = 0;
    // Left and right paddings of 4 with a border of 1 add 4 + 4 + 1 + 2 = 11; the extra 1 is added
    // only if there is a padding.
    if (pad)
        width += PaddingWidth(pad, true) + 1;
    if (border) {
        // An overall width that is missing or empty counts as 0.
        const Cy_Scalar* overall = border->GetWidth();
        width += 2 * (overall && !overall->GetValue().IsEmptyOrNull() ? overall->GetValue().Deref().ToInt32() : 0);
    }
    return width;
}

// The width of a text in a font, 0 without a font or a measure.
int TextWidth(Cy_Painter& painter, const Cy_Font* font, const Cy_XString& text)
{
    return cy_widget_draw::LineWidth(&painter, font, text);
}

}  // namespace

// The width of a row's text in the row's font for a state, with its item
// padding and twice its item border; lineStep takes the width of "a".
int Cy_ListBox::MeasureItemWidth(Cy_Painter& painter, int row, int pseudo, int& lineStep)
{
    // These hold the objects that the pointers below refer to, so they have to live until the end
    // of the method.
    Cy_Variant keepFont, keepBorder, keepPadding;
    auto* font = static_cast<Cy_Font*>(ItemStyleValue(kFont, row, pseudo, keepFont));
    auto* border = static_cast<Cy_Border*>(ItemStyleValue(kBorder, row, pseudo, keepBorder));
    auto* pad = static_cast<Cy_Padding*>(ItemStyleValue(kPadding, row, pseudo, keepPadding));
    int width = 0;
    // Without a font the text counts as 0 wide and lineStep keeps its value, but padding and
    // border are still added.
    if (font) {
        width = TextWidth(painter, font, GetItemText(row));
        Cy_Rect letter;
        if (cy_widget_draw::MeasureLine(painter, font->GetFontInfo(), Cy_XString("a"), letter))
            lineStep = letter.Width();
    }
    return width + ItemExtraWidth(border, pad);
}

int Cy_ListBox::WidestItem(Cy_Painter& painter, std::span<const int> states, int& lineStep)
{
    // A state whose font, border and padding come from no bind or
    // expression answers alike for every row: such states are told once,
    // and rows are measured once per distinct font among them. A state
    // that may answer per row is asked for every row, as the style
    // lookup would be.
    const int count = GetItemCount();
    // An empty list returns before lineStep is written, which is why callers set it to 0
    // beforehand.
    if (count <= 0)
        return 0;
    struct Fixed {
        Cy_Variant font;  // holds the font while the rows are measured
        int extra;
    };
    std::vector<Fixed> fixed;
    std::vector<int> perRowStates;
    for (const int state : states) {
        bool perRow = false;
        Cy_Variant keepFont, keepBorder, keepPadding;
        // Row 0 stands in for all rows here. ItemStyleValue sets perRow but never clears it, so
        // one flag can collect the answer of the three lookups.
        auto* font = static_cast<Cy_Font*>(ItemStyleValue(kFont, 0, state, keepFont, &perRow));
        auto* border = static_cast<Cy_Border*>(ItemStyleValue(kBorder, 0, state, keepBorder, &perRow));
        auto* pad = static_cast<Cy_Padding*>(ItemStyleValue(kPadding, 0, state, keepPadding, &perRow));
        if (perRow) {
            perRowStates.push_back(state);
            continue;
        }
        const int extra = ItemExtraWidth(border, pad);
        // Fonts are compared by object, not by content: two equal fonts in separate objects are
        // measured twice, with the same result. States without a font share one entry with a null
        // font.
        auto same = std::find_if(fixed.begin(), fixed.end(),
                                 [&](const Fixed& known) { return known.font.ToObject() == font; });
        if (same != fixed.end()) {
            // The same font gives the same text width, so only the largest extra can matter:
            // extras of 6 and 11 leave 11.
            same->extra = std::max(same->extra, extra);
        } else {
            // keepFont ends with this turn of the loop, so the entry needs a variant of its own to
            // hold the font.
            Cy_Variant held;
            held.SetObject(font, 0);
            fixed.push_back(Fixed{held, extra});
        }
    }
    int widest = 0;
    int ignored = 0;
    for (int row = 0; row < count; ++row) {
        // The text is fetched once per row and shared by all the fixed fonts; MeasureItemWidth
        // fetches it again for the states that answer per row.
        const Cy_XString text = GetItemText(row);
        for (const Fixed& known : fixed)
            widest = std::max(widest, TextWidth(painter, static_cast<const Cy_Font*>(known.font.ToObject()), text) +
                                          known.extra);
        for (const int state : perRowStates)
            widest = std::max(widest, MeasureItemWidth(painter, row, state, ignored));
    }
    // The line step: "a" in the last row's last state with a font.
    for (const int state : states) {
        Cy_Variant keep;
        if (auto* font = static_cast<Cy_Font*>(ItemStyleValue(kFont, count - 1, state, keep)))
            if (Cy_Rect letter; cy_widget_draw::MeasureLine(painter, font->GetFontInfo(), Cy_XString("a"), letter))
                lineStep = letter.Width();
    }
    return widest;
}

int32_t Cy_ListBox::CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& info)
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    if (!window || !window->GetPainter())
        return 0;
    // Every row in every state of the pseudo table (the empty row is the
    // normal state).
    static constexpr int kStates[] = {12, 17, 14, 2, 20, kPseudoNormal};
    int lineStep = 0;
    // This measures the text of every row, so its cost grows with the length of the list and with
    // the number of distinct fonts and per-row states.
    int widest = WidestItem(*window->GetPainter(), kStates, lineStep);
    if (Cy_Padding* own = CyStyleValueOf<Cy_Padding>(*this, padding, "padding"))
        widest += PaddingWidth(own, true);
    const int view = client.Width();
    info.min = 0;
    info.pos = 0;
    // kStates ends with the normal state, so if that state has a font, its "a" decides the line
    // step. A letter 7 wide gives a line of 7 and a page of 35.
    info.line = lineStep;
    info.page = 5 * lineStep;
    info.view = lineStep;
    // A width equal to the view already enables the bar, with a max of 0, while CheckVScroll needs
    // the rows to exceed the view. A widest row of 340 in a view of 300 gives a max of 40.
    if (widest >= view) {
        info.enabled = 1;
        info.max = widest - view;
        return 1;
    }
    info.enabled = 0;
    info.max = view;
    return 0;
}

// --- item styles --------------------------------------------------------------------------------

Cy_Object* Cy_ListBox::ItemStyleValue(int slot, int row, int pseudo, Cy_Variant& keep, bool* perRow)
{
    // Three sources are tried in order: the style for this state and row, the list's own property,
    // and the style without a row. The result belongs to keep and is valid only while keep is
    // unchanged; it is null for an unknown slot or a value of the wrong class.
    if (slot < 0 || size_t(slot) >= std::size(kItemKinds))
        return nullptr;
    const ItemKind& kind = kItemKinds[slot];
    Cy_BindExprProperty* holder = ItemHolder(slot);
    const Cy_XString name(kind.name);
    if (pseudo > kPseudoNormal) {
        (void)GetStyleValue(*holder, name, keep, pseudo, row, 0, nullptr);
        Cy_Object* object = keep.ToObject();
        // The style may answer with a bind expression, which has no value until it is evaluated
        // for a row. That makes the answer depend on the row, so perRow is set even if the
        // evaluation gives nothing usable.
        if (object && object->IsInstanceOf(Cy_BindExprPropTemp::_TypeCode())) {
            if (perRow)
                *perRow = true;
            // Evaluates the expression without touching the list's own property. The result goes
            // into keep, so it outlives this temporary.
            Cy_BindExprProperty temporary;
            if (temporary.SetBindExprObj(object, Cy_XString(kind.classWord), this)) {
                keep = temporary.GetRealValue(this, row, 0);
                if (IsKind(keep.ToObject(), slot) && SaysMore(keep.ToObject()))
                    return keep.ToObject();
            }
        } else if (IsKind(object, slot) && SaysMore(object)) {
            return object;
        }
    }
    // A bound property may have no value of its own yet, so the binding is tested as well.
    if (holder->IsNotNull() || holder->isSetBindExpr()) {
        // A plain value is the same for every row; only a binding makes the answer vary.
        if (perRow && holder->isSetBindExpr())
            *perRow = true;
        keep = holder->GetRealValue(this, row, 0);
        if (IsKind(keep.ToObject(), slot) && SaysMore(keep.ToObject()))
            return keep.ToObject();
    }
    // Drops a value rejected above, so that it cannot be taken for the style's answer if the
    // lookup leaves keep alone.
    keep.Clear();
    (void)GetStyleValue(*holder, name, keep, pseudo, nullptr);
    // As the last source, this one may also return a default value; only the class is checked.
    return IsKind(keep.ToObject(), slot) ? keep.ToObject() : nullptr;
}

// --- painting -----------------------------------------------------------------------------------

void Cy_ListBox::Redraw(int kind)
{
    // Nothing is asked of the canvas before the first paint has ended.
    if (!IsVisible() || paintStatus != kPainted)
        return;
    // Requests made during a paint are dropped too, so a handler run by the first onchange_paint
    // in OnDrawClient cannot start another paint through here.
    Cy_ContainerNcComponent::Redraw(kind);
}

int Cy_ListBox::ShownState(int row)
{
    FitArrays();
    if (!m_multiselect) {
        // The pressed row shows as selected even before it becomes m_index, so two rows can look
        // selected while the button is down.
        if (row == m_pushedIndex || row == m_index)
            return kPseudoSelected;
        return row == m_mouseOverIndex ? kPseudoMouseOver : kPseudoNormal;
    }
    if (pushStatus == kPressed) {
        // The anchor may lie on either side of the pushed row: anchor 5 and pushed 2 cover rows 2
        // to 5. Those rows show what m_mode would make of them and not their stored flags; the
        // rest keep their flags, and none shows the mouse-over state during the press.
        const int low = std::min(m_anchorIndex, m_pushedIndex), high = std::max(m_anchorIndex, m_pushedIndex);
        if (m_pushedIndex >= 0 && row >= low && row <= high)
            return m_mode == kModeSelect ? kPseudoSelected : kPseudoNormal;
        return Flag(m_selected, row) == 1 ? kPseudoSelected : kPseudoNormal;
    }
    if (Flag(m_selected, row) == 1)
        return kPseudoSelected;
    return row == m_mouseOverIndex ? kPseudoMouseOver : kPseudoNormal;
}

int32_t Cy_ListBox::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    // The test for kPainting also stops a nested call from painting again inside a running paint.
    if (!painter || !canvas || IsInit() || paintStatus == kPainting)
        return -1;
    // The onchange_paint calls may run code that lets go of the list; this reference keeps it
    // alive until the method returns.
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    Change(paintStatus, previousPaintStatus, kPainting);
    (void)onchange_paint(nullptr);
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    int32_t result = -1;
    if (client.Width() > 0 && client.Height() > 0) {
        // The list's own background under the rows.
        (void)Cy_ContainerNcComponent::OnDrawClient(object);
        Cy_Rect area = client;
        (void)GetRectDeflatePadding(area, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"), 1);
        painter->BeginClipping();
        painter->SetClippingRect(area);
        const int h = GetItemHeight();
        Cy_ScrollEventInfo horizontal;
        if (hscrollbar)
            (void)hscrollbar->GetScrollInfo(horizontal);
        Cy_Rect rowRect(area.left, area.top, area.right, area.top + h);
        // Scrolling is done by shifting the first row's rectangle: at a vertical position of 30,
        // row 0 starts 30 above the area and the clipping hides what sticks out.
        rowRect.Offset(-std::max(0, horizontal.pos), -PositionOf(vscrollbar.Get()));
        // Rows are widened by the scroll range so that they still reach the right edge when
        // scrolled: an area of 300 with a max of 40 gives rows 340 wide.
        if (hscrollbar && hscrollbar->IsEnabled())
            rowRect.right += std::max(0, horizontal.max);
        const int count = GetItemCount();
        const bool disabled = IsDisabled();
        const bool readonly = IsReadonlySet();
        // The test on h keeps a height of 0 or less from walking through all rows without moving
        // down.
        for (int row = 0; row < count && rowRect.top <= client.bottom && h > 0; ++row) {
            // Rows above the client are passed over without any style lookup, but the offset below
            // still has to be applied for them.
            if (rowRect.bottom > client.top) {
                const int state = ShownState(row);
                int pseudo = state;
                // Disabled overrides the row's own state. Read-only keeps the selection visible
                // and turns mouse-over into normal.
                if (disabled)
                    pseudo = kPseudoDisabled;
                else if (readonly)
                    pseudo = state == kPseudoSelected ? kPseudoSelected : kPseudoNormal;
                (void)DrawItem(painter, row, rowRect, pseudo);
            }
            rowRect.Offset(0, h);
        }
        painter->EndClipping();
        result = 0;
    }
    // Reached for an empty client as well: the result is then -1, but the status still becomes
    // kPainted, without which Redraw would go on ignoring requests.
    Change(paintStatus, previousPaintStatus, kPainted);
    (void)onchange_paint(nullptr);
    return result;
}

int Cy_ListBox::DrawItem(Cy_Painter* painter, int row, const Cy_Rect& rect, int pseudo)
{
    if (!painter)
        return 0;
    // In design mode the row follows the list's own current state and ignores the one passed in.
    if (IsDesign())
        pseudo = GetCurPseudo();
    Cy_Variant alignValue;
    (void)GetStyleValue(align, Cy_XString("align"), alignValue, pseudo, nullptr);
    Cy_Object* alignObject = alignValue.ToObject();
    const unsigned flags = alignObject && alignObject->IsInstanceOf(Cy_Align::_TypeCode())
                               ? unsigned(static_cast<Cy_Align*>(alignObject)->GetValue(4, 1))
                               : 4u | 1u;
    // One holder per value, since reusing a variant would release the object that an earlier
    // pointer still refers to.
    Cy_Variant keep[7];
    auto* colour = static_cast<Cy_Color*>(ItemStyleValue(kColor, row, pseudo, keep[0]));
    auto* font = static_cast<Cy_Font*>(ItemStyleValue(kFont, row, pseudo, keep[1]));
    auto* back = static_cast<Cy_BackGround*>(ItemStyleValue(kBackground, row, pseudo, keep[2]));
    auto* gradient = static_cast<Cy_Gradations*>(ItemStyleValue(kGradation, row, pseudo, keep[3]));
    auto* border = static_cast<Cy_Border*>(ItemStyleValue(kBorder, row, pseudo, keep[4]));
    auto* borderType = static_cast<Cy_BorderType*>(ItemStyleValue(kBorderType, row, pseudo, keep[5]));
    auto* pad = static_cast<Cy_Padding*>(ItemStyleValue(kPadding, row, pseudo, keep[6]));
    if (back && back->GetImage())
        (void)AddImageList(back->GetImage());

    painter->BeginClipping();
    const Cy_Enum* type = borderType ? borderType->GetType() : nullptr;
    // A round border needs a round clip, or the background would fill the corners outside the
    // curve.
    if (type && type->GetCurValue() == kBorderRound) {
        const auto radius = [](const Cy_Scalar* scalar) {
            return scalar && !scalar->GetValue().IsEmptyOrNull() ? scalar->GetValue().Deref().ToInt32() : 0;
        };
        painter->SetClippingRoundRect(rect, radius(borderType->GetRadiusX()), radius(borderType->GetRadiusY()), 15);
    } else {
        painter->SetClippingRect(rect);
    }
    // The background fills the area inside the border, while the border itself is drawn on the
    // full row rectangle.
    Cy_Rect inner = rect;
    (void)GetClientRectBorder(inner, border);
    // The image is drawn only if DrawBackGround returned 0.
    if (DrawBackGround(painter, inner, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, inner, back, 0);
    (void)DrawBorder(painter, rect, border, borderType);
    painter->EndClipping();

    Cy_Rect textRect = inner;
    (void)GetClientRectPadding(textRect, pad);
    // The text gets a clip of its own, so long text cannot run over the padding or border. A row
    // of 100 by 20 with a border of 1 and a padding of 3 on each side leaves 92 by 12.
    painter->BeginClipping();
    painter->SetClippingRect(textRect);
    // If the font or colour is missing, the text is left out, but the background and border have
    // already been drawn.
    if (font && colour)
        painter->CyDrawText(font->GetFontInfo(), colour->GetColorref(), textRect, GetItemText(row), flags, 0, 0);
    painter->EndClipping();

    // In a disabled list pseudo is no longer the selected state, so no focus rectangle appears
    // there. It is drawn last, one unit inside the row, so that the background and text do not
    // cover it.
    if (row == m_index && IsFocused() && pseudo == kPseudoSelected)
        (void)DrawFocusRect(painter, Cy_Rect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), 1, 1);
    return 0;
}

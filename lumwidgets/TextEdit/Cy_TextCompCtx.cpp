// The text component context's measuring hooks, its fonts and decoration,
// the scroll states, hit testing, the mouse handlers and the clipboard.
// Painting is in Cy_TextCompCtxPaint.cpp.
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WinMessages.h"

#include "lumbase/value/Cy_VariantOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The same name as the single-line component context: owners and scripts
// ask both by it.
CY_IMPLEMENT_TYPE(Cy_TextCompCtx, Cy_TextContext, "EditCompCtx")

struct Cy_TextCompCtx::ScrollRange {
    // One axis's figures, filled by CheckVScroll or CheckHScroll and copied into the scroll states
    // by ApplyScrollRange. They are already truncated to whole numbers, so enabled is decided on
    // the same values the states receive.
    int32_t max = 0;
    int32_t lineDown = 0;
    int32_t lineUp = 0;
    int32_t view = 0;
    int32_t enabled = 0;
};

namespace {

Cy_VGFontInfo DefaultFont()
{
    // Shared by the painter and the measurer, so text without an owner's font is measured and
    // drawn alike.
    return Cy_VGFontInfo(Cy_TextCompCtx::kDefaultFace, Cy_TextCompCtx::kDefaultSize, 0);
}

// A decoration slot that holds a value.
bool IsSet(const Cy_Variant& value)
{
    return !value.IsEmptyOrNull();
}

// The style bit from its slot when set, else from the base style.
uint32_t StyleBit(const Cy_Variant& slot, uint32_t bit, uint32_t base)
{
    // An unset slot inherits, while a slot set to false switches the bit off: on a bold base, null
    // stays bold and false gives plain text.
    if (!IsSet(slot))
        return base & bit;
    return slot.ToBoolean() ? bit : 0;
}

}  // namespace

int Cy_TextCompCtx::Truncate(double value)
{
    // NaN and infinities become 0, and the clamp comes before the cast because converting a double
    // outside int's range is undefined. 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

int Cy_TextCompCtx::Round(double value)
{
    // Same guards as Truncate, but halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), -2147483648.0, 2147483647.0));
}

Cy_TextCompCtx::Cy_TextCompCtx()
{
    // No drag is under way at first, so mouse moves are ignored until OnLButtonDown sets the flag.
    SetSelecting(0);
}

Cy_TextCompCtx::~Cy_TextCompCtx() = default;

const char* Cy_TextCompCtx::GetTypeName() const
{
    return _TypeName();
}

void Cy_TextCompCtx::FromObject(const Cy_Object* source)
{
    if (source && source->IsInstanceOf(_TypeName()))
        Cy_TextContext::FromObject(source);
}

// --- measuring hooks ---------------------------------------------------------------------

int Cy_TextCompCtx::GetCharSize(Cy_Painter* painter, const Cy_XString& text, Cy_RectF& out)
{
    // Empty text returns 0 and leaves out alone, which the overloads returning a width turn into
    // 0.0. A null painter still returns 1, again with out as the caller passed it.
    if (text.GetLength() == 0)
        return 0;
    if (painter)
        (void)painter->GetTextExtent(m_font, &out, text);
    return 1;
}

int Cy_TextCompCtx::GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text, Cy_RectF& out)
{
    if (text.GetLength() == 0)
        return 0;
    // The measurer carries its own font, set earlier through SetFontInfo, so m_font is not passed
    // as it is to a painter. ApplyDefaultToCanvas or ApplyDecorateToCanvas must therefore have run
    // for the right font first.
    if (measurer)
        (void)measurer->GetTextExtent(&out, text);
    return 1;
}

int Cy_TextCompCtx::GetCharSize(Cy_Painter* painter, const char* text, int length, Cy_RectF& out)
{
    if (!text)
        return 0;
    // A negative length means the text ends at its zero byte; otherwise length counts bytes, not
    // characters.
    const int bytes = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    return GetCharSize(painter, Cy_XString(text, bytes), out);
}

int Cy_TextCompCtx::GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length, Cy_RectF& out)
{
    if (!text)
        return 0;
    const int bytes = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    return GetCharSize(measurer, Cy_XString(text, bytes), out);
}

double Cy_TextCompCtx::GetCharSize(Cy_Painter* painter, const Cy_XString& text)
{
    Cy_RectF extent;
    return GetCharSize(painter, text, extent) ? extent.right - extent.left : 0.0;
}

double Cy_TextCompCtx::GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text)
{
    Cy_RectF extent;
    return GetCharSize(measurer, text, extent) ? extent.right - extent.left : 0.0;
}

double Cy_TextCompCtx::GetCharSize(Cy_Painter* painter, const char* text, int length)
{
    Cy_RectF extent;
    return GetCharSize(painter, text, length, extent) ? extent.right - extent.left : 0.0;
}

double Cy_TextCompCtx::GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length)
{
    Cy_RectF extent;
    return GetCharSize(measurer, text, length, extent) ? extent.right - extent.left : 0.0;
}

int Cy_TextCompCtx::GetTextLineHeight(Cy_Painter* painter, double* height, double* ascent, double* descent)
{
    // Without a painter the three outputs keep the caller's values although the result is 1, so
    // callers should initialise them.
    if (painter)
        (void)painter->GetTextLineHeight(m_font, height, ascent, descent);
    return 1;
}

int Cy_TextCompCtx::GetTextLineHeight(Cy_StaticFontRender* measurer, double* height, double* ascent,
                                      double* descent)
{
    if (measurer)
        (void)measurer->GetTextLineHeight(height, ascent, descent);
    return 1;
}

// --- fonts and decoration -------------------------------------------------------------------

void Cy_TextCompCtx::ApplyDefaultToCanvas(Cy_Painter* painter)
{
    if (!painter)
        return;
    // Nothing is set on the painter itself: the font and colour are kept in members for the later
    // measuring and drawing calls. Without a colour of the owner's, the text is opaque black.
    const Cy_ObjectPtrT<Cy_Font> font = GetPropFont();
    m_font = font ? font->GetFontInfo() : DefaultFont();
    const Cy_ObjectPtrT<Cy_Color> color = GetPropColor();
    m_color = color ? color->GetColorref() : Cy_Colorref(0, 0, 0, 255);
}

void Cy_TextCompCtx::ApplyDefaultToCanvas(Cy_StaticFontRender* measurer)
{
    if (!measurer)
        return;
    // Without a font of the owner's the text is laid out in the font it is
    // painted in, so that the wrap points match what is drawn.
    const Cy_ObjectPtrT<Cy_Font> font = GetPropFont();
    // A named local, because SetFontInfo takes an address that must stay valid during the call.
    const Cy_VGFontInfo fallback = DefaultFont();
    (void)measurer->SetFontInfo(font ? &font->GetFontInfo() : &fallback);
}

bool Cy_TextCompCtx::ResolveDecoratedFont(const Cy_VariantArray& runs)
{
    const Cy_ObjectPtrT<Cy_Font> base = GetPropFont();
    // Without a base font nothing is resolved, and m_font and m_color keep what
    // ApplyDefaultToCanvas or an earlier run left in them.
    if (!base)
        return false;
    const Cy_VGFontInfo& b = base->GetFontInfo();
    const Cy_Variant& size = runs.GetAt(KindFontSize);
    const Cy_Variant& colour = runs.GetAt(KindColor);
    const Cy_Variant& face = runs.GetAt(KindFontFace);
    m_font.size = IsSet(size) ? size.ToInt32() : b.size;
    m_font.faceName = IsSet(face) ? face.ToString() : b.faceName;
    // The four decoration bits are cleared and rebuilt from the slots; other style bits of the
    // base pass through. A bold italic base with the bold slot false and the underline slot true
    // ends up italic and underlined.
    uint32_t style = b.style & ~(Cy_VGFontInfo::kBold | Cy_VGFontInfo::kItalic | Cy_VGFontInfo::kUnderline |
                                 Cy_VGFontInfo::kStrikeout);
    style |= StyleBit(runs.GetAt(KindBold), Cy_VGFontInfo::kBold, b.style);
    style |= StyleBit(runs.GetAt(KindItalic), Cy_VGFontInfo::kItalic, b.style);
    style |= StyleBit(runs.GetAt(KindUnderline), Cy_VGFontInfo::kUnderline, b.style);
    style |= StyleBit(runs.GetAt(KindStrikeOut), Cy_VGFontInfo::kStrikeout, b.style);
    m_font.style = style;
    // The run's colour comes first, then the owner's. With neither, m_color stays as it was.
    if (IsSet(colour)) {
        m_color = Cy_Colorref::FromValue(static_cast<uint32_t>(colour.ToInt32()));
    } else if (const Cy_ObjectPtrT<Cy_Color> own = GetPropColor()) {
        m_color = own->GetColorref();
    }
    return true;
}

void Cy_TextCompCtx::ApplyDecorateToCanvas(Cy_Painter*, Cy_VariantArray& runs, int index, int fetch)
{
    if (!IsDecorated())
        return;
    // With fetch zero, runs must already hold the decoration that applies at index.
    if (fetch)
        DecorateGetValue(index, runs);
    // The painter takes the font with each draw and measure call.
    (void)ResolveDecoratedFont(runs);
}

void Cy_TextCompCtx::ApplyDecorateToCanvas(Cy_StaticFontRender* measurer, Cy_VariantArray& runs, int index,
                                           int fetch)
{
    if (!IsDecorated())
        return;
    if (fetch)
        DecorateGetValue(index, runs);
    // Unlike a painter, the measurer has to be given the resolved font now, or the following text
    // would be measured in the previous run's font.
    if (ResolveDecoratedFont(runs) && measurer)
        (void)measurer->SetFontInfo(&m_font);
}

int Cy_TextCompCtx::ChangeUseDecorate()
{
    Cy_Component* owner = GetOwnerComponent();
    if (!owner)
        return 0;
    const int decorate = owner->IsUseDecorate();
    // Only the truth values are compared, so 1 and 2 count as the same mode. The owner's text is
    // set again just when the mode flips; an unchanged mode leaves the current text untouched.
    if ((decorate != 0) != (IsDecorated() != 0))
        SetString(owner->text, decorate);
    return 1;
}

int Cy_TextCompCtx::EqualVarientList(Cy_VariantArray* a, Cy_VariantArray* b) const
{
    // Undecorated text has no runs to tell apart, so any two lists count as equal.
    if (!IsDecorated())
        return 1;
    if (!a || a->GetCount() == 0)
        return 0;
    for (int i = 0; i < a->GetCount(); ++i) {
        // Slots that b lacks, or all of them when b is null, are compared as null values.
        const Cy_Variant& other = b && i < b->GetCount() ? b->GetAt(i) : Cy_Variant::_CyNullVariant;
        if (CyVariantCompare(a->GetAt(i), other) != 0)
            return 0;
    }
    return 1;
}

// --- scroll states ---------------------------------------------------------------------------

int Cy_TextCompCtx::ApplyScrollRange(Cy_ScrollEventInfo& state, Cy_ScrollEventInfo* info, const ScrollRange& range,
                                     int keep)
{
    // The stored state and the caller's info get the same range, so they agree whichever is read
    // next. The two may be one object, as in UpdateScroll, and then the second pass merely repeats
    // the first.
    for (Cy_ScrollEventInfo* target : {&state, info}) {
        if (!target)
            continue;
        target->enabled = range.enabled;
        target->min = 0;
        target->max = range.max;
        target->line = -1;  // the directional steps apply
        target->lineDown = range.lineDown;
        target->lineUp = range.lineUp;
        target->page = -1;
        target->pageUp = range.view - range.lineDown;
        target->pageDown = range.view - range.lineUp;
        target->view = range.view;
    }
    // When everything fits, both positions return to 0, so no offset is left over from a longer
    // text. Otherwise keep chooses the direction: non-zero copies the stored position to info,
    // zero takes info's position into the state.
    if (!range.enabled) {
        state.pos = 0;
        if (info)
            info->pos = 0;
    } else if (info) {
        if (keep)
            info->pos = state.pos;
        else
            state.pos = info->pos;
    }
    return range.enabled;
}

int Cy_TextCompCtx::CheckVScroll(Cy_Rect&, Cy_EventInfo* info, int keep)
{
    Cy_ScrollEventInfo* state = GetVScrollState();
    if (!state)
        return 0;
    // Null when info is missing or is another kind of event; the stored position is used then. The
    // position matters because the line steps are looked up from it and sub-lines may differ in
    // height.
    auto* given = dynamic_cast<Cy_ScrollEventInfo*>(info);
    const int pos = given ? given->pos : state->pos;
    ScrollRange range;
    range.max = Truncate(GetSubLineHeightSum(0, -1));
    range.lineDown = Truncate(GetNextLineHeightFromPos(pos));
    range.lineUp = Truncate(GetPrevLineHeightFromPos(pos));
    range.view = Truncate(GetCanvasHeight());
    // Both sides are truncated first, so a text 100.9 high in a canvas of 100.2 compares 100 with
    // 100 and does not scroll.
    range.enabled = range.view < range.max ? 1 : 0;
    return ApplyScrollRange(*state, given, range, keep);
}

int Cy_TextCompCtx::CheckHScroll(Cy_Rect& rect, Cy_EventInfo* info, int keep)
{
    Cy_ScrollEventInfo* state = GetHScrollState();
    if (!state)
        return 0;
    // The layout is brought up to date with rect before the widths below are read; rect has no
    // other use here.
    if (keep)
        (void)OnResizeRect(rect, 0);
    ScrollRange range;
    range.max = Truncate(GetSubLineMaxWidth());
    range.lineDown = range.lineUp = kHScrollLine;
    range.view = Truncate(GetCanvasWidth());
    // Wrapped text never scrolls sideways, and disabling the range also makes ApplyScrollRange
    // reset the position to 0.
    range.enabled = range.view < range.max && GetPropWordWrap() == 0 ? 1 : 0;
    return ApplyScrollRange(*state, dynamic_cast<Cy_ScrollEventInfo*>(info), range, keep);
}

int Cy_TextCompCtx::UpdateScroll(int)
{
    // An empty rectangle is enough: keep is 0 in both calls, so CheckHScroll does not lay out with
    // it, and CheckVScroll ignores its rectangle.
    Cy_Rect none;
    if (GetPropWordWrap() == 0)
        (void)CheckHScroll(none, GetHScrollState(), 0);
    (void)CheckVScroll(none, GetVScrollState(), 0);
    return 1;
}

Cy_Point Cy_TextCompCtx::GetPointApplyScroll(Cy_Point pt) const
{
    // Turns a point in the view into one in the unscrolled text. With a scroll of (0, 40.5), the
    // point (10, 20) becomes (10, 61).
    const Cy_PointF scroll = GetScrollPoint();
    return Cy_Point(Round(pt.x + scroll.x), Round(pt.y + scroll.y));
}

int Cy_TextCompCtx::OnResize(Cy_RectF rect)
{
    return OnResizeRect(Cy_Rect(Truncate(rect.left), Truncate(rect.top), Truncate(rect.right),
                                Truncate(rect.bottom)),
                        0);
}

void Cy_TextCompCtx::OnReDraw()
{
    if (Cy_Component* owner = GetOwnerComponent())
        owner->Redraw(4);
}

// --- hit testing -------------------------------------------------------------------------------

int Cy_TextCompCtx::GetIndexFromPoint(Cy_Point pt)
{
    // The sub-lines' boxes as painting places them unscrolled: from the
    // aligned top of the text, each baseline lies a line space, the descent
    // of the sub-line above and its own height less its descent below the
    // one before, and its box ends its descent below the baseline. The
    // first box whose bottom lies below y holds the point.
    double baseline = GetPropRect().top;
    LineVAlign(baseline);
    const double space = GetProplineSpace();
    const double y = pt.y;
    // A hitLine of -1 means not found. The inner break leaves only the sub-line loop; the outer
    // loop stops on its own hitLine test.
    int hitLine = -1, hitSub = 0;
    for (int line = 0; line < GetLineCount() && hitLine < 0; ++line) {
        for (int sub = 0; sub < GetSubLineCount(line); ++sub) {
            const double descent = GetSubLineHeightDes(line, sub);
            baseline += space + GetSubBeforeLineHeightDes(line, sub) + GetSubLineHeight(line, sub) - descent;
            if (baseline + descent > y) {
                hitLine = line;
                hitSub = sub;
                break;
            }
        }
    }
    // Below the last box the last sub-line is taken. The lower bound of 0 keeps the indices from
    // going negative when there are no lines.
    if (hitLine < 0) {
        hitLine = std::max(GetLineCount() - 1, 0);
        hitSub = std::max(GetSubLineCount(hitLine) - 1, 0);
    }
    // Starts from the line's first index, which GetLineIndexFromWidth receives by reference to
    // work out the place for x.
    int index = GetStartLineLength(hitLine);
    GetLineIndexFromWidth(pt.x, hitLine, hitSub, index);
    return index;
}

void Cy_TextCompCtx::GetSubLineAndWidthFromIndex(_CY_TEXT_INDEX pos, int& sub, double& x)
{
    GetWidthFromLineIndex(x, pos.line, sub, pos.index);
}

// --- input ---------------------------------------------------------------------------------------

int Cy_TextCompCtx::HitAfterScroll(Cy_Point pt)
{
    // The mouse point must have the scroll offset added first, since GetIndexFromPoint measures
    // against unscrolled boxes.
    return GetIndexFromPoint(GetPointApplyScroll(pt));
}

int Cy_TextCompCtx::OnLButtonDown(uint32_t, Cy_Point pt)
{
    const int hit = HitAfterScroll(pt);
    SetSelecting(1);
    // The key state of this moment: the press may have waited in the queue.
    if (Cy_Window::CyGetAsyncKeyState(VK_SHIFT) < 0) {
        // A shift click keeps the anchor and moves only the other end to the hit; the old end and
        // caret are read but not used.
        _CY_TEXT_INDEX anchor, end, caret;
        GetSelect(anchor, end, caret);
        SetSelect(anchor, GetTextIndex(hit));
    } else {
        SetCaretPos(hit);
    }
    FitScrollPos();
    return 1;
}

int Cy_TextCompCtx::OnMouseMove(uint32_t, Cy_Point pt)
{
    // Moves without a drag leave the selection and scroll position alone, yet still return 1.
    if (!IsSelecting())
        return 1;
    _CY_TEXT_INDEX anchor, end, caret;
    GetSelect(anchor, end, caret);
    // The anchor is read back on each move, so the selection can shrink and turn round past it
    // during one drag.
    SetSelect(anchor, GetTextIndex(HitAfterScroll(pt)));
    FitScrollPos();
    return 1;
}

int Cy_TextCompCtx::OnMouseLeave(uint32_t, Cy_Point pt)
{
    // A drag is not ended by leaving: the flag stays set until OnLButtonUp, so coming back in
    // continues it.
    if (!IsSelecting())
        return 1;
    _CY_TEXT_INDEX first, second;
    GetSelect(first, second);
    SetSelect(first, GetTextIndex(HitAfterScroll(pt)));
    FitScrollPos();
    return 1;
}

int Cy_TextCompCtx::OnLButtonUp(uint32_t, Cy_Point)
{
    // Only the drag ends; the selection stays as the last press or move left it.
    SetSelecting(0);
    return 1;
}

int Cy_TextCompCtx::OnLButtonDblClk(uint32_t, Cy_Point pt)
{
    int start = 0, end = 0;
    // GetWordIndex fills start and end with the bounds of the word at the hit, which then become
    // the selection.
    GetWordIndex(HitAfterScroll(pt), start, end);
    SetSelect(start, end);
    return 1;
}

// --- clipboard -----------------------------------------------------------------------------------

int Cy_TextCompCtx::OnCopy()
{
    Cy_DecoratedXString selected;
    // With nothing selected the clipboard keeps its content, and 0 tells the caller that nothing
    // was copied.
    if (GetSelected(selected) == 0)
        return 0;
    // The process code page is UTF-8, so the locale's text format loses
    // nothing; the clipboard offers the Unicode format beside it.
    Cy_XString text = selected.ToString(0);
    // 0 when the clipboard could not be set (another program holds it).
    return Cy_Window::CySetClipBoardData(CF_TEXT, &text) ? 1 : 0;
}

int Cy_TextCompCtx::OnCut()
{
    // The text and the selection stay as they are; the result is OnCopy's, so 0 again means
    // nothing reached the clipboard.
    return OnCopy();
}

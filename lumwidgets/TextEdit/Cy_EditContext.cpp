// The edit context's life cycle, its binding to a component, the text
// access, the caret and selection operations and the counting helpers
// (see Cy_EditContext.h for the units).
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// Binds an edit context to a component, loads its text and keeps the selection and caret as byte
// positions in the display text. SetCompProp drives the order: binding first, then text rectangle,
// font, line metrics and tab width, then the text itself, and last the caret. The selection calls
// complete their positions through NormalizeIndex, which reads the line table, so that table must
// match the text by then. Measuring runs through virtual hooks that end in the font measurer; many
// other hooks only return 0 for a derived context to override.
CY_IMPLEMENT_TYPE(Cy_EditContext, Cy_Object, "EditContext")

namespace {

// A scroll state with its positions cleared and its bar hidden.
void ClearScrollState(Cy_ScrollEventInfo* state)
{
    if (!state)
        return;
    state->enabled = 0;
    state->pos = 0;
}

Cy_ScrollEventInfo* MakeScrollState()
{
    // The reference taken here is the one DropScrollState gives back, so each state made needs
    // exactly one drop.
    auto* state = new Cy_ScrollEventInfo;
    if (state)
        state->AddRef();
    return state;
}

void DropScrollState(Cy_ScrollEventInfo*& state)
{
    if (state)
        state->Release();
    state = nullptr;
}

// The length of a byte run of text: count bytes, or up to the zero byte
// when count is negative.
int RunLength(const char* text, int count)
{
    if (!text)
        return 0;
    // A count of zero or more is taken as given, without looking for a zero byte; the caller
    // vouches that so many bytes can be read.
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

// A multi-byte character's width in the ascii unit: 1 for the half-width
// katakana (the second and third byte of U+FF61..U+FF9F), 2 otherwise.
int ThreeByteAsciiWidth(const unsigned char* p, int available)
{
    // A character cut off at the end of the range counts as wide, and the bytes behind the range
    // are not read.
    if (available < 3)
        return 2;
    if (p[1] == 0xBD && p[2] >= 0xA1 && p[2] <= 0xBF)
        return 1;
    if (p[1] == 0xBE && p[2] >= 0x80 && p[2] <= 0x9F)
        return 1;
    return 2;
}

// The byte count of the sequence a lead byte starts, in the ascii unit's
// stepping (which reads the longer lead bytes too).
int AsciiStep(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xF8 && lead <= 0xFB)
        return 5;
    // Continuation bytes (0x80 to 0xBF) and 0xFC to 0xFF come here. The step of 1 keeps a scan
    // moving over malformed text, each such byte counting as one narrow character.
    return 1;
}

// The ascii width of length bytes; katakana 1 when wholeText (the
// whole-text count), 2 like every multi-byte character otherwise.
int AsciiWidth(const char* text, int length, bool katakanaNarrow)
{
    // Plain char may be signed, and then no byte from 0x80 up would match the lead-byte ranges of
    // AsciiStep.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int width = 0;
    // For the bytes 61 EF BD B1 the steps are 1 and 3: the width is 1 + 1 = 2 with katakanaNarrow
    // and 1 + 2 = 3 without. A last character reaching past length still counts in full, and the
    // loop then ends.
    for (int i = 0; i < length;) {
        const int step = AsciiStep(p[i]);
        if (step == 1)
            width += 1;
        else if (step == 3 && katakanaNarrow)
            width += ThreeByteAsciiWidth(p + i, length - i);
        else
            width += 2;
        i += step;
    }
    return width;
}

}  // namespace

Cy_EditContext::Cy_EditContext() : m_render(std::make_unique<Cy_StaticFontRender>())
{
    // The scroll pointers are still null from their initializers, so this first Reset creates both
    // states.
    Reset();
}

Cy_EditContext::~Cy_EditContext()
{
    DropScrollState(m_hScroll);
    DropScrollState(m_vScroll);
}

const char* Cy_EditContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_EditContext::FromObject(const Cy_Object* other)
{
    // An object of another type brings only what the base copy takes. From an edit context the
    // texts and the binding are not taken over, just positions and history.
    if (other && other->IsInstanceOf(_TypeCode())) {
        const auto* source = static_cast<const Cy_EditContext*>(other);
        m_anchor = source->m_anchor;
        m_end = source->m_end;
        m_caret = source->m_caret;
        ShareUndoHistory(*source);
    }
    Cy_Object::FromObject(other);
}

// --- hooks --------------------------------------------------------------------

int Cy_EditContext::ApplyFontToRender(Cy_StaticFontRender* render)
{
    if (!render)
        return 0;
    const Cy_ObjectPtrT<Cy_Font> font = GetPropFont();
    if (!font)
        return 0;
    const Cy_VGFontInfo info = font->GetFontInfo();
    return render->SetFontInfo(&info);
}

// Keeps the cached character widths only while face, size and style stay equal to those they were
// measured with and the hook reports success. Without a font the widths are dropped too.
void Cy_EditContext::ApplyMeasureFont()
{
    const Cy_ObjectPtrT<Cy_Font> font = GetPropFont();
    const Cy_VGFontInfo info = font ? font->GetFontInfo() : Cy_VGFontInfo();
    const bool sameFont = font && info.faceName == m_widthsFont.faceName && info.size == m_widthsFont.size &&
                          info.style == m_widthsFont.style;
    // The hook must stand first in this condition: with the operands swapped, a changed font would
    // end the test early and never be loaded into the measurer.
    if (!ApplyFontToRender(m_render.get()) || !sameFont)
        m_widths.Forget();
    // Stored only after the comparison above, which needs the font of the previous call.
    m_widthsFont = info;
}

int Cy_EditContext::ApplyStyleToPaint(int)
{
    return 0;
}

int Cy_EditContext::UpdateScroll(int, int)
{
    return 0;
}

int Cy_EditContext::CheckHScroll(const Cy_Rect&, Cy_ScrollEventInfo*, int)
{
    return 0;
}

int Cy_EditContext::CheckVScroll(const Cy_Rect&, Cy_ScrollEventInfo*, int)
{
    return 0;
}

// The width calls go through GetCharRunExtent and GetTextExtent, both virtual, so overriding
// GetTextExtent alone changes every measurement made this way.
int Cy_EditContext::GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes)
{
    Cy_Rect extent;
    if (!render || !GetCharRunExtent(render, chars, bytes, extent))
        return 0;
    return extent.right - extent.left;
}

int Cy_EditContext::GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text)
{
    Cy_Rect extent;
    if (!render || !GetTextExtent(render, text, extent))
        return 0;
    return extent.right - extent.left;
}

int Cy_EditContext::GetCharRunExtent(Cy_StaticFontRender* render, const char* chars, int bytes, Cy_Rect& out)
{
    // Null chars leave the run empty, which GetTextExtent answers with 0 without touching out.
    Cy_XString run;
    if (chars)
        run.Set(chars, RunLength(chars, bytes));
    return GetTextExtent(render, run, out);
}

int Cy_EditContext::GetTextExtent(Cy_StaticFontRender* render, const Cy_XString& text, Cy_Rect& out)
{
    if (!render || text.GetLength() == 0)
        return 0;
    Cy_Rect extent;
    // The measurer answers -1 both for a missing face and for a first glyph
    // it has no bitmap of; an extent it did fill is a measurement.
    extent.right = -1;
    (void)render->GetTextExtent(&extent, text);
    // Still inverted means the measurer wrote nothing, and out stays as the caller had it. A
    // zero-wide extent passes as a valid measurement.
    if (extent.right < extent.left)
        return 0;
    out = extent;
    return 1;
}

int Cy_EditContext::GetCharRunWidth(Cy_Painter*, const char*, int)
{
    return 0;
}

int Cy_EditContext::GetTextWidth(Cy_Painter*, const Cy_XString&)
{
    return 0;
}

int Cy_EditContext::GetCharRunExtent(Cy_Painter*, const char*, int, Cy_Rect&)
{
    return 0;
}

int Cy_EditContext::GetTextExtent(Cy_Painter*, const Cy_XString&, Cy_Rect&)
{
    return 0;
}

int Cy_EditContext::GetLineMetrics(Cy_StaticFontRender* render, int& height, int& ascent, int& descent)
{
    // Without a measurer the three values stay 0 and are stored all the same, so the line pitch is
    // then the line space alone.
    height = ascent = descent = 0;
    if (render)
        (void)render->GetTextLineHeight(&height, &ascent, &descent);
    return GetLineMetricsFrom(height, ascent, descent);
}

int Cy_EditContext::GetLineMetricsFrom(int height, int ascent, int descent)
{
    m_lineHeight = height;
    m_caretAscent = ascent;
    m_caretDescent = descent;
    // With a height of 16 and a line space of 4, lines are 20 apart; the line height itself stays
    // 16.
    m_linePitch = GetPropLineSpace() + height;
    return 1;
}

// Only asks the measurer: unlike GetLineMetrics it leaves the stored metrics and the line pitch
// alone.
int Cy_EditContext::GetLineHeight(Cy_StaticFontRender* render)
{
    int height = 0;
    if (!render || !render->GetTextLineHeight(&height, nullptr, nullptr))
        return -1;
    return height;
}

int Cy_EditContext::GetLineMetrics(Cy_Painter*, int&, int&, int&)
{
    return 0;
}

int Cy_EditContext::GetLineHeight(Cy_Painter*)
{
    return -1;
}

int Cy_EditContext::BackupValue(const Cy_Variant&)
{
    return 0;
}

int Cy_EditContext::Assist_PropSetInputMode(const Cy_XString&, Cy_XString&)
{
    return 0;
}

int Cy_EditContext::Assist_PropSetInputFilter(const Cy_XString&, Cy_XString&)
{
    return 0;
}

int Cy_EditContext::Assist_PropSetInputType(const Cy_XString&, Cy_XString&)
{
    return 0;
}

// Serves only hooks that take a single int; one with another signature, such as PropSetType, needs
// its own definition.
#define CY_EDIT_EMPTY_PROPSET(name) \
    int Cy_EditContext::name(int) { return 0; }
CY_EDIT_EMPTY_PROPSET(PropSetPassWord)
CY_EDIT_EMPTY_PROPSET(PropSetWordWrap)
CY_EDIT_EMPTY_PROPSET(PropSetIme)
CY_EDIT_EMPTY_PROPSET(PropSetDisplayComma)
CY_EDIT_EMPTY_PROPSET(PropSetInputMode)
CY_EDIT_EMPTY_PROPSET(PropSetInputFilter)
CY_EDIT_EMPTY_PROPSET(PropSetInputType)
CY_EDIT_EMPTY_PROPSET(PropSetLengthUnit)
CY_EDIT_EMPTY_PROPSET(PropSetMaxLength)
CY_EDIT_EMPTY_PROPSET(PropSetMask)
CY_EDIT_EMPTY_PROPSET(PropSetMaskChar)
CY_EDIT_EMPTY_PROPSET(PropSetClipMode)
CY_EDIT_EMPTY_PROPSET(PropSetTrimType)
CY_EDIT_EMPTY_PROPSET(PropSetLimitByMask)
CY_EDIT_EMPTY_PROPSET(PropSetLocale)
CY_EDIT_EMPTY_PROPSET(HasEventHandler)
#undef CY_EDIT_EMPTY_PROPSET

int Cy_EditContext::PropSetType(int, int)
{
    return 0;
}

int Cy_EditContext::FireReservedEvent(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return 0;
}

int Cy_EditContext::FireKeyEvent(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return 0;
}

int Cy_EditContext::FireSizeEvent(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return 0;
}

int Cy_EditContext::FireEvent(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return 0;
}

int Cy_EditContext::FireSelectChanged(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return 0;
}

// --- life cycle and binding ---------------------------------------------------

void Cy_EditContext::Reset()
{
    // The texts, the line table and the binding are not touched by a reset.
    m_anchor = m_end = m_caret = _CY_TEXT_INDEX{};
    ResetUndoHistory();
    // Existing states are reused, so pointers handed out by GetHScrollState and GetVScrollState
    // stay good across a reset.
    if (!m_hScroll)
        m_hScroll = MakeScrollState();
    if (!m_vScroll)
        m_vScroll = MakeScrollState();
    ClearScrollState(m_hScroll);
    ClearScrollState(m_vScroll);
    m_composite.Clear();
    m_updateMode.Clear();
}

int32_t Cy_EditContext::SetCompProp(Cy_Component* component, uint32_t kind, int nullTextMode)
{
    // These fields are set before anything else because the property getters and hooks called
    // below read the bound component.
    m_nullTextMode = nullTextMode;
    m_component = component;
    // Null when the component is no edit owner, or when there is no component.
    m_owner = dynamic_cast<Cy_EditOwner*>(component);
    m_kind = kind;
    m_attached = 1;
    if (nullTextMode == 0)
        (void)PropSetIme(0);

    Cy_Rect client;
    if (component) {
        (void)component->GetClientRect(client, CY_COORD_CLIENT);
        // Padding shrinks the rectangle on all four sides: a client of (0, 0, 100, 20) with a
        // padding of 2 becomes (2, 2, 98, 18).
        const Cy_Rect padding = GetPropPadding();
        client = Cy_Rect(client.left + padding.left, client.top + padding.top, client.right - padding.right,
                         client.bottom - padding.bottom);
    }
    m_textRect = client;

    // The font goes in first, because the line metrics and the tab width below are both measured
    // with this measurer.
    ApplyMeasureFont();
    int height = 0, ascent = 0, descent = 0;
    (void)GetLineMetrics(m_render.get(), height, ascent, descent);
    SetTabIndentSize();

    // Edit, MaskEdit and TextArea take their text from the value property; for any other kind the
    // component's own text is shown.
    const bool ownText = kind >= CY_EDITKIND_EDIT && kind <= CY_EDITKIND_TEXTAREA;
    Cy_Variant value;
    Cy_XString text;
    if (nullTextMode == 0) {
        if (ownText) {
            // A value that is absent, empty or null leaves the text empty, yet it still reaches
            // BackupValue below.
            if (ReadProp(Cy_EditProp::Value, value) && !value.IsEmptyOrNull())
                value.ToString(text);
        } else if (component) {
            text = component->text;
        }
    } else if (ownText) {
        text = GetPropDisplayNullText();
    }

    m_scrollBarMode = kind == CY_EDITKIND_TEXTAREA ? ReadInt(Cy_EditProp::ScrollBars, 0) : 0;
    if (kind == CY_EDITKIND_MASKEDIT && nullTextMode == 0)
        (void)PropSetType(-1, 1);
    // The mask engine takes a MaskEdit's text once the masked editing is
    // bound; until then a MaskEdit shows its text as it is.
    if (kind == CY_EDITKIND_MASKEDIT)
        (void)ApplyText(text);
    else
        (void)ApplyTextUnfiltered(text, 0);
    if (nullTextMode == 0)
        (void)BackupValue(value);
    // Runs after the text is applied, since placing the caret rectangle needs the new line table.
    ClearSelect();
    return 0;
}

void Cy_EditContext::Detach()
{
    // Texts, positions, kind and scroll states outlive the binding; Reset is not called here.
    m_attached = 0;
    m_component = nullptr;
    m_owner = nullptr;
}

// --- text access ----------------------------------------------------------------

int Cy_EditContext::GetSelected(Cy_XString& out) const
{
    out = Cy_XString();
    int start = 0, end = 0;
    GetSelect(start, end);
    // The held offsets can lie past the text, as SetCaretPos and SetSelectIndexes do not cut them.
    // With 5 bytes of text, a selection of 2 to 9 yields the 3 bytes from offset 2.
    start = std::clamp(start, 0, GetLength());
    end = std::clamp(end, 0, GetLength());
    if (start >= end)
        return 0;
    out = m_displayText.Mid(start, end - start);
    return out.GetLength();
}

// For a selected "a" followed by one three-byte syllable, unit 1 gives 4, unit 2 gives 3 and any
// other unit gives 2. Unit 1 is the plain difference of the offsets, while the others are cut to
// the display text.
int Cy_EditContext::GetSelectedLength(int unit) const
{
    int start = 0, end = 0;
    GetSelect(start, end);
    if (unit == 1)
        return end - start;
    if (start == end)
        return 0;
    if (unit == 2)
        return GetAsciiWidthOfRange(nullptr, start, end - start);
    return GetCharCountOfRange(nullptr, start, end - start);
}

// --- positions and selection ----------------------------------------------------

void Cy_EditContext::GetSelect(int& start, int& end) const
{
    start = std::min(m_anchor.index, m_end.index);
    end = std::max(m_anchor.index, m_end.index);
}

void Cy_EditContext::GetSelect(int* three) const
{
    three[0] = m_anchor.index;
    three[1] = m_end.index;
    three[2] = m_caret.index;
}

void Cy_EditContext::GetSelectRaw(int& anchor, int& end) const
{
    anchor = m_anchor.index;
    end = m_end.index;
}

void Cy_EditContext::GetSelectIndexes(_CY_TEXT_INDEX& anchor, _CY_TEXT_INDEX& end) const
{
    anchor = m_anchor;
    end = m_end;
}

int Cy_EditContext::GetSelectedByteLength() const
{
    return std::abs(m_anchor.index - m_end.index);
}

void Cy_EditContext::SetCaretPos(const int& pos)
{
    // Only -1 stands for the end. Lower values fall to the start in NormalizeIndex, and a position
    // past the text is kept as it is.
    m_caret.index = pos == -1 ? GetLength() : pos;
    NormalizeIndex(m_caret);
    // Copied after normalizing, so that all three positions share the same line and column.
    m_anchor = m_end = m_caret;
    UpdateCaretRect(m_caret.index, m_caret.line);
}

void Cy_EditContext::SetCaretIndex(const _CY_TEXT_INDEX& index)
{
    m_caret = index;
    NormalizeIndex(m_caret);
    m_anchor = m_end = m_caret;
    UpdateCaretRect(m_caret.index, m_caret.line);
}

// On a text of 10 bytes, SetSelect(3, -1) puts the anchor at 3 and both end and caret at 10. Only
// end is cut to the text, and a negative start becomes 0.
void Cy_EditContext::SetSelect(int start, int end)
{
    m_anchor.index = start;
    m_end.index = end == -1 || end > GetLength() ? GetLength() : end;
    NormalizeIndex(m_anchor);
    NormalizeIndex(m_end);
    m_caret = m_end;
    UpdateCaretRect(m_caret.index, m_caret.line);
}

void Cy_EditContext::SetSelectIndexes(const _CY_TEXT_INDEX& anchor, const _CY_TEXT_INDEX& end)
{
    // Taken over without NormalizeIndex: the caller must hand in lines and columns that already
    // fit the indexes.
    m_anchor = anchor;
    m_end = end;
    m_caret = end;
    UpdateCaretRect(m_caret.index, m_caret.line);
}

int Cy_EditContext::IsInSelection(int offset) const
{
    int start = 0, end = 0;
    GetSelect(start, end);
    return start != end && m_pointInside && offset >= start && offset <= end ? 1 : 0;
}

// Reads the line table, so that must be current. Only line and col are derived; an index of 1 or
// more is left alone. With a two-byte character at the start of the text, index 1 gives col 2
// while the index stays 1.
void Cy_EditContext::NormalizeIndex(_CY_TEXT_INDEX& pos) const
{
    if (pos.index < 1) {
        pos = _CY_TEXT_INDEX{};
        return;
    }
    pos.line = LineOfOffset(pos.index);
    const int start = GetLineStart(pos.line);
    const int length = GetLength();
    int step = start;
    while (step < pos.index && step < length)
        step += CyGetWCharRequireSize(m_displayText.GetAt(step));
    // An index past the text keeps its distance; inside a character it
    // rounds up to the character's end.
    if (step < pos.index)
        step = pos.index;
    pos.col = std::max(0, step - start);
}

// --- counting and conversion ----------------------------------------------------

int Cy_EditContext::GetAsciiWidth(const char* text, int bytes)
{
    // Null counts as 0 here; there is no fallback to the display text as in the range helpers.
    if (!text)
        return 0;
    return AsciiWidth(text, RunLength(text, bytes), true);
}

namespace {

// The text a counting helper works on, and the range cut to it.
struct CountRange {
    // Borrowed, not owned: valid only while the string it points into lives unchanged.
    const char* text;
    int offset;
    int count;
};

// The result lies inside the text. For 5 bytes, offset 3 with count 9 is cut to count 2, and
// offset 8 becomes offset 5 with count 0. A negative count means the rest of the text.
CountRange CutRange(const char* text, const Cy_XString& fallback, int offset, int count)
{
    if (!text || !*text)
        text = fallback.GetString();
    const int length = static_cast<int>(std::strlen(text));
    // The offset is cut first because the largest count allowed depends on it.
    offset = std::clamp(offset, 0, length);
    count = count < 0 ? length - offset : std::min(count, length - offset);
    return {text, offset, count};
}

}  // namespace

// The bytes EF BD B1, which GetAsciiWidth counts as 1, count as 2 here, so the two helpers can
// differ for the same text.
int Cy_EditContext::GetAsciiWidthOfRange(const char* text, int offset, int count) const
{
    const CountRange range = CutRange(text, m_displayText, offset, count);
    return AsciiWidth(range.text + range.offset, range.count, false);
}

int Cy_EditContext::GetCharCountOfRange(const char* text, int offset, int count) const
{
    const CountRange range = CutRange(text, m_displayText, offset, count);
    return range.count > 0 ? CyGetWCharCount(range.text + range.offset, range.count) : 0;
}

int Cy_EditContext::GetCharCountOfPrefix(int bytes, const char* text) const
{
    // Raised to 0 because CutRange reads a negative count as the whole rest; a negative prefix
    // must count nothing.
    return GetCharCountOfRange(text, 0, std::max(bytes, 0));
}

int Cy_EditContext::CharIndexToByteOffset(int count, const char* text) const
{
    // Tested before the text, so a count of 0 gives 0 even for an empty text, where other counts
    // give -1.
    if (count == 0)
        return 0;
    if (!text || !*text)
        text = m_displayText.GetString();
    if (!*text)
        return -1;
    const int length = static_cast<int>(std::strlen(text));
    int offset = 0;
    // With a one-byte, a three-byte and a one-byte character, count 2 steps from 0 to 1 to 4, and
    // count 9 stops at 5. The minimum keeps a character cut off at the end from carrying the
    // offset past the text.
    for (int i = 0; i < count && offset < length; ++i)
        offset = std::min(length, offset + CyGetWCharRequireSize(text[offset]));
    return offset;
}

void Cy_EditContext::SetTabIndentSize()
{
    const Cy_ObjectPtrT<Cy_Scalar> size = GetPropTabindentsize();
    m_tabSize = size ? size->GetValue().ToInt32() : 4;
    // Only the measured run is limited; m_tabSize keeps the property's value. A size of 0 measures
    // one blank, a size of 1000 measures 256.
    const int blanks = std::clamp(m_tabSize, 1, 256);
    const std::string spaces(static_cast<size_t>(blanks), ' ');
    Cy_XString text;
    text.Set(spaces.data(), blanks);
    // Measured with the font loaded at this moment, so it has to be called again after a font
    // change. The width is 0 when nothing could be measured.
    m_tabWidth = GetTextWidth(m_render.get(), text);
}

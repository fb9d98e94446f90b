// The text context's life cycle, its binding to a label or to explicit
// values, the property getters and the text with its line table. The
// getters read the owner at the time of the call, so a style a script
// changes is seen at the next layout.
#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_OwnerStyle.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>

// The same type as the single-line edit context: owners and scripts ask
// both by that name. Native code casts by the class, never by this code.
CY_IMPLEMENT_TYPE_WITH(Cy_TextContext, Cy_DecoratedXString, Cy_EditContext::_TypeName())

namespace {

// The selection highlight painted over the text.
constexpr Cy_Colorref kSelectColor{0, 0, 0, 136};

Cy_ObjectPtrT<Cy_ScrollEventInfo> MakeScrollState()
{
    return Cy_ObjectPtrT<Cy_ScrollEventInfo>(new Cy_ScrollEventInfo);
}

// Only the enabled flag and the position are reset; whatever else the state holds stays as it was.
void ClearScrollState(Cy_ScrollEventInfo* state)
{
    if (!state)
        return;
    state->enabled = 0;
    state->pos = 0;
}

}  // namespace

Cy_TextContext::Cy_TextContext() : m_measurer(std::make_unique<Cy_StaticFontRender>())
{
    // Establishes the invariant of one empty line with one record. The hooks are not needed yet,
    // because Clear inserts that record without laying it out.
    Clear();
}

// Defaulted here and not in the header, which only forward-declares Cy_StaticFontRender: the
// unique_ptr member needs the complete class to delete it.
Cy_TextContext::~Cy_TextContext() = default;

const char* Cy_TextContext::GetTypeName() const
{
    return _TypeName();
}

// Copies text and positions but no binding: rectangle, owner and explicit values stay this
// context's own. The line index still describes the previous text, so a layout has to run before
// sub-lines or heights are asked for. A null source, another class or the context itself changes
// nothing.
void Cy_TextContext::FromObject(const Cy_Object* source)
{
    // The type code is shared with the edit context, so only the class
    // itself tells a text context apart.
    const auto* other = dynamic_cast<const Cy_TextContext*>(source);
    if (!other || other == this)
        return;
    m_anchor = other->m_anchor;
    m_end = other->m_end;
    m_caret = other->m_caret;
    m_lineLengths = other->m_lineLengths;
    Cy_DecoratedXString::FromObject(source);
    // Has to follow the base class copy, which is what brings m_text up to date.
    m_textCopy = m_text;
}

// --- hooks --------------------------------------------------------------------------

int Cy_TextContext::UpdateScroll(int)
{
    return 0;
}

int Cy_TextContext::CheckHScroll(Cy_Rect&, Cy_EventInfo*, int)
{
    return 0;
}

int Cy_TextContext::CheckVScroll(Cy_Rect&, Cy_EventInfo*, int)
{
    return 0;
}

double Cy_TextContext::GetCharSize(Cy_StaticFontRender*, const char*, int)
{
    return 0.0;
}

double Cy_TextContext::GetCharSize(Cy_StaticFontRender*, const Cy_XString&)
{
    return 0.0;
}

int Cy_TextContext::GetCharSize(Cy_StaticFontRender*, const char*, int, Cy_RectF&)
{
    return 0;
}

int Cy_TextContext::GetCharSize(Cy_StaticFontRender*, const Cy_XString&, Cy_RectF&)
{
    return 0;
}

double Cy_TextContext::GetCharSize(Cy_Painter*, const char*, int)
{
    return 0.0;
}

double Cy_TextContext::GetCharSize(Cy_Painter*, const Cy_XString&)
{
    return 0.0;
}

int Cy_TextContext::GetCharSize(Cy_Painter*, const char*, int, Cy_RectF&)
{
    return 0;
}

int Cy_TextContext::GetCharSize(Cy_Painter*, const Cy_XString&, Cy_RectF&)
{
    return 0;
}

// While the measuring hooks answer 0, a layout still splits the text into records whose byte
// lengths are right, but every sub-line in them has height and width 0.
int Cy_TextContext::GetTextLineHeight(Cy_StaticFontRender*, double*, double*, double*)
{
    return 0;
}

int Cy_TextContext::GetTextLineHeight(Cy_Painter*, double*, double*, double*)
{
    return 0;
}

void Cy_TextContext::ApplyDefaultToCanvas(Cy_StaticFontRender*) {}

void Cy_TextContext::ApplyDefaultToCanvas(Cy_Painter*) {}

void Cy_TextContext::ApplyDecorateToCanvas(Cy_StaticFontRender*, Cy_VariantArray&, int, int) {}

void Cy_TextContext::ApplyDecorateToCanvas(Cy_Painter*, Cy_VariantArray&, int, int) {}

// --- life cycle and binding ------------------------------------------------------------

void Cy_TextContext::Clear()
{
    m_anchor = m_end = m_caret = _CY_TEXT_INDEX{};
    Empty();
    m_lineLengths.assign(1, 0);
    m_lineIndex.clear();
    // Layout 0 keeps the record unbuilt; until it is laid out the line has no sub-lines and counts
    // with kUnbuiltLineHeight.
    InsertLineIndex(0, 0);
    // The mode is reset only when a scroll state had to be created, so loading a new text keeps a
    // mode set through SetScrollBarMode. Existing state objects are reused, and pointers from
    // GetHScrollState and GetVScrollState stay current.
    if (!m_hScroll || !m_vScroll) {
        if (!m_hScroll)
            m_hScroll = MakeScrollState();
        if (!m_vScroll)
            m_vScroll = MakeScrollState();
        m_scrollBarMode = 0;
    }
    ClearScrollState(m_hScroll.Get());
    ClearScrollState(m_vScroll.Get());
}

Cy_ObjectPtr Cy_TextContext::ReadOwnerStyle(const char* name, uintptr_t typeCode) const
{
    if (!m_owner)
        return Cy_ObjectPtr();
    Cy_StyleProperty* own = m_textOwner ? m_textOwner->GetTextStyleHolder(name) : nullptr;
    return CyReadOwnerStyle(*m_owner, name, typeCode, own);
}

Cy_RectF Cy_TextContext::OwnerTextRect(const Cy_Rect& client) const
{
    Cy_Rect rect = client;
    if (m_owner) {
        // The local pointer holds the padding object while GetClientRectPadding works with the raw
        // pointer.
        const Cy_ObjectPtr padding = ReadOwnerStyle("padding", Cy_Padding::_TypeCode());
        (void)m_owner->GetClientRectPadding(rect, static_cast<const Cy_Padding*>(padding.Get()));
    }
    return Cy_RectF(rect.left, rect.top, rect.right, rect.bottom);
}

int32_t Cy_TextContext::SetCompProp(Cy_Component* owner, uint32_t kind)
{
    // The owner is kept as a plain pointer that does not prolong its life. It is set first because
    // OwnerTextRect and SetString below read it through the getters. A null owner drops the
    // binding and returns with text, rectangle and m_bound unchanged.
    m_owner = owner;
    m_textOwner = dynamic_cast<Cy_TextOwner*>(owner);
    m_ownerKind = kind;
    if (!owner)
        return 0;
    Cy_Rect client;
    (void)owner->GetClientRect(client, CY_COORD_CLIENT);
    // The rectangle must be in place before SetString, whose layout wraps at its width and stops
    // at its height.
    m_rect = OwnerTextRect(client);
    SetString(owner->text, owner->IsUseDecorate());
    m_bound = 1;
    return 0;
}

// Stores the values without laying anything out, so SetString belongs after this call; records
// built earlier keep their old wrapping until then.
int32_t Cy_TextContext::SetCompProp(const Cy_Rect& rect, uint32_t align, const Cy_Font* font, const Cy_Color* color,
                                    uint32_t wordWrap, uint32_t)
{
    m_owner = nullptr;
    m_textOwner = nullptr;
    m_rect = Cy_RectF(rect.left, rect.top, rect.right, rect.bottom);
    m_align = align;
    m_font = Cy_ObjectPtrT<Cy_Font>(const_cast<Cy_Font*>(font));
    m_color = Cy_ObjectPtrT<Cy_Color>(const_cast<Cy_Color*>(color));
    m_wordWrap = wordWrap;
    m_bound = 1;
    return 0;
}

// Existing records keep the wrapping of the old rectangle until a rebuild.
void Cy_TextContext::SetPropRect(const Cy_Rect& rect)
{
    m_rect = Cy_RectF(rect.left, rect.top, rect.right, rect.bottom);
}

int Cy_TextContext::OnResizeRect(Cy_Rect rect, int)
{
    if (!m_owner)
        return 1;
    Cy_Rect client;
    (void)m_owner->GetClientRect(client, CY_COORD_CLIENT);
    // Only sizes are compared: an owner client of 0,0,200,50 and a rect of 10,10,210,60 are both
    // 200 by 50, so the answer is 0 and m_rect stays.
    if (client.right - client.left == rect.right - rect.left && client.bottom - client.top == rect.bottom - rect.top)
        return 0;
    m_rect = OwnerTextRect(rect);
    return 1;
}

// --- property getters --------------------------------------------------------------------

uint32_t Cy_TextContext::GetPropWordWrap() const
{
    if (!m_owner)
        return m_wordWrap;
    return m_textOwner ? m_textOwner->GetTextWordWrap() : CY_WORDWRAP_NONE;
}

uint32_t Cy_TextContext::GetPropHAlign() const
{
    // One value carries both alignments: bits 2 to 4 the horizontal code, bits 0 and 1 the
    // vertical one. An m_align of 9 gives 8 (right) here and 1 in GetPropVAlign. Unset, it means
    // left, whereas an owner without the style means center.
    if (!m_owner)
        return m_align & 0x1C;
    const Cy_ObjectPtr align = ReadOwnerStyle("align", Cy_Align::_TypeCode());
    return align ? static_cast<uint32_t>(static_cast<const Cy_Align*>(align.Get())->GetHAlign(CY_EDIT_HALIGN_CENTER))
                 : CY_EDIT_HALIGN_CENTER;
}

uint32_t Cy_TextContext::GetPropVAlign() const
{
    if (!m_owner)
        return m_align & 0x3;
    const Cy_ObjectPtr align = ReadOwnerStyle("align", Cy_Align::_TypeCode());
    return align ? static_cast<uint32_t>(static_cast<const Cy_Align*>(align.Get())->GetVAlign(CY_EDIT_VALIGN_MIDDLE))
                 : CY_EDIT_VALIGN_MIDDLE;
}

Cy_ObjectPtrT<Cy_Font> Cy_TextContext::GetPropFont() const
{
    if (!m_owner)
        return m_font;
    // The type code asked for and the class in the cast below must name the same type, since the
    // static_cast checks nothing itself. Without such a style the result is an empty pointer.
    const Cy_ObjectPtr font = ReadOwnerStyle("font", Cy_Font::_TypeCode());
    return Cy_ObjectPtrT<Cy_Font>(static_cast<Cy_Font*>(font.Get()));
}

Cy_ObjectPtrT<Cy_Color> Cy_TextContext::GetPropColor() const
{
    if (!m_owner)
        return m_color;
    const Cy_ObjectPtr color = ReadOwnerStyle("color", Cy_Color::_TypeCode());
    return Cy_ObjectPtrT<Cy_Color>(static_cast<Cy_Color*>(color.Get()));
}

int Cy_TextContext::GetProplineSpace() const
{
    if (!m_owner)
        return m_lineSpace;
    const Cy_ObjectPtr space = ReadOwnerStyle("linespace", Cy_Scalar::_TypeCode());
    // With an owner, a value set through SetLineSpace is not consulted. A missing style, zero and
    // negative values all give 0, so line space never pulls lines together.
    const int value = space ? static_cast<const Cy_Scalar*>(space.Get())->GetValue().ToInt32() : 0;
    return value < 1 ? 0 : value;
}

int Cy_TextContext::GetPropUseDecorate() const
{
    return m_owner ? m_owner->IsUseDecorate() : m_decorated;
}

Cy_ObjectPtrT<Cy_Color> Cy_TextContext::GetPropSelectColor() const
{
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    if (color)
        color->Init(kSelectColor);
    return color;
}

// --- text ------------------------------------------------------------------------------------

void Cy_TextContext::SetString(const Cy_XString& text, int decorate)
{
    // Clearing first matters for the layout below: RebuildLineIndexAll lays out every record it
    // finds, so leftover records of a long old text would all be measured again.
    Clear();
    // Breaks become CR LF before the text is stored, because line lengths count both bytes of the
    // pair.
    const Cy_XString converted = ConvertReturnString(text);
    // Markup is read up to its zero byte; plain text keeps every byte.
    (void)Set(converted.GetString(), converted.GetLength(), decorate);
    m_textCopy = m_text;
    m_anchor = m_end = m_caret = _CY_TEXT_INDEX{};
    // The order is fixed: the table is cut from the stored text, the layout reads the table, and
    // the scroll position needs the laid-out sub-lines. "ab" CR LF "c" gives lengths 4 and 1; "ab"
    // CR LF gives 4 and 0.
    UpdateLineLengthAfter(0);
    RebuildLineIndexAll(0);
    FitScrollPos();
}

Cy_XString Cy_TextContext::GetString(int markup) const
{
    return ToString(markup);
}

int Cy_TextContext::GetLineLength(int line) const
{
    return line >= 0 && line < GetLineCount() ? m_lineLengths[static_cast<size_t>(line)] : 0;
}

int Cy_TextContext::GetLine(int line, Cy_DecoratedXString& out) const
{
    if (line < 0 || line >= GetLineCount())
        return 0;
    const int start = GetStartLineLength(line);
    // The clamp keeps the range inside the text even if the table and the text disagree. The final
    // 0 stores the bytes as plain text, so characters that look like markup stay as they are.
    const int length = std::clamp(GetLineLength(line), 0, std::max(m_text.GetLength() - start, 0));
    (void)out.Set(m_text.GetString() + start, length, 0);
    return 1;
}

int Cy_TextContext::GetStartLineLength(int line) const
{
    if (line == -1)
        line = GetLineCount();
    if (line <= 0)
        return 0;
    const int count = std::min(line, GetLineCount());
    int start = 0;
    for (int i = 0; i < count; ++i)
        start += m_lineLengths[static_cast<size_t>(i)];
    return start;
}

int Cy_TextContext::GetTotalLineLength(int line) const
{
    if (line == -1)
        line = GetLineCount() - 1;
    if (line < 0)
        return 0;
    return GetStartLineLength(line + 1);
}

// Counts only complete CR LF pairs, not a lone CR or LF. UpdateLineLengthAndIndex lays out one
// line more than this count: inserting "x" CR LF "y" touches two lines.
int Cy_TextContext::CountReturnChar(const Cy_XString& text)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    int count = 0;
    for (int i = 0; i + 1 < length; ++i) {
        if (p[i] == '\r' && p[i + 1] == '\n') {
            ++count;
            ++i;
        }
    }
    return count;
}

int Cy_TextContext::CheckMultiLine() const
{
    if (GetLineCount() != 1)
        return 1;
    // A single line that has not been laid out has 0 sub-lines and so answers 0, however wide it
    // is.
    return GetSubLineCount(0) > 1 ? 1 : 0;
}

int Cy_TextContext::Compare(const Cy_TextContext* other) const
{
    if (other == this)
        return 0;
    if (!other)
        return 1;
    const int a = m_text.GetLength();
    const int b = other->m_text.GetLength();
    const int common = std::min(a, b);
    const int bytes = common > 0 ? std::memcmp(m_text.GetString(), other->m_text.GetString(), size_t(common)) : 0;
    if (bytes != 0)
        return bytes < 0 ? -1 : 1;
    // When the common bytes match, the shorter text sorts first: "ab" against "abc" gives -1.
    // Decoration is not compared.
    return a == b ? 0 : (a < b ? -1 : 1);
}

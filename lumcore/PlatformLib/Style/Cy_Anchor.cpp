// The anchor value.
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Style/Cy_PositionOwner.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <span>
#include <strings.h>

CY_IMPLEMENT_STYLE_VALUE(Cy_Anchor, Cy_PropertyValue_Interface)

namespace {

constexpr const char* kSideNames[] = {"left", "top", "right", "bottom"};

constexpr _MAP_OBJPROP_INFO kAnchorRows[] = {
    CyStylePropRow<&Cy_Anchor::get_left, &Cy_Anchor::set_left>("left", 2, nullptr, "", "left Property"),
    CyStylePropRow<&Cy_Anchor::get_top, &Cy_Anchor::set_top>("top", 2, nullptr, "", "top Property"),
    CyStylePropRow<&Cy_Anchor::get_right, &Cy_Anchor::set_right>("right", 2, nullptr, "", "right Property"),
    CyStylePropRow<&Cy_Anchor::get_bottom, &Cy_Anchor::set_bottom>("bottom", 2, nullptr, "", "bottom Property"),
};

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// The separator the initialisers read with, made once: every component
// initialises an anchor.
const Cy_XString& Blank()
{
    static const Cy_XString blank(" ");
    return blank;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Anchor, Cy_PropertyValue_Interface, kAnchorRows, kNoMethods)

Cy_Anchor::Cy_Anchor(Cy_VisualObject* owner)
{
    for (auto& side : m_sides) {
        side = new Cy_Boolean;
        if (side)
            side->Init(0);
    }
    ResetSides();
    TakeOwner(owner);
}

Cy_Anchor::~Cy_Anchor() = default;

void Cy_Anchor::TakeOwner(Cy_VisualObject* owner)
{
    m_owner = Cy_ComponentLookup::Get().ComponentOf(owner);
}

void Cy_Anchor::OnDestroy()
{
    for (auto& side : m_sides)
        CyDropStylePart(side);
    CyNoteStyleValueChange();
}

// The owner is taken first: the era then moves after the last change.
void Cy_Anchor::Init(Cy_VisualObject* owner)
{
    TakeOwner(owner);
    SetDefault();
}

void Cy_Anchor::Init(const Cy_XString& text, Cy_VisualObject* owner)
{
    TakeOwner(owner);
    Load(text, Blank());
}

void Cy_Anchor::Init(const Cy_XString& text, const Cy_Rect& rect, Cy_VisualObject* owner)
{
    TakeOwner(owner);
    if (ReadText(text, Blank()) == 0)
        KeepRect(rect);
    CyNoteStyleValueChange();
}

void Cy_Anchor::ResetSides()
{
    for (auto& side : m_sides)
        if (side)
            side->SetDefault();
}

void Cy_Anchor::SetDefault()
{
    ResetSides();
    CyNoteStyleValueChange();
}

int Cy_Anchor::ChkDefault() const
{
    for (const auto& side : m_sides)
        if (side && !side->ChkDefault())
            return 0;
    return 1;
}

bool Cy_Anchor::IsTrue(Side side) const
{
    const Cy_Boolean* value = m_sides[side].Get();
    if (!value)
        return false;
    const Cy_Variant& held = value->GetValue();
    return held.GetTag() == CY_VT_BOOLEAN && held.ToBoolean();
}

int32_t Cy_Anchor::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const int32_t result = ReadText(text, separator);
    CyNoteStyleValueChange();
    return result;
}

int32_t Cy_Anchor::ReadText(const Cy_XString& text, const Cy_XString& separator)
{
    ResetSides();
    if (text.IsEmpty())
        return 0;
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return -1;
    Cy_XStrArray words;
    if (CyStyleSplit(trimmed, separator, true, false, words) == 0)
        return -1;
    bool named[SideCount] = {false, false, false, false};
    bool any = false;
    bool none = false;
    for (int i = 0; i < words.GetCount(); ++i) {
        Cy_XString word(words.GetAt(i));
        word.Trim();
        if (word.CompareNoCase("all") == 0) {
            for (bool& side : named)
                side = true;
            any = true;
            break;
        }
        if (word.CompareNoCase("none") == 0) {
            none = true;
            continue;
        }
        for (int side = 0; side < SideCount; ++side)
            if (word.CompareNoCase(kSideNames[side]) == 0) {
                named[side] = true;
                any = true;
            }
    }
    if (!any && !none)
        return 0;
    for (int side = 0; side < SideCount; ++side)
        if (m_sides[side])
            m_sides[side]->Init(named[side] ? 1 : 0);
    return 0;
}

int32_t Cy_Anchor::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    int count = 0;
    for (int side = 0; side < SideCount; ++side)
        if (IsTrue(Side(side))) {
            out += kSideNames[side];
            out += separator;
            ++count;
        }
    if (count == SideCount)
        out = "all";
    else if (count == 0)
        out = "none";
    else
        out.TrimRight(separator.GetString());
    return 0;
}

int Cy_Anchor::GetValue(const char* side) const
{
    if (!side)
        return 0;
    for (int i = 0; i < SideCount; ++i)
        if (strcasecmp(side, kSideNames[i]) == 0)
            return IsTrue(Side(i)) ? 1 : 0;
    return 0;
}

int Cy_Anchor::GetEffectiveValue(const char* side) const
{
    if (!side)
        return 0;
    for (int i = 0; i < SideCount; ++i) {
        if (strcasecmp(side, kSideNames[i]) != 0)
            continue;
        if (!m_sides[i] || m_sides[i]->ChkDefault())
            return i == Left || i == Top ? 1 : 0;
        return IsTrue(Side(i)) ? 1 : 0;
    }
    return 0;
}

Cy_Rect Cy_Anchor::GetParentRect() const
{
    return Cy_Rect(m_rect[0], m_rect[1], m_rect[2], m_rect[3]);
}

void Cy_Anchor::KeepRect(const Cy_Rect& rect)
{
    m_rect[0] = rect.left;
    m_rect[1] = rect.top;
    m_rect[2] = rect.right;
    m_rect[3] = rect.bottom;
}

void Cy_Anchor::SetParentRect(const Cy_Rect& rect)
{
    KeepRect(rect);
    CyNoteStyleValueChange();
}

// A side that rejects a text may still have been emptied by it: the era
// moves either way, before the owner re-derives its position from it.
int32_t Cy_Anchor::SetSide(Side side, const Cy_Variant& value)
{
    const bool loaded = m_sides[side] && m_sides[side]->Load(CyStyleVariantText(value)) == 0;
    CyNoteStyleValueChange();
    if (!loaded)
        return CY_STYLE_E_BADVALUE;
    if (Cy_PositionOwner* owner = Cy_ComponentLookup::Get().PositionOwnerOf(m_owner))
        (void)owner->RebuildEdgesFromPixels();
    return 0;
}

#define CY_ANCHOR_SIDE(name, side)                                                           \
    int32_t Cy_Anchor::get_##name(Cy_Variant& out) const                                    \
    {                                                                                        \
        out.SetObject(m_sides[side].Get(), 0);                                               \
        return 0;                                                                            \
    }                                                                                        \
    int32_t Cy_Anchor::set_##name(const Cy_Variant& value) { return SetSide(side, value); }
CY_ANCHOR_SIDE(left, Left)
CY_ANCHOR_SIDE(top, Top)
CY_ANCHOR_SIDE(right, Right)
CY_ANCHOR_SIDE(bottom, Bottom)
#undef CY_ANCHOR_SIDE

// Position values.
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <utility>

const Cy_StyleEnumInfo g_Enum_PositionType{{"absolute", 2, 0}, {"fixed", 3, 0}};

CY_IMPLEMENT_STYLE_VALUE(Cy_Position, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Position2, Cy_PropertyValue_Interface)

template <>
struct Cy_ScriptTable<Cy_Position> {
    using P = Cy_Position;
    template <P::Edge E>
    static constexpr _MAP_OBJPROP_INFO EdgeRow(const char* name, const char* helpText)
    {
        return CyStylePropRow<CyRead<&P::EdgeInt, E>, CyWrite<&P::SetEdge, E>>(name, 0, nullptr, "", helpText);
    }
    static const _MAP_OBJPROP_INFO properties[9];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Position>::properties[9] = {
    CyStylePropRow<CyReadMember<&P::m_style>, &P::set_style>("style", 21, &g_Enum_PositionType, "", "Style Property"),
    EdgeRow<P::Left>("left", "Left Property"),
    EdgeRow<P::Top>("top", "Top Property"),
    EdgeRow<P::Right>("right", "Right Property"),
    EdgeRow<P::Bottom>("bottom", "Bottom Property"),
    CyStylePropRow<&P::get_width, &P::set_width>("width", 0, nullptr, "", "Width Property"),
    CyStylePropRow<&P::get_height, &P::set_height>("height", 0, nullptr, "", "Height Property"),
    CyStylePropRow<CyReadMember<CyField<&P::m_rect, &Cy_Rect::left>>, &P::set_x>("x", 0, nullptr, "", "X Property"),
    CyStylePropRow<CyReadMember<CyField<&P::m_rect, &Cy_Rect::top>>, &P::set_y>("y", 0, nullptr, "", "Y Property"),
};

template <>
struct Cy_ScriptTable<Cy_Position2> {
    using P2 = Cy_Position2;
    template <P2::Edge E>
    static constexpr _MAP_OBJPROP_INFO EdgeRow(const char* name, const char* helpText)
    {
        return CyStylePropRow<CyRead<&P2::GetEdgeNow, E>, CyWrite<&P2::SetEdgeAndUpdate, E>>(
            name, 0, &g_Unit_Position2Type, "", helpText);
    }
    static const _MAP_OBJPROP_INFO properties[7];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Position2>::properties[7] = {
    CyStylePropRow<CyReadMember<&P2::m_style>, &P2::set_style>("style", 21, &g_Enum_PositionType, "", "Style Property"),
    EdgeRow<P2::Left>("left", "Left Property"),
    EdgeRow<P2::Top>("top", "Top Property"),
    EdgeRow<P2::Right>("right", "Right Property"),
    EdgeRow<P2::Bottom>("bottom", "Bottom Property"),
    EdgeRow<P2::Width>("width", "Width Property"),
    EdgeRow<P2::Height>("height", "Height Property"),
};

namespace {

using P = Cy_Position;
using P2 = Cy_Position2;

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

const Cy_XString kBlank(" ");

Cy_XString IntText(int32_t n)
{
    Cy_XString text;
    text.Format("%d", n);
    return text;
}

// The kind every position starts with, made once for all of them.
const Cy_XString& AbsoluteText()
{
    static const Cy_XString text("absolute");
    return text;
}

// Points the holders at parts that are members of their value, each part
// counted once for good so that dropping the holder never frees it.
template <size_t N>
void HoldMemberParts(Cy_Scalar (&parts)[N], Cy_ObjectPtrT<Cy_Scalar> (&holders)[N])
{
    for (size_t i = 0; i < N; ++i) {
        parts[i].AddRef();
        holders[i] = &parts[i];
    }
}

// The edges of Cy_Position2 by name, any case; -1 for another name.
int EdgeByName(const Cy_XString& name)
{
    static const char* const kNames[] = {"left", "top", "right", "bottom", "width", "height"};
    for (int i = 0; i < 6; ++i)
        if (name.CompareNoCase(kNames[i]) == 0)
            return i;
    return -1;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Position, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Position>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Position2, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Position2>::properties, kNoMethods)

// --- Cy_Position -------------------------------------------------------------------

Cy_Position::Cy_Position(Cy_PositionOwner* owner)
    : m_style(new Cy_Enum(nullptr, &g_Enum_PositionType)), m_owner(owner)
{
    m_style->Load(AbsoluteText());
    HoldMemberParts(m_edgeValues, m_edges);
}

Cy_Position::~Cy_Position() = default;

void Cy_Position::OnDestroy()
{
    CyDropStylePart(m_style);
    for (auto& edge : m_edges)
        CyDropStylePart(edge);
    CyNoteStyleValueChange();
}

void Cy_Position::SetDefault()
{
    ResetEdges();
    CyNoteStyleValueChange();
}

void Cy_Position::ResetEdges()
{
    m_rect = Cy_Rect();
    for (auto& edge : m_edges)
        if (edge)
            edge->SetDefault();
}

int Cy_Position::ChkDefault() const
{
    for (const auto& edge : m_edges)
        if (edge && !edge->ChkDefault())
            return 0;
    return 1;
}

int32_t Cy_Position::EdgeInt(int edge) const
{
    return m_edges[edge] ? CyStyleNumberInt(m_edges[edge]->GetValue()) : 0;
}

void Cy_Position::RectFromEdges()
{
    m_rect.left = EdgeInt(Left);
    m_rect.top = EdgeInt(Top);
    m_rect.right = EdgeInt(Right);
    m_rect.bottom = EdgeInt(Bottom);
    if (m_rect.left > m_rect.right)
        std::swap(m_rect.left, m_rect.right);
    if (m_rect.top > m_rect.bottom)
        std::swap(m_rect.top, m_rect.bottom);
}

void Cy_Position::SetEdgesFromRect()
{
    const int32_t values[4] = {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom};
    for (int i = 0; i < 4; ++i)
        if (m_edges[i])
            m_edges[i]->Init(values[i]);
}

int32_t Cy_Position::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    Cy_XString trimmed(text);
    trimmed.Trim();
    ResetEdges();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, true, true, parts);
    if (count < 4)
        return -1;
    if (count <= 5) {
        const int first = count - 4;
        if (first == 1 && m_style)
            m_style->Load(parts.GetAt(0));
        for (int i = 0; i < 4; ++i)
            if (m_edges[i])
                m_edges[i]->Load(parts.GetAt(first + i));
    }
    RectFromEdges();
    return 0;
}

int32_t Cy_Position::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    const Cy_XString style = CyStylePartText(m_style);
    Cy_XString text = style.IsEmpty() ? Cy_XString("absolute") : style;
    for (const auto& edge : m_edges) {
        text += separator;
        const Cy_XString one = CyStylePartText(edge);
        text += one.IsEmpty() ? Cy_XString("0") : one;
    }
    out = text;
    return 0;
}

void Cy_Position::Init(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    Cy_Rect rect;
    rect.left = CySaturateInt32(left);
    rect.top = CySaturateInt32(top);
    rect.right = CySaturateInt32(right);
    rect.bottom = CySaturateInt32(bottom);
    Init(rect);
}

void Cy_Position::Init(const Cy_Rect& rect)
{
    m_rect = rect;
    if (m_rect.right < m_rect.left)
        m_rect.right = m_rect.left;
    if (m_rect.bottom < m_rect.top)
        m_rect.bottom = m_rect.top;
    SetEdgesFromRect();
    CyNoteStyleValueChange();
}

void Cy_Position::Init(Cy_PositionOwner* owner)
{
    ResetEdges();
    m_owner = owner;
    CyNoteStyleValueChange();
}

int32_t Cy_Position::SetValueRect(const Cy_Rect& rect)
{
    m_rect = rect;
    SetEdgesFromRect();
    CyNoteStyleValueChange();
    return 0;
}

void Cy_Position::UpdateOwner()
{
    if (!m_owner)
        return;
    m_owner->RebuildEdgesFromPixels();
    m_owner->MoveToPosition(m_rect);
}

int32_t Cy_Position::SetEdge(int edge, const Cy_Variant& value)
{
    // The opposite edge may have moved before the edge itself is rejected.
    const Cy_StyleValueWrite write;
    if (!m_edges[edge])
        return CY_STYLE_E_BADVALUE;
    const int32_t n = CyStyleNumberInt(value);
    // Keep the opposite edge on its side.
    const int opposite = (edge + 2) % 4;
    const bool leading = edge == Left || edge == Top;
    if (m_edges[opposite] && (leading ? EdgeInt(opposite) < n : n < EdgeInt(opposite))) {
        if (m_edges[opposite]->Load(IntText(n)) != 0)
            return CY_STYLE_E_BADVALUE;
    }
    if (m_edges[edge]->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    RectFromEdges();
    UpdateOwner();
    return 0;
}

int32_t Cy_Position::set_style(const Cy_Variant& value)
{
    // A rejected text leaves the kind unset: a change as well.
    const Cy_StyleValueWrite write;
    return m_style && m_style->Load(CyStyleVariantText(value)) == 0 ? 0 : CY_STYLE_E_BADVALUE;
}

int32_t Cy_Position::get_width(Cy_Variant& out) const
{
    out.Set(CySaturateInt32(int64_t(m_rect.right) - m_rect.left));
    return 0;
}

int32_t Cy_Position::set_width(const Cy_Variant& value)
{
    const Cy_StyleValueWrite write;
    m_rect.right = CySaturateInt32(int64_t(m_rect.left) + CyStyleNumberInt(value));
    UpdateOwner();
    return 0;
}

int32_t Cy_Position::get_height(Cy_Variant& out) const
{
    out.Set(CySaturateInt32(int64_t(m_rect.bottom) - m_rect.top));
    return 0;
}

int32_t Cy_Position::set_height(const Cy_Variant& value)
{
    const Cy_StyleValueWrite write;
    m_rect.bottom = CySaturateInt32(int64_t(m_rect.top) + CyStyleNumberInt(value));
    UpdateOwner();
    return 0;
}

int32_t Cy_Position::set_x(const Cy_Variant& value)
{
    const Cy_StyleValueWrite write;
    const int32_t n = CyStyleNumberInt(value);
    m_rect.right = CySaturateInt32(int64_t(m_rect.right) + (int64_t(n) - m_rect.left));
    m_rect.left = n;
    UpdateOwner();
    return 0;
}

int32_t Cy_Position::set_y(const Cy_Variant& value)
{
    const Cy_StyleValueWrite write;
    const int32_t n = CyStyleNumberInt(value);
    m_rect.bottom = CySaturateInt32(int64_t(m_rect.bottom) + (int64_t(n) - m_rect.top));
    m_rect.top = n;
    UpdateOwner();
    return 0;
}

// --- Cy_Position2 ------------------------------------------------------------------

namespace {

const char* const kPrefixes[] = {"l:", "t:", "r:", "b:", "w:", "h:"};
// The other two edges of each edge's direction.
constexpr int kPartners[6][2] = {{P2::Right, P2::Width}, {P2::Bottom, P2::Height}, {P2::Left, P2::Width},
                                 {P2::Top, P2::Height},  {P2::Left, P2::Right},    {P2::Top, P2::Bottom}};

bool IsHorizontal(int edge)
{
    return edge % 2 == 0;
}

}  // namespace

Cy_Position2::Cy_Position2(Cy_PositionOwner* owner)
    : m_style(new Cy_Enum(nullptr, &g_Enum_PositionType)), m_owner(owner)
{
    m_style->Load(AbsoluteText());
    HoldMemberParts(m_edgeValues, m_edges);
}

Cy_Position2::~Cy_Position2() = default;

void Cy_Position2::OnDestroy()
{
    CyDropStylePart(m_style);
    for (auto& edge : m_edges)
        CyDropStylePart(edge);
    CyNoteStyleValueChange();
}

void Cy_Position2::Init(Cy_PositionOwner* owner)
{
    ResetEdges();
    m_owner = owner;
    CyNoteStyleValueChange();
}

void Cy_Position2::SetDefault()
{
    ResetEdges();
    CyNoteStyleValueChange();
}

void Cy_Position2::ResetEdges()
{
    for (auto& edge : m_edges)
        if (edge)
            edge->SetDefault();
    m_percent = 0;
}

int Cy_Position2::ChkDefault() const
{
    for (int i = 0; i < EdgeCount; ++i)
        if (IsSet(i))
            return 0;
    return 1;
}

void Cy_Position2::RecomputeFlags()
{
    m_percent = 0;
    for (int i = 0; i < EdgeCount; ++i)
        if (m_edges[i] && m_edges[i]->GetUnit() == "%")
            m_percent |= 1u << (4 * i);
}

void Cy_Position2::ClearEdge(int edge)
{
    if (m_edges[edge])
        m_edges[edge]->SetDefault();
    m_percent &= ~(1u << (4 * edge));
}

void Cy_Position2::LoadDefaultPlacement()
{
    Load(Cy_XString("absolute l:0px w:0px t:0px h:0px"), kBlank);
}

int32_t Cy_Position2::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    Cy_XString trimmed(text);
    trimmed.Trim();
    ResetEdges();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, true, true, parts);
    if (count < 4)
        return -1;
    int first = 0;
    if (count == 5) {
        if (m_style)
            m_style->Load(parts.GetAt(0));
        first = 1;
    }
    bool found[EdgeCount] = {};
    for (int p = first; p < count; ++p) {
        const Cy_XString part = parts.GetAt(p);
        for (int e = 0; e < EdgeCount; ++e) {
            if (found[e])
                continue;
            const int at = part.Find(kPrefixes[e], 0);
            if (at < 0)
                continue;
            if (m_edges[e])
                m_edges[e]->Load(part.Mid(at + 2, -1));
            found[e] = true;
            break;
        }
    }
    RecomputeFlags();
    if (found[Left] && found[Right] && found[Width]) {
        ClearEdge(Right);
        found[Right] = false;
    }
    if (found[Top] && found[Bottom] && found[Height]) {
        ClearEdge(Bottom);
        found[Bottom] = false;
    }
    const bool horizontal = found[Left] ? (found[Right] || found[Width]) : (found[Right] && found[Width]);
    const bool vertical = found[Top] ? (found[Bottom] || found[Height]) : (found[Bottom] && found[Height]);
    if (!horizontal || !vertical)
        LoadDefaultPlacement();
    return 0;
}

int32_t Cy_Position2::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    const Cy_XString style = CyStylePartText(m_style);
    Cy_XString text = style.IsEmpty() ? Cy_XString("absolute") : style;
    text += separator;
    static constexpr int kOrder[] = {Left, Right, Width, Top, Bottom, Height};
    for (int edge : kOrder) {
        const Cy_XString one = CyStylePartText(m_edges[edge]);
        if (one.IsEmpty())
            continue;
        text += kPrefixes[edge];
        text += one;
        text += separator;
    }
    out = text.Left(text.GetLength() - separator.GetLength());
    return 0;
}

int32_t Cy_Position2::ClientExtent(int edge) const
{
    if (!m_owner)
        return 0;
    Cy_Rect client;
    m_owner->GetPositionClientRect(client);
    return IsHorizontal(edge) ? CySaturateInt32(int64_t(client.right) - client.left)
                              : CySaturateInt32(int64_t(client.bottom) - client.top);
}

int32_t Cy_Position2::PixelAmount(int edge, int32_t extent, int round) const
{
    if (!m_edges[edge])
        return 0;
    if (IsPercent(edge))
        return CySaturateInt32(CyStyleNumberReal(m_edges[edge]->GetValue()) * extent / 100.0 + (round ? 0.5 : 0.0));
    return CyStyleNumberInt(m_edges[edge]->GetValue());
}

int32_t Cy_Position2::CurrentAmount(int edge) const
{
    Cy_Position* position = m_owner ? m_owner->GetOwnedPosition() : nullptr;
    const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    const int64_t extent = ClientExtent(edge);
    switch (edge) {
    case Left: return rect.left;
    case Top: return rect.top;
    case Right: return CySaturateInt32(extent - rect.right);
    case Bottom: return CySaturateInt32(extent - rect.bottom);
    case Width: return CySaturateInt32(int64_t(rect.right) - rect.left);
    default: return CySaturateInt32(int64_t(rect.bottom) - rect.top);
    }
}

void Cy_Position2::RecalcRect()
{
    if (!m_owner)
        return;
    const Cy_Rect rect = ResolveRect(ClientExtent(Left), ClientExtent(Top), 1);
    if (Cy_Position* position = m_owner->GetOwnedPosition())
        position->SetValueRect(rect);
}

Cy_Rect Cy_Position2::ResolveRect(int32_t width, int32_t height, int round) const
{
    int32_t r[4] = {0, 0, 0, 0};  // left, top, right, bottom
    // Per direction: the near edge, the far edge, the size, the extent.
    const int axes[2][3] = {{Left, Right, Width}, {Top, Bottom, Height}};
    for (int axis = 0; axis < 2; ++axis) {
        const int nearEdge = axes[axis][0], farEdge = axes[axis][1], size = axes[axis][2];
        const int32_t extent = axis == 0 ? width : height;
        int32_t& lo = r[axis];
        int32_t& hi = r[axis + 2];
        if (IsSet(nearEdge)) {
            lo = PixelAmount(nearEdge, extent, round);
            if (IsSet(size))
                hi = CySaturateInt32(int64_t(lo) + PixelAmount(size, extent, round));
        }
        if (IsSet(farEdge)) {
            hi = CySaturateInt32(int64_t(extent) - PixelAmount(farEdge, extent, round));
            if (IsSet(size))
                lo = CySaturateInt32(int64_t(hi) - PixelAmount(size, extent, round));
        }
    }
    return Cy_Rect(r[0], r[1], r[2], r[3]);
}

int32_t Cy_Position2::SetEdge(int edge, const Cy_Variant& value)
{
    // A rejected text leaves the edge reset: a change as well.
    const Cy_StyleValueWrite write;
    if (!m_edges[edge])
        return CY_STYLE_E_BADVALUE;
    const Cy_Variant& v = value.Deref();
    const bool clears = v.IsEmptyOrNull() || (v.GetTag() == CY_VT_STRING && CyStyleVariantText(v).IsEmpty());
    const int a = kPartners[edge][0], b = kPartners[edge][1];
    if (!clears) {
        if (m_edges[edge]->Load(CyStyleVariantText(v)) != 0)
            return CY_STYLE_E_BADVALUE;
        RecomputeFlags();
        if (IsSet(a) && IsSet(b)) {
            // Setting an edge drops the size; setting the size drops the
            // far edge.
            static constexpr int kDropped[6] = {Width, Height, Width, Height, Right, Bottom};
            ClearEdge(kDropped[edge]);
        }
        return 0;
    }
    ClearEdge(edge);
    if (IsSet(a) != IsSet(b)) {
        // Keep the direction fixed: the missing partner takes the size the
        // component has now.
        const int missing = IsSet(a) ? b : a;
        return SetEdge(missing, Cy_Variant(CurrentAmount(missing)));
    }
    LoadDefaultPlacement();
    return 0;
}

int32_t Cy_Position2::SetPair(int first, int second, int third, const Cy_Variant& a, const Cy_Variant& b)
{
    const Cy_StyleValueWrite write;
    if (!m_edges[first] || !m_edges[second])
        return CY_STYLE_E_BADVALUE;
    if (m_edges[first]->Load(CyStyleVariantText(a)) != 0)
        return CY_STYLE_E_BADVALUE;
    if (m_edges[second]->Load(CyStyleVariantText(b)) != 0)
        return CY_STYLE_E_BADVALUE;
    RecomputeFlags();
    if (IsSet(third))
        ClearEdge(third);
    return 0;
}

int32_t Cy_Position2::GetEdge(int edge, Cy_Variant& out, int flag) const
{
    if (IsSet(edge))
        out.Set(CyStylePartText(m_edges[edge]));
    else if (flag && m_owner)
        out.Set(CurrentAmount(edge));
    else
        out.Set(Cy_XString(""));
    return 0;
}

int Cy_Position2::ConvToUnit(const Cy_XString& name, int unit, Cy_Variant& out, int inPlace)
{
    const int edge = EdgeByName(name);
    if (edge < 0 || !m_edges[edge] || (unit != 0 && unit != 1))
        return 0;
    const int32_t extent = ClientExtent(edge);
    const Cy_Variant& number = m_edges[edge]->GetValue();
    if (unit == 0) {
        if (!IsPercent(edge)) {
            out.Set(CyStyleNumberInt(number));
            return 1;
        }
        int32_t pixels = 0;
        if (m_owner && extent != 0) {
            pixels = CySaturateInt32(CyStyleNumberReal(number) * extent / 100.0);
            if (inPlace) {
                m_edges[edge]->Init(pixels);
                RecomputeFlags();
                CyNoteStyleValueChange();
            }
        }
        out.Set(pixels);
        return 1;
    }
    if (IsPercent(edge)) {
        out.Set(CyStyleNumberReal(number));
        return 1;
    }
    double percent = 0.0;
    if (m_owner && extent != 0) {
        percent = double(CurrentAmount(edge)) / extent * 100.0;
        if (inPlace) {
            m_edges[edge]->Init(Cy_Variant(percent), Cy_XString("%"));
            RecomputeFlags();
            CyNoteStyleValueChange();
        }
    }
    out.Set(percent);
    return 1;
}

int Cy_Position2::GetUnitIndex(const Cy_XString& name) const
{
    const int edge = EdgeByName(name);
    return edge >= 0 && IsPercent(edge) ? 1 : 0;
}

int32_t Cy_Position2::SetEdgeAndUpdate(int edge, const Cy_Variant& value)
{
    const int32_t result = SetEdge(edge, value);
    if (result != 0 || !m_owner)
        return result;
    m_owner->RebuildPixelsFromEdges();
    if (Cy_Position* position = m_owner->GetOwnedPosition())
        m_owner->MoveToPosition(position->GetRect());
    return 0;
}

int32_t Cy_Position2::set_style(const Cy_Variant& value)
{
    const Cy_StyleValueWrite write;
    return m_style && m_style->Load(CyStyleVariantText(value)) == 0 ? 0 : CY_STYLE_E_BADVALUE;
}

CY_PUBLISH_CLASS(Style, 27, "Position", Cy_Position, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 28, "Position2", Cy_Position2, 0x11, CY_CLASSGROUP_STYLEVALUE)

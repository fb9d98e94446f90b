// Background and background-position values.
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"

#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <array>
#include <span>

const Cy_StyleEnumInfo g_Enum_BkPositionHorz{{"left", 0, 0}, {"center", 50, 0}, {"right", 100, 0}};
const Cy_StyleEnumInfo g_Enum_BkPositionVert{{"top", 0, 0}, {"middle", 50, 0}, {"bottom", 100, 0}};

CY_IMPLEMENT_STYLE_VALUE(Cy_BkPosition, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_BackGround, Cy_PropertyValue_Interface)

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A position number kept in 16 bits; larger numbers stop at the ends of
// the range instead of wrapping.
int16_t ClampPosition(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_BackGround> {
    static const _MAP_OBJPROP_INFO properties[7];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_BackGround>::properties[7] = {
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_color>, &Cy_BackGround::set_color>("color", 9, nullptr, "",
                                                                                     "Color Property", 1),
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_image>, &Cy_BackGround::set_image>("image", 7, nullptr, "",
                                                                                     "Image Property", 1),
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_repeat>, &Cy_BackGround::set_repeat>(
        "repeat", 0x15, &g_Enum_BackgroundRepeat, "", "Repeat Property", 1),
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_imageEdge>, &Cy_BackGround::set_imageedge>(
        "imageedge", 0x29, &g_Unit_Size, "", "ImageEdge Property", 2),
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_position>, &Cy_BackGround::set_position>("position", 0x64, nullptr,
                                                                                           "", "Position Property", 2),
    CyStylePropRow<CyReadMember<&Cy_BackGround::m_clientOnly>, &Cy_BackGround::set_clientonly>(
        "clientonly", 2, nullptr, "", "ClientOnly Property", 0),
    CyStyleWithFlags(CyStylePropRow<CyReadMember<&Cy_BackGround::m_attachment>, &Cy_BackGround::set_attachment>(
                         "attachment", 0x15, &g_Enum_BackgroundAttachment, "", "Attachment Property", 0),
                     0x20),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_BackGround, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_BackGround>::properties,
                         kNoMethods)

// --- Cy_BkPosition -----------------------------------------------------------------

Cy_BkPosition::Cy_BkPosition(Cy_Object*) {}

Cy_BkPosition::~Cy_BkPosition() = default;

void Cy_BkPosition::Init()
{
    SetDefault();
}

void Cy_BkPosition::Init(const Cy_XString& text)
{
    Load(text);
}

int Cy_BkPosition::SetDefaultPosition()
{
    SetDefaultPosition1();
    return SetDefaultPosition2();
}

int Cy_BkPosition::SetDefaultPosition1()
{
    SetAxis(0, -1, Cy_XString(), KindNotSet);
    return 1;
}

int Cy_BkPosition::SetDefaultPosition2()
{
    SetAxis(1, -1, Cy_XString(), KindNotSet);
    return 1;
}

void Cy_BkPosition::SetDefault()
{
    SetDefaultPosition();
}

// Every change of the position passes here, the last write of any member
// included: the era moves with each.
void Cy_BkPosition::SetAxis(int vertical, int16_t value, const Cy_XString& unit, int16_t kind)
{
    if (vertical) {
        m_vValue = value;
        m_vUnit = unit;
        m_vKind = kind;
    } else {
        m_hValue = value;
        m_hUnit = unit;
        m_hKind = kind;
    }
    CyNoteStyleValueChange();
}

int Cy_BkPosition::SetNamedPosition(const Cy_XString& text, int vertical, const Cy_XString& separators)
{
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separators, true, true, parts);
    if (vertical)
        SetDefaultPosition2();
    else
        SetDefaultPosition1();
    if (count >= 1) {
        const Cy_StyleEnumInfo& table = vertical == 1 ? g_Enum_BkPositionVert : g_Enum_BkPositionHorz;
        const int index = table.Find(parts.GetAt(0));
        if (index >= 0)
            SetAxis(vertical == 0 || count >= 2 ? 0 : 1, ClampPosition(table.GetAt(index)->value), Cy_XString("%"),
                    KindKeyword);
    }
    if (count >= 2) {
        SetDefaultPosition2();
        const int index = g_Enum_BkPositionVert.Find(parts.GetAt(1));
        if (index >= 0)
            SetAxis(1, ClampPosition(g_Enum_BkPositionVert.GetAt(index)->value), Cy_XString("%"), KindKeyword);
    }
    return IsAxisSet(vertical) ? 1 : 0;
}

namespace {

// "<number><unit>": the number up to the last digit and the trimmed rest;
// false when the part has no digit.
bool SplitValue(const Cy_XString& part, int32_t& number, Cy_XString& unit)
{
    const char* p = part.GetString();
    int last = -1;
    for (int i = part.GetLength() - 1; i >= 0 && last < 0; --i)
        if (IsDigit(p[i]))
            last = i;
    if (last < 0)
        return false;
    number = CyStyleTextToInt32(part.Left(last + 1));
    unit = part.Mid(last + 1);
    unit.Trim();
    return true;
}

}  // namespace

int Cy_BkPosition::SetValuePosition(const Cy_XString& text, int vertical, const Cy_XString& separators)
{
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separators, true, true, parts);
    if (count == 0)
        return 0;
    if (vertical)
        SetDefaultPosition2();
    else
        SetDefaultPosition1();
    int32_t number = 0;
    Cy_XString unit;
    if (SplitValue(parts.GetAt(0), number, unit))
        SetAxis(vertical == 0 || count >= 2 ? 0 : 1, ClampPosition(number), unit, KindNumber);
    if (count >= 2) {
        SetDefaultPosition2();
        if (SplitValue(parts.GetAt(1), number, unit))
            SetAxis(1, ClampPosition(number), unit, KindNumber);
    }
    return IsAxisSet(vertical) ? 1 : 0;
}

int32_t Cy_BkPosition::LoadAxis(const Cy_XString& text, const Cy_XString& separator, int vertical)
{
    Cy_XString trimmed(text);
    trimmed.Trim();
    Cy_XString separators(" ");
    if (separator != " ")
        separators += separator;
    if (!trimmed.IsEmpty()
        && (SetNamedPosition(trimmed, vertical, separators) || SetValuePosition(trimmed, vertical, separators)))
        return 0;
    if (vertical)
        SetDefaultPosition2();
    else
        SetDefaultPosition1();
    return -1;
}

int32_t Cy_BkPosition::Load(const Cy_XString& text, const Cy_XString& separator)
{
    return LoadAxis(text, separator, 0);
}

int32_t Cy_BkPosition::Load2(const Cy_XString& text, Cy_XString separator)
{
    return LoadAxis(text, separator, 1);
}

int Cy_BkPosition::GetNamedPosition(Cy_XString& out, int vertical) const
{
    const int16_t kind = vertical ? m_vKind : m_hKind;
    const Cy_StyleEnumInfo& table = vertical ? g_Enum_BkPositionVert : g_Enum_BkPositionHorz;
    out = kind >= KindKeyword ? Cy_XString(table.ConvToName(vertical ? m_vValue : m_hValue)) : Cy_XString();
    return 1;
}

int Cy_BkPosition::GetValuePosition(Cy_XString& out, int vertical) const
{
    out = "";
    if ((vertical ? m_vKind : m_hKind) != KindNumber)
        return 1;
    Cy_XString text;
    text.Format("%d", int(vertical ? m_vValue : m_hValue));
    text += vertical ? m_vUnit : m_hUnit;
    out = text;
    return 1;
}

void Cy_BkPosition::AxisText(Cy_XString& out, int vertical) const
{
    if ((vertical ? m_vKind : m_hKind) >= KindKeyword)
        GetNamedPosition(out, vertical);
    else
        GetValuePosition(out, vertical);
}

int32_t Cy_BkPosition::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString horizontal;
    Cy_XString vertical;
    AxisText(horizontal, 0);
    AxisText(vertical, 1);
    if (horizontal.IsEmpty()) {
        out = vertical;
        return 0;
    }
    Cy_XString text = horizontal;
    text += separator;
    text += vertical;
    out = text;
    return 0;
}

int Cy_BkPosition::GetValueAlign() const
{
    const int across = m_hValue == 0 ? 0 : m_hValue == 100 ? 8 : 4;
    const int down = m_vValue == 0 ? 0 : m_vValue == 100 ? 2 : 1;
    return across + down;
}

// --- Cy_BackGround -----------------------------------------------------------------

Cy_BackGround::Cy_BackGround(Cy_Object* owner)
    : m_color(new Cy_Color),
      m_image(new Cy_Picture),
      m_repeat(new Cy_Enum),
      m_clientOnly(new Cy_Boolean),
      m_attachment(new Cy_Enum),
      m_position(new Cy_BkPosition),
      m_imageEdge(new Cy_Scalar2),
      m_owner(owner)
{
    if (m_color)
        m_color->Init(0xFFFFFFFFu);
    if (m_image) {
        m_image->Init(Cy_XString(), nullptr);
        m_image->SetTargetComp(owner);
    }
    if (m_repeat)
        m_repeat->Init(&g_Enum_BackgroundRepeat, Cy_XString("no-repeat"));
    if (m_clientOnly)
        m_clientOnly->Init();
    if (m_attachment)
        m_attachment->Init(&g_Enum_BackgroundAttachment, Cy_XString("fixed"));
    if (m_position)
        m_position->Init();
    if (m_imageEdge)
        m_imageEdge->Init();
    SetDefault();
}

Cy_BackGround::~Cy_BackGround() = default;

void Cy_BackGround::OnDestroy()
{
    CyDropStylePart(m_color);
    CyDropStylePart(m_image);
    CyDropStylePart(m_repeat);
    CyDropStylePart(m_clientOnly);
    CyDropStylePart(m_attachment);
    CyDropStylePart(m_position);
    CyDropStylePart(m_imageEdge);
    CyNoteStyleValueChange();
}

void Cy_BackGround::Init()
{
    SetDefault();
}

void Cy_BackGround::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_BackGround::Init(const Cy_XString& text, Cy_Object* target)
{
    if (m_image)
        m_image->SetTargetComp(target);
    Load(text);
}

void Cy_BackGround::SetDefault()
{
    Cy_PropertyValue_Interface* parts[] = {m_color, m_image, m_repeat, m_clientOnly, m_attachment, m_position,
                                           m_imageEdge};
    for (Cy_PropertyValue_Interface* part : parts)
        if (part)
            part->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_BackGround::ChkDefault() const
{
    return CyStylePartAtDefault<Cy_Color>(m_color) && CyStylePartAtDefault<Cy_Picture>(m_image) &&
                   CyStylePartAtDefault<Cy_Scalar2>(m_imageEdge) && CyStylePartAtDefault<Cy_Enum>(m_repeat) &&
                   CyStylePartAtDefault<Cy_Boolean>(m_clientOnly) &&
                   CyStylePartAtDefault<Cy_BkPosition>(m_position) && CyStylePartAtDefault<Cy_Enum>(m_attachment)
               ? 1
               : 0;
}

bool Cy_BackGround::IsClientOnly() const
{
    if (!m_clientOnly)
        return false;
    const Cy_Variant& value = m_clientOnly->GetValue();
    return value.GetTag() == CY_VT_BOOLEAN && value.ToBoolean();
}

// The parts are told apart by content; a backslash is an ordinary
// character here, so Windows paths inside URL('...') survive.
int32_t Cy_BackGround::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    if (text.IsEmpty()) {
        SetDefault();
        return 0;
    }
    SetDefault();
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return -1;
    if (!m_color || !m_image || !m_repeat || !m_clientOnly || !m_attachment || !m_position || !m_imageEdge)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, false, false, parts);
    if (count == 0)
        return -1;
    bool color = false, repeat = false, clientOnly = false, attachment = false, image = false, edge = false,
         horizontal = false, vertical = false;
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        part.Trim();
        if (!color && m_color->Load(part) == 0)
            color = true;
        else if (!repeat && g_Enum_BackgroundRepeat.Find(part) >= 0)
            repeat = m_repeat->SetEnum(part) >= 0;
        else if (!clientOnly && part.CompareNoCase("clientonly") == 0) {
            m_clientOnly->Init(1);
            clientOnly = true;
        } else if (!attachment && g_Enum_BackgroundAttachment.Find(part) >= 0)
            attachment = m_attachment->SetEnum(part) >= 0;
        else if (!image && part.GetLength() > 4 && part.Left(3).CompareNoCase("URL") == 0) {
            m_image->Load(part);
            image = true;
        } else if (!edge && m_imageEdge->Load2(part, Cy_XString(",")) == 0)
            edge = true;
        else if (!horizontal && m_position->Load(part) == 0)
            horizontal = true;
        else if (!vertical && m_position->Load2(part, Cy_XString(" ")) == 0)
            vertical = true;
    }
    return 0;
}

int32_t Cy_BackGround::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text;
    auto append = [&](const Cy_XString& part) {
        if (part.IsEmpty())
            return;
        text += part;
        text += separator;
    };
    append(CyStylePartText(m_color));
    append(CyStylePartText(m_image));
    append(CyStylePartText(m_repeat));
    if (IsClientOnly())
        append(Cy_XString("clientonly"));
    append(CyStylePartText(m_attachment));
    if (m_imageEdge) {
        // An edge is told apart by its comma; with one number set it is
        // written with both, so that it reads back as an edge.
        const Cy_XString comma(",");
        Cy_XString edge;
        m_imageEdge->Save(edge, comma);
        if (!edge.IsEmpty() && edge.Find(",") < 0)
            m_imageEdge->SaveAll(edge, comma);
        append(edge);
    }
    if (m_position) {
        Cy_XString position;
        m_position->Save(position, separator);
        text += position;
    }
    text.Trim();
    out = text;
    return 0;
}

// The image is read for the run base: a new one may change which image
// the background shows.
void Cy_BackGround::SetRunBaseObject(Cy_Object* base)
{
    if (m_image)
        m_image->SetRunBaseObject(base);
    CyNoteStyleValueChange();
}

void Cy_BackGround::GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const
{
    if (name == "imageedge")
        out = ",";
}

Cy_Object* Cy_BackGround::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_BackGround::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int32_t Cy_BackGround::Loaded(int32_t result)
{
    if (result != 0) {
        // A part that rejects a text may still have been reset by it.
        CyNoteStyleValueChange();
        return CY_STYLE_E_BADVALUE;
    }
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_BackGround::set_color(const Cy_Variant& value)
{
    return Loaded(m_color ? m_color->Load(CyStyleVariantText(value)) : -1);
}

int32_t Cy_BackGround::set_image(const Cy_Variant& value)
{
    if (!m_image)
        return CY_STYLE_E_BADVALUE;
    Cy_Object* object = value.ToObject();
    if (object && object->IsInstanceOf(Cy_Image::_TypeCode())) {
        m_image->SetImageObject(Cy_ImagePtr(static_cast<Cy_Image*>(object)));
        return Loaded(0);
    }
    return Loaded(m_image->Load(CyStyleVariantText(value)));
}

int32_t Cy_BackGround::set_repeat(const Cy_Variant& value)
{
    return Loaded(m_repeat ? m_repeat->Load(CyStyleVariantText(value)) : -1);
}

int32_t Cy_BackGround::set_imageedge(const Cy_Variant& value)
{
    Cy_XString separator(" ");
    GetDilimiterStr(Cy_XString("imageedge"), separator);
    return Loaded(m_imageEdge ? m_imageEdge->Load(CyStyleVariantText(value), separator) : -1);
}

int32_t Cy_BackGround::set_position(const Cy_Variant& value)
{
    return Loaded(m_position ? m_position->Load(CyStyleVariantText(value)) : -1);
}

int32_t Cy_BackGround::set_clientonly(const Cy_Variant& value)
{
    return Loaded(m_clientOnly ? m_clientOnly->Load(CyStyleVariantText(value)) : -1);
}

int32_t Cy_BackGround::set_attachment(const Cy_Variant& value)
{
    return Loaded(m_attachment ? m_attachment->Load(CyStyleVariantText(value)) : -1);
}

CY_PUBLISH_CLASS(Style, 4, "Background", Cy_BackGround, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 6, "BkPosition", Cy_BkPosition, 0x11, CY_CLASSGROUP_STYLEVALUE)

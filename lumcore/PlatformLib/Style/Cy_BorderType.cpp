// The border-corner value.
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/object/Cy_ScriptRows.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_BorderType, Cy_PropertyValue_Interface)

namespace {

const Cy_StyleEnumInfo g_Enum_BorderCorner{{"normal", -1, 0}, {"round", 0, 0}};

const char* const kCornerNames[4] = {"lefttop", "righttop", "leftbottom", "rightbottom"};

// Every part change asks for a repaint of this kind.
constexpr int kRedrawKind = 32;

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

bool IsTrue(const Cy_Boolean* corner)
{
    if (!corner)
        return false;
    const Cy_Variant& value = corner->GetValue();
    return value.GetTag() == CY_VT_BOOLEAN && value.GetInt32Raw() != 0;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_BorderType> {
    using B = Cy_BorderType;
    template <auto Part>
    static constexpr _MAP_OBJPROP_INFO PartRow(const char* name, int32_t typeCode, const void* table,
                                               const char* defaultText, const char* helpText)
    {
        return CyStylePropRow<CyRead<&B::GetPart, Part>, CyWrite<&B::SetPart, Part>>(name, typeCode, table, defaultText,
                                                                                     helpText);
    }
    static const _MAP_OBJPROP_INFO properties[7];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_BorderType>::properties[7] = {
    PartRow<&B::m_type>("type", 21, &g_Enum_BorderCorner, "0", "type Property"),
    PartRow<&B::m_radiusX>("radiusx", 0, &g_Unit_Size, "0", "radiusx Property"),
    PartRow<&B::m_radiusY>("radiusy", 0, &g_Unit_Size, "0", "radiusy Property"),
    PartRow<CyField<&B::m_corners, 0>>("lefttop", 2, nullptr, "", "lefttop Property"),
    PartRow<CyField<&B::m_corners, 1>>("righttop", 2, nullptr, "", "rightop Property"),
    PartRow<CyField<&B::m_corners, 2>>("leftbottom", 2, nullptr, "", "leftbottom Property"),
    PartRow<CyField<&B::m_corners, 3>>("rightbottom", 2, nullptr, "", "rightbottom Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_BorderType, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_BorderType>::properties,
                         kNoMethods)

Cy_BorderType::Cy_BorderType(Cy_Object* owner)
    : m_type(new Cy_Enum(nullptr, &g_Enum_BorderCorner)),
      m_radiusX(new Cy_Scalar),
      m_radiusY(new Cy_Scalar),
      m_owner(owner)
{
    for (auto& corner : m_corners)
        corner = new Cy_Boolean;
}

Cy_BorderType::~Cy_BorderType() = default;

void Cy_BorderType::OnDestroy()
{
    CyDropStylePart(m_type);
    CyDropStylePart(m_radiusX);
    CyDropStylePart(m_radiusY);
    for (auto& corner : m_corners)
        CyDropStylePart(corner);
    CyNoteStyleValueChange();
}

void Cy_BorderType::ClearObject()
{
    m_type.Release();
    m_radiusX.Release();
    m_radiusY.Release();
    for (auto& corner : m_corners)
        corner.Release();
    SetClassObjectBase(nullptr);
    CyNoteStyleValueChange();
}

Cy_Boolean* Cy_BorderType::GetCorner(int corner) const
{
    return corner >= 0 && corner < 4 ? m_corners[corner].Get() : nullptr;
}

void Cy_BorderType::Init()
{
    SetDefault();
}

void Cy_BorderType::SetDefault()
{
    const Cy_PropertyValue_Interface* parts[] = {m_type, m_radiusX, m_radiusY, m_corners[0],
                                                 m_corners[1], m_corners[2], m_corners[3]};
    for (const Cy_PropertyValue_Interface* part : parts)
        if (part)
            const_cast<Cy_PropertyValue_Interface*>(part)->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_BorderType::ChkDefault() const
{
    if (!CyStylePartAtDefault<Cy_Enum>(m_type) || !CyStylePartAtDefault<Cy_Scalar>(m_radiusX) ||
        !CyStylePartAtDefault<Cy_Scalar>(m_radiusY))
        return 0;
    for (const Cy_ObjectPtrT<Cy_Boolean>& corner : m_corners)
        if (!CyStylePartAtDefault<Cy_Boolean>(corner))
            return 0;
    return 1;
}

int32_t Cy_BorderType::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    SetDefault();
    if (text.IsEmpty())
        return 0;
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty() || !m_type || !m_radiusX || !m_radiusY)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, false, false, parts);
    if (count == 0)
        return -1;
    bool type = false;
    bool radiusX = false;
    bool radiusY = false;
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        part.Trim();
        if (!type && m_type->Load(part) == 0) {
            type = true;
            continue;
        }
        if (!radiusX && m_radiusX->Load(part) == 0) {
            radiusX = true;
            continue;
        }
        if (!radiusY && m_radiusY->Load(part) == 0) {
            radiusY = true;
            continue;
        }
        for (int corner = 0; corner < 4; ++corner)
            if (m_corners[corner] && part.CompareNoCase(kCornerNames[corner]) == 0)
                m_corners[corner]->Init(1);
    }
    return 0;
}

// A radius that failed to read is null rather than default; it prints
// nothing and takes the fallback too.
int32_t Cy_BorderType::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    const Cy_XString type = CyStylePartText(m_type);
    const Cy_XString radiusX = CyStylePartText(m_radiusX);
    const Cy_XString radiusY = CyStylePartText(m_radiusY);
    Cy_XString text = type.IsEmpty() ? Cy_XString("normal") : type;
    text += separator;
    text += radiusX.IsEmpty() ? Cy_XString("0") : radiusX;
    text += separator;
    text += radiusY.IsEmpty() ? Cy_XString("0") : radiusY;
    text += separator;
    for (int corner = 0; corner < 4; ++corner) {
        if (IsTrue(m_corners[corner])) {
            text += separator;
            text += kCornerNames[corner];
        }
    }
    out = text;
    return 0;
}

EnumPropEnable Cy_BorderType::CheckPropEnable(const Cy_XString& name)
{
    if (name != "radiusx" && name != "radiusy")
        return 0;
    const int value = m_type ? m_type->GetCurValue() : -1;
    return value == 11 || value == 12 || value == -1 ? 1 : 0;
}

Cy_Object* Cy_BorderType::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

void Cy_BorderType::Init(const Cy_StyleEnumInfo* table, const Cy_XString& text)
{
    if (m_type)
        m_type->Init(table, text);
    Load(text);
}

void Cy_BorderType::Init(const Cy_XString& text)
{
    Load(text);
}

int32_t Cy_BorderType::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int32_t Cy_BorderType::SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value)
{
    if (!part)
        return CY_STYLE_E_BADVALUE;
    if (part->Load(CyStyleVariantText(value)) != 0) {
        // A part that rejects a text may still have been reset by it.
        CyNoteStyleValueChange();
        return CY_STYLE_E_BADVALUE;
    }
    SubPropertyRedraw(kRedrawKind);
    return 0;
}

int32_t Cy_BorderType::GetPart(const Cy_Object* part, Cy_Variant& out) const
{
    out.SetObject(part, 0);
    return 0;
}

CY_PUBLISH_CLASS(Style, 11, "BorderType", Cy_BorderType, 0x11, CY_CLASSGROUP_STYLEVALUE)

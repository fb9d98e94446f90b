// The path data value.
#include "lumcore/PlatformLib/Style/Cy_PathData.h"


#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <span>

CY_IMPLEMENT_STYLE_VALUE(Cy_PathData, Cy_PropertyValue_Interface)

namespace {

// A script argument of the wrong class.
constexpr int32_t kWrongArgumentClass = 0x05000001;

constexpr _MAP_OBJMETHOD_INFO kPathDataMethods[] = {
    CyMethodRow<&Cy_PathData::method_getPathData>("getPathData", "getPathData()"),
    CyMethodRow<&Cy_PathData::method_setPathData>("setPathData", "setPathData(pathdata)", 0, 1),
};

constexpr std::span<const _MAP_OBJPROP_INFO> kNoProperties{};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_PathData, Cy_PropertyValue_Interface, kNoProperties, kPathDataMethods)

Cy_PathData::Cy_PathData(Cy_Object* owner) : m_owner(owner)
{
    EnsurePath();
}

Cy_PathData::~Cy_PathData() = default;

Cy_GraphicPathData* Cy_PathData::EnsurePath()
{
    if (!m_path) {
        m_path = new Cy_GraphicPathData;
        if (m_path)
            m_path->SetValue(Cy_XString());
    }
    return m_path.Get();
}

void Cy_PathData::Init()
{
    SetDefault();
}

void Cy_PathData::SetDefault()
{
    if (m_path)
        m_path->SetValue(Cy_XString());
    CyNoteStyleValueChange();
}

int Cy_PathData::ChkDefault() const
{
    return m_path && m_path->Count() == 0 ? 1 : 0;
}

int32_t Cy_PathData::Load(const Cy_XString& text, const Cy_XString& separator)
{
    Cy_GraphicPathData* path = EnsurePath();
    const int32_t result = path ? path->Load(text, separator) : -1;
    CyNoteStyleValueChange();
    return result;
}

int32_t Cy_PathData::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (m_path)
        m_path->Save(out, separator);
    return 0;
}

Cy_Object* Cy_PathData::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_PathData::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

void Cy_PathData::SetValue(const Cy_XString& text)
{
    if (Cy_GraphicPathData* path = EnsurePath())
        path->Load(text, Cy_XString(" "));
    CyNoteStyleValueChange();
}

void Cy_PathData::SetPathObject(Cy_GraphicPathData* other)
{
    const Cy_StyleValueWrite write;
    if (!other) {
        m_path.Release();
        return;
    }
    if (other == m_path.Get())
        return;
    if (Cy_GraphicPathData* path = EnsurePath())
        path->SetValue(other->GetValue());
}

int32_t Cy_PathData::method_getPathData(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetObject(m_path.Get(), 0);
    return 0;
}

int32_t Cy_PathData::method_setPathData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_Object* object = args[0].ToObject();
    if (!object || !object->IsInstanceOf(Cy_GraphicPathData::_TypeCode()))
        return kWrongArgumentClass;
    m_path = static_cast<Cy_GraphicPathData*>(object);
    SubPropertyRedraw(1);
    result.SetBoolean(1);
    return 0;
}

CY_PUBLISH_CLASS(Style, 23, "PathData", Cy_PathData, 0, CY_CLASSGROUP_STYLEVALUE)

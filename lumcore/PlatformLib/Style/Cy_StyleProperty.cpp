// The style value holder.
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"

Cy_StyleProperty::~Cy_StyleProperty() = default;

void Cy_StyleProperty::Destroy()
{
    m_object.Release();
}

void Cy_StyleProperty::SetNull()
{
    m_object.Release();
}

Cy_Object* Cy_StyleProperty::InitNewObject(Cy_VisualObject*, Cy_PropertyValue_Interface* value)
{
    if (value)
        m_object = value;
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitNewObject(Cy_VisualObject*, const Cy_XString& typeName)
{
    const int32_t index = GetStyleInnerClassIdx(typeName.GetString());
    if (index < 0)
        return nullptr;
    Cy_ClassObjectBase* classObject = GetStyleInnerClass(index);
    Cy_Object* value = classObject ? classObject->CreateInstanceObject() : nullptr;
    if (!value)
        return nullptr;
    m_object = value;
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitRefObject(Cy_VisualObject*, Cy_Object* object)
{
    m_object = object;
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitRefComponent(Cy_VisualObject* component)
{
    m_refComponent = component;
    return m_object.Get();
}

int32_t Cy_StyleProperty::SetValue(const Cy_Variant& value)
{
    Cy_PropertyValue_Interface* held = GetPropertyValueObjPtr();
    if (!held)
        return -1;
    return held->Load(CyDecodeXml(CyStyleVariantText(value)));
}

Cy_PropertyValue_Interface* Cy_StyleProperty::GetPropertyValueObjPtr() const
{
    Cy_Object* object = m_object.Get();
    return object && object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode())
               ? static_cast<Cy_PropertyValue_Interface*>(object)
               : nullptr;
}

// The visual object's accessibility: the accessibility property and the
// answers an object gives the assistive technology before a component
// overrides them.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"

#include "lumbase/value/Cy_Variant.h"

int32_t Cy_VisualObject::get_accessibility(Cy_Variant& out)
{
    if (!m_accessibility)
        m_accessibility = new Cy_Accessibility(this);
    out.SetObject(m_accessibility.Get(), 0);
    return 0;
}

int32_t Cy_VisualObject::set_accessibility(const Cy_Variant& value)
{
    if (value.IsNull()) {
        m_accessibility.Release();
        return 0;
    }
    if (!m_accessibility)
        m_accessibility = new Cy_Accessibility(this);
    if (m_accessibility)
        m_accessibility->Load(CyStyleVariantText(value));
    return 0;
}

int Cy_VisualObject::GetAccessibleRole(int)
{
    return 10;
}

int Cy_VisualObject::GetAccessibleChildCount()
{
    return 0;
}

Cy_Accessible* Cy_VisualObject::GetAccessibleChild(int)
{
    return nullptr;
}

int Cy_VisualObject::FindAccessibleChild(Cy_Object*)
{
    return -1;
}

int Cy_VisualObject::GetAccessibleState(int)
{
    return 0;
}

int Cy_VisualObject::AccessibleHitTest(int, int)
{
    return 0;
}

int Cy_VisualObject::GetAccessibleInfo(int, int, Cy_XString& text)
{
    text.Set("");
    return 0;
}

int Cy_VisualObject::GetAccessibleSelection(Cy_VariantArray&)
{
    return -2;
}

int Cy_VisualObject::AccessibleSelect(int, int)
{
    return -2;
}

int Cy_VisualObject::AccessibleFocus(int)
{
    return -2;
}

int Cy_VisualObject::AccessibleDoDefaultAction(int)
{
    return -2;
}

int Cy_VisualObject::GetAccessibleDefaultAction(int, Cy_XString&)
{
    return -2;
}

Cy_XString Cy_VisualObject::GetAccessibleValue(int)
{
    return Cy_XString();
}

Cy_XString Cy_VisualObject::GetAccessibleText(int)
{
    return Cy_XString();
}

Cy_XString Cy_VisualObject::GetAccessibleName(int child)
{
    return GetAccessibleText(child);
}

Cy_XString Cy_VisualObject::GetAccessibleDescription(int)
{
    return Cy_XString();
}

Cy_XString Cy_VisualObject::GetAccessibleLabel(int)
{
    return Cy_XString();
}

int Cy_VisualObject::AccessibleLocation(int, Cy_Rect&)
{
    return -2;
}

void Cy_VisualObject::NotifyEvent(uint32_t, int) {}

Cy_Object* Cy_VisualObject::GetAccessibleParent()
{
    return nullptr;
}

int Cy_VisualObject::GetAccessibleEnable()
{
    return 1;
}

Cy_XString Cy_VisualObject::GetParentAccessibleName()
{
    Cy_VisualObject* parent = GetParentVisualObject();
    return parent ? parent->OnRequestParentAccessibleName(this) : Cy_XString();
}

Cy_XString Cy_VisualObject::OnRequestParentAccessibleName(Cy_VisualObject*)
{
    return Cy_XString();
}

Cy_VisualObject* Cy_VisualObject::GetParentVisualBase()
{
    return nullptr;
}

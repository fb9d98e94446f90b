// The visual object's accessibility property.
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

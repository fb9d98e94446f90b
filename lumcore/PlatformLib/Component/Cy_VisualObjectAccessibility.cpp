// The visual object's accessibility: the accessibility property and the
// answers an object gives the assistive technology before a component
// overrides them.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

// The value object is created on the first read and kept in m_accessibility, so later reads hand
// out the same one. An object created only by reading stays empty, and GetAccessibilityValue
// treats it as no value.
int32_t Cy_VisualObject::get_accessibility(Cy_Variant& out)
{
    if (m_accessibility.IsNull())
        (void)m_accessibility.InitNewObject(this, new Cy_Accessibility(this));
    out.SetObject(m_accessibility.GetObject(), 0);
    return 0;
}

int32_t Cy_VisualObject::set_accessibility(const Cy_Variant& value)
{
    // Null drops the object altogether, while any other value is loaded as text into the object
    // already held, which is created first when there is none.
    if (value.IsNull()) {
        m_accessibility.SetNull();
        return 0;
    }
    if (m_accessibility.IsNull())
        (void)m_accessibility.InitNewObject(this, new Cy_Accessibility(this));
    if (Cy_Object* held = m_accessibility.GetObject()) {
        (void)held->Load(CyStyleVariantText(value));
        // Loaded in place: whether the component and those below it are
        // exposed is a kept answer, and the change must reach it.
        const Cy_PropertyValue_Interface* shared = m_accessibility.GetPropertyValueObjPtr();
        // The own style stamp is named only when a value object exists and no other holder shares
        // it. Otherwise nullptr goes out, because the change is not confined to this object.
        CyNoteStyleChangeOf(shared && !shared->IsSharedByHolders() ? &StyleStamp() : nullptr);
    }
    return 0;
}

Cy_Accessibility* Cy_VisualObject::GetAccessibilityValue()
{
    // Reading the property makes an empty value, which counts as none. Every
    // focus change asks this along the parents: the name is made once.
    static const Cy_XString name("accessibility");
    // The pseudo is fixed at 0, so the answer does not follow the object's current pseudo. The
    // search covers a referred object and the current style, not just what the property itself
    // holds.
    Cy_Variant out;
    (void)GetStyleValue(m_accessibility, name, out, 0, nullptr);
    Cy_Object* value = out.ToObject();
    // The type test must come before the cast below, since the lookup gives back a plain
    // Cy_Object.
    if (!CyIsStyleValueSet(value) || !value->IsInstanceOf(Cy_Accessibility::_TypeCode()))
        return nullptr;
    return static_cast<Cy_Accessibility*>(value);
}

// A non-null result carries a reference the caller must release, as NotifyEvent and
// GetAccessibleParent do. Null means that accessibility is switched off or that no accessible
// could be made.
Cy_Accessible* Cy_VisualObject::GetAccessible()
{
    // The application's setting counts once a definition has created it.
    if (Cy_Component* component = GetComponent()) {
        if (const Cy_AppSettings* settings = Cy_AppSettingsOf(component->GetPlatformGlobal())) {
            Cy_Variant enabled;
            // Only a setting that was read, is not empty and converts to false switches
            // accessibility off. A missing or empty setting leaves it on.
            if (settings->ReadApplicationSetting("enableaccessibility", enabled) == 0 && !enabled.IsEmptyOrNull() &&
                !enabled.ToBoolean())
                return nullptr;
        }
    }
    Cy_Accessible* accessible = MakeAccessible();
    if (accessible)
        accessible->AddRef();
    return accessible;
}

Cy_Accessible* Cy_VisualObject::MakeAccessible()
{
    // The accessible is made once and reused. No reference is added for the caller here;
    // GetAccessible does that.
    if (!m_accessible)
        m_accessible = CyCreateWinAccessible(this);
    return m_accessible;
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

int Cy_VisualObject::GetAccessibleInfo(int kind, int child, Cy_XString& text)
{
    // The text is cleared first, so a disabled object or an unknown kind gives an empty text along
    // with the same 0 as a successful answer.
    text.Set("");
    if (GetAccessibleEnable() == 0)
        return 0;
    switch (kind) {
    case 1: text = GetAccessibleValue(child); break;
    case 2: text = GetAccessibleDescription(child); break;
    case 3: text = GetAccessibleName(child); break;
    default: break;
    }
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
    Cy_Variant tooltip;
    // A failed read counts the same as an empty tooltip.
    if (GetProperty(Cy_XString("tooltiptext"), tooltip) != 0)
        return Cy_XString();
    return tooltip.IsEmptyOrNull() ? Cy_XString() : tooltip.ToString();
}

// The label wins over the tooltip: with label "Save" and tooltip "Save the file" the name is
// "Save", and with an empty label it is "Save the file".
Cy_XString Cy_VisualObject::GetAccessibleName(int child)
{
    if (const Cy_Accessibility* value = GetAccessibilityValue()) {
        Cy_XString label = value->GetLabel();
        if (!label.IsEmpty())
            return label;
    }
    return GetAccessibleText(child);
}

Cy_XString Cy_VisualObject::GetAccessibleDescription(int)
{
    // Unlike the name, the description has no fallback to the tooltip.
    const Cy_Accessibility* value = GetAccessibilityValue();
    return value ? value->GetDescription(0) : Cy_XString();
}

Cy_XString Cy_VisualObject::GetAccessibleLabel(int)
{
    return Cy_XString();
}

int Cy_VisualObject::AccessibleLocation(int, Cy_Rect&)
{
    return -2;
}

void Cy_VisualObject::NotifyEvent(uint32_t event, int child)
{
    // With accessibility switched off there is no accessible, and the event is dropped silently.
    Cy_Accessible* accessible = GetAccessible();
    if (!accessible)
        return;
    accessible->NotifyEvent(event, child);
    accessible->Release();
}

Cy_Object* Cy_VisualObject::GetAccessibleParent()
{
    Cy_Accessible* accessible = GetAccessible();
    if (!accessible)
        return nullptr;
    Cy_Accessible* parent = accessible->GetParent();
    // This gives back only the reference GetAccessible added. The parent is passed on just as
    // GetParent returned it.
    accessible->Release();
    return parent;
}

// Without a set accessibility value the object counts as enabled. A description level of 0
// disables it even when the value's own enable flag is on.
int Cy_VisualObject::GetAccessibleEnable()
{
    const Cy_Accessibility* value = GetAccessibilityValue();
    if (!value)
        return 1;
    if (value->GetDescLevel() == 0)
        return 0;
    return value->GetEnable();
}

Cy_XString Cy_VisualObject::GetParentAccessibleName()
{
    // The parent decides which name it lends and learns which child asks; without a parent the
    // name is empty.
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

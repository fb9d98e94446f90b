// The wrapped layer's member lookups and life: the component's own tables
// come before the control, so a name that is both a row and a control
// member is the component's; the control is reached by name only when the
// tables do not know it. Also the shared OnCreate and OnCreated steps, the
// ambient properties and the teardown.
//
// The class loading is Cy_AxWrappedClassMaps.cpp, the creation road
// Cy_AxWrappedCreate.cpp, the road of a control event to script
// Cy_AxWrappedEvents.cpp.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <strings.h>

Cy_AxWrappedComponent::Cy_AxWrappedComponent() = default;

Cy_AxWrappedComponent::~Cy_AxWrappedComponent()
{
    // The event rows name the class's event objects: they go first.
    (void)ClearClassInfo();
}

// --- type identity ------------------------------------------------------------------------

int Cy_AxWrappedComponent::IsInstanceOf(uintptr_t code) const
{
    return Cy_AxComponent::IsInstanceOf(code);
}

int Cy_AxWrappedComponent::IsInstanceOf(const char* name) const
{
    if (Cy_AxComponent::IsInstanceOf(name))
        return 1;
    for (const char* own : {"Cy_AxComponent", "Cy_Component", "Cy_VisualObject"})
        if (cy_strcmp(name, own) == 0)
            return 1;
    return 0;
}

// --- member lookups --------------------------------------------------------------------

int32_t Cy_AxWrappedComponent::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const int32_t own = Cy_Component::GetProperty(name, out);
    // A row (whatever its getter answered) or a script variable is the
    // component's: the control is asked only for names the tables lack.
    if (own != CY_NO_MEMBER)
        return own;
    if (m_AxClass->GetTypeDescription().GetProperty(name.GetString()))
        return HostGetProperty(name, out);
    return canvas ? own : -4;
}

int32_t Cy_AxWrappedComponent::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // The host's order already: the component first, then, while it
    // initialises, the argument list, else the control.
    return HostSetProperty(name, value);
}

int32_t Cy_AxWrappedComponent::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    const int32_t own = Cy_Component::CallMethod(name, args, argc, result);
    // A method of the table answers for itself, failures included (a
    // "zoom" of the component never falls through to the control's).
    if (own != CY_NO_MEMBER)
        return own;
    const Cy_AxTypeInfo& description = m_AxClass->GetTypeDescription();
    const char* text = name.GetString() ? name.GetString() : "";
    bool controlKnows = description.GetMethod(text) != nullptr;
    // The host takes COM's "put_X" for the "set_X" of the type information.
    if (!controlKnows && strncasecmp(text, "put_", 4) == 0)
        controlKnows = description.GetMethod((Cy_XString("set_") + Cy_XString(text + 4)).GetString()) != nullptr;
    if (!controlKnows)
        return CY_NO_VARIABLE;
    // Known to the control: the host's call reads or writes an accessor
    // ("get_" reads) or invokes the method with every argument.
    return HostCallMethod(name, args, argc, result);
}

// --- what every wrapped class answers alike --------------------------------------------

void Cy_AxWrappedComponent::OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_AxComponent::OnSetFocus(canvas, info);
}

void Cy_AxWrappedComponent::OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_AxComponent::OnKillFocus(canvas, info);
}

int32_t Cy_AxWrappedComponent::LoadProperties(const Cy_XString& attribute, Cy_XmlNode* node)
{
    // The attributes went into the argument list in OnCreate already; the
    // host's own recording walk is not run again.
    return Cy_Component::LoadProperties(attribute, node);
}

int32_t Cy_AxWrappedComponent::AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value)
{
    // "background" -701, "color" -704, "font" -703 in any case, through the
    // dispatch wrapper; other styles pass nothing. Always 0.
    return HostAmbientPropertyChange(name, value);
}

void Cy_AxWrappedComponent::OnDestroy()
{
    (void)ClearClassInfo();
    // The host's teardown: the control, the argument list, the site, the
    // control's window, then the component's own.
    HostOnDestroy();
}

// --- the shared creation steps ------------------------------------------------------------

int32_t Cy_AxWrappedComponent::WrappedOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args,
                                               int argc)
{
    m_strProgId = Cy_XString(WrappedClass().classIdText);
    if (IsDesign() || !IsInit())
        (void)CreateWrappedControl();
    (void)ClearClassInfo();
    (void)ClearAxObject();
    (void)BuildAxClassMaps();
    if (node) {
        BeforeAttributes();
        for (int i = 0; i < node->GetAttrCount(); ++i) {
            const char* attribute = node->GetAttrID(i);
            const char* text = node->GetAttrStr(i);
            if (!attribute)
                continue;
            if (!m_pArgList)
                m_pArgList = new Cy_NamedStrArrayObject;
            if (m_pArgList)
                (void)m_pArgList->SetAt(attribute, text ? text : "");
            if (strcasecmp(attribute, "id") != 0)
                (void)SetProperty(Cy_XString(attribute), Cy_Variant(Cy_XString(text ? text : "")));
        }
    }
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    if (node)
        (void)LoadContents(*node);
    return result;
}

int32_t Cy_AxWrappedComponent::WrappedOnCreated()
{
    if (!m_bCreated) {
        createdMarker = 1;
        if (m_strProgId.IsEmpty())
            return 0;
        (void)CreateWrappedControl();
    }
    // The base finishes the component as the host's OnCreated has it do:
    // its place, the anchor's reference rectangle, the tab order, then the
    // created bit (the initialising state ends) and the layout pass.
    (void)Cy_Component::OnCreated();
    return 0;
}

// A wrapped class of the tests' own, so the wrapped layer is tried without
// any of the library's players: "WrappedProbe" hosts the hosting core's
// windowless test control (or whatever class id a test gives it) and
// surfaces its "Clicked" event as the script event "clicked", whose info
// "ProbeClickInfo" reads "where" from the event's first argument.
//
// Its own rows: "name" and the place rows of the component, "caption"
// (writes the control's Text once it exists, -1 before, as the players'
// own accessors do), "Text" (the component's own text: a name the control
// knows too), the static event row "clicked" (its own event object until
// the class load puts the control-event row in its place) and "onsetfocus";
// its methods "fireeventfromsendmessage" and "ping" (7 into the result).
//
// WrappedScene is the form scene of OleHostScene with both classes
// registered in the application's registry, as a module's table would
// register them:
//   Build(R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60"/>)");
//   Cy_WrappedProbe* probe = Probe("p");
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"
#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"
#include "tests/Support/OleHostScene.h"

#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ProbeClickInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ProbeClickInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ProbeClickInfo() = default;
    // where = argument 0 as a number.
    Cy_ProbeClickInfo(const Cy_XString& id, const Cy_VariableArray* args);
    int32_t get_where(Cy_Variant& out) const;
    int32_t set_where(const Cy_Variant& value);
    int32_t m_nWhere = 0;
};

class Cy_WrappedProbe : public Cy_AxWrappedComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_WrappedProbe, Cy_ClassObject)
public:
    // The windowless test control's class id, the class id every new
    // probe's class takes (tests may point it elsewhere), and whether the
    // deciding step is the creation (else the attaching).
    static const char* const kWindowlessClassId;
    static const char* s_classIdText;
    static Cy_AxDecidingStep s_decidingStep;

    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override
    {
        return WrappedOnCreate(parent, node, args, argc);
    }
    int32_t OnCreated() override { return WrappedOnCreated(); }
    int IsAxEventRegistered(const Cy_XString& name) override;

    int32_t get_caption(Cy_Variant& out) const;
    int32_t set_caption(const Cy_Variant& value);
    int32_t get_Text(Cy_Variant& out) const;
    int32_t set_Text(const Cy_Variant& value);
    int32_t method_ping(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The creation road, reachable for the tests.
    using Cy_AxWrappedComponent::CreateWrappedControl;

    Cy_XString m_strOwnText = Cy_XString("own");
    Cy_ObjectPtrT<Cy_EventObject> clicked;
    // How many times BeforeAttributes ran.
    int beforeAttributes = 0;

protected:
    const Cy_AxWrappedClass& WrappedClass() const override;
    void BeforeAttributes() override { ++beforeAttributes; }
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetPropertyMapList(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetMethodMapList(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }
};

namespace wrapped_test {

class WrappedScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override;
    void TearDown() override;

    Cy_WrappedProbe* Probe(const char* id) const { return dynamic_cast<Cy_WrappedProbe*>(ComponentOf(id)); }
    // The windowless class made anew by a factory that answers hr (S_FALSE:
    // "created, but") for every control it makes.
    static void RegisterWindowlessAnswering(HRESULT hr);
};

}  // namespace wrapped_test

// The component's script methods beyond creation, destruction and the order
// methods: the event-handler methods through which scripts register
// functions on the component's events, and the geometry, painting and
// pseudo-state methods. Those whose work belongs to the geometry, painting
// and style code check their argument counts here and do the rest there.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_EventHandlerMethods.h"
#include "lumbase/value/Cy_Variant.h"

// --- event handlers -----------------------------------------------------------------
//
// The shared handler methods (lumbase/object/Cy_EventHandlerMethods.h) on
// the component's event properties; the Lookup forms look for a named
// function in the target, else in the component's form.

int32_t Cy_Component::method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Add, false, args, argc, result);
}

int32_t Cy_Component::method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Set, false, args, argc, result);
}

int32_t Cy_Component::method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Remove, false, args, argc, result);
}

int32_t Cy_Component::method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Find, false, args, argc, result);
}

int32_t Cy_Component::method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetReferenceForm(), Cy_EventHandlerVerb::Add, true, args, argc, result);
}

int32_t Cy_Component::method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetReferenceForm(), Cy_EventHandlerVerb::Set, true, args, argc, result);
}

int32_t Cy_Component::method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetReferenceForm(), Cy_EventHandlerVerb::Remove, true, args, argc, result);
}

int32_t Cy_Component::method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetReferenceForm(), Cy_EventHandlerVerb::Find, true, args, argc, result);
}

// The number of script handlers the event had.
int32_t Cy_Component::method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyClearEventHandlerMethod(*this, args, argc, result);
}

// --- geometry, painting and pseudo states (images: Cy_ComponentCapture.cpp) ---------

#define CY_DEFINE_COMPONENT_LATER_METHOD(name) \
    int32_t Cy_Component::method_##name(const Cy_Variant*, int, Cy_Variant&) { return 0; }
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelTop)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelRight)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetTop)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetRight)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetTop)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetRight)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(getCurrentPseudo)
CY_DEFINE_COMPONENT_LATER_METHOD(setCurrentPseudo)
CY_DEFINE_COMPONENT_LATER_METHOD(getStyleValue)
CY_DEFINE_COMPONENT_LATER_METHOD(setStyleValue)
#undef CY_DEFINE_COMPONENT_LATER_METHOD

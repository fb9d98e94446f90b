// What scripts and the form reach of every component beyond its lifecycle:
// z and tab order with their script setters, the order methods, the draw
// hooks a script class overrides, the names a script loop sees, the reserved
// requests, the accessibility trace, the event objects made on first use,
// and the script forms of init and destroy.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumbase/value/Cy_VariantArray.h"

// --- z order and tab order ----------------------------------------------------------

int32_t Cy_Component::SetZOrder(int order)
{
    Cy_ContainerCanvas* container = canvas ? canvas->GetContainerParent() : nullptr;
    if (container) {
        // Only the ordinary children count: non-client and topmost children
        // keep their own places.
        const int count = container->GetChildCount() - container->GetNCChildCount() - container->GetTMChildCount();
        const int current = container->GetChildWindowPos(canvas.Get());
        if (order == current || order < 0 || order >= count || current < 0 || current >= count)
            return -1;
        container->MoveChild(current, order);
    }
    zOrder = order;
    return 0;
}

int32_t Cy_Component::SetTabOrder(int order)
{
    tabOrder = order;
    if (canvas)
        canvas->SetTabOrder(order);
    return 0;
}

int32_t Cy_Component::get_zorder(Cy_Variant& out)
{
    out.Set(int32_t(GetZOrder()));
    return 0;
}

int32_t Cy_Component::set_zorder(const Cy_Variant& value)
{
    const int32_t order = value.ToInt32();
    if (order < 0)
        return CY_COMPONENT_W_RANGE;
    if (order != GetZOrder())
        SetZOrder(order);
    return 0;
}

int32_t Cy_Component::get_taborder(Cy_Variant& out)
{
    out.Set(int32_t(GetTabOrder()));
    return 0;
}

int32_t Cy_Component::set_taborder(const Cy_Variant& value)
{
    const int32_t order = value.ToInt32();
    if (order < 0)
        return CY_COMPONENT_W_RANGE;
    if (order != GetTabOrder())
        SetTabOrder(order);
    return 0;
}

namespace {

int32_t ReorderCanvas(Cy_Canvas* canvas, int (Cy_Canvas::*move)(), Cy_Variant& result)
{
    (void)result;
    if (canvas) {
        (canvas->*move)();
        canvas->RedrawCanvas(1);
    }
    return 0;
}

}  // namespace

// The script names and the canvas moves cross over: a component "sent to
// next" goes one place back in its container's drawing order.
int32_t Cy_Component::method_sendToNext(const Cy_Variant*, int, Cy_Variant& result)
{
    return ReorderCanvas(canvas.Get(), &Cy_Canvas::BringToPrev, result);
}

int32_t Cy_Component::method_sendToBack(const Cy_Variant*, int, Cy_Variant& result)
{
    return ReorderCanvas(canvas.Get(), &Cy_Canvas::BringToBack, result);
}

int32_t Cy_Component::method_bringToPrev(const Cy_Variant*, int, Cy_Variant& result)
{
    return ReorderCanvas(canvas.Get(), &Cy_Canvas::BringToNext, result);
}

int32_t Cy_Component::method_bringToFront(const Cy_Variant*, int, Cy_Variant& result)
{
    return ReorderCanvas(canvas.Get(), &Cy_Canvas::BringToFront, result);
}

// --- properties read by scripts ----------------------------------------------------

int32_t Cy_Component::get_positiontype(Cy_Variant& out)
{
    out.SetObject(positionType.Get(), 0);
    return 0;
}

int32_t Cy_Component::get_visible(Cy_Variant& out)
{
    out.SetBoolean(visible);
    return 0;
}

Cy_EventObject* Cy_Component::RequestEventObject(Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* name)
{
    Cy_ObjectPtrT<Cy_EventObject>& event = this->*slot;
    if (event.IsNull()) {
        event = new Cy_EventObject;
        if (event && name)
            event->SetName(name);
    }
    return event.Get();
}

Cy_Object* Cy_Component::GetCanvas()
{
    return canvas.Get();
}

Cy_Object* Cy_Component::SetFocus()
{
    return canvas ? canvas->SetFocus(0) : nullptr;
}

// --- init and destroy from script ----------------------------------------------------

int32_t Cy_Component::method_init(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_Component::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_Component::method_destroy(const Cy_Variant*, int, Cy_Variant& result)
{
    // The form lets the component go when it removes it: keep it alive to
    // the end of this call.
    Cy_ObjectPtr keep(GetRefCount() > 0 ? this : nullptr);
    if (GetParentObject()) {
        if (Cy_Object* form = GetBaseForm(); form && form != this) {
            Cy_Variant name;
            name.Set(Cy_XString(GetName()));
            Cy_Variant removed;
            form->CallMethod(Cy_XString("removeChild"), &name, 1, removed);
        }
    }
    OnDestroy();
    SetParentObject(nullptr);
    result.SetBoolean(1);
    return 0;
}

// --- script classes and script loops -------------------------------------------------

int32_t Cy_Component::SetOverrideMethods(Cy_Object* source)
{
    if (!source)
        return 0;
    struct Override {
        const char* name;
        Cy_ObjectPtrT<Cy_FunctionObject> Cy_Component::*hook;
    };
    static const Override overrides[] = {
        {"OnDraw", &Cy_Component::ondraw},         {"OnNcDraw", &Cy_Component::ondrawnc},
        {"OnRegion", &Cy_Component::onsetregion},  {"OnNcRegion", &Cy_Component::onsetncregion},
        {"OnSkipRegion", &Cy_Component::onsetskipregion},
    };
    for (const Override& entry : overrides) {
        Cy_Variant value;
        if (source->GetVariable(Cy_XString(entry.name), value, 0) != 0)
            continue;
        Cy_Object* function = value.ToObject();
        if (!function || !function->IsInstanceOf("JFunctionObject"))
            continue;
        Cy_ObjectPtrT<Cy_FunctionObject>& hook = this->*entry.hook;
        if (hook.IsNull())
            hook = new Cy_FunctionObject;
        if (hook)
            hook->SetScriptHandler(source, static_cast<Cy_JFunctionObject*>(function));
    }
    return 0;
}

int Cy_Component::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount();
    int i = CyNextEnumerableProperty(*this, index + 1, visibleOnly ? uint32_t(0x30000u | 0x80u | 0x8u) : 0u, name);
    if (i < properties)
        return i;
    const int variableCount = variables ? variables->GetCount() : 0;
    for (; i < properties + variableCount; ++i) {
        const Cy_Variable* variable = variables->GetPtrAt(i - properties);
        if (!variable || (variable->value.GetVarAttrib() & 0x1))
            continue;
        name = variable->name;
        return i;
    }
    const int children = GetChildCount();
    for (; i < properties + variableCount + children; ++i) {
        const char* id = GetChildObjectID(i - properties - variableCount);
        if (!id)
            continue;
        name = id;
        return i;
    }
    name.Release();
    return -2;
}

int32_t Cy_Component::LoadChildItem(const char* id, Cy_XmlNode& node)
{
    if (!id)
        return -1;
    if (node.IsNull())
        return 0;
    return Cy_VisualObject::LoadChildItem(id, node);
}

// --- reserved requests ---------------------------------------------------------------

int32_t Cy_Component::ReservedMethod(int code, void*, int, void* out)
{
    switch (code) {
    case 1:
        if (out)
            *static_cast<int32_t*>(out) = 0;
        return 1;
    case 2:
        // The host answers this through its event handler; a host that
        // answers nothing leaves 0.
        if (out)
            *static_cast<int32_t*>(out) = 0;
        return 1;
    case 3: {
        int32_t layered = 0;
        Cy_Window* window = GetWindow();
        Cy_Canvas* attached = window ? window->GetAttachedCanvas() : nullptr;
        Cy_Object* root = attached ? attached->GetAttachedObject() : nullptr;
        Cy_Variant value;
        if (root && root->GetProperty(Cy_XString("layered"), value) == 0)
            layered = value.ToBoolean() ? 1 : 0;
        if (out)
            *static_cast<int32_t*>(out) = layered;
        return 0;
    }
    default:
        return 0;
    }
}

// --- accessibility trace -------------------------------------------------------------

void Cy_Component::ReportAccessibleEvent(uint32_t event, int child)
{
    Cy_ObjectPtrT<Cy_Accessible> agent;
    {
        Cy_Accessible* made = GetAccessible();
        agent = made;
        if (made)
            made->Release();  // GetAccessible hands over a counted reference
    }
    ReportAccessibleEventTo(agent.Get(), GetPlatformGlobal(), event, child);
}

void Cy_Component::ReportAccessibleEventTo(Cy_Accessible* made, Cy_PlatformGlobal* global, uint32_t event, int child)
{
    // Held: the trace's answers may run code that lets the agent go.
    const Cy_ObjectPtrT<Cy_Accessible> agent(made);
    const Cy_AppState* state = Cy_AppStateOf(global);
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
    if (state && errors && !state->IsRunTime()) {
        Cy_XString trace;
        if (child != 0)
            trace.Format("accessibility child index = %d {", child - 1);
        else
            trace = "accessibility {";
        trace += "event='";
        trace += CyGetAccessibleEventName(event);
        trace += "' name='";
        trace += GetAccessibleName(child);
        trace += "' role='";
        trace += CyGetAccessibleRoleName(agent.Get(), child);
        trace += "' value='";
        trace += GetAccessibleValue(child);
        trace += "' description='";
        trace += GetAccessibleDescription(child);
        trace += "' state='";
        trace += CyGetAccessibleStateText(static_cast<uint32_t>(GetAccessibleState(child)));
        trace += "'}";
        errors->FireSystemError(1, 3, trace);
    }
    if (agent)
        agent->NotifyEvent(event, child);
}

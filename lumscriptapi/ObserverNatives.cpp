// The observer family: the handler tables the engine looks event names up
// in, for the application, a window, an input node and a plug-in node.
//
// Observing keeps the first function registered under a name (a script
// replaces a handler by stopping the name first); stopping disposes the
// stored function and removes the name. The function argument is kept
// whatever its kind, null included; the engine calls only functions.
// Argument 1 of every native is read and not used.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

Cy_EventHandler* InputTable(Cy_SGNode* node)
{
    return node && node->GetKind() == NODE_INPUT ? static_cast<Cy_SGInputNode*>(node)->Context().GetEventHandler()
                                                 : nullptr;
}

Cy_EventHandler* WrapperTable(Cy_SGNode* node)
{
    return node && node->GetKind() == NODE_WRAPPER ? static_cast<Cy_SGWrapperNode*>(node)->Wrapper().eventHandlers
                                                   : nullptr;
}

Cy_EventHandler* GlobalTable()
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    return global ? global->m_eventTable : nullptr;
}

// Stores [3] under the name [2] when the name is free.
void Observe(const Cy_NativeArgs& args, Cy_EventHandler* table)
{
    if (!table)
        return;
    CyArgBaseText(args, 1);
    const Cy_XString name = CyArgBaseText(args, 2);
    if (table->FromHandle(name))
        return;
    v8::Local<v8::Value> fn = args.Length() > 3 ? args[3] : v8::Undefined(args.GetIsolate()).As<v8::Value>();
    if (Cy_ScriptFunction stored = CyMakeScriptFunction(fn))
        table->SetHandle(name, stored);
}

void Stop(const Cy_NativeArgs& args, Cy_EventHandler* table)
{
    if (!table)
        return;
    CyArgBaseText(args, 1);
    const Cy_XString name = CyArgBaseText(args, 2);
    if (Cy_ScriptFunction stored = table->FromHandle(name)) {
        CyDisposeScriptFunction(stored);
        table->RemoveHandle(name);
    }
}

}  // namespace

void CyNative_observeSysEvent(const Cy_NativeArgs& args)
{
    Cy_Window* window = CyFindWindow(CyArgInt(args, 0));
    if (!window)
        if (Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0)))
            window = node->GetWindow();
    Observe(args, window ? window->GetEventHandler() : nullptr);
}

void CyNative_stopSysObserving(const Cy_NativeArgs& args)
{
    Cy_Window* window = CyFindWindow(CyArgInt(args, 0));
    Stop(args, window ? window->GetEventHandler() : nullptr);
}

void CyNative_observeInputEvent(const Cy_NativeArgs& args)
{
    Observe(args, InputTable(CyFindElementNode(CyArgInt(args, 0))));
}

// The element-handle lock stays held until the entry is gone, so the
// node cannot be freed between the look-up and the removal.
void CyNative_stopInputObserving(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    Cy_ElementHandleManager::Lock();
    Cy_SGNode** still = Cy_ElementHandleManager::s_ElementHandleMap.Lookup(CyArgInt(args, 0));
    Stop(args, still && *still == node ? InputTable(node) : nullptr);
    Cy_ElementHandleManager::Unlock();
}

void CyNative_observeWrapperEvent(const Cy_NativeArgs& args)
{
    Observe(args, WrapperTable(CyFindElementNode(CyArgInt(args, 0))));
}

void CyNative_stopWrapperObserving(const Cy_NativeArgs& args)
{
    Stop(args, WrapperTable(CyFindElementNode(CyArgInt(args, 0))));
}

void CyNative_observeGlobalEvent(const Cy_NativeArgs& args)
{
    Observe(args, GlobalTable());
}

void CyNative_stopGlobalEvent(const Cy_NativeArgs& args)
{
    Stop(args, GlobalTable());
}

}  // namespace lumrt

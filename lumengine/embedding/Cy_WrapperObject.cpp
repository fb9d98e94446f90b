// The wrapper object: what the script set, the choice of host, the stored
// parameters before creation, and the members the wrapper node and the
// runtime window pass through to the hosted component.
#include "lumengine/embedding/Cy_WrapperComponent.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <mutex>

namespace lumrt {

namespace {

// Script settings and calls reach a hosted control through this object, which makes the host
// component on first need. Until a component exists, attributes are kept in a parameter list; once
// AttachComponent has stored one, attribute reads and writes go to it instead. Forwarding methods
// give 0, null or undefined while there is no component. Destroy takes the parts down in a fixed
// order and may run twice, since the destructor calls it again.
std::atomic<Cy_WrapperObject::PluginFactory> s_pluginFactory{nullptr};

v8::Local<v8::Value> Undefined()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

}  // namespace

Cy_WrapperObject::Cy_WrapperObject() : eventHandlers(new Cy_EventHandler) {}

Cy_WrapperObject::~Cy_WrapperObject()
{
    Destroy(0);
}

int Cy_WrapperObject::AddParameter(const char16_t* name, const VARIANT& value)
{
    Cy_WrapperParam param;
    param.name.Set(name ? name : u"");
    if (FAILED(VariantCopy(&param.value, &value)))
        return -1;
    // The value is cleared here only when the add fails; after success it stays with the list
    // until ClearParameters.
    if (parameters.Add(param) < 0) {
        VariantClear(&param.value);
        return -1;
    }
    return 0;
}

const Cy_WrapperParam* Cy_WrapperObject::FindParameter(const char16_t* name) const
{
    const Cy_XString wanted(name ? name : u"");
    // AddParameter does not look for duplicates, so the search runs backwards and the newest entry
    // wins: after two sets of "src" the entries are 0 and 1, and 1 is returned. An empty name
    // matches only an empty name.
    for (int32_t i = parameters.GetSize() - 1; i >= 0; --i) {
        const Cy_WrapperParam& param = parameters[i];
        if (param.name.IsEmpty() ? wanted.IsEmpty() : param.name.CompareNoCase(wanted.GetString()) == 0)
            return &param;
    }
    return nullptr;
}

void Cy_WrapperObject::ClearParameters()
{
    for (int32_t i = 0; i < parameters.GetSize(); ++i)
        VariantClear(&parameters[i].value);
    parameters.RemoveAll();
}

void Cy_WrapperObject::SetPluginFactory(PluginFactory factory)
{
    s_pluginFactory.store(factory);
}

// The host the strings choose, not yet created: the ActiveX host for a
// class id, else the plug-in component for a MIME type, else none.
Cy_WrapperComponent* Cy_WrapperObject::NewComponent() const
{
    if (!classId.IsEmpty())
        return new Cy_AxHost;
    if (pluginMimeType.IsEmpty())
        return nullptr;
    // The factory is read once, so the test and the call use the same pointer even if
    // SetPluginFactory runs in between.
    PluginFactory factory = s_pluginFactory.load();
    return factory ? factory() : new Cy_NPComponent;
}

std::unique_lock<std::recursive_mutex> Cy_WrapperObject::LockForPainter() const
{
    // Without a node the returned lock owns no mutex, so callers hold it the same way in both
    // cases. The mutex is recursive, so a thread that already has it may come here again.
    return node ? std::unique_lock<std::recursive_mutex>(node->Lock()) : std::unique_lock<std::recursive_mutex>();
}

Cy_WrapperComponent* Cy_WrapperObject::AttachComponent()
{
    const std::unique_lock<std::recursive_mutex> hold = LockForPainter();
    if (!component)
        component = NewComponent();
    if (component)
        component->wrapperObject = this;
    return component;
}

int Cy_WrapperObject::CreateWrapperComponent()
{
    if (!AttachComponent())
        return -1;
    // The component's class decides how it starts. A factory's component that is neither class has
    // no Create known here, so its IsReady gives the answer. The lock taken in AttachComponent has
    // already ended.
    if (auto* host = dynamic_cast<Cy_AxHost*>(component))
        return host->Create();
    if (auto* plugin = dynamic_cast<Cy_NPComponent*>(component))
        return plugin->Create();
    return component->IsReady() ? 0 : -1;
}

void Cy_WrapperObject::SetPosition(int x, int y)
{
    const std::unique_lock<std::recursive_mutex> hold = LockForPainter();
    if (component)
        component->SetPosition(x, y);
}

int Cy_WrapperObject::PreTranslateMessage(MSG& msg)
{
    return component ? component->PreTranslateMessage(msg) : 0;
}

int Cy_WrapperObject::TranslateAcceleratorW(MSG& msg)
{
    return component ? component->TranslateAccelerator(msg) : 0;
}

int Cy_WrapperObject::IsInstalled()
{
    // The check makes the host but starts nothing.
    Cy_WrapperComponent* host = AttachComponent();
    // The new host stays attached, so later attribute calls go to it and no longer to the
    // parameter list.
    return host ? host->IsInstalled() : 0;
}

void Cy_WrapperObject::Install()
{
    if (component)
        component->Install();
}

int Cy_WrapperObject::IsLoaded() const
{
    return component ? component->loaded : 0;
}

v8::Local<v8::Value> Cy_WrapperObject::GetWrapperComponentHandle()
{
    return component ? component->GetWrapperComponentHandle() : Undefined();
}

v8::Local<v8::Value> Cy_WrapperObject::CallMethod(int argc, v8::Local<v8::Value>* argv)
{
    return component ? component->CallMethod(argc, argv) : Undefined();
}

v8::Local<v8::Value> Cy_WrapperObject::GetAttribute(const char16_t* name)
{
    if (component)
        return component->GetAttribute(name);
    const Cy_WrapperParam* param = FindParameter(name);
    return param ? ToScriptValue(&param->value) : Undefined();
}

void Cy_WrapperObject::SetAttribute(const char16_t* name, v8::Local<v8::Value> value)
{
    if (component) {
        component->SetAttribute(name, value);
        return;
    }
    VARIANT converted;
    VariantInit(&converted);
    ToVariant(value, &converted);
    AddParameter(name, converted);
    // AddParameter made its own copy, so the converted value is cleared whether or not it was
    // stored.
    VariantClear(&converted);
}

void Cy_WrapperObject::Destroy(int now)
{
    // Out of the window's list first: from here the window neither paints
    // nor routes to this node, which may go next.
    if (node && node->GetWindow())
        node->GetWindow()->DeleteWrapperList(node);
    ClearParameters();
    if (component) {
        // Slot 1 lets go of the back pointer itself; the component may be
        // deleted before it returns.
        Cy_WrapperComponent* gone = component;
        // The member is emptied before the teardown, so calls that come back into this object
        // meanwhile find no component.
        component = nullptr;
        gone->Destroy(now);
    }
    // The event handlers outlive the component's Destroy call. Deleting null does nothing, which
    // lets the destructor repeat an explicit Destroy.
    delete eventHandlers;
    eventHandlers = nullptr;
}

void Cy_WrapperObject::RequestUpdatePosition()
{
    // Between HideForWindowMove and ShowAfterWindowMove nothing is posted; the latter posts one
    // update for the whole pause.
    if (component && !component->suspended)
        component->PostCode(kWrapperUpdatePosition, 0);
}

void Cy_WrapperObject::SetVisibleState(int flag)
{
    if (visible == flag)
        return;
    visible = flag;
    if (component && node)
        component->PostCode(kWrapperShow, flag);
}

void Cy_WrapperObject::SetEnableState(int flag)
{
    if (enable == flag)
        return;
    enable = flag;
    if (component && node)
        component->PostCode(kWrapperEnable, flag);
}

void Cy_WrapperObject::FocusControl(int flag)
{
    if (component)
        component->FocusControl(flag);
}

void* Cy_WrapperObject::GetSnapshotImage()
{
    return component ? component->GetSnapshotImage() : nullptr;
}

void Cy_WrapperObject::UpdateSnapshot(const Cy_Rect& r)
{
    if (!component)
        return;
    // The component gets a heap copy instead of the caller's rectangle, and this method does not
    // free it after the call. Without memory the update is dropped.
    auto* copy = static_cast<RECT*>(CyMemAlloc(sizeof(RECT)));
    if (!copy)
        return;
    *copy = RECT {r.left, r.top, r.right, r.bottom};
    component->UpdateSnapshot(copy);
}

void Cy_WrapperObject::HideForWindowMove()
{
    if (!component)
        return;
    // Set before the snapshot, so position requests made meanwhile post nothing. The snapshot is
    // drawn first and the control window is hidden after it.
    component->suspended = 1;
    const std::unique_lock<std::recursive_mutex> hold = LockForPainter();
    component->DrawSnapshot();
    if (HWND control = component->ControlWindowHandle())
        ShowWindow(control, SW_HIDE);
}

void Cy_WrapperObject::ShowAfterWindowMove()
{
    if (!component)
        return;
    component->suspended = 0;
    component->showAfterMove = 1;
    component->PostCode(kWrapperUpdatePosition, 0);
}

int Cy_WrapperObject::EndDeactivate()
{
    if (component)
        component->EndDeactivate();
    return 0;
}

int Cy_WrapperObject::DrawSnapshot()
{
    return component ? component->DrawSnapshot() : 0;
}

HWND Cy_WrapperObject::GetControlWindowHandle() const
{
    return component ? component->ControlWindowHandle() : nullptr;
}

}  // namespace lumrt

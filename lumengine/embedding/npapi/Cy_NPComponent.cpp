// The plug-in component's slots: creation, position, visibility, the
// windowless snapshot and the script operations on the plug-in's object.
#include "lumengine/embedding/npapi/Cy_NPComponent.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/embedding/npapi/Cy_NPObjectScript.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

namespace {

v8::Local<v8::Value> Undefined()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

}  // namespace

Cy_NPComponent::~Cy_NPComponent()
{
    delete m_instance;
    m_instance = nullptr;
    if (m_snapshot) {
        m_snapshot->Clear();
        delete m_snapshot;
    }
}

bool Cy_NPComponent::EnsureInstance()
{
    if (!m_instance)
        m_instance = new (std::nothrow) Cy_NPPluginInstance(this);
    return m_instance != nullptr;
}

int Cy_NPComponent::IsInstalled()
{
    if (!wrapperObject || !EnsureInstance())
        return 0;
    std::string module;
    return Cy_NPPluginInstance::FindPluginLibrary(wrapperObject->pluginMimeType.GetString(), module) ? 1 : 0;
}

int Cy_NPComponent::Create()
{
    if (!wrapperObject || wrapperObject->pluginMimeType.IsEmpty())
        return -1;
    HWND host = wrapperObject->parentWindow;
    const bool windowed = wrapperObject->windowed != 0;
    if (windowed) {
        // Without its window the plug-in still starts, with nothing to
        // draw into until a later Create makes one.
        if (!controlWindow)
            CreateControlWindow(wrapperObject->popupStyle ? 0x90000000u : 0x50000000u, 0, 0, 0, 0,
                                wrapperObject->parentWindow);
        host = ControlWindowHandle();
    }
    if (!m_snapshot)
        m_snapshot = new (std::nothrow) Cy_RawImage;
    if (!EnsureInstance())
        return -1;
    if (m_instance->Start(wrapperObject->pluginMimeType.GetString(), host, windowed) != 0)
        return -1;
    loaded = 1;
    return 0;
}

void Cy_NPComponent::Unload(int /*keepWindow*/)
{
    if (m_instance)
        m_instance->Stop();
    loaded = 0;
    DestroyControlWindow();
}

void Cy_NPComponent::SetPosition(int x, int y)
{
    if (controlWindow)
        controlWindow->MoveWindow(x, y);
}

void Cy_NPComponent::UpdatePosition()
{
    if (!m_instance)
        return;
    // A control window's place is kept (and posted) by ComputeRect; a
    // windowless plug-in's is kept here.
    HWND control = ControlWindowHandle();
    if (wrapperObject && wrapperObject->node) {
        Cy_Rect placed;
        ComputeRect(placed, 0);
        if (!control)
            rect = RECT {placed.left, placed.top, placed.right, placed.bottom};
    }
    if (control) {
        m_instance->SetWindow(RECT {0, 0, rect.right - rect.left, rect.bottom - rect.top});
        if (showAfterMove) {
            ShowWindow(control, SW_SHOW);
            showAfterMove = 0;
        }
    } else {
        m_instance->SetWindow(rect);
    }
}

void Cy_NPComponent::ShowControl(int flag)
{
    if (HWND control = ControlWindowHandle())
        ShowWindow(control, flag ? SW_SHOW : SW_HIDE);
}

void Cy_NPComponent::EnableControl(int flag)
{
    if (controlWindow)
        controlWindow->SetEnable(flag);
}

int Cy_NPComponent::PreTranslateMessage(MSG& msg)
{
    if (m_instance)
        m_instance->PluginEvent(msg.message, static_cast<uintptr_t>(msg.wParam), static_cast<intptr_t>(msg.lParam));
    return 0;
}

void Cy_NPComponent::UpdateSnapshot(RECT* given)
{
    int width = 0;
    int height = 0;
    void* pixels = m_instance && !controlWindow && m_snapshot ? m_instance->Paint(width, height) : nullptr;
    if (pixels) {
        m_snapshot->Clear();
        m_snapshot->format = 32;
        m_snapshot->width = width;
        m_snapshot->height = height;
        m_snapshot->stride = width * 4;
        m_snapshot->length = width * height * 4;
        m_snapshot->ownsPixels = 0;
        m_snapshot->pixels = static_cast<uint8_t*>(pixels);
    }
    CyMemFree(given);
}

v8::Local<v8::Value> Cy_NPComponent::GetWrapperComponentHandle()
{
    NPObject* object = m_instance ? m_instance->scriptable : nullptr;
    if (!object)
        return Undefined();
    const int32_t handle = Cy_PluginObjectHandleManager::GetManager()->Register(object, nullptr, 1);
    if (handle == 0)
        return Undefined();
    return v8::NumberObject::New(v8::Isolate::GetCurrent(), handle);
}

v8::Local<v8::Value> Cy_NPComponent::CallMethod(int argc, v8::Local<v8::Value>* argv)
{
    return Cy_NPObjectScript::Call(m_instance ? m_instance->scriptable : nullptr, argc, argv);
}

v8::Local<v8::Value> Cy_NPComponent::GetAttribute(const char16_t* name)
{
    return Cy_NPObjectScript::Get(m_instance ? m_instance->scriptable : nullptr, name);
}

void Cy_NPComponent::SetAttribute(const char16_t* name, v8::Local<v8::Value> value)
{
    Cy_NPObjectScript::Set(m_instance ? m_instance->scriptable : nullptr, name, value);
}

}  // namespace lumrt

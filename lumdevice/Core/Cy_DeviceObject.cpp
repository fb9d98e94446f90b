// Cy_DeviceObject: event slots, request checks and posting.
#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

Cy_DeviceObject::~Cy_DeviceObject() = default;

void Cy_DeviceObject::OnDestroy()
{
    m_events.ReleaseAll();
    Cy_ModuleAPI::OnDestroy();
}

Cy_EventObject* Cy_DeviceObject::EventAt(int index, const char* name)
{
    return m_events.At(index, name);
}

Cy_EventObject* Cy_DeviceObject::PeekEvent(int index) const
{
    return m_events.Peek(index);
}

bool Cy_DeviceObject::HasHandler(int index) const
{
    return m_events.HasHandler(index);
}

bool Cy_DeviceObject::IsMobile()
{
    return Cy_SystemUtil::IsMobileDevice() != 0;
}

Cy_Window* Cy_DeviceObject::GetPlatformWindow() const
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppWindowHost* host = global ? Cy_AppWindowHostOf(global) : nullptr;
    return host ? host->GetEngineWindow() : nullptr;
}

int32_t Cy_DeviceObject::CheckArgCount(int argc, int minArgs, int maxArgs)
{
    if (maxArgs >= 0 && argc > maxArgs)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (argc < minArgs)
        return CY_DEVICE_TOO_FEW_ARGS;
    return 0;
}

bool Cy_DeviceObject::CanPost(int index) const
{
    return !IsMobile() && m_active && HasHandler(index) && GetPlatformWindow() != nullptr;
}

int32_t Cy_DeviceObject::Post(int32_t number, std::initializer_list<Cy_Variant> values)
{
    return Post(GetPlatformWindow(), number, values);
}

int32_t Cy_DeviceObject::Post(Cy_Window* window, int32_t number, std::initializer_list<Cy_Variant> values)
{
    return PostToWindow(window, this, number, std::span<const Cy_Variant>(values.begin(), values.size()));
}

int32_t Cy_DeviceObject::PostToWindow(Cy_Window* window, Cy_Object* target, int32_t number,
                                      std::span<const Cy_Variant> values)
{
    if (!window)
        return -1;
    const int count = 1 + int(values.size());
    Cy_Variant* block = Cy_Canvas::CreatePostMessageArgs(count);
    if (!block)
        return -1;
    block[0].SetObject(target, 0);
    int at = 1;
    for (const Cy_Variant& value : values)
        block[at++].SetValue(value);
    if (window->PostWindowMessage(UINT(number), count, block, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(count, block);
        return -1;
    }
    return 0;
}

void Cy_DeviceObject::Fire(int index, Cy_Object* info)
{
    // The event object may lose its last other holder while its handlers
    // run (a handler destroying this object): hold it for the firing.
    Cy_ObjectPtrT<Cy_EventObject> event = PeekEvent(index);
    if (event)
        (void)event->FireEvent(this, info, 0);
}

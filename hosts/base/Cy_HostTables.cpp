// The process-wide tables of one host library: the hosts' ids, the
// instance list the browsers keep, and the two shared message hooks with
// their use counts. All of it is touched on the page's thread only.
//
// An application finds its host through the id stored in its script
// object, which any script may overwrite: so the id is a slot number with
// a generation, never an address. A slot freed by a destroyed host is
// handed out again with the next generation, so an id kept from the old
// host finds nothing.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include "lumengine/window/Cy_Window.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <vector>

namespace lumrt {

namespace {

// Ids: the slot in the low 16 bits, the generation (1 to 0x7FFF) above,
// so every id is a positive 32-bit number and 0 is never one.
constexpr int32_t kSlotBits = 16;
constexpr int32_t kSlotLimit = 1 << kSlotBits;
constexpr int32_t kGenerationLimit = 0x7FFF;

struct Slot {
    Cy_KestrelixPluginBase* host = nullptr;
    int32_t generation = 0;
};

std::vector<Slot>& Slots()
{
    static auto* slots = new std::vector<Slot>;
    return *slots;
}

std::vector<Cy_KestrelixPluginBase*>& Listed()
{
    static auto* listed = new std::vector<Cy_KestrelixPluginBase*>;
    return *listed;
}

struct HookSlot {
    void* handle = nullptr;
    int32_t uses = 0;
};

HookSlot& Hook(Cy_HostHooks::Kind kind)
{
    static HookSlot hooks[2];
    return hooks[kind == Cy_HostHooks::kCallWndProc ? 1 : 0];
}

}  // namespace

int32_t CyTakeHostId(Cy_KestrelixPluginBase* host)
{
    std::vector<Slot>& slots = Slots();
    size_t index = 0;
    while (index < slots.size() && slots[index].host)
        ++index;
    if (index == slots.size()) {
        if (slots.size() >= static_cast<size_t>(kSlotLimit))
            return 0;
        slots.push_back(Slot{});
    }
    Slot& slot = slots[index];
    slot.host = host;
    slot.generation = slot.generation >= kGenerationLimit ? 1 : slot.generation + 1;
    return (slot.generation << kSlotBits) | static_cast<int32_t>(index);
}

void CyFreeHostId(int32_t id)
{
    const int64_t index = id & (kSlotLimit - 1);
    std::vector<Slot>& slots = Slots();
    if (id > 0 && index < static_cast<int64_t>(slots.size()) && slots[index].generation == (id >> kSlotBits))
        slots[index].host = nullptr;
}

Cy_KestrelixPluginBase* CyFindHostById(int64_t id)
{
    if (id <= 0 || id > INT32_MAX)
        return nullptr;
    const int64_t index = id & (kSlotLimit - 1);
    const std::vector<Slot>& slots = Slots();
    if (index >= static_cast<int64_t>(slots.size()))
        return nullptr;
    const Slot& slot = slots[index];
    return slot.host && slot.generation == (id >> kSlotBits) ? slot.host : nullptr;
}

void Cy_HostInstanceList::Append(Cy_KestrelixPluginBase* host)
{
    std::vector<Cy_KestrelixPluginBase*>& listed = Listed();
    if (host && std::find(listed.begin(), listed.end(), host) == listed.end())
        listed.push_back(host);
}

bool Cy_HostInstanceList::Remove(Cy_KestrelixPluginBase* host)
{
    std::vector<Cy_KestrelixPluginBase*>& listed = Listed();
    const auto found = std::find(listed.begin(), listed.end(), host);
    if (found == listed.end())
        return false;
    listed.erase(found);
    return true;
}

int32_t Cy_HostInstanceList::FindByWindow(HWND window)
{
    // The browsers call this from their hooks: a host's override must not
    // change the list while it is walked, so the walk reads a copy.
    const std::vector<Cy_KestrelixPluginBase*> listed = Listed();
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->GetWindowHandle() == window)
            return static_cast<int32_t>(i);
    return -1;
}

Cy_KestrelixPluginBase* Cy_HostInstanceList::At(int32_t index)
{
    const std::vector<Cy_KestrelixPluginBase*>& listed = Listed();
    return index >= 0 && index < static_cast<int32_t>(listed.size()) ? listed[index] : nullptr;
}

int32_t Cy_HostInstanceList::Count()
{
    return static_cast<int32_t>(Listed().size());
}

void Cy_HostHooks::Acquire(Kind kind, const std::function<void*()>& install)
{
    HookSlot& slot = Hook(kind);
    ++slot.uses;
    if (!slot.handle && install)
        slot.handle = install();
}

void Cy_HostHooks::Release(Kind kind, const std::function<void(void*)>& remove)
{
    HookSlot& slot = Hook(kind);
    if (slot.uses == 0)
        return;
    if (--slot.uses == 0 && slot.handle) {
        void* held = slot.handle;
        slot.handle = nullptr;
        if (remove)
            remove(held);
    }
}

int32_t Cy_HostHooks::Uses(Kind kind)
{
    return Hook(kind).uses;
}

void* Cy_HostHooks::Handle(Kind kind)
{
    return Hook(kind).handle;
}

bool Cy_HostHooks::PreTranslateRemoved(int code, WPARAM removeFlag, MSG* msg)
{
    if (code < 0 || !msg || !(removeFlag & PM_REMOVE))
        return false;
    Cy_Window* window = Cy_Window::GetWindowObject(msg->hwnd);
    if (!window || window->mainWindow != 1)
        return false;
    Cy_HostScriptScope scope;
    if (window->WalkPreTranslateTree(*msg) == 0)
        return false;
    msg->message = WM_NULL;
    msg->wParam = 0;
    msg->lParam = 0;
    return true;
}

}  // namespace lumrt

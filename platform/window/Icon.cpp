// The store of icons made from pixels, and DestroyIcon over it.
#include "platform/window/Icon.h"

#include "platform/error/LastError.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <map>
#include <mutex>
#include <new>

namespace {

// Made icons count up from above every 32-bit value, where no standard
// icon's handle (0x7F000000 plus its number) can lie.
constexpr uintptr_t kMadeIconBase = uintptr_t(1) << 32;
constexpr uintptr_t kMadeIconStep = 16;
constexpr uintptr_t kStandardBase = 0x7F000000;

struct IconStore {
    std::mutex lock;
    std::map<uintptr_t, plat::IconPixels> icons;
    uintptr_t next = kMadeIconBase;
};

IconStore& Store()
{
    static IconStore* store = new IconStore;  // outlives every static icon holder
    return *store;
}

}  // namespace

HICON plat::CreateIconFromPixels(int32_t width, int32_t height, const uint8_t* bgra)
{
    if (bgra == nullptr || width < 1 || height < 1 || width > 256 || height > 256) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconPixels pixels;
    try {
        pixels.bgra.assign(bgra, bgra + size_t(width) * size_t(height) * 4);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    pixels.width = width;
    pixels.height = height;
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    const uintptr_t handle = store.next;
    store.next += kMadeIconStep;
    store.icons.emplace(handle, std::move(pixels));
    return reinterpret_cast<HICON>(handle);
}

bool plat::GetIconPixels(HICON icon, IconPixels& out)
{
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    const auto found = store.icons.find(reinterpret_cast<uintptr_t>(icon));
    if (found == store.icons.end())
        return false;
    out = found->second;
    return true;
}

size_t plat::MadeIconCount()
{
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    return store.icons.size();
}

uintptr_t plat::StandardIconId(HICON icon)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(icon);
    if (value < kStandardBase + IDI_APPLICATION_ID || value > kStandardBase + IDI_WINLOGO_ID)
        return 0;
    return value - kStandardBase;
}

// Standard icons are shared and stay; a made icon is freed once.
BOOL DestroyIcon(HICON icon)
{
    if (icon == nullptr) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const uintptr_t value = reinterpret_cast<uintptr_t>(icon);
    if (value < kMadeIconBase)
        return TRUE;
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    if (store.icons.erase(value) == 0) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

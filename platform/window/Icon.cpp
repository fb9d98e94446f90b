// The store of icons and cursors made from pixels, and DestroyIcon and
// DestroyCursor over it.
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

// A made handle is an icon or a cursor, never both: each destroy and
// lookup takes only its own kind.
struct MadeImage {
    plat::IconPixels pixels;
    bool cursor = false;
};

struct IconStore {
    std::mutex lock;
    std::map<uintptr_t, MadeImage> icons;
    uintptr_t next = kMadeIconBase;
};

IconStore& Store()
{
    static IconStore* store = new IconStore;  // outlives every static icon holder
    return *store;
}

// Stores a copy of the pixels under a new handle; 0 on a bad size or
// pixels, or when memory runs out (the error set).
uintptr_t StorePixels(int32_t width, int32_t height, const uint8_t* bgra, int32_t hotX, int32_t hotY, bool cursor)
{
    if (bgra == nullptr || width < 1 || height < 1 || width > 256 || height > 256 || hotX < 0 || hotY < 0 ||
        hotX >= width || hotY >= height) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    MadeImage made;
    try {
        made.pixels.bgra.assign(bgra, bgra + size_t(width) * size_t(height) * 4);
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    made.pixels.width = width;
    made.pixels.height = height;
    made.pixels.hotX = hotX;
    made.pixels.hotY = hotY;
    made.cursor = cursor;
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    const uintptr_t handle = store.next;
    store.next += kMadeIconStep;
    store.icons.emplace(handle, std::move(made));
    return handle;
}

bool FindPixels(uintptr_t handle, bool cursor, plat::IconPixels& out)
{
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    const auto found = store.icons.find(handle);
    if (found == store.icons.end() || found->second.cursor != cursor)
        return false;
    out = found->second.pixels;
    return true;
}

BOOL DestroyMade(uintptr_t handle, bool cursor)
{
    IconStore& store = Store();
    std::lock_guard<std::mutex> held(store.lock);
    const auto found = store.icons.find(handle);
    if (found == store.icons.end() || found->second.cursor != cursor) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    store.icons.erase(found);
    return TRUE;
}

}  // namespace

HICON plat::CreateIconFromPixels(int32_t width, int32_t height, const uint8_t* bgra)
{
    return reinterpret_cast<HICON>(StorePixels(width, height, bgra, 0, 0, false));
}

HCURSOR plat::CreateCursorFromPixels(int32_t width, int32_t height, const uint8_t* bgra, int32_t hotX, int32_t hotY)
{
    return reinterpret_cast<HCURSOR>(StorePixels(width, height, bgra, hotX, hotY, true));
}

// An icon set as the cursor shows as one whose hot spot is its centre.
bool plat::GetCursorPixels(HCURSOR cursor, IconPixels& out)
{
    const uintptr_t handle = reinterpret_cast<uintptr_t>(cursor);
    if (FindPixels(handle, true, out))
        return true;
    if (!FindPixels(handle, false, out))
        return false;
    out.hotX = out.width / 2;
    out.hotY = out.height / 2;
    return true;
}

bool plat::GetIconPixels(HICON icon, IconPixels& out)
{
    return FindPixels(reinterpret_cast<uintptr_t>(icon), false, out);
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

// Standard icons and cursors are shared and stay; a made one is freed once,
// by the destroy of its own kind.
BOOL DestroyIcon(HICON icon)
{
    if (icon == nullptr) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const uintptr_t value = reinterpret_cast<uintptr_t>(icon);
    return value < kMadeIconBase ? TRUE : DestroyMade(value, false);
}

BOOL DestroyCursor(HCURSOR cursor)
{
    if (cursor == nullptr) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const uintptr_t value = reinterpret_cast<uintptr_t>(cursor);
    return value < kMadeIconBase ? TRUE : DestroyMade(value, true);
}

// Accelerator tables: a program's key combinations turned into WM_COMMAND
// before the key message is dispatched. A table is a copy of the entries it
// was made from; the handle is its address.
#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"

#include <mutex>
#include <new>
#include <set>
#include <vector>

struct HACCEL__ {
    std::vector<ACCEL> entries;
};

namespace {

// The tables alive, so that a stale or made-up handle is refused rather
// than read.
struct Tables {
    std::mutex lock;
    std::set<HACCEL> alive;
};

Tables& T()
{
    static auto* tables = new Tables;  // outlives every static reader
    return *tables;
}

bool Down(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

bool Matches(const ACCEL& entry, const MSG& msg)
{
    const bool alt = Down(VK_MENU);
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        return (entry.fVirt & FVIRTKEY) != 0 && entry.key == msg.wParam &&
               ((entry.fVirt & FSHIFT) != 0) == Down(VK_SHIFT) &&
               ((entry.fVirt & FCONTROL) != 0) == Down(VK_CONTROL) && ((entry.fVirt & FALT) != 0) == alt;
    }
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR)
        return (entry.fVirt & FVIRTKEY) == 0 && entry.key == msg.wParam && ((entry.fVirt & FALT) != 0) == alt;
    return false;
}

}  // namespace

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count)
{
    if (entries == nullptr || count <= 0) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* table = new (std::nothrow) HACCEL__;
    if (table == nullptr) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    table->entries.assign(entries, entries + count);
    std::lock_guard<std::mutex> held(T().lock);
    T().alive.insert(table);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL accel)
{
    {
        std::lock_guard<std::mutex> held(T().lock);
        if (T().alive.erase(accel) == 0) {
            plat::SetLastError(plat::ERROR_INVALID_ACCEL_HANDLE);
            return FALSE;
        }
    }
    delete accel;
    return TRUE;
}

int TranslateAcceleratorW(HWND hwnd, HACCEL accel, MSG* msg)
{
    if (hwnd == nullptr || msg == nullptr)
        return 0;
    WORD command = 0;
    bool found = false;
    {
        std::lock_guard<std::mutex> held(T().lock);
        if (T().alive.count(accel) == 0) {
            plat::SetLastError(plat::ERROR_INVALID_ACCEL_HANDLE);
            return 0;
        }
        for (const ACCEL& entry : accel->entries)
            if (Matches(entry, *msg)) {
                command = entry.cmd;
                found = true;
                break;
            }
    }
    if (!found || !IsWindow(hwnd))
        return 0;
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
}

// Files dropped from outside (FileDrop.h).
#include "platform/window/FileDrop.h"

#include "platform/window/WindowBackend.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Carries files dropped from outside to a window that accepts them. A drop finds its target by
// climbing from a window to the nearest accepting ancestor, then packs the paths and point into
// one of these blocks and posts its address in wParam. The receiver reads it through the DragQuery
// functions and must end with DragFinish, which frees it.
struct HDROP__ {
    static constexpr unsigned kMagic = 0x44524f50;  // "DROP"
    unsigned magic = kMagic;
    POINT point{};
    bool inClient = false;
    std::vector<std::u16string> paths;
};

namespace {

// WM_DROPFILES (the framework's message tables name it).
constexpr UINT kDropFilesMessage = 0x0233;

HDROP__* Valid(HDROP drop)
{
    return drop != nullptr && drop->magic == HDROP__::kMagic ? drop : nullptr;
}

bool AcceptsFiles(HWND hwnd)
{
    return (static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_ACCEPTFILES) != 0;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept)
{
    if (!::IsWindow(hwnd))
        return;
    // The style is read first and written back with one bit changed, so the window's other
    // extended styles survive.
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE));
    ::SetWindowLongW(hwnd, GWL_EXSTYLE,
                     static_cast<LONG>(accept ? style | WS_EX_ACCEPTFILES : style & ~DWORD(WS_EX_ACCEPTFILES)));
}

// With a 10-unit path and size 4, it copies 3 units and a null and answers 3. A null buffer gives
// the full 10, so a caller needs room for one more.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT size)
{
    HDROP__* valid = Valid(drop);
    if (valid == nullptr)
        return 0;
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(valid->paths.size());
    if (index >= valid->paths.size())
        return 0;
    const std::u16string& path = valid->paths[index];
    if (buffer == nullptr)
        return static_cast<UINT>(path.size());
    // Must come before the subtraction below, where an unsigned 0 - 1 would wrap to a huge count.
    if (size == 0)
        return 0;
    const size_t copied = std::min<size_t>(path.size(), size - 1);
    std::copy_n(path.data(), copied, buffer);
    buffer[copied] = u'\0';
    return static_cast<UINT>(copied);
}

// The point is written even when the answer is FALSE because it lies outside the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point)
{
    HDROP__* valid = Valid(drop);
    if (valid == nullptr || point == nullptr)
        return FALSE;
    *point = valid->point;
    return valid->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop)
{
    if (HDROP__* valid = Valid(drop)) {
        valid->magic = 0;
        delete valid;
    }
}

namespace {

// The window that takes a drop at the point: the one under it, or its
// nearest ancestor that accepts files.
HWND DropTargetAt(POINT screenPoint)
{
    HWND target = ::WindowFromPoint(screenPoint);
    while (target != nullptr && !AcceptsFiles(target))
        target = ::GetParent(target);
    return target;
}

// The block belongs to the receiver once the message is posted. If posting fails nobody else will
// free it, so it is released here.
bool PostDrop(HWND target, const std::vector<std::u16string>& paths, POINT screenPoint)
{
    auto* drop = new HDROP__;
    drop->paths = paths;
    drop->point = screenPoint;
    ::ScreenToClient(target, &drop->point);
    RECT client{};
    ::GetClientRect(target, &client);
    // Right and bottom are exclusive: in a client area 100 wide, x 99 is inside and 100 is not.
    drop->inClient = drop->point.x >= client.left && drop->point.x < client.right && drop->point.y >= client.top &&
                     drop->point.y < client.bottom;
    if (!::PostMessageW(target, kDropFilesMessage, reinterpret_cast<WPARAM>(drop), 0)) {
        DragFinish(drop);
        return false;
    }
    return true;
}

}  // namespace

namespace plat::window_input {

bool AcceptsFilesAt(POINT screenPoint)
{
    return DropTargetAt(screenPoint) != nullptr;
}

bool FilesDropped(const std::vector<std::u16string>& paths, POINT screenPoint)
{
    HWND target = DropTargetAt(screenPoint);
    return target != nullptr && PostDrop(target, paths, screenPoint);
}

}  // namespace plat::window_input

namespace plat::headless {

bool DropFiles(const std::vector<std::u16string>& paths, POINT screenPoint, HWND window)
{
    if (window == nullptr)
        return plat::window_input::FilesDropped(paths, screenPoint);
    HWND target = window;
    // The caller's point is replaced by the given window's client origin, taken before the climb.
    // An accepting parent therefore sees where the child sits: (30, 40) for a child whose client
    // area starts there.
    screenPoint = POINT{0, 0};
    ::ClientToScreen(target, &screenPoint);
    while (target != nullptr && !AcceptsFiles(target))
        target = ::GetParent(target);
    return target != nullptr && PostDrop(target, paths, screenPoint);
}

}  // namespace plat::headless

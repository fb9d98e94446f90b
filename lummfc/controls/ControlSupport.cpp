// Helpers shared by the header, list view, tree view, tab and tooltip
// window classes.
#include "controls/ControlSupport_p.h"

#include "platform/window/ImageList.h"

#include <algorithm>
#include <cstring>

namespace lummfc::controls {

// Gives the window classes their common groundwork: registration, notifications to a parent,
// bounded text copies, simple layout measures and modifier keys. Registration reserves one pointer
// of extra bytes per window, and StateOf and StateProc read and write that slot at offset 0.
// CopyOut and TextIn both take the text-callback marker for "no text", so the marker is not
// followed as a pointer.
bool RegisterControlClass(const char16_t* name, WNDPROC proc, UINT classStyle)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(nullptr, name, &existing))
        return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = classStyle | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW_ID));
    wc.lpszClassName = name;
    // A failed registration still counts as success if the class exists by now, for instance
    // because another thread registered it after the first lookup.
    return RegisterClassExW(&wc) != 0 || GetClassInfoExW(nullptr, name, &existing);
}

LRESULT SendNotify(HWND control, UINT code, NMHDR* header, HWND to)
{
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(GetWindowLongPtrW(control, GWLP_ID));
    header->code = code;
    HWND target = to ? to : GetParent(control);
    if (!target)
        return 0;
    return SendMessageW(target, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

int CopyOut(std::u16string_view text, LPWSTR buffer, int capacity)
{
    if (!buffer || capacity <= 0 || IsTextCallback(buffer))
        return 0;
    // One unit is held back for the end mark: "abcdef" into a capacity of 5 copies 4 units and
    // returns 4.
    const size_t count = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(buffer, text.data(), count * sizeof(char16_t));
    buffer[count] = 0;
    return static_cast<int>(count);
}

std::u16string_view TextIn(LPCWSTR text)
{
    if (!text || IsTextCallback(text))
        return {};
    size_t length = 0;
    // The bound is tested before the unit is read, so a text without an end mark stops at
    // kMaxText.
    while (length < kMaxText && text[length])
        ++length;
    return {text, length};
}

int TextHeightOf(HWND, WPARAM)
{
    return 13;
}

int TextWidthOf(HWND, WPARAM, std::u16string_view text, bool bold)
{
    return static_cast<int>(text.size()) * (bold ? 7 : 6);
}

int ImageWidthOf(const CImageList* images)
{
    return images && images->IsCreated() ? images->GetWidth() : 0;
}

UINT ModifierKeyFlags()
{
    UINT flags = 0;
    if (GetKeyState(VK_MENU) < 0)
        flags |= LVKF_ALT;
    if (GetKeyState(VK_CONTROL) < 0)
        flags |= LVKF_CONTROL;
    if (GetKeyState(VK_SHIFT) < 0)
        flags |= LVKF_SHIFT;
    return flags;
}

} // namespace lummfc::controls

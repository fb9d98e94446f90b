// Helpers shared by the header, list view, tree view, tab and tooltip
// window classes.
#include "controlwindows/ControlSupport_p.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinGdi.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace lummfc::controls {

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
    while (length < kMaxText && text[length])
        ++length;
    return {text, length};
}

int ImageWidthOf(HIMAGELIST images)
{
    int cx = 0, cy = 0;
    return images && ImageList_GetIconSize(images, &cx, &cy) ? cx : 0;
}

namespace {

// The live label editors of this thread, by edit window.
thread_local std::unordered_map<HWND, LabelEdit*> t_labelEdits;

} // namespace

LabelEdit::~LabelEdit()
{
    if (m_edit) {
        t_labelEdits.erase(m_edit);
        if (IsWindow(m_edit))
            DestroyWindow(m_edit);
    }
}

HWND LabelEdit::Begin(HWND owner, RECT place, std::u16string_view text, HANDLE font, EndCall end)
{
    const std::u16string shown(text);
    HWND edit = CreateWindowExW(0, u"Edit", shown.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, place.left,
                                place.top, place.right - place.left, place.bottom - place.top, owner, nullptr, nullptr,
                                nullptr);
    if (!edit)
        return nullptr;
    m_edit = edit;
    m_end = end;
    t_labelEdits[edit] = this;
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    m_original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelEdit::Proc)));
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
    return edit;
}

std::u16string LabelEdit::Finish(HWND owner)
{
    HWND edit = m_edit;
    if (!edit)
        return {};
    m_edit = nullptr;
    std::u16string text;
    if (m_destroying) {
        const int length = std::max(GetWindowTextLengthW(edit), 0);
        text.resize(static_cast<size_t>(length) + 1);
        text.resize(static_cast<size_t>(std::max(GetWindowTextW(edit, text.data(), length + 1), 0)));
        return text;
    }
    t_labelEdits.erase(edit);
    if (IsWindow(edit)) {
        const int length = std::max(GetWindowTextLengthW(edit), 0);
        text.resize(static_cast<size_t>(length) + 1);
        text.resize(static_cast<size_t>(std::max(GetWindowTextW(edit, text.data(), length + 1), 0)));
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
        if (GetFocus() == edit)
            SetFocus(owner);
        DestroyWindow(edit);
    }
    return text;
}

LRESULT LabelEdit::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto found = t_labelEdits.find(edit);
    if (found == t_labelEdits.end())
        return DefWindowProcW(edit, message, wParam, lParam);
    LabelEdit* self = found->second;
    const WNDPROC original = self->m_original;
    HWND owner = GetParent(edit);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            self->m_end(owner, wParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE)
            return 0;
        break;
    case WM_KILLFOCUS: {
        const LRESULT result = CallWindowProcW(original, edit, message, wParam, lParam);
        if (t_labelEdits.count(edit) && !self->m_destroying)
            self->m_end(owner, false);
        return result;
    }
    case WM_DESTROY:
        // Destroyed by someone else (Finish unhooks first): the edit ends
        // with the text the window holds now.
        if (self->m_edit == edit && !self->m_destroying) {
            self->m_destroying = true;
            self->m_end(owner, false);
        }
        break;
    case WM_NCDESTROY: {
        const LRESULT result = CallWindowProcW(original, edit, message, wParam, lParam);
        t_labelEdits.erase(edit);
        if (self->m_edit == edit)
            self->m_edit = nullptr;
        self->m_destroying = false;
        return result;
    }
    default: break;
    }
    return CallWindowProcW(original, edit, message, wParam, lParam);
}

int ImageHeightOf(HIMAGELIST images)
{
    int cx = 0, cy = 0;
    return images && ImageList_GetIconSize(images, &cx, &cy) ? cy : 0;
}

BoldFace::~BoldFace()
{
    if (m_bold)
        DeleteObject(m_bold);
}

HANDLE BoldFace::Of(HANDLE font)
{
    if (m_bold && m_base == font)
        return m_bold;
    if (m_bold)
        DeleteObject(m_bold);
    m_bold = nullptr;
    m_base = font;
    LOGFONTW record{};
    HGDIOBJ source = font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT);
    if (GetObjectW(source, sizeof(record), &record) == 0)
        return font;
    record.lfWeight = FW_BOLD;
    m_bold = CreateFontIndirectW(&record);
    return m_bold ? m_bold : font;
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

// The shared parts of the control window procedures and the one place
// that registers every control class.
#include "controlwindows/ControlWindow_p.h"

#include "lummfc/controlwindows/ControlClasses.h"

#include <mutex>

namespace lummfc::controls {

// Sends, not posts, so the parent's handler has finished when this returns, and it may have
// destroyed the control. ControlProc's depth count keeps the object allocated until the running
// handler ends, which is why Alive() can still be read here. On false the caller must return
// without using the window or its state.
bool ControlBase::Notify(WORD code)
{
    SendMessageW(Parent(), WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(m_hwnd));
    return Alive();
}

std::u16string ControlBase::Text() const
{
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(m_hwnd)), u'\0');
    // The size given to GetWindowTextW counts the end mark, which lands on the string's own
    // terminator. The resize then trims the string to the units really copied.
    if (!text.empty())
        text.resize(static_cast<size_t>(GetWindowTextW(m_hwnd, text.data(), static_cast<int>(text.size()) + 1)));
    return text;
}

// Keeps only the handle: the font still belongs to whoever sent WM_SETFONT and must outlive its
// use here. The low word of lParam says whether to repaint at once.
bool ControlBase::HandleFont(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_SETFONT) {
        m_font = reinterpret_cast<HANDLE>(wParam);
        if (LOWORD(static_cast<uintptr_t>(lParam)))
            Redraw();
        *result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        *result = reinterpret_cast<LRESULT>(m_font);
        return true;
    }
    return false;
}

// The client edge wins when both styles are set, so the frame is then 2 pixels and not 3.
int FrameWidth(HWND hwnd)
{
    if (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
        return 2;
    return (GetWindowLongW(hwnd, GWL_STYLE) & WS_BORDER) ? 1 : 0;
}

namespace {

constexpr UINT kChildScrollBarId = 0xFFF0;

// Owners hold no handle to their bar; it is looked up among the children each time, so a destroyed
// bar is simply not found. Both id and class must match, so that another child with the same id is
// not taken for it.
HWND FindChildScrollBar(HWND owner)
{
    for (HWND c = GetWindow(owner, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        WCHAR name[16];
        if (GetWindowLongPtrW(c, GWLP_ID) == kChildScrollBarId && GetClassNameW(c, name, 16) > 0 &&
            std::u16string_view(name) == WC_SCROLLBARW)
            return c;
    }
    return nullptr;
}

}  // namespace

void UpdateChildScrollBar(HWND owner, int min, int max, int page, int pos, bool always)
{
    // The range includes both ends: min 0, max 9 and page 10 give 10 > 10, so no bar; max 10 gives
    // 11 > 10 and the bar shows.
    bool needed = always || max - min + 1 > page;
    HWND bar = FindChildScrollBar(owner);
    if (!needed) {
        if (bar != nullptr && IsWindowVisible(bar))
            ShowWindow(bar, SW_HIDE);
        return;
    }
    RECT client;
    GetClientRect(owner, &client);
    int frame = FrameWidth(owner);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    // With a client width of 100, a frame of 2 and a bar of 17, x is 81 and the bar ends at 98,
    // just inside the frame.
    int x = client.right - frame - width, y = frame, height = client.bottom - 2 * frame;
    if (bar == nullptr) {
        bar = CreateWindowExW(0, WC_SCROLLBARW, u"", WS_CHILD | SBS_VERT, x, y, width, height, owner,
                              reinterpret_cast<HMENU>(static_cast<uintptr_t>(kChildScrollBarId)), nullptr, nullptr);
        if (bar == nullptr)
            return;
    } else {
        RECT now;
        GetWindowRect(bar, &now);
        // The bar's rectangle comes in screen coordinates and must be in the owner's to compare
        // with x and y. The bar is moved only when its place differs, which spares a repaint on
        // updates that change just the range.
        MapWindowPoints(nullptr, owner, reinterpret_cast<POINT*>(&now), 2);
        if (now.left != x || now.top != y || now.bottom - now.top != height)
            MoveWindow(bar, x, y, width, height, TRUE);
    }
    // The page field is unsigned, so a negative page would turn into a huge one; it becomes 0
    // instead.
    SCROLLINFO info{sizeof info, SIF_ALL, min, max, static_cast<UINT>(page < 0 ? 0 : page), pos, 0};
    SendMessageW(bar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    // Shown only after its range is set, so it first appears with the right thumb, and without
    // being activated.
    if (!IsWindowVisible(bar))
        ShowWindow(bar, SW_SHOWNA);
}

int ChildScrollBarWidth(HWND owner)
{
    HWND bar = FindChildScrollBar(owner);
    if (bar == nullptr || !IsWindowVisible(bar))
        return 0;
    RECT r;
    GetWindowRect(bar, &r);
    return r.right - r.left;
}

// The extra bytes hold the state pointer ControlProc keeps at offset 0. They start as zero, which
// is how ControlProc knows at WM_NCCREATE that no object exists yet. CS_GLOBALCLASS lets other
// modules create the control by name.
void RegisterControlClass(LPCWSTR name, WNDPROC proc, UINT classStyle)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = classStyle | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

namespace {

// Maps one unit to one unit, so folding never changes a length. ASCII, Latin-1 (without the
// multiplication sign 0xD7), Greek and Cyrillic capitals in these ranges move by 0x20, and 0x400
// to 0x40F by 0x50: 0x401 becomes 0x451. Other units compare as they are.
char16_t FoldControlTextCase(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

}  // namespace

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        char16_t x = FoldControlTextCase(a[i]), y = FoldControlTextCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Texts equal but for case still get a fixed order: "B" (0x42) sorts before "b" (0x62). The
    // result is 0 only for identical texts.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// An empty prefix matches any text.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldControlTextCase(text[i]) != FoldControlTextCase(prefix[i]))
            return false;
    return true;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterScrollBarClass();
void RegisterTrackbarClass();
void RegisterUpDownClass();
void RegisterProgressClass();

namespace {

// Loading the library registers the classes, so the dialog manager and
// anyone else may create a control by its class name.
struct ControlClassesAtLoad {
    ControlClassesAtLoad() { LumRegisterControlClasses(); }
} controlClassesAtLoad;

}  // namespace

}  // namespace lummfc::controls

// Runs both at library load and on explicit calls. call_once makes the registrations happen once
// and lets a concurrent caller return only when they are done.
void LumRegisterControlClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using namespace lummfc::controls;
        RegisterButtonClass();
        RegisterEditClass();
        RegisterStaticClass();
        RegisterListBoxClass();
        RegisterComboBoxClass();
        RegisterScrollBarClass();
        RegisterTrackbarClass();
        RegisterUpDownClass();
        RegisterProgressClass();
    });
}

// The dialog tests' fixture, recording dialog procedure and pumps.
#include "DialogTestSupport.h"
#include "tests/gdi/GdiFixture.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "platform/window/WinUser.h"

namespace dialogtest {

namespace {

constexpr char16_t kOwnerClass[] = u"DlgTestOwner";

// Looking the name up first makes repeated calls harmless, since SetUp comes here before each
// test: a class that already exists keeps the procedure it has, even if proc differs.
void RegisterOnce(const char16_t* name, WNDPROC proc)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(nullptr, name, &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

void RegisterControls()
{
    RegisterOnce(kOwnerClass, &DefWindowProcW);
}

}  // namespace

// The list lives in a function-local static, so the dialog procedure, which gets no pointer to the
// test, and the test body reach the same one. It outlives a test; SetUp empties it.
std::vector<Command>& Commands()
{
    static std::vector<Command> commands;
    return commands;
}

bool& KeepOpenOnOk()
{
    static bool keep = false;
    return keep;
}

INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    if (id != kEditId)  // the edit's own notifications are not the keys' doing
        Commands().push_back(Command{id, HIWORD(static_cast<DWORD>(wParam))});
    // The command is recorded before this, so the IDOK or IDCANCEL that ends the dialog is in the
    // list too.
    if (id == IDCANCEL || (id == IDOK && !KeepOpenOnOk()))
        EndDialog(dialog, id);
    return TRUE;
}

DialogTemplate KeysDialog(DWORD editStyle)
{
    constexpr DWORD kVisible = WS_VISIBLE;
    DialogTemplate t;
    t.caption = u"Keys";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | kVisible;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 80;
    // Order matters: it is the tab order, and the label's mnemonic goes to the control after it,
    // the edit. WS_GROUP on "&Insert" starts a group that takes in OK and Cancel.
    t.items = {
        {WC_STATICW, kLabelId, u"&Name:", 7, 7, 40, 8, kVisible},
        {WC_EDITW, kEditId, u"", 50, 7, 100, 14, kVisible | WS_TABSTOP | WS_GROUP | editStyle},
        {WC_BUTTONW, kInsertId, u"&Insert", 7, 30, 50, 14, kVisible | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON},
        {WC_BUTTONW, IDOK, u"OK", 90, 60, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 145, 60, 50, 14, kVisible | WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

HWND MakeOwner()
{
    return CreateWindowExW(0, kOwnerClass, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 800, 600, nullptr,
                           nullptr, nullptr, nullptr);
}

// The null window filter takes messages for every window of the thread, and WM_QUIT as well, so
// QuitCodeQueued finds no exit code that a pump has already removed.
void PumpDialog(HWND dialog)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

// Messages ahead of WM_QUIT are dropped undispatched; those behind it stay queued.
int QuitCodeQueued()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT)
            return static_cast<int>(msg.wParam);
    return -1;
}

void Press(HWND dialog, UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    PumpDialog(dialog);
}

// The modifier goes down first and up last, so the key is pressed and released while it is held.
// Pumping starts only after all four events.
void PressWith(HWND dialog, UINT modifier, UINT key)
{
    plat::headless::KeyDown(modifier);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    plat::headless::KeyUp(modifier);
    PumpDialog(dialog);
}

void DialogTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    RegisterControls();
    LumRegisterControlClasses();
    Commands().clear();
    KeepOpenOnOk() = false;
}

void DialogTest::TearDown()
{
    // Reset drops windows without their messages: destroy them first, so
    // what dialogs keep behind their handles goes with them.
    std::vector<HWND> windows;
    // Handles are collected first because destroying windows during the enumeration would change
    // what is being walked. The lambda captures nothing, so the vector travels through LPARAM.
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    // Destroying an owner takes its owned windows along, so a later handle may already be gone;
    // the result is ignored for that reason.
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
    plat::headless::Reset();
    plat::headless::ResetServices();
}

TextInkBottoms MessageBoxTextInk(HWND box, const std::vector<uint8_t>& bgra, int width)
{
    auto rectIn = [box](HWND child) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const HWND label = GetDlgItem(box, lummfc::kMessageBoxTextId);
    const RECT text = rectIn(label);
    RECT below = text;
    // The picture's height follows from its size: 48000 bytes at width 120 give 100 rows. It is
    // the limit when no other child lies higher.
    below.top = below.bottom = static_cast<LONG>(bgra.size() / 4 / std::max(width, 1));
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        if (c != label)
            below.top = std::min(below.top, rectIn(c).top);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    TextInkBottoms bottoms;
    for (int y = text.top; y < below.top; ++y)
        for (int x = std::max<int>(0, text.left); x < std::min<int>(text.right, width); ++x) {
            const uint8_t* p = &bgra[(static_cast<size_t>(y) * width + x) * 4];
            // Later rows overwrite earlier ones, leaving the last inked row as an exclusive
            // bottom: text.top 20 and last ink at y 31 give 12. Without ink it stays -1.
            if (RGB(p[2], p[1], p[0]) != face)
                bottoms.shown = y - text.top + 1;
        }
    std::u16string value(static_cast<size_t>(GetWindowTextLengthW(label)), u'\0');
    // The extra one is room for the terminator, which lands on the string's own; resizing then
    // trims to the count really copied.
    value.resize(static_cast<size_t>(GetWindowTextW(label, value.data(), static_cast<int>(value.size()) + 1)));
    gdi_fixture::MemoryCanvas free(400, 60, face);
    free.dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    free.dc.SetBkMode(TRANSPARENT);
    RECT room{0, 0, 400, 60};
    // There is no DT_WORDBREAK, so only line breaks within the text start new rows.
    free.dc.DrawText(value.c_str(), static_cast<int>(value.size()), &room, DT_LEFT | DT_NOPREFIX | DT_NOCLIP);
    bottoms.drawn = free.InkBox(face).bottom;
    return bottoms;
}

}  // namespace dialogtest

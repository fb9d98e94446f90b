// The dialog tests' fixture, recording dialog procedure and pumps, with
// small stand-in controls that answer the dialog manager as buttons,
// statics and edits do.
#include "DialogTestSupport.h"

#include "platform/window/WinUser.h"

namespace dialogtest {

namespace {

constexpr char16_t kButtonClass[] = u"DlgTestButton";
constexpr char16_t kEditClass[] = u"DlgTestEdit";
constexpr char16_t kStaticClass[] = u"DlgTestStatic";
constexpr char16_t kOwnerClass[] = u"DlgTestOwner";

void NotifyClicked(HWND button)
{
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD kind = style & BS_TYPEMASK;
    switch (message) {
    case WM_GETDLGCODE:
        if (kind == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (kind == BS_PUSHBUTTON)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (kind == BS_GROUPBOX)
            return DLGC_STATIC;
        return DLGC_BUTTON;
    case BM_SETSTYLE:
        SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>((style & 0xFFFF0000u) | (wParam & 0xFFFF)));
        return 0;
    case BM_SETCHECK:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    case BM_GETCHECK:
        return GetWindowLongPtrW(hwnd, GWLP_USERDATA);
    case BM_CLICK:
        if (kind == BS_AUTORADIOBUTTON)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, BST_CHECKED);
        NotifyClicked(hwnd);
        return 0;
    case WM_LBUTTONUP:
        NotifyClicked(hwnd);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if ((style & ES_WANTRETURN) != 0 && msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_CHAR: {
        std::u16string text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
        text.push_back(static_cast<char16_t>(wParam));
        SetWindowTextW(hwnd, text.c_str());
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return DLGC_STATIC;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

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
    RegisterOnce(kButtonClass, &ButtonProc);
    RegisterOnce(kEditClass, &EditProc);
    RegisterOnce(kStaticClass, &StaticProc);
    RegisterOnce(kOwnerClass, &DefWindowProcW);
}

}  // namespace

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
    Commands().push_back(Command{id, HIWORD(static_cast<DWORD>(wParam))});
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
    t.items = {
        {kStaticClass, kLabelId, u"&Name:", 7, 7, 40, 8, kVisible},
        {kEditClass, kEditId, u"", 50, 7, 100, 14, kVisible | WS_TABSTOP | WS_GROUP | editStyle},
        {kButtonClass, kInsertId, u"&Insert", 7, 30, 50, 14, kVisible | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON},
        {kButtonClass, IDOK, u"OK", 90, 60, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {kButtonClass, IDCANCEL, u"Cancel", 145, 60, 50, 14, kVisible | WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

HWND MakeOwner()
{
    return CreateWindowExW(0, kOwnerClass, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 800, 600, nullptr,
                           nullptr, nullptr, nullptr);
}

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

void Press(HWND dialog, UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    PumpDialog(dialog);
}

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
    Commands().clear();
    KeepOpenOnOk() = false;
}

void DialogTest::TearDown()
{
    // Reset drops windows without their messages: destroy them first, so
    // what dialogs keep behind their handles goes with them.
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace dialogtest

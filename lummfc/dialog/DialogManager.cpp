// The dialog manager: dialogs made from tables, the dialog class's default
// procedure, the dialog keys and the modal loop (see DialogManager.h).
//
// Each dialog keeps a DialogState behind its window (the extra word after
// DWLP_USER), made before WM_NCCREATE reaches it and freed at WM_NCDESTROY.
// A modal loop keeps its own ModalRun on its stack and the state points at
// it, so that EndDialog and the window's destruction both reach the loop,
// and the loop never reads a state that is gone.
#include "lummfc/dialog/DialogManager.h"

#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kStateIndex = DWLP_USER + int(sizeof(LONG_PTR));

struct ModalRun {
    bool ended = false;
    bool destroyed = false;
    INT_PTR result = -1;
};

struct DialogState {
    int baseX = 6;
    int baseY = 13;
    WPARAM font = 0;
    bool ownsFont = true;  // the font the dialog made, until WM_SETFONT gives another
    int defId = 0;         // the default button's id; 0: none (Enter sends IDOK)
    HWND focus = nullptr;  // the control that had the focus when the dialog last lost it
    bool ended = false;
    INT_PTR result = -1;
    ModalRun* run = nullptr;
    // Run at WM_NCCREATE: a framework object taking the window over.
    std::function<void(HWND)> bind;
};

// The state of the dialog being made, taken by its WM_NCCREATE.
thread_local DialogState* t_pending = nullptr;

DialogState* StateOf(HWND dialog)
{
    if (dialog == nullptr)
        return nullptr;
    if (static_cast<int>(GetClassLongPtrW(dialog, GCL_CBWNDEXTRA)) < DLGWINDOWEXTRA)
        return nullptr;
    return reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, kStateIndex));
}

// Rounds c * base / divisor half away from zero, as dialog units are
// turned into pixels.
int ScaleUnits(int c, int base, int divisor)
{
    const long long product = static_cast<long long>(c) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

// The base units of a dialog font: those of "MS Shell Dlg" 8-point, scaled
// to other sizes.
void BaseUnitsFor(int pointSize, int* x, int* y)
{
    const int points = pointSize > 0 ? pointSize : 8;
    *x = ScaleUnits(6, points, 8);
    *y = ScaleUnits(13, points, 8);
}

DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

LRESULT DlgCodeOf(HWND control, const MSG* msg = nullptr)
{
    return SendMessageW(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

bool IsPushButtonCode(LRESULT code)
{
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Shown and enabled by its own style bits: a dialog's controls count as
// visible while the dialog itself is still hidden (WM_INITDIALOG).
bool IsLiveControl(HWND control)
{
    const DWORD style = StyleOf(control);
    return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

// The dialog's controls in table order; a child that is itself a parent of
// controls (WS_EX_CONTROLPARENT, a property page) lends its own instead.
void CollectControls(HWND parent, std::vector<HWND>* out)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if ((GetWindowLongW(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0) {
            if (IsLiveControl(c))
                CollectControls(c, out);
        } else {
            out->push_back(c);
        }
    }
}

std::vector<HWND> ControlsOf(HWND dialog)
{
    std::vector<HWND> out;
    try {
        CollectControls(dialog, &out);
    } catch (const std::bad_alloc&) {
        out.clear();
    }
    return out;
}

// Where `control` (or the control holding it, such as a combo box's edit)
// stands in `list`; -1 when it is none of them.
int IndexOf(const std::vector<HWND>& list, HWND dialog, HWND control)
{
    for (HWND h = control; h != nullptr && h != dialog; h = GetParent(h)) {
        auto at = std::find(list.begin(), list.end(), h);
        if (at != list.end())
            return static_cast<int>(at - list.begin());
    }
    return -1;
}

// Gives every push button but `target` the plain look and `target` the
// default one.
void ShowDefaultButton(HWND dialog, HWND target)
{
    for (HWND c : ControlsOf(dialog)) {
        const LRESULT code = DlgCodeOf(c);
        const DWORD look = StyleOf(c) & 0xFFFF & ~DWORD(BS_TYPEMASK);
        if (c != target && (code & DLGC_DEFPUSHBUTTON) != 0)
            SendMessageW(c, BM_SETSTYLE, look | BS_PUSHBUTTON, TRUE);
        else if (c == target && (code & DLGC_UNDEFPUSHBUTTON) != 0)
            SendMessageW(c, BM_SETSTYLE, look | BS_DEFPUSHBUTTON, TRUE);
    }
}

// A focused push button looks like the default one; elsewhere the
// dialog's default button does.
void TrackDefaultButton(HWND dialog, DialogState* state, HWND focus)
{
    HWND target = nullptr;
    if (focus != nullptr && IsPushButtonCode(DlgCodeOf(focus)))
        target = focus;
    else if (state != nullptr && state->defId != 0)
        target = GetDlgItem(dialog, state->defId);
    ShowDefaultButton(dialog, target);
}

void FocusControl(HWND dialog, DialogState* state, HWND control)
{
    if (control == nullptr || !IsWindow(control))
        return;
    if ((DlgCodeOf(control) & DLGC_HASSETSEL) != 0)
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    if (state != nullptr)
        state->focus = control;
    TrackDefaultButton(dialog, state, control);
}

HWND FirstTabItem(HWND dialog)
{
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

// The dialog procedure's answer is the message's result for these;
// otherwise it says whether the message was handled and the result is in
// DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
        message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM;
}

LRESULT DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProcW(hwnd, message, wParam, lParam);
}

bool RegisterDialogClass()
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(nullptr, WC_DIALOGW, &existing))
        return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = &DialogClassProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_DIALOGW;
    return RegisterClassExW(&wc) != 0;
}

// The dialog's own font, in its table's face and size (96 pixels an
// inch), deleted with the dialog.
HFONT MakeDialogFont(const DialogTemplate& t)
{
    LOGFONTW lf{};
    const int points = t.pointSize > 0 ? t.pointSize : 8;
    lf.lfHeight = -ScaleUnits(points, 96, 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const size_t n = std::min<size_t>(t.fontName.size(), LF_FACESIZE - 1);
    std::copy_n(t.fontName.begin(), n, lf.lfFaceName);
    return CreateFontIndirectW(&lf);
}

// Where a dialog goes: a child dialog at its place in the parent; a
// centred one, or a top-level one whose table gives it no place (0, 0
// from its owner), over its owner (or the screen's work area), kept on
// that work area; any other at its place from the owner's client origin.
POINT DialogOrigin(const DialogTemplate& t, HWND parent, int width, int height, int baseX, int baseY)
{
    POINT at{ScaleUnits(t.x, baseX, 4), ScaleUnits(t.y, baseY, 8)};
    if ((t.style & WS_CHILD) != 0)
        return at;
    const bool placeless = t.x == 0 && t.y == 0 && (t.style & DS_ABSALIGN) == 0;
    if ((t.style & (DS_CENTER | DS_CENTERMOUSE)) != 0 || placeless) {
        HWND root = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
        MONITORINFO info{};
        info.cbSize = sizeof info;
        GetMonitorInfoW(MonitorFromWindow(root, MONITOR_DEFAULTTOPRIMARY), &info);
        RECT area{};
        if (root == nullptr || !GetWindowRect(root, &area))
            area = info.rcWork;
        const RECT& work = info.rcWork;
        const int x = area.left + (area.right - area.left - width) / 2;
        const int y = area.top + (area.bottom - area.top - height) / 2;
        return POINT{std::max<int>(work.left, std::min<int>(x, work.right - width)),
                     std::max<int>(work.top, std::min<int>(y, work.bottom - height))};
    }
    if (parent != nullptr && (t.style & DS_ABSALIGN) == 0)
        ClientToScreen(parent, &at);
    return at;
}

bool MakeControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t, DialogState* state)
{
    for (const DialogItemTemplate& item : t.items) {
        HWND c = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                 (item.style | WS_CHILD) & ~DWORD(WS_POPUP), ScaleUnits(item.x, state->baseX, 4),
                                 ScaleUnits(item.y, state->baseY, 8), ScaleUnits(item.cx, state->baseX, 4),
                                 ScaleUnits(item.cy, state->baseY, 8), dialog,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id)), instance, nullptr);
        if (c == nullptr) {
            if ((t.style & DS_NOFAILCREATE) != 0)
                continue;
            return false;
        }
        // New windows go to the top of the z-order; a dialog's controls
        // keep table order from the top (GW_CHILD is the first row).
        SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        SendMessageW(c, WM_SETFONT, state->font, FALSE);
        if (state->defId == 0 && (DlgCodeOf(c) & DLGC_DEFPUSHBUTTON) != 0)
            state->defId = item.id;
    }
    return true;
}

HWND MakeDialog(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc, LPARAM initParam, bool forModal,
                std::function<void(HWND)> bind = {})
{
    if (t == nullptr || !RegisterDialogClass())
        return nullptr;
    if (parent != nullptr && !IsWindow(parent))
        return nullptr;
    DialogState* state = new (std::nothrow) DialogState;
    if (state == nullptr)
        return nullptr;
    state->bind = std::move(bind);
    state->font = reinterpret_cast<WPARAM>(MakeDialogFont(*t));
    BaseUnitsFor(t->pointSize, &state->baseX, &state->baseY);
    RECT size{0, 0, ScaleUnits(t->cx, state->baseX, 4), ScaleUnits(t->cy, state->baseY, 8)};
    AdjustWindowRectEx(&size, t->style, FALSE, t->exStyle);
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    const POINT at = DialogOrigin(*t, parent, width, height, state->baseX, state->baseY);
    const bool show = (t->style & WS_VISIBLE) != 0 && !forModal;

    t_pending = state;
    HWND dialog = CreateWindowExW(t->exStyle, WC_DIALOGW, t->caption.c_str(), t->style & ~DWORD(WS_VISIBLE), at.x, at.y,
                                  width, height, parent, nullptr, instance, nullptr);
    if (t_pending == state) {
        // The window never saw WM_NCCREATE: the state is still ours.
        t_pending = nullptr;
        delete state;
        return nullptr;
    }
    if (dialog == nullptr)
        return nullptr;  // the state went with the window's WM_NCDESTROY
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (!MakeControls(dialog, instance, *t, state)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    HWND first = FirstTabItem(dialog);
    const LRESULT focusDefault = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dialog))
        return nullptr;
    if (focusDefault != 0 && first != nullptr)
        state->focus = first;
    TrackDefaultButton(dialog, state, state->focus);
    if (show) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        if (state->focus != nullptr && GetActiveWindow() == GetAncestor(dialog, GA_ROOT))
            FocusControl(dialog, state, state->focus);
    }
    return dialog;
}

void RestoreFocus(HWND dialog, DialogState* state)
{
    HWND target = state->focus;
    if (target == nullptr || !IsWindow(target) || !IsChild(dialog, target) || !IsLiveControl(target))
        target = FirstTabItem(dialog);
    if (target != nullptr)
        FocusControl(dialog, state, target);
}

void PressEnter(HWND dialog, HWND focus, LRESULT code)
{
    int id = IDOK;
    HWND button = nullptr;
    if (focus != dialog && IsPushButtonCode(code) && IsWindowEnabled(focus)) {
        button = focus;
        id = GetDlgCtrlID(focus);
    } else {
        const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(static_cast<DWORD>(def)) == DC_HASDEFID)
            id = LOWORD(static_cast<DWORD>(def));
        button = GetDlgItem(dialog, id);
        if (button != nullptr && !IsWindowEnabled(button))
            return;
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PressEscape(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel != nullptr && !IsWindowEnabled(cancel))
        return;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

std::u16string TextOf(HWND hwnd)
{
    std::u16string text;
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0)
        return text;
    try {
        text.resize(static_cast<size_t>(length) + 1);
        text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    } catch (const std::bad_alloc&) {
        text.clear();
    }
    return text;
}

// Finds the control whose text marks `letter` and does what its kind
// does; false when no control marks it.
bool RunMnemonic(HWND dialog, HWND from, char16_t letter)
{
    const std::vector<HWND> list = ControlsOf(dialog);
    const int n = static_cast<int>(list.size());
    const int start = IndexOf(list, dialog, from);
    const char16_t wanted = LowerAscii(letter);
    for (int step = 1; step <= n; ++step) {
        const int i = ((start < 0 ? -1 : start) + step) % n;
        HWND c = list[static_cast<size_t>(i)];
        if (!IsLiveControl(c))
            continue;
        const LRESULT code = DlgCodeOf(c);
        if ((code & (DLGC_WANTCHARS | DLGC_HASSETSEL)) != 0)
            continue;  // an edit's text is its content, not a label
        if ((code & DLGC_STATIC) != 0 && (StyleOf(c) & SS_NOPREFIX) != 0 && (code & DLGC_BUTTON) == 0)
            continue;
        if (lummfc::MnemonicOf(TextOf(c)) != wanted)
            continue;
        if ((code & DLGC_STATIC) != 0) {
            // A label: the focus goes to the control after it.
            for (int k = 1; k < n; ++k) {
                HWND next = list[static_cast<size_t>((i + k) % n)];
                if (IsLiveControl(next) && (DlgCodeOf(next) & DLGC_STATIC) == 0) {
                    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
                    break;
                }
            }
        } else if (IsPushButtonCode(code)) {
            SendMessageW(c, BM_CLICK, 0, 0);
        } else if ((code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) != 0) {
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
            SendMessageW(c, BM_CLICK, 0, 0);
        } else {
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
        }
        return true;
    }
    return false;
}

void MoveInGroup(HWND dialog, HWND focus, bool backwards)
{
    HWND next = GetNextDlgGroupItem(dialog, focus, backwards ? TRUE : FALSE);
    if (next == nullptr || next == focus)
        return;
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    if ((DlgCodeOf(next) & DLGC_RADIOBUTTON) != 0 && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        SendMessageW(next, BM_CLICK, 0, 0);
}

bool KeyIsDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The dialog keys of one key message; false when it is no dialog key.
bool HandleDialogKey(HWND dialog, MSG* msg, LRESULT code)
{
    HWND focus = msg->hwnd;
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_TAB:
            if ((code & DLGC_WANTTAB) != 0 || KeyIsDown(VK_CONTROL))
                return false;
            if (HWND next = GetNextDlgTabItem(dialog, focus, KeyIsDown(VK_SHIFT) ? TRUE : FALSE))
                SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if ((code & DLGC_WANTARROWS) != 0)
                return false;
            MoveInGroup(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            return true;
        case VK_RETURN:
            PressEnter(dialog, focus, code);
            return true;
        case VK_ESCAPE:
            PressEscape(dialog);
            return true;
        default:
            return false;
        }
    }
    if (msg->message == WM_SYSCHAR)
        return RunMnemonic(dialog, focus, static_cast<char16_t>(msg->wParam));
    if (msg->message == WM_CHAR && (code & DLGC_WANTCHARS) == 0 && msg->wParam > u' ')
        return RunMnemonic(dialog, focus, static_cast<char16_t>(msg->wParam));
    return false;
}

// What a dialog answers a control asking for its colours when its
// procedure does not: text in the window text colour over the window
// colour for edits and lists, over the button face for the rest.
LRESULT DefaultControlColours(UINT message, HDC dc)
{
    const bool onWindow = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = onWindow ? COLOR_WINDOW : COLOR_BTNFACE;
    if (dc != nullptr) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(background));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

// The manager's own answers, after the dialog procedure passed.
LRESULT DefaultDialogAnswer(HWND dialog, DialogState* state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case DM_GETDEFID:
        return state->defId != 0 ? LRESULT(MAKELONG(state->defId, DC_HASDEFID)) : 0;
    case DM_SETDEFID:
        state->defId = static_cast<int>(wParam);
        TrackDefaultButton(dialog, state, GetFocus());
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND target = LOWORD(static_cast<DWORD>(lParam)) != 0
            ? reinterpret_cast<HWND>(wParam)
            : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
        if (target != nullptr && IsChild(dialog, target))
            FocusControl(dialog, state, target);
        return 0;
    }
    case WM_SETFONT:
        if (state->ownsFont && state->font != 0 && state->font != wParam)
            DeleteObject(reinterpret_cast<HGDIOBJ>(state->font));
        state->font = wParam;
        state->ownsFont = false;
        return 0;
    case WM_GETFONT:
        return static_cast<LRESULT>(state->font);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(dialog, focus))
                state->focus = focus;
        } else {
            RestoreFocus(dialog, state);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(dialog, state);
        return 0;
    case WM_CLOSE:
        PressEscape(dialog);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return DefaultControlColours(message, reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        lummfc::PaintDialogFace(dialog);
        return 0;
    default:
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

}  // namespace

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = StateOf(dialog);
    if (message == WM_NCCREATE && state == nullptr) {
        state = t_pending != nullptr ? t_pending : new (std::nothrow) DialogState;
        t_pending = nullptr;
        if (state == nullptr)
            return FALSE;
        SetWindowLongPtrW(dialog, kStateIndex, reinterpret_cast<LONG_PTR>(state));
        if (state->bind) {
            const std::function<void(HWND)> bind = std::move(state->bind);
            state->bind = nullptr;
            bind(dialog);
            return DefWindowProcW(dialog, message, wParam, lParam);
        }
    }
    if (state == nullptr)
        return DefWindowProcW(dialog, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The dialog procedure hears of it last, with its state still there.
        if (auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC)))
            proc(dialog, message, wParam, lParam);
        SetWindowLongPtrW(dialog, kStateIndex, 0);
        if (state->ownsFont && state->font != 0)
            DeleteObject(reinterpret_cast<HGDIOBJ>(state->font));
        if (state->run != nullptr)
            state->run->destroyed = true;
        // Wakes whichever modal loop runs the dialog, should it wait for
        // its next message (the dialog went from a step it did not see).
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        delete state;
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
    if (auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC))) {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = proc(dialog, message, wParam, lParam);
        if (AnswersDirectly(message) && (handled != 0 || message == WM_INITDIALOG))
            return handled;
        if (!IsWindow(dialog))
            return 0;  // the procedure destroyed the dialog, and its state went with
                       // it
        if (handled != 0)
            return GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
    } else if (message == WM_INITDIALOG) {
        return TRUE;
    }
    return DefaultDialogAnswer(dialog, state, message, wParam, lParam);
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                LPARAM initParam)
{
    return MakeDialog(instance, dialog, parent, proc, initParam, false);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM initParam)
{
    return MakeDialog(instance, lummfc::FindDialogTemplate(instance, lummfc::DialogIdFromName(name)), parent, proc,
                      initParam, false);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                LPARAM initParam)
{
    HWND made = MakeDialog(instance, dialog, parent, proc, initParam, true);
    if (made == nullptr)
        return -1;
    return lummfc::RunModalDialogLoop(made);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM initParam)
{
    return DialogBoxIndirectParamW(instance, lummfc::FindDialogTemplate(instance, lummfc::DialogIdFromName(name)),
                                   parent, proc, initParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogState* state = StateOf(dialog);
    if (state == nullptr)
        return FALSE;
    state->ended = true;
    state->result = result;
    if (state->run != nullptr) {
        state->run->ended = true;
        state->run->result = result;
    } else {
        // A dialog without the manager's loop (modeless, or run by a
        // framework loop) goes out of sight at once.
        ShowWindow(dialog, SW_HIDE);
    }
    // Wakes a loop that waits for its next message.
    PostMessageW(dialog, WM_NULL, 0, 0);
    return TRUE;
}

HWND lummfc::CreateDialogFromTable(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                   LPARAM initParam, bool hidden, std::function<void(HWND)> bind)
{
    return MakeDialog(instance, dialog, parent, proc, initParam, hidden, std::move(bind));
}

INT_PTR lummfc::RunModalDialogLoop(HWND dialog, const std::function<bool(MSG&)>& preTranslate, bool keepWindow)
{
    DialogState* state = StateOf(dialog);
    if (state == nullptr)
        return -1;
    ModalRun run;
    run.ended = state->ended;
    run.result = state->result;
    state->ended = false;
    state->run = &run;

    HWND owner = GetWindow(dialog, GW_OWNER);
    HWND root = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool disabled = root != nullptr && root != dialog && IsWindowEnabled(root);
    if (disabled) {
        // An owner frame disables the windows it owns with it; this
        // dialog, made before the loop, is the one that takes input now.
        const bool dialogEnabled = IsWindowEnabled(dialog) != FALSE;
        EnableWindow(root, FALSE);
        if (dialogEnabled)
            EnableWindow(dialog, TRUE);
    }
    if (!run.ended && !IsWindowVisible(dialog))
        ShowWindow(dialog, SW_SHOWNORMAL);

    bool quit = false;
    WPARAM quitCode = 0;
    while (!run.ended && !run.destroyed) {
        MSG msg{};
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (got == -1)
            break;
        const bool taken = preTranslate ? preTranslate(msg) : IsDialogMessageW(dialog, &msg) != FALSE;
        if (!taken) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    const INT_PTR result = quit || !run.ended ? -1 : run.result;
    if (!run.destroyed) {
        state->run = nullptr;
        state->ended = false;
    }
    // The owner comes back before the dialog goes, so the activation
    // returns to it.
    if (disabled && IsWindow(root))
        EnableWindow(root, TRUE);
    if (!run.destroyed) {
        if (keepWindow)
            ShowWindow(dialog, SW_HIDE);
        else
            DestroyWindow(dialog);
    }
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    return result;
}

BOOL IsDialogMessageW(HWND dialog, MSG* msg)
{
    if (msg == nullptr || dialog == nullptr || !IsWindow(dialog))
        return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))
        return FALSE;
    const UINT m = msg->message;
    if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_SYSCHAR) {
        const LRESULT code = DlgCodeOf(msg->hwnd, msg);
        if ((code & DLGC_WANTMESSAGE) == 0 && HandleDialogKey(dialog, msg, code))
            return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    DialogState* state = StateOf(dialog);
    if (state == nullptr || rect == nullptr)
        return FALSE;
    rect->left = ScaleUnits(rect->left, state->baseX, 4);
    rect->right = ScaleUnits(rect->right, state->baseX, 4);
    rect->top = ScaleUnits(rect->top, state->baseY, 8);
    rect->bottom = ScaleUnits(rect->bottom, state->baseY, 8);
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    return static_cast<LONG>(MAKELONG(6, 13));
}

HWND GetDlgItem(HWND dialog, int id)
{
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        if (GetDlgCtrlID(c) == id)
            return c;
    return nullptr;
}

int GetDlgCtrlID(HWND control)
{
    return static_cast<int>(GetWindowLongPtrW(control, GWLP_ID));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? SendMessageW(c, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text)
{
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? SetWindowTextW(c, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount)
{
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr) {
        if (buffer != nullptr && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(c, buffer, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    std::string digits = isSigned ? std::to_string(static_cast<int32_t>(value)) : std::to_string(value);
    std::u16string text(digits.begin(), digits.end());
    return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if (translated != nullptr)
        *translated = FALSE;
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr)
        return 0;
    const std::u16string text = TextOf(c);
    size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        if (negative && !isSigned)
            return 0;
        ++i;
    }
    const size_t digitsStart = i;
    unsigned long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + static_cast<unsigned>(text[i] - u'0');
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    const size_t digitsEnd = i;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (digitsEnd == digitsStart || i != text.size())
        return 0;
    if (isSigned && value > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return 0;
    if (translated != nullptr)
        *translated = TRUE;
    return negative ? static_cast<UINT>(0u - static_cast<UINT>(value)) : static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr)
        return FALSE;
    SendMessageW(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    if (!IsWindow(dialog))
        return FALSE;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(c);
        if (id >= firstId && id <= lastId)
            SendMessageW(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> list = ControlsOf(dialog);
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return nullptr;
    const int at = IndexOf(list, dialog, control);
    const int step = previous ? n - 1 : 1;
    int i = at >= 0 ? at : (previous ? 0 : n - 1);
    for (int k = 0; k < n; ++k) {
        i = (i + step) % n;
        HWND c = list[static_cast<size_t>(i)];
        if (IsLiveControl(c) && (StyleOf(c) & WS_TABSTOP) != 0)
            return c;
    }
    return at >= 0 ? list[static_cast<size_t>(at)] : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> list = ControlsOf(dialog);
    const int at = IndexOf(list, dialog, control);
    if (at < 0)
        return list.empty() ? nullptr : list.front();
    int first = at;
    while (first > 0 && (StyleOf(list[static_cast<size_t>(first)]) & WS_GROUP) == 0)
        --first;
    int last = at + 1;
    while (last < static_cast<int>(list.size()) && (StyleOf(list[static_cast<size_t>(last)]) & WS_GROUP) == 0)
        ++last;
    const int size = last - first;
    for (int k = 1; k < size; ++k) {
        const int offset = previous ? (at - first - k + size * 2) % size : (at - first + k) % size;
        HWND c = list[static_cast<size_t>(first + offset)];
        if (IsLiveControl(c))
            return c;
    }
    return list[static_cast<size_t>(at)];
}

void lummfc::PaintDialogFace(HWND dialog, const std::function<void(CDC&)>& drawOver)
{
    CPaintDC dc(dialog);
    RECT client{};
    GetClientRect(dialog, &client);
    // The dialog procedure may give the face's brush (WM_CTLCOLORDLG).
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(dialog)));
    if (brush == nullptr)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    ::FillRect(dc.GetSafeHdc(), &client, brush);
    if (drawOver)
        drawOver(dc);
}

char16_t lummfc::MnemonicOf(const std::u16string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return LowerAscii(text[i + 1]);
        ++i;  // "&&" is a literal ampersand
    }
    return 0;
}

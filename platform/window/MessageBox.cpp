// Message boxes: the modal loop around a box window and the scripted
// answers of the headless back end.
#include "platform/window/MessageBox.h"

#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Runs a message box modally and gets its answer from a queue of scripted answers or, when that is
// empty, from the loop of an installed face. MessageBoxW settles where the answer comes from,
// disables the owner's root window, makes the box, runs it, enables the root again, destroys the
// box and records the call. The queue and the record share one mutex, which is not held while the
// face or a scripted step runs, so those may use the scripting functions themselves.
constexpr const char16_t* kBoxClass = u"#32770";

// The step may be empty; the box then closes once the queued messages are dispatched.
struct Answer {
    int answer;
    std::function<void(const plat::headless::MessageBoxShown&)> whileShown;
};

// Answers are used first in, first out; the record grows until ResetMessageBoxes.
struct BoxState {
    std::mutex mutex;
    std::deque<Answer> answers;
    std::vector<plat::headless::MessageBoxShown> shown;
};

BoxState& State()
{
    static BoxState* state = new BoxState;  // outlives static destructors of callers
    return *state;
}

bool IsButtonOf(UINT type, int answer)
{
    // Indexed by the low bits of the type, so the rows must stay in the numeric order of the MB_
    // constants: MB_YESNO is 4 and picks {IDYES, IDNO}, whatever icon bits are set.
    static const std::vector<int> buttons[] = {
        {IDOK},
        {IDOK, IDCANCEL},
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO},
        {IDRETRY, IDCANCEL},
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
    };
    UINT kind = type & MB_TYPEMASK;
    // Types beyond the last row have no buttons here, so no answer fits them.
    if (kind >= std::size(buttons))
        return false;
    const std::vector<int>& b = buttons[kind];
    return std::find(b.begin(), b.end(), answer) != b.end();
}

std::u16string Text(LPCWSTR text)
{
    return text ? std::u16string(text) : std::u16string();
}

void Fail(const char* why)
{
    plat::OutputDebugStringA((std::string("MessageBoxW: ") + why + "\n").c_str());
}

LRESULT BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Centres the box over the foreground window, then keeps it inside the
// work area of the monitor nearest to that window: left and top edges
// first, then right and bottom.
void CentreOverForeground(HWND box)
{
    HWND fg = GetForegroundWindow();
    RECT f{};
    RECT b{};
    if (!fg || !GetWindowRect(fg, &f) || !GetWindowRect(box, &b))
        return;
    const int bw = b.right - b.left;
    const int bh = b.bottom - b.top;
    // Half the window's width less half the box's: a window from 100 to 900 and a box 320 wide
    // give 100 + 400 - 160 = 340.
    int x = f.left + (f.right - f.left) / 2 - bw / 2;
    int y = f.top + (f.bottom - f.top) / 2 - bh / 2;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromWindow(fg, MONITOR_DEFAULTTONEAREST), &info)) {
        const RECT& work = info.rcWork;
        x = std::max(x, int(work.left));
        y = std::max(y, int(work.top));
        // Being last, this wins for a box larger than the work area: its right edge is aligned and
        // its left edge sticks out.
        if (x + bw > work.right)
            x = work.right - bw;
        if (y + bh > work.bottom)
            y = work.bottom - bh;
    }
    MoveWindow(box, x, y, bw, bh, FALSE);
}

// The box's window class; registered again after the window layer was reset.
bool RegisterBoxClass()
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // Registering a class name twice fails, so an existing class counts as success.
    if (GetClassInfoExW(nullptr, kBoxClass, &existing))
        return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &BoxProc;
    wc.lpszClassName = kBoxClass;
    return RegisterClassExW(&wc) != 0;
}

// Dispatches what the thread has queued; false when WM_QUIT came, whose
// exit code is then in *quitCode.
bool Pump(WPARAM* quitCode)
{
    MSG msg;
    // The null window takes messages for all of the thread's windows, not just the box. The loop
    // ends when the queue is empty and does not wait for more.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            *quitCode = msg.wParam;
            // WM_QUIT is off the queue by now, so the caller has to post it again for the outer
            // loop.
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// Not owned: replacing the face does not delete the old one.
std::atomic<plat::MessageBoxFace*> s_face{nullptr};

}  // namespace

void plat::SetMessageBoxFace(MessageBoxFace* face)
{
    s_face.store(face);
}

plat::MessageBoxFace* plat::GetMessageBoxFace()
{
    return s_face.load();
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    // Returns before the queue is read, so a bad owner uses up no scripted answer.
    if (owner && !IsWindow(owner))
        return 0;
    // Read once, so the same face makes and runs the box even if another is installed meanwhile.
    plat::MessageBoxFace* face = plat::GetMessageBoxFace();
    plat::headless::MessageBoxShown call;
    Answer scripted{0, {}};
    bool userAnswers = false;
    try {
        call.owner = owner;
        call.text = Text(text);
        call.caption = Text(caption);
        call.type = type;
        BoxState& s = State();
        std::lock_guard lock(s.mutex);
        bool have = !s.answers.empty();
        if (have) {
            scripted = std::move(s.answers.front());
            s.answers.pop_front();
        }
        // A scripted answer takes precedence over the face's user; the face then only makes the
        // box.
        if (!have && face) {
            userAnswers = true;
        } else if (!have || !IsButtonOf(type, scripted.answer)) {
            // The refused call is still recorded, without a box, and an unsuitable answer has
            // already left the queue.
            s.shown.push_back(call);
            Fail(have ? "the scripted answer is not a button of the box" : "no answer scripted");
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }

    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // Remembers whether this call disabled the root. One that was already disabled, as under an
    // outer box, must stay so afterwards.
    bool disabled = root && IsWindowEnabled(root);
    if (disabled)
        EnableWindow(root, FALSE);
    HWND box = nullptr;
    if (face) {
        try {
            box = face->CreateBox(plat::MessageBoxRequest{root, call.text, call.caption, type});
        } catch (...) {
            box = nullptr;
        }
    } else if (RegisterBoxClass()) {
        box = CreateWindowExW(WS_EX_DLGMODALFRAME, kBoxClass, call.caption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              0, 0, 320, 160, root, nullptr, nullptr, nullptr);
    }
    if (!box) {
        if (disabled)
            EnableWindow(root, TRUE);
        Fail("the box window could not be made");
        return 0;
    }
    // Set before the scripted step runs, so the step can reach the box through its argument.
    call.box = box;
    if (type & MB_CENTERFOREGROUND)
        CentreOverForeground(box);

    if (userAnswers) {
        int answer = 0;
        try {
            answer = face->RunBox(box);
        } catch (...) {
            Fail("the face's loop threw");
        }
        if (disabled && IsWindow(root))
            EnableWindow(root, TRUE);
        // The face's loop may have destroyed the box already.
        if (IsWindow(box))
            DestroyWindow(box);
        // An answer that is not one of the box's buttons counts as 0, as does a loop that threw.
        call.answer = IsButtonOf(type, answer) ? answer : 0;
        // Failing to record must not cost the caller the user's answer, so running out of memory
        // is ignored here.
        try {
            BoxState& s = State();
            std::lock_guard lock(s.mutex);
            s.shown.push_back(call);
        } catch (const std::bad_alloc&) {
        }
        return call.answer;
    }

    ShowWindow(box, SW_SHOWNORMAL);
    WPARAM quitCode = 0;
    // The messages queued so far are dispatched before the step, so it sees the box after they
    // have taken effect. A quit skips the step.
    bool quit = !Pump(&quitCode);
    if (!quit && scripted.whileShown) {
        try {
            scripted.whileShown(call);
        } catch (...) {
            Fail("the step run while the box showed threw");
        }
        quit = !Pump(&quitCode);
    }

    // The owner comes back before the box goes, so the activation returns
    // to it.
    if (disabled && IsWindow(root))
        EnableWindow(root, TRUE);
    DestroyWindow(box);
    call.answer = quit ? 0 : scripted.answer;
    try {
        BoxState& s = State();
        std::lock_guard lock(s.mutex);
        s.shown.push_back(call);
    } catch (const std::bad_alloc&) {
    }
    // Hands the quit on to the loop that called us, with its exit code; the box itself answers 0.
    if (quit)
        PostQuitMessage(int(quitCode));
    return call.answer;
}

void plat::headless::AnswerMessageBox(int answer, std::function<void(const MessageBoxShown&)> whileShown)
{
    BoxState& s = State();
    std::lock_guard lock(s.mutex);
    // The answer is not checked here because the box's type is known only once MessageBoxW takes
    // it.
    s.answers.push_back(Answer{answer, std::move(whileShown)});
}

std::vector<plat::headless::MessageBoxShown> plat::headless::MessageBoxesShown()
{
    BoxState& s = State();
    std::lock_guard lock(s.mutex);
    // A copy made under the lock, so later boxes do not change what the caller holds.
    return s.shown;
}

void plat::services::ResetMessageBoxes()
{
    BoxState& s = State();
    std::lock_guard lock(s.mutex);
    // Unused answers go too, so they cannot reach a later box. The installed face stays.
    s.answers.clear();
    s.shown.clear();
}

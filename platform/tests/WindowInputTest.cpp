// Input: double clicks, the order of activation, focus and capture
// messages, a click on a disabled window, mouse tracking, key state, the
// characters keys make and the menu a lone Alt opens.
#include "WindowTestSupport.h"

using namespace wintest;

namespace {

class WindowInput : public WindowTest {};

std::vector<UINT> ButtonMessages(const std::vector<MSG>& taken)
{
    std::vector<UINT> out;
    for (const MSG& m : taken) {
        if (m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK) {
            out.push_back(m.message);
        }
    }
    return out;
}

TEST_F(WindowInput, DoubleClicksNeedTheClassStyleTimeAndDistance)
{
    struct Row {
        const char* name;
        const char16_t* cls;
        uint32_t gap;  // ms between the clicks
        int dx;        // pixels between the clicks
        UINT second;   // what the second press becomes
    };
    const Row rows[] = {
        {"quick and still", kDblClass, 100, 0, WM_LBUTTONDBLCLK},
        {"at the time limit", kDblClass, 500, 0, WM_LBUTTONDBLCLK},
        {"too slow", kDblClass, 501, 0, WM_LBUTTONDOWN},
        {"within half the box", kDblClass, 100, 2, WM_LBUTTONDBLCLK},
        {"moved too far", kDblClass, 100, 3, WM_LBUTTONDOWN},
        {"class without CS_DBLCLKS", kClass, 100, 0, WM_LBUTTONDOWN},
    };
    for (const Row& row : rows) {
        plat::headless::Reset();
        HWND h = Top(100, 100, 100, 100, WS_POPUP | WS_VISIBLE, row.cls);
        Pump();
        plat::headless::Click(150, 150);
        plat::headless::AdvanceClock(row.gap);
        plat::headless::Click(150 + row.dx, 150);
        EXPECT_EQ(ButtonMessages(Pump()), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, row.second, WM_LBUTTONUP}))
            << row.name;
        DestroyWindow(h);
    }

    // The press after a double click starts over.
    Top(100, 100, 100, 100, WS_POPUP | WS_VISIBLE, kDblClass);
    Pump();
    for (int i = 0; i < 3; ++i) {
        plat::headless::Click(150, 150);
    }
    EXPECT_EQ(ButtonMessages(Pump()), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                                        WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WindowInput, MouseMessagesCarryClientPointsAndKeys)
{
    HWND h = Top(100, 100, 100, 100);
    Pump();
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::MouseDown(130, 140, VK_RBUTTON);
    plat::headless::MouseWheel(130, 140, -120);
    std::vector<MSG> taken = Pump();
    ASSERT_GE(taken.size(), 3u);
    const MSG& press = taken[taken.size() - 2];
    EXPECT_EQ(press.hwnd, h);
    EXPECT_EQ(press.message, static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_EQ(press.wParam, static_cast<WPARAM>(MK_RBUTTON | MK_CONTROL));
    EXPECT_EQ(press.lParam, MAKELPARAM(30, 40));
    const MSG& wheel = taken.back();
    EXPECT_EQ(wheel.message, static_cast<UINT>(WM_MOUSEWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel.wParam), -120);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(wheel.wParam), MK_RBUTTON | MK_CONTROL);
    EXPECT_EQ(wheel.lParam, MAKELPARAM(130, 140));  // wheel positions are screen points
    // The physical state follows the press and the release at once.
    EXPECT_NE(GetAsyncKeyState(VK_RBUTTON), 0);
    plat::headless::MouseUp(130, 140, VK_RBUTTON);
    EXPECT_EQ(GetAsyncKeyState(VK_RBUTTON), 0);
    Pump();

    // Outside the client area (the window answers the hit test) the press
    // is a non-client one at its screen point.
    CurrentHandler() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
        result = HTCAPTION;
        return m == WM_NCHITTEST;
    };
    plat::headless::MouseUp(130, 140, VK_RBUTTON);
    plat::headless::MouseMove(131, 141);
    taken = Pump();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].message, static_cast<UINT>(WM_NCMOUSEMOVE));
    EXPECT_EQ(taken[1].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(taken[1].lParam, MAKELPARAM(131, 141));
}

TEST_F(WindowInput, AWindowAnsweringHtTransparentPassesTheClickBeneath)
{
    // A frame over a button that lies inside it, as a group box over its
    // radio buttons, and a transparent caption beside the button; and a
    // transparent top-level window over the first.
    HWND dialog = Top(100, 100, 200, 200);
    HWND button = Child(dialog, 20, 30, 80, 20);
    HWND caption = Child(dialog, 110, 30, 50, 20);
    HWND frame = Child(dialog, 10, 10, 180, 120);  // made last: on top
    HWND overlay = Top(300, 100, 50, 50);
    HWND under = Top(280, 80, 100, 100);
    SetWindowPos(overlay, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    std::set<HWND> transparent{frame, caption, overlay};
    CurrentHandler() = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& result) {
        result = HTTRANSPARENT;
        return m == WM_NCHITTEST && transparent.count(h) > 0;
    };
    Pump();
    struct Row {
        const char* name;
        POINT at;
        HWND target;
        LPARAM client;
        std::vector<HWND> asked;  // the windows hit-tested, in order
    };
    const Row rows[] = {
        {"through the frame to the button", {130, 140}, button, MAKELPARAM(10, 10), {frame, button}},
        {"through frame and caption to the dialog", {220, 140}, dialog, MAKELPARAM(120, 40), {frame, caption, dialog}},
        {"through the frame alone to the dialog", {115, 115}, dialog, MAKELPARAM(15, 15), {frame, dialog}},
        {"outside the frame", {120, 250}, dialog, MAKELPARAM(20, 150), {dialog}},
        {"through a top-level window", {310, 110}, under, MAKELPARAM(30, 30), {overlay, under}},
    };
    for (const Row& row : rows) {
        Log().Take();
        plat::headless::Click(row.at.x, row.at.y);
        const std::vector<MSG> taken = Pump();
        std::vector<MSG> presses;
        std::copy_if(taken.begin(), taken.end(), std::back_inserter(presses),
                     [](const MSG& m) { return m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN; });
        ASSERT_EQ(presses.size(), 1u) << row.name;
        EXPECT_EQ(presses[0].hwnd, row.target) << row.name;
        EXPECT_EQ(presses[0].message, static_cast<UINT>(WM_LBUTTONDOWN)) << row.name;
        EXPECT_EQ(presses[0].lParam, row.client) << row.name;
        std::vector<HWND> asked;
        for (const Msg& m : Log().Take({WM_NCHITTEST, WM_SETCURSOR})) {
            if (m.message == WM_NCHITTEST) {
                asked.push_back(m.hwnd);
            } else {
                // The cursor is asked for the window that takes the click.
                EXPECT_EQ(reinterpret_cast<HWND>(m.wParam), row.target) << row.name;
            }
        }
        // A press and a release, each hit-tested the same way.
        std::vector<HWND> twice = row.asked;
        twice.insert(twice.end(), row.asked.begin(), row.asked.end());
        EXPECT_EQ(asked, twice) << row.name;
    }

    // A window that keeps the point (HTCLIENT) hides what lies beneath.
    transparent.erase(frame);
    plat::headless::Click(130, 140);
    const std::vector<MSG> taken = Pump();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(std::count_if(taken.begin(), taken.end(),
                            [&](const MSG& m) { return m.message == WM_LBUTTONDOWN && m.hwnd == frame; }),
              1);
}

TEST_F(WindowInput, ActivationAndFocusMessagesComeInOrder)
{
    HWND a = Top(0, 0, 100, 100, WS_POPUP);
    HWND fieldA = Child(a, 0, 0, 10, 10);
    HWND b = Top(200, 0, 100, 100, WS_POPUP);
    HWND fieldB = Child(b, 0, 0, 10, 10);
    const std::set<UINT> focus{WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};
    Log().Take();

    EXPECT_EQ(SetFocus(fieldA), nullptr);
    EXPECT_EQ(Log().Take(focus), (std::vector<Msg>{
                                     {a, WM_NCACTIVATE, TRUE, 0},
                                     {a, WM_ACTIVATE, WA_ACTIVE, 0},
                                     {a, WM_SETFOCUS, 0, 0},
                                     {a, WM_KILLFOCUS, reinterpret_cast<WPARAM>(fieldA), 0},
                                     {fieldA, WM_SETFOCUS, reinterpret_cast<WPARAM>(a), 0},
                                 }));

    EXPECT_EQ(SetFocus(fieldB), fieldA);
    const auto w = [](HWND h) { return reinterpret_cast<WPARAM>(h); };
    const auto l = [](HWND h) { return reinterpret_cast<LPARAM>(h); };
    EXPECT_EQ(Log().Take(focus), (std::vector<Msg>{
                                     {a, WM_NCACTIVATE, FALSE, 0},
                                     {a, WM_ACTIVATE, WA_INACTIVE, l(b)},
                                     {b, WM_NCACTIVATE, TRUE, 0},
                                     {b, WM_ACTIVATE, WA_ACTIVE, l(a)},
                                     {fieldA, WM_KILLFOCUS, w(b), 0},
                                     {b, WM_SETFOCUS, w(fieldA), 0},
                                     {b, WM_KILLFOCUS, w(fieldB), 0},
                                     {fieldB, WM_SETFOCUS, w(b), 0},
                                 }));
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), fieldB);
    EXPECT_EQ(GetForegroundWindow(), b);

    // Inside the active window: asked again for the focused window nothing
    // is sent; another of its windows hears only the focus change.
    EXPECT_EQ(SetFocus(fieldB), fieldB);
    EXPECT_TRUE(Log().Take(focus).empty());
    EXPECT_EQ(SetFocus(b), fieldB);
    EXPECT_EQ(Log().Take(focus), (std::vector<Msg>{
                                     {fieldB, WM_KILLFOCUS, w(b), 0},
                                     {b, WM_SETFOCUS, w(fieldB), 0},
                                 }));
    EXPECT_EQ(SetFocus(fieldB), b);
    Log().Take();

    // A click on the inactive window activates it as a click.
    ShowWindow(a, SW_SHOWNA);
    Pump();
    Log().Take();
    plat::headless::Click(50, 50);
    Pump();
    const std::vector<Msg> clicked = Log().Take({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
    ASSERT_EQ(clicked.size(), 4u);
    EXPECT_EQ(clicked[0].message, static_cast<UINT>(WM_MOUSEACTIVATE));
    EXPECT_EQ(clicked[1], (Msg{b, WM_ACTIVATE, WA_INACTIVE, l(a)}));
    EXPECT_EQ(clicked[2], (Msg{a, WM_ACTIVATE, WA_CLICKACTIVE, l(b)}));
    EXPECT_EQ(clicked[3].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(WindowInput, CaptureRoutesTheMouseAndReportsItsLoss)
{
    HWND a = Top(0, 0, 100, 100);
    HWND b = Top(200, 0, 100, 100);
    Pump();
    Log().Take();
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(GetCapture(), a);
    plat::headless::MouseMove(250, 10);  // over b, but a holds the capture
    const std::vector<MSG> taken = Pump();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].hwnd, a);
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(taken[0].lParam, MAKELPARAM(250, 10));

    EXPECT_EQ(SetCapture(b), a);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Log().Take({WM_CAPTURECHANGED}), (std::vector<Msg>{{a, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(b)},
                                                                {b, WM_CAPTURECHANGED, 0, 0}}));
}

// The mouse goes where the capture is when the input is taken, not when it
// was queued: a driver queues a whole drag before the list that starts it
// takes the capture on its first move.
TEST_F(WindowInput, TheCaptureAtTakingDecidesWhereQueuedMouseInputGoes)
{
    HWND a = Top(0, 0, 100, 100);
    HWND b = Top(200, 0, 100, 100);
    Pump();
    Log().Take();
    plat::headless::MouseMove(250, 10);
    SetCapture(a);
    std::vector<MSG> taken = Pump();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].hwnd, a);
    EXPECT_EQ(taken[0].lParam, MAKELPARAM(250, 10));

    plat::headless::MouseMove(260, 20);
    ReleaseCapture();
    taken = Pump();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().hwnd, b);
    EXPECT_EQ(taken.back().message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(taken.back().lParam, MAKELPARAM(60, 20));
}

// A window disabled under a press held inside it (a dialog opened from a
// child's button down) ends that press: the child is told to cancel and
// the mouse is free for the dialog.
TEST_F(WindowInput, DisablingAWindowCancelsACaptureHeldInside)
{
    HWND owner = Top(0, 0, 200, 200);
    HWND child = Child(owner, 10, 10, 50, 50);
    Pump();
    SetCapture(child);
    Log().Take();
    EnableWindow(owner, FALSE);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Log().Take({WM_CANCELMODE, WM_CAPTURECHANGED}),
              (std::vector<Msg>{{child, WM_CANCELMODE, 0, 0}, {child, WM_CAPTURECHANGED, 0, 0}}));
    EnableWindow(owner, TRUE);
}

TEST_F(WindowInput, AClickOnADisabledWindowIsOnlyASetCursorWithHtError)
{
    HWND owner = Top(0, 0, 100, 100);
    HWND modal = Top(300, 300, 50, 50, WS_POPUP | WS_VISIBLE, kClass, owner);
    EnableWindow(owner, FALSE);
    Pump();
    Log().Take();
    plat::headless::Click(50, 50);
    Pump();
    const std::vector<Msg> seen = Log().Take({WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEACTIVATE, WM_ACTIVATE});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Msg{owner, WM_SETCURSOR, reinterpret_cast<WPARAM>(owner),
                            MAKELPARAM(static_cast<WORD>(HTERROR), WM_LBUTTONDOWN)}));
    EXPECT_EQ(GetActiveWindow(), modal);
    EXPECT_EQ(GetLastActivePopup(owner), modal);

    // An enabled child of the disabled owner (its menu bar, say) takes no
    // click either.
    HWND bar = CreateWindowExW(0, kClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, owner, nullptr, nullptr, nullptr);
    Pump();
    Log().Take();
    plat::headless::Click(50, 10);
    Pump();
    EXPECT_TRUE(Log().Take({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEACTIVATE, WM_ACTIVATE}).empty());
    EXPECT_EQ(GetActiveWindow(), modal);
    EnableWindow(owner, TRUE);
    Pump();
    Log().Take();
    plat::headless::Click(50, 10);
    Pump();
    EXPECT_EQ(Log().Numbers({WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    DestroyWindow(bar);
}

TEST_F(WindowInput, TrackMouseEventReportsLeaveAndHover)
{
    HWND a = Top(0, 0, 100, 100);
    Pump();
    plat::headless::MouseMove(50, 50);
    Pump();
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, a, HOVER_DEFAULT};
    ASSERT_TRUE(TrackMouseEvent(&track));
    Log().Take();

    plat::headless::AdvanceClock(399);
    Pump();
    EXPECT_TRUE(Log().Take({WM_MOUSEHOVER}).empty());
    plat::headless::AdvanceClock(1);
    Pump();
    EXPECT_EQ(Log().Take({WM_MOUSEHOVER}), (std::vector<Msg>{{a, WM_MOUSEHOVER, 0, MAKELPARAM(50, 50)}}));

    plat::headless::MouseMove(500, 500);
    Pump();
    EXPECT_EQ(Log().Numbers({WM_MOUSELEAVE}), (std::vector<UINT>{WM_MOUSELEAVE}));
    plat::headless::MouseMove(50, 50);
    plat::headless::MouseMove(600, 600);
    Pump();
    EXPECT_TRUE(Log().Take({WM_MOUSELEAVE}).empty());  // reported once per call

    // Asked while the pointer is elsewhere, the leave comes at once.
    ASSERT_TRUE(TrackMouseEvent(&track));
    Pump();
    EXPECT_EQ(Log().Numbers({WM_MOUSELEAVE}), (std::vector<UINT>{WM_MOUSELEAVE}));
}

TEST_F(WindowInput, KeysGiveStateAndCharacters)
{
    HWND h = Top(0, 0, 100, 100);
    Pump();
    Log().Take();
    struct Row {
        std::vector<UINT> held;
        UINT key;
        std::vector<UINT> messages;  // from the key press on, after TranslateMessage
        WPARAM character;
    };
    const Row rows[] = {
        {{}, 'A', {WM_KEYDOWN, WM_CHAR}, u'a'},
        {{VK_SHIFT}, 'A', {WM_KEYDOWN, WM_CHAR}, u'A'},
        {{VK_SHIFT}, '1', {WM_KEYDOWN, WM_CHAR}, u'!'},
        {{VK_CONTROL}, VK_RETURN, {WM_KEYDOWN, WM_CHAR}, u'\n'},
        {{}, VK_RETURN, {WM_KEYDOWN, WM_CHAR}, u'\r'},
        {{VK_MENU}, 'X', {WM_SYSKEYDOWN, WM_SYSCHAR}, u'x'},
        {{}, VK_F5, {WM_KEYDOWN}, 0},
    };
    for (const Row& row : rows) {
        for (UINT k : row.held) {
            plat::headless::KeyDown(k);
        }
        Pump();
        Log().Take();
        plat::headless::KeyDown(row.key);
        Pump();
        const std::vector<Msg> got = Log().Take({WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR});
        std::vector<UINT> numbers;
        for (const Msg& m : got) {
            numbers.push_back(m.message);
        }
        EXPECT_EQ(numbers, row.messages) << row.key;
        if (got.size() == 2) {
            EXPECT_EQ(got[1].wParam, row.character) << row.key;
        }
        EXPECT_LT(GetKeyState(static_cast<int>(row.key)), 0);
        EXPECT_NE(GetAsyncKeyState(static_cast<int>(row.key)), 0);
        // Asked together, the keys answer as they do one by one.
        const int asked[] = {static_cast<int>(row.key), VK_SHIFT, VK_CONTROL, VK_MENU, VK_F12};
        SHORT together[5] = {};
        plat::GetKeyStates(asked, together, 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(together[i], GetKeyState(asked[i])) << row.key << " " << asked[i];
        }
        plat::headless::KeyUp(row.key);
        for (UINT k : row.held) {
            plat::headless::KeyUp(k);
        }
        Pump();
        EXPECT_EQ(GetKeyState(static_cast<int>(row.key)) & 0x8000, 0);
        EXPECT_EQ(GetAsyncKeyState(static_cast<int>(row.key)), 0);
    }

    // Key messages carry the scan code; VK_PROCESSKEY's scan code maps back
    // to the key behind it.
    plat::headless::KeyDown(VK_RETURN);
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, h, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(m.lParam, 0x001C0001);
    EXPECT_EQ(MapVirtualKeyW((static_cast<UINT>(m.lParam) >> 16) & 0xFF, MAPVK_VSC_TO_VK), VK_RETURN);
    EXPECT_EQ(MapVirtualKeyW(VK_HANGUL, MAPVK_VK_TO_VSC), 0x72u);
}

// A lone Alt, pressed and released with nothing between, opens the
// top-level window's menu as F10 does (SC_KEYMENU 0, on the release), from
// the focused child; another key, a button or Ctrl between or around it
// makes it an Alt combination, which opens nothing of its own.
TEST_F(WindowInput, ALoneAltOpensTheTopLevelWindowsMenu)
{
    enum Step { AltDown, AltUp, ShiftDown, ShiftUp, CtrlDown, CtrlUp, VDown, VUp, Press, Release };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        std::vector<LPARAM> menus;  // the SC_KEYMENU parameters the top-level window gets
    };
    const Row rows[] = {
        {"Alt alone", {AltDown, AltUp}, {0}},
        {"Alt held long (repeats)", {AltDown, AltDown, AltDown, AltUp}, {0}},
        {"twice", {AltDown, AltUp, AltDown, AltUp}, {0, 0}},
        {"Alt+V: the mnemonic only", {AltDown, VDown, VUp, AltUp}, {'v'}},
        {"Alt+Shift", {AltDown, ShiftDown, ShiftUp, AltUp}, {}},
        {"Shift held around Alt", {ShiftDown, AltDown, ShiftUp, AltUp}, {}},
        {"Ctrl+Alt (AltGr)", {CtrlDown, AltDown, AltUp, CtrlUp}, {}},
        {"a click while Alt is down", {AltDown, Press, Release, AltUp}, {}},
        {"Alt while a button is down", {Press, AltDown, AltUp, Release}, {}},
    };
    for (const Row& row : rows) {
        plat::headless::Reset();
        HWND top = Top(0, 0, 100, 100);
        HWND inner = Child(Child(top, 0, 0, 80, 80), 0, 0, 50, 50);
        SetFocus(inner);
        Pump();
        Log().Take();
        for (Step step : row.steps) {
            switch (step) {
            case AltDown: plat::headless::KeyDown(VK_MENU); break;
            case AltUp: plat::headless::KeyUp(VK_MENU); break;
            case ShiftDown: plat::headless::KeyDown(VK_SHIFT); break;
            case ShiftUp: plat::headless::KeyUp(VK_SHIFT); break;
            case CtrlDown: plat::headless::KeyDown(VK_CONTROL); break;
            case CtrlUp: plat::headless::KeyUp(VK_CONTROL); break;
            case VDown: plat::headless::KeyDown('V'); break;
            case VUp: plat::headless::KeyUp('V'); break;
            case Press: plat::headless::MouseDown(20, 20); break;
            case Release: plat::headless::MouseUp(20, 20); break;
            }
            Pump();
        }
        std::vector<LPARAM> menus;
        for (const Msg& m : Log().Take({WM_SYSCOMMAND}))
            if (m.hwnd == top && (m.wParam & 0xFFF0) == SC_KEYMENU)
                menus.push_back(m.lParam);
        EXPECT_EQ(menus, row.menus) << row.what;
        DestroyWindow(top);
    }

    // A window (or an open menu's loop) that takes Alt's key-down or
    // key-up itself keeps the menu shut, and a key-up sent later, not
    // typed, opens nothing either.
    for (const UINT taken : {UINT(WM_SYSKEYDOWN), UINT(WM_SYSKEYUP)}) {
        plat::headless::Reset();
        HWND top = Top(0, 0, 100, 100);
        Pump();
        plat::headless::KeyDown(VK_MENU);
        plat::headless::KeyUp(VK_MENU);
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != taken)
                DispatchMessageW(&msg);
        SendMessageW(top, WM_SYSKEYUP, VK_MENU, LPARAM(0xC0000001));
        EXPECT_TRUE(Log().Take({WM_SYSCOMMAND}).empty()) << (taken == WM_SYSKEYDOWN ? "key-down" : "key-up");
        DestroyWindow(top);
    }
}

// The messages of `log` whose numbers are in `only`, in order.
std::vector<Msg> Only(const std::vector<Msg>& log, const std::set<UINT>& only)
{
    std::vector<Msg> out;
    for (const Msg& m : log) {
        if (only.count(m.message) > 0) {
            out.push_back(m);
        }
    }
    return out;
}

TEST_F(WindowInput, AFullInputQueueMergesMovesAndNeverDropsAKeyOrButton)
{
    HWND h = Top(0, 0, 200, 200);
    SetFocus(h);
    Pump();
    Log().Take();
    using plat::headless::KeyDown;
    using plat::headless::KeyUp;
    const size_t limit = plat::kThreadQueueLimit;

    // Moves between keys fill the queue; the next input merges them into
    // the newest move and gets in.
    for (size_t i = 0; i < limit / 2; ++i) {
        ASSERT_TRUE(plat::headless::MouseMove(static_cast<int>(i % 150), 10));
        ASSERT_TRUE(i % 2 == 0 ? KeyDown(VK_F5) : KeyUp(VK_F5));
    }
    EXPECT_TRUE(plat::headless::MouseDown(40, 50));
    EXPECT_TRUE(plat::headless::MouseUp(40, 50));
    Pump();
    std::vector<Msg> log = Log().Take();
    EXPECT_EQ(Only(log, {WM_KEYDOWN, WM_KEYUP}).size(), limit / 2);
    const std::vector<Msg> moves = Only(log, {WM_MOUSEMOVE});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].lParam, MAKELPARAM((limit / 2 - 1) % 150, 10));
    const std::vector<Msg> buttons = Only(log, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].lParam, MAKELPARAM(40, 50));

    // With only keys and buttons queued, new input is refused (a text as a
    // whole) until the thread takes some.
    for (size_t i = 0; i < limit; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? KeyDown(VK_F6) : KeyUp(VK_F6));
    }
    EXPECT_FALSE(KeyDown(VK_F7));
    EXPECT_FALSE(plat::headless::MouseDown(40, 50));
    EXPECT_FALSE(plat::headless::MouseMove(60, 60));
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, h, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    ASSERT_TRUE(PeekMessageW(&m, h, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    EXPECT_FALSE(plat::headless::Characters(u"abc"));
    EXPECT_TRUE(plat::headless::Characters(u"ab"));
    Pump();
    log = Log().Take();
    EXPECT_EQ(Only(log, {WM_KEYDOWN, WM_KEYUP}).size(), limit - 2);
    EXPECT_EQ(Only(log, {WM_CHAR}).size(), 2u);
    EXPECT_TRUE(KeyDown(VK_F7));
}

}  // namespace

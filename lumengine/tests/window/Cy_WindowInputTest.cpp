// Window input: injected pointer, key and touch sequences against a small
// scene, read back as the log of script events the window fired, with
// their arguments; the timers on the layer's virtual clock; the close
// refusal; screen points of the system commands seen as client ones.
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_TooltipWindow.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Touch.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WindowBackend.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumrt {
namespace {

// Every event the window can fire; a handler is the index + 1.
const char16_t* const kEvents[] = {
    u"onmousemove", u"onmouseenter", u"onmouseleave", u"onlbuttondown", u"onlbuttonup", u"onclick",
    u"ondblclick", u"onrbuttondown", u"onrbuttonup", u"onmousedown", u"onmouseup", u"onmousewheel",
    u"onmousehover", u"onkeydown", u"onkeyup", u"onchar", u"onsyscommand", u"onbeforeclose", u"onreload",
    u"onactivate", u"ondeactivate", u"ontouchstart", u"ontouchmove", u"ontouchend", u"oncontextmenu",
    u"oncopy", u"onresize", u"onmove", u"ongetminmaxinfo", u"onduplicateexcution"};
// A made-up number used as the window's script object. Describe compares it by value and prints it
// as "win"; a handle with another value prints as "?", so a wrong object shows up in the log.
constexpr intptr_t kWindowObject = 0x7000;

// Record appends here in the order the window fires. The tests clear it after their preparing
// steps, so an expected list holds just the events of the step under test.
std::vector<std::string> g_log;
// Nonzero makes Record answer false to onbeforeclose. Open sets it back to 0, so a refusal does
// not carry over into the next window.
int32_t g_closeAnswerFalse = 0;

// Keeps the low byte of each UTF-16 unit, which is enough for the ASCII names and texts used here.
// The length comes from the caller, so the text needs no terminator.
std::string Utf8(const char16_t* text, int32_t n)
{
    std::string out;
    for (int32_t i = 0; i < n; ++i)
        out += char(text[i]);
    return out;
}

// Elements are the letters' codes: 'A' is element 0x41.
std::string Describe(const Cy_EventArg& arg)
{
    // An element's value is its letter's code, so 0x42 prints as "B". The absence of an element
    // arrives as its own kind, kNull, and prints as "null".
    switch (arg.kind) {
    case Cy_EventArg::kNull: return "null";
    case Cy_EventArg::kHandle: return arg.value == kWindowObject ? "win" : "?";
    case Cy_EventArg::kElement: return std::string(1, char(arg.value));
    case Cy_EventArg::kBool: return arg.value ? "t" : "f";
    case Cy_EventArg::kInt: return std::to_string(arg.value);
    case Cy_EventArg::kText: return Utf8(arg.text, arg.length);
    }
    return "";
}

// The function value is a number, not code to call: 1 stands for kEvents[0], onmousemove. Counting
// from 1 keeps the first handler from being a null pointer. The line is built as name, optional
// "@global", then the arguments in parentheses.
Cy_EventResult Record(Cy_ScriptFunction fn, Cy_ScriptFunction receiver, int argc, const Cy_EventArg* argv)
{
    const char16_t* name = kEvents[reinterpret_cast<intptr_t>(fn) - 1];
    std::string line = Utf8(name, int32_t(std::char_traits<char16_t>::length(name)));
    // A null receiver means the event was called on the global object instead of the window's
    // object. onactivate and ondeactivate are expected this way.
    if (!receiver)
        line += "@global";
    line += "(";
    for (int i = 0; i < argc; ++i)
        line += (i ? "," : "") + Describe(argv[i]);
    g_log.push_back(line + ")");
    Cy_EventResult result;
    // The line already carries its arguments at this point, so the name is matched as a prefix:
    // rfind with position 0 can match just at the start.
    result.isFalse = line.rfind("onbeforeclose", 0) == 0 && g_closeAnswerFalse;
    if (line.rfind("ongetminmaxinfo", 0) == 0) {
        // The two numbers come back as the smallest track size, 320 by 240, in the
        // WM_GETMINMAXINFO test. Change them together with that test.
        result.isArray = 1;
        result.arrayCount = 2;
        result.array[0] = 320;
        result.array[1] = 240;
    }
    return result;
}

// Only the names, for sequences whose arguments another test checks.
std::vector<std::string> Names()
{
    std::vector<std::string> names;
    // The cut is at the first parenthesis, so "onclick(win,A,...)" becomes "onclick", while a
    // "@global" mark, which stands before it, would stay.
    for (const std::string& line : g_log)
        names.push_back(line.substr(0, line.find('(')));
    return names;
}

// Empties the queue without waiting, including messages posted while others are dispatched. There
// is no TranslateMessage here, so key messages pumped this way make no characters; a test that
// needs them runs its own loop.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Packs x into the low word and y into the high one: (60, 20) gives 0x0014003C. The casts to 16
// bits keep the sign of a negative x from spilling into y.
LPARAM Packed(int x, int y)
{
    return LPARAM(uint16_t(x)) | LPARAM(uint16_t(y)) << 16;
}

// Each test calls Open itself, instead of a SetUp doing it, because the window's position differs
// between tests and the table test opens a new window for each row. TearDown undoes what Open did
// along with the global hooks and settings.
class Cy_WindowInputTest : public testwin::HeadlessWindows {
protected:
    // A window at (left, top) with elements A (10,10)-(40,40), B (50,10)-
    // (80,40), and the input element I (10,60)-(40,90).
    void Open(int left = 0, int top = 0)
    {
        // The hook is in place before Create, so events of creating and showing the window are
        // logged as well. The Pump and clear at the end of Open remove them.
        CyScriptHooks().callEvent = Record;
        g_log.clear();
        g_closeAnswerFalse = 0;
        window = testwin::Held(new Cy_Window);
        ASSERT_EQ(window->Create(WS_POPUP | WS_VISIBLE, left, top, 300, 200, nullptr, 0), 1);
        window->scriptObject = reinterpret_cast<Cy_ScriptFunction>(kWindowObject);
        window->scene.SetSceneSize(300, 200);
        // All events get a handler, so an unexpected one shows in the log instead of passing
        // unnoticed. Tests of a missing handler remove it afterwards.
        for (size_t i = 0; i < std::size(kEvents); ++i)
            window->GetEventHandler()->SetHandle(Cy_XString(kEvents[i]), reinterpret_cast<Cy_ScriptFunction>(i + 1));
        Add(new Cy_SGControlNode, {10, 10, 40, 40}, 'A');
        Add(new Cy_SGControlNode, {50, 10, 80, 40}, 'B');
        // Unlike A and B this is a plain node of the input type, which the key test needs: key
        // events are held back for it, characters are not.
        Add(new Cy_SGNode(NODE_INPUT), {10, 60, 40, 90}, 'I');
        Pump();
        g_log.clear();
    }
    // The letter's code serves both as element handle and as element pointer, with no real element
    // behind it. That lets Describe turn an event's element back into its letter, and lets the
    // tests find the node by letter. The handle is remembered for TearDown.
    void Add(Cy_SGNode* node, const Cy_Rect& bound, int32_t handle)
    {
        node->SetBoundRect(bound);
        node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(handle)));
        node->SetElementHandle(handle);
        window->scene.GetRoot()->AddChildNode(node);
        Cy_ElementHandleManager::Register(handle, node);
        handles.push_back(handle);
    }
    void TearDown() override
    {
        // The window is null when a test ended before Open made one, and after the table test has
        // cleaned up by hand.
        if (window) {
            // The script object is a made-up number, so it is taken off before the window is
            // destroyed. The queue is then emptied while the object is still held, and the
            // reference is given up last.
            window->scriptObject = nullptr;
            window->Destroy();
            Pump();
            window->Release();
        }
        // The handle registry is shared by all tests, and the next one registers the same letters
        // for new nodes, so the old entries have to go.
        for (int32_t h : handles)
            Cy_ElementHandleManager::RemoveHandle(h);
        CyScriptHooks() = {};
        CyWindowInputSettings() = {};
        testwin::HeadlessWindows::TearDown();
    }
    // Calls the window procedure directly, past the queue, so the answer can be checked. What the
    // handler itself posts still waits for a Pump.
    LRESULT Send(UINT msg, WPARAM w, LPARAM l) { return SendMessageW(window->hwnd, msg, w, l); }

    Cy_Window* window = nullptr;
    std::vector<int32_t> handles;
};

// The four numbers ending a mouse event are the client point and then the screen point. They are
// equal in these rows because the window stands at (0, 0).
TEST_F(Cy_WindowInputTest, InjectedPointerSequences)
{
    using namespace plat::headless;
    // A row's input brings the pointer into its starting state, pumps and clears the log, and then
    // makes the move or click whose events are listed.
    struct Row {
        const char* what;
        std::function<void()> input;
        std::vector<std::string> events;
    };
    const Row rows[] = {
        {"a second move at the same point fires nothing",
         [] { MouseMove(20, 20); Pump(); g_log.clear(); MouseMove(20, 20); },
         {}},
        {"A to B leaves A for B, then enters B from A",
         [] { MouseMove(20, 20); Pump(); g_log.clear(); MouseMove(60, 20); },
         {"onmouseleave(win,A,B,none,f,f,f,20,20,20,20)", "onmouseenter(win,B,A,none,f,f,f,60,20,60,20)"}},
        {"into empty space only leaves",
         [] { MouseMove(20, 20); Pump(); g_log.clear(); MouseMove(150, 150); },
         {"onmouseleave(win,A,null,none,f,f,f,20,20,20,20)"}},
        {"pressed on A, released on B: no click",
         [] { MouseMove(20, 20); MouseDown(20, 20); MouseMove(60, 20); Pump(); g_log.clear(); MouseUp(60, 20); },
         {"onlbuttonup(win,B,lbutton,f,f,f,60,20,60,20)"}},
        {"a left double click",
         [] { MouseMove(20, 20); Pump(); g_log.clear(); Click(20, 20); Click(20, 20); },
         {"onlbuttondown(win,A,lbutton,f,f,f,20,20,20,20)", "onlbuttonup(win,A,lbutton,f,f,f,20,20,20,20)",
          "onclick(win,A,lbutton,f,f,f,20,20,20,20)", "onlbuttondown(win,A,lbutton,f,f,f,20,20,20,20)",
          "onlbuttonup(win,A,lbutton,f,f,f,20,20,20,20)", "onclick(win,A,lbutton,f,f,f,20,20,20,20)",
          "ondblclick(win,A,lbutton,f,f,f,20,20,20,20)"}},
        {"a right double click fires ondblclick in place of onclick",
         [] {
             // Moving onto A first and clearing the log keeps the onmouseenter of that move out of
             // the click's expected events.
             MouseMove(20, 20); Pump(); g_log.clear();
             MouseDown(20, 20, VK_RBUTTON); MouseUp(20, 20, VK_RBUTTON);
             MouseDown(20, 20, VK_RBUTTON); MouseUp(20, 20, VK_RBUTTON);
         },
         {"onrbuttondown(win,A,rbutton,f,f,f,20,20,20,20)", "onrbuttonup(win,A,rbutton,f,f,f,20,20,20,20)",
          "onclick(win,A,rbutton,f,f,f,20,20,20,20)", "onrbuttondown(win,A,rbutton,f,f,f,20,20,20,20)",
          "onrbuttonup(win,A,rbutton,f,f,f,20,20,20,20)", "ondblclick(win,A,rbutton,f,f,f,20,20,20,20)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Open();
        row.input();
        Pump();
        EXPECT_EQ(g_log, row.events);
        TearDown();
        // The fixture's TearDown runs once more after the test body. The null window and the empty
        // handle list keep it from releasing the last row's window a second time.
        window = nullptr;
        handles.clear();
        Reset();
    }
}

TEST_F(Cy_WindowInputTest, ADoubleClickWhoseSecondPressHitsAnotherElementIsNoDoubleClick)
{
    Open();
    // The layer's double click names the second press; it lands on B.
    Send(WM_LBUTTONDOWN, 0, Packed(20, 20));
    Send(WM_LBUTTONUP, 0, Packed(20, 20));
    // This message takes the place of the second WM_LBUTTONDOWN and still fires onlbuttondown. The
    // release on B then gives an ordinary onclick, since press and release hit the same element,
    // but no ondblclick, since the first press was on A.
    Send(WM_LBUTTONDBLCLK, 0, Packed(60, 20));
    Send(WM_LBUTTONUP, 0, Packed(60, 20));
    EXPECT_EQ(Names(), (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onclick", "onlbuttondown",
                                                 "onlbuttonup", "onclick"}));
}

TEST_F(Cy_WindowInputTest, ZoomDividesTheClientPointOfMouseEvents)
{
    Open();
    // Zoom is a percentage: client (100, 50) becomes 100 * 100 / 200 = 50 and 50 * 100 / 200 = 25.
    // The last pair of the event stays unscaled.
    window->zoom = 200;
    Send(WM_LBUTTONDOWN, 0, Packed(100, 50));
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0], "onlbuttondown(win,null,lbutton,f,f,f,50,25,100,50)");
}

TEST_F(Cy_WindowInputTest, MouseStateAcrossPressDragAndRelease)
{
    Open();
    // The state is static and outlives a window, so it starts from a value that no row expects.
    Cy_Window::s_mouseState = 0;
    // The states read as 4 for moving with no button held, 1 for the press, 2 for dragging and 3
    // for the release. The next move goes back to 4.
    struct Row { UINT msg; int32_t state; } rows[] = {
        {WM_MOUSEMOVE, 4}, {WM_LBUTTONDOWN, 1}, {WM_MOUSEMOVE, 2}, {WM_MOUSEMOVE, 2},
        {WM_LBUTTONUP, 3}, {WM_MOUSEMOVE, 4},
    };
    int x = 100;
    for (const Row& row : rows) {
        // The point shifts by one pixel per message, because a move to an unchanged point is
        // ignored. At y = 100 the points lie below all three elements.
        Send(row.msg, 0, Packed(x++, 100));
        EXPECT_EQ(Cy_Window::s_mouseState, row.state) << std::hex << row.msg;
    }
}

TEST_F(Cy_WindowInputTest, TheWheelReportsItsClientPointAndReevaluatesTheHover)
{
    // Away from the origin the client and screen points differ, so a mix-up shows: the pointer's
    // screen (120, 120) is client (20, 20), on A.
    Open(100, 100);
    plat::headless::MouseMove(120, 120);  // the cursor stays over the window: no leave
    Pump();
    g_log.clear();
    // Screen (160, 120) is client (60, 20): element B. The delta is signed.
    Send(WM_MOUSEWHEEL, WPARAM(uint16_t(-120)) << 16, Packed(160, 120));
    // The wheel message fires just its own event; leaving A and entering B come from the message
    // it posts. The leave still carries the old point, the enter carries the wheel's.
    Pump();  // the posted 0x700
    EXPECT_EQ(g_log, (std::vector<std::string>{"onmousewheel(win,B,-120,none,f,f,f,60,20,160,120)",
                                               "onmouseleave(win,A,B,none,f,f,f,20,20,120,120)",
                                               "onmouseenter(win,B,A,none,f,f,f,60,20,160,120)"}));
}

TEST_F(Cy_WindowInputTest, SystemCommandsHitTestTheirScreenPointAsAClientPoint)
{
    Open(100, 100);
    RECT before{};
    GetWindowRect(window->hwnd, &before);
    // Screen (160, 120) lies over B at client (60, 20).
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MINIMIZE, Packed(160, 120)), 0);
    // The low four bits of a system command belong to the system: 0xF122 without them is 0xF120,
    // SC_RESTORE. Screen (10, 10) is client (-90, -90), outside the window, so no element is
    // named.
    EXPECT_EQ(Send(WM_SYSCOMMAND, 0xF122, Packed(10, 10)), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"onsyscommand(win,B,minimize)", "onsyscommand(win,null,restore)"}));
    // Without the handler the window stays as it is.
    window->GetEventHandler()->RemoveHandle(Cy_XString(u"onsyscommand"));
    g_log.clear();
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MINIMIZE, Packed(160, 120)), 0);
    // A minimise that had merely been posted would take effect here, before the window's state and
    // rectangle are compared.
    Pump();
    RECT after{};
    GetWindowRect(window->hwnd, &after);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(IsIconic(window->hwnd));
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    // The context menu's point is a screen one too.
    Send(WM_CONTEXTMENU, WPARAM(window->hwnd), Packed(120, 120));
    EXPECT_EQ(g_log, (std::vector<std::string>{"oncontextmenu(win,A,none,f,f,f,20,20,120,120)"}));
}

TEST_F(Cy_WindowInputTest, KeysGoToTheFocusedInputElementButCharactersStillFire)
{
    Open();
    // Key events name the focused element, not the one under the pointer. On control A both the
    // press and the release of X, code 88, are expected.
    window->SetLastFocusedElement('A');
    Send(WM_KEYDOWN, 'X', 0);
    Send(WM_KEYUP, 'X', 0);
    window->SetLastFocusedElement('I');
    Send(WM_KEYDOWN, 'X', 0);
    Send(WM_CHAR, u'x', 0);
    // An IME key whose scan code maps to no key fires nothing.
    window->SetLastFocusedElement(0);
    Send(WM_KEYDOWN, VK_PROCESSKEY, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"onkeydown(win,A,88,f,f,f)", "onkeyup(win,A,88,f,f,f)",
                                               "onchar(win,I,x)"}));
}

TEST_F(Cy_WindowInputTest, CtrlF5FiresReloadBeforeTheKeyOnlyUnderAnIdeWindow)
{
    Open();
    // Ctrl is injected because a sent message does not change the key state the window reads for
    // its modifier flags. Ctrl's own key event is cleared away.
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    g_log.clear();
    Send(WM_KEYDOWN, 116, 0);
    // The press before this line gives just onkeydown. From here on the same press gives onreload
    // first and then onkeydown, and the release gives no reload.
    CyWindowInputSettings().ideWindow = 1;
    Send(WM_KEYDOWN, 116, 0);
    Send(WM_KEYUP, 116, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"onkeydown(win,null,116,f,t,f)", "onreload(win,null)",
                                               "onkeydown(win,null,116,f,t,f)", "onkeyup(win,null,116,f,t,f)"}));
}

// Alt+F4 fires its key and then closes the window as its close command
// does, through onbeforeclose; F4 alone closes nothing.
TEST_F(Cy_WindowInputTest, AltF4FiresTheKeyAndClosesTheWindow)
{
    Open();
    // KF_ALTDOWN is meant for the high word of lParam, hence the shift: 0x2000 becomes bit 29,
    // which says that Alt was held.
    const LPARAM altDown = LPARAM(KF_ALTDOWN) << 16;
    Send(WM_KEYDOWN, VK_F4, 0);
    g_closeAnswerFalse = 1;
    Send(WM_SYSKEYDOWN, VK_F4, altDown);
    Pump();
    EXPECT_TRUE(IsWindow(window->hwnd));
    // The first onkeydown is F4 alone, with no close after it; the second is Alt+F4, whose close
    // is asked and refused.
    EXPECT_EQ(Names(), (std::vector<std::string>{"onkeydown", "onkeydown", "onbeforeclose"}));
    g_closeAnswerFalse = 0;
    Send(WM_SYSKEYDOWN, VK_F4, altDown);
    Pump();
    EXPECT_FALSE(IsWindow(window->hwnd));
}

TEST_F(Cy_WindowInputTest, BeforeCloseFalseKeepsTheWindowNothingClosesIt)
{
    Open();
    g_closeAnswerFalse = 1;
    EXPECT_EQ(Send(WM_CLOSE, 0, 0), -1);
    Pump();
    EXPECT_TRUE(IsWindow(window->hwnd));
    // A refused close has to leave this at 0, or the window would count as closing and the second
    // WM_CLOSE could not go through.
    EXPECT_EQ(window->closing.load(), 0);
    g_closeAnswerFalse = 0;
    EXPECT_EQ(Send(WM_CLOSE, 0, 0), 0);
    Pump();
    EXPECT_FALSE(IsWindow(window->hwnd));
    EXPECT_EQ(Names(), (std::vector<std::string>{"onbeforeclose", "onbeforeclose"}));
    // A closing window fires nothing more.
    g_log.clear();
    // The window is gone, but the test still holds its object, so reading hwnd from it is valid.
    Send(WM_LBUTTONDOWN, 0, Packed(20, 20));
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Cy_WindowInputTest, HoverAndTooltipTimersRunOnTheVirtualClock)
{
    using namespace plat::headless;
    Open();
    // The delay is set before the pointer enters A, since that move starts the hover timer. The
    // steps of 499 and 1 then pin the tick to exactly 500 ms.
    CyWindowInputSettings().tooltipDelay = 500;
    MouseMove(20, 20);
    Pump();
    g_log.clear();
    AdvanceClock(499);
    Pump();
    EXPECT_TRUE(g_log.empty());
    AdvanceClock(1);
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"onmousehover(win,A,none,f,f,f,20,20,20,20)"}));
    // The hover timer went with its tick: no second hover.
    g_log.clear();
    AdvanceClock(1000);
    Pump();
    EXPECT_TRUE(g_log.empty());

    // Moving within a control whose tooltip is of type 2 starts the hover
    // timer again, with the delay the platform global gave.
    Cy_SGNode* a = Cy_ElementHandleManager::FindNode('A');
    a->SetTooltip(Cy_XString(u"tip"), 2);
    CyWindowInputSettings().tooltipDelay = 300;
    MouseMove(25, 25);
    Pump();
    g_log.clear();
    AdvanceClock(300);
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"onmousehover(win,A,none,f,f,f,25,25,25,25)"}));
    // The window took the delay over from the settings when the timer was started again.
    EXPECT_EQ(window->tooltipDelay, 300);
    g_log.clear();

    // The tooltip window, made on first use, shows the text at the
    // control's corner (type 1) and hides 5000 ms after it showed; the
    // answer is 1 once it shows, also for a window that was hidden.
    a->SetTooltip(Cy_XString(), 0);
    EXPECT_EQ(window->ShowTooltipWnd(a, 0, 0), 0);  // no tooltip text
    EXPECT_EQ(window->tooltipWindow, nullptr);
    a->SetTooltip(Cy_XString(u"tip"), 1);
    EXPECT_EQ(window->ShowTooltipWnd(a, 0, 0), 1);
    EXPECT_EQ(window->tooltipVisible, 1);
    ASSERT_NE(window->tooltipWindow, nullptr);
    HWND tip = window->tooltipWindow->hwnd;
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(u"tip", std::u16string(window->tooltipWindow->GetTooltipText().GetString()));
    // The expected place is worked out from the control's own origin: node to client, then client
    // to screen.
    POINT corner{a->SGNode2Window({0, 0}).x, a->SGNode2Window({0, 0}).y};
    ClientToScreen(window->hwnd, &corner);
    RECT placed{};
    GetWindowRect(tip, &placed);
    EXPECT_EQ(corner.x, placed.left);
    EXPECT_EQ(corner.y, placed.top);
    // Shown again while it stands: nothing changes (not type 2).
    a->SetTooltip(Cy_XString(u"other"), 1);
    EXPECT_EQ(window->ShowTooltipWnd(a, 0, 0), 1);
    EXPECT_EQ(u"tip", std::u16string(window->tooltipWindow->GetTooltipText().GetString()));
    AdvanceClock(4999);
    Pump();
    EXPECT_EQ(window->tooltipVisible, 1);
    AdvanceClock(1);
    Pump();
    EXPECT_EQ(window->tooltipVisible, 0);
    EXPECT_FALSE(IsWindowVisible(tip));
    // The wrapper tick's id is the engine's own: handled, nothing fired.
    EXPECT_EQ(Send(WM_TIMER, Cy_Window::kTimerWrapperTick, 0), 0);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Cy_WindowInputTest, TouchPointsFireByPhaseWithTheLastFlag)
{
    Open();
    ASSERT_EQ(Cy_TouchApiHandler::Init(), 1);
    ASSERT_TRUE(RegisterTouchWindow(window->hwnd, 0));
    // TOUCHINPUT gives its coordinates in hundredths of a pixel, so 20 is sent as 2000 and arrives
    // in the event as 20 again.
    auto point = [](int x, int y, DWORD id, DWORD flags) {
        TOUCHINPUT t{};
        t.x = x * 100;
        t.y = y * 100;
        t.dwID = id;
        t.dwFlags = flags;
        t.dwTime = 77;
        return t;
    };
    ASSERT_TRUE(plat::headless::InjectTouch(
        window->hwnd, {point(20, 20, 1, TOUCHEVENTF_UP), point(60, 20, 2, TOUCHEVENTF_DOWN),
                       point(150, 150, 3, TOUCHEVENTF_DOWN)}));
    Pump();
    // Starts come before ends although the lifted point was injected first. The closing flag marks
    // the last point of its phase: point 3 among the two starts, point 1 as the single end.
    EXPECT_EQ(g_log, (std::vector<std::string>{"ontouchstart(win,B,2,77,60,20,60,20,f)",
                                               "ontouchstart(win,null,3,77,150,150,150,150,t)",
                                               "ontouchend(win,A,1,77,20,20,20,20,t)"}));
}

TEST_F(Cy_WindowInputTest, FocusFiresActivateAndDeactivateOnTheGlobalObject)
{
    Open();
    HWND other = testwin::MakeWindow(400, 0, 50, 50);
    Pump();
    g_log.clear();
    // Sending these messages does not move the focus; it just runs the window's handlers for them.
    Send(WM_SETFOCUS, WPARAM(other), 0);
    Send(WM_KILLFOCUS, WPARAM(other), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"onactivate@global(win)", "ondeactivate@global(win)"}));
    DestroyWindow(other);
}

// The desktop says the user came back to the window after another one had
// the focus: the window has the keyboard focus again, so a key reaches it
// as a key with its character, not as a system key.
TEST_F(Cy_WindowInputTest, AWindowTheDesktopActivatesAgainGetsTheFocusAndItsCharacters)
{
    Open();
    HWND other = testwin::MakeWindow(400, 0, 50, 50);
    Pump();
    ASSERT_EQ(GetFocus(), other);
    g_log.clear();
    plat::window_input::ActivateRequested(window->hwnd);
    EXPECT_EQ(GetActiveWindow(), window->hwnd);
    EXPECT_EQ(GetFocus(), window->hwnd);
    plat::window_input::KeyDown('A', 0, false);
    plat::window_input::KeyUp('A', 0, false);
    MSG msg{};
    // Pump would not do here: TranslateMessage is what turns the key press into a character, which
    // is then logged between onkeydown and onkeyup.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"onactivate@global(win)", "onkeydown(win,null,65,f,f,f)",
                                               "onchar(win,null,a)", "onkeyup(win,null,65,f,f,f)"}));
    DestroyWindow(other);
}

TEST_F(Cy_WindowInputTest, ASecondStartReachesTheMainWindowWithTheGlobalValues)
{
    Open();
    const UINT message = RegisterWindowMessageW(u"LumRuntimeInputTestDuplicate");
    CyWindowInputSettings().duplicateExecutionMessage = message;
    Send(message, 0, 0);  // not the main window: nothing
    window->mainWindow = 1;
    Send(message, 0, 0);  // no platform global: the empty text
    static int reloads = 0;
    CyWindowInputSettings().reloadGlobalValue = [](void*, Cy_XString& text) {
        ++reloads;
        text = Cy_XString(u"a=1,b=2");
    };
    // The reloaded text reaches the script as one argument; the comma in "a=1,b=2" is part of it
    // and not a separator of the log.
    Send(message, 0, 0);
    window->GetEventHandler()->RemoveHandle(Cy_XString(u"onduplicateexcution"));
    Send(message, 0, 0);  // no handler: not even the reload
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"onduplicateexcution(win,)", "onduplicateexcution(win,a=1,b=2)"}));
    window->mainWindow = 0;
}

TEST_F(Cy_WindowInputTest, MaximumSizeIsTheWorkAreaAndTheScriptSetsTheMinimum)
{
    Open();
    MINMAXINFO info{};
    EXPECT_EQ(Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.ptMaxSize.x, plat::headless::kScreenWidth);
    EXPECT_EQ(info.ptMaxSize.y, plat::headless::kScreenHeight);
    EXPECT_EQ(info.ptMaxPosition.x, 0);
    EXPECT_EQ(info.ptMinTrackSize.x, 320);
    EXPECT_EQ(info.ptMinTrackSize.y, 240);
    // A maximised size beyond the work area is cut to it.
    g_log.clear();
    // The width 5000 is cut to 1920 while 900 already fits and stays. The same size sent as
    // restored passes uncut; the last argument is the size type, 2 or 0.
    Send(WM_SIZE, SIZE_MAXIMIZED, Packed(5000, 900));
    Send(WM_SIZE, SIZE_RESTORED, Packed(5000, 900));
    EXPECT_EQ(g_log, (std::vector<std::string>{"onresize(win,1920,900,2)", "onresize(win,5000,900,0)"}));
}

TEST_F(Cy_WindowInputTest, NonClientHitTestMapsTheSceneAreaCodes)
{
    Open(100, 100);
    Cy_SGNode* a = Cy_ElementHandleManager::FindNode('A');
    // The edges are bits, 8 left, 16 right, 32 top and 64 bottom, and a corner is the sum of its
    // two: 40 = 32 + 8 is the top left, 80 = 64 + 16 the bottom right.
    struct Row { int32_t area; LRESULT code; } rows[] = {
        {1, HTCLIENT}, {2, HTCAPTION}, {8, HTLEFT}, {16, HTRIGHT}, {32, HTTOP}, {40, HTTOPLEFT},
        {48, HTTOPRIGHT}, {64, HTBOTTOM}, {72, HTBOTTOMLEFT}, {80, HTBOTTOMRIGHT},
    };
    // Kept to compare with at the end, where setting the area back to 0 must bring the default
    // answer back.
    const LRESULT outside = Send(WM_NCHITTEST, 0, Packed(120, 120));  // no area: the default answer
    for (const Row& row : rows) {
        a->SetHitArea(row.area);
        // Screen (120, 120) is client (20, 20), inside A.
        EXPECT_EQ(Send(WM_NCHITTEST, 0, Packed(120, 120)), row.code) << row.area;
    }
    a->SetHitArea(0);
    EXPECT_EQ(Send(WM_NCHITTEST, 0, Packed(120, 120)), outside);
}

TEST_F(Cy_WindowInputTest, TheCursorOverAnElementIsItsControlsCursor)
{
    Open();
    // Nothing hovered: handled, the cursor left alone.
    EXPECT_EQ(Send(WM_SETCURSOR, WPARAM(window->hwnd), HTCLIENT), 1);
    EXPECT_EQ(Send(WM_SETCURSOR, WPARAM(window->hwnd), HTCAPTION), 0);
    Send(WM_MOUSEMOVE, 0, Packed(20, 20));
    // The current cursor is emptied after the arrow is loaded, so finding the arrow at the end
    // proves that WM_SETCURSOR put it there.
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ::SetCursor(nullptr);
    EXPECT_EQ(Send(WM_SETCURSOR, WPARAM(window->hwnd), HTCLIENT), 1);
    EXPECT_EQ(Cy_Window::GetCursor(), arrow);  // a control's cursor starts as the arrow
}

}  // namespace
}  // namespace lumrt

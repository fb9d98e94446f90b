// Message boxes: the scripted answer and the buttons each type allows, the
// modal manner (owner disabled and inactive while the box shows, messages
// still dispatched, owner back afterwards, capture given up, no click and
// no close reaching the owner until the box is gone), and boxes that fail:
// no answer scripted, WM_QUIT while showing.
#include "platform/window/MessageBox.h"

#include "platform/debug/DebugOutput.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WindowBackend.h"
#include "WindowTestSupport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using wintest::Log;

namespace {

class MessageBoxTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::headless::ResetServices();
        owner = wintest::Top(10, 10, 200, 100);
        ASSERT_TRUE(owner);
        SetActiveWindow(owner);
        previousSink = plat::SetDebugSink([this](std::string_view text) { debug += text; });
    }
    void TearDown() override
    {
        plat::SetDebugSink(previousSink);
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }

    HWND owner = nullptr;
    std::string debug;
    plat::DebugSink previousSink;
};

}  // namespace

TEST_F(MessageBoxTest, AnswersTheScriptedButton)
{
    struct Case {
        UINT type;
        int answer;
        int result;  // 0: not a button of the box
    };
    const Case cases[] = {
        {MB_OK, IDOK, IDOK},
        {MB_OK, IDCANCEL, 0},
        {MB_OKCANCEL | MB_ICONQUESTION, IDCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDIGNORE, IDIGNORE},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO, IDNO},
        {MB_YESNO, IDCANCEL, 0},
        {MB_RETRYCANCEL, IDRETRY, IDRETRY},
        {MB_CANCELTRYCONTINUE, IDCONTINUE, IDCONTINUE},
        {0x7, IDOK, 0},
    };
    for (const Case& c : cases) {
        plat::headless::AnswerMessageBox(c.answer);
        EXPECT_EQ(MessageBoxW(owner, u"Save changes?", u"Form", c.type), c.result) << c.type << " " << c.answer;
    }
    auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), std::size(cases));
    EXPECT_EQ(shown[2].text, u"Save changes?");
    EXPECT_EQ(shown[2].caption, u"Form");
    EXPECT_EQ(shown[2].type, UINT(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(shown[2].owner, owner);
    EXPECT_EQ(shown[1].answer, 0);
    EXPECT_NE(debug.find("not a button of the box"), std::string::npos);
}

TEST_F(MessageBoxTest, RunsModallyOverItsOwner)
{
    HWND child = wintest::Child(owner, 0, 0, 50, 50);
    SetCapture(owner);
    PostMessageW(owner, WM_USER + 1, 0, 0);
    bool checked = false;
    plat::headless::AnswerMessageBox(IDYES, [&](const plat::headless::MessageBoxShown& box) {
        // Shown from a child: its top-level window is the one disabled.
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindow(box.box));
        EXPECT_EQ(GetActiveWindow(), box.box);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(Log().Numbers({WM_USER + 1}), std::vector<UINT>{WM_USER + 1});  // dispatched meanwhile
        checked = true;
    });
    EXPECT_EQ(MessageBoxW(child, nullptr, nullptr, MB_YESNO), IDYES);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(IsWindow(plat::headless::MessageBoxesShown().at(0).box));
    EXPECT_EQ(plat::headless::MessageBoxesShown().at(0).text, u"");

    // An owner that was disabled already stays so.
    EnableWindow(owner, FALSE);
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(MessageBoxW(owner, u"x", u"y", MB_OK), IDOK);
    EXPECT_FALSE(IsWindowEnabled(owner));
}

// The code that shows a box runs on inside its owner once the box returns:
// the owner must still be there. Whatever asks it to close meanwhile (the
// desktop's close, a close posted or sent by the program) and whatever is
// clicked in it does not reach it; the program's close comes once the box
// is gone, the desktop's is refused.
TEST_F(MessageBoxTest, NothingClosesOrClicksTheOwnerWhileTheBoxShows)
{
    HWND child = wintest::Child(owner, 0, 0, 50, 50);
    Log().Take();
    bool checked = false;
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        MoveWindow(box.box, 400, 400, 320, 160, FALSE);  // off the child
        plat::window_input::CloseRequested(owner);
        PostMessageW(owner, WM_CLOSE, 0, 0);
        SendMessageW(owner, WM_CLOSE, 0, 0);
        SendMessageW(child, WM_CLOSE, 0, 0);
        plat::headless::Click(30, 30);  // on the child
        wintest::Pump();
        EXPECT_TRUE(IsWindow(owner));
        EXPECT_TRUE(IsWindow(child));
        EXPECT_EQ(Log().Numbers({WM_CLOSE, WM_SYSCOMMAND, WM_LBUTTONDOWN, WM_LBUTTONUP}), std::vector<UINT>{});
        checked = true;
    });
    EXPECT_EQ(MessageBoxW(owner, u"Busy", u"t", MB_OK), IDOK);
    ASSERT_TRUE(checked);
    ASSERT_TRUE(IsWindow(owner)) << "still there as the box's caller goes on";
    // One close each for the child and the owner, held as they were asked.
    wintest::Pump();
    EXPECT_EQ(Log().Numbers({WM_CLOSE, WM_SYSCOMMAND}), (std::vector<UINT>{WM_CLOSE, WM_CLOSE}));
    EXPECT_FALSE(IsWindow(owner));

    // With no box up the desktop's close goes through at once.
    HWND other = wintest::Top(10, 10, 200, 100);
    plat::window_input::CloseRequested(other);
    wintest::Pump();
    EXPECT_FALSE(IsWindow(other));
}

TEST_F(MessageBoxTest, FailsClearlyWithoutAnAnswerAndEndsOnQuit)
{
    EXPECT_EQ(MessageBoxW(owner, u"Unexpected", u"t", MB_OK), 0);
    EXPECT_NE(debug.find("MessageBoxW: no answer scripted"), std::string::npos);
    EXPECT_TRUE(IsWindowEnabled(owner));

    // WM_QUIT ends the box and is posted again for the caller's loop.
    PostQuitMessage(3);
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(MessageBoxW(owner, u"q", u"t", MB_OK), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);

    EXPECT_EQ(MessageBoxW(reinterpret_cast<HWND>(uintptr_t(0x999990)), u"", u"", MB_OK), 0);
}

// The centring flag: over the foreground window by the integer formula,
// then kept inside the nearest monitor's work area.
TEST_F(MessageBoxTest, CentringFlagPlacesTheBoxOverTheForegroundWindow)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONEAREST), &info));
    const RECT work = info.rcWork;
    struct Case {
        int x, y, w, h;
        int boxX, boxY;
    };
    const Case cases[] = {
        {int(work.left) + 100, int(work.top) + 100, 401, 301, int(work.left) + 100 + 200 - 160,
         int(work.top) + 100 + 150 - 80},
        {int(work.right) - 60, int(work.bottom) - 40, 100, 80, int(work.right) - 320, int(work.bottom) - 160},
        {int(work.left) - 90, int(work.top) - 70, 100, 80, int(work.left), int(work.top)},
    };
    for (const Case& c : cases) {
        HWND fg = wintest::Top(c.x, c.y, c.w, c.h);
        SetForegroundWindow(fg);
        RECT seen{};
        plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
            GetWindowRect(box.box, &seen);
        });
        EXPECT_EQ(IDOK, MessageBoxW(fg, u"t", u"c", MB_OK | MB_CENTERFOREGROUND));
        EXPECT_EQ(c.boxX, seen.left) << c.x;
        EXPECT_EQ(c.boxY, seen.top) << c.y;
        EXPECT_EQ(320, seen.right - seen.left);
        DestroyWindow(fg);
    }
}

// MessageBeep headless: each call counted with its type.
TEST_F(MessageBoxTest, BeepsAreCountedWithTheirTypes)
{
    EXPECT_EQ(0u, plat::headless::MessageBeepsHeard().count);
    EXPECT_TRUE(MessageBeep(MB_ICONERROR));
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    const plat::headless::MessageBeeps heard = plat::headless::MessageBeepsHeard();
    EXPECT_EQ(2u, heard.count);
    EXPECT_EQ((std::vector<UINT>{MB_ICONERROR, 0xFFFFFFFF}), heard.types);
    plat::headless::ResetServices();
    EXPECT_EQ(0u, plat::headless::MessageBeepsHeard().count);
}

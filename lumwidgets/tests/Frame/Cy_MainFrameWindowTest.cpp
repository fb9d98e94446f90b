// The main frame's own window: the sizes it may take on which monitor,
// the open status it starts in, the hit tests of its self-drawn frame and
// the Windows-key and zoom shortcuts.
#include "tests/Frame/MainFrameScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using lum_mainframe_test::MainFrameScene;

bool Headless()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

class MainFrameWindowTest : public MainFrameScene {
protected:
    // A hit test of the point (in screen coordinates) on the canvas: the
    // answer written into the message.
    LRESULT HitAt(Cy_Canvas* canvas, int x, int y)
    {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.lParam = LPARAM((uint32_t(uint16_t(y)) << 16) | uint16_t(x));
        record.result = 0;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        (void)m_main->OnNcHittest(canvas, info.Get());
        return record.result;
    }

    int KeyDown(int key)
    {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof(record);
        record.code = 1280;
        record.virtualKey = key;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return m_main->OnKeyDown(m_main->GetComponentCanvas(), info.Get());
    }
};

// The smallest frame keeps the border, 110 pixels and the bars; it
// maximises to the primary monitor's size at the work-area offset of the
// monitor it is on.
TEST_F(MainFrameWindowTest, TrackingSizesFollowTheMonitors)
{
    if (!Headless())
        GTEST_SKIP() << "monitors are set on the headless back end";
    plat::headless::SetMonitors({
        {{0, 0, 1600, 900}, {0, 0, 1600, 860}, true},
        {{1600, 0, 2880, 1024}, {1600, 40, 2880, 1024}, false},
    });
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(1700, 100, 2100, 400));
    ASSERT_NE(frame, nullptr);
    MINMAXINFO minmax{};
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.lParam = reinterpret_cast<LPARAM>(&minmax);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    frame->OnGetMinMaxInfo(frame->GetComponentCanvas(), info.Get());
    Cy_Rect whole = frame->GetComponentCanvas()->GetCanvasRect(), client;
    (void)frame->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
    const int border = int(whole.Width() - client.Width()) / 2;
    EXPECT_EQ(minmax.ptMinTrackSize.x, 110 + 2 * border);
    EXPECT_EQ(minmax.ptMinTrackSize.y, 30 + 2 * border);
    EXPECT_EQ(minmax.ptMaxSize.x, 1600);
    EXPECT_EQ(minmax.ptMaxSize.y, 900);
    EXPECT_EQ(minmax.ptMaxPosition.x, 0);
    EXPECT_EQ(minmax.ptMaxPosition.y, 40);
}

TEST_F(MainFrameWindowTest, MaximizeInTheDefinitionMaximisesAtCreation)
{
    Cy_MainFrame* frame = MakeWindowed("<MainFrame openstatus=\"maximize\"/>", Cy_Rect(10, 10, 410, 310));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetOpenStatusMember(), 92);
    EXPECT_EQ(frame->GetCurOpenStatus(), 92);
    // Maximised, the whole window is client area.
    EXPECT_EQ(HitAt(frame->GetComponentCanvas(), 2, 150), 1);
}

// Every part of the self-drawn frame by its native hit code.
TEST_F(MainFrameWindowTest, HitTestsOfTheSelfDrawnFrame)
{
    Cy_MainFrame* frame = MakeWindowed("<MainFrame border=\"4px solid #000000\"/>", Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    Cy_Canvas* canvas = frame->GetComponentCanvas();
    int bl = 0, bt = 0, br = 0, bb = 0;
    frame->ApplyDefaultNCSize(bl, bt, br, bb);
    ASSERT_EQ(bl, 4);
    ASSERT_EQ(bb, 4);
    struct Case {
        int x, y;
        LRESULT hit;
    } cases[] = {
        {200, 150, 1},                 // client
        {bl + 14, 150, 1},             // inside the border is client
        {2, 150, 10},                  // the left border
        {397, 150, 11},                // the right one
        {2, 290, 16},                  // the left border over the status strip
        {bl + 14, 298, 16},            // the bottom border 15 px past the left one
        {399 - br - 14, 298, 17},      // and past the right one
        {200, 300 - bb, 15},           // the bottom border
        {200, 301, 0},                 // outside: not answered
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(canvas, c.x, c.y), c.hit) << c.x << "," << c.y;
    // The title bar drags.
    ASSERT_NE(frame->GetTitlebar(), nullptr);
    EXPECT_EQ(HitAt(frame->GetTitlebar()->GetComponentCanvas(), 200, 10), 2);
    // A fixed frame is client everywhere.
    EXPECT_EQ(frame->SetProperty(Cy_XString("resizable"), Cy_Variant(Cy_XString("false"))), 0);
    EXPECT_EQ(HitAt(canvas, 2, 150), 1);
    EXPECT_EQ(HitAt(canvas, 397, 295), 1);
}

// The shortcuts read the openstatus member, not the status the window is
// in: with 91 Win+Up restores, with 92 it is the base's to handle.
TEST_F(MainFrameWindowTest, WindowsKeyShortcutsFollowTheOpenStatusMember)
{
    if (!Headless())
        GTEST_SKIP() << "key state is injected on the headless back end";
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    plat::headless::KeyDown(VK_LWIN);
    Pump();
    ASSERT_NE(GetKeyState(VK_LWIN) & 0x8000, 0);
    struct Case {
        const char* member;
        int key;
        int handled;
        int status;  // the current status afterwards; 0 unchanged
    } cases[] = {
        {"minimize", VK_UP, 1, 93},
        {"maximize", VK_UP, 0, 0},
        {"maximize", VK_DOWN, 1, 93},
        {"normal", VK_DOWN, 1, 91},
    };
    for (const Case& c : cases) {
        (void)frame->set_mainopenstatus(Cy_Variant(Cy_XString(c.member)));
        const uint16_t before = frame->GetCurOpenStatus();
        EXPECT_EQ(KeyDown(c.key), c.handled) << c.member << " " << c.key;
        EXPECT_EQ(frame->GetCurOpenStatus(), c.status ? c.status : before) << c.member << " " << c.key;
    }
    plat::headless::KeyUp(VK_LWIN);
    Pump();
}

TEST_F(MainFrameWindowTest, ControlWithNumpadPlusOrMinusIsTaken)
{
    if (!Headless())
        GTEST_SKIP() << "key state is injected on the headless back end";
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(KeyDown(VK_ADD), 0);
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    EXPECT_EQ(KeyDown(VK_ADD), 1);
    EXPECT_EQ(KeyDown(VK_SUBTRACT), 1);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
}

}  // namespace

namespace {

class MainFrameOnItsPlatform : public lum_mainframe_test::MainFrameScene {
protected:
    MainFrameOnItsPlatform() { m_withPlatformWindow = true; }

    // What the window's icon query of the kind answers: 0 when unanswered.
    LRESULT IconOf(Cy_MainFrame* frame, int kind)
    {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.wParam = WPARAM(kind);
        record.result = 0;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return frame->OnGetIcon(frame->GetComponentCanvas(), info.Get()) ? record.result : 0;
    }
};

// The frame's icon file becomes its window's two icons; one that is no
// icon file leaves the engine's own.
TEST_F(MainFrameOnItsPlatform, TheIconFileBecomesTheWindowsIcons)
{
    const std::string icon = m_folder + "/app.ico";
    std::filesystem::copy_file(std::string(LUM_IMAGE_TEST_DIR) + "/dib.ico", icon,
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(m_folder + "/not.ico", std::ios::binary) << "not an icon";
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(10, 10, 410, 310));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(IconOf(frame, 1), 0);
    ASSERT_EQ(frame->SetProperty(Cy_XString("icon"), Cy_Variant(Cy_XString(("URL('file://" + icon + "')").c_str()))),
              0);
    (void)frame->ApplyIcon();
    EXPECT_NE(IconOf(frame, 1), 0);
    EXPECT_NE(IconOf(frame, 0), 0);
    EXPECT_EQ(IconOf(frame, 2), 0);
    ASSERT_EQ(frame->SetProperty(Cy_XString("icon"),
                                 Cy_Variant(Cy_XString(("URL('file://" + m_folder + "/not.ico')").c_str()))),
              0);
    (void)frame->ApplyIcon();
    EXPECT_EQ(IconOf(frame, 1), 0);
}

// Every form definition load of the application starts the status bar's
// busy display and its end ends it; a hidden status bar hears nothing.
TEST_F(MainFrameOnItsPlatform, TheApplicationsLoadsShowOnTheStatusBar)
{
    Cy_MainFrame* frame = MakeShown("<MainFrame showstatusbar=\"true\"/>", Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    auto* bar = dynamic_cast<Cy_StatusbarForm*>(frame->GetStatusbar());
    ASSERT_NE(bar, nullptr);
    Cy_CommProcEventAgent& agent = m_global->GetCommProcEventAgent();
    const Cy_XString url("http://host/app/a.xfdl");
    (void)agent.FireAppTypeEvents(url, 1);
    (void)agent.FireAppTypeEvents(url, 1);
    EXPECT_EQ(bar->GetRequestCount(), 2);
    (void)agent.FireAppTypeEvents(url, 2);
    (void)agent.FireAppTypeEvents(url, 2);
    for (int i = 0; i < 100 && bar->GetRequestCount() != 0; ++i)
        Pump();
    EXPECT_EQ(bar->GetRequestCount(), 0);
    ASSERT_EQ(frame->SetProperty(Cy_XString("showstatusbar"), Cy_Variant(false)), 0);
    (void)agent.FireAppTypeEvents(url, 1);
    EXPECT_EQ(bar->GetRequestCount(), 0);
    // Gone, the frame hears no more.
    m_main->Destroy();
    m_main->SetParentObject(nullptr);
    m_main = nullptr;
    EXPECT_EQ(agent.FindAppTypeCPEUnit(frame), nullptr);
}

}  // namespace

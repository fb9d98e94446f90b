// The child frame's chrome: hit tests of its own window, the title-bar
// styles it asks for, the caption double click, the joined titles and a
// scene of a frame window.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "tests/Frame/FrameRoad.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using lum_frame_test::FrameRoad;

const char kForm[] = "<?xml version=\"1.0\"?><FDL version=\"1.0\"><Form id=\"m\" position=\"absolute 0 0 200 "
                     "120\" titletext=\"Main\"><Layout/></Form></FDL>";

class ChildFrameChromeTest : public FrameRoad {
protected:
    // A window of its own with a 4-pixel border, a title bar and a status
    // bar.
    Cy_ChildFrame* OpenWindow(int resizable, int bars = 0x3000)
    {
        Cy_ChildFrame* frame = NewFrame("w", 200, 120, kForm);
        if (!frame)
            return nullptr;
        frame->ApplyFrameStyleBits(bars | (resizable ? 0x100 : 0));
        (void)frame->SetProperty(Cy_XString("border"), Text("4px solid #808080"));
        Cy_Variant made;
        if (Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made) != 0 || !made.ToBoolean())
            return nullptr;
        return frame;
    }
    // The hit code at a window-client point over canvas, and the answer;
    // the code starts at 77.
    static std::pair<int, int> Hit(Cy_ChildFrame& frame, Cy_Canvas* canvas, int x, int y)
    {
        Cy_Point point(x, y);
        (void)frame.GetFormWindow()->ClientToScreen(point);
        CY_WINDOW_MESSAGE_ARGUMENT record{};
        record.lParam = LPARAM((uint32_t(uint16_t(point.y)) << 16) | uint16_t(point.x));
        record.result = 77;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        const int answer = frame.OnNcHittest(canvas, info.Get());
        return {int(record.result), answer};
    }
};

TEST_F(ChildFrameChromeTest, HitCodesOfTheOwnWindow)
{
    Cy_ChildFrame* frame = OpenWindow(1);
    ASSERT_NE(frame, nullptr);
    Cy_Canvas* own = frame->GetComponentCanvas();
    int L = 0, T = 0, R = 0, B = 0;
    ASSERT_EQ(frame->GetNCSize(L, T, R, B), 1);
    ASSERT_GT(L, 0);
    const Cy_Rect rc = own->GetCanvasRect();
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    const int midY = T + (h - T - B) / 2;
    const struct {
        const char* where;
        int x, y;
        int code;
    } rows[] = {
        {"client", w / 2, midY, 1},
        {"left band", 0, midY, 10},
        {"right band", w - 1, midY, 11},
        {"bottom", w / 2, h - 1, 15},
        {"bottom left", 0, h - 1, 16},
        {"bottom right", w - 1, h - 1, 17},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        EXPECT_EQ(Hit(*frame, own, row.x, row.y), std::make_pair(row.code, 1));
        EXPECT_EQ(frame->GetLastHitTest(), row.code);
    }
    Cy_FormBase* titlebar = frame->GetTitlebar();
    ASSERT_NE(titlebar, nullptr);
    EXPECT_EQ(Hit(*frame, titlebar->GetComponentCanvas(), w / 2, 2).first, 2);
    // Nothing may be hit while a cover lies over the frame.
    ASSERT_EQ(frame->CoverLock(frame), 0);
    EXPECT_EQ(Hit(*frame, own, w / 2, midY), std::make_pair(-2, 1));
    (void)frame->CoverUnlock();
    EXPECT_EQ(Hit(*frame, nullptr, w / 2, midY), std::make_pair(77, 0));
}

// Without a status bar the left grip band is 20 pixels above the bottom
// border: bottom left from there down, left above.
TEST_F(ChildFrameChromeTest, TheGripBandWithoutStatusBar)
{
    Cy_ChildFrame* frame = OpenWindow(1, 0x1000);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetStatusbar(), nullptr);
    Cy_Canvas* own = frame->GetComponentCanvas();
    int L = 0, T = 0, R = 0, B = 0;
    ASSERT_EQ(frame->GetNCSize(L, T, R, B), 1);
    const Cy_Rect rc = own->GetCanvasRect();
    const int band = rc.bottom - rc.top - 20 - B;
    EXPECT_EQ(Hit(*frame, own, 0, band).first, 16);
    EXPECT_EQ(Hit(*frame, own, 0, band - 1).first, 10);
}

// Not resizable: the borders answer 0 and leave code and cursor alone.
TEST_F(ChildFrameChromeTest, AFixedFrameHasNoSizingBorders)
{
    Cy_ChildFrame* frame = OpenWindow(0);
    ASSERT_NE(frame, nullptr);
    Cy_Canvas* own = frame->GetComponentCanvas();
    frame->cursorType = 5;
    const Cy_Rect rc = own->GetCanvasRect();
    EXPECT_EQ(Hit(*frame, own, 0, (rc.bottom - rc.top) / 2), std::make_pair(77, 0));
    EXPECT_EQ(frame->cursorType, 5);
    // The caption's double click changes nothing either.
    const uint16_t status = frame->GetCurOpenStatus();
    frame->OnNcLButtonDblClk(own, nullptr);
    EXPECT_EQ(frame->GetCurOpenStatus(), status);
}

// What the frame asks of its title bar, by how it is shown and sized.
TEST_F(ChildFrameChromeTest, TitlebarStyles)
{
    const struct {
        const char* how;
        int resizable;
        bool window;
        std::string call;
    } rows[] = {
        {"window, resizable", 1, true, "modifyStyle(1348)"},
        {"window, fixed", 0, true, "modifyStyle(2180)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Cy_ChildFrame* frame = OpenWindow(row.resizable);
        ASSERT_NE(frame, nullptr);
        Cy_TestFrameBar* bar = dynamic_cast<Cy_TestFrameBar*>(frame->GetTitlebar());
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->calls.empty());
        EXPECT_EQ(bar->calls.back(), row.call);
        Cy_Variant closed;
        (void)Call(*frame, "hideModeless", {}, closed);
        // Nested in no frame set: the absolute styles.
        bar->calls.clear();
        EXPECT_EQ(frame->ApplyTitlebarStyle(), 0);
        ASSERT_FALSE(bar->calls.empty());
        EXPECT_EQ(bar->calls.back(), row.resizable ? "setAbsoluteStyle(256)" : "setAbsoluteStyle(512)");
    }
}

// The frame's own title and its form's, joined.
TEST_F(ChildFrameChromeTest, TitlesAreJoined)
{
    Cy_ChildFrame* frame = OpenWindow(1);
    ASSERT_NE(frame, nullptr);
    Cy_XString title;
    ASSERT_EQ(frame->GetTitleText(title, 1), 0);
    EXPECT_STREQ(title.GetString(), "Main");
    ASSERT_EQ(frame->SetProperty(Cy_XString("titletext"), Text("App")), 0);
    title = Cy_XString();
    ASSERT_EQ(frame->GetTitleText(title, 1), 0);
    EXPECT_STREQ(title.GetString(), "App - Main");
    title = Cy_XString();
    ASSERT_EQ(frame->GetTitleText(title, 0), 0);
    EXPECT_STREQ(title.GetString(), "App");
}

}  // namespace

namespace {

// A frame window's chrome as it shows on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen: the border, the
// strips the title and status bars take and the main form in the client
// area, compared with scenes/childframe.png beside this file. A scene that
// differs writes what the window showed to childframe-actual.png.
class ChildFramePaint : public lum_frame_test::FrameRoad {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        FrameRoad::SetUp();
    }
};

TEST_F(ChildFramePaint, TheFrameWindowWithItsChrome)
{
    const char form[] = "<?xml version=\"1.0\"?><FDL version=\"1.0\"><Form id=\"m\" position=\"absolute 0 0 160 "
                        "90\" background=\"#f4f1ea\"><Layout/></Form></FDL>";
    Cy_ChildFrame* frame = NewFrame("w", 160, 90, form);
    ASSERT_NE(frame, nullptr);
    frame->ApplyFrameStyleBits(0x3100);
    (void)frame->SetProperty(Cy_XString("border"), Text("3px solid #304868"));
    (void)frame->SetProperty(Cy_XString("background"), Text("#8aa0c0"));
    Cy_Variant made;
    ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    Cy_Window* window = frame->GetFormWindow();
    ASSERT_NE(window, nullptr);
    frame->GetComponentCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    if (const char* folderName = std::getenv("LUM_DISPLAY_SCENE_SAVE"))
        std::ofstream(std::string(folderName) + "/childframe.png", std::ios::binary | std::ios::trunc) << png;
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Frame/scenes/childframe.png";
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("childframe-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in childframe-actual.png";
    }
}

}  // namespace

namespace {

// The window's shape rounds the corners its border type names, all four
// when it names none, and keeps square those a title bar or a status bar
// closes. Read back as the fill the region lets through at each corner.
TEST_F(ChildFrameChromeTest, TheRegionSquaresTheCornersTheBarsClose)
{
    Cy_ChildFrame* frame = OpenWindow(1);
    ASSERT_NE(frame, nullptr);
    (void)frame->SetProperty(Cy_XString("border"), Text("0px none"));
    struct Case {
        const char* bordertype;
        int title, status;
        const char* rounded;  // lefttop, righttop, leftbottom, rightbottom
    };
    const Case cases[] = {
        {"round 12 12", 0, 0, "1111"},
        {"round 12 12", 1, 0, "0011"},
        {"round 12 12", 0, 1, "1100"},
        {"round 12 12", 1, 1, "0000"},
        {"round 12 12 lefttop rightbottom", 0, 0, "1001"},
        {"round 12 12 lefttop rightbottom", 1, 0, "0001"},
        {"normal", 0, 0, "0000"},
    };
    for (const Case& c : cases) {
        (void)frame->SetProperty(Cy_XString("bordertype"), Text(c.bordertype));
        frame->SetShowTitleBarFlag(c.title);
        frame->SetShowStatusBarFlag(c.status);
        Cy_Rect client;
        frame->GetClientCoord(client, CY_COORD_CLIENT);
        ASSERT_GT(client.Width(), 24);
        ASSERT_GT(client.Height(), 24);
        Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(client.right, client.bottom), 1);
        const Cy_Rect all(0, 0, client.right, client.bottom);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
        painter->BeginClipping();
        ASSERT_EQ(frame->OnSetRegion(painter.Get()), 0);
        painter->FillRectangle(Cy_Brush(Cy_Colorref(255, 0, 0, 255)), all);
        painter->EndClipping();
        const auto filled = [&](int x, int y) {
            return painter->GetWindowImageBitmap().GetPixels()[y * client.right + x] ==
                           painter->GetWindowImageBitmap().GetPixels()[(client.top + client.Height() / 2) * client.right +
                                                                       client.left + client.Width() / 2]
                       ? '0'
                       : '1';
        };
        const std::string corners{filled(client.left, client.top), filled(client.right - 1, client.top),
                                  filled(client.left, client.bottom - 1), filled(client.right - 1, client.bottom - 1)};
        EXPECT_EQ(corners, c.rounded) << c.bordertype << " title " << c.title << " status " << c.status;
    }
}

}  // namespace

// Window services: the placement states, a canvas rectangle that does not
// move the window, text on the clipboard, message boxes shown during a
// press, and windows shaped from a border style.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "tests/PlatformLib/Window/Cy_ClipboardHolder.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinGdi.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

class Cy_WindowServicesTest : public WindowScene {};

TEST_F(Cy_WindowServicesTest, PlacementFollowsTheShowState)
{
    Cy_Window* window = MakeWindow("form", 0, 0, 200, 100);
    const struct {
        int cmd;
        int placement;
    } rows[] = {{SW_MINIMIZE, 91}, {SW_RESTORE, 90}, {SW_SHOWMAXIMIZED, 92}, {SW_SHOWNORMAL, 90}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cmd);
        ::ShowWindow(window->GetWindowHandle(), row.cmd);
        EXPECT_EQ(window->GetWindowPlacement(), row.placement);
        EXPECT_EQ(window->IsIconic(), row.placement == 91 ? 1 : 0);
    }
    Cy_Window empty;
    EXPECT_EQ(empty.GetWindowPlacement(), 90);
}

TEST_F(Cy_WindowServicesTest, SetCanvasRectMovesOnlyForANewRectangle)
{
    Cy_Window* window = MakeWindow("form", 30, 40, 200, 100);
    Cy_Rect before;
    window->GetWindowRect(before);
    EXPECT_EQ(window->SetCanvasRect(window->GetCanvasRect()), 1);
    Cy_Rect after;
    window->GetWindowRect(after);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(window->SetCanvasRect(Cy_Rect(5, 6, 105, 56)), 1);
    window->GetWindowRect(after);
    EXPECT_TRUE(after == Cy_Rect(5, 6, 105, 56));
}

TEST_F(Cy_WindowServicesTest, GroupsMoveAndGrowInOneBatch)
{
    Cy_Window* a = MakeWindow("a", 10, 20, 100, 50);
    Cy_Window* b = MakeWindow("b", 200, 20, 60, 40);
    const std::vector<Cy_Window*> both{a, b};
    EXPECT_EQ(Cy_Window::MoveWindows(5, -10, both), 0);
    EXPECT_EQ(Cy_Window::ResizeWindows(20, 10, both), 0);
    Cy_Rect ra, rb;
    a->GetWindowRect(ra);
    b->GetWindowRect(rb);
    EXPECT_TRUE(ra == Cy_Rect(15, 10, 135, 70));
    EXPECT_TRUE(rb == Cy_Rect(205, 10, 285, 60));
}

TEST_F(Cy_WindowServicesTest, UnicodeClipboardTextReadsBackAsText)
{
    Cy_XString text("abc");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(CF_UNICODETEXT, &text), 1);
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(std::memcmp(GlobalLock(block), u"abc", 8), 0);
    GlobalUnlock(block);
    CloseClipboard();

    Cy_XString read;
    EXPECT_EQ(Cy_Window::CyGetClipBoardData(CF_TEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "abc");
    EXPECT_EQ(Cy_Window::CySetClipBoardData(CF_BITMAP, &text), 0);
    EXPECT_EQ(Cy_Window::CyGetClipBoardData(CF_BITMAP, &read), 0);
}

// While someone else holds the clipboard open nothing can be set: the call
// says so, and what the clipboard held stays.
TEST_F(Cy_WindowServicesTest, ClipboardHeldElsewhereRefusesTheText)
{
    Cy_XString before("before");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(CF_UNICODETEXT, &before), 1);
    {
        cy_window_test::ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        for (UINT format : {UINT(CF_UNICODETEXT), UINT(CF_TEXT)}) {
            Cy_XString text("after");
            EXPECT_EQ(Cy_Window::CySetClipBoardData(format, &text), 0) << format;
        }
    }
    Cy_XString read;
    EXPECT_EQ(Cy_Window::CyGetClipBoardData(CF_UNICODETEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "before");
}

// A box shown from a press handler: the capture the press took is gone
// once the press is dispatched, and no canvas keeps it.
TEST_F(Cy_WindowServicesTest, MessageBoxDuringAPressLeavesNoCapture)
{
    Cy_Window* window = MakeWindow("form", 0, 0, 200, 100);
    ComponentOf(window->GetAttachedCanvas())->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_LBUTTONDOWN)
            return;
        window->GetAttachedCanvas()->SetCapture();
        EXPECT_EQ(window->MessageBoxX("Save?", nullptr, MB_OK), IDOK);
    };
    plat::headless::AnswerMessageBox(IDOK);
    plat::headless::MouseDown(20, 20);
    Pump();
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxesShown()[0].text, u"Save?");
    EXPECT_EQ(plat::headless::MessageBoxesShown()[0].caption, u"");
    plat::headless::MouseUp(20, 20);
    Pump();
}

// Border style doubles: a border of a given width, and a border type whose
// "type" is an enumeration of the given value.
class WidthBorder : public Cy_Object {
public:
    explicit WidthBorder(int width) : m_width(width) {}
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (std::strcmp(name.GetString(), "width") != 0)
            return -1;
        out = Cy_Variant(int32_t(m_width));
        return 0;
    }

private:
    int m_width;
};

const Cy_StyleEnumInfo g_shapeKinds{{"normal", 0, 0}, {"round", 1, 0}, {"half", 2, 0}, {"cut", 3, 0}};

class ShapeBorderType : public Cy_BorderType {
public:
    explicit ShapeBorderType(int type) : m_kind(new Cy_Enum(nullptr, &g_shapeKinds)) { m_kind->SetEnum(type); }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (std::strcmp(name.GetString(), "type") != 0)
            return Cy_BorderType::GetProperty(name, out);
        out.SetObjectValue(m_kind, 0);
        return 0;
    }

private:
    Cy_ObjectPtrT<Cy_Enum> m_kind;
};

TEST_F(Cy_WindowServicesTest, HalfWidthRoundsEachCornerByHalfTheBorder)
{
    Cy_Window* window = MakeWindow("form", 0, 0, 100, 80);
    Cy_ObjectPtrT<WidthBorder> border(new WidthBorder(10));
    Cy_ObjectPtrT<ShapeBorderType> type(new ShapeBorderType(2));
    window->RecalcWindowRegion(border, type);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window->GetWindowHandle(), region), RGN_ERROR);
    // Radius 5: the corner pixel goes, the pixel 5 along each edge stays.
    const struct {
        int x, y;
        bool in;
    } points[] = {{0, 0, false},  {5, 0, true},   {0, 5, true},   {2, 2, true},  {99, 0, false},
                  {94, 0, true},  {0, 79, false}, {0, 74, true},  {99, 79, false}, {50, 40, true}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(PtInRegion(region, p.x, p.y) != 0, p.in);
    }
    DeleteObject(region);
}

}  // namespace

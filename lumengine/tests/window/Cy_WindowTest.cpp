// The runtime window's invalidation and engine messages, and the painter's
// announcement of a rendered rectangle that goes through them.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumrt {
namespace {

class Cy_WindowTest : public testwin::HeadlessWindows {};

// The one engine message waiting for w, taken over; null when there is
// none.
std::unique_ptr<Cy_WndEngineMessage> TakeEngineMessage(HWND w, WPARAM* code)
{
    MSG msg{};
    if (!PeekMessageW(&msg, w, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_REMOVE))
        return nullptr;
    *code = msg.wParam;
    return std::unique_ptr<Cy_WndEngineMessage>(Cy_Window::TakeEngineMessage(msg.lParam));
}

TEST_F(Cy_WindowTest, PostRenderedInvalidatesAndPostsTheRenderedCode)
{
    Cy_Window window;
    window.hwnd = testwin::MakeWindow(0, 0, 100, 50);
    ValidateRect(window.hwnd, nullptr);

    EXPECT_EQ(CyPainterPostRendered(nullptr, &window, Cy_Rect{10, 20, 30, 40}), 0);

    RECT rects[plat::kUpdateRects];
    ASSERT_EQ(plat::GetUpdateRects(window.hwnd, rects, plat::kUpdateRects), 1);
    EXPECT_EQ(rects[0].left, 10);
    EXPECT_EQ(rects[0].top, 20);
    EXPECT_EQ(rects[0].right, 30);
    EXPECT_EQ(rects[0].bottom, 40);

    WPARAM code = 0;
    std::unique_ptr<Cy_WndEngineMessage> message = TakeEngineMessage(window.hwnd, &code);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(code, 0x701u);
    EXPECT_EQ(message->code, 0x701);
    EXPECT_EQ(message->first.kind, Cy_WndMsgParam::kInteger);
    EXPECT_EQ(message->first.value, 0);
    EXPECT_EQ(message->second.kind, Cy_WndMsgParam::kInteger);
    EXPECT_EQ(message->second.value, 0);
    EXPECT_EQ(message->event, nullptr);
    EXPECT_EQ(TakeEngineMessage(window.hwnd, &code), nullptr);  // exactly one
    DestroyWindow(window.hwnd);
}

TEST_F(Cy_WindowTest, PostToAWindowThatIsGoneKeepsNothing)
{
    Cy_Window window;
    window.hwnd = testwin::MakeWindow(0, 0, 10, 10);
    DestroyWindow(window.hwnd);
    // The record is freed again (the leak checker would say otherwise).
    EXPECT_EQ(window.PostWindowMessage(0x123, Cy_WndMsgParam::Integer(7), {}, nullptr), -1);
    EXPECT_EQ(window.Invalidate(Cy_Rect{0, 0, 5, 5}), -1);
}

TEST_F(Cy_WindowTest, FreshWindowHasNoPainterAndAnEmptyBuffer)
{
    Cy_Window window;
    EXPECT_EQ(window.painter, nullptr);
    EXPECT_EQ(window.backBuffer.bits, nullptr);
    EXPECT_EQ(window.layered, 0);
    EXPECT_EQ(window.closing.load(), 0);
    EXPECT_EQ(window.hwnd, nullptr);
}

}  // namespace
}  // namespace lumrt

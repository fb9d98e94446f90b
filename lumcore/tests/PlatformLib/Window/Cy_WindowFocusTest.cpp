// The window's side of focus and capture: system focus changes between
// engine windows and the application-wide capture.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

class Cy_WindowFocusTest : public WindowScene {};

}  // namespace

// Focus leaving for a modal window (or one made with flag 0x20) takes the
// capture away from the losing window; for a plain window it stays.
TEST_F(Cy_WindowFocusTest, FocusToModalWindowReleasesCapture)
{
    const struct {
        DWORD flags;
        bool released;
    } rows[] = {{0, false}, {CY_WNDFLAG_MODAL, true}, {CY_WNDFLAG_CAPTURE_ON_FOCUSLOSS, true}};
    Cy_Window* window = MakeWindow("A", 0, 0, 200, 100);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        window->SetCapture();
        ASSERT_EQ(GetCapture(), window->GetWindowHandle());
        ASSERT_EQ(window->GetCapture(), window->GetAttachedCanvas());
        auto check = [&](Cy_Window* other) {
            int handled = 0;
            window->OnWinKillFocus(other->GetWindowHandle(), handled);
            EXPECT_EQ(handled, 1);
            EXPECT_EQ(GetCapture() == nullptr, row.released);
            EXPECT_EQ(m_global->GetGlobalCapturedWindow() == nullptr, row.released);
            EXPECT_TRUE(Only({CYWM_KILLFOCUS}).empty());  // the gaining window does the focus work
            other->Destroy();
        };
        if (row.flags & CY_WNDFLAG_MODAL) {
            // A modal window's loop runs inside its creation.
            plat::headless::ScriptWhenBlocked([&] { check(m_global->GetModalWindow()); });
            MakeWindow("other", 300, 0, 100, 100, row.flags);
        } else {
            check(MakeWindow("other", 300, 0, 100, 100, row.flags));
        }
        window->ReleaseCapture();
    }
}

TEST_F(Cy_WindowFocusTest, SetCaptureCallsTheSystemOnlyForAnotherWindow)
{
    Cy_Window* first = MakeWindow("A", 0, 0, 200, 100);
    Cy_Window* second = MakeWindow("B", 300, 0, 200, 100);
    EXPECT_EQ(first->SetCapture(), nullptr);
    EXPECT_EQ(GetCapture(), first->GetWindowHandle());
    // Taken back by the system behind the engine's back: the engine still
    // sees its own root canvas holding the capture and does not ask again.
    ::ReleaseCapture();
    m_global->SetGlobalCapturedWindow(first->GetAttachedCanvas());
    EXPECT_EQ(first->SetCapture(), first->GetAttachedCanvas());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(second->SetCapture(), first->GetAttachedCanvas());
    EXPECT_EQ(GetCapture(), second->GetWindowHandle());
    EXPECT_EQ(second->ReleaseCapture(), 1);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), nullptr);
}

// Losing focus to no engine window: every canvas from the focused one up
// through its containers gets 1537, the focused one first.
TEST_F(Cy_WindowFocusTest, FocusLossToForeignWindowTellsTheChain)
{
    Cy_Window* window = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* panel = AddCanvas("panel", window->GetAttachedCanvas(), Cy_Rect(0, 0, 100, 100), true);
    Cy_Canvas* button = AddCanvas("button", panel, Cy_Rect(10, 10, 50, 30));
    m_global->SetGlobalFocusedWindow(button);
    SendMessageW(window->GetWindowHandle(), WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(Only({CYWM_KILLFOCUS}),
              (std::vector<LogEntry>{{"button", 1537}, {"panel", 1537}, {"A", 1537}}));
    const CY_WINMSG_FOCUS_ARG& focus = ComponentOf(button)->lastFocus;
    EXPECT_EQ(focus.oldFocus, button);
    EXPECT_EQ(focus.oldBoundary, button);
    EXPECT_EQ(focus.focusRequest, nullptr);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), nullptr);
    EXPECT_EQ(window->GetFocusPhase(), 1);

    // A button made with a creation object puts the boundary at its parent.
    ComponentOf(button)->ownerObject = ComponentOf(panel);
    m_global->SetGlobalFocusedWindow(button);
    SendMessageW(window->GetWindowHandle(), WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(ComponentOf(button)->lastFocus.oldBoundary, panel);

    // Mode 2 ignores focus going to a foreign top-level window.
    m_global->SetGlobalFocusedWindow(button);
    m_global->SetFocusModeValue(2);
    HWND foreign = CreateWindowExW(0, u"CyWindowClass", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
    m_log.clear();
    SendMessageW(window->GetWindowHandle(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(foreign), 0);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), button);
    DestroyWindow(foreign);
}

TEST_F(Cy_WindowFocusTest, FocusEventRepeatingTheSystemChangeIsHeldBack)
{
    Cy_Window* window = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* field = AddCanvas("field", window->GetAttachedCanvas(), Cy_Rect(10, 10, 50, 30));
    window->SetPendingFocusCanvas(field);
    EXPECT_EQ(window->CanFireFocusEvent(field, 1), 1);  // phase 0: no system focus message seen yet
    SendMessageW(window->GetWindowHandle(), WM_SETFOCUS, 0, 0);
    ASSERT_EQ(window->GetFocusPhase(), 1);
    window->SetFocusPhase(2);
    EXPECT_EQ(window->CanFireFocusEvent(field, 1), 0);
    EXPECT_EQ(window->CanFireFocusEvent(field, 0), 1);
    EXPECT_EQ(window->CanFireFocusEvent(window->GetAttachedCanvas(), 1), 0);  // a container on the way
    window->SetFocusPhase(3);
    EXPECT_EQ(window->CanFireFocusEvent(field, 0), 0);
    EXPECT_EQ(window->ResetFocusPhase(), 3);
    EXPECT_EQ(window->CanFireFocusEvent(field, 1), 1);
}

// The system moves focus from window A, where a button has it, to window
// B: the button and A's root hear of the loss first, then B's root and the
// field that B gives the focus to. A loss handler that moves the focus
// elsewhere ends the move that was under way.
TEST_F(Cy_WindowFocusTest, FocusMovesFromButtonInOneWindowToFieldInAnother)
{
    Cy_Window* first = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* button = AddCanvas("button", first->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 40));
    Cy_Window* second = MakeWindow("B", 300, 0, 200, 100);
    AddCanvas("field", second->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 40));
    SetFocus(first->GetWindowHandle());
    button->SetFocus(1);
    Pump();
    ASSERT_EQ(m_global->GetGlobalFocusedWindow(), button);
    m_log.clear();

    SetFocus(second->GetWindowHandle());
    Pump();
    EXPECT_EQ(Only({CYWM_SETFOCUS, CYWM_KILLFOCUS}),
              (std::vector<LogEntry>{{"button", 1537}, {"A", 1537}, {"B", 1536}, {"field", 1536}}));

    // Again, now with a loss handler on the button that gives the focus to
    // a second field of B: the 1536s of the interrupted move never come.
    Cy_Canvas* other = AddCanvas("other", second->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 40));
    SetFocus(first->GetWindowHandle());
    button->SetFocus(1);
    Pump();
    ComponentOf(button)->onMessage = [other](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code == CYWM_KILLFOCUS)
            other->SetFocus(1);
    };
    m_log.clear();
    SetFocus(second->GetWindowHandle());
    Pump();
    for (const LogEntry& entry : Only({CYWM_SETFOCUS}))
        EXPECT_NE(entry.canvas, "field") << "the interrupted move still reached the field";
    EXPECT_EQ(CodesOf("other"), (std::vector<uint32_t>{1536}));
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), other);
}

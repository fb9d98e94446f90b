// Modal windows and their loops: counted disabling of the owner, what the
// loop keeps from disabled windows, the quit that reaches the outer loop,
// frame hotkeys swallowing their character, the "all" lock and a press on
// a disabled window. A modal window's loop runs inside its creation, so
// each check runs as a scripted step while the loop waits for input.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"

#include <functional>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

// A frame that takes every key offered as a hotkey.
class HotkeyFrame : public Cy_FrameBase {
public:
    int ProcessHotKey(void*, int& handled) override
    {
        ++asked;
        handled = 1;
        return 1;
    }
    int asked = 0;
};

class Cy_WindowModalTest : public WindowScene {
protected:
    void TearDown() override
    {
        for (auto& window : m_modals)
            window->Destroy();
        Pump();
        for (auto& window : m_modals)
            window->DetachCanvas();
        m_modals.clear();
        m_roots.clear();
        WindowScene::TearDown();
    }

    // Creates a modal window over parent; its loop runs the steps in order
    // whenever it would block. Answers once the loop has ended.
    Cy_Window* RunModal(const std::string& name, HWND parent, std::vector<std::function<void(Cy_Window*)>> steps)
    {
        auto* root = new Cy_ContainerCanvas();
        m_roots.emplace_back(root);
        root->Create(Component(name), nullptr, nullptr, Cy_Rect(0, 0, 100, 80), 0, CY_CANVAS_FOCUSACCEPT);
        auto* window = new Cy_Window();
        m_modals.emplace_back(window);
        window->AttachCanvas(root, 0);
        for (auto& step : steps)
            plat::headless::ScriptWhenBlocked([window, step] { step(window); });
        EXPECT_EQ(window->Create(0x10000000 | 0x80000000 | CY_WNDFLAG_MODAL, 400, 300, 100, 80, parent), 1);
        return window;
    }

    std::vector<Cy_ObjectPtrT<Cy_Window>> m_modals;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_roots;
};

TEST_F(Cy_WindowModalTest, NestedModalWindowsCountTheOwnerDown)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    const HWND ownerHwnd = owner->GetWindowHandle();
    std::vector<int> counts;
    auto look = [&] {
        counts.push_back(owner->GetRefDisable());
        EXPECT_EQ(IsWindowEnabled(ownerHwnd) != 0, owner->GetRefDisable() == 0);
    };
    RunModal("outer", ownerHwnd,
             {[&](Cy_Window* outer) {
                 look();
                 RunModal("inner", outer->GetWindowHandle(), {[&](Cy_Window* inner) {
                              look();
                              EXPECT_EQ(outer->GetRefDisable(), 1);
                              EXPECT_FALSE(IsWindowEnabled(outer->GetWindowHandle()));
                              inner->Destroy();
                          }});
                 look();
                 EXPECT_TRUE(IsWindowEnabled(outer->GetWindowHandle()));
                 outer->Destroy();
             }});
    look();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(Cy_WindowModalTest, ModalAndAsynchronousDisablingBothHaveToEnd)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    const HWND ownerHwnd = owner->GetWindowHandle();
    owner->SetEnableByRef(0);
    EXPECT_FALSE(IsWindowEnabled(ownerHwnd));
    RunModal("modal", ownerHwnd, {[&](Cy_Window* modal) {
                 EXPECT_EQ(owner->GetRefDisable(), 1);
                 EXPECT_EQ(owner->GetRefDisableByModalAsync(), 1);
                 modal->Destroy();
             }});
    EXPECT_FALSE(IsWindowEnabled(ownerHwnd));
    owner->SetEnableByRef(1);
    EXPECT_TRUE(IsWindowEnabled(ownerHwnd));
    // An enable nobody asked for leaves the count alone.
    owner->SetEnableByRef(1);
    EXPECT_EQ(owner->GetRefDisableByModalAsync(), 0);
}

// The disabled owner hears no mouse activation or wheel while the loop
// runs, but still paints.
TEST_F(Cy_WindowModalTest, LoopDropsActivationForTheOwnerButPaintsIt)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    const HWND ownerHwnd = owner->GetWindowHandle();
    RunModal("modal", ownerHwnd,
             {[&](Cy_Window*) {
                  m_log.clear();
                  PostMessageW(ownerHwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(10, 10));
                  PostMessageW(ownerHwnd, WM_MOUSEACTIVATE, 0, 0);
                  ::InvalidateRect(ownerHwnd, nullptr, FALSE);
              },
              [&](Cy_Window* modal) {
                  EXPECT_TRUE(CodesOf("owner").empty());
                  RECT dirty{};
                  EXPECT_FALSE(GetUpdateRect(ownerHwnd, &dirty, FALSE));  // WM_PAINT went through
                  modal->Destroy();
              }});
}

TEST_F(Cy_WindowModalTest, QuitEndsTheLoopAndReachesTheOuterLoop)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    Cy_Window* modal = RunModal("modal", owner->GetWindowHandle(), {[](Cy_Window*) { PostQuitMessage(3); }});
    EXPECT_TRUE(modal->IsModalLoopExit());
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
}

// A key a frame takes as a hotkey swallows the character it would make;
// function and moving keys make none and swallow nothing.
TEST_F(Cy_WindowModalTest, HotkeySwallowsTheFollowingCharacter)
{
    Cy_Window* window = MakeWindow("form", 0, 0, 200, 100);
    Cy_Canvas* field = AddCanvas("field", window->GetAttachedCanvas(), Cy_Rect(10, 10, 100, 40), false);
    Cy_ObjectPtrT<HotkeyFrame> frame(new HotkeyFrame());
    frame->SetPlatformGlobal(m_global);  // the field's global is now its frame's
    ComponentOf(field)->SetParentObject(frame);
    field->SetFocus(1);
    Pump();
    const HWND hwnd = window->GetWindowHandle();
    const struct {
        WPARAM key;
        int swallowed;
    } rows[] = {{'S', 1}, {VK_F5, 0}, {VK_DOWN, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        MSG down{hwnd, WM_KEYDOWN, row.key, 1, 0, {}};
        window->WalkPreTranslateTree(down);
        MSG character{hwnd, WM_CHAR, 's', 1, 0, {}};
        EXPECT_EQ(window->WalkPreTranslateTree(character), row.swallowed);
        EXPECT_EQ(window->WalkPreTranslateTree(character), 0);  // only the one
    }
    EXPECT_EQ(frame->asked, 3);
    ComponentOf(field)->SetParentObject(nullptr);
}

// In the "all" lock mode a modal window disables every frame window as
// well, and gives them back when it goes.
TEST_F(Cy_WindowModalTest, LockAllDisablesOtherFramesToo)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    Cy_Window* other = MakeWindow("other", 300, 0, 200, 100);
    Cy_ObjectPtrT<Cy_FrameBase> main(new Cy_FrameBase()), second(new Cy_FrameBase());
    main->SetWindow(owner);
    second->SetWindow(other);
    m_global->SetMainFrame(main);
    m_global->GetFrameList() = {main.Get(), second.Get()};
    m_global->SetModalLockMode(1);
    RunModal("modal", owner->GetWindowHandle(), {[&](Cy_Window* modal) {
                 EXPECT_EQ(owner->GetRefDisable(), 1);  // as owner root; a parent frame is not locked again
                 EXPECT_EQ(other->GetRefDisable(), 1);
                 EXPECT_FALSE(IsWindowEnabled(other->GetWindowHandle()));
                 modal->Destroy();
             }});
    EXPECT_EQ(owner->GetRefDisable(), 0);
    EXPECT_EQ(other->GetRefDisable(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner->GetWindowHandle()));
    EXPECT_TRUE(IsWindowEnabled(other->GetWindowHandle()));
    m_global->SetMainFrame(nullptr);
    m_global->GetFrameList().clear();
}

// A press on the disabled owner brings the modal window back to the front.
TEST_F(Cy_WindowModalTest, PressOnDisabledOwnerActivatesTheModalWindow)
{
    Cy_Window* owner = MakeWindow("owner", 0, 0, 200, 100);
    Cy_Window* bystander = MakeWindow("bystander", 600, 0, 100, 100);
    const HWND ownerHwnd = owner->GetWindowHandle();
    RunModal("modal", ownerHwnd, {[&](Cy_Window* modal) {
                 SetActiveWindow(bystander->GetWindowHandle());
                 ASSERT_NE(GetActiveWindow(), modal->GetWindowHandle());
                 EXPECT_EQ(SendMessageW(ownerHwnd, WM_SETCURSOR, WPARAM(ownerHwnd),
                                        MAKELPARAM(WORD(HTERROR), WM_LBUTTONDOWN)),
                           0);
                 EXPECT_EQ(GetActiveWindow(), modal->GetWindowHandle());
                 modal->Destroy();
             }});
}

// The popup loop ends for a close-form request naming a component above
// its window (the request is left for the outer loop), not for another
// component's; it ends with 0 once its window is hidden.
TEST_F(Cy_WindowModalTest, PopupLoopEndsForItsOwnFormAndWhenHidden)
{
    Cy_Window* popup = MakeWindow("popup", 0, 0, 100, 100);
    LogComponent* form = Component("form");
    LogComponent* elsewhere = Component("elsewhere");
    ComponentOf(popup->GetAttachedCanvas())->SetParentObject(form);
    const HWND hwnd = popup->GetWindowHandle();
    Cy_Variant other, own;
    other.SetObjectValue(elsewhere, 0);
    own.SetObjectValue(form, 0);
    auto closeForm = [&](Cy_Variant* argument) {
        EXPECT_EQ(Cy_Window::PostControlRecord(hwnd, Cy_Window::GetControlMessage(),
                                               Cy_Window::CreateControlRecord(popup->GetAttachedCanvas(),
                                                                              CYWM_CLOSEFORM, 0, argument, nullptr,
                                                                              nullptr)),
                  0);
    };
    plat::headless::ScriptWhenBlocked([&] { closeForm(&other); });
    plat::headless::ScriptWhenBlocked([&] { closeForm(&own); });
    m_log.clear();
    EXPECT_EQ(popup->RunModalLoop(0), -1);
    EXPECT_EQ(CodesOf("popup"), std::vector<uint32_t>{CYWM_CLOSEFORM});  // the other form's request
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, Cy_Window::GetControlMessage());
    DispatchMessageW(&msg);
    EXPECT_EQ(CodesOf("popup").size(), 2u);

    plat::headless::ScriptWhenBlocked([&] {
        ::ShowWindow(hwnd, SW_HIDE);
        PostMessageW(hwnd, WM_NULL, 0, 0);
    });
    EXPECT_EQ(popup->RunModalLoop(0), 0);
    ComponentOf(popup->GetAttachedCanvas())->SetParentObject(nullptr);
}

}  // namespace

// Popup bars tracked at a point: the clicked command is answered or sent
// as the flags say, the release of the press that opened one chooses
// nothing, an item its update handler disables cannot be chosen,
// Escape and a click outside end with none, the keys work the bar and its
// cascades, an owner destroyed while the bar tracks ends the tracking, and
// a close asked meanwhile ends it and comes after it.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/Headless.h"

namespace PopupBarTest_ns {

using namespace bars_scene;

class PopupBars : public BarsScene {};

// The File popup's rows: Open, Locked, (group) Counted.
constexpr int kOpenRow = 0;
constexpr int kLockedRow = 1;
constexpr int kCountedRow = 2;

TEST_F(PopupBars, TheClickedCommandIsAnsweredOrSentAsTheFlagsSay)
{
    struct Row {
        UINT flags;
        UINT answer;
        bool sent;
    };
    for (Row row : {Row{TPM_RETURNCMD, kOpen, false}, Row{TPM_NONOTIFY, kOpen, true}, Row{0, TRUE, true}}) {
        frame->commands.clear();
        CXTPPopupBar* popup = PopupOfMenu(0);
        ASSERT_NE(nullptr, popup);
        ASSERT_EQ(3, popup->GetControlCount());
        plat::headless::ScriptWhenBlocked([popup] {
            const POINT at = ControlCentre(popup, kOpenRow);
            plat::headless::Click(at.x, at.y);
        });
        EXPECT_EQ(row.answer, CXTPCommandBars::TrackPopupMenu(popup, row.flags, 200, 150, frame)) << row.flags;
        EXPECT_EQ(row.sent ? std::vector<UINT>{kOpen} : std::vector<UINT>{}, frame->commands) << row.flags;
        EXPECT_FALSE(popup->IsPopupOpen());
        popup->InternalRelease();
    }
}

TEST_F(PopupBars, TheReleaseOfThePressThatOpenedItChoosesNothing)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    // Pressed where the popup opens, as on a button's drop-down part.
    plat::headless::MouseMove(205, 155);
    plat::headless::MouseDown(205, 155);
    Pump();
    bool stillOpen = false;
    plat::headless::ScriptWhenBlocked([] { plat::headless::MouseUp(205, 155); });
    plat::headless::ScriptWhenBlocked([&] {
        stillOpen = popup->IsPopupOpen();
        const POINT at = ControlCentre(popup, kOpenRow);
        plat::headless::Click(at.x, at.y);
    });
    EXPECT_EQ(kOpen, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    EXPECT_TRUE(stillOpen);
    popup->InternalRelease();
}

// The press was taken before the popup opened and its release is already
// queued when the tracking starts (a quick click on a drop-down button): the
// release lands on a row but chooses nothing, and a click made while the
// popup is open still does.
TEST_F(PopupBars, AReleaseQueuedBeforeItOpenedChoosesNothing)
{
    struct Row {
        int button;
        UINT flags;
    };
    for (Row row : {Row{VK_LBUTTON, TPM_RETURNCMD}, Row{VK_RBUTTON, TPM_RETURNCMD | TPM_RIGHTBUTTON}}) {
        CXTPPopupBar* popup = PopupOfMenu(0);
        ASSERT_NE(nullptr, popup);
        plat::headless::MouseMove(205, 155);
        plat::headless::MouseDown(205, 155, row.button);
        Pump();
        plat::headless::MouseUp(205, 155, row.button);
        bool stillOpen = false;
        plat::headless::ScriptWhenBlocked([&] {
            stillOpen = popup->IsPopupOpen();
            const POINT at = ControlCentre(popup, kCountedRow);
            plat::headless::Click(at.x, at.y, row.button);
        });
        EXPECT_EQ(kCounted, CXTPCommandBars::TrackPopupMenu(popup, row.flags, 200, 150, frame)) << row.button;
        EXPECT_TRUE(stillOpen) << row.button;
        popup->InternalRelease();
    }
}

// Press on the button, drag onto a row, release: the row is chosen though
// the press came before the popup opened. Without the drag the same
// release chooses nothing (above).
TEST_F(PopupBars, ThePressThatOpenedItDraggedOntoARowChoosesIt)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    plat::headless::MouseMove(205, 155);
    plat::headless::MouseDown(205, 155, VK_LBUTTON);
    Pump();
    plat::headless::ScriptWhenBlocked([&] {
        const POINT at = ControlCentre(popup, kCountedRow);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseUp(at.x, at.y, VK_LBUTTON);
    });
    plat::headless::ScriptWhenBlocked([&] {
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    EXPECT_EQ(kCounted, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    popup->InternalRelease();
}

TEST_F(PopupBars, ControlsAreUpdatedThroughTheFramesRoutingBeforeTheyShow)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    bool checked = false;
    plat::headless::ScriptWhenBlocked([&] {
        checked = true;
        EXPECT_TRUE(popup->IsPopupOpen());
        EXPECT_TRUE(popup->GetControl(kOpenRow)->GetEnabled());
        EXPECT_FALSE(popup->GetControl(kLockedRow)->GetEnabled()) << "its update handler disabled it";
        EXPECT_EQ(1, frame->countedUpdates);
        // The disabled row takes the click and nothing ends.
        const POINT at = ControlCentre(popup, kLockedRow);
        plat::headless::Click(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(popup->IsPopupOpen()) << "a disabled item cannot be chosen";
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(frame->commands.empty());
    popup->InternalRelease();
}

TEST_F(PopupBars, EscapeOrAClickOutsideEndsWithNone)
{
    struct Row {
        const char* what;
        void (*act)();
    };
    const Row rows[] = {
        {"escape",
         [] {
             plat::headless::KeyDown(VK_ESCAPE);
             plat::headless::KeyUp(VK_ESCAPE);
         }},
        {"click outside", [] { plat::headless::Click(700, 500); }},
        {"right click outside", [] { plat::headless::Click(5, 590, VK_RBUTTON); }},
    };
    for (const Row& row : rows) {
        frame->commands.clear();
        CXTPPopupBar* popup = PopupOfMenu(0);
        plat::headless::ScriptWhenBlocked(row.act);
        EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, 0, 200, 150, frame)) << row.what;
        EXPECT_TRUE(frame->commands.empty()) << row.what;
        EXPECT_FALSE(popup->IsPopupOpen()) << row.what;
        popup->InternalRelease();
    }
}

TEST_F(PopupBars, TheKeysMoveOverEnabledRowsAndOpenCascades)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    // A cascade under a new last row: "More" with One and Two.
    CMenu more;
    ASSERT_TRUE(more.CreatePopupMenu());
    more.AppendMenu(MF_STRING, kOne, u"&One");
    more.AppendMenu(MF_STRING, kTwo, u"&Two");
    auto* cascade = static_cast<CXTPControlPopup*>(popup->GetControls()->Add(xtpControlPopup, 0));
    cascade->SetCaption(u"&More");
    cascade->SetCommandBar(&more);

    struct Row {
        std::vector<UINT> keys;
        UINT answer;
    };
    const Row rows[] = {
        // Down selects Open; the disabled Locked row can be selected but
        // Enter on it chooses nothing, so the next Down goes on to Counted.
        {{VK_DOWN, VK_RETURN}, kOpen},
        {{VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN}, kCounted},
        // Up wraps to More; Right opens it on its first row.
        {{VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, kTwo},
        {{VK_UP, VK_RIGHT, VK_LEFT, VK_ESCAPE}, 0},
    };
    for (const Row& row : rows) {
        plat::headless::ScriptWhenBlocked([&row] {
            for (UINT key : row.keys) {
                plat::headless::KeyDown(key);
                plat::headless::KeyUp(key);
            }
        });
        EXPECT_EQ(row.answer, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame))
            << row.keys.size() << " keys";
    }
    // A mnemonic chooses its row.
    plat::headless::ScriptWhenBlocked([] { plat::headless::Characters(u"c"); });
    EXPECT_EQ(kCounted, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    popup->InternalRelease();
}

TEST_F(PopupBars, TheMouseOpensACascadeAndChoosesInIt)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    CMenu more;
    ASSERT_TRUE(more.CreatePopupMenu());
    more.AppendMenu(MF_STRING, kOne, u"&One");
    auto* cascade = static_cast<CXTPControlPopup*>(popup->GetControls()->Add(xtpControlPopup, 0));
    cascade->SetCaption(u"&More");
    cascade->SetCommandBar(&more);
    plat::headless::ScriptWhenBlocked([popup] {
        const POINT at = ControlCentre(popup, 3);
        plat::headless::MouseMove(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([cascade] {
        CXTPCommandBar* sub = cascade->GetCommandBar();
        ASSERT_TRUE(cascade->GetPopuped());
        ASSERT_TRUE(sub->IsWindowVisible());
        CRect row = cascade->GetRect(), subRect;
        cascade->GetParent()->ClientToScreen(&row);
        sub->GetWindowRect(&subRect);
        EXPECT_EQ(CPoint(row.right, row.top), subRect.TopLeft()) << "the cascade opens beside its row";
        const POINT at = ControlCentre(sub, 0);
        plat::headless::Click(at.x, at.y);
    });
    EXPECT_EQ(kOne, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    EXPECT_FALSE(cascade->GetPopuped());
    popup->InternalRelease();
}

TEST_F(PopupBars, APopupStaysOnTheWorkArea)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    CRect placed;
    plat::headless::ScriptWhenBlocked([&] {
        popup->GetWindowRect(&placed);
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    CXTPCommandBars::TrackPopupMenu(popup, 0, plat::headless::kScreenWidth - 5, plat::headless::kScreenHeight - 5, frame);
    EXPECT_EQ(plat::headless::kScreenWidth, placed.right);
    EXPECT_EQ(plat::headless::kScreenHeight, placed.bottom);
    EXPECT_GT(placed.Width(), 40);
    popup->InternalRelease();
}

TEST_F(PopupBars, AnOwnerDestroyedWhileItTracksEndsTheTracking)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_POPUP | WS_VISIBLE, CRect(10, 10, 200, 200), nullptr, 0));
    CXTPPopupBar* popup = PopupOfMenu(0);
    plat::headless::ScriptWhenBlocked([&owner, popup] {
        // The owner goes; a click that would have chosen comes after.
        owner.DestroyWindow();
        const POINT at = ControlCentre(popup, kOpenRow);
        plat::headless::Click(at.x, at.y);
    });
    EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, TPM_NONOTIFY, 200, 150, &owner));
    EXPECT_FALSE(popup->IsPopupOpen());
    EXPECT_TRUE(frame->commands.empty());
    popup->InternalRelease();
    // With no owner at all nothing shows.
    CXTPPopupBar* alone = PopupOfMenu(0);
    EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(alone, 0, 200, 150, nullptr));
    alone->InternalRelease();
}

// A close asked while the menu is open ends the menu, and the close comes
// after it, once the menu's owner is out of the handler that opened it.
TEST_F(PopupBars, ACloseAskedWhileItTracksEndsItAndComesAfter)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    plat::headless::ScriptWhenBlocked([this] { frame->PostMessage(WM_CLOSE); });
    EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    EXPECT_FALSE(popup->IsPopupOpen());
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, frame->GetSafeHwnd(), WM_CLOSE, WM_CLOSE, PM_REMOVE));
    popup->InternalRelease();
}

TEST_F(PopupBars, AFrameDestroyedWhileItsMenuBarTracksEndsTheTracking)
{
    CXTPMenuBar* menuBar = bars->GetMenuBar();
    plat::headless::ScriptWhenBlocked([this] {
        ASSERT_NE(nullptr, CXTPCommandBars::GetOpenPopup());
        // The frame goes with its bars while the drop-down is open.
        frame->DestroyWindow();
        frame = nullptr;
        bars = nullptr;
        app->m_pMainWnd = nullptr;
    });
    EXPECT_EQ(0u, menuBar->TrackPopup(0, TRUE));
    EXPECT_EQ(nullptr, CXTPCommandBars::GetOpenPopup());
}

TEST_F(PopupBars, AMenuTrackedDirectlyAndTheMenuBarsDropDowns)
{
    // A window-layer menu becomes a popup bar of its own.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenuId));
    plat::headless::ScriptWhenBlocked([] { plat::headless::Characters(u"f"); });
    EXPECT_EQ(kFind, CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(1), TPM_RETURNCMD, 300, 300, frame));

    // The menu bar: a click on "File" drops its popup under it; moving to
    // "Edit" switches; a click on Find sends it to the frame.
    CXTPMenuBar* menuBar = bars->GetMenuBar();
    ASSERT_EQ(2, menuBar->GetControlCount());
    auto* edit = static_cast<CXTPControlPopup*>(menuBar->GetControl(1));
    plat::headless::ScriptWhenBlocked([menuBar] {
        const POINT at = ControlCentre(menuBar, 1);
        plat::headless::MouseMove(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([edit, menuBar] {
        ASSERT_TRUE(edit->GetPopuped());
        CRect item = edit->GetRect(), drop;
        menuBar->ClientToScreen(&item);
        edit->GetCommandBar()->GetWindowRect(&drop);
        EXPECT_EQ(CPoint(item.left, item.bottom), drop.TopLeft());
        const POINT at = ControlCentre(edit->GetCommandBar(), 0);
        plat::headless::Click(at.x, at.y);
    });
    const POINT file = ControlCentre(menuBar, 0);
    plat::headless::Click(file.x, file.y);
    Pump();
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);

    // Alt+E opens Edit from the keyboard; Enter chooses its first row.
    frame->commands.clear();
    plat::headless::ScriptWhenBlocked([] {
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
    });
    plat::headless::KeyDown(VK_MENU);
    plat::headless::KeyDown('E');
    plat::headless::KeyUp('E');
    plat::headless::KeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);
}

}  // namespace PopupBarTest_ns

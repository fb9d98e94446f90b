// Dragging in the project tree: which items start a drag (forms and
// scripts; datasets and columns unless a non-default layout is shown),
// the effect over a service, with Ctrl and over a form, the start and
// scroll timers and the scroll near the edges, a whole drag through the
// drag loop ending in the pane's copy or move, and the drag image gone
// afterwards.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace wizardharness;

namespace QDTreeDragTest {

// Logs each drop as the object type and the action, such as "38 move". If the item or the target
// handle is missing, " null" is appended, so the comparison fails.
struct DragPort : CQDTreeProjectPort {
    std::vector<std::string> calls;
    BOOL CanRenameSelected() override { return TRUE; }
    void OnLabelEdited(HTREEITEM, const CString&) override {}
    void CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move) override
    {
        calls.push_back(std::to_string(type) + (move ? " move" : " copy") + (item && target ? "" : " null"));
    }
    void MoveFileIntoService(HTREEITEM, HTREEITEM, const CString&, int) override {}
};

// Stands in for the window that holds the drag image. The slot is returned by reference, so the
// tree can store an image there and clear it again, and the tests can put one in to play a drag
// already under way.
struct LayoutHost : CQDTreeDragHost {
    CImageList* image = nullptr;
    BOOL hidden = FALSE;
    bool nonDefaultLayout = false;
    CImageList*& DragImageSlot() override { return image; }
    BOOL& DragImageHidden() override { return hidden; }
    bool IsNonDefaultLayoutShown() override { return nonDefaultLayout; }
    // Frees an image that a test has left in the slot; deleting a null pointer does nothing.
    ~LayoutHost() override { delete image; }
};

class QDTreeDragSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ownerWnd = controlsharness::MakeTestWindow(u"QDTreeDragOwner", DefWindowProcW, 300, 300);
        owner.SubclassWindow(ownerWnd);
        // Only 120 pixels high for 25 rows, the five named items and twenty folders, so that there
        // is something to scroll.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_SHOWSELALWAYS, CRect(0, 0, 200, 120),
                                &owner, 3201));
        tree.SetNotifyOwner(&owner);
        tree.SetProjectPort(&port);
        tree.SetDragHost(&host);
        // The items have no XML nodes. The drag rules tested here go by object type and position.
        project = tree.InsertItem("Project", 0, nullptr, 0, TVI_ROOT);
        mainService = tree.InsertItem("Main", 2, nullptr, 0, project);
        form = tree.InsertItem("Form1.xfdl", 38, nullptr, 0, mainService);
        dataset = tree.InsertItem("Orders", 13, nullptr, 0, mainService);
        other = tree.InsertItem("Other", 2, nullptr, 0, project);
        for (int i = 0; i < 20; ++i)
            tree.InsertItem(("Folder " + std::to_string(i)).c_str(), 40, nullptr, 0, project);
        // Both levels are opened, since LabelOf needs items that are not inside a closed parent.
        tree.Expand(project, TVE_EXPAND);
        tree.Expand(mainService, TVE_EXPAND);
        Pump();
    }
    // A test may queue the start of a drag without running it. That message is removed first, so
    // that no drag begins while the tree is being taken down.
    void TearDown() override
    {
        MSG msg;
        while (PeekMessageW(&msg, tree.GetSafeHwnd(), CQDTreeCtrl::kMsgStartDrag, CQDTreeCtrl::kMsgStartDrag,
                            PM_REMOVE)) {
        }
        tree.DeleteAllItems();
        tree.DestroyWindow();
        owner.UnsubclassWindow();
        DestroyWindow(ownerWnd);
        WizardTest::TearDown();
    }
    // Plays the notification a tree view sends its parent when a drag begins. Only the header and
    // the item are filled; the rest, the point included, stays zero.
    void BeginDrag(HTREEITEM item)
    {
        NMTREEVIEWW info{};
        info.hdr = NMHDR{tree.GetSafeHwnd(), 3201, UINT(TVN_BEGINDRAGW)};
        info.itemNew.hItem = item;
        owner.SendMessage(WM_NOTIFY, 3201, reinterpret_cast<LPARAM>(&info));
    }
    // Looks without removing, so a start message once queued keeps this true until something takes
    // it out.
    bool StartQueued()
    {
        MSG msg;
        return PeekMessageW(&msg, tree.GetSafeHwnd(), CQDTreeCtrl::kMsgStartDrag, CQDTreeCtrl::kMsgStartDrag,
                            PM_NOREMOVE) != FALSE;
    }
    // The message is read only if the peek found one. The start delay and the scrolling share one
    // timer id, so the caller must know which of them it is waiting for.
    bool TimerDue()
    {
        MSG msg;
        return PeekMessageW(&msg, tree.GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_NOREMOVE) != FALSE &&
               msg.wParam == CQDTreeCtrl::kDragTimerId;
    }
    // Centre of the label in the tree's client coordinates; mouse functions need it converted to
    // the screen first.
    CPoint LabelOf(HTREEITEM item)
    {
        CRect rect;
        EXPECT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        return rect.CenterPoint();
    }

    HWND ownerWnd = nullptr;
    CWnd owner;
    CQDTreeCtrl tree;
    DragPort port;
    LayoutHost host;
    HTREEITEM project = nullptr, mainService = nullptr, form = nullptr, dataset = nullptr, other = nullptr;
};

TEST_F(QDTreeDragSuite, WhatStartsADragAndTheEffectOverItems)
{
    // The refused rows have to come first: an accepted drag leaves its start message queued, and
    // StartQueued would then be true for any row after it. A type of -1 means no drag.
    struct Start {
        HTREEITEM* item;
        bool nonDefaultLayout;
        int draggedType;
    } starts[] = {
        {&mainService, false, -1},  // a service does not drag
        {&dataset, true, -1},       // a dataset not onto another layout
        {&dataset, false, 13},
        {&form, true, 38},
    };
    for (const Start& start : starts) {
        host.nonDefaultLayout = start.nonDefaultLayout;
        BeginDrag(*start.item);
        EXPECT_EQ(tree.GetDragItemType(), start.draggedType);
        EXPECT_EQ(StartQueued(), start.draggedType != -1);
    }
    // The form from the last row above is still the dragged item. Its own service Main also
    // answers with a move, while a form or the project takes no drop, even with Ctrl.
    struct Over {
        HTREEITEM* item;
        DWORD keys;
        DROPEFFECT effect;
    } overs[] = {
        {&other, 0, DROPEFFECT_MOVE},
        {&other, MK_CONTROL, DROPEFFECT_COPY},
        {&mainService, 0, DROPEFFECT_MOVE},
        {&form, 0, DROPEFFECT_NONE},
        {&project, MK_CONTROL, DROPEFFECT_NONE},
    };
    for (const Over& over : overs) {
        EXPECT_EQ(tree.OnTreeDragOver(nullptr, over.keys, LabelOf(*over.item)), over.effect)
            << tree.GetItemText(*over.item).GetString();
        // The highlight follows the effect. The form comes right after a highlighted service, so
        // its row also shows that the old highlight is removed.
        EXPECT_EQ(tree.GetDropHilightItem(), over.effect != DROPEFFECT_NONE ? *over.item : nullptr);
    }
    // Right of a service's label is not on it.
    CRect label;
    tree.GetItemRect(other, &label, TRUE);
    EXPECT_EQ(tree.OnTreeDragOver(nullptr, 0, CPoint(label.right + 20, label.CenterPoint().y)), DROPEFFECT_NONE);
}

TEST_F(QDTreeDragSuite, StartTimerThenScrollTimerNearTheEdges)
{
    BeginDrag(form);
    // The start timer runs 120 ms: nothing is due after 119, and one more makes it due.
    plat::headless::AdvanceClock(119);
    EXPECT_FALSE(TimerDue());
    plat::headless::AdvanceClock(1);
    EXPECT_TRUE(TimerDue());
    MSG msg;
    // Empties the queue of start timer messages, which have the same id and would pass for the
    // scroll timer below.
    while (PeekMessageW(&msg, tree.GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }

    // With the drag image out, a move into the bottom band scrolls down
    // one line after 500 ms; the top band back up.
    host.image = new CImageList;
    CRect client;
    tree.GetClientRect(&client);
    const HTREEITEM firstBefore = tree.GetFirstVisibleItem();
    struct Band {
        int y;
        bool down;
    } bands[] = {{client.bottom - 4, true}, {4, false}};
    // Each band scrolls one line, down and then up, so the tree must end at the item it began
    // with.
    for (const Band& band : bands) {
        const HTREEITEM first = tree.GetFirstVisibleItem();
        CPoint screen(40, band.y);
        tree.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, band.y));
        plat::headless::AdvanceClock(499);
        EXPECT_FALSE(TimerDue());
        plat::headless::AdvanceClock(1);
        ASSERT_TRUE(TimerDue());
        // Exactly one timer message is taken out and dispatched, so exactly one line is scrolled.
        PeekMessageW(&msg, tree.GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE);
        DispatchMessageW(&msg);
        const HTREEITEM expected = band.down ? tree.GetNextVisibleItem(first) : tree.GetPrevVisibleItem(first);
        EXPECT_EQ(tree.GetFirstVisibleItem(), expected) << band.y;
        // Stops the timer, so that the next band has to start its own and wait the full 500 ms.
        tree.KillTimer(CQDTreeCtrl::kDragTimerId);
    }
    EXPECT_EQ(tree.GetFirstVisibleItem(), firstBefore);
    // The middle starts no scroll timer.
    tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, client.Height() / 2));
    // 600 ms is past the 500 ms of the scroll timer, so one started in the middle would be due by
    // now.
    plat::headless::AdvanceClock(600);
    EXPECT_FALSE(TimerDue());
}

TEST_F(QDTreeDragSuite, WholeDragEndsInTheCopyOrMoveOfThePane)
{
    // The port only records, so the form stays in its service and the second round starts from the
    // same tree.
    for (bool control : {false, true}) {
        port.calls.clear();
        CPoint start = LabelOf(form), drop = LabelOf(other);
        tree.ClientToScreen(&start);
        tree.ClientToScreen(&drop);
        plat::headless::MouseMove(start.x, start.y);
        // The button must really be down, because the drag ends when it is released.
        plat::headless::MouseDown(start.x, start.y);
        Pump();
        BeginDrag(form);
        // The steps run one at a time, in this order, whenever the drag loop waits for input. The
        // first stops one pixel above the target, so the next is a real move.
        plat::headless::ScriptWhenBlocked([=] { plat::headless::MouseMove(drop.x, drop.y - 1); });
        // Ctrl goes down before the move, so the effect is worked out again with the key held.
        plat::headless::ScriptWhenBlocked([=] {
            if (control)
                plat::headless::KeyDown(VK_CONTROL);
            plat::headless::MouseMove(drop.x, drop.y);
        });
        plat::headless::ScriptWhenBlocked([=] { plat::headless::MouseUp(drop.x, drop.y); });
        Pump();  // runs the drag (message 1040)
        // Released after the drag, so the key does not stay down for what follows.
        if (control)
            plat::headless::KeyUp(VK_CONTROL);
        EXPECT_EQ(port.calls, std::vector<std::string>{control ? "38 copy" : "38 move"});
        // The drag must leave nothing behind: no image in the slot, no dragged type and no
        // highlighted target.
        EXPECT_EQ(host.image, nullptr);
        EXPECT_EQ(tree.GetDragItemType(), -1);
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    }
}

}  // namespace QDTreeDragTest

// The customise drag of a control by real (injected) mouse input: a press
// on a toolbar control held in customise mode, the pointer carried and let
// go; where it was let go is answered, nothing is dropped by the kit.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControlButton.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <functional>
#include <optional>
#include <vector>

namespace CustomizeDragTest_ns {

using namespace bars_scene;

// A control whose customise press runs the drag and keeps its answer.
class DragProbe : public CXTPControlButton {
public:
    // Empty until a drag has answered, so a press that did not reach OnClick differs from one
    // whose drag was cancelled.
    std::optional<CXTPCommandBars::CustomizeDropPlace> place;
    void OnClick(BOOL bKeyboard, CPoint pt) override
    {
        // The base class sees the press before the drag starts. TrackCustomizeDrag then holds this
        // call until the carry has ended, so place is filled when OnClick returns.
        CXTPControlButton::OnClick(bKeyboard, pt);
        // The press arrives in the parent bar's client coordinates, while the drag is started with
        // a screen point.
        POINT start{pt.x, pt.y};
        ::ClientToScreen(GetParent()->GetSafeHwnd(), &start);
        place = GetCommandBars()->TrackCustomizeDrag(this, CPoint(start.x, start.y));
    }
};

class CustomizeDragSuite : public BarsScene {
protected:
    // The probe has to be on the bar before the layout runs, since the tests aim the mouse by
    // control position. Customise mode goes on last, and Pump handles what the setup has posted.
    void SetUp() override
    {
        BarsScene::SetUp();
        standard = bars->GetToolBar(kToolbarId);
        ASSERT_NE(nullptr, standard);
        probe = new DragProbe;
        // The rounds below press control 0 and expect the probe there, so it has to stand in front
        // of the bar's other controls.
        standard->GetControls()->Add(probe, 4711, nullptr, 0);
        probe->SetCaption(u"Probe");
        frame->RecalcLayout();
        bars->SetCustomizeMode(TRUE);
        Pump();
    }
    CXTPToolBar* standard = nullptr;
    DragProbe* probe = nullptr;
};

// The two flags are independent: Escape while carried gives dragged and cancelled, a release on
// the spot gives cancelled alone, and a drop outside the bars gives dragged alone.
struct DragCase {
    const char* what;
    // After the press, each step is run once the loop waits for input.
    std::function<std::vector<std::function<void()>>(POINT from, POINT to)> steps;
    BOOL dragged;
    BOOL cancelled;
    bool onToolbar;
};

TEST_F(CustomizeDragSuite, TheReleaseTellsWhereTheControlWasLetGo)
{
    using Steps = std::vector<std::function<void()>>;
    const DragCase cases[] = {
        {"carried to the last control",
         [](POINT from, POINT to) {
             // Points are captured by value because the step runs after this function has returned
             // and its parameters are gone.
             return Steps{[=] { plat::headless::MouseMove(from.x + 20, from.y); },
                          [=] { plat::headless::MouseMove(to.x, to.y); },
                          [=] { plat::headless::MouseUp(to.x, to.y); }};
         },
         TRUE, FALSE, true},
        {"let go where pressed",
         [](POINT from, POINT) { return Steps{[=] { plat::headless::MouseUp(from.x, from.y); }}; }, FALSE, TRUE,
         false},
        {"Escape while carried",
         [](POINT from, POINT to) {
             return Steps{[=] { plat::headless::MouseMove(to.x, to.y); },
                          [=] { plat::headless::KeyDown(VK_ESCAPE); }};
         },
         TRUE, TRUE, false},
        {"let go outside every bar",
         [](POINT from, POINT) {
             // The pointer goes 300 pixels straight down, away from the bar. That still counts as
             // a finished drag, just with no bar in the answer.
             return Steps{[=] { plat::headless::MouseMove(from.x, from.y + 300); },
                          [=] { plat::headless::MouseUp(from.x, from.y + 300); }};
         },
         TRUE, FALSE, false},
        {"another button while carried",
         [](POINT from, POINT to) {
             // The right button goes down while the left is still held, which ends the drag as
             // Escape does.
             return Steps{[=] { plat::headless::MouseMove(to.x, to.y); },
                          [=] { plat::headless::MouseDown(to.x, to.y, VK_RBUTTON); }};
         },
         TRUE, TRUE, false},
    };
    int round = 0;
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous round's answer, so a press that starts no drag fails the has_value
        // check instead of passing on old data.
        probe->place.reset();
        // Each press a few pixels from the last: no double click.
        POINT from = ControlCentre(standard, 0);
        // Rounds 0 to 4 shift the press by 0, 6, 0, 6 and 0 pixels.
        from.x += (round++ % 2) * 6;
        const int last = standard->GetControlCount() - 1;
        const POINT to = ControlCentre(standard, last);
        plat::headless::MouseDown(from.x, from.y);
        // The steps are queued before Pump because the drag runs inside it and waits for them;
        // queued afterwards they would come too late to end it.
        for (auto& step : c.steps(from, to))
            plat::headless::ScriptWhenBlocked(step);
        Pump();
        // Holds for the Escape and right button rounds. The release on the spot is cancelled too,
        // but its button is already up. Both rounds get the same releases, so no key or button
        // stays down for the next press.
        if (c.cancelled && c.dragged) {
            // The loop ended with the buttons still down: they go up now.
            plat::headless::KeyUp(VK_ESCAPE);
            plat::headless::MouseUp(to.x, to.y, VK_RBUTTON);
            plat::headless::MouseUp(to.x, to.y);
            Pump();
        }
        // Must stop the test when empty, as the lines below dereference place.
        ASSERT_TRUE(probe->place.has_value());
        EXPECT_EQ(c.dragged, probe->place->bDragged);
        EXPECT_EQ(c.cancelled, probe->place->bCancelled);
        EXPECT_EQ(bars->GetDragControl(), probe) << "the press took the control";
        if (c.onToolbar) {
            EXPECT_EQ(static_cast<CXTPCommandBar*>(standard), probe->place->pBar);
            // The drop point is held against the control's own rectangle, so it has to be in the
            // coordinates GetRect uses.
            EXPECT_TRUE(standard->GetControl(last)->GetRect().PtInRect(probe->place->ptDrop));
        } else {
            EXPECT_EQ(nullptr, probe->place->pBar);
        }
        EXPECT_EQ(nullptr, ::GetCapture()) << "the mouse is let go";
        // The high bit of GetKeyState means the button is down.
        EXPECT_EQ(0, ::GetKeyState(VK_LBUTTON) & 0x8000);
    }
    // Without the button held there is nothing to carry.
    const auto place = bars->TrackCustomizeDrag(probe, CPoint(0, 0));
    // Same answer as a release on the spot. No step is queued here, so the call has to return
    // without waiting for input.
    EXPECT_FALSE(place.bDragged);
    EXPECT_TRUE(place.bCancelled);
    EXPECT_EQ(static_cast<CXTPCommandBar*>(standard), bars->CommandBarFromPoint(CPoint(ControlCentre(standard, 0).x, ControlCentre(standard, 0).y)));
}

TEST_F(CustomizeDragSuite, ACustomisedPopupIsEditedNotUsed)
{
    // "File": Open, Locked (its update handler disables it), Counted.
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    bool lockedEnabled = false;
    CXTPControl* pressedOn = nullptr;
    // TrackPopupMenu blocks until the popup closes, so the whole exchange is queued beforehand.
    // Capturing by reference works because the locals outlive that call.
    plat::headless::ScriptWhenBlocked([&] {
        lockedEnabled = popup->GetControl(1)->GetEnabled() != FALSE;
        const POINT at = ControlCentre(popup, 1);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
    });
    // A step of its own, so that the press has been handled before the drag control is read.
    plat::headless::ScriptWhenBlocked([&] {
        // The press took the control; its release runs no command.
        pressedOn = bars->GetDragControl();
        const POINT at = ControlCentre(popup, 1);
        plat::headless::MouseUp(at.x, at.y);
    });
    // The release leaves the popup open, so Escape has to end the tracking.
    plat::headless::ScriptWhenBlocked([] {
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    frame->commands.clear();
    // With TPM_RETURNCMD the chosen command is the return value, and 0 means none was chosen.
    EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
    EXPECT_TRUE(lockedEnabled) << "no update handler asked";
    EXPECT_EQ(popup->GetControl(1), pressedOn);
    EXPECT_TRUE(frame->commands.empty());
    popup->InternalRelease();
}

// Bars that log the keys their customise handling is offered and take
// Delete.
class KeyLogBars : public CXTPCommandBars {
public:
    std::vector<UINT> offered;
    // F2 is logged but answered FALSE, so the test covers a key that is taken and one that is
    // declined.
    BOOL OnCustomizeKeyDown(UINT nChar) override
    {
        offered.push_back(nChar);
        return nChar == VK_DELETE;
    }
};

TEST_F(CustomizeDragSuite, AnOpenCustomisedPopupHandsTheEditingKeysToItsBars)
{
    struct KeyCase {
        const char* what;
        BOOL customise;
        std::vector<UINT> handed;
    };
    const KeyCase cases[] = {
        {"customising: Delete and F2 handed, Down moves the selection", TRUE, {VK_DELETE, VK_F2}},
        {"not customising: the popup keeps every key", FALSE, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // New bars for every case, so the log starts empty. The popup made on them is released at
        // the end of the round, before they go out of scope.
        KeyLogBars logBars;
        logBars.SetCustomizeMode(c.customise);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kMenuId));
        CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(&logBars);
        popup->LoadMenu(menu.GetSubMenu(0), TRUE);
        CXTPControl* selectedAfterDown = nullptr;
        bool openAfterDelete = false;
        for (UINT key : {VK_DOWN, VK_DELETE, VK_F2}) {
            // Each step first looks at what the key before it did, then sends its own: the Delete
            // step reads the selection Down made, the F2 step whether Delete left the popup open.
            // The key is copied because the loop variable has moved on by then.
            plat::headless::ScriptWhenBlocked([&, key] {
                if (key == VK_DELETE)
                    selectedAfterDown = popup->GetSelected();
                if (key == VK_F2)
                    openAfterDelete = CXTPCommandBars::IsTrackingPopup() && popup->IsWindowVisible();
                plat::headless::KeyDown(key);
                plat::headless::KeyUp(key);
            });
        }
        plat::headless::ScriptWhenBlocked([] {
            plat::headless::KeyDown(VK_ESCAPE);
            plat::headless::KeyUp(VK_ESCAPE);
        });
        frame->commands.clear();
        EXPECT_EQ(0u, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame));
        // Compares order as well as content. Down and Escape are missing from the expected lists,
        // so they must not be offered even while customising.
        EXPECT_EQ(c.handed, logBars.offered);
        EXPECT_EQ(popup->GetControl(0), selectedAfterDown) << "Down stays the popup's own";
        EXPECT_TRUE(openAfterDelete) << "a handed key leaves the popup open";
        EXPECT_TRUE(frame->commands.empty());
        popup->InternalRelease();
    }
}

}  // namespace CustomizeDragTest_ns

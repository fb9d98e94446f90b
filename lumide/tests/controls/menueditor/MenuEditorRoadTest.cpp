// The menu editor's main road by the mouse and the keyboard, in a live
// window: a three-level menu loads; the user opens the second top item and
// clicks its "[Click here To Add]", carries the new item into the first
// top item's drop-down (which opens as the pointer rests on it), turns
// "enable" off through the item, and deletes the second top item with the
// Delete key; last it opens the first top item and deletes "NewMenu0"
// inside the open drop-down, again by the Delete key. The dataset is
// compared byte for byte after each step, and the menu bar's picture (and
// the open drop-down's) with the references beside the test.
//
// The road runs headless with injected input, then on the GTK back end
// under Xvfb with real X input through xdotool (skipped without a
// display), where the pictures must equal the headless ones. Presses open
// loops of their own (the drag, the drop-down's tracking), so the road is
// driven from the view's timer, which every loop lets through.
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"

#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"
#include "tests/controls/menueditor/MenuEditorTestSupport.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lumide::menueditor;
using namespace menueditor_test;

namespace MenuEditorRoadTest_ns {

class RoadApp : public CWinApp {
public:
    RoadApp() : CWinApp(u"MenuEditorRoadTest") {}
};

constexpr UINT_PTR kRoadTimer = 4245;

// The view: logs what the editor tells it and runs one step of the road
// on each tick of its timer.
class RoadView : public LoggingView {
public:
    std::function<void()> onTick;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_TIMER && wParam == kRoadTimer) {
            if (onTick)
                onTick();
            *pResult = 0;
            return TRUE;
        }
        return LoggingView::OnWndMsg(message, wParam, lParam, pResult);
    }
};

const char kMenu[] =
    "<Menu><Dataset id=\"d\"><Rows>"
    "<Row><Col id=\"idcolumn\">File</Col><Col id=\"captioncolumn\">File</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "<Row><Col id=\"idcolumn\">Open</Col><Col id=\"captioncolumn\">Open</Col><Col id=\"levelcolumn\">1</Col></Row>"
    "<Row><Col id=\"idcolumn\">One</Col><Col id=\"captioncolumn\">One</Col><Col id=\"levelcolumn\">2</Col></Row>"
    "<Row><Col id=\"idcolumn\">Edit</Col><Col id=\"captioncolumn\">Edit</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "<Row><Col id=\"idcolumn\">Help</Col><Col id=\"captioncolumn\">Help</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "</Rows></Dataset></Menu>";

// How the user's input reaches the screen. Each call starts the input and
// returns; Busy tells whether it is still on its way.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Move(POINT at) = 0;
    virtual void Press(POINT at) = 0;
    virtual void Release(POINT at) = 0;
    virtual void Key(UINT vk, const char* name) = 0;
    virtual bool Busy() const { return false; }
};

class HeadlessDriver : public Driver {
public:
    void Move(POINT at) override { plat::headless::MouseMove(at.x, at.y); }
    void Press(POINT at) override
    {
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
    }
    void Release(POINT at) override
    {
        plat::headless::MouseUp(at.x, at.y);
        plat::headless::AdvanceClock(1000);  // the next press no double click
    }
    void Key(UINT vk, const char*) override
    {
        plat::headless::KeyDown(vk);
        plat::headless::KeyUp(vk);
    }
};

// xdotool beside the loop (XInputRunner).
class XDriver : public Driver {
public:
    void Move(POINT at) override { m_x.Run("mousemove " + Point(at)); }
    void Press(POINT at) override { m_x.Run("mousemove " + Point(at) + " sleep 0.1 mousedown 1"); }
    void Release(POINT at) override { m_x.Run("mousemove " + Point(at) + " sleep 0.1 mouseup 1 sleep 0.3"); }
    void Key(UINT, const char* name) override { m_x.Run(std::string("key ") + name); }
    bool Busy() const override { return m_x.Busy(); }

private:
    static std::string Point(POINT at) { return std::to_string(at.x) + " " + std::to_string(at.y); }
    controlscenes::XInputRunner m_x;
};

class MenuEditorRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        app = std::make_unique<RoadApp>();
        view = new RoadView;
        ASSERT_TRUE(view->Create(nullptr, u"View", WS_POPUP | WS_VISIBLE, CRect(40, 40, 680, 440)));
        frame = new CQDMEEmbeddedFrame;
        ASSERT_TRUE(frame->Create(nullptr, u"Menu", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), view));
        ASSERT_GT(doc.LoadXML(kMenu, static_cast<int>(sizeof kMenu - 1)), 0);
        ASSERT_TRUE(frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode())).complete);
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        if (view->GetSafeHwnd())
            view->DestroyWindow();
        plat::headless::Reset();
    }
    std::string Written() { return WrittenBy(*frame); }
    CQDMEMenuBar* Bar() const { return frame->GetMenuBar(); }
    // The screen point of a control, at a fraction of its height.
    static POINT At(CXTPControl* control, int yPercent = 50)
    {
        if (!control || !control->GetParent() || !control->GetParent()->GetSafeHwnd())
            return POINT{-1, -1};
        const CRect rc = control->GetRect();
        POINT p{(rc.left + rc.right) / 2, rc.top + rc.Height() * yPercent / 100};
        ::ClientToScreen(control->GetParent()->GetSafeHwnd(), &p);
        return p;
    }
    // The drop-down of the menu bar's item, open or not.
    CXTPCommandBar* DropDown(int index) const
    {
        CXTPControl* item = Bar()->GetControl(index);
        return item ? item->GetCommandBar() : nullptr;
    }
    POINT Away() const
    {
        POINT p{500, 250};
        ::ClientToScreen(frame->GetSafeHwnd(), &p);
        return p;
    }

    // Runs the steps, one a tick once the input before is through, until
    // the last is done and every loop has ended.
    void RunRoad(Driver& input, std::vector<std::function<void(Driver&)>> steps, UINT tick)
    {
        size_t next = 0;
        int quiet = 0;
        bool finished = false;
        view->onTick = [&] {
            if (input.Busy()) {
                quiet = 0;
                return;
            }
            if (++quiet < 2)
                return;  // the input before has had a tick to arrive
            quiet = 0;
            if (next < steps.size()) {
                steps[next++](input);
                return;
            }
            finished = true;
            // A road that failed with a drop-down still open ends: the
            // drop-down's loop would otherwise keep the ticks for ever.
            if (CXTPCommandBars::IsTrackingPopup())
                Bar()->SetPopuped(-1);
        };
        ::SetTimer(view->GetSafeHwnd(), kRoadTimer, tick, nullptr);
        MSG msg{};
        while (!finished && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (LumPreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::KillTimer(view->GetSafeHwnd(), kRoadTimer);
        view->onTick = nullptr;
        EXPECT_EQ(steps.size(), next) << "the road ended early";
    }

    void TheRoad(Driver& input, UINT tick)
    {
        const std::string loaded = Written();
        using Step = std::function<void(Driver&)>;
        std::vector<Step> steps;
        auto check = [&](std::string expected, std::vector<UINT> heard, const char* picture) {
            steps.push_back([this, expected, heard, picture](Driver& in) {
                in.Move(Away());
                EXPECT_EQ(expected, Written()) << picture;
                EXPECT_EQ(heard, view->heard) << picture;
                EXPECT_FALSE(CXTPCommandBars::IsTrackingPopup()) << picture;
                view->heard.clear();
                Bar()->RedrawBar();
                controlscenes::ExpectShownReference(Bar()->GetSafeHwnd(), std::string("menueditor/") + picture);
            });
        };
        // Loaded: nothing told, nothing to write.
        check(Expected({{"File", 0}, {"Open", 1}, {"One", 2}, {"Edit", 0}, {"Help", 0}}), {}, "road-0-loaded");

        // "Edit" clicked: its drop-down opens; its "[Click here To Add]"
        // clicked adds "NewMenu0" under it.
        steps.push_back([this](Driver& in) { in.Press(At(Bar()->GetControl(1))); });
        steps.push_back([this](Driver& in) { in.Release(At(Bar()->GetControl(1))); });
        steps.push_back([this](Driver& in) {
            EXPECT_TRUE(CXTPCommandBars::IsTrackingPopup()) << "Edit's drop-down is open";
            in.Press(At(DropDown(1)->GetControl(0)));
        });
        steps.push_back([this](Driver& in) { in.Release(Away()); });
        check(Expected({{"File", 0}, {"Open", 1}, {"One", 2}, {"Edit", 0}, {"NewMenu0", 1}, {"Help", 0}}), {1032},
              "road-1-added");

        // "NewMenu0" carried from Edit's drop-down onto "File", whose
        // drop-down opens, and let go on the upper half of "Open".
        steps.push_back([this](Driver& in) { in.Press(At(Bar()->GetControl(1))); });
        steps.push_back([this](Driver& in) { in.Release(At(Bar()->GetControl(1))); });
        steps.push_back([this](Driver& in) { in.Press(At(DropDown(1)->GetControl(0))); });
        steps.push_back([this](Driver& in) {
            POINT p = At(DropDown(1)->GetControl(0));
            in.Move(POINT{p.x + 8, p.y + 8});
        });
        steps.push_back([this](Driver& in) { in.Move(At(Bar()->GetControl(0))); });
        steps.push_back([this](Driver& in) {
            EXPECT_TRUE(DropDown(0)->GetSafeHwnd() && DropDown(0)->IsWindowVisible()) << "File's drop-down opened";
            in.Move(At(DropDown(0)->GetControl(0), 30));
        });
        steps.push_back([this](Driver& in) { in.Release(At(DropDown(0)->GetControl(0), 30)); });
        check(Expected({{"File", 0}, {"NewMenu0", 1}, {"Open", 1}, {"One", 2}, {"Edit", 0}, {"Help", 0}}),
              {1030, 1032, 1025}, "road-2-dragged");

        // "enable" off through the item.
        steps.push_back([this](Driver&) {
            auto* open = dynamic_cast<CQDMEControlPopup*>(DropDown(0)->GetControl(1));
            ASSERT_NE(nullptr, open);
            open->SetEnable(0);
        });
        check(Expected({{"File", 0}, {"NewMenu0", 1}, {"Open", 1, false}, {"One", 2}, {"Edit", 0}, {"Help", 0}}), {},
              "road-3-disabled");

        // "Edit" clicked, its drop-down closed by Escape, then Delete.
        steps.push_back([this](Driver& in) { in.Press(At(Bar()->GetControl(1))); });
        steps.push_back([this](Driver& in) { in.Release(At(Bar()->GetControl(1))); });
        steps.push_back([](Driver& in) { in.Key(VK_ESCAPE, "Escape"); });
        steps.push_back([this](Driver& in) {
            EXPECT_EQ(Bar()->GetControl(1), frame->GetCommandBars()->GetDragControl()) << "Edit stays selected";
            in.Key(VK_DELETE, "Delete");
        });
        check(Expected({{"File", 0}, {"NewMenu0", 1}, {"Open", 1, false}, {"One", 2}, {"Help", 0}}), {1031, 1032},
              "road-4-deleted");

        // "File" clicked and "NewMenu0" in its drop-down clicked; Delete,
        // the drop-down still open, removes it and "Open" takes its place
        // and the selection. Escape then closes the drop-down.
        const std::string deletedInDropDown = Expected({{"File", 0}, {"Open", 1, false}, {"One", 2}, {"Help", 0}});
        steps.push_back([this](Driver& in) { in.Press(At(Bar()->GetControl(0))); });
        steps.push_back([this](Driver& in) { in.Release(At(Bar()->GetControl(0))); });
        steps.push_back([this](Driver& in) {
            EXPECT_TRUE(CXTPCommandBars::IsTrackingPopup()) << "File's drop-down is open";
            in.Press(At(DropDown(0)->GetControl(0)));
        });
        steps.push_back([this](Driver& in) { in.Release(At(DropDown(0)->GetControl(0))); });
        steps.push_back([this](Driver& in) {
            EXPECT_EQ(DropDown(0)->GetControl(0), frame->GetCommandBars()->GetDragControl()) << "NewMenu0 selected";
            EXPECT_TRUE(CXTPCommandBars::IsTrackingPopup()) << "File's drop-down stays open";
            in.Key(VK_DELETE, "Delete");
        });
        steps.push_back([this, deletedInDropDown](Driver& in) {
            EXPECT_TRUE(CXTPCommandBars::IsTrackingPopup()) << "the drop-down stays open after Delete";
            EXPECT_EQ(deletedInDropDown, Written());
            EXPECT_EQ(DropDown(0)->GetControl(0), frame->GetCommandBars()->GetDragControl()) << "Open selected";
            controlscenes::ExpectShownReference(DropDown(0)->GetSafeHwnd(), "menueditor/road-5-drop-down");
            in.Key(VK_ESCAPE, "Escape");
        });
        check(deletedInDropDown, {1031, 1032}, "road-5-deleted-in-drop-down");
        RunRoad(input, std::move(steps), tick);
        EXPECT_NE(loaded, Written());
    }

    std::unique_ptr<RoadApp> app;
    RoadView* view = nullptr;
    CQDMEEmbeddedFrame* frame = nullptr;
    Cy_XmlDoc doc;
};

TEST_F(MenuEditorRoad, AddCarryDisableAndDeleteByInjectedInput)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    HeadlessDriver input;
    TheRoad(input, 50);
}

TEST_F(MenuEditorRoad, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    XDriver input;
    TheRoad(input, 150);
}

} // namespace MenuEditorRoadTest_ns

// A served workspace of document windows end to end: the application
// builds its main frame, menu, frame set and child frames from the served
// definition, each child loads its served form, and the set is arranged,
// a child minimised and the children walked with Ctrl+Tab from the
// keyboard. The server's request log, every frame's rectangle, the events
// the forms heard from their frames and the frame tree are asserted; a
// second definition holds a tab frame of two served pages in a line set.
#include "tests/Frame/WorkspaceRoad.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"
#include "lumwidgets/Frame/Cy_TabBase.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace {

using namespace lum_workspace_test;

class FrameWorkspace : public WorkspaceRoad {
protected:
    std::string Rects() const
    {
        std::string text;
        for (const char* name : {"orders", "stock", "notes"}) {
            const Cy_Rect r = RectOf(Frame(name));
            text += std::string(name) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                    std::to_string(r.right) + "," + std::to_string(r.bottom) + ";";
        }
        return text;
    }
    std::string Logs()
    {
        std::string text;
        for (const char* name : {"orders", "stock", "notes"})
            text += TakeLog(name);
        return text;
    }
    Cy_FrameSet* Set() const { return main ? dynamic_cast<Cy_FrameSet*>(main->GetContentFrame()) : nullptr; }
    static int32_t Arrange(Cy_FrameSet* set, const char* kind)
    {
        const Cy_Variant argument{Cy_XString(kind)};
        Cy_Variant result;
        return set->CallMethod(Cy_XString("arrange"), &argument, 1, result);
    }
};

TEST_F(FrameWorkspace, ArrangedMinimisedAndWalkedOverServedForms)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(Start("start.jadl", {"orders", "stock", "notes"}));
    Cy_FrameSet* set = Set();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Tree(main.Get()), "mainframe:MainFrame[docs:FrameSet[orders:ChildFrame stock:ChildFrame notes:ChildFrame]]");
    EXPECT_EQ(Asked(), (std::vector<std::string>{"GET /app/start.jadl HTTP/1.1", "GET /app/td.xml HTTP/1.1",
                                                 "GET /app/orders.jfdl HTTP/1.1", "GET /app/stock.jfdl HTTP/1.1",
                                                 "GET /app/notes.jfdl HTTP/1.1"}));
    for (const char* name : {"orders", "stock", "notes"})
        EXPECT_EQ(Loads(name), 1) << name;
    // Title bar 30, menu 20, status bar 30: the set fills what is left.
    ASSERT_NE(main->GetApplicationMenu(), nullptr);
    EXPECT_EQ(RectOf(main->GetApplicationMenu()), Cy_Rect(0, 30, 400, 50));
    EXPECT_EQ(RectOf(set), Cy_Rect(0, 0, 400, 220));
    // Children without a place open cascaded at 60 % of the set.
    EXPECT_EQ(Rects(), "orders 0,0,240,132;stock 20,20,260,152;notes 40,40,280,172;");
    EXPECT_EQ(Logs(), "onsize orders;onsize stock;onmove stock;onsize notes;onmove notes;");

    // 220 high with 20-px title bars: two steps, each child at the same
    // offset as before and only sized.
    ASSERT_EQ(Arrange(set, "cascade"), 0);
    Pump();
    EXPECT_EQ(Rects(), "orders 0,0,360,180;stock 20,20,380,200;notes 40,40,400,220;");
    EXPECT_EQ(Logs(), "onsize orders;onsize stock;onsize notes;");

    // Three children: one row of three 133-px columns.
    ASSERT_EQ(Arrange(set, "tilevertical"), 0);
    Pump();
    EXPECT_EQ(Rects(), "orders 0,0,133,220;stock 133,0,266,220;notes 266,0,399,220;");
    EXPECT_EQ(Logs(), "onsize orders;onsize stock;onmove stock;onsize notes;onmove notes;");

    // Minimised by its title bar's button (the press activates it) into
    // the strip along the bottom; the others stay.
    auto* title = dynamic_cast<Cy_TitlebarForm*>(Frame("stock")->GetTitlebar());
    ASSERT_NE(title, nullptr);
    ClickOn(title->GetMinButton());
    EXPECT_EQ(Rects(), "orders 0,0,133,220;stock 0,200,125,220;notes 266,0,399,220;");
    EXPECT_EQ(Logs(), "onactivate stock;onsize stock;onmove stock;");

    // A click activates its frame; Ctrl held, each Tab walks on to the
    // next in stacking order, the minimised one included, back round to
    // the first. Nothing moves.
    ClickInto(Frame("orders"));
    EXPECT_EQ(set->GetActiveFrame(), Frame("orders"));
    EXPECT_EQ(Logs(), "onactivate orders;");
    std::vector<std::string> walked;
    plat::headless::KeyDown(VK_CONTROL);
    for (int i = 0; i < 3; ++i) {
        plat::headless::KeyDown(VK_TAB);
        plat::headless::KeyUp(VK_TAB);
        Pump();
        walked.emplace_back(set->GetActiveFrame() ? set->GetActiveFrame()->GetName() : "-");
    }
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(walked, (std::vector<std::string>{"stock", "notes", "orders"}));
    EXPECT_EQ(Rects(), "orders 0,0,133,220;stock 0,200,125,220;notes 266,0,399,220;");
    EXPECT_EQ(TakeLog("orders") + "|" + TakeLog("stock") + "|" + TakeLog("notes"),
              "onactivate orders;|onactivate stock;|onactivate notes;");
}

// Maximised, a child fills the set; the walk hands the maximised state on
// and the one left goes back to its place; closing the maximised child by
// its title bar maximises and activates the top-most one left.
TEST_F(FrameWorkspace, TheMaximisedStateGoesWithTheWalkAndTheClose)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(Start("start.jadl", {"orders", "stock", "notes"}));
    Cy_FrameSet* set = Set();
    ASSERT_NE(set, nullptr);
    (void)Logs();
    auto* title = dynamic_cast<Cy_TitlebarForm*>(Frame("stock")->GetTitlebar());
    ASSERT_NE(title, nullptr);
    ClickOn(title->GetMaxButton());
    EXPECT_EQ(Rects(), "orders 0,0,240,132;stock 0,0,400,220;notes 40,40,280,172;");
    EXPECT_EQ(set->GetActiveFrame(), Frame("stock"));
    EXPECT_EQ(Logs(), "onactivate stock;onsize stock;onmove stock;");

    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_TAB);
    plat::headless::KeyUp(VK_TAB);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(set->GetActiveFrame(), Frame("orders"));
    EXPECT_EQ(Rects(), "orders 0,0,400,220;stock 20,20,260,152;notes 40,40,280,172;");
    EXPECT_EQ(Logs(), "onactivate orders;onsize orders;onsize stock;onmove stock;");

    title = dynamic_cast<Cy_TitlebarForm*>(Frame("orders")->GetTitlebar());
    ASSERT_NE(title, nullptr);
    ClickOn(title->GetCloseButton());
    EXPECT_EQ(Frame("orders"), nullptr);
    EXPECT_EQ(Tree(main.Get()), "mainframe:MainFrame[docs:FrameSet[stock:ChildFrame notes:ChildFrame]]");
    EXPECT_EQ(set->GetActiveFrame(), Frame("notes"));
    EXPECT_EQ(RectOf(Frame("notes")), Cy_Rect(0, 0, 400, 220));
    EXPECT_EQ(RectOf(Frame("stock")), Cy_Rect(20, 20, 260, 152));
    EXPECT_EQ(TakeLog("stock") + "|" + TakeLog("notes"), "|onsize notes;onmove notes;onactivate notes;");
    // Nothing of it went to the server.
    EXPECT_EQ(Asked().size(), 5u);
}

// The second screen: a line set holding a tab frame of two served pages
// beside a child frame; the tab frame and the child share the width by
// the set's separate sizes, and each page loads its own form.
TEST_F(FrameWorkspace, ASecondScreenOfTabPagesInALineSet)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(Start("tabs.jadl", {"open", "done", "side"}));
    EXPECT_EQ(Tree(main.Get()),
              "mainframe:MainFrame[line:HFrameSet[tabs:TabFrame[open:TabFramePage done:TabFramePage] side:ChildFrame]]");
    // Every form is asked for once, the pages' too.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"GET /app/tabs.jadl HTTP/1.1", "GET /app/td.xml HTTP/1.1",
                                                 "GET /app/open.jfdl HTTP/1.1", "GET /app/done.jfdl HTTP/1.1",
                                                 "GET /app/notes.jfdl HTTP/1.1"}));
    // No menu: title bar and status bar of 30 leave 240.
    EXPECT_EQ(RectOf(main->GetContentFrame()), Cy_Rect(0, 0, 400, 240));
    EXPECT_EQ(RectOf(Frame("tabs")), Cy_Rect(0, 0, 260, 240));
    EXPECT_EQ(RectOf(Frame("side")), Cy_Rect(260, 0, 400, 240));
    auto* tabs = dynamic_cast<Cy_TabFrame*>(Frame("tabs"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetPageCount(), 2);
    for (const char* page : {"open", "done"}) {
        ASSERT_NE(FormOf(page), nullptr) << page;
        EXPECT_EQ(Loads(page), 1) << page;
        EXPECT_STREQ(FormOf(page)->GetName(), page);
        // Below the strip, whose buttons take the default theme's padding.
        EXPECT_EQ(RectOf(Frame(page)), Cy_Rect(0, 15, 260, 240)) << page;
    }
    // The last page is current; a click on the first tab shows its page
    // and hides the other.
    Cy_TabBase* strip = tabs->GetTab();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetTabIndex(), 1);
    Cy_Rect button;
    ASSERT_EQ(strip->GetButtonRect(button, 0, 0), 0);
    Cy_Rect at;
    (void)strip->GetComponentCanvas()->GetCanvasRect(at, CY_COORD_SCREEN);
    plat::headless::Click(at.left + (button.left + button.right) / 2, at.top + (button.top + button.bottom) / 2);
    Pump();
    EXPECT_EQ(strip->GetTabIndex(), 0);
    EXPECT_TRUE(Frame("open")->IsVisible());
    EXPECT_FALSE(Frame("done")->IsVisible());
}

}  // namespace

// Tests of the script Tab: the selection road with its events, loads and
// notices in their order, the veto, preloading, clicks and the tab event
// infos, and the designer's commands.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "tests/Tab/TabFormScene.h"
#include "tests/doubles/Cy_TestDragListener.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_tab_form_test;

namespace {

class TabTest : public TabFormScene {
protected:
    // Three pages: an inline one and two url pages.
    NoticeTab* ThreePages(const std::string& tabAttributes = "")
    {
        const std::string b = WriteButtonForm("b.xfdl", "inB");
        const std::string c = WriteButtonForm("c.xfdl", "inC");
        return MakeTab("<Tab id=\"t\" " + tabAttributes +
                       "><Tabpages>"
                       "<Tabpage id=\"a\" text=\"A\"><Layout><Button id=\"inA\" width=\"40\" height=\"20\"/>"
                       "</Layout></Tabpage>"
                       "<Tabpage id=\"b\" text=\"B\" url=\"" +
                       b + "\"/><Tabpage id=\"c\" text=\"C\" url=\"" + c + "\"/></Tabpages></Tab>");
    }

    // Notes canchange and onchanged with what the new page looks like then,
    // and the pages' activation.
    void NoteTheRoad(int32_t canchangeAnswer = 1)
    {
        auto state = [this](int index) {
            Cy_Tabpage* page = Page(index);
            if (!page)
                return std::string("none");
            return std::string(page->IsUrlLoaded() ? "loaded" : "empty") + (page->IsVisible() ? " shown" : " hidden");
        };
        On(tab, "canchange", [this, state, canchangeAnswer](Cy_Object* info) {
            auto* change = dynamic_cast<Cy_TabIndexChangeEventInfo*>(info);
            log2.push_back("canchange " + std::to_string(change->GetPreIndex()) + "->" +
                           std::to_string(change->GetPostIndex()) + " new " + state(change->GetPostIndex()));
            return canchangeAnswer;
        });
        On(tab, "onchanged", [this, state](Cy_Object* info) {
            auto* change = dynamic_cast<Cy_TabIndexChangeEventInfo*>(info);
            log2.push_back("onchanged " + std::to_string(change->GetPreIndex()) + "->" +
                           std::to_string(change->GetPostIndex()) + " new " + state(change->GetPostIndex()) +
                           ", old " + state(change->GetPreIndex()));
            return 1;
        });
        std::vector<int> all;
        for (int i = 0; i < tab->GetTabPageCount(); ++i)
            all.push_back(i);
        NotePages(all);
    }
    void NotePages(const std::vector<int>& pages)
    {
        for (int i : pages) {
            const std::string id = Page(i)->GetName();
            OnForm(Page(i), "onactivate", [this, id](Cy_Object*) {
                log2.push_back("activate " + id);
                return 1;
            });
            OnForm(Page(i), "ondeactivate", [this, id](Cy_Object*) {
                log2.push_back("deactivate " + id);
                return 1;
            });
        }
    }
};

using Log = std::vector<std::string>;

TEST_F(TabTest, ASelectionRunsCanchangeLoadShowOnchangedActivationAndNotices)
{
    ThreePages();
    ASSERT_EQ(tab->GetTabPageCount(), 3);
    EXPECT_STREQ(tab->GetTypeName(), "Tab");
    // Only the current page loaded at start; the url pages wait.
    EXPECT_EQ(Page(0)->IsVisible(), 1);
    EXPECT_EQ(Page(1)->IsUrlLoaded(), 0);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 0);
    EXPECT_EQ(Page(1)->IsVisible(), 0);
    NoteTheRoad();
    log2.clear();

    // The focus moving to the new page tells of the Tab first (0x8005 for
    // the old index). The page loaded its sub-form, whose own events then
    // stand: its activation shows in its flag.
    ASSERT_EQ(tab->SelectTab(1), 0);
    EXPECT_EQ(log2, (Log{"canchange 0->1 new empty hidden", "notify 0x8005 1",
                         "onchanged 0->1 new loaded shown, old empty hidden", "deactivate a", "notify 0x8006 2",
                         "notify 0x8005 2"}));
    ASSERT_NE(Get<Cy_Button>("inB", Page(1)), nullptr);
    EXPECT_EQ(Page(1)->IsActive(), 1);
    EXPECT_EQ(Page(0)->IsActive(), 0);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 0);

    // Back and forth: the loaded page is not loaded again; each change
    // deactivates the page left before the new one is activated.
    Cy_Button* first = Get<Cy_Button>("inB", Page(1));
    NotePages({1});
    ASSERT_EQ(tab->SelectTab(0), 0);
    log2.clear();
    ASSERT_EQ(tab->SelectTab(1), 0);
    EXPECT_EQ(Get<Cy_Button>("inB", Page(1)), first);
    EXPECT_EQ(log2, (Log{"canchange 0->1 new loaded hidden", "onchanged 0->1 new loaded shown, old empty hidden",
                         "deactivate a", "activate b",
                         "notify 0x8006 2", "notify 0x8005 2"}));
}

TEST_F(TabTest, AVetoChangesNothingLoadsNothingAndTellsNothing)
{
    ThreePages();
    NoteTheRoad(0);
    log2.clear();
    EXPECT_EQ(tab->ChangeTabIndex(2), 0);
    EXPECT_EQ(log2, (Log{"canchange 0->2 new empty hidden"}));
    EXPECT_EQ(tab->GetTabIndex(), 0);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 0);
    EXPECT_EQ(Page(2)->IsLoadPermitted(), 0);

    // With the events off the change goes through, silently.
    tab->enableEvent = 0;
    log2.clear();
    EXPECT_EQ(tab->ChangeTabIndex(2), 0);
    EXPECT_EQ(tab->GetTabIndex(), 2);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 1);
    // The pages' own activation events are the pages' to switch off.
    EXPECT_EQ(log2, (Log{"notify 0x8005 1", "deactivate a", "notify 0x8006 3", "notify 0x8005 3"}));
}

TEST_F(TabTest, PreloadLoadsEveryUrlPageAtStartAndShowsOnlyTheCurrent)
{
    ThreePages("preload=\"true\" tabindex=\"2\"");
    ASSERT_EQ(tab->GetTabPageCount(), 3);
    EXPECT_EQ(tab->GetTabIndex(), 2);
    EXPECT_EQ(Page(1)->IsUrlLoaded(), 1);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 1);
    EXPECT_EQ(Page(0)->IsVisible(), 0);
    EXPECT_EQ(Page(1)->IsVisible(), 0);
    EXPECT_EQ(Page(2)->IsVisible(), 1);
    EXPECT_NE(Get<Cy_Button>("inB", Page(1)), nullptr);
}

// A url page loaded when its button is first clicked stands where its Tab
// put it, as the page shown at start does, whatever its form's root
// element says.
TEST_F(TabTest, AUrlPageLoadedOnSelectionKeepsItsPlace)
{
    ThreePages();
    PaintAll();
    const Cy_Rect place = Page(0)->GetRect();
    ASSERT_FALSE(place.IsEmpty());
    for (int index : {1, 2}) {
        Cy_Rect button;
        ASSERT_EQ(tab->GetButtonRect(button, index, 0), 0);
        const Cy_Point at = tab->Component2Screen(
            Cy_Point((button.left + button.right) / 2, (button.top + button.bottom) / 2));
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(at.x, at.y);
        PumpAsLoop();
        ASSERT_EQ(tab->GetTabIndex(), index);
        ASSERT_EQ(Page(index)->IsUrlLoaded(), 1);
        EXPECT_EQ(Page(index)->GetRect(), place) << index;
        Cy_Rect shown;
        (void)Page(index)->GetCanvasRect(shown, CY_COORD_PARENT);
        EXPECT_EQ(shown, place) << index;
    }
}

// A page built from a layout keeps it: selection does not load its url.
TEST_F(TabTest, APageBuiltFromALayoutIsNotLoadedOnSelection)
{
    ThreePages();
    Page(2)->SetLastSource(2);
    ASSERT_EQ(tab->SelectTab(2), 0);
    EXPECT_EQ(Page(2)->IsUrlLoaded(), 0);
    EXPECT_EQ(Page(2)->IsLoadPermitted(), 1);
}

// A mouse message of code at the Tab's client point.
int Press(NoticeTab* tab, int (Cy_Tab::*handler)(Cy_Canvas*, Cy_WinMsgEventInfo*), uint32_t code, int x, int y)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(record);
    record.code = code;
    record.target = tab->GetComponentCanvas();
    const Cy_Point window = tab->Component2Window(Cy_Point(x, y));
    record.x = window.x;
    record.y = window.y;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    return (tab->*handler)(record.target, info.Get());
}

TEST_F(TabTest, TabEventsCarryTheIndexSelectedWhenTheyFire)
{
    ThreePages();
    for (const char* event : {"onlbuttondown", "onlbuttonup", "onmousemove"})
        On(tab, event, [this, event](Cy_Object* info) {
            auto* mouse = dynamic_cast<Cy_TabMouseEventInfo*>(info);
            log2.push_back(std::string(event) + " " + (mouse ? std::to_string(mouse->GetIndex()) : "plain"));
            return 0;
        });
    Cy_Rect second;
    ASSERT_EQ(tab->GetButtonRect(second, 1, 0), 0);
    const Cy_Point at((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    log2.clear();
    // "down": the press selects, its event still names the old index.
    (void)Press(tab, &Cy_Tab::OnLButtonDown, CYWM_LBUTTONDOWN, at.x, at.y);
    (void)Press(tab, &Cy_Tab::OnLButtonUp, CYWM_LBUTTONUP, at.x, at.y);
    (void)Press(tab, &Cy_Tab::OnMouseMove, CYWM_MOUSEMOVE, at.x, at.y);
    EXPECT_EQ(tab->GetTabIndex(), 1);
    EXPECT_EQ(log2, (Log{"onlbuttondown 0", "notify 0x8005 1", "notify 0x8006 2", "notify 0x8005 2", "onlbuttonup 1",
                         "onmousemove 1"}));

    // getIndex: the button under a client point, -1 with one argument.
    EXPECT_EQ(CallResult("getIndex", {Cy_Variant(int32_t(at.x)), Cy_Variant(int32_t(at.y))}), 1);
    EXPECT_EQ(CallResult("getIndex", {Cy_Variant(int32_t(at.x))}), -1);
    EXPECT_EQ(CallResult("getTabpageCount", {}), 3);
}

TEST_F(TabTest, TheExtraButtonsEventNamesItsButton)
{
    ThreePages("showextrabutton=\"true\"");
    int heard = -2;
    On(tab, "onextrabuttonclick", [&heard](Cy_Object* info) {
        heard = dynamic_cast<Cy_TabMouseEventInfo*>(info)->GetIndex();
        return 0;
    });
    EXPECT_EQ(tab->OnExtraButtonClick(2, nullptr), 1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(tab->GetTabIndex(), 0);
}

// The spin buttons under a real pointer: each click scrolls the strip by
// one button and selects nothing; the scroll stops at either end.
TEST_F(TabTest, ClicksOnTheSpinButtonsScrollTheStrip)
{
    MakeTab("<Tab id=\"t\" font=\"11 DejaVu Sans\" buttonpadding=\"2 6\"><Tabpages>"
            "<Tabpage id=\"a\" text=\"Customers\"/><Tabpage id=\"b\" "
            "text=\"Suppliers\"/><Tabpage id=\"c\" text=\"Invoices\"/><Tabpage id=\"d\" "
            "text=\"Payments\"/></Tabpages></Tab>",
            Cy_Rect(10, 10, 130, 150));
    PaintAll();
    ASSERT_EQ(tab->spinMode, 1);
    Cy_Button* up = tab->spinUpButton.Get();
    Cy_Button* down = tab->spinDownButton.Get();
    ASSERT_TRUE(up && down);
    int clicks = 0;
    On(down, "onclick", [&clicks](Cy_Object*) { return ++clicks, 0; });
    int asked = 0;
    On(tab, "canchange", [&asked](Cy_Object*) { return ++asked, 1; });
    auto click = [this](Cy_Button* button) {
        // Presses further apart than a double click, as a user steps.
        plat::headless::AdvanceClock(1000);
        const Cy_Rect at = button->GetRect();
        const Cy_Point point = tab->Component2Window(Cy_Point((at.left + at.right) / 2, (at.top + at.bottom) / 2));
        plat::headless::Click(point.x, point.y);
        PumpAsLoop();
        PaintAll();
    };
    struct Step {
        bool down;
        int first;
    };
    // Four buttons, one shown at a time: down three times to the last,
    // a fourth press on the disabled button does nothing, then back up.
    const Step steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}, {false, 1}, {false, 0}, {false, 0}};
    for (const Step& step : steps) {
        click(step.down ? down : up);
        EXPECT_EQ(tab->firstVisibleIndex, step.first) << (step.down ? "down" : "up");
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(tab->GetTabIndex(), 0);
    EXPECT_EQ(asked, 0);
}

TEST_F(TabTest, DesignCommands)
{
    ThreePages();
    std::vector<Cy_CodeStr> commands;
    EXPECT_EQ(tab->GetCommandList(commands), 0);
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_STREQ(commands[0].text.GetString(), "Add Tabpage");
    EXPECT_STREQ(commands[3].text.GetString(), "Next Tabpage");
    Cy_XString editor("text");
    tab->GetInplaceEditorPropID(editor);
    EXPECT_TRUE(editor.IsEmpty());

    struct Case {
        const char* name;
        int index;
        int32_t command;
        int valid;
        int after;
    };
    // The validity of each command at an index, and where the selection is
    // after running it.
    const Case cases[] = {
        {"previous at 0", 0, Cy_Tab::kCommandPrevious, 0, 0},
        {"previous at 1", 1, Cy_Tab::kCommandPrevious, 1, 0},
        {"next at last", 2, Cy_Tab::kCommandNext, 0, 2},
        {"next at 1", 1, Cy_Tab::kCommandNext, 1, 2},
        {"unknown code", 1, 9, 0, 1},
    };
    for (const Case& c : cases) {
        tab->SetTabIndexValue(c.index);
        EXPECT_EQ(tab->IsValidCommand(c.command), c.valid) << c.name;
        EXPECT_EQ(tab->SetCommand(c.command), 0) << c.name;
        EXPECT_EQ(tab->GetTabIndex(), c.after) << c.name;
    }
    // Previous without a current page does nothing.
    tab->SetTabIndexValue(-1);
    EXPECT_EQ(tab->SetCommand(Cy_Tab::kCommandPrevious), 0);
    EXPECT_EQ(tab->GetTabIndex(), -1);

    // Add: the first free name from count + 1, selected through the road.
    tab->SetTabIndexValue(0);
    ASSERT_EQ(Call("insertTabpage", {Cy_Variant(Cy_XString("tabpage4"))}), 0);
    NoteTheRoad();
    log2.clear();
    EXPECT_EQ(tab->SetCommand(Cy_Tab::kCommandAdd), 0);
    EXPECT_EQ(PageIds(), "a,b,c,tabpage4,tabpage5");
    EXPECT_EQ(Text(Page(4), "text"), "tabpage5");
    EXPECT_EQ(tab->GetTabIndex(), 4);
    ASSERT_FALSE(log2.empty());
    EXPECT_EQ(log2.front(), "canchange 3->4 new empty shown");

    // Delete: the current page; the last one leaves the new last selected.
    EXPECT_EQ(tab->SetCommand(Cy_Tab::kCommandDelete), 0);
    EXPECT_EQ(PageIds(), "a,b,c,tabpage4");
    EXPECT_EQ(tab->GetTabIndex(), 3);
    tab->SetTabIndexValue(1);
    EXPECT_EQ(tab->SetCommand(Cy_Tab::kCommandDelete), 0);
    EXPECT_EQ(PageIds(), "a,c,tabpage4");
    EXPECT_EQ(tab->GetTabIndex(), 1);
    while (tab->GetTabPageCount() > 1)
        ASSERT_EQ(CallResult("removeTabpage", {Cy_Variant(int32_t(0))}), 0);
    EXPECT_EQ(tab->IsValidCommand(Cy_Tab::kCommandDelete), 0);
    EXPECT_EQ(tab->SetCommand(Cy_Tab::kCommandDelete), 0);
    EXPECT_EQ(tab->GetTabPageCount(), 1);
}

// Focus entering the Tab from outside: onsetfocus first, then the focus
// status; focus coming back from a page only repaints and tells.
TEST_F(TabTest, FocusFromOutsideFiresBeforeTheStatusAndFromAPageOnlyTells)
{
    ThreePages();
    std::vector<int16_t> statusAtEvent;
    // The Tab does not publish the event; its slot is the component's.
    Cy_EventObject* setFocus = tab->RequestEventObject(&Cy_Component::onsetfocus, "onsetfocus");
    ASSERT_NE(setFocus, nullptr);
    probes.emplace_back(new Probe([this, &statusAtEvent](Cy_Object*) {
        statusAtEvent.push_back(tab->focusStatus);
        return 0;
    }));
    setFocus->AddHandler(probes.back().Get(), CyEventHandler(&Probe::Handle));
    auto focus = [this](Cy_Canvas* losing) {
        CY_WINMSG_FOCUS_ARG record;
        record.size = sizeof(record);
        record.target = tab->GetComponentCanvas();
        record.oldFocus = losing;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        tab->OnSetFocus(record.target, info.Get());
    };
    ASSERT_NE(tab->focusStatus, 12);
    log2.clear();
    focus(form->GetComponentCanvas());
    ASSERT_EQ(statusAtEvent.size(), 1u);
    EXPECT_NE(statusAtEvent[0], 12);
    EXPECT_EQ(log2, (Log{"notify 0x8005 1"}));

    statusAtEvent.clear();
    log2.clear();
    focus(Page(0)->GetComponentCanvas());
    EXPECT_TRUE(statusAtEvent.empty());
    EXPECT_EQ(log2, (Log{"notify 0x8005 1"}));
}

TEST_F(TabTest, TheTabpageIsAPageTabAndItsTitleScrollsTheStrip)
{
    MakeTab("<Tab id=\"t\" font=\"11 DejaVu Sans\" buttonpadding=\"2\"><Tabpages>"
            "<Tabpage id=\"p0\" text=\"First page\"/><Tabpage id=\"p1\" text=\"Second page\"/>"
            "<Tabpage id=\"p2\" text=\"Third page\"/><Tabpage id=\"p3\" text=\"Fourth page\"/>"
            "<Tabpage id=\"p4\" text=\"Fifth page\"/></Tabpages></Tab>",
            Cy_Rect(10, 10, 160, 160));
    PaintAll();
    EXPECT_EQ(Page(0)->GetAccessibleRole(0), 37);
    EXPECT_EQ(tab->GetAccessibleRole(3), 37);
    ASSERT_GE(tab->lastVisibleIndex, 0);
    ASSERT_LT(tab->lastVisibleIndex, 4);
    const int first = tab->firstVisibleIndex;
    // A shown button's title leaves the scroll alone.
    EXPECT_EQ(Set(Page(0), "text", "One"), 0);
    EXPECT_EQ(tab->firstVisibleIndex, first);
    EXPECT_EQ(tab->GetTabPageTitle(0), Cy_XString("One"));
    // One beyond the last shown makes that page the first shown.
    EXPECT_EQ(Set(Page(4), "text", "Five"), 0);
    EXPECT_EQ(tab->firstVisibleIndex, 4);
}

}  // namespace

namespace {

// A drag started on the strip is the Tab's own: the drag data is the Tab
// itself, the engine carries the drag, and a drop taken on the Tab ends it.
// A refused start leaves no drag behind. Every drag event names the
// selected page.
TEST_F(TabTest, DraggingATabStartsAnEngineDragOfTheTab)
{
    ThreePages();
    ASSERT_EQ(tab->SelectTab(2), 0);
    int32_t startAnswer = 1;
    for (const char* event : {"ondrag", "ondrop"})
        On(tab, event, [this, event, &startAnswer](Cy_Object* info) {
            auto* drag = dynamic_cast<Cy_TabDragEventInfo*>(info);
            log2.push_back(std::string(event) + " " + (drag ? std::to_string(drag->GetIndex()) : "plain"));
            return std::string(event) == "ondrag" ? startAnswer : 1;
        });
    Cy_Rect first;
    ASSERT_EQ(tab->GetButtonRect(first, 0, 0), 0);
    const Cy_Point at = tab->Component2Window(Cy_Point((first.left + first.right) / 2, (first.top + first.bottom) / 2));
    Cy_Variant data;
    auto send = [&](int (Cy_Tab::*handler)(Cy_Canvas*, Cy_WinMsgEventInfo*), CY_WINMSG_DRAG_ARG& record) {
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return (tab->*handler)(tab->GetComponentCanvas(), info.Get());
    };
    log2.clear();
    CY_WINMSG_DRAG_ARG start = Cy_TestDragRecord(*tab, at, &data);
    EXPECT_EQ(send(&Cy_Tab::OnDrag, start), 1);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
    EXPECT_EQ(start.dragSource, tab->GetComponentCanvas());
    EXPECT_EQ(data.Deref().ToObject(), static_cast<Cy_Object*>(tab));

    // The drop needs a held mouse, as during a real drag.
    CY_WINMSG_DRAG_ARG drop = Cy_TestDragRecord(*tab, at, &data);
    EXPECT_EQ(send(&Cy_Tab::OnDrop, drop), 0);
    (void)tab->GetComponentCanvas()->SetCapture();
    EXPECT_EQ(send(&Cy_Tab::OnDrop, drop), 1);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(log2, (Log{"ondrag 2", "ondrop 2"}));

    // Refused: no source, no data, no drag; and with no drag nothing drops.
    startAnswer = 0;
    CY_WINMSG_DRAG_ARG refused = Cy_TestDragRecord(*tab, at, &data);
    EXPECT_EQ(send(&Cy_Tab::OnDrag, refused), 0);
    EXPECT_EQ(refused.dragSource, nullptr);
    EXPECT_TRUE(data.Deref().IsNull());
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(send(&Cy_Tab::OnDrop, drop), 0);
    (void)tab->GetComponentCanvas()->ReleaseCapture();
    EXPECT_EQ(log2, (Log{"ondrag 2", "ondrop 2", "ondrag 2"}));
}

}  // namespace

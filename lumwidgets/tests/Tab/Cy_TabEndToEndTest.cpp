// The script Tab end to end: a form definition with a Tab of five pages
// (three inline, two from a url served by a local HTTP server, one of them
// the page shown at start), in each tab position, multi-line, in spin mode
// and with extra buttons; input comes through the headless window layer
// as a user gives it (clicks on the tab buttons and their extra areas,
// Ctrl+Tab, the spin buttons). Asserted: the buttons' rectangles, the
// events heard and the server's request log (a url page is fetched once,
// when first shown).
#include "lumwidgets/Tab/Cy_Tab.h"

#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "tests/Cy_TestPeers.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lum_form_test;

class TabEndToEnd : public FormScene {
protected:
    void SetUp() override
    {
        FormScene::SetUp();
        // The transfers' workers, as the application starts them.
        (void)StartCommQueue(2, -1);
        std::string why;
        ASSERT_TRUE(m_peer.StartServing(why)) << why;
        for (const char* name : {"orders", "stock"})
            ASSERT_TRUE(m_peer.PutFile(std::string("/app/") + name + ".xfdl",
                                       std::string("<FDL version=\"2.0\"><Form id=\"") + name +
                                           "\"><Layout><Button id=\"in_" + name +
                                           "\" left=\"8\" top=\"8\" width=\"80\" height=\"24\" text=\"" + name +
                                           "\"/></Layout></Form></FDL>"));
        m_global->SetADLUrl(Cy_XString(m_peer.Url("/app/start.jadl").c_str()));
    }
    void TearDown() override
    {
        FormScene::TearDown();
        Cy_CommManager2::GetManager().ClearQueueObjects();
        StopCommQueue(-1);
        m_peer.Stop();
    }

    // Builds the form with the Tab; page 1 ("stock") is a url page shown
    // at start, page 3 ("orders") one shown later.
    Cy_Tab* Show(const std::string& attributes, int width = 300)
    {
        std::string pages;
        const char* titles[] = {"Home", "Stock", "Notes", "Orders", "Help"};
        for (int i = 0; i < 5; ++i) {
            std::string url;
            if (i == 1)
                url = m_peer.Url("/app/stock.xfdl");
            if (i == 3)
                url = m_peer.Url("/app/orders.xfdl");
            pages += "<Tabpage id=\"p" + std::to_string(i) + "\" text=\"" + titles[i] + "\"" +
                     (url.empty() ? "" : " url=\"" + url + "\"") + "/>";
        }
        Build(width + 20, 220,
              "<Tab id=\"t\" left=\"10\" top=\"10\" width=\"" + std::to_string(width) +
                  "\" height=\"200\" tabindex=\"1\" font=\"11 DejaVu Sans\" buttonpadding=\"2 6\" "
                  "buttonborder=\"1px solid #4a5568\" border=\"1px solid #4a5568\" " +
                  attributes + "><Tabpages>" + pages + "</Tabpages></Tab>");
        auto* tab = Get<Cy_Tab>("t");
        EXPECT_NE(tab, nullptr);
        if (!tab)
            return nullptr;
        for (const char* event : {"canchange", "onchanged", "onextrabuttonclick"})
            Listen(tab, {event}, 1);
        PaintAll();
        return tab;
    }

    // The requests the server saw, by path.
    std::vector<std::string> Fetched()
    {
        std::vector<std::string> paths;
        for (int i = 0; i < m_peer.RequestCount(); ++i) {
            const std::string request = m_peer.Request(i, 100);
            const size_t start = request.find(' ') + 1;
            const size_t end = request.find(' ', start);
            paths.push_back(request.substr(start, end - start));
        }
        return paths;
    }

    // A click in the middle of tab button index, through the window layer.
    void ClickButton(Cy_Tab* tab, int index)
    {
        Cy_Rect button;
        ASSERT_EQ(tab->GetButtonRect(button, index, 0), 0);
        const Cy_Point at = tab->Component2Window(
            Cy_Point((button.left + button.right) / 2, (button.top + button.bottom) / 2));
        plat::headless::Click(at.x, at.y);
        PumpAsLoop();
    }

    void RunPosition(const char* position, const std::vector<Cy_Rect>& expected);

    lumtest::ScriptedHttpPeer m_peer;
};

// Notes the index an extra-button click names.
class IndexProbe : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        if (auto* mouse = dynamic_cast<Cy_TabMouseEventInfo*>(info))
            index = mouse->GetIndex();
        return 0;
    }
    int index = -2;
};

using Paths = std::vector<std::string>;
using Heard = std::vector<std::string>;

// One position: the url page shown at start was fetched, the other is
// fetched when its button is first clicked and never again; Ctrl+Tab
// moves on; the buttons stand where they are expected.
void TabEndToEnd::RunPosition(const char* position, const std::vector<Cy_Rect>& expected)
{
    Cy_Tab* tab = Show(std::string("tabposition=\"") + position + "\"");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Fetched(), (Paths{"/app/stock.xfdl"}));
    EXPECT_NE(Get<Cy_Button>("in_stock", tab->TabpageAt(1)), nullptr);
    EXPECT_EQ(tab->TabpageAt(3)->IsUrlLoaded(), 0);
    std::vector<Cy_Rect> buttons;
    for (int i = 0; i < 5; ++i) {
        Cy_Rect r;
        EXPECT_EQ(tab->GetButtonRect(r, i, 0), 0);
        buttons.push_back(r);
    }
    EXPECT_EQ(buttons, expected);

    log.clear();
    ClickButton(tab, 3);
    EXPECT_EQ(tab->GetTabIndex(), 3);
    EXPECT_NE(Get<Cy_Button>("in_orders", tab->TabpageAt(3)), nullptr);
    EXPECT_EQ(tab->TabpageAt(3)->IsVisible(), 1);
    EXPECT_EQ(tab->TabpageAt(1)->IsVisible(), 0);
    // Ctrl+Tab from the strip: the next page, through the same road.
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_TAB);
    plat::headless::KeyUp(VK_TAB);
    plat::headless::KeyUp(VK_CONTROL);
    PumpAsLoop();
    EXPECT_EQ(tab->GetTabIndex(), 4);
    ClickButton(tab, 0);
    ClickButton(tab, 3);
    EXPECT_EQ(tab->GetTabIndex(), 3);
    EXPECT_EQ(Events(), (Heard{"canchange", "onchanged", "canchange", "onchanged", "canchange", "onchanged",
                               "canchange", "onchanged"}));
    EXPECT_EQ(Fetched(), (Paths{"/app/stock.xfdl", "/app/orders.xfdl"}));
}

TEST_F(TabEndToEnd, Top)
{
    RunPosition("top", {Cy_Rect(0, 0, 58, 23), Cy_Rect(58, 0, 113, 23), Cy_Rect(113, 0, 170, 23),
                        Cy_Rect(170, 0, 234, 23), Cy_Rect(234, 0, 280, 23)});
}
TEST_F(TabEndToEnd, Left)
{
    RunPosition("left", {Cy_Rect(0, 0, 64, 23), Cy_Rect(0, 23, 64, 46), Cy_Rect(0, 46, 64, 69),
                         Cy_Rect(0, 69, 64, 92), Cy_Rect(0, 92, 64, 115)});
}
TEST_F(TabEndToEnd, Right)
{
    RunPosition("right", {Cy_Rect(236, 0, 300, 23), Cy_Rect(236, 23, 300, 46), Cy_Rect(236, 46, 300, 69),
                          Cy_Rect(236, 69, 300, 92), Cy_Rect(236, 92, 300, 115)});
}
TEST_F(TabEndToEnd, Bottom)
{
    RunPosition("bottom", {Cy_Rect(0, 177, 58, 200), Cy_Rect(58, 177, 113, 200), Cy_Rect(113, 177, 170, 200),
                           Cy_Rect(170, 177, 234, 200), Cy_Rect(234, 177, 280, 200)});
}

std::vector<Cy_Rect> Buttons(Cy_Tab* tab)
{
    std::vector<Cy_Rect> buttons;
    for (int i = 0; i < tab->GetTabPageCount(); ++i) {
        Cy_Rect r;
        (void)tab->GetButtonRect(r, i, 0);
        buttons.push_back(r);
    }
    return buttons;
}

// Multi-line: the buttons take rows, and the row of the selected button
// moves next to the pages.
TEST_F(TabEndToEnd, MultiLineRowsRollToThePages)
{
    Cy_Tab* tab = Show("multiline=\"true\"", 150);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Buttons(tab), (std::vector<Cy_Rect>{Cy_Rect(0, 23, 76, 46), Cy_Rect(76, 23, 149, 46),
                                                  Cy_Rect(0, 0, 51, 23), Cy_Rect(51, 0, 108, 23),
                                                  Cy_Rect(108, 0, 149, 23)}));
    ClickButton(tab, 4);
    EXPECT_EQ(tab->GetTabIndex(), 4);
    EXPECT_EQ(Buttons(tab), (std::vector<Cy_Rect>{Cy_Rect(0, 0, 76, 23), Cy_Rect(76, 0, 149, 23),
                                                  Cy_Rect(0, 23, 51, 46), Cy_Rect(51, 23, 108, 46),
                                                  Cy_Rect(108, 23, 149, 46)}));
    EXPECT_EQ(Fetched(), (Paths{"/app/stock.xfdl"}));
}

// Spin mode with extra buttons: a narrow strip shows one button at a time;
// clicks on the spin button scroll it, and a click on the shown button's
// extra area tells onextrabuttonclick that button's index, then selects
// the button (whose url page is fetched then).
TEST_F(TabEndToEnd, SpinButtonsScrollAndExtraButtonsTell)
{
    Cy_Tab* tab = Show("showextrabutton=\"true\"", 160);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->spinMode, 1);
    EXPECT_EQ(tab->firstVisibleIndex, 1);
    EXPECT_EQ(tab->lastVisibleIndex, 1);
    Cy_Button* down = tab->spinDownButton.Get();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->IsVisible(), 1);
    // Two clicks on the spin button, a second apart.
    const Cy_Rect spin = down->GetRect();
    const Cy_Point onSpin = tab->Component2Window(Cy_Point((spin.left + spin.right) / 2, (spin.top + spin.bottom) / 2));
    for (int i = 0; i < 2; ++i) {
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(onSpin.x, onSpin.y);
        PumpAsLoop();
    }
    PaintAll();
    EXPECT_EQ(tab->firstVisibleIndex, 3);
    EXPECT_EQ(tab->GetTabIndex(), 1);
    ASSERT_EQ(tab->extraButtonRects.size(), 5u);
    const Cy_Rect extra = tab->extraButtonRects[3];
    ASSERT_FALSE(extra.IsEmpty());
    log.clear();
    const Cy_ObjectPtrT<IndexProbe> probe(new IndexProbe());
    Cy_Variant value;
    ASSERT_EQ(tab->GetProperty(Cy_XString("onextrabuttonclick"), value), 0);
    auto* extraEvent = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    ASSERT_NE(extraEvent, nullptr);
    extraEvent->AddHandler(probe.Get(), CyEventHandler(&IndexProbe::Handle));
    const Cy_Point at = tab->Component2Window(Cy_Point((extra.left + extra.right) / 2, (extra.top + extra.bottom) / 2));
    plat::headless::Click(at.x, at.y);
    PumpAsLoop();
    EXPECT_EQ(probe->index, 3);
    EXPECT_EQ(Events(), (Heard{"onextrabuttonclick", "canchange", "onchanged"}));
    EXPECT_EQ(tab->GetTabIndex(), 3);
    EXPECT_EQ(Fetched(), (Paths{"/app/stock.xfdl", "/app/orders.xfdl"}));
    extraEvent->RemoveHandler(probe.Get());
    // The press left the button and its extra button pushed, and the extra
    // button draws in its pushed look.
    EXPECT_EQ(tab->markedButtonIndex, 3);
    EXPECT_EQ(tab->markedButtonState, 15);
    EXPECT_EQ(tab->extraHotIndex, 3);
    EXPECT_EQ(tab->extraHotState, 15);
    ASSERT_NE(tab->extraButton.Get(), nullptr);
    ASSERT_EQ(tab->extraButton->SetProperty(Cy_XString("style"),
                                            Cy_Variant(Cy_XString("background:#e2e8f0; :pushed{background:#c53030}"))),
              0);
    PaintAll();
    const Cy_Rect shown = tab->extraButtonRects[3];
    const Cy_Point centre = tab->Component2Window(Cy_Point((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2));
    EXPECT_EQ(PixelAt(centre.x, centre.y), 0xFFC53030u);
    // A point on no button clears the mark.
    EXPECT_EQ(tab->SetButtonState(Cy_Point(-5, -5), 15), 1);
    EXPECT_EQ(tab->markedButtonIndex, -1);
    EXPECT_EQ(tab->markedButtonState, 0);
}

}  // namespace

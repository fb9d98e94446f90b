// The containers together, as a form author lays out a screen: an inline
// Div, an asynchronous Div whose url a button steps through three forms, a
// Tab of three url pages (the first shown at start), a splitter between
// two stand-ins for grids and a panel that lines up four buttons. The
// forms come from a local HTTP server; input goes in through the window
// layer as a user gives it (clicks on the button, the tab buttons and a
// panel button, a drag of the bar). Asserted: the server's request log,
// the events heard and the rectangles. The scene after that input is
// compared with scenes/containers.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (the same file).
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Container/Cy_Panel.h"
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "tests/Form/FormScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "tests/Cy_TestPeers.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lum_form_test;
using Paths = std::vector<std::string>;
using Heard = std::vector<std::string>;

// Sets the Div's url to the next of its list on each click, and notes
// whether the load waited for the message loop.
class UrlStepper : public Cy_Object {
public:
    UrlStepper(Cy_Div* div, std::vector<std::string> urls) : m_div(div), m_urls(std::move(urls)) {}
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        if (m_next < m_urls.size())
            (void)m_div->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(m_urls[m_next++].c_str())));
        deferred.push_back(m_div->HasPendingLoad() == 1);
        return 0;
    }
    std::vector<bool> deferred;

private:
    Cy_Div* m_div;
    std::vector<std::string> m_urls;
    size_t m_next = 0;
};

// An application with its platform window, which carries the deferred
// loads of asynchronous Divs.
class AppGlobal : public Cy_PlatformGlobal {
public:
    Cy_Window* GetEngineWindow() const override { return window.Get(); }
    Cy_ObjectPtrT<Cy_PlatformWnd> window;
};

constexpr char kFont[] = "antialias 11 DejaVu Sans";

class ContainersEndToEnd : public FormScene {
protected:
    void SetUp() override
    {
        FormScene::SetUp();
        if (IsSkipped())
            return;
        m_app = new AppGlobal();
        m_app->AddRef();
        m_global->Release();
        m_global = m_app;
        m_app->window = new Cy_PlatformWnd();
        m_app->window->SetOwner(m_app);
        ASSERT_EQ(m_app->window->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
        // The transfers' workers, as the application starts them.
        (void)StartCommQueue(2, -1);
        std::string why;
        ASSERT_TRUE(m_peer.StartServing(why)) << why;
        const std::pair<const char*, const char*> forms[] = {
            {"news1", "#fefcbf"}, {"news2", "#c6f6d5"}, {"news3", "#bee3f8"},
            {"orders", "#ffffff"}, {"stock", "#ffffff"}, {"notes", "#ffffff"},
        };
        for (const auto& [name, background] : forms)
            ASSERT_TRUE(m_peer.PutFile(std::string("/app/") + name + ".xfdl",
                                       std::string("<FDL version=\"2.0\"><Form id=\"") + name +
                                           "\" background=\"" + background + "\"><Layout><Button id=\"in_" + name +
                                           "\" left=\"8\" top=\"8\" width=\"80\" height=\"24\" text=\"" + name +
                                           "\" font=\"" + kFont + "\" color=\"#1a202c\" border=\"1px solid #4a5568\" "
                                           "background=\"#edf2f7\"/></Layout></Form></FDL>"));
        m_global->SetADLUrl(Cy_XString(m_peer.Url("/app/start.jadl").c_str()));
    }
    void TearDown() override
    {
        stepper = nullptr;
        if (m_app && m_app->window) {
            // An application's own platform window ends the loop when it
            // goes; this one belongs to a host.
            m_app->SetHostMode(1);
            m_app->window->Destroy();
            m_app->window->SetOwner(nullptr);
            m_app->window = nullptr;
        }
        FormScene::TearDown();
        Cy_CommManager2::GetManager().ClearQueueObjects();
        StopCommQueue(-1);
        m_peer.Stop();
    }

    std::string Button(const char* id, int left, int top, int width, const char* text)
    {
        return std::string("<Button id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" +
               std::to_string(top) + "\" width=\"" + std::to_string(width) + "\" height=\"24\" text=\"" + text +
               "\" font=\"" + kFont + "\" color=\"#1a202c\" border=\"1px solid #4a5568\" background=\"#edf2f7\"/>";
    }

    // The screen of 480 × 300: the two Divs and the stepping button along
    // the top, the Tab and the split pair in the middle, the panel of
    // buttons at the bottom.
    void Show()
    {
        std::string pages;
        const char* titles[] = {"Orders", "Stock", "Notes"};
        const char* names[] = {"orders", "stock", "notes"};
        for (int i = 0; i < 3; ++i)
            pages += "<Tabpage id=\"p" + std::to_string(i) + "\" text=\"" + titles[i] + "\" url=\"" +
                     m_peer.Url(std::string("/app/") + names[i] + ".xfdl") + "\"/>";
        std::string items;
        for (int i = 1; i <= 4; ++i)
            items += "<PanelItem id=\"i" + std::to_string(i) + "\" componentid=\"b" + std::to_string(i) + "\"/>";
        const std::string splitterItems =
            "<SplitterItem id=\"s1\" componentid=\"gridA\" bindtype=\"resize\" position=\"leftortop\" offset=\"0\"/>"
            "<SplitterItem id=\"s2\" componentid=\"gridB\" bindtype=\"resize\" position=\"rightorbottom\" "
            "offset=\"0\"/>";
        Build(480, 300,
              "<Div id=\"inline\" left=\"10\" top=\"10\" width=\"150\" height=\"50\" async=\"false\" "
              "background=\"#e9d8fd\" border=\"1px solid #4a5568\"><Layout>" +
                  Button("inner", 8, 12, 100, "Inline") +
                  "</Layout></Div>"
                  "<Div id=\"news\" left=\"170\" top=\"10\" width=\"150\" height=\"50\" async=\"true\" "
                  "border=\"1px solid #4a5568\" url=\"" +
                  m_peer.Url("/app/news1.xfdl") + "\"/>" + Button("next", 330, 20, 80, "Next") +
                  "<Tab id=\"tab\" left=\"10\" top=\"70\" width=\"260\" height=\"160\" tabindex=\"0\" "
                  "background=\"#ffffff\" border=\"1px solid #4a5568\" buttonborder=\"1px solid #4a5568\" "
                  "buttonbackground=\"#e2e8f0\" buttonpadding=\"2 6\" font=\"" +
                  kFont + "\" color=\"#1a202c\"><Tabpages>" + pages +
                  "</Tabpages></Tab>"
                  "<Div id=\"gridA\" left=\"280\" top=\"70\" width=\"90\" height=\"160\" background=\"#fed7d7\" "
                  "border=\"1px solid #4a5568\"/>"
                  "<Splitter id=\"bar\" left=\"370\" top=\"70\" width=\"6\" height=\"160\" "
                  "background=\"#718096\"><Formats><Format id=\"default\"><SplitterItems id=\"items\">" +
                  splitterItems +
                  "</SplitterItems></Format></Formats></Splitter>"
                  "<Div id=\"gridB\" left=\"376\" top=\"70\" width=\"94\" height=\"160\" background=\"#c3dafe\" "
                  "border=\"1px solid #4a5568\"/>"
                  "<Panel id=\"panel\" left=\"10\" top=\"240\" width=\"460\" height=\"50\" "
                  "layout=\"horizontal\" componentalign=\"left middle\" border=\"1px solid #4a5568\">"
                  "<PanelItems id=\"items\">" +
                  items + "</PanelItems></Panel>" + Button("b1", 400, 400, 70, "New") +
                  Button("b2", 400, 400, 80, "Open") + Button("b3", 400, 400, 90, "Save") +
                  Button("b4", 400, 400, 100, "Close"));
        news = Get<Cy_Div>("news");
        tab = Get<Cy_Tab>("tab");
        splitter = Get<Cy_Splitter>("bar");
        panel = Get<Cy_Panel>("panel");
        ASSERT_TRUE(news && tab && splitter && panel && Get<Cy_Div>("inline"));
        stepper = new UrlStepper(news, {m_peer.Url("/app/news2.xfdl"), m_peer.Url("/app/news3.xfdl"),
                                        m_peer.Url("/app/news1.xfdl")});
        Cy_Button* next = Get<Cy_Button>("next");
        ASSERT_NE(next, nullptr);
        Cy_EventObject* click = next->RequestEventObject(&Cy_Component::onclick, "onclick");
        ASSERT_NE(click, nullptr);
        (void)click->AddHandler(stepper.Get(), CyEventHandler(&UrlStepper::Handle));
        Listen(next, {"onclick"});
        Listen(tab, {"canchange", "onchanged"}, 1);
        Listen(splitter, {"onsplitterbeginmove", "onsplitterendmove"}, 1);
        Listen(Get<Cy_Button>("b2"), {"onclick"});
        Listen(panel, {"onclick"});
        PaintAll();
    }

    // The requests the server saw, by path.
    Paths Fetched()
    {
        Paths paths;
        for (int i = 0; i < m_peer.RequestCount(); ++i) {
            const std::string request = m_peer.Request(i, 100);
            const size_t start = request.find(' ') + 1;
            paths.push_back(request.substr(start, request.find(' ', start) - start));
        }
        return paths;
    }

    // The screen point of a point in the component's client area.
    static POINT OnScreen(Cy_Component* component, const Cy_Point& at)
    {
        const Cy_Point point = component->Component2Screen(at);
        return POINT{point.x, point.y};
    }
    static POINT Centre(Cy_Component* component)
    {
        const Cy_Rect rect = component->GetRect();
        return OnScreen(component, Cy_Point(rect.Width() / 2, rect.Height() / 2));
    }
    // A click, a second after the one before (never a double click).
    void ClickAt(POINT at)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(at.x, at.y);
        PumpAsLoop();
    }
    void ClickTab(int index)
    {
        Cy_Rect button;
        ASSERT_EQ(tab->GetButtonRect(button, index, 0), 0);
        ClickAt(OnScreen(tab, Cy_Point((button.left + button.right) / 2, (button.top + button.bottom) / 2)));
    }
    // Presses on the bar, moves along it by each step and releases there.
    void DragBar(std::initializer_list<int> steps)
    {
        POINT at = Centre(splitter);
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        PumpAsLoop();
        for (int step : steps) {
            at.x += step;
            plat::headless::MouseMove(at.x, at.y);
            PumpAsLoop();
        }
        plat::headless::MouseUp(at.x, at.y);
        PumpAsLoop();
    }

    // What a user does on the screen: steps the Div three times, visits
    // every tab and comes back, drags the bar 30 pixels right and clicks
    // the panel's second button, then the panel beside its buttons.
    void UseTheScreen()
    {
        // Three spots along the button: on a screen's clock, presses this
        // close in time at one spot would make a double click.
        for (int dx : {-20, 0, 20}) {
            POINT at = Centre(Get<Cy_Button>("next"));
            at.x += dx;
            ClickAt(at);
        }
        for (int index : {1, 2, 0, 1})
            ClickTab(index);
        DragBar({10, 20});
        ClickAt(Centre(Get<Cy_Button>("b2")));
        ClickAt(OnScreen(panel, Cy_Point(440, 25)));
        PaintAll();
    }

    lumtest::ScriptedHttpPeer m_peer;
    AppGlobal* m_app = nullptr;  // the scene's global, counted by the scene
    Cy_ObjectPtrT<UrlStepper> stepper;
    Cy_Div* news = nullptr;
    Cy_Tab* tab = nullptr;
    Cy_Splitter* splitter = nullptr;
    Cy_Panel* panel = nullptr;
};

TEST_F(ContainersEndToEnd, AUserOnTheScreen)
{
    Show();
    ASSERT_FALSE(HasFatalFailure());
    // At start: the Div's first form and the Tab's first page, each once;
    // the inline Div holds its own button.
    EXPECT_EQ(Fetched(), (Paths{"/app/news1.xfdl", "/app/orders.xfdl"}));
    EXPECT_NE(Get<Cy_Button>("inner", Get<Cy_Div>("inline")), nullptr);
    EXPECT_NE(Get<Cy_Button>("in_news1", news), nullptr);
    EXPECT_EQ(tab->TabpageAt(1)->IsUrlLoaded(), 0);
    // The panel lined the buttons up from its left edge, in its middle.
    std::vector<Cy_Rect> row;
    for (const char* id : {"b1", "b2", "b3", "b4"})
        row.push_back(WindowRect(Get<Cy_Component>(id)));
    EXPECT_EQ(row, (std::vector<Cy_Rect>{Cy_Rect(11, 253, 81, 277), Cy_Rect(81, 253, 161, 277),
                                         Cy_Rect(161, 253, 251, 277), Cy_Rect(251, 253, 351, 277)}));

    UseTheScreen();

    // Each assignment waited for the loop; the third went back to the
    // first form, which the application had kept from its first fetch.
    EXPECT_EQ(stepper->deferred, (std::vector<bool>{true, true, true}));
    EXPECT_NE(Get<Cy_Button>("in_news1", news), nullptr);
    EXPECT_EQ(Get<Cy_Button>("in_news3", news), nullptr);
    // The pages came when first shown, and never again.
    EXPECT_EQ(Fetched(), (Paths{"/app/news1.xfdl", "/app/orders.xfdl", "/app/news2.xfdl", "/app/news3.xfdl",
                                "/app/stock.xfdl", "/app/notes.xfdl"}));
    EXPECT_EQ(tab->GetTabIndex(), 1);
    EXPECT_EQ(tab->TabpageAt(1)->IsVisible(), 1);
    EXPECT_EQ(tab->TabpageAt(0)->IsVisible(), 0);
    EXPECT_NE(Get<Cy_Button>("in_stock", tab->TabpageAt(1)), nullptr);
    // Every page stands in the same place below the strip.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(WindowRect(tab->TabpageAt(i)), Cy_Rect(11, 94, 269, 229)) << i;
    EXPECT_EQ(Events(), (Heard{"onclick", "onclick", "onclick", "canchange", "onchanged", "canchange", "onchanged",
                               "canchange", "onchanged", "canchange", "onchanged", "onsplitterbeginmove",
                               "onsplitterendmove", "onclick", "onclick"}));
    EXPECT_EQ(log[log.size() - 2].sender, Get<Cy_Button>("b2"));
    EXPECT_EQ(log.back().sender, panel);
    // The bar moved 30 pixels and the stand-ins followed it.
    EXPECT_EQ(WindowRect(splitter), Cy_Rect(400, 70, 406, 230));
    EXPECT_EQ(WindowRect(Get<Cy_Component>("gridA")), Cy_Rect(280, 70, 400, 230));
    EXPECT_EQ(WindowRect(Get<Cy_Component>("gridB")), Cy_Rect(406, 70, 470, 230));
}

// The same screen after the same input, on the screen.
class ContainersEndToEndPaint : public ContainersEndToEnd {};

TEST_F(ContainersEndToEndPaint, TheScreenAfterUse)
{
    Show();
    ASSERT_FALSE(HasFatalFailure());
    UseTheScreen();
    EXPECT_EQ(tab->GetTabIndex(), 1);
    EXPECT_EQ(WindowRect(splitter), Cy_Rect(400, 70, 406, 230));
    ExpectFormScene(Presented(), "containers", "Container");
}

}  // namespace

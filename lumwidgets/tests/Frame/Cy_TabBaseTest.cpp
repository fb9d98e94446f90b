// The tab frame's strip: a veto keeps the selection and still re-applies
// the frame's title, the notices of a change, the zoom selector of the
// first frame up with a status bar and a window, the min and max buttons
// along each edge, the margin the strip always has, and a strip without
// the "Button" class.
#include "tests/Frame/TabFrameScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "tests/doubles/Cy_TestFrameBars.h"
#include "tests/doubles/Cy_TestFrameSetOwner.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using lum_tabframe_test::TabFrameScene;

// Notes the strip's events heard through the frame ("canchange 0->1"),
// answering `answer`.
class ChangeListener : public Cy_Object {
public:
    ChangeListener(std::string event, std::vector<std::string>* log, int32_t answer)
        : m_event(std::move(event)), m_log(log), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant pre, post;
        if (info) {
            (void)info->GetProperty(Cy_XString("preindex"), pre);
            (void)info->GetProperty(Cy_XString("postindex"), post);
        }
        m_log->push_back(m_event + " " + std::to_string(pre.ToInt32()) + "->" + std::to_string(post.ToInt32()));
        return m_answer;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    int32_t m_answer;
};

// A tab frame that counts the times its title is re-applied.
class CountingTabFrame : public Cy_TabFrame {
public:
    void ApplyTitleText() override
    {
        ++titles;
        Cy_TabFrame::ApplyTitleText();
    }
    int titles = 0;
};

// A strip that notes its accessibility notices.
class NoticeStrip : public Cy_TabBase {
public:
    void NotifyEvent(uint32_t event, int child, int) override { notices.emplace_back(event, child); }
    std::vector<std::pair<uint32_t, int>> notices;
};

class TabBaseTest : public TabFrameScene {
protected:
    void Listen(Cy_TabFrame* frame, const char* event, int32_t answer)
    {
        Cy_Variant value;
        ASSERT_EQ(frame->GetProperty(Cy_XString(event), value), 0);
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(object, nullptr);
        m_listeners.emplace_back(new ChangeListener(event, &m_log, answer));
        (void)object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ChangeListener::Handle));
    }
    // A created frame of class Frame under owner, made from definition,
    // with its canvas in a window of the scene.
    template <class Frame>
    Frame* MakeOwned(Cy_FrameBase* owner, const std::string& definition)
    {
        m_doc = new Cy_XmlDoc();
        EXPECT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        Cy_ObjectPtrT<Frame> frame(new Frame());
        Cy_XmlNode node(m_doc->GetRootNode());
        Cy_Variant global[1];
        global[0].SetObject(m_global, 0);
        EXPECT_EQ(frame->RunOnCreate(owner, &node, global, 1), 0);
        frame->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 300, 120));
        if (!m_root)
            m_root = MakeWindow(300, 120, 0xFFFFFFFF);
        EXPECT_NE(frame->CreateComponentCanvas(frame.Get(), m_root, nullptr), nullptr);
        (void)frame->RunOnCreated();
        m_frames.emplace_back(frame.Get());
        return frame.Get();
    }
    Cy_TestFrameSetOwner* NewOwner(Cy_FrameBase* above)
    {
        Cy_ObjectPtrT<Cy_TestFrameSetOwner> owner(new Cy_TestFrameSetOwner());
        owner->frameSet = 0;
        Cy_Variant global[1];
        global[0].SetObject(m_global, 0);
        EXPECT_EQ(owner->RunOnCreate(above, nullptr, global, 1), 0);
        owner->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 300, 120));
        m_frames.emplace_back(owner.Get());
        return owner.Get();
    }
    void TearDown() override
    {
        for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
            (*it)->Destroy();
            (*it)->SetParentObject(nullptr);
        }
        m_frames.clear();
        TabFrameScene::TearDown();
    }

    std::vector<std::string> m_log;
    std::vector<Cy_ObjectPtr> m_listeners;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> m_frames;
};

TEST_F(TabBaseTest, AVetoKeepsTheSelectionAndStillReappliesTheTitle)
{
    auto* frame = MakeOwned<CountingTabFrame>(NewOwner(nullptr), Pages("abc"));
    ASSERT_NE(frame, nullptr);
    frame->statusFlags = uint16_t(frame->statusFlags | CY_COMPONENT_CREATED);
    Cy_TabBase* tab = frame->GetTab();
    ASSERT_EQ(tab->GetTabIndex(), 2);
    const struct {
        int32_t answer;
        int to;
        std::vector<std::string> log;
        int after;
    } cases[] = {
        {0, 0, {"canchange 2->0"}, 2},
        {1, 0, {"canchange 2->0", "onchanged 2->0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        m_log.clear();
        m_listeners.clear();
        for (const char* event : {"canchange", "onchanged"}) {
            Cy_Variant value;
            ASSERT_EQ(frame->GetProperty(Cy_XString(event), value), 0);
            dynamic_cast<Cy_EventObject*>(value.Deref().ToObject())->RemoveHandler(nullptr);
        }
        Listen(frame, "canchange", c.answer);
        Listen(frame, "onchanged", 1);
        const int titles = frame->titles;
        (void)tab->ChangeTabIndex(c.to);
        EXPECT_EQ(m_log, c.log);
        EXPECT_EQ(tab->GetTabIndex(), c.after);
        EXPECT_GE(frame->titles, titles + 1);
        for (const auto& listener : m_listeners)
            for (const char* event : {"canchange", "onchanged"}) {
                Cy_Variant value;
                (void)frame->GetProperty(Cy_XString(event), value);
                dynamic_cast<Cy_EventObject*>(value.Deref().ToObject())->RemoveHandler(listener.Get());
            }
    }
}

// Selection, then focus, for child index + 1; a change refused by the core
// tells nothing.
TEST_F(TabBaseTest, AChangeNotifiesSelectionThenFocus)
{
    Cy_TabFrame* frame = MakeOwned<Cy_TabFrame>(NewOwner(nullptr), Pages("abc"));
    ASSERT_NE(frame, nullptr);
    Cy_ObjectPtrT<NoticeStrip> strip(new NoticeStrip());
    Cy_Variant global[1];
    global[0].SetObject(m_global, 0);
    ASSERT_EQ(strip->RunOnCreate(frame, nullptr, global, 1), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(strip->Pages()->SetAt(frame->GetPage(i)->GetName(), frame->GetPage(i)), 0);
    (void)strip->SetTabIndexValue(0);
    EXPECT_EQ(strip->ChangeTabIndex(2), 0);
    EXPECT_EQ(strip->notices, (std::vector<std::pair<uint32_t, int>>{{32774, 3}, {32773, 3}}));
    strip->notices.clear();
    EXPECT_EQ(strip->ChangeTabIndex(7), -1);
    EXPECT_TRUE(strip->notices.empty());
    EXPECT_EQ(strip->GetTabIndex(), 2);
    (void)strip->Pages()->RemoveAt(0, 3);
    strip->Destroy();
}

// Up the owners from the strip's frame, the first with a status bar and a
// window refreshes its zoom selector; one with a bar but no window is
// passed by.
TEST_F(TabBaseTest, TheZoomSelectorOfTheFirstFrameUpWithABarAndAWindow)
{
    Cy_ObjectPtrT<Cy_TestFrameBar> lowerBar(new Cy_TestFrameBar()), upperBar(new Cy_TestFrameBar());
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    Cy_TestFrameSetOwner* upper = NewOwner(nullptr);
    upper->statusBar = upperBar.Get();
    upper->window = window.Get();
    Cy_TestFrameSetOwner* lower = NewOwner(upper);
    lower->statusBar = lowerBar.Get();
    Cy_TabFrame* frame = MakeOwned<Cy_TabFrame>(lower, Pages("ab"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTab()->ChangeTabIndex(0), 0);
    EXPECT_EQ(upperBar->calls, (std::vector<std::string>{"refreshZoomCombo()"}));
    EXPECT_TRUE(lowerBar->calls.empty());
}

// An extra-button click reaches every handler of the frame's event with
// the page's index; before the frame finished creation nothing fires.
TEST_F(TabBaseTest, AnExtraButtonClickReachesTheFrame)
{
    Cy_TabFrame* frame = MakeOwned<Cy_TabFrame>(NewOwner(nullptr), Pages("abc"));
    ASSERT_NE(frame, nullptr);
    std::vector<int> heard;
    class IndexListener : public Cy_Object {
    public:
        explicit IndexListener(std::vector<int>* heard) : m_heard(heard) {}
        int32_t Handle(const Cy_Object*, Cy_Object* info)
        {
            Cy_Variant index;
            (void)info->GetProperty(Cy_XString("index"), index);
            m_heard->push_back(index.ToInt32());
            return 0;
        }

    private:
        std::vector<int>* m_heard;
    };
    Cy_Variant value;
    ASSERT_EQ(frame->GetProperty(Cy_XString("onextrabuttonclick"), value), 0);
    auto* event = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    ASSERT_NE(event, nullptr);
    Cy_ObjectPtrT<IndexListener> first(new IndexListener(&heard)), second(new IndexListener(&heard));
    (void)event->AddHandler(first.Get(), CyEventHandler(&IndexListener::Handle));
    (void)event->AddHandler(second.Get(), CyEventHandler(&IndexListener::Handle));
    frame->statusFlags = uint16_t(frame->statusFlags & ~CY_COMPONENT_CREATED);
    EXPECT_EQ(frame->GetTab()->OnExtraButtonClick(1, nullptr), 1);
    EXPECT_TRUE(heard.empty());
    frame->statusFlags = uint16_t(frame->statusFlags | CY_COMPONENT_CREATED);
    EXPECT_EQ(frame->GetTab()->OnExtraButtonClick(1, nullptr), 1);
    // A false answer stops no handler of this event.
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));
    event->RemoveHandler(first.Get());
    event->RemoveHandler(second.Get());
    // The minimised overlay needs a painter and an area.
    EXPECT_EQ(frame->DrawMinimize(nullptr), -1);
}

// The two frame buttons sit at the strip's far end, 23 pixels square; R
// and B are the strip's width and height.
TEST_F(TabBaseTest, MinAndMaxButtonsAlongEachEdge)
{
    const struct {
        const char* position;
        int maxRect[4], minRect[4];  // offsets from (R, B): left, top, right, bottom
    } cases[] = {
        {"bottom", {-23, -22, 0, 1}, {-49, -22, -26, 1}},
        {"left", {-23, -24, 0, -1}, {-23, -50, 0, -27}},
        {"right", {-23, -24, 0, -1}, {-23, -50, 0, -27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Cy_TabFrame* frame =
            MakeTabFrame(std::string("<TabFrame tabposition=\"") + c.position + "\"><Frames><TabFramePage id=\"a\" "
                         "text=\"A\"/></Frames></TabFrame>");
        ASSERT_NE(frame, nullptr);
        Cy_TabBase* tab = frame->GetTab();
        ASSERT_TRUE(tab->minButton && tab->maxButton);
        (void)tab->OnRecalcLayout();
        const Cy_Rect strip = RectOf(tab);
        const int r = strip.right - strip.left, b = strip.bottom - strip.top;
        EXPECT_EQ(RectOf(tab->maxButton.Get()),
                  Cy_Rect(r + c.maxRect[0], b + c.maxRect[1], r + c.maxRect[2], b + c.maxRect[3]));
        EXPECT_EQ(RectOf(tab->minButton.Get()),
                  Cy_Rect(r + c.minRect[0], b + c.minRect[1], r + c.minRect[2], b + c.minRect[3]));
        // Hidden until the frame shows them.
        EXPECT_EQ(tab->maxButton->IsVisible(), 0);
        Cy_Variant out;
        ASSERT_EQ(frame->GetProperty(Cy_XString("maxbutton"), out), 0);
        EXPECT_EQ(out.ToObject(), tab->maxButton.Get());
    }
}

// The pointer finds the strip's min and max buttons: they are client
// children of the strip, above its pages.
TEST_F(TabBaseTest, ThePointerFindsTheMinAndMaxButtons)
{
    Cy_TabFrame* frame = MakeTabFrame(
        "<TabFrame tabposition=\"bottom\"><Frames><TabFramePage id=\"a\" text=\"A\"/></Frames></TabFrame>");
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    ASSERT_TRUE(tab->minButton && tab->maxButton);
    (void)tab->OnRecalcLayout();
    for (Cy_Component* button : {tab->minButton.Get(), tab->maxButton.Get()}) {
        (void)button->SetProperty(Cy_XString("visible"), Cy_Variant(true));
        const Cy_Rect r = button->GetRect();
        const Cy_Point at = button->Component2Window(Cy_Point(r.Width() / 2, r.Height() / 2));
        Cy_Canvas* root = tab->GetComponentCanvas()->GetRootCanvas();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->HitTestCanvases(at, 1), button->GetComponentCanvas()) << button->GetName();
    }
}

TEST_F(TabBaseTest, TheStripsMarginIsAlwaysZero)
{
    Cy_TabFrame* frame = MakeTabFrame("<TabFrame margin=\"5 6 7 8\"><Frames><TabFramePage id=\"a\"/></Frames>"
                                      "</TabFrame>");
    ASSERT_NE(frame, nullptr);
    Cy_Variant margin;
    ASSERT_EQ(frame->GetTab()->GetProperty(Cy_XString("margin"), margin), 0);
    Cy_XString text;
    ASSERT_NE(margin.Deref().ToObject(), nullptr);
    (void)margin.Deref().ToObject()->ConvToString(text);
    EXPECT_STREQ(text.GetString(), "0 0 0 0");
}

// Without the "Button" class the strip has no frame buttons but still
// shows its pages and changes between them.
TEST_F(TabBaseTest, WithoutTheButtonClassTheStripStillWorks)
{
    Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
    Cy_ClassObjectBase* button = classes.Find("Button");
    ASSERT_NE(button, nullptr);
    ASSERT_GE(classes.DeleteClassObject(button), 0);
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    EXPECT_EQ(tab->minButton.Get(), nullptr);
    EXPECT_EQ(tab->maxButton.Get(), nullptr);
    ASSERT_NE(tab->GetComponentCanvas(), nullptr);
    EXPECT_EQ(tab->SelectTab(0), 0);
    EXPECT_EQ(tab->GetTabIndex(), 0);
    EXPECT_EQ(frame->GetMainForm(), frame->GetPage(0));
}

}  // namespace

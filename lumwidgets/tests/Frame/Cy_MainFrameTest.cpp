// The main frame as the application builds it: the content frame and menu
// it makes from its element, its names and events, the bars around the
// client area, the title text, the properties that depend on the run
// (hosted or not), the wait cursor and its input filter, the cover lock and
// the end of the message loop when it goes.
#include "tests/Frame/MainFrameScene.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"

#include "lumbase/object/Cy_EventObject.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestInfoKeeper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using lum_mainframe_test::MainFrameScene;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string Read(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(name), value);
    return value.ToString().GetString() ? value.ToString().GetString() : "";
}

class MainFrameTest : public MainFrameScene {};

// A content frame whose title the test sets.
class TitledFrame : public Cy_FrameBase {
public:
    int32_t GetTitleText(Cy_XString& out, int) override
    {
        out = Cy_XString(title.c_str());
        return 0;
    }
    std::string title;
};

// One content frame, from the first element that is not a menu, by its
// name in any letter case; anything unknown is a child frame.
TEST_F(MainFrameTest, TheContentFrameComesFromTheFirstFrameElement)
{
    struct Case {
        const char* element;
        const char* typeName;
    } cases[] = {
        {"<MainFrame><Bogus/><FrameSet/></MainFrame>", "ChildFrame"},
        {"<MainFrame><framesET/><ChildFrame/></MainFrame>", "FrameSet"},
        {"<MainFrame><TabFrame/></MainFrame>", "TabFrame"},
        {"<MainFrame><tileframeset/></MainFrame>", "TileFrameSet"},
    };
    for (const Case& c : cases) {
        Cy_MainFrame* frame = Make(c.element);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetContentFrame(), nullptr) << c.element;
        EXPECT_STREQ(frame->GetContentFrame()->GetTypeName(), c.typeName) << c.element;
        EXPECT_EQ(frame->GetActiveFrame(), frame->GetContentFrame());
        EXPECT_EQ(frame->GetFrames()->GetCount(), 1) << c.element;
        Cy_Variant content;
        EXPECT_EQ(frame->get_frame(content), 0);
        EXPECT_EQ(content.ToObject(), frame->GetContentFrame());
        m_main->Destroy();
        m_main = nullptr;
    }
}

TEST_F(MainFrameTest, TheContentFrameByItsNameAndTheOnlyEvent)
{
    Cy_MainFrame* frame = Make("<MainFrame><ChildFrame/></MainFrame>");
    ASSERT_NE(frame, nullptr);
    frame->GetContentFrame()->SetName("work");
    Cy_Variant out;
    EXPECT_EQ(frame->GetVariable(Cy_XString("work"), out, 0), 0);
    EXPECT_EQ(out.ToObject(), frame->GetContentFrame());
    Cy_Object::_InvokeFuncInfo info{};
    Cy_Variant holder;
    EXPECT_EQ(frame->GetObjectByName(Cy_XString("work"), &holder, info, CY_OBJECT_RELATION{}), 3);
    EXPECT_EQ(holder.ToObject(), frame->GetContentFrame());
    Cy_Variant other;
    EXPECT_NE(frame->GetVariable(Cy_XString("Work"), other, 0), 0);
    EXPECT_NE(other.ToObject(), frame->GetContentFrame());

    Cy_EventObject* move = frame->GetEventObject(Cy_XString("ONMOVE"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(frame->GetEventObject(Cy_XString("onmove")), move);
    EXPECT_EQ(frame->GetEventObject(Cy_XString("onsize")), nullptr);
    EXPECT_EQ(frame->GetAccessibleRole(0), 14);
    EXPECT_EQ(frame->GetObjPseudoMapCount(), 3);
    ASSERT_NE(frame->FindObjPseudoInfo("deactivate"), nullptr);
    EXPECT_EQ(frame->FindObjPseudoInfo("deactivate")->pseudoValue, 19);
    ASSERT_NE(frame->FindObjPseudoInfo("disabled"), nullptr);
    EXPECT_EQ(frame->FindObjPseudoInfo("disabled")->pseudoValue, 2);
    EXPECT_EQ(frame->FindObjPseudoInfo("mouseover"), nullptr);
}

// A size info the frame's handler kept lets the window's record go (freed
// before the info is read again) and answers the size the record gave.
TEST_F(MainFrameTest, AKeptSizeInfoLetsTheRecordGo)
{
    Cy_MainFrame* frame = MakeShown("<MainFrame><ChildFrame/></MainFrame>", Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    Cy_ObjectPtrT<Cy_TestInfoKeeper> keeper(new Cy_TestInfoKeeper);
    frame->RequestEventObject(&Cy_Component::onsize, "onsize")
        ->AddHandler(keeper.Get(), CyEventHandler(&Cy_TestInfoKeeper::Handle));
    {
        auto record = std::make_unique<CY_WINMSG_SIZE_ARG>();
        record->size = sizeof(CY_WINMSG_SIZE_ARG);
        record->code = CYWM_SIZE;
        record->sizeType = 1;  // minimised: the window is left where it is
        record->width = 321;
        record->height = 123;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> message(new Cy_WinMsgEventInfo(record.get()));
        frame->OnSize(nullptr, message.Get());
    }
    ASSERT_NE(keeper->KeptMessageInfo(), nullptr);
    EXPECT_EQ(keeper->KeptMessageInfo()->GetMessageArgument(), nullptr);
    EXPECT_EQ(keeper->ReadInt("cx"), 321);
    EXPECT_EQ(keeper->ReadInt("cy"), 123);
}

TEST_F(MainFrameTest, BarsAboveAndBelowTheClientArea)
{
    Cy_MainFrame* frame = MakeShown("<MainFrame showstatusbar=\"true\"><ChildFrame/></MainFrame>",
                                    Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitleBarHeight(), 30);
    EXPECT_EQ(frame->GetStatusBarHeight(), 30);
    ASSERT_NE(frame->GetTitlebar(), nullptr);
    ASSERT_NE(frame->GetStatusbar(), nullptr);
    Cy_Rect client;
    (void)frame->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(1));
    EXPECT_EQ(RectOf(frame->GetTitlebar()),
              Cy_Rect(client.left, client.top - 30, client.right, client.top));
    EXPECT_EQ(RectOf(frame->GetStatusbar()),
              Cy_Rect(client.left, client.bottom, client.right, client.bottom + 30));
    EXPECT_EQ(Read(frame->GetTitlebar(), "titlealign"), "left");
    EXPECT_EQ(RectOf(frame->GetContentFrame()).Width(), client.Width());
    EXPECT_EQ(RectOf(frame->GetContentFrame()).Height(), client.Height());

    EXPECT_EQ(frame->SetProperty(Cy_XString("showstatusbar"), Text("false")), 0);
    EXPECT_EQ(frame->GetStatusBarHeight(), 0);
    EXPECT_FALSE(frame->GetStatusbar()->IsVisible());
    EXPECT_EQ(frame->SetProperty(Cy_XString("showtitlebar"), Text("false")), 0);
    EXPECT_EQ(frame->GetTitleBarHeight(), 0);
    EXPECT_FALSE(frame->GetTitlebar()->IsVisible());
}

// The menu bar sits on the client area's top, the title bar right above
// it; a second menu element is ignored.
TEST_F(MainFrameTest, TheMenuBarBetweenTheTitleBarAndTheClientArea)
{
    Cy_MainFrame* frame = MakeShown("<MainFrame><ChildFrame/><ApplicationMenu/><ApplicationMenu/></MainFrame>",
                                    Cy_Rect(0, 0, 400, 300));
    ASSERT_NE(frame, nullptr);
    Cy_Component* menu = frame->GetApplicationMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->GetName(), "applicationmenu");
    EXPECT_EQ(frame->GetChildObject("applicationmenu"), menu);
    Cy_Variant property;
    EXPECT_EQ(frame->GetProperty(Cy_XString("applicationmenu"), property), 0);
    EXPECT_EQ(property.ToObject(), menu);
    ASSERT_TRUE(menu->IsVisible());
    Cy_Rect client;
    (void)frame->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(1));
    EXPECT_EQ(RectOf(menu), Cy_Rect(client.left, client.top - 20, client.right, client.top));
    EXPECT_EQ(RectOf(frame->GetTitlebar()), Cy_Rect(client.left, client.top - 50, client.right, client.top - 20));
    int l = 0, t = 0, r = 0, b = 0;
    EXPECT_EQ(frame->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(t, 50);
}

// Every component of the frame is completed once: the content frame and
// the menu, which the main frame completes before it lays itself out, the
// frames inside the frame set and the bars.
TEST_F(MainFrameTest, EachPartIsCompletedOnce)
{
    struct Counter : Cy_Object {
        std::map<Cy_Component*, int> completions;
    };
    Cy_ObjectPtrT<Counter> counter(new Counter());
    ASSERT_EQ(m_global->SetTestCallback(counter.Get(),
                                        [](Cy_Object* user, Cy_Component* component) {
                                            ++static_cast<Counter*>(user)->completions[component];
                                            return int32_t(0);
                                        }),
              0);
    Cy_MainFrame* frame = MakeShown("<MainFrame showstatusbar=\"true\"><ApplicationMenu/>"
                                    "<FrameSet id=\"set\"><ChildFrame id=\"a\"/><ChildFrame id=\"b\"/></FrameSet></MainFrame>",
                                    Cy_Rect(0, 0, 400, 300));
    (void)m_global->SetTestCallback(nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    Cy_FrameBase* set = frame->GetContentFrame();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetFrames()->GetCount(), 2);
    std::vector<Cy_Component*> parts{frame, set, frame->GetApplicationMenu(), frame->GetStatusbar(),
                                     set->GetFrame(0), set->GetFrame(1)};
    for (Cy_Component* part : parts) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(counter->completions[part], 1) << part->GetTypeName();
    }
    for (const auto& [component, count] : counter->completions)
        EXPECT_EQ(count, 1) << component->GetTypeName();
}

TEST_F(MainFrameTest, TitleTextOfTheFrameAndItsContent)
{
    struct Case {
        const char* own;
        const char* page;
        int withChild;
        const char* expected;
    } cases[] = {
        {"App", "P", 1, "App - P"},
        {"", "P", 1, "P"},
        {"App", "P", 0, "App"},
        {"App", "", 1, "App"},
    };
    // The child frame class made to answer the page's title.
    Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
    Cy_ObjectPtrT<Cy_TestApplicationClass<TitledFrame>> titled(new Cy_TestApplicationClass<TitledFrame>("ChildFrame"));
    (void)classes.DeleteClassObject(classes.Find("ChildFrame"));
    ASSERT_EQ(classes.AddClassObject("ChildFrame", titled.Get()), 1);
    Cy_MainFrame* frame = Make("<MainFrame><ChildFrame/></MainFrame>");
    ASSERT_NE(frame, nullptr);
    auto* content = dynamic_cast<TitledFrame*>(frame->GetContentFrame());
    ASSERT_NE(content, nullptr);
    for (const Case& c : cases) {
        (void)frame->set_titletext(Text(c.own));
        content->title = c.page;
        Cy_XString title;
        EXPECT_EQ(frame->GetTitleText(title, c.withChild), 0);
        EXPECT_STREQ(title.GetString() ? title.GetString() : "", c.expected) << c.own << "/" << c.page;
    }
}

TEST_F(MainFrameTest, ChangeKeyAndTheOtherStoredProperties)
{
    Cy_MainFrame* frame = Make("<MainFrame/>");
    ASSERT_NE(frame, nullptr);
    Cy_Variant unset;
    EXPECT_EQ(frame->GetProperty(Cy_XString("changekey"), unset), 0);
    EXPECT_EQ(unset.GetTag(), 0);
    EXPECT_EQ(frame->SetProperty(Cy_XString("changekey"), Text("SHIFT+CTRL+TAB")), 0);
    EXPECT_EQ(Read(frame, "changekey"), "CTRL+TAB");
    EXPECT_EQ(Read(frame, "wheelzoomunit"), "20");
    EXPECT_EQ(frame->SetProperty(Cy_XString("wheelzoomunit"), Text("35")), 0);
    EXPECT_EQ(frame->GetZoomUnit(), 35);
    EXPECT_EQ(Read(frame, "openstatus"), "normal");
    EXPECT_EQ(frame->SetProperty(Cy_XString("openstatus"), Text("sideways")), 0);
    EXPECT_EQ(frame->GetOpenStatusMember(), 90);
    EXPECT_EQ(frame->SetProperty(Cy_XString("hideeffect"), Text("fade")), 0);
    EXPECT_EQ(Read(frame, "hideeffect"), "fade");
    EXPECT_EQ(frame->IsNestedFrame(), 0);
}

// Hosted, the title bar is off whatever is set, the status bar keeps what
// it had and the window may not be made resizable.
TEST_F(MainFrameTest, AHostedRunKeepsTheBarsAndTheLoop)
{
    m_global->SetHostMode(1);
    Cy_MainFrame* frame = Make("<MainFrame/>");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SetProperty(Cy_XString("showtitlebar"), Text("true")), 0);
    EXPECT_EQ(Read(frame, "showtitlebar"), "false");
    EXPECT_EQ(frame->SetProperty(Cy_XString("showstatusbar"), Text("true")), 0);
    EXPECT_EQ(Read(frame, "showstatusbar"), "false");
    EXPECT_EQ(frame->SetProperty(Cy_XString("resizable"), Text("false")), 0);
    EXPECT_EQ(frame->SetProperty(Cy_XString("resizable"), Text("true")), 0);
    EXPECT_EQ(Read(frame, "resizable"), "false");

    // Destroying a hosted frame leaves the loop running.
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    m_main->Destroy();
    m_main = nullptr;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    m_global->SetHostMode(0);
}

TEST_F(MainFrameTest, DestroyingTheStandAloneFrameEndsTheLoop)
{
    ASSERT_NE(Make("<MainFrame/>"), nullptr);
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    m_main->Destroy();
    m_main = nullptr;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The wait count nests; the state the wait window carries moves 1 on the
// first Begin, 3 and then 2 on the last End when the window never showed,
// and an End that finds 3 leaves it.
TEST_F(MainFrameTest, WaitCursorCountAndState)
{
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetWaitWindow(), nullptr);
    EXPECT_EQ(frame->GetWaitState(), 0);
    frame->BeginWaitCursor(nullptr, nullptr);
    frame->BeginWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 2);
    EXPECT_EQ(frame->GetWaitState(), 1);
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 1);
    EXPECT_EQ(frame->GetWaitState(), 2);
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 0);
    EXPECT_EQ(frame->GetWaitState(), 2);
    EXPECT_FALSE(frame->GetWaitWindow()->IsVisible());

    frame->BeginWaitCursor(nullptr, nullptr);
    *static_cast<int32_t*>(frame->GetWaitWindow()->GetExtensionSlots()[2]) = 3;
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitState(), 3);
    // More Ends than Begins leave the count at 0.
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 0);
}

// While waiting, keys other than Escape and every mouse message are
// swallowed; afterwards they all pass.
TEST_F(MainFrameTest, WhileWaitingOnlyEscapeGetsThrough)
{
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(frame, nullptr);
    struct Case {
        UINT message;
        WPARAM key;
        int swallowed;
    } cases[] = {
        {0x100, 0x1B, 0}, {0x100, 0x41, 1}, {0x101, 0x41, 1}, {0x108, 0x41, 1}, {0x200, 0, 1},
        {0x201, 0, 1},    {0x20D, 0, 1},    {0x20E, 0, 0},    {0x109, 0x41, 0}, {0x0F, 0, 0},
    };
    frame->BeginWaitCursor(nullptr, nullptr);
    for (const Case& c : cases) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.message = c.message;
        record.wParam = c.key;
        EXPECT_EQ(frame->ProcessPreTranslateMsg(&record), c.swallowed) << std::hex << c.message;
    }
    frame->EndWaitCursor(nullptr, nullptr);
    for (const Case& c : cases) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.message = c.message;
        record.wParam = c.key;
        EXPECT_EQ(frame->ProcessPreTranslateMsg(&record), 0) << std::hex << c.message;
    }
}

// Locked under a modal frame: a "coverform" child, the window disabled by
// reference and every hit test -2 until the unlock.
TEST_F(MainFrameTest, CoverLockUntilUnlock)
{
    Cy_MainFrame* frame = MakeWindowed("<MainFrame/>", Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(frame, nullptr);
    Cy_Window* window = frame->GetFormWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(frame->CoverLock(frame), 0);
    ASSERT_NE(frame->GetCoverForm(), nullptr);
    EXPECT_STREQ(frame->GetCoverForm()->GetName(), "coverform");
    EXPECT_EQ(frame->GetChildObject("coverform"), frame->GetCoverForm());
    EXPECT_FALSE(IsWindowEnabled(window->GetWindowHandle()));
    CY_WINDOW_MESSAGE_ARGUMENT record;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(frame->OnNcHittest(frame->GetComponentCanvas(), info.Get()), 1);
    EXPECT_EQ(record.result, -2);
    EXPECT_EQ(frame->CoverUnlock(), 0);
    EXPECT_EQ(frame->GetCoverForm(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window->GetWindowHandle()));
    record.result = 0;
    (void)frame->OnNcHittest(frame->GetComponentCanvas(), info.Get());
    EXPECT_NE(record.result, -2);
}

}  // namespace

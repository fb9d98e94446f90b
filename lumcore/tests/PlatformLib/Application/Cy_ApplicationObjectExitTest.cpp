// The exit sequence with a platform window, the exit, copy-data and
// duplicate-start events, the extension settings (frame-move outline,
// pointer delays, accessibility history keys) and ReservedMethod.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationEventInfo.h"
#include "lumcore/PlatformLib/Application/Cy_BorderWindow.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CopyDataEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AskedFrame : public Cy_TestMainFrame {
public:
    int CanClose(Cy_Object*) override
    {
        ++asked;
        return answer;
    }
    static inline int answer = 1;
    static inline int asked = 0;
};

// Records every info it is handed and answers as told.
class Listener : public Cy_Object {
public:
    int32_t On(const Cy_Object*, Cy_Object* info)
    {
        infos.emplace_back(info);
        return answer;
    }
    std::vector<Cy_ObjectPtr> infos;
    int32_t answer = 1;
};

// A component that records the accessibility announcements made for it.
class Announced : public Cy_Component {
public:
    explicit Announced(std::vector<std::pair<Announced*, uint32_t>>* log) : m_log(log) {}
    using Cy_Component::NotifyEvent;
    void NotifyEvent(uint32_t event, int) override { m_log->push_back({this, event}); }

private:
    std::vector<std::pair<Announced*, uint32_t>>* m_log;
};

class ApplicationExitTest : public ::testing::Test {
protected:
    TempFolder folder{"lumcore-application-exit"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_TestApplicationClass<AskedFrame>> frameClass =
        new Cy_TestApplicationClass<AskedFrame>("MainFrame");
    Cy_ObjectPtrT<Cy_XmlDoc> document;

    void SetUp() override
    {
        plat::headless::Reset();
        AskedFrame::answer = 1;
        AskedFrame::asked = 0;
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        ASSERT_NE(global->GetPlatformWnd(), nullptr);
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::Reset();
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    void BuildMainFrame()
    {
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject("MainFrame", frameClass.Get()), 1);
        document = ParseXml(R"(<Application><Layout><MainFrame id="main"/></Layout></Application>)");
        Cy_XmlNode node(document->GetRootNode());
        ASSERT_EQ(App().BuildApplication(&node, global.Get(), nullptr), 0);
        ASSERT_NE(App().GetMainFrame(), nullptr);
    }
    Cy_EventObject* Listen(Cy_ApplicationObject::EventSlot slot, Listener* listener)
    {
        Cy_EventObject* event = App().GetEventObject(slot, 1);
        if (event)
            event->AddHandler(listener, CyEventHandler(&Listener::On));
        return event;
    }
    std::string Reserved(const char* name, const char* untouched = "(untouched)")
    {
        Cy_Variant value{Cy_XString(untouched)};
        (void)App().get_reserved(name, value);
        return value.ToString().GetString();
    }
};

TEST_F(ApplicationExitTest, TheMainFrameAndOnBeforeExitCanRefuse)
{
    BuildMainFrame();
    Cy_ObjectPtrT<Listener> before = new Listener();
    Listen(Cy_ApplicationObject::kOnBeforeExit, before.Get());

    AskedFrame::answer = 0;
    EXPECT_EQ(App().ExitApplication(nullptr), 0);
    EXPECT_EQ(AskedFrame::asked, 1);
    EXPECT_EQ(App().IsExiting(), 0);
    ASSERT_EQ(before->infos.size(), 1u);
    EXPECT_NE(dynamic_cast<Cy_ExitEventInfo*>(before->infos[0].Get()), nullptr);

    // A handler answering 0 refuses before any frame is asked.
    before->answer = 0;
    EXPECT_EQ(App().ExitApplication(nullptr), 0);
    EXPECT_EQ(AskedFrame::asked, 1);

    before->answer = 1;
    AskedFrame::answer = 1;
    Cy_Variant result;
    EXPECT_EQ(App().method_exit(nullptr, 0, result), 16);
    EXPECT_EQ(App().IsExiting(), 1);
    EXPECT_EQ(App().ExitApplication(nullptr), 16);  // posted again
}

TEST_F(ApplicationExitTest, OnExitGetsAnExitInfo)
{
    Cy_ObjectPtrT<Listener> listener = new Listener();
    App().FireExitEvent();  // no event yet: nothing
    Listen(Cy_ApplicationObject::kOnExit, listener.Get());
    App().FireExitEvent();
    ASSERT_EQ(listener->infos.size(), 1u);
    EXPECT_NE(dynamic_cast<Cy_ExitEventInfo*>(listener->infos[0].Get()), nullptr);
    ASSERT_EQ(App().SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    App().FireExitEvent();
    EXPECT_EQ(listener->infos.size(), 1u);
}

// Copied data is taken only from a frame of this application.
TEST_F(ApplicationExitTest, CopyDataComesOnlyThroughTheApplicationsFrames)
{
    Cy_ObjectPtrT<Listener> listener = new Listener();
    Listen(Cy_ApplicationObject::kOnCopyData, listener.Get());
    Cy_ObjectPtrT<Cy_FrameBase> own = new Cy_FrameBase();
    own->SetPlatformGlobal(global.Get());
    Cy_ObjectPtrT<RecordingGlobal> stranger = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_FrameBase> foreign = new Cy_FrameBase();
    foreign->SetPlatformGlobal(stranger.Get());

    App().OnCopyData(foreign.Get(), u"x", 1);
    App().OnCopyData(global.Get(), u"x", 1);
    App().OnCopyData(nullptr, u"x", 1);
    EXPECT_TRUE(listener->infos.empty());

    App().OnCopyData(own.Get(), u"h\u00e9llo", 5);
    ASSERT_EQ(listener->infos.size(), 1u);
    auto* info = dynamic_cast<Cy_CopyDataEventInfo*>(listener->infos[0].Get());
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetData().GetString(), "h\xc3\xa9llo");
    EXPECT_EQ(info->GetLength(), 5);
    foreign->SetPlatformGlobal(nullptr);
    own->SetPlatformGlobal(nullptr);
    stranger->OnDestroy();
}

TEST_F(ApplicationExitTest, DuplicateStartGetsItsInfo)
{
    Cy_ObjectPtrT<Listener> listener = new Listener();
    Listen(Cy_ApplicationObject::kOnDuplicateExcution, listener.Get());
    App().FireDuplicateExecutionEvent();
    ASSERT_EQ(listener->infos.size(), 1u);
    auto* info = dynamic_cast<Cy_DuplicateExcutionEventInfo*>(listener->infos[0].Get());
    ASSERT_NE(info, nullptr);
    // Only "arguments" and the object's own members.
    EXPECT_NE(info->FindObjPropInfo("arguments"), nullptr);
    EXPECT_EQ(info->FindObjPropInfo("eventid"), nullptr);
}

TEST_F(ApplicationExitTest, BorderTwiceMakesOneOutline)
{
    int32_t type = -1;
    void* out = nullptr;
    EXPECT_EQ(App().ReservedMethod(1, nullptr, 0, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Reserved("framemovetype"), "default");

    ASSERT_EQ(App().SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("border"))), 0);
    Cy_BorderWindow* first = App().GetBorderWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetWindowHandle(), nullptr);
    ASSERT_EQ(App().SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("border"))), 0);
    EXPECT_EQ(App().GetBorderWindow(), first);
    EXPECT_EQ(App().ReservedMethod(0, &type, 0, nullptr), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(App().ReservedMethod(1, nullptr, 0, &out), 0);
    EXPECT_EQ(out, first);

    // Back to "default" (also for a word outside the table): the window stays.
    for (const char* text : {"default", "sideways"}) {
        ASSERT_EQ(App().SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString(text))), 0);
        EXPECT_EQ(Reserved("framemovetype"), "default");
        EXPECT_EQ(App().GetBorderWindow(), first);
    }
}

// The outline is a thick frame around the window, cut to the outline
// rectangle and to its bounds (both in screen coordinates).
TEST_F(ApplicationExitTest, TheOutlineIsDrawnOnlyInsideItsRectangle)
{
    ASSERT_EQ(App().SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("border"))), 0);
    Cy_BorderWindow* outline = App().GetBorderWindow();
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(::MoveWindow(outline->GetWindowHandle(), 100, 100, 50, 40, FALSE));

    struct Row {
        Cy_Rect outline;
        int x, y;
        bool drawn;
        Cy_Rect bounds = Cy_Rect();
    } rows[] = {
        {Cy_Rect(100, 100, 150, 140), 1, 1, true},     // on the frame
        {Cy_Rect(100, 100, 150, 140), 48, 38, true},   // its far corner
        {Cy_Rect(100, 100, 150, 140), 25, 20, false},  // inside it
        {Cy_Rect(100, 100, 120, 140), 10, 1, true},
        {Cy_Rect(100, 100, 120, 140), 30, 1, false},   // cut off
        {Cy_Rect(100, 100, 150, 140), 48, 38, false, Cy_Rect(0, 0, 130, 130)},  // beyond the bounds
        {Cy_Rect(100, 100, 150, 140), 1, 1, true, Cy_Rect(0, 0, 130, 130)},
        {Cy_Rect(100, 100, 150, 140), 1, 1, false, Cy_Rect(200, 200, 300, 300)},  // no overlap
    };
    constexpr uint32_t kClear = 0x00FFFFFF;
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Painter> painter = new Cy_Painter();
        Cy_WindowImageBitmap& buffer = painter->GetWindowImageBitmap();
        ASSERT_EQ(buffer.Init(50, 40), 1);
        const Cy_Rect all(0, 0, 50, 40);
        ASSERT_EQ(buffer.CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 0), 0), 0);
        outline->SetBorderRect(row.outline);
        outline->SetBoundsRect(row.bounds);
        EXPECT_EQ(outline->OnPaint(*painter), 0);
        const uint32_t pixel = buffer.GetPixels()[row.y * 50 + row.x];
        EXPECT_EQ(pixel != kClear, row.drawn) << row.outline.right << " at " << row.x << "," << row.y;
    }
}

TEST_F(ApplicationExitTest, PointerDelaysReachTheWindows)
{
    EXPECT_EQ(Reserved("mousehovertime"), "500");
    EXPECT_EQ(Reserved("mousepushtime"), "500");
    EXPECT_EQ(Reserved("accessibilityhistorycount"), "5");
    ASSERT_EQ(App().SetProperty(Cy_XString("mousehovertime"), Cy_Variant(Cy_XString("300"))), 0);
    ASSERT_EQ(App().SetProperty(Cy_XString("mousepushtime"), Cy_Variant(int32_t(200))), 0);
    EXPECT_EQ(global->GetMouseHoverTime(), 300);
    EXPECT_EQ(global->GetMousePushTime(), 200);
    EXPECT_EQ(App().GetMouseHoverTime(), 300);
    EXPECT_EQ(Reserved("unknown"), "(untouched)");

    void* out = nullptr;
    for (int code : {2, 4}) {
        EXPECT_EQ(App().ReservedMethod(code, nullptr, 0, &out), 0);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(*static_cast<int32_t*>(out), 3);
    }
}

TEST_F(ApplicationExitTest, HistoryKeysWalkWithinTheHistory)
{
    // Never set: the caller's value stays.
    EXPECT_EQ(Reserved("accessibilityforwardkey"), "(untouched)");
    for (const auto& [name, key] : {std::pair{"accessibilityreplayhotkey", "F5"},
                                    std::pair{"accessibilityforwardkey", "F6"},
                                    std::pair{"accessibilitybackwardkey", "F7"}})
        ASSERT_EQ(App().SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(key))), 0);
    EXPECT_EQ(Reserved("accessibilityforwardkey"), "F6");
    ASSERT_EQ(App().SetProperty(Cy_XString("enableaccessibility"), Cy_Variant(true)), 0);

    std::vector<std::pair<Announced*, uint32_t>> log;
    Cy_ApplicationReserved& cells = App().GetReserved();
    std::vector<Cy_ObjectPtrT<Announced>> entries;
    for (int i = 0; i < 3; ++i) {
        entries.emplace_back(new Announced(&log));
        cells.history.emplace_back(entries.back().Get());
    }
    auto press = [&](int virtualKey) {
        CY_WINMSG_KEY_ARG key;
        key.size = sizeof key;
        key.virtualKey = virtualKey;
        void* out = &log;  // code 5 gives no answer
        EXPECT_EQ(App().ReservedMethod(5, &key, 2, &out), 0);
        EXPECT_EQ(out, &log);
    };
    constexpr int kF5 = 0x74, kF6 = 0x75, kF7 = 0x76;

    cells.historyPosition = 2;
    press(kF6);  // forward at the last of three: nothing
    EXPECT_EQ(cells.historyPosition, 2);
    EXPECT_TRUE(log.empty());
    press(kF7);
    EXPECT_EQ(cells.historyPosition, 1);
    press(kF7);
    press(kF7);  // backward at the first: nothing
    EXPECT_EQ(cells.historyPosition, 0);
    press(kF5);
    press(kF6);
    EXPECT_EQ(cells.historyPosition, 1);
    EXPECT_EQ(log, (std::vector<std::pair<Announced*, uint32_t>>{{entries[1].Get(), 0x8005},
                                                                 {entries[0].Get(), 0x8005},
                                                                 {entries[0].Get(), 0x8005},
                                                                 {entries[1].Get(), 0x8005}}));

    // With accessibility off, or a count other than 2, keys do nothing.
    ASSERT_EQ(App().SetProperty(Cy_XString("enableaccessibility"), Cy_Variant(false)), 0);
    press(kF6);
    EXPECT_EQ(cells.historyPosition, 1);
    ASSERT_EQ(App().SetProperty(Cy_XString("enableaccessibility"), Cy_Variant(true)), 0);
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.virtualKey = kF6;
    EXPECT_EQ(App().ReservedMethod(5, &key, 1, nullptr), 0);
    EXPECT_EQ(cells.historyPosition, 1);
    cells.history.clear();
}

}  // namespace

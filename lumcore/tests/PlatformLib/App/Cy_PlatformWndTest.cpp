// The platform window: which codes it takes and what each handler does to
// its targets, sends from worker threads (and what they answer when the
// window or its global goes away), the object messages from 0x0C00 up,
// and when its destruction ends the message loop.
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"

#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "tests/doubles/Cy_TestPlatformWndTargets.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

class Cy_PlatformWndTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        m_global->SetPlatformWndHost(&m_host);
        m_window = new Cy_PlatformWnd();
        m_window->AddRef();
        m_window->SetOwner(m_global);
        ASSERT_EQ(m_window->Create(0, 0, 0, 0, 0, nullptr), 1);
    }
    void TearDown() override
    {
        // Its destruction would end the loop of the next test.
        m_global->SetHostMode(1);
        m_window->Destroy();
        m_window->Release();
        Pump();
        m_global->SetMainFrame(nullptr);
        m_global->GetFrameList().clear();
        m_global->SetModalWindow(nullptr);
        WindowScene::TearDown();
    }

    // Dispatches a control message on this thread as the window's loop
    // would; answers the handled flag.
    int Dispatch(uint32_t code, std::vector<Cy_Variant>& args, Cy_Variant* result = nullptr)
    {
        CY_WINMSG_CONTROL_ARG record;
        record.size = sizeof(CY_WINMSG_CONTROL_ARG);
        record.code = code;
        record.window = m_window;
        record.hwnd = m_window->GetWindowHandle();
        record.message = Cy_Window::GetControlMessage();
        record.parameter = static_cast<int32_t>(args.size());
        record.arguments = args.empty() ? nullptr : args.data();
        record.resultValue = result;
        int handled = -1;
        EXPECT_EQ(m_window->ProcessMessageMap(&record, handled), 0);
        return handled;
    }

    template <class T, class... A>
    T* Make(A&&... a)
    {
        auto* object = new T(std::forward<A>(a)...);
        m_objects.emplace_back(object);
        return object;
    }

    static Cy_Variant Obj(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObject(object, 0);
        return value;
    }

    // Runs the queue dry; true when WM_QUIT came (it comes last).
    static bool QuitPosted()
    {
        MSG msg{};
        bool quit = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                quit = true;
            else
                DispatchMessageW(&msg);
        }
        return quit;
    }

    Cy_TestLog m_calls;
    Cy_TestPlatformWndHost m_host{&m_calls};
    Cy_PlatformWnd* m_window = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_Object>> m_objects;
};

}  // namespace

TEST_F(Cy_PlatformWndTest, AnswersToItsTypeNames)
{
    EXPECT_STREQ(m_window->GetTypeName(), "PlatformWnd");
    EXPECT_TRUE(m_window->IsInstanceOf("PlatformWnd"));
    EXPECT_TRUE(m_window->IsInstanceOf("Window"));
}

// Codes 0x0B20 to 0x0B24 travel as the "_EX" message, their neighbours as
// the plain one; either way the table handler runs.
TEST_F(Cy_PlatformWndTest, FormAndCallbackCodesTravelAsEx)
{
    const struct {
        uint32_t code;
        bool ex;
    } rows[] = {{0x0B1F, false}, {0x0B20, true}, {0x0B22, true}, {0x0B24, true}, {0x0B25, false}, {0x0B27, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        ASSERT_EQ(m_window->PostWindowMessage(row.code, 0, nullptr, nullptr), 0);
        MSG msg{};
        ASSERT_TRUE(PeekMessageW(&msg, m_window->GetWindowHandle(), 0, 0, PM_NOREMOVE));
        EXPECT_EQ(msg.message, row.ex ? Cy_Window::GetControlMessageEx() : Cy_Window::GetControlMessage());
        Pump();
    }
}

// One row per dispatch: the handled flag and what reached the targets. The
// handled flag stays 1 when a known handler finds nothing to do.
TEST_F(Cy_PlatformWndTest, MessageTable)
{
    auto* item = Make<Cy_TestTransactionItem>("DatasetResourceItem", &m_calls);
    auto* other = Make<Cy_TestTransactionItem>("ResourceItem", &m_calls);
    auto* frame = Make<Cy_TestFrame>("frame", &m_calls);
    auto* outer = Make<Cy_TestFrame>("outer", &m_calls);
    auto* form = Make<Cy_TestForm>("form", &m_calls);
    auto* script = Make<Cy_TestScriptObject>(&m_calls);
    auto* component = Make<Cy_TestForm>("component", &m_calls);
    form->ownerFrame = frame;
    form->outerFrame = outer;
    Cy_Variant bytes(Cy_XString("abc"));
    // The application-level unit of the main frame hears the communication
    // states; its state-3 event logs.
    Cy_ObjectPtrT<Cy_JFunctionObject> heard(new Cy_JFunctionObject(
        frame, [this](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) -> int32_t {
            m_calls.push_back("communication state 3");
            return 0;
        }));
    Cy_ObjectPtrT<Cy_EventObject> stateThree(new Cy_EventObject);
    ASSERT_GE(stateThree->SetHandler(frame, heard.Get()), 0);
    m_global->GetCommProcEventAgent().AddAppTypeCPEUnit(frame)->SetStateEvent(3, stateThree.Get());

    const struct Row {
        const char* what;
        uint32_t code;
        std::vector<Cy_Variant> args;
        int handled;
        Cy_TestLog calls;
    } rows[] = {
        {"transaction end of an item", 0x0B24, {Obj(item)}, 1, {"finish transaction"}},
        {"transaction end of another item", 0x0B24, {Obj(other)}, 1, {}},
        {"transaction end with two arguments", 0x0B24, {Obj(item), Obj(item)}, 1, {}},
        {"chunk", 0x0B25, {bytes, Obj(item)}, 1, {"process chunk 2 abc"}},
        {"chunk of another item", 0x0B25, {bytes, Obj(other)}, 1, {}},
        {"end", 0x0B26, {Cy_Variant(int32_t(4)), Obj(item)}, 1, {"end transaction 2 4"}},
        {"communication", 0x0B27, {Cy_Variant(Cy_XString("key1")), Cy_Variant(int32_t(3))}, 1,
         {"communication state 3"}},
        {"communication with one argument", 0x0B27, {Cy_Variant(Cy_XString("key1"))}, 1, {}},
        {"load form", 0x0B21, {Obj(form)}, 1, {"form: load form by url 0"}},
        {"attach main", 0x0B22, {Obj(form), Cy_Variant()}, 1, {"frame: set main form form"}},
        {"attach main of a non-form", 0x0B22, {Obj(script)}, 1, {}},
        {"delete frame", 0x0B29, {Obj(frame), Obj(outer)}, 1, {"frame: delete frame outer"}},
        {"delete frame of a form", 0x0B29, {Obj(frame), Obj(form)}, 1, {}},
        {"close form", 0x0B30, {Obj(form)}, 1, {"frame: close form form"}},
        {"wait cursor on", 0x0B35, {Obj(form), Cy_Variant(), Cy_Variant(int32_t(1))}, 1, {"outer: begin wait form"}},
        {"wait cursor off, frame given", 0x0B35, {Obj(form), Obj(frame), Cy_Variant(int32_t(0))}, 1,
         {"frame: end wait form"}},
        {"alert", 0x0B36,
         {Cy_Variant(Cy_XString("m")), Cy_Variant(Cy_XString("t")), Cy_Variant(), Cy_Variant(int32_t(1)),
          Cy_Variant(Cy_XString("info"))},
         1, {"dialog 1 m|t|info|0"}},
        {"user confirm without its integer", 0x0B36,
         {Cy_Variant(Cy_XString("m")), Cy_Variant(Cy_XString("t")), Cy_Variant(), Cy_Variant(int32_t(2)),
          Cy_Variant(Cy_XString("x"))},
         1, {}},
        {"make frame window", 0x0B37, {Obj(frame), Cy_Variant(int32_t(1))}, 1, {"frame: make frame window with value"}},
        {"activex class object", 0x0B38, {Obj(script)}, 1, {"call getclassobjfromurl 0"}},
        {"stop double buffering", 0x0B3F, {Obj(script)}, 1, {"call stopdoublebuffering 0"}},
        {"fire event", 0x0F01, {Obj(script), Cy_Variant(int32_t(9))}, 1, {"call fireeventfromsendmessage 1 9"}},
        {"http progress", 0x0F11, {Obj(script), Cy_Variant(int32_t(40))}, 1, {"call httpupprocess 2 self 40"}},
        {"http load", 0x0F12, {Obj(script), Cy_Variant(int32_t(200))}, 1, {"call httpload 2 self 200"}},
        {"frame key message", 0x0B43, {Obj(frame)}, 1, {"frame: message 2883"}},
        {"attach sub", 0x0C0B, {Obj(form), Cy_Variant(Cy_XString("u.xfdl")), Obj(script)}, 1,
         {"form: reload from document u.xfdl with document"}},
        {"attach sub without document", 0x0C0B, {Obj(form), Cy_Variant(Cy_XString("u.xfdl"))}, 1, {}},
        {"copy data", 0x0B3A, {Obj(script), Cy_Variant(Cy_XString("d")), Cy_Variant(int32_t(6))}, 1,
         {"copydata 6"}},
        {"sip without main frame", 0x0B60, {Obj(component), Cy_Variant(int32_t(1))}, 1, {}},
        {"unknown code", 0x0B34, {Obj(script)}, 0, {}},
        {"unknown code just below the object range", 0x0BFF, {Obj(script)}, 0, {}},
        {"object message without arguments", 0x0C05, {}, 0, {}},
        {"object message", 0x0C05, {Obj(script), Cy_Variant(int32_t(8))}, 1, {"object message 3077 1 8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_calls.clear();
        std::vector<Cy_Variant> args = row.args;
        Cy_Variant result;
        EXPECT_EQ(Dispatch(row.code, args, &result), row.handled);
        EXPECT_EQ(m_calls, row.calls);
    }
}

// Results the handlers hand back, and arguments they empty.
TEST_F(Cy_PlatformWndTest, ResultsAndEmptiedArguments)
{
    auto* frame = Make<Cy_TestFrame>("frame", &m_calls);
    auto* outer = Make<Cy_TestFrame>("outer", &m_calls);
    auto* script = Make<Cy_TestScriptObject>(&m_calls);
    script->reply = 31;
    m_host.dialogAnswer = 2;
    const struct {
        uint32_t code;
        std::vector<Cy_Variant> args;
        int32_t result;
    } rows[] = {
        {0x0B36,
         {Cy_Variant(Cy_XString("m")), Cy_Variant(Cy_XString("t")), Cy_Variant(), Cy_Variant(int32_t(0)),
          Cy_Variant(Cy_XString("q"))},
         2},
        {0x0B37, {Obj(frame)}, 77},
        {0x0F01, {Obj(script), Cy_Variant(int32_t(1))}, 31},
        {0x0C07, {Obj(script)}, 31},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        std::vector<Cy_Variant> args = row.args;
        Cy_Variant result;
        Dispatch(row.code, args, &result);
        EXPECT_EQ(result.ToInt32(), row.result);
    }

    std::vector<Cy_Variant> deleteArgs{Obj(frame), Obj(outer)};
    Dispatch(0x0B29, deleteArgs);
    EXPECT_TRUE(deleteArgs[0].IsEmpty());
    EXPECT_TRUE(deleteArgs[1].IsEmpty());
    std::vector<Cy_Variant> closeArgs{Obj(Make<Cy_TestForm>("form", &m_calls))};
    Dispatch(0x0B30, closeArgs);
    EXPECT_TRUE(closeArgs[0].IsEmpty());

    // The copied text arrives as UTF-16.
    std::vector<Cy_Variant> copyArgs{Obj(script), Cy_Variant(Cy_XString("h\xC3\xA9")), Cy_Variant(int32_t(1))};
    Dispatch(0x0B3A, copyArgs);
    EXPECT_EQ(m_host.copiedText, u"h\u00e9");
}

// Without the application layer, handlers that need it do nothing but the
// message is still taken.
TEST_F(Cy_PlatformWndTest, HandlersWithoutApplicationLayerDoNothing)
{
    m_global->SetPlatformWndHost(nullptr);
    auto* script = Make<Cy_TestScriptObject>(&m_calls);
    std::vector<Cy_Variant> communication{Cy_Variant(Cy_XString("k")), Cy_Variant(int32_t(1))};
    EXPECT_EQ(Dispatch(0x0B27, communication), 1);
    std::vector<Cy_Variant> copy{Obj(script), Cy_Variant(Cy_XString("d")), Cy_Variant(int32_t(6))};
    EXPECT_EQ(Dispatch(0x0B3A, copy), 1);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(Cy_PlatformWndTest, WorkerSendReturnsAfterDispatch)
{
    m_host.dialogAnswer = 4;
    std::atomic<bool> returned{false};
    bool returnedBeforeDispatch = true;
    int answer = -2;
    Cy_Variant result;
    std::thread worker([&] {
        Cy_Variant args[5] = {Cy_Variant(Cy_XString("m")), Cy_Variant(Cy_XString("t")), Cy_Variant(),
                              Cy_Variant(int32_t(0)), Cy_Variant(Cy_XString("q"))};
        answer = m_window->SendWindowMessage(0x0B36, 5, args, &result);
        returned = true;
    });
    MSG msg{};
    while (m_calls.empty() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Read before the dispatch: once the handler ran, the worker may
        // return at any moment.
        const bool before = returned.load();
        DispatchMessageW(&msg);
        if (!m_calls.empty())
            returnedBeforeDispatch = before;
    }
    worker.join();
    EXPECT_FALSE(returnedBeforeDispatch);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(result.ToInt32(), 4);
    EXPECT_EQ(m_calls, (Cy_TestLog{"dialog 0 m|t|q|0"}));
}

// A worker blocked in a send wakes with -1 when the window is destroyed
// before its message was handled, and the message never runs.
TEST_F(Cy_PlatformWndTest, WaitingSendFailsWhenTheWindowIsDestroyed)
{
    auto* item = Make<Cy_TestTransactionItem>("DatasetResourceItem", &m_calls);
    std::atomic<int> answer{-2};
    std::thread worker([&] {
        Cy_Variant args[1] = {Obj(item)};
        answer = m_window->SendWindowMessage(0x0B24, 1, args, nullptr);
    });
    HWND hwnd = m_window->GetWindowHandle();
    const UINT control = Cy_Window::GetControlMessageEx();
    MSG msg{};
    while (!PeekMessageW(&msg, hwnd, control, control, PM_NOREMOVE))
        std::this_thread::yield();
    m_window->Destroy();
    worker.join();
    EXPECT_EQ(answer.load(), -1);
    EXPECT_TRUE(m_calls.empty());
}

// Once the global has let go of its window (or is closing), a queued send
// is refused when its turn comes, and so is every later one.
TEST_F(Cy_PlatformWndTest, SendsAreRefusedOnceTheGlobalIsGone)
{
    auto* item = Make<Cy_TestTransactionItem>("DatasetResourceItem", &m_calls);
    std::atomic<int> answer{-2};
    std::thread worker([&] {
        Cy_Variant args[1] = {Obj(item)};
        answer = m_window->SendWindowMessage(0x0B24, 1, args, nullptr);
    });
    HWND hwnd = m_window->GetWindowHandle();
    const UINT control = Cy_Window::GetControlMessageEx();
    MSG msg{};
    while (!PeekMessageW(&msg, hwnd, control, control, PM_NOREMOVE))
        std::this_thread::yield();
    m_window->SetOwner(nullptr);
    while (answer.load() == -2) {
        Pump();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(answer.load(), -1);
    EXPECT_TRUE(m_calls.empty());

    m_window->SetOwner(m_global);
    m_global->Close();
    answer = -2;
    std::thread late([&] { answer = m_window->SendWindowMessage(0x0B27, 0, nullptr, nullptr); });
    while (answer.load() == -2) {
        Pump();
        std::this_thread::yield();
    }
    late.join();
    EXPECT_EQ(answer.load(), -1);
}

// A posted object message keeps its target alive until dispatch, and the
// target survives a handler that drops the posted block's reference.
TEST_F(Cy_PlatformWndTest, ObjectMessageHoldsItsTarget)
{
    bool destroyed = false;
    auto* target = new Cy_TestScriptObject(&m_calls);
    target->destroyedFlag = &destroyed;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(2);
    ASSERT_NE(args, nullptr);
    args[0].SetObject(target, 0);
    args[1] = Cy_Variant(int32_t(3));
    // The handler lets go of the block's reference, the last one there is.
    target->onMessage = [args] { args[0].Clear(); };
    ASSERT_EQ(m_window->PostWindowMessage(0x0C21, 2, args, &Cy_Canvas::ClearPostMessageArgs), 0);
    EXPECT_FALSE(destroyed);
    Pump();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_calls, (Cy_TestLog{"object message 3105 1 3"}));
}

// 0x0B31 without a modal window posts 0x0B32, which exits: with no main
// frame every frame fires its close event.
TEST_F(Cy_PlatformWndTest, ExitDialogWithoutModalWindowExits)
{
    auto* first = Make<Cy_TestFrame>("first", &m_calls);
    auto* second = Make<Cy_TestFrame>("second", &m_calls);
    m_global->GetFrameList() = {first, second};
    ASSERT_EQ(m_window->PostWindowMessage(0x0B31, 0, nullptr, nullptr), 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    DispatchMessageW(&msg);
    // 0x0B31 ran and left 0x0B32 queued.
    ASSERT_TRUE(PeekMessageW(&msg, m_window->GetWindowHandle(), 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(m_calls.empty());
    Pump();
    EXPECT_EQ(m_calls, (Cy_TestLog{"first: close event", "second: close event"}));
}

// With a main frame the exit closes it after the close events and the
// application's onexit.
TEST_F(Cy_PlatformWndTest, ExitAppClosesTheMainFrame)
{
    auto* main = Make<Cy_TestFrame>("main", &m_calls);
    auto* other = Make<Cy_TestFrame>("other", &m_calls);
    m_global->SetMainFrame(main);
    m_global->GetFrameList() = {other};
    std::vector<Cy_Variant> none;
    EXPECT_EQ(Dispatch(0x0B32, none), 1);
    EXPECT_EQ(m_calls, (Cy_TestLog{"main: close event", "other: close event", "onexit", "main: close frame"}));
}

// With a modal window showing a frame, 0x0B31 closes that frame (with the
// object when exactly one came) and does not exit.
TEST_F(Cy_PlatformWndTest, ExitDialogClosesTheModalFrame)
{
    auto* modalFrame = Make<Cy_TestFrame>("modal", &m_calls);
    auto* script = Make<Cy_TestScriptObject>(&m_calls);
    Cy_ObjectPtrT<Cy_ContainerCanvas> root(new Cy_ContainerCanvas());
    root->Create(modalFrame, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    Cy_ObjectPtrT<Cy_Window> modal(new Cy_Window());
    modal->AttachCanvas(root.Get(), 0);
    m_global->SetModalWindow(modal.Get());

    const struct {
        std::vector<Cy_Variant> args;
        const char* call;
    } rows[] = {{{Obj(script)}, "modal: close with object"}, {{}, "modal: close alone"},
                {{Obj(script), Obj(script)}, "modal: close alone"}};
    for (const auto& row : rows) {
        m_calls.clear();
        std::vector<Cy_Variant> args = row.args;
        Dispatch(0x0B31, args);
        Pump();
        EXPECT_EQ(m_calls, (Cy_TestLog{row.call}));
    }
    m_global->SetModalWindow(nullptr);
    modal->DetachCanvas();
    root->AttachObject(nullptr);
}

// Only a run-time platform window of an application that is not hosted
// ends the loop when it goes.
TEST_F(Cy_PlatformWndTest, DestructionQuitsOnlyAStandaloneRuntime)
{
    const struct {
        bool design;
        int32_t hostMode;
        bool quits;
    } rows[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}, {true, 2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hostMode + (row.design ? 10 : 0));
        m_global->SetDesignMode(row.design);
        m_global->SetHostMode(row.hostMode);
        Cy_ObjectPtrT<Cy_PlatformWnd> window(new Cy_PlatformWnd());
        window->SetOwner(m_global);
        ASSERT_EQ(window->Create(0, 0, 0, 0, 0, nullptr), 1);
        window->Destroy();
        EXPECT_EQ(QuitPosted(), row.quits);
    }
    m_global->SetDesignMode(false);
}

// Going to the URL the form shows builds a new form in the same frame,
// hands it the argument object's variables, destroys the old form and
// attaches the new one to its frame.
TEST_F(Cy_PlatformWndTest, GoUrlReplacesTheBaseForm)
{
    auto* frame = Make<Cy_TestFrame>("frame", &m_calls);
    auto* form = Make<Cy_TestForm>("old", &m_calls);
    form->url = "a.xfdl";
    form->ownerFrame = frame;
    m_host.baseForm = form;
    Cy_TestForm* created = nullptr;
    m_host.makeForm = [&] {
        created = Make<Cy_TestForm>("new", &m_calls);
        return created;
    };
    auto* extra = Make<Cy_JObjectObject>();
    extra->SetProperty(Cy_XString("p"), Cy_Variant(int32_t(1)));

    std::vector<Cy_Variant> args{Obj(form), Cy_Variant(Cy_XString("a.xfdl")), Obj(extra)};
    EXPECT_EQ(Dispatch(0x0B20, args), 1);
    EXPECT_TRUE(args[0].IsEmpty());
    EXPECT_TRUE(args[1].IsEmpty());
    Pump();
    EXPECT_EQ(m_calls, (Cy_TestLog{"resolve a.xfdl against 'a.xfdl'", "create http://h/a.xfdl",
                                   "new: set owner frame", "new: load url a.xfdl 010", "new: set owner frame",
                                   "new: add variable p=1", "old: destroy", "replace base form",
                                   "new: load completed a.xfdl", "frame: set main form new"}));
    EXPECT_EQ(m_host.baseForm, created);
}

// The old form stays when the new one fails to load or none can be made;
// a form that is no base form is not replaced.
TEST_F(Cy_PlatformWndTest, GoUrlKeepsTheOldFormOnFailure)
{
    auto* form = Make<Cy_TestForm>("old", &m_calls);
    auto* stranger = Make<Cy_TestForm>("stranger", &m_calls);
    m_host.baseForm = form;
    const struct {
        const char* what;
        Cy_TestForm* target;
        int32_t loadAnswer;
        bool makes;
        Cy_TestLog calls;
    } rows[] = {
        {"load fails", form, -1, true,
         {"resolve b.xfdl against ''", "create http://h/b.xfdl", "new: load url b.xfdl 010"}},
        {"no class", form, 0, false, {"resolve b.xfdl against ''", "create http://h/b.xfdl"}},
        {"no base form", stranger, 0, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_calls.clear();
        m_host.makeForm = nullptr;
        if (row.makes) {
            m_host.makeForm = [&] {
                auto* made = Make<Cy_TestForm>("new", &m_calls);
                made->loadAnswer = row.loadAnswer;
                return made;
            };
        }
        std::vector<Cy_Variant> args{Obj(row.target), Cy_Variant(Cy_XString("b.xfdl"))};
        Dispatch(0x0B20, args);
        Pump();
        EXPECT_EQ(m_calls, row.calls);
        EXPECT_EQ(m_host.baseForm, form);
    }
}

// The tray's notifications are plain window messages; each tray object of
// the application gets them.
TEST_F(Cy_PlatformWndTest, TrayNotificationsReachEveryTray)
{
    auto* first = Make<Cy_TestFrame>("tray1", &m_calls);
    auto* second = Make<Cy_TestFrame>("tray2", &m_calls);
    m_host.trays = {first, second};
    PostMessageW(m_window->GetWindowHandle(), 0x0B33, 1, 0x0202);
    Pump();
    EXPECT_EQ(m_calls, (Cy_TestLog{"tray1: message 2867", "tray2: message 2867"}));
}

// A second start of the host brings the application forward: frames are
// activated without a main frame, and onduplicateexcution fires.
TEST_F(Cy_PlatformWndTest, SecondStartActivatesTheApplication)
{
    auto* frame = Make<Cy_TestFrame>("frame", &m_calls);
    m_global->GetFrameList() = {frame};
    m_host.registerMessage = RegisterWindowMessageW(u"test second start");
    PostMessageW(m_window->GetWindowHandle(), m_host.registerMessage, 0, 0);
    Pump();
    EXPECT_EQ(m_calls, (Cy_TestLog{"frame: activate", "onduplicateexcution"}));
}

// The runtime window: class and creation, handle lookup, the message
// channel (posts, sends, dispatch, drain, parameter counting), the
// window's engine codes and the ends of the message loops.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumengine/window/Cy_WindowNodeNotify.h"
#include "lumv8base/text/Cy_XStrHeap.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Exercises the runtime window against the platform's message queue, mostly by posting an engine
// code, pumping the thread and checking what changed. Reference counts are the main evidence: a
// queued record holds its parameters and target until it is dispatched, drained or refused, and
// the counts must then be back where they began. Windows come from MakeEngineWindow and usually
// end in Close, while tests that destroy the native window themselves only release the object. The
// script and scene hooks are shared by the process, so TearDown empties them before the next test
// can run into a stale one.
class Cy_WindowTest : public testwin::HeadlessWindows {
protected:
    void TearDown() override
    {
        CyScriptHooks() = {};
        CyWindowSceneHooks() = {};
        testwin::HeadlessWindows::TearDown();
    }
};

// Dispatches every waiting message of the thread.
void Pump()
{
    // The null handle takes messages for all windows of the thread. Messages posted during a
    // dispatch are picked up by the same loop, so a chain such as 0xC01 posting 0xD01 finishes
    // within one call.
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// A window that records the codes reaching its own message procedure.
struct RecordingWindow : Cy_Window {
    // Codes in the order they arrived, noted before the normal handling runs.
    std::vector<uint32_t> codes;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        codes.push_back(code);
        return Cy_Window::WindowMessageProc(code, p1, p2);
    }
};

// Stands in as the receiver of a record. It notes the code and the first parameter's value, then
// lets the base class handle the message; its own reference count shows whether a record still
// holds it.
struct RecordingTarget : Cy_WndMsgTarget {
    std::atomic<int> calls{0};
    uint32_t lastCode = 0;
    intptr_t lastValue = 0;
    int WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        ++calls;
        lastCode = code;
        lastValue = p1.value;
        Cy_WndMsgTarget::WindowMessageProc(code, p1, p2);
        return 7;  // never reaches the sender
    }
};

// The caller owns one reference and gives it back through Close, or through Release where the
// native window is already gone. The default is a visible popup of 64 x 32.
Cy_Window* MakeEngineWindow(int withPainter, unsigned long style = WS_POPUP | WS_VISIBLE, int w = 64, int h = 32)
{
    auto* window = testwin::Held(new Cy_Window);
    EXPECT_EQ(window->Create(style, 0, 0, w, h, nullptr, withPainter), 1);
    return window;
}

// The order matters: messages left by the destroy are dispatched while the object still exists,
// and only then is the reference given up. The pump also runs messages waiting for other windows
// of the thread.
void Close(Cy_Window* window)
{
    window->Destroy();
    Pump();
    window->Release();
}

TEST_F(Cy_WindowTest, ClassAndLongsMarkAnEngineWindow)
{
    Cy_Window* window = MakeEngineWindow(0);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(GetClassInfoExW(nullptr, u"CyLumetraWClass13", &wc));
    EXPECT_EQ(wc.cbWndExtra, 16);
    EXPECT_EQ(wc.style, UINT(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    // The first long of the window's extra bytes carries the marker by which GetWindowObject tells
    // an engine window from a foreign one.
    EXPECT_EQ(uint32_t(GetWindowLongW(window->hwnd, 0)), 0x20140903u);
    EXPECT_EQ(Cy_Window::GetWindowObject(window->hwnd), window);
    EXPECT_EQ(Cy_Window::EngineMessageId(), RegisterWindowMessageW(u"WM_ZOVERUZEDO14_CONTROL_MESSAGE"));

    // No object behind a null handle, a foreign window, a changed marker,
    // or a window that is gone.
    HWND plain = testwin::MakeWindow(0, 0, 10, 10);
    EXPECT_EQ(Cy_Window::GetWindowObject(nullptr), nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(plain), nullptr);
    // One off the real marker is enough to make the lookup refuse, though the object is still
    // there.
    SetWindowLongW(window->hwnd, 0, 0x20140904);
    EXPECT_EQ(Cy_Window::GetWindowObject(window->hwnd), nullptr);
    // The marker goes back before Close, so that the window can be found by its handle while it is
    // torn down.
    SetWindowLongW(window->hwnd, 0, LONG(Cy_Window::kMarker));
    DestroyWindow(plain);
    EXPECT_EQ(Cy_Window::GetWindowObject(plain), nullptr);
    Close(window);
}

TEST_F(Cy_WindowTest, WithoutPainterThereIsNoBufferAndNoSceneSize)
{
    // The expected scene rectangle starts at 0, so its right and bottom serve as width and height
    // in the checks below.
    struct Row { int withPainter; bool painter; Cy_Rect scene; };
    for (Row row : {Row{0, false, {0, 0, 0, 0}}, Row{1, true, {0, 0, 64, 32}}}) {
        Cy_Window* window = MakeEngineWindow(row.withPainter);
        EXPECT_EQ(window->painter != nullptr, row.painter);
        EXPECT_EQ(window->backBuffer.HasBits(), row.painter);
        const Cy_Rect scene = window->scene.GetSceneRect();
        EXPECT_EQ(scene.right - scene.left, row.scene.right);
        EXPECT_EQ(scene.bottom - scene.top, row.scene.bottom);
        // The window rectangle does not depend on the painter: it is 64 wide in both rows.
        EXPECT_EQ(window->windowRect.right, 64);
        Close(window);
    }
}

TEST_F(Cy_WindowTest, StyleBitsSetTheFlags)
{
    auto* child = testwin::Held(new Cy_Window);
    Cy_Window* parent = MakeEngineWindow(0);
    ASSERT_EQ(child->Create(WS_POPUP | Cy_Window::kStyleSubPopup | Cy_Window::kStyleNoActivate | Cy_Window::kStyleLayered,
                            5, 6, 20, 10, parent->hwnd, 0),
              1);
    EXPECT_EQ(child->subPopup, 1);
    EXPECT_EQ(child->activatable, 0);
    EXPECT_EQ(child->layered, 1);
    EXPECT_NE(GetWindowLongW(child->hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_NE(GetWindowLongW(child->hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE, 0);
    EXPECT_EQ(child->windowRect.left, 5);
    // The rectangle is kept as edges, not as a size: top 6 plus height 10 gives bottom 16.
    EXPECT_EQ(child->windowRect.bottom, 16);
    ASSERT_EQ(parent->childWindows.size(), 1u);
    EXPECT_EQ(child->GetRootWindow(), parent);
    // The child closes first, and its end must take it out of the parent's list, which would
    // otherwise keep a pointer to a released window.
    Close(child);
    EXPECT_TRUE(parent->childWindows.empty());
    Close(parent);
}

TEST_F(Cy_WindowTest, PostOnAClosingWindowIsRefusedAndTakesNoReference)
{
    Cy_Window* window = MakeEngineWindow(0);
    auto* target = testwin::Held(new RecordingTarget);
    window->closing = 1;
    // The target is passed twice, as parameter and as receiver, so a count still at 1 shows that
    // neither use kept a reference.
    EXPECT_EQ(window->PostWindowMessage(0x123, Cy_WndMsgParam::Object(target), {}, target), -1);
    EXPECT_EQ(target->GetRefCount(), 1);
    MSG msg{};
    // The peek is limited to the engine's message id and removes nothing; it shows that the
    // refused post left no record in the queue.
    EXPECT_FALSE(PeekMessageW(&msg, window->hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_NOREMOVE));
    target->Release();
    // The mark was set by hand, so it is taken off again before the real close.
    window->closing = 0;
    Close(window);
}

TEST_F(Cy_WindowTest, SameThreadSendRunsAtOnceAndAnswersZero)
{
    Cy_Window* window = MakeEngineWindow(0);
    auto* target = testwin::Held(new RecordingTarget);
    // The handler returns 7, but the sender gets 0: the answer says that the send went through,
    // not what the handler returned.
    EXPECT_EQ(window->SendWindowMessage(0x42, Cy_WndMsgParam::Integer(9), {}, target), 0);
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->lastValue, 9);
    EXPECT_EQ(target->GetRefCount(), 1);  // the record let go
    target->Release();
    Close(window);
}

TEST_F(Cy_WindowTest, CrossThreadSendToAWindowDestroyedBeforeDispatchIsWoken)
{
    Cy_Window* window = MakeEngineWindow(0);
    auto* target = testwin::Held(new RecordingTarget);
    // -2 is neither the 0 of a completed send nor the -1 of a refused one, so an answer never
    // written would show.
    std::atomic<int> answer{-2};
    std::thread sender([&] { answer = window->SendWindowMessage(0x42, {}, {}, target); });
    MSG msg{};
    // Waits until the other thread's record is queued, but leaves it there. Removing or
    // dispatching it would miss the case under test, a window destroyed with the send still
    // waiting.
    while (!PeekMessageW(&msg, window->hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_NOREMOVE))
        std::this_thread::yield();
    DestroyWindow(window->hwnd);  // OnDestroy drains the queue
    sender.join();
    // The drain wakes the sender with the usual 0 although the target was never called, so 0 does
    // not prove delivery.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(target->calls, 0);
    EXPECT_EQ(target->GetRefCount(), 1);
    target->Release();
    // Only the reference is left to give back, as the native window was destroyed above.
    window->Release();
}

TEST_F(Cy_WindowTest, CrossThreadSendWaitsForTheDispatch)
{
    Cy_Window* window = MakeEngineWindow(0);
    auto* target = testwin::Held(new RecordingTarget);
    std::atomic<int> answer{-2};
    std::thread sender([&] { answer = window->SendWindowMessage(0x43, Cy_WndMsgParam::Integer(5), {}, target); });
    // The handler runs on this thread, the window's own, so this thread must pump until the call
    // has happened. Joining first would leave both threads waiting for each other.
    while (target->calls == 0)
        Pump();
    sender.join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(target->lastCode, 0x43u);
    EXPECT_EQ(target->GetRefCount(), 1);
    target->Release();
    Close(window);
}

TEST_F(Cy_WindowTest, SystemMessageFromAnotherThreadReturnsOnceHandled)
{
    Cy_Window* window = MakeEngineWindow(0);
    EXPECT_EQ(window->SendSystemMessage(WM_ERASEBKGND, 0, 0), 1);  // own thread: at once
    std::atomic<intptr_t> answer{-2};
    std::thread sender([&] { answer = window->SendSystemMessage(WM_ERASEBKGND, 0, 0); });
    // The sender returns only when this thread has handled the message, so the loop pumps until
    // the answer is written and joins after that.
    while (answer == -2)
        Pump();
    sender.join();
    EXPECT_EQ(answer, 1);
    Close(window);
}

TEST_F(Cy_WindowTest, ARecordWithATargetSkipsTheWindow)
{
    // MakeEngineWindow would build a plain Cy_Window, so the recording one is created here by
    // hand.
    auto* window = testwin::Held(new RecordingWindow);
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 0), 1);
    auto* target = testwin::Held(new RecordingTarget);
    ASSERT_EQ(window->PostWindowMessage(0x500, {}, {}, target), 0);
    ASSERT_EQ(window->PostWindowMessage(0x501, {}, {}), 0);
    Pump();
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->lastCode, 0x500u);
    // Compares the whole list: 0x500 went to its target and must not appear, while 0x501, which
    // has no target, falls to the window.
    EXPECT_EQ(window->codes, (std::vector<uint32_t>{0x501}));
    target->Release();
    Close(window);
}

TEST_F(Cy_WindowTest, ParametersCountTheirValuesAndUnknownCodesReleaseThem)
{
    Cy_Window* window = MakeEngineWindow(0);
    Cy_XString text(u"payload");
    const Cy_XStrHeap* heap = text.GetHeap();
    ASSERT_NE(heap, nullptr);
    auto* object = testwin::Held(new RecordingTarget);
    {
        // The text's heap starts with the one reference of the string itself. This parameter makes
        // it 2, and the copy below makes it 3.
        Cy_WndMsgParam a = Cy_WndMsgParam::Text(text.GetString());
        Cy_WndMsgParam b = a;
        EXPECT_EQ(heap->GetRefCount(), 3);
        // Assignment lets go of the old value before or after taking the new one, but in the end
        // the text is down to 2 and the object up to 2.
        b = Cy_WndMsgParam::Object(object);
        EXPECT_EQ(heap->GetRefCount(), 2);
        EXPECT_EQ(object->GetRefCount(), 2);
        // Reset gives the reference back and leaves the parameter empty, so the text is down to 1,
        // the string's own.
        a.Reset();
        EXPECT_EQ(a.kind, 0u);
        EXPECT_EQ(a.value, 0);
        // The queued record takes its own references: the text goes to 2, and the object to 3 for
        // the test, b and the record. The temporary parameter is gone by the time the counts are
        // read.
        ASSERT_EQ(window->PostWindowMessage(0x7777, Cy_WndMsgParam::Text(text.GetString()), b), 0);
        EXPECT_EQ(heap->GetRefCount(), 2);
        EXPECT_EQ(object->GetRefCount(), 3);
    }
    Pump();
    // No handler knows 0x7777, so only the end of the record itself can have released the values.
    EXPECT_EQ(heap->GetRefCount(), 1);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->Release();
    Close(window);
}

TEST_F(Cy_WindowTest, EngineCodes)
{
    Cy_Window* window = MakeEngineWindow(0);
    Cy_Window* other = MakeEngineWindow(0);

    // 0x701 clears the refresh mark.
    window->refreshPending = 1;
    ASSERT_EQ(window->PostWindowMessage(0x701, {}, {}), 0);
    Pump();
    EXPECT_EQ(window->refreshPending.load(), 0);

    // 0xD0C moves and sizes the named window; the rectangle is freed.
    auto* rect = static_cast<Cy_Rect*>(CyMemAlloc(sizeof(Cy_Rect)));
    *rect = {10, 20, 50, 60};
    // The record goes to one window and names another by its handle. The rectangle travels as a
    // bare number and is not counted, so the receiver has to free it, and the test must not touch
    // it after the post.
    ASSERT_EQ(window->PostWindowMessage(0xD0C, Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(other->hwnd)),
                                        Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(rect))),
              0);
    Pump();
    RECT r{};
    GetWindowRect(other->hwnd, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(r.bottom, 60);

    // 0xD0D sets (and with 0 removes) the region.
    HRGN region = CreateRectRgn(0, 0, 5, 5);
    ASSERT_EQ(window->PostWindowMessage(0xD0D, Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(other->hwnd)),
                                        Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(region))),
              0);
    Pump();
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    // The region belongs to the window once it is set, so only the probe is deleted here.
    EXPECT_EQ(GetWindowRgn(other->hwnd, probe), SIMPLEREGION);
    DeleteObject(probe);

    // 0x704 posts WM_SETCURSOR with HTCLIENT.
    ASSERT_EQ(window->PostWindowMessage(0x704, {}, {}), 0);
    MSG msg{};
    // Takes and dispatches just the engine record. Pump would also remove the WM_SETCURSOR that
    // this dispatch posts, and nothing would be left to look at.
    ASSERT_TRUE(PeekMessageW(&msg, window->hwnd, 0, 0, PM_REMOVE));
    DispatchMessageW(&msg);
    ASSERT_TRUE(PeekMessageW(&msg, window->hwnd, WM_SETCURSOR, WM_SETCURSOR, PM_REMOVE));
    EXPECT_EQ(msg.wParam, reinterpret_cast<WPARAM>(window->hwnd));
    EXPECT_EQ(msg.lParam, LPARAM(HTCLIENT));

    // 0xC01 closes the window it names; the close posts 0xD01, which
    // destroys it.
    ASSERT_EQ(window->PostWindowMessage(0xC01, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Object(other)), 0);
    Pump();
    EXPECT_FALSE(IsWindow(other->hwnd));
    EXPECT_EQ(other->eventTable, nullptr);
    // The queued close has already destroyed the native window, so Close is not used here.
    other->Release();
    Close(window);
}

TEST_F(Cy_WindowTest, CreateCallbackRunsOnceWithTheHandleNumber)
{
    // Static because the hooks are lambdas without captures, which can reach only such variables.
    // They are cleared at the start, as they outlive a single run of the test.
    static std::vector<intptr_t> calls;
    static int disposed;
    calls.clear();
    disposed = 0;
    CyScriptHooks().call = [](Cy_ScriptFunction fn, int argc, const intptr_t* argv) -> intptr_t {
        // Each call adds three numbers: the function, the argument count and the second argument,
        // which is the handle number.
        calls.push_back(reinterpret_cast<intptr_t>(fn));
        calls.push_back(argc);
        calls.push_back(argv[1]);
        return 0;
    };
    CyScriptHooks().dispose = [](Cy_ScriptFunction) { ++disposed; };
    Cy_Window* window = MakeEngineWindow(0);
    window->createCallback = reinterpret_cast<Cy_ScriptFunction>(0x1234);
    // The same code is posted twice. The first clears and disposes the callback, so the second
    // finds none; a repeated call would leave six numbers in the list instead of three.
    ASSERT_EQ(window->PostWindowMessage(0xC00, Cy_WndMsgParam::Integer(17), Cy_WndMsgParam::Object(window)), 0);
    ASSERT_EQ(window->PostWindowMessage(0xC00, Cy_WndMsgParam::Integer(17), Cy_WndMsgParam::Object(window)), 0);
    Pump();
    EXPECT_EQ(calls, (std::vector<intptr_t>{0x1234, 2, 17}));
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(window->createCallback, nullptr);
    Close(window);
}

TEST_F(Cy_WindowTest, NodeNotificationNamesTheNodeByHandle)
{
    static std::vector<intptr_t> seen;
    seen.clear();
    CyWindowSceneHooks().notifyNode = [](Cy_Window*, intptr_t handle, intptr_t event, intptr_t arg) {
        if (handle != 5)
            return false;  // that node is gone
        seen.insert(seen.end(), {handle, event, arg});
        return true;
    };
    Cy_Window* window = MakeEngineWindow(0);
    for (intptr_t handle : {5, 6}) {
        // The block carries the event in its first slot and the argument in its second. It is sent
        // as a bare number, so the receiving window must free it, also when the hook reports the
        // node as gone.
        auto* block = static_cast<intptr_t*>(CyMemAlloc(2 * sizeof(intptr_t)));
        block[0] = 3;
        block[1] = 4;
        ASSERT_EQ(window->PostWindowMessage(0x703, Cy_WndMsgParam::Integer(handle),
                                            Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(block))),
                  0);
    }
    Pump();  // both blocks freed (the leak checker holds us to it)
    // Only handle 5 was accepted. Handle 6 returned false before anything was noted.
    EXPECT_EQ(seen, (std::vector<intptr_t>{5, 3, 4}));

    // 0x700 hands the signed client point packed in p2 to the hover pass.
    CyWindowSceneHooks().hoverAt = [](Cy_Window*, int x, int y) { seen.insert(seen.end(), {x, y}); };
    seen.clear();
    // The low word is x and the high word y, both signed 16-bit: 0xFFFB reads as -5, not 65531,
    // and 40 << 16 gives 40.
    ASSERT_EQ(window->PostWindowMessage(0x700, Cy_WndMsgParam::Integer(1), Cy_WndMsgParam::Integer((40 << 16) | 0xFFFB)), 0);
    Pump();
    EXPECT_EQ(seen, (std::vector<intptr_t>{-5, 40}));
    Close(window);
}

TEST_F(Cy_WindowTest, MainWindowEndsTheLoopAModalOneOnlyItsOwn)
{
    // The modal window's quit names its owner, whose modal loop it ends.
    struct Row { int mainWindow; int modal; bool threadQuit; bool ownerQuit; };
    // A modal window sends a quit to its owner, a plain one sends none, and the main window,
    // created here without a parent, ends the thread's loop.
    for (Row row : {Row{0, 1, false, true}, Row{0, 0, false, false}, Row{1, 0, true, false}}) {
        Cy_Window* owner = MakeEngineWindow(0);
        auto* window = testwin::Held(new Cy_Window);
        ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, row.mainWindow ? nullptr : owner->hwnd, 0), 1);
        // The flags are set after Create, as the destroy below is what reads them.
        window->mainWindow = row.mainWindow;
        window->modal = row.modal;
        DestroyWindow(window->hwnd);
        MSG msg{};
        bool threadQuit = false, ownerQuit = false;
        // A thread quit stays pending once seen; one look is enough.
        for (int i = 0; i < 64 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            if (msg.message == WM_QUIT) {
                (msg.hwnd == owner->hwnd ? ownerQuit : threadQuit) = true;
                // The handle in the message tells the two quits apart: the owner's marks a modal
                // end, and any other counts as a quit of the thread.
                break;
            }
        EXPECT_EQ(threadQuit, row.threadQuit) << row.mainWindow << row.modal;
        EXPECT_EQ(ownerQuit, row.ownerQuit) << row.mainWindow << row.modal;
        window->Release();
        Close(owner);
    }
}

TEST_F(Cy_WindowTest, ReleasedWhileOpenTearsDownOnceAndDestroysTheNativeWindow)
{
    Cy_Window* window = MakeEngineWindow(0);
    // The handle is copied first, because the object is gone after the release and may not be
    // read.
    HWND hwnd = window->hwnd;
    window->Release();  // the last reference, nothing closed before
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Cy_Window::GetWindowObject(hwnd), nullptr);
}

TEST_F(Cy_WindowTest, APainterlessWindowsQueuedRefreshGoesBeforeIt)
{
    // No pre-render loop runs here: the tick's refresh stays queued.
    Cy_Window* window = MakeEngineWindow(0);
    const uint32_t id = window->SetTimer(1000, nullptr);
    // Calls the timer's procedure directly rather than waiting a second for the tick.
    Cy_Window::TimerProc(window->hwnd, 0, id, 0);
    // The one reference counted here is held by the refresh command waiting in the queue.
    ASSERT_EQ(CySGReceiverRefs(window), 1);
    window->AddRef();  // the count lives on the object: keep it to read it
    Close(window);
    EXPECT_EQ(CySGReceiverRefs(window), 0);  // purged, not left to a later loop
    window->Release();
}

TEST_F(Cy_WindowTest, HandleMapLetsGoOnDestroyAfterTheDrain)
{
    Cy_Window* window = MakeEngineWindow(0);
    // The map takes a reference of its own, so the count is 2. A second insert under the same
    // number fails and must not add another.
    ASSERT_TRUE(Cy_WindowHandleManager::Insert(41, window));
    EXPECT_FALSE(Cy_WindowHandleManager::Insert(41, window));
    EXPECT_EQ(Cy_WindowHandleManager::Find(41), window);
    EXPECT_EQ(window->GetRefCount(), 2);
    window->Release();  // the map holds the only reference now
    // The record's parameter holds the window as well, so the object outlives the drain and goes
    // only with the map's reference.
    ASSERT_EQ(window->PostWindowMessage(0x600, Cy_WndMsgParam::Object(window), {}), 0);
    HWND hwnd = window->hwnd;
    DestroyWindow(hwnd);  // drains the record, then the map's reference goes
    EXPECT_EQ(Cy_WindowHandleManager::Find(41), nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(hwnd), nullptr);
}

TEST_F(Cy_WindowTest, AWindowStillInTheMapGoesWithTheMapsEnd)
{
    // What the map's teardown at process exit does to a window never
    // destroyed: its end looks the map up and removes itself.
    Cy_Window* window = MakeEngineWindow(0);
    ASSERT_TRUE(Cy_WindowHandleManager::Insert(43, window));
    // From here the map alone keeps the window alive, so clearing it runs the window's whole
    // teardown from inside the map.
    window->Release();
    HWND hwnd = window->hwnd;
    Cy_WindowHandleManager::s_WindowHandleMap.Clear();
    EXPECT_EQ(Cy_WindowHandleManager::Find(43), nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(hwnd), nullptr);
    // The window removes itself while the map is being cleared; the count must still end at 0.
    EXPECT_EQ(Cy_WindowHandleManager::s_WindowHandleMap.Count(), 0);
}

TEST_F(Cy_WindowTest, AWindowStillInTheMapAtExitEndsCleanly)
{
    // The same at a real exit, with every static torn down in its order.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a process of its own, and the test passes only if that process ends with
    // code 0. A crash while the statics are torn down would change that code.
    EXPECT_EXIT(
        {
            Cy_Window* window = MakeEngineWindow(0);
            Cy_WindowHandleManager::Insert(44, window);
            window->Release();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Cy_WindowTest, WmCloseWithAHandleNumberClosesThroughTheQueue)
{
    Cy_Window* window = MakeEngineWindow(0);
    // The handle number is what sends WM_CLOSE through the queue as 0xC01 instead of closing at
    // once.
    ASSERT_TRUE(Cy_WindowHandleManager::Insert(77, window));
    window->Release();
    // The handle is read before the pump, which ends the map's reference and with it the object.
    HWND hwnd = window->hwnd;
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(hwnd));  // 0xC01 is queued, nothing closed yet
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Cy_WindowHandleManager::Find(77), nullptr);
}

TEST_F(Cy_WindowTest, PostRenderedInvalidatesAndPostsTheRenderedCode)
{
    Cy_Window* window = MakeEngineWindow(0, WS_POPUP | WS_VISIBLE, 100, 50);
    // Clears the area left to paint since creation, so that the single rectangle found below comes
    // from the call under test.
    ValidateRect(window->hwnd, nullptr);
    EXPECT_EQ(CyPainterPostRendered(nullptr, window, Cy_Rect{10, 20, 30, 40}), 0);
    RECT rects[plat::kUpdateRects];
    ASSERT_EQ(plat::GetUpdateRects(window->hwnd, rects, plat::kUpdateRects), 1);
    EXPECT_EQ(rects[0].left, 10);
    EXPECT_EQ(rects[0].bottom, 40);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, window->hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_REMOVE));
    // Taking the record out of the message makes the test its owner, which is why it is deleted by
    // hand after the checks.
    CY_WNDMSG_RECORD* record = Cy_Window::TakeEngineMessage(msg.lParam);
    EXPECT_EQ(record->code, 0x701u);
    EXPECT_EQ(record->first.kind, Cy_WndMsgParam::kInteger);
    // No target means that the window itself handles the code, and no completion means that no
    // sender waits for it.
    EXPECT_EQ(record->target, nullptr);
    EXPECT_EQ(record->completion, nullptr);
    delete record;
    // One rendered rectangle must post exactly one record.
    EXPECT_FALSE(PeekMessageW(&msg, window->hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_REMOVE));
    Close(window);
}

TEST_F(Cy_WindowTest, AWindowNeverCreatedDrainsNoOtherWindowsRecords)
{
    Cy_Window* other = MakeEngineWindow(0);
    auto* target = testwin::Held(new RecordingTarget);
    ASSERT_EQ(other->PostWindowMessage(0x610, {}, {}, target), 0);
    {
        Cy_Window unmade;  // its teardown must leave the queue alone
        // Nor does it take records: no window would ever dispatch them.
        EXPECT_EQ(unmade.PostWindowMessage(0x611, Cy_WndMsgParam::Object(target), {}, target), -1);
        EXPECT_EQ(unmade.SendWindowMessage(0x612, {}, {}, target), -1);
        EXPECT_EQ(target->GetRefCount(), 2);  // ours and the queued record's
    }
    Pump();
    // The record queued for the other window survived the unmade window's teardown and arrives
    // once; the refused post and send add no calls.
    EXPECT_EQ(target->calls, 1);
    target->Release();
    Close(other);
}

TEST_F(Cy_WindowTest, PostToAWindowThatIsGoneKeepsNothing)
{
    Cy_Window window;
    // The handle is set by hand and then destroyed, which leaves a handle that is not null but
    // names no window. This differs from the window never created, whose handle was never set.
    window.hwnd = testwin::MakeWindow(0, 0, 10, 10);
    DestroyWindow(window.hwnd);
    auto* object = testwin::Held(new RecordingTarget);
    // The post fails only at the queue, so the reference taken for the record must be given back
    // on the way out.
    EXPECT_EQ(window.PostWindowMessage(0x123, Cy_WndMsgParam::Object(object), {}), -1);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->Release();
    EXPECT_EQ(window.Invalidate(Cy_Rect{0, 0, 5, 5}), -1);
}

}  // namespace
}  // namespace lumrt

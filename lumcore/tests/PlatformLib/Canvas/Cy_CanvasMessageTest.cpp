// Canvas messages, focus and capture: the message-map dispatcher and its
// bubbling, control messages through the root window, the focus change
// with its notifications along both canvas chains, capture and its
// hand-back to a capturing dialog, the caret queries, and what a canvas
// going away takes with it. Windows run on the headless back end.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using CanvasPtr = Cy_ObjectPtrT<Cy_Canvas>;
using ContainerPtr = Cy_ObjectPtrT<Cy_ContainerCanvas>;
using ComponentPtr = Cy_ObjectPtrT<Cy_TestComponent>;

// A canvas class with message maps: rows at both ends of the code range in
// the first map, and a second-map row for 1280 whose answer the test sets.
class MappedCanvas : public Cy_Canvas {
public:
    int32_t Notify(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
    {
        heard.push_back(info->GetMessageArgument()->code);
        lastTarget = target;
        return 99;  // ignored: first-map handlers only notify
    }
    int32_t Decide(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
    {
        heard.push_back(info->GetMessageArgument()->code);
        lastTarget = target;
        if (dropSelf)
            holder.Release();
        return answer;
    }

    std::vector<uint32_t> heard;
    Cy_Canvas* lastTarget = nullptr;
    int answer = 0;
    bool dropSelf = false;
    CanvasPtr holder;  // the test's reference, when a handler drops it

protected:
    void* _GetMessageMap() const override { return FirstMap().data(); }
    void* _GetMessageMap2() const override { return SecondMap().data(); }

private:
    static std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS>& FirstMap()
    {
        static std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS> rows = [] {
            std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS> r{};
            const auto handler = static_cast<CY_CANVAS_MSGMAP_HANDLER>(&MappedCanvas::Notify);
            r[0] = {1, handler, 0};
            r[CY_CANVAS_MSGMAP_ROWS - 1] = {1, handler, 0};
            r[1] = {0, handler, 0};  // 1025: not in use
            return r;
        }();
        return rows;
    }
    static std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS>& SecondMap()
    {
        static std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS> rows = [] {
            std::array<CY_CANVAS_MSGMAP_ROW, CY_CANVAS_MSGMAP_ROWS> r{};
            r[1280 - 1024] = {1, static_cast<CY_CANVAS_MSGMAP_HANDLER>(&MappedCanvas::Decide), 0};
            return r;
        }();
        return rows;
    }
};

CY_WINDOW_MESSAGE_ARGUMENT Record(uint32_t code, Cy_Canvas* target)
{
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.code = code;
    record.target = target;
    return record;
}

}  // namespace

TEST(Cy_CanvasMessageTest, FirstMapRowsAcrossTheCodeRange)
{
    Cy_ObjectPtrT<MappedCanvas> canvas(new MappedCanvas);
    struct Case {
        uint32_t code;
        int handled;
    };
    const Case cases[] = {{1023, 0}, {1024, 1}, {1025, 0}, {6142, 1}, {6143, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        canvas->heard.clear();
        CY_WINDOW_MESSAGE_ARGUMENT record = Record(c.code, canvas);
        int handled = -1;
        EXPECT_EQ(canvas->ProcessMessageMap(&record, handled), 0);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(canvas->heard.size(), size_t(c.handled));
    }
    EXPECT_EQ(canvas->lastTarget, canvas.Get());

    // An unheld canvas calls no handler; the message still counts as handled.
    MappedCanvas* unheld = new MappedCanvas;
    CY_WINDOW_MESSAGE_ARGUMENT record = Record(1024, unheld);
    int handled = 0;
    unheld->ProcessMessageMap(&record, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(unheld->heard.empty());
    delete unheld;
}

TEST(Cy_CanvasMessageTest, UnhandledSecondMapMessageBubblesToTheParentsComponent)
{
    ComponentPtr outer(new Cy_TestComponent), inner(new Cy_TestComponent);
    ContainerPtr top(new Cy_ContainerCanvas), parent(new Cy_ContainerCanvas);
    top->Create(outer, nullptr, nullptr, Cy_Rect(), 0, 0);
    parent->Create(inner, top, nullptr, Cy_Rect(), 0, 0);
    Cy_ObjectPtrT<MappedCanvas> canvas(new MappedCanvas);
    canvas->Create(nullptr, parent, nullptr, Cy_Rect(), 0, 0);
    inner->calls.clear();
    outer->calls.clear();

    CY_WINDOW_MESSAGE_ARGUMENT record = Record(1280, canvas);
    record.result = 5;
    int handled = -1;
    canvas->answer = 0;
    EXPECT_EQ(canvas->ProcessMessageMap(&record, handled), 0);
    ASSERT_EQ(inner->calls.size(), 1u);
    EXPECT_EQ(inner->calls[0].code, 1280u);
    EXPECT_EQ(inner->calls[0].bubble, parent.Get());
    EXPECT_EQ(record.bubbleCanvas, parent.Get());
    EXPECT_TRUE(outer->calls.empty());  // the component decides whether it goes on

    // Handled: the answer is the result, nothing bubbles.
    inner->calls.clear();
    record = Record(1280, canvas);
    canvas->answer = 3;
    EXPECT_EQ(canvas->ProcessMessageMap(&record, handled), 3);
    EXPECT_EQ(handled, 3);
    EXPECT_TRUE(inner->calls.empty());

    // No container parent with a component: nobody hears it.
    Cy_ObjectPtrT<MappedCanvas> lone(new MappedCanvas);
    record = Record(1280, lone);
    lone->answer = 0;
    EXPECT_EQ(lone->ProcessMessageMap(&record, handled), 0);
    EXPECT_EQ(handled, 0);
}

TEST(Cy_CanvasMessageTest, HandlerThatDropsItsCanvasEndsTheDispatch)
{
    MappedCanvas* canvas = new MappedCanvas;
    canvas->holder = canvas;
    canvas->dropSelf = true;
    canvas->answer = 1;
    CY_WINDOW_MESSAGE_ARGUMENT record = Record(1280, canvas);
    int handled = 0;
    EXPECT_EQ(canvas->ProcessMessageMap(&record, handled), 0);  // the sanitizer sees any later use
}

TEST(Cy_CanvasMessageTest, DispatchGoesToTheAttachedObject)
{
    ComponentPtr component(new Cy_TestComponent);
    CanvasPtr canvas(new Cy_Canvas);
    CY_WINDOW_MESSAGE_ARGUMENT record = Record(1041, canvas);
    int handled = -1;
    EXPECT_EQ(canvas->DispatchWindowMessage(&record, handled), 0);
    EXPECT_EQ(handled, 0);
    canvas->AttachObject(component);
    canvas->DispatchWindowMessage(&record, handled);
    EXPECT_EQ(component->Codes(), std::vector<uint32_t>{1041});
}

TEST(Cy_CanvasMessageTest, CaretQueries)
{
    CanvasPtr canvas(new Cy_Canvas);
    int x = 7, y = 7;
    Cy_XString text("old");
    EXPECT_EQ(canvas->GetCompCaretPos(x, y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(canvas->GetCompCaretChar(text), 0);
    EXPECT_STREQ(text.GetString() ? text.GetString() : "", "");

    ComponentPtr component(new Cy_TestComponent);
    canvas->AttachObject(component);
    component->answerCaret = true;
    component->caretX = 12;
    component->caretY = 34;
    component->caretText = "k";
    EXPECT_EQ(canvas->GetCompCaretPos(x, y), 1);
    EXPECT_EQ(Cy_Point(x, y), Cy_Point(12, 34));
    EXPECT_EQ(canvas->GetCompCaretChar(text), 1);
    EXPECT_STREQ(text.GetString(), "k");
    ASSERT_EQ(component->calls.size(), 2u);
    EXPECT_EQ(component->calls[0].code, 2056u);
    EXPECT_EQ(component->calls[1].code, 2057u);

    // Handled with a negative result is no answer, but the values still come.
    component->onMessage = [](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) { record->result = -1; };
    EXPECT_EQ(canvas->GetCompCaretPos(x, y), 0);
    EXPECT_EQ(x, 12);
}

TEST(Cy_CanvasMessageTest, PostMessageArguments)
{
    EXPECT_EQ(Cy_Canvas::CreatePostMessageArgs(0), nullptr);
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(3);
    ASSERT_NE(args, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(args[i].IsEmpty());
    CanvasPtr held(new Cy_Canvas);
    args[1].SetObject(held, 0);
    EXPECT_EQ(held->GetRefCount(), 2);
    Cy_Canvas::ClearPostMessageArgs(3, args);
    EXPECT_EQ(held->GetRefCount(), 1);
    Cy_Canvas::ClearPostMessageArgs(3, nullptr);
}

TEST(Cy_CanvasMessageTest, DialogCapturingReachesTheSubtree)
{
    ContainerPtr popup(new Cy_ContainerCanvas);
    CanvasPtr inside(new Cy_Canvas), dialog(new Cy_Canvas), other(new Cy_Canvas);
    inside->Create(nullptr, popup, nullptr, Cy_Rect(), 0, 0);
    EXPECT_EQ(popup->RunDialogCapturing(dialog), 1);
    EXPECT_EQ(popup->GetCapturingDialog(), dialog.Get());
    EXPECT_EQ(inside->GetCapturingDialog(), dialog.Get());
    EXPECT_EQ(popup->RunDialogCapturing(nullptr), 0);
    EXPECT_EQ(inside->GetCapturingDialog(), dialog.Get());
    popup->RunDialogCapturing(other);
    EXPECT_EQ(inside->GetCapturingDialog(), other.Get());
}

// --- with windows ---------------------------------------------------------------------

namespace {

class CanvasWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_global = new Cy_PlatformGlobal;
    }
    void TearDown() override
    {
        for (auto& window : m_windows)
            window->Destroy();
        Pump();
        for (auto& window : m_windows)
            window->DetachCanvas();
        m_windows.clear();
        m_canvases.clear();
        m_components.clear();
        m_global.Release();
        plat::headless::Reset();
    }

    Cy_TestComponent* Component(const std::string& name)
    {
        auto* component = new Cy_TestComponent;
        component->name = name;
        component->log = &m_log;
        component->SetPlatformGlobal(m_global);
        m_components.emplace_back(component);
        return component;
    }
    // A window whose root container belongs to a component of that name.
    Cy_ContainerCanvas* MakeWindow(const std::string& name, DWORD flags = 0)
    {
        auto* root = new Cy_ContainerCanvas;
        Cy_TestComponent* component = Component(name);
        component->canvas = root;
        m_canvases.emplace_back(root);
        root->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 300, 200), 0, kFocusable);
        auto* window = new Cy_Window;
        m_windows.emplace_back(window);
        window->AttachCanvas(root, 0);
        EXPECT_EQ(window->Create(0x10000000 | 0x80000000 | flags, 0, 0, 300, 200, nullptr), 1);
        Pump();
        m_log.clear();
        return root;
    }
    Cy_ContainerCanvas* Add(const std::string& name, Cy_Canvas* parent, int flags = kFocusable)
    {
        auto* canvas = new Cy_ContainerCanvas;
        Cy_TestComponent* component = Component(name);
        component->canvas = canvas;
        m_canvases.emplace_back(canvas);
        canvas->Create(component, parent, nullptr, Cy_Rect(0, 0, 50, 50), 0, flags);
        m_log.clear();
        return canvas;
    }
    static Cy_TestComponent* ComponentOf(Cy_Canvas* canvas)
    {
        return static_cast<Cy_TestComponent*>(canvas->GetAttachedObject());
    }
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The focus messages of the log.
    std::vector<std::string> FocusLog() const
    {
        std::vector<std::string> out;
        for (const std::string& line : m_log)
            if (line.ends_with(" 1536") || line.ends_with(" 1537"))
                out.push_back(line);
        return out;
    }

    static constexpr int kFocusable = CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    std::vector<std::string> m_log;
    std::vector<Cy_ObjectPtrT<Cy_Window>> m_windows;
    std::vector<CanvasPtr> m_canvases;
    std::vector<ComponentPtr> m_components;
};

}  // namespace

TEST_F(CanvasWindowTest, FocusMovesBetweenContainersOfOneForm)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* a = Add("A", form);
    Cy_Canvas* button = Add("button", a);
    Cy_Canvas* b = Add("B", form);
    Cy_Canvas* field = Add("field", b);
    button->SetFocus(1);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), button);
    m_log.clear();

    EXPECT_EQ(field->SetFocus(1), button);
    EXPECT_EQ(FocusLog(), (std::vector<std::string>{"button 1537", "A 1537", "B 1536", "field 1536"}));
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), field);
    EXPECT_EQ(a->GetLastFocusedChild(), button);
    EXPECT_EQ(b->GetLastFocusedChild(), field);
    EXPECT_EQ(form->GetLastFocusedChild(), b);
    EXPECT_EQ(form->GetRootWindow()->GetPendingFocusCanvas(), field);

    // Focus on the canvas that has it: nothing is sent.
    m_log.clear();
    EXPECT_EQ(field->SetFocus(1), field);
    EXPECT_TRUE(FocusLog().empty());
}

// Chains deeper than an ordinary form's nesting: the focus leaves a canvas
// 20 containers down one branch for one 18 down another, each container
// hearing of it once, innermost first on the way out and outermost first
// on the way in, the shared form not at all.
TEST_F(CanvasWindowTest, FocusMovesBetweenDeeplyNestedBranches)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    const auto branch = [&](const std::string& name, int depth) {
        std::vector<Cy_ContainerCanvas*> levels;
        for (int level = 0; level < depth; ++level)
            levels.push_back(Add(name + std::to_string(level), level ? levels.back() : form));
        return levels;
    };
    const std::vector<Cy_ContainerCanvas*> from = branch("a", 20), to = branch("b", 18);
    from.back()->SetFocus(1);
    m_log.clear();

    EXPECT_EQ(to.back()->SetFocus(1), from.back());
    std::vector<std::string> expected;
    for (int level = 19; level >= 0; --level)
        expected.push_back("a" + std::to_string(level) + " 1537");
    for (int level = 0; level < 18; ++level)
        expected.push_back("b" + std::to_string(level) + " 1536");
    EXPECT_EQ(FocusLog(), expected);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), to.back());
    EXPECT_EQ(form->GetLastFocusedChild(), to.front());
    EXPECT_EQ(to[16]->GetLastFocusedChild(), to[17]);
}

TEST_F(CanvasWindowTest, FocusMessagesCarryTheFocusForm)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* first = Add("first", form);
    Cy_Canvas* second = Add("second", form);
    first->SetFocus(1);
    CY_WINMSG_FOCUS_ARG seen;
    ComponentOf(second)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code == CYWM_SETFOCUS)
            seen = *static_cast<CY_WINMSG_FOCUS_ARG*>(record);
    };
    m_log.clear();
    second->SetFocus(1);
    // Between two children of one container only the children hear it.
    EXPECT_EQ(FocusLog(), (std::vector<std::string>{"first 1537", "second 1536"}));
    EXPECT_EQ(seen.oldFocus, first);
    EXPECT_EQ(seen.focusRequest, second);
    EXPECT_EQ(seen.oldBoundary, first);
    EXPECT_EQ(seen.newBoundary, second);
}

TEST_F(CanvasWindowTest, ContainerOnlyFocusHearsFirst)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* first = Add("first", form);
    Cy_Canvas* second = Add("second", form);
    first->SetFocus(1);
    ComponentOf(form)->containerOnly = 1;
    m_log.clear();
    second->SetFocus(1);
    EXPECT_EQ(FocusLog(), (std::vector<std::string>{"form 1536", "first 1537", "second 1536"}));
}

TEST_F(CanvasWindowTest, KillFocusHandlerThatMovesFocusStopsTheSetFocusMessages)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* first = Add("first", form);
    Cy_Canvas* second = Add("second", form);
    Cy_Canvas* third = Add("third", form);
    first->SetFocus(1);
    bool moved = false;
    ComponentOf(first)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code == CYWM_KILLFOCUS && !moved) {
            moved = true;
            third->SetFocus(1);
        }
    };
    m_log.clear();
    EXPECT_EQ(second->SetFocus(1), first);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), third);
    // The inner change moves the focus on from second, which the outer one
    // had already made the focused canvas; second never heard 1536, so it
    // hears no 1537 either.
    EXPECT_EQ(FocusLog(), (std::vector<std::string>{"first 1537", "third 1536"}));
}

TEST_F(CanvasWindowTest, SetFocusHandlerThatMovesFocusTakesItOnlyFromThoseTold)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* other = Add("other", form);
    Cy_Canvas* box = Add("box", form);
    Cy_Canvas* field = Add("field", box);
    Cy_Canvas* third = Add("third", form);
    other->SetFocus(1);
    bool moved = false;
    ComponentOf(box)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code == CYWM_SETFOCUS && !moved) {
            moved = true;
            third->SetFocus(1);
        }
    };
    m_log.clear();
    EXPECT_EQ(field->SetFocus(1), other);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), third);
    // box heard 1536 before its handler moved the focus on; field, below
    // it, was never told and loses nothing.
    EXPECT_EQ(FocusLog(), (std::vector<std::string>{"other 1537", "box 1536", "box 1537", "third 1536"}));
}

TEST_F(CanvasWindowTest, FocusRefusedOrPassedOn)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* holder = Add("holder", form, CY_CANVAS_TABSTOP);  // visible, enabled, not focusable
    Cy_Canvas* inner = Add("inner", holder);
    Cy_Canvas* off = Add("off", form, kFocusable | CY_CANVAS_DISABLED);
    Cy_Canvas* under = Add("under", off);
    // A canvas that does not take focus hands it to its parent's choice.
    form->SetLastFocusedChild(nullptr);
    EXPECT_EQ(inner->SetFocus(1), nullptr);  // its parent refuses focus
    EXPECT_EQ(holder->SetFocus(1), nullptr);
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), holder->GetParent()->SearchFocusedWindow());
    m_log.clear();
    EXPECT_EQ(under->SetFocus(1), nullptr);  // below a disabled canvas
    EXPECT_TRUE(FocusLog().empty());
}

// Every level above the canvas must take focus: a hidden or disabled
// grandparent refuses it even when the parent itself does take focus, and
// nobody hears of a change.
TEST_F(CanvasWindowTest, FocusRefusedBelowAGrandparentThatCannotTakeIt)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* start = Add("start", form);
    start->SetFocus(1);
    for (const int hidden : {1, 0}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        Cy_Canvas* outer = Add("outer", form);
        Cy_Canvas* middle = Add("middle", outer);
        Cy_Canvas* inner = Add("inner", middle);
        if (hidden)
            outer->SetVisible(0, 0);
        else
            outer->SetEnable(0, 0);
        m_log.clear();
        EXPECT_EQ(inner->SetFocus(1), nullptr);
        EXPECT_TRUE(FocusLog().empty());
        EXPECT_EQ(m_global->GetGlobalFocusedWindow(), start);
        // Once the grandparent can take it, the focus moves there.
        if (hidden)
            outer->SetVisible(1, 0);
        else
            outer->SetEnable(1, 0);
        EXPECT_EQ(inner->SetFocus(1), start);
        EXPECT_EQ(m_global->GetGlobalFocusedWindow(), inner);
        start->SetFocus(1);
    }
}

TEST_F(CanvasWindowTest, ControlMessagesTravelThroughTheRootWindow)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* item = Add("item", form);
    Pump();  // the paint the new canvas asked for, which measures margins
    HWND hwnd = form->GetRootWindow()->GetWindowHandle();
    auto pending = [&] {
        MSG msg{};
        return PeekMessageW(&msg, hwnd, 0, 0, PM_NOREMOVE) ? msg.message : 0;
    };
    EXPECT_EQ(Cy_Canvas::PostWindowMessage(item, 2850, 0, nullptr, nullptr), 0);
    EXPECT_EQ(pending(), Cy_Canvas::WM_WINDOW_MESSAGE_EX);
    Pump();
    EXPECT_EQ(ComponentOf(item)->Codes().back(), 2850u);
    EXPECT_EQ(Cy_Canvas::PostWindowMessage(item, 2853, 0, nullptr, nullptr), 0);
    EXPECT_EQ(pending(), Cy_Canvas::WM_WINDOW_MESSAGE);
    Pump();
    EXPECT_EQ(ComponentOf(item)->Codes().back(), 2853u);

    // A send on the window's thread is done when it returns.
    Cy_Variant result;
    ComponentOf(item)->onMessage = [](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
        if (record->code == 2860) {
            *static_cast<CY_WINMSG_CONTROL_ARG*>(record)->resultValue = Cy_Variant(int32_t(7));
            handled = 1;
        }
    };
    EXPECT_EQ(Cy_Canvas::SendWindowMessage(item, 2860, 1, nullptr, &result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 7);

    // Outside any window nothing is delivered.
    CanvasPtr stray(new Cy_Canvas);
    EXPECT_EQ(Cy_Canvas::SendWindowMessage(stray, 2860, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Cy_Canvas::PostWindowMessage(stray, 2860, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Cy_Canvas::PostWindowMessage(nullptr, 2860, 0, nullptr, nullptr), -1);
}

TEST_F(CanvasWindowTest, CaptureAndItsHandBack)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* dialog = Add("dialog", form);
    Cy_Canvas* popup = Add("popup", form);
    HWND hwnd = form->GetRootWindow()->GetWindowHandle();

    // Nothing captured: the system capture is left alone.
    ::SetCapture(hwnd);
    EXPECT_EQ(popup->ReleaseCapture(), 0);
    EXPECT_EQ(::GetCapture(), hwnd);
    ::ReleaseCapture();

    // The root canvas holds its window and takes the system capture with it.
    EXPECT_EQ(form->SetCapture(), nullptr);
    EXPECT_EQ(::GetCapture(), hwnd);
    EXPECT_EQ(popup->SetCapture(), form);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), popup);
    EXPECT_EQ(popup->SetCapture(), popup);

    popup->RunDialogCapturing(dialog);
    EXPECT_EQ(popup->ReleaseCapture(), 1);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), dialog);
    EXPECT_EQ(ComponentOf(dialog)->cursors, std::vector<int>{-9});
    EXPECT_EQ(dialog->ReleaseCapture(), 1);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), nullptr);
}

TEST_F(CanvasWindowTest, CanvasAddedAfterItsWindowTakesTheSystemCapture)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* late = Add("late", form);
    Cy_Canvas* inner = Add("inner", late);
    HWND hwnd = form->GetRootWindow()->GetWindowHandle();
    ASSERT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(inner->SetCapture(), nullptr);
    EXPECT_EQ(::GetCapture(), hwnd);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), inner);
    EXPECT_EQ(inner->ReleaseCapture(), 1);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CanvasWindowTest, DestroyedCanvasLeavesNothingBehind)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* dialog = Add("dialog", form);
    Cy_Canvas* popup = Add("popup", form);
    Cy_Canvas* field = Add("field", form);
    Cy_Window* window = form->GetRootWindow();
    popup->RunDialogCapturing(dialog);
    field->SetFocus(1);

    struct Owner : Cy_Object {
        Cy_Canvas* canvas = nullptr;
        Cy_Object* GetCanvas() override { return canvas; }
    };
    Cy_ObjectPtrT<Owner> owner(new Owner);
    owner->canvas = field;
    ASSERT_NE(window->SetTimer(owner, 7, 100), 0u);
    window->SetPointerCanvas(field);

    field->OnDestroy();
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), nullptr);
    EXPECT_EQ(window->GetPendingFocusCanvas(), nullptr);
    EXPECT_EQ(window->GetPointerCanvas(), nullptr);
    EXPECT_EQ(window->KillTimer(owner, 7), 0);  // the entry went with the canvas

    // The capturing dialog goes: the popup's release hands the capture to
    // nobody instead of a canvas that is gone.
    dialog->OnDestroy();
    EXPECT_EQ(popup->GetCapturingDialog(), nullptr);
    popup->SetCapture();
    EXPECT_EQ(popup->ReleaseCapture(), 1);
    EXPECT_EQ(m_global->GetGlobalCapturedWindow(), nullptr);
}

TEST_F(CanvasWindowTest, CanvasTakenOutOfItsTreeStillTellsItsWindow)
{
    Cy_ContainerCanvas* form = MakeWindow("form");
    Cy_Canvas* field = Add("field", form);
    Cy_Window* window = form->GetRootWindow();
    field->SetFocus(1);
    window->SetPointerCanvas(field);
    form->DelChildCanvas(field);  // no way up to the window any more
    window->SetPointerCanvas(field);
    field->OnDestroy();
    EXPECT_EQ(window->GetPointerCanvas(), nullptr);
    EXPECT_EQ(window->GetPendingFocusCanvas(), nullptr);

    // Once the window is gone, its handle no longer names it.
    Cy_Canvas* late = Add("late", form);
    late->InvalidateWindow();  // found in the window
    form->DelChildCanvas(late);
    window->Destroy();
    late->OnDestroy();
}

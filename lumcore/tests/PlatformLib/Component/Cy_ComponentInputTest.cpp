// How engine messages reach a component and what its default handlers do:
// double clicks folded into presses, a press that takes focus and capture
// and still bubbles to the container's component, the super-object
// fallback, a handler that lets the component go, focus and enable states
// with their pseudo states, hover tooltips, the touch-device press, drags,
// size and move events, the non-client measure, the Ctrl+wheel zoom of the
// form, the posted accessibility notice, and what a mouse move costs a
// component nobody listens to.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

// --- counting pool allocations ---------------------------------------------------------------
// Engine objects come from the memory pool; this binary's own CyMemAlloc
// stands in front of the pool's (the dynamic linker prefers the
// executable's definition) and counts the calls while a test asks it to.

namespace {

std::atomic<int> g_countAllocations{0};
std::atomic<int> g_allocations{0};

}  // namespace

extern "C" void* CyMemAlloc(size_t size)
{
    using Allocate = void* (*)(size_t);
    static const Allocate pool = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "CyMemAlloc"));
    if (g_countAllocations.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return pool(size);
}

namespace {

// Counts pool allocations for its lifetime.
struct AllocationCount {
    AllocationCount()
    {
        g_allocations = 0;
        g_countAllocations = 1;
    }
    ~AllocationCount() { g_countAllocations = 0; }
    int Taken() const { return g_allocations.load(); }
};

// A component that logs which of its handlers ran (with the record's code
// as it stood then) and answers the focus, tooltip, redraw and generic
// handler calls from fields the test sets.
class Probe : public Cy_Component {
public:
    using Cy_Component::NotifyEvent;

    explicit Probe(std::string name = "c", std::vector<std::string>* sharedLog = nullptr)
        : name(std::move(name)), log(sharedLog ? sharedLog : &ownLog)
    {
    }

    int OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info) override
    {
        Note("LButtonDown", info);
        return Cy_Component::OnLButtonDown(target, info);
    }
    int OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info) override
    {
        Note("LButtonDblClk", info);
        return Cy_Component::OnLButtonDblClk(target, info);
    }
    int OnRButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info) override
    {
        Note("RButtonDown", info);
        return Cy_Component::OnRButtonDown(target, info);
    }
    int OnRButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info) override
    {
        Note("RButtonDblClk", info);
        return Cy_Component::OnRButtonDblClk(target, info);
    }
    int32_t WindowMessageHandler(uint32_t code, Cy_Canvas*, Cy_WinMsgEventInfo*) override
    {
        log->push_back(name + " WindowMessageHandler " + std::to_string(code));
        return windowAnswer;
    }
    int SetFocusCapture(int capture, int keyCheck) override
    {
        log->push_back(name + " SetFocusCapture " + std::to_string(capture) + "," + std::to_string(keyCheck));
        return focusCaptureAnswer;
    }
    int ShowTooltip(Cy_Point point, int screen) override
    {
        log->push_back(name + " ShowTooltip " + std::to_string(point.x) + "," + std::to_string(point.y) + " " +
                       std::to_string(screen));
        return showTooltipAnswer;
    }
    int HideTooltip() override
    {
        log->push_back(name + " HideTooltip");
        return 0;
    }
    void Redraw(int kind) override { redraws.push_back(kind); }
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        log->push_back(name + " NotifyEvent " + std::to_string(event) + "," + std::to_string(child) + "," +
                       std::to_string(flag));
    }
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override
    {
        left = 1, top = 2, right = 3, bottom = 4;
        return 1;
    }

    // The pseudo states applied, in order.
    int ApplyPseudoClass(int index) override
    {
        pseudos.push_back(index);
        return Cy_Component::ApplyPseudoClass(index);
    }

    void Note(const char* handler, Cy_WinMsgEventInfo* info)
    {
        const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
        log->push_back(name + " " + handler + " " + std::to_string(record ? record->code : 0));
    }

    std::string name;
    std::vector<std::string> ownLog;
    std::vector<std::string>* log;
    int32_t windowAnswer = -2;
    int focusCaptureAnswer = 1;
    int showTooltipAnswer = 1;
    std::vector<int> redraws;
    std::vector<int> pseudos;
};

// The class of an event info, by the classes the handlers make. (Type
// names depend on whether the class table was set up already.)
std::string Kind(const Cy_Object* info)
{
    if (!info)
        return "";
    if (info->IsInstanceOf(Cy_DragEventInfo::_TypeCode()))
        return "drag";
    if (info->IsInstanceOf(Cy_MouseEventInfo::_TypeCode()))
        return "mouse";
    if (info->IsInstanceOf(Cy_SizeEventInfo::_TypeCode()))
        return "size";
    if (info->IsInstanceOf(Cy_MoveEventInfo::_TypeCode()))
        return "move";
    return info->IsInstanceOf(Cy_WinMsgEventInfo::_TypeCode()) ? "message" : "other";
}

// A script handler stand-in: answers what the test says and remembers the
// infos it was handed.
class Listener : public Cy_Object {
public:
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        senders.push_back(sender);
        infos.push_back(Kind(info));
        if (info && info->IsInstanceOf(Cy_SizeEventInfo::_TypeCode())) {
            Cy_Variant cx, cy;
            (void)info->GetProperty(Cy_XString("cx"), cx);
            (void)info->GetProperty(Cy_XString("cy"), cy);
            sizes.push_back({cx.ToInt32(), cy.ToInt32()});
        }
        if (then)
            then();
        return answer;
    }
    void Listen(Cy_Component& component, Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* name)
    {
        component.RequestEventObject(slot, name)->AddHandler(this, CyEventHandler(&Listener::Handle));
    }

    int32_t answer = 0;
    std::function<void()> then;
    std::vector<const Cy_Object*> senders;
    std::vector<std::string> infos;
    std::vector<std::pair<int32_t, int32_t>> sizes;
};

CY_WINMSG_MOUSE_ARG MouseRecord(uint32_t code, Cy_Canvas* target, int32_t buttons = 0, int x = 0, int y = 0)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.code = code;
    record.target = target;
    record.buttons = buttons;
    record.x = x;
    record.y = y;
    return record;
}

CY_WINDOW_MESSAGE_ARGUMENT Record(uint32_t code, Cy_Canvas* target, intptr_t lParam = 0)
{
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.code = code;
    record.target = target;
    record.lParam = lParam;
    return record;
}

int32_t Dispatch(Cy_Component& component, CY_WINDOW_MESSAGE_ARGUMENT& record, int& handled)
{
    return component.ProcessMessageMap(&record, handled);
}

// A container component with one child component inside it, both with
// canvases, sharing one log and one application state.
struct Nest {
    Nest()
    {
        global = new Cy_PlatformGlobal;
        for (Probe* probe : {outer.Get(), inner.Get()})
            probe->SetPlatformGlobal(global.Get());
        EXPECT_EQ(outer->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
        EXPECT_EQ(inner->CreateCanvas(nullptr, outer->canvas.Get(), nullptr, Cy_Rect(10, 10, 60, 40), 0, 0), 0);
        log.clear();
    }
    ~Nest()
    {
        for (Probe* probe : {inner.Get(), outer.Get()}) {
            probe->Destroy();
            probe->DestroyComponentCanvas(probe);
            probe->SetPlatformGlobal(nullptr);
        }
    }
    Cy_Canvas* InnerCanvas() const { return inner->canvas.Get(); }

    std::vector<std::string> log;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global;
    Cy_ObjectPtrT<Probe> outer{new Probe("outer", &log)};
    Cy_ObjectPtrT<Probe> inner{new Probe("inner", &log)};
};

using Log = std::vector<std::string>;

// --- dispatch -----------------------------------------------------------------------------------

TEST(Cy_ComponentInputTest, DoubleClicksFoldIntoPressesWhereTheCanvasSwitchedThemOff)
{
    struct Case {
        uint32_t code;
        int offBits;
        const char* handler;
        uint32_t codeAfter;
    };
    const Case cases[] = {
        {1047, 0x01000000, "inner LButtonDown 1041", 1041},
        {1047, 0x02000000, "inner LButtonDblClk 1047", 1047},
        {1047, 0, "inner LButtonDblClk 1047", 1047},
        {1063, 0x02000000, "inner RButtonDown 1057", 1057},
        {1063, 0x01000000, "inner RButtonDblClk 1063", 1063},
    };
    for (const Case& c : cases) {
        Nest nest;
        nest.inner->focusCaptureAnswer = 0;
        nest.InnerCanvas()->SetDisableDblClick(c.offBits);
        CY_WINMSG_MOUSE_ARG record = MouseRecord(c.code, nest.InnerCanvas());
        int handled = -1;
        Dispatch(*nest.inner, record, handled);
        ASSERT_FALSE(nest.log.empty());
        EXPECT_EQ(nest.log[1], c.handler) << c.code << " " << c.offBits;
        // Whoever reads the record later sees the folded code.
        EXPECT_EQ(record.code, c.codeAfter);
    }
}

TEST(Cy_ComponentInputTest, APressWithoutHandlerTakesFocusAndCaptureAndBubbles)
{
    Nest nest;
    nest.inner->touchScrollStatus = 121;
    CY_WINMSG_MOUSE_ARG record = MouseRecord(1041, nest.InnerCanvas(), CY_MOUSE_LBUTTON);
    int handled = -1;
    EXPECT_EQ(Dispatch(*nest.inner, record, handled), 0);
    EXPECT_EQ(handled, 0);
    // The container hears the press for its child: no focus of its own.
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1041", "inner LButtonDown 1041",
                             "inner SetFocusCapture 1,1", "outer WindowMessageHandler 1041",
                             "outer LButtonDown 1041"}));
    EXPECT_EQ(record.bubbleCanvas, nest.outer->canvas.Get());
    EXPECT_EQ(nest.inner->touchScrollStatus, 120);
    EXPECT_EQ(nest.inner->previousTouchScrollStatus, 121);

    // A handler that answers keeps the press where it is.
    Cy_ObjectPtrT<Listener> listener(new Listener);
    listener->answer = 1;
    listener->Listen(*nest.inner, &Cy_Component::onlbuttondown, "onlbuttondown");
    nest.log.clear();
    record = MouseRecord(1041, nest.InnerCanvas(), CY_MOUSE_LBUTTON);
    EXPECT_EQ(Dispatch(*nest.inner, record, handled), 1);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(listener->infos, (std::vector<std::string>{"mouse"}));
    EXPECT_EQ(listener->senders, (std::vector<const Cy_Object*>{nest.inner.Get()}));
    EXPECT_EQ(nest.log.back(), "inner SetFocusCapture 1,1");

    // Focus redirected elsewhere: the touch-scroll mark stays; a press of
    // another button takes nothing; events switched off fire nothing.
    nest.inner->focusCaptureAnswer = 0;
    nest.inner->touchScrollStatus = 121;
    record = MouseRecord(1041, nest.InnerCanvas(), CY_MOUSE_LBUTTON);
    Dispatch(*nest.inner, record, handled);
    EXPECT_EQ(nest.inner->touchScrollStatus, 121);
    nest.log.clear();
    nest.inner->enableEvent = 0;
    record = MouseRecord(1041, nest.InnerCanvas(), CY_MOUSE_RBUTTON);
    Dispatch(*nest.inner, record, handled);
    EXPECT_EQ(listener->infos.size(), 2u);
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1041", "inner LButtonDown 1041",
                             "outer WindowMessageHandler 1041", "outer LButtonDown 1041"}));
}

TEST(Cy_ComponentInputTest, CodesWithoutHandlerAskTheGenericHandlerTwiceThenTheSuperObject)
{
    std::vector<std::string> log;
    Cy_ObjectPtrT<Probe> component(new Probe("c", &log));
    Cy_ObjectPtrT<Probe> super(new Probe("super", &log));
    component->SetSuperObject(super.Get());

    CY_WINDOW_MESSAGE_ARGUMENT record = Record(4000, nullptr);
    int handled = -1;
    EXPECT_EQ(Dispatch(*component, record, handled), 0);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(log, (Log{"c WindowMessageHandler 4000", "c WindowMessageHandler 4000",
                        "super WindowMessageHandler 4000", "super WindowMessageHandler 4000"}));

    // An answer other than -2 consumes the message already at the first ask.
    log.clear();
    component->windowAnswer = 7;
    EXPECT_EQ(Dispatch(*component, record, handled), 0);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(log, (Log{"c WindowMessageHandler 4000"}));

    // A notification always counts as consumed, with or without a handler
    // of its own.
    CY_WINDOW_MESSAGE_ARGUMENT scroll = Record(1684, nullptr);
    EXPECT_EQ(Dispatch(*super, scroll, handled), 0);
    EXPECT_EQ(handled, 1);

    // A component on its way out (no reference left) handles nothing.
    log.clear();
    Probe* dying = new Probe("dying", &log);
    dying->SetSuperObject(super.Get());
    CY_WINMSG_MOUSE_ARG press = MouseRecord(1041, nullptr, CY_MOUSE_LBUTTON);
    Dispatch(*dying, press, handled);
    EXPECT_EQ(log, (Log{"super WindowMessageHandler 1041", "super LButtonDown 1041"}));
    dying->SetSuperObject(nullptr);
    dying->AddRef();
    dying->Release();
    component->SetSuperObject(nullptr);
}

TEST(Cy_ComponentInputTest, AHandlerThatLetsTheComponentGoEndsTheDispatch)
{
    Cy_ObjectPtrT<Probe> component(new Probe);
    Cy_ObjectPtrT<Listener> listener(new Listener);
    listener->answer = 1;
    listener->then = [&component] { component.Release(); };
    listener->Listen(*component, &Cy_Component::onmousemove, "onmousemove");
    CY_WINMSG_MOUSE_ARG record = MouseRecord(1024, nullptr);
    int handled = -1;
    Probe* raw = component.Get();
    EXPECT_EQ(raw->ProcessMessageMap(&record, handled), 0);
    EXPECT_TRUE(component.IsNull());
    EXPECT_EQ(listener->infos.size(), 1u);
}

// A container whose handler destroys its own canvas (a script calling
// destroy()) and lets the message go on: the walk up stops there instead
// of reading the freed canvas.
TEST(Cy_ComponentInputTest, AContainerThatDestroysItsCanvasWhileAMessageBubblesEndsTheWalk)
{
    Nest nest;
    Cy_ObjectPtrT<Listener> listener(new Listener);
    listener->then = [&nest] { (void)nest.outer->DestroyComponentCanvas(nest.outer.Get()); };
    listener->Listen(*nest.outer, &Cy_Component::onmousemove, "onmousemove");
    const Cy_ObjectPtrT<Cy_Canvas> target(nest.InnerCanvas());  // as the window holds it
    CY_WINMSG_MOUSE_ARG record = MouseRecord(1024, target.Get(), 0, 5, 5);
    int handled = -1;
    EXPECT_EQ(Dispatch(*nest.inner, record, handled), 0);
    EXPECT_EQ(listener->infos.size(), 1u);
    EXPECT_EQ(nest.outer->canvas.Get(), nullptr);
}

TEST(Cy_ComponentInputTest, AMouseMoveNobodyListensToAllocatesNothingOnceAnInfoIsKept)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<Probe> component(new Probe);
    component->SetPlatformGlobal(global.Get());
    EXPECT_EQ(component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 50, 50), 0, 0), 0);
    CY_WINMSG_MOUSE_ARG record = MouseRecord(1024, component->canvas.Get(), 0, 5, 5);
    int handled = -1;
    Dispatch(*component, record, handled);  // the thread's first dispatch may make the info
    EXPECT_GE(Cy_WinMsgEventInfoLease::KeptCount(), 1);
    {
        AllocationCount count;
        Dispatch(*component, record, handled);
        EXPECT_EQ(count.Taken(), 0);
    }
    EXPECT_TRUE(component->onmousemove.IsNull());

    // The counter sees the event's own info once a handler listens.
    Cy_ObjectPtrT<Listener> listener(new Listener);
    listener->Listen(*component, &Cy_Component::onmousemove, "onmousemove");
    {
        AllocationCount count;
        Dispatch(*component, record, handled);
        EXPECT_GT(count.Taken(), 0);
    }
    component->Destroy();
    component->DestroyComponentCanvas(component.Get());
    component->SetPlatformGlobal(nullptr);
}

namespace {

// A component whose mouse-move handler remembers the info it was handed,
// marks it as a script would, holds on to it when asked, or dispatches a
// second move from inside the first.
class InfoProbe : public Probe {
public:
    int OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info) override
    {
        seen.push_back(info);
        Cy_Variant mark;
        freshOnArrival.push_back(info->GetEventID().IsEmpty() && !info->GetFromObject() &&
                                 info->GetVariable(Cy_XString("mark"), mark, 0) != CY_OK);
        if (keep)
            kept.emplace_back(info);
        info->SetEventID(Cy_XString("onmousemove"));
        info->SetFromObject(this);
        (void)info->AddVariable(Cy_XString("mark"), Cy_Variant(int32_t(7)), 0);
        if (nest && !nested) {
            nested = true;
            CY_WINMSG_MOUSE_ARG inner = MouseRecord(1024, target, 0, 1, 1);
            int handled = 0;
            (void)ProcessMessageMap(&inner, handled);
            outerRecordAfterNested = info->GetMessageArgument();
        }
        return Cy_Component::OnMouseMove(target, info);
    }

    std::vector<Cy_WinMsgEventInfo*> seen;
    std::vector<bool> freshOnArrival;
    std::vector<Cy_ObjectPtrT<Cy_WinMsgEventInfo>> kept;
    bool keep = false, nest = false, nested = false;
    CY_WINDOW_MESSAGE_ARGUMENT* outerRecordAfterNested = nullptr;
};

}  // namespace

// An info is lent again only when the dispatch held its last reference,
// and then it arrives as a new one would; one a handler keeps stays its
// own, points at no record once the dispatch is over, and keeps what was
// written into it; a nested dispatch gets an info of its own.
TEST(Cy_ComponentInputTest, DispatchInfosAreLentAgainOnlyWhenNobodyKeptThem)
{
    Cy_ObjectPtrT<InfoProbe> component(new InfoProbe);
    CY_WINMSG_MOUSE_ARG record = MouseRecord(1024, nullptr, 0, 5, 5);
    int handled = -1;
    for (int i = 0; i < 3; ++i)
        Dispatch(*component, record, handled);
    ASSERT_EQ(component->seen.size(), 3u);
    EXPECT_EQ(component->seen[1], component->seen[2]);  // the same storage...
    EXPECT_EQ(component->freshOnArrival, (std::vector<bool>{true, true, true}));  // ...built afresh

    component->keep = true;
    Dispatch(*component, record, handled);
    Dispatch(*component, record, handled);
    component->keep = false;
    ASSERT_EQ(component->kept.size(), 2u);
    EXPECT_NE(component->kept[0].Get(), component->kept[1].Get());
    for (const auto& info : component->kept) {
        EXPECT_EQ(info->GetRefCount(), 1);
        EXPECT_EQ(info->GetMessageArgument(), nullptr);
        Cy_Variant mark;
        EXPECT_EQ(info->GetVariable(Cy_XString("mark"), mark, 0), CY_OK);
        EXPECT_EQ(mark.ToInt32(), 7);
    }
    Dispatch(*component, record, handled);
    EXPECT_NE(component->seen.back(), component->kept[0].Get());
    EXPECT_NE(component->seen.back(), component->kept[1].Get());

    component->nest = true;
    const size_t before = component->seen.size();
    Dispatch(*component, record, handled);
    ASSERT_EQ(component->seen.size(), before + 2);
    EXPECT_NE(component->seen[before], component->seen[before + 1]);
    EXPECT_EQ(component->outerRecordAfterNested, &record);
    EXPECT_EQ(component->freshOnArrival.back(), true);
    component->kept.clear();
    component->Destroy();
}

TEST(Cy_ComponentInputTest, TheTopOfTheTreeEndsTheWalkAndTakesADrop)
{
    Nest nest;
    CY_WINMSG_DRAG_ARG drop;
    drop.size = sizeof(CY_WINMSG_DRAG_ARG);
    drop.code = 1218;
    drop.target = nest.outer->canvas.Get();
    g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
    int handled = -1;
    EXPECT_EQ(nest.outer->ProcessMessageMapParent(&drop, handled), 0);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(drop.bubbleCanvas, nest.outer->canvas.Get());
}

// --- focus, enable and the pointer ------------------------------------------------------------

TEST(Cy_ComponentInputTest, FocusStatesApplyTheirPseudoStates)
{
    Nest nest;
    Probe& c = *nest.inner;
    nest.InnerCanvas()->SetCapture();
    ASSERT_EQ(nest.global->GetGlobalCapturedWindow(), nest.InnerCanvas());
    int handled = 0;

    CY_WINDOW_MESSAGE_ARGUMENT gain = Record(1536, nest.InnerCanvas());
    Dispatch(c, gain, handled);
    EXPECT_EQ(c.focusStatus, 12);
    EXPECT_EQ(c.pseudos, (std::vector<int>{12}));
    EXPECT_EQ(nest.log.back(), "inner NotifyEvent 32773,0,1");
    EXPECT_EQ(c.redraws, (std::vector<int>{4}));

    // Losing it lets go of the pointer as well.
    CY_WINDOW_MESSAGE_ARGUMENT lose = Record(1537, nest.InnerCanvas());
    Dispatch(c, lose, handled);
    EXPECT_EQ(c.focusStatus, 13);
    EXPECT_EQ(c.pseudos.back(), 13);
    EXPECT_EQ(nest.global->GetGlobalCapturedWindow(), nullptr);

    // Disabled, the component shows as disabled rather than unfocused;
    // a second loss changes nothing and repaints nothing.
    CY_WINDOW_MESSAGE_ARGUMENT disable = Record(1683, nest.InnerCanvas(), 0);
    Dispatch(c, disable, handled);
    EXPECT_EQ(c.enableStatus, 12);
    c.redraws.clear();
    const size_t applied = c.pseudos.size();
    Dispatch(c, lose, handled);
    ASSERT_EQ(c.pseudos.size(), applied + 1);
    EXPECT_EQ(c.pseudos.back(), 2);
    EXPECT_EQ(c.GetCurPseudo(), 2);
    EXPECT_TRUE(c.redraws.empty());

    CY_WINDOW_MESSAGE_ARGUMENT enable = Record(1683, nest.InnerCanvas(), 1);
    Dispatch(c, enable, handled);
    EXPECT_EQ(c.enableStatus, 10);
    EXPECT_EQ(c.previousEnableStatus, 12);
}

TEST(Cy_ComponentInputTest, HoveringShowsTheTooltipAndAHoverTooltipFollowsThePointer)
{
    Nest nest;
    Probe& c = *nest.inner;
    int handled = 0;
    auto hover = [&](int x, int y) {
        nest.log.clear();
        CY_WINMSG_MOUSE_ARG record = MouseRecord(1027, nest.InnerCanvas(), 0, x, y);
        return Dispatch(c, record, handled);
    };

    CY_WINMSG_MOUSE_ARG enter = MouseRecord(1025, nest.InnerCanvas());
    c.cursorType = 32512;
    Dispatch(c, enter, handled);
    EXPECT_EQ(c.mouseStatus, 80);
    EXPECT_EQ(c.cursorType, -9);
    // The container hears of it but the pointer entered its child, not it.
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1025", "inner HideTooltip", "outer WindowMessageHandler 1025"}));
    EXPECT_EQ(nest.outer->mouseStatus, 0);

    // The first hover answers whether the tooltip was shown.
    EXPECT_EQ(hover(5, 6), 1);
    EXPECT_EQ(c.mouseStatus, 82);
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1027", "inner ShowTooltip 5,6 0"}));
    // Again with a default tooltip: it stays, the hover counts as answered.
    EXPECT_EQ(hover(7, 8), 1);
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1027"}));
    // A hover tooltip goes and comes back at the new point.
    c.tooltipType->SetEnum(Cy_XString("hover"));
    EXPECT_EQ(hover(9, 10), 1);
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1027", "inner HideTooltip", "inner ShowTooltip 9,10 0"}));

    // Pushing ends the hover and hides the tooltip; the push goes on to
    // the container's component. On a sub-control canvas the hook answers
    // nothing.
    nest.log.clear();
    CY_WINMSG_MOUSE_ARG push = MouseRecord(1028, nest.InnerCanvas());
    Dispatch(c, push, handled);
    EXPECT_EQ(c.mouseStatus, 83);
    EXPECT_EQ(nest.log, (Log{"inner WindowMessageHandler 1028", "inner HideTooltip", "inner HideTooltip",
                             "outer WindowMessageHandler 1028", "outer HideTooltip"}));
    Cy_ObjectPtrT<Cy_ContainerCanvas> sub(new Cy_ContainerCanvas);
    sub->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, CY_CANVAS_SUBWINDOW);
    CY_WINMSG_MOUSE_ARG onSub = MouseRecord(1027, sub.Get());
    onSub.result = 5;
    Cy_WinMsgEventInfo info(&onSub);
    EXPECT_EQ(c.onchange_mouse(&info), -1);
    EXPECT_EQ(onSub.result, 0);
    EXPECT_EQ(c.onchange_mouse(nullptr), -1);
}

TEST(Cy_ComponentInputTest, OnATouchDeviceAPressCapturesAndTheReleaseFocuses)
{
    struct TouchDevice {
        TouchDevice() { Cy_ParsedCmd::SetMobileDevice(1); }
        ~TouchDevice() { Cy_ParsedCmd::SetMobileDevice(0); }
    } touch;
    Nest nest;
    Probe& c = *nest.inner;
    int handled = 0;
    CY_WINMSG_MOUSE_ARG press = MouseRecord(1041, nest.InnerCanvas(), CY_MOUSE_LBUTTON);
    Dispatch(c, press, handled);
    EXPECT_EQ(c.mobileFocusStatus, 101);
    EXPECT_EQ(nest.global->GetGlobalCapturedWindow(), nest.InnerCanvas());
    EXPECT_EQ(c.touchScrollStatus, 120);

    nest.log.clear();
    CY_WINMSG_MOUSE_ARG release = MouseRecord(1042, nest.InnerCanvas(), CY_MOUSE_LBUTTON);
    Dispatch(c, release, handled);
    EXPECT_EQ(c.mobileFocusStatus, 100);
    EXPECT_EQ(nest.global->GetGlobalCapturedWindow(), nullptr);
    EXPECT_EQ(nest.log[1], "inner SetFocusCapture 0,1");
}

// --- drags, size, move and the non-client measure ---------------------------------------------

TEST(Cy_ComponentInputTest, ADragStartsOnlyWhenTheHandlerAnswersOne)
{
    struct Case {
        int32_t answer;
        int modeAfter;
        bool sourceKept;
        bool dataIsText;
    };
    const Case cases[] = {{1, CY_DRAGMODE_ENGINE, true, true}, {2, CY_DRAGMODE_NONE, false, false},
                          {0, CY_DRAGMODE_NONE, false, false}};
    for (const Case& c : cases) {
        Nest nest;
        nest.inner->text = "dragged";
        Cy_ObjectPtrT<Listener> listener(new Listener);
        listener->answer = c.answer;
        listener->Listen(*nest.inner, &Cy_Component::ondrag, "ondrag");
        Cy_Variant data(Cy_XString("old"));
        CY_WINMSG_DRAG_ARG drag;
        drag.size = sizeof(CY_WINMSG_DRAG_ARG);
        drag.code = 1217;
        drag.target = nest.InnerCanvas();
        drag.dragData = &data;
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
        int handled = 0;
        Dispatch(*nest.inner, drag, handled);
        EXPECT_EQ(listener->infos, (std::vector<std::string>{"drag"}));
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), c.modeAfter) << c.answer;
        EXPECT_EQ(drag.dragSource, c.sourceKept ? nest.InnerCanvas() : nullptr) << c.answer;
        EXPECT_EQ(data.IsNull(), !c.dataIsText) << c.answer;
        if (c.dataIsText) {
            EXPECT_STREQ(data.ToString().GetString(), "dragged");
        }
    }
    g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
}

namespace {

// A script handler that reads every property of the info it is handed and
// keeps the info, as a script storing it in a variable would.
class Keeper : public Cy_Object {
public:
    static constexpr const char* kNames[] = {
        "screenX", "screenY", "canvasX", "canvasY", "clientX", "clientY", "button", "ctrlKey",
        "shiftKey", "altKey", "fromobject", "fromreferenceobject", "amount", "sourceobject",
        "sourcereferenceobject", "dragdata", "userdata", "keycode", "oldcomponent",
        "oldreferencecomponent", "newcomponent", "newreferencecomponent", "cx", "cy", "orientation", "reverse",
        "x", "y"};

    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        kept = info;
        seen = Read();
        return answer;
    }
    // Each property as text; objects by address, so the same object reads
    // the same.
    std::vector<std::string> Read() const
    {
        std::vector<std::string> values;
        for (const char* name : kNames) {
            Cy_Variant value;
            (void)kept->GetProperty(Cy_XString(name), value);
            const Cy_Object* object = value.Deref().GetObjectRaw();
            values.push_back(std::string(name) + "=" +
                             (object ? std::to_string(reinterpret_cast<uintptr_t>(object))
                                     : std::string(value.ToString().GetString())));
        }
        return values;
    }

    int32_t answer = 0;
    Cy_ObjectPtr kept;
    std::vector<std::string> seen;
};

}  // namespace

// A handler that keeps a pointer or drag info reads, after the dispatch and
// its record are gone, what it read during the firing; a kept drag info's
// data is its own copy from then on.
TEST(Cy_ComponentInputTest, AKeptPointerInfoAnswersWhatItAnsweredDuringTheFiring)
{
    struct Case {
        Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot;
        const char* event;
        uint32_t code;
        int32_t answer;
    };
    const Case cases[] = {
        {&Cy_Component::onlbuttondown, "onlbuttondown", CYWM_LBUTTONDOWN, 0},
        {&Cy_Component::onmousewheel, "onmousewheel", CYWM_MOUSEWHEEL, 0},
        {&Cy_Component::ondrag, "ondrag", CYWM_DRAGSTART, 1},
        {&Cy_Component::ondragenter, "ondragenter", CYWM_DRAGENTER, 0},
        {&Cy_Component::ondragmove, "ondragmove", CYWM_DRAGOVER, 0},
        {&Cy_Component::ondrop, "ondrop", CYWM_DROP, 0},
    };
    for (const Case& c : cases) {
        Nest nest;
        Cy_ObjectPtrT<Keeper> keeper(new Keeper);
        keeper->answer = c.answer;
        nest.inner->RequestEventObject(c.slot, c.event)->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
        {
            Cy_Variant data(Cy_XString("payload"));
            Cy_Variant userData(int32_t(42));
            CY_WINMSG_DRAG_ARG record;
            record.size = sizeof(CY_WINMSG_DRAG_ARG);
            record.code = c.code;
            record.target = nest.InnerCanvas();
            record.x = 17, record.y = 23, record.screenX = 117, record.screenY = 123;
            record.buttons = CY_MOUSE_LBUTTON;
            record.keys = CY_KEY_CTRL | CY_KEY_ALT;
            record.wheelDelta = 120;
            record.dragSource = nest.InnerCanvas();
            record.dragData = &data;
            record.dragUserData = &userData;
            int handled = 0;
            Dispatch(*nest.inner, record, handled);
            // The record, its values and what it pointed at go before the
            // info is read again.
            record = CY_WINMSG_DRAG_ARG();
            data.SetNULL();
            userData.SetNULL();
        }
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
        ASSERT_TRUE(keeper->kept) << c.event;
        EXPECT_EQ(keeper->Read(), keeper->seen) << c.event;
        EXPECT_NE(keeper->seen[0], "screenX=-1") << c.event;
        // A kept drag info writes its own copy.
        Cy_Variant written(Cy_XString("after"));
        (void)keeper->kept->SetProperty(Cy_XString("dragdata"), written);
        Cy_Variant read;
        (void)keeper->kept->GetProperty(Cy_XString("dragdata"), read);
        if (keeper->kept->IsInstanceOf(Cy_DragEventInfo::_TypeCode())) {
            EXPECT_STREQ(read.ToString().GetString(), "after") << c.event;
        }
        keeper->kept = nullptr;
    }
}

// The same for key and focus infos: once the dispatch and its record are
// gone, a kept info still answers the key, the modifiers and the components
// it answered during the firing.
TEST(Cy_ComponentInputTest, AKeptKeyOrFocusInfoAnswersWhatItAnsweredDuringTheFiring)
{
    struct Case {
        Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot;
        const char* event;
        uint32_t code;
        const char* property;  // one it must answer with a value: the key
                               // code, or the outer component
    };
    const Case cases[] = {
        {&Cy_Component::onkeydown, "onkeydown", CYWM_KEYDOWN, "keycode"},
        {&Cy_Component::onkeyup, "onkeyup", CYWM_KEYUP, "keycode"},
        {&Cy_Component::onsetfocus, "onsetfocus", CYWM_SETFOCUS, "oldcomponent"},
        {&Cy_Component::onkillfocus, "onkillfocus", CYWM_KILLFOCUS, "newreferencecomponent"},
    };
    for (const Case& c : cases) {
        Nest nest;
        Cy_ObjectPtrT<Keeper> keeper(new Keeper);
        nest.inner->RequestEventObject(c.slot, c.event)->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
        {
            // Big enough for either form; only the one of the code is read.
            CY_WINDOW_MESSAGE_BUFFER buffer;
            if (c.code == CYWM_SETFOCUS || c.code == CYWM_KILLFOCUS) {
                auto* focus = new (buffer.bytes) CY_WINMSG_FOCUS_ARG;
                focus->size = sizeof(CY_WINMSG_FOCUS_ARG);
                focus->oldFocus = focus->oldBoundary = nest.outer->canvas.Get();
                focus->focusRequest = focus->newBoundary = nest.outer->canvas.Get();
            } else {
                auto* key = new (buffer.bytes) CY_WINMSG_KEY_ARG;
                key->size = sizeof(CY_WINMSG_KEY_ARG);
                key->virtualKey = 65;
                key->keys = CY_KEY_CTRL;
            }
            buffer.header.code = c.code;
            buffer.header.target = nest.InnerCanvas();
            int handled = 0;
            Dispatch(*nest.inner, buffer.header, handled);
            buffer = CY_WINDOW_MESSAGE_BUFFER();
        }
        ASSERT_TRUE(keeper->kept) << c.event;
        const std::vector<std::string> seen = keeper->seen;
        EXPECT_EQ(keeper->Read(), seen) << c.event;
        const bool isKey = c.code == CYWM_KEYDOWN || c.code == CYWM_KEYUP;
        const std::string expected = std::string(c.property) + "=" +
                                     (isKey ? std::string("65")
                                            : std::to_string(reinterpret_cast<uintptr_t>(
                                                  static_cast<Cy_Object*>(nest.outer.Get()))));
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << c.event;
        keeper->kept = nullptr;
    }
}

TEST(Cy_ComponentInputTest, SizeAndMoveEventsWaitForCreationButLayoutAndRedrawDoNot)
{
    Nest nest;
    Probe& c = *nest.inner;
    c.position->SetValueRect(Cy_Rect(10, 20, 40, 60));
    Cy_ObjectPtrT<Listener> listener(new Listener);
    listener->Listen(c, &Cy_Component::onsize, "onsize");
    listener->Listen(c, &Cy_Component::onmove, "onmove");
    int handled = 0;
    CY_WINDOW_MESSAGE_ARGUMENT size = Record(1668, nest.InnerCanvas());
    CY_WINDOW_MESSAGE_ARGUMENT move = Record(1798, nest.InnerCanvas());

    Dispatch(c, size, handled);
    Dispatch(c, move, handled);
    EXPECT_TRUE(listener->infos.empty());
    EXPECT_EQ(c.redraws.back(), 5);

    c.statusFlags |= CY_COMPONENT_CREATED;
    c.redraws.clear();
    Dispatch(c, size, handled);
    Dispatch(c, move, handled);
    EXPECT_EQ(listener->infos, (std::vector<std::string>{"size", "move"}));
    EXPECT_EQ(listener->sizes, (std::vector<std::pair<int32_t, int32_t>>{{30, 40}}));
    EXPECT_EQ(c.redraws.back(), 5);
}

// A handler that keeps a size or move info reads, once the dispatch and
// its record are gone (the record is freed, so a read of it is caught),
// what it read during the firing, and the info no longer points at the
// record.
TEST(Cy_ComponentInputTest, AKeptSizeOrMoveInfoAnswersWhatItAnsweredDuringTheFiring)
{
    struct Case {
        uint32_t message;
        Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot;
        const char* event;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {1668, &Cy_Component::onsize, "onsize", {"cx=30", "cy=40", "orientation=resize", "reverse=false"}},
        {1798, &Cy_Component::onmove, "onmove", {"x=10", "y=20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Nest nest;
        Probe& probe = *nest.inner;
        probe.statusFlags |= CY_COMPONENT_CREATED;
        probe.position->SetValueRect(Cy_Rect(10, 20, 40, 60));
        Cy_ObjectPtrT<Keeper> keeper(new Keeper);
        probe.RequestEventObject(c.slot, c.event)->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
        {
            auto record = std::make_unique<CY_WINDOW_MESSAGE_ARGUMENT>(Record(c.message, nest.InnerCanvas()));
            int handled = 0;
            Dispatch(probe, *record, handled);
        }
        ASSERT_TRUE(keeper->kept);
        EXPECT_EQ(static_cast<Cy_WinMsgEventInfo*>(keeper->kept.Get())->GetMessageArgument(), nullptr);
        EXPECT_EQ(keeper->Read(), keeper->seen);
        const std::vector<std::string>& seen = keeper->seen;
        for (const char* expected : c.expected)
            EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected;
    }
}

TEST(Cy_ComponentInputTest, TheNonClientMeasureAndHitTestAnswerTheWindowLayer)
{
    Nest nest;
    Cy_Size leftTop, rightBottom;
    nest.InnerCanvas()->GetNonClientSize(leftTop, rightBottom);
    EXPECT_EQ(leftTop, Cy_Size(1, 2));
    EXPECT_EQ(rightBottom, Cy_Size(3, 4));

    int handled = 0;
    CY_WINDOW_MESSAGE_ARGUMENT hit = Record(1797, nest.InnerCanvas());
    EXPECT_EQ(Dispatch(*nest.inner, hit, handled), 1);
    EXPECT_EQ(hit.result, 1);
    EXPECT_EQ(nest.inner->ncHitTest, 1);
}

TEST(Cy_ComponentInputTest, APostedAccessibilityNoticeReachesTheAgent)
{
    Cy_ObjectPtrT<Probe> component(new Probe);
    CyTakeAccessibleEvents();
    const Cy_Variant two[] = {Cy_Variant(0x800C), Cy_Variant(2)};
    const Cy_Variant three[] = {Cy_Variant(0x800C), Cy_Variant(2), Cy_Variant(0)};
    Cy_Variant result;
    component->TranslateObjectMessage(3870, three, 3, result);
    component->TranslateObjectMessage(3871, two, 2, result);
    EXPECT_TRUE(CyTakeAccessibleEvents().empty());
    component->TranslateObjectMessage(3870, two, 2, result);
    const auto events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 0x800Cu);
    EXPECT_EQ(events[0].child, 2);
}

// --- Ctrl+wheel zoom --------------------------------------------------------------------------

// A form that is a base and remembers how it was asked to scroll.
class ZoomForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    void AutoScrollByZoom(int oldPercent, int newPercent, int x, int y) override
    {
        scrolls.push_back(std::to_string(oldPercent) + "->" + std::to_string(newPercent) + " at " +
                          std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> scrolls;
};

// A frame whose "showzoomcombo" the test sets; null leaves it unset.
class ZoomFrame : public Cy_FrameBase {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != "showzoomcombo")
            return Cy_FrameBase::GetProperty(name, out);
        out.SetObject(showZoomCombo.Get(), 0);
        return 0;
    }
    Cy_ObjectPtrT<Cy_Boolean> showZoomCombo{new Cy_Boolean};
};

class Cy_ComponentZoomTest : public cy_window_test::WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        window = MakeWindow("root", 0, 0, 400, 300);
        form->SetPlatformGlobal(m_global);
        form->SetOwnerFrame(frame.Get());
        EXPECT_EQ(form->CreateCanvas(nullptr, window->GetAttachedCanvas(), nullptr, Cy_Rect(10, 20, 310, 220), 0, 0),
                  0);
        // A form takes its zoom only once it has a canvas.
        form->SetZoom(100);
        component->SetParentObject(form.Get());
        EXPECT_EQ(component->CreateCanvas(nullptr, form->canvas.Get(), nullptr, Cy_Rect(5, 5, 105, 55), 0, 0), 0);
        frame->SetWindow(window);
        m_global->SetMainFrame(frame.Get());
        plat::headless::KeyDown(VK_CONTROL);
        Pump();
    }
    void TearDown() override
    {
        plat::headless::KeyUp(VK_CONTROL);
        Pump();
        m_global->SetMainFrame(nullptr);
        m_global->SetGlobalFocusedWindow(nullptr);
        component->Destroy();
        component->DestroyComponentCanvas(component.Get());
        component->SetParentObject(nullptr);
        form->DestroyComponentCanvas(form.Get());
        form->SetOwnerFrame(nullptr);
        WindowScene::TearDown();
    }

    // A wheel turn at root-window point (50, 70); the dispatch's answer.
    int32_t Wheel(int delta)
    {
        CY_WINMSG_MOUSE_ARG record = MouseRecord(1152, component->canvas.Get(), CY_MOUSE_WHEEL, 50, 70);
        record.wheelDelta = delta;
        int handled = 0;
        return Dispatch(*component, record, handled);
    }
    void Offer(const char* text) { frame->showZoomCombo->Load(Cy_XString(text)); }

    Cy_Window* window = nullptr;
    Cy_ObjectPtrT<ZoomForm> form{new ZoomForm};
    Cy_ObjectPtrT<ZoomFrame> frame{new ZoomFrame};
    Cy_ObjectPtrT<Probe> component{new Probe};
};

TEST_F(Cy_ComponentZoomTest, CtrlWheelZoomsByTheStepAtThePointerWhereTheFrameOffersZoom)
{
    ASSERT_LT(GetKeyState(VK_CONTROL), 0);
    // Left at its default, or false, the zoom box is not offered.
    EXPECT_EQ(Wheel(120), 0);
    Offer("false");
    EXPECT_EQ(Wheel(120), 0);
    EXPECT_EQ(form->GetZoom(), 100);
    EXPECT_TRUE(form->scrolls.empty());

    Offer("true");
    EXPECT_EQ(Wheel(120), 1);
    EXPECT_EQ(Wheel(-120), 1);
    EXPECT_EQ(Wheel(-120), 1);
    EXPECT_EQ(form->GetZoom(), 80);
    // The point is taken relative to the form's canvas (at 10, 20).
    EXPECT_EQ(form->scrolls, (std::vector<std::string>{"100->120 at 40,50", "120->100 at 40,50", "100->80 at 40,50"}));

    // Without Ctrl the wheel is the component's to pass on.
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Wheel(120), 0);
    EXPECT_EQ(form->GetZoom(), 80);
}

TEST_F(Cy_ComponentZoomTest, ZoomStopsAtTheEndOfTheRangeRatherThanWrapping)
{
    Offer("true");
    form->SetZoom(INT32_MAX - 5);
    EXPECT_EQ(Wheel(120), 1);
    EXPECT_EQ(form->GetZoom(), INT32_MAX);

    // The keys zoom around the focused component.
    m_global->SetGlobalFocusedWindow(component->canvas.Get());
    form->scrolls.clear();
    component->OnKeyZoom(nullptr, nullptr, 0);
    EXPECT_EQ(form->GetZoom(), INT32_MAX - 20);
    // The component's (5,5) lies at 5 times the form's scale in the window.
    EXPECT_EQ(form->scrolls, (std::vector<std::string>{"2147483647->2147483627 at 107374182,107374182"}));
}

}  // namespace

// Animations on a virtual clock: the run frame and its refusals, move and
// property animations stepped frame by frame through their canvas's
// animation event (passes, repeats, reverse, delay, end states, stop),
// composites started in finishing order and refusing to hold themselves,
// and the manager thread's repaint requests, stopping and starting again.
#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_EventObject.h"

#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The codes that script-facing calls return here: kWrongClass for an argument or value of the
// wrong kind, such as a number where a component belongs, and kWrongValue for a run that lacks an
// easing or a target, or whose target property is not found. kArgumentCount needs the cast because
// 0x8500012b does not fit a positive int32_t; the stored number is negative.
constexpr int32_t kWrongClass = 0x05000001;
constexpr int32_t kWrongValue = 0x05000003;
constexpr int32_t kArgumentCount = int32_t(0x8500012b);

// Current time in milliseconds as the animations see it. It is a global because SetClock is given
// a plain function, which can carry no state of its own; it keeps its value from one test to the
// next unless it is set back.
double g_now = 0;
double VirtualClock() { return g_now; }

// An object with one numeric member, standing for a component's style.
class StyleDouble : public Cy_Object {
public:
    // Any name but "opacity" fails with -1, so a mistyped property path shows up as an error
    // instead of reading 40.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != Cy_XString("opacity"))
            return -1;
        out.Set(opacity);
        return 0;
    }
    // Every accepted write is kept in order, so a test can compare the whole series of steps and
    // see that an ending mode wrote nothing at all.
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        if (name != Cy_XString("opacity"))
            return -1;
        opacity = value.ToDouble();
        writes.push_back(opacity);
        return 0;
    }
    double opacity = 40;
    std::vector<double> writes;
};

// Application object whose "enableanimation" the tests switch.
class ApplicationDouble : public Cy_Object {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != Cy_XString("enableanimation"))
            return -1;
        out.SetBoolean(enabled ? 1 : 0);
        return 0;
    }
    bool enabled = true;
};

// The application state whose application object is the double.
class ApplicationGlobal : public Cy_PlatformGlobal {
public:
    Cy_Object* GetApplicationObject() override { return application; }
    Cy_ObjectPtrT<ApplicationDouble> application;
};

// Records what an animation does to its target. Moves are noted and not passed on to the base
// class, so the expected rectangles come from the animation's own from and to values.
class AnimatedComponent : public Cy_TestComponent {
public:
    int32_t OnMovePosition(const Cy_Rect& rect) override
    {
        // The mark is sampled inside the call because it is set only around the change; reading it
        // after the frame would find it cleared again.
        moves.push_back(rect);
        movedWhileMarked.push_back(Marked());
        return 0;
    }
    // An animation marks the component's canvas around each change.
    int Marked() const { return canvas && (canvas->GetStatus() & CY_CANVAS_INANIMATION) ? 1 : 0; }
    // Gives the first part of the path "style.opacity" an object to resolve to; other names go to
    // the base component.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        if (name == Cy_XString("style")) {
            out.SetObjectValue(style, 0);
            return 0;
        }
        return Cy_TestComponent::GetVariable(name, out, flags);
    }
    void Redraw(int kind) override { redraws.push_back(kind); }

    std::vector<Cy_Rect> moves;
    std::vector<int> movedWhileMarked;
    std::vector<int> redraws;
    Cy_ObjectPtrT<StyleDouble> style{new StyleDouble};
};

// Records the animation events it hears, as "onrepeat 2" lines.
class EventRecorder : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        // The cast relies on the recorder being attached to nothing but animation events, which
        // Listen sees to. The repeat count exists only in the derived record, hence the type check
        // before the second cast.
        auto* event = static_cast<Cy_AnimationEventInfo*>(info);
        std::string line = event->GetEventID().GetString();
        if (info->IsInstanceOf(Cy_AnimationRepeatEventInfo::_TypeCode()))
            line += " " + std::to_string(static_cast<Cy_AnimationRepeatEventInfo*>(info)->GetRepeatCount());
        lines.push_back(line);
        return 0;
    }
    // The event object is fetched through the animation's property of that name and the recorder
    // is added as a handler. The tests declare the recorder before the animation they listen to,
    // so the animation is destroyed first and cannot call a recorder that is gone.
    void Listen(Cy_Object* animation, const char* name)
    {
        Cy_Variant event;
        ASSERT_EQ(animation->GetProperty(Cy_XString(name), event), 0);
        // The assertion above leaves this function on failure, so an unknown event name never
        // reaches the cast.
        static_cast<Cy_EventObject*>(event.ToObject())->AddHandler(this, CyEventHandler(&EventRecorder::OnEvent));
    }
    std::vector<std::string> lines;
};

using ComponentPtr = Cy_ObjectPtrT<AnimatedComponent>;

// A component and its canvas tied to each other, with no window and no thread: time moves and
// steps happen only when a test calls Frame.
struct Scene {
    ComponentPtr component{new AnimatedComponent};
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas{new Cy_ContainerCanvas};

    explicit Scene(const char* name)
    {
        component->SetName(name);
        canvas->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
        component->canvas = canvas;
    }
    ~Scene()
    {
        // The canvas is destroyed while the component still points to it, since this is the moment
        // its running animations end and they may still reach the component. The pointer is
        // cleared afterwards.
        canvas->OnDestroy();
        component->canvas = nullptr;
    }
    // One paint: the canvas fires its step event at the given time.
    void Frame(double at)
    {
        // The clock must be set before the event fires, because the handlers work out their
        // progress from it. They run inside the call, so moves, writes and events can be checked
        // as soon as Frame returns.
        g_now = at;
        canvas->FireAnimationEvent(CY_ANIMATION_PROPERTY);
    }
};

class Cy_AnimationTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is global and an earlier test may have left it at, say, 6000; without the
        // reset a run would start at that time and frames at 50 or 100 would lie before it.
        g_now = 0;
        Cy_AnimationManager::SetClock(&VirtualClock);
    }
    void TearDown() override { Cy_AnimationManager::SetClock(nullptr); }

    static int32_t Set(Cy_Object* object, const char* name, const Cy_Variant& value)
    {
        return object->SetProperty(Cy_XString(name), value);
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }
    static Cy_Variant Object(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObjectValue(object, 0);
        return value;
    }
    // Returns the status of the call and drops the method's own result. The two differ: addItem on
    // a composite can return 0 here while its result is -1, so tests that need the result use
    // CallMethod directly.
    static int32_t Call(Cy_Object* object, const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        return object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    // A created animation with a linear easing and the duration given.
    template <class Animation>
    static Cy_ObjectPtrT<Animation> Make(int32_t duration)
    {
        // Linear easing makes progress equal to elapsed time over duration, so expected values can
        // be worked out by hand: 25 ms of 100 is 0.25.
        Cy_ObjectPtrT<Animation> animation(new Animation);
        animation->RunOnCreated();
        EXPECT_EQ(Set(animation, "interpolation", Text("Interpolation.linear")), 0);
        Set(animation, "duration", Cy_Variant(duration));
        return animation;
    }
};

}  // namespace

// Goes through the refusals one missing part at a time. The scene is declared before the
// animation, so the run started near the end is finished by the animation's destruction while its
// component and canvas still exist.
TEST_F(Cy_AnimationTest, RunRefusesWhatCannotRun)
{
    Scene scene("comp");
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    move->RunOnCreated();
    // No easing and no target: refused, nothing started.
    EXPECT_EQ(Call(move, "run"), kWrongValue);
    EXPECT_EQ(Call(move, "run", {Object(scene.component)}), kWrongValue);
    // A number and an object that is no component are refused for their kind, before the missing
    // easing counts: the same call with a proper component gave kWrongValue above.
    EXPECT_EQ(Call(move, "run", {Cy_Variant(int32_t(3))}), kWrongClass);
    Cy_ObjectPtr plain(new StyleDouble);
    EXPECT_EQ(Call(move, "run", {Object(plain)}), kWrongClass);
    EXPECT_EQ(Call(move, "stop", {Object(plain)}), kWrongClass);
    EXPECT_EQ(Set(move, "interpolation", Object(plain)), kWrongClass);
    EXPECT_EQ(Set(move, "targetcomp", Object(plain)), kWrongClass);
    EXPECT_EQ(scene.canvas->GetAnimationCount(), 0);

    // The easing by name, then a run on the argument.
    EXPECT_EQ(Set(move, "interpolation", Text("Interpolation.linear")), 0);
    ASSERT_NE(move->GetEasing(), nullptr);
    EXPECT_STREQ(move->GetEasing()->GetName(), "linear");
    // With the easing in place the target is still missing, so the refusal stays; passing the
    // component as argument is enough, without setting targetcomp.
    EXPECT_EQ(Call(move, "run"), kWrongValue);
    EXPECT_EQ(Call(move, "run", {Object(scene.component)}), 0);
    // One run shows up in two places: as an animation on the component's canvas and as a clone
    // counted by the template it was started from.
    EXPECT_EQ(scene.canvas->GetAnimationCount(), 1);
    EXPECT_EQ(move->GetCloneCount(), 1);

    // targetcomp reads back what was set; "" stores null.
    Cy_Variant value;
    EXPECT_EQ(Set(move, "targetcomp", Text("")), 0);
    move->GetProperty(Cy_XString("targetcomp"), value);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(Set(move, "targetcomp", Object(scene.component)), 0);
    move->GetProperty(Cy_XString("targetcomp"), value);
    EXPECT_EQ(value.ToObject(), scene.component.Get());
    EXPECT_EQ(move->DelVariable(Cy_XString("missing")), -5);
}

TEST_F(Cy_AnimationTest, MoveSlidesAndEndsOnTheToRectangle)
{
    Scene scene("comp");
    EventRecorder events;
    auto move = Make<Cy_MoveAnimation>(1000);
    move->SetFromPos(Cy_Rect(0, 0, 100, 50));
    move->SetToPos(Cy_Rect(200, 100, 100, 150));  // left passes right: normalised
    events.Listen(move, "onstart");
    events.Listen(move, "onend");
    // A start time other than 0 shows that progress is counted from the run: the frame at 5250 is
    // 250 ms into it, a quarter of the duration.
    g_now = 5000;
    ASSERT_EQ(Call(move, "run", {Object(scene.component)}), 0);
    // The canvas holds its own bitmap only while something animates on it; the flag is checked
    // again, cleared, after the last frame.
    EXPECT_TRUE(scene.canvas->GetStatus() & CY_CANVAS_OWNBITMAP);
    EXPECT_EQ(scene.component->Codes().back(), 1686u);

    scene.Frame(5250);
    ASSERT_EQ(scene.component->moves.size(), 1u);
    EXPECT_EQ(scene.component->moves[0], Cy_Rect(50, 25, 100, 75));
    EXPECT_EQ(scene.component->movedWhileMarked[0], 1);
    EXPECT_EQ(scene.component->Marked(), 0);
    scene.Frame(5750);
    EXPECT_EQ(scene.component->moves.back(), Cy_Rect(100, 75, 150, 125));
    scene.Frame(6000);
    EXPECT_EQ(scene.component->moves.back(), Cy_Rect(200, 100, 100, 150));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"onstart", "onend"}));
    EXPECT_EQ(move->GetCloneCount(), 0);
    EXPECT_EQ(scene.canvas->GetAnimationCount(), 0);
    EXPECT_FALSE(scene.canvas->GetStatus() & CY_CANVAS_OWNBITMAP);
    EXPECT_EQ(scene.component->Codes().back(), 1687u);
    // The end of the run must also take the entry out of the manager, which is shared by the whole
    // process, or it would be carried into the next test.
    EXPECT_EQ(Cy_AnimationManager::GetManager().GetEntryCount(), 0);
}

// Compares the full list of left edges, not only the last, since a pass change can cause two moves
// in one frame. In the first case the frame at 100 gives 0 twice, once for the reset to the
// from-rectangle and once for the first step of the new pass, so six frames make eight moves. The
// left edge never shows 100 between normal passes.
TEST_F(Cy_AnimationTest, RepeatsAndReverse)
{
    struct Case {
        int32_t repeat;
        const char* type;
        std::vector<double> frames;
        std::vector<int32_t> lefts;
        std::vector<std::string> events;
    };
    // From left 0 to left 100 over 100 ms; frames past each pass end start
    // the next pass at its beginning.
    const Case cases[] = {
        // A normal pass starts again on the from-rectangle, then steps.
        {3, "normal", {50, 100, 150, 200, 250, 300},
         {50, 0, 0, 50, 0, 0, 50, 100},
         {"onrepeat 1", "onrepeat 2", "onend"}},
        {2, "reverse", {50, 100, 130, 200},
         {50, 100, 70, 100},
         {"onrepeat 1", "onend"}},
        {1, "Reverse", {50, 100}, {50, 100}, {"onend"}},
    };
    for (const Case& c : cases) {
        Scene scene("comp");
        EventRecorder events;
        auto move = Make<Cy_MoveAnimation>(100);
        move->SetFromPos(Cy_Rect(0, 0, 10, 10));
        move->SetToPos(Cy_Rect(100, 0, 110, 10));
        Set(move, "repeat", Cy_Variant(c.repeat));
        Set(move, "repeattype", Text(c.type));
        events.Listen(move, "onrepeat");
        events.Listen(move, "onend");
        // The frames of the previous case left the clock at 100 or later, so it goes back to 0
        // before each run.
        g_now = 0;
        ASSERT_EQ(Call(move, "run", {Object(scene.component)}), 0);
        for (double at : c.frames)
            scene.Frame(at);
        std::vector<int32_t> lefts;
        for (const Cy_Rect& rect : scene.component->moves)
            lefts.push_back(rect.left);
        EXPECT_EQ(lefts, c.lefts) << c.repeat << " " << c.type;
        EXPECT_EQ(events.lines, c.events) << c.repeat << " " << c.type;
        EXPECT_EQ(scene.canvas->GetAnimationCount(), 0);
    }

    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    Cy_Variant type;
    // An unknown keyword does not stay in the property; it reads back as "normal".
    Set(move, "repeattype", Text("other"));
    move->GetProperty(Cy_XString("repeattype"), type);
    EXPECT_EQ(type.ToString(), Cy_XString("normal"));
    // An endless count set back to a number counts again.
    Set(move, "repeat", Cy_Variant(int32_t(0)));
    // Mode 2 stands for an endless run, which a repeat count of 0 selects; mode 0 counts passes.
    EXPECT_EQ(move->GetRepeatMode(), 2);
    Set(move, "repeat", Cy_Variant(int32_t(3)));
    EXPECT_EQ(move->GetRepeatMode(), 0);
}

// With a start time of 1000 neither a move nor onstart may come at 999. At 1000 the first pass is
// at progress 0, so the left edge is 0. The frame at 1150 tells whether the delay came back: a
// second pass begun at 1100 is halfway, at 50, while one delayed again would not have moved.
TEST_F(Cy_AnimationTest, DelayWaitsOnlyBeforeTheFirstPass)
{
    Scene scene("comp");
    EventRecorder events;
    auto move = Make<Cy_MoveAnimation>(100);
    move->SetToPos(Cy_Rect(100, 0, 100, 0));
    Set(move, "starttime", Cy_Variant(int32_t(1000)));
    Set(move, "repeat", Cy_Variant(int32_t(2)));
    events.Listen(move, "onstart");
    ASSERT_EQ(Call(move, "run", {Object(scene.component)}), 0);
    scene.Frame(500);
    scene.Frame(999);
    EXPECT_TRUE(scene.component->moves.empty());
    EXPECT_TRUE(events.lines.empty());
    scene.Frame(1000);
    ASSERT_EQ(scene.component->moves.size(), 1u);
    EXPECT_EQ(scene.component->moves[0].left, 0);
    EXPECT_EQ(events.lines.size(), 1u);
    scene.Frame(1100);  // second pass starts at once
    scene.Frame(1150);
    EXPECT_EQ(scene.component->moves.back().left, 50);
}

// One template may run on several components at once, and each way of ending a run, by stop, by
// destroying the template, by animations being switched off or by a zero duration, leaves the
// component on the to-rectangle.
TEST_F(Cy_AnimationTest, StopTemplateDestructionAndDisabledAnimation)
{
    Scene first("first");
    Scene second("second");
    auto move = Make<Cy_MoveAnimation>(1000);
    move->SetToPos(Cy_Rect(10, 10, 20, 20));
    Set(move, "repeat", Cy_Variant(int32_t(0)));  // endless
    ASSERT_EQ(Call(move, "run", {Object(first.component)}), 0);
    ASSERT_EQ(Call(move, "run", {Object(second.component)}), 0);
    EXPECT_EQ(move->GetCloneCount(), 2);

    // With an argument, stop ends the run on that component alone, so the second canvas keeps its
    // animation; without one it ends whatever the template still runs.
    EXPECT_EQ(Call(move, "stop", {Object(first.component)}), 0);
    EXPECT_EQ(move->GetCloneCount(), 1);
    EXPECT_EQ(first.canvas->GetAnimationCount(), 0);
    EXPECT_EQ(first.component->moves.back(), Cy_Rect(10, 10, 20, 20));
    EXPECT_EQ(second.canvas->GetAnimationCount(), 1);
    EXPECT_EQ(Call(move, "stop"), 0);
    EXPECT_EQ(move->GetCloneCount(), 0);
    EXPECT_EQ(second.canvas->GetAnimationCount(), 0);

    // Destroying a template ends what it still runs, with the end state.
    ASSERT_EQ(Call(move, "run", {Object(first.component)}), 0);
    // Cleared so that the one move found after the release can only be the end state written by
    // the template's destruction.
    first.component->moves.clear();
    move.Release();
    EXPECT_EQ(first.canvas->GetAnimationCount(), 0);
    ASSERT_EQ(first.component->moves.size(), 1u);

    // An application with animations off sees the end state at once.
    Cy_ObjectPtrT<ApplicationGlobal> global(new ApplicationGlobal);
    // The component reaches the "enableanimation" setting through its platform state. No Frame
    // follows the run below: the end state and onend must both have happened by the time the call
    // returns.
    global->application = new ApplicationDouble;
    global->application->enabled = false;
    second.component->SetPlatformGlobal(global.Get());
    EventRecorder events;
    auto quick = Make<Cy_MoveAnimation>(1000);
    quick->SetToPos(Cy_Rect(5, 5, 6, 6));
    events.Listen(quick, "onend");
    ASSERT_EQ(Call(quick, "run", {Object(second.component)}), 0);
    EXPECT_EQ(second.canvas->GetAnimationCount(), 0);
    EXPECT_EQ(second.component->moves.back(), Cy_Rect(5, 5, 6, 6));
    EXPECT_EQ(events.lines, std::vector<std::string>{"onend"});
    // The state object is declared after the scenes and so is destroyed before them; the component
    // must let go of it while it still exists.
    second.component->SetPlatformGlobal(nullptr);

    // A zero duration ends at the first step.
    auto instant = Make<Cy_MoveAnimation>(0);
    instant->SetToPos(Cy_Rect(1, 1, 2, 2));
    ASSERT_EQ(Call(instant, "run", {Object(first.component)}), 0);
    // Time does not move here: 0 ms elapsed of a duration of 0 has to count as finished, not as a
    // division by zero.
    first.Frame(g_now);
    EXPECT_EQ(first.canvas->GetAnimationCount(), 0);
    EXPECT_EQ(first.component->moves.back(), Cy_Rect(1, 1, 2, 2));
}

// The inner block destroys the canvas while the template lives on, the reverse of the usual order.
// Neither the template's clone count nor the manager may keep anything of the run.
TEST_F(Cy_AnimationTest, CanvasGoingAwayEndsItsAnimations)
{
    auto move = Make<Cy_MoveAnimation>(1000);
    {
        Scene scene("comp");
        ASSERT_EQ(Call(move, "run", {Object(scene.component)}), 0);
        EXPECT_EQ(move->GetCloneCount(), 1);
    }
    EXPECT_EQ(move->GetCloneCount(), 0);
    EXPECT_EQ(Cy_AnimationManager::GetManager().GetEntryCount(), 0);
}

// The style starts at 40. Going to 100 gives 40 + 0.25 * 60 = 55, then 85 and 100; going by 20
// fixes the end at 60 and gives 45, 55 and 60. Had the end been worked out anew from the current
// value on each frame, it would have run away from 60.
TEST_F(Cy_AnimationTest, PropertyAnimationValuesAndEndingModes)
{
    struct Case {
        const char* name;
        Cy_Variant from, to, by;
        const char* endingMode;
        bool stopEarly;
        std::vector<double> writes;
    };
    // The two cases that stop early do so after the frame at 25 and show the ending mode by
    // itself: "current" leaves the last value, 25, with no further write, while "from" writes 10
    // after 12.5.
    const Case cases[] = {
        // From the value at run time (40) to 100.
        {"to", Cy_Variant(), Cy_Variant(100.0), Cy_Variant(), "to", false, {55, 85, 100}},
        // By 20 from the start: the end value is fixed when the run starts.
        {"by", Cy_Variant(), Cy_Variant(), Cy_Variant(20.0), "to", false, {45, 55, 60}},
        // Neither: the run starts and ends at the first step; "to" writes nothing.
        {"neither", Cy_Variant(), Cy_Variant(), Cy_Variant(), "to", false, {}},
        {"current", Cy_Variant(0.0), Cy_Variant(100.0), Cy_Variant(), "current", true, {25}},
        {"from", Cy_Variant(10.0), Cy_Variant(20.0), Cy_Variant(), "from", true, {12.5, 10}},
    };
    for (const Case& c : cases) {
        g_now = 0;
        Scene scene("comp");
        EventRecorder events;
        auto animation = Make<Cy_PropertyAnimation>(100);
        EXPECT_EQ(Set(animation, "targetprop", Cy_Variant(int32_t(1))), kWrongClass);
        ASSERT_EQ(Set(animation, "targetprop", Text("style.opacity")), 0);
        Set(animation, "fromvalue", c.from);
        Set(animation, "tovalue", c.to);
        Set(animation, "byvalue", c.by);
        Set(animation, "endingmode", Text(c.endingMode));
        events.Listen(animation, "onend");
        ASSERT_EQ(Call(animation, "run", {Object(scene.component)}), 0) << c.name;
        // For "style.opacity" the owner is the style object, not the component: the path is walked
        // up to its last part, and that part is the property written.
        EXPECT_EQ(animation->GetPropertyOwner(), scene.component->style.Get());
        scene.Frame(25);
        if (c.stopEarly)
            Call(animation, "stop");
        else {
            scene.Frame(75);
            scene.Frame(100);
        }
        // The values are compared exactly, which works because the frames fall on quarters of the
        // duration and 0.25 and 0.75 have exact binary forms.
        EXPECT_EQ(scene.component->style->writes, c.writes) << c.name;
        EXPECT_EQ(events.lines, std::vector<std::string>{"onend"}) << c.name;
        EXPECT_EQ(scene.canvas->GetAnimationCount(), 0) << c.name;
        // The template keeps its values as set.
        Cy_Variant from;
        // In the cases without a from-value the run took 40 from the style. If that were stored in
        // the template, a later run would start from 40 instead of from the value of that moment.
        animation->GetProperty(Cy_XString("fromvalue"), from);
        EXPECT_EQ(from.IsEmpty(), c.from.IsEmpty()) << c.name;
    }

    Scene scene("comp");
    auto animation = Make<Cy_PropertyAnimation>(100);
    // A path that leads nowhere is found out when run is called, not when the property is set,
    // because only then is there a component to search.
    Set(animation, "targetprop", Text("nothing.here"));
    EXPECT_EQ(Call(animation, "run", {Object(scene.component)}), kWrongValue);
    Cy_Variant mode;
    // The capital letter is deliberate input: keywords are matched without regard to case.
    Set(animation, "endingmode", Text("To"));
    EXPECT_EQ(animation->GetEndingMode(), 1);
    Set(animation, "endingmode", Text("current"));
    animation->GetProperty(Cy_XString("endingmode"), mode);
    EXPECT_EQ(mode.ToString(), Cy_XString("current"));
}

// Items are added as 300, 100, 0 and 200 ms and must be started as 100, 200, 300 and 500, the 0
// having been replaced by the composite's 500 before the sorting. Sorted with its 0 it would have
// come first.
TEST_F(Cy_AnimationTest, CompositeStartsItemsInFinishingOrder)
{
    Scene scene("comp");
    Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation);
    composite->RunOnCreated();
    Set(composite, "interpolation", Text("Interpolation.linear"));
    Set(composite, "duration", Cy_Variant(int32_t(500)));
    std::vector<Cy_ObjectPtrT<Cy_MoveAnimation>> items;
    for (int32_t duration : {300, 100, 0, 200}) {
        items.emplace_back(new Cy_MoveAnimation);
        Set(items.back(), "duration", Cy_Variant(duration));
        EXPECT_EQ(Call(composite, "addItem", {Object(items.back())}), 0);
    }
    EXPECT_EQ(composite->GetItemCount(), 4);
    ASSERT_EQ(Call(composite, "run", {Object(scene.component)}), 0);
    // The item without a duration took the composite's and keeps it.
    EXPECT_EQ(items[2]->GetDuration(), 500);
    // The items were given no easing of their own, which alone would make a run fail, so they
    // borrow the composite's.
    EXPECT_EQ(items[2]->GetEasing(), composite->GetEasing());
    std::vector<int32_t> order;
    // Handlers stand in the event in the order they were added, so reading them from the first to
    // the last gives the order in which the items were started.
    Cy_EventObject* event = scene.canvas->GetAnimationEvent();
    ASSERT_NE(event, nullptr);
    for (int i = 0; i < event->GetHandlerCount(); ++i)
        order.push_back(static_cast<Cy_Animation*>(event->GetHandler(i)->object)->GetDuration());
    EXPECT_EQ(order, (std::vector<int32_t>{100, 200, 300, 500}));

    EXPECT_EQ(Call(composite, "stop"), 0);
    EXPECT_EQ(scene.canvas->GetAnimationCount(), 0);

    Cy_ObjectPtrT<Cy_CompositeAnimation> empty(new Cy_CompositeAnimation);
    // With nothing to start, a run succeeds even without an easing, unlike that of a single
    // animation.
    EXPECT_EQ(Call(empty, "run", {Object(scene.component)}), 0);
    EXPECT_EQ(Call(empty, "addItem"), kArgumentCount);
    EXPECT_EQ(Call(empty, "addItem", {Object(scene.component)}), kWrongClass);
    // An index without an item is one argument too few.
    EXPECT_EQ(Call(empty, "insertItem", {Cy_Variant(int32_t(0))}), kArgumentCount);
    Cy_Variant result;
    Cy_Variant index(int32_t(7));
    // An index outside the list is reported by the method's result of -1.
    empty->CallMethod(Cy_XString("deleteItem"), &index, 1, result);
    EXPECT_EQ(result.ToInt32(), -1);
}

// A loop would make every walk over the items endless, so a composite is refused as an item both
// directly and when it already holds the receiver: once outer holds inner, inner may not take
// outer.
TEST_F(Cy_AnimationTest, CompositeNeverHoldsItself)
{
    Scene scene("comp");
    Cy_ObjectPtrT<Cy_CompositeAnimation> outer(new Cy_CompositeAnimation);
    Cy_ObjectPtrT<Cy_CompositeAnimation> inner(new Cy_CompositeAnimation);
    EXPECT_EQ(outer->AddItem(outer), -1);
    EXPECT_EQ(outer->AddItem(inner), 0);
    EXPECT_EQ(inner->AddItem(outer), -1);
    EXPECT_EQ(inner->InsertItem(0, outer), -1);
    Cy_Variant result;
    Cy_Variant self = Object(outer);
    // A refused item is no failed call: the status is 0 and the refusal is the -1 in the result.
    ASSERT_EQ(outer->CallMethod(Cy_XString("addItem"), &self, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(outer->GetItemCount(), 1);

    // Items handed over whole that would close the loop are not taken.
    Cy_Variant items;
    outer->GetProperty(Cy_XString("items"), items);
    // Setting the list reports success although its one item, inner itself, is left out; the count
    // is what shows it.
    EXPECT_EQ(Set(inner, "items", items), 0);
    EXPECT_EQ(inner->GetItemCount(), 0);

    // A loop made through the items object itself stops the walks.
    Cy_Variant innerItems;
    inner->GetProperty(Cy_XString("items"), innerItems);
    // Adding to the collection directly goes past the composite's own check, so this really builds
    // outer to inner to outer. Run, stop and RunOnCreated must each come back from it; run reports
    // an error, the other two return 0.
    ASSERT_EQ(static_cast<Cy_CompositeAnimationItems*>(innerItems.ToObject())->Add(Cy_ObjectPtr(outer.Get())), 0);
    Set(outer, "interpolation", Text("Interpolation.linear"));
    EXPECT_EQ(Call(outer, "run", {Object(scene.component)}), kWrongValue);
    EXPECT_EQ(Call(outer, "stop"), 0);
    EXPECT_EQ(outer->RunOnCreated(), 0);
    // Break the loop so both can go.
    static_cast<Cy_CompositeAnimationItems*>(innerItems.ToObject())->RemoveAt(0, 1);
}

TEST_F(Cy_AnimationTest, ManagerRepaintsOnTheWindowsThreadStopsAndStartsAgain)
{
    // The manager's own cadence runs on real time; the test dispatches its
    // window's messages until the invalidation has happened, not for a
    // time. The animation thread only posts: every invalidation runs here,
    // on the window's thread.
    class RecordingCanvas : public Cy_ContainerCanvas {
    public:
        // Notes the area and the calling thread and passes nothing on to the base class. The
        // vectors have no lock, which holds as long as invalidations come on the window's thread
        // alone, as the check at the end of the test demands. A null rectangle is kept as an empty
        // one.
        void InvalidateRect(const Cy_Rect* rect) override
        {
            areas.push_back(rect ? *rect : Cy_Rect());
            threads.push_back(std::this_thread::get_id());
        }
        std::vector<Cy_Rect> areas;
        std::vector<std::thread::id> threads;
    };
    ComponentPtr component(new AnimatedComponent);
    Cy_ObjectPtrT<RecordingCanvas> canvas(new RecordingCanvas);
    canvas->Create(component, nullptr, nullptr, Cy_Rect(10, 20, 110, 70), 0, 0);
    component->canvas = canvas;
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    window->AttachCanvas(canvas, 0);
    ASSERT_EQ(window->Create(0x80000000, 0, 0, 200, 100, nullptr), 1);

    // The canvas grown by a pixel on every side, invalidated after the
    // first `from` records.
    auto invalidatedSince = [&](size_t from) {
        // The canvas covers 10, 20 to 110, 70, so one pixel more on every side gives 9, 19 to 111,
        // 71. Other areas may be recorded too, for instance from the window's own painting, so the
        // list is searched for this one.
        const Cy_Rect area(9, 19, 111, 71);
        return std::find(canvas->areas.begin() + std::ptrdiff_t(std::min(from, canvas->areas.size())),
                         canvas->areas.end(), area) != canvas->areas.end();
    };
    for (int round = 0; round < 2; ++round) {
        // Counting from here keeps the second round from being satisfied by a repaint left over
        // from the first, which would hide a manager that did not start again.
        const size_t before = canvas->areas.size();
        ASSERT_EQ(Cy_AnimationManager::StartManager(), 1);
        // The virtual clock stays at 0 in this test and the duration is long, so the animation
        // cannot finish while the loop waits for its repaint.
        auto move = Make<Cy_MoveAnimation>(100000);
        ASSERT_EQ(Call(move, "run", {Object(component)}), 0);
        MSG msg{};
        // GetMessageW blocks until a message is there, so the loop neither spins nor needs a
        // timeout. A quit message or an error ends it, and the assertion after it then fails.
        while (!invalidatedSince(before) && GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        ASSERT_TRUE(invalidatedSince(before));
        // Stopping ends the thread for good; a later start runs a new one.
        ASSERT_EQ(Cy_AnimationManager::StopManager(), 1);
        EXPECT_FALSE(Cy_AnimationManager::GetManager().IsRunning());
        // The run is ended by hand with the manager already stopped; stopping an animation does
        // not depend on the thread.
        Call(move, "stop");
    }
    for (const std::thread::id& thread : canvas->threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    // No Scene takes care of the ending here: the window is destroyed and lets go of the canvas
    // before the canvas itself is torn down.
    window->Destroy();
    window->DetachCanvas();
    canvas->OnDestroy();
}

TEST_F(Cy_AnimationTest, ScriptClassesAndScriptEasing)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.ClassObject("MoveAnimation"), Cy_MoveAnimation::GetClassObject());
    EXPECT_EQ(host.ClassObject("PropertyAnimation"), Cy_PropertyAnimation::GetClassObject());
    EXPECT_EQ(host.ClassObject("CompositeAnimation"), Cy_CompositeAnimation::GetClassObject());
    EXPECT_EQ(host.ClassObject("CompositeAnimationItems"), Cy_CompositeAnimationItems::GetClassObject());
    // The items row names its collection class for the design tools, with
    // the edit type of an item collection.
    Cy_ObjectPtr composite(Cy_CompositeAnimation::GetClassObject()->CreateInstanceObject());
    const _MAP_OBJPROP_INFO* itemsRow = composite->FindObjPropInfo("items");
    ASSERT_NE(itemsRow, nullptr);
    EXPECT_EQ(itemsRow->info.typeCode, 108);
    EXPECT_STREQ(itemsRow->info.typeName, "CompositeAnimationItems");
    composite->Destroy();
    // The items name the class of their members: any animation.
    Cy_ObjectPtr items(Cy_CompositeAnimationItems::GetClassObject()->CreateInstanceObject());
    const auto* collection = dynamic_cast<const Cy_ItemCollection*>(items.Get());
    ASSERT_NE(collection, nullptr);
    EXPECT_STREQ(collection->GetItemTypeName(), Cy_Animation::_TypeName());

    // A script function as easing gets the info record and sets the progress.
    Cy_Variant result;
    // The function sees the elapsed time and the duration and sets half the linear progress: 50 /
    // 100 / 2 = 0.25, which puts the left edge at 25 of 100. A linear easing would give 50, so the
    // value proves that the script was called.
    ASSERT_EQ(host.Run("function half(info) { info.progressvalue = info.progresstime / info.duration / 2; }", result),
              0);
    Cy_Variant function;
    ASSERT_EQ(host.GetVariable(Cy_XString("half"), function, 0), 0);
    Scene scene("comp");
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    move->RunOnCreated();
    ASSERT_EQ(Set(move, "interpolation", function), 0);
    Set(move, "duration", Cy_Variant(int32_t(100)));
    move->SetToPos(Cy_Rect(100, 0, 100, 0));
    ASSERT_EQ(Call(move, "run", {Object(scene.component)}), 0);
    scene.Frame(50);
    ASSERT_EQ(scene.component->moves.size(), 1u);
    EXPECT_EQ(scene.component->moves[0].left, 25);
    Cy_Variant stored;
    move->GetProperty(Cy_XString("interpolation"), stored);
    // The property hands back the very function object that was set, not a wrapper around it.
    EXPECT_EQ(stored.ToObject(), function.ToObject());
    Call(move, "stop");
}

// The keyword properties carry the design tools' edit type of an
// enumeration (21) and their keywords, the text rows that of a text (1) and
// every other row its own, so an editor lists the keywords, the target
// components and the interpolations instead of showing a number.
TEST_F(Cy_AnimationTest, KeywordRowsCarryTheirEditTypeAndKeywords)
{
    struct Case {
        Cy_ClassObjectBase* kind;
        const char* row;
        int32_t typeCode;
        std::vector<std::string> keywords;
    };
    // Keywords are listed in the order of the table, since the comparison below covers order as
    // well as content. An empty list states that the row must have no keywords.
    const Case cases[] = {
        {Cy_TransitionAnimation::GetClassObject(), "type", 21, {"fade", "slide", "wipe", "flip3d", "cube3d"}},
        {Cy_TransitionAnimation::GetClassObject(), "direction", 21, {"left", "right", "top", "bottom"}},
        {Cy_PropertyAnimation::GetClassObject(), "endingmode", 21, {"from", "to", "current"}},
        {Cy_PropertyAnimation::GetClassObject(), "repeattype", 21, {"normal", "reverse"}},
        {Cy_MoveAnimation::GetClassObject(), "repeattype", 21, {"normal", "reverse"}},
        {Cy_MoveAnimation::GetClassObject(), "name", 1, {}},
        {Cy_TransitionAnimation::GetClassObject(), "items", 108, {}},
        // The rest by their script type: numbers, the target component,
        // the interpolation, value objects, events.
        {Cy_MoveAnimation::GetClassObject(), "duration", 0, {}},
        {Cy_MoveAnimation::GetClassObject(), "repeat", 0, {}},
        {Cy_MoveAnimation::GetClassObject(), "targetcomp", 110, {}},
        {Cy_PropertyAnimation::GetClassObject(), "interpolation", 109, {}},
        {Cy_PropertyAnimation::GetClassObject(), "accessibility", 100, {}},
        {Cy_PropertyAnimation::GetClassObject(), "fromvalue", 100, {}},
        {Cy_PropertyAnimation::GetClassObject(), "targetprop", 100, {}},
        {Cy_TransitionAnimation::GetClassObject(), "onstart", 37, {}},
        {Cy_MoveAnimation::GetClassObject(), "onrepeat", 37, {}},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtr animation(c.kind->CreateInstanceObject());
        ASSERT_TRUE(animation);
        const _MAP_OBJPROP_INFO* row = animation->FindObjPropInfo(c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(c.typeCode, row->info.typeCode) << c.row;
        std::vector<std::string> keywords;
        // The kind is checked before the cast because a row's value table need not be a keyword
        // table. For other kinds the list stays empty, which is what their cases expect.
        if (CyValueTableKindOf(row->info.valueTable) == CyValueTableKind::Keyword) {
            const auto* items = static_cast<const Cy_EnumInfo*>(row->info.valueTable)->GetItems();
            for (int i = 0; items && i < items->GetCount(); ++i)
                keywords.emplace_back(items->GetAt(i).name.GetString());
        }
        EXPECT_EQ(c.keywords, keywords) << c.row;
        animation->Destroy();
    }
}

TEST_F(Cy_AnimationTest, ScriptsReachTheAnimationsOwnVariables)
{
    GraphicScriptHost host;
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    Cy_Variant value;
    value.SetObjectValue(move, 0);
    ASSERT_EQ(host.AddVariable(Cy_XString("anim"), value), 0);
    // A second variable of the same name is refused with -1 and leaves the first value alone, as
    // the 3 read by the script below shows.
    EXPECT_EQ(move->AddVariable(Cy_XString("speed"), Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(move->AddVariable(Cy_XString("speed"), Cy_Variant(int32_t(4))), -1);
    EXPECT_EQ(move->AddVariable(Cy_XString("locked"), Cy_Variant(int32_t(1)), 2), 0);

    EXPECT_EQ(host.Eval("anim.speed"), "3");
    EXPECT_EQ(host.Eval("anim.speed = 8; anim.speed"), "8");
    // Assigning to a name that is a property sets the property and makes no variable of it:
    // GetDuration sees the 250, and "duration" turns up once in the enumeration.
    EXPECT_EQ(host.Eval("anim.duration = 250; anim.duration"), "250");
    EXPECT_EQ(move->GetDuration(), 250);

    // A script function kept in a variable is called with the animation
    // as `this`.
    ASSERT_EQ(host.Eval("anim.twice = function(n) { return this.speed * n; }; anim.twice(2)"), "16");

    // Enumeration: the rows outside the hidden flags (accessibility is
    // left out), then the variables not hidden, the script's own included.
    EXPECT_EQ(move->AddVariable(Cy_XString("hidden"), Cy_Variant(int32_t(0)), 1), 0);
    // The walk starts at -1 and hands each returned index back until a negative one ends it.
    // Properties come first, then variables in the order they were added; "twice", created by the
    // script, follows "locked", and "hidden", added last with flag 1, does not appear.
    std::vector<std::string> names;
    Cy_XString name;
    for (int index = move->GetNextEnumerable(-1, name, 1); index >= 0;
         index = move->GetNextEnumerable(index, name, 1))
        names.push_back(name.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"repeat", "repeattype", "onstart", "onend", "onrepeat", "name",
                                               "duration", "starttime", "targetcomp", "interpolation", "speed",
                                               "locked", "twice"}));

    // Three outcomes of a deletion: -1 for a variable added with flag 2, which stays, 0 for one
    // that is removed, and -5 for a name that is not there, as for "speed" the second time.
    EXPECT_EQ(move->DelVariable(Cy_XString("locked")), -1);
    EXPECT_EQ(move->DelVariable(Cy_XString("speed")), 0);
    EXPECT_EQ(move->DelVariable(Cy_XString("speed")), -5);
    move->Destroy();
}

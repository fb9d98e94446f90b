// Touch scrolling: the direction a drag decides, the set-scroll and kinetic
// messages the pressed canvas receives with their values, the five-sample
// window the release velocity is measured over, presses that are not
// tracked, and the window's kinetic phase. Drags are injected into the
// headless window layer; time is its virtual clock.
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchGestureInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cy_window_test;

namespace {

// One message of the touch-scroll family as the canvas received it.
struct Sent {
    uint32_t code;
    double first;       // movement or horizontal velocity
    double second;      // flags (2880, 2881) or vertical velocity (2882)
    int32_t flags;      // the flags of every message
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sent& sent)
{
    return out << sent.code << "(" << sent.first << ", " << sent.second << ", 0x" << std::hex << sent.flags
               << std::dec << ")";
}

Sent Scroll(uint32_t code, int32_t movement, int32_t flags)
{
    return Sent{code, double(movement), double(flags), flags};
}

Sent Kinetic(double vx, double vy, int32_t flags)
{
    return Sent{CYWM_KINETICSCROLL, vx, vy, flags};
}

struct Move {
    int x, y;     // relative to the press
    uint32_t ms;  // clock advance before the move
};

class Cy_TouchScrollManagerTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        Cy_TouchScrollManager::Track().Reset();
        window = MakeWindow("root", 0, 0, 300, 300);
        pad = AddCanvas("pad", window->GetAttachedCanvas(), Cy_Rect(0, 0, 300, 300));
        ComponentOf(pad)->onMessage = [this](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) { Record(record); };
    }

    void TearDown() override
    {
        Cy_TouchScrollManager::Track().Reset();
        WindowScene::TearDown();
    }

    void Record(CY_WINDOW_MESSAGE_ARGUMENT* record)
    {
        if (record->code < CYWM_HTOUCHSCROLL || record->code > CYWM_KINETICSCROLL)
            return;
        EXPECT_EQ(static_cast<CY_WINMSG_CONTROL_ARG*>(record)->parameter, record->code == CYWM_KINETICSCROLL ? 3 : 2);
        int32_t movement = 0;
        double vx = 0, vy = 0;
        uint32_t flags = 0;
        if (Cy_TouchScrollManager::ReadSetScroll(record, movement, flags)) {
            sent.push_back(Scroll(record->code, movement, int32_t(flags)));
        } else {
            ASSERT_TRUE(Cy_TouchScrollManager::ReadKineticScroll(record, vx, vy, flags)) << record->code;
            sent.push_back(Kinetic(vx, vy, int32_t(flags)));
            if (startKinetic)
                Cy_TouchScrollManager::BeginKineticScroll(pad);
        }
    }

    // Presses at (100, 100), moves as given and releases where the last move
    // ended, after releaseMs more.
    void Drag(const std::vector<Move>& moves, uint32_t releaseMs)
    {
        // Past the double-click time: this press is a press of its own.
        plat::headless::AdvanceClock(1000);
        Pump();
        plat::headless::MouseDown(kPressX, kPressY);
        Pump();
        int x = kPressX, y = kPressY;
        for (const Move& move : moves) {
            plat::headless::AdvanceClock(move.ms);
            x = kPressX + move.x;
            y = kPressY + move.y;
            plat::headless::MouseMove(x, y);
            Pump();
        }
        plat::headless::AdvanceClock(releaseMs);
        plat::headless::MouseUp(x, y);
        Pump();
    }

    static constexpr int kPressX = 100;
    static constexpr int kPressY = 100;
    Cy_Window* window = nullptr;
    Cy_Canvas* pad = nullptr;
    std::vector<Sent> sent;
    bool startKinetic = false;
};

TEST_F(Cy_TouchScrollManagerTest, DragsDecideTheirDirectionAndSendTheirMovement)
{
    struct Case {
        const char* name;
        std::vector<Move> moves;
        uint32_t releaseMs;
        uint32_t direction;
        std::vector<Sent> expected;
    };
    const Case cases[] = {
        // Decided horizontal on the first move; later vertical movement
        // sends nothing. Oldest sample is the press: 18 px in 30 ms.
        {"12 right 3 down",
         {{12, 3, 10}, {12, 20, 10}, {18, 40, 10}},
         0,
         0x001,
         {Scroll(2880, 12, 0x001), Scroll(2880, 0, 0x001), Scroll(2880, 6, 0x001), Kinetic(21.0, 0.0, 0x001)}},
        {"3 right 12 down",
         {{3, 12, 10}, {30, 24, 10}},
         10,
         0x010,
         {Scroll(2881, 12, 0x010), Scroll(2881, 12, 0x010), Kinetic(0.0, 28.0, 0x010)}},
        // Undecided: no move is sent, the release carries flags 0.
        {"9 right 9 down", {{9, 9, 10}}, 10, 0, {Kinetic(0.0, 0.0, 0)}},
        {"10 right 10 down", {{10, 10, 10}}, 0, 0x211,
         {Scroll(2880, 10, 0x211), Scroll(2881, 10, 0x211), Kinetic(35.0, 35.0, 0x211)}},
        {"20 right 30 down",
         {{20, 30, 10}, {25, 31, 10}},
         0,
         0x111,
         {Scroll(2880, 20, 0x111), Scroll(2881, 30, 0x111), Scroll(2880, 5, 0x111), Scroll(2881, 1, 0x111),
          Kinetic(43.75, 54.25, 0x111)}},
        {"30 right 20 down", {{30, 20, 20}}, 0, 0x211,
         {Scroll(2880, 30, 0x211), Scroll(2881, 20, 0x211), Kinetic(52.5, 35.0, 0x211)}},
        // Decided only once the drag leaves the square of 9.
        {"5 then 15 left", {{-5, 0, 10}, {-15, 1, 10}}, 0, 0x001,
         {Scroll(2880, -10, 0x001), Kinetic(-26.25, 0.0, 0x001)}},
        // Everything within one millisecond: no time, no velocity.
        {"20 right 30 down in one ms", {{20, 30, 0}}, 0, 0x111,
         {Scroll(2880, 20, 0x111), Scroll(2881, 30, 0x111), Kinetic(0.0, 0.0, 0x111)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        Drag(c.moves, c.releaseMs);
        EXPECT_EQ(sent, c.expected);
        const Cy_TouchTrack& track = Cy_TouchScrollManager::Track();
        EXPECT_EQ(track.GetDirection(), c.direction);
        EXPECT_EQ(track.GetTarget(), nullptr);
        EXPECT_EQ(track.IsPressed(), 0);
        EXPECT_EQ(track.GetNewestIndex(), -1);
    }
}

TEST_F(Cy_TouchScrollManagerTest, ReleaseVelocityIsMeasuredOverTheLastFiveSamples)
{
    // Six moves of 10 px every 10 ms: the press and the first move have
    // left the record, so the oldest sample is the second move (120, 20 ms).
    std::vector<Move> moves;
    for (int i = 1; i <= 6; ++i)
        moves.push_back({10 * i, 0, 10});
    // 40 px in 40 ms + 10 ms of stillness before the release.
    Drag(moves, 10);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Kinetic(40.0 * 35.0 / 50.0, 0.0, 0x001));
}

TEST(Cy_TouchTrackTest, SamplesKeepTheNewestFiveOldestFirst)
{
    Cy_TouchTrack track;
    EXPECT_EQ(track.GetNewestIndex(), -1);
    EXPECT_EQ(track.GetOldestSample(), nullptr);
    EXPECT_EQ(track.GetNewestPoint(), Cy_Point());
    for (int i = 1; i <= 7; ++i)
        track.AddSample(i, -i, 10.0 * i);
    EXPECT_EQ(track.GetNewestIndex(), 4);
    EXPECT_EQ(track.GetNewestPoint(), Cy_Point(7, -7));
    EXPECT_EQ(track.GetOldestPoint(), Cy_Point(3, -3));
    EXPECT_EQ(track.GetOldestSample()->time, 30.0);
    track.ResetSamples();
    EXPECT_EQ(track.GetNewestIndex(), -1);
    EXPECT_EQ(track.GetOldestPoint(), Cy_Point());
}

TEST_F(Cy_TouchScrollManagerTest, PressesThatAreNotTracked)
{
    // A scroll bar sits in its container's non-client layer; so does
    // everything inside it.
    auto* bar = new Cy_ContainerCanvas();
    const Cy_ObjectPtrT<Cy_Canvas> barHold(bar);
    bar->Create(nullptr, pad, nullptr, Cy_Rect(283, 0, 300, 300), CY_CANVASPOS_NONCLIENT, 0);
    auto* thumb = new Cy_Canvas();
    const Cy_ObjectPtrT<Cy_Canvas> thumbHold(thumb);
    thumb->Create(nullptr, bar, nullptr, Cy_Rect(0, 20, 17, 40), 0, 0);
    ASSERT_TRUE(bar->IsNCChild());
    ASSERT_FALSE(thumb->IsNCChild());

    Cy_TouchTrack& track = Cy_TouchScrollManager::Track();
    CY_WINMSG_MOUSE_ARG press;
    press.size = sizeof(press);
    press.x = 290;
    press.y = 30;
    for (Cy_Canvas* canvas : {static_cast<Cy_Canvas*>(bar), static_cast<Cy_Canvas*>(thumb)}) {
        press.target = canvas;
        EXPECT_EQ(track.TrackButtonDown(&press), 0);
        EXPECT_EQ(track.GetTarget(), nullptr);
        EXPECT_EQ(track.IsPressed(), 0);
    }

    // A refused press leaves a running drag as it was.
    plat::headless::MouseDown(kPressX, kPressY);
    Pump();
    ASSERT_EQ(track.GetTarget(), pad);
    press.target = thumb;
    track.TrackButtonDown(&press);
    EXPECT_EQ(track.GetTarget(), pad);
    EXPECT_EQ(track.GetStartPoint(), Cy_Point(kPressX, kPressY));
    // Nor does a record without a target, or one too short for a pointer.
    press.target = nullptr;
    track.TrackButtonDown(&press);
    CY_WINDOW_MESSAGE_ARGUMENT header;
    header.target = pad;
    track.TrackButtonDown(&header);
    track.TrackMouseMove(&header);
    EXPECT_EQ(track.GetStartPoint(), Cy_Point(kPressX, kPressY));
    EXPECT_EQ(track.GetNewestIndex(), 0);
    plat::headless::MouseUp(kPressX, kPressY);
    Pump();

    // In design mode nothing is tracked.
    Cy_DesignMode::Set(2);
    sent.clear();
    Drag({{30, 0, 10}}, 10);
    Cy_DesignMode::Clear();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(track.GetTarget(), nullptr);
}

TEST_F(Cy_TouchScrollManagerTest, DestroyedTargetPutsTheRecordBackToIdle)
{
    Cy_Canvas* doomed = AddCanvas("doomed", pad, Cy_Rect(50, 50, 150, 150));
    plat::headless::MouseDown(kPressX, kPressY);
    Pump();
    Cy_TouchTrack& track = Cy_TouchScrollManager::Track();
    ASSERT_EQ(track.GetTarget(), doomed);
    doomed->OnDestroy();
    EXPECT_EQ(track.GetTarget(), nullptr);
    EXPECT_EQ(track.IsPressed(), 0);
    EXPECT_EQ(track.GetNewestIndex(), -1);
    // The rest of the drag reaches nobody.
    plat::headless::MouseMove(kPressX + 40, kPressY);
    plat::headless::MouseUp(kPressX + 40, kPressY);
    Pump();
    EXPECT_TRUE(sent.empty());
}

// A window torn down before its canvases are freed: they can no longer
// reach it to say they are gone, so the window's going ends the press.
TEST_F(Cy_TouchScrollManagerTest, AWindowGoingAwayEndsThePressThroughIt)
{
    plat::headless::MouseDown(kPressX, kPressY);
    Pump();
    Cy_TouchTrack& track = Cy_TouchScrollManager::Track();
    ASSERT_EQ(track.GetTarget(), pad);
    Cy_Window* other = MakeWindow("other", 400, 0, 100, 100);
    other->Destroy();
    EXPECT_EQ(track.GetTarget(), pad);
    window->Destroy();
    EXPECT_EQ(track.GetTarget(), nullptr);
    EXPECT_EQ(track.IsPressed(), 0);
}

TEST_F(Cy_TouchScrollManagerTest, KineticPhaseDecaysUntilAStepRoundsToNothing)
{
    startKinetic = true;
    // 20 px in 20 ms: 35 px per 35 ms horizontally.
    Drag({{20, 0, 20}}, 0);
    ASSERT_EQ(sent.back(), Kinetic(35.0, 0.0, 0x001));
    // Started twice (a component may ask again): listed once.
    Cy_TouchScrollManager::BeginKineticScroll(pad);
    EXPECT_EQ(window->GetKineticScrollCount(), 1u);

    sent.clear();
    for (int tick = 0; tick < 40 && window->GetKineticScrollCount() > 0; ++tick) {
        plat::headless::AdvanceClock(20);
        Pump();
    }
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    // 35 x 0.85^n truncated, with flags 255, both axes; the phase ends on
    // the tick whose step truncates to 0 (35 x 0.85^22 < 1).
    ASSERT_EQ(sent.size(), 2u * 21);
    EXPECT_EQ(sent[0], Scroll(2880, 29, 255));
    EXPECT_EQ(sent[1], Scroll(2881, 0, 255));
    EXPECT_EQ(sent[2], Scroll(2880, 25, 255));
    EXPECT_EQ(sent[4], Scroll(2880, 21, 255));
    EXPECT_EQ(sent[40], Scroll(2880, 1, 255));

    // A press ends a running kinetic phase (away from the release, so that
    // it is no double click).
    Drag({{20, 0, 20}}, 0);
    ASSERT_EQ(window->GetKineticScrollCount(), 1u);
    sent.clear();
    plat::headless::MouseDown(kPressX + 100, kPressY + 100);
    Pump();
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    plat::headless::AdvanceClock(100);
    Pump();
    EXPECT_TRUE(sent.empty());
    plat::headless::MouseUp(kPressX + 100, kPressY + 100);
    Pump();
}

TEST_F(Cy_TouchScrollManagerTest, KineticStepsBeyondThirtyTwoBitsAreBounded)
{
    // A long drag released within a millisecond of its oldest sample.
    pad->KineticVelocityX() = 1e12;
    pad->KineticVelocityY() = -1e12;
    Cy_TouchScrollManager::BeginKineticScroll(pad);
    plat::headless::AdvanceClock(20);
    Pump();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Scroll(2880, INT32_MAX, 255));
    EXPECT_EQ(sent[1], Scroll(2881, INT32_MIN, 255));
    Cy_TouchScrollManager::EndKineticScroll(pad);
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
}

// A component that scrolls by what it is sent, the way containers take
// the messages: through the component's own handlers.
class ScrollingComponent : public Cy_Component {
public:
    int OnHTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        Take(info, offsetX);
        return Cy_Component::OnHTouchScroll(canvas, info);
    }
    int OnVTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        Take(info, offsetY);
        return Cy_Component::OnVTouchScroll(canvas, info);
    }
    int OnKineticScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        double vx = 0, vy = 0;
        uint32_t flags = 0;
        if (Cy_TouchScrollManager::ReadKineticScroll(info->GetMessageArgument(), vx, vy, flags) &&
            (vx != 0 || vy != 0))
            Cy_TouchScrollManager::BeginKineticScroll(canvas);
        return 1;
    }

    int32_t offsetX = 0;
    int32_t offsetY = 0;

private:
    static void Take(Cy_WinMsgEventInfo* info, int32_t& offset)
    {
        int32_t movement = 0;
        uint32_t flags = 0;
        if (Cy_TouchScrollManager::ReadSetScroll(info->GetMessageArgument(), movement, flags))
            offset += movement;
    }
};

TEST_F(Cy_TouchScrollManagerTest, ComponentHandlersScrollAndStartTheKineticPhase)
{
    Cy_ObjectPtrT<ScrollingComponent> component(new ScrollingComponent);
    component->SetPlatformGlobal(m_global);
    Cy_ObjectPtrT<Cy_Canvas> canvas(new Cy_ContainerCanvas());
    canvas->Create(component.Get(), pad, nullptr, Cy_Rect(0, 0, 300, 300), 0, CY_CANVAS_FOCUSACCEPT);

    // 40 right, 30 down in 20 ms: both ways, horizontal dominant.
    Drag({{10, 10, 10}, {40, 30, 10}}, 0);
    EXPECT_EQ(component->offsetX, 40);
    EXPECT_EQ(component->offsetY, 30);
    ASSERT_EQ(window->GetKineticScrollCount(), 1u);
    EXPECT_DOUBLE_EQ(canvas->KineticVelocityX(), 70.0);
    EXPECT_DOUBLE_EQ(canvas->KineticVelocityY(), 52.5);
    // The phase runs through the same handlers until it dies away.
    for (int tick = 0; tick < 60 && window->GetKineticScrollCount() > 0; ++tick) {
        plat::headless::AdvanceClock(20);
        Pump();
    }
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    EXPECT_GT(component->offsetX, 40 + 59);  // 59 = trunc(70 x 0.85)
    EXPECT_GT(component->offsetY, 30 + 44);

    canvas->OnDestroy();
    canvas->AttachObject(nullptr);
}

TEST(Cy_TouchGestureInfoTest, PropertiesInTheirTableOrder)
{
    Cy_ObjectPtrT<Cy_TouchGestureInfo> info(new Cy_TouchGestureInfo);
    const Cy_ObjectMapPtr& map = info->GetObjPropertyMap();
    const char* const expected[] = {"offsetX",     "offsetY",      "centerX",       "centerY",       "rotateAngle",
                                    "preDistance", "postDistance", "touchedFinger", "gesturedFinger"};
    ASSERT_GE(CyObjMapCount(map), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_STREQ(CyObjMapPropAt(map, i)->item.name, expected[i]) << i;
}

}  // namespace

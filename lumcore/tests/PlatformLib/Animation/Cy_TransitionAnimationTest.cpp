// Transitions painted through a headless window on the virtual clock: the
// snapshots taken around a change, the frame each effect draws in place of
// the canvas's content, the before snapshot while waiting, the end, and an
// unknown type that runs without drawing; the items a transition applies
// itself and their checks.
#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_paint_test;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

double g_now = 0;
double VirtualClock() { return g_now; }

class TransitionComponent : public PaintComponent {
public:
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        if (name == Cy_XString("fill")) {
            fill = value.ToUInt32();
            return 0;
        }
        return PaintComponent::SetProperty(name, value);
    }
};

class Cy_TransitionAnimationTest : public PaintScene {
protected:
    void SetUp() override
    {
        PaintScene::SetUp();
        if (IsSkipped())
            return;
        g_now = 0;
        Cy_AnimationManager::SetClock(&VirtualClock);
        root = MakeWindow(100, 60, kWhite);
        component = new TransitionComponent;
        component->SetPlatformGlobal(m_global);
        component->SetName("box");
        component->fill = kRed;
        box = new Cy_ContainerCanvas;
        box->Create(component, root, nullptr, Cy_Rect(10, 10, 50, 50), 0, 0);
        component->canvas = box;
        PaintAll();
    }
    void TearDown() override
    {
        if (box) {
            box->OnDestroy();
            component->canvas = nullptr;
        }
        Cy_AnimationManager::SetClock(nullptr);
        PaintScene::TearDown();
    }

    // A transition of the type on the box, red before and blue after.
    Cy_ObjectPtrT<Cy_TransitionAnimation> RedToBlue(const char* type, const char* direction = "left",
                                                    int32_t startTime = 0)
    {
        Cy_ObjectPtrT<Cy_TransitionAnimation> animation(new Cy_TransitionAnimation);
        animation->RunOnCreated();
        Set(animation, "interpolation", Cy_XString("Interpolation.linear"));
        Set(animation, "duration", int32_t(100));
        Set(animation, "starttime", startTime);
        Set(animation, "type", Cy_XString(type));
        Set(animation, "direction", Cy_XString(direction));
        Cy_Variant target;
        target.SetObjectValue(component, 0);
        animation->SetProperty(Cy_XString("targetcomp"), target);
        EXPECT_EQ(Call(animation, "beginTransition"), 0);
        component->fill = kBlue;
        EXPECT_EQ(Call(animation, "endTransition"), 0);
        return animation;
    }
    static void Set(Cy_Object* object, const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(object->SetProperty(Cy_XString(name), value), 0) << name;
    }
    static int32_t Call(Cy_Object* object, const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        const int32_t code = object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
        return code != 0 ? code : result.ToInt32();
    }
    void PaintAt(double at)
    {
        g_now = at;
        PaintAll();
    }
    static int Red(uint32_t pixel) { return int((pixel >> 16) & 0xFF); }
    static int Green(uint32_t pixel) { return int((pixel >> 8) & 0xFF); }
    static int Blue(uint32_t pixel) { return int(pixel & 0xFF); }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<TransitionComponent> component;
    Cy_ObjectPtrT<Cy_ContainerCanvas> box;
};

}  // namespace

TEST_F(Cy_TransitionAnimationTest, FadeBlendsTheSnapshotsAndEnds)
{
    auto fade = RedToBlue("fade");
    ASSERT_NE(fade->GetBefore(), nullptr);
    ASSERT_NE(fade->GetAfter(), nullptr);
    EXPECT_EQ(Call(fade, "run"), 0);
    // The template's snapshots went to the clone.
    EXPECT_EQ(fade->GetBefore(), nullptr);
    EXPECT_EQ(box->GetAnimationCount(), 1);

    PaintAt(0);
    EXPECT_EQ(PixelAt(30, 30), kRed);
    PaintAt(50);
    // Half red over the white beneath (the canvas's own painting is
    // skipped), then half blue over that.
    const uint32_t half = PixelAt(30, 30);
    EXPECT_NEAR(Red(half), 127, 2);
    EXPECT_NEAR(Green(half), 64, 2);
    EXPECT_NEAR(Blue(half), 191, 2);
    EXPECT_EQ(PixelAt(5, 5), kWhite);
    PaintAt(100);
    EXPECT_EQ(PixelAt(30, 30), kBlue);
    EXPECT_EQ(box->GetAnimationCount(), 0);
    EXPECT_EQ(fade->GetCloneCount(), 0);
}

TEST_F(Cy_TransitionAnimationTest, EffectsAtHalfWay)
{
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    struct Case {
        const char* type;
        const char* direction;
        std::vector<Probe> probes;
        double at = 50;
    };
    // The box spans (10, 10)..(50, 50) of the window.
    const Case cases[] = {
        // The after snapshot is uncovered from the left edge.
        {"wipe", "left", {{15, 30, kBlue}, {45, 30, kRed}}},
        {"wipe", "bottom", {{30, 15, kRed}, {30, 45, kBlue}}},
        // A direction in other case moves nothing: both drawn whole, after on top.
        {"wipe", "Left", {{15, 30, kBlue}, {45, 30, kBlue}}},
        // The after snapshot comes in from the left, pushing the before one right.
        {"slide", "left", {{15, 30, kBlue}, {45, 30, kRed}}},
        {"slide", "top", {{30, 15, kBlue}, {30, 45, kRed}}},
        // Half way the flip stands edge on: nothing is drawn over the background.
        {"flip3d", "left", {{20, 30, kWhite}, {40, 30, kWhite}}},
        // A quarter way the before snapshot has narrowed to its middle half,
        // across the direction's axis.
        {"flip3d", "left", {{15, 30, kWhite}, {30, 30, kRed}, {45, 30, kWhite}}, 25},
        {"flip3d", "top", {{30, 15, kWhite}, {30, 30, kRed}, {30, 45, kWhite}}, 25},
        // Three quarters way the after snapshot opens again.
        {"flip3d", "right", {{15, 30, kWhite}, {30, 30, kBlue}}, 75},
        // An unknown type draws nothing special: the canvas paints itself.
        {"FADE", "left", {{15, 30, kBlue}, {45, 30, kBlue}}},
    };
    for (const Case& c : cases) {
        component->fill = kRed;
        PaintAt(0);
        auto animation = RedToBlue(c.type, c.direction);
        ASSERT_EQ(Call(animation, "run"), 0);
        PaintAt(c.at);
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << c.type << " " << c.direction << " at " << p.x << "," << p.y;
        Call(animation, "stop");
        EXPECT_EQ(box->GetAnimationCount(), 0);
    }
}

TEST_F(Cy_TransitionAnimationTest, WaitingShowsTheBeforeSnapshot)
{
    auto cube = RedToBlue("cube3d", "left", 1000);
    ASSERT_EQ(Call(cube, "run"), 0);
    PaintAt(500);
    EXPECT_EQ(PixelAt(30, 30), kRed);
    // At the start the before face covers the canvas.
    PaintAt(1000);
    EXPECT_EQ(PixelAt(30, 30), kRed);
    PaintAt(1100);
    EXPECT_EQ(PixelAt(30, 30), kBlue);
    EXPECT_EQ(box->GetAnimationCount(), 0);
}

TEST_F(Cy_TransitionAnimationTest, ItemsApplyTheChangeThemselves)
{
    Cy_ObjectPtrT<Cy_TransitionAnimation> animation(new Cy_TransitionAnimation);
    animation->RunOnCreated();
    Set(animation, "interpolation", Cy_XString("Interpolation.linear"));
    Set(animation, "duration", int32_t(100));
    Set(animation, "type", Cy_XString("wipe"));

    Cy_ObjectPtrT<Cy_TransitionPropItem> item(new Cy_TransitionPropItem);
    Set(item, "propid", Cy_XString("fill"));
    Set(item, "propval", Cy_Variant(int32_t(kBlue)));
    Cy_Variant itemValue;
    itemValue.SetObjectValue(item, 0);
    EXPECT_EQ(Call(animation, "addItem"), int32_t(0x8500012b));
    EXPECT_EQ(Call(animation, "addItem", {Cy_Variant(int32_t(1))}), 0x05000001);
    EXPECT_EQ(Call(animation, "addItem", {itemValue}), 0);
    EXPECT_EQ(Call(animation, "getItemCount"), 1);
    EXPECT_EQ(Call(animation, "deleteItem", {Cy_Variant(int32_t(4))}), -1);

    Cy_Variant target;
    target.SetObjectValue(component, 0);
    ASSERT_EQ(Call(animation, "run", {target}), 0);
    EXPECT_EQ(component->fill, kBlue);
    PaintAt(50);
    EXPECT_EQ(PixelAt(15, 30), kBlue);
    EXPECT_EQ(PixelAt(45, 30), kRed);
    PaintAt(100);
    EXPECT_EQ(PixelAt(45, 30), kBlue);

    // Without run the snapshots are freed by cancelTransition.
    animation->SetProperty(Cy_XString("targetcomp"), target);
    EXPECT_EQ(Call(animation, "beginTransition"), 0);
    EXPECT_NE(animation->GetBefore(), nullptr);
    EXPECT_EQ(Call(animation, "cancelTransition"), 0);
    EXPECT_EQ(animation->GetBefore(), nullptr);
}

TEST_F(Cy_TransitionAnimationTest, DeferredRootVisibilityWaitsForTheTransitionsEnd)
{
    struct Case {
        int bits;
        bool visibleAfter;
    };
    const Case cases[] = {{int(CY_CANVAS_ROOTDEFERHIDE), false}, {int(CY_CANVAS_ROOTVISIBLE), true}};
    for (const Case& c : cases) {
        root->SetVisibleStateRootWindow(c.bits);
        Cy_ObjectPtrT<Cy_Animation> other(new Cy_Animation);
        root->EndAnimation(other);  // only a transition's end applies it
        EXPECT_EQ(root->GetStatus() & CY_CANVAS_ROOTVISIBLEMASK, uint32_t(c.bits));
        Cy_ObjectPtrT<Cy_TransitionAnimation> transition(new Cy_TransitionAnimation);
        root->EndAnimation(transition);
        EXPECT_EQ(root->GetStatus() & CY_CANVAS_ROOTVISIBLEMASK, 0u);
        EXPECT_EQ(IsWindowVisible(Window()->GetWindowHandle()) != 0, c.visibleAfter);
    }
}

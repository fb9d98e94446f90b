// The scrolling container on the whole road, headless: the module agent
// loads the library into the application's registry as a host does, a
// container with both bars sits in an engine window, and what reaches it
// through the window (a wheel turned over it, a mouse drag and its release
// that the touch tracking turns into drag and kinetic messages, such
// messages sent straight to its canvas, the window's kinetic timer) comes
// out as the bars' "onscroll" sequence. The same container, painted, is
// compared with the picture in scenes/.
#include "ContainerScene_p.h"
#include "ScrollContainer_p.h"
#include "lumwidgets/Button/Cy_Button.h"

#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using cy_container_test::ContainerScene;
using cy_container_test::ScrollContainer;
using cy_container_test::ScrollListener;
using Heard = std::vector<std::string>;

class LoadedContainer : public ContainerScene {
protected:
    void SetUp() override
    {
        ContainerScene::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(global->InitClassRegistry(), 0);
        agent = new Cy_ModuleAgent();
        module = agent->LoadModule("lumwidgets", "", "", global.Get());
        ASSERT_TRUE(module);
        ASSERT_EQ(global->RegisterModuleClasses(module->GetHandle()), 0);
        ASSERT_NE(global->GetClassObjectManager().Find("ScrollBar"), nullptr);

        container->SetPlatformGlobal(global.Get());
        container->contentWidth = 400;
        container->contentHeight = 400;
        ASSERT_GE(container->CreateCanvas(container.Get(), root.Get(), nullptr, kPlace, 0, 0), 0);
        (void)container->OnCreated();
        (void)container->MovePosition(kPlace);
        (void)container->RecalcLayout(0);
        ASSERT_TRUE(container->GetHScrollBar()->IsVisible());
        ASSERT_TRUE(container->GetVScrollBar()->IsVisible());
        ASSERT_TRUE(container->GetResizeButton()->IsVisible());
        (void)container->SetProperty(Cy_XString("selectscrollmode"), Cy_Variant(Cy_XString("scroll")));
        listener->Listen(container->GetHScrollBar());
        listener->Listen(container->GetVScrollBar());
        Pump();
    }
    void TearDown() override
    {
        if (!global) {
            ContainerScene::TearDown();
            return;  // skipped
        }
        container->DestroyCanvas();
        container->OnDestroy();
        container.Release();
        listener.Release();
        module.Release();
        agent.Release();
        global->Close();
        ContainerScene::TearDown();
    }

    // Sends the container's canvas a touch message with its values, as the
    // touch tracking does: synchronously, through the window.
    void Send(uint32_t code, std::vector<Cy_Variant> values)
    {
        ASSERT_EQ(Cy_Canvas::SendWindowMessage(container->GetComponentCanvas(), code, int(values.size()),
                                               values.data(), nullptr),
                  0);
        Pump();
    }
    int32_t PosOf(Cy_ScrollBar* bar)
    {
        const Cy_ObjectPtrT<Cy_ScrollEventInfo> info = new Cy_ScrollEventInfo();
        (void)bar->GetScrollInfo(*info);
        return info->pos;
    }
    Heard Take()
    {
        Heard taken;
        taken.swap(listener->heard);
        return taken;
    }

    static constexpr Cy_Rect kPlace{10, 10, 210, 160};
    Cy_ObjectPtrT<Cy_ModuleAgent> agent;
    Cy_ModulePtr module;
    Cy_ObjectPtrT<ScrollContainer> container = new ScrollContainer();
    Cy_ObjectPtrT<ScrollListener> listener = new ScrollListener();
};

// What reaches the container through its window.
class ContainerScrollRoad : public LoadedContainer {};
// What it paints; also run on the GTK back end under Xvfb, where the
// screen must show the same picture.
class ContainerPaint : public LoadedContainer {};

TEST_F(ContainerScrollRoad, AWheelDragsAndAKineticReleaseComeOutAsTheBarsOnscroll)
{
    // The wheel turned one notch toward the user over the content: the
    // vertical bar steps a line (5) per line of the notch (the system's 3).
    plat::headless::MouseWheel(60, 60, -120);
    Pump();
    EXPECT_EQ(Take(), (Heard{"vscrollbar wheeldown 15", "vscrollbar wheeldown 15"}));
    // Over the vertical bar itself the wheel reaches the container too.
    plat::headless::MouseWheel(10 + 191, 10 + 60, 120);
    Pump();
    EXPECT_EQ(Take(), (Heard{"vscrollbar wheelup 0", "vscrollbar wheelup 0", "vscrollbar wheelfirst 0"}));
    plat::headless::MouseWheel(60, 60, -120);
    Pump();
    (void)Take();

    // A drag down by 30 moves the content up; a drag across whose
    // vertical movement dominates holds the horizontal bar ("both").
    Send(2881, {Cy_Variant(-30), Cy_Variant(0x111)});
    Send(2880, {Cy_Variant(-20), Cy_Variant(0x111)});
    Send(2880, {Cy_Variant(-20), Cy_Variant(0x211)});
    EXPECT_EQ(Take(), (Heard{"vscrollbar none 45", "hscrollbar none 20"}));

    // A release hands the window its downward velocity; the window's timer
    // decays it to nothing and the canvas leaves the kinetic list.
    Send(2882, {Cy_Variant(0.0), Cy_Variant(-6.0), Cy_Variant(0x010)});
    EXPECT_EQ(window->GetKineticScrollCount(), 1u);
    EXPECT_EQ(container->GetComponentCanvas()->KineticVelocityY(), -6.0);
    for (int tick = 0; tick < 200 && window->GetKineticScrollCount() > 0; ++tick) {
        plat::headless::AdvanceClock(20);
        Pump();
    }
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    // Whatever steps the timer sent moved the content on, never back.
    EXPECT_GE(PosOf(container->GetVScrollBar()), 45);
    for (const std::string& heard : Take())
        EXPECT_EQ(heard.rfind("vscrollbar none ", 0), 0u) << heard;

    // The wheel at the end: pushing past it says so and scrolls nothing.
    (void)container->GetVScrollBar()->set_pos(Cy_Variant(400));
    (void)Take();
    plat::headless::MouseWheel(60, 60, -120);
    Pump();
    EXPECT_EQ(Take(), (Heard{"vscrollbar wheellastover 267"}));
}

TEST_F(ContainerScrollRoad, AMouseDragScrollsTheContentAndItsReleaseCoasts)
{
    // The press decides nothing; 5 pixels up is still undecided; 20 up
    // decides a vertical drag and each move from then on scrolls by its own
    // movement, against the pointer.
    plat::headless::MouseMove(100, 100);
    plat::headless::MouseDown(100, 100);
    Pump();
    for (int y : {95, 80, 60}) {
        plat::headless::AdvanceClock(10);
        plat::headless::MouseMove(100, y);
        Pump();
    }
    EXPECT_EQ(Take(), (Heard{"vscrollbar none 15", "vscrollbar none 35"}));
    EXPECT_EQ(PosOf(container->GetHScrollBar()), 0);

    // Released while moving: the content coasts on, ever slower, and stops.
    plat::headless::AdvanceClock(10);
    plat::headless::MouseUp(100, 50);
    Pump();
    EXPECT_EQ(window->GetKineticScrollCount(), 1u);
    for (int tick = 0; tick < 200 && window->GetKineticScrollCount() > 0; ++tick) {
        plat::headless::AdvanceClock(20);
        Pump();
    }
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    const Heard coasted = Take();
    ASSERT_GE(coasted.size(), 2u);
    int32_t last = 35;
    for (const std::string& heard : coasted) {
        ASSERT_EQ(heard.rfind("vscrollbar none ", 0), 0u) << heard;
        const int32_t pos = std::stoi(heard.substr(16));
        EXPECT_GT(pos, last) << heard;
        last = pos;
    }
}

TEST_F(ContainerPaint, BothBarsAndTheCornerButtonPaintBesideTheContent)
{
    auto style = [](Cy_Component* component, const char* background) {
        ASSERT_EQ(component->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(background))), 0);
    };
    style(container.Get(), "#eef3f8");
    for (Cy_ScrollBar* bar : {container->GetHScrollBar(), container->GetVScrollBar()}) {
        style(bar, "#d8dde3");
        style(bar->GetTrackBar(), "#5a6470");
        style(bar->GetDecButton(), "#9aa5b1");
        style(bar->GetIncButton(), "#9aa5b1");
    }
    style(container->GetResizeButton(), "#e0703a");
    (void)container->GetVScrollBar()->set_pos(Cy_Variant(125));
    (void)container->GetHScrollBar()->set_pos(Cy_Variant(60));
    root->InvalidateWindow();
    Pump();

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    ASSERT_EQ(shown.width, kWidth);
    auto at = [&](int x, int y) {
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // The container is 200 x 150 at (10, 10); each bar 17 thick, the
    // corner button in the 17 x 17 square they leave.
    const uint32_t content = 0xeef3f8, shaft = 0xd8dde3, thumb = 0x5a6470, step = 0x9aa5b1, corner = 0xe0703a;
    EXPECT_EQ(at(100, 80), content);
    EXPECT_NE(at(5, 5), content);                   // outside the container
    EXPECT_EQ(at(10 + 182, 10 + 80), content);      // just left of the vertical bar
    EXPECT_EQ(at(10 + 100, 10 + 132), content);     // just above the horizontal bar
    EXPECT_EQ(at(10 + 183, 10 + 133), corner);      // the corner's first pixel
    EXPECT_EQ(at(10 + 199, 10 + 149), corner);      // and its last
    EXPECT_EQ(at(10 + 191, 10 + 5), step);          // the vertical bar's decrement button
    EXPECT_EQ(at(10 + 191, 10 + 125), step);        // its increment button stops short of the corner
    EXPECT_EQ(at(10 + 5, 10 + 141), step);          // the horizontal bar's decrement button
    EXPECT_EQ(at(10 + 175, 10 + 141), step);        // and its increment button
    // The thumbs stand for the positions: vertical 125 of 267 in a shaft
    // of 99 (17 to 116) with 133 of 400 in view, horizontal 60 of 217.
    EXPECT_EQ(at(10 + 191, 10 + 17 + 31 + 1), thumb);
    EXPECT_EQ(at(10 + 191, 10 + 17 + 31 - 1), shaft);
    EXPECT_EQ(at(10 + 100, 10 + 141), thumb);

    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, false);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Framework/scenes/container-bars.png";
    std::ifstream in(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("container-bars-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the painted container differs from " << reference
                      << "; the window's image is in container-bars-actual.png";
    }
}

TEST_F(ContainerPaint, BarsWithoutABackgroundStandOnTheContainers)
{
    ASSERT_EQ(container->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#eef3f8"))), 0);
    root->InvalidateWindow();
    Pump();
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    auto at = [&](int x, int y) {
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // The shaft, the thumb, the arrows and the corner all draw nothing of
    // their own here.
    for (const auto& [x, y] : {std::pair{10 + 191, 10 + 60}, {10 + 100, 10 + 141}, {10 + 191, 10 + 141}})
        EXPECT_EQ(at(x, y), 0xeef3f8u) << x << ", " << y;
    EXPECT_NE(at(5, 5), 0xeef3f8u);
}

}  // namespace

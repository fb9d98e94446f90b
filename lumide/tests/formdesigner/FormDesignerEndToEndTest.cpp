// The form designer end to end, headless: the design-time tools build the
// engine from the fixture project's files, a form object on a plain
// window (the canvas host's stand-in, which records what it is told) loads
// the project's form, and input injected at the screen selects, drags and
// double-clicks a button. The host hears of the selection, the moved
// position, the undo point and the double click in that order; the surface
// while the button is sized by a handle shows the measurement marks (saved as a PNG to look at
// when LUM_TEST_PICTURES names a folder); "Lefts" on the three buttons
// lines them up on the last one selected.
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "tests/ModelTestSupport.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace FormDesignerEndToEndTest {

using TiScreen::Screen;

// Opaque pixels of the measurement grey in a window picture.
int MeasureGrey(const plat::WindowPixels& shown)
{
    int n = 0;
    for (size_t i = 0; i + 3 < shown.bgra.size(); i += 4)
        n += shown.bgra[i] == 199 && shown.bgra[i + 1] == 199 && shown.bgra[i + 2] == 199;
    return n;
}

class FormDesignerEndToEnd : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk())
            GTEST_SKIP() << "injected input is the headless back end's";
        ModelTest::SetUp();
        plat::headless::Reset();
        home.emplace(Path("home"));
        const std::string project = std::string(LUM_IDE_FIXTURES) + "/formdesigner/";
        tools.emplace();
        tools->SetPaths(Cy_XString((project + "sample.jadl").c_str()),
                        Cy_XString((project + "typedefinition.xml").c_str()),
                        Cy_XString((project + "globalvars.xml").c_str()));
        Cy_PlatformGlobal* global = tools->GetPlatformGlobal();
        ASSERT_NE(global, nullptr) << "the tools build the engine";
        ASSERT_NE(tools->GetTypeDefinitionContext(), nullptr);
        ASSERT_NE(global->GetDatasetObject(Cy_XString("dsSample")), nullptr) << "with the global variables";
        scene.emplace(Fixture("formdesigner/Base/sample.jfdl"), global);
        ASSERT_TRUE(scene->Ready());
        form = scene->Form();
        screen.emplace(form->GetWindowHandle());
        screen->Pump();
        scene->m_parent.m_log.clear();
        scene->m_parent.m_onMessage = [this](const TiRecordedMessage& message) {
            std::string line = std::to_string(message.message);
            if (message.message == QDFORM_MSG_PROPERTY) {
                const auto* name = reinterpret_cast<const Cy_XString*>(message.wParam);
                line += std::string(" ") + (name && name->GetString() ? name->GetString() : "");
            }
            heard.push_back(line);
        };
    }
    void TearDown() override
    {
        screen.reset();
        scene.reset();
        tools.reset();
        plat::headless::Reset();
        home.reset();
        ModelTest::TearDown();
    }
    // The client point of a form point.
    int X(int x) const { return form->GetZeroPos().x + x; }
    int Y(int y) const { return form->GetZeroPos().y + y; }
    // Where the first line starting with what was heard after from; -1 when
    // it was not.
    int Heard(const std::string& what, int from = 0) const
    {
        for (int i = std::max(from, 0); i < int(heard.size()); ++i)
            if (heard[size_t(i)].rfind(what, 0) == 0)
                return i;
        return -1;
    }

    std::optional<model_test_support::ScopedDataHome> home;
    std::optional<CQDPlatformGlobalTools> tools;
    std::optional<FormObjectScene> scene;
    std::optional<Screen> screen;
    CQDPIDFormBase* form = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FormDesignerEndToEnd, SelectDragAndDoubleClickAButton)
{
    Screen& at = *screen;
    ASSERT_EQ(scene->RectOf("B"), Cy_Rect(30, 90, 80, 130));
    at.Click(X(55), Y(110));
    ASSERT_EQ(form->GetSelectedCompCount(), 1);
    EXPECT_EQ(form->GetSelectedComp(0), scene->Get("B"));

    // Dragged 20 right and 10 down (a press apart from the click, not a
    // double click).
    at.Wait(1000);
    at.Down(X(55), Y(110));
    at.Move(X(65), Y(115));
    at.Move(X(75), Y(120));
    at.Up(X(75), Y(120));
    EXPECT_EQ(scene->RectOf("B"), Cy_Rect(50, 100, 100, 140));

    // Sized by its lower right handle: the marks show while it grows.
    const int before = MeasureGrey(TiScreen::Repainted(form->GetFormBaseWnd(), at));
    at.Wait(1000);
    at.Down(X(100), Y(140));
    at.Move(X(110), Y(145));
    at.Move(X(120), Y(152));
    const plat::WindowPixels during = TiScreen::Repainted(form->GetFormBaseWnd(), at);
    EXPECT_GT(MeasureGrey(during), before + 20) << "the measurement marks";
    if (const char* folder = std::getenv("LUM_TEST_PICTURES")) {
        std::ofstream(std::string(folder) + "/form-designer-drag.png", std::ios::binary)
            << plat::EncodePng(during.bgra.data(), during.width, during.height, during.width * 4,
                               plat::PixelOrder::BGRA, false);
    }
    at.Up(X(120), Y(152));
    EXPECT_EQ(scene->RectOf("B"), Cy_Rect(50, 100, 120, 152));

    at.Wait(1000);
    at.Click(X(75), Y(120));
    at.Click(X(75), Y(120));

    const int selected = Heard("2025");
    const int moved = Heard("2125 position1", selected + 1);
    const int undo = Heard("2127", moved + 1);
    const int opened = Heard("2028", undo + 1);
    EXPECT_GE(selected, 0);
    EXPECT_GT(moved, selected);
    EXPECT_GT(undo, moved);
    EXPECT_GT(opened, undo) << ::testing::PrintToString(heard);
    const CTiObject* item = opened >= 0 ? scene->Item("B") : nullptr;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(scene->m_parent.m_log.back().message, QDFORM_MSG_DBLCLKD);
    EXPECT_EQ(scene->m_parent.m_log.back().wParam, reinterpret_cast<uintptr_t>(scene->Get("B")));
}

TEST_F(FormDesignerEndToEnd, LeftsOnThreeButtons)
{
    scene->Select({"A", "B", "C"});
    heard.clear();
    EXPECT_EQ(form->AlignComponents(0x1), 0);
    EXPECT_EQ(scene->RectOf("A"), Cy_Rect(50, 20, 100, 60));
    EXPECT_EQ(scene->RectOf("B"), Cy_Rect(50, 90, 100, 130));
    EXPECT_EQ(scene->RectOf("C"), Cy_Rect(50, 160, 100, 200));
    EXPECT_EQ(heard, (std::vector<std::string>{"2125 position1", "2127"}));
}

}  // namespace FormDesignerEndToEndTest

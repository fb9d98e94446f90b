// The form scene of the chart library's tests: the ActiveX host's scene
// (OleHostScene.h) with "ChartFX" in the type definition, loaded from
// "lumplotole" by the module agent, and the tests' chart control
// registered under "ChartFX.ClientServer" unless a test says it is not
// installed (WithoutChartControl before Build).
//
//   class MyTest : public chart_test::ChartScene {};
//   TEST_F(MyTest, Something) {
//       Build(R"(<ChartFX id="chart" left="10" top="10" width="120" height="80"/>)");
//       Cy_ChartFX* chart = Chart("chart");
//       ChartFxTestControl* control = ChartControlOf(chart);
//   }
#pragma once

#include "lumplotole/Chart/Cy_ChartFX.h"
#include "tests/Support/OleHostScene.h"
#include "tests/controls/ChartFxTestControl.h"

#include "platform/image/PngWrite.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace chart_test {

using chartfx_test::ChartFxTestControl;

class ChartScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        olehost_test::OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ChartFxTestControl::Register();
        m_chartRegistered = true;
        ASSERT_NE(Global().GetClassObjectManager().Find("ChartFX"), nullptr);
    }

    void TearDown() override
    {
        olehost_test::OleHostScene::TearDown();
        if (m_chartRegistered) {
            ChartFxTestControl::Revoke();
            RevokeInprocTypeLib(u"ChartFxTestLib");
        }
    }

    // The chart control not installed: neither its class nor its type
    // library is there (the registry keys stay, as an uninstalled
    // control's do).
    void WithoutChartControl()
    {
        ChartFxTestControl::Revoke();
        RevokeInprocTypeLib(u"ChartFxTestLib");
    }

    std::string ExtraComponentRows() const override
    {
        return "<Component id=\"ChartFX\" type=\"BIN\" classname=\"ChartFX\" module=\"lumplotole\"/>";
    }

    Cy_ChartFX* Chart(const char* id) const
    {
        return form ? dynamic_cast<Cy_ChartFX*>(form->GetComponentObject(Cy_XString(id))) : nullptr;
    }

    // The chart test control a component hosts, or null.
    static ChartFxTestControl* ChartControlOf(const Cy_Component* component)
    {
        return static_cast<ChartFxTestControl*>(ControlOf(component));
    }

    // Calls a script method of the component: its answer, the result in
    // result.
    static int32_t Method(Cy_Object* component, const char* name, std::initializer_list<Cy_Variant> arguments,
                          Cy_Variant& result)
    {
        std::vector<Cy_Variant> args(arguments);
        return component->CallMethod(Cy_XString(name), args.data(), int(args.size()), result);
    }

    // Compares what the window shows with tests/Chart/scenes/<name>.png and
    // writes what it showed beside the working folder when it differs;
    // LUM_DISPLAY_SCENE_SAVE=<folder> writes every scene there.
    static void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
    {
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        if (const char* folder = std::getenv("LUM_DISPLAY_SCENE_SAVE"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumplotole/tests/Chart/scenes/" + name + ".png";
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

private:
    bool m_chartRegistered = false;
};

}  // namespace chart_test

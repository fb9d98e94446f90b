// A component class from a separately built module answers through the
// base classes' pointers: its overrides where it has them, the base answers
// everywhere else. A module built against a different order of the
// operations would answer the wrong calls here.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Factory = Cy_Component* (*)();

class Cy_ComponentPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetModuleFolder(std::filesystem::absolute(LUM_TEST_PLUGIN_DIR).string().c_str());
        module = plat::LoadModule("lumplugincomponent.dll");
        ASSERT_NE(module, nullptr);
        auto make = reinterpret_cast<Factory>(plat::GetProcAddress(module, "LumCreatePluginComponent"));
        ASSERT_NE(make, nullptr);
        component = make();
        ASSERT_TRUE(component);
    }
    void TearDown() override
    {
        // The object's code lives in the module: it goes first.
        component = nullptr;
        if (module)
            plat::FreeModule(module);
        plat::SetModuleFolder(nullptr);
    }

    plat::ModuleHandle module = nullptr;
    Cy_ObjectPtrT<Cy_Component> component;
};

TEST_F(Cy_ComponentPluginTest, OverridesAnswerThroughEveryBase)
{
    Cy_Object* object = component.Get();
    Cy_VisualObject* visual = component.Get();
    Cy_Component* base = component.Get();

    // The object's run.
    EXPECT_STREQ(object->GetTypeName(), "PluginButton");
    EXPECT_EQ(object->GetTabOrder(), 42);
    EXPECT_TRUE(object->IsInstanceOf("Component"));
    object->SetName("plugged");
    EXPECT_STREQ(object->GetName(), "plugged");
    EXPECT_EQ(object->GetZOrder(), 0);

    // The visual object's run.
    Cy_Variant color;
    EXPECT_EQ(visual->get_color(color), 0);
    EXPECT_STREQ(color.ToString().GetString(), "plugin red");
    EXPECT_EQ(visual->GetComponent(), base);

    // The component's run.
    EXPECT_EQ(base->IsWindowed(), 1);
    EXPECT_EQ(base->OnLButtonDown(nullptr, nullptr), 1);
    EXPECT_EQ(base->OnLButtonDown(nullptr, nullptr), 2);
    EXPECT_EQ(base->GetDefaultCursor(), 32649);
    Cy_XString id;
    base->GetInplaceEditorPropID(id);
    EXPECT_STREQ(id.GetString(), "value");
}

TEST_F(Cy_ComponentPluginTest, OtherOperationsGiveTheBaseAnswers)
{
    Cy_Component* base = component.Get();
    MSG msg{};
    EXPECT_EQ(base->TranslateAcceleratorW(msg), -1);
    EXPECT_EQ(base->IsValidCommand(3), 1);
    Cy_XString contents;
    EXPECT_EQ(base->EditContents(nullptr, contents), -2);
    EXPECT_EQ(base->GetSelectStatus(), -1);
    EXPECT_EQ(base->OnRButtonDown(nullptr, nullptr), 0);
    EXPECT_EQ(base->WindowMessageHandler(1816, nullptr, nullptr), -2);
    Cy_Rect fit;
    EXPECT_EQ(base->GetCalcComponentFitSize(nullptr, fit), -2);
    EXPECT_EQ(base->IsInit(), 1);
    EXPECT_EQ(base->GetCanvasCreateFlag(), 0x08);
}

}  // namespace

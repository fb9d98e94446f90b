// The form object's layout passes: components placed again from their
// position models, the layout check an embedded form's sizing asks for
// (and when it is skipped), and the fixed-resize value kept on the items.
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace FormLayoutTest {

// A placed by its second-form position in percent of the form, B in
// pixels, C an embedded form (a div) with a step of its own.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" position2="absolute l:10% w:25% t:10 h:40" positiontype="position2" text="A"/>
      <Button id="B" left="146" top="60" width="100" height="40" positiontype="position" text="B"/>
      <Div id="C" left="20" top="120" width="200" height="100" positionstep="2"/>
    </Layout>
  </Form>
</FDL>)";

struct FormLayoutScene : ::testing::Test {
    FormObjectScene scene{kForm};
    CQDPIDFormBase* form = nullptr;
    int refreshed = 0;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        form = scene.Form();
        scene.sites.refreshLayoutProperties = [this] { ++refreshed; };
    }
    std::string Step(const char* id)
    {
        Cy_Variant value;
        (void)scene.Get(id)->GetProperty(Cy_XString("positionstep"), value);
        return std::to_string(value.Deref().ToInt32());
    }
};

TEST_F(FormLayoutScene, RecalculationPlacesSecondFormPositionsAgain)
{
    EXPECT_EQ(scene.RectOf("A"), Cy_Rect(40, 10, 140, 50));
    const Cy_Rect b = scene.RectOf("B");
    // The form grows; the designer lays its children out by hand, so the
    // percentages wait for the form object's pass.
    (void)form->SetProperty(Cy_XString("width"), Cy_Variant(Cy_XString("800")));
    EXPECT_EQ(form->OnRecalcLayout(), 0);
    EXPECT_EQ(scene.RectOf("A"), Cy_Rect(80, 10, 280, 50));
    EXPECT_EQ(scene.RectOf("B"), b) << "placed in pixels: stays";
}

TEST_F(FormLayoutScene, SizingAnEmbeddedFormChecksItsLayoutsUnlessHeldBack)
{
    Cy_Object* div = scene.Get("C");
    ASSERT_NE(div, nullptr);
    EXPECT_EQ(Step("C"), "2");
    refreshed = 0;
    form->OnSizeFormBaseComponent(div);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Step("C"), "2") << "the step is kept";

    struct Row {
        const char* what;
        std::function<void()> hold;
        std::function<void()> release;
    };
    const Row rows[] = {
        {"size notices off", [&] { form->SetSizeNotify(0); }, [&] { form->SetSizeNotify(1); }},
        {"linked to its parent's layout",
         [&] { static_cast<Cy_FormBase*>(div)->SetLayoutStyleLinked(1); },
         [&] { static_cast<Cy_FormBase*>(div)->SetLayoutStyleLinked(0); }},
        // Last: the sub-edit stays on.
        {"marked for sub-layout editing while a container is sub-edited",
         [&] {
             scene.Item("C")->SetSubLayoutEdit(1);
             ASSERT_EQ(form->SubEdit(div), 1);
         },
         [] {}},
    };
    for (const Row& row : rows) {
        row.hold();
        refreshed = 0;
        form->OnSizeFormBaseComponent(div);
        EXPECT_EQ(refreshed, 0) << row.what;
        row.release();
    }
    // No item, no check; a button is no embedded form.
    refreshed = 0;
    form->OnSizeFormBaseComponent(nullptr);
    form->OnSizeFormBaseComponent(scene.Get("B"));
    EXPECT_EQ(refreshed, 0);
}

TEST_F(FormLayoutScene, FixedResizeLivesOnTheItem)
{
    Cy_Object* button = scene.Get("B");
    EXPECT_EQ(form->GetFixedResize(button), 0);
    form->SetFixedResize(button, 1);
    EXPECT_EQ(form->GetFixedResize(button), 1);
    EXPECT_EQ(scene.Item("B")->GetFixedResize(), 1);
    // Without an item: 0, and nothing kept.
    form->SetFixedResize(nullptr, 1);
    EXPECT_EQ(form->GetFixedResize(nullptr), 0);
}

}  // namespace FormLayoutTest

// The container base on a headless window: its own container canvas
// inside the parent's, made again and let go; its three layout stages in
// order; its padding made on first read, relaid on change and dropped by
// NULL; and the script rows it answers in place of the component's.
#include "lumwidgets/Framework/Cy_ContainerComponent.h"

#include "ContainerScene_p.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cy_container_test::ContainerScene;

// A container that notes its layout stages.
class StagedContainer : public Cy_ContainerComponent {
public:
    int32_t OnRecalcClient() override { return Note("client"); }
    int32_t OnRecalcNC() override { return Note("nc"); }
    int32_t OnRecalcControls() override { return Note("controls"); }
    std::vector<std::string> stages;

private:
    int32_t Note(const char* stage)
    {
        stages.push_back(stage);
        return 0;
    }
};

class ContainerComponent : public ContainerScene {
protected:
    void TearDown() override
    {
        if (container) {
            container->DestroyCanvas();
            container->OnDestroy();
            container.Release();
        }
        ContainerScene::TearDown();
    }
    Cy_ObjectPtrT<StagedContainer> container = new StagedContainer();
};

TEST_F(ContainerComponent, OwnsAContainerCanvasInsideTheParentsAndLetsItGo)
{
    container->SetPlatformGlobal(global.Get());
    const int before = root->GetChildCount();
    ASSERT_GE(container->CreateCanvas(container.Get(), root.Get(), rootComponent.Get(), Cy_Rect(10, 20, 110, 70), 0, 0), 0);
    Cy_Canvas* first = container->GetComponentCanvas();
    ASSERT_NE(first, nullptr);
    // Its children's canvases go into it: it is a container itself.
    EXPECT_NE(first->ContainerCanvas(), nullptr);
    EXPECT_EQ(first->GetAttachedObject(), container.Get());
    EXPECT_EQ(first->GetParent(), root.Get());
    EXPECT_EQ(container->GetCreateObject(), rootComponent.Get());
    EXPECT_EQ(root->GetChildCount(), before + 1);

    // Made again, the new canvas takes the old one's place.
    const Cy_ObjectPtrT<Cy_Canvas> old = first;
    ASSERT_GE(container->CreateCanvas(container.Get(), root.Get(), nullptr, Cy_Rect(0, 0, 50, 50), 0, 0), 0);
    EXPECT_NE(container->GetComponentCanvas(), old.Get());
    EXPECT_EQ(root->GetChildCount(), before + 1);
    EXPECT_EQ(old->GetAttachedObject(), nullptr);

    EXPECT_EQ(container->DestroyCanvas(), 0);
    EXPECT_EQ(container->GetComponentCanvas(), nullptr);
    EXPECT_EQ(root->GetChildCount(), before);
    // Without a canvas there is nothing to let go.
    EXPECT_EQ(container->DestroyCanvas(), 0);
}

TEST_F(ContainerComponent, LaysOutTheClientTheNonClientPartAndThenTheControls)
{
    EXPECT_EQ(container->OnRecalcLayout(), 0);
    EXPECT_EQ(container->stages, (std::vector<std::string>{"client", "nc", "controls"}));
    // The base stages themselves do nothing and answer 0.
    Cy_ObjectPtrT<Cy_ContainerComponent> plain = new Cy_ContainerComponent();
    EXPECT_EQ(plain->OnRecalcControls(), 0);
    EXPECT_EQ(plain->OnRecalcLayout(), 0);
}

TEST_F(ContainerComponent, PaddingIsMadeOnFirstReadAndAChangeLaysOutAgain)
{
    EXPECT_TRUE(container->padding.IsNull());
    Cy_Variant read;
    EXPECT_EQ(container->get_padding(read), 0);
    ASSERT_NE(read.ToObject(), nullptr);
    EXPECT_TRUE(read.ToObject()->IsInstanceOf(Cy_Padding::_TypeCode()));
    EXPECT_EQ(read.ToObject(), container->padding.GetObject());

    container->stages.clear();
    EXPECT_EQ(container->set_padding(Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    EXPECT_EQ(container->stages, (std::vector<std::string>{"client", "nc", "controls"}));
    Cy_XString text;
    ASSERT_NE(container->padding.GetObject(), nullptr);
    (void)container->padding.GetObject()->Save(text);
    EXPECT_STREQ(static_cast<const char*>(text), "1 2 3 4");

    Cy_Variant null;
    null.SetNULL();
    EXPECT_EQ(container->set_padding(null), 0);
    EXPECT_TRUE(container->padding.IsNull());
}

TEST_F(ContainerComponent, AnswersItsOwnTypeRowsAndStatuses)
{
    EXPECT_STREQ(container->GetTypeName(), "ContainerComponent");
    EXPECT_TRUE(container->IsInstanceOf("ContainerComponent"));
    EXPECT_TRUE(container->IsInstanceOf("Component"));

    _MAP_OBJPROP_INFO* row = container->FindObjPropInfo("padding");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, container->GetObjPropInfo(0));  // the own row leads the merged map
    EXPECT_EQ(row->info.typeCode, 100);
    EXPECT_EQ(row->info.category, 5);
    EXPECT_EQ(row->info.flags, 0x18u);
    EXPECT_STREQ(row->info.helpText, "Padding Property");
    // The component's rows stand behind it.
    EXPECT_NE(container->FindObjPropInfo("visible"), nullptr);

    struct Status {
        const char* name;
        int32_t group, value;
        const char* text;
    };
    const Status statuses[] = {{"disabled", 88001, 2, "disable"},
                               {"focused", 88003, 12, "focus"},
                               {"mousemove", 88007, 17, "mouseover"},
                               {"selected", 88004, 14, "select"}};
    EXPECT_EQ(container->GetObjStatusMapCount(), 5);
    for (const Status& s : statuses) {
        _MAP_OBJSTATUS_INFO* status = container->FindObjStatusInfo(s.name);
        ASSERT_NE(status, nullptr) << s.name;
        EXPECT_EQ(status->statusGroup, s.group) << s.name;
        EXPECT_EQ(status->statusValue, s.value) << s.name;
        EXPECT_EQ(status->statusFlag, 1) << s.name;
        EXPECT_STREQ(status->statusText, s.text) << s.name;
    }
    // Status rows are the class's own, not merged with the component's.
    EXPECT_EQ(container->FindObjStatusInfo("enabled"), nullptr);
    EXPECT_EQ(container->FindObjStatusInfo("Focused"), nullptr);
}

}  // namespace

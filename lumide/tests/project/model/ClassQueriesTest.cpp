// The class queries of the toolbox and the property pane over the design
// registry of the widget library: a component class, a class that is no
// component, an unknown one, and no registry at all.
#include "lumide/project/model/names/UniqueNames.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "tests/TiDesignForm.h"

#include <gtest/gtest.h>

namespace class_queries_test {

using namespace lumide::project;

TEST(ProjectClassQueries, KindsAndVisibilityOfClasses)
{
    TiDesignForm design;  // the registry a design-mode form is built from
    Cy_PlatformGlobal* global = design.Global();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(GetComponentClassKind("Button", global), 1);
    EXPECT_EQ(GetComponentClassKind("NoSuchClass", global), 1);  // not found
    EXPECT_EQ(GetComponentClassKind("Button", nullptr), 1);       // no registry

    Cy_ClassObjectBase* button = global->GetClassObjectManager().Find("Button");
    Cy_ClassObjectBase* dataset = global->GetClassObjectManager().Find("Dataset");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(IsNonVisualClass(button), 0);
    EXPECT_EQ(IsNonVisualClass(dataset), 1);
    EXPECT_EQ(IsNonVisualClass(nullptr), 0);
    EXPECT_FALSE(IsVisualObject(nullptr));
}

} // namespace class_queries_test

namespace class_queries_refresh_test {

using namespace lumide::project;

TEST(ProjectClassQueries, PropertiesThatChangeTheGridsRows)
{
    TiDesignForm design;
    ASSERT_TRUE(design.Open("<FDL version=\"1.5\"><Form id=\"f\" width=\"200\" height=\"100\"><Layouts><Layout>"
                            "<Combo id=\"cb\" left=\"0\" top=\"0\" width=\"80\" height=\"20\"/>"
                            "<Button id=\"bt\" left=\"0\" top=\"30\" width=\"80\" height=\"20\"/>"
                            "</Layout></Layouts></Form></FDL>"));
    Cy_Object* combo = design.Find("cb");
    Cy_Object* button = design.Find("bt");
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsPropertyGridRefreshProperty(combo, "value"));         // flags 0x100
    EXPECT_TRUE(IsPropertyGridRefreshProperty(combo, "innerdataset"));  // by name
    EXPECT_FALSE(IsPropertyGridRefreshProperty(button, "text"));
    EXPECT_FALSE(IsPropertyGridRefreshProperty(combo, "nosuchproperty"));
    EXPECT_FALSE(IsPropertyGridRefreshProperty(nullptr, "value"));
    EXPECT_TRUE(IsVisualObject(button));
}

} // namespace class_queries_refresh_test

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

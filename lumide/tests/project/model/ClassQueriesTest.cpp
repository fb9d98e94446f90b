// The class queries of the toolbox and the property pane over the design
// registry of the widget library: a component class, a class that is no
// component, an unknown one, and no registry at all.
#include "lumide/project/model/names/UniqueNames.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignkit/util/TiObjectMaps.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace class_queries_test {

using namespace lumide::project;

class ProjectClassQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        m_global = new Cy_PlatformGlobal();
        m_global->AddRef();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(m_global->RegisterModuleClasses(m_library), 0);
    }
    void TearDown() override
    {
        m_global->Close();
        m_global->Release();
        if (m_library)
            plat::FreeModule(m_library);
        Cy_PlatformApp::ClearDesignMode();
        plat::headless::Reset();
    }
    Cy_PlatformGlobal* m_global = nullptr;
    plat::ModuleHandle m_library = nullptr;
};

TEST_F(ProjectClassQueries, KindsAndVisibilityOfClasses)
{
    EXPECT_EQ(GetComponentClassKind("Button", m_global), 1);
    EXPECT_EQ(GetComponentClassKind("NoSuchClass", m_global), 1);  // not found
    EXPECT_EQ(GetComponentClassKind("Button", nullptr), 1);        // no registry

    Cy_ClassObjectBase* button = m_global->GetClassObjectManager().Find("Button");
    Cy_ClassObjectBase* dataset = m_global->GetClassObjectManager().Find("Dataset");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(IsNonVisualClass(button), 0);
    EXPECT_EQ(IsNonVisualClass(dataset), 1);
    EXPECT_EQ(IsNonVisualClass(nullptr), 0);
    EXPECT_FALSE(IsVisualObject(nullptr));
}

} // namespace class_queries_test

// The ActiveX host library as the platform library finds it: its class
// table read through the exports of the loaded module, and its version
// export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

namespace {

class OleHostModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumolehost");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

}  // namespace

TEST_F(OleHostModule, TheActiveXRowMakesAComponent)
{
    EXPECT_STREQ(exports.getName(0), "ActiveX");
    EXPECT_EQ(exports.getStatus(0), 4);
    EXPECT_EQ(exports.getGroup(0), 6);
    Cy_ClassObjectBase* classObject = exports.create(0);
    ASSERT_NE(classObject, nullptr);
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_TRUE(instance->IsInstanceOf("Component"));
    EXPECT_NE(dynamic_cast<Cy_AxComponent*>(instance.Get()), nullptr);
}

TEST_F(OleHostModule, GetModuleVersionReadsTheFileVersion)
{
    using VersionExport = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}

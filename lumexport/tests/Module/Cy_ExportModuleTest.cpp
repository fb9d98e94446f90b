// The export library as the platform library finds it: its version
// export, read from the loaded module.
#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ExportModule, GetModuleVersionReadsTheFileVersion)
{
    plat::ModuleHandle module = plat::LoadModule("lumexport");
    ASSERT_NE(module, nullptr);
    using VersionExport = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
    plat::FreeModule(module);
}

// The library as the module agent finds it: loaded by name from the module
// folder (the platform library's own), it answers its version export.
#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ModuleEntry, TheLoadedLibraryReportsItsFileVersion)
{
    plat::ModuleHandle module = plat::LoadModule("lumwidgets");
    ASSERT_NE(module, nullptr);
    using VersionFn = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionFn>(plat::GetProcAddress(module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(static_cast<const char*>(text), "2015,3,5,1");
    plat::FreeModule(module);
}

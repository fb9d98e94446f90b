// What the module tests of the ActiveX libraries (lumolehost,
// lumolewidgets, lumplotole) stand on: the library loaded by name, as the
// module agent loads it, with its class table's exports read; an
// application's registry to register the table into; and the version the
// library's export writes. One copy, so each library's tests read its
// table the way the platform does.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/module/Module.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace ole_module_test {

// A fixture over one library, named by the derived fixture.
class LoadedModule : public ::testing::Test {
protected:
    explicit LoadedModule(const char* library) : m_library(library) {}
    void SetUp() override
    {
        m_module = plat::LoadModule(m_library);
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    const char* m_library;
    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports {};
};

// An application's registry, as the module agent registers a component
// module's table into it.
struct Registered {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    ~Registered() { global->Close(); }
    Cy_ClassObjectManager& Registry() { return global->GetClassObjectManager(); }
};

// The module's "GetModuleVersion" export answers 0 and writes the text.
inline void ExpectModuleVersion(plat::ModuleHandle module, const char* expected)
{
    using VersionExport = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), expected);
}

}  // namespace ole_module_test

// The push client library as the platform library finds it.
#include "platform/module/Module.h"

#include <gtest/gtest.h>

TEST(TyrseModule, LoadsByName)
{
    plat::ModuleHandle module = plat::LoadModule("Tyrse");
    ASSERT_NE(module, nullptr);
    EXPECT_NE(plat::GetProcAddress(module, "CreateClassObject"), nullptr);
    plat::FreeModule(module);
}

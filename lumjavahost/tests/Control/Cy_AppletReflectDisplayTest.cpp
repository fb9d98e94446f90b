// Reflection of a real applet, which only a virtual machine with a
// display can make: the applet's own methods and those of its direct
// superclass JApplet are callable, those further up are not.
#include "Support/AppletTestSupport.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

namespace {

TEST(AppletReflectDisplay, AppletAndJAppletMethodsOnly)
{
    APPLET_TEST_NEEDS_VM(env);
    if (!applet_test::VMHasDisplay(env))
        GTEST_SKIP() << "no display: an applet cannot be made";
    jobject applet = env->NewGlobalRef(applet_test::NewInstance(env, "ReflectApplet"));
    ASSERT_NE(applet, nullptr);
    applet_test::TestOwner owner {Cy_XString(applet_test::TestClasses())};
    owner.m_dispatch.SetJavaObject(applet);
    ASSERT_EQ(owner.m_ctrl.ReflectObject(applet, owner.m_dispatch.GetTypeInfo()), 1);

    Cy_Variant result;
    const Cy_Variant two(int32_t(21));
    ASSERT_EQ(owner.m_dispatch.CallMethod(Cy_XString("twice"), &two, 1, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 42);
    // JApplet's own: a container comes back as a wrapper.
    ASSERT_EQ(owner.m_dispatch.CallMethod(Cy_XString("getContentPane"), nullptr, 0, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_OBJECT);
    // java.awt.Component's is two classes up: not recorded, not callable.
    EXPECT_EQ(owner.m_dispatch.GetTypeInfo().FindMethod("getWidth"), nullptr);
    EXPECT_EQ(owner.m_dispatch.CallMethod(Cy_XString("getWidth"), nullptr, 0, result), -1);
    owner.m_dispatch.GetTypeInfo().Clear();
    env->DeleteGlobalRef(applet);
}

}  // namespace

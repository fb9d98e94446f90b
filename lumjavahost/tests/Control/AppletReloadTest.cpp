// A reload after "code" changed: the running applet is stopped and
// destroyed, its frame disposed and its registry record and references
// gone before the runtime is prepared for the new class, so no applet runs
// on in a frame nobody holds. Needs an X display.
#include "Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Control/Cy_AppletReload.h"

#include <gtest/gtest.h>

namespace {

int Counter(JNIEnv* env, const char* className, const char* name)
{
    jclass type = env->FindClass(className);
    jfieldID field = type ? env->GetStaticFieldID(type, name, "I") : nullptr;
    const int value = field ? env->GetStaticIntField(type, field) : -1;
    if (type)
        env->DeleteLocalRef(type);
    return value;
}

TEST(AppletReloadDisplay, TheOldAppletGoesBeforeTheNewOneIsPrepared)
{
    applet_test::AppletVM vm;
    if (const std::string why = vm.Start("applets.Clock.class"); !why.empty())
        GTEST_SKIP() << why;
    JNIEnv* env = vm.Env();
    Cy_AppletCtrl& control = *vm.control;
    jobject url = Cy_AppletLife::NewUrl(env, control.m_strCodeBaseUrl);
    jobject loader = control.ObtainClassLoader(env, url);
    env->DeleteLocalRef(url);
    Cy_AppletRefs refs;
    ASSERT_EQ(Cy_AppletLife::LoadAppletClass(env, loader, Cy_XString("applets.Clock"), 1, 0, refs), 1);
    env->DeleteLocalRef(loader);
    Cy_AppletPlacement placement;
    placement.width = 60;
    placement.height = 40;
    ASSERT_EQ(Cy_AppletLife::AttachAppletFrame(env, control.m_strCodeBaseUrl, nullptr, 1, placement, refs), 1);
    const int records = Cy_AppletRegistry::Global().GetCount();
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    control.m_jStub = refs.stub;
    control.m_jApplet = refs.applet;
    control.m_jFrame = refs.frame;
    ASSERT_EQ(control.StartApplet(), 1);
    jobject oldFrame = env->NewGlobalRef(refs.frame);
    const int stops = Counter(env, "applets/Clock", "stops");
    const int destroys = Counter(env, "applets/Clock", "destroys");

    control.m_strCode = "applets.Bare.class";
    EXPECT_EQ(CyAppletPrepareReload(control, "set_code"), 1);
    EXPECT_EQ(Counter(env = vm.Env(), "applets/Clock", "stops"), stops + 1);
    EXPECT_EQ(Counter(env, "applets/Clock", "destroys"), destroys + 1);
    jmethodID displayable = env->GetMethodID(env->GetObjectClass(oldFrame), "isDisplayable", "()Z");
    EXPECT_EQ(env->CallBooleanMethod(oldFrame, displayable), JNI_FALSE);
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), records);
    EXPECT_EQ(control.m_jApplet, nullptr);
    EXPECT_EQ(control.m_jFrame, nullptr);
    EXPECT_STREQ(control.m_strClassName.GetString(), "applets.Bare");
    EXPECT_NE(vm.Env(), nullptr);
    env->DeleteGlobalRef(oldFrame);

    // Nothing to drop twice.
    EXPECT_EQ(CyAppletDropApplet(control), 1);
}

}  // namespace

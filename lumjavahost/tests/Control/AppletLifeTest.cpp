// The applet's life through a real virtual machine: a class loaded from
// the code base with its stub and frame, the frame borderless at the
// given size and hidden until the start, init and start run (and skipped
// for an applet without them), stop and destroy, the registry record, the
// parameters the stub hands the applet, and the default contents made of
// getParameterInfo. Needs an X display: an applet cannot be made in a
// headless machine.
#include "Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletContents.h"
#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Static int field of a test applet's class.
int Counter(JNIEnv* env, jobject applet, const char* name)
{
    jclass type = env->GetObjectClass(applet);
    jfieldID field = env->GetStaticFieldID(type, name, "I");
    const int value = field ? env->GetStaticIntField(type, field) : -1;
    env->DeleteLocalRef(type);
    return value;
}

bool BoolCall(JNIEnv* env, jobject object, const char* name)
{
    jclass type = env->GetObjectClass(object);
    jmethodID method = env->GetMethodID(type, name, "()Z");
    env->DeleteLocalRef(type);
    return method && env->CallBooleanMethod(object, method) == JNI_TRUE;
}

int IntCall(JNIEnv* env, jobject object, const char* name)
{
    jclass type = env->GetObjectClass(object);
    jmethodID method = env->GetMethodID(type, name, "()I");
    env->DeleteLocalRef(type);
    return method ? env->CallIntMethod(object, method) : -1;
}

std::string Parameter(JNIEnv* env, jobject applet, const char* name)
{
    jclass type = env->GetObjectClass(applet);
    jmethodID method = env->GetMethodID(type, "parameter", "(Ljava/lang/String;)Ljava/lang/String;");
    env->DeleteLocalRef(type);
    jstring key = env->NewStringUTF(name);
    auto value = static_cast<jstring>(env->CallObjectMethod(applet, method, key));
    env->DeleteLocalRef(key);
    if (!value)
        return "(null)";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string text(chars);
    env->ReleaseStringUTFChars(value, chars);
    env->DeleteLocalRef(value);
    return text;
}

// What the screen shows of the frame, as a PNG file (applets.Shot).
bool SaveShot(JNIEnv* env, jobject frame, const std::string& path)
{
    jclass shot = env->FindClass("applets/Shot");
    if (!shot) {
        env->ExceptionClear();
        return false;
    }
    jmethodID save = env->GetStaticMethodID(shot, "save", "(Ljava/awt/Window;Ljava/lang/String;)Z");
    jstring file = env->NewStringUTF(path.c_str());
    const bool saved = save && env->CallStaticBooleanMethod(shot, save, frame, file) == JNI_TRUE;
    env->DeleteLocalRef(file);
    env->DeleteLocalRef(shot);
    return saved;
}

// Loads a test applet through the control's loader and embeds its frame
// at 120 x 80 without a parent window.
bool Load(applet_test::AppletVM& vm, const char* className, Cy_AppletRefs& refs)
{
    JNIEnv* env = vm.Env();
    jobject url = Cy_AppletLife::NewUrl(env, vm.control->m_strCodeBaseUrl);
    jobject loader = vm.control->ObtainClassLoader(env, url);
    env->DeleteLocalRef(url);
    if (!loader)
        return false;
    const int loaded = Cy_AppletLife::LoadAppletClass(env, loader, Cy_XString(className), 7, 0, refs);
    env->DeleteLocalRef(loader);
    Cy_AppletPlacement placement;
    placement.width = 120;
    placement.height = 80;
    return loaded == 1 &&
           Cy_AppletLife::AttachAppletFrame(env, vm.control->m_strCodeBaseUrl, nullptr, 1, placement, refs) == 1;
}

TEST(AppletLifeDisplay, LoadEmbedStartStopUnload)
{
    applet_test::AppletVM vm;
    if (const std::string why = vm.Start("applets.Clock.class"); !why.empty())
        GTEST_SKIP() << why;
    JNIEnv* env = vm.Env();
    EXPECT_STREQ(vm.control->m_strClassName.GetString(), "applets.Clock");

    Cy_AppletRefs refs;
    ASSERT_TRUE(Load(vm, "applets.Clock", refs));
    ASSERT_TRUE(refs.applet && refs.stub && refs.frame);
    EXPECT_TRUE(BoolCall(env, refs.frame, "isUndecorated"));
    EXPECT_FALSE(BoolCall(env, refs.frame, "isVisible"));
    EXPECT_EQ(IntCall(env, refs.frame, "getWidth"), 120);
    EXPECT_EQ(IntCall(env, refs.frame, "getHeight"), 80);

    const int registered = Cy_AppletRegistry::Global().GetCount();
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    EXPECT_EQ(refs.identity, Cy_AppletLife::IdentityOf(env, refs.applet));
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), registered + 1);

    const int inits = Counter(env, refs.applet, "inits");
    EXPECT_EQ(Cy_AppletLife::StartApplet(env, refs), 1);
    EXPECT_EQ(Counter(env, refs.applet, "inits"), inits + 1);
    EXPECT_EQ(Counter(env, refs.applet, "starts"), inits + 1);
    EXPECT_TRUE(BoolCall(env, refs.frame, "isVisible"));
    if (const char* folder = std::getenv("LUM_SHOT_DIR"))
        EXPECT_TRUE(SaveShot(env, refs.frame, std::string(folder) + "/applet_clock_frame.png"));
    EXPECT_EQ(Cy_AppletLife::StopApplet(env, refs), 1);
    EXPECT_EQ(Counter(env, refs.applet, "stops"), inits + 1);
    EXPECT_EQ(Counter(env, refs.applet, "destroys"), inits + 1);
    // The frame stays: a second start runs init and start again.
    EXPECT_EQ(Cy_AppletLife::StartApplet(env, refs), 1);
    EXPECT_EQ(Counter(env, refs.applet, "inits"), inits + 2);
    (void)Cy_AppletLife::StopApplet(env, refs);

    jmethodID dispose = env->GetMethodID(env->GetObjectClass(refs.frame), "dispose", "()V");
    env->CallVoidMethod(refs.frame, dispose);
    EXPECT_EQ(Cy_AppletLife::UnloadApplet(env, refs), 1);
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), registered);
    EXPECT_FALSE(refs.applet || refs.stub || refs.frame);
    // Nothing to start or stop any more.
    EXPECT_EQ(Cy_AppletLife::StartApplet(env, refs), 0);
    EXPECT_EQ(Cy_AppletLife::StopApplet(env, refs), 0);
}

TEST(AppletLifeDisplay, AnAppletWithoutInitOrStartStillShows)
{
    applet_test::AppletVM vm;
    if (const std::string why = vm.Start("applets.Bare.class"); !why.empty())
        GTEST_SKIP() << why;
    JNIEnv* env = vm.Env();
    Cy_AppletRefs refs;
    ASSERT_TRUE(Load(vm, "applets.Bare", refs));
    EXPECT_EQ(Cy_AppletLife::StartApplet(env, refs), 1);
    EXPECT_TRUE(BoolCall(env, refs.frame, "isVisible"));

    // getParameterInfo answering null gives no default contents.
    Cy_AppletContentsHolder store;
    EXPECT_EQ(store.View().BuildDefaultContents(env, refs.applet), 0);
    EXPECT_TRUE(store.defaultText.IsEmpty());
    (void)Cy_AppletLife::StopApplet(env, refs);
    env->CallVoidMethod(refs.frame, env->GetMethodID(env->GetObjectClass(refs.frame), "dispose", "()V"));
    (void)Cy_AppletLife::UnloadApplet(env, refs);
}

TEST(AppletLifeDisplay, ParametersReachTheAppletThroughItsStub)
{
    applet_test::AppletVM vm;
    if (const std::string why = vm.Start("applets.Clock.class"); !why.empty())
        GTEST_SKIP() << why;
    JNIEnv* env = vm.Env();
    Cy_AppletRefs refs;
    ASSERT_TRUE(Load(vm, "applets.Clock", refs));

    // Design mode's default contents: getParameterInfo's names in order.
    Cy_AppletContentsHolder store;
    Cy_AppletContents contents = store.View();
    ASSERT_EQ(contents.BuildDefaultContents(env, refs.applet), 1);
    EXPECT_STREQ(store.defaultText.GetString(),
                 "<Contents>\n<Param name=\"speed\"></Param>\n<Param name=\"color\"></Param>\n</Contents>");
    EXPECT_EQ(contents.GetParamCount(), 2);

    (void)contents.SetContents(Cy_XString("<Contents><Param Name=\"speed\" Value=\"10\"/>"
                                          "<PARAM name=\"speed\" VALUE=\"20\"/>"
                                          "<Param Name=\"color\" Value=\"\xEA\xB0\x80\"/></Contents>"));
    EXPECT_EQ(contents.PushParameters(env, refs.stub, {{Cy_XString("width"), Cy_XString("200")}}), 1);
    EXPECT_EQ(Parameter(env, refs.applet, "speed"), "20");
    EXPECT_EQ(Parameter(env, refs.applet, "width"), "200");
    EXPECT_EQ(Parameter(env, refs.applet, "color"), "\xEA\xB0\x80");
    // A property change hands every property's value over again.
    EXPECT_EQ(Cy_AppletContents::PushPropValues(env, refs.stub, {{Cy_XString("width"), Cy_XString("300")}}), 1);
    EXPECT_EQ(Parameter(env, refs.applet, "width"), "300");

    env->CallVoidMethod(refs.frame, env->GetMethodID(env->GetObjectClass(refs.frame), "dispose", "()V"));
    (void)Cy_AppletLife::UnloadApplet(env, refs);
}

}  // namespace

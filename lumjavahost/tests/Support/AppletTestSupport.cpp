// The applet host's test support (AppletTestSupport.h).
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace applet_test {

const char* TestClasses()
{
    return LUMJAVAHOST_TEST_CLASSES;
}

// The initialiser runs once, and a null result is kept as well: after a failed start later calls
// answer null without trying again.
JNIEnv* SharedVM()
{
    // Kept for the process: the machine outlives every control, and this
    // one keeps the count of controls above one, so no test detaches the
    // main thread.
    static JNIEnv* env = [] () -> JNIEnv* {
        auto* owner = new TestOwner(Cy_XString(TestClasses()));
        // Set before PrepareVM, which starts the machine with this code base.
        owner->m_ctrl.m_strCodeBase = TestClasses();
        if (!owner->m_ctrl.PrepareVM())
            return nullptr;
        return Cy_AppletJni::Env();
    }();
    return env;
}

bool VMHasDisplay(JNIEnv* env)
{
    jclass graphics = env->FindClass("java/awt/GraphicsEnvironment");
    jmethodID headless = graphics ? env->GetStaticMethodID(graphics, "isHeadless", "()Z") : nullptr;
    const bool shown = headless && !env->CallStaticBooleanMethod(graphics, headless);
    // A failed lookup leaves its exception pending, which would upset the caller's next JNI call;
    // the answer is then false.
    env->ExceptionClear();
    if (graphics)
        env->DeleteLocalRef(graphics);
    return shown;
}

jobject NewInstance(JNIEnv* env, const char* className)
{
    jclass type = env->FindClass(className);
    jmethodID make = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    jobject object = make ? env->NewObject(type, make) : nullptr;
    // Covers all three steps, as a failed lookup skips the later ones and leaves its exception
    // pending until here.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        object = nullptr;
    }
    if (type)
        env->DeleteLocalRef(type);
    return object;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name)
{
    // Copied into a string, since the pointer from getenv may not survive the setenv below. No
    // value stays distinct from an empty one, so the destructor knows whether to unset.
    if (const char* saved = std::getenv(name))
        m_saved = saved;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_saved)
        setenv(m_name.c_str(), m_saved->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

// Counts line feeds, so "a\nb" gives 1; null gives 0.
int CountLines(const char* text)
{
    int lines = 0;
    for (; text && *text; ++text)
        lines += *text == '\n';
    return lines;
}

namespace {

class DiagnosticsReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CyAppletResetDiagnostics(); }
};

// Exists for its initialiser, which adds the listener before main runs; the listener list takes
// ownership of the object.
const bool g_listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DiagnosticsReset);
    return true;
}();

}  // namespace

}  // namespace applet_test

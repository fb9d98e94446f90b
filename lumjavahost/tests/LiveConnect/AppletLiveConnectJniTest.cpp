// LiveConnect through a real virtual machine: an applet's JSObject calls
// reach the form that holds the applet's component (in place when the
// applet was called from the window thread, handed over from a thread of
// the applet's own), results come back wrapped, members are set, read and
// removed, and an applet no component shows gets no window. Needs an X
// display.
#include "Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A form whose "join" joins its arguments' texts with "+", whose "self"
// answers the form itself, and whose members live in a map.
class LiveForm : public Cy_FormBase {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        ranOn = std::this_thread::get_id();
        if (name.Compare("self") == 0) {
            result.SetObject(this, 0);
            return 0;
        }
        if (name.Compare("join") != 0)
            return -1;
        std::string joined;
        for (int i = 0; i < argc; ++i)
            joined += (i ? "+" : "") + std::string(args[i].ToString().GetString());
        result.Set(Cy_XString(joined.c_str()));
        return 0;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        const auto found = members.find(name.GetString());
        if (found == members.end())
            return -1;
        out = found->second;
        return 0;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        members[name.GetString()] = value;
        return 0;
    }
    std::thread::id ranOn;
    std::map<std::string, Cy_Variant> members;
};

std::string Text(JNIEnv* env, jstring text)
{
    if (!text)
        return "(null)";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    return out;
}

std::string CallText(JNIEnv* env, jobject applet, const char* method, const char* argument)
{
    jclass type = env->GetObjectClass(applet);
    jmethodID id = env->GetMethodID(type, method, "(Ljava/lang/String;)Ljava/lang/String;");
    env->DeleteLocalRef(type);
    jstring text = env->NewStringUTF(argument);
    auto answer = static_cast<jstring>(env->CallObjectMethod(applet, id, text));
    env->DeleteLocalRef(text);
    if (Cy_AppletLife::ExceptionCleared(env))
        return "(threw)";
    return Text(env, answer);
}

class AppletLiveConnectDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = vm.Start("applets.Calc.class"); !why.empty())
            GTEST_SKIP() << why;
        env = vm.Env();
        jobject url = Cy_AppletLife::NewUrl(env, vm.control->m_strCodeBaseUrl);
        jobject loader = vm.control->ObtainClassLoader(env, url);
        env->DeleteLocalRef(url);
        ASSERT_TRUE(loader);
        ASSERT_EQ(Cy_AppletLife::LoadAppletClass(env, loader, Cy_XString("applets.Calc"), 1, 0, refs), 1);
        env->DeleteLocalRef(loader);
        form = new LiveForm;
        vm.owner.component->SetParentObject(form.Get());
        Cy_AppletWindowThread::Install([this](Cy_AppletWindowThread::Work work) {
            const std::lock_guard<std::mutex> hold(lock);
            posted.push_back(std::move(work));
            return true;
        });
    }
    void TearDown() override
    {
        Cy_AppletWindowThread::Uninstall();
        if (!env)
            return;
        vm.owner.component->SetParentObject(nullptr);
        env->CallVoidMethod(refs.frame, env->GetMethodID(env->GetObjectClass(refs.frame), "dispose", "()V"));
        (void)Cy_AppletLife::UnloadApplet(env, refs);
    }
    // Runs posted work on this, the window thread, until done() or 10 s.
    template <typename Done>
    bool Serve(Done done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::deque<Cy_AppletWindowThread::Work> now;
            {
                const std::lock_guard<std::mutex> hold(lock);
                now.swap(posted);
            }
            for (auto& work : now)
                work();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    applet_test::AppletVM vm;
    JNIEnv* env = nullptr;
    Cy_AppletRefs refs;
    Cy_ObjectPtrT<LiveForm> form;
    std::mutex lock;
    std::deque<Cy_AppletWindowThread::Work> posted;
};

TEST_F(AppletLiveConnectDisplay, AnUnshownAppletHasNoWindow)
{
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "join"), "no window");
}

TEST_F(AppletLiveConnectDisplay, CallsReachTheFormAndComeBackWrapped)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "join"), "a+b");
    EXPECT_EQ(form->ranOn, std::this_thread::get_id());
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "missing"), "null");

    form->members["x"] = Cy_Variant(int32_t(1));
    EXPECT_EQ(CallText(env, refs.applet, "touchMembers", "caption"), "OK|null|null");
    EXPECT_STREQ(form->members["caption"].ToString().GetString(), "OK");
    EXPECT_EQ(form->members["x"].GetTag(), 0);
}

TEST_F(AppletLiveConnectDisplay, AJavaThreadsCallIsHandedToTheWindowThread)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    jclass type = env->GetObjectClass(refs.applet);
    env->CallVoidMethod(refs.applet, env->GetMethodID(type, "callFormLater", "(Ljava/lang/String;)V"),
                        env->NewStringUTF("join"));
    jfieldID last = env->GetStaticFieldID(type, "lastResult", "Ljava/lang/String;");
    form->ranOn = std::thread::id();
    ASSERT_TRUE(Serve([&] {
        jobject value = env->GetStaticObjectField(type, last);
        const bool there = value != nullptr;
        if (value)
            env->DeleteLocalRef(value);
        return there;
    }));
    EXPECT_EQ(Text(env, static_cast<jstring>(env->GetStaticObjectField(type, last))), "a+b");
    EXPECT_EQ(form->ranOn, std::this_thread::get_id());
    env->DeleteLocalRef(type);
}

}  // namespace

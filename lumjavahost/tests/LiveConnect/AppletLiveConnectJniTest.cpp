// LiveConnect through a real virtual machine: an applet's JSObject calls
// reach the form that holds the applet's component (in place when the
// applet was called from the window thread, handed over from a thread of
// the applet's own), results come back wrapped, members are set, read and
// removed, and an applet no component shows gets no window. Needs an X
// display.
#include "Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"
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
    // Answers 0 when it knows the name and -1 otherwise, and on -1 leaves result untouched. The
    // tests see that refusal from Java as a null answer.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        // Noted before the name is looked at, so a refused call leaves its thread here too.
        ranOn = std::this_thread::get_id();
        if (name.Compare("self") == 0) {
            result.SetObject(this, 0);
            return 0;
        }
        if (name.Compare("join") != 0)
            return -1;
        std::string joined;
        // The separator goes before each argument but the first: "a", "b" gives "a+b", and argc 0
        // gives an empty text, which still counts as an answer.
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
        // Removing a member arrives here as a write of EMPTY, so the key stays in the map with tag
        // 0 instead of being erased.
        members[name.GetString()] = value;
        return 0;
    }
    Cy_Object* GetChildObject(const char* id) const override
    {
        const auto found = children.find(id ? id : "");
        return found != children.end() ? found->second : nullptr;
    }
    std::thread::id ranOn;
    std::map<std::string, Cy_Variant> members;
    // Plain pointers that own nothing: whoever enters a child keeps it alive and takes it out
    // again.
    std::map<std::string, Cy_Object*> children;
};

// A Java string's text as engine text, through UTF-16.
std::string Text(JNIEnv* env, jstring text)
{
    // Takes over the local reference: the string is released below, so a caller must not use it
    // after this call.
    if (!text)
        return "(null)";
    // The length is asked for separately because GetStringChars need not end its buffer with a
    // zero.
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    // Copies the text out before the Java buffer is given back on the next line.
    const std::string out(Cy_XString(reinterpret_cast<const char16_t*>(chars), int(length)).GetString());
    env->ReleaseStringChars(text, chars);
    env->DeleteLocalRef(text);
    return out;
}

// Calls an instance method that takes and returns one String. A Java exception gives "(threw)" and
// a null answer "(null)", so a test can tell both from a real text.
std::string CallText(JNIEnv* env, jobject applet, const char* method, const char* argument)
{
    jclass type = env->GetObjectClass(applet);
    jmethodID id = env->GetMethodID(type, method, "(Ljava/lang/String;)Ljava/lang/String;");
    env->DeleteLocalRef(type);
    jstring text = env->NewStringUTF(argument);
    auto answer = static_cast<jstring>(env->CallObjectMethod(applet, id, text));
    env->DeleteLocalRef(text);
    // Checked before the answer is touched, since the returned reference means nothing while an
    // exception is pending.
    if (Cy_AppletJni::ExceptionOccurred(env))
        return "(threw)";
    return Text(env, answer);
}

// Loads the applet and attaches its frame for each test but does not register it; a test that
// needs a window calls RegisterApplet itself.
class AppletLiveConnectDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp with env still null, which is how TearDown knows there is nothing
        // to undo.
        if (const std::string why = vm.Start("applets.Calc.class"); !why.empty())
            GTEST_SKIP() << why;
        env = vm.Env();
        jobject url = Cy_AppletLife::NewUrl(env, vm.control->m_strCodeBaseUrl);
        jobject loader = vm.control->ObtainClassLoader(env, url);
        env->DeleteLocalRef(url);
        ASSERT_TRUE(loader);
        ASSERT_EQ(Cy_AppletLife::LoadAppletClass(env, loader, Cy_XString("applets.Calc"), 1, 0, refs), 1);
        env->DeleteLocalRef(loader);
        Cy_AppletPlacement placement;
        placement.width = 40;
        placement.height = 30;
        ASSERT_EQ(Cy_AppletLife::AttachAppletFrame(env, vm.control->m_strCodeBaseUrl, nullptr, 1, placement, refs), 1);
        form = new LiveForm;
        vm.owner.component->SetParentObject(form.Get());
        // May be called from a thread of the applet's own, so the queue is locked. Returning true
        // only says the work was taken; it runs when Serve gets to it.
        Cy_AppletWindowThread::Install([this](Cy_AppletWindowThread::Work work) {
            const std::lock_guard<std::mutex> hold(lock);
            posted.push_back(std::move(work));
            return true;
        });
    }
    void TearDown() override
    {
        // Comes first, and for skipped tests too, because the installed function holds a pointer
        // to this fixture.
        Cy_AppletWindowThread::Uninstall();
        if (!env)
            return;
        // Members are destroyed in reverse order, so the form is released before vm and its
        // component; the link between them is cut while both exist.
        vm.owner.component->SetParentObject(nullptr);
        // Needs refs.frame, so it runs before refs is handed to UnloadApplet.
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
            // The queue is swapped out and run without the lock. Work that led to another post
            // would otherwise block on the mutex this thread already holds.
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

    // Declared first and so destroyed last, after the form and the queue.
    applet_test::AppletVM vm;
    JNIEnv* env = nullptr;
    Cy_AppletRefs refs;
    Cy_ObjectPtrT<LiveForm> form;
    std::mutex lock;
    std::deque<Cy_AppletWindowThread::Work> posted;
};

TEST_F(AppletLiveConnectDisplay, AnUnshownAppletHasNoWindow)
{
    // The form is already the component's parent here; only the registration is absent, and that
    // alone leaves the applet without a window.
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "join"), "no window");
}

TEST_F(AppletLiveConnectDisplay, CallsReachTheFormAndComeBackWrapped)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "join"), "a+b");
    // Nothing calls Serve in this test, so queued work would never run: the answer can only come
    // from a call made in place.
    EXPECT_EQ(form->ranOn, std::this_thread::get_id());
    EXPECT_EQ(CallText(env, refs.applet, "callForm", "missing"), "null");

    // Starts as 1 so that the tag 0 checked at the end shows the applet's removal and not a member
    // that never existed.
    form->members["x"] = Cy_Variant(int32_t(1));
    EXPECT_EQ(CallText(env, refs.applet, "touchMembers", "caption"), "OK|null|null");
    EXPECT_STREQ(form->members["caption"].ToString().GetString(), "OK");
    EXPECT_EQ(form->members["x"].GetTag(), 0);
}

// Arguments of any class: texts as they are (also outside the basic
// plane, which JNI's modified UTF-8 would garble), others through
// String.valueOf, null as EMPTY; an array of 512 passes nothing.
TEST_F(AppletLiveConnectDisplay, ArgumentsOfEveryClassArriveAsText)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    jclass objectType = env->FindClass("java/lang/Object");
    jclass integerType = env->FindClass("java/lang/Integer");
    jobject five = env->CallStaticObjectMethod(integerType, env->GetStaticMethodID(integerType, "valueOf",
                                                                                  "(I)Ljava/lang/Integer;"), 5);
    // One unit from the basic plane, then the surrogate pair D83D DE00, which together stand for
    // U+1F600.
    const jchar wide[] = {0xAC00, 0xD83D, 0xDE00};
    jobjectArray values = env->NewObjectArray(4, objectType, nullptr);
    env->SetObjectArrayElement(values, 0, env->NewStringUTF("a"));
    env->SetObjectArrayElement(values, 1, five);
    // Slot 2 is left null on purpose; it arrives as EMPTY, whose text is "undefined".
    env->SetObjectArrayElement(values, 3, env->NewString(wide, 3));
    jobjectArray many = env->NewObjectArray(512, objectType, env->NewStringUTF("x"));

    jclass calc = env->GetObjectClass(refs.applet);
    jmethodID callWith = env->GetMethodID(calc, "callWith", "(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/String;");
    auto call = [&](jobjectArray array) {
        return Text(env, static_cast<jstring>(env->CallObjectMethod(refs.applet, callWith, env->NewStringUTF("join"),
                                                                     array)));
    };
    // Engine text holds each UTF-16 unit as its own sequence.
    const std::string wideText(Cy_XString(reinterpret_cast<const char16_t*>(wide), 3).GetString());
    // AC00 becomes EA B0 80, D83D becomes ED A0 BD and DE00 becomes ED B8 80: nine bytes, where
    // standard UTF-8 would join the pair into one four-byte sequence.
    EXPECT_EQ(wideText, "\xEA\xB0\x80\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(call(values), "a+5+undefined+" + wideText);
    // An empty text and not "(null)": the form was still called, but with no arguments to join.
    EXPECT_EQ(call(many), "");
    EXPECT_EQ(call(nullptr), "");

    jmethodID setOn = env->GetMethodID(calc, "setOn", "(Ljava/lang/String;Ljava/lang/Object;)V");
    env->CallVoidMethod(refs.applet, setOn, env->NewStringUTF("count"), five);
    EXPECT_EQ(form->members["count"].GetTag(), 21);
    EXPECT_STREQ(form->members["count"].ToString().GetString(), "5");
    // Null overwrites the 5 stored just before, so the tag falls from 21 to 0.
    env->CallVoidMethod(refs.applet, setOn, env->NewStringUTF("count"), nullptr);
    EXPECT_EQ(form->members["count"].GetTag(), 0);
    EXPECT_FALSE(Cy_AppletJni::ExceptionOccurred(env));
}

// The stub finds applets of the forms of shown applets by name.
TEST_F(AppletLiveConnectDisplay, TheStubFindsAppletsByName)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    form->children["calc"] = vm.owner.component.Get();
    EXPECT_EQ(CallText(env, refs.applet, "findApplet", "calc"), "applets.Calc");
    EXPECT_EQ(CallText(env, refs.applet, "findApplet", "nothing"), "none");
    // Drops the plain pointer to the component before the fixture is taken down.
    form->children.clear();
}

TEST_F(AppletLiveConnectDisplay, AJavaThreadsCallIsHandedToTheWindowThread)
{
    ASSERT_EQ(Cy_AppletLife::RegisterApplet(env, vm.owner.component.Get(), refs), 1);
    jclass type = env->GetObjectClass(refs.applet);
    env->CallVoidMethod(refs.applet, env->GetMethodID(type, "callFormLater", "(Ljava/lang/String;)V"),
                        env->NewStringUTF("join"));
    jfieldID last = env->GetStaticFieldID(type, "lastResult", "Ljava/lang/String;");
    // Cannot race with the Java thread's call: its work only runs inside Serve, on this very
    // thread.
    form->ranOn = std::thread::id();
    ASSERT_TRUE(Serve([&] {
        jobject value = env->GetStaticObjectField(type, last);
        const bool there = value != nullptr;
        // Each poll makes a new local reference, and polling can go on for ten seconds, so it is
        // released at once.
        if (value)
            env->DeleteLocalRef(value);
        return there;
    }));
    EXPECT_EQ(Text(env, static_cast<jstring>(env->GetStaticObjectField(type, last))), "a+b");
    EXPECT_EQ(form->ranOn, std::this_thread::get_id());
    env->DeleteLocalRef(type);
}

}  // namespace

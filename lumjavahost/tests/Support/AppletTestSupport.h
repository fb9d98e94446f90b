// What the applet host's tests stand on: an owner that stands in for the
// component (a component folder, an embedded dispatch object and its
// controller), the process's one virtual machine started once through
// such a control with the test classes as code base, and a scoped
// environment variable. A listener puts the diagnostic texts back after
// every test.
#pragma once

#include "lumjavahost/Control/Cy_AppletCtrl.h"
#include "lumjavahost/Dispatch/Cy_AppletWrap.h"

#include "lumbase/text/Cy_XString.h"

#include <jni.h>

#include <optional>
#include <string>

namespace applet_test {

class TestOwner : public Cy_AppletOwner {
public:
    explicit TestOwner(const Cy_XString& componentPath) : m_path(componentPath), m_ctrl(this)
    {
        m_dispatch.SetComponent(this);
    }
    Cy_Component* GetAppletComponent() override { return nullptr; }
    Cy_XString GetAppletComponentPath() override { return m_path; }
    Cy_AppletCallTarget* GetAppletCallTarget() override { return &m_ctrl; }
    Cy_AppletDispatch* GetAppletDispatch() override { return &m_dispatch; }

    Cy_XString m_path;
    Cy_AppletWrap m_dispatch;
    Cy_AppletCtrl m_ctrl;
};

// The folder the test classes are compiled into.
const char* TestClasses();
// The environment of the process's virtual machine, started on first use
// through a control whose code base is TestClasses(); null when this
// machine has no Java runtime.
JNIEnv* SharedVM();
// Whether the virtual machine can show windows (an applet needs that).
bool VMHasDisplay(JNIEnv* env);
// A new object of a test class by its no-argument constructor (a local
// reference), or null.
jobject NewInstance(JNIEnv* env, const char* className);

// An environment variable set (or unset, for null) until the scope ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};

// The lines of a text, each with its line feed.
int CountLines(const char* text);

}  // namespace applet_test

// Skips the test without a Java runtime.
#define APPLET_TEST_NEEDS_VM(env)                               \
    JNIEnv* env = applet_test::SharedVM();                      \
    if (!env)                                                   \
        GTEST_SKIP() << "no Java runtime on this machine";

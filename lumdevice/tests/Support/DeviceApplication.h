// An application as the device library's tests meet it, headless: the
// engine's set-up (platform window, core classes, communication workers),
// a type definition fetched from a loopback folder server whose Modules
// section names the device description (the module agent loads
// liblumdevice.so and registers its class table), and forms built from a
// definition's Objects section and script. The UI thread is the test's:
// PumpPending and PumpUntil dispatch its messages.
//
//   device_test::DeviceApplication app;
//   if (!device_test::StartOrSkip(app)) return;   // skipped, or failed
//   Cy_FormBase* form = app.Build("<Vibrator id=\"v\"/>", "function f() { ... }");
//   auto* vibrator = device_test::ObjectOf<Cy_Vibration>(*form, "v");
#pragma once

#include "ServedFolder.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <span>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <string>
#include <thread>

namespace device_test {

inline std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

inline std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// The device library as loaded into the test program, and one of its own
// exports: the program links other libraries with class tables of their
// own, so the inner-class functions are looked up in this library.
inline void* DeviceLibrary()
{
    static void* const handle = dlopen("liblumdevice.so", RTLD_NOW | RTLD_NOLOAD);
    return handle;
}

template <class Function>
Function* DeviceExport(const char* name)
{
    void* handle = DeviceLibrary();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

inline Cy_ClassObjectBase* DeviceClassObject(int32_t index)
{
    static auto* const create = DeviceExport<Cy_ClassObjectBase*(int32_t)>("CreateInnerClass");
    return create ? create(index) : nullptr;
}

// The class objects as the library made them: registration renames them
// after the table and sets their status and flags; the test program goes
// on using the same objects after the scene.
class KeptClassNames {
public:
    KeptClassNames()
    {
        for (int i = 0; i < kRows; ++i)
            if (Cy_ClassObjectBase* object = DeviceClassObject(i)) {
                m_names[i] = object->GetClassName();
                m_status[i] = object->GetStatus();
                m_flags[i] = object->GetClassFlags();
            }
    }
    ~KeptClassNames()
    {
        for (int i = 0; i < kRows; ++i)
            if (Cy_ClassObjectBase* object = DeviceClassObject(i)) {
                object->SetClassName(m_names[i]);
                object->SetStatus(m_status[i]);
                object->SetClassFlags(m_flags[i]);
            }
    }
    KeptClassNames(const KeptClassNames&) = delete;
    KeptClassNames& operator=(const KeptClassNames&) = delete;

private:
    static constexpr int kRows = 74;
    // Rows 0 and 1 share a class object; both keep the name the library
    // gave it.
    const char* m_names[kRows] = {};
    uint32_t m_status[kRows] = {};
    uint32_t m_flags[kRows] = {};
};

// An application on the engine's set-up (platform window, core classes,
// communication workers) whose type definition, fetched from a served
// folder, names the device description among its modules.
class DeviceApplication {
public:
    static constexpr const char* kTypeDefinition =
        "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/></Services>"
        "<Modules><Module url=\"DeviceAPI.json\"/></Modules>"
        "<Components><Component id=\"Button\" type=\"JAVASCRIPT\" classname=\"Button\"/></Components>"
        "</TypeDefinition>";

    // Starts the folder server and builds the application; false with why
    // when a program is missing (the test skips), false with a failure
    // noted when the application does not come up.
    bool Start(std::string& why)
    {
        if (!site.Start(why))
            return false;
        plat::headless::Reset();
        if (StartCommQueue(0, -1) != 1) {
            ADD_FAILURE() << "the communication workers do not start";
            return false;
        }
        m_commStarted = true;
        site.Write("td.xml", kTypeDefinition);
        m_url = site.Url("/td.xml");
        global = new RecordingGlobal();
        // The application's own server: its documents may be fetched.
        global->SetADLUrl(Cy_XString(site.Url("/app.jadl").c_str()));
        global->SetBaseUrl(Cy_XString(site.Url("/").c_str()));
        if (global->Init(Cy_XString(site.Private().c_str()), Cy_XString(), Cy_XString()) != 0) {
            ADD_FAILURE() << "the platform global does not initialise";
            return false;
        }
        global->SetTypeDefinitionName(Cy_XString(m_url.c_str()));
        // The module description the Modules section names, in the
        // application's component folder.
        global->SetBaseLibPath(Cy_XString(site.Private().c_str()));
        std::filesystem::create_directories(site.Private() + "component");
        std::ofstream(site.Private() + "component/DeviceAPI.json") << R"({"objInfo": "undefined"})";
        m_loaded = true;
        if (global->BuildTypeDefinitionContext(Cy_XString(m_url.c_str()), nullptr) != 0) {
            ADD_FAILURE() << "the type definition does not load";
            for (const RecordedError& error : global->errors)
                ADD_FAILURE() << std::hex << error.code << std::dec << " " << error.text;
            return false;
        }
        return true;
    }

    ~DeviceApplication()
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_loaded) {
            // Class objects the module made go with the registry, before
            // the agent lets the module go; the platform window and the
            // global's hold on itself go with it.
            global->OnDestroy();
            CyGetApp()->GetContextList().Remove(m_url.c_str());
            (void)CyGetApp()->RemoveModuleAgent(m_url.c_str());
        }
        global = nullptr;
        if (m_commStarted) {
            Cy_CommManager2::GetManager().ClearQueueObjects();
            StopCommQueue(-1);
        }
        plat::headless::Reset();
    }

    const std::string& TypeDefinitionUrl() const { return m_url; }
    Cy_ClassObjectManager& Registry() { return global->GetClassObjectManager(); }

    // A form whose Objects section is objects and whose script is script;
    // null (with a failure) when the definition does not load. attributes
    // go on the Form element (e.g. onload="main_onload").
    Cy_FormBase* Build(const std::string& objects, const std::string& script = "",
                       const std::string& attributes = "")
    {
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\" " + attributes + "><Objects>" + objects +
                                       "</Objects><Script type=\"vexlang4.0\"><![CDATA[" + script +
                                       "]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&Registry());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString(site.Url("/main.xfdl").c_str()));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || form->LoadUrl(m_doc.Get(), nullptr, 0) != 0) {
            ADD_FAILURE() << "the form does not load";
            return nullptr;
        }
        (void)form->RunOnCreated();
        return form.Get();
    }

    // Calls a function of the form's script: its answer as text.
    std::string Call(const char* function)
    {
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), nullptr, 0, result), 0) << function;
        const Cy_XString text = result.Deref().ToString();
        return Text(text);
    }

    // Dispatches every message the UI thread has now; the number handled.
    static int PumpPending()
    {
        int handled = 0;
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            ++handled;
        }
        return handled;
    }

    // Dispatches the UI thread's messages until done holds (bounded).
    template <class Done>
    static bool PumpUntil(Done done, int limitMs = 10000)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        MSG msg{};
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    KeptClassNames names;
    plat_test::ServedFolder site;
    Cy_ObjectPtrT<RecordingGlobal> global;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::string m_url;
    bool m_loaded = false;
    bool m_commStarted = false;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

// Starts the application for the running test: true when it came up;
// otherwise the test is skipped (a program is missing) or has its failure
// noted, and goes no further.
inline bool StartOrSkip(DeviceApplication& app)
{
    std::string why;
    if (app.Start(why))
        return true;
    if (!::testing::Test::HasFailure())
        [&why] { GTEST_SKIP() << why; }();
    return false;
}

// Mobile mode (the "-MM" switch) for the life of the guard.
class MobileMode {
public:
    MobileMode() { Cy_SystemUtil::SetMobileDevice(1); }
    ~MobileMode() { Cy_SystemUtil::SetMobileDevice(m_was); }
    MobileMode(const MobileMode&) = delete;
    MobileMode& operator=(const MobileMode&) = delete;

private:
    int32_t m_was = Cy_SystemUtil::IsMobileDevice();
};

// The test poster: what a mobile host does to complete a request. Posts
// message number to the application's platform window with target and
// values, as a device object's own request does; 0, or -1 when nothing
// could be posted. The values arrive in the handler after PumpPending.
// PostListToObject takes the values from a list made at run time.
inline int PostListToObject(DeviceApplication& app, Cy_Object* target, int32_t number,
                            std::span<const Cy_Variant> values)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(app.global.Get());
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    if (!window)
        return -1;
    const int count = 1 + int(values.size());
    Cy_Variant* block = Cy_Canvas::CreatePostMessageArgs(count);
    if (!block)
        return -1;
    block[0].SetObject(target, 0);
    int at = 1;
    for (const Cy_Variant& value : values)
        block[at++].SetValue(value);
    if (window->PostWindowMessage(UINT(number), count, block, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(count, block);
        return -1;
    }
    return 0;
}

inline int PostToObject(DeviceApplication& app, Cy_Object* target, int32_t number,
                        std::initializer_list<Cy_Variant> values = {})
{
    return PostListToObject(app, target, number, std::span<const Cy_Variant>(values.begin(), values.size()));
}

// The object of class T a form holds under an id (null when none or of
// another class).
template <class T>
T* ObjectOf(Cy_FormBase& form, const char* id)
{
    return dynamic_cast<T*>(form.GetInvisibleObject(Cy_XString(id), 0));
}

// Calls a function of the form's script with one object: its code.
inline int32_t CallWithObject(Cy_FormBase& form, const char* function, Cy_Object* argument)
{
    Cy_Variant held;
    held.SetObject(argument, 0);
    Cy_Variant result;
    return form.CallMethod(Cy_XString(function), &held, 1, result);
}

}  // namespace device_test

// An application as a module library's tests meet it, headless: the
// engine's set-up (platform window, core classes, communication workers),
// a type definition fetched from a loopback folder server, and forms built
// from a definition's Objects section and script. The UI thread is the
// test's: PumpPending and PumpUntil dispatch its messages.
//
// Each library's tests name their own type definition, what the
// application's folder needs before the definition loads, and the class
// objects whose names and status the scene must hand back:
//
//   class MyApplication : public core_test::ServedApplication<MyKeptNames> {
//   public:
//       MyApplication() : ServedApplication(kMyDefinition) {}
//   };
//   MyApplication app;
//   if (!core_test::StartOrSkip(app)) return;   // skipped, or failed
//   Cy_FormBase* form = app.Build("<My id=\"m\"/>", "function f() { ... }");
#pragma once

#include "ServedFolder.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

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

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace core_test {

inline std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

inline std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// KeptNames is constructed first and destroyed last: the class objects
// get their names back only once the registry and the module are gone.
template <class KeptNames>
class ServedApplication {
public:
    // Runs after the global knows its type definition and before that
    // definition loads: the place to write what the folder must hold.
    using BeforeLoad = std::function<void(ServedApplication&)>;

    explicit ServedApplication(std::string typeDefinition, BeforeLoad beforeLoad = {})
        : m_typeDefinition(std::move(typeDefinition)), m_beforeLoad(std::move(beforeLoad))
    {
    }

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
        site.Write("td.xml", m_typeDefinition);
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
        if (m_beforeLoad)
            m_beforeLoad(*this);
        m_loaded = true;
        if (global->BuildTypeDefinitionContext(Cy_XString(m_url.c_str()), nullptr) != 0) {
            ADD_FAILURE() << "the type definition does not load";
            for (const RecordedError& error : global->errors)
                ADD_FAILURE() << std::hex << error.code << std::dec << " " << error.text;
            return false;
        }
        return true;
    }

    ~ServedApplication()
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

    ServedApplication(const ServedApplication&) = delete;
    ServedApplication& operator=(const ServedApplication&) = delete;

    const std::string& TypeDefinitionUrl() const { return m_url; }
    Cy_ClassObjectManager& Registry() { return global->GetClassObjectManager(); }

    // A form whose Objects section is objects and whose script is script;
    // null (with a failure) when the definition does not load. attributes
    // go on the Form element (onload="main_onload", say).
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

    KeptNames names;
    plat_test::ServedFolder site;
    Cy_ObjectPtrT<RecordingGlobal> global;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::string m_typeDefinition;
    BeforeLoad m_beforeLoad;
    std::string m_url;
    bool m_loaded = false;
    bool m_commStarted = false;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

// Starts the application for the running test: true when it came up;
// otherwise the test is skipped (a program is missing) or has its failure
// noted, and goes no further.
template <class Application>
bool StartOrSkip(Application& app)
{
    std::string why;
    if (app.Start(why))
        return true;
    if (!::testing::Test::HasFailure())
        [&why] { GTEST_SKIP() << why; }();
    return false;
}

// Calls a function of the form's script with one object: its code.
inline int32_t CallWithObject(Cy_FormBase& form, const char* function, Cy_Object* argument)
{
    Cy_Variant held;
    held.SetObject(argument, 0);
    Cy_Variant result;
    return form.CallMethod(Cy_XString(function), &held, 1, result);
}

}  // namespace core_test

// A scene for the form's closing, navigation and window-like members: a
// platform window on the headless window layer whose application layer and
// frames are the recording doubles, a platform global that stands in for
// the communication layer, forms made and held for the test, and event
// handlers that note what fired and answer as told.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestFormApplication.h"
#include "tests/doubles/Cy_TestPlatformWndTargets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cy_form_test {

inline constexpr int32_t kArgCount = static_cast<int32_t>(0x8500012bu);

// An event handler that notes its label (and the owner a close info names)
// and answers as told: 0 is "no" in a firing that asks.
class Handler : public Cy_Object {
public:
    Handler(std::string label, Cy_TestLog* log, int32_t answer) : m_label(std::move(label)), m_log(log), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line = m_label;
        if (auto* close = dynamic_cast<Cy_CloseEventInfo*>(info); close && close->GetOwner())
            line += " from " + Cy_TestFrame::NameOf(close->GetOwner());
        m_log->push_back(line);
        return m_answer;
    }

private:
    std::string m_label;
    Cy_TestLog* m_log;
    int32_t m_answer;
};

class FormWindowScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        global->SetPlatformWndHost(&host);
        window = new Cy_PlatformWnd();
        window->SetOwner(global.Get());
        ASSERT_EQ(window->Create(0, 0, 0, 0, 0, nullptr), 1);
        global->window = window.Get();
    }
    void TearDown() override
    {
        // A stand-alone runtime's platform window ends the loop as it goes.
        global->SetHostMode(1);
        window->Destroy();
        Pump();
        global->window = nullptr;
        for (auto& object : objects)
            if (auto* form = dynamic_cast<Cy_FormBase*>(object.Get()))
                form->SetPlatformGlobal(nullptr);
        objects.clear();
        handlers.clear();
        plat::headless::Reset();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    template <class T, class... A>
    T* Make(A&&... a)
    {
        auto* object = new T(std::forward<A>(a)...);
        objects.emplace_back(object);
        if (auto* form = dynamic_cast<Cy_FormBase*>(object))
            form->SetPlatformGlobal(global.Get());
        return object;
    }

    Cy_TestForm* MakeForm(const char* name)
    {
        auto* form = new Cy_TestForm(name, &calls);
        objects.emplace_back(form);
        form->SetPlatformGlobal(global.Get());
        form->SetName(name);
        return form;
    }

    void On(Cy_FormBase* form, const char* event, const std::string& label, int32_t answer = 1)
    {
        handlers.emplace_back(new Handler(label, &calls, answer));
        form->GetFormEvent(event, 1)->AddHandler(handlers.back().Get(), CyEventHandler(&Handler::Handle));
    }

    Cy_TestLog calls;
    Cy_TestPlatformWndHost host{&calls};
    Cy_ObjectPtrT<Cy_TestFormApplication> global = new Cy_TestFormApplication();
    Cy_ObjectPtrT<Cy_PlatformWnd> window;
    std::vector<Cy_ObjectPtr> objects;
    std::vector<Cy_ObjectPtrT<Handler>> handlers;
};

inline Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

}  // namespace cy_form_test

// A scene for the script Tab: a form of the library's "Form" class with a
// Tab built from a definition element as the form builds its components
// (created over the element, filed in the form, its canvas inside the
// form's, completed). The Tab is a NoticeTab, which notes its
// accessibility notices and its error reports. Url pages load local form
// files from a scratch folder; probes note events with the state they
// find the Tab in.
#pragma once

#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "tests/Form/FormScene.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace lum_tab_form_test {

// A Tab that notes what it tells screen readers and what it reports.
class NoticeTab : public Cy_Tab {
public:
    using Cy_Tab::NotifyEvent;
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        if (log)
            log->push_back("notify " + Hex(event) + " " + std::to_string(child));
        Cy_Tab::NotifyEvent(event, child, flag);
    }
    using Cy_Tab::OnSystemError;
    void OnSystemError(int fire, int32_t code, const char* file, int line,
                       std::initializer_list<Cy_FmtArg> args) override
    {
        std::string text = Hex(uint32_t(code)) + " " + (file ? file : "") + ":" + std::to_string(line);
        for (const Cy_FmtArg& arg : args)
            text += " " + (arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        errors.push_back(text);
        Cy_Tab::OnSystemError(fire, code, file, line, args);
    }
    static std::string Hex(uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", value);
        return text;
    }
    std::vector<std::string>* log = nullptr;
    std::vector<std::string> errors;
};

// A native handler that runs a test's function and answers its result.
class Probe : public Cy_Object {
public:
    explicit Probe(std::function<int32_t(Cy_Object*)> run) : m_run(std::move(run)) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info) { return m_run(info); }

private:
    std::function<int32_t(Cy_Object*)> m_run;
};

class TabFormScene : public lum_form_test::FormScene {
protected:
    void SetUp() override
    {
        lum_form_test::FormScene::SetUp();
        m_dir = std::filesystem::temp_directory_path() / ("tab-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_global->SetADLUrl(Cy_XString(("file://" + (m_dir / "start.jadl").string()).c_str()));
    }
    void TearDown() override
    {
        probes.clear();
        lum_form_test::FormScene::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // A form definition file in the scratch folder holding one button of
    // that id; its address.
    std::string WriteForm(const std::string& name, const std::string& body)
    {
        std::ofstream(m_dir / name) << "<FDL version=\"2.0\"><Form id=\"" << name << "\"><Layout>" << body
                                    << "</Layout></Form></FDL>";
        return "file://" + (m_dir / name).string();
    }
    std::string WriteButtonForm(const std::string& name, const std::string& button)
    {
        return WriteForm(name, "<Button id=\"" + button + "\" left=\"4\" top=\"4\" width=\"60\" height=\"20\"/>");
    }

    // An empty form in a window, then the Tab of the element text inside
    // it; complete false leaves the Tab being created.
    NoticeTab* MakeTab(const std::string& element, const Cy_Rect& rect = Cy_Rect(10, 10, 310, 210),
                       bool complete = true, int width = 400, int height = 300)
    {
        if (!form)
            Build(width, height, "");
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        EXPECT_TRUE(doc->LoadXML(element.c_str(), int(element.size())));
        Cy_XmlNode node(doc->GetRootNode());
        Cy_ObjectPtrT<NoticeTab> made(new NoticeTab());
        made->log = &log2;
        made->SetClassObjectBase(Cy_Tab::GetClassObject());
        made->SetPlatformGlobal(m_global);
        (void)made->RunOnCreate(form.Get(), &node, nullptr, 0);
        EXPECT_GE(form->AddChild(made->GetName() ? made->GetName() : "tab", made.Get()), 0);
        (void)made->Cy_Component::MovePosition(rect);
        EXPECT_NE(made->CreateComponentCanvas(made.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
        if (complete) {
            (void)made->RunOnCreated();
            (void)made->Cy_Component::MovePosition(rect);
        }
        tab = made.Get();
        return tab;
    }

    // Takes the Tab out of the form again, canvas and all.
    void DropTab()
    {
        const Cy_ObjectPtrT<NoticeTab> held(tab);
        (void)tab->DestroyComponentCanvas(tab);
        (void)form->DeleteChild(tab);
        tab->SetParentObject(nullptr);
    }

    // Runs run whenever the named event of object fires; it answers run's
    // result.
    void On(Cy_Object* object, const char* event, std::function<int32_t(Cy_Object*)> run)
    {
        Cy_Variant value;
        ASSERT_EQ(object->GetProperty(Cy_XString(event), value), 0) << event;
        auto* target = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(target, nullptr) << event;
        probes.emplace_back(new Probe(std::move(run)));
        target->AddHandler(probes.back().Get(), CyEventHandler(&Probe::Handle));
    }
    // The same for a form event of a page.
    void OnForm(Cy_FormBase* page, const char* event, std::function<int32_t(Cy_Object*)> run)
    {
        Cy_EventObject* target = page->GetFormEvent(event, 1);
        ASSERT_NE(target, nullptr) << event;
        probes.emplace_back(new Probe(std::move(run)));
        target->AddHandler(probes.back().Get(), CyEventHandler(&Probe::Handle));
    }

    Cy_Tabpage* Page(int index) { return tab ? tab->TabpageAt(index) : nullptr; }
    std::string PageIds()
    {
        std::string ids;
        for (int i = 0; i < tab->GetTabPageCount(); ++i)
            ids += std::string(i ? "," : "") + (Page(i) && Page(i)->GetName() ? Page(i)->GetName() : "?");
        return ids;
    }

    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant* out = nullptr)
    {
        Cy_Variant result;
        const int32_t answer = tab->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
        if (out)
            *out = result;
        return answer;
    }
    int CallResult(const char* method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        (void)Call(method, std::move(args), &result);
        return result.Deref().ToInt32();
    }

    static std::string Text(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString(name), value);
        const Cy_XString text = value.Deref().ToString();
        return text.GetString() ? text.GetString() : "";
    }
    static int32_t Set(Cy_Object* object, const char* name, const std::string& text)
    {
        return object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text.c_str())));
    }

    std::filesystem::path m_dir;
    NoticeTab* tab = nullptr;
    std::vector<std::string> log2;
    std::vector<Cy_ObjectPtrT<Probe>> probes;
};

}  // namespace lum_tab_form_test

// A scene for the hosting tests: an engine window holding a form whose
// script is the definition's, with two host components placed on it by
// code (the windowless control at (10, 10, 110, 70), the windowed one at
// (130, 10, 230, 70)), the registry in a temporary folder with the test
// controls registered, and the application's platform window, to which a
// download's end is posted.
#pragma once

#include "tests/ActiveX/AxHostComponent.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "tests/Display/WindowShot.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ax_test {

class AxHostScene : public cy_paint_test::PaintScene {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 80;

    void SetUp() override
    {
        cy_paint_test::PaintScene::SetUp();
        if (IsSkipped())
            return;
        char templ[] = "/tmp/axscene.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(RegisterInprocTypeLib(AxTestTypeLibTable()), S_OK);
        AxSiteControl::RegisterClasses();
        m_platformWnd = new Cy_PlatformWnd();
        m_platformWnd->SetOwner(m_global);
        ASSERT_EQ(m_platformWnd->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
    }

    void TearDown() override
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        windowless = windowed = nullptr;
        if (m_platformWnd) {
            m_platformWnd->Destroy();
            m_platformWnd = nullptr;
        }
        cy_paint_test::PaintScene::TearDown();
        if (!m_root.empty()) {
            AxSiteControl::RevokeClasses();
            RevokeInprocTypeLib(u"AxTestLib");
            if (m_saved)
                setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
            else
                unsetenv("XDG_CONFIG_HOME");
            std::error_code ec;
            std::filesystem::remove_all(m_root, ec);
        }
    }

    static AxHostComponent* Place(Cy_FormBase& form, const char* id, const std::string& classText, bool ownWindow,
                                  int left, const std::string& arguments = "")
    {
        Cy_ObjectPtrT<AxHostComponent> host(new AxHostComponent(classText, ownWindow));
        host->arguments = arguments;
        host->SetParentObject(&form);
        host->SetBaseFormObject(&form);
        (void)host->set_left(Cy_Variant(Cy_XString(std::to_string(left).c_str())));
        (void)host->set_top(Cy_Variant(Cy_XString("10")));
        (void)host->set_width(Cy_Variant(Cy_XString("100")));
        (void)host->set_height(Cy_Variant(Cy_XString("60")));
        EXPECT_GE(form.AddChild(id, host.Get()), 0);
        return host.Get();
    }

    // The window and its form from the script, the two hosts placed and
    // their canvases made as a frame completes a form; painted once.
    void Build(const std::string& script, const std::string& windowedClass = "AxTest.Windowed",
               const std::string& codeBase = "")
    {
        root = MakeWindow(kWidth, kHeight, 0xFFF4F1EA);
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\"><Layout></Layout>"
                                       "<Script type=\"vexlang4.0\"><![CDATA[" +
                                       script + "]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/hosting.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        windowless = Place(*form, "ax1", "AxTest.Windowless", false, 10, "Text=hosted");
        windowed = Place(*form, "ax2", windowedClass, true, 130);
        windowed->notifyWindow = m_platformWnd->GetWindowHandle();
        windowed->codeBase = codeBase;
        const Cy_Rect all(0, 0, kWidth, kHeight);
        ASSERT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0, form->GetCanvasCreateFlag()), 0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
        for (AxHostComponent* host : {windowless, windowed})
            ASSERT_NE(host->CreateComponentCanvas(host, form->GetComponentCanvas(), form.Get()), nullptr);
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        for (AxHostComponent* host : {windowless, windowed})
            host->FollowCanvas();
        PaintAll();
    }

    // The window as the screen shows it: the form, with the windowed
    // control's own window over it where it lies.
    plat::WindowPixels Shown()
    {
        PaintAll();
        AxSiteControl* control = WindowedControl();
        if (!control || !control->window)
            return Presented();
        control->PaintWindow();
        Pump();
        const lum_display_test::Shot form = lum_display_test::ReadShot(*Window());
        lum_display_test::Shot child;
        EXPECT_TRUE(plat::ReadWindowPixels(control->window, &child.pixels));
        RECT at {};
        (void)GetWindowRect(control->window, &at);
        child.at = Cy_Rect(at.left, at.top, at.right, at.bottom);
        return lum_display_test::Over(form, child);
    }

    AxSiteControl* WindowlessControl() const { return ControlOf(windowless); }
    AxSiteControl* WindowedControl() const { return ControlOf(windowed); }
    static AxSiteControl* ControlOf(AxHostComponent* host)
    {
        if (!host || !host->Canvas() || !host->Canvas()->GetControlObject())
            return nullptr;
        return static_cast<AxSiteControl*>(
            static_cast<AxTestControl*>(static_cast<IDispatch*>(host->Canvas()->GetControlObject())));
    }

    // Calls a function of the form's script: its answer as text.
    std::string Call(const char* function, std::initializer_list<Cy_Variant> arguments = {})
    {
        std::vector<Cy_Variant> args(arguments);
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), args.data(), int(args.size()), result), 0) << function;
        return result.Deref().ToString().GetString();
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;
    AxHostComponent* windowless = nullptr;
    AxHostComponent* windowed = nullptr;

private:
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_PlatformWnd> m_platformWnd;
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace ax_test

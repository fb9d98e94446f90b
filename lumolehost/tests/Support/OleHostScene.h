// The form scene the ActiveX host library's tests share: a registry in a
// temporary folder (the user's and the machine's parts, see
// TempRegistryStore.h) with "AxTestLib" and the hosted test controls
// registered; an application whose registry knows "ActiveX" because its
// type definition lists it with module="lumolehost" and the module agent
// loaded that library by name; the application's platform window (control
// events and download ends go to it); and a form built from XML text,
// its components on canvases of their own in an engine window, created
// as a frame creates a form, painted once.
//
//   class MyTest : public olehost_test::OleHostScene {};
//   TEST_F(MyTest, Something) {
//       Build(R"(<ActiveX id="ax" left="10" top="10" width="100" height="60"
//                 progid="AxTest.Windowless" Text="hosted"/>)",
//             "function read() { return ax.Text; }");
//       Cy_AxComponent* ax = ActiveX("ax");
//       AxSiteControl* control = ControlOf(ax);
//       EXPECT_EQ(Call("read"), "hosted");
//   }
//
// Errors the application is told of are kept in Global().errors, in order.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "support/TempRegistryStore.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/UrlMon.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace olehost_test {

using ax_test::AxSiteControl;

// One error the application was told of: code, source unit, line and the
// message arguments joined by "|".
struct ReportedError {
    uint32_t code = 0;
    std::string unit;
    int line = 0;
    std::string arguments;
};

// The application of the scene: it keeps the errors it is told of and
// answers the scene's platform window as its engine window.
class OleHostGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override
    {
        std::string text;
        for (const Cy_FmtArg& arg : args) {
            if (!text.empty())
                text += "|";
            text += CyFormatTyped(arg.kind == Cy_FmtArg::Str ? "%s" : "%d", std::span<const Cy_FmtArg>(&arg, 1));
        }
        errors.push_back({uint32_t(code), unit ? unit : "", line, text});
        Cy_PlatformGlobal::OnSystemError(fire, code, source, unit, line, args);
    }
    Cy_Window* GetEngineWindow() const override { return engineWindow; }
    HWND GetPlatformWndHandle() const override { return engineWindow ? engineWindow->GetWindowHandle() : nullptr; }

    std::vector<ReportedError> errors;
    Cy_Window* engineWindow = nullptr;
};

class OleHostScene : public cy_paint_test::PaintScene {
protected:
    // The type definition's name, under which the application shares it.
    static constexpr const char* kTypeDefinition = "olehost-test-td.xml";

    void SetUp() override
    {
        cy_paint_test::PaintScene::SetUp();
        if (IsSkipped())
            return;
        m_global->Release();
        m_app = new OleHostGlobal();
        m_global = m_app;
        m_global->AddRef();
        m_store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(m_store->Ready());
        ASSERT_EQ(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable()), S_OK);
        AxSiteControl::RegisterClasses();
        m_registered = true;

        m_platformWnd = new Cy_PlatformWnd();
        m_platformWnd->SetOwner(m_global);
        ASSERT_EQ(m_platformWnd->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
        m_app->engineWindow = m_platformWnd.Get();

        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        LoadTypeDefinition();
    }

    // The windowless test control not here when the form is made (its
    // registry keys stay, as an uninstalled server's do), and the codebase
    // of every binding asked for recorded in bound until TearDown.
    void MissTheWindowlessControl()
    {
        ASSERT_EQ(CoRevokeInprocClass(ax_test::kWindowlessClsid), S_OK);
        plat::SetTestBindingHook([this](REFCLSID, const std::u16string& codeBase) {
            bound.push_back(Cy_XString(codeBase.c_str()).GetString());
        });
    }
    std::vector<std::string> bound;

    void TearDown() override
    {
        plat::SetTestBindingHook({});
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_platformWnd) {
            m_app->engineWindow = nullptr;
            m_platformWnd->Destroy();
            m_platformWnd = nullptr;
        }
        if (m_app) {
            // Class objects a module made go with the registry, before the
            // agent lets the module go.
            m_global->Close();
            CyGetApp()->GetContextList().Remove(kTypeDefinition);
            (void)CyGetApp()->RemoveModuleAgent(kTypeDefinition);
        }
        cy_paint_test::PaintScene::TearDown();
        if (m_registered) {
            AxSiteControl::RevokeClasses();
            RevokeInprocTypeLib(u"AxTestLib");
        }
        m_store.reset();
    }

    // The form of the layout (ActiveX elements and any others the type
    // definition lists) and the script, in a window of the size; every
    // component on a canvas of its own, created, placed and painted once.
    void Build(const std::string& layout, const std::string& script = "", int width = 240, int height = 120)
    {
        root = MakeWindow(width, height, 0xFFF4F1EA);
        root->SetFocusAcceptable(1);
        const std::string definition =
            "<FDL version=\"2.0\"><Form id=\"main\"><Layout>" + layout + "</Layout>" +
            (script.empty() ? "" : "<Script type=\"vexlang4.0\"><![CDATA[" + script + "]]></Script>") +
            "</Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/hosting.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        const Cy_Rect all(0, 0, width, height);
        ASSERT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0, form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            ASSERT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
    }

    // The form's component of that id as an ActiveX component, or null.
    Cy_AxComponent* ActiveX(const char* id) const
    {
        return form ? dynamic_cast<Cy_AxComponent*>(form->GetComponentObject(Cy_XString(id))) : nullptr;
    }
    Cy_Component* ComponentOf(const char* id) const
    {
        return form ? dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(id))) : nullptr;
    }

    // The test control a component hosts, or null.
    static AxSiteControl* ControlOf(const Cy_Component* component)
    {
        auto* canvas = component ? dynamic_cast<Cy_AxCanvas*>(component->GetComponentCanvas()) : nullptr;
        if (!canvas || !canvas->GetControlObject())
            return nullptr;
        return static_cast<AxSiteControl*>(
            static_cast<ax_test::AxTestControl*>(static_cast<IDispatch*>(canvas->GetControlObject())));
    }

    // Calls a function of the form's script: its answer as text.
    std::string Call(const char* function, std::initializer_list<Cy_Variant> arguments = {})
    {
        std::vector<Cy_Variant> args(arguments);
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), args.data(), int(args.size()), result), 0) << function;
        return result.Deref().ToString().GetString();
    }

    OleHostGlobal& Global() { return *m_app; }
    // The registry store: SetSystemText writes the machine's part.
    plat_test::TempRegistryStore& Store() { return *m_store; }
    // The application's platform window (control events, download ends).
    Cy_PlatformWnd* PlatformWindow() const { return m_platformWnd.Get(); }

    // Component rows a derived scene adds to the type definition, such as
    // a class of another library listed by its module name.
    virtual std::string ExtraComponentRows() const { return ""; }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    // The application's type definition: "ActiveX" and "Plugin" from
    // lumolehost, the containers from lumwidgets, loaded by the module
    // agent and registered.
    void LoadTypeDefinition()
    {
        const std::string types =
            std::string("<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" "
                        "url=\"http://host/app/\"/></Services><Components>"
            "<Component id=\"ActiveX\" type=\"BIN\" classname=\"ActiveX\" module=\"lumolehost\"/>"
            "<Component id=\"Plugin\" type=\"BIN\" classname=\"Plugin\" module=\"lumolehost\"/>"
            "<Component id=\"Div\" type=\"BIN\" classname=\"Div\" module=\"lumwidgets\"/>") +
            ExtraComponentRows() + "</Components></TypeDefinition>";
        m_global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
        context->SetName(kTypeDefinition);
        ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
        ASSERT_TRUE(document->LoadXML(types.c_str(), int(types.size())));
        ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), m_global), 0);
        Cy_ModuleAgent* agent = m_global->CreateModuleAgent(context.Get());
        ASSERT_NE(agent, nullptr);
        for (int i = 0; i < agent->GetModuleCount(); ++i)
            if (Cy_Module* module = agent->GetModuleAt(i))
                ASSERT_EQ(m_global->RegisterModuleClasses(module->GetHandle()), 0) << module->GetName();
        ASSERT_NE(m_global->GetClassObjectManager().Find("ActiveX"), nullptr);
    }

    OleHostGlobal* m_app = nullptr;
    std::unique_ptr<plat_test::TempRegistryStore> m_store;
    bool m_registered = false;
    Cy_ObjectPtrT<Cy_PlatformWnd> m_platformWnd;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace olehost_test

// A form that inherits a user form, opened in the designer over the
// design-time tools of a project whose type definition declares the base
// form as a user form: the base form's components stand on the canvas,
// below the derived form's own, and are drawn; no press, band or container
// selects them, and saving the derived form writes its own components
// alone. A user form that names itself as its base opens on one base form.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/controls/ControlScenes.h"
#include "tests/designsurface/TiScreen.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/project/model/CBarProjectModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace form_inheritance_test {

constexpr char kTypeDefinition[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<TypeDefinition version="1.1">
  <Services>
    <Service prefixid="Base" type="form" url="./Base/"/>
  </Services>
  <Components>
    <Component id="Button" classname="Button" type="BIN" module="lumwidgets"/>
    <Component id="Edit" classname="Edit" type="BIN" module="lumwidgets"/>
    <Component id="Div" classname="Div" type="BIN" module="lumwidgets"/>
    <Component id="BaseCard" classname="BaseCard" type="UserForm" module="Base::card.jfdl"/>
    <Component id="Loop" classname="Loop" type="UserForm" module="Base::loop.jfdl"/>
  </Components>
</TypeDefinition>
)";

constexpr char kBaseForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="card" left="0" top="0" width="520" height="360">
    <Layouts>
      <Layout>
        <Button id="btnBase" left="20" top="20" width="90" height="30" text="Base"/>
        <Div id="divBase" left="20" top="70" width="270" height="90">
          <Layouts>
            <Layout>
              <Edit id="edtInner" left="10" top="10" width="150" height="26"/>
            </Layout>
          </Layouts>
        </Div>
      </Layout>
    </Layouts>
  </Form>
</FDL>
)";

constexpr char kDerivedForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="order" left="0" top="0" width="520" height="360" inheritanceid="BaseCard">
    <Layouts>
      <Layout>
        <Button id="btnOwn" left="20" top="200" width="90" height="30" text="Own"/>
      </Layout>
    </Layouts>
  </Form>
</FDL>
)";

// A user form that names itself as its base.
constexpr char kLoopForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="loop" left="0" top="0" width="200" height="100" inheritanceid="Loop">
    <Layouts>
      <Layout>
        <Button id="btnLoop" left="10" top="10" width="90" height="30" text="Loop"/>
      </Layout>
    </Layouts>
  </Form>
</FDL>
)";

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

}  // namespace form_inheritance_test

namespace inheritance = form_inheritance_test;

class FormInheritance : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        project = Path("inherit") + "/";
        std::filesystem::create_directories(project + "Base");
        std::ofstream(project + "Base/card.jfdl", std::ios::binary) << inheritance::kBaseForm;
        std::ofstream(project + "Base/loop.jfdl", std::ios::binary) << inheritance::kLoopForm;
        path = project + "Base/order.jfdl";
        std::ofstream(path, std::ios::binary) << inheritance::kDerivedForm;
        view = OpenOverDesignTools(project, inheritance::kTypeDefinition, "order.jfdl", path);
        ASSERT_NE(view, nullptr) << outputLines;
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        rows.clear();
        FormViewFixture::TearDown();
    }
    // The form the derived one stands on, or null.
    Cy_FormBase* BaseForm() const { return CyObjectAs<Cy_FormBase>(form->GetSuperObject()); }
    Cy_Object* BaseComponent(const char* id) const
    {
        Cy_FormBase* base = BaseForm();
        return base ? base->GetComponentObject(Cy_XString(id)) : nullptr;
    }
    // The ids of the objects a list of the surface holds, in order.
    static std::vector<std::string> Names(const Cy_PVOIDArray& objects)
    {
        std::vector<std::string> out;
        for (int i = 0; i < objects.GetCount(); ++i)
            out.emplace_back(static_cast<Cy_Object*>(objects.GetAt(i))->GetName());
        return out;
    }
    std::vector<std::string> Selected()
    {
        Cy_XStrArray ids;
        (void)view->GetCanvasHost()->GetSelectionIds(ids, 0);
        std::vector<std::string> out;
        for (int i = 0; i < ids.GetSize(); ++i)
            out.emplace_back(ids.GetAt(i).GetString());
        return out;
    }
    // The object of the canvas the design hit test gives at a form point.
    std::string HitAt(int x, int y)
    {
        Cy_Point point(x, y);
        Cy_Canvas* canvas = form->GetFormBaseWnd()->CallHitTestCanvases(point, 0);
        Cy_Object* object = canvas ? canvas->GetAttachedObject() : nullptr;
        return object == form ? std::string("form") : object ? object->GetName() : "";
    }
    LRESULT Edit(Cy_Object* component, const char* caption, const char* value)
    {
        auto* row = new CTiPropGridItem(CString(caption), CString(value).GetString());
        rows.emplace_back(row);
        return view->SendMessage(lumide::formview::kMsgPropertyChanged, reinterpret_cast<WPARAM>(component),
                                 reinterpret_cast<LPARAM>(row));
    }

    std::string project;
    std::string path;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    std::vector<std::unique_ptr<CTiPropGridItem>> rows;
};

TEST_F(FormInheritance, TheBaseFormsComponentsStandOnTheCanvasOutsideTheEdits)
{
    // The derived form stands on a form of the user form's class, which
    // holds the base form's components; the derived form holds its own.
    Cy_FormBase* base = BaseForm();
    ASSERT_NE(base, nullptr) << outputLines;
    auto* baseClass = dynamic_cast<Cy_ClassObject*>(const_cast<Cy_ClassObjectBase*>(base->GetClassObjectBase()));
    ASSERT_NE(baseClass, nullptr);
    EXPECT_EQ(baseClass->GetComponentType(), CY_COMPTYPE_USERFORM);
    EXPECT_STREQ(baseClass->GetClassName(), "BaseCard");
    Cy_Object* baseButton = BaseComponent("btnBase");
    Cy_Object* baseDiv = BaseComponent("divBase");
    Cy_Object* own = form->GetComponentObject(Cy_XString("btnOwn"));
    ASSERT_NE(baseButton, nullptr);
    ASSERT_NE(baseDiv, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(form->GetComponentObject(Cy_XString("btnBase")), nullptr);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(baseButton), 1);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(own), 0);

    // Shown: every component's canvas is one of the root canvas's.
    std::vector<std::string> shown;
    Cy_ContainerCanvas* root = form->GetRootCanvas();
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Cy_Canvas* child = root->GetChildCanvas(i);
        const bool hidden = (child->GetStatus() & CY_CANVAS_HIDDEN) != 0;
        if (Cy_Object* object = child->IsNCChild() || hidden ? nullptr : child->GetAttachedObject())
            shown.emplace_back(object->GetName());
    }
    EXPECT_EQ(inheritance::Join(shown), "btnBase,divBase,btnOwn");

    // The design hit test: a base component, a base container and what it
    // holds give the form; the visual component list and the band leave
    // the base form's components out.
    EXPECT_EQ(HitAt(30, 30), "form");
    EXPECT_EQ(HitAt(40, 90), "form");
    EXPECT_EQ(HitAt(260, 150), "form");
    EXPECT_EQ(HitAt(30, 210), "btnOwn");
    Cy_PVOIDArray visual;
    form->GetAllVisualComponents(root, visual);
    EXPECT_EQ(inheritance::Join(Names(visual)), "btnOwn");
    Cy_Rect everything(0, 0, 520, 360);
    (void)form->GetFormBaseWnd()->ProcessSelection(everything, root);
    EXPECT_EQ(inheritance::Join(Selected()), "btnOwn");

    // What the canvas shows: the base form's components and the own one.
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    controlscenes::ExpectShownReference(form->GetWindowHandle(), "formview/inherited-form");
}

TEST_F(FormInheritance, SavingWritesTheDerivedFormsOwnComponentsAlone)
{
    Cy_Object* own = form->GetComponentObject(Cy_XString("btnOwn"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(BaseComponent("btnBase"), nullptr);
    Cy_XStrArray ids;
    (void)ids.Add("btnOwn");
    ASSERT_EQ(view->GetCanvasHost()->SelectByIds(ids, 0), 1);
    ASSERT_EQ(Edit(own, "text", "Saved"), 0);
    ASSERT_EQ(view->SaveToFile(CString(path.c_str()), TRUE), TRUE) << outputLines;
    const std::string saved = inheritance::FileText(path);
    EXPECT_NE(saved.find("inheritanceid=\"BaseCard\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Button id=\"btnOwn\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("text=\"Saved\""), std::string::npos) << saved;
    for (const char* id : {"btnBase", "divBase", "edtInner"})
        EXPECT_EQ(saved.find(id), std::string::npos) << id << " in\n" << saved;
    // The base form's file is left as it was.
    EXPECT_EQ(inheritance::FileText(project + "Base/card.jfdl"), inheritance::kBaseForm);
}

// A form whose base names itself opens: the user form being built is no
// base of its own, so the form stands on one form of it, which holds the
// user form's components, and its own are there.
TEST_F(FormInheritance, AFormThatInheritsItselfStandsOnOneBaseForm)
{
    std::string loop = inheritance::kLoopForm;
    loop.replace(loop.find("btnLoop"), 7, "btnTop");
    UseForm(loop);
    CFormDesignView* opened = OpenView(900, 640);
    ASSERT_NE(opened, nullptr) << outputLines;
    opened->ShowPage(lumide::formview::kDesignPage);
    CQDPIDFormBase* shown = opened->GetDesignForm();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->GetComponentObject(Cy_XString("btnTop")), nullptr);
    auto* base = CyObjectAs<Cy_FormBase>(shown->GetSuperObject());
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->GetComponentObject(Cy_XString("btnLoop")), nullptr);
    EXPECT_EQ(base->GetSuperObject(), nullptr);
}

// Pressed on, a base component is not picked up: the press selects the
// form and a drag from there moves nothing, in the engine or the file.
TEST_F(FormInheritance, ABaseComponentIsNotPickedUp)
{
    Cy_Object* baseButton = BaseComponent("btnBase");
    ASSERT_NE(baseButton, nullptr);
    const std::string before = DocumentText(*view);
    const Cy_Point zero = form->GetZeroPos();
    auto at = [&](int x, int y) { return POINT{x + int(zero.x), y + int(zero.y)}; };
    TiScreen::Screen screen(form->GetWindowHandle());
    const POINT from = at(30, 30), to = at(50, 40);
    screen.Click(from.x, from.y);
    EXPECT_EQ(inheritance::Join(Selected()), "");
    screen.Wait(1000);
    screen.Drag(from.x, from.y, to.x, to.y);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(baseButton), Cy_Rect(20, 20, 110, 50));
    EXPECT_EQ(DocumentText(*view), before);
    EXPECT_FALSE(view->IsModified());
}

// Dataset binding in the IDE program: with the program's assembly the
// binding site answers from the frame's panes (the property pane's rows,
// the default screen's global datasets, the project explorer's tree), and
// a service's dataset dragged from the explorer onto a form's
// invisible-object pane is copied into the form and saved with it.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/FormBindingsSite.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/animation/ui/DlgAniTrigger.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/CQDViewManager.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace form_bindings_site_test {

namespace fb = lumide::formbindings;
using studio_scene::StudioScene;

// The canvas fixture project open in the IDE with its form's design view.
class FormBindingsSite : public StudioScene {
protected:
    void SetUp() override
    {
        formViewsSite = &lumide::FormDesignViewsSite();
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
        lumide::InstallFormViews();
        project = Folder("project");
        std::filesystem::copy(LUM_IDE_FIXTURES "/canvas", project, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(Start());
        port = lumide::ProjectPanePort(*Frame());
        ASSERT_NE(port, nullptr);
        Frame()->SetProjectPort(port);
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/sample.jadl").str()});
        TiBoxAnswer::ResetBoxes();
        Frame()->SendMessage(WM_COMMAND, 32923);
        Pump();
        ASSERT_TRUE(port->IsProjectOpen());
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"&Yes");  // convert the fixture's older form
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/Base/sample.jfdl").str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame =
            Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/sample.jfdl"), 0, -1);
        view = frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
        ASSERT_NE(view, nullptr);
        canvas = view->GetCanvasHost();
        ASSERT_NE(canvas, nullptr);
        projectPane = lumide::FrameProjectPane(*Frame());
        ASSERT_NE(projectPane, nullptr);
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveFormViews();
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    std::string FileText()
    {
        std::ifstream in(project + "/Base/sample.jfdl", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
    CFormDesignView* view = nullptr;
    CQDFormCtrl* canvas = nullptr;
    CBarProject* projectPane = nullptr;
};

TEST_F(FormBindingsSite, TheSiteAnswersFromTheFramesPanes)
{
    lumide::BindingSite& site = view->GetBindingSite();
    EXPECT_EQ(&canvas->GetBindingSite(), &site) << "the view gives its canvas its site";
    // Without a component, a dataset or a form these dialogs answer as
    // cancelled before they show.
    std::vector<std::pair<Cy_XString, Cy_XString>> pairs;
    EXPECT_FALSE(site.AskInnerBinding(nullptr, nullptr, pairs));
    EXPECT_EQ(site.RunBindItemEditor(fb::BindItemEditorRequest()), nullptr);
    // The trigger question is the frame's: a dropped object without effect
    // properties of its own is answered as cancelled before it shows; a
    // component's choice is answered.
    Cy_XString trigger("untouched");
    Cy_ObjectPtrT<Cy_MoveAnimation> animation(new Cy_MoveAnimation);
    EXPECT_FALSE(site.AskAnimationTrigger(animation.Get(), animation.Get(), trigger));
    EXPECT_STREQ(trigger.GetString(), "untouched");
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    plat::headless::ScriptWhenBlocked([] {
        HWND dialog = FindWindowW(nullptr, u"Select Animation Trigger");
        ASSERT_NE(dialog, nullptr);
        SendDlgItemMessageW(dialog, lumide::animation::kIdTriggerList, LB_SETCURSEL, 2, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(lumide::animation::kIdTriggerList, LBN_SELCHANGE), 0);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(site.AskAnimationTrigger(component.Get(), animation.Get(), trigger));
    EXPECT_STREQ(trigger.GetString(), "moveeffect");

    EXPECT_EQ(site.ProjectTree(), &projectPane->GetModel().GetTree());
    EXPECT_EQ(canvas->GetProjectTree(), site.ProjectTree()) << "the invisible pane reads the same tree";
    EXPECT_TRUE(canvas->IsFormDesignView());

    // The project's global variables hold dsSample.
    const fb::NamedObjects globals = site.GlobalDatasets();
    ASSERT_EQ(globals.size(), 1u);
    EXPECT_EQ(std::string(globals[0].first.GetString()), "dsSample");
    fb::NamedObjects listed;
    ASSERT_EQ(canvas->ListDatasets(listed, true), 2);
    EXPECT_EQ(std::string(listed[0].first.GetString()), "dsOrders");
    EXPECT_EQ(std::string(listed[1].first.GetString()), "dsSample");

    // The grid shown in the property pane: its rows' type codes; a row the
    // pane does not have answers 0.
    auto* properties =
        dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    ASSERT_NE(properties, nullptr);
    Cy_Object* grid = view->GetDesignForm()->GetObjectByIDList(Cy_XString("grdRows"));
    ASSERT_NE(grid, nullptr);
    view->GetPanesSite().ShowTreeObject(view, grid);
    ASSERT_EQ(properties->GetGrid().m_pObject, grid);
    CTiPropGridItem* row = properties->FindRowByPath(CString(u"binddataset"), CString());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(site.PropertyRowType("binddataset"), row->GetEditType());
    EXPECT_EQ(site.PropertyRowType("binddataset"), fb::kGridDatasetType);
    EXPECT_EQ(site.PropertyRowType("noSuchRow"), 0);
    EXPECT_EQ(std::string(site.CurrentPseudo().GetString() ? site.CurrentPseudo().GetString() : ""), "");

    // With the project closed there is no tree to read.
    port->CloseProject();
    Pump();
    EXPECT_EQ(site.ProjectTree(), nullptr);
}

// A service "svc" in the explorer with a dataset "dsItems" and its column
// "code"; the explorer's drag record of an item put on the clipboard.
class FormBindingsDrops : public FormBindingsSite {
protected:
    void SetUp() override
    {
        FormBindingsSite::SetUp();
        if (HasFatalFailure())
            return;
        const std::string source = "<Dataset id=\"dsItems\"><ColumnInfo><Column id=\"code\" type=\"STRING\"/>"
                                   "</ColumnInfo></Dataset>";
        ASSERT_TRUE(serviceDoc->LoadXML(source.c_str(), int(source.size())));
        _xmlNode* root = serviceDoc->GetRootNode();
        auto& tree = projectPane->GetModel().GetTree();
        HTREEITEM service = tree.InsertItem("svc", 3, nullptr, 0, TVI_ROOT);
        dataset = tree.InsertItem("dsItems", 13, root, 0, service);
        column = tree.InsertItem("code", 14, xmlFirstElementChild(xmlFirstElementChild(root)), 0, dataset);
        pane = canvas->GetInvisiblePane();
        ASSERT_NE(pane, nullptr);
    }
    void TearDown() override
    {
        data.Release();
        FormBindingsSite::TearDown();
    }
    void Put(HTREEITEM item)
    {
        const std::u16string record = projectPane->GetModel().GetTree().MakeDragRecordOf(item);
        auto* source = new COleDataSource;
        source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), record.data(),
                                   record.size() * sizeof(char16_t));
        source->SetClipboard();
        data.Release();
        ASSERT_TRUE(data.AttachClipboard());
    }

    Cy_ObjectPtrT<Cy_XmlDoc> serviceDoc{new Cy_XmlDoc()};
    HTREEITEM dataset = nullptr, column = nullptr;
    CBarInvisibleObject* pane = nullptr;
    COleDataObject data;
};

TEST_F(FormBindingsDrops, AServiceDatasetDroppedOnTheInvisiblePaneIsCopiedAndSaved)
{
    CQDPIDFormBase* form = view->GetDesignForm();
    Put(dataset);
    EXPECT_EQ(pane->DropTarget().OnDragOver(pane, &data, 0, CPoint(5, 5)), DROPEFFECT_COPY);
    ASSERT_TRUE(pane->DropTarget().OnDrop(pane, &data, DROPEFFECT_COPY, CPoint(5, 5)));
    EXPECT_NE(form->GetInvObjByIDList(Cy_XString("dsItems")), nullptr);

    // A column stands for its dataset: copied again under the next free id.
    Put(column);
    ASSERT_TRUE(pane->DropTarget().OnDrop(pane, &data, DROPEFFECT_COPY, CPoint(5, 5)));
    EXPECT_NE(form->GetInvObjByIDList(Cy_XString("dsItems00")), nullptr);
    EXPECT_TRUE(view->IsModified());

    // Saved with the form; the service's own dataset is untouched.
    TiBoxAnswer::ResetBoxes();
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    const std::string saved = FileText();
    EXPECT_NE(saved.find("<Dataset id=\"dsOrders\"/>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Dataset id=\"dsItems\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Dataset id=\"dsItems00\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Column id=\"code\" type=\"STRING\"/>"), std::string::npos) << saved;
    xmlChar* id = xmlGetProp(serviceDoc->GetRootNode(), BAD_CAST "id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(id)), "dsItems");
    xmlFree(id);
}

}  // namespace form_bindings_site_test

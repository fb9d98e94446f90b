// The form designer's view in the IDE: with the program's assembly
// (the project pane, the form views' template and sites), the IDE opens
// the canvas's fixture project, and File > Open of its form opens a
// CFormDesignView with the form drawn; the frame's broadcasts reach every
// open form view.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/PaneViewHost.h"
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/style/StyleValueText.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewState.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumide/contents/ui/DlgEditSplitter.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumide/frame/FramePorts.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/formdesigner/menus/FormatToolbar.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include <libxml/tree.h>
#include <initializer_list>
#include <optional>
#include <iterator>
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/core/ViewHost.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <algorithm>
#include <vector>

namespace form_view_assembly_test {

// The form view's document as the canvas holds it.
std::string DocumentTextOf(CFormDesignView* view)
{
    Cy_XmlDoc* doc = view->GetCanvasHost()->GetFormDoc();
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc->GetDocument(), &bytes, &size);
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    xmlFree(bytes);
    return text;
}

class FormViewAssembly : public ide_project_scene::IdeProjectScene {
protected:
    // The canvas's fixture project copied, a second form beside the
    // first when asked, the IDE started on the pane's port and the
    // application opened as the project.
    bool OpenProject(const std::string& secondForm = std::string())
    {
        project = Folder("project");
        port = OpenFixtureProject(project, [this, &secondForm](const std::string& folder) {
            if (!secondForm.empty())
                std::ofstream(folder + "/Base/other.jfdl", std::ios::binary) << secondForm;
            if (beforeStart)
                beforeStart(folder);
        });
        return port != nullptr;
    }
    // File > Open of a form of the project; its view, or null.
    CFormDesignView* OpenForm(const std::string& name)
    {
        // The fixture's form is of a previous version: the designer asks
        // once to convert it as it opens it.
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"&Yes");
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/Base/" + name).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/" + name), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }
    plat::headless::Image Picture()
    {
        Frame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(Frame()->GetSafeHwnd(), &composed));
        return composed;
    }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
    // Changes the copied project before the IDE opens it.
    std::function<void(const std::string& folder)> beforeStart;
};

TEST_F(FormViewAssembly, FileOpenOfTheProjectsFormOpensItsDesignView)
{
    ASSERT_TRUE(OpenProject());
    CFormDesignView* view = OpenForm("sample.jfdl");
    ASSERT_NE(view, nullptr) << "template 129 makes the form view";
    EXPECT_EQ(1, Frame()->m_viewManager.GetFrameCount());
    ASSERT_EQ(1u, TiBoxAnswer::BoxesShown().size()) << "the old format's question, once";
    EXPECT_EQ(u"Warning", TiBoxAnswer::BoxesShown()[0].caption);
    CQDPIDFormBase* form = view->GetDesignForm();
    ASSERT_NE(form, nullptr) << "the form is on the design page";
    EXPECT_EQ(5, form->GetComponentObjectCount());
    EXPECT_EQ(0, view->GetCurrentPage());
    ASSERT_EQ(1u, CFormDesignView::OpenViews().size());
    EXPECT_NE(view->GetCanvasHost()->GetADLItem(), nullptr) << "on the project's active application";

    const plat::headless::Image shown = Picture();
    const auto written = std::filesystem::temp_directory_path() / "lumide-ide-formview.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));

    EXPECT_EQ(view, OpenForm("sample.jfdl")) << "opened again: the same view";
    EXPECT_EQ(1, Frame()->m_viewManager.GetFrameCount());
}

// A second form of the project's service: no style sheet, no Grid, and
// inheriting the first form.
constexpr char kOtherForm[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<FDL version=\"1.5\">\n"
                              "  <Form id=\"other\" inheritanceid=\"sample\" left=\"0\" top=\"0\" width=\"300\" "
                              "height=\"200\">\n"
                              "    <Layout>\n"
                              "      <Edit id=\"edtOther\" left=\"10\" top=\"10\" width=\"120\" height=\"26\"/>\n"
                              "    </Layout>\n"
                              "  </Form>\n"
                              "</FDL>\n";

// The assembly's view host, noting the recovery copies the views ask for.
class RecoveryNotingHost : public lumide::ViewHost {
public:
    CTiFileItem* GetTreeFileItem(HTREEITEM item) override { return m_host.GetTreeFileItem(item); }
    int GetTreeItemType(HTREEITEM item) override { return m_host.GetTreeItemType(item); }
    CString GetItemTypeName(int type) override { return m_host.GetItemTypeName(type); }
    void RefreshTreeItem(HTREEITEM item) override { m_host.RefreshTreeItem(item); }
    CString GetActiveApplicationPath() override { return m_host.GetActiveApplicationPath(); }
    int LockFile(const CString& path, int mode) override { return m_host.LockFile(path, mode); }
    bool IsFileLocked(const CString& path) override { return m_host.IsFileLocked(path); }
    bool SaveFileItem(CTiFileItem* item) override { return m_host.SaveFileItem(item); }
    void SaveRecoveryCopy(CQDView* view) override
    {
        calls.push_back("recovery");
        m_host.SaveRecoveryCopy(view);
    }
    void DeleteRecoveryCopy(CQDView* view) override { m_host.DeleteRecoveryCopy(view); }
    void EnableRecoveryTimer(bool on) override { m_host.EnableRecoveryTimer(on); }
    bool IsGenerating() override { return m_host.IsGenerating(); }
    void AddPendingTarget(const CString& path, int kind, int definition) override
    {
        m_host.AddPendingTarget(path, kind, definition);
    }
    void GeneratePendingTargets() override { m_host.GeneratePendingTargets(); }
    void RefreshSourceControl(HTREEITEM item) override { m_host.RefreshSourceControl(item); }
    void StyleSheetSaved(CQDView* view) override { m_host.StyleSheetSaved(view); }
    void UpdatePositionPanes(CQDView* view) override { m_host.UpdatePositionPanes(view); }
    void RefreshMdiTabs() override { m_host.RefreshMdiTabs(); }
    void ShowItemTypeIcon(CQDView* view, int type) override { m_host.ShowItemTypeIcon(view, type); }
    bool HasCommandBars() override { return m_host.HasCommandBars(); }
    bool TranslateMainAccelerator(MSG* msg) override { return m_host.TranslateMainAccelerator(msg); }
    void BookmarksChanged(CQDView* view, LPARAM lParam) override { m_host.BookmarksChanged(view, lParam); }
    void RemoveBreakpoint(const CString& path, int line) override { m_host.RemoveBreakpoint(path, line); }
    bool ToggleBreakpoint() override { return m_host.ToggleBreakpoint(); }
    int GetSelectedStatus() override { return m_host.GetSelectedStatus(); }
    int GetUndoAreaOfItemType(int type) override { return m_host.GetUndoAreaOfItemType(type); }

    std::vector<std::string> calls;

private:
    lumide::ViewHost& m_host = lumide::AssembledViewHost();
};

class FormViewBroadcasts : public FormViewAssembly {
protected:
    void SetUp() override
    {
        viewHost = &host;
        FormViewAssembly::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(OpenProject(kOtherForm));
        first = OpenForm("sample.jfdl");
        ASSERT_NE(first, nullptr);
        second = OpenForm("other.jfdl");
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second->GetDesignForm(), nullptr);
        ASSERT_EQ(2u, CFormDesignView::OpenViews().size());
    }
    lumide::FormViewsSite& Views() { return *Frame()->GetFormViewsSite(); }
    bool IsOpen(CFormDesignView* view) const
    {
        const auto& open = CFormDesignView::OpenViews();
        return std::find(open.begin(), open.end(), view) != open.end();
    }
    RecoveryNotingHost host;
    CFormDesignView* first = nullptr;
    CFormDesignView* second = nullptr;
};

TEST_F(FormViewBroadcasts, ToolsAndOptionsReachEveryView)
{
    EXPECT_EQ(&Views(), &lumide::FormDesignViewsSite()) << "the frame's site is the designer's";
    first->SetToolboxCommand(21003);
    second->SetToolboxCommand(21004);
    Views().ResetFormTools();
    EXPECT_EQ(21000, first->GetToolboxCommand());
    EXPECT_EQ(21000, second->GetToolboxCommand());

    const auto style = [](CFormDesignView* view) {
        return DWORD(::GetWindowLongPtrW(view->GetLayoutBar().GetTabCtrl().GetSafeHwnd(), GWL_STYLE));
    };
    const DWORD before[2] = {style(first), style(second)};
    GetOptionItems().layoutManager.layoutstyle = 2;
    Views().ApplyOptionsToForms();
    GetOptionItems().layoutManager.layoutstyle = 0;
    EXPECT_EQ(lumide::formview::LayoutTabStyle(before[0], 2), style(first));
    EXPECT_EQ(lumide::formview::LayoutTabStyle(before[1], 2), style(second));
    EXPECT_NE(before[0], style(first)) << "the tabs moved to the bottom";
}

TEST_F(FormViewBroadcasts, RecoveryCopiesAreTheMainFramesToAsk)
{
    host.calls.clear();
    EXPECT_EQ(0, Frame()->m_viewManager.SaveRecoveryCopies(first));
    EXPECT_EQ(0, Frame()->m_viewManager.SaveRecoveryCopies(nullptr));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(2, Frame()->m_viewManager.SaveRecoveryCopies(Frame()));
    EXPECT_EQ((std::vector<std::string>{"recovery", "recovery"}), host.calls);
}

TEST_F(FormViewBroadcasts, ChangedComponentsRefreshOrReopenTheirForms)
{
    EXPECT_FALSE(Views().RefreshViewsForComponents({})) << "nothing changed";
    EXPECT_FALSE(Views().RefreshViewsForComponents({Cy_XString("Chart")})) << "no form uses it";

    // The first form uses a Grid: its design is drawn again, the view kept.
    ASSERT_TRUE(Views().RefreshViewsForComponents({Cy_XString("Grid")}));
    EXPECT_TRUE(IsOpen(first));
    EXPECT_TRUE(IsOpen(second));
    EXPECT_EQ(5, first->GetDesignForm()->GetComponentObjectCount());

    // The second inherits the form "sample": its view is closed and the
    // form opened again in a new one.
    ASSERT_TRUE(Views().RefreshViewsForComponents({Cy_XString("sample")}));
    Pump();
    EXPECT_TRUE(IsOpen(first));
    EXPECT_FALSE(IsOpen(second));
    EXPECT_EQ(2, Frame()->m_viewManager.GetFrameCount());
    CQDFrameWnd* again = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/other.jfdl"), 0, -1);
    ASSERT_NE(again, nullptr);
    auto* reopened = dynamic_cast<CFormDesignView*>(again->GetActiveView());
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->GetDesignForm(), nullptr);
    EXPECT_EQ(1, reopened->GetDesignForm()->GetComponentObjectCount());
}

// A view that applies its styles again rebuilds its form's sheet from the
// files its "Style" elements name: a rule added by hand goes.
TEST_F(FormViewBroadcasts, AStyleSheetRestylesOnlyTheFormsThatUseIt)
{
    Cy_CSSObject* sheets[2] = {first->GetDesignForm()->GetCSSObject(), second->GetDesignForm()->GetCSSObject()};
    ASSERT_NE(sheets[0], nullptr);
    ASSERT_NE(sheets[1], nullptr);
    const int built = sheets[0]->GetRuleCount();
    ASSERT_GT(built, 0) << "the fixture's sheet";
    const auto mark = [&] {
        for (Cy_CSSObject* sheet : sheets)
            (void)sheet->AddStyleSheet("Static { color: #102030; }");
    };
    mark();
    const int marked[2] = {sheets[0]->GetRuleCount(), sheets[1]->GetRuleCount()};
    ASSERT_EQ(built + 1, marked[0]);

    Views().ReapplyStylesOfFile(CString::FromUtf8(project + "/theme/other.css"));
    EXPECT_EQ(marked[0], sheets[0]->GetRuleCount()) << "another sheet changes nothing";
    Views().ReapplyStylesOfFile(CString::FromUtf8(project + "/Base/../theme/CANVAS.css"));
    EXPECT_EQ(built, sheets[0]->GetRuleCount()) << "the form's own sheet, case and dots ignored";
    EXPECT_EQ(marked[1], sheets[1]->GetRuleCount()) << "a form without that sheet is left alone";

    // The sheet named by a form's second "Style" counts as much as its first.
    _xmlNode* other = CFormDesignView::FormElementOf(second->GetCanvasHost()->GetFormDoc());
    ASSERT_NE(other, nullptr);
    for (const char* url : {"../theme/other.css", "../theme/canvas.css"})
        xmlSetProp(xmlNewChild(other, nullptr, BAD_CAST "Style", nullptr), BAD_CAST "url", BAD_CAST url);
    Views().ReapplyStylesOfFile(CString::FromUtf8(project + "/theme/canvas.css"));
    EXPECT_NE(marked[1], sheets[1]->GetRuleCount()) << "the second form styled again";
}

// The application and screen broadcasts: which views build their sheets
// again (a rule added by hand to both forms' sheets goes where they do).
TEST_F(FormViewBroadcasts, ApplicationAndScreenReachTheViewsTheyServe)
{
    Cy_CSSObject* sheets[2] = {first->GetDesignForm()->GetCSSObject(), second->GetDesignForm()->GetCSSObject()};
    const int built[2] = {sheets[0]->GetRuleCount(), sheets[1]->GetRuleCount()};
    const auto rebuilt = [&] {
        std::vector<bool> again;
        for (int i = 0; i < 2; ++i)
            again.push_back(sheets[i]->GetRuleCount() == built[i]);
        for (Cy_CSSObject* sheet : sheets)
            (void)sheet->AddStyleSheet("Static { color: #102030; }");
        return again;
    };
    (void)rebuilt();
    CTiObject* active = lumide::FrameCanvasSites().project.CurrentApplication();
    ASSERT_NE(active, nullptr);
    auto* application = dynamic_cast<Cy_ApplicationObject*>(active->GetObject());
    ASSERT_NE(application, nullptr);

    struct Case {
        const char* what;
        std::function<void()> broadcast;
        std::vector<bool> rebuilt;
    };
    const Case cases[] = {
        {"the views' own application", [&] { Views().ApplyApplicationToForms(application); }, {true, true}},
        {"no application: the active one", [&] { Views().ApplyApplicationToForms(nullptr); }, {true, true}},
        {"every engine", [&] { Views().ReloadViewsOfScreen(Cy_XString(), Cy_XString()); }, {true, true}},
        {"an engine serving no view", [&] { Views().ReloadViewsOfScreen(Cy_XString("red"), Cy_XString()); },
         {false, false}},
        {"a screen no view edits", [&] { Views().ReloadViewsOfScreen(Cy_XString("red"), Cy_XString("phone")); },
         {false, false}},
    };
    for (const Case& one : cases) {
        one.broadcast();
        EXPECT_EQ(one.rebuilt, rebuilt()) << one.what;
        EXPECT_EQ(active, first->GetCanvasHost()->GetADLItem()) << one.what;
        EXPECT_EQ(active, second->GetCanvasHost()->GetADLItem()) << one.what;
    }
}

// A floating invisible-object pane of another view closes as a view
// opens; the active view's pane closed that way comes back.
TEST_F(FormViewBroadcasts, FloatingInvisiblePanesFollowTheActiveView)
{
    const auto floatPane = [](CFormDesignView* view) {
        CXTPDockingPaneManager& panes = view->GetCanvasHost()->GetPaneManager();
        CXTPDockingPane* pane = panes.FindPane(QDFORMCTRL_INVISIBLEPANE);
        ASSERT_NE(pane, nullptr);
        panes.FloatPane(pane, CRect(600, 400, 800, 500));
        ASSERT_TRUE(view->GetCanvasHost()->IsInvisiblePaneFloating());
    };
    floatPane(first);
    Frame()->SyncInvisibleObjectPanes(second, 1);
    EXPECT_EQ(1, first->GetCanvasHost()->IsInvisiblePaneClosed()) << "the other view's floating pane";
    EXPECT_EQ(0, second->GetCanvasHost()->IsInvisiblePaneClosed()) << "a docked pane stays";

    floatPane(second);
    Frame()->SyncInvisibleObjectPanes(first, 0);
    EXPECT_EQ(0, first->GetCanvasHost()->IsInvisiblePaneClosed()) << "shown again";
    EXPECT_EQ(0, second->GetCanvasHost()->IsInvisiblePaneClosed()) << "hidden, not closed by the rule";
    CXTPDockingPane* hidden = second->GetCanvasHost()->GetPaneManager().FindPane(QDFORMCTRL_INVISIBLEPANE);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->IsHidden() || hidden->IsClosed()) << "the floating pane of the other view";
}

TEST_F(FormViewBroadcasts, AServicesViewsCloseTogether)
{
    EXPECT_FALSE(Frame()->m_viewManager.CloseViewsOfService(Cy_XString("Nowhere"), FALSE));
    EXPECT_FALSE(Frame()->m_viewManager.CloseViewsOfService(Cy_XString(), FALSE));
    EXPECT_EQ(2, Frame()->m_viewManager.GetFrameCount());
    EXPECT_TRUE(Frame()->m_viewManager.CloseViewsOfService(Cy_XString("Base"), FALSE));
    Pump();
    EXPECT_EQ(0, Frame()->m_viewManager.GetFrameCount());
    EXPECT_TRUE(CFormDesignView::OpenViews().empty());
}

}  // namespace form_view_assembly_test

namespace form_view_pane_test {

using form_view_assembly_test::FormViewAssembly;

// The frame's property pane over the opened sample form, the button
// selected on the canvas and shown in the pane.
class FormViewPanes : public FormViewAssembly {
protected:
    void SetUp() override
    {
        FormViewAssembly::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(OpenProject());
        view = OpenForm("sample.jfdl");
        ASSERT_NE(view, nullptr);
        pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
        ASSERT_NE(pane, nullptr) << "the frame's property pane is the real one";
        CQDPIDFormBase* form = view->GetDesignForm();
        Cy_Object* button = form->GetObjectByIDList(Cy_XString("btnOk"));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, button, 0), 1);
        (void)form->OnUpdateSelection();
        // The view's road for a selected component into the pane.
        view->GetPanesSite().ShowTreeObject(view, button);
        ASSERT_EQ(pane->GetGrid().m_pObject, button);
    }
    // The button's "text" row typed into, as the grid hands it on.
    int TypeText(const char* text)
    {
        CTiPropGridItem* row = pane->FindRowByPath(CString(u"text"), CString());
        if (row == nullptr)
            return -100;
        row->SetValue(CString::FromUtf8(text));
        return pane->OnItemValueChanged(row);
    }
    std::string DocumentText() { return form_view_assembly_test::DocumentTextOf(view); }
    std::string FileText()
    {
        std::ifstream in(project + "/Base/sample.jfdl", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CFormDesignView* view = nullptr;
    CBarProperty* pane = nullptr;
};

TEST_F(FormViewPanes, TheSelectedButtonIsShownInTheFramesPropertyPane)
{
    EXPECT_EQ(pane->GetLinkedView(), view);
    CTiPropGridItem* row = pane->FindRowByPath(CString(u"text"), CString());
    ASSERT_NE(row, nullptr) << "the pane shows the button's rows";
    EXPECT_EQ(row->GetValue().ToUtf8(), "OK");
    // The canvas's pane site answers from the pane.
    lumide::PropertyPaneSite& slots = view->GetCanvasHost()->GetCanvasSites().pane;
    ASSERT_NE(&slots, &lumide::NoSite<lumide::PropertyPaneSite>());
    EXPECT_FALSE(slots.InitValueMode());
    EXPECT_EQ(std::string(slots.PseudoState().GetString()), "");
    slots.SetRowReadOnly("text", 1);
    EXPECT_TRUE(row->GetReadOnly());
    slots.SetRowReadOnly("text", 0);
    EXPECT_FALSE(row->GetReadOnly());
    // The format toolbar of the view the frame made reads the pane's pseudo
    // state (1 the normal one).
    EXPECT_EQ(view->GetFormatSite().Pseudo(), 1);
    // The view's tree lookup and row refresh go through the project pane
    // and the property pane.
    lumide::FormTreeSite& tree = view->GetTreeSite();
    lumide::ScriptPageSite& script = view->GetScriptPageSite();
    Cy_Object* button = view->GetDesignForm()->GetObjectByIDList(Cy_XString("btnOk"));
    const std::optional<HTREEITEM> buttonItem = tree.TreeItemOfObject(button);
    ASSERT_TRUE(buttonItem.has_value());
    ASSERT_NE(*buttonItem, nullptr);
    EXPECT_EQ(view->GetFDLItem()->FindObjectItem(button)->GetTreeItem(), *buttonItem);
    EXPECT_EQ(tree.TreeItemOfObject(nullptr), std::optional<HTREEITEM>(nullptr)) << "answered: no item";
    EXPECT_TRUE(script.IsProjectPaneWindow(lumide::FrameProjectPane(*Frame())->GetSafeHwnd()));
    EXPECT_FALSE(script.IsProjectPaneWindow(pane->GetSafeHwnd()));
    slots.ShowItem(view, nullptr);
    EXPECT_EQ(pane->FindRowByPath(CString(u"text"), CString()), nullptr) << "emptied";
}

// The pane's bar over the selected button: the sorts and modes a visual
// component of the active form view offers are all enabled on idle.
TEST_F(FormViewPanes, TheBarsButtonsAreEnabledForTheSelectedButton)
{
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    CXTPToolBar& bar = pane->GetToolBar();
    struct Row {
        int id;
        bool checked;
    };
    for (const Row& row : {Row{32876, true}, Row{32875, false}, Row{32878, true}, Row{34565, false},
                           Row{32877, false}, Row{34561, false}}) {
        CXTPControl* button = bar.FindControl(row.id);
        ASSERT_NE(button, nullptr) << row.id;
        EXPECT_TRUE(button->GetEnabled()) << row.id;
        EXPECT_EQ(button->GetChecked() != FALSE, row.checked) << row.id;
    }
}

TEST_F(FormViewPanes, ATextTypedInThePropertyPaneReachesTheButton)
{
    EXPECT_EQ(TypeText("Go"), 1);
    EXPECT_NE(DocumentText().find("<Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"Go\"/>"),
              std::string::npos)
        << DocumentText();
    Cy_Variant shown;
    (void)view->GetDesignForm()->GetObjectByIDList(Cy_XString("btnOk"))->GetProperty(Cy_XString("text"), shown);
    EXPECT_EQ(std::string(shown.ToString().GetString()), "Go") << "the engine's button took it";
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(FileText().find("text=\"Go\""), std::string::npos) << "not saved yet";
}

// A contents row that no own editor takes opens the text contents editor:
// OK without typing keeps the text, a typed change comes back.
TEST_F(FormViewPanes, AContentsRowOpensTheTextContentsEditor)
{
    ASSERT_NE(pane->GetHost(), nullptr);
    for (const bool type : {false, true}) {
        std::string text = "<Contents>\n</Contents>";
        std::string shown;
        plat::headless::ScriptWhenBlocked([&] {
            HWND dialog = ::GetActiveWindow();
            char16_t caption[64] = {};
            (void)::GetWindowTextW(dialog, caption, 64);
            shown = CString(caption).ToUtf8();
            if (type) {
                plat::headless::Characters(u"<A/>");
                Pump();
            }
            (void)::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(pane->GetHost()->RunTextContentsEditor(text), type);
        EXPECT_EQ(shown, "Contents Edit");
        EXPECT_EQ(text, type ? "<A/><Contents>\n</Contents>" : "<Contents>\n</Contents>");
    }
}

// A Splitter whose items are still directly under it opens the splitter
// contents editor; an item added there and OK write the converted formats
// as one undo step.
TEST_F(FormViewAssembly, ASplitterOpensTheSplitterContentsEditor)
{
    constexpr char kSplitterForm[] =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<FDL version=\"1.3\">\n"
        "  <Form id=\"other\" left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
        "    <Layout>\n"
        "      <Splitter id=\"splMain\" left=\"10\" top=\"100\" width=\"200\" height=\"8\">\n"
        "        <SplitterItems id=\"items\">\n"
        "          <SplitterItem id=\"old\" componentid=\"edtOther\" style=\"\"/>\n"
        "        </SplitterItems>\n"
        "      </Splitter>\n"
        "    </Layout>\n"
        "  </Form>\n"
        "</FDL>\n";
    ASSERT_TRUE(OpenProject(kSplitterForm));
    CFormDesignView* splitterView = OpenForm("other.jfdl");
    ASSERT_NE(splitterView, nullptr);
    Cy_Object* splitter = splitterView->GetDesignForm()->GetObjectByIDList(Cy_XString("splMain"));
    ASSERT_NE(splitter, nullptr);
    const std::string before = form_view_assembly_test::DocumentTextOf(splitterView);
    std::string title;
    std::vector<std::string> rows;
    plat::headless::ScriptWhenBlocked([&] {
        auto* dialog = dynamic_cast<CDlgEditSplitter*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
        ASSERT_NE(dialog, nullptr);
        char16_t caption[64] = {};
        (void)::GetWindowTextW(dialog->GetSafeHwnd(), caption, 64);
        title = CString(caption).ToUtf8();
        dialog->ItemsPage().m_wndList.BeginItemEdit(TRUE);
        for (int i = 0; i < dialog->ItemsPage().m_wndList.GetCount(); ++i) {
            CString row;
            dialog->ItemsPage().m_wndList.GetText(i, row);
            rows.push_back(row.ToUtf8());
        }
        (void)::SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(splitterView->GetCanvasHost()->OpenContentsEditor(Cy_XString(""), splitter, Cy_XString("")), 1);
    EXPECT_EQ(title, "Splitter Contents Editor - splMain");
    EXPECT_EQ(rows, (std::vector<std::string>{"old", "item00"}));
    const std::string after = form_view_assembly_test::DocumentTextOf(splitterView);
    EXPECT_NE(after.find("<Splitter id=\"splMain\" left=\"10\" top=\"100\" width=\"200\" height=\"8\">"
                         "<Formats><Format id=\"default\"><SplitterItems id=\"items\">"
                         "<SplitterItem id=\"old\" componentid=\"edtOther\" style=\"\"/>"
                         "<SplitterItem id=\"item00\" bindtype=\"move\" position=\"leftortop\" offset=\"0\" style=\"\"/>"
                         "</SplitterItems></Format></Formats></Splitter>"),
              std::string::npos)
        << after;
    splitterView->SendMessage(WM_COMMAND, 57643);  // Edit > Undo
    Pump();
    EXPECT_EQ(form_view_assembly_test::DocumentTextOf(splitterView), before);

    // The property pane's formats row of the splitter opens the same
    // editor; Cancel there changes nothing.
    auto* pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    ASSERT_NE(pane, nullptr);
    CQDPIDFormBase* design = splitterView->GetDesignForm();
    ASSERT_EQ(design->AddTracker(CYTRCK_COMPONENT, nullptr, splitter, 0), 1);
    (void)design->OnUpdateSelection();
    // The canvas's road for a selected component's project item.
    splitterView->GetCanvasHost()->GetCanvasSites().pane.ShowItem(
        splitterView, splitterView->GetFDLItem()->FindObjectItem(splitter));
    ASSERT_EQ(pane->GetGrid().m_pObject, splitter);
    CTiPropGridItem* formats = pane->FindRowByPath(CString(u"formats"), CString());
    ASSERT_NE(formats, nullptr);
    title.clear();
    plat::headless::ScriptWhenBlocked([&] {
        char16_t caption[64] = {};
        (void)::GetWindowTextW(::GetActiveWindow(), caption, 64);
        title = CString(caption).ToUtf8();
        (void)::SendMessageW(::GetActiveWindow(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(pane->SendMessage(lumide::project::kMsgEditContents, 0, LPARAM(formats)), 0);
    EXPECT_EQ(title, "Splitter Contents Editor - splMain");
}

// The format toolbar's position button over the selected button: 30 typed
// into left and OK write the new position through the toolbar's undo.
TEST_F(FormViewPanes, ThePositionEditorWritesTheTypedLeft)
{
    plat::headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        CWnd* left = CWnd::FromHandle(dialog)->GetDlgItem(2133);
        ASSERT_NE(left, nullptr);
        left->SetFocus();
        left->SetWindowText(u"30");
        (void)::SetFocus(dialog);
        (void)::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(lumide::formmenus::EditPositionOfSelection(*view->GetCanvasHost(), view->GetFormatSite()), 1);
    EXPECT_NE(DocumentText().find("<Button id=\"btnOk\" left=\"30\""), std::string::npos) << DocumentText();
}

// View > Style Property Editor (3915) shows the style pane over the
// selected button; a value written through it reaches the button as an
// edit of the property pane's row, and the format toolbar's refresh and
// the form view's read-only state reach the pane.
TEST_F(FormViewPanes, TheStylePaneWritesThroughThePropertyPane)
{
    Frame()->SendMessage(WM_COMMAND, lumide::style::kStylePaneId);
    Pump();
    auto* style = dynamic_cast<CBarStyleProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::style::kStylePaneId));
    ASSERT_NE(style, nullptr) << "pane 3915 is the style pane, not the stand-in";
    ASSERT_NE(style->GetSafeHwnd(), nullptr);
    Cy_Object* button = view->GetDesignForm()->GetObjectByIDList(Cy_XString("btnOk"));
    EXPECT_EQ(style->GetCurrentObject(), button);
    EXPECT_EQ(style->GetStatus() & CQDPane::kStatusEnabled, 0u);
    EXPECT_EQ(style->Rows().GetStyleItemState(102), lumide::style::kStateNotSet);
    ASSERT_EQ(style->Rows().SetPropValue("border", "style", "dotted"), lumide::style::kWritten);
    EXPECT_NE(DocumentText().find("dotted"), std::string::npos) << DocumentText();
    EXPECT_EQ(style->Rows().GetStyleItemState(102), lumide::style::kStateSet);
    EXPECT_TRUE(view->IsModified());
    view->GetPanesSite().SetPaneReadOnly(lumide::FormViewPane::kStyleProperty, true);
    EXPECT_EQ(style->GetStatus() & CQDPane::kStatusReadOnly, CQDPane::kStatusReadOnly);
    view->GetPanesSite().SetPaneReadOnly(lumide::FormViewPane::kStyleProperty, false);
    EXPECT_EQ(style->GetStatus() & CQDPane::kStatusReadOnly, 0u);
    view->GetFormatSite().RefreshStylePane();
    EXPECT_EQ(style->GetCurrentObject(), button);

    // A read-only selection in the project tree reaches the style pane and
    // the query pane (3919).
    Frame()->SendMessage(WM_COMMAND, 3919);
    Pump();
    auto* query = dynamic_cast<CQDPane*>(Frame()->m_paneManager.GetPaneWindow(3919));
    ASSERT_NE(query, nullptr);
    lumide::PaneViewHost host;
    for (int on : {1, 0}) {
        host.SetFollowingPanesReadOnly(on);
        EXPECT_EQ(style->GetStatus() & CQDPane::kStatusReadOnly, on ? CQDPane::kStatusReadOnly : 0u);
        EXPECT_EQ(query->GetStatus() & CQDPane::kStatusReadOnly, on ? CQDPane::kStatusReadOnly : 0u);
    }
}

TEST_F(FormViewPanes, FileSaveWritesTheEditedFormThroughTheView)
{
    ASSERT_EQ(TypeText("Go"), 1);
    std::vector<std::string> boxes;
    const auto seen = [&](const plat::headless::MessageBoxShown& shown) {
        boxes.push_back(CString(shown.caption.c_str()).ToUtf8() + ": " + CString(shown.text.c_str()).ToUtf8());
    };
    // The form was converted as it opened: the save asks nothing more.
    plat::headless::AnswerMessageBox(IDOK, seen);
    TiBoxAnswer::ResetBoxes();
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    const std::string saved = FileText();
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(saved.find("text=\"Go\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<FDL version=\"1.5\">"), std::string::npos) << "saved in the current format";
    EXPECT_TRUE(boxes.empty()) << boxes[0];
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/sample.jfdl"), 0, -1);
    ASSERT_NE(frame, nullptr);
    auto* shown = dynamic_cast<CFormDesignView*>(frame->GetActiveView());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsModified());
}

// A form of a previous version is converted once, when it is first
// opened, with a backup of the file as it was; what the IDE saved then
// opens again without a question or a warning.
TEST_F(FormViewPanes, AFormTheIdeSavedOpensAgainWithoutAWarning)
{
    const std::string path = project + "/Base/sample.jfdl";
    std::ifstream backup(path + ".xbak", std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(backup)), std::istreambuf_iterator<char>());
    EXPECT_NE(before.find("<FDL version=\"1.3\">"), std::string::npos) << "the backup is the file as it was";
    EXPECT_NE(FileText().find("<FDL version=\"1.5\">"), std::string::npos) << "converted as it opened";

    ASSERT_EQ(TypeText("Go"), 1);
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    ASSERT_NE(FileText().find("text=\"Go\""), std::string::npos);
    Frame()->m_viewManager.CloseAllViews();
    Pump();
    ASSERT_TRUE(CFormDesignView::OpenViews().empty());

    std::vector<std::string> boxes;
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        boxes.push_back(CString(box.text.c_str()).ToUtf8());
    });
    TiBoxAnswer::ResetBoxes();
    plat::headless::AnswerFileDialog({CString::FromUtf8(path).str()});
    Frame()->SendMessage(WM_COMMAND, 57601);
    Pump();
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(dynamic_cast<CFormDesignView*>(frame->GetActiveView()), nullptr);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty())
        << CString(TiBoxAnswer::BoxesShown()[0].text.c_str()).ToUtf8();
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

// A project whose type definition declares the button under an id of its
// own: the property pane's object list names each object by the id the
// form writes it under, as the type definition gives it.
TEST_F(FormViewAssembly, ThePropertyPanesListNamesObjectsByTheirComponentIds)
{
    beforeStart = [](const std::string& folder) {
        for (const char* name : {"/typedefinition.xml", "/Base/sample.jfdl"}) {
            std::ifstream in(folder + name, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            for (const char* from : {"Component id=\"Button\"", "<Button "}) {
                const std::string was(from);
                std::string now = was;
                now.replace(now.find("Button"), 6, "Knob");
                for (size_t at = text.find(was); at != std::string::npos; at = text.find(was, at))
                    text.replace(at, was.size(), now);
            }
            std::ofstream(folder + name, std::ios::binary) << text;
        }
    };
    ASSERT_TRUE(OpenProject());
    CFormDesignView* view = OpenForm("sample.jfdl");
    ASSERT_NE(view, nullptr);
    auto* pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    ASSERT_NE(pane, nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* button = form->GetObjectByIDList(Cy_XString("btnOk"));
    ASSERT_NE(button, nullptr) << "the button opens from its Knob element";
    view->GetPanesSite().ShowTreeObject(view, button);
    std::vector<std::string> entries;
    CTiProjectCombo& list = pane->GetObjectList();
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        entries.push_back(text.ToUtf8());
    }
    EXPECT_NE(std::find(entries.begin(), entries.end(), "QdForm.btnOk (Knob)"), entries.end())
        << ::testing::PrintToString(entries);
}

}  // namespace form_view_pane_test

namespace form_view_input_test {

using form_view_assembly_test::FormViewAssembly;

// The form view in the IDE as the user reaches it: a mouse click on the
// canvas selects, and the keys and File > Save act on the active view.
class FormViewInput : public FormViewAssembly {
protected:
    void SetUp() override
    {
        FormViewAssembly::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(OpenProject());
        view = OpenForm("sample.jfdl");
        ASSERT_NE(view, nullptr);
        pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
        ASSERT_NE(pane, nullptr);
    }
    // The screen point of a component's centre as the canvas draws it.
    POINT CentreOf(const char* id)
    {
        CQDPIDFormBase* form = view->GetDesignForm();
        Cy_Rect rect = form->GetRectRoot(form->GetObjectByIDList(Cy_XString(id)), CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
        form->ConvertToBaseRect(rect, 0, 1);
        POINT centre{LONG((rect.left + rect.right) / 2), LONG((rect.top + rect.bottom) / 2)};
        ::ClientToScreen(form->GetWindowHandle(), &centre);
        return centre;
    }
    void ClickAt(POINT at)
    {
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::Click(at.x, at.y);
        Pump();
    }
    std::string FileText(const std::string& name)
    {
        std::ifstream in(project + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CFormDesignView* view = nullptr;
    CBarProperty* pane = nullptr;
};

TEST_F(FormViewInput, AClickOnTheCanvasShowsTheComponentInThePropertyPane)
{
    ClickAt(CentreOf("btnOk"));
    Cy_Object* button = view->GetDesignForm()->GetObjectByIDList(Cy_XString("btnOk"));
    EXPECT_EQ(pane->GetGrid().m_pObject, button) << "the clicked button is the pane's object";
    CTiPropGridItem* row = pane->FindRowByPath(CString(u"text"), CString());
    ASSERT_NE(row, nullptr) << "its rows are listed";
    EXPECT_EQ(row->GetValue().ToUtf8(), "OK");

    ClickAt(CentreOf("edtName"));
    EXPECT_EQ(pane->GetGrid().m_pObject, view->GetDesignForm()->GetObjectByIDList(Cy_XString("edtName")));
    CTiPropGridItem* width = pane->FindRowByPath(CString(u"width"), CString());
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetValue().ToUtf8(), "160");
}

// Save writes the form the user edits, whatever the project tree has
// selected (here the application's item, a file of its own).
TEST_F(FormViewInput, SaveWritesTheActiveFormViewNotTheTreesSelection)
{
    ClickAt(CentreOf("btnOk"));
    CTiPropGridItem* row = pane->FindRowByPath(CString(u"text"), CString());
    ASSERT_NE(row, nullptr);
    row->SetValue(CString(u"Go"));
    ASSERT_EQ(pane->OnItemValueChanged(row), 1);
    ASSERT_TRUE(view->IsModified());

    CQDFilterTree& tree = lumide::FrameProjectPane(*Frame())->GetTree();
    const HTREEITEM root = tree.GetRootItem();
    HTREEITEM application = nullptr;
    for (HTREEITEM child = tree.GetChildItem(root); child != nullptr; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == lumide::project::kItemApplication)
            application = child;
    ASSERT_NE(application, nullptr);
    tree.SelectItem(application, TRUE, TRUE);
    const std::string definition = FileText("sample.jadl");

    plat::headless::AnswerMessageBox(IDOK);
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"OK");
    // Ctrl+S as the user presses it on the canvas.
    ::SetFocus(view->GetDesignForm()->GetWindowHandle());
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    ASSERT_TRUE(plat::headless::KeyDown('S'));
    (void)plat::headless::KeyUp('S');
    (void)plat::headless::KeyUp(VK_CONTROL);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        if (!AfxGetApp()->PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    EXPECT_NE(FileText("Base/sample.jfdl").find("text=\"Go\""), std::string::npos) << "the form view's file";
    EXPECT_EQ(FileText("sample.jadl"), definition) << "the tree's selection is left alone";
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// The toolbox's road: View > Toolbox, a click on the Button item picks
// its tool in the form view, and a rectangle dragged on the canvas places
// a new button there.
TEST_F(FormViewInput, AToolboxItemClickedThenDrawnOnTheCanvasPlacesItsComponent)
{
    Frame()->SendMessage(WM_COMMAND, 3904);
    Pump();
    CQDCompToolBox* box = Frame()->GetComponentToolBox();
    ASSERT_NE(box, nullptr);
    CXTPTaskPanelGroupItem* button = nullptr;
    for (int i = 0; box->GetAt(0) != nullptr && i < box->GetAt(0)->GetItemCount(); ++i)
        if (box->GetAt(0)->GetAt(i)->GetCaption() == CString(u"Button"))
            button = box->GetAt(0)->GetAt(i);
    ASSERT_NE(button, nullptr) << "the project's Button is in the toolbox";
    POINT item = box->GetItemRect(button).CenterPoint();
    ::ClientToScreen(box->GetSafeHwnd(), &item);
    ClickAt(item);
    EXPECT_EQ(view->GetToolboxCommand(), int(button->GetID())) << "the click picked the Button tool";

    CQDPIDFormBase* form = view->GetDesignForm();
    const int before = form->GetComponentObjectCount();
    Cy_Rect base = form->GetBaseRect();
    form->ConvertToBaseRect(base, 0, 1);
    POINT from{LONG(base.left) + 320, LONG(base.top) + 200}, to{from.x + 100, from.y + 30};
    ::ClientToScreen(form->GetWindowHandle(), &from);
    ::ClientToScreen(form->GetWindowHandle(), &to);
    plat::headless::MouseMove(from.x, from.y);
    plat::headless::MouseDown(from.x, from.y);
    Pump();
    for (int k = 1; k <= 4; ++k) {
        plat::headless::MouseMove(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4);
        Pump();
    }
    plat::headless::MouseUp(to.x, to.y);
    Pump();
    ASSERT_EQ(form->GetComponentObjectCount(), before + 1) << "a new component on the form";
    Cy_Object* made = form->GetComponentObject(before);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetName(), "Button00");
    Cy_Rect placed = form->GetRectRoot(made, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    EXPECT_EQ(placed.right - placed.left, 100);
    EXPECT_EQ(placed.bottom - placed.top, 30);
    // The placed component ends its tool: the view and the toolbox are
    // back on "Select".
    EXPECT_EQ(view->GetToolboxCommand(), 21000);
    ASSERT_NE(box->GetAt(0)->GetSelectedItem(), nullptr);
    EXPECT_EQ(box->GetAt(0)->GetSelectedItem()->GetID(), 21000);
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// The toolbox's item dragged onto the canvas and let go: its component
// with the class's default size, its top-left corner where it was
// dropped, selected and in the form's document.
TEST_F(FormViewInput, AToolboxItemDroppedOnTheCanvasPlacesItsComponentThere)
{
    Frame()->SendMessage(WM_COMMAND, 3904);
    Pump();
    CQDCompToolBox* box = Frame()->GetComponentToolBox();
    ASSERT_NE(box, nullptr);
    CXTPTaskPanelGroupItem* button = nullptr;
    for (int i = 0; box->GetAt(0) != nullptr && i < box->GetAt(0)->GetItemCount(); ++i)
        if (box->GetAt(0)->GetAt(i)->GetCaption() == CString(u"Button"))
            button = box->GetAt(0)->GetAt(i);
    ASSERT_NE(button, nullptr);
    POINT from = box->GetItemRect(button).CenterPoint();
    ::ClientToScreen(box->GetSafeHwnd(), &from);
    CQDPIDFormBase* form = view->GetDesignForm();
    const int before = form->GetComponentObjectCount();
    Cy_Rect base = form->GetBaseRect();
    form->ConvertToBaseRect(base, 0, 1);
    POINT to{LONG(base.left) + 320, LONG(base.top) + 200};
    ::ClientToScreen(form->GetWindowHandle(), &to);
    // All of the hand's input queued at once: the drag's own loop takes
    // the moves and the release.
    plat::headless::MouseMove(from.x, from.y);
    plat::headless::MouseDown(from.x, from.y);
    for (int k = 1; k <= 8; ++k)
        plat::headless::MouseMove(from.x + (to.x - from.x) * k / 8, from.y + (to.y - from.y) * k / 8);
    plat::headless::MouseUp(to.x, to.y);
    Pump();
    ASSERT_EQ(form->GetComponentObjectCount(), before + 1) << "the drop placed a component";
    Cy_Object* made = form->GetComponentObject(before);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetName(), "Button00");
    const Cy_Rect placed = form->GetRectRoot(made, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    EXPECT_EQ(placed.left, 320);
    EXPECT_EQ(placed.top, 200);
    EXPECT_EQ(placed.right - placed.left, form->GetDefaultCompWidth(Cy_XString("Button")));
    EXPECT_EQ(placed.bottom - placed.top, form->GetDefaultCompHeight(Cy_XString("Button")));
    ASSERT_EQ(form->GetTrackerCount(), 1);
    EXPECT_EQ(form->GetTracker(0)->GetComponent(), made) << "the new button is the selection";
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->GetToolboxCommand(), 21000);
    ASSERT_NE(box->GetAt(0)->GetSelectedItem(), nullptr);
    EXPECT_EQ(box->GetAt(0)->GetSelectedItem()->GetID(), 21000) << "the toolbox is back on Select";
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// Alt+V with the focus on the canvas (a child dialog, which takes every
// key of its own) opens the main frame's View menu, as it does with the
// focus anywhere else; Alt pressed and let go alone opens the first menu,
// File, and closes it again the same way without opening it anew.
TEST_F(FormViewInput, AltAndAMenusMnemonicOnTheCanvasOpenThatMenu)
{
    const struct {
        const char* what;
        std::vector<UINT> keys;  // pressed in order, let go in reverse
        UINT holds;              // a command of the menu that opens
        UINT closer;             // the key that closes it
    } rows[] = {
        {"Alt+V: View, holding Toolbox", {VK_MENU, 'V'}, 3904, VK_ESCAPE},
        {"Alt alone: File, holding Save", {VK_MENU}, 57603, VK_ESCAPE},
        {"Alt alone, closed by Alt alone", {VK_MENU}, 57603, VK_MENU},
    };
    for (const auto& row : rows) {
        ClickAt(CentreOf("btnOk"));
        // The surface itself, as a click gives it (a closed menu gives the
        // focus back to the window before it).
        ::SetFocus(view->GetDesignForm()->GetWindowHandle());
        ASSERT_TRUE(::IsChild(view->GetSafeHwnd(), ::GetFocus())) << "the canvas has the focus";
        bool opened = false, holds = false;
        plat::headless::ScriptWhenBlocked([&] {
            CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
            opened = popup != nullptr;
            holds = popup != nullptr && popup->FindControl(int(row.holds)) != nullptr;
            plat::headless::KeyDown(row.closer);
            plat::headless::KeyUp(row.closer);
        });
        // A menu opened a second time would wait with nothing scripted:
        // the wait fails instead, and is counted.
        static bool blockedAgain;
        blockedAgain = false;
        plat::headless::SetFailureHook([](const char*) { blockedAgain = true; });
        for (UINT key : row.keys)
            plat::headless::KeyDown(key);
        for (auto key = row.keys.rbegin(); key != row.keys.rend(); ++key)
            plat::headless::KeyUp(*key);
        // Through the program's pre-translation, as its loop runs them.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!AfxGetApp()->PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        EXPECT_TRUE(opened) << row.what;
        EXPECT_TRUE(holds) << row.what;
        plat::headless::SetFailureHook(nullptr);
        EXPECT_FALSE(blockedAgain) << row.what << ": the menu opened again";
    }
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// The Edit menu's keys as the menu shows them (Del, Ctrl+Z, Ctrl+Y,
// Ctrl+A), pressed as the user presses them: through the program's
// pre-translation, where the frame's accelerators are.
class EditMenuKeys : public FormViewInput {
protected:
    void Press(std::initializer_list<UINT> keys)
    {
        for (UINT key : keys)
            plat::headless::KeyDown(key);
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            plat::headless::KeyUp(*key);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!AfxGetApp()->PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
    }
    Cy_Object* Component(const char* id) { return view->GetDesignForm()->GetObjectByIDList(Cy_XString(id)); }
};

// With the canvas focused they are the form view's Delete, Undo, Redo and
// Select All.
TEST_F(EditMenuKeys, OnTheCanvasTheyAreTheFormViewsCommands)
{
    ClickAt(CentreOf("btnOk"));
    ASSERT_TRUE(::IsChild(view->GetSafeHwnd(), ::GetFocus())) << "the canvas has the focus";
    Press({VK_DELETE});
    EXPECT_EQ(Component("btnOk"), nullptr) << "Del";
    Press({VK_CONTROL, 'Z'});
    EXPECT_NE(Component("btnOk"), nullptr) << "Ctrl+Z";
    Press({VK_CONTROL, 'Y'});
    EXPECT_EQ(Component("btnOk"), nullptr) << "Ctrl+Y";
    Press({VK_CONTROL, 'Z'});
    ASSERT_NE(Component("btnOk"), nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    ASSERT_EQ(form->GetTrackerCount(), 1);
    Press({VK_CONTROL, 'A'});
    // Every component but the tab pages: btnOk, edtName, divBox and its
    // edtInner, tabPages, grdRows.
    EXPECT_EQ(form->GetTrackerCount(), 6) << "Ctrl+A";
}

// In the form's invisible-object pane Del never deletes the components
// selected on the surface.
TEST_F(EditMenuKeys, InTheInvisibleObjectPaneDelLeavesTheSurfacesSelection)
{
    ClickAt(CentreOf("btnOk"));
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* dataset = form->GetInvisibleObject(0);
    ASSERT_NE(dataset, nullptr);
    CBarInvisibleObject* objects = view->GetCanvasHost()->GetInvisiblePane();
    ASSERT_NE(objects, nullptr);
    objects->SelectItemByData(dataset);
    objects->List().SetFocus();
    Pump();
    Press({VK_DELETE});
    EXPECT_NE(Component("btnOk"), nullptr) << "the surface's selection stays";
}

// In a text editor of a pane (a property row's value, a project item's
// name) the same keys, and Cut and Paste, edit its text; the form, with
// a component selected and a deletion to undo, is left alone.
TEST_F(EditMenuKeys, InAPanesTextEditorTheyEditItsText)
{
    // The whole frame on the screen, its panes in reach.
    Frame()->MoveWindow(0, 0, 1280, 1000);
    Pump();
    const struct {
        const char* editor;
        const char* before;  // its text as it opens
        std::function<void()> open;
    } rows[] = {
        {"a property row's value", "OK",
         [this] {
             CTiPropGridItem* row = pane->FindRowByPath(CString(u"text"), CString());
             ASSERT_NE(row, nullptr);
             CRect value = row->GetValueRect();
             pane->GetGrid().GetGridView().ClientToScreen(&value);
             ClickAt(value.CenterPoint());
         }},
        {"a project item's name", "sample",
         [this] {
             CQDFilterTree& tree = lumide::FrameProjectPane(*Frame())->GetTree();
             for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item; item = tree.GetNextSiblingItem(item))
                 if (tree.GetItemType(item) == lumide::project::kItemApplication)
                     tree.SelectItem(item, TRUE, TRUE);
             tree.SetFocus();
             Press({VK_F2});
         }},
    };
    for (const auto& row : rows) {
        ClickAt(CentreOf("edtName"));
        Press({VK_DELETE});
        ASSERT_EQ(Component("edtName"), nullptr) << row.editor;
        ClickAt(CentreOf("btnOk"));
        row.open();
        const HWND edit = ::GetFocus();
        char16_t name[16] = {};
        ASSERT_GT(::GetClassNameW(edit, name, 16), 0) << row.editor;
        ASSERT_EQ(std::u16string(name), u"Edit") << row.editor << " has the focus";
        const auto text = [edit] {
            char16_t buffer[64] = {};
            ::GetWindowTextW(edit, buffer, 64);
            return CString(buffer).ToUtf8();
        };
        ASSERT_EQ(text(), row.before) << row.editor;
        const std::string typed = std::string(row.before) + "ay";
        Press({VK_END});
        plat::headless::Characters(u"ay");
        Press({});
        ASSERT_EQ(text(), typed) << row.editor;
        Press({VK_CONTROL, 'A'});
        Press({VK_CONTROL, 'X'});
        EXPECT_EQ(text(), "") << row.editor << ": Ctrl+A then Ctrl+X";
        Press({VK_CONTROL, 'V'});
        EXPECT_EQ(text(), typed) << row.editor << ": Ctrl+V";
        Press({VK_CONTROL, 'A'});
        Press({VK_DELETE});
        EXPECT_EQ(text(), "") << row.editor << ": Ctrl+A then Del";
        Press({VK_CONTROL, 'Z'});
        EXPECT_EQ(text(), typed) << row.editor << ": Ctrl+Z";
        EXPECT_NE(Component("btnOk"), nullptr) << row.editor << ": the selected button stays";
        EXPECT_EQ(Component("edtName"), nullptr) << row.editor << ": the form's deletion stays";
        // The editor left as it was, the deletion undone on the canvas.
        Press({VK_ESCAPE});
        ClickAt(CentreOf("btnOk"));
        Press({VK_CONTROL, 'Z'});
        ASSERT_NE(Component("edtName"), nullptr) << row.editor;
    }
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// The toolbox's item of a class, its pane shown first (View > Toolbox).
CXTPTaskPanelGroupItem* ToolboxItem(CMainFrame& frame, const char16_t* caption)
{
    frame.SendMessage(WM_COMMAND, 3904);
    CQDCompToolBox* box = frame.GetComponentToolBox();
    for (int i = 0; box != nullptr && box->GetAt(0) != nullptr && i < box->GetAt(0)->GetItemCount(); ++i)
        if (box->GetAt(0)->GetAt(i)->GetCaption() == CString(caption))
            return box->GetAt(0)->GetAt(i);
    return nullptr;
}

// A toolbox item let go over a container lands inside it, at the point
// it was let go, as drawing it there would: in the Div, in the Tab's page
// shown; elsewhere on the form. One drag for each IDE started.
struct ToolboxDropCase {
    int x, y;            // form coordinates of the drop
    const char* made;    // dotted id of the new component
    const char* parent;  // the container holding it (null: the form)
};

class ToolboxDrop : public FormViewInput, public ::testing::WithParamInterface<ToolboxDropCase> {};

TEST_P(ToolboxDrop, LandsInTheContainerUnderThePoint)
{
    const ToolboxDropCase& c = GetParam();
    CXTPTaskPanelGroupItem* button = ToolboxItem(*Frame(), u"Button");
    Pump();
    ASSERT_NE(button, nullptr);
    CQDCompToolBox* box = Frame()->GetComponentToolBox();
    POINT from = box->GetItemRect(button).CenterPoint();
    ::ClientToScreen(box->GetSafeHwnd(), &from);
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Rect base = form->GetBaseRect();
    form->ConvertToBaseRect(base, 0, 1);
    POINT to{LONG(base.left) + c.x, LONG(base.top) + c.y};
    ::ClientToScreen(form->GetWindowHandle(), &to);
    plat::headless::MouseMove(from.x, from.y);
    plat::headless::MouseDown(from.x, from.y);
    for (int k = 1; k <= 8; ++k)
        plat::headless::MouseMove(from.x + (to.x - from.x) * k / 8, from.y + (to.y - from.y) * k / 8);
    plat::headless::MouseUp(to.x, to.y);
    Pump();
    Cy_Object* made = form->GetObjectByIDList(Cy_XString(c.made));
    ASSERT_NE(made, nullptr) << "the drop placed it in its container";
    if (c.parent != nullptr) {
        ASSERT_NE(made->GetParentObject(), nullptr);
        EXPECT_STREQ(made->GetParentObject()->GetName(), c.parent);
    }
    // Its top-left corner where it was let go (a container's border moves
    // what it holds by its width).
    const Cy_Rect placed = form->GetRectRoot(made, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    EXPECT_NEAR(placed.left, c.x, 1);
    EXPECT_NEAR(placed.top, c.y, 1);
    EXPECT_EQ(placed.right - placed.left, form->GetDefaultCompWidth(Cy_XString("Button")));
    ASSERT_EQ(form->GetTrackerCount(), 1);
    EXPECT_EQ(form->GetTracker(0)->GetComponent(), made) << "the new button is the selection";
    // One undo step takes it away again.
    view->SendMessage(WM_COMMAND, 57643);  // Edit > Undo
    Pump();
    EXPECT_EQ(form->GetObjectByIDList(Cy_XString(c.made)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Containers, ToolboxDrop,
                         ::testing::Values(ToolboxDropCase{60, 120, "divBox.Button00", "divBox"},
                                           ToolboxDropCase{330, 80, "tabPages.pageOne.Button00", "pageOne"},
                                           ToolboxDropCase{300, 165, "Button00", nullptr}));

// A double click on a toolbox item places its component in the active
// form view at the centre of the form's part in sight; the toolbox pane
// knows the view as its target.
TEST_F(FormViewInput, AToolboxItemDoubleClickedInsertsItsComponent)
{
    CXTPTaskPanelGroupItem* button = ToolboxItem(*Frame(), u"Edit");
    Pump();
    ASSERT_NE(button, nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    const int before = form->GetComponentObjectCount();
    CQDCompToolBox* box = Frame()->GetComponentToolBox();
    POINT at = box->GetItemRect(button).CenterPoint();
    ::ClientToScreen(box->GetSafeHwnd(), &at);
    plat::headless::MouseMove(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    Pump();
    // The centre of the part in sight (the form window beside its scroll
    // bars) lies in divBox: the Edit goes into it.
    Cy_Object* made = form->GetObjectByIDList(Cy_XString("divBox.Edit00"));
    ASSERT_NE(made, nullptr) << "the double click placed an Edit";
    EXPECT_EQ(form->GetComponentObjectCount(), before) << "in the container, not on the form itself";
    ASSERT_EQ(form->GetTrackerCount(), 1);
    EXPECT_EQ(form->GetTracker(0)->GetComponent(), made);
    EXPECT_TRUE(view->IsModified());
    // Its top-left corner is inside the form.
    const Cy_Rect placed = form->GetRect(made);
    EXPECT_GE(placed.left, 0);
    EXPECT_GE(placed.top, 0);
    EXPECT_LT(placed.left, 520);
    EXPECT_LT(placed.top, 360);
}

}  // namespace form_view_input_test

namespace form_view_input_test {

// The contents editors' ends in the IDE: a form dataset double-clicked
// in the invisible-object pane shows the dataset contents pane, the
// setter writes through the property pane with the view's undo, and a
// linked form opens in a view of its own.
TEST_F(FormViewInput, TheContentsEditorsReachTheIdesPanesAndFrame)
{
    lumide::ContentsEditorSite& site = view->GetContentsEditorSite();
    EXPECT_EQ(&view->GetCanvasHost()->GetContentsEditorSite(), &site) << "the view gives its canvas its site";
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* dataset = form->GetInvisibleObject(0);
    ASSERT_NE(dataset, nullptr);
    CXTPDockingPane* contents = Frame()->m_paneManager.FindPane(3918);
    ASSERT_NE(contents, nullptr);
    Frame()->m_paneManager.ClosePane(contents);
    Pump();
    ASSERT_TRUE(contents->IsClosed());
    (void)view->GetCanvasHost()->SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(dataset), 0);
    Pump();
    EXPECT_FALSE(contents->IsClosed()) << "the dataset contents pane is shown";
    EXPECT_TRUE(site.IsDatasetContentsFocused()) << "the shown pane takes the focus";

    Cy_Object* button = form->GetObjectByIDList(Cy_XString("btnOk"));
    CTiObject* item = view->GetFDLItem()->FindObjectItem(button);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(site.SetProperty(item, "text", Cy_XString("Go")));
    Cy_Variant shown;
    (void)button->GetProperty(Cy_XString("text"), shown);
    EXPECT_STREQ(shown.ToString().GetString(), "Go");
    EXPECT_TRUE(view->IsModified());
    view->SendMessage(WM_COMMAND, 57643);  // Edit > Undo
    Pump();
    (void)button->GetProperty(Cy_XString("text"), shown);
    EXPECT_STREQ(shown.ToString().GetString(), "OK") << "one undo step";

    std::ofstream(project + "/Base/other.jfdl", std::ios::binary) << form_view_assembly_test::kOtherForm;
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"OK");
    site.OpenFile(Cy_XString((project + "/Base/other.jfdl").c_str()));
    Pump();
    EXPECT_NE(Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/other.jfdl"), 0, -1), nullptr);
}

}  // namespace form_view_input_test

namespace form_view_assembly_test {

// A form that is a component of the type definition, saved in its view:
// the design-time engine builds the component again from the file.
TEST_F(FormViewAssembly, SavingAComponentsFormRebuildsTheComponent)
{
    beforeStart = [](const std::string& folder) {
        const std::string path = folder + "/typedefinition.xml";
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const size_t end = text.find("  </Components>");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, "    <Component id=\"Panel\" classname=\"Panel\" type=\"Composite\" module=\"Base::other.jfdl\"/>\n");
        std::ofstream(path, std::ios::binary) << text;
    };
    ASSERT_TRUE(OpenProject("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<FDL version=\"1.5\">\n"
                            "  <Form id=\"other\" left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
                            "    <Layout>\n"
                            "      <Button id=\"btnPanel\" left=\"10\" top=\"10\" width=\"90\" height=\"30\" text=\"OK\"/>\n"
                            "    </Layout>\n"
                            "  </Form>\n"
                            "</FDL>\n"));
    Cy_TypeDefinitionContext* context = Frame()->GetPlatformGlobalTools().GetTypeDefinitionContext();
    ASSERT_NE(context, nullptr);
    const Cy_ObjectPtrT<Cy_XmlComponent> before(context->GetXmlComponent("Panel"));
    ASSERT_TRUE(before) << "the engine knows the component";
    CFormDesignView* view = OpenForm("other.jfdl");
    ASSERT_NE(view, nullptr);
    Cy_Object* button = view->GetDesignForm()->GetObjectByIDList(Cy_XString("btnPanel"));
    CTiObject* item = button != nullptr ? view->GetFDLItem()->FindObjectItem(button) : nullptr;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(view->GetContentsEditorSite().SetProperty(item, "text", Cy_XString("Go")));
    EXPECT_EQ(context->GetXmlComponent("Panel"), before.Get()) << "not before the save";
    plat::headless::AnswerMessageBox(IDOK);
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"OK");
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    std::ifstream in(project + "/Base/other.jfdl", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("text=\"Go\""), std::string::npos);
    Cy_XmlComponent* after = context->GetXmlComponent("Panel");
    EXPECT_NE(after, nullptr);
    EXPECT_NE(after, before.Get()) << "built again after the save";
}

}  // namespace form_view_assembly_test

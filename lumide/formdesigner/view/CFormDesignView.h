// CFormDesignView: the document view in which one form definition (.jfdl)
// is edited, on three pages over one XML document: Design (the canvas host
// CQDFormCtrl with the layout tab bar), Source (a code editor with the
// definition's XML) and Script (the script panel with the form's script).
// It owns the page tabs with the zoom button and zoom bar drawn on their
// strip, the form's two undo lists, the script module of the script
// page's member lists, and the form's parts of the window title and of
// the project-tree item text.
//
// Its files, by concern: CFormDesignViewSetUp.cpp (construction, the child
// windows, their layout, the zoom controls, the pages' windows),
// CFormDesignViewState.cpp (titles, the modified test, the messages the
// panes send, activation, keys, the composite id, reloading, closing) and
// CFormDesignViewOpen.cpp (opening a form item with the version warnings).
// The pages' rules (what leaving and entering a page does to the
// document) are FormPages', which the view owns and serves as its
// FormPagesHost. What it needs of the frame comes through the sites it is
// made over (FormViewSites, the canvas's CanvasSites among them), which it
// passes on in part to the canvas it makes.
//
// Status bits of the view's status word:
//   0x10   the child windows are set up; every command tests it; set again
//          at the end of opening;
//   0x100  the document is read-only.
#pragma once

#include "lumdesignkit/controls/zoom/CTiSliderPaintManager.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/core/BindingSite.h"
#include "lumide/core/ComponentToolsSite.h"
#include "lumide/core/CanvasSites.h"
#include "lumide/core/ContentsEditorSite.h"
#include "lumide/core/FormFrameSite.h"
#include "lumide/core/FormPanesSite.h"
#include "lumide/core/FormSaveSite.h"
#include "lumide/core/FormTreeSite.h"
#include "lumide/core/FormViewSites.h"
#include "lumide/core/FormatSite.h"
#include "lumide/core/LayoutStripSite.h"
#include "lumide/core/ScriptPageSite.h"
#include "lumide/formdesigner/canvas/FormCtrlPorts.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "lumide/formdesigner/script/MemberList.h"
#include "lumide/formdesigner/view/CDlgLayout.h"
#include "lumide/formdesigner/view/FormViewOpen.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "lumide/formdesigner/view/FormViewSave.h"
#include "lumide/formdesigner/view/FormViewWindows.h"
#include "lumide/wizards/core/layout/ScreenKeys.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDView.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/ole/COleDropTarget.h"
#include "lumide/formdesigner/view/FormViewClipboardDrops.h"
#include "lumide/views/base/ToolBoxTarget.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CQDFormCtrl;
class Cy_Object;
class CQDPIDFormBase;
class CScriptEditor;
class CTiFDLItem;
class CTiObject;

namespace lumide::project {
struct EventScriptPlace;
}

namespace lumide::formview {
// The panes' questions to the active form view.
inline constexpr UINT kMsgIsModified = 1503;
inline constexpr UINT kMsgPropertyChanged = 3024;
inline constexpr UINT kMsgIsIdUsed = 2325;
inline constexpr UINT kMsgIsLayoutNameUsed = 2326;
// The script editor's option message.
inline constexpr UINT kMsgScriptOptions = 20010;
// The page names the bookmarks of the script page are kept under.
inline constexpr char kScriptPageName[] = "script";
}  // namespace lumide::formview

class CFormDesignView : public CQDView,
                        public FormCtrlView,
                        public FormCtrlPageView,
                        public CQdZoomView,
                        public FormPreSaveCheck,
                        public lumide::formview::FormPagesHost,
                        public lumide::ToolBoxTarget {
    LUM_DECLARE_DYNCREATE(CFormDesignView)
public:
    // A view made by name gets the sites' answers of none; the assembly
    // makes its views over its own sites (FormViewAssembly.cpp).
    CFormDesignView();
    explicit CFormDesignView(const lumide::FormViewSites& sites);
    // Over the canvas's frame sites alone, the others answering none.
    explicit CFormDesignView(const lumide::CanvasSites& canvasSites);
    ~CFormDesignView() override;

    // The form design views set up and not yet closed, oldest first.
    static const std::vector<CFormDesignView*>& OpenViews();

    // --- set-up and layout (CFormDesignViewSetUp.cpp) ---------------------------
    // Creates and arranges every child window; once, from the base's open
    // step (InitControls).
    void SetUpChildWindows();
    void InitControls() override { SetUpChildWindows(); }
    // Places or hides the zoom bar and button on the tab strip.
    void LayOutZoomControls();
    // The bar at the percentage's position, the button reading "150%".
    void SetZoomDisplay(int percent);
    // The layout tab bar's tabs at the top, left, bottom or right by the
    // layout tab position option (0..3; other values change nothing).
    void ApplyLayoutTabPosition();
    // The page shown: 0 design, 1 source, 2 script.
    int GetCurrentPage() const override { return m_pages.CurrentPage(); }
    // Shows a page from program code (the page left is committed without
    // checks).
    void ShowPage(int page) { m_pages.SelectTab(page); }

    // --- state (CFormDesignViewState.cpp) ----------------------------------------
    void ApplyReadOnly();
    // The document's path; without a document, the form file's.
    CString GetFilePath() const override;
    BOOL IsModified() const override;
    void GetTitle(CString& out, BOOL decorate) const override;
    void UpdateTitle() override;
    BOOL OnCloseView() override;
    // The view's close steps after the base's; 1.
    int Close();
    // The form document serialised into out; 0 without a file item.
    int SaveXml(Cy_XString& out) const;
    BOOL GetText(Cy_XString& out) override { return SaveXml(out); }
    // 1 the source editor, 2 the script editor; any other value the
    // current page's (none on the design page).
    CLumcodeedit* GetEditor(int page) override;
    void ApplyOptions() override;
    // A negative state shows the main frame's component toolbar when it
    // is hidden.
    void ShowComponentToolbar(int state);
    bool IsNonDefaultLayoutShown() const override;
    int SelectLayoutTab(int index);
    Cy_XString GetCompositeComponentId();
    // removeTrackers drops the design form's trackers first; 1.
    int ReloadForm(int removeTrackers);
    // Reloads the design form keeping the selection.
    void ReloadDesign() override;
    Cy_XString GetDropText() const { return m_strDropText; }
    void SetDropText(const Cy_XString& text) { m_strDropText = text; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The sub layout of a component is edited: its element, whether its
    // container is a form and that form's current layout name.
    void BeginSubLayoutEdit(_xmlNode* component, bool containerIsForm, const Cy_XString& layoutName);
    void EndSubLayoutEdit();
    bool IsSubLayoutEdited() const { return m_subLayout.component != nullptr; }

    // --- opening (CFormDesignViewOpen.cpp) ---------------------------------------
    // The base's open step, then the form into the canvas and the pages;
    // 1 when the form was loaded, 0 otherwise.
    int OpenItem(HTREEITEM item);
    // The version warnings go through this asker (the IDE's box by default).
    void SetAsker(lumide::formview::FormMessageAsker ask) { m_ask = std::move(ask); }
    bool IsDropTarget() const { return m_bDropTargetRegistered; }

    // --- members other parts reach -----------------------------------------------
    // The `Form` element under the document's root (any case); null without.
    static _xmlNode* FormElementOf(Cy_XmlDoc* document);
    CQDFormCtrl* GetCanvasHost() const { return m_pCanvas.get(); }
    CQDPIDFormBase* GetDesignForm() const;
    CTiFDLItem* GetFDLItem() const;
    CLumcodeedit& SourceEditor() { return m_pages.SourceEditor(); }
    CLumcodeedit& ScriptEditor() { return m_pages.ScriptEditor(); }
    lumide::formview::FormPages& GetPages() { return m_pages; }
    CScriptEditor* GetScriptPanel() const { return m_pScriptPanel.get(); }
    CQdZoomTabCtrl& GetPageTabs() { return m_wndTabs; }
    CDlgLayout& GetLayoutBar() { return m_wndLayout; }
    CLumcodeeditCommandBarscrollBarCtrl& GetZoomScrollBar() { return m_sbZoom; }
    CQDPlatformScriptModule& ScriptModule() { return m_pages.ScriptModule(); }
    int IsLayoutBarShown() const { return m_bLayoutBarShown; }
    void SetLayoutBarShown(int shown) { m_bLayoutBarShown = shown; }
    int GetLayoutCaptionStyle() const { return m_nLayoutCaptionStyle; }
    int IsReloaded() const { return m_bReloaded; }
    void ResetReloaded() { m_bReloaded = 0; }
    bool AreZoomControlsReady() const { return m_bZoomControlsReady; }

    // --- FormCtrlView ----------------------------------------------------------
    int GetToolboxCommand() const override { return m_nToolboxCommand; }
    void SetToolboxCommand(int command) override;
    void ShowZoom(int percent) override { SetZoomDisplay(percent); }
    CWnd* GetZoomTab() override { return m_wndTabs.GetSafeHwnd() ? &m_wndTabs : nullptr; }
    CTiUndoItemList* GetDesignUndoList() override { return &m_designUndo; }
    Cy_XString GetCompositeCompId(CQDPIDFormBase* form) override;
    Cy_XString GetServiceId() const override;
    CTiUndoItemList* GetSubEditUndoList() override { return &m_subUndo; }
    void OnSubEditEnded() override { EndSubLayoutEdit(); }
    FormCtrlPageView* GetPageView() override { return this; }
    // The format site the view was made with, which its format commands
    // pass to the format operations.
    lumide::FormatSite& GetFormatSite() { return m_formatSite; }
    // The binding, contents editor and frame sites the view was made with,
    // which its canvas is given.
    lumide::BindingSite& GetBindingSite() { return m_bindingSite; }
    lumide::ContentsEditorSite& GetContentsEditorSite() { return m_contentsSite; }
    // The panes', the project tree's and the script page's sites the view
    // was made with.
    lumide::FormPanesSite& GetPanesSite() { return m_panesSite; }
    lumide::FormTreeSite& GetTreeSite() { return m_treeSite; }
    lumide::ScriptPageSite& GetScriptPageSite() { return m_scriptSite; }
    // The canvas's and the design form's sites, which the view's canvas is
    // given.
    const lumide::CanvasSites& GetCanvasSites() const { return m_canvasSites; }
    const lumide::DesignFormSites& GetDesignFormSites() const { return m_designFormSites; }

    // --- FormCtrlPageView (the rest are the view's own members) ---------------------
    void UpdateSourceFromDesign() override;

    // --- CQdZoomView -------------------------------------------------------------
    CQdZoomForm* GetZoomForm() override;
    CScrollBar* GetZoomBar() override { return &m_sbZoom; }
    CQdZoomButton* GetZoomButton() override { return &m_btnZoom; }

    // --- FormPreSaveCheck --------------------------------------------------------
    BOOL CanSaveForm() override { return TRUE; }

    // --- FormPagesHost (CFormDesignViewPages.cpp) --------------------------------
    int CurrentPageTab() override;
    void SelectPageTab(int page) override;
    void PrepareDesignPage(bool byUser) override;
    void ClearProperties() override;
    void SetStatusText(int pane, const CString& text) override;
    void EnableInvisibleList(bool enable) override;
    void NotifyPageChanged(int page) override;
    void ReloadScriptFolder() override;
    bool IsProjectTypeDefinition(_xmlNode* root) override;
    bool IsValidFormId(const char* id) override;
    void UpdateModifiedMark() override { UpdateTitle(); }
    void UpdateInsertModePane(HWND editor) override;
    void EditorTextReplaced(CLumcodeedit& editor) override;
    void LayOutView() override { LayOutZoomControls(); }
    int Ask(const lumide::formview::FormMessage& message) override;
    void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text) override;

protected:
    // The canvas host the design page holds; a test may give its own.
    virtual std::unique_ptr<CQDFormCtrl> MakeCanvasHost();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnIsModified(WPARAM, LPARAM);
    LRESULT OnToCanvasHost(WPARAM wParam, LPARAM lParam);
    LRESULT OnPageTabChanged(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The design form as the zoom controls see it.
    class ZoomForm : public CQdZoomForm {
    public:
        explicit ZoomForm(CFormDesignView& view) : m_view(view) {}
        int GetZoom() override;
        void SetZoom(int percent) override;
        void SetFocus() override;

    private:
        CFormDesignView& m_view;
    };
    struct SubLayoutEdit {
        _xmlNode* component = nullptr;
        bool containerIsForm = false;
        Cy_XString layoutName;
    };

    // Whether any of the script editor's options is on.
    static bool ScriptOptionsOn();
    CString FormTitleText() const;
    // The project-tree text of the form item, modified or not.
    void SetTreeText(bool modified);
    // The view leaves the list of open form views.
    void LeaveOpenViews();

    std::unique_ptr<CQDFormCtrl> m_pCanvas;
    // The editors, the script module and the current page.
    lumide::formview::FormPages m_pages;
    std::unique_ptr<CScriptEditor> m_pScriptPanel;
    CDlgLayout m_wndLayout;
    CQdZoomTabCtrl m_wndTabs;
    CQdZoomButton m_btnZoom;
    CLumcodeeditCommandBarscrollBarCtrl m_sbZoom;
    CTiUndoItemList m_designUndo;
    CTiUndoItemList m_subUndo;
    Cy_XString m_strDropText;
    FormViewDropTarget m_dropTarget{*this};
    bool m_bDropTargetRegistered = false;
    int m_nToolboxCommand = 21000;
    int m_bLayoutBarShown = 0;
    int m_nLayoutCaptionStyle = 1;
    int m_bReloaded = 0;
    bool m_bZoomControlsReady = false;
    bool m_bClosed = false;
    SubLayoutEdit m_subLayout;
    ZoomForm m_zoomForm{*this};
    lumide::formview::FormMessageAsker m_ask;

public:
    // --- commands (FormViewCommands.cpp) -------------------------------------------
    // What the main frame's Copy, Cut, Paste and Delete ask of the view and
    // do through it; each answers 0 where it refused.
    int CanCopy();
    int CanPaste();
    int CanCut();
    int CanDelete();
    int Copy();
    int Cut();
    int Paste();
    int PasteSpecial();
    // Picks a toolbox command: 21000 the pointer, 21001 + i the i-th class
    // of the site's component classes, one past them the dataset.
    void ChooseComponentTool(UINT id);
    // The design form's insert mode: placing a class (with its next free
    // id) or, with an empty class, back to plain selection.
    void StartInserting(const Cy_XString& className);
    void EndInserting();
    // The custom zoom's question: the current percentage in, the chosen
    // one out (the current one when cancelled). Empty: the zoom dialog.
    void SetCustomZoomAsker(std::function<int(int current)> ask) { m_askCustomZoom = std::move(ask); }

    // --- layout display (FormViewLayouts.cpp) --------------------------------------
    // The design page laid out for the form's layouts: the canvas alone for
    // one layout, the layout bar above it for several.
    void ArrangeDesignPage();
    void LayoutCaption(CString& out, _xmlNode* layout) const;
    // Selection, property pane, position panes and design size after the
    // design page was entered without the layout bar.
    void RefreshDesignStatus();
    // The layout bar showed another layout.
    void OnLayoutShown();
    // 34887 and up: a container's own layout applied to it.
    void OnApplyContainerLayout(UINT id);
    // The design size last given to the design form: width and height
    // (-1, -1: the form's own) and the step count.
    struct DesignSize {
        int width = 0;
        int height = 0;
        int steps = 0;
    };
    DesignSize GetDesignSize() const { return m_designSize; }

protected:
    // The command and update handlers; their map entries close the map.
    void OnAlign(UINT id);
    void OnUpdateAlignMany(CCmdUI* pCmdUI);
    void OnUpdateAlignOne(CCmdUI* pCmdUI);
    void OnLockControls();
    void OnUpdateLockControls(CCmdUI* pCmdUI);
    void OnChangeOrder(UINT id);
    void OnUpdateChangeOrder(CCmdUI* pCmdUI);
    void OnTabOrderEdit();
    void OnUpdateTabOrderEdit(CCmdUI* pCmdUI);
    void OnTabOrderEnd(UINT id);
    void OnTabOrderView();
    void OnUpdateTabOrderView(CCmdUI* pCmdUI);
    void OnTabOrderMarks(UINT id);
    void OnBindState();
    void OnUpdateBindState(CCmdUI* pCmdUI);
    void OnTransform(UINT id);
    void OnGraphicPath(UINT id);
    void OnResizeEdit(UINT id);
    void OnSubEditEnd(UINT id);
    void OnSubLayoutNames();
    void OnUpdateSubLayoutNames(CCmdUI* pCmdUI);
    void OnUpdateWindowListNames(CCmdUI* pCmdUI);
    void OnLayoutResize(UINT id);
    void OnUpdateLayoutResize(CCmdUI* pCmdUI);
    void OnUpdateSelectResize(CCmdUI* pCmdUI);
    void OnUpdateLayoutList(CCmdUI* pCmdUI);
    void OnGuideLines(UINT id);
    void OnRulerUnit(UINT id);
    void OnShowInvisibleArea();
    void OnInvisibleViewStyle(UINT id);
    void OnOpenUrl();
    void OnSelectAllInContainer();
    void OnEditInnerDataset();
    void OnComponentCommand(UINT id);
    void OnTabPageCommand(UINT id);
    void OnQuickView();
    void OnComponentTool(UINT id);
    void OnUpdateComponentTool(CCmdUI* pCmdUI);
    void OnZoom(UINT id);
    void OnUpdateZoom(CCmdUI* pCmdUI);
    void OnEditDelete();
    void OnUpdateEditDelete(CCmdUI* pCmdUI);
    // Save As is always offered for a form (the document's own rule keeps
    // it off for the views that have none).
    void OnUpdateSaveAs(CCmdUI* pCmdUI);
    void OnEditPasteSpecial();
    // Paste Special: on the design page of the default layout, with
    // something on the clipboard the form can take.
    void OnUpdateEditPasteSpecial(CCmdUI* pCmdUI);
    void OnEditSelectAll();
    void OnFilePrint();

private:
    // The marks of the commands: set up, design page, default layout,
    // writable, and no sub layout edited.
    bool IsSetUp() const;
    bool OnDesignPage() const;
    bool IsWritable() const;
    bool IsNotSubEditing() const;
    int SelectedCount() const;
    // The tool control of the form's own composite component on the
    // component toolbar is off while this form is designed.
    void DisableOwnCompositeTool();
    // After a component's own command: the project tree brought in line
    // with the children of the form-like object that holds them.
    void SyncComponentChildren(Cy_Object* component, Cy_Object* holder);
    // The layout applied to the design form and the design size set as
    // the bar left for the canvas alone.
    void LeaveLayoutBarMode(_xmlNode* firstLayout);
    // The default layout applied to the design form at the form's size.
    void ShowDefaultLayout(_xmlNode* layout);
    // The design page's window: the canvas host or the layout bar.
    void PutDesignPageWindow(CWnd* window);
    // The layout elements of the form, in order.
    std::vector<_xmlNode*> FormLayouts() const;
    // The design form's design size; -1, -1 stands for the form's own.
    void SetDesignSize(int width, int height, int steps, int addTracker);
    void ApplyLayoutScreen(_xmlNode* layout);

    DesignSize m_designSize;

    std::function<int(int)> m_askCustomZoom;
    // --- saving (CFormDesignViewSave.cpp) ----------------------------------------
public:
    // Writes the form's document to path in its saved shape (the second
    // argument is not used): 1 when written or when the document gives no
    // text, 0 when the source text is refused, the backup or the write
    // fails (reported in the output pane). After a write the view is not
    // modified and the path is queued for generation.
    BOOL SaveToFile(const CString& path, BOOL replace) override;
    // "Save &As..." (57604): the form under a new path, the old file kept
    // in the project beside it.
    void SaveAs();

private:
    // After a successful write: snapshot, panes, editors and undo save
    // points, the engine's reload of a component whose body this form is.
    // text is the document as written.
    void AfterFormWritten(const Cy_XString& path, const Cy_XString& text);
    // The file whose text a save keeps for what no edit touched: the target
    // itself, or during Save As the file the form comes from.
    CString m_layoutSource;
    // The file's text before the view first saved it: what an undo brings
    // back after a save is written as that text had it.
    std::string m_firstText;
    // What saving, the layout strip, the format commands, binding, the
    // contents editors, the script panel and the canvas need of the frame
    // and panes, given at construction.
    lumide::FormSaveSite& m_saveSite;
    lumide::LayoutStripSite& m_stripSite;
    lumide::FormatSite& m_formatSite;
    lumide::BindingSite& m_bindingSite;
    lumide::ContentsEditorSite& m_contentsSite;
    lumide::views::ScriptEditorHost& m_scriptHost;
    // What the view needs of the frame's state, its component tools, the
    // property and dataset panes, the project tree and, for the script
    // page, the frame's panes and commands.
    lumide::FormFrameSite& m_frameSite;
    lumide::ComponentToolsSite& m_toolsSite;
    lumide::FormPanesSite& m_panesSite;
    lumide::FormTreeSite& m_treeSite;
    lumide::ScriptPageSite& m_scriptSite;
    // The canvas's and the design form's sites, handed to the canvas the
    // view makes.
    const lumide::CanvasSites m_canvasSites;
    const lumide::DesignFormSites m_designFormSites;
    // --- opened by the main frame (CFormDesignViewFrame.cpp) ---------------------
public:
    // A view the frame's open road made opens the tree item it was given.
    void InitialiseView(const QDViewOpenArgs& args) override;
    // Brought up again: the property pane shows its form.
    void ShowAgain(const QDViewOpenArgs& args) override;
    // --- property and position edits ------------------------------------------------
    // The canvas asks which page tab is shown (the property pane stays
    // empty over the source page).
    int GetCurrentPageTab() override { return CurrentPageTab(); }
public:
    // --- undo and redo (CFormDesignViewUndo.cpp) ------------------------------
    // Whether Undo (57643) and Redo (57644) have something to do; the
    // transform and graphic-path overlays answer from their own histories.
    int CanUndo();
    int CanRedo();
    // 1 when a group was applied, 0 otherwise.
    int Undo();
    int Redo();

protected:
    void OnEditUndo() { (void)Undo(); }
    void OnEditRedo() { (void)Redo(); }
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

private:
    int RunUndo(int undo);
    // The one refresh after a group, as its records asked.
    void RefreshAfterUndo(const lumide::formundo::GroupMarks& marks);
    // The layout tabs made again from the form's Layout elements.
    void ReloadLayoutTabs();
    // The place of the form's Layout of the name among its layouts (the
    // empty name: the default one); 0 when there is none.
    int LayoutTabIndex(const char* name) const;

public:
    // --- the form clipboard and the bind state (FormViewClipboard.cpp) ----------
    // Where the design form's keyboard focus puts Copy, Cut, Paste and
    // Delete.
    enum class ClipboardFocus { None, InplaceEditor, GraphicPath, InvisibleObjects, Components };
    ClipboardFocus GetClipboardFocus() const;
    // The canvas host's tests and operations behind CanCopy ... Paste:
    // each answers 1 when it can or did act.
    int CanCopySelection();
    int CanCutSelection();
    int CanDeleteSelection();
    int CanPasteClipboard();
    int CopySelection();
    int CutSelection();
    int PasteFromClipboard();
    // The six paste options as the design options hold them now.
    static lumide::formclipboard::PasteOptions CurrentPasteOptions();
    // The Paste Special question over the options: false when cancelled.
    // Empty: the Paste Special dialog asks.
    void SetPasteSpecialAsker(std::function<bool(lumide::formclipboard::PasteOptions&)> ask)
    {
        m_askPasteSpecial = std::move(ask);
    }
    bool AskPasteSpecial(lumide::formclipboard::PasteOptions& options);
    // The clipboard's edits close the pending undo group through this one
    // step (the canvas host's undo point).
    void CommitClipboardEdits();
    // 34370: the bind overlay shown, or hidden when it shows; with nothing
    // to show the output pane says so.
    void ToggleBindState();

protected:
    // 34374 + n: the n-th entry of the last bind-information popup.
    void OnBindInfoEntry(UINT id);

private:
    std::vector<Cy_Object*> SelectedInvisibleObjects() const;
    // The in-place editor's text context copies (57634), cuts (57635) or
    // pastes (57637): 1 when it answered 1.
    int InplaceEditorCommand(int command);

    std::function<bool(lumide::formclipboard::PasteOptions&)> m_askPasteSpecial;

    // --- the script page: editor routing, member lists, event handlers ------------
    // (EditorRouting.cpp, FormViewEventHandlers.cpp)
public:
    // Commands to the editor of the page shown, the quick view's
    // replacement and the project pane's Save.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The member list for the script editor's caret; 1 when handed over.
    int BuildMemberList();
    // The quick view of this form (the frame's hook); 1 when started.
    int QuickView(int debug, int askVariables);
    // The design form's double-click on a component: its contents editor,
    // else its default event's handler (made when missing); always 0.
    int GoToDefaultEventHandler(Cy_Object* component);
    // The caret into the body of "this.<name>" on the script page (shown
    // first when switchPage); 0 when the function is not there.
    int GoToScriptFunction(const CString& name, bool switchPage);
    // Entry n (0-based) of "Go to &Event Handler ...": the n-th event of
    // the first selected object that has a handler; 0 when none was found.
    int GoToEventHandlerEntry(int n);
    // The property pane's event rows create and find handlers here: this
    // view and its script editor (no editor before its window exists).
    lumide::project::EventScriptPlace GetEventScriptPlace();
    // The design form's double-click (the canvas's port).
    void OnComponentDoubleClicked(Cy_Object* component) override { (void)GoToDefaultEventHandler(component); }

    // The member list's questions, answered for this view's form.
    lumide::formscript::MemberListPort& GetMemberListPort() { return m_memberListPort; }

private:
    // Offers a notification to the source editor, then to the script
    // editor; true when one claimed it (the answer in pResult).
    bool RouteEditorNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The notifications the view answers for the editor that claimed them.
    void OnEditorNotify(CLumcodeedit& editor, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Whether the style at position of the script editor is a comment's or
    // a string's.
    bool IsInCommentOrString(CLumcodeedit& editor, int position) const;

    // The view as the member list sees it (FormViewMemberList.cpp).
    class MemberListAnswers : public lumide::formscript::MemberListPort {
    public:
        explicit MemberListAnswers(CFormDesignView& view) : m_view(view) {}
        bool IsReadOnly() override { return m_view.CQDView::IsReadOnly() != FALSE; }
        lumide::formscript::MemberListSwitches Switches() override;
        CQDPlatformScriptModule* ScriptModule() override { return &m_view.ScriptModule(); }
        Cy_Object* DesignForm() override;
        CTiFDLItem* FormItem() override { return m_view.GetFDLItem(); }
        Cy_Object* ApplicationObject() override;
        Cy_XString DocumentPath() override;
        lumide::formscript::MemberApplicationScript ApplicationScript() override;
        void Output(int kind, uint32_t id, const Cy_XString& text) override { m_view.AddOutputLine(kind, id, text); }
        std::vector<Cy_Object*> LinkedFormComponents() override;
        std::vector<lumide::formscript::MemberEventHandler> EventHandlers() override;
        std::optional<std::vector<lumide::formscript::MemberCandidate>> ApplicationGlobals() override;

    private:
        CFormDesignView& m_view;
    };
    MemberListAnswers m_memberListPort{*this};
    // --- sub layouts and layout resizing (FormViewCommandsLayouts.cpp) -----------
public:
    // The canvas's sub layout tabs, made on first use (null without a
    // canvas host).
    SubLayoutTabs* GetSubLayoutTabs() override;
    // The add dialog over a new sub layout (proposed name and size given;
    // true when it wrote name, width and height) and the layout template
    // dialog of a container (true on OK). Without them both answer Cancel.
    using AddSubLayoutDialog =
        std::function<bool(CTiObject* container, _xmlNode* layout, const Cy_XString& proposed, int width, int height)>;
    void SetSubLayoutDialogs(AddSubLayoutDialog add, std::function<bool(CTiObject* container)> layoutTemplate);
    // 29518: the first selected component's sub layouts edited.
    void OnSubLayoutEdit();
    // 34782 add, 34783 copy, 34784 delete, 34785 list, 34692 fit.
    void OnSubLayoutCommand(UINT id);
    // The form's named layout the layout bar shows; null for the default.
    _xmlNode* ShownNamedLayout() const;
    // The form's list dialogs, modal over its file item: the layout list
    // (34682) and the hot key list (34672). Each writes its changes into
    // the form itself; empty, the command does nothing.
    struct ListDialogs {
        std::function<INT_PTR(CTiFDLItem* item)> layoutList;
        std::function<INT_PTR(CTiFDLItem* item)> hotKeyList;
    };
    static ListDialogs& GetListDialogs();
    void OnLayoutList();
    void OnHotKeyList();

private:
    class SubLayoutViewPort;
    // The layout resize commands' own work; each answers whether anything
    // of the document changed (recorded into the canvas's pending group).
    int AutoResizeInLayout(bool selectedOnly);
    int ResizeAllInLayout(double x, double y, bool custom);
    int ResizeSelectedInLayout(double x, double y, bool custom);
    // Asks the scale factors; false when both stay 1.
    bool AskResizeScale(double& x, double& y);
    // After a layout resize changed the document: the layout shown again.
    void ShowLayoutAgain();

    AddSubLayoutDialog m_addSubLayoutDialog;
    std::function<bool(CTiObject*)> m_subLayoutTemplateDialog;
    std::unique_ptr<SubLayoutTabsPort> m_pSubLayoutPort;
    std::unique_ptr<SubLayoutTabs> m_pSubLayoutTabs;
    // --- the format toolbar and mini toolbar (FormViewFormat.cpp) -----------------
protected:
    // 25103-25109, 25111-25116, 25127-25130: font styles, size steps,
    // alignments and border styles; 25117-25119, 25300-25305: colours;
    // 25122-25126: border widths; 25133: the position editor.
    void OnFormatCommand(UINT id);
    void OnFormatColour(UINT id);
    void OnFormatMoreColours(UINT id);
    void OnFormatBorderWidth(UINT id);
    void OnFormatPosition();
    void OnUpdateFormat(CCmdUI* pCmdUI);
    void OnUpdateFormatGallery(CCmdUI* pCmdUI);
    // The combos' execute (25101, 25102) and the selectors' choice
    // (25300-25302).
    void OnFormatComboExecute(UINT id, NMHDR* header, LRESULT* result);
    void OnFormatColourChosen(UINT id, NMHDR* header, LRESULT* result);

public:
    // Whether the format commands may act now: set up, on the design page,
    // the form overlay holding the input, something selected, writable.
    bool CanFormat() const;

    // --- the layout the canvas's edits go to (FormViewCommandsLayouts.cpp) -------
    bool ShowsNonDefaultLayout() override;
    _xmlNode* GetShownFormLayout() override;
    Cy_XString GetSubLayoutTabName() override;
    // --- the layout tab strip's owner (FormViewLayouts.cpp) -------------------------
public:
    // The Add Layout popup over a `Layout` just appended to the form: IDOK
    // with its attributes written, IDCANCEL with the element removed. Empty:
    // the IDE's popup over the active application's screens.
    using AddLayoutDialog = std::function<int(CTiObject* owner, _xmlNode* layout)>;
    void SetAddLayoutDialog(AddLayoutDialog dialog) { m_addLayoutDialog = std::move(dialog); }
    // The strip's context menu: whether Copy & Add and Delete are enabled
    // in, the command chosen out (0 none). Empty: the kit's popup bar.
    void SetLayoutMenuChooser(std::function<UINT(bool copyAndDelete)> choose) { m_chooseLayoutMenu = std::move(choose); }
    // The component toolbox pane's enable value (0, 3 or 7); empty: the
    // strip site's.
    void SetToolboxPaneEnabler(std::function<void(int value)> enable) { m_enableToolboxPane = std::move(enable); }
    // What a layout's screen id is mapped to an engine key with; null: the
    // strip site's.
    void SetScreenKeySources(lumide::wizards::ScreenKeySources* sources) { m_pScreenKeys = sources; }
    // The IDE's ends of every view's strip, one for the process, filled by
    // the frame: the screens' engine keys (null: the default engine for
    // every screen) and the component toolbox pane's enable value.
    // 34696 on the view: a layout added to the form, the strip shown for it.
    void OnAddFormLayout();
    // Undo or Redo changed the form's own layouts: the strip follows.
    void OnFormLayoutsChanged();
    // Set while a named layout is current (the design form draws it).
    int IsNamedLayoutMode() const { return m_bNamedLayoutMode; }
    lumide::wizards::LayoutStripOwner& GetLayoutStripOwner() { return m_layoutStripOwner; }
    // --- FormCtrlView: the strip as the canvas's edits see it ---
    void UpdateLayoutTab(_xmlNode* layout) override
    {
        if (m_bLayoutBarShown && m_wndLayout.GetSafeHwnd())
            m_wndLayout.UpdateLayoutTab(layout);
    }

private:
    class LayoutStripAnswers : public lumide::wizards::LayoutStripOwner {
    public:
        explicit LayoutStripAnswers(CFormDesignView& view) : m_view(view) {}
        bool CanActivateLayouts() override;
        bool IsReadOnly() override { return m_view.CQDView::IsReadOnly() != FALSE; }
        CString CaptionOf(_xmlNode* layout) override;
        bool EndSpecialEdit() override;
        void SetToolboxTool(int command) override { m_view.SetToolboxCommand(command); }
        void ResetClickMode() override;
        void EnableToolboxPane(int value) override;
        void SetCurrentLayout(_xmlNode* layout, bool isDefault) override;
        void SetNamedLayoutMode(int named) override { m_view.m_bNamedLayoutMode = named; }
        void MoveToScreen(const Cy_XString& screenId) override;
        void ApplyLayout(_xmlNode* defaultLayout, _xmlNode* named) override;
        void OnLayoutShown(bool named) override;
        void RecalcDesignLayout(int how) override;
        bool ShowsNonDefaultLayout() override { return m_view.IsNonDefaultLayoutShown(); }
        void ShowObjectProperties(int selection) override;
        int RunAddLayoutPopup(_xmlNode* layout) override;
        void RecordLayoutChange(_xmlNode* before, _xmlNode* after) override;
        void OnStripEmptied() override { m_view.ArrangeDesignPage(); }
        void DeleteLayoutTreeItems() override;
        void AddLayoutTreeItem(_xmlNode* layout) override;
        void DeleteLayoutTreeItem(_xmlNode* layout) override;
        UINT TrackContextMenu(POINT screen, bool copyAndDeleteEnabled) override;

    private:
        CFormDesignView& m_view;
    };
    // The layout manager moves the design form's components to a layout
    // (named null: the default one); false when nothing could be applied.
    bool ChangeFormLayout(_xmlNode* defaultLayout, _xmlNode* named);
    // The form item's named-layout items in the project tree: those of one
    // layout, or all of them for null.
    void DeleteNamedLayoutItems(_xmlNode* layout);

    LayoutStripAnswers m_layoutStripOwner{*this};
    AddLayoutDialog m_addLayoutDialog;
    std::function<UINT(bool)> m_chooseLayoutMenu;
    std::function<void(int)> m_enableToolboxPane;
    lumide::wizards::ScreenKeySources* m_pScreenKeys = nullptr;
    int m_bNamedLayoutMode = 0;
    // --- datasets bound and dropped (FormViewClipboardDrops.cpp) ---------------------------
public:
    // The drop popup of a dataset (or one of its columns) dropped onto a
    // component: a grid is bound at once; a component with an inner
    // dataset property offers both bindings in a popup; any other opens
    // the bind item editor (in create mode with Ctrl held). Also for the
    // design form's own dataset drops (empty column). True: handled here.
    bool ShowDropMenu(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column, bool ctrl) override;

protected:
    // 42001 + n, 46001 + n: the bind item editor for entry n of the
    // datasets (bind or create mode); 44001 + n: the inner binding.
    void OnBindDatasetCommand(UINT id);
    void OnBindInnerDatasetCommand(UINT id);
    // Tracks the drop popup with its commands sent to the view; the
    // command chosen or 0.
    virtual UINT TrackDropMenu(HMENU menu, int x, int y);
    // The first selected component, or the design form itself.
    Cy_Object* BindCommandTarget() const;

public:
    // The drop target's calls (points in the view's client coordinates):
    // a dataset of this form or of the global variables moves, one of a
    // service copies; a drop onto a component that takes a dataset binds
    // it through the drop popup. A read-only form takes nothing.
    DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    void OnDragLeave();
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);

protected:
    // What a drag carries, as the drop code reads it.
    struct DraggedDataset {
        CTiObject* item = nullptr;         // the dragged tree item's object
        CTiObject* datasetItem = nullptr;  // its dataset item (a column's parent)
        Cy_Object* dataset = nullptr;      // a form or global dataset's engine object
        bool service = false;              // a dataset of a service
        bool column = false;
    };
    DraggedDataset ReadDraggedDataset(COleDataObject* data) const;
    // The drag state of the invisible-object overlay cleared and redrawn.
    void ClearDropFeedback();

    // --- components dropped from the toolbox (FormViewToolboxDrops.cpp) ---------------------
public:
    // The toolbox item a drag carries (its command, 21001 + the class's
    // index in the component list); 0 for a drag of anything else.
    static UINT ToolboxItemOf(COleDataObject* data);
    // Whether the design page would place that item's component now.
    bool TakesToolboxItem(UINT command);
    // The item's component placed where it is dropped (a point of the
    // view's client area) with its class's default size and next free id,
    // selected, one undo step: as its tool and a click there would.
    BOOL DropToolboxItem(UINT command, CPoint point);
    // A double-clicked toolbox item: its component dropped at the centre
    // of the form's part in sight.
    void InsertComponent(UINT commandId) override;
    UINT GetInsertionTool() const override { return UINT(m_nToolboxCommand); }
    bool IsEditingOtherLayout() const override;

    // --- the toolbox showing the current tool (FormViewCommands.cpp) --------------------------
private:
    // The first toolbox group holding the tool gets it selected, so the
    // toolbox shows "Select" again once a placed component has ended its
    // tool.
    void ShowToolInToolbox(UINT id);

    // --- the frame's Copy, Cut and Paste (FormViewClipboard.cpp) -------------------------------
protected:
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);

    // --- Select All's state: always offered (FormViewCommands.cpp) -----------------------------
protected:
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
};


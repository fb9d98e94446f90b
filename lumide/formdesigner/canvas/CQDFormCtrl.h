// CQDFormCtrl: the design canvas host, the dialog that fills the design tab
// of a form view. It holds the window of the design-time form object, the
// docked pane of the form's invisible objects (pane 3913) and the layout
// tab control; it owns the form document the design tab edits, a snapshot
// copy of it and the pending undo group. It keeps the design area's scroll
// bars, the zoom keys, the wheel, the insert cursor and the IDE's design
// options in step with the form object.
//
// Its files: FormCtrlHost.cpp (construction, the dialog and its pane, the
// design options, destruction, the mini toolbar), FormCtrlInput.cpp (keys,
// zoom, sizes, scroll ranges, the wheel, cursors, the background),
// FormCtrlLoad.cpp (loading a form, themes, styles, the widget background,
// reloading and snapshots), FormCtrlTree.cpp (the project items of the
// form's objects and bind items kept in step with its XML), FormCtrlModes.cpp
// (the design modes), FormCtrlBinds.cpp (bind marks and datasets bound),
// FormCtrlProperties.cpp and FormCtrlPositions.cpp (the property pane's and
// the surface's edits), FormCtrlUndo.cpp, FormCtrlComponents.cpp and
// FormCtrlSelection.cpp (undo, components created and deleted, selection by
// ids), ContentsEditors.cpp, CanvasContextMenu.cpp and ComponentCommands.cpp.
// The document rules it applies live below it (edits/, layouts/,
// bindings/), told of every change through FormEditRecorder. What the
// canvas needs of its view comes through FormCtrlView (and FormCtrlPageView
// of a view with pages), what it needs of the IDE's frame through the
// sites it is made with (lumide/core/CanvasSites.h).
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/core/BindingSite.h"
#include "lumide/core/CanvasSites.h"
#include "lumide/core/ContentsEditorSite.h"
#include "lumide/core/DesignFormSites.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/FormCtrlPorts.h"
#include "lumide/formdesigner/invisible/InvisibleObjectOwner.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controls/CScrollBar.h"
#include "lumuikit/docking/CXTPDockingPaneManager.h"

#include <array>
#include <memory>
#include <vector>

class CBarInvisibleObject;
class CQDPIDFormBase;
class CTiFDLItem;
class CTiObject;
class CTiPropGridItem;
class CTiTreeCtrl;
class CTiUndoItem;
class Cy_Object;
struct _xmlNode;
class CXTPPopupBar;
class Cy_XStrArray;
class CMenu;

// The canvas's ids.
enum : UINT {
    QDFORMCTRL_DIALOG = 151,
    QDFORMCTRL_HRULER = 1104,
    QDFORMCTRL_VRULER = 1079,
    QDFORMCTRL_DESIGNFORM = 1080,
    QDFORMCTRL_HSCROLLBAR = 1081,
    QDFORMCTRL_VSCROLLBAR = 1082,
    QDFORMCTRL_LAYOUTTAB = 2128,
    QDFORMCTRL_INVISIBLEPANE = 3913,
    QDFORMCTRL_INVISIBLEDIALOG = 299,
    QDFORMCTRL_CONTEXTBAR = 498,
    QDFORMCTRL_FORMATBUTTON = 25133,
};

class CQDFormCtrl : public CQDResizeDialog, public InvisibleObjectOwner {
    LUM_DECLARE_DYNAMIC(CQDFormCtrl)
public:
    // The pane layout shared by every canvas.
    static constexpr const char16_t* kInvisiblePaneLayout = u"InvisObjLayout";
    static constexpr COLORREF kBackground = RGB(225, 225, 225);
    static constexpr int kMinZoom = 20;
    static constexpr int kMaxZoom = 400;
    static constexpr int kZoomStep = 10;
    static constexpr int kDesignAreaSize = 12800;
    // The toolbox's pointer; commands above it place a component class.
    static constexpr int kPointerTool = 21000;

    // A canvas made without sites gets their answers of none; the form
    // view passes its own.
    explicit CQDFormCtrl(CWnd* pParentWnd = nullptr);
    CQDFormCtrl(CWnd* pParentWnd, const lumide::CanvasSites& sites);
    CQDFormCtrl(CWnd* pParentWnd, lumide::BindingSite& bindingSite, lumide::ContentsEditorSite& contentsSite,
                const lumide::CanvasSites& sites = {}, const lumide::DesignFormSites& designFormSites = {});
    ~CQDFormCtrl() override;

    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- loading (FormCtrlLoad.cpp) -------------------------------------------
    // 1 when the form is on the surface, 0 otherwise.
    int LoadForm(CTiFDLItem* item, CTiObject* application);
    int ClearForm();
    int ApplyTheme(const Cy_XString& screenName, int redraw);
    int ApplyStyles(int redraw);
    int SetApplication(CTiObject* application);
    // 1 when the form is a widget of the application; out its background.
    int GetWidgetBackground(const Cy_XString& applicationPath, const Cy_XString& formPath, Cy_XString& out);
    // The snapshot is the document's text; RestoreSnapshot parses it back
    // into the document. The second form takes the text as a save has just
    // serialised it.
    int TakeSnapshot();
    int TakeSnapshot(const Cy_XString& documentText);
    int RestoreSnapshot();

    // --- the host (FormCtrlHost.cpp) --------------------------------------------
    void ApplyDesignOptions();
    CWnd* GetDesignFormWnd() const;
    int AlignSelected(uint32_t flags);
    BOOL IsInvisiblePaneFloating() const;
    void CloseInvisiblePane();
    void ShowInvisiblePane();
    void SaveInvisiblePaneLayout();
    // The format button is on the mini toolbar exactly when commandFlag is
    // set; then tracks it (with the popup when one is given). 0 without
    // the main frame's mini toolbar 498.
    virtual int ShowMiniToolbar(int x, int y, CXTPPopupBar* pPopup, int commandFlag);
    void SetReadOnly(int flag);
    int IsReadOnly() const;

    // --- input (FormCtrlInput.cpp) ------------------------------------------------
    // The design area's size on the form window's scroll bars.
    void SetScrollRanges(int width, int height);
    // The scroll bar shown beside the form window (SB_HORZ below it,
    // SB_VERT at its right); its numbers are the form window's bar's.
    CScrollBar& FormScrollBar(int bar) { return bar == SB_VERT ? m_wndVertBar : m_wndHorzBar; }
    // The zoom one step up (direction > 0) or down, within 20 to 400.
    void StepZoom(int direction);
    // The cursor while the toolbox command's class is placed; null without
    // its image. The caller destroys it.
    HCURSOR GetInsertCursor();

    // --- the project items of the form (FormCtrlTree.cpp) -----------------------
    // Removes the first bind item of the id (compared exactly; no id and an
    // empty one are alike), recording the removal, and its project item: 1,
    // or 0 when there is none.
    int RemoveBindItem(const Cy_XString& id);
    BOOL HasBindItem(const Cy_XString& id) const;
    // The first of item0, item1, ... that no bind item has.
    void MakeNewBindItemID(Cy_XString& out) const;
    // Records the InitValue element of the object and of every form nested
    // in it (outer first), as deleted.
    void RecordInitValues(Cy_Object* object);
    // Points the project item at the element and, all the way down, the
    // items of a container's children at their child elements (ids
    // compared without case): 0 without item, tree or element, or for a
    // form that is no container; 1 otherwise.
    int RebindChildNodes(CTiObject* object, _xmlNode* element);
    // The child's place among the parent's element children, or -1.
    static int GetChildIndex(_xmlNode* parent, _xmlNode* child);
    // The project item of an object new on the form under its parent's
    // folder, and the object listed in the property pane.
    void AddObjectTreeItem(Cy_Object* object, _xmlNode* element);

    // --- InvisibleObjectOwner ---------------------------------------------------
    CWnd* GetCanvasWnd() override { return this; }
    CQDPIDFormBase* GetDesignForm() override { return m_pDesignForm.Get(); }
    HCURSOR GetInsertCursor(const char* className) override;
    BOOL FilterKey(MSG* msg) override { return PreTranslateMessage(msg); }
    int FilterInputWhileDatasetEditing(HWND window, unsigned message) override;
    CImageList* GetImageList(int index) override;
    // The frame's panes, through the shell site.
    HWND GetDatasetPane() override { return m_sites.shell.DatasetPane(); }
    HWND GetQueryPane() override { return m_sites.shell.QueryPane(); }
    void RefreshDatasetPane(int show, int clear) override { m_sites.shell.RefreshDatasetPane(show, clear); }

    void SetView(FormCtrlView* view) { m_pView = view; }
    FormCtrlView* GetView() const { return m_pView; }
    CXTPDockingPaneManager& GetPaneManager() { return m_paneManager; }
    CBarInvisibleObject* GetInvisiblePane() const { return m_pInvisiblePane; }
    Cy_XmlDoc* GetFormDoc() const { return m_pFormDoc.Get(); }
    CTiFDLItem* GetFDLItem() const { return m_pFDLItem; }
    CTiObject* GetADLItem() const { return m_pADLItem; }
    CTiUndoItem* GetPendingUndo() const { return m_pUndoItem; }
    // The main selected component's place in the frame's position panes
    // (after an Undo or a Redo moved it); nothing without a selection.
    void ShowMainSelectionPlace();
    CQdSubTabCtrl& GetLayoutTab() { return m_wndLayoutTab; }
    // Left, top, width, height, right, bottom: 1 pixels, 0 percent.
    const std::array<int32_t, 6>& GetPositionUnits() const { return m_positionUnits; }
    int IsInvisiblePaneClosed() const { return m_bInvisiblePaneClosed; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}

    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // 2226: the surface scrolled itself; its positions go to the bars.
    LRESULT OnCanvasScrollChanged(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    void OnShowInvisiblePane();
    // The form's news of its invisible objects (a new form, one added, one
    // removed) goes on to the pane that lists them.
    template <UINT Message>
    LRESULT OnToInvisiblePane(WPARAM wParam, LPARAM lParam)
    {
        return ForwardToInvisiblePane(Message, wParam, lParam);
    }
    LRESULT ForwardToInvisiblePane(UINT message, WPARAM wParam, LPARAM lParam);
    // An invisible object's id changed: its entry in the pane follows.
    LRESULT OnInvObjectIdChanged(WPARAM wParam, LPARAM lParam);
    // 2028: the component double-clicked goes to the owning view; 0.
    LRESULT OnComponentDoubleClicked(WPARAM wParam, LPARAM lParam);

    LUM_DECLARE_MESSAGE_MAP()

private:
    HWND FormWindow() const;
    // The docked pane laid out, the form window and its two scroll bars
    // fitted into the rectangle it leaves and both scroll positions kept
    // inside their ranges.
    void FitFormWindow();
    // The bar controls made to show the form window's bar numbers (hidden
    // without a form window).
    void ShowScrollBars();
    // A request of a bar control passed to the form window as one of its
    // own bar's.
    void PassScroll(int bar, UINT code, UINT position);
    // Destruction's part that needs the form: the pane layout and the guide
    // lines stored, the form's class forgotten, the form let go.
    void ReleaseForm();
    // The form's engine global of a screen (the default for the empty name).
    Cy_PlatformGlobal* PlatformGlobal(const Cy_XString& screenName) const;
    Cy_XString FormFilePath() const;
    void StoreGuideLines();
    void ForgetFormClass(Cy_PlatformGlobal* global);
    // ApplyTheme's and ApplyStyles's shared tail: the style sheets built,
    // every component refreshed, the form redrawn on request.
    void BuildFormStyles(bool withForm, int last);
    void RefreshFormStyles(int redraw);
    void ReadPositionUnits();
    void LoadDefaultLayout();
    _xmlNode* BindElement() const;
    void RecordInitValuesAt(Cy_Object* object, int depth);
    int RebindChildNodesAt(CTiObject* object, _xmlNode* element, int depth);
    void DeleteProjectItem(CTiTreeCtrl* tree, HTREEITEM item);

    CXTPDockingPaneManager m_paneManager;
    CBarInvisibleObject* m_pInvisiblePane = nullptr;
    Cy_ObjectPtrT<CQDPIDFormBase> m_pDesignForm;
    Cy_ObjectPtrT<Cy_XmlDoc> m_pFormDoc;
    Cy_XString m_snapshotText;
    CTiFDLItem* m_pFDLItem = nullptr;
    CTiObject* m_pADLItem = nullptr;
    CTiUndoItem* m_pUndoItem = nullptr;
    CTiObject* m_pLayoutOwnerItem = nullptr;
    CQdSubTabCtrl m_wndLayoutTab;
    int32_t m_nLayoutOffsetX = 0;
    int32_t m_nLayoutOffsetY = 0;
    int32_t m_nPrevLayoutTab = 0;
    int32_t m_bInvisiblePaneClosed = 0;
    std::array<int32_t, 6> m_positionUnits{0, 1, 0, 1, 0, 1};
    int32_t m_bPasteSpecial = 0;
    FormCtrlView* m_pView = nullptr;
    // The insert cursor shown now, made by the canvas.
    HCURSOR m_hInsertCursor = nullptr;
    // Windows here draw no bars of their own: the form window's are shown
    // by these two controls of the canvas host.
    CScrollBar m_wndHorzBar;
    CScrollBar m_wndVertBar;

public:
    // --- design modes (FormCtrlModes.cpp) ------------------------------------------
    // One overlay of the design form holds the input at a time; the form
    // overlay (plain selection) holds it while no mode runs. Each Begin
    // toggles its mode: it starts the mode while the form overlay has the
    // input and ends it while the mode's overlay has it. Every operation
    // does nothing and answers 0 without a design form.
    int CanEditTabOrder();
    int BeginTabOrderEdit();
    // The numbers written to "taborder", then the form overlay takes the
    // input back; 0 without the overlay.
    int CompleteTabOrderEdit();
    int CancelTabOrderEdit();
    int EnlargeTabOrderMarks();
    int ShrinkTabOrderMarks();
    int ToggleTabOrderView();
    int IsTabOrderViewShown();
    int ToggleLockControls();
    int BeginTransformEdit();
    int CompleteTransformEdit();
    int CancelTransformEdit();
    // Inverts the vertical and the horizontal flip where asked.
    int FlipTransform(int vertical, int horizontal);
    int ResetTransform();
    int CenterTransformOrigin();
    int RotateTransform(int degrees);
    int ScaleTransform(double x, double y);
    int BeginGraphicPathEdit();
    // Kinds 1 (complete) to 12 of the graphic-path popup; 1 when it acted.
    int ExecuteGraphicPathCommand(int kind);
    // The kind of a graphic-path popup command (29501 to 29517); 0 for the
    // ids that do nothing and for any other.
    static int GraphicPathCommandKind(UINT id);
    int BeginResizeEdit();
    int CompleteResizeEdit();
    int CancelResizeEdit();
    int IsSubEditing();
    int SaveSubEdit();
    int CompleteSubEdit();
    int CancelSubEdit();
    // Puts the sub-edit bar on top of the sub-edited container, as wide as
    // it, clipped to the design area right of and below the rulers.
    int PlaceSubEditBar();
    // Every selection mark re-reads its component's rectangle.
    int UpdateTrackers();
    // Ends whatever mode runs, asking the user where an edit would be
    // lost; keepSubEdit 1 leaves sub-layout editing running. 0 when the
    // user cancelled (or without a design form), else 1.
    int EndPendingEdits(int keepSubEdit);
    // The project object of the container being sub-edited, and the bar
    // shown over it (the layout tab control unless another is set).
    void SetSubEditItem(CTiObject* item) { m_pSubEditItem = item; }
    CTiObject* GetSubEditItem() const { return m_pSubEditItem; }
    void SetSubEditBar(CWnd* bar) { m_pSubEditBar = bar; }
    CWnd* GetSubEditBar() { return m_pSubEditBar ? m_pSubEditBar : &m_wndLayoutTab; }
    // Who hears of the layout tab control's picks, placements and right
    // clicks (not owned; null: nobody).
    void SetLayoutTabs(FormCtrlLayoutTabs* handler) { m_pLayoutTabs = handler; }
    FormCtrlLayoutTabs* GetLayoutTabs() const { return m_pLayoutTabs; }

protected:
    LRESULT OnLayoutTabChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPlaceLayoutTabs(WPARAM wParam, LPARAM lParam);
    // A right-button release on the layout tab control goes to its
    // handler: TRUE when it took it.
    BOOL RouteLayoutTabClick(MSG* pMsg);

private:
    // The user's answer to "Save changes?": IDYES, IDNO or IDCANCEL.
    int AskSaveChanges();
    // Completes (answer IDYES) or cancels a mode as the user answered; 0
    // for IDCANCEL.
    int EndModeAsAnswered(int answer, int (CQDFormCtrl::*complete)(), int (CQDFormCtrl::*cancel)());

    CTiObject* m_pSubEditItem = nullptr;
    CWnd* m_pSubEditBar = nullptr;
    FormCtrlLayoutTabs* m_pLayoutTabs = nullptr;

public:
    // --- property, position and layout edits (FormCtrlProperties.cpp,
    // FormCtrlPositions.cpp) ------------------------------------------------------
    // The pending group itself, for the code that closes it.
    CTiUndoItem*& PendingUndoSlot() { return m_pUndoItem; }
    // Message 3024: the row's value applied to every selected item; 0, or
    // -1 when it failed for one, without row, form or selection, or when
    // the user cancelled.
    LRESULT OnPropertyValueChanged(WPARAM wParam, LPARAM lParam);
    // The row's value applied to one item: 1, or 0 when refused. Its roads,
    // in this order:
    //   1. a property that holds objects (a sub-object, an object array,
    //      items): its writer puts the objects' state into the element;
    //   2. an emptied plain value: a reset to the class's default;
    //   3. the value to set: the object a reference row's choice carries,
    //      or the component's own inner dataset;
    //   4. a URL on a container: its contents and layouts go first;
    //   5. what the follow-ups compare with noted, the style in effect made
    //      the component's own, a coordinate's pairs of the other model set;
    //   6. the value set on the item, a style part's records kept against
    //      the element's text from before;
    //   7. the follow-ups: an inner dataset's columns, bind items of a
    //      renamed dataset or component, the query pane, a rename on the
    //      surface and in the invisible-object pane, a calendar's edges, the
    //      enclosing form's layout after "visible", the bind marks.
    int ApplyPropertyEdit(CTiObject* item, CTiPropGridItem* row);
    // Message 2025 of the design form: the selection's place shown.
    LRESULT OnSelectionPositionChanged(WPARAM wParam, LPARAM lParam);
    // The invisible-object pane's selection, told on to the main frame
    // (the animation editor hears it there).
    LRESULT OnInvSelectionChanged(WPARAM wParam, LPARAM lParam);
    // The position of the sub-edited container written to its element.
    void CommitSubEditPosition();
    LRESULT OnSubEditPositionChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubEditEnded(WPARAM wParam, LPARAM lParam);
    // Message 2125: a property of the selection changed on the canvas.
    LRESULT OnUpdatePropertyMessage(WPARAM wParam, LPARAM lParam);
    int OnUpdateProperty(const Cy_XString& name);
    // Message 2326: 1 when the form has a Layout of the name (a char16_t
    // text or a Cy_XString, as the sender's flag says), else 0.
    LRESULT OnIsLayoutNameUsed(WPARAM wParam, LPARAM lParam);

private:
    // ApplyPropertyEdit's roads over one item's edit.
    struct PropertyEdit;
    int WriteObjectValuedEdit(PropertyEdit& edit);
    // 1 when the emptied value was reset, -1 when the edit is no reset.
    int ResetEmptiedValue(PropertyEdit& edit);
    void ChooseNewValue(PropertyEdit& edit);
    void ClearContainerForUrl(PropertyEdit& edit);
    void NoteBeforeEdit(PropertyEdit& edit);
    bool SetEditedValue(PropertyEdit& edit);
    void FollowPropertyEdit(PropertyEdit& edit);
    void FollowRename(PropertyEdit& edit);
    void FollowCalendarType(PropertyEdit& edit);
    // The selection's place in the frame's position panes.
    void ShowSelectionPlace(CTiObject* item);
public:
    // --- undo and component edits (FormCtrlUndo.cpp, FormCtrlComponents.cpp)
    // Pushes the pending group (2127): onto the sub-edit list while the
    // sub-edit overlay is active, else onto the main list. 0, or -1 when
    // there is nothing to push or no view to hold it.
    int CommitUndoGroup();
    // Applies record index of the group to the design form and the form
    // definition: undo 1, redo 0. A record whose object is gone does
    // nothing.
    void ApplyUndoRecord(CTiUndoItem& group, int index, int undo);
    // The Delete command: the invisible side deletes its selected objects,
    // else the design form its selected components.
    int DeleteSelection();
    // 1 when the name is taken where the object would bear it.
    int IsIdInUse(Cy_Object* object, const Cy_XString& name);
    // The user property name added (an empty attribute) or removed from the
    // component's element, recorded and committed.
    int OnUserPropertyAdded(CTiObject* item, const Cy_XString& name);
    int OnUserPropertyRemoved(CTiObject* item, const Cy_XString& name);

    // --- selection by dotted ids (FormCtrlSelection.cpp) ----------------------
    // Appends the dotted ids of the selected invisible objects (invisible
    // set) or components (the form left out): the array's count.
    int GetSelectionIds(Cy_XStrArray& ids, int invisible);
    // Makes the objects of the ids the selection: the number of ids, or -1
    // without design form, pane or form item. The form's own id selects
    // the form alone; no ids select the form.
    int SelectByIds(const Cy_XStrArray& ids, int invisible);
    // Select All on the side that has the focus: 1 when something was done.
    int SelectAll();
    // Whether the invisible-object side has the keyboard focus.
    int IsInvObjectFocused();

protected:
    // 3026: 0 while the invisible-object side has the focus, else -1.
    LRESULT OnAskInvObjectFocus(WPARAM, LPARAM);
    LRESULT OnUndoPointMsg(WPARAM, LPARAM);
    LRESULT OnSubEditFinished(WPARAM noPush, LPARAM skip);
    LRESULT OnSubEditCanceled(WPARAM, LPARAM);
    LRESULT OnComponentCreated(WPARAM object, LPARAM source);
    LRESULT OnComponentDeleted(WPARAM object, LPARAM treeItem);
    LRESULT OnInvObjectCreated(WPARAM object, LPARAM source);
    LRESULT OnInvObjectDeleted(WPARAM object, LPARAM);
    LRESULT OnZOrderChanged(WPARAM object, LPARAM type);
    // 2325 from the property pane: 1 when the value of the id row (a
    // CTiPropGridItem) is taken beside the object.
    LRESULT OnIsIdUsed(WPARAM object, LPARAM row);
    // 2126: a property of the selected invisible objects changed on the
    // surface; its value goes to their elements, recorded. -1 for no name.
    LRESULT OnInvObjectPropertyChanged(WPARAM name, LPARAM);

private:
    // A recorded element put back by undo or redo: the creation handler
    // inserts this copy at its sequence instead of writing a new element.
    struct ReplayedElement {
        _xmlNode* element = nullptr;
        int sequence = -1;
    };
    CTiUndoItemList* ActiveUndoList();
    // The project item of a record's path; the form's own for its id.
    CTiObject* ItemAtPath(const Cy_XString& path) const;
    void ApplyDesignRecord(CTiUndoItem& group, int index, int undo);
    void ReplaceLayoutRecord(CTiUndoItem& group, int index, int undo);
    void RestoreInitValueRecord(CTiUndoItem& group, int index, int undo);
    void ReplayBindRecord(CTiUndoItem& group, int index, int insert);
    // The engine component moved among its siblings to its element's place.
    static void PlaceCanvasAsElement(Cy_Object* object, _xmlNode* element);
    ReplayedElement m_replay;

    // --- the clipboard's flag, bind marks and the bind popup (FormCtrlBinds.cpp)
public:
    // The one-shot paste-special flag: set by Paste Special, cleared by the
    // paste that shows the dialog.
    int32_t& PasteSpecialFlag() { return m_bPasteSpecial; }
    // 2129: the popup of a component's bind mark of the kind (1 dataset,
    // 2 effect, 3 gesture set) at the cursor; 0 when shown, -1 otherwise.
    int ShowBindInfoMenu(Cy_Object* component, int kind);
    // The entries of the last popup, in order.
    const std::vector<lumide::formbindings::BindInfoEntry>& BindInfoEntries() const { return m_bindInfoEntries; }

protected:
    // Tracks the popup's menu with its commands sent to owner; the command
    // chosen or 0.
    virtual UINT TrackBindInfoMenu(CMenu& menu, int x, int y, CWnd* owner);
    // 3025: the invisible pane told, the bind marks recomputed, the view
    // told; the view's answer, -1 without a view window.
    LRESULT OnFormLoaded(WPARAM wParam, LPARAM lParam);
    LRESULT OnBindInfoClicked(WPARAM component, LPARAM kind);

private:
    std::vector<lumide::formbindings::BindInfoEntry> m_bindInfoEntries;
    // --- undo replay, continued (FormCtrlUndo.cpp) ------------------------
private:
    // The project tree item of a bind item put back into the document.
    void AddBindTreeItemFor(_xmlNode* entry);
    // A component's contents or whole element, and an invisible object's
    // whole element, from the recorded copy.
    void ReplaceComponentRecord(CTiUndoItem& group, int index, int undo);
    void ReloadInvObjectRecord(CTiUndoItem& group, int index, int undo);
    // A component re-sized after its layout entry changed (outside sub-edit
    // mode, in an enclosing form, which goes back to its default layout),
    // or a url's container after its contents went or came back (its
    // enclosing form back on the default layout when an element was
    // restored).
    void ResizeAfterLayoutRecord(const Cy_XString& path, int action, bool restored);
    // A row, column or value record of a dataset's contents (areas 22 to
    // 26, the part of the contents they concern).
    void ApplyDatasetRecord(CTiUndoItem& group, int index, int undo);

    // --- containers' children, step placement, selection lifting, order
    // undone (FormCtrlComponents.cpp, FormCtrlSelection.cpp,
    // FormCtrlUndo.cpp) --------------------------------------------------
public:
    // Gives every component inside a container new on the form (a Div, a
    // popup Div or a tab page whose contents come from no url, a tab) its
    // element, when the container's element lacks one, and its project
    // item; nested containers the same, all the way down.
    void WriteContainerChildren(Cy_Object* container);
    // Reduces the selection to direct children of the container (null: the
    // form): a selected component deeper inside gives way to its ancestor
    // that is a direct child, selected once.
    void LiftSelectionToChildren(CTiObject* container);

private:
    void WriteContainerChildrenAt(Cy_Object* container, int depth);
    // The element of a component new from the toolbox, last under parent:
    // its text, tab order and position type set first, a grid's Formats
    // and a tab's Tabpages child made.
    _xmlNode* WriteNewComponentElement(Cy_Object* object, _xmlNode* parent);
    // A component of the form (or of a Div) dropped to the right of the
    // first step page moves onto the page it was dropped on.
    void PlaceOnStepPage(Cy_Object* object);
    // Undo of an order change that knows the place the component left:
    // its element back at that place among its siblings, its canvas in
    // the same order.
    void MoveBackInOrder(const Cy_XString& path, int place);
    // --- datasets bound to components (FormCtrlBinds.cpp) -----------------------------
public:
    // The dispatcher and its ways over the design form (DatasetBinding.h),
    // recorded into the pending group: 0 when done, -1 otherwise.
    int BindDatasetToComponent(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column);
    int BindInnerDataset(Cy_Object* component, Cy_Object* dataset);
    int OpenBindItemEditor(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column, bool createMode,
                           int x, int y);
    int ListDatasets(lumide::formbindings::NamedObjects& out, bool withGlobals);
    int ListBindableObjects(lumide::formbindings::NamedObjects& out, Cy_Object* object, const Cy_XString& prefix);

    // The layouts' references "@old" to a dataset rewritten to "@new"
    // (mode 0) or only looked for (mode 1) over the object and its
    // children: 1 when one was found.
    int RewriteDatasetReferences(int mode, Cy_Object* object, const Cy_XString& oldId, const Cy_XString& newId);
    // A dataset of a service copied into the form as an invisible
    // "Dataset" (under the design form's next free id when its id is
    // taken): its project object, or null.
    CTiObject* CopyServiceDataset(CTiObject* datasetItem);

protected:
    // 2039: a dataset dropped onto a component inside the design form.
    LRESULT OnDatasetDropped(WPARAM component, LPARAM dataset);
    // 2040 and 2041: an animation or a gesture set dropped from the
    // invisible-object pane onto a component: the component's trigger
    // style ("style.<trigger>") or "bindgestureset" names it, one undo
    // group. 1 on a read-only form, -1 when something is missing.
    LRESULT OnAnimationDropped(WPARAM component, LPARAM animation);
    LRESULT OnGestureSetDropped(WPARAM component, LPARAM gestureSet);
    // --- the context menu and the components' own commands (CanvasContextMenu.cpp,
    // ComponentCommands.cpp) ------------------------------------------------------
public:
    // The main selected component's commands, after a separator: 56000 +
    // id, those it reports invalid disabled, and a Tab's page commands
    // disabled while a named layout is shown. The number of items added.
    int AppendComponentCommands(HMENU menu);
    // 2128: the popup of the type shown at the cursor (flag set) or by the
    // selection: 0, or -1 when no menu was shown.
    int ShowCanvasContextMenu(int type, int flag);
    // The popup ShowCanvasContextMenu would show for the type, which the
    // caller destroys; null when it would show none.
    HMENU BuildCanvasContextMenu(int type);
    // Where a menu opened from the keyboard goes: the centre of the first
    // selected object (the form when none), kept right of and below the
    // rulers; in screen coordinates.
    POINT KeyboardContextMenuPoint();

protected:
    LRESULT OnPopupMenuRequest(WPARAM type, LPARAM flag);
    // Tracks the popup bar at the screen point with its commands sent to
    // owner.
    virtual void TrackCanvasPopup(CXTPPopupBar* bar, int x, int y, CWnd* owner);

private:
    bool IsNamedLayoutShown() const;
    void AppendSelectionEntries(HMENU menu, bool& refused);

    // --- contents editors (ContentsEditors.cpp) ---------------------------
public:
    // The editor of the component's contents (found by name when null),
    // or its linked form's question: 1 when the request was handled, 0
    // otherwise. A property name asks for that inner-dataset property.
    int OpenContentsEditor(const Cy_XString& name, Cy_Object* component, const Cy_XString& property);

protected:
    // 2038: an invisible object double-clicked opens what edits it; 0.
    LRESULT OnInvObjectDoubleClicked(WPARAM object, LPARAM);
    // --- project drops onto the invisible-object pane (FormCtrlBinds.cpp) ---------
public:
    // The project explorer's tree through the binding site; null while no
    // project is open.
    const lumide::project::CQDTreeModel* GetProjectTree() override;
    bool IsFormDesignView() override;
    // The dropped service dataset copied into the form (CopyServiceDataset):
    // the dataset object made, or null.
    Cy_Object* CreateDropDataset(CTiObject* entry) override;
    // The dataset contents editor over the component's inner dataset (the
    // property of type 107 named), its result taken as InnerDatasets.h
    // tells: 1 when the editor was shown, 0 otherwise.
    int EditInnerDataset(Cy_Object* component, const Cy_XString& property);
    // What binding, the contents editors and the rest of the canvas need
    // of the frame, given at construction.
    lumide::BindingSite& GetBindingSite() { return m_bindingSite; }
    lumide::ContentsEditorSite& GetContentsEditorSite() { return m_contentsSite; }
    const lumide::CanvasSites& GetCanvasSites() const { return m_sites; }
    // The sites of the design form the canvas makes.
    const lumide::DesignFormSites& GetDesignFormSites() const { return m_designFormSites; }

private:
    lumide::BindingSite& m_bindingSite;
    lumide::ContentsEditorSite& m_contentsSite;
    const lumide::CanvasSites m_sites;
    const lumide::DesignFormSites m_designFormSites;

    // --- composite components made on the form (FormCtrlComponents.cpp) ---------
protected:
    // A composite just written: its form re-sized (and the composite
    // itself when it was made from an element), its container laid out
    // again.
    void FitComposite(Cy_Object* composite, bool fromElement);

    // --- dataset contents and renames undone (FormCtrlUndo.cpp,
    // FormCtrlBinds.cpp) ---------------------------------------------------------
public:
    // A dataset renamed on the surface: the bind items naming it and the
    // layouts' references "@old" follow, recorded in the pending group.
    void FollowDatasetRename(const Cy_XString& oldId, const Cy_XString& newId);

private:
    // The element of the component a contents record names (the form's
    // own name names the form); null when none.
    _xmlNode* ContentsOwnerOf(const Cy_XString& path) const;
};


// CBarProperty: the property pane (docking pane 3902, dialog 134). A thin
// owner around the property grid: it decides in which mode the grid shows
// what the user works on (properties, initial values, events, binds) and
// in which sort, keeps the object list above the grid (combo 1021) and the
// pane's toolbar (0xE800 from table 143) between them. The modes, sorts,
// their enable tests, the object list and the keys are in
// PropertyModes.cpp; the neighbours are reached through PropertyPaneHost.
#pragma once

#include "lumdesignkit/controls/lists/CTiProjectCombo.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumide/controls/pane/QDPane.h"
#include "lumide/project/pane/PropertyPaneHost.h"
#include "lummfc/ole/COleDropTarget.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <string>

class CCmdUI;
class CXTPPropertyGridInplaceButton;
class CXTPPropertyGridItemConstraints;
class CLumcodeedit;
class CXTPControlComboBox;
class CTiObject;
class Cy_Object;
class Cy_Variant;

namespace lumide::project {

inline constexpr UINT kBarPropertyDialogId = 134;
inline constexpr UINT kPropertyPaneId = 3902;
inline constexpr int kPropertyGridId = 1020;
inline constexpr int kObjectListId = 1021;
inline constexpr int kPropertyCornerId = 1022;
inline constexpr UINT kPropertyToolBarId = 0xE800;
inline constexpr UINT kPropertyToolBarResource = 143;
inline constexpr UINT kPseudoListId = 33219;
// The pane's own messages: the contents and effect editors of a row.
inline constexpr UINT kMsgEditContents = 0x405;
inline constexpr UINT kMsgEditEffect = 0x406;

// The toolbar's commands.
inline constexpr UINT kSortCategorizedCommand = 32876;
inline constexpr UINT kSortAlphabeticalCommand = 32875;
inline constexpr UINT kPropertiesModeCommand = 32878;
inline constexpr UINT kInitialValuesModeCommand = 34565;
inline constexpr UINT kEventsModeCommand = 32877;
inline constexpr UINT kBindsModeCommand = 34561;

// The grid's modes (2 is never used).
enum PropertyMode : int {
    kModeProperties = 0,
    kModeEvents = 1,
    kModeBinds = 3,
    kModeInitialValues = 4,
};

}  // namespace lumide::project

class CBarProperty : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarProperty)
public:
    using PropertyPaneHost = lumide::project::PropertyPaneHost;

    explicit CBarProperty(CWnd* pParentWnd);
    ~CBarProperty() override;

    // The pane's neighbours (may be null; not owned).
    void SetHost(PropertyPaneHost* host) { m_pHost = host; }
    PropertyPaneHost* GetHost() const { return m_pHost; }
    // The project folder the grid resolves files against (Clear keeps it).
    void SetProjectFolder(const std::string& folder) { m_projectFolder = folder; }

    CTiPropGrid& GetGrid() { return m_grid; }
    CTiProjectCombo& GetObjectList() { return m_objectList; }
    CXTPToolBar& GetToolBar() { return m_wndToolBar; }
    // The toolbar's pseudo-state list (33219); null before the window.
    CXTPControlComboBox* GetPseudoList() const { return m_pPseudoList; }
    int GetMode() const { return m_nMode; }
    // 0 categorized, 1 alphabetical.
    int GetSort() const { return m_nSort; }
    bool IsBindMode() const { return m_nMode == lumide::project::kModeBinds; }
    bool IsMultipleSelection() { return Host().IsMultipleSelection(); }
    // The layout the form designer shows: its default one (1) or another.
    void SetLayout(int defaultLayout, _xmlNode* layout)
    {
        m_bDefaultLayout = defaultLayout;
        m_pLayoutNode = layout;
    }
    int IsDefaultLayout() const { return m_bDefaultLayout; }
    // The tree object last shown with its add flag (an application item
    // decides whether events are offered).
    void SetShownProjectObject(CTiObject* object) { m_pShownProjectObject = object; }
    CTiObject* GetShownProjectObject() const { return m_pShownProjectObject; }
    // The grid row the last in-place button, edit or verb acted on.
    CTiPropGridItem* GetCurrentRow() const { return m_pCurrentRow; }
    void SetCurrentRow(CTiPropGridItem* row) { m_pCurrentRow = row; }

    // ---- PropertyModes.cpp ----
    // A mode command (32878, 34565, 32877, 34561): the grid's flags set,
    // emptied where the rows differ, and what it showed shown again.
    void SetMode(int mode);
    // The sort commands: 0 categorized, 1 alphabetical.
    void SetSort(int sort);
    // Whether the events button is offered for what is shown.
    bool AreEventsAvailable();
    // Empties the pane: grid, object list, mode back to properties, the
    // grid's flags off, its project folder set; always 1.
    int ClearProperties();
    // The object list: "<dotted name> (<tag name>)" for the object, the
    // entry of the object with another text replaced; its index.
    int AddObjectEntry(const std::string& dottedName, const std::string& tagName, Cy_Object* object);
    // The object's entry removed (the grid emptied when it showed it);
    // the entries left.
    int RemoveObjectEntry(Cy_Object* object);

    // ---- PropertyShow.cpp ----
    CWnd* GetLinkedView() const { return m_pLinkedView; }
    // Links the view and shows what it has selected; 0 when it was linked.
    int SetView(CWnd* view);
    // An engine object of a form design view or a document view.
    int ShowObject(CWnd* view, Cy_Object* object);
    // A view's selection given as a project object.
    int ShowTreeObject(CWnd* view, CTiObject* object);
    // A project tree object: shown, listed alone when the list is empty.
    int ShowProjectObject(CTiObject* object, bool show, bool add);
    // A CSS view's rule: the list filled with the view's selectors, the
    // grid showing the current rule's style.
    int ShowCSSObject(CWnd* view, Cy_Object* cssObject);
    // The object list: the object under its dotted name (a form with its
    // contents, recursively); the object's index.
    int AddObject(const std::string& path, Cy_Object* object);
    // The object and everything inside it out of the list; entries left.
    int RemoveObject(Cy_Object* object);
    // The object of a list entry selected in its view; 1 done.
    int SelectObjectInView(CWnd* view, Cy_Object* object);
    // The object list's notifications: an entry picked, the focus taken.
    void OnObjectListSelChange();
    void OnObjectListSetFocus();

    // ---- PropertyEdits.cpp ----
    // A row's value edited: validated, sent to the window that owns the
    // object (0xBD0), the rows it may have moved re-read. 1 handled, 0 no
    // row, -1 refused (a screen without its tree item, an empty id).
    int OnItemValueChanged(CTiPropGridItem* row);
    // One row re-read by name ("position1" the position rows, "" all).
    int RefreshProperty(const CString& name, int nested);
    int RefreshPositionRows();
    // The row of the name, or its first child of the caption.
    CTiPropGridItem* FindRowByPath(const CString& name, const CString& childCaption);
    // The row's descendants, depth first, by caption (case ignored).
    static CTiPropGridItem* FindChildRowByCaption(CXTPPropertyGridItem* row, const CString& caption);
    // A property set through the project object with the linked design
    // view's undo list; 1 set, 0 refused ("'x' is not exist." for -5).
    int SetObjectProperty(CTiObject* object, const char* name, const Cy_Variant& value);
    // The open in-place edit of the selected row committed (before a
    // save, a quick view or a document switch).
    void CommitInplaceEdit();
    // A style value of the style property pane applied to every object
    // selected in the linked view; 0 nothing shown, else 1.
    int ApplyStyleValueToSelection(CTiPropGridItem* row);

    // ---- EventHandlers.cpp ----
    // An event row confirmed (code 3) or double-clicked (15): the event
    // attribute written, the handler found, created or commented out. 1
    // done, 0 nothing done.
    int EditEventHandler(CTiPropGridItem* row, int code);
    // The caret into the body of "this.<name>" in the view's editor (a
    // form view first shows its script tab); 1 found.
    int GoToEventFunction(CWnd* view, CLumcodeedit* editor, const CString& name, bool switchTab);
    // The definition of "this.<name>" commented out; 1 done.
    int CommentOutEventFunction(CWnd* view, CLumcodeedit* editor, const CString& name);

    // ---- GridNotifications.cpp ----
    // An application property's row under the category: the property's
    // row of the application object (its default when the value is
    // empty); null when the application has no such property.
    CTiPropGridItem* AddApplicationPropertyRow(const std::string& name, const std::string& value,
                                               CXTPPropertyGridItem* category);

    // ---- PropertyPseudo.cpp ----
    // The toolbar's pseudo list filled from the object's states (enabled
    // or not); the grid takes the text of the state chosen.
    void SetPseudoTarget(Cy_Object* object, bool enable);
    // The chosen state's code, 1 (enabled) when none is.
    int GetSelectedStatus() const;
    // The shown component put in the state of the text, every row re-read;
    // nothing when the state is the grid's or no component is shown.
    void ApplyPseudo(const CString& text);
    // Whether the list is offered for the object (the grid's when null).
    bool IsPseudoUsable(Cy_Object* object);
    // The list added to the toolbar after its buttons (OnInitDialog).
    void AddPseudoList();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Datasets and columns dragged from the project tree onto bind rows.
    class _QdPropDropTarget : public COleDropTarget {
    public:
        explicit _QdPropDropTarget(CBarProperty& pane) : m_pane(pane) {}
        DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
        void OnDragLeave(CWnd*) override {}

    private:
        CBarProperty& m_pane;
    };
    _QdPropDropTarget& GetDropTarget() { return m_dropTarget; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnReadOnlyChanged() override;
    void OnSize(UINT nType, int cx, int cy);
    // 0x405: the contents editor of the row in lParam (the in-place
    // button pressed in wParam); 0 handled, -1 not.
    LRESULT OnEditContents(WPARAM wParam, LPARAM lParam);
    // 0x406: the effect editor of the row in lParam.
    LRESULT OnEditEffect(WPARAM wParam, LPARAM lParam);
    // The grid's notification (code in wParam); its result to the grid.
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);

    void OnSortCategorized() { SetSort(0); }
    void OnSortAlphabetical() { SetSort(1); }
    void OnPropertiesMode() { SetMode(lumide::project::kModeProperties); }
    void OnInitialValuesMode() { SetMode(lumide::project::kModeInitialValues); }
    void OnEventsMode() { SetMode(lumide::project::kModeEvents); }
    void OnBindsMode() { SetMode(lumide::project::kModeBinds); }
    void OnUpdateSortCategorized(CCmdUI* pCmdUI);
    void OnUpdateSortAlphabetical(CCmdUI* pCmdUI);
    void OnUpdatePropertiesMode(CCmdUI* pCmdUI);
    void OnUpdateInitialValuesMode(CCmdUI* pCmdUI);
    void OnUpdateEventsMode(CCmdUI* pCmdUI);
    void OnUpdateBindsMode(CCmdUI* pCmdUI);
    void OnPseudoChosen(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdatePseudoList(CCmdUI* pCmdUI);

    LUM_DECLARE_MESSAGE_MAP()

private:
    PropertyPaneHost& Host() { return m_pHost ? *m_pHost : m_noHost; }
    // The key-down handling of PreTranslateMessage: true consumed.
    bool HandlePaneKey(MSG* pMsg);
    bool IsFocusInside(HWND window) const;
    // OnItemValueChanged's checks before the owner hears of the edit:
    // false when the edit is refused (the rows read back).
    bool CheckId(HWND target, WPARAM object, CTiPropGridItem* row, const CString& id);
    int CheckScreen(CTiObject* screen, CTiPropGridItem* row, const CString& id);
    bool CheckFormName(CTiObject* form, CTiPropGridItem* row, const CString& id);
    // The object list filled from a CSS view; 0 when the rule is not one
    // of the view's.
    int FillCssObjectList(CWnd* view, Cy_Object* cssObject);
    // The event road's parts: a new handler's name prefix, the attribute
    // written (on every selected object of a form, with an undo record in
    // an application's or global variables' file), the function made.
    bool IsPaneReadOnly() const;
    std::string EventHandlerPrefixOf(CTiObject* object);
    bool WriteEventAttribute(CTiObject* object, const CString& event, const CString& oldValue, const CString& value);
    int CreateEventFunction(CTiObject* object, const lumide::project::EventScriptPlace& place, const CString& event,
                            const CString& name);
    // The drop's tests: a dataset (or column) of the global variables or
    // of the form the pane shows, over a row that is no category (a bind
    // row for the drop itself), in binds mode.
    bool MayBindDataset(CTiObject* dataset) const;
    CXTPPropertyGridItem* BindRowAt(CTiObject* dragged, CPoint point, bool bindRowOnly);
    // The grid notifications' parts.
    void DescribeRow(CTiPropGridItem* row);
    void OnInplaceButton(CXTPPropertyGridInplaceButton* button);
    void OpenFileRow(CTiPropGridItem* row);
    int FillOwnerList(int code, CXTPPropertyGridItemConstraints* list);
    void FillUserForms(CXTPPropertyGridItemConstraints* list);
    void FillLayoutNames(CXTPPropertyGridItemConstraints* list);
    void OnUserPropertyChanged(const std::string& name, bool added);
    void OnApplicationPropertyDeleted(const std::string& name);
    void ShowApplicationProperties(CTiObject* object);
    void AddApplicationProperties();
    CXTPPropertyGridItem* ApplicationCategory(bool create);
    void RemoveApplicationCategory();
    // The rows rebuilt after an edit that changes which rows exist.
    void RebuildAfterEdit();
    // The edit refused: the message written, every row read back.
    void RefuseEdit(const std::string& message);

    CTiPropGrid m_grid;
    int m_bDefaultLayout = 1;
    _xmlNode* m_pLayoutNode = nullptr;
    CTiProjectCombo m_objectList;
    CXTPToolBar m_wndToolBar;
    CXTPControlComboBox* m_pPseudoList = nullptr;
    Cy_Object* m_pPseudoObject = nullptr;
    int m_nMode = lumide::project::kModeProperties;
    int m_nSort = 0;
    CTiObject* m_pShownProjectObject = nullptr;
    CWnd* m_pLinkedView = nullptr;
    Cy_Object* m_pShownCssObject = nullptr;
    CTiPropGridItem* m_pCurrentRow = nullptr;
    int m_nRememberedSelection = 0;
    std::string m_projectFolder;
    PropertyPaneHost* m_pHost = nullptr;
    PropertyPaneHost m_noHost;
    _QdPropDropTarget m_dropTarget{*this};
    // The last WM_SIZE.
    UINT m_nSizeType = 0;
    int m_cx = 0;
    int m_cy = 0;
};

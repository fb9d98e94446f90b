// CTiPropGrid: the IDE's property grid. It lists the properties of what
// is selected (a component, a form, a project item) in 28 fixed
// categories and hands every edit to its owner window with one message
// (XTPWM_PROPERTYGRID_NOTIFY, 10975) whose first parameter is a code.
//
// Modes: properties, the styles of one pseudo state (style flag), events
// (event flag) and bindings (bind byte), plus an initial-value mode; three
// runtime-mode flags add support markers to the rows. Every switch that
// changes which rows exist empties the grid and builds it again for the
// project item shown before; showing another object of the same class only
// refreshes the values.
//
// Rows removed while a notification is being answered (an owner that
// refreshes inside code 3 rebuilds "User Properties") are kept out of the
// tree and deleted only after the outermost notification returns, so the
// row whose commit sent it never runs on freed memory.
#pragma once

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/values/TiPropRowRules.h"

#include "lumbase/object/Cy_Object.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lummfc/gdi/GdiTypes.h"

#include <memory>
#include <string>
#include <vector>

class CTiObject;
class CTiObjectList;
class CTiPropGridView;
class CTiPropGridItemColor;
class CTiPropGridItemFont;
class CTiPropGridItemBind;
class CTiFDLItem;
class CXTPPropertyGridItemConstraint;
class Cy_XString;
class Cy_ObjectArrayObject;
class Cy_ObjectHashArray;
class Cy_XmlDoc;
class Cy_PlatformGlobal;
class Cy_XStrArrayObject;
class Cy_Variant;
class CCmdUI;
struct _MAP_OBJPROP_INFO;
struct _xmlNode;

// The declarations of a style text for one pseudo state: row names (the
// hyphens gone) and values, in declaration order.
struct _qds_style_properties {
    std::vector<CString> names;
    std::vector<CString> values;
};

// Category indexes the grid itself names.
enum : int {
    TI_CATEGORY_STYLE = 5,
    TI_CATEGORY_MISC = 8,
    TI_CATEGORY_INFORMATION = 19,
    TI_CATEGORY_ITEM_INFORMATION = 21,
    TI_CATEGORY_USER_PROPERTIES = 22,
    TI_CATEGORY_LAYOUT_INFORMATION = 25,
    TI_CATEGORY_APPLICATION = 27,
    TI_CATEGORY_COUNT = 28,
};

struct TiPropCategory {
    int m_nIndex = 0;
    CString m_strCaption;
    // Null: no category row; kNeeded while a build marks it wanted.
    CXTPPropertyGridItem* m_pItem = nullptr;
};

// A map row's default as rows show it (a Boolean's "1" as "true").
CString TiDefaultText(const _MAP_OBJPROP_INFO* pRow);
// The kind bits of a map row's grid row.
uint32_t TiRowKinds(const _MAP_OBJPROP_INFO* pRow, bool bBindMode);

struct TiRefreshPlan;

class CTiPropGrid : public CXTPPropertyGrid {
    LUM_DECLARE_DYNCREATE(CTiPropGrid)

public:
    CTiPropGrid();
    ~CTiPropGrid() override;

    // The marker of a category a build wants but has not made yet.
    static CXTPPropertyGridItem* const kNeeded;

    // ---- kit overrides ----
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    CXTPPropertyGridView* CreateView() override;
    LRESULT SendNotifyMessageW(WPARAM wParam, LPARAM lParam) override;
    int HitTest(CPoint point) override;
    void OnSelectionChanged(CXTPPropertyGridItem* pItem) override;

    // ---- what is shown ----
    void SetObject(CTiObject* pTiObject);
    void SetPlatformGlobal(Cy_PlatformGlobal* pGlobal) { m_pPlatformGlobal = pGlobal; }
    // The entry of the owners: builds the rows for the object, or only
    // refreshes their values when it is of the class already shown.
    int ShowProperties(Cy_Object* pObject, bool bSetValues, bool bUnused, bool bRestoreScroll);
    int ShowObjectProperties(Cy_Object* pObject, bool bSetValues, bool bRebuild, bool bReleaseLists);
    // A project item: its engine object's rows (rebuilt only for another
    // class or after a multi-selection, else refreshed) and the item's
    // own; an application item adds its verb and tells the owner (6528).
    int ShowTiObjectProperties(CTiObject* pTiObject, bool bSetValues);
    // The rows all listed items' objects have and show alike ("id" never),
    // with the first one's values; always 1.
    int ShowObjectListProperties(CTiObjectList& list, bool bSetValues);
    // A project item without an engine object: registers the class its
    // element stands for; 0 without a platform global or element.
    int ShowXmlProperties(CTiObject* pTiObject, bool bSetValues);
    // A user property of the shown item (a script variable of its object)
    // as a row of "User Properties"; null when the item carries none or
    // the name is a property of the object.
    CTiPropGridItem* AddUserProperty(const CString& strName, const CString* pValue, const CString* pDescription,
                                     int nEditType, const void* pExtra);
    // "Add &User Property": the dialog's name, after OK, as a new row.
    void OnPropPopupAddUserProp();
    // 1 when the object (or the item's node, for a null object) is of
    // another class than the one shown, or an ActiveX-like host of another
    // control.
    int IsObjectTypeDifferent(Cy_Object* pObject, CTiObject* pTiObject);

    // ---- modes ----
    void SetModeFlag(bool bFlag1, bool bFlag2, bool bFlag3);
    void SetModeFlag(const CTiPropGrid* pOther);
    void SetStyleFlag(bool bStyle);
    void SetEventFlag(bool bEvent, bool bRefresh);
    void ChangeFlag(bool& bFlag, bool bValue, bool* pOtherFlag, bool bRefresh);
    bool GetModeFlag(int nIndex) const { return nIndex >= 0 && nIndex < 3 && m_bModeFlags[nIndex]; }

    // ---- emptying ----
    using CXTPPropertyGrid::ResetContent;
    void ResetContent(bool bReleaseLists, bool bSaveScroll);
    void ClearValues(CXTPPropertyGridItem* pItem);
    // The sub-rows of the row, each with all below it.
    void ClearChildValues(CXTPPropertyGridItem* pItem);
    void ClearValues(bool bStyleOnly, bool bSkipItemInformation);

    // ---- rows ----
    // The row of an edit type under the parent, or null when the type has
    // no row of its own (the caller then makes another kind).
    CTiPropGridItem* AddChildItem(CXTPPropertyGridItem* pParent, int nEditType, const CString& strCaption,
                                  const CString& strDescription, const CString& strValue, const void* pExtra);
    // A bind row under the parent, showing the binding the form holds for
    // its property; null for no parent.
    CTiPropGridItem* AddChildItemBind(CXTPPropertyGridItem* pParent, const CString& strCaption);
    // The row of one map row of the object in the category, or null.
    CTiPropGridItem* AddProperty(Cy_Object* pObject, const _MAP_OBJPROP_INFO* pRow, CXTPPropertyGridItem* pCategory,
                                 bool bSetValues, void* pList);
    // The first row with the caption (case counts) under the categories;
    // with nested, each row's children searched right after it.
    CTiPropGridItem* FindItem(const CString& strCaption, int nNested);
    using CXTPPropertyGrid::FindItem;
    // The category row of an index, made on demand with bCreate.
    CXTPPropertyGridItem* GetCategoryItem(int nIndex, bool bCreate);
    const TiPropCategory& GetCategory(int nIndex) const { return m_aCategories[nIndex]; }
    CTiPropGridView& GetTiGridView();
    // The row filter of the grid's current mode.
    TiPropRowMode RowMode() const;

    // ---- style rows ----
    // The style text's normal declarations and pseudo blocks (see
    // values/TiPropStyleText.h).
    static void DivideStyleProp(const Cy_XString& style, Cy_XString& normal, Cy_XString& pseudo);
    // The declarations of one pseudo state's block; 1 when found.
    static int FindPseudoStyle(const Cy_XString& pseudoPart, Cy_XString& declarations, const Cy_XString& pseudoName);
    // The component's whole style text (the pseudo state being edited taken
    // from the rows, every other state from the engine) into value, emptied
    // for an empty text; a project item's attributes of the style
    // properties go. 0 without a shown object, for a null or non-visual
    // object or a class without pseudo states.
    int GetStylePropValue(Cy_Object* pObject, int nPseudo, bool bFlag, Cy_Variant& value);
    // The element of a component's initial values (kept with its container,
    // a tab page's with its Tab's container), or null.
    _xmlNode* FindInitNode(CTiObject* pTiObject);
    // The shown component's style text into style; its style becomes the
    // initial one (empty without an initial-value element).
    void ReplaceInitStyle(Cy_XString& style);
    // Empties the value and default value of the row and every row below.
    void ResetInitItem(CTiPropGridItem* pItem);
    // Whether the row belongs to a style property: the topmost row above it
    // (below the category) carries the style bit; 0 without a shown object.
    int IsStyleItem(CTiPropGridItem* pItem);
    // A choice with the text and the value; null for no row.
    CXTPPropertyGridItemConstraint* AddConstraint(CTiPropGridItem* pItem, const CString& strText, unsigned long nValue);
    // A choice with the text whose data is the colour; null for no row.
    CXTPPropertyGridItemConstraint* AddConstraintColorCombo(CTiPropGridItem* pItem, unsigned long clrColor,
                                                            const CString& strText, unsigned long nUnused);
    // A colour row with its "alpha" child (0 to 255, default 255) under the
    // parent; the colour row goes again when the child is refused.
    CTiPropGridItemColor* AddChildItemColorCombo(CTiPropGridItem* pParent, const CString& strCaption,
                                                 const CString& strDescription);

    // A font row under the parent (null for no parent or when refused).
    CTiPropGridItemFont* AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                          const CString& strDescription, const CString& strFaceName, long nHeight);
    CTiPropGridItemFont* AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                          const CString& strDescription, const LOGFONTW& font);
    CTiPropGridItemFont* AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                          const CString& strDescription, const LOGFONTW& font,
                                          const LOGFONTW& second);
    // A value-with-unit row (a several-units row) under the parent; the
    // table's first unit gives the unit and the range.
    CTiPropGridItem* AddChildItemUnit(CTiPropGridItem* pParent, int nEditType, const CString& strCaption,
                                      void* pUnitTable);
    CTiPropGridItem* AddChildItemUnits(CTiPropGridItem* pParent, int nEditType, const CString& strCaption,
                                       void* pUnitTable);
    // The value-with-unit row of either kind under any parent (a category
    // too): several values, a position part with its units, or one value
    // with the table's first unit and range.
    CTiPropGridItem* AddUnitRow(CXTPPropertyGridItem* pParent, int nEditType, const CString& strCaption,
                                const void* pUnitTable, bool bSeveral);
    // The installed font faces as the row's choices (their index as data);
    // the number of choices, -1 for no row or no shown object.
    int SetFontFace(CTiPropGridItem* pItem);

    // ---- bind rows ----
    // The form's bind items of the shown object (of every selected object
    // alike); empty without a form or a Bind element.
    void ListupBinditem();
    const std::vector<_xmlNode*>& GetBindItems() const { return m_pBindItems; }
    // The id a form's Bind element gives the component: its dotted id below
    // the designed form (the surface, or the form item's engine form).
    Cy_XString GetBindCompID(CTiObject* pTiObject) const;
    // Shows the binding of the row's property ("style.x" also finds "x").
    void FindAndSetBinditemInfo(CTiPropGridItemBind* pItem, const CString& strDottedId);
    // The owner's datasets (entries that are datasets, a name once).
    void SetDatasetObjList(const Cy_ObjectHashArray& list);
    // The columns of the row's dataset (its sibling dataset row, or the
    // current dataset), or of a dataset given.
    void SetColumnList(CTiPropGridItem* pItem);
    void SetColumnList(CTiPropGridItem* pItem, Cy_Object* pDataset);
    // The function names of a script, in script order; none when the
    // script does not parse.
    void SetScript(const Cy_XString& strName, const Cy_XString& strScript);
    void SetScript(const Cy_XString& strName, const CString& strScript);
    // Marks the rows of the properties the shown element sets.
    void SetEidtProperties();
    // The declarations of the grid's pseudo state in a style text.
    void GetLayoutStyleProperties(const Cy_XString& style, _qds_style_properties& properties);

    // ---- layouts ----
    // Shows the current layout's overrides (blue) of the shown form or
    // component; the default layout fills the layout information rows.
    void SetLayoutProperties();
    void SetDefaultLayoutInfo();
    void SetSubLayoutProperties();
    // The element's style declarations for the grid's pseudo state onto
    // their rows.
    void SetLayoutStyleProp(_xmlNode* element, const Cy_XString& unused);
    // One overriding attribute onto its row (an empty row only for a
    // Layout's name and screenid).
    void SetLayoutProp(const Cy_XString& name, const Cy_XString& value, _xmlNode* element);
    // Around a layout's style applied to the rows (0 before, 1 after): the
    // form's design surface hears of it through the IDE's grid, which
    // overrides this (the grid does not know the surface).
    virtual void SetSubLayoutChange(Cy_Object* pForm, int bChanging) {}
    // Locks (read-only, changed mark off) or unlocks the row of the name.
    void SetLayoutPropItem(const CString& strName, int bLock);
    // Locks the rows that must not change in the current layout state.
    void SetLayoutPropItem();

    // ---- value lists ----
    // Fills the row's choices (the grid's lists of the open project). Every
    // filler empties the row's list first; most sort it and show the row's
    // value again afterwards.
    virtual void FillList(CTiPropGridItem* pItem, TiListFiller filler, int nEditType);
    virtual void SetFunctionList(CTiPropGridItem* pItem);
    virtual void SetDatasetList(CTiPropGridItem* pItem);
    // The ActiveX chooser's class offered to the row; 1 when the row took
    // a new one.
    virtual int GetActiveXProgID(CTiPropGridItem* pItem);
    // The screens of the active application (every application item whose
    // id is the project's active one).
    void SetMediaList(CTiPropGridItem* pItem);
    // The owner fills the list (codes 19, 22, 23).
    void SetOwnerList(CTiPropGridItem* pItem, int nCode);
    // The dotted ids of the form's components, depth first.
    void SetTargetCompList(CTiPropGridItem* pItem);
    void SetTargetCompList_Helper(CXTPPropertyGridItemConstraints* pList, CTiObject* pTiObject);
    // The form's and the application's objects ("none" first when any).
    void SetEffectList(CTiPropGridItem* pItem, int nEditType);
    void AddEffectItem(CXTPPropertyGridItemConstraints* pList, int nEditType, const Cy_Object* pObject);
    // The ids of the device list file's group.
    void SetOSDeviceList(CTiPropGridItem* pItem, const Cy_XString& group);
    // The device list into the document: the user's copy, else the one
    // beside the program, else the library's template; one older than the
    // current version is upgraded. What is not the user's copy as it was is
    // written to the user's folder (never beside the program). 1 when the
    // document holds a current list.
    static int LoadOSDeviceDocument(const Cy_XString& userFolder, const Cy_XString& programFolder,
                                    Cy_XmlDoc& document);
    void SetImageList(CTiPropGridItem* pItem);
    // The ".jtheme" files of the theme folder (sub-folders left out).
    void SetThemeList(CTiPropGridItem* pItem);
    void SetInterpolationList(CTiPropGridItem* pItem);
    // 114: objects of the SQL connection type; 115: of the class
    // "LiteDBConnection".
    void SetSQLConnectionList(CTiPropGridItem* pItem, int nEditType);
    void AddSQLConnection(CXTPPropertyGridItemConstraints* pList, const Cy_Object* pObject, int nEditType);
    void SetGestureSetList(CTiPropGridItem* pItem);
    // The members of the row's enumeration; their number, -1 without row,
    // shown object or member-table row.
    int SetEnumItems(CTiPropGridItem* pItem);
    int SetEnumMultiItems(CTiPropGridItem* pItem);
    // The id of the first service whose folder is the folder; 1 when found.
    int GetPrefixID(const char* folder, Cy_XString& prefix);
    // "service::file" for a file in a service's folder: 1, else 0 and url
    // unchanged.
    int GetPrefixdUrl(const char* path, Cy_XString& url);
    // A verb below the grid, once per id.
    void AddVerb(LPCWSTR text, unsigned int nID);

    // ---- the fields the owners set ----
    CTiObject* m_pTiObject = nullptr;
    CTiObjectList* m_pObjectList = nullptr;
    int m_bReadOnly = 0;
    int m_bMultiSelect = 0;
    Cy_Object* m_pObject = nullptr;
    Cy_Object* m_pCurDataset = nullptr;
    CString m_strClassName;
    Cy_ObjectPtrT<Cy_XStrArrayObject> m_pFunctionNames;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_pDatasets;
    // The open form's invisible objects (the owner's, not owned).
    Cy_ObjectHashArray* m_pFormObjects = nullptr;
    CString m_strBaseFolder;
    CString m_strPseudo;
    // m_strPseudo in UTF-8, as every row's read asks for it.
    const char* PseudoUtf8();
    Cy_PlatformGlobal* m_pPlatformGlobal = nullptr;
    bool m_bAnyMode = false;
    bool m_bModeFlags[3] = {false, false, false};
    bool m_bHideUnsupported = false;
    bool m_bStyleMode = false;
    bool m_bEventMode = false;
    bool m_bFilterStyleRows = true;
    bool m_bBindMode = false;
    bool m_bInitValueMode = false;
    CString m_pseudoConverted;
    std::string m_pseudoUtf8;
    std::vector<_xmlNode*> m_pBindItems;
    bool m_bReducedMenu = false;
    bool m_bLoading = false;
    bool m_bAutoExpand = true;
    int m_bSearchWindow = 0;
    TiPropCategory m_aCategories[TI_CATEGORY_COUNT];
    CString m_strSelPath;
    CString m_strTopPath;
    int m_nSavedSel = 0;
    int m_nSavedScroll = 0;
    int m_bDefaultLayout = 1;
    _xmlNode* m_pLayoutNode = nullptr;

    // ---- commands, selection and fitting ----
    // The context menu as it would show now: a new popup the caller
    // destroys (null without the menu resource).
    HMENU BuildContextMenu();
    void FindAndSetItem(const CString& strName, const CString& strValue);
    void SetCurSelPropName(const CString& strName);
    CString GetCurSelPropName() const { return CString(); }
    void SaveSelectionStatus();
    void RestoreSelectionStatus() {}
    void Expand(int nIndex);
    void Collapse(int nIndex);
    void AutoFitColumnSize();
    // Every row below a category (of "item information" only
    // "inheritanceid") takes the state.
    void SetReadOnly(int bReadOnly);
    // The first row below a category with the caption (case ignored).
    void SetReadOnly(const CString& strName);
    CTiPropGridItem* HitTestGetItem(CPoint point);
    void PropCopyName();
    void PropCopyDesc();
    // The user property selected: asks, deletes the variable, tells the
    // owner (6526), removes the row and an emptied category.
    void DeleteSelectedUserProperty();
    void DeleteSelectedAppProperty();
    // Refreshes every row from the shown object (style only: "Style").
    int ResetValues(bool bStyleOnly, bool bSkipItemInformation);
    // ShowProperties of another object of the shown class, paints held:
    // every row takes its values from pObject (ResetValues). True when the
    // rows listed stayed the same, paints are given back and only the rows
    // in view whose look changed are repainted; false when the caller is to
    // repaint the whole grid.
    bool RefreshShownValues(Cy_Object* pObject, int& result);
    int ResetValues(CTiPropGridItem* pItem, Cy_Object* pObject);
    // ResetValues of a row whose map row is known (else found by the
    // row's caption); pOwnName, when given, is the map row's name and says
    // the row is the object's own, read without finding it again.
    int ResetRowOfMap(CTiPropGridItem* pItem, Cy_Object* pObject, const _MAP_OBJPROP_INFO* pMapRow,
                      const Cy_XString* pOwnName);
    // The row of a bind or event grid (or without an object) emptied and
    // given what the mode shows.
    int ResetModeValues(CTiPropGridItem* pItem);
    // A position part's item data: the component's position object.
    void SetUnitPosition(CTiPropGridItem* pItem);
    // Whether the kept plan of the whole refresh still names the rows of
    // the map under the filters; PlanRefresh makes it anew.
    bool RefreshPlanHolds(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode, bool visual) const;
    void PlanRefresh(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode, bool visual);
    // The row a fill made for a map row.
    struct TiFilledRow {
        const _MAP_OBJPROP_INFO* mapRow = nullptr;
        CTiPropGridItem* row = nullptr;
    };
    // The plan from the rows a fill made, in map order (a map row the fill
    // made no row for is looked for by caption).
    void PlanRows(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode, bool visual,
                  const std::vector<TiFilledRow>& filled);
    // Writes an edited sub-row into the value objects above it; the top
    // row reached, or null.
    CTiPropGridItem* ApplyToParent(CTiPropGridItem* pItem);
    // The value of one property and its text as a row shows it.
    // pOwnName, when given, is the row's name and says pRow is the shown
    // object's own map row.
    int GetPropValueForDisplay(Cy_Object* pObject, const _MAP_OBJPROP_INFO* pRow, Cy_Variant& value, CString& text,
                               const Cy_XString* pOwnName = nullptr);
    // The row of an object-valued property with a row per part.
    CTiPropGridItem* AddProperty(Cy_Object* pOwner, Cy_Object* pValue, const _MAP_OBJPROP_INFO* pRow,
                                 CXTPPropertyGridItem* pParent, bool bSetValues);

    // Whether the row left the tree (removed by an owner inside a
    // notification: it lives on until the current message is handled).
    bool IsRowRemoved(const CXTPPropertyGridItem* pItem);

    // How many times a build made rows (the tests tell a rebuild from a
    // refresh by it).
    int GetBuildCount() const { return m_nBuilds; }

protected:
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnDeleteParked(WPARAM wParam, LPARAM lParam);
    void OnPropCopyName() { PropCopyName(); }
    void OnPropCopyDesc() { PropCopyDesc(); }
    void OnUpdatePropCopy(CCmdUI* pCmdUI);
    void OnPropWndExpandAll();
    void OnUpdatePropWndExpandAll(CCmdUI* pCmdUI);
    void OnPropWndCollapseAll();
    void OnUpdatePropWndCollapseAll(CCmdUI* pCmdUI);
    void OnPropWndDescription();
    void OnUpdatePropWndDescription(CCmdUI* pCmdUI);
    void OnPropWndSearchWindow() { m_bSearchWindow = !m_bSearchWindow; }
    void OnUpdatePropWndSearchWindow(CCmdUI* pCmdUI);
    void OnPropWndOpenURL();
    void OnUpdatePropWndOpenURL(CCmdUI* pCmdUI);
    void OnPropWndBindDataset();
    void OnUpdatePropWndBindDataset(CCmdUI* pCmdUI);
    void OnPropWndRemoveBind();
    void OnUpdatePropWndRemoveBind(CCmdUI* pCmdUI);
    void OnUpdatePropPopupAddUserProp(CCmdUI* pCmdUI);
    void OnPropPopupDelUserProp() { DeleteSelectedUserProperty(); }
    void OnUpdatePropPopupDelUserProp(CCmdUI* pCmdUI);
    void OnPropPopupDelAppProp() { DeleteSelectedAppProperty(); }
    void OnUpdatePropPopupDelAppProp(CCmdUI* pCmdUI);
    void OnPropPopupAddItem() {}
    void OnPropPopupDeleteItem() {}
    LUM_DECLARE_MESSAGE_MAP()

private:
    // Empties the rows; inside a notification they are parked, not
    // deleted (see the top of the file).
    void RemoveAllRows();
    // Removes one row (a category too); inside a notification it is
    // parked, not deleted.
    void RemoveRow(CXTPPropertyGridItem* pItem);
    void ShowPreviousAgain();
    bool HasCategoryRows() const;
    // The selected row when it is no category, else null.
    CTiPropGridItem* SelectedRow();
    bool IsUserPropertyRow(CXTPPropertyGridItem* pItem) const;
    bool IsAppPropertyRow(CXTPPropertyGridItem* pItem) const;
    CXTPPropertyGridItem* FindTopRowNoCase(const CString& strName);
    bool ConfirmPropertyDeletion();
    void RemoveRowAndEmptyCategory(CXTPPropertyGridItem* pItem, int nCategory);
    void ApplyStyleValues(CTiPropGridItem* pRow, Cy_Object* pObject, const _MAP_OBJPROP_INFO* pMapRow,
                          CString& value, CString& defaultText);
    void AddSupportMarker(CTiPropGridItem* pItem, int nSupportCode);
    bool WantsIdentityRow(Cy_Object* pObject) const;
    void AddIdentityRow(Cy_Object* pObject);
    void AddItemAttributes(Cy_Object* pObject);

    std::vector<Cy_Object*> GlobalObjects() const;
    // The element's style and every attribute but skipped (and style).
    void ApplyLayoutElement(_xmlNode* element, const char* skipped);
    // The form item of the shown project object, or null.
    CTiFDLItem* FormItem() const;
    // The dataset object of a column row's sibling dataset row, or null.
    Cy_Object* SiblingDataset(CTiPropGridItem* pItem);
    int FillEnumItems(CTiPropGridItem* pItem, bool bMarked);

    void DeleteParkedRows();
    // The grid's own message: delete the rows parked during a notification.
    static constexpr UINT kTiMsgDeleteParked = WM_APP + 0x2F1;
    int m_nNotifyDepth = 0;
    bool m_bDeletePosted = false;
    std::vector<CXTPPropertyGridItem*> m_parked;
    int m_nBuilds = 0;
    // Where the last whole refresh found the rows of the class's map.
    std::shared_ptr<TiRefreshPlan> m_pRefreshPlan;
};

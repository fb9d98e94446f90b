// The property grid control: construction, the mode switches, emptying
// and clearing, the notification road to the owner and finding rows.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "platform/window/MessageBox.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lummfc/window/WndMsgMap.h"

// Sets up the grid and keeps its rows in step with the shown item and the current mode. A mode
// switch that rebuilds empties the rows, forgets the shown object and shows the same item again,
// which forces a new build. How rows go depends on m_nNotifyDepth: at 0 they are removed at once,
// above 0 they are detached into m_parked. The category table holds plain pointers to rows, so
// emptying the grid must also clear that table.
LUM_IMPLEMENT_DYNCREATE(CTiPropGrid, CXTPPropertyGrid)


namespace {

// The place in this table is the category index, so the order must match the TI_CATEGORY_
// constants: entry 5 is "Style", 8 is "Misc." and 22 is "User Properties".
const char16_t* const kCategoryCaptions[TI_CATEGORY_COUNT] = {
    u"Font",        u"Action",      u"Appearance", u"Position",      u"Binding",          u"Style",
    u"Event",       u"Effect",      u"Misc.",      u"GridTree",      u"GridCombo",        u"GridHead",
    u"GridBody",    u"GridSum",     u"GridSelect", u"GridCheck",     u"GridEdit",         u"GridDate",
    u"GridExpand",  u"Information", u"Control",    u"Item Information", u"User Properties", u"Communication",
    u"SandBox",     u"[Layout Information]", u"Custom Properties", u"Application",
};

constexpr int kPaintTheme = 12;
constexpr COLORREF kMarkerMask = RGB(255, 255, 255);

} // namespace

// An address no real row has. It may be compared but not dereferenced, so code reading m_pItem has
// to test for it as well as for null.
CXTPPropertyGridItem* const CTiPropGrid::kNeeded = reinterpret_cast<CXTPPropertyGridItem*>(~uintptr_t{0});

CTiPropGrid::CTiPropGrid()
{
    m_strPseudo = u"enabled";
    for (int i = 0; i < TI_CATEGORY_COUNT; ++i) {
        m_aCategories[i].m_nIndex = i;
        m_aCategories[i].m_strCaption = kCategoryCaptions[i];
    }
    // Every text row edits through the grid's own editor.
    delete m_pInplaceEdit;
    m_pInplaceEdit = new CTiPropGridInplaceEdit;
    GetImageManager()->SetMaskColor(kMarkerMask);
    TiPropGridModule();
    static const UINT kMarkers[] = {0, 1, 2};
    GetImageManager()->SetIcons(TI_PNG_SUPPORT_MARKERS, kMarkers, 3, CSize(11, 11), xtpImageNormal, kMarkerMask);
    SetTheme(kPaintTheme);
}

CTiPropGrid::~CTiPropGrid()
{
    // The window goes while the object is still a CTiPropGrid; in the base destructor, virtual
    // calls would no longer reach this class's overrides.
    if (GetSafeHwnd())
        DestroyWindow();
    // Parked rows are outside the tree, so they have to be deleted here.
    for (CXTPPropertyGridItem* row : m_parked)
        delete row;
    m_parked.clear();
}

BOOL CTiPropGrid::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!CXTPPropertyGrid::PreCreateWindow(cs))
        return FALSE;
    static const UINT kButtons[] = {TI_BUTTON_EXPRESSION, 201, TI_BUTTON_BINDCOLUMN};
    GetImageManager()->SetIcons(TI_BITMAP_ROW_BUTTONS, kButtons, 3, CSize(16, 16));
    return TRUE;
}

CXTPPropertyGridView* CTiPropGrid::CreateView() { return new CTiPropGridView(this); }

// The unchecked cast relies on CreateView making a CTiPropGridView.
CTiPropGridView& CTiPropGrid::GetTiGridView() { return static_cast<CTiPropGridView&>(GetGridView()); }

int CTiPropGrid::HitTest(CPoint point) { return CXTPPropertyGrid::HitTest(point); }

void CTiPropGrid::OnSelectionChanged(CXTPPropertyGridItem* pItem) { CXTPPropertyGrid::OnSelectionChanged(pItem); }

// ---- what is shown ----------------------------------------------------------

void CTiPropGrid::SetObject(CTiObject* pTiObject)
{
    m_pTiObject = pTiObject;
    m_pObject = pTiObject ? pTiObject->GetObject() : nullptr;
    // Emptied before the early return, so that no class name of the previous object is left when
    // there is none now.
    m_strClassName.Empty();
    if (!m_pObject)
        return;
    Cy_ClassObjectBase* classObject = m_pObject->GetClassObjectBase();
    // The class object's name comes first; the type name stands in when there is no class object
    // or it has no name.
    const char* name = classObject && classObject->GetName() ? classObject->GetName() : m_pObject->GetTypeName();
    m_strClassName = XSTR_TO_CSTR(name ? name : "");
}

// ---- modes ------------------------------------------------------------------

void CTiPropGrid::ShowPreviousAgain()
{
    // The item is remembered before the fields are cleared. With no shown object left,
    // ShowProperties can't take the item for one of the class already shown and merely refresh old
    // rows.
    CTiObject* previous = m_pTiObject;
    RemoveAllRows();
    m_bMultiSelect = 0;
    m_pTiObject = nullptr;
    m_pObject = nullptr;
    ShowProperties(previous, true, true, false);
}

void CTiPropGrid::SetModeFlag(bool bFlag1, bool bFlag2, bool bFlag3)
{
    m_bModeFlags[0] = bFlag1;
    m_bModeFlags[1] = bFlag2;
    m_bModeFlags[2] = bFlag3;
    // The rows are rebuilt even when all three flags stay the same, unlike in SetStyleFlag.
    m_bAnyMode = bFlag1 || bFlag2 || bFlag3;
    ShowPreviousAgain();
}

void CTiPropGrid::SetModeFlag(const CTiPropGrid* pOther)
{
    if (pOther)
        SetModeFlag(pOther->m_bModeFlags[0], pOther->m_bModeFlags[1], pOther->m_bModeFlags[2]);
}

void CTiPropGrid::SetStyleFlag(bool bStyle)
{
    if (bStyle == m_bStyleMode)
        return;
    // ResetContent clears m_pTiObject, and ShowPreviousAgain reads it, so it is saved here and put
    // back below.
    CTiObject* previous = m_pTiObject;
    ResetContent(true, false);
    m_bStyleMode = bStyle;
    m_pTiObject = previous;
    ShowPreviousAgain();
}

void CTiPropGrid::SetEventFlag(bool bEvent, bool bRefresh) { ChangeFlag(m_bEventMode, bEvent, &m_bStyleMode, bRefresh); }

void CTiPropGrid::ChangeFlag(bool& bFlag, bool bValue, bool* pOtherFlag, bool bRefresh)
{
    // Worked out before any assignment: bFlag can be a reference to m_bEventMode, which is written
    // below, and a later comparison would find no change.
    const bool changed = bFlag != bValue;
    CTiObject* previous = m_pTiObject;
    if (changed) {
        if (pOtherFlag)
            m_bEventMode = bValue;
        if (bRefresh)
            ResetContent(true, false);
    }
    bFlag = bValue;
    // Events and styles are never both on.
    if (bValue && pOtherFlag && *pOtherFlag)
        *pOtherFlag = false;
    // Without bRefresh the flag changes but the rows stay those of the old mode until the next
    // build.
    if (changed && bRefresh) {
        m_pTiObject = previous;
        ShowPreviousAgain();
    }
}

// ---- emptying ---------------------------------------------------------------

void CTiPropGrid::RemoveAllRows()
{
    CXTPPropertyGridView& view = GetGridView();
    if (m_nNotifyDepth > 0)
        view.DetachCategories(m_parked);
    else
        CXTPPropertyGrid::ResetContent();
    // The category rows are deleted or parked by now; a pointer left here would make
    // GetCategoryItem hand out a row that is no longer in the tree.
    for (TiPropCategory& category : m_aCategories)
        category.m_pItem = nullptr;
}

void CTiPropGrid::RemoveRow(CXTPPropertyGridItem* pItem)
{
    // The category table isn't touched here, so whoever removes a category row must clear its
    // entry too.
    if (m_nNotifyDepth == 0) {
        pItem->Remove();
        return;
    }
    pItem->Detach();
    m_parked.push_back(pItem);
}

void CTiPropGrid::ResetContent(bool bReleaseLists, bool bSaveScroll)
{
    CXTPPropertyGridView& view = GetGridView();
    // Selection and scroll position have to be read while the rows still exist.
    if (bSaveScroll && view.GetSafeHwnd()) {
        m_nSavedSel = static_cast<int>(view.SendMessage(LB_GETCURSEL, 0, 0));
        m_nSavedScroll = view.GetScrollPos(SB_VERT) & 0xFFFF;
    }
    RemoveAllRows();
    m_bMultiSelect = 0;
    m_pTiObject = nullptr;
    m_pObject = nullptr;
    if (bReleaseLists) {
        m_pCurDataset = nullptr;
        m_pDatasets = nullptr;
    }
}

void CTiPropGrid::ClearValues(CXTPPropertyGridItem* pItem)
{
    if (!pItem)
        return;
    // Goes depth first: all rows below are reset before the row itself.
    CXTPPropertyGridItems* children = pItem->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i)
        ClearValues(children->GetAt(i));
    pItem->ResetValue();
}

void CTiPropGrid::ClearChildValues(CXTPPropertyGridItem* pItem)
{
    // The row must not be null here, and it keeps its own value.
    CXTPPropertyGridItems* children = pItem->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i)
        ClearValues(children->GetAt(i));
}

void CTiPropGrid::ClearValues(bool bStyleOnly, bool bSkipItemInformation)
{
    CXTPPropertyGridItems* categories = GetGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i) {
        CXTPPropertyGridItem* category = categories->GetAt(i);
        // Without a "Style" category row no category matches, and a style-only call clears
        // nothing.
        if (bStyleOnly && category != m_aCategories[TI_CATEGORY_STYLE].m_pItem)
            continue;
        if (bSkipItemInformation && category == m_aCategories[TI_CATEGORY_ITEM_INFORMATION].m_pItem)
            continue;
        CXTPPropertyGridItems* children = category->GetChilds();
        for (int j = 0; j < children->GetCount(); ++j)
            ClearValues(children->GetAt(j));
    }
}

// ---- rows -------------------------------------------------------------------

TiPropRowMode CTiPropGrid::RowMode() const
{
    TiPropRowMode mode;
    mode.hideUnsupported = m_bHideUnsupported;
    mode.eventMode = m_bEventMode;
    mode.styleMode = m_bStyleMode;
    mode.filterStyleRows = m_bFilterStyleRows;
    mode.bindMode = m_bBindMode;
    return mode;
}

bool CTiPropGrid::HasCategoryRows() const
{
    // A category marked kNeeded is wanted but has no row yet, so it doesn't count.
    for (const TiPropCategory& category : m_aCategories)
        if (category.m_pItem && category.m_pItem != kNeeded)
            return true;
    return false;
}

CXTPPropertyGridItem* CTiPropGrid::GetCategoryItem(int nIndex, bool bCreate)
{
    // Indexes such as -1 or 28 give null, even with bCreate.
    if (nIndex < 0 || nIndex >= TI_CATEGORY_COUNT)
        return nullptr;
    TiPropCategory& category = m_aCategories[nIndex];
    if ((!category.m_pItem || category.m_pItem == kNeeded) && bCreate)
        category.m_pItem = GetTiGridView().AddCategory(category.m_strCaption);
    // The marker stays inside the grid: a category only marked as needed gives null, or its new
    // row when bCreate is set.
    return category.m_pItem == kNeeded ? nullptr : category.m_pItem;
}

CTiPropGridItem* CTiPropGrid::FindItem(const CString& strCaption, int nNested)
{
    // Category captions themselves are not compared. If two categories have a row with the same
    // caption, the earlier category's row is returned.
    CTiPropGridItems* categories = GetTiGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i) {
        auto* children = static_cast<CTiPropGridItems*>(categories->GetAt(i)->GetChilds());
        if (CTiPropGridItem* found = children->FindItem(strCaption, nNested ? TRUE : FALSE))
            return found;
    }
    return nullptr;
}

// ---- value lists ------------------------------------------------------------

int CTiPropGrid::GetActiveXProgID(CTiPropGridItem* pItem)
{
    CString progId;
    // No row, no chooser installed and a cancelled dialog all give 0 before the row is asked
    // anything.
    if (!pItem || !TiGridDialogs().chooseOcx || TiGridDialogs().chooseOcx(this, progId) == IDCANCEL)
        return 0;
    // The row decides as for a typed text; only a new class is a change.
    if (!pItem->OnAfterEdit(progId) || progId == pItem->GetValue())
        return 0;
    // Reached only with a class the row accepted and that differs from its present value, so
    // choosing the same class again sends no change.
    pItem->OnValueChanged(progId);
    return 1;
}

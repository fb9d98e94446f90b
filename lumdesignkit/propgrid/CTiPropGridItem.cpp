// The row base of the property grid: identity, kind bits, the commit of a
// typed value and the in-place buttons every row shares.
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/MessageBox.h"

#include <vector>

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItem, CXTPPropertyGridItem)

namespace {

// The item type whose key property is "name" (application items).
constexpr int kItemTypeApplication = 90;
// The item type whose rows show the explicitly-set mark as changed.
constexpr int kItemTypeMarkedFile = 38;
constexpr int kPrefixLength = 5;

CTiPropGridInplaceEdit& DetachedTiEdit()
{
    static CTiPropGridInplaceEdit edit;
    return edit;
}

CString ToCString(const Cy_XString& text) { return XSTR_TO_CSTR(text.GetString()); }
Cy_XString ToXString(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

struct FileDialogRule {
    int editType;
    const char* title;
    const char* filter;
};

// The open dialogs of the "..." button; filters are "description|pattern|...".
const FileDialogRule kFileDialogs[] = {
    {CY_VTFORMURL, "Choose a form file:", "Form definition file (*.jfdl)|*.jfdl|All files (*.*)|*.*"},
    {CY_VTICON, "Choose a icon file:", "Icon file (*.ico)|*.ico|All files (*.*)|*.*"},
    {CY_VTTHEME, "Choose a Theme file:", "Theme file (*.jtheme)|*.jtheme"},
};

} // namespace

CTiPropGridItem::CTiPropGridItem(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : CXTPPropertyGridItem(strCaption, lpszValue, pBindString)
{
    InitFields();
}

CTiPropGridItem::CTiPropGridItem(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CXTPPropertyGridItem(nID, lpszValue, pBindString)
{
    InitFields();
}

CTiPropGridItem::~CTiPropGridItem()
{
    if (DetachedTiEdit().GetItem() == this)
        DetachedTiEdit().DestroyItem();
}

void CTiPropGridItem::InitFields()
{
    m_strRealFormat = u"%0.1f";
    // The child list is the typed one, so GetChilds answers rows of this base.
    delete m_pChilds;
    m_pChilds = new CTiPropGridItems;
}

// ---- tree and identity ------------------------------------------------------

CTiPropGridItems* CTiPropGridItem::GetChilds() const { return static_cast<CTiPropGridItems*>(m_pChilds); }

CTiPropGridView* CTiPropGridItem::GetGrid() const
{
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridView, CXTPPropertyGridItem::GetGrid());
}

CTiPropGrid* CTiPropGridItem::GetPropGrid() const
{
    CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid();
    return view ? LUM_DYNAMIC_DOWNCAST(CTiPropGrid, view->GetPropertyGrid()) : nullptr;
}

CTiPropGridItem* CTiPropGridItem::GetParentItem() const
{
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, CXTPPropertyGridItem::GetParentItem());
}

CTiPropGridItem* CTiPropGridItem::GetChildAt(int nIndex) const { return HasChilds() ? GetChilds()->GetAt(nIndex) : nullptr; }

CString CTiPropGridItem::GetAttrPropID() const
{
    if (IsStyleItem())
        return u"style";
    const CXTPPropertyGridItem* top = this;
    while (top->GetParentItem() && !top->GetParentItem()->IsCategory())
        top = top->GetParentItem();
    return top->GetCaption();
}

CString CTiPropGridItem::GetPropID(int bStylePrefix) const
{
    CString id = m_strCaption;
    const CXTPPropertyGridItem* top = this;
    while (top->GetParentItem() && !top->GetParentItem()->IsCategory()) {
        top = top->GetParentItem();
        id = top->GetCaption() + CString(u".") + id;
    }
    const CTiPropGridItem* topRow = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, const_cast<CXTPPropertyGridItem*>(top));
    if (bStylePrefix && topRow && topRow->IsStyleItem())
        id = CString(u"style.") + id;
    return id;
}

CXTPPropertyGridItem* CTiPropGridItem::AddChildItem(CXTPPropertyGridItem* pItem)
{
    if (!IsCategory() || !pItem)
        return CXTPPropertyGridItem::AddChildItem(pItem);
    const bool position = m_strCaption == u"Position";
    const CString caption = pItem->GetCaption();
    const std::string key = caption.ToUtf8();
    // A category's rows only come in here, so they stay in order: the new
    // row goes after every row that does not sort after it, found by
    // halving (a scan made filling a large category grow with its square).
    const auto after = [&](int i) {
        const CString existing = m_pChilds->GetAt(i)->GetCaption();
        return (position ? CTiPositionUtil::ComparePositionPropertyIndex(existing.ToUtf8().c_str(), key.c_str())
                         : existing.CompareNoCase(caption)) > 0;
    };
    int low = 0, high = m_pChilds->GetCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (after(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return InsertChildItem(low, pItem);
}

// ---- kinds ------------------------------------------------------------------

void CTiPropGridItem::SetPropType(uint32_t nPropType)
{
    m_nPropType = nPropType;
    CTiPropGrid* grid = GetPropGrid();
    CXTPPropertyGridInplaceButtons* buttons = GetInplaceButtons();
    if (!grid || grid->m_bBindMode || !buttons)
        return;
    if (IsBindItem()) {
        bool offered = grid->m_pCurDataset != nullptr;
        Cy_Component* component = Ti_object_safe_cast(grid->m_pObject);
        if (!offered && component) {
            int type = component->GetBindDatasetType();
            offered = type == 16 || type == 32;
        }
        Cy_Object* shown = grid->m_pObject;
        if (shown && shown->GetTypeName() && Cy_XString(shown->GetTypeName()) == Cy_XString("CellBand")) {
            Cy_XString name(shown->GetName() ? shown->GetName() : "");
            if (name.CompareNoCase("head") == 0 || name.CompareNoCase("summary") == 0)
                offered = false;
        }
        if (offered) {
            auto* button = new CXTPPropertyGridInplaceButton(TI_BUTTON_BINDCOLUMN);
            button->SetIconIndex(TI_BUTTON_BINDCOLUMN);
            button->SetTooltip(u"Choose a Bind Column");
            buttons->AddButton(button);
        }
    }
    if ((nPropType & TI_ROW_EXPRESSION) || GetPropID(1) == u"expr") {
        auto* button = new CXTPPropertyGridInplaceButton(TI_BUTTON_EXPRESSION);
        button->SetIconIndex(TI_BUTTON_EXPRESSION);
        button->SetTooltip(u"Set Expression");
        buttons->AddButton(button);
    }
}

void CTiPropGridItem::SetReadOnly(BOOL bReadOnly)
{
    for (int i = 0; i < m_pChilds->GetCount(); ++i)
        m_pChilds->GetAt(i)->SetReadOnly(bReadOnly);
    CXTPPropertyGridItem::SetReadOnly((m_nPropType & TI_ROW_READONLY) ? TRUE : bReadOnly);
}

void CTiPropGridItem::SetItemEdit(int bEdit)
{
    m_bItemEdit = bEdit;
    SetValue(GetValue());
    // Children are marked whatever the switch: callers clear marks row by row.
    for (int i = 0; i < m_pChilds->GetCount(); ++i)
        if (auto* child = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, m_pChilds->GetAt(i)))
            child->SetItemEdit(1);
}

void CTiPropGridItem::SetValueColor(uint32_t colour, int bSet)
{
    ApplyValueColor(colour, bSet);
    SetValue(GetValue());
    for (int i = 0; i < m_pChilds->GetCount(); ++i)
        if (auto* child = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, m_pChilds->GetAt(i)))
            child->SetValueColor(colour, bSet);
}

void CTiPropGridItem::MarkValueColor(uint32_t colour, int bSet)
{
    ApplyValueColor(colour, bSet);
    for (int i = 0; i < m_pChilds->GetCount(); ++i)
        if (auto* child = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, m_pChilds->GetAt(i)))
            child->MarkValueColor(colour, bSet);
}

void CTiPropGridItem::ApplyValueColor(uint32_t colour, int bSet)
{
    m_clrValue = colour;
    m_bItemEdit = bSet ? 1 : 0;
    // A row drawn with the grid's metrics already has the grid's colour:
    // it is given metrics of its own only for a colour of its own.
    if (!bSet && !HasOwnMetrics(TRUE) && GetMetrics(TRUE, FALSE))
        return;
    CXTPPropertyGridItemMetrics* metrics = GetMetrics(TRUE, TRUE);
    if (metrics) {
        if (bSet)
            metrics->m_clrFore = GetReadOnly() ? metrics->m_clrReadOnlyFore : colour;
        else if (CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid(); view && view->GetPropertyGrid())
            metrics->m_clrFore = view->GetPropertyGrid()->GetItemMetrics(TRUE)->m_clrFore;
        else
            metrics->m_clrFore = 0;
    }
}

// ---- values -----------------------------------------------------------------

void CTiPropGridItem::SetValue(const CString& strValue) { CXTPPropertyGridItem::SetValue(strValue); }

void CTiPropGridItem::SetDefaultValue(const CString& strDefault) { CXTPPropertyGridItem::SetDefaultValue(strDefault); }

const CString& CTiPropGridItem::GetViewValue() const
{
    const CString& shown = CXTPPropertyGridItem::GetViewValue();
    return shown.IsEmpty() ? m_strViewValue : shown;
}

BOOL CTiPropGridItem::IsValueChanged()
{
    CTiPropGrid* grid = GetPropGrid();
    if (!grid)
        return FALSE;
    CTiObject* file = grid->m_pTiObject ? grid->m_pTiObject->GetFileItem() : nullptr;
    if (file && file->GetItemType() == kItemTypeMarkedFile)
        return m_bItemEdit;
    return m_strValue != m_strDefaultValue;
}

void CTiPropGridItem::RepaintView()
{
    if (CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid(); view && view->GetSafeHwnd())
        view->Invalidate(FALSE);
}

bool CTiPropGridItem::CheckIdentifier(const CString& text)
{
    CTiPropGrid* grid = GetPropGrid();
    const bool idRow = m_nEditType == CY_VTID || m_strCaption.CompareNoCase(u"id") == 0;
    const bool nameRow = grid && grid->m_pTiObject && grid->m_pTiObject->GetItemType() == kItemTypeApplication &&
                         m_strCaption == u"name";
    if (!idRow && !nameRow)
        return true;
    HWND owner = CXTPPropertyGridItem::GetGrid() ? CXTPPropertyGridItem::GetGrid()->GetSafeHwnd() : nullptr;
    if (text.IsEmpty()) {
        MsgBox(owner, CString(u"Name is empty. Enter Name."), u"Warning", MB_ICONEXCLAMATION);
        return false;
    }
    CString message;
    if (!CheckValidIDString(text, &message, idRow ? 1 : 0)) {
        MsgBox(owner, message, u"Error", MB_ICONERROR);
        return false;
    }
    return true;
}

void CTiPropGridItem::OnValueChanged(CString strValue)
{
    if (!CXTPPropertyGridItem::GetGrid())
        return;
    const CString text = TiRemoveControlChars(strValue);
    if (!m_strPlaceholder.IsEmpty() && m_strPlaceholder.CompareNoCase(text) == 0)
        return;
    CTiPropGrid* grid = GetPropGrid();
    if (grid && grid->m_bLoading) {
        SetValue(text);
        RepaintView();
        return;
    }
    if (!CheckIdentifier(text))
        return;
    const bool prefixed = TiHasValuePrefix(text);
    if (prefixed)
        StoreValue(TiNormaliseValuePrefix(text));
    else
        SetValue(text);
    RepaintView();
    if (prefixed || TiCommitNotifies(m_nEditType, m_strValue, text, GetRealTypeFormatString()))
        Notify(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(this));
}

CXTPPropertyGridInplaceEdit& CTiPropGridItem::GetInplaceEdit()
{
    if (CXTPPropertyGridItem::GetGrid())
        return CXTPPropertyGridItem::GetInplaceEdit();
    return DetachedTiEdit();
}

BOOL CTiPropGridItem::CheckBindEditing(CString& strValue)
{
    if (!m_bBindEditPending)
        return FALSE;
    m_bBindEditPending = 0;
    if (!strValue.IsEmpty())
        strValue = IsStyleItem() ? CString(u"BIND(") + strValue + CString(u")") : CString(u"bind:") + strValue;
    return TRUE;
}

BOOL CTiPropGridItem::OnAfterEdit(CString& strValue)
{
    if (CheckBindEditing(strValue))
        return TRUE;
    return CXTPPropertyGridItem::OnAfterEdit(strValue);
}

void CTiPropGridItem::OnCancelEdit()
{
    CXTPPropertyGridItem::OnCancelEdit();
    m_bBindEditPending = 0;
}

void CTiPropGridItem::OnValidateEdit()
{
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    auto* tiEdit = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplaceEdit, &edit);
    const bool enter = tiEdit && tiEdit->IsEnterPressed();
    if (tiEdit)
        tiEdit->ClearEnterPressed();
    if (edit.GetItem() != this) {
        edit.HideWindow();
        return;
    }
    CString text;
    if (edit.GetSafeHwnd())
        edit.GetWindowText(text);
    const BOOL cancelled = edit.IsCancelled(), edited = edit.IsEdited();
    edit.DestroyItem();
    edit.HideWindow();
    if (cancelled) {
        OnCancelEdit();
        return;
    }
    // Enter re-applies an unchanged value: the owner writes it again.
    const bool reapply = enter && !GetReadOnly();
    if ((edited || reapply) && OnAfterEdit(text) && (text != m_strValue || reapply))
        OnValueChanged(text);
}

void CTiPropGridItem::OnSelect()
{
    CXTPPropertyGridItem::OnSelect();
    if (m_nEditType == CY_VTCOLLECTION || m_nEditType == CY_VTOBJECTSET)
        GetInplaceEdit().HideWindow();
}

void CTiPropGridItem::OnDeselect() { CXTPPropertyGridItem::OnDeselect(); }

BOOL CTiPropGridItem::OnLButtonDown(UINT nFlags, CPoint point) { return CXTPPropertyGridItem::OnLButtonDown(nFlags, point); }

BOOL CTiPropGridItem::OnRButtonDown(UINT nFlags, CPoint point)
{
    BOOL handled = CXTPPropertyGridItem::OnRButtonDown(nFlags, point);
    // The context menu acts on the row under the mouse.
    if (CXTPPropertyGridItem::GetGrid() && !IsSelected())
        Select();
    return handled;
}

BOOL CTiPropGridItem::GetObjRealValue(Cy_Variant& value)
{
    CTiPropGrid* grid = GetPropGrid();
    if (!grid || !grid->m_pObject || !grid->m_pObject->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return FALSE;
    // An opacity slider stands for the colour row it hangs under.
    const CTiPropGridItem* row = this;
    if (IsKindOf(LUM_RUNTIME_CLASS(CTiPropGridItemSlider)) && m_nEditType == CY_VTCOLOR) {
        row = GetParentItem();
        if (!row || row->IsCategory())
            return FALSE;
    }
    // The property's path: the captions from the top row below the
    // category down to this row.
    std::vector<Cy_XString> path;
    for (const CTiPropGridItem* at = row; at && !at->IsCategory(); at = at->GetParentItem()) {
        const Cy_XString name(at->m_strCaption.ToUtf8().c_str());
        if (path.empty() || path.front() != name)
            path.insert(path.begin(), name);
    }
    if (path.empty())
        return FALSE;
    // The top row's value as the component shows it for the pseudo state;
    // each row below reads its part of the object the row above gave, so
    // the answer is the value at the end of the path. A plain value on the
    // way holds no parts: the path cannot be read.
    auto* visual = static_cast<Cy_VisualObject*>(grid->m_pObject);
    Cy_Variant read;
    const int found = grid->m_strPseudo.IsEmpty()
                          ? visual->GetStyleRealValue(path.front(), read)
                          : visual->GetStyleRealValue(path.front(), Cy_XString(grid->m_strPseudo.ToUtf8().c_str()), read);
    if (found < 0)
        return FALSE;
    for (size_t i = 1; i < path.size(); ++i) {
        const Cy_Variant& held = read.Deref();
        Cy_Object* holder = held.GetTag() == CY_VT_OBJECT ? held.ToObject() : nullptr;
        Cy_Variant part;
        if (!holder || holder->GetProperty(path[i], part) < 0)
            return FALSE;
        read = part;
    }
    value = read;
    return TRUE;
}

// ---- in-place buttons -------------------------------------------------------

void CTiPropGridItem::OnExpressionButton()
{
    const CString value = GetValue();
    CString inner;
    if (value.Left(kPrefixLength) == u"expr:")
        inner = value.Mid(kPrefixLength);
    else if (value.Left(kPrefixLength) == u"EXPR(")
        inner = value.Mid(kPrefixLength, value.GetLength() - kPrefixLength - 1);
    if (!EditStringValue(inner, CString(u"Set Expression")))
        return;
    inner.Remove(u'\r');
    inner.Remove(u'\n');
    CString result;
    if (!inner.IsEmpty())
        result = IsStyleItem() ? CString(u"EXPR(") + inner + CString(u")") : CString(u"expr:") + inner;
    OnValueChanged(ToCString(CyDecodeXml(ToXString(result))));
}

void CTiPropGridItem::OnFileButton()
{
    const FileDialogRule* rule = nullptr;
    for (const FileDialogRule& candidate : kFileDialogs)
        if (candidate.editType == m_nEditType)
            rule = &candidate;
    Cy_XString path;
    if (!rule || !CTiFile::GetFilePath(Cy_XString(rule->title), Cy_XString(rule->filter), Cy_XString(), path, 1, 0))
        return;
    CTiPropGrid* grid = GetPropGrid();
    Cy_XString relative;
    if (grid && !grid->m_strBaseFolder.IsEmpty() &&
        CTiFile::GetRelativePath(ToXString(grid->m_strBaseFolder), path, relative, 0) == 0)
        path = relative;
    OnValueChanged(ToCString(path));
}

void CTiPropGridItem::OnCollectionButton(CTiPropGrid* grid)
{
    int count = 0;
    CWnd* parent = CXTPPropertyGridItem::GetGrid();
    const int answer = m_nEditType == CY_VTCOLLECTION
                           ? TiGridDialogs().editItems(parent, grid, this, count)
                           : TiGridDialogs().editChart(parent, grid, this, m_nEditType == CY_VTSUBOBJECT, count);
    if (answer != IDOK)
        return;
    // The owner may rebuild the grid here: the row then lives on, out of
    // the tree, until this message is handled.
    Notify(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(this));
    if (m_nEditType == CY_VTSUBOBJECT || grid->IsRowRemoved(this))
        return;
    CString text;
    if (count > 0)
        text.Format(u"Collection:%d", count);
    if (text.CompareNoCase(m_strViewValue) != 0) {
        m_strViewValue = text;
        OnSelect();
    }
}

void CTiPropGridItem::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!pButton || GetReadOnly())
        return;
    CTiPropGrid* grid = GetPropGrid();
    switch (pButton->GetID()) {
    case TI_BUTTON_EXPRESSION:
        OnExpressionButton();
        return;
    case XTP_ID_PROPERTYGRID_EXPANDBUTTON:
        switch (m_nEditType) {
        case CY_VTPROGID:
            if (grid)
                grid->GetActiveXProgID(this);
            return;
        case CY_VTFORMURL:
        case CY_VTICON:
        case CY_VTTHEME: {
            Cy_XString before(ToXString(m_strValue));
            OnFileButton();
            if (ToXString(m_strValue) == before)
                CXTPPropertyGridItem::OnInplaceButtonDown(pButton);
            return;
        }
        case CY_VTEFFECTTRIGGER:
            Notify(XTP_PGN_INPLACEBUTTONDOWN, reinterpret_cast<LPARAM>(pButton));
            return;
        case CY_VTCOLLECTION:
        case CY_VTSUBOBJECT:
        case CY_VTOBJECTSET:
            if (grid && grid->m_pTiObject) {
                OnCollectionButton(grid);
                if (m_nEditType == CY_VTSUBOBJECT && !grid->IsRowRemoved(this))
                    CXTPPropertyGridItem::OnInplaceButtonDown(pButton);
                return;
            }
            break;
        default:
            break;
        }
        break;
    case TI_BUTTON_BINDCOLUMN:
        if (Notify(XTP_PGN_INPLACEBUTTONDOWN, reinterpret_cast<LPARAM>(pButton)) == 1)
            return;
        m_bBindEditPending = 1;
        DropList();
        RepaintView();
        return;
    case XTP_ID_PROPERTYGRID_COMBOBUTTON:
        if (grid && grid->m_bEventMode) {
            grid->SetFunctionList(this);
        } else if (grid) {
            const TiEditTypeRule& rule = TiEditTypeRuleOf(m_nEditType);
            m_nListKind = rule.listKind;
            grid->FillList(this, rule.dropFilledBy, m_nEditType);
            if (IsBindItem())
                grid->FillList(this, TiListFiller::ColumnList, m_nEditType);
        }
        break;
    default:
        break;
    }
    CXTPPropertyGridItem::OnInplaceButtonDown(pButton);
}

// ---- the child list ---------------------------------------------------------

CTiPropGridItem* CTiPropGridItems::GetAt(int nIndex) const
{
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, CXTPPropertyGridItems::GetAt(nIndex));
}

CTiPropGridItem* CTiPropGridItems::FindItem(const CString& strCaption, BOOL bRecursive) const
{
    for (int i = 0; i < GetCount(); ++i) {
        CXTPPropertyGridItem* row = CXTPPropertyGridItems::GetAt(i);
        if (row->GetCaption() == strCaption)
            if (auto* found = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, row))
                return found;
        if (bRecursive && row->HasChilds())
            if (auto* children = dynamic_cast<CTiPropGridItems*>(row->GetChilds()))
                if (CTiPropGridItem* found = children->FindItem(strCaption, TRUE))
                    return found;
    }
    return nullptr;
}

void CTiPropGridItems::ShowChilds(BOOL bShow, BOOL bClear)
{
    if (IsEmpty() || CXTPPropertyGridItems::GetAt(0)->IsVisible() == (bShow != 0))
        return;
    CXTPPropertyGridView* view = CXTPPropertyGridItems::GetAt(0)->GetGrid();
    if (view && view->GetSafeHwnd())
        view->SetRedraw(FALSE);
    for (int i = 0; i < GetCount(); ++i) {
        CXTPPropertyGridItem* row = CXTPPropertyGridItems::GetAt(i);
        if (bClear)
            row->SetValue(CString());
        row->SetVisible(bShow);
    }
    if (view && view->GetSafeHwnd())
        view->SetRedraw(TRUE);
}

bool CTiPropGridItem::OpensOwnDropDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!pButton || GetReadOnly())
        return false;
    if (Notify(XTP_PGN_INPLACEBUTTONDOWN, reinterpret_cast<LPARAM>(pButton)) == 1)
        return false;
    if (pButton->GetID() != XTP_ID_PROPERTYGRID_COMBOBUTTON) {
        CTiPropGridItem::OnInplaceButtonDown(pButton);
        return false;
    }
    return OnRequestEdit() != FALSE;
}

// The style property pane: dialog 1059 (the task panel's place and the
// hidden anchor combo), the toolbar with the component and pseudo combos,
// the four page groups, showing an object and the two status hooks.
#include "lumide/views/style/CBarStyleProperty.h"

#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <iterator>

using namespace lumide::style;

LUM_IMPLEMENT_DYNAMIC(CBarStyleProperty, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarStyleProperty, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_WM_WINDOWPOSCHANGED()
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, kComponentComboId, OnComponentSelected)
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, kPseudoComboId, OnPseudoSelected)
    LUM_ON_UPDATE_COMMAND_UI(kComponentComboId, OnUpdateCombo)
    LUM_ON_UPDATE_COMMAND_UI(kPseudoComboId, OnUpdateCombo)
LUM_END_MESSAGE_MAP()

namespace {

// The value class each loaded part must hold.
uintptr_t LoadedClassOf(const std::string& part)
{
    if (part == "color")
        return Cy_Color::_TypeCode();
    if (part == "font")
        return Cy_Font::_TypeCode();
    if (part == "align")
        return Cy_Align::_TypeCode();
    if (part == "border")
        return Cy_Border::_TypeCode();
    if (part == "bordertype")
        return Cy_BorderType::_TypeCode();
    if (part == "focusborder")
        return Cy_LineType::_TypeCode();
    if (part == "background")
        return Cy_BackGround::_TypeCode();
    if (part == "gradation")
        return Cy_Gradations::_TypeCode();
    if (part == "opacity")
        return Cy_Scalar::_TypeCode();
    return 0;
}

// Dialog 1059 (190 x 300): the task panel's place and the hidden combo
// that anchors the pane's resizing; the page groups' captions.
void RegisterStylePaneResources()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 190;
        t.cy = 300;
        t.items = {
            DialogItemTemplate{u"Static", kStyleTaskPanelId, u"", 0, 14, 190, 286, 0, 0},
            DialogItemTemplate{u"ComboBox", kStyleAnchorComboId, u"", 0, 0, 190, 100,
                               WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS, 0},
        };
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kStylePaneDialogId, t);
        static constexpr STRINGTABLEROW kStrings[] = {
            {kTextGroupId, u"Text"},
            {kBackgroundGroupId, u"Background"},
            {kAppearanceGroupId, u"Appearance"},
            {kBorderGroupId, u"Border"},
        };
        lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
        return true;
    }();
    (void)registered;
}

CString GroupCaption(UINT id)
{
    CString caption;
    (void)caption.LoadString(id);
    return caption;
}

}  // namespace

CBarStyleProperty::CBarStyleProperty(StylePaneSite& site)
    : CQDPane(kStylePaneDialogId, nullptr), m_site(site), m_rows(site)
{
    RegisterStylePaneResources();
}

CBarStyleProperty::~CBarStyleProperty() = default;

void CBarStyleProperty::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    DDX_Control(pDX, kStyleAnchorComboId, m_anchor);
}

BOOL CBarStyleProperty::OnInitDialog()
{
    CQDPane::OnInitDialog();
    CreateToolBar();
    CRect place(0, 0, 10, 10);
    if (CWnd* stand = GetDlgItem(kStyleTaskPanelId)) {
        stand->GetWindowRect(&place);
        ScreenToClient(&place);
        stand->ShowWindow(SW_HIDE);
    }
    if (!m_taskPanel.Create(WS_CHILD | WS_VISIBLE, place, this, kStyleTaskPanelId))
        return FALSE;
    m_taskPanel.SetMargins(3, 3, 3, 3, 3);
    m_taskPanel.SetTheme(17);
    AddPageGroup(0, kTextGroupId, true);
    AddPageGroup(1, kBorderGroupId, true);
    AddPageGroup(2, kBackgroundGroupId, true);
    AddPageGroup(3, kAppearanceGroupId, false);
    SetResize(kStyleAnchorComboId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

void CBarStyleProperty::CreateToolBar()
{
    if (!m_wndToolBar.CreateToolBar(WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_ALIGN_TOP, this, kStyleToolBarId))
        return;
    m_wndToolBar.SetPaintManager(new CXTPCommandBarsOffice2013Theme());
    const auto addCombo = [this](UINT id, const char16_t* tooltip, int width, bool sorted) {
        auto* combo = dynamic_cast<CXTPControlComboBox*>(m_wndToolBar.GetControls()->Add(xtpControlComboBox, id));
        if (!combo)
            return combo;
        combo->SetStyle(xtpButtonCaption);
        combo->SetTooltip(tooltip);
        combo->SetWidth(width);
        combo->SetDropDownWidth(width);
        combo->SetSorted(sorted ? TRUE : FALSE);
        combo->SetEnabled(FALSE);
        return combo;
    };
    m_pComponentCombo = addCombo(kComponentComboId, u"Component", 150, true);
    m_pPseudoCombo = addCombo(kPseudoComboId, u"Pseudo", 100, false);
}

void CBarStyleProperty::AddPageGroup(int index, UINT captionId, bool expanded)
{
    CXTPTaskPanelGroup* group = m_taskPanel.AddGroup(captionId);
    if (!group)
        return;
    group->SetCaption(GroupCaption(captionId));
    if (CWnd* page = m_pPages ? m_pPages->CreatePage(index, &m_taskPanel) : nullptr) {
        if (CXTPTaskPanelGroupItem* item = group->AddControlItem(page->GetSafeHwnd())) {
            item->AllowDrag(FALSE);
            item->AllowDrop(FALSE);
        }
    }
    group->SetExpanded(expanded ? TRUE : FALSE);
}

BOOL CBarStyleProperty::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL || id == kSwallowedCommand)
        return TRUE;
    return CQDPane::OnCommand(wParam, lParam);
}

// The toolbar at its natural height across the top, the task panel below.
void CBarStyleProperty::OnSize(UINT nType, int cx, int cy)
{
    CQDPane::OnSize(nType, cx, cy);
    int top = 0;
    if (m_wndToolBar.GetSafeHwnd()) {
        const CSize size = m_wndToolBar.CalcDockingLayout(cx, CBRS_ORIENT_HORZ);
        m_wndToolBar.MoveWindow(0, 0, cx, size.cy);
        m_wndToolBar.Invalidate(FALSE);
        top = size.cy;
    }
    if (m_taskPanel.GetSafeHwnd()) {
        m_taskPanel.MoveWindow(0, top, cx, cy > top ? cy - top : 0);
        m_taskPanel.Invalidate(FALSE);
    }
}

void CBarStyleProperty::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQDPane::OnShowWindow(bShow, nStatus);
    FollowViews(bShow != FALSE);
}

// The docking layout shows a pane by moving it with SWP_SHOWWINDOW, which
// sends no WM_SHOWWINDOW: that counts as showing too, once.
void CBarStyleProperty::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CQDPane::OnWindowPosChanged(lpwndpos);
    if (lpwndpos != nullptr && (lpwndpos->flags & SWP_SHOWWINDOW) != 0 && !m_bShown)
        FollowViews(true);
    if (lpwndpos != nullptr && (lpwndpos->flags & SWP_HIDEWINDOW) != 0)
        m_bShown = false;
}

void CBarStyleProperty::FollowViews(bool show)
{
    m_bShown = show;
    if (m_site.IsAnyDocumentViewOpen())
        SetStatusBit200(1);
    if (m_site.IsDesignOrCssViewOpen()) {
        m_pObject = m_site.CurrentDesignObject();
        if (show)
            ShowObject(m_pObject);
    } else {
        SetStatusBit200(1);
    }
}

void CBarStyleProperty::OnUpdateCombo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bCombosEnabled ? TRUE : FALSE);
}

void CBarStyleProperty::EnableCombos(bool enable)
{
    m_bCombosEnabled = enable;
    for (CXTPControlComboBox* combo : {m_pComponentCombo, m_pPseudoCombo})
        if (combo)
            combo->SetEnabled(enable ? TRUE : FALSE);
}

BOOL CBarStyleProperty::PreTranslateMessage(MSG* pMsg)
{
    if (m_site.FilterFrameInput(pMsg) || m_site.TranslateFrameAccelerator(pMsg))
        return TRUE;
    return CQDPane::PreTranslateMessage(pMsg);
}

void CBarStyleProperty::ClearPages(int fill)
{
    SetStatusBit200(fill == 0 ? 1 : 0);
    CopyPseudoList();
    if (m_pPages)
        m_pPages->ResetParts();
}

void CBarStyleProperty::CopyPseudoList()
{
    if (!m_pPseudoCombo)
        return;
    m_pPseudoCombo->ResetContent();
    CBarProperty* properties = m_site.PropertyPane();
    CXTPControlComboBox* source = properties ? properties->GetPseudoList() : nullptr;
    if (!source)
        return;
    for (int i = 0; i < source->GetCount(); ++i)
        m_pPseudoCombo->AddString(source->GetLBText(i).GetString());
    m_pPseudoCombo->SetCurSel(source->GetCurSel());
}

void CBarStyleProperty::ShowObject(Cy_Object* object)
{
    CBarProperty* properties = m_site.PropertyPane();
    // The component combo lists what the property pane lists; an entry
    // the property pane shows that is not there empties this pane.
    CString shown;
    if (properties && properties->GetObjectList().GetSafeHwnd()) {
        CTiProjectCombo& list = properties->GetObjectList();
        if (m_pComponentCombo) {
            m_pComponentCombo->ResetContent();
            for (int i = 0; i < list.GetCount(); ++i) {
                CString entry;
                list.GetLBText(i, entry);
                m_pComponentCombo->AddString(entry.GetString());
            }
        }
        const int selected = list.GetCurSel();
        if (selected >= 0)
            list.GetLBText(selected, shown);
    }
    const auto findShown = [&]() {
        for (int i = 0; m_pComponentCombo && i < m_pComponentCombo->GetCount(); ++i)
            if (m_pComponentCombo->GetLBText(i).Find(shown.GetString()) == 0)
                return i;
        return -1;
    };
    if (!shown.IsEmpty() && findShown() < 0) {
        ClearPages(0);
        return;
    }
    ClearPages(1);
    if (!object)
        return;
    if (m_site.IsCssViewActive()) {
        EnableCombos(false);
    } else {
        EnableCombos(true);
        if (IsVisibleObject(object) != 1) {
            SetStatusBit200(1);
            return;
        }
    }
    m_pObject = object;
    EnablePartsOfObject();
    LoadParts(object, m_rows.PseudoName());
    if (m_pComponentCombo && !shown.IsEmpty())
        m_pComponentCombo->SetCurSel(findShown());
}

void CBarStyleProperty::LoadParts(Cy_Object* object, const std::string& pseudo)
{
    if (!m_pPages)
        return;
    for (const char* part : kLoadedParts) {
        Cy_Variant value;
        if (GetObjStyleProperty(object, part, value, pseudo.c_str()) < 0)
            continue;
        Cy_Object* held = value.GetTag() == CY_VT_OBJECT ? value.ToObject() : nullptr;
        if (!held || held->IsInstanceOf(LoadedClassOf(part)) == 0 ||
            held->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) == 0)
            continue;
        auto* style = static_cast<Cy_PropertyValue_Interface*>(held);
        if (style->ChkDefault() != 0)
            continue;
        m_pPages->LoadPart(part, *style);
    }
}

void CBarStyleProperty::EnablePartsOfObject()
{
    if (!m_pPages)
        return;
    for (const char* key : kEnableKeys) {
        const _MAP_OBJPROP_INFO* row = m_pObject ? FindPropertyInfo(m_pObject, key) : nullptr;
        m_pPages->EnablePart(key, row != nullptr && GetShowModeType(row->info.designFlag) != 2);
    }
}

void CBarStyleProperty::RefreshObject()
{
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    if (!m_pObject)
        m_pObject = m_site.CurrentDesignObject();
    ShowObject(m_pObject);
}

void CBarStyleProperty::OnReadOnlyChanged()
{
    if (m_pPages)
        m_pPages->EnableAllControls((GetStatus() & kStatusReadOnly) == 0);
}

void CBarStyleProperty::OnEnabledChanged()
{
    const bool empty = (GetStatus() & kStatusEnabled) != 0;
    if (empty) {
        if (m_pComponentCombo)
            m_pComponentCombo->SetCurSel(-1);
        if (m_pPseudoCombo)
            m_pPseudoCombo->ResetContent();
        EnableCombos(false);
    }
    if (m_pPages)
        m_pPages->EnablePageWindows(!empty);
}

void CBarStyleProperty::OnComponentSelected(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CBarProperty* properties = m_site.PropertyPane();
    const int index = m_pComponentCombo ? m_pComponentCombo->GetCurSel() : -1;
    if (!properties || index < 0 || !properties->GetObjectList().GetSafeHwnd())
        return;
    const CString chosen = m_pComponentCombo->GetLBText(index);
    CTiProjectCombo& list = properties->GetObjectList();
    for (int i = 0; i < list.GetCount(); ++i) {
        CString entry;
        list.GetLBText(i, entry);
        if (entry.CompareNoCase(chosen.GetString()) != 0)
            continue;
        list.SetCurSel(i);
        properties->OnObjectListSelChange();
    }
}

void CBarStyleProperty::OnPseudoSelected(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CBarProperty* properties = m_site.PropertyPane();
    const int index = m_pPseudoCombo ? m_pPseudoCombo->GetCurSel() : -1;
    if (!properties || index < 0)
        return;
    if (CXTPControlComboBox* toolbarList = properties->GetPseudoList())
        toolbarList->SetCurSel(index);
    CString text = m_pPseudoCombo->GetLBText(index);
    text.Trim();
    if (text.IsEmpty())
        text = CString::FromUtf8(Cy_CSSObject::GetPseudoString(1).GetString());
    properties->ApplyPseudo(text);
    ShowObject(m_pObject);
}

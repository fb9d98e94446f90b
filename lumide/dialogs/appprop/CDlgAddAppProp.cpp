// The application properties' window (CDlgAddAppProp.h).
#include "lumide/dialogs/appprop/CDlgAddAppProp.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

namespace {

// The kit's paint theme of the IDE's grids.
constexpr int kGridTheme = 12;

}  // namespace

// The grid first gets the application object's rows, then the screen's own attribute values, and
// later value changes go from OnGridNotify into m_changes. OnInitDialog reads the target,
// application, icons and mode grid, so they must be set before the window is created. m_bLoading
// separates the dialog's own writes to the rows from the user's edits.
LUM_BEGIN_MESSAGE_MAP(CDlgAddAppProp, CQDResizeDialog)
    LUM_ON_BN_CLICKED(lumide::kIdAddAppPropGroupSort, OnGroupSort)
    LUM_ON_BN_CLICKED(lumide::kIdAddAppPropAlphabetSort, OnAlphabetSort)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
LUM_END_MESSAGE_MAP()

CDlgAddAppProp::CDlgAddAppProp(CWnd* pParent) : CQDResizeDialog(lumide::kIdAddAppPropDialog, pParent, 0)
{
    lumide::RegisterIdeDialogsResources();
}

BOOL CDlgAddAppProp::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    m_groupSort.SubclassDlgItem(lumide::kIdAddAppPropGroupSort, this);
    m_alphabetSort.SubclassDlgItem(lumide::kIdAddAppPropAlphabetSort, this);
    // Without a target or its engine object the label keeps its template text and the sort buttons
    // get neither icons nor tooltips; the grid is still created below.
    Cy_Object* screen = m_target != nullptr ? m_target->GetObject() : nullptr;
    if (screen != nullptr) {
        CString label;
        GetDlgItemText(lumide::kIdAddAppPropLabel, label);
        const char* name = screen->GetName();
        label += CString::FromUtf8(name != nullptr ? name : "");
        SetDlgItemText(lumide::kIdAddAppPropLabel, label);
        if (m_groupIcon != nullptr)
            m_groupSort.SetIcon(m_groupIcon, CSize(16, 16));
        if (m_alphabetIcon != nullptr)
            m_alphabetSort.SetIcon(m_alphabetIcon, CSize(16, 16));
        m_groupSort.SetTooltipText(u"Group Sort");
        m_alphabetSort.SetTooltipText(u"Alphabet Sort");
        m_groupSort.EnableToolTips(TRUE);
        m_alphabetSort.EnableToolTips(TRUE);
    }
    CRect place;
    // The template's control under this id only marks the grid's place. Its window rectangle is in
    // screen coordinates, so it is converted to the dialog's, and the control is destroyed so that
    // the grid can take its id without two children sharing it.
    if (CWnd* marker = GetDlgItem(lumide::kIdAddAppPropGrid)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    if (m_grid.Create(place, this, lumide::kIdAddAppPropGrid)) {
        m_grid.SetOwner(this);
        m_grid.HighlightChangedItems(TRUE);
        m_grid.SetTheme(kGridTheme);
        m_grid.SetBorderStyle(1);
        m_grid.ShowHelp(FALSE);
        if (m_modeGrid != nullptr)
            m_grid.SetModeFlag(m_modeGrid);
        m_grid.ShowWindow(SW_SHOW);
    }
    // The two points are fractions of the dialog's growth for the upper left and lower right
    // corners. From (0, 0) to (1, 1) the grid stretches both ways; the buttons below have equal
    // points, so they move without changing size.
    SetResize(lumide::kIdAddAppPropGrid, m_grid.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(lumide::kIdAddAppPropGroupSort), UINT(lumide::kIdAddAppPropAlphabetSort)})
        SetResize(button, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    // This needs the grid to exist already, because ShowSort sets the order only on a created
    // grid.
    ShowSort(true);
    if (m_target != nullptr && m_application != nullptr && m_grid.GetSafeHwnd() != nullptr) {
        // While the flag is set, OnGridNotify drops value changes, so filling the rows is not
        // collected as if the user had typed the values.
        m_grid.m_bLoading = true;
        const int shown = m_grid.ShowProperties(m_application, true, false, false);
        if (shown > 0)
            FillValues();
        m_grid.m_bLoading = false;
    }
    return TRUE;
}

// Every attribute of the screen that names a row sets its value.
void CDlgAddAppProp::FillValues()
{
    // m_target must not be null here; OnInitDialog tests it before the call. A null node or an
    // element without attributes ends the loop at once.
    _xmlNode* element = m_target->GetNode();
    for (xmlAttr* attribute = element != nullptr ? element->properties : nullptr; attribute;
         attribute = attribute->next) {
        const CString name = CString::FromUtf8(reinterpret_cast<const char*>(attribute->name));
        CTiPropGridItem* row = m_grid.FindItem(name, 1);
        if (row == nullptr)
            continue;
        // libxml2 joins the attribute's text into a new string, with entities replaced because of
        // the 1, and gives null for an attribute without content, which becomes an empty value.
        // The string belongs to this loop and must be released with xmlFree.
        xmlChar* text = xmlNodeListGetString(element->doc, attribute->children, 1);
        row->SetValue(CString::FromUtf8(text != nullptr ? reinterpret_cast<const char*>(text) : ""));
        xmlFree(text);
    }
}

// The grid's order and both checked states are set together, so one button is checked and the
// other is not, whichever way the sort was chosen.
void CDlgAddAppProp::ShowSort(bool grouped)
{
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.SetPropertySort(grouped ? xtpGridSortCategorized : xtpGridSortAlphabetical);
    m_groupSort.SetChecked(grouped ? TRUE : FALSE);
    m_alphabetSort.SetChecked(grouped ? FALSE : TRUE);
}

void CDlgAddAppProp::OnGroupSort()
{
    ShowSort(true);
}

void CDlgAddAppProp::OnAlphabetSort()
{
    ShowSort(false);
}

LRESULT CDlgAddAppProp::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    if (int(wParam) != XTP_PGN_ITEMVALUE_CHANGED || m_grid.m_bLoading)
        return 0;
    auto* row = reinterpret_cast<CXTPPropertyGridItem*>(lParam);
    if (row == nullptr)
        return 0;
    const std::string name = row->GetCaption().ToUtf8();
    // The row's caption serves as the attribute name, and the stored text is read afresh at each
    // change. With "100" on the screen, an edit to "200" is collected and an edit that leaves
    // "100" is not. Without a target the stored text is empty.
    const std::string stored = m_target != nullptr && !name.empty() ? m_target->GetAttrStr(name.c_str()).GetString()
                                                                     : std::string();
    m_changes.Offer(name, row->GetValue().ToUtf8(), stored);
    return 0;
}

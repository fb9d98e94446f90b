// The explorer toolbar's controls. The buttons take their icons from image
// list 5 of the IDE's array; their disabled faces (icons 42-44 of list 17)
// are the kit's darkened copies until the kit keeps a separate disabled
// image per control.
#include "lumide/toolbars/explorer/CQDExplorerToolBar.h"

#include "lumide/toolbars/ToolbarImages.h"

#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/WinUser.h"

// Builds the search, filter and service-group controls in code and answers questions about their
// current text and selection. Loading creates the controls in display order, keeps pointers to
// them and then fills the service groups from the site. Those pointers stay null until a load
// succeeds or when a control could not be made, so the methods that use them test them first. The
// site and the images are read during the load and should be set before it.
LUM_IMPLEMENT_DYNCREATE(CQDExplorerToolBar, CXTPToolBar)

namespace {

constexpr int kButtonImages = 5;
constexpr DWORD kControlFlags = 8;

CXTPControlComboBox* AddCombo(CXTPControls& controls, int id, const char16_t* tooltip, int width, int dropWidth)
{
    // Add returns the general control type; a failed add or a control of another type both end as
    // null here, and the caller keeps that null.
    auto* combo = dynamic_cast<CXTPControlComboBox*>(controls.Add(xtpControlComboBox, id));
    if (!combo)
        return nullptr;
    combo->SetTooltip(tooltip);
    combo->SetWidth(width);
    combo->SetDropDownWidth(dropWidth);
    return combo;
}

} // namespace

CXTPControl* CQDExplorerToolBar::AddIconButton(int id, const char16_t* tooltip, int icon)
{
    CXTPControl* button = GetControls()->Add(xtpControlButton, id);
    if (!button)
        return nullptr;
    button->SetTooltip(tooltip);
    (void)SetToolbarControlIcon(button, m_pImages, kButtonImages, icon, true);
    return button;
}

// The kit's load runs first and its failure leaves the existing controls alone. RemoveAll then
// clears whatever the table produced, so a second load does not double the controls. The order of
// the calls below is the order on the bar.
BOOL CQDExplorerToolBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons)
{
    if (!CXTPToolBar::LoadToolBar(nIDResource, bLoadIcons))
        return FALSE;
    GetControls()->RemoveAll();
    m_pSearch = AddCombo(*GetControls(), kSearch, u"Search What...", 130, 250);
    if (m_pSearch) {
        m_pSearch->SetDropDownListStyle(FALSE);
        m_pSearch->SetFlags(kControlFlags);
    }
    m_pFilter = AddIconButton(kFilter, u"Filter", 0);
    m_pFilterClear = AddIconButton(kFilterClear, u"Filter Clear", 1);
    m_pServiceGroup = AddCombo(*GetControls(), kServiceGroup, u"Service Group", 80, 150);
    m_pEditSync = AddIconButton(kEditSync, u"Edit Sync", 2);
    // Needs m_pServiceGroup, so it comes after the combo has been added.
    FillServiceGroups();
    return TRUE;
}

void CQDExplorerToolBar::FillServiceGroups()
{
    if (!m_pServiceGroup)
        return;
    // Emptied before the site is asked, so a closed project leaves no prefixes of the previous one
    // behind.
    m_pServiceGroup->ResetContent();
    const auto prefixes = m_pSite ? m_pSite->GetServicePrefixes() : std::nullopt;
    if (!prefixes)
        return;
    m_pServiceGroup->AddString(u"Entire Project");
    for (const CString& prefix : *prefixes)
        m_pServiceGroup->AddString(prefix);
    m_pServiceGroup->SetCurSel(0);
}

// Without bRemember the list is left untouched and the result is the current selection, which need
// not match the typed text. With it, the text is looked up with exact case: given the list "abc",
// "xyz", the text "xyz" selects row 1, while "XYZ" is inserted as row 0 and selected there.
int CQDExplorerToolBar::GetSearchText(CString& text, BOOL bRemember)
{
    if (!m_pSearch) {
        text.Empty();
        return -1;
    }
    text = m_pSearch->GetEditText();
    if (!bRemember)
        return m_pSearch->GetCurSel();
    int found = -1;
    for (int i = 0; i < m_pSearch->GetCount() && found < 0; ++i) {
        if (m_pSearch->GetLBText(i) == text)
            found = i;
    }
    if (found < 0)
        found = m_pSearch->InsertString(0, text);
    m_pSearch->SetCurSel(found);
    // If the selection did not take, the text is emptied too, so a result of -1 comes with no
    // text.
    if (m_pSearch->GetCurSel() < 0)
        text.Empty();
    return m_pSearch->GetCurSel();
}

int CQDExplorerToolBar::GetServiceGroup(CString& text)
{
    // Row 0 is "Entire Project" and the prefixes start at row 1; -1 with an empty text means no
    // combo or no selection.
    const int selected = m_pServiceGroup ? m_pServiceGroup->GetCurSel() : -1;
    text = selected >= 0 ? m_pServiceGroup->GetLBText(selected) : CString();
    return selected;
}

void CQDExplorerToolBar::SetFilterChecked(BOOL bChecked)
{
    if (m_pFilter)
        m_pFilter->SetChecked(bChecked);
    if (!bChecked && m_pSearch)
        m_pSearch->SetEditText(u"");
}

BOOL CQDExplorerToolBar::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    if (nChar == VK_F3) {
        // The message is sent, not posted, so the pane has handled it before this returns. F3
        // counts as handled even when there is no parent window to receive it.
        if (CWnd* parent = GetParent(); parent && parent->GetSafeHwnd())
            ::SendMessageW(parent->GetSafeHwnd(), kFindNextMessage, 0, 0);
        return TRUE;
    }
    return CXTPToolBar::OnHookKeyDown(nChar, lParam);
}

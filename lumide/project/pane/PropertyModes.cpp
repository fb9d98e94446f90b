// The property pane's modes and sorts with their toolbar enable tests, the
// object list's entries, emptying the pane, and its keys: Enter and
// Escape are the pane's (the open object list keeps them), Ctrl+Page
// Up/Down walk the modes in toolbar order (with Shift they flip the sort),
// Ctrl+C and Ctrl+Shift+C on the grid copy the row's name and
// description. Other keys go to the main frame's accelerators, then the
// pane base.
#include "lumide/project/pane/CBarProperty.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinUser.h"

#include <iterator>

using namespace lumide::project;

namespace {

// The modes in toolbar order: Ctrl+Page Up moves right, Page Down left.
constexpr int kModeOrder[] = {kModeProperties, kModeInitialValues, kModeEvents, kModeBinds};

int NextMode(int mode, int step)
{
    const int count = static_cast<int>(std::size(kModeOrder));
    int at = 0;
    while (at < count && kModeOrder[at] != mode)
        ++at;
    return kModeOrder[((at % count) + step + count) % count];
}

bool IsKeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void CBarProperty::SetMode(int mode)
{
    const bool events = mode == kModeEvents;
    bool redrawOff = false;
    if (!events && m_nSort == 1 && m_grid.GetSafeHwnd()) {
        m_grid.SetRedraw(FALSE);
        redrawOff = true;
        m_grid.SetPropertySort(xtpGridSortAlphabetical);
        m_grid.AutoFitColumnSize();
    }
    if (events && Host().IsLinkedViewCss())
        return;
    const bool multi = IsMultipleSelection();
    // What the grid showed, to show it again in the new mode (emptying it
    // forgets it).
    CTiObject* shown = m_grid.m_pTiObject;
    Cy_Object* object = m_grid.m_pObject;
    m_grid.SetEventFlag(events, !multi);
    m_grid.m_bBindMode = mode == kModeBinds;
    m_grid.m_bInitValueMode = mode == kModeInitialValues;
    const int previous = m_nMode;
    m_nMode = mode;
    if (redrawOff)
        m_grid.SetRedraw(TRUE);
    const bool rowsDiffer =
        ((previous == kModeEvents || previous == kModeBinds) &&
         (mode == kModeProperties || mode == kModeInitialValues)) ||
        (mode == kModeEvents && previous == kModeBinds) || (mode == kModeBinds && previous != kModeBinds);
    if (rowsDiffer)
        m_grid.ResetContent(true, false);
    if (multi) {
        Host().ShowSelectionProperties(m_grid);
    } else if (shown) {
        m_grid.ShowTiObjectProperties(shown, true);
    } else if (object) {
        m_grid.ShowProperties(object, true, true, false);
    }
    if (GetStatus() & kStatusReadOnly)
        m_grid.SetReadOnly(1);
}

void CBarProperty::SetSort(int sort)
{
    m_grid.SetPropertySort(sort == 1 ? xtpGridSortAlphabetical : xtpGridSortCategorized);
    m_grid.AutoFitColumnSize();
    m_nSort = sort == 1 ? 1 : 0;
}

// An application item offers events when it has its engine object; other
// shown objects as the linked view decides.
bool CBarProperty::AreEventsAvailable()
{
    if (auto* application = dynamic_cast<CTiADLItem*>(m_pShownProjectObject))
        return application->GetObject() != nullptr;
    return Host().AreViewEventsAvailable() || (m_bDefaultLayout && Host().IsDesignObjectVisual());
}

void CBarProperty::OnUpdateSortCategorized(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nSort == 0);
}

void CBarProperty::OnUpdateSortAlphabetical(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nSort == 1);
}

void CBarProperty::OnUpdatePropertiesMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nMode == kModeProperties);
}

void CBarProperty::OnUpdateInitialValuesMode(CCmdUI* pCmdUI)
{
    const bool on = Host().IsDesignObjectVisual();
    pCmdUI->Enable(on);
    pCmdUI->SetCheck(on && m_nMode == kModeInitialValues);
}

void CBarProperty::OnUpdateEventsMode(CCmdUI* pCmdUI)
{
    const bool on = AreEventsAvailable();
    pCmdUI->Enable(on);
    pCmdUI->SetCheck(on && m_nMode == kModeEvents);
}

void CBarProperty::OnUpdateBindsMode(CCmdUI* pCmdUI)
{
    const bool on = Host().IsDesignObjectVisual() && m_bDefaultLayout;
    pCmdUI->Enable(on);
    pCmdUI->SetCheck(on && m_nMode == kModeBinds);
}

int CBarProperty::ClearProperties()
{
    m_grid.ResetContent(true, false);
    m_grid.m_pFormObjects = nullptr;
    if (m_objectList.GetSafeHwnd())
        m_objectList.ResetContent();
    SetPseudoTarget(nullptr, true);
    Host().ShowInStylePane(nullptr);
    m_nMode = kModeProperties;
    m_grid.SetEventFlag(false, true);
    m_grid.SetStyleFlag(false);
    m_grid.m_bBindMode = false;
    m_grid.m_bInitValueMode = false;
    std::string folder = m_projectFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    m_grid.m_strBaseFolder = CString(folder.c_str());
    m_pCurrentRow = nullptr;
    m_pShownProjectObject = nullptr;
    m_pLinkedView = nullptr;
    m_pShownCssObject = nullptr;
    return 1;
}

int CBarProperty::AddObjectEntry(const std::string& dottedName, const std::string& tagName, Cy_Object* object)
{
    const CString text((dottedName + " (" + tagName + ")").c_str());
    for (int index = m_objectList.GetCount() - 1; index >= 0; --index) {
        if (reinterpret_cast<Cy_Object*>(m_objectList.GetItemDataPtr(index)) != object)
            continue;
        CString existing;
        m_objectList.GetLBText(index, existing);
        if (existing == text)
            return index;
        m_objectList.DeleteString(index);
    }
    const int index = m_objectList.AddString(text);
    if (index >= 0)
        m_objectList.SetItemDataPtr(index, object);
    return index;
}

int CBarProperty::RemoveObjectEntry(Cy_Object* object)
{
    for (int index = m_objectList.GetCount() - 1; index >= 0; --index) {
        if (reinterpret_cast<Cy_Object*>(m_objectList.GetItemDataPtr(index)) != object)
            continue;
        if (m_objectList.GetCurSel() == index) {
            m_objectList.SetCurSel(-1);
            m_grid.ResetContent(true, false);
        }
        m_objectList.DeleteString(index);
    }
    if (object && m_grid.m_pObject == object)
        m_grid.ResetContent(true, false);
    return m_objectList.GetCount();
}

bool CBarProperty::IsFocusInside(HWND window) const
{
    for (HWND focus = ::GetFocus(); focus && window; focus = ::GetParent(focus))
        if (focus == window)
            return true;
    return false;
}

BOOL CBarProperty::PreTranslateMessage(MSG* pMsg)
{
    if (Host().PreTranslateFrameMessage(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && HandlePaneKey(pMsg))
        return TRUE;
    // Only keys go to the accelerators: whatever they take never reaches
    // its window, and a paint left unvalidated comes back for ever.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && Host().TranslateFrameAccelerator(pMsg))
        return TRUE;
    return CQDPane::PreTranslateMessage(pMsg);
}

bool CBarProperty::HandlePaneKey(MSG* pMsg)
{
    // A dropped-down list has the keyboard whichever window it lent the
    // focus to.
    const bool listOpen = m_objectList.GetSafeHwnd() && m_objectList.GetDroppedState();
    switch (pMsg->wParam) {
    case VK_RETURN:
        // The open object list takes its Enter; elsewhere in the pane the
        // key goes nowhere (a dialog would close).
        return !listOpen && IsFocusInside(GetSafeHwnd());
    case VK_ESCAPE:
        if (listOpen)
            return false;
        Host().ActivateActiveViewFrame();
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        if (!IsKeyDown(VK_CONTROL))
            return false;
        if (IsKeyDown(VK_SHIFT))
            SetSort(m_nSort == 1 ? 0 : 1);
        else
            SetMode(NextMode(m_nMode, pMsg->wParam == VK_PRIOR ? 1 : -1));
        return true;
    case 'C':
    case 'c':
        if (!IsKeyDown(VK_CONTROL) || !m_grid.GetSafeHwnd() || ::GetFocus() != m_grid.GetGridView().GetSafeHwnd())
            return false;
        if (IsKeyDown(VK_SHIFT))
            m_grid.PropCopyDesc();
        else
            m_grid.PropCopyName();
        return true;
    default:
        return false;
    }
}

// The grid contents editor's property pane: the grid over placeholder
// 1020, the pseudo-state list 1022 above it, the design grid's press and
// selection messages, and the pane's notifications handed to the core.
#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"

#include "lumide/resources/GridCtseResources.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/WinControls.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

int FieldOf(Cy_Object* info, int (*read)(Cy_GridSelectEventInfo&, Cy_Variant&))
{
    auto* select = dynamic_cast<Cy_GridSelectEventInfo*>(info);
    Cy_Variant value;
    if (!select || read(*select, value) != 0)
        return -1;
    return value.Deref().ToInt32();
}

// The row, cell and sub row a selection event tells.
bool ReadSelectEvent(LPARAM lParam, lc::GridCtseSelectEvent& event)
{
    auto* info = reinterpret_cast<Cy_Object*>(lParam);
    if (!info)
        return false;
    event.row = FieldOf(info, [](Cy_GridSelectEventInfo& i, Cy_Variant& v) {
        return i.Get<Cy_GridSelectEventInfo::kRow>(v);
    });
    event.cell = FieldOf(info, [](Cy_GridSelectEventInfo& i, Cy_Variant& v) {
        return i.Get<Cy_GridSelectEventInfo::kCell>(v);
    });
    event.subRow = FieldOf(info, [](Cy_GridSelectEventInfo& i, Cy_Variant& v) {
        return i.Get<Cy_GridSelectEventInfo::kSubrow>(v);
    });
    return true;
}

}  // namespace

int CDlgEditGridCtse::CreatePropertyGrid()
{
    if (m_faults.propertyGrid)
        return 0;
    CRect place = ChildRect(kIdGridCtseProperty);
    if (CWnd* holder = GetDlgItem(kIdGridCtseProperty))
        holder->DestroyWindow();
    m_wndPropGrid.SetPlatformGlobal(m_site.DesignEngine());
    m_wndPropGrid.m_pCurDataset = nullptr;
    if (!m_wndPropGrid.Create(place, this, kIdGridCtseProperty))
        return 0;
    m_wndPropGrid.SetModeFlag(false, false, false);
    m_wndPropGrid.HighlightChangedItems(TRUE);
    m_wndPropGrid.ShowHelp(TRUE);
    (void)m_cmbPseudo.SubclassDlgItem(kIdGridCtsePseudo, this);
    return 1;
}

void CDlgEditGridCtse::ShowObjectProperties(Cy_Object* real, Cy_Object* design)
{
    (void)design;
    if (!m_wndPropGrid.GetSafeHwnd())
        return;
    m_wndPropGrid.ResetContent(false, false);
    m_wndPropGrid.m_strPseudo = u"enabled";
    (void)m_wndPropGrid.ShowProperties(real, true, false, false);
    m_wndPropGrid.SetPropertySort(xtpGridSortAlphabetical);
    if (m_core.IsReadOnly())
        m_wndPropGrid.SetReadOnly(1);

    // The object's pseudo states, its own state selected.
    if (!m_cmbPseudo.GetSafeHwnd())
        return;
    m_cmbPseudo.ResetContent();
    m_cmbPseudo.EnableWindow(FALSE);
    int current = 1;
    const auto states = lc::CGridCtseCore::PseudoItems(real, &current);
    if (states.empty())
        return;
    for (const auto& state : states) {
        const int at = m_cmbPseudo.AddString(CString::FromUtf8(state.first));
        (void)m_cmbPseudo.SetItemData(at, DWORD_PTR(state.second));
        if (state.second == current)
            (void)m_cmbPseudo.SetCurSel(at);
    }
    m_cmbPseudo.EnableWindow(TRUE);
}

void CDlgEditGridCtse::ClearProperties()
{
    if (m_wndPropGrid.GetSafeHwnd())
        m_wndPropGrid.ResetContent(false, false);
    if (m_cmbPseudo.GetSafeHwnd()) {
        m_cmbPseudo.ResetContent();
        m_cmbPseudo.EnableWindow(FALSE);
    }
}

void CDlgEditGridCtse::RefreshPropertyRow(const std::string& name, bool compound)
{
    if (!m_wndPropGrid.GetSafeHwnd())
        return;
    if (!name.empty())
        if (CTiPropGridItem* row = m_wndPropGrid.FindItem(CString::FromUtf8(name), compound ? 1 : 0)) {
            m_core.SetRefreshing(true);
            (void)m_wndPropGrid.ResetValues(row, m_wndPropGrid.m_pObject);
            m_core.SetRefreshing(false);
        }
    m_core.SetRefreshing(true);
    (void)m_wndPropGrid.ResetValues(false, false);
    m_core.SetRefreshing(false);
}

void CDlgEditGridCtse::OnPseudoChanged()
{
    const int at = m_cmbPseudo.GetCurSel();
    if (at < 0)
        return;
    const CString name = m_cmbPseudo.GetLBText(at);
    if (m_core.SetPseudo(name.ToUtf8()))
        m_wndPropGrid.m_strPseudo = name;
}

LRESULT CDlgEditGridCtse::OnFormButton(WPARAM, LPARAM lParam)
{
    const bool down = GetCurrentMessage()->message == UINT(lc::kMsgFormButtonDown);
    return m_core.OnFormMouseButton(down, lParam != 0);
}

LRESULT CDlgEditGridCtse::OnGridSelection(WPARAM, LPARAM lParam)
{
    lc::GridCtseSelectEvent event;
    if (!ReadSelectEvent(lParam, event))
        return m_core.OnSelectionMessage(int(GetCurrentMessage()->message), nullptr);
    return m_core.OnSelectionMessage(int(GetCurrentMessage()->message), &event);
}

LRESULT CDlgEditGridCtse::OnGridResizing(WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<Cy_Object*>(lParam);
    using Sizes = Cy_GridFormatChangedEventInfo;
    auto* sizes = dynamic_cast<Sizes*>(info);
    if (!wParam || !sizes)
        return -1;
    Cy_Variant index, before, after;
    (void)sizes->Sizes::Get<Sizes::kIndex>(index);
    (void)sizes->Sizes::Get<Sizes::kOldvalue>(before);
    (void)sizes->Sizes::Get<Sizes::kNewvalue>(after);
    m_core.SetSizeRowShown(m_wndPropGrid.FindItem(u"size", 1) != nullptr);
    const bool columns = GetCurrentMessage()->message == 2131;
    const int real = index.Deref().ToInt32(), from = before.Deref().ToInt32(), to = after.Deref().ToInt32();
    return columns ? m_core.OnColResizing(real, from, to) : m_core.OnRowResizing(real, from, to);
}

LRESULT CDlgEditGridCtse::OnPropGridNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_wndPropGrid.m_bLoading)
        return 0;
    const int code = int(wParam);
    lc::GridCtsePaneNote note;
    std::vector<lc::GridCtseListEntry> list;
    CXTPPropertyGridItemConstraints* constraints = nullptr;
    switch (code) {
    case lc::kPaneValueChanged: {
        auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
        if (!row)
            return -1;
        note.style = m_wndPropGrid.IsStyleItem(row) != 0;
        note.name = note.style ? row->GetPropID(0).ToUtf8() : row->GetName().ToUtf8();
        note.value = row->GetValue().ToUtf8();
        break;
    }
    case lc::kPaneButtonPressed: {
        auto* button = reinterpret_cast<CXTPPropertyGridInplaceButton*>(lParam);
        if (!button)
            return 0;
        note.button = int(button->GetID());
        note.list = &list;
        if (CXTPPropertyGridItem* row = button->GetItem())
            constraints = row->GetConstraints();
        break;
    }
    case lc::kPaneImageList:
        constraints = reinterpret_cast<CXTPPropertyGridItemConstraints*>(lParam);
        note.list = &list;
        break;
    default:
        return 0;
    }
    const int result = m_core.OnPropGridNotify(code, note);
    if (constraints) {
        if (code == lc::kPaneButtonPressed && !list.empty())
            constraints->RemoveAll();
        for (const lc::GridCtseListEntry& entry : list)
            (void)constraints->AddConstraint(CString::FromUtf8(entry.text).GetString(), DWORD_PTR(entry.data),
                                             entry.image);
    }
    if (code == lc::kPaneValueChanged && m_core.LastUndoItem())
        Invalidate();
    return result;
}

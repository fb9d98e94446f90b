// Edit options: constraints and the in-place buttons a column or an item
// edits with.
#include "lumuikit/report/CXTPReportRecordItemEditOptions.h"

#include "lumuikit/report/CXTPReportControl.h"

// Keeps the choices and in-place buttons that a cell is edited with. Constraints are held by
// unique pointers in a list that only grows at its end or is emptied whole, so a constraint's
// stored index stays equal to its position. Buttons are raw pointers owned by the options object:
// the three public add methods differ only in the id they pass to AddButton, and RemoveButtons,
// also run by the destructor, frees them.
CXTPReportRecordItemConstraints::CXTPReportRecordItemConstraints() = default;
CXTPReportRecordItemConstraints::~CXTPReportRecordItemConstraints() = default;

CXTPReportRecordItemConstraint* CXTPReportRecordItemConstraints::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemConstraints::Add(LPCWSTR caption, DWORD_PTR data)
{
    auto constraint = std::make_unique<CXTPReportRecordItemConstraint>();
    constraint->m_strConstraint = caption ? caption : u"";
    constraint->m_dwData = data;
    // Read before the push, so the count is the new entry's position: with two entries present,
    // the third gets index 2.
    constraint->m_nIndex = GetCount();
    m_items.push_back(std::move(constraint));
    return m_items.back().get();
}

void CXTPReportRecordItemConstraints::RemoveAll()
{
    m_items.clear();
}

CXTPReportRecordItemEditOptions::CXTPReportRecordItemEditOptions() = default;

CXTPReportRecordItemEditOptions::~CXTPReportRecordItemEditOptions()
{
    RemoveButtons();
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::AddConstraint(LPCWSTR caption, DWORD_PTR data)
{
    return m_constraints.Add(caption, data);
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::FindConstraint(DWORD_PTR data)
{
    // Scans in insertion order, so when several constraints share the same data the earliest added
    // one is returned.
    for (int i = 0; i < m_constraints.GetCount(); ++i)
        if (m_constraints.GetAt(i)->m_dwData == data)
            return m_constraints.GetAt(i);
    return nullptr;
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::FindConstraint(LPCWSTR caption)
{
    // A null caption is searched for as empty text, matching how Add stores a null caption.
    const CString wanted(caption ? caption : u"");
    for (int i = 0; i < m_constraints.GetCount(); ++i)
        if (m_constraints.GetAt(i)->m_strConstraint == wanted)
            return m_constraints.GetAt(i);
    return nullptr;
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddButton(UINT id, BOOL bInsideCell)
{
    auto* button = new CXTPReportInplaceButton(id);
    button->SetInsideCellButton(bInsideCell);
    // The list takes ownership here; the returned pointer is valid only until RemoveButtons runs.
    arrInplaceButtons.push_back(button);
    return button;
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddComboButton(BOOL bInsideCell)
{
    return AddButton(XTP_ID_REPORT_COMBOBUTTON, bInsideCell);
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddExpandButton(BOOL bInsideCell)
{
    return AddButton(XTP_ID_REPORT_EXPANDBUTTON, bInsideCell);
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddSpinButton(BOOL bInsideCell)
{
    return AddButton(XTP_ID_REPORT_SPINBUTTON, bInsideCell);
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::GetButton(int index) const
{
    if (index < 0 || index >= GetButtonCount())
        return nullptr;
    return arrInplaceButtons[static_cast<size_t>(index)];
}

void CXTPReportRecordItemEditOptions::RemoveButtons()
{
    // A button shown for an edit in progress goes with its window; the
    // control forgets it when it hides its buttons.
    for (CXTPReportInplaceButton* button : arrInplaceButtons) {
        // The order matters: the control's list drops the pointer first, then the window is
        // destroyed, and only then is the object deleted, so that list is not left holding a freed
        // button.
        if (button->pControl != nullptr) {
            auto& shown = button->pControl->GetInplaceButtons();
            std::erase(shown, button);
        }
        if (button->GetSafeHwnd() != nullptr)
            button->DestroyWindow();
        delete button;
    }
    arrInplaceButtons.clear();
}

// A row's in-place buttons and their list: the kit's own buttons stay at
// the right end, the row's own are placed left of them.
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"

#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridInplaceButton, CCmdTarget)

namespace {

bool IsKitButton(UINT id) { return id == XTP_ID_PROPERTYGRID_EXPANDBUTTON || id == XTP_ID_PROPERTYGRID_COMBOBUTTON; }

}  // namespace

CXTPPropertyGridInplaceButton::CXTPPropertyGridInplaceButton(UINT nID) : m_nID(nID)
{
    if (nID == XTP_ID_PROPERTYGRID_EXPANDBUTTON)
        m_strCaption = u"...";
}

BOOL CXTPPropertyGridInplaceButton::IsHot() const
{
    CXTPPropertyGridView* view = m_pItem != nullptr ? m_pItem->GetGrid() : nullptr;
    return view != nullptr && view->GetHotButton() == this;
}

BOOL CXTPPropertyGridInplaceButton::IsPressed() const
{
    CXTPPropertyGridView* view = m_pItem != nullptr ? m_pItem->GetGrid() : nullptr;
    return view != nullptr && view->m_pPressedButton == this;
}

CXTPPropertyGridInplaceButtons::~CXTPPropertyGridInplaceButtons() { RemoveAll(); }

CXTPPropertyGridInplaceButton* CXTPPropertyGridInplaceButtons::AddButton(CXTPPropertyGridInplaceButton* pButton)
{
    if (pButton == nullptr)
        return nullptr;
    if (CXTPPropertyGridInplaceButton* existing = Find(pButton->GetID())) {
        delete pButton;
        return existing;
    }
    pButton->m_pItem = m_pItem;
    // The drop-down button is the rightmost, "..." left of it, the
    // row's own buttons left of both.
    auto at = m_buttons.end();
    if (!IsKitButton(pButton->GetID()))
        at = std::find_if(m_buttons.begin(), m_buttons.end(), [](const auto& b) { return IsKitButton(b->GetID()); });
    else if (pButton->GetID() == XTP_ID_PROPERTYGRID_EXPANDBUTTON)
        at = std::find_if(m_buttons.begin(), m_buttons.end(),
                          [](const auto& b) { return b->GetID() == XTP_ID_PROPERTYGRID_COMBOBUTTON; });
    m_buttons.emplace(at, pButton);
    return pButton;
}

void CXTPPropertyGridInplaceButtons::Remove(UINT nID)
{
    auto at = std::find_if(m_buttons.begin(), m_buttons.end(), [nID](const auto& b) { return b->GetID() == nID; });
    if (at == m_buttons.end())
        return;
    if (CXTPPropertyGridView* view = m_pItem->GetGrid())
        view->ForgetButton(at->get());
    m_buttons.erase(at);
}

void CXTPPropertyGridInplaceButtons::RemoveAll()
{
    while (!m_buttons.empty())
        Remove(m_buttons.back()->GetID());
}

CXTPPropertyGridInplaceButton* CXTPPropertyGridInplaceButtons::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPPropertyGridInplaceButton* CXTPPropertyGridInplaceButtons::Find(UINT nID) const
{
    for (const auto& button : m_buttons)
        if (button->GetID() == nID)
            return button.get();
    return nullptr;
}

// CQDFormCtrl (CQDFormCtrl.h): the form's bind marks and the
// bind-information popup. A form loaded (3025) gets its project tree's
// bound and effect marks recomputed before the view hears of it; a click on
// a component's bind mark (2129) opens the popup of that mark's kind,
// whose entries send 34374 + n to the view.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lummfc/controls/CMenu.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"


namespace fb = lumide::formbindings;

LRESULT CQDFormCtrl::OnFormLoaded(WPARAM wParam, LPARAM lParam)
{
    (void)ForwardToInvisiblePane(QDFORM_MSG_FORMCREATED, wParam, lParam);
    if (m_pFDLItem && m_pDesignForm) {
        fb::BindItemsPort port;
        fb::RefreshAllBindMarks(m_pFDLItem, m_pDesignForm.Get(), port);
    }
    CWnd* view = dynamic_cast<CWnd*>(m_pView);
    if (!view || !view->GetSafeHwnd())
        return -1;
    return view->SendMessage(QDFORM_MSG_FORMCREATED, wParam, lParam);
}

LRESULT CQDFormCtrl::OnBindInfoClicked(WPARAM component, LPARAM kind)
{
    return ShowBindInfoMenu(reinterpret_cast<Cy_Object*>(component), int(kind));
}

int CQDFormCtrl::ShowBindInfoMenu(Cy_Object* component, int kind)
{
    m_bindInfoEntries.clear();
    CWnd* view = dynamic_cast<CWnd*>(m_pView);
    if (!component || !m_pFDLItem || !m_pDesignForm || !view || !view->GetSafeHwnd())
        return -1;
    m_bindInfoEntries = fb::BindInfoEntries(m_pFDLItem, m_pDesignForm.Get(), component, kind);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return -1;
    constexpr size_t kMostEntries = 31;
    for (size_t n = 0; n < m_bindInfoEntries.size() && n < kMostEntries; ++n) {
        const CString text(m_bindInfoEntries[n].text.GetString());
        (void)menu.AppendMenu(MF_STRING, fb::kBindInfoFirstCommand + n, text.GetString());
    }
    POINT cursor{0, 0};
    (void)::GetCursorPos(&cursor);
    (void)TrackBindInfoMenu(menu, cursor.x, cursor.y, view);
    menu.DestroyMenu();
    return 0;
}

UINT CQDFormCtrl::TrackBindInfoMenu(CMenu& menu, int x, int y, CWnd* owner)
{
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    UINT chosen = 0;
    if (popup && popup->LoadMenu(&menu, TRUE))
        chosen = CXTPCommandBars::TrackPopupMenu(popup, 0, x, y, owner, nullptr);
    if (popup)
        popup->InternalRelease();
    return chosen;
}

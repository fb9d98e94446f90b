// The layout tab strip of the form view (CDlgLayout.h).
#include "lumide/formdesigner/view/CDlgLayout.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

// Keeps a tab control, a tab model and the form's layout elements in step. The model holds the
// selected index and the element behind each tab; the control is refilled or moved from it, and
// the owner carries out what a selection means for the design form. Most user actions select in
// the model first and then call ActivateLayout with the earlier index, so that a refused switch
// can be taken back. The screen id remembered from the last activation decides whether the design
// form must move to another screen. Tab edits must reach the model before ShowTabs, which reads
// nothing else but the owner's captions.
LUM_IMPLEMENT_DYNAMIC(CDlgLayout, CWnd)

LUM_BEGIN_MESSAGE_MAP(CDlgLayout, CWnd)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

using lumide::wizards::LayoutStripModel;
using lumide::wizards::LayoutTabKind;

namespace {

// The comparison is exact, so an element named "form" does not match "Form". Text and comment
// nodes are turned down by their type before the name is read, and a null node answers false.
bool Named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Accepts either the form element itself or a document root that has it as a direct child; deeper
// elements are not searched. Null comes back for a null root or when there is no match, and
// RebuildTabs takes that as "no form".
_xmlNode* FormOf(_xmlNode* root)
{
    if (Named(root, "Form"))
        return root;
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next)
        if (Named(child, "Form"))
            return child;
    return nullptr;
}

// A null layout and a layout without the attribute give the same id, so callers can compare ids
// without testing for either case.
Cy_XString ScreenIdOf(_xmlNode* layout)
{
    const char* screen = layout ? Cy_XmlNode(layout).GetAttrStr("screenid") : nullptr;
    return Cy_XString(screen ? screen : "");
}

// Window updates of the strip off for a scope, on again after.
class RedrawLock {
public:
    explicit RedrawLock(CWnd& window) : m_window(window)
    {
        if (m_window.GetSafeHwnd())
            m_window.SetRedraw(FALSE);
    }
    ~RedrawLock()
    {
        // The handle is tested again because the window may have gone during the scope. Turning
        // redraw on does not paint what changed meanwhile, hence the Invalidate.
        if (m_window.GetSafeHwnd()) {
            m_window.SetRedraw(TRUE);
            m_window.Invalidate();
        }
    }
    // A copy would switch redraw on again when it died, before the first lock's scope had ended.
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

private:
    CWnd& m_window;
};

}  // namespace

// The strip window is made without WS_VISIBLE, so it stays hidden until someone shows it, while
// the tab control inside is visible from the start. The control must exist before ShowTabs, which
// does nothing without its window. FALSE can also mean that the strip exists but its tab control
// failed.
BOOL CDlgLayout::Create(CWnd* parent, const CRect& rect)
{
    if (!CreateEx(0, nullptr, u"Layout", WS_CHILD | WS_CLIPCHILDREN, rect, parent, 0))
        return FALSE;
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, rect.Width(), rect.Height()), this, kTabsId))
        return FALSE;
    (void)m_tabs.SetMinTabWidth(1);
    m_tabs.SetTheme(13);
    m_model.Forget();
    ShowTabs();
    return TRUE;
}

// ---- tabs ------------------------------------------------------------------------------

void CDlgLayout::ShowTabs()
{
    if (!m_tabs.GetSafeHwnd())
        return;
    // The tabs are few: putting them all in again keeps texts and tooltips
    // in step with the model whatever changed.
    m_tabs.RemoveAllTabs();
    for (int index = 0; index < m_model.TabCount(); ++index) {
        const lumide::wizards::LayoutTab tab = m_model.Tab(index);
        CString caption;
        if (tab.kind == LayoutTabKind::Add)
            caption = u"+";
        else if (tab.kind == LayoutTabKind::Default)
            caption = u"Default";
        else
            caption = m_pOwner ? m_pOwner->CaptionOf(tab.element) : CString();
        (void)m_tabs.InsertItem(index, caption.GetString());
        const CString tip = LayoutStripModel::TooltipOf(tab.kind, caption);
        m_tabs.UpdateToolTip(index, tip.GetString());
    }
    // The tabs are new in the control, so its selection has to be taken from the model again.
    ShowCurrentTab();
}

// The model's index is the one that counts; the control follows it. Nothing is locked or repainted
// when the two already agree. Callers also use this to move the control back off "+" after an add
// that did not happen.
void CDlgLayout::ShowCurrentTab()
{
    if (m_tabs.GetSafeHwnd() && m_tabs.GetCurSel() != m_model.CurrentIndex()) {
        RedrawLock lock(*this);
        (void)m_tabs.SetCurSel(m_model.CurrentIndex());
    }
}

CString CDlgLayout::GetTabText(int index)
{
    // Room for 255 characters and the terminator that the CString constructor relies on.
    char16_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    if (!m_tabs.GetSafeHwnd() || !m_tabs.GetItem(index, &item))
        return CString();
    return CString(text);
}

_xmlNode* CDlgLayout::GetShownLayout() const
{
    _xmlNode* named = m_model.CurrentNamedElement();
    return named ? named : m_model.DefaultElement();
}

// Passes no redraw, so the tabs and tree items are built but no layout is activated; the caller
// does that when it is ready.
bool CDlgLayout::Fill(_xmlNode* root) { return RebuildTabs(FormOf(root), 0); }

bool CDlgLayout::RebuildTabs(_xmlNode* form, int redraw)
{
    // Cleared so that an id left from the previous form cannot make the next activation skip its
    // move to a screen.
    m_strScreenId = Cy_XString();
    if (!form) {
        ForgetLayouts();
        return false;
    }
    // Read before Rebuild, which may change the selection and the number of tabs.
    const int before = m_model.CurrentIndex();
    const bool wanted = m_model.Rebuild(form);
    {
        RedrawLock lock(*this);
        ShowTabs();
        if (m_pOwner) {
            m_pOwner->DeleteLayoutTreeItems();
            // Index 0 is Default and AddTabIndex is "+", so the loop covers just the tabs between
            // them. With Default, A, an unnamed layout and "+", it visits 1 and 2 and adds a tree
            // item for A alone, since the other tab is not of the Named kind.
            if (wanted)
                for (int index = 1; index < m_model.AddTabIndex(); ++index)
                    if (m_model.Tab(index).kind == LayoutTabKind::Named)
                        m_pOwner->AddLayoutTreeItem(m_model.ElementOfTab(index));
        }
    }
    if (wanted && redraw)
        (void)ActivateLayout(before < m_model.AddTabIndex() ? before : 0);
    return wanted;
}

// The model is emptied before ShowTabs so that no tab is captioned from an element of the form
// being let go.
void CDlgLayout::ForgetLayouts()
{
    m_model.Forget();
    m_strScreenId = Cy_XString();
    ShowTabs();
}

void CDlgLayout::RemoveAll() { ForgetLayouts(); }

void CDlgLayout::ResetSelection()
{
    (void)m_model.Select(0);
    ShowCurrentTab();
}

// ---- activation --------------------------------------------------------------------------

int CDlgLayout::SelectTab(int index)
{
    const int previous = m_model.CurrentIndex();
    // Both the element and the index are kept, because the result is 1 when either differs
    // afterwards. If ActivateLayout puts the previous tab back, both match again and the answer is
    // 0.
    _xmlNode* shown = GetShownLayout();
    if (!m_model.Select(index))
        return 0;
    ShowCurrentTab();
    (void)ActivateLayout(previous);
    return GetShownLayout() != shown || m_model.CurrentIndex() != previous ? 1 : 0;
}

// Works on the tab already selected in the model, so callers select first and pass the index they
// came from. That index is used only when the owner cannot end its special edit; the other ways to
// return 0 leave the selection as it is.
int CDlgLayout::ActivateLayout(int previous)
{
    if (!m_pOwner || !m_pOwner->CanActivateLayouts())
        return 0;
    // 1. A pending special edit given up first, or the previous tab back.
    if (!m_pOwner->EndSpecialEdit()) {
        (void)m_model.Select(previous);
        ShowCurrentTab();
        return 0;
    }
    _xmlNode* defaults = m_model.DefaultElement();
    _xmlNode* shown = nullptr;
    if (m_model.CurrentIndex() <= 0) {
        // 2. Default.
        if (!defaults)
            return 0;
        m_pOwner->EnableToolboxPane(3);
        m_pOwner->SetCurrentLayout(defaults, true);
        m_pOwner->SetNamedLayoutMode(0);
        // The screen is changed only when the id differs from the last one shown, and before
        // ApplyLayout, so that the positions go to the form on its new screen. Going from a layout
        // on screen "a" to another on "a" makes no move.
        if (ScreenIdOf(defaults) != m_strScreenId)
            SwitchScreen(defaults);
        m_pOwner->ApplyLayout(defaults, nullptr);
        m_pOwner->OnLayoutShown(false);
        shown = defaults;
    } else {
        // 3. The tab's own layout.
        m_pOwner->SetToolboxTool(lumide::wizards::kToolboxPointer);
        m_pOwner->ResetClickMode();
        m_pOwner->EnableToolboxPane(0);
        m_pOwner->EnableToolboxPane(7);
        shown = m_model.CurrentNamedElement();
        if (!shown)
            return 0;
        m_pOwner->SetCurrentLayout(shown, false);
        m_pOwner->SetNamedLayoutMode(1);
        if (ScreenIdOf(shown) != m_strScreenId)
            SwitchScreen(shown);
        // The default layout goes along with the named one, and it may be null here, unlike in the
        // Default branch.
        m_pOwner->ApplyLayout(defaults, shown);
        m_pOwner->OnLayoutShown(true);
    }
    // 4.
    m_strScreenId = ScreenIdOf(shown);
    m_pOwner->RecalcDesignLayout(4);
    return 1;
}

// The id is stored before the move, so it already names the new screen while the owner's
// MoveToScreen runs.
void CDlgLayout::SwitchScreen(_xmlNode* layout)
{
    if (!m_pOwner || !m_pOwner->CanActivateLayouts())
        return;
    m_strScreenId = ScreenIdOf(layout);
    m_pOwner->MoveToScreen(m_strScreenId);
}

// On Default the owner is given a null layout here, not the default element. The properties are
// then shown only if the owner still reports a non-default layout.
void CDlgLayout::UpdatePropertyPane(int selection)
{
    if (!m_pOwner)
        return;
    _xmlNode* named = m_model.CurrentNamedElement();
    m_pOwner->SetCurrentLayout(named, false);
    if (named || m_pOwner->ShowsNonDefaultLayout())
        m_pOwner->ShowObjectProperties(selection);
}

// The activation runs even when the name matches nothing, so the current tab's layout is applied
// again in that case.
void CDlgLayout::SelectLayoutByName(const Cy_XString& name)
{
    const int previous = m_model.CurrentIndex();
    (void)m_model.SelectByName(name);
    ShowCurrentTab();
    (void)ActivateLayout(previous);
}

void CDlgLayout::UpdateLayoutTab(_xmlNode* layout)
{
    const int index = m_model.TabOfElement(layout);
    // Default at index 0 and "+" have fixed texts, so only the tabs between them are captioned
    // again.
    if (index <= 0 || index >= m_model.AddTabIndex() || !m_tabs.GetSafeHwnd())
        return;
    const CString caption = m_pOwner ? m_pOwner->CaptionOf(layout) : CString();
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char16_t*>(caption.GetString());
    (void)m_tabs.SetItem(index, &item);
    const CString tip = LayoutStripModel::TooltipOf(m_model.Tab(index).kind, caption);
    m_tabs.UpdateToolTip(index, tip.GetString());
    m_tabs.Invalidate();
}

// ---- adding, copying, deleting -----------------------------------------------------------

void CDlgLayout::OnAddLayout()
{
    // The list element is the parent the new layout is appended to; without it there is no form to
    // add to. The selection is put back because a click on "+" has already moved the control
    // there.
    _xmlNode* list = m_model.ListElement();
    if (!m_pOwner || !list || m_pOwner->IsReadOnly()) {
        ShowCurrentTab();
        return;
    }
    _xmlNode* layout = Cy_XmlNode(list).AppendChild("Layout");
    if (!layout)
        return;
    // The popup works on an element that is already in the document. After any answer but IDOK the
    // pointer must not be used again.
    if (m_pOwner->RunAddLayoutPopup(layout) != IDOK) {
        // The popup took the element out again.
        ShowCurrentTab();
        return;
    }
    AddTabOf(layout);
}

void CDlgLayout::OnCopyAddLayout()
{
    if (!m_pOwner || m_pOwner->IsReadOnly() || !m_model.IsNamedCurrent())
        return;
    const int previous = m_model.CurrentIndex();
    // The current index doubles as the source of the copy and as the tab to select again before
    // AddTabOf, which takes its fallback from the current selection.
    _xmlNode* copy = m_model.CopyLayout(previous);
    if (!copy)
        return;
    // CopyLayout gave the copy its tab; AddTabOf wants it without.
    (void)m_model.RemoveTab(m_model.TabOfElement(copy));
    (void)m_model.Select(previous);
    AddTabOf(copy);
}

// Uses the owner without a test, so callers must have checked it, as both commands do. The element
// must already be in the document and have no tab yet.
void CDlgLayout::AddTabOf(_xmlNode* layout)
{
    const int previous = m_model.CurrentIndex();
    int index = -1;
    {
        RedrawLock lock(*this);
        index = m_model.AddElementTab(layout);
        if (index < 0)
            return;
        ShowTabs();
        if (m_model.Tab(index).kind == LayoutTabKind::Named)
            m_pOwner->AddLayoutTreeItem(layout);
        // Null before and the element after records an insertion; OnDeleteLayout passes the pair
        // the other way round.
        m_pOwner->RecordLayoutChange(nullptr, layout);
    }
    (void)m_model.Select(index);
    ShowCurrentTab();
    (void)ActivateLayout(previous);
}

void CDlgLayout::OnDeleteLayout()
{
    if (!m_pOwner || m_pOwner->IsReadOnly() || !m_model.IsNamedCurrent())
        return;
    // Taken before RemoveTab, after which the model no longer leads to this element, though the
    // tree, the undo record and the freeing still need it.
    _xmlNode* layout = m_model.CurrentNamedElement();
    {
        RedrawLock lock(*this);
        (void)m_model.RemoveTab(m_model.CurrentIndex());
        ShowTabs();
        m_pOwner->DeleteLayoutTreeItem(layout);
        // The record copies the element before it leaves the document.
        m_pOwner->RecordLayoutChange(layout, nullptr);
        // xmlFreeNode does not detach a node from its parent and siblings, so it is unlinked
        // first. The tab and tree item are gone by now, and the pointer is dead after the next
        // call.
        xmlUnlinkNode(layout);
        xmlFreeNode(layout);
    }
    (void)ActivateLayout(0);
    // Two tabs are Default and "+". Deleting A from Default, A, "+" takes the count from 3 to 2,
    // and the owner is told that no further layouts remain.
    if (m_model.TabCount() <= 2)
        m_pOwner->OnStripEmptied();
    else
        ShowCurrentTab();
}

// ---- messages ------------------------------------------------------------------------------

BOOL CDlgLayout::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_tabs.GetSafeHwnd() && header->code == TCN_SELCHANGE) {
        // The control has already moved when this notification arrives, while the model still
        // holds the old index. That is why the previous tab can be read from the model below.
        const int chosen = m_tabs.GetCurSel();
        if (chosen == m_model.AddTabIndex()) {
            OnAddLayout();
        } else {
            const int previous = m_model.CurrentIndex();
            if (m_model.Select(chosen))
                (void)ActivateLayout(previous);
        }
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CDlgLayout::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case lumide::wizards::kCmdAddLayout:
        OnAddLayout();
        return TRUE;
    case lumide::wizards::kCmdCopyAddLayout:
        OnCopyAddLayout();
        return TRUE;
    case lumide::wizards::kCmdDeleteLayout:
        OnDeleteLayout();
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

LRESULT CDlgLayout::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Fits the tab control to the strip, lays out the page and then sets the control's selection
    // from the model, even if it did not differ.
    if (message == lumide::wizards::kMsgFitLayoutStrip) {
        CRect client;
        GetClientRect(&client);
        if (m_tabs.GetSafeHwnd())
            m_tabs.MoveWindow(0, 0, client.Width(), client.Height());
        RelayoutPage();
        if (m_tabs.GetSafeHwnd())
            (void)m_tabs.SetCurSel(m_model.CurrentIndex());
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Handles the right button before the message reaches the tab control. The point is in the
// coordinates of the window the message is for, so it goes through screen coordinates to be
// tested. Both press and release are swallowed inside the tabs, but only the release opens the
// menu.
BOOL CDlgLayout::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || (pMsg->message != WM_RBUTTONDOWN && pMsg->message != WM_RBUTTONUP) || !m_tabs.GetSafeHwnd())
        return CWnd::PreTranslateMessage(pMsg);
    // Right button presses inside the tab control are the strip's.
    POINT screen{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    (void)::ClientToScreen(pMsg->hwnd, &screen);
    CRect tabs;
    m_tabs.GetWindowRect(&tabs);
    if (!tabs.PtInRect(screen))
        return CWnd::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_RBUTTONUP) {
        POINT client = screen;
        (void)::ScreenToClient(m_tabs.GetSafeHwnd(), &client);
        OnRightButtonUp(client);
    }
    return TRUE;
}

void CDlgLayout::OnRightButtonUp(POINT client)
{
    if (!m_pOwner || m_pOwner->IsReadOnly())
        return;
    TCHITTESTINFO hit{};
    hit.pt = client;
    const int tab = m_tabs.HitTest(&hit);
    if (tab == m_model.AddTabIndex())
        return;
    // A click on another tab selects it first, so the menu command acts on the tab under the
    // pointer. A click beside the tabs gives a negative index and keeps the current one.
    if (tab >= 0 && tab != m_model.CurrentIndex()) {
        const int previous = m_model.CurrentIndex();
        if (m_model.Select(tab)) {
            ShowCurrentTab();
            (void)ActivateLayout(previous);
        }
    }
    POINT screen = client;
    (void)::ClientToScreen(m_tabs.GetSafeHwnd(), &screen);
    // Copy and delete are offered only off Default, and the index is read after the activation,
    // which may have put the earlier tab back.
    const UINT chosen = m_pOwner->TrackContextMenu(screen, m_model.CurrentIndex() != 0);
    if (chosen == lumide::wizards::kCmdAddLayout || chosen == lumide::wizards::kCmdCopyAddLayout ||
        chosen == lumide::wizards::kCmdDeleteLayout)
        (void)OnCommand(chosen, 0);
}

// ---- the page under the tabs ---------------------------------------------------------------

void CDlgLayout::SetPage(CWnd* page)
{
    if (page == m_pPage)
        return;
    // The old page returns to the parent noted when it was taken in; a page that was never taken
    // in has none and is left alone.
    if (m_pPage && m_pPage->GetSafeHwnd() && m_hPageParent)
        (void)::SetParent(m_pPage->GetSafeHwnd(), m_hPageParent);
    m_pPage = page;
    m_hPageParent = nullptr;
    if (m_pPage && m_pPage->GetSafeHwnd() && GetSafeHwnd()) {
        // The parent must be read before SetParent replaces it.
        m_hPageParent = ::GetParent(m_pPage->GetSafeHwnd());
        (void)::SetParent(m_pPage->GetSafeHwnd(), GetSafeHwnd());
        RelayoutPage();
    }
}

void CDlgLayout::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_tabs.GetSafeHwnd())
        m_tabs.MoveWindow(0, 0, cx, cy);
    if (m_pPage)
        RelayoutPage();
}

void CDlgLayout::RelayoutPage()
{
    // Counts every request, including those made before the tab control has a window.
    ++m_relayouts;
    if (!m_tabs.GetSafeHwnd())
        return;
    // The tabs are arranged first, because the display area read below depends on their layout.
    m_tabs.RecalcLayout();
    // The page fills the tabs' display area, in front of the tabs.
    if (m_pPage && m_pPage->GetSafeHwnd() && ::GetParent(m_pPage->GetSafeHwnd()) == GetSafeHwnd()) {
        CRect area;
        m_tabs.GetClientRect(&area);
        // With FALSE, AdjustRect turns the control's whole rectangle into the area left for the
        // page. The control starts at the strip's origin, so the result serves as the page's
        // position unchanged.
        m_tabs.AdjustRect(FALSE, &area);
        m_pPage->SetWindowPos(&CWnd::wndTop, area.left, area.top, area.Width(), area.Height(), SWP_SHOWWINDOW);
    }
}

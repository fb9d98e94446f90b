// CDlgLayout: the layout tab strip of the form view's design page, shown
// while the form has at least two `Layout` elements. Its tabs are
// "Default", one per further `Layout` in element order, and "+" (Add
// Layout); every tab shows the same page, the canvas host, under the tabs.
// Selecting a tab makes its layout current: the design form takes the
// layout's positions and the engine instance of the layout's screen. The
// strip also adds, copies and deletes named layouts, each one undo step,
// and keeps the project tree's layout items of the form in step.
//
// Tabs and elements: each tab keeps the element it was built from
// (LayoutStripModel), so activating, selecting by name, captioning and
// deleting reach the layout the tab shows, whatever the order of the
// `Layout` elements; a further unnamed `Layout` is an "Invalid Layout" tab
// that shows its own element.
//
// What the strip needs of its view comes through LayoutStripOwner. Without
// an owner the strip still keeps its tabs and selection.
#pragma once

#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/wizards/core/layout/LayoutStripModel.h"
#include "lumide/wizards/ui/layout/LayoutStripOwner.h"
#include "lummfc/window/CWnd.h"

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;

class CDlgLayout : public CWnd {
    LUM_DECLARE_DYNAMIC(CDlgLayout)
public:
    static constexpr UINT kTabsId = 2037;

    using CWnd::Create;
    BOOL Create(CWnd* parent, const CRect& rect);
    void SetOwner(lumide::wizards::LayoutStripOwner* owner) { m_pOwner = owner; }

    // Rebuilds the tabs and the tree items from a form element (null: the
    // strip forgets its form). Fewer than two `Layout` elements leave
    // Default and "+" only; answers whether the strip is wanted. With
    // redraw the current tab is selected and activated again.
    bool RebuildTabs(_xmlNode* form, int redraw);
    // The same over a document's root (its `Form` child).
    bool Fill(_xmlNode* root);
    // Forgets the current and default elements and the tabs.
    void RemoveAll();
    void ForgetLayouts();

    // Selects a tab (not "+") and activates it; 1 when the layout shown
    // changed, 0 otherwise.
    int SelectTab(int index);
    // Makes the selected tab's layout current; previous is the tab selected
    // again when the pending special edit is not given up. 1 when a layout
    // was made current.
    int ActivateLayout(int previous);
    // The tab of a named layout ("" for Default) selected and activated; a
    // name no layout has keeps the current tab.
    void SelectLayoutByName(const Cy_XString& name);
    // The text and tooltip of a layout's tab after its attributes changed.
    void UpdateLayoutTab(_xmlNode* layout);
    // The design form moved to the engine instance of a layout's screen.
    void SwitchScreen(_xmlNode* layout);
    // The main frame's current layout, and the property pane again.
    void UpdatePropertyPane(int selection);

    // The strip's commands (also reached through the context menu).
    void OnAddLayout();
    void OnCopyAddLayout();
    void OnDeleteLayout();

    // --- what the view and the canvas read ---
    // The layouts' tabs, "+" not counted.
    int GetLayoutCount() const { return m_model.TabCount() - 1; }
    int GetTabCount() const { return m_model.TabCount(); }
    int GetSelectedIndex() const { return m_model.CurrentIndex(); }
    // 1 while a tab other than Default is current.
    int IsOffDefault() const { return m_model.IsNamedCurrent() ? 1 : 0; }
    // The current tab's element: the named one, else the default one.
    _xmlNode* GetShownLayout() const;
    _xmlNode* GetDefaultLayout() const { return m_model.DefaultElement(); }
    _xmlNode* GetCurrentNamedLayout() const { return m_model.CurrentNamedElement(); }
    _xmlNode* GetListElement() const { return m_model.ListElement(); }
    _xmlNode* GetElementOfTab(int index) const { return m_model.ElementOfTab(index); }
    const Cy_XString& GetScreenId() const { return m_strScreenId; }
    CString GetTabText(int index);
    CString GetTabTip(int index) { return m_tabs.GetTabTip(index); }

    CQdSubTabCtrl& GetTabCtrl() { return m_tabs; }
    // The tab control lays its page (the canvas host) out again.
    void RelayoutPage();
    int GetRelayoutCount() const { return m_relayouts; }
    // The window shown under the tabs (the canvas host), taken into the
    // strip while it is set and given back to its old parent after.
    void SetPage(CWnd* page);
    CWnd* GetPage() const { return m_pPage; }
    // Back on Default without activating anything.
    void ResetSelection();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The tab control made to show the model's tabs, texts and tooltips.
    void ShowTabs();
    // The control's selection put on the current tab, updates locked.
    void ShowCurrentTab();
    // A layout just appended to the list element gets its tab, tree item
    // and undo step, and is made current.
    void AddTabOf(_xmlNode* layout);
    void OnRightButtonUp(POINT client);

    CQdSubTabCtrl m_tabs;
    lumide::wizards::LayoutStripModel m_model;
    lumide::wizards::LayoutStripOwner* m_pOwner = nullptr;
    Cy_XString m_strScreenId;
    int m_relayouts = 0;
    CWnd* m_pPage = nullptr;
    HWND m_hPageParent = nullptr;
};

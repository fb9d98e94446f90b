// CDlgLayout: the layout tab bar of the form view's design page, as far as
// the view reads and drives it: one tab per `Layout` element of the form
// (those under `Layouts`, or directly under `Form` in the older format),
// the selected tab, whether a tab other than the first (the default
// layout) is selected, the `Layout` shown and the form's default `Layout`.
// It lives on the page tab strip; the view puts its tabs at the top, left,
// bottom or right and asks it to lay its page out again.
#pragma once

#include "lumide/controls/tab/QdTabCtrl.h"
#include "lummfc/window/CWnd.h"

#include <vector>

struct _xmlNode;

class CDlgLayout : public CWnd {
    LUM_DECLARE_DYNAMIC(CDlgLayout)
public:
    static constexpr UINT kTabsId = 2129;

    using CWnd::Create;
    BOOL Create(CWnd* parent, const CRect& rect);

    // The tabs for the layouts below the form's root element; the first
    // unnamed layout is the default one (else the first).
    void Fill(_xmlNode* root);
    void RemoveAll();
    int GetLayoutCount() const { return int(m_layouts.size()); }

    // Selects a tab and runs the selection-change step with the index
    // selected before; 1 when the shown layout changed, 0 otherwise.
    int SelectTab(int index);
    int OnSelectionChanged(int previous);
    int GetSelectedIndex() const { return m_nSelected; }
    // 1 while a tab other than the first is selected.
    int IsOffDefault() const { return m_bOffDefault; }
    _xmlNode* GetShownLayout() const { return m_pShownLayout; }
    _xmlNode* GetDefaultLayout() const { return m_pDefaultLayout; }

    CQdSubTabCtrl& GetTabCtrl() { return m_tabs; }
    // The tab control lays its page (the canvas host) out again.
    void RelayoutPage();
    int GetRelayoutCount() const { return m_relayouts; }

private:
    CQdSubTabCtrl m_tabs;
    std::vector<_xmlNode*> m_layouts;
    int m_nSelected = 0;
    int m_bOffDefault = 0;
    _xmlNode* m_pShownLayout = nullptr;
    _xmlNode* m_pDefaultLayout = nullptr;
    int m_relayouts = 0;
};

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

#include <functional>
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

    // The window shown under the tabs (the canvas host), taken into the
    // bar while it is set and given back to its old parent after.
    void SetPage(CWnd* page);
    CWnd* GetPage() const { return m_pPage; }
    // Back on the first tab, no named layout shown.
    void ResetSelection();
    // Told after the shown layout changed.
    void SetShownHandler(std::function<void()> handler) { m_onShown = std::move(handler); }

protected:
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CQdSubTabCtrl m_tabs;
    std::vector<_xmlNode*> m_layouts;
    int m_nSelected = 0;
    int m_bOffDefault = 0;
    _xmlNode* m_pShownLayout = nullptr;
    _xmlNode* m_pDefaultLayout = nullptr;
    int m_relayouts = 0;
    CWnd* m_pPage = nullptr;
    HWND m_hPageParent = nullptr;
    std::function<void()> m_onShown;
};

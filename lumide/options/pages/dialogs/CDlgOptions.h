// CDlgOptions: the IDE's options dialog (table 462), the page tree on the
// left and the selected entry's page to its right, over the options tree
// model that holds the entries, the pages' values and the OK dispatch.
//
// 1. OnInitDialog builds the model's tree into the tree control (every
//    item expanded), makes one hidden page window per page object at the
//    page area (control 1030 shrunk by 2 pixels) and shows the selected
//    entry (General under Environment).
// 2. A tree selection hides the shown entry's page and shows the new one;
//    a category shows its first child's page in its place.
// 3. OK hands every page window's controls to its model, then the model
//    stores the pages, writes the configuration once and rebuilds the menu
//    when a page asks; Cancel and the close box store nothing.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"
#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/CQDOptionsTree.h"
#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/gdi/CGdiObject.h"

#include <map>
#include <memory>
#include <string>

class CDlgOptions : public CXTPResizeDialog {
public:
    explicit CDlgOptions(lumide::optpages::CQDOptionsTree& tree, CWnd* pParent = nullptr);
    ~CDlgOptions() override;

    BOOL OnInitDialog() override;
    // The entry shown first in place of General: the first one with this
    // caption (the frame's External Tools command opens on its page).
    void SetInitialEntry(const char* caption) { m_initialCaption = caption; }
    CTiTreeCtrlBase& Tree() { return m_wndTree; }
    // The window showing a page object; null for a page not made (yet).
    CDlgOptionsPage* PageWindow(const lumide::optpages::OptionsPageModel* page) const;
    // The page window of the entry (parent caption, caption).
    CDlgOptionsPage* PageWindow(const char* parentCaption, const char* caption) const;
    // The tree item of an entry.
    HTREEITEM ItemOf(int entry) const;
    // Shows an entry's page (SW_SHOW) or hides it (SW_HIDE) as a
    // selection does.
    void ShowEntry(int entry, int showCommand);
    // The page area in the dialog's client coordinates.
    CRect PageRect() const { return m_pageRect; }
    // Whether OK rebuilt the main menu.
    bool MenuRebuilt() const { return m_menuRebuilt; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnOkButton();
    void OnCancelButton();
    void OnClose();
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void CreatePageWindow(lumide::optpages::OptionsPageModel* page, unsigned templateId);
    void DestroyPages();

    lumide::optpages::CQDOptionsTree& m_tree;
    CTiTreeCtrlBase m_wndTree;
    CBrush m_brSeparator;
    CRect m_pageRect;
    std::map<const lumide::optpages::OptionsPageModel*, std::unique_ptr<CDlgOptionsPage>> m_pages;
    std::map<int, HTREEITEM> m_items;  // entry -> its tree item
    bool m_filling = false;
    bool m_menuRebuilt = false;
    std::string m_initialCaption;
};

// The window for a page model of the main tree, by its table; null for a
// page no window shows yet.
std::unique_ptr<CDlgOptionsPage> MakeOptionsPageWindow(lumide::optpages::OptionsPageModel& page, unsigned templateId);

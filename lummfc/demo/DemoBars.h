// The main frame's bars: the command bar (New, Save, Properties as text
// buttons) and the Documents pane, a tree of the open documents that
// follows them when the queue empties and activates the one picked.
#pragma once

#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/frame/CDialogBar.h"
#include "lummfc/frame/CToolBar.h"

#include <vector>

class CDocument;

namespace demo {

// The command bar: New, Save and Properties as text buttons.
BOOL CreateCommandBar(CToolBar& bar, CWnd* pParentWnd);

// The Documents pane: a dialog bar (table IDD_DOCUMENTS_BAR) holding the
// tree. Its tree's notifications go to the frame, which hands the pick on
// to OnSelChanged.
class DocumentsBar : public CDialogBar {
public:
    BOOL Create(CWnd* pParentWnd);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    HWND GetTree() const { return m_tree.GetSafeHwnd(); }
    // A document picked in the tree: its frame comes up.
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Refill(const std::vector<CDocument*>& documents, CDocument* active);

    CTreeCtrl m_tree;
    // What the tree shows: each document and its title, and the active one.
    std::vector<std::pair<CDocument*, CString>> m_shown;
    CDocument* m_shownActive = nullptr;
    bool m_filling = false;
};

// The pane's table, registered under IDD_DOCUMENTS_BAR.
void RegisterDocumentsBar();

// Every open document of the application, template by template.
std::vector<CDocument*> OpenDocuments();

}  // namespace demo

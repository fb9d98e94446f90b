// The command bar and the Documents pane.
#include "lummfc/demo/DemoBars.h"

#include "lummfc/demo/DemoIds.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/frame/CMDIFrameWnd.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"

namespace demo {

std::vector<CDocument*> OpenDocuments()
{
    std::vector<CDocument*> documents;
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return documents;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t != nullptr;) {
        CDocTemplate* templ = app->GetNextDocTemplate(t);
        for (POSITION d = templ->GetFirstDocPosition(); d != nullptr;)
            documents.push_back(templ->GetNextDoc(d));
    }
    return documents;
}

// ---- the command bar ----

BOOL CreateCommandBar(CToolBar& bar, CWnd* pParentWnd)
{
    static const UINT kButtons[] = {ID_FILE_NEW, ID_FILE_SAVE, ID_SEPARATOR, ID_DOC_PROPERTIES};
    static const char16_t* const kTexts[] = {u"New", u"Save", u"", u"Properties"};
    if (!bar.Create(pParentWnd, WS_CHILD | WS_VISIBLE | DWORD{CBRS_TOP}))
        return FALSE;
    bar.SetSizes(CSize(72, 22), CSize(16, 15));
    if (!bar.SetButtons(kButtons, 4))
        return FALSE;
    for (int i = 0; i < 4; ++i)
        bar.SetButtonText(i, kTexts[i]);
    return TRUE;
}

// ---- the Documents pane ----

LUM_BEGIN_MESSAGE_MAP(DocumentsBar, CDialogBar)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

void RegisterDocumentsBar()
{
    DialogTemplate t;
    t.style = WS_CHILD | DWORD{DS_SETFONT | DS_CONTROL};
    // 160 pixels wide in the dialog font's units; the height follows the frame.
    t.cx = 107;
    t.cy = 100;
    t.items = {
        {WC_TREEVIEWW, IDC_DOCUMENTS_TREE, u"", 1, 1, 104, 98,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    };
    lummfc::RegisterDialogTemplate(nullptr, IDD_DOCUMENTS_BAR, std::move(t));
}

BOOL DocumentsBar::Create(CWnd* pParentWnd)
{
    if (!CDialogBar::Create(pParentWnd, IDD_DOCUMENTS_BAR, WS_VISIBLE | DWORD{CBRS_LEFT}, IDW_DOCUMENTS_BAR))
        return FALSE;
    if (!m_tree.SubclassDlgItem(IDC_DOCUMENTS_TREE, this))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void DocumentsBar::OnSize(UINT, int cx, int cy)
{
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.MoveWindow(2, 2, cx > 6 ? cx - 6 : 0, cy > 4 ? cy - 4 : 0);
}

void DocumentsBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    const std::vector<CDocument*> documents = OpenDocuments();
    CDocument* active = pTarget != nullptr ? pTarget->GetActiveDocument() : nullptr;
    bool same = documents.size() == m_shown.size() && active == m_shownActive;
    for (size_t i = 0; same && i < documents.size(); ++i)
        same = m_shown[i].first == documents[i] && m_shown[i].second == documents[i]->GetTitle();
    if (!same)
        Refill(documents, active);
}

void DocumentsBar::Refill(const std::vector<CDocument*>& documents, CDocument* active)
{
    m_filling = true;
    m_tree.SetRedraw(FALSE);
    m_tree.DeleteAllItems();
    m_shown.clear();
    HTREEITEM selected = nullptr;
    for (CDocument* doc : documents) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPWSTR>(doc->GetTitle().GetString());
        insert.item.lParam = reinterpret_cast<LPARAM>(doc);
        HTREEITEM item = m_tree.InsertItem(&insert);
        if (doc == active)
            selected = item;
        m_shown.emplace_back(doc, doc->GetTitle());
    }
    m_shownActive = active;
    m_tree.SelectItem(selected);
    m_tree.SetRedraw(TRUE);
    m_tree.Invalidate();
    m_filling = false;
}

void DocumentsBar::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_filling)
        return;
    auto* change = reinterpret_cast<NMTREEVIEWW*>(pNMHDR);
    auto* picked = reinterpret_cast<CDocument*>(change->itemNew.lParam);
    for (CDocument* doc : OpenDocuments()) {
        if (doc == picked && !doc->GetFrames().empty()) {
            doc->GetFrames().front()->ActivateFrame();
            return;
        }
    }
}

}  // namespace demo

// The panes the form view tells of its files and pages (FormViewPanes.h).
#include "lumide/formdesigner/view/FormViewPanes.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

// Keeps a list of file paths in which letter case does not distinguish entries, and records the
// page changes that reach the pane as message 3027 through the message map.
LUM_IMPLEMENT_DYNAMIC(CBarDataset, CWnd)

LUM_BEGIN_MESSAGE_MAP(CBarDataset, CWnd)
    LUM_ON_MESSAGE(lumide::formview::kMsgPageChanged, OnFormPageChanged)
LUM_END_MESSAGE_MAP()

BOOL CBarDataset::Create(CWnd* parent)
{
    return CreateEx(0, nullptr, u"Dataset", WS_CHILD, CRect(0, 0, 10, 10), parent, 0);
}

void CBarDataset::AddFile(const Cy_XString& path)
{
    for (const Cy_XString& file : m_files)
        if (file.CompareNoCase(path.GetString()) == 0)
            return;
    m_files.push_back(path);
}

// Uses the same comparison as AddFile, so a path added as "A.jfdl" is also dropped by "a.JFDL"; an
// unknown path changes nothing.
void CBarDataset::ForgetFile(const Cy_XString& path)
{
    std::erase_if(m_files, [&](const Cy_XString& file) { return file.CompareNoCase(path.GetString()) == 0; });
}

LRESULT CBarDataset::OnFormPageChanged(WPARAM wParam, LPARAM lParam)
{
    m_lastView = reinterpret_cast<CWnd*>(wParam);
    // Repeated pages are appended too, while m_lastView holds just the latest sender.
    m_pages.push_back(int(lParam));
    return 0;
}

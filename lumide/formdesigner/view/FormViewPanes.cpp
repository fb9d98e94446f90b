// The panes the form view tells of its files and pages (FormViewPanes.h).
#include "lumide/formdesigner/view/FormViewPanes.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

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

void CBarDataset::ForgetFile(const Cy_XString& path)
{
    std::erase_if(m_files, [&](const Cy_XString& file) { return file.CompareNoCase(path.GetString()) == 0; });
}

LRESULT CBarDataset::OnFormPageChanged(WPARAM wParam, LPARAM lParam)
{
    m_lastView = reinterpret_cast<CWnd*>(wParam);
    m_pages.push_back(int(lParam));
    return 0;
}

namespace {

CString PathText(const Cy_XString& path) { return CString::FromUtf8(path.GetString() ? path.GetString() : ""); }

}  // namespace

void CBarBookmark::CheckBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* page)
{
    ++m_checks;
    m_sync.ApplyToEditor(PathText(path), editor, CString::FromUtf8(page ? page : ""));
}

void CBarBookmark::UpdateFromEditor(const Cy_XString& path, CLumcodeedit& editor, const char* page)
{
    m_sync.SyncFromEditor(PathText(path), editor, CString::FromUtf8(page ? page : ""));
}

void CBarBreakpoint::Store(const Cy_XString& path, std::vector<int> lines)
{
    m_lines[path.GetString()] = std::move(lines);
}

void CBarBreakpoint::MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor)
{
    auto at = m_lines.find(path.GetString());
    if (at == m_lines.end() || !editor.GetSafeHwnd())
        return;
    const int count = editor.GetLineCount();
    for (int line : at->second)
        if (line >= 0 && line < count && !editor.HasBreakpoint(line))
            editor.AddBreakpoint(line);
}

namespace {

std::vector<int> MarkedLines(CLumcodeedit& editor, int mask)
{
    std::vector<int> lines;
    if (!editor.GetSafeHwnd())
        return lines;
    for (int line = editor.FindMarker(0, mask, 1); line >= 0; line = editor.FindMarker(line + 1, mask, 1))
        lines.push_back(line);
    return lines;
}

}  // namespace

void CBarBreakpoint::UpdateContents(const Cy_XString& path, CLumcodeedit* editor)
{
    if (editor)
        m_lines[path.GetString()] = MarkedLines(*editor, int(codeedit::kBreakpointMask));
}

std::vector<int> CBarBreakpoint::Lines(const Cy_XString& path) const
{
    auto at = m_lines.find(path.GetString());
    return at == m_lines.end() ? std::vector<int>() : at->second;
}


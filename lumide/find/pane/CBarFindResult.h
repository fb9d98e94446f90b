// CBarFindResult: the "Find Results 1" (3906) and "Find Results 2" (3907)
// docking panes. Each is the output pane with the search of Find in Files
// and its last search text: the search writes one line a hit, and a double
// click on a hit's line opens its file at the line with the hit selected.
//
// The pane reads only files inside the open project's folder: a folder
// outside it, or a listed file that resolves outside it (a link), is
// reported with a "Skip" line and not opened; without a project nothing
// is read.
#pragma once

#include "lumide/find/FindSearch.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/panes/output/CBarMessage.h"

#include <string>

namespace lumide {
class FileOpenSite;
}

namespace lumide::find {

// What the pane asks of the IDE; the defaults answer as if no project
// were open.
class FindPaneSite {
public:
    virtual ~FindPaneSite() = default;
    // The open project's folder ("" without a project).
    virtual std::string ProjectFolder() { return {}; }
    // Whether a form file lies in one of the project's service folders.
    virtual bool InServiceFolder(const std::string& /*path*/) { return false; }
    // Where a double-clicked hit is opened (null: nothing opens).
    virtual FileOpenSite* OpenSite() { return nullptr; }
};

}  // namespace lumide::find

class CBarFindResult : public CBarMessage, public lumide::FindResultTarget, private lumide::find::FindOutput {
    LUM_DECLARE_DYNAMIC(CBarFindResult)
public:
    static constexpr UINT kFirstPaneId = 3906;
    static constexpr UINT kSecondPaneId = 3907;

    CBarFindResult(lumide::find::FindPaneSite& site, CWnd* parent);
    ~CBarFindResult() override;

    // The search over a file list (the paths' order kept); the hits.
    int FindInFiles(const std::vector<std::string>& files, const CString& text, bool matchCase, bool wholeWord);
    const CString& LastSearchText() const { return m_search.LastSearchText(); }
    // The hit at the editor's caret line opened (nothing for another line).
    void GoToResult();

    // FindResultTarget, for the frame's command.
    void ClearResults() override { Clear(); }
    void SearchFiles(const CString& folder, const CString& extensions, bool subFolders, const CString& text,
                     bool matchCase, bool wholeWord) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void AddLine(std::string_view line) override;

    lumide::find::FindPaneSite& m_site;
    FindSearch m_search;
    // Lines to show right after the search's first line.
    std::vector<std::string> m_pending;
};

// The find-result panes (CBarFindResult.h).
#include "lumide/find/pane/CBarFindResult.h"

#include "lumide/find/FindGoTo.h"

#include "platform/window/WinUser.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The path with links and dots resolved, as far as it exists.
fs::path Resolved(const std::string& path)
{
    // The error_code form reports a failure here instead of throwing out of the search.
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::path(path), error);
    return error ? fs::path(path).lexically_normal() : resolved;
}

// Compares whole components, not characters: "/work/app2/a.js" is not inside "/work/app", because
// "app2" differs from "app". The folder itself counts as inside. Both paths must already be
// resolved, as links and dots are not followed here.
bool Inside(const fs::path& folder, const fs::path& path)
{
    // Without this an empty folder, meaning no project, would skip the loop and accept every path.
    if (folder.empty())
        return false;
    auto inFolder = folder.begin();
    auto inPath = path.begin();
    for (; inFolder != folder.end(); ++inFolder, ++inPath) {
        // "/work/app/" ends in an empty component, which a path such as "/work/app/a.js" has no
        // match for.
        if (inFolder->empty() && std::next(inFolder) == folder.end())
            break;  // a trailing separator
        if (inPath == path.end() || *inPath != *inFolder)
            return false;
    }
    return true;
}

constexpr const char* kOutsideProject = "outside the project folder";

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarFindResult, CBarMessage)

CBarFindResult::CBarFindResult(lumide::find::FindPaneSite& site, CWnd* parent)
    : CBarMessage(parent), m_site(site),
      m_search(*this, [this](const std::string& path) { return m_site.InServiceFolder(path); })
{
}

CBarFindResult::~CBarFindResult() = default;

void CBarFindResult::AddLine(std::string_view line)
{
    // A string_view need not end in a null, hence the explicit length; passing the line as an
    // argument keeps a "%" in it from being read as a format.
    AddMessage("%.*s", int(line.size()), line.data());
    // The skip lines of the files left out follow "Searching for ...".
    for (const std::string& pending : m_pending)
        AddMessage("%s", pending.c_str());
    // Emptied after the first line, so the skips are not repeated after each hit.
    m_pending.clear();
}

int CBarFindResult::FindInFiles(const std::vector<std::string>& files, const CString& text, bool matchCase,
                                bool wholeWord)
{
    const std::string project = m_site.ProjectFolder();
    // Without a project the root stays empty and every file goes to the skip list.
    const fs::path root = project.empty() ? fs::path() : Resolved(project);
    std::vector<std::string> inside;
    inside.reserve(files.size());
    m_pending.clear();
    for (const std::string& file : files) {
        // Only the test uses the resolved path; the search gets, and the pane shows, the path as
        // listed.
        if (Inside(root, Resolved(file)))
            inside.push_back(file);
        else
            m_pending.push_back("Skip " + file + ": " + kOutsideProject + "\n");
    }
    // The search calls AddLine before it returns, so m_pending must be complete by now.
    const int hits = m_search.FindInFiles(inside, text, matchCase, wholeWord);
    m_pending.clear();
    return hits;
}

void CBarFindResult::SearchFiles(const CString& folder, const CString& extensions, bool subFolders,
                                 const CString& text, bool matchCase, bool wholeWord)
{
    const std::string project = m_site.ProjectFolder();
    const std::string chosen = folder.ToUtf8();
    // Searching an empty list still writes the opening and closing lines and stores the search
    // text. For "x" the pane shows "Searching for 'x'...", the skip line, then "0 occurrence(s)
    // have been found."
    if (project.empty() || !Inside(Resolved(project), Resolved(chosen))) {
        // Nothing outside the project is listed, let alone read.
        m_pending.push_back("Skip " + chosen + ": " + kOutsideProject + "\n");
        (void)m_search.FindInFiles({}, text, matchCase, wholeWord);
        m_pending.clear();
        return;
    }
    // "*.*" becomes the empty list, which stands for every file; other patterns pass unchanged.
    // The listed files are then tested one by one in FindInFiles, since a link below the chosen
    // folder may lead out of the project.
    const std::string types = extensions.str() == u"*.*" ? std::string() : extensions.ToUtf8();
    (void)FindInFiles(lumide::find::ListFilesToSearch(chosen, types, subFolders), text, matchCase, wholeWord);
}

void CBarFindResult::GoToResult()
{
    lumide::FileOpenSite* site = m_site.OpenSite();
    if (site == nullptr || Editor().GetSafeHwnd() == nullptr)
        return;
    FindGoTo(*site).GoToResult(Editor(), LastSearchText());
}

BOOL CBarFindResult::PreTranslateMessage(MSG* pMsg)
{
    // Only double clicks in the editor's own window count, and the message still goes on to the
    // base class.
    if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == Editor().GetSafeHwnd())
        GoToResult();
    return CBarMessage::PreTranslateMessage(pMsg);
}

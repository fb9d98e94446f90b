// Two panes beyond the form view that it tells of its files and pages, as
// far as the view uses them: the dataset pane (which hears of every page
// change through 3027, wParam the view and lParam the page, and forgets a
// form file as its view closes) and the bookmark pane (which puts its
// lines back on an editor when a form opens). Their windows, lists and
// commands come with the panes themselves; these classes keep the state
// the view reads and writes. The breakpoints pane is the debugger's,
// reached through the script page site (lumide::ScriptBreakpoints).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lummfc/window/CWnd.h"
// The bookmark pane: the views put its bookmarks on their editors.
#include "lumide/panes/bookmark/CBarBookmark.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CLumcodeedit;

class CBarDataset : public CWnd {
    LUM_DECLARE_DYNAMIC(CBarDataset)
public:
    // The pane's window, hidden, as a child of parent.
    using CWnd::Create;
    BOOL Create(CWnd* parent);

    // The form files whose datasets the pane lists.
    void AddFile(const Cy_XString& path);
    void ForgetFile(const Cy_XString& path);
    const std::vector<Cy_XString>& Files() const { return m_files; }

    // The form view and page of the last 3027 (null and -1 before one),
    // and every page in the order heard.
    CWnd* LastView() const { return m_lastView; }
    const std::vector<int>& PagesHeard() const { return m_pages; }

protected:
    LRESULT OnFormPageChanged(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::vector<Cy_XString> m_files;
    CWnd* m_lastView = nullptr;
    std::vector<int> m_pages;
};



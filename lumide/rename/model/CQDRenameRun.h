// CQDRenameRun: one rename over the open project: the search of every file
// of the project tree for the pending renames into the result tree, going
// to an occurrence, and the apply of the checked ones into editor views.
// The window (CDlgRename) shows the results and the progress and calls
// Search and Apply; the IDE around it is the RenameHost.
//
// The search walks the project tree depth first, each item before its
// children, counting each item visited (the progress counter, the bar
// showing counter / 10 of (items + 1) / 10). An item is searched when it
// stands for a file; a form file only as a form item (type 38); a file
// once per run however many tree items reach it. Prefix renames reach
// "xml", "jadl", "jfdl", "css" and "jjs" files, tag renames "xml", "jadl"
// and "jfdl" files; a file open in a view is searched in the view's
// editors, any other read from disk.
//
// The apply replaces in editors only: documents are left modified and
// nothing is written to disk. The line items of one file are applied from
// the last line to the first, and each replaces every occurrence on its
// line, so no replacement moves another one still to come.
#pragma once

#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/rename/model/CQDRenameResults.h"
#include "lumide/rename/ports/RenameHost.h"

#include "lumbase/text/Cy_XStrArray.h"

#include <functional>

class CLumcodeedit;

namespace lumide::rename {

class CQDRenameRun {
public:
    CQDRenameRun(RenameHost& host, const CQDRenameLists& lists, CQDRenameResults& results);

    // The number of project-tree items below the root (all levels), and
    // the progress bar's upper end, (count + 1) / 10.
    int CountTreeItems();
    int GetProgressRange();

    // The whole search; false when it found nothing (the run ends as
    // cancelled then).
    bool Search();
    // Each step of the walk: the progress bar's value.
    void SetProgressHook(std::function<void(int value)> hook) { m_progress = std::move(hook); }
    static int GetProgressCounter() { return s_progressCounter; }
    const Cy_XStrHashArrayBase& GetSearchedPaths() const { return m_searched; }

    // Opens the line item's file in its view, shows the page of the
    // occurrence and selects it there; the editor, or null when the file
    // has no view of its kind or the view cannot be opened. selected (when
    // given) tells whether the occurrence was still on its line.
    CLumcodeedit* GoToOccurrence(const CQDRenameResults::Item& lineItem, bool* selected = nullptr);
    // Replaces every checked line item's occurrences; the number of
    // occurrences replaced.
    int Apply();

private:
    void SearchItem(HTREEITEM item);
    void SearchViewPrefix(RenameView& view, const RenameRecord& rename, HTREEITEM item, int type,
                          const Cy_XString& path);
    void SearchViewTags(RenameView& view, const RenameRecord& rename, HTREEITEM item, int type);
    RenameView* OpenView(const Cy_XString& path, HTREEITEM item);
    // A form file searched on disk, opened in its view to go to an
    // occurrence or for the apply: its line items moved onto the same
    // occurrences in the view's text.
    void MatchOpenedForm(const CQDRenameResults::Item& file);

    RenameHost& m_host;
    const CQDRenameLists& m_lists;
    CQDRenameResults& m_results;
    Cy_XStrHashArrayBase m_searched;
    std::function<void(int value)> m_progress;
    static int s_progressCounter;
};

} // namespace lumide::rename

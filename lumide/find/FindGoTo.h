// FindGoTo: a double click on a find-result line opens its file at the
// line and selects the hit: a form at its source page (or its script page
// for a hit in the script), an application file at its source view, a
// style sheet in its CSS view, anything else as text; an open view is
// reused. The result pane's editor is left in line selection.
#pragma once

#include "lumide/core/FileOpenSite.h"

class CLumcodeedit;

class FindGoTo {
public:
    explicit FindGoTo(lumide::FileOpenSite& site) : m_site(site) {}

    // The line at the pane editor's caret; lastSearchText the pane's own.
    void GoToResult(CLumcodeedit& paneEditor, const CString& lastSearchText);

private:
    lumide::OpenedView FindOrOpen(const CString& path, bool applicationFile, HTREEITEM item);

    lumide::FileOpenSite& m_site;
};

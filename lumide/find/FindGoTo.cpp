// The road by the file's extension (compared without case), then the view's
// editor moved to the line and the text selected after it.
#include "lumide/find/FindGoTo.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/find/FindResultLine.h"
#include "lumide/project/model/paths/FileUrls.h"

using namespace lumide::project;

// Tries the cheapest way first: a view already open, then the file opened through its tree item,
// then a plain text view. When a frame is found without a usable view, or there is no tree item,
// OpenFile is skipped and the text view is the answer.
lumide::OpenedView FindGoTo::FindOrOpen(const CString& path, bool applicationFile, HTREEITEM item)
{
    bool frameFound = false;
    lumide::OpenedView view = m_site.FindOpenView(path, false, &frameFound);
    if (view)
        return view;
    if (!frameFound && item != nullptr) {
        (void)m_site.OpenFile(path, item);
        // The result of OpenFile is ignored; this second lookup decides whether a view came of it.
        view = m_site.FindOpenView(path, applicationFile, &frameFound);
        if (view)
            return view;
    }
    return m_site.OpenTextView(path, "txt", nullptr);
}

void FindGoTo::GoToResult(CLumcodeedit& paneEditor, const CString& lastSearchText)
{
    const CString clicked = paneEditor.GetLine(paneEditor.GetCaretLine());
    const FindResultLine record(clicked);
    if (record.IsEmpty())
        return;
    const CString& path = record.Path();
    const CString extension = lumide::LowerExtensionOf(path);
    HTREEITEM item = nullptr;
    lumide::OpenedView view;
    if (extension == u"jfdl") {
        item = m_site.FindTreeItem(path, kFileKindForm);
    } else if (extension == u"jjs" || extension == u"js") {
        item = m_site.FindTreeItem(path, kFileKindScript);
    } else if (extension == u"jadl") {
        item = m_site.FindTreeItem(path, kFileKindApplication);
        // Without a project item the view stays empty, and FindOrOpen below takes over.
        if (item != nullptr && m_site.HasProjectItem(item))
            view = m_site.OpenAdlSourceView(item);
    } else if (extension == u"css") {
        view = m_site.OpenCssView(path);
    }
    if (!view)
        view = FindOrOpen(path, extension == u"jadl", item);
    // With no view the tree selection and the pane's selection mode stay as they were.
    if (!view)
        return;

    CLumcodeedit* editor = nullptr;
    int line = record.Line();
    CString select = lastSearchText;
    if (view.formView) {
        const bool script = record.ScriptLine() > 0;
        editor = m_site.ShowEditor(view, script ? lumide::kScriptPage : lumide::kSourcePage);
        if (script)
            line = record.ScriptLine();
    } else {
        editor = m_site.ShowEditor(view, 0);
        // A style sheet error line need not contain the search text, so the whole source line is
        // selected instead.
        if (editor != nullptr && clicked.Find(u"CSS Parsing Error") > 0)
            select = editor->GetLine(line - 1);
    }
    if (editor != nullptr) {
        // Result lines count from 1 and the editor from 0, so 12 becomes 11. The caret moves first
        // because the search for the text starts from it.
        editor->GotoLine(line - 1);
        editor->EnsureCaretVisible();
        (void)editor->FindNext(select.GetString(), 1);
    }
    if (item != nullptr)
        m_site.SelectTreeItem(item);
    paneEditor.SendMessage(codeedit::kMsgSetSelectionMode, codeedit::kSelectLines, 0);
}

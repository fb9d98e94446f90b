// The rename run: the walk, the searches by file and view kind, going to an
// occurrence and the apply.
#include "lumide/rename/model/CQDRenameRun.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/rename/model/RenameEditorSearch.h"
#include "lumide/rename/model/RenameFileScan.h"
#include "lumide/rename/model/RenamePatterns.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace lumide::rename {

// Shared by all runs in the process: each Search sets it back to 0.
int CQDRenameRun::s_progressCounter = 0;

namespace {

// The project tree in walk order: each item before its children, children
// in tree order, the root's siblings after it.
template <class VISIT>
void WalkTree(RenameHost& host, const VISIT& visit)
{
    // An explicit stack replaces recursion, so a deep tree does not use up the call stack. The
    // sibling is pushed before the child and so popped after it: a root R with child A and sibling
    // S is visited as R, A, S, with A's own subtree before S.
    std::vector<HTREEITEM> pending;
    if (HTREEITEM root = host.GetRootItem())
        pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        visit(item);
        if (HTREEITEM next = host.GetNextSiblingItem(item))
            pending.push_back(next);
        if (HTREEITEM child = host.GetChildItem(item))
            pending.push_back(child);
    }
}

Cy_XString TextOf(std::string_view bytes)
{
    return Cy_XString(bytes.data(), int(bytes.size()));
}

const char* ExtensionOf(const Cy_XString& path)
{
    // A dot followed by a slash belongs to a directory name, so "/a.b/file" has no extension and
    // yields an empty text. The pointer returned points into path's own buffer and must not
    // outlive it.
    const char* dot = std::strrchr(path.GetString(), '.');
    return dot != nullptr && std::strchr(dot, '/') == nullptr ? dot + 1 : "";
}

bool IsExtension(const Cy_XString& path, const char* extension)
{
    return ::strcasecmp(ExtensionOf(path), extension) == 0;
}

// The script editor's hits are marked so that going to them shows the
// script page; a tag hit there keeps the plain numbering.
constexpr int kScriptEditorPage = 2;

} // namespace

// All three are kept as references, so they must outlive the run. The lists are read live during
// Search, not copied.
CQDRenameRun::CQDRenameRun(RenameHost& host, const CQDRenameLists& lists, CQDRenameResults& results)
    : m_host(host), m_lists(lists), m_results(results)
{
}

int CQDRenameRun::CountTreeItems()
{
    int count = 0;
    WalkTree(m_host, [&count](HTREEITEM) { ++count; });
    // The first item visited, the root, is taken off; the root's siblings stay in the count. An
    // empty tree gives 0, not -1.
    return count > 0 ? count - 1 : 0;
}

int CQDRenameRun::GetProgressRange()
{
    // Integer division, matching the values Search reports: 25 items below the root give 26 / 10 =
    // 2, and the 26th visit reports 2 as well. Fewer than 9 give a range of 0.
    return (CountTreeItems() + 1) / 10;
}

bool CQDRenameRun::Search()
{
    // Counter, searched paths and results all start over. A path left in m_searched would make
    // SearchItem skip that file.
    s_progressCounter = 0;
    m_searched.RemoveAll();
    m_results.Clear();
    WalkTree(m_host, [this](HTREEITEM item) {
        ++s_progressCounter;
        // Called for each item visited, also those SearchItem then skips, and before the item is
        // searched. The value rises by one every ten items.
        if (m_progress)
            m_progress(s_progressCounter / 10);
        SearchItem(item);
    });
    return m_results.CountLineItems() > 0;
}

void CQDRenameRun::SearchItem(HTREEITEM item)
{
    const Cy_XString path = m_host.GetFilePath(item);
    if (path.IsEmpty())
        return;
    const int type = m_host.GetItemType(item);
    const bool form = IsFormFile(path);
    // This return comes before the path is recorded, so a form reached first through another kind
    // of item is still searched when its form item comes up.
    if (form && type != project::kItemForm)
        return;
    if (m_searched.IndexOf(path) >= 0)
        return;
    std::string bytes;
    bool read = false;
    bool readable = false;
    // The file is read at most once, on the first rename that needs it, and a failed read is
    // remembered too. Later renames reuse the bytes; when a view serves them all, this is not
    // called.
    const auto fileBytes = [&]() -> bool {
        if (!read) {
            readable = ReadRenameFile(path, bytes);
            read = true;
        }
        return readable;
    };
    const Cy_NamedStrArray& prefixes = m_lists.PrefixRenames();
    // A list not made yet has size 0, so the loop body, which dereferences Get(), is not entered
    // for it.
    if (TakesPrefixRenames(path))
        for (int i = 0; i < prefixes.GetSize(); ++i) {
            const Cy_NamedStr& entry = prefixes.Get()->GetAt(i);
            const RenameRecord rename{entry.name, entry.value, kPrefixRename};
            // Looked up for each rename. An open view is preferred because its editors can hold
            // text that is not on disk yet.
            if (RenameView* view = m_host.FindViewByPath(path))
                SearchViewPrefix(*view, rename, item, type, path);
            else if (fileBytes())
                ScanPrefix(bytes, form, rename.oldId, [&](const RenameFileHit& hit) {
                    RenameLineRecord record{hit.line, hit.scriptLine, 0};
                    // This flag later tells MatchOpenedForm that the line numbers come from the
                    // file and may have to be moved onto the view's text.
                    record.fromFile = true;
                    m_results.AddLine(rename, item, type, path, record, TextOf(hit.text));
                });
        }
    const Cy_NamedStrArray& tags = m_lists.TagRenames();
    if (TakesTagRenames(path))
        for (int i = 0; i < tags.GetSize(); ++i) {
            const Cy_NamedStr& entry = tags.Get()->GetAt(i);
            const RenameRecord rename{entry.name, entry.value, kTagRename};
            if (RenameView* view = m_host.FindViewByPath(path))
                SearchViewTags(*view, rename, item, type);
            else if (fileBytes())
                ScanTags(bytes, form, rename.oldId, [&](const RenameFileHit& hit) {
                    // A tag hit has no script line even when it lies in a form's script, so its
                    // label shows the single-number form.
                    RenameLineRecord record{hit.line, -1, hit.tagForm};
                    record.fromFile = true;
                    m_results.AddLine(rename, item, type, path, record, TextOf(hit.text));
                });
        }
    (void)m_searched.Add(path);
}

void CQDRenameRun::SearchViewPrefix(RenameView& view, const RenameRecord& rename, HTREEITEM item, int type,
                                    const Cy_XString& path)
{
    // The labels show the document path of the view; path serves to read the file for the script's
    // line offset.
    const Cy_XString shown = view.GetDocumentPath();
    const auto plain = [&](CLumcodeedit* editor) {
        if (editor != nullptr)
            SearchEditorPrefix(*editor, rename.oldId, [&](int line, int, const Cy_XString& text) {
                m_results.AddLine(rename, item, type, shown, {line, -1, 0}, text);
            });
    };
    switch (view.GetKind()) {
    case RenameView::kTextView:
    case RenameView::kCssView:
        plain(view.GetEditor(0));
        break;
    case RenameView::kFormView: {
        view.UpdateSourceFromDesign();
        plain(view.GetEditor(RenameView::kSourcePage));
        CLumcodeedit* script = view.GetEditor(RenameView::kScriptPage);
        if (script == nullptr)
            break;
        // A script line L is line L + C of the file, C the file's lines
        // before its script; read from disk once per editor.
        std::string bytes;
        int before = -1;
        SearchEditorPrefix(*script, rename.oldId, [&](int line, int, const Cy_XString& text) {
            if (before == -2)
                return;
            if (before < 0) {
                if (!ReadRenameFile(path, bytes)) {
                    // Without the offset no file line can be given, so this hit and the later ones
                    // in the script are left out of the results.
                    before = -2;
                    return;
                }
                before = CountLinesBeforeScript(bytes);
            }
            RenameLineRecord record{line + before, line, 0};
            record.page = kScriptEditorPage;
            m_results.AddLine(rename, item, type, shown, record, text);
        });
        break;
    }
    default:
        break;
    }
}

void CQDRenameRun::SearchViewTags(RenameView& view, const RenameRecord& rename, HTREEITEM item, int type)
{
    const Cy_XString shown = view.GetDocumentPath();
    const auto plain = [&](CLumcodeedit* editor, int page) {
        if (editor != nullptr)
            SearchEditorTags(*editor, rename.oldId, [&](int line, int tagForm, const Cy_XString& text) {
                RenameLineRecord record{line, -1, tagForm};
                // The page is the only sign that a tag hit lies in the script editor, since its
                // script line stays -1. GoToOccurrence and the sort in Apply both rely on it.
                record.page = page;
                m_results.AddLine(rename, item, type, shown, record, text);
            });
    };
    switch (view.GetKind()) {
    case RenameView::kTextView:
    case RenameView::kCssView:
        plain(view.GetEditor(0), 0);
        break;
    case RenameView::kFormView:
        if (view.GetCurrentPage() == RenameView::kDesignPage)
            view.UpdateSourceFromDesign();
        plain(view.GetEditor(RenameView::kSourcePage), RenameView::kSourcePage);
        plain(view.GetEditor(RenameView::kScriptPage), kScriptEditorPage);
        break;
    default:
        break;
    }
}

RenameView* CQDRenameRun::OpenView(const Cy_XString& path, HTREEITEM item)
{
    // Extensions are compared without case and the first match wins. The item type test stands
    // before "xml", so a kItemGlobals item opens in the ADL source view even if its file ends in
    // "xml". Any extension not listed gives null, and nothing is opened.
    if (IsExtension(path, "jfdl"))
        return m_host.OpenFormView(path, item);
    if (IsExtension(path, "css"))
        return m_host.OpenCssView(path, item);
    if (IsExtension(path, "jjs"))
        return m_host.OpenTextView(path, "jjs", item);
    if (IsExtension(path, "js"))
        return m_host.OpenTextView(path, "js", item);
    if (IsExtension(path, "jadl") || m_host.GetItemType(item) == project::kItemGlobals)
        return m_host.OpenAdlSourceView(item);
    if (IsExtension(path, "xml") || IsExtension(path, "jprj"))
        return m_host.OpenTextView(path, "txt", item);
    return nullptr;
}

CLumcodeedit* CQDRenameRun::GoToOccurrence(const CQDRenameResults::Item& lineItem, bool* selected)
{
    if (selected != nullptr)
        *selected = false;
    // Only a line item with both a file and a rename item above it can be located; anything else
    // returns null before a view is opened.
    if (lineItem.level != CQDRenameResults::kLineLevel || lineItem.parent == nullptr ||
        lineItem.parent->parent == nullptr)
        return nullptr;
    const CQDRenameResults::Item& file = *lineItem.parent;
    // This has to run before the record is used: it may rewrite the records of all the file's line
    // items in place, the one passed in included.
    if (lineItem.record.fromFile)
        MatchOpenedForm(file);
    const RenameRecord& rename = file.parent->rename;
    const RenameLineRecord& record = lineItem.record;
    const Cy_XString path = m_host.GetFilePath(file.treeItem);
    if (path.IsEmpty())
        return nullptr;
    RenameView* view = OpenView(path, file.treeItem);
    if (view == nullptr)
        return nullptr;
    const Cy_XString pattern = RenamePatternOf(rename.kind, record.tagForm, rename.oldId);
    const bool inScript = record.scriptLine >= 0 || record.page == kScriptEditorPage;
    const int target = record.scriptLine >= 0 ? record.scriptLine : record.line;
    CLumcodeedit* editor = nullptr;
    switch (view->GetKind()) {
    case RenameView::kTextView:
    case RenameView::kCssView:
    case RenameView::kAdlSourceView:
        editor = view->GetEditor(0);
        break;
    case RenameView::kFormView: {
        const int page = inScript ? RenameView::kScriptPage : RenameView::kSourcePage;
        view->SelectTab(page);
        editor = view->GetEditor(page);
        break;
    }
    default:
        return nullptr;
    }
    // The editor is returned even when the occurrence is no longer on its line, so a caller that
    // wants to change text must test selected as well.
    if (editor != nullptr && SelectOccurrenceOnLine(*editor, target, pattern, rename.kind) >= 0 && selected)
        *selected = true;
    return editor;
}

void CQDRenameRun::MatchOpenedForm(const CQDRenameResults::Item& file)
{
    // The first line item's flag stands for the whole file. After a successful match the new
    // records have fromFile false, so later calls for the same file end here.
    if (file.children.empty() || !file.children.front()->record.fromFile || file.parent == nullptr)
        return;
    const Cy_XString path = m_host.GetFilePath(file.treeItem);
    if (path.IsEmpty() || !IsExtension(path, "jfdl"))
        return;
    RenameView* view = OpenView(path, file.treeItem);
    if (view == nullptr || view->GetKind() != RenameView::kFormView)
        return;
    // The view writes its source text anew from the design, so the file's
    // line numbers need not hold there; the occurrences keep their order,
    // so the n-th one found on disk is the n-th one in the view.
    const RenameRecord& rename = file.parent->rename;
    std::vector<RenameLineRecord> shown;
    const auto collect = [&](int page, int editorPage) {
        CLumcodeedit* editor = view->GetEditor(editorPage);
        if (editor == nullptr)
            return;
        const EditorHitSink sink = [&](int line, int tagForm, const Cy_XString&) {
            // For a prefix hit in the script both numbers are the script editor's own line, as the
            // file's line is not needed to find it again. The prefix search passes -1 as tag form,
            // which is stored as 0.
            RenameLineRecord record{line, editorPage == RenameView::kScriptPage && rename.kind != kTagRename ? line : -1,
                                    rename.kind == kTagRename ? tagForm : 0};
            record.page = page;
            shown.push_back(record);
        };
        if (rename.kind == kTagRename)
            SearchEditorTags(*editor, rename.oldId, sink);
        else
            SearchEditorPrefix(*editor, rename.oldId, sink);
    };
    // (Once the source page shows, its text may hold an earlier rename's
    // replacements: it is not written again from the design.)
    if (view->GetCurrentPage() == RenameView::kDesignPage)
        view->UpdateSourceFromDesign();
    // Source before script: the pairing below goes by index alone, so hits must be collected in
    // the order of the line items.
    collect(0, RenameView::kSourcePage);
    collect(kScriptEditorPage, RenameView::kScriptPage);
    // With different counts the n-th hits can't be paired, so no record is changed and all keep
    // the file's numbers.
    if (shown.size() != file.children.size())
        return;
    // Only the records change; the item texts still show the line numbers found on disk.
    for (size_t i = 0; i < shown.size(); ++i)
        file.children[i]->record = shown[i];
}

int CQDRenameRun::Apply()
{
    int replaced = 0;
    for (const auto& rename : m_results.GetRenameItems())
        for (const auto& file : rename->children) {
            // This must precede the sort, because it replaces the lines and pages the sort
            // compares.
            MatchOpenedForm(*file);
            std::vector<const CQDRenameResults::Item*> lines;
            for (const auto& line : file->children)
                if (line->checked)
                    lines.push_back(line.get());
            // Last line first, each editor on its own: a replacement never
            // moves an occurrence still to come.
            std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) {
                // Script hits come before source hits, and within each editor higher lines come
                // first: source 5, script 3, source 9 become script 3, source 9, source 5. Items
                // on the same line keep their order.
                const bool aScript = a->record.scriptLine >= 0 || a->record.page == kScriptEditorPage;
                const bool bScript = b->record.scriptLine >= 0 || b->record.page == kScriptEditorPage;
                const int aLine = a->record.scriptLine >= 0 ? a->record.scriptLine : a->record.line;
                const int bLine = b->record.scriptLine >= 0 ? b->record.scriptLine : b->record.line;
                return aScript != bScript ? aScript : aLine > bLine;
            });
            const RenameRecord& record = rename->rename;
            for (const CQDRenameResults::Item* line : lines) {
                bool selected = false;
                // GoToOccurrence leaves the first occurrence on the line selected, and
                // ReplaceOccurrencesOnLine starts from that selection. An item whose occurrence is
                // gone, for instance replaced through an earlier item on its line, is skipped and
                // adds nothing to the count.
                CLumcodeedit* editor = GoToOccurrence(*line, &selected);
                if (editor == nullptr || !selected)
                    continue;
                // Both patterns take the same tag form, so an opening tag is replaced by an
                // opening tag and a closing one by a closing one.
                const Cy_XString pattern = RenamePatternOf(record.kind, line->record.tagForm, record.oldId);
                const Cy_XString written = RenamePatternOf(record.kind, line->record.tagForm, record.newId);
                replaced += ReplaceOccurrencesOnLine(*editor, pattern, written, record.kind);
            }
        }
    return replaced;
}

} // namespace lumide::rename

// The store reads and writes its element's children directly: the element
// is the line-marker file's, saved with it at exit, so every change here is
// what the next save writes.
#include "lumide/bookmarks/CQDBookmarkStore.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/core/FileOpenSite.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

CString Attribute(_xmlNode* node, const char* name)
{
    // xmlGetProp returns an allocated copy that the caller must free with xmlFree. A null node or
    // a missing attribute reads as "", so callers cannot tell a missing attribute from an empty
    // one.
    xmlChar* value = node ? xmlGetProp(node, X(name)) : nullptr;
    if (value == nullptr)
        return CString();
    CString text = CString::FromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

void SetAttribute(_xmlNode* node, const char* name, const CString& value)
{
    // A null node is ignored, which lets the setters run without an element to write to.
    if (node != nullptr)
        xmlSetProp(node, X(name), X(value.ToUtf8().c_str()));
}

bool IsBookmark(_xmlNode* node)
{
    // The children also include text nodes, such as the white space between elements in an
    // indented file, so the node type is checked as well as the name.
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X("Bookmark")) == 0;
}

}  // namespace

CQDBookmarkStore::CQDBookmarkStore(_xmlNode* element, std::function<CString()> openProject)
    : m_element(element), m_openProject(std::move(openProject))
{
    // The two fixed entries must stay at positions 0 and 1, because PassesFilter gives those
    // numbers their own meaning and UpdateFilterEntries skips them. The project entries must be in
    // place before RebuildList, since a filter of 2 or more is an index into this vector.
    m_filterEntries = {lumide::bookmarks::kShowAllEntry, lumide::bookmarks::kCurrentProjectEntry};
    UpdateFilterEntries();
    RebuildList();
}

std::vector<_xmlNode*> CQDBookmarkStore::Bookmarks() const
{
    // The result is a separate list of pointers, so callers can remove elements while they walk
    // it. The nodes still belong to the document, and a pointer is dead once RemoveElement has
    // freed its node.
    std::vector<_xmlNode*> bookmarks;
    for (_xmlNode* child = m_element ? m_element->children : nullptr; child; child = child->next)
        if (IsBookmark(child))
            bookmarks.push_back(child);
    return bookmarks;
}

bool CQDBookmarkStore::HasBookmarks() const
{
    for (_xmlNode* child = m_element ? m_element->children : nullptr; child; child = child->next)
        if (IsBookmark(child))
            return true;
    return false;
}

CString CQDBookmarkStore::MakeNewId() const
{
    const std::vector<_xmlNode*> bookmarks = Bookmarks();
    // The row count is just a starting point, since the filter may hide bookmarks. With 2 rows
    // listed out of 5 stored, the search starts at "Bookmark2" and moves on past every id already
    // in use, hidden ones included.
    for (int number = int(m_rows.size());; ++number) {
        const CString id = CString::FromUtf8("Bookmark" + std::to_string(number));
        if (std::none_of(bookmarks.begin(), bookmarks.end(), [&id](_xmlNode* b) { return IdOf(b) == id; }))
            return id;
    }
}

_xmlNode* CQDBookmarkStore::AddBookmark(const CString& file, int line, const CString& type, const CString& project)
{
    if (m_element == nullptr)
        return nullptr;
    const CString id = MakeNewId();
    _xmlNode* bookmark = xmlNewChild(m_element, nullptr, X("Bookmark"), nullptr);
    SetAttribute(bookmark, "id", id);
    SetAttribute(bookmark, "filename", file);
    SetAttribute(bookmark, "line", CString::FromUtf8(std::to_string(line)));
    SetAttribute(bookmark, "enable", u"true");
    SetAttribute(bookmark, "type", type);
    SetAttribute(bookmark, "project", project);
    // The filter reads the project attribute, so the attributes must be set before this test.
    // xmlNewChild appends at the end, so a row pushed last keeps the rows in store order.
    if (PassesFilter(bookmark))
        m_rows.push_back({bookmark, false});
    UpdateFilterEntries();
    return bookmark;
}

bool CQDBookmarkStore::RemoveBookmark(const CString& file, int line, const CString& type)
{
    for (_xmlNode* bookmark : Bookmarks())
        if (lumide::SameNoCase(FileOf(bookmark), file) && lumide::SameNoCase(TypeOf(bookmark), type) && LineOf(bookmark) == line) {
            RemoveElement(bookmark);
            UpdateFilterEntries();
            return true;
        }
    return false;
}

void CQDBookmarkStore::RemoveRowOf(_xmlNode* bookmark)
{
    std::erase_if(m_rows, [bookmark](const BookmarkRow& row) { return row.element == bookmark; });
}

void CQDBookmarkStore::RemoveElement(_xmlNode* bookmark)
{
    if (bookmark == nullptr)
        return;
    // The row holds a bare pointer to the element and must go before the element is freed. The
    // node is then unlinked, because xmlFreeNode does not take it out of its parent's child list.
    RemoveRowOf(bookmark);
    xmlUnlinkNode(bookmark);
    xmlFreeNode(bookmark);
}

void CQDBookmarkStore::RemoveAll()
{
    // The loop walks the copied list; following the live "next" pointers would read from a node
    // that was just freed.
    for (_xmlNode* bookmark : Bookmarks())
        RemoveElement(bookmark);
    m_rows.clear();
}

CString CQDBookmarkStore::IdOf(_xmlNode* bookmark) { return Attribute(bookmark, "id"); }
CString CQDBookmarkStore::FileOf(_xmlNode* bookmark) { return Attribute(bookmark, "filename"); }
// A missing or non-numeric line reads as 0, which is below the first valid line, 1.
int CQDBookmarkStore::LineOf(_xmlNode* bookmark) { return std::atoi(Attribute(bookmark, "line").ToUtf8().c_str()); }
CString CQDBookmarkStore::TypeOf(_xmlNode* bookmark) { return Attribute(bookmark, "type"); }
CString CQDBookmarkStore::ProjectOf(_xmlNode* bookmark) { return Attribute(bookmark, "project"); }
// The match is exact: a missing attribute, or "True" with a capital, counts as disabled.
bool CQDBookmarkStore::IsEnabled(_xmlNode* bookmark) { return Attribute(bookmark, "enable") == u"true"; }

void CQDBookmarkStore::SetLine(_xmlNode* bookmark, int line)
{
    SetAttribute(bookmark, "line", CString::FromUtf8(std::to_string(line)));
}

void CQDBookmarkStore::SetEnabled(_xmlNode* bookmark, bool enabled)
{
    SetAttribute(bookmark, "enable", enabled ? u"true" : u"false");
}

void CQDBookmarkStore::Rename(_xmlNode* bookmark, const CString& id)
{
    // An empty name is ignored and the bookmark keeps its old id.
    if (!id.IsEmpty())
        SetAttribute(bookmark, "id", id);
}

int CQDBookmarkStore::GetFilter() const
{
    const CString stored = Attribute(m_element, "Filter");
    // Text that is not a number becomes 0, which PassesFilter treats as showing all projects.
    // Without an element the answer is 1, the current project.
    return stored.IsEmpty() ? 1 : std::atoi(stored.ToUtf8().c_str());
}

void CQDBookmarkStore::SetFilter(int selection)
{
    // RebuildList reads the filter back from this attribute, so it must be written first.
    SetAttribute(m_element, "Filter", CString::FromUtf8(std::to_string(selection)));
    RebuildList();
}

void CQDBookmarkStore::UpdateFilterEntries()
{
    for (_xmlNode* bookmark : Bookmarks()) {
        const CString project = ProjectOf(bookmark);
        if (project.IsEmpty())
            continue;
        // The search starts after the two fixed entries, so a project is compared with other
        // projects only. Case is ignored, so two spellings of one path share an entry.
        const bool known = std::any_of(m_filterEntries.begin() + 2, m_filterEntries.end(),
                                       [&project](const CString& entry) { return lumide::SameNoCase(entry, project); });
        if (!known)
            m_filterEntries.push_back(project);
    }
}

bool CQDBookmarkStore::PassesFilter(_xmlNode* bookmark) const
{
    const CString project = ProjectOf(bookmark);
    // A bookmark without a project is never listed, not even under the entry that shows all.
    if (project.IsEmpty())
        return false;
    // 0 or less shows every project, 1 the open project, and from 2 on the number is an index into
    // the entries. With the two fixed entries followed by A and B, a filter of 3 lists the
    // bookmarks of B. A number past the end lists nothing.
    const int filter = GetFilter();
    if (filter <= 0)
        return true;
    if (filter == 1) {
        const CString open = m_openProject ? m_openProject() : CString();
        return !open.IsEmpty() && lumide::SameNoCase(project, open);
    }
    if (size_t(filter) >= m_filterEntries.size())
        return false;
    return lumide::SameNoCase(project, m_filterEntries[size_t(filter)]);
}

void CQDBookmarkStore::RebuildList()
{
    // Rows are made anew and unselected, so a rebuild drops the selection.
    m_rows.clear();
    for (_xmlNode* bookmark : Bookmarks())
        if (PassesFilter(bookmark))
            m_rows.push_back({bookmark, false});
}

int CQDBookmarkStore::SelectedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const BookmarkRow& row) { return row.selected; }));
}

void CQDBookmarkStore::Select(int row)
{
    // A row number outside the list, such as -1, matches nothing and so clears the selection.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].selected = int(i) == row;
}

int CQDBookmarkStore::NextBookmark(bool forward)
{
    const int count = int(m_rows.size());
    if (count == 0)
        return -1;
    const auto selected = std::find_if(m_rows.begin(), m_rows.end(), [](const BookmarkRow& row) { return row.selected; });
    if (selected == m_rows.end()) {
        Select(0);
        return 0;
    }
    const int from = int(selected - m_rows.begin());
    for (int step = 1; step < count; ++step) {
        // Adding count before the second remainder keeps the index from going negative. With 4
        // rows, going back from row 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
        const int at = ((from + (forward ? step : -step)) % count + count) % count;
        if (IsEnabled(m_rows[size_t(at)].element)) {
            Select(at);
            return at;
        }
    }
    // The loop stops short of the starting row, so a sole enabled bookmark that is already
    // selected gives -1 and stays selected.
    return -1;
}

void CQDBookmarkStore::RemoveMarker(_xmlNode* bookmark, lumide::FileOpenSite& site)
{
    if (CLumcodeedit* editor = site.OpenViewEditor(FileOf(bookmark), TypeOf(bookmark) == lumide::bookmarks::kScriptType))
        editor->RemoveBookmark(LineOf(bookmark) - 1);
}

void CQDBookmarkStore::DeleteSelected(lumide::FileOpenSite& site)
{
    // The elements are collected first because RemoveElement erases from m_rows, which would
    // invalidate a loop running over it.
    std::vector<_xmlNode*> doomed;
    for (const BookmarkRow& row : m_rows)
        if (row.selected)
            doomed.push_back(row.element);
    for (_xmlNode* bookmark : doomed) {
        // The marker's file, type and line are read from the element, so this must come before the
        // element is freed.
        RemoveMarker(bookmark, site);
        RemoveElement(bookmark);
    }
    UpdateFilterEntries();
}

void CQDBookmarkStore::ClearAll(lumide::FileOpenSite& site)
{
    for (_xmlNode* bookmark : Bookmarks())
        RemoveMarker(bookmark, site);
    RemoveAll();
}

void CQDBookmarkStore::ClearInDocument(const CString& file, lumide::FileOpenSite& site)
{
    // Removing an element also erases its row. Counting down means that the rows that shift have
    // already been visited.
    for (size_t i = m_rows.size(); i-- > 0;) {
        _xmlNode* bookmark = m_rows[i].element;
        if (!lumide::SameNoCase(FileOf(bookmark), file))
            continue;
        RemoveMarker(bookmark, site);
        RemoveElement(bookmark);
    }
}

void CQDBookmarkStore::EnableAll()
{
    // This covers bookmarks hidden by the filter too, while AnyRowDisabled looks at the listed
    // rows alone.
    for (_xmlNode* bookmark : Bookmarks())
        SetEnabled(bookmark, true);
}

bool CQDBookmarkStore::AnyRowDisabled() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const BookmarkRow& row) { return !IsEnabled(row.element); });
}

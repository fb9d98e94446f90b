// The External Tools page model (OptExternalToolsPage.h).
#include "lumide/options/pages/model/OptExternalToolsPage.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"

#include <algorithm>
#include <sys/stat.h>

namespace lumide::optpages {

namespace {

// Indexed by the Column enum, so the order must stay ID, path, argument.
constexpr const char* kAttributes[3] = {"id", "path", "arg"};

// The empty path is refused before stat is called. stat follows symbolic links, so a link to a
// regular file passes, while a directory fails the S_ISREG test.
bool IsExistingFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return Cy_XString(a.c_str()).CompareNoCase(b.c_str()) == 0;
}

// Any column other than kId and kPath yields the argument cell, so callers must check the column
// range first, as EditCell does.
std::string& CellOf(ExternalToolRow& row, int column)
{
    return column == OptExternalToolsPage::kId ? row.id : column == OptExternalToolsPage::kPath ? row.path : row.arg;
}

}  // namespace

// The string is a function-local static: every instance of the page shares it, and it keeps its
// value after a page is destroyed, until the program ends.
std::string& OptExternalToolsPage::LastChosenExecutable()
{
    static std::string last;
    return last;
}

// The list is found as the first child of the copy's root, so the document built in Load must keep
// it there. Before the first Load there is no copy and the result is null.
_xmlNode* OptExternalToolsPage::WorkingList() const
{
    return m_copy ? Cy_XmlNode(m_copy->GetRootNode()).GetFirstChild() : nullptr;
}

void OptExternalToolsPage::Load()
{
    // The rows go first because they hold raw element pointers into the previous copy, which the
    // new document replaces.
    rows.clear();
    selected = -1;
    m_copy = new Cy_XmlDoc;
    const char kEmpty[] = "<ExternalToolsPage><extrnaltools/></ExternalToolsPage>";
    // The length leaves out the terminating null that sizeof counts.
    m_copy->LoadXML(kEmpty, static_cast<int>(sizeof kEmpty - 1));
    _xmlNode* working = WorkingList();
    _xmlNode* stored = GetExternalToolsNode(m_site.ConfigureFile(), false);
    for (_xmlNode* child = Cy_XmlNode(stored).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        // Each tool is copied under its own element name, with a fixed name if it has none. The
        // row keeps a pointer to the copy, not to the configured element, so edits and deletions
        // leave the configuration alone until SaveOptions.
        Cy_XmlNode copy(Cy_XmlNode(working).AppendChild(name ? name : "extrnaltool"));
        Cy_XmlNode(child).CopyAllTo(&copy);
        rows.push_back({AttrText(child, "id"), AttrText(child, "path"), AttrText(child, "arg"), copy.GetNode()});
    }
}

// Values for the argument column pass unchecked. A failed check has already shown its message when
// it returns, so callers need not report it again.
bool OptExternalToolsPage::CheckTool(int row, int column, const std::string& value)
{
    if (column == kId) {
        if (value.empty()) {
            m_site.ShowMessage(kIdsEmptyEnter, "ID is empty. Enter ID.", "Warning", BoxIcon::Warning);
            return false;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            // IDs are compared without regard to case, and the edited row is skipped, so changing
            // "tool" to "Tool" in the same row is allowed. A row of -1 equals no index, so a new
            // tool is compared with every row.
            if (static_cast<int>(i) != row && SameNoCase(rows[i].id, value)) {
                m_site.ShowMessage(kIdsAlreadyExist, "ID is already exist.\n\"" + value + "\"", "Error",
                                   BoxIcon::Error);
                return false;
            }
        }
    } else if (column == kPath && !IsExistingFile(value)) {
        m_site.ShowMessage(kIdsNotExist, "This file is not exist.\n\"" + value + "\"", "Error", BoxIcon::Error);
        return false;
    }
    return true;
}

bool OptExternalToolsPage::AddTool(const std::string& id, const std::string& path, const std::string& arg)
{
    // The second check is skipped when the first fails, so the user sees one message at a time and
    // nothing has been appended yet.
    if (!CheckTool(-1, kId, id) || !CheckTool(-1, kPath, path))
        return false;
    // The element and the row are added together; SaveOptions compares the rows but writes the
    // elements, so the two must stay in step.
    _xmlNode* element = Cy_XmlNode(WorkingList()).AppendChild("extrnaltool");
    AddAttr(element, "id", Cy_XString(id.c_str()));
    AddAttr(element, "path", Cy_XString(path.c_str()));
    AddAttr(element, "arg", Cy_XString(arg.c_str()));
    rows.push_back({id, path, arg, element});
    selected = static_cast<int>(rows.size()) - 1;
    return true;
}

void OptExternalToolsPage::DeleteRows(std::vector<int> positions)
{
    // Positions are sorted, made unique and handled from the highest down, because erasing a row
    // shifts those after it. With 2, 0, 2 the rows 2 and then 0 go; without the unique step the
    // repeated 2 would also remove the row that moved into its place.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        if (*at < 0 || *at >= static_cast<int>(rows.size()))
            continue;
        // The element is removed first, while the row that holds its pointer still exists.
        Cy_XmlNode(WorkingList()).RemoveChild(rows[*at].element);
        rows.erase(rows.begin() + *at);
    }
    selected = -1;
}

bool OptExternalToolsPage::EditCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < kId || column > kArgument)
        return false;
    ExternalToolRow& edited = rows[row];
    if (!CheckTool(row, column, text)) {
        // The element receives a text only after it passes the check, so its attribute still holds
        // the last accepted value and can restore the cell.
        CellOf(edited, column) = AttrText(edited.element, kAttributes[column]);
        return false;
    }
    CellOf(edited, column) = text;
    Cy_XmlNode(edited.element).SetAttrStr(kAttributes[column], text.c_str());
    return true;
}

bool OptExternalToolsPage::BrowsePath(int row, const std::string& chosen)
{
    // An empty choice leaves both the cell and the remembered executable as they were.
    if (chosen.empty())
        return false;
    // Remembered before the check, so the next dialog opens there even if EditCell refuses the
    // file.
    LastChosenExecutable() = chosen;
    return EditCell(row, kPath, chosen);
}

int OptExternalToolsPage::SaveOptions()
{
    _xmlNode* stored = GetExternalToolsNode(m_site.ConfigureFile(), false);
    std::vector<ExternalToolRow> storedTools;
    for (_xmlNode* child = Cy_XmlNode(stored).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        storedTools.push_back({AttrText(child, "id"), AttrText(child, "path"), AttrText(child, "arg"), child});
    // The lists differ when their lengths differ or when some row has no stored tool with the same
    // ID, path and argument. The order is not compared, so reordering alone counts as unchanged.
    // The ID match here is exact, so "tool" edited to "Tool" does count as a change.
    bool changed = storedTools.size() != rows.size();
    for (const ExternalToolRow& row : rows) {
        auto same = std::find_if(storedTools.begin(), storedTools.end(),
                                 [&](const ExternalToolRow& tool) { return tool.id == row.id; });
        changed = changed || same == storedTools.end() || same->path != row.path || same->arg != row.arg;
    }
    if (!changed)
        return 0;
    // The node is fetched again with the flag set to true, and a null result ends the save before
    // anything is removed.
    stored = GetExternalToolsNode(m_site.ConfigureFile(), true);
    if (!stored)
        return 0;
    Cy_XmlNode list(stored);
    // The configured list is emptied and refilled from the working copy. The element pointers
    // gathered in storedTools no longer belong to the list after this call and must not be used.
    list.RemoveAllChild(stored);
    for (_xmlNode* child = Cy_XmlNode(WorkingList()).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        Cy_XmlNode copy(list.AppendChild(name ? name : "extrnaltool"));
        Cy_XmlNode(child).CopyAllTo(&copy);
    }
    // Called after the refill, so that a bar built from the configuration finds the complete new
    // list.
    m_site.RebuildExternalToolsBar();
    return 1;
}

}  // namespace lumide::optpages

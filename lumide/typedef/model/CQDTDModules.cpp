// The Modules tab's model.
#include "lumide/typedef/model/CQDTDModules.h"

#include "lumide/typedef/model/TDText_p.h"
#include "lumide/typedef/ports/TypedefHost.h"
#include "lumjson/TiJsonObject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libxml/tree.h>
#include <sys/stat.h>

namespace {

// Edits the list of module files on a private copy of the document's Modules element. LoadModules
// fills the copy and builds one row per child; the edits then change a row and its element
// together, so that row numbers equal child numbers. New or edited URLs pass ValidateModuleUrl
// before they are stored. ApplyModules writes the copy back to the document and has the engine
// load it.
bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// stat follows links, so a link to a regular file counts as a file.
bool IsFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Takes what follows the last dot: "a.b.json" gives "json", and a text without a dot gives an
// empty string.
std::string Extension(const std::string& text)
{
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

// Runs of consecutive rows, each as its first and last row, lowest first.
std::vector<std::pair<int, int>> Blocks(std::vector<int> rows)
{
    // Sorting and dropping duplicates lets one pass find the runs: 5, 2, 3, 3 becomes 2, 3, 5 and
    // gives the blocks (2, 3) and (5, 5).
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::pair<int, int>> blocks;
    for (int row : rows) {
        if (!blocks.empty() && blocks.back().second + 1 == row)
            blocks.back().second = row;
        else
            blocks.emplace_back(row, row);
    }
    return blocks;
}

constexpr const char* kModulesText = "<Modules/>";

}  // namespace

CQDTDModules::CQDTDModules(TypedefHost& host) : m_host(host)
{
    // Gives the copy its root element at once, so WorkingModules has a node to stand on before the
    // first load.
    m_copy.LoadXML(kModulesText, static_cast<int>(std::char_traits<char>::length(kModulesText)));
}

// The cursor is a new object for each call, but it stands on the copy's own root, so changes made
// through it change the working copy.
const Cy_XmlNode CQDTDModules::WorkingModules() const
{
    return Cy_XmlNode(m_copy.GetRootNode());
}

// "/lib" gives "/lib/component/", with or without a slash at the end of the library path.
std::string CQDTDModules::ComponentFolder() const
{
    std::string folder = m_host.ProjectLibraryPath();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "component/";
}

// Rows and copy are emptied before the root is tested, so a project without a type definition
// leaves no old entries behind.
void CQDTDModules::LoadModules(const Cy_XmlNode& root)
{
    m_rows.clear();
    m_documentModules = nullptr;
    Cy_XmlNode copy = WorkingModules();
    copy.ClearChildList();
    copy.ClearAttrList();
    if (root.IsNull())
        return;
    m_documentModules = root.GetChild("Modules", 0);
    if (!m_documentModules)
        return;
    Cy_XmlNode(m_documentModules).CopyAllTo(&copy);
    for (int i = 0; i < copy.GetChildCount(); ++i) {
        Cy_XmlNode child(copy.GetChild(i));
        const char* url = child.GetAttrStr("url");
        // A child without a url still gets a row, with empty text. Skipping it would shift the row
        // numbers against the child numbers that AddModule inserts by.
        m_rows.push_back({url ? url : "", child.GetNode()});
    }
}

// A missing Modules element is created in the document on the first apply and remembered, so a
// later apply reuses it.
int CQDTDModules::ApplyModules(Cy_XmlNode root)
{
    if (!m_documentModules) {
        if (root.IsNull())
            return 0;
        Cy_XmlNode added = root;
        if (!added.AddAndMoveToChild("Modules"))
            return 0;
        m_documentModules = added.GetNode();
    }
    Cy_XmlNode target(m_documentModules);
    target.ClearChildList();
    Cy_XmlNode copy = WorkingModules();
    copy.CopyAllTo(&target);
    // The host answers 0 for success, which is turned into this method's 1.
    return m_host.LoadModules(copy) == 0 ? 1 : 0;
}

// Returns 0 so that a check can show its message and fail in one statement.
int CQDTDModules::Refuse(int stringId, const std::string& text)
{
    m_host.MessageBox(stringId, text, "Error");
    return 0;
}

// Tests run from the general to the particular: without the component folder every relative path
// would look like a missing file. An empty path fails without a message, and url is written only
// on success.
int CQDTDModules::ValidateModuleUrl(const std::string& path, std::string& url, int skipRow)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return 0;
    const std::string folder = ComponentFolder();
    // In "/lib/component/", "sub/../a.json" becomes "/lib/component/a.json" and is later stored as
    // "a.json".
    const std::string absolute =
        (path.front() == '/' ? fs::path(path) : fs::path(folder) / path).lexically_normal().string();
    if (!IsFolder(folder))
        return Refuse(16627, "BaseLib path is invalid. ( in Options Menu )");
    if (!IsFile(absolute))
        return Refuse(16614, "This file is not exist. \n\"" + absolute + "\"");
    // The engine loads module names inside the component folder only.
    const std::string relative = fs::path(absolute).lexically_relative(fs::path(folder)).generic_string();
    // "/lib/other/a.json" comes out as "../other/a.json" and is refused here.
    if (relative.empty() || relative == ".." || relative.starts_with("../"))
        return Refuse(16617, "This module can not be added. Different root drive.");
    if (!TDSameNoCase(Extension(relative), "json"))
        return Refuse(16629, "Fail to register Module. Allow only \"json\" formats.");
    // Compared in the stored relative form and without regard to case, so two spellings of one
    // path count as the same module.
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (i != skipRow && TDSameNoCase(m_rows[i].text, relative))
            return Refuse(16508, "This Module Url is already exist.\n\"" + path + "\"");
    url = relative;
    return 1;
}

bool CQDTDModules::AddModule(int at)
{
    if (!m_editable)
        return false;
    std::string path;
    if (!m_host.ChooseModuleFile(ComponentFolder(), path))
        return false;
    std::string url;
    if (!ValidateModuleUrl(path, url, -1))
        return false;
    Cy_XmlNode element = WorkingModules();
    // Any position that is not an existing row appends, not only -1.
    const bool insert = at >= 0 && at < static_cast<int>(m_rows.size());
    // The cursor now stands on the new element. When none could be made, the rows are left
    // unchanged.
    if (!(insert ? element.InsertAndMoveToChild(at, "Module") : element.AddAndMoveToChild("Module")))
        return false;
    element.SetAttrStr("url", url.c_str());
    const Row row{url, element.GetNode()};
    if (insert)
        m_rows.insert(m_rows.begin() + at, row);
    else
        m_rows.push_back(row);
    return true;
}

void CQDTDModules::DeleteSelected(std::vector<int> selected)
{
    if (!m_editable)
        return;
    // Without this a row number given twice would also delete the row that moved into its place.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    Cy_XmlNode copy = WorkingModules();
    // From the highest row down, so that an erase does not shift the rows still to come: for 1 and
    // 3, row 3 goes first and 1 is still right.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(m_rows.size()))
            continue;
        copy.RemoveChild(m_rows[*it].element);
        m_rows.erase(m_rows.begin() + *it);
    }
}

// Moves the row at from to position to (counted after its removal), its
// element with it.
void CQDTDModules::MoveRow(int from, int to)
{
    // Copied because the erase destroys the original. xmlUnlinkNode detaches the element without
    // freeing it, so the pointer stays good for putting it back. With rows A, B, C, moving 0 to 2
    // leaves B, C; position 2 is then the end, and the result is B, C, A.
    Row row = m_rows[from];
    m_rows.erase(m_rows.begin() + from);
    xmlUnlinkNode(row.element);
    if (to < static_cast<int>(m_rows.size()))
        xmlAddPrevSibling(m_rows[to].element, row.element);
    else
        xmlAddChild(m_copy.GetRootNode(), row.element);
    m_rows.insert(m_rows.begin() + to, row);
}

// A block moves up when the one row above it is put below it. With A, B, C, D and rows 1 and 2
// selected, MoveRow(0, 2) gives B, C, A, D and the selection becomes 0 and 1. A block at the top
// stays while the others still move.
std::vector<int> CQDTDModules::MoveSelectedUp(std::vector<int> selected)
{
    const int count = static_cast<int>(m_rows.size());
    std::erase_if(selected, [count](int row) { return row < 0 || row >= count; });
    std::vector<int> after;
    auto blocks = Blocks(selected);
    // Blocks are at least one row apart, so the ranges they change do not overlap and the
    // remaining row numbers stay valid.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const auto [first, last] = *it;
        const bool moves = m_editable && first > 0;
        if (moves)
            MoveRow(first - 1, last);
        for (int row = first; row <= last; ++row)
            after.push_back(moves ? row - 1 : row);
    }
    std::sort(after.begin(), after.end());
    return after;
}

// The mirror of MoveSelectedUp: the row below a block goes above it. With A, B, C, D and rows 1
// and 2 selected, MoveRow(3, 1) gives A, D, B, C and the selection becomes 2 and 3.
std::vector<int> CQDTDModules::MoveSelectedDown(std::vector<int> selected)
{
    const int count = static_cast<int>(m_rows.size());
    std::erase_if(selected, [count](int row) { return row < 0 || row >= count; });
    std::vector<int> after;
    for (const auto& [first, last] : Blocks(selected)) {
        const bool moves = m_editable && last + 1 < count;
        if (moves)
            MoveRow(last + 1, first);
        for (int row = first; row <= last; ++row)
            after.push_back(moves ? row + 1 : row);
    }
    std::sort(after.begin(), after.end());
    return after;
}

bool CQDTDModules::OnModuleEdited(int row, const std::string& text)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    Row& edited = m_rows[row];
    // The element still holds the last accepted url, so a refused edit can take the row's text
    // from there.
    auto restore = [&edited] {
        const char* url = Cy_XmlNode(edited.element).GetAttrStr("url");
        edited.text = url ? url : "";
        return false;
    };
    if (!m_editable)
        return restore();
    for (const Row& other : m_rows) {
        const char* url = Cy_XmlNode(other.element).GetAttrStr("url");
        if (TDSameNoCase(url ? url : "", text)) {
            Refuse(16508, "This Module Url is already exist.\n\"" + text + "\"");
            return restore();
        }
    }
    std::string url;
    if (!ValidateModuleUrl(text, url, row))
        return restore();
    // The resolved url is stored, not the typed text: "./a.json" becomes "a.json" in both element
    // and row.
    Cy_XmlNode(edited.element).SetAttrStr("url", url.c_str());
    edited.text = url;
    return true;
}

// Needs exactly one valid row, whose text ends in the json extension in any case.
bool CQDTDModules::ShowJsonEnabled(const std::vector<int>& selected) const
{
    if (selected.size() != 1 || selected[0] < 0 || selected[0] >= static_cast<int>(m_rows.size()))
        return false;
    const std::string& text = m_rows[selected[0]].text;
    return text.find('.') != std::string::npos && TDSameNoCase(Extension(text), "JSON");
}

void CQDTDModules::OnShowJson(int row)
{
    namespace fs = std::filesystem;
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const std::string& text = m_rows[row].text;
    const std::string path =
        (!text.empty() && text.front() == '/' ? fs::path(text) : fs::path(ComponentFolder()) / text)
            .lexically_normal()
            .string();
    if (!IsFile(path)) {
        Refuse(16510, "JSON File is not exist.\n\"" + path + "\"");
        return;
    }
    const std::string unreadable = "Fail to read file.\n\"" + path + "\"";
    // Parsing only decides whether the file can be shown; the viewer gets the raw bytes read
    // below, with the file's own layout.
    if (!CTiJsonObject(path.c_str()).IsLoaded()) {
        Refuse(16554, unreadable);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer and leave its state alone, so this catches a file
    // that could not be opened.
    if (!in.good() && !in.eof()) {
        Refuse(16554, unreadable);
        return;
    }
    m_host.ShowJson(fs::path(path).filename().string(), bytes);
}

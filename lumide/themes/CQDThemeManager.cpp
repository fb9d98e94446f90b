// The theme manager's lists and its project-file records. Names are
// compared as the lists hold them (exactly); application files and theme
// paths of linked pairs and record urls without case.
#include "lumide/themes/CQDThemeManager.h"

#include "lumide/themes/ThemePackages.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include <libxml/tree.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumide::themes {

namespace {

// The sizes are compared first because strcasecmp stops at a null character, and it settles most
// unequal names cheaply.
bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both a bare name and a file directly under the root give an empty folder; "/p/a.jtheme" gives
// "/p".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Works on the text alone: the disk is not read and symbolic links are not followed.
// "/p/./x/../t/" becomes "/p/t", while a lone "/" keeps its slash. Paths used as keys of the
// recent list go through here, so two spellings of one path meet in one entry.
std::string Normal(const std::string& path)
{
    std::string text = fs::path(path).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// The path relative to the folder ("" when it cannot be made relative).
std::string RelativeTo(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty())
        return std::string();
    // From "/p/app" to "/p/t/a.jtheme" this gives "../t/a.jtheme". An absolute path against a
    // relative folder gives an empty result.
    const fs::path relative = fs::path(Normal(path)).lexically_relative(Normal(folder));
    return relative.string() == "." ? std::string() : relative.string();
}

// An empty url stays empty instead of becoming the folder itself, so callers can tell a record
// without a url. With folder "/w/p" the url "../t/a.jtheme" gives "/w/t/a.jtheme".
std::string AbsoluteAgainst(const std::string& folder, const std::string& url)
{
    if (url.empty())
        return std::string();
    if (url.front() == '/')
        return Normal(url);
    return Normal(folder + "/" + url);
}

bool IsInside(const std::string& root, const std::string& path)
{
    if (root.empty())
        return false;
    // The closing slash keeps "/p/themes2/a" from counting as inside "/p/themes". Both sides are
    // normalised first, so ".." steps are resolved before the comparison, and the root itself is
    // not inside.
    const std::string base = Normal(root) + "/";
    const std::string normal = Normal(path);
    return normal.size() > base.size() && normal.compare(0, base.size(), base) == 0;
}

// A null parent gives null, so lookups can be chained without checking each level.
_xmlNode* ChildNoCase(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (project::IsElementNamedNoCase(child, name))
            return child;
    return nullptr;
}

// The error code overload turns an unreadable path into false instead of an exception; a folder is
// not a file here.
bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void Drop(CQDThemeManager::EntryList& list, const std::string& name)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; }),
               list.end());
}

bool HasName(const CQDThemeManager::EntryList& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

// The first entry of a name wins and a later one is dropped silently, so the order of the calls
// decides which path a name stands for.
void Merge(CQDThemeManager::EntryList& list, std::string name, std::string value)
{
    if (!HasName(list, name))
        list.emplace_back(std::move(name), std::move(value));
}

} // namespace

int ThemeProjectAccess::ShowMessage(const std::string& text, const char16_t* caption, UINT style)
{
    return MsgBox(CString(text.c_str()), caption, style);
}

// Three lists carry the state. The global list is keyed by file name, the recent list holds the
// normalised path as both name and value, and the linked list pairs an application file with a
// theme path. They stay empty until Reload or an add. The project may be null; operations that
// need its file then fail or do nothing.
CQDThemeManager::CQDThemeManager(std::string themeFolder, ThemeProjectAccess* project)
    : m_folder(Normal(themeFolder)), m_project(project)
{
    std::error_code error;
    // A failure to create the folder is ignored; the scan then simply finds no themes.
    if (!m_folder.empty())
        fs::create_directories(m_folder, error);
}

void CQDThemeManager::Clear()
{
    m_global.clear();
    m_recent.clear();
    m_linked.clear();
}

// Linked pairs are cleared as well and are not read back here, so they have to be added again
// afterwards. Without a rescan the global list stays empty. The result is that of the recent
// themes, -1 included.
int CQDThemeManager::Reload(bool rescan)
{
    Clear();
    if (rescan)
        ScanThemeFolder();
    return LoadRecentThemes();
}

int CQDThemeManager::ScanThemeFolder()
{
    std::error_code error;
    std::vector<std::string> names;
    // With the error code overloads a missing folder or a failed step ends the loop, and the names
    // found so far are kept.
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_directory(error) && name.size() >= 7 && SameNoCase(name.substr(name.size() - 7), ".jtheme"))
            names.push_back(name);
    }
    // The listing order of the file system is arbitrary: a sorted one
    // keeps the lists and the combos the same from run to run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        Merge(m_global, name, m_folder + "/" + name);
    return static_cast<int>(m_global.size());
}

std::string CQDThemeManager::ProjectFolder() const
{
    return m_project ? FolderOf(m_project->ProjectFilePath()) : std::string();
}

// Gives null when there is no project, no project file path or no root element. With create set it
// adds the missing levels to the document in memory, although the method is const; saving is left
// to the caller.
_xmlNode* CQDThemeManager::RecentlyUsed(bool create) const
{
    _xmlNode* element = m_project && !m_project->ProjectFilePath().empty() ? m_project->ProjectElement() : nullptr;
    if (!element)
        return nullptr;
    _xmlNode* themes = ChildNoCase(element, "Themes");
    if (!themes && create)
        themes = xmlNewChild(element, nullptr, BAD_CAST "Themes", nullptr);
    _xmlNode* recent = ChildNoCase(themes, "RecentlyUsed");
    if (!recent && themes && create)
        recent = xmlNewChild(themes, nullptr, BAD_CAST "RecentlyUsed", nullptr);
    return recent;
}

// Answers -1 when the project has no RecentlyUsed element, which differs from 0 for an element
// without usable themes.
int CQDThemeManager::LoadRecentThemes()
{
    _xmlNode* recent = RecentlyUsed(false);
    if (!recent)
        return -1;
    const std::string folder = ProjectFolder();
    for (_xmlNode* child = recent->children; child; child = child->next) {
        if (!project::IsElementNamedNoCase(child, "Theme"))
            continue;
        const std::string path = AbsoluteAgainst(folder, project::AttributeOf(child, "url"));
        // A record whose file is gone is passed over but stays in the project file, so the theme
        // is listed again once the file is back.
        if (!path.empty() && FileExists(path))
            Merge(m_recent, path, path);
    }
    return static_cast<int>(m_recent.size());
}

// Gives 0 for an empty path, 1 for a theme directly in the folder and 2 for one elsewhere. From
// "/p", "/p/a.jtheme" is relative "a.jtheme", equal to its file name, hence 1; "/p/t/a.jtheme" is
// "t/a.jtheme", hence 2. A path that cannot be made relative also gives 2.
int CQDThemeManager::GetThemeLocation(const std::string& folder, const std::string& path)
{
    if (path.empty())
        return 0;
    return SameNoCase(RelativeTo(folder, path), FileNameOf(path)) ? 1 : 2;
}

bool CQDThemeManager::IsInsideRecentThemeFolder(const std::string& path, const std::string& typeDefinitionPath,
                                                const std::string& adlPath) const
{
    // A relative path is taken from the type definition's folder, while the themes below are
    // measured from the application's folder.
    const std::string absolute = AbsoluteAgainst(FolderOf(typeDefinitionPath), path);
    const std::string adlFolder = FolderOf(adlPath);
    for (const Entry& recent : m_recent) {
        const std::string theme = Normal(recent.second);
        // Skips themes that cannot be made relative to the application's folder, since their
        // relative path is empty and so has no dot.
        if (RelativeTo(adlFolder, theme).find('.') == std::string::npos)
            continue;
        const std::string folder = WorkFolderOf(theme);
        // An unchanged path means the theme has no extension and therefore no work folder.
        // Comparing one character more than the folder includes the slash: for "/t/Dark" the file
        // "/t/Dark/a.css" matches and "/t/Dark2/a.css" does not.
        if (folder != theme && absolute.compare(0, folder.size() + 1, folder + "/") == 0)
            return true;
    }
    return false;
}

// The work folder is the theme path without its extension: "/t/Dark.jtheme" gives "/t/Dark". A dot
// in a folder name does not count, so "/v1.2/Dark" comes back unchanged, which callers use to
// recognise a theme without a work folder.
std::string CQDThemeManager::WorkFolderOf(const std::string& themePath)
{
    const size_t dot = themePath.find_last_of('.');
    const size_t slash = themePath.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return themePath;
    return themePath.substr(0, dot);
}

// The path's kind picks both the list and the key: the bare file name for a global theme, the
// normalised path otherwise. Linked pairs are not looked at.
bool CQDThemeManager::Contains(const std::string& path) const
{
    if (path.empty())
        return false;
    return IsGlobal(path) ? HasName(m_global, FileNameOf(path)) : HasName(m_recent, Normal(path));
}

bool CQDThemeManager::ContainsLinkedTheme(const std::string& adlPath, const std::string& themePath) const
{
    return std::any_of(m_linked.begin(), m_linked.end(), [&](const Entry& pair) {
        return SameNoCase(pair.first, adlPath) && SameNoCase(pair.second, themePath);
    });
}

// A global theme only enters the list. Another theme needs an open project and is listed after its
// record was written and saved, so a failed save leaves the recent list unchanged.
bool CQDThemeManager::AddTheme(const std::string& path)
{
    if (path.empty() || Contains(path))
        return false;
    if (IsGlobal(path)) {
        m_global.emplace_back(FileNameOf(path), path);
        return true;
    }
    if (!m_project || m_project->ProjectFilePath().empty() || !AddRecentTheme(path))
        return false;
    m_recent.emplace_back(Normal(path), Normal(path));
    return true;
}

// The pair lives in memory; no project record is written for it.
bool CQDThemeManager::AddLinkedTheme(const std::string& adlPath, const std::string& themePath)
{
    if (adlPath.empty() || themePath.empty() || ContainsLinkedTheme(adlPath, themePath))
        return false;
    m_linked.emplace_back(adlPath, themePath);
    return true;
}

// Needs a project. Its callers hold a record by then, and a record can only come from one.
bool CQDThemeManager::SaveOrReport()
{
    if (m_project->SaveProject())
        return true;
    Cy_XString line;
    line.Format("Fail to save file : \"%s\"", m_project->ProjectFilePath().c_str());
    project::AddOutputLine(0, 16557, line);
    return false;
}

bool CQDThemeManager::AddRecentTheme(const std::string& path)
{
    const std::string projectFile = m_project ? m_project->ProjectFilePath() : std::string();
    if (path.empty() || projectFile.empty())
        return false;
    _xmlNode* recent = RecentlyUsed(true);
    _xmlNode* record = recent ? xmlNewChild(recent, nullptr, BAD_CAST "Theme", nullptr) : nullptr;
    if (!record)
        return false;
    // Stored relative to the project file: with "/w/p/main.xml" a theme "/w/t/a.jtheme" gets
    // "../t/a.jtheme". LoadRecentThemes resolves it from the same folder.
    const std::string url = RelativeTo(FolderOf(projectFile), path);
    if (url.empty()) {
        // An element without a url is ignored by every reader; it is
        // not left behind.
        xmlUnlinkNode(record);
        xmlFreeNode(record);
        return false;
    }
    project::SetAttributeText(record, "url", url.c_str());
    project::SetAttributeText(record, "extern", "false");
    return SaveOrReport();
}

// Resolves each url against the project folder before comparing, so relative and absolute records
// are both found. The node still belongs to the document. Callers turn away an empty path first,
// because it would match a record without a url.
_xmlNode* CQDThemeManager::FindRecord(const std::string& path) const
{
    _xmlNode* recent = RecentlyUsed(false);
    const std::string folder = ProjectFolder();
    for (_xmlNode* child = recent ? recent->children : nullptr; child; child = child->next)
        if (project::IsElementNamedNoCase(child, "Theme") &&
            SameNoCase(AbsoluteAgainst(folder, project::AttributeOf(child, "url")), Normal(path)))
            return child;
    return nullptr;
}

bool CQDThemeManager::RemoveRecentTheme(const std::string& path)
{
    _xmlNode* record = path.empty() ? nullptr : FindRecord(path);
    if (!record)
        return false;
    // Unlinking comes before freeing; a node freed while linked would leave its parent and
    // siblings pointing at released memory.
    xmlUnlinkNode(record);
    xmlFreeNode(record);
    return SaveOrReport();
}

bool CQDThemeManager::SetRecentThemeExtern(const std::string& path, const std::string& value)
{
    _xmlNode* record = path.empty() ? nullptr : FindRecord(path);
    if (!record)
        return false;
    project::SetAttributeText(record, "extern", value.c_str());
    return SaveOrReport();
}

// A theme without a record, or with any value other than true in whatever case, counts as not
// extern.
bool CQDThemeManager::IsRecentThemeExtern(const std::string& path)
{
    _xmlNode* record = path.empty() ? nullptr : FindRecord(path);
    return record && SameNoCase(project::AttributeOf(record, "extern"), "true");
}

// Tries the kinds in turn. A global theme is deleted from disk after a confirmation, a recent one
// loses its record but keeps its file, and for linked themes the first matching pair is dropped
// from memory.
bool CQDThemeManager::RemoveTheme(const std::string& adlPath, const std::string& path)
{
    if (path.empty())
        return false;
    if (IsGlobal(path)) {
        const std::string name = FileNameOf(path);
        if (!HasName(m_global, name))
            return false;
        char text[4096];
        std::snprintf(text, sizeof text, "Are you sure you want to delete %s?\n\"%s\"", "the file", path.c_str());
        // Without a project there is nobody to ask, so nothing is deleted.
        if (!m_project || m_project->ShowMessage(text, u"Confirm", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        // Only the file of that name directly in the theme folder.
        const std::string target = m_folder + "/" + name;
        std::error_code error;
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        // The list entry goes after the deletion succeeded; on failure the theme stays listed.
        if (!fs::remove(target, error))
            return false;
        Drop(m_global, name);
        return true;
    }
    const std::string normal = Normal(path);
    if (HasName(m_recent, normal)) {
        // The record is removed and saved before the list changes, so a failed save keeps the
        // theme listed.
        if (!m_project || m_project->ProjectFilePath().empty() || !RemoveRecentTheme(normal))
            return false;
        Drop(m_recent, normal);
        return true;
    }
    // Either half of the pair suffices to drop a linked theme.
    auto found = std::find_if(m_linked.begin(), m_linked.end(), [&](const Entry& pair) {
        return SameNoCase(pair.first, adlPath) || SameNoCase(pair.second, path);
    });
    if (found == m_linked.end())
        return false;
    m_linked.erase(found);
    return true;
}

// The format must have two places for text when what is given, with what filled in first, and one
// otherwise. Texts beyond the buffer are cut, and without a project the message is dropped.
void CQDThemeManager::Report(const char* format, const std::string& path, const char* what)
{
    char text[4096];
    if (what)
        std::snprintf(text, sizeof text, format, what, path.c_str());
    else
        std::snprintf(text, sizeof text, format, path.c_str());
    if (m_project)
        m_project->ShowMessage(text, u"Error", MB_OK | MB_ICONSTOP);
}

// Without a project its folder is empty and IsInside answers false for it, which leaves just the
// theme folder.
bool CQDThemeManager::InsideAllowedRoots(const std::string& path) const
{
    return IsInside(m_folder, path) || IsInside(ProjectFolder(), path);
}

// Checks both paths, moves the file, then brings the matching list up to date. Both ends must lie
// inside the theme folder or the project folder; a path outside gets the same message as a missing
// source or an existing target.
bool CQDThemeManager::RenameTheme(const std::string& adlPath, const std::string& oldPath, const std::string& newPath)
{
    if (oldPath.empty() || newPath.empty())
        return false;
    if (!InsideAllowedRoots(oldPath) || !FileExists(oldPath)) {
        Report("%s is not exist.\n\"%s\"", oldPath, "This file");
        return false;
    }
    std::error_code error;
    if (!InsideAllowedRoots(newPath) || fs::exists(newPath, error)) {
        Report("%s is already exist.\n\"%s\"", newPath, "This file");
        return false;
    }
    // The disk changes before the lists and the record, so a false result further down does not
    // mean that the file kept its old name.
    fs::rename(oldPath, newPath, error);
    if (error) {
        Report("Fail to move file\n\"%s\"", newPath);
        return false;
    }
    // Used for recent and linked themes. Its result is dropped on purpose: a work folder that
    // cannot be moved does not undo the rename.
    const auto moveWorkFolder = [&] { (void)RenameThemeWorkFolder(oldPath, newPath, m_engineRename); };
    if (IsGlobal(oldPath)) {
        const std::string name = FileNameOf(oldPath);
        if (!HasName(m_global, name))
            return false;
        Drop(m_global, name);
        m_global.emplace_back(FileNameOf(newPath), Normal(newPath));
        return true;
    }
    const std::string normal = Normal(oldPath);
    if (HasName(m_recent, normal)) {
        // The record is looked up by the old path, so this has to happen before its url is
        // replaced.
        _xmlNode* record = FindRecord(normal);
        if (!record)
            return false;
        project::SetAttributeText(record, "url", RelativeTo(ProjectFolder(), newPath).c_str());
        if (!m_project->SaveProject()) {
            Report("Fail to save xml.\n\"%s\"", m_project->ProjectFilePath());
            return false;
        }
        // Name and value are both the path in this list and must change together; this waits for a
        // successful save.
        for (Entry& entry : m_recent)
            if (entry.first == normal)
                entry = {Normal(newPath), Normal(newPath)};
        moveWorkFolder();
        return true;
    }
    // Both halves must match, so pairs of other applications keep their path.
    for (Entry& pair : m_linked)
        if (SameNoCase(pair.first, adlPath) && SameNoCase(pair.second, oldPath))
            pair.second = newPath;
    moveWorkFolder();
    return false;
}

// Adds to what out already holds, without clearing it, and counts those entries too.
int CQDThemeManager::GetGlobalThemes(EntryList& out) const
{
    for (const Entry& entry : m_global)
        Merge(out, entry.first, entry.second);
    return static_cast<int>(out.size());
}

// Global themes go in first, then recent, then linked ones, and Merge keeps the first of a name.
// For an application in "/p", "/p/Dark.jtheme" is shown as "Dark.jtheme" and gives way to a global
// theme of that name. A theme both recent and linked appears once.
int CQDThemeManager::GetThemeList(const std::string& adlPath, EntryList& out) const
{
    out.clear();
    GetGlobalThemes(out);
    const std::string folder = FolderOf(adlPath);
    for (const Entry& entry : m_recent)
        Merge(out, RelativeTo(folder, entry.second), entry.second);
    for (const Entry& pair : m_linked)
        if (SameNoCase(pair.first, adlPath))
            Merge(out, RelativeTo(folder, pair.second), pair.second);
    return static_cast<int>(out.size());
}

// Works from the path alone, so it also names a theme that is in none of the lists.
std::string CQDThemeManager::DisplayName(const std::string& adlPath, const std::string& themePath) const
{
    if (themePath.empty())
        return std::string();
    if (IsGlobal(themePath))
        return FileNameOf(themePath);
    return RelativeTo(FolderOf(adlPath), themePath);
}

// The port.

bool CQDThemeManager::GetApplicationThemes(const char* adlPath, std::vector<Theme>& out)
{
    // The list is a local copy, so its strings can be moved out. The themes are appended to out,
    // which is not cleared.
    EntryList list;
    GetThemeList(adlPath ? adlPath : "", list);
    for (Entry& entry : list)
        out.push_back({std::move(entry.first), std::move(entry.second)});
    return true;
}

// Names are bare file names and are not merged, so two themes from different folders can share
// one. Linked pairs are left out.
std::vector<project::ThemeManager::Theme> CQDThemeManager::GetAllThemes()
{
    std::vector<Theme> out;
    for (const Entry& entry : m_global)
        out.push_back({entry.first, entry.second});
    for (const Entry& entry : m_recent)
        out.push_back({FileNameOf(entry.second), entry.second});
    return out;
}

// Looks at global themes alone; the name includes the extension and its case counts.
bool CQDThemeManager::HasThemeName(const char* name)
{
    return name && HasName(m_global, name);
}

bool CQDThemeManager::HasPair(const char* adlPath, const char* themePath)
{
    return adlPath && themePath && ContainsLinkedTheme(adlPath, themePath);
}

void CQDThemeManager::RegisterTheme(const char* themePath)
{
    // Themes the project tree shows: the global ones become known; an
    // external one is known only through its record or its link.
    if (themePath && IsGlobal(themePath) && !Contains(themePath))
        m_global.emplace_back(FileNameOf(themePath), themePath);
}

void CQDThemeManager::AddPair(const char* adlPath, const char* themePath)
{
    if (adlPath && themePath)
        AddLinkedTheme(adlPath, themePath);
}

bool CQDThemeManager::IsRecentTheme(const char* themePath)
{
    return themePath && HasName(m_recent, Normal(themePath));
}

std::string CQDThemeManager::GetThemeWorkFolder(const char* themePath)
{
    return themePath ? WorkFolderOf(themePath) : std::string();
}

bool CQDThemeManager::IsListed(const char* path)
{
    return path && Contains(path);
}

// The explicit std::string selects the other overload; passing the pointer on would call this
// method again without end.
bool CQDThemeManager::AddTheme(const char* path)
{
    return path && AddTheme(std::string(path));
}

// The application file is left empty. AddLinkedTheme refuses an empty one, so a linked pair can
// match here by its theme path alone.
bool CQDThemeManager::RemoveTheme(const char* path)
{
    return path && RemoveTheme(std::string(), std::string(path));
}

bool CQDThemeManager::RenameTheme(const char* adlPath, const char* oldPath, const char* newPath)
{
    return oldPath && newPath && RenameTheme(std::string(adlPath ? adlPath : ""), oldPath, newPath);
}

// The extracted state is kept in the extern attribute of the project record, so themes outside the
// recent list are ignored.
void CQDThemeManager::SetExtracted(const char* path, bool extracted)
{
    if (path && IsRecentTheme(path))
        SetRecentThemeExtern(path, extracted ? "true" : "false");
}

std::string CQDThemeManager::GetThemeName(const char* adlPath, const char* themePath)
{
    return DisplayName(adlPath ? adlPath : "", themePath ? themePath : "");
}

// Only remembers the path; null clears it.
void CQDThemeManager::LoadTheme(const char* path)
{
    m_loaded = path ? path : "";
}

} // namespace lumide::themes

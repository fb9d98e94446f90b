// Item status, lookups and view paths of CHarvestProc (CHarvestProc.h).
#include "core/CHarvestProc.h"

#include "clients/HarvestQueries.h"
#include "vcs/common/paths/LocalPaths.h"

#include <cstdlib>
#include <sys/stat.h>

namespace lumvcsharvest {

namespace {

// Answers what state a local path is in by joining three sources: the file system, the info
// document and the harvest.sig files. Most questions about a file go through its folder's Dir
// entry to its File entry, and a null entry on the way simply means not controlled. Because
// FindFolderNode may query the server and append entries, even these lookups can alter the info
// document. View paths are worked out from the settings and the path instead.
bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string CHarvestProc::GetFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

Cy_XmlNode CHarvestProc::FindItemNode(const std::string& path, bool file)
{
    const std::string copy = TrimText(path);
    const std::string folder = file ? GetFolder(copy) : copy;
    // GetFolder gives an empty text for a bare name and for "/a" alike, and neither can have a Dir
    // entry.
    if (folder.find('/') == std::string::npos)
        return Cy_XmlNode();
    Cy_XmlNode entry = m_info.FindFolderNode(folder);
    return file ? m_info.FindFileNode(entry, path) : entry;
}

int CHarvestProc::GetItemStatus(const std::string& path)
{
    struct stat info {};
    // The file on disk counts here, not the document in memory: one not yet saved still gives
    // StatusNoInfo.
    if (m_info.GetPath().empty() || ::stat(m_info.GetPath().c_str(), &info) != 0)
        return StatusNoInfo;
    if (IsFolder(path))
        return StatusFolder;
    const Cy_XmlNode entry = m_info.FindFileNode(m_info.FindFolderNode(GetFolder(path)), path);
    if (entry.IsNull())
        return StatusNotControlled;
    const std::string status = AttributeOf(entry, "status");
    // The first letter decides; an empty or missing status becomes '\0' and falls to the default.
    switch (status.empty() ? '\0' : status[0]) {
    case 'R':
        if (::stat(path.c_str(), &info) != 0)
            return StatusReservedMissing;
        // The owner's write bit tells a file checked out for update from a reserved one that is
        // still read-only.
        return (info.st_mode & S_IWUSR) ? StatusCheckedOut : StatusReservedReadOnly;
    case 'N':
        return StatusCheckedIn;
    case 'D':
        return StatusDeleted;
    default:
        return StatusNotControlled;
    }
}

int CHarvestProc::GetItemVersion(const std::string& path)
{
    if (IsFolder(path))
        return -1;
    const Cy_XmlNode entry = m_info.FindFileNode(m_info.FindFolderNode(GetFolder(path)), path);
    // A file without an entry or version gives 0, since strtol finds no digits; -1 is kept for
    // folders.
    return int(std::strtol(AttributeOf(entry, "version").c_str(), nullptr, 10));
}

int CHarvestProc::HasSignatureFile(const std::string& path, std::string& message)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        message = "the file(dir) does not exist.";
        return 0;
    }
    const bool folder = S_ISDIR(info.st_mode);
    std::string signature = folder ? path : GetFolder(path);
    // For "/w/app/main.txt" the folder is "/w/app", so "/w/app/harvest.sig" is looked for.
    if (signature.empty() || signature.back() != '/')
        signature += '/';
    signature += "harvest.sig";
    if (::stat(signature.c_str(), &info) == 0)
        return 1;
    // For a file the message stays as the caller passed it.
    if (folder)
        message = "The signature file for path \"" + path + "\" does not exist.";
    return 0;
}

int CHarvestProc::IsItemControlled(const std::string& path, std::string& message)
{
    if (!HasSignatureFile(path, message))
        return 0;
    if (IsFolder(path))
        return 1;
    if (m_info.GetRepositoryNode().IsNull())
        return 0;
    return m_info.FindFileNode(m_info.FindFolderNode(GetFolder(path)), path).IsNull() ? 0 : 1;
}

bool CHarvestProc::GetViewPath(const std::string& path, std::string& viewPath)
{
    viewPath.clear();
    std::string folder = IsFolder(path) ? path : GetFolder(path);
    std::string base = m_settings.workingDir;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Only a folder at or below the working folder has a view path.
    if (base.empty() || folder.compare(0, base.size(), base) != 0)
        return false;
    // A shared prefix is not enough: with the base "/w", the folder "/work" has 'o' where a '/'
    // must follow, and is refused.
    if (folder.size() > base.size() && (folder[base.size()] != '/' || !lumvcs::IsInsideFolder(base, folder)))
        return false;
    std::string rest = folder.substr(base.size());
    for (char& c : rest)
        if (c == '/')
            c = '\\';
    // With the base "/w" and the repository "Repo", "/w/app/sub" gives "Repo\app\sub", and "/w"
    // itself gives "Repo".
    viewPath = m_settings.repository + rest;
    return true;
}

}  // namespace lumvcsharvest

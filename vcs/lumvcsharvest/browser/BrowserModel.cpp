// The repository browser's queries and records (BrowserModel.h).
#include "browser/BrowserModel.h"

#include "clients/HarvestQueries.h"
#include "core/CHarvestProc.h"
#include "history/HistoryModel.h"

#include <algorithm>
#include <strings.h>

namespace lumvcsharvest {

// Builds the SQL for the repository browser, turns the returned records into folders and file
// rows, and maps repository paths to local folders. The functions keep no state: the caller runs
// the query text itself and hands the records of a folder query to ReadFolder. Ids are checked
// before they enter the SQL, and names are checked before they can become part of a local path.
std::optional<std::string> BrowserModel::RepositoriesQuery(const std::string& viewIds)
{
    if (!IsDecimalIdList(viewIds))
        return std::nullopt;
    return "SELECT HRV.VIEWOBJID as VIEWOBJID, hr.repositobjid as REPOSITOBJID, hr.repositname as ITEMNAME, "
           "hr.rootpathid as ITEMOBJID \r\n"
           "  FROM HARREPINVIEW hrv, HARREPOSITORY hr \r\n"
           " WHERE hrv.REPOSITOBJID = hr.REPOSITOBJID \r\n"
           "   AND hrv.VIEWOBJID IN (" + viewIds + ") \r\n";
}

std::optional<std::string> BrowserModel::FolderQuery(const std::string& folderId, bool filesOnly)
{
    // The id is pasted into the statement as text, so anything but a decimal number ends here
    // without a query.
    if (!IsDecimalId(folderId))
        return std::nullopt;
    // The inner select keeps one version per item, the highest mapped one. TO_NUMBER makes the
    // comparison numeric, so 10 ranks above 9, which a text comparison would reverse.
    return "SELECT HARITEMS.ITEMOBJID AS ITEMOBJID \r\n"
           ", HARITEMNAME.ITEMNAME AS ITEMNAME \r\n"
           ",\tDECODE (HARITEMS.ITEMTYPE, 0, 'Folder', 1, 'File', 'File') AS ITEMTYPE \r\n"
           ",\tTO_CHAR (HARVERSIONS.MODIFIEDTIME, 'YYYY-MM-DD HH24:MI:SS') AS MODIDATE \r\n"
           ", (SELECT USERNAME FROM HARUSER WHERE USROBJID = HARVERSIONS.MODIFIERID) AS MODI_USER \r\n"
           ", HARVERSIONS.MAPPEDVERSION AS VERSION \r\n"
           ", HARVERSIONS.VERSIONSTATUS AS VER_STATUS \r\n"
           "FROM HARITEMNAME, HARITEMS, HARVERSIONS \r\n"
           "WHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n"
           "AND HARITEMS.PARENTOBJID = " + folderId + " \r\n"
           "AND HARVERSIONS.MAPPEDVERSION = (SELECT MAX(TO_NUMBER(MAPPEDVERSION)) FROM HARVERSIONS \r\n"
           "\t\t\t\t\t\t\t\t\t\tWHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n"
           "\t\t\t\t\t\t\t\t\t\tAND HARVERSIONS.MAPPEDVERSION IS NOT NULL) \r\n"
           "AND HARITEMNAME.NAMEOBJID = HARVERSIONS.ITEMNAMEID \r\n" +
           std::string(filesOnly ? "AND HARITEMS.ITEMTYPE = 1 \r\n" : "") + "; ";
}

BrowserFolderRecords BrowserModel::ReadFolder(const std::vector<std::string>& records, const std::string& user)
{
    BrowserFolderRecords read;
    for (const std::string& record : records) {
        const std::string name = TrimText(GetRecordValue(record, "ITEMNAME"));
        // The search starts at index 1 and matches anywhere after it: "a.qdb" is dropped, while a
        // name that merely begins with ".qd" stays.
        if (name.empty() || name.find(".qd", 1) != std::string::npos)
            continue;
        // A name becomes a local folder or file: one name only.
        if (!IsOneName(name) || name.find('\\') != std::string::npos) {
            read.refused.push_back(name);
            continue;
        }
        const std::string id = GetRecordValue(record, "ITEMOBJID");
        if (::strcasecmp(GetRecordValue(record, "ITEMTYPE").c_str(), "Folder") == 0) {
            read.folders.push_back({id, name});
            continue;
        }
        BrowserFile file;
        file.id = id;
        file.name = name;
        file.status = GetRecordValue(record, "VER_STATUS");
        file.modifier = GetRecordValue(record, "MODI_USER");
        // The status picks the icon and also decides whether the file is listed, since another
        // status skips the push below. For R the modifier is compared without case, so "BUILD"
        // counts as the user "build".
        if (file.status == "N")
            file.icon = kHistoryCheckedIn;
        else if (file.status == "R")
            file.icon = ::strcasecmp(file.modifier.c_str(), user.c_str()) == 0 ? kHistoryReservedByMe
                                                                               : kHistoryReserved;
        else if (file.status == "D")
            file.icon = kHistoryDeleted;
        else
            continue;
        file.version = GetRecordValue(record, "VERSION");
        file.modified = GetRecordValue(record, "MODIDATE");
        read.files.push_back(std::move(file));
    }
    return read;
}

// With repository "Repo" and working folder "/w", "Repo\a\b" gives "/w/a/b". The character after
// the repository name must be a backslash, so "Repo2\a" is not taken for a path of "Repo".
std::string BrowserModel::LocalPathOf(const std::string& repositoryPath, const std::string& workingDir,
                                      const std::string& repository)
{
    if (workingDir.empty())
        return {};
    if (::strcasecmp(repositoryPath.c_str(), repository.c_str()) == 0)
        return workingDir;
    // Only a path below the repository maps into "Working Dir".
    if (repository.empty() || repositoryPath.size() <= repository.size() ||
        ::strncasecmp(repositoryPath.c_str(), repository.c_str(), repository.size()) != 0 ||
        repositoryPath[repository.size()] != '\\')
        return {};
    // Each folder below it one name, so the path stays below "Working Dir".
    std::string rest;
    size_t from = repository.size() + 1;
    // For "Repo\a\b" the parts start at 5 and 7, and the loop ends at 9. The bound includes the
    // length, so a trailing backslash still yields an empty last name for the check.
    while (from <= repositoryPath.size()) {
        const size_t next = std::min(repositoryPath.find('\\', from), repositoryPath.size());
        const std::string name = repositoryPath.substr(from, next - from);
        // One refused name voids the whole path; a shortened path would point at the wrong folder.
        if (!IsOneName(name))
            return {};
        rest += "/" + name;
        from = next + 1;
    }
    return workingDir + rest;
}

}  // namespace lumvcsharvest

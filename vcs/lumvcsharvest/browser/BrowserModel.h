// The repository browser's reading of the server, behind CDlgHarvest:
// the repositories and folder queries, the folder records as subfolders
// and file rows, and the local folder of a repository path.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumvcsharvest {

struct BrowserFolder {
    std::string id;
    std::string name;
};

struct BrowserFile {
    std::string id;
    std::string name;
    std::string version;
    std::string modifier;
    std::string modified;
    std::string status;
    int icon = 0;  // the cells of strip 7001, as the history's rows
};

struct BrowserFolderRecords {
    std::vector<BrowserFolder> folders;
    std::vector<BrowserFile> files;
    // Names that are no single local name, passed over.
    std::vector<std::string> refused;
};

class BrowserModel {
public:
    // The repositories of the view ids; none for ids that are no list of
    // numbers.
    static std::optional<std::string> RepositoriesQuery(const std::string& viewIds);
    // The items of a folder with their latest version (files only on
    // request); none for an id that is not a number.
    static std::optional<std::string> FolderQuery(const std::string& folderId, bool filesOnly);
    // A folder query's records: folders, and the files whose status is N,
    // R or D; names holding ".qd" after their first character are never
    // listed.
    static BrowserFolderRecords ReadFolder(const std::vector<std::string>& records, const std::string& user);
    // The local folder of a repository path ("Repo\a\b"): "Working Dir"
    // for the repository itself, else "Working Dir" and the rest of the
    // path; empty without "Working Dir" and for a path of another
    // repository.
    static std::string LocalPathOf(const std::string& repositoryPath, const std::string& workingDir,
                                   const std::string& repository);
};

}  // namespace lumvcsharvest

// The operations made of client runs and queries (CHarvestProc.h).
#include "core/CHarvestProc.h"
#include "core/WaitCursorShown.h"

#include "clients/HarvestQueries.h"
#include "vcs/common/paths/LocalPaths.h"
#include "platform/window/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumvcsharvest {

namespace {

// The deepest folder tree the info document takes from the server.
constexpr int kMaxTreeDepth = 128;

// Sets one run's text apart from what stands before it: into an empty output "a" goes in as
// "\r\na", and a following "b" comes after a blank line, "\r\na\r\n\r\nb".
void AppendRun(std::string& output, const std::string& text)
{
    output += output.empty() ? "\r\n" : "\r\n\r\n";
    output += text;
}

// The part after the last slash. A path without a slash comes back whole, and one that ends in a
// slash gives an empty name.
std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One "%s" mark that stands for two arguments, "-pn" and the process name. The text brings its own
// leading blank, so a format may write "-br%s" with nothing between. With an empty process the
// mark leaves neither text nor arguments, and the client gets no "-pn" at all.
HarvestField ProcessOption(const std::string& process)
{
    if (process.empty())
        return Words({}, {});
    return Words(" -pn \"" + process + "\"", {"-pn", process});
}

// Changes the owner's write bit alone and leaves the other permissions as they are: a file of mode
// 0444 becomes 0644 when made writable. False when the file can't be looked up or changed.
bool SetWritable(const std::string& path, bool writable)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    const mode_t mode = writable ? (info.st_mode | S_IWUSR) : (info.st_mode & ~mode_t(S_IWUSR));
    // st_mode carries the file type as well; the mask leaves the permission bits that chmod takes.
    return ::chmod(path.c_str(), mode & 07777) == 0;
}

// Digits only: an empty text, a sign, a blank or a slash is refused. Callers rely on this before
// they put a value into SQL text unquoted or into the name of a file in the results folder.
bool IsDecimalInteger(const std::string& text)
{
    return IsDecimalId(text);
}

// Copies source to target, never over an existing file.
bool CopyNew(const std::string& source, const std::string& target)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // O_EXCL makes the open fail when the target exists, even as a dangling link, which is what
    // keeps the promise above. Callers that want a fresh copy must delete the old one first. The
    // new file can be read and written by its owner alone.
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buffer[8192];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        // A signal broke off the read before it got any data; it is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and ends the copy with success; a negative count is a read
        // error and ends it with failure.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // A short write counts as a failure too; the rest of the buffer isn't tried again.
        ok = ::write(out, buffer, size_t(got)) == got;
    }
    ::close(in);
    if (out >= 0)
        ::close(out);
    return ok;
}

// Clears the way for a new file of the same name. A missing file is no error and leaves output
// alone. When the delete fails, the system's reason is added to output and the caller goes on, so
// the failure shows up later, for instance when CopyNew refuses the name.
void DeleteLocalFile(const std::string& path, std::string& output)
{
    struct stat info {};
    // lstat looks at the name itself, so a link whose target is gone still counts as there and is
    // removed.
    if (::lstat(path.c_str(), &info) != 0)
        return;
    SetWritable(path, true);
    if (::unlink(path.c_str()) != 0)
        output += std::strerror(errno);
}

}  // namespace

// Folds TestLogin's three answers into two: 1 stays 1, while a refused login (0) and a client that
// could not be run (-1) both become 0.
int CHarvestProc::CheckLogin()
{
    return TestLogin(m_settings.broker, m_settings.user, m_settings.password) == 1 ? 1 : 0;
}

// Runs haccess and judges the login by the client's text, not by a result code: 1 when neither
// known refusal is found, 0 after a refusal was shown in a message box, -1 when the client could
// not be run. The login comes from the parameters, not from the settings, so values can be tried
// before they are stored.
int CHarvestProc::TestLogin(const std::string& broker, const std::string& user, const std::string& password)
{
    const HarvestCommand line("haccess -b %s -usr %s -pw %s -o \"%s\"",
                              {Value(broker), UserField(user), PasswordField(password), Value(ResultPath("Result.qd"))});
    std::string output;
    // The second run takes place only when the first one failed; -1 needs two failures in a row.
    if (!RunTool(line, output) && !RunTool(line, output))
        return -1;
    if (output.find("Incorrect login.") != std::string::npos) {
        Message("Incorrect login.", nullptr, MB_ICONEXCLAMATION);
        return 0;
    }
    // The text can report a missing response and still go on to say that a connection was
    // established; such a run is not taken for a failure.
    if (output.find("No response from server") != std::string::npos &&
        output.find("established") == std::string::npos) {
        Message("No response from server", nullptr, MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

// Looks up the root folder of the view's repository and keeps its name and id in the settings,
// where BuildProjectTree uses the id as the parent of the project folder. When the view id is not
// a list of numbers or the query fails, the settings keep their old values.
void CHarvestProc::FindRepositoryRoot()
{
    const std::optional<std::string> sql = RepositoryRootQuery(m_settings.viewId);
    std::vector<std::string> records;
    if (!sql || !RunQuery(*sql, records))
        return;
    // Each record overwrites the one before, so with several repositories in the view the last
    // record stands.
    for (const std::string& record : records) {
        m_settings.repository = GetRecordValue(record, "ITEMNAME");
        m_settings.repId = GetRecordValue(record, "ITEMOBJID");
    }
}

// The id of a folder by name below a parent. A negative parentId such as -5 is refused by
// FolderIdQuery's digits check, and like a failed query or an answer without records it gives -1.
int64_t CHarvestProc::GetItemId(int64_t parentId, const std::string& folderName)
{
    const std::optional<std::string> sql = FolderIdQuery(std::to_string(parentId), folderName);
    std::vector<std::string> records;
    if (!sql || !RunQuery(*sql, records) || records.empty())
        return -1;
    // strtoll makes 0 of a value without digits, so 0 means that a record came back without a
    // usable id, as opposed to -1.
    return std::strtoll(GetRecordValue(records.front(), "ITEMOBJID").c_str(), nullptr, 10);
}

// Fetches the named items of one view folder into clientPath. With update it uses the check-out
// process and "-up"; without it the browse process and "-br", which is how the other methods here
// bring back a plain copy. No items, or a failed run, gives 0.
int CHarvestProc::CheckOutItems(const std::vector<std::string>& items, const std::string& viewPath,
                                const std::string& clientPath, bool update, std::string& output)
{
    if (items.empty())
        return 0;
    const std::string& process = update ? m_settings.checkoutProc : m_settings.checkoutProc4Browse;
    std::string format = "hco %s -b \"%s\" -en \"%s\" -st \"%s\" -p \"%s\" -vp \"%s\" -usr %s -pw %s -nt";
    // Both endings hold the same two marks, process then client path, so one field list of ten
    // values fits either format. A mark added to one ending has to be added to the other.
    format += update ? " -up %s -cp \"%s\" -op pc -r" : " -br %s -cp \"%s\" -op pc -r";
    const HarvestCommand line(format, {Items(items), Value(m_settings.broker), Value(m_settings.project),
                                       Value(m_settings.state), Value(m_settings.package), Value(viewPath), User(),
                                       Password(), ProcessOption(process), Value(clientPath)});
    ::mkdir(clientPath.c_str(), 0755);
    // The run writes into a text of its own, so AppendRun can set it apart from earlier runs; the
    // text of a failed run does not reach output.
    std::string text;
    if (!RunTool(line, text))
        return 0;
    AppendRun(output, text);
    return 1;
}

// Checks in, adds or releases items, depending on mode. The base format has eleven marks; adding
// puts two more at its end. viewPath is a copy, so the lookup for an empty one stays inside this
// method. A failed preparation returns 0 before hci is started.
int CHarvestProc::CheckInItems(const std::vector<std::string>& items, std::string viewPath,
                               const std::string& clientPath, int mode, const std::string& description,
                               std::string& output, bool keep)
{
    if (items.empty())
        return 0;
    std::string format = "hci %s -b \"%s\" -en \"%s\" -st \"%s\" -p \"%s\" -vp \"%s\" -usr \"%s\" -pw \"%s\" "
                         "-pn \"%s\" -cp \"%s\" -de \"%s\" -op pc";
    // Release-only wins over keep: with both set the client gets "-ro", and keep then merely
    // decides whether the files are fetched again at the end. In the other modes keep chooses
    // between "-uk" and "-ur".
    format += mode == kReleaseOnly ? " -ro" : keep ? " -uk" : " -ur";
    std::vector<HarvestField> defaults;
    if (mode == kAddItems) {
        // A folder that the info document doesn't know may be missing on the server too, so
        // hcrtpath is run for its view path first. If that run fails, nothing is added.
        if (m_info.FindFolderNode(clientPath).IsNull()) {
            const HarvestCommand path("hcrtpath -b \"%s\" -en \"%s\" -st \"%s\" -rp \"%s\" -usr \"%s\" -pw \"%s\" "
                                      "-p \"%s\" ",
                                      {Value(m_settings.broker), Value(m_settings.project), Value(m_settings.state),
                                       Value(viewPath), User(), Password(), Value(m_settings.package)});
            if (!RunTool(path, output))
                return 0;
        }
        // These two marks come last in the format, so their values are held in defaults and joined
        // to the field list after the description.
        format += " -dcp \"%s\" -dvp \"%s\" -if no";
        const std::string& project = m_projectFolder;
        // Inside the project folder, the project folder and its own view path are the default
        // pair; elsewhere it is the working folder and the project name. The comparison ignores
        // case.
        if (!project.empty() && clientPath.size() >= project.size() &&
            ::strncasecmp(clientPath.c_str(), project.c_str(), project.size()) == 0) {
            std::string projectView;
            if (!GetViewPath(project, projectView))
                return 0;
            defaults = {Value(project), Value(projectView)};
        } else {
            defaults = {Value(m_settings.workingDir), Value(m_settings.project)};
        }
    } else if (viewPath.empty() && !GetViewPath(clientPath, viewPath)) {
        return 0;
    }
    std::vector<HarvestField> fields = {Items(items), Value(m_settings.broker), Value(m_settings.project),
                                        Value(m_settings.state), Value(m_settings.package), Value(viewPath),
                                        User(), Password(), Value(m_settings.checkinProc), Value(clientPath),
                                        Value(description)};
    // Marks are filled strictly in order. Placed any earlier, these values would shift the
    // description and the client path into the wrong options.
    fields.insert(fields.end(), defaults.begin(), defaults.end());
    std::string text;
    if (!RunTool(HarvestCommand(format, fields), text))
        return 0;
    AppendRun(output, text);
    // After a plain release the files are fetched again with the browse process. The result of
    // that fetch isn't looked at: the release itself has succeeded, so the answer stays 1.
    if (mode == kReleaseOnly && !keep)
        CheckOutItems(items, viewPath, clientPath, false, output);
    return 1;
}

// Deletes the latest version on the server and then brings the local side into line: an earlier
// version is fetched again, while a file that had just its first version loses its node in the
// info document.
int CHarvestProc::DeleteVersion(const std::string& path, std::string& output)
{
    if (!IsItemControlled(path, output)) {
        // What the control check wrote is dropped, so an item outside version control ends
        // quietly.
        output.clear();
        return 0;
    }
    std::string viewPath;
    if (!GetViewPath(path, viewPath))
        return 0;
    const std::string name = NameOf(path);
    const int version = GetItemVersion(path);
    // Version 0 is the first one, so deleting it leaves no version behind. The user is asked for
    // this case alone, and anything but OK ends here before the client has run.
    if (version == 0 && Message(name + " : File is First Version. Delete File form Server?", u"Delete Versions",
                                MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    // The runs of tabs and blanks in the format show up in Text() but not among the arguments,
    // because HarvestCommand makes no argument out of blanks.
    const HarvestCommand line("hdv \"%s\" -b \"%s\" -en \"%s\" -st \"%s\" \t\t\t   -vp \"%s\" -usr \"%s\" -pw \"%s\" "
                              "-pn \"Delete Versions\" ",
                              {Value(name), Value(m_settings.broker), Value(m_settings.project),
                               Value(m_settings.state), Value(viewPath), User(), Password()});
    if (!RunTool(line, output))
        return 0;
    struct stat info {};
    // From here on the server's version is already deleted; a 0 for a missing local file doesn't
    // mean that hdv failed.
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    // version was read before the delete, so a number other than 0 means that an older version is
    // now the latest one to fetch.
    if (version != 0) {
        SetWritable(path, false);
        return CheckOutItems({name}, viewPath, GetFolder(path), false, output);
    }
    SetWritable(path, true);
    Cy_XmlNode folder = m_info.FindFolderNode(GetFolder(path));
    m_info.RemoveFileNode(folder, path);
    return 1;
}

// Renames an item within its folder. The old path's last slash cuts both paths, so both must name
// the same folder: for "/w/src/a.c" and "/w/src/b.c" the slash is at 6, and the names from 7 on
// are "a.c" and "b.c". A new path that ends at or before the slash is refused.
int CHarvestProc::RenameItem(const std::string& oldPath, const std::string& newPath, std::string& output)
{
    const size_t slash = oldPath.rfind('/');
    if (slash == std::string::npos || newPath.size() <= slash + 1)
        return 0;
    const std::string oldName = oldPath.substr(slash + 1);
    const std::string newName = newPath.substr(slash + 1);
    std::string viewPath;
    if (!IsOneName(newName) || !GetViewPath(GetFolder(oldPath), viewPath))
        return 0;
    const HarvestCommand line("hrnitm  -b \"%s\" -en \"%s\" -st \"%s\" -vp \"%s\" \t\t\t\t  -on \"%s\" -nn \"%s\" "
                              "-p \"%s\" -usr \"%s\" -pw \"%s\" \t\t\t\t  -pn \"Rename Item\"  \t\t\t\t  "
                              "-de \"lumetra studio rename this from repository.\" ",
                              {Value(m_settings.broker), Value(m_settings.project), Value(m_settings.state),
                               Value(viewPath), Value(oldName), Value(newName), Value(m_settings.package), User(),
                               Password()});
    return RunTool(line, output);
}

// Shows the local file beside the version before its current one: version 4 fetches "3" into the
// results folder, copies the local file there as "Copy_" plus its name, and starts vdiff2 on the
// two. The answer 1 means that the comparison was started, since the result of vdiff2 isn't
// checked.
int CHarvestProc::CompareWithTrunk(const std::string& path, std::string& output)
{
    std::optional<WaitCursorShown> wait(std::in_place);
    std::string viewPath;
    if (!GetViewPath(path, viewPath))
        return 0;
    const int version = GetItemVersion(path);
    if (version <= 0) {
        // The wait cursor has to end before the message box, which waits for the user; that is why
        // it sits in an optional.
        wait.reset();
        Message("Not Found Before Version", u"Show Compare", MB_ICONINFORMATION);
        return 0;
    }
    const std::string name = NameOf(path);
    const HarvestCommand line("hco \"%s\" -b \"%s\" -en \"%s\" -st \"%s\" -p \"%s\" -vp \"%s\" -usr %s -pw %s "
                              "-vn %s -nt -br%s -cp \"%s\" -op pc -r",
                              {Value(name), Value(m_settings.broker), Value(m_settings.project),
                               Value(m_settings.state), Value(m_settings.package), Value(viewPath), User(),
                               Password(), Value(std::to_string(version - 1)),
                               ProcessOption(m_settings.checkoutProc4Browse), Value(m_resultsFolder)});
    if (!RunTool(line, output))
        return 0;
    // The fetch's report is dropped, so that output holds just what comes from the comparison.
    output.clear();
    const std::string server = ResultPath(name.c_str());
    const std::string local = ResultPath(("Copy_" + name).c_str());
    // CopyNew never overwrites, so without this a second comparison of the same file would end at
    // the copy.
    DeleteLocalFile(local, output);
    if (!CopyNew(path, local))
        return 0;
    const HarvestCommand diff("vdiff2 \"%s\" \"%s\" ", {Value(server), Value(local)});
    RunTool(diff, output);
    return 1;
}

// Like CompareWithTrunk, but the other side is the highest version the server reports, found by a
// query on the item's id. The fetched file is renamed with its version, so it doesn't collide with
// the bare name that a later fetch writes.
int CHarvestProc::CompareWithLatest(const std::string& path, std::string& output)
{
    // The cursor waits for the fetch, not for the user's comparison.
    std::optional<WaitCursorShown> wait(std::in_place);
    const Cy_XmlNode entry = FindItemNode(path, true);
    const char* raw = entry.IsNull() ? nullptr : entry.GetAttrStr("id");
    // GetAttrStr may give a null pointer, which must not reach the std::string constructor.
    const std::string id = raw ? raw : "";
    if (!IsDecimalInteger(id))
        return 0;
    std::vector<std::string> records;
    // The id joins the SQL without quotes, which the digits check above allows. TO_NUMBER makes
    // the maximum numeric; compared as text, "9" would beat "10".
    const std::string sql = "SELECT MAX(TO_NUMBER(MAPPEDVERSION)) AS VERSION FROM HARVERSIONS \r\n"
                            " WHERE ITEMOBJID = " + id + " \r\n AND VERSIONSTATUS = 'N'; \r\n";
    if (!RunQuery(sql, records) || records.empty())
        return 0;
    const std::string version = GetRecordValue(records.front(), "VERSION");
    std::string viewPath;
    const std::string name = NameOf(path);
    // The version names a file of the results folder: decimal only.
    if (!IsDecimalInteger(version) || !GetViewPath(path, viewPath))
        return 0;
    const HarvestCommand line("hco \"%s\" -b \"%s\" -en \"%s\" -st \"%s\" -p \"%s\" -vp \"%s\" -usr %s -pw %s "
                              "-vn %s -nt -br%s -cp \"%s\" -op pc -r",
                              {Value(name), Value(m_settings.broker), Value(m_settings.project),
                               Value(m_settings.state), Value(m_settings.package), Value(viewPath), User(),
                               Password(), Value(version), ProcessOption(m_settings.checkoutProc4Browse),
                               Value(m_resultsFolder)});
    if (!RunTool(line, output))
        return 0;
    const std::string fetched = ResultPath(("V_" + version + "_" + name).c_str());
    DeleteLocalFile(fetched, output);
    if (::rename(ResultPath(name.c_str()).c_str(), fetched.c_str()) != 0)
        return 0;
    // An earlier comparison's copy is left alone, and this one ends here.
    const std::string local = ResultPath(("Copy_" + name).c_str());
    if (!CopyNew(path, local))
        return 0;
    CloseProgress();
    wait.reset();
    const HarvestCommand diff("vdiff2 \"%s\" \"%s\" ", {Value(fetched), Value(local)});
    RunTool(diff, output);
    return 1;
}

// Fetches one version of an item named by its server path, which uses backslashes: "\proj\src\a.c"
// splits into the view path "\proj\src" and the name "a.c". The answer is "ERROR" when the client
// run fails and the file's path after a fetch into the results folder. It is empty for a fetch
// into localFolder, but also for a refused name or version and for a failed rename, so empty alone
// doesn't tell success.
std::string CHarvestProc::FetchVersion(const std::string& itemPath, const std::string& localFolder,
                                       bool intoResults, const std::string& version, std::string& output)
{
    const size_t slash = itemPath.rfind('\\');
    const std::string viewPath = slash == std::string::npos ? std::string() : itemPath.substr(0, slash);
    const std::string name = slash == std::string::npos ? itemPath : itemPath.substr(slash + 1);
    // Both name a file of the results folder.
    if (!IsOneName(name) || !IsDecimalInteger(version))
        return {};
    const std::string client = intoResults ? m_resultsFolder : localFolder;
    const HarvestCommand line("hco \"%s\" -b \"%s\" -en \"%s\" -st \"%s\" -p \"%s\" -vp \"%s\" -usr %s -pw %s "
                              "-vn %s -nt -br %s -cp \"%s\" -op pc -r",
                              {Value(name), Value(m_settings.broker), Value(m_settings.project),
                               Value(m_settings.state), Value(m_settings.package), Value(viewPath), User(),
                               Password(), Value(version), ProcessOption(m_settings.checkoutProc4Browse),
                               Value(client)});
    if (!RunTool(line, output))
        return "ERROR";
    if (!intoResults)
        return {};
    // The client writes the file under its plain name; version 3 of a.c becomes "V_3_a.c", so
    // several versions can lie side by side.
    const std::string fetched = ResultPath(("V_" + version + "_" + name).c_str());
    DeleteLocalFile(fetched, output);
    if (::rename(ResultPath(name.c_str()).c_str(), fetched.c_str()) != 0) {
        output += std::strerror(errno);
        return {};
    }
    return fetched;
}

// Builds the project's part of the info document: the repository node first, below it a "Dir" node
// for the project folder, then everything under that through FillFolderNode. It needs the
// repository id in the settings, such as FindRepositoryRoot stores there.
int CHarvestProc::BuildProjectTree()
{
    m_info.AddRepositoryNode(m_settings.repId);
    Cy_XmlNode repository = m_info.GetRepositoryNode();
    const std::optional<std::string> sql = FolderIdQuery(m_settings.repId, m_projectName);
    std::vector<std::string> records;
    if (repository.IsNull() || !sql || !RunQuery(*sql, records) || records.empty())
        return 0;
    const std::string id = GetRecordValue(records.front(), "ITEMOBJID");
    // Checked before the node is appended, so a failed lookup leaves no "Dir" without an id or a
    // folder behind.
    if (!IsDecimalInteger(id) || m_projectFolder.empty())
        return 0;
    Cy_XmlNode dir(repository.AppendChild("Dir"));
    dir.AddAttrStr("id", id.c_str());
    dir.AddAttrStr("url", m_projectFolder.c_str());
    return FillFolderNode(dir, id, m_projectFolder);
}

// Adds one folder's records to dir and calls itself for the subfolders, with one query per folder.
// It returns 0 when this folder is too deep or can't be read.
int CHarvestProc::FillFolderNode(Cy_XmlNode& dir, const std::string& itemId, const std::string& folder, int depth)
{
    const std::optional<std::string> sql = FolderChildrenQuery(itemId);
    std::vector<std::string> records;
    // The depth is tested first, so a folder beyond the limit costs no query; this also ends the
    // recursion if the server's folders form a loop.
    if (depth > kMaxTreeDepth || !sql || !RunQuery(*sql, records))
        return 0;
    for (const std::string& record : records) {
        const std::string type = GetRecordValue(record, "ITEMTYPE");
        if (type.empty())
            continue;
        const std::string name = GetRecordValue(record, "ITEMNAME");
        const std::string url = folder + "/" + name;
        // A name of the server's that would leave the project is passed over.
        if (!IsOneName(name) || !IsOwnPath(url))
            continue;
        const std::string id = GetRecordValue(record, "ITEMOBJID");
        if (::strcasecmp(type.c_str(), "Folder") == 0) {
            Cy_XmlNode child(dir.AppendChild("Dir"));
            child.AddAttrStr("id", id.c_str());
            child.AddAttrStr("url", url.c_str());
            // The result is passed over on purpose of the whole: a subfolder that can't be read
            // stays an empty "Dir", and its siblings are still filled.
            FillFolderNode(child, id, url, depth + 1);
        } else {
            Cy_XmlNode child(dir.AppendChild("File"));
            child.AddAttrStr("id", id.c_str());
            child.AddAttrStr("url", url.c_str());
            child.AddAttrStr("status", GetRecordValue(record, "VER_STATUS").c_str());
            child.AddAttrStr("version", GetRecordValue(record, "VERSION").c_str());
        }
    }
    return 1;
}

}  // namespace lumvcsharvest

// Refreshing the info document from the server, and removing an item
// (CHarvestProc.h).
#include "core/CHarvestProc.h"
#include "core/WaitCursorShown.h"

#include "clients/HarvestQueries.h"

#include <cstdlib>
#include <libxml/tree.h>
#include <strings.h>
#include <sys/stat.h>

namespace lumvcsharvest {

namespace {

// Brings the info document's entries into line with the file records hsql returns, and removes
// single items through hri. RefreshFromServer finds the folder's entry, queries its files and
// updates or adds their File entries; for a whole folder it also descends into the Dir entries and
// rebuilds the entry from a scratch document. Files whose recorded version differs from the
// server's may be queued and go to one checkout flow at the end. RemoveItem ends with such a
// refresh, so the entry follows the server. Callers that want the result kept call m_info.Save()
// afterwards.
constexpr int kMaxRefreshDepth = 128;

bool SameText(const std::string& a, const char* b)
{
    return ::strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

int CHarvestProc::RefreshFromServer(const std::string& path, bool wholeFolder, bool ask, int depth)
{
    // Depth 0 to 128 runs and 129 stops, so a deeply nested tree cannot recurse without end. The
    // empty test is needed because find("") matches at 0 and would let an unset working folder
    // through.
    if (depth > kMaxRefreshDepth || m_settings.workingDir.empty() ||
        m_projectFolder.find(m_settings.workingDir) == std::string::npos)
        return 0;
    if (m_info.GetRepositoryNode().IsNull())
        return BuildProjectTree();
    std::string folder = path;
    std::string fileName;
    const size_t dot = path.find('.');
    const bool hasDot = dot != std::string::npos && dot > 0;
    bool single = false;
    if (hasDot) {
        folder = GetFolder(path);
        // A project file, or wholeFolder, refreshes the whole folder; another dotted path narrows
        // the query to one name. "/w/app/main.c" gives fileName "main.c", while "/w/app/app.jprj"
        // leaves single false.
        if (!SameText(path.substr(dot + 1), "jprj") && !wholeFolder) {
            single = true;
            fileName = path.substr(path.rfind('/') + 1);
        }
    }
    if (!IsOwnPath(folder))
        return 0;
    Cy_XmlNode entry = FindItemNode(folder, false);
    const std::string entryId = AttributeOf(entry, "id");
    // An empty id parses as 0 and passes this test; the query builder then refuses it, since it
    // takes decimal ids only.
    if (entry.IsNull() || std::strtoll(entryId.c_str(), nullptr, 10) < 0)
        return 0;
    const std::optional<std::string> sql = FolderFilesQuery(entryId, single ? &fileName : nullptr);
    std::vector<std::string> records;
    if (!sql || !RunQuery(*sql, records))
        return 0;
    Cy_XmlDoc scratch;
    if (!scratch.CreateLibXml2())
        return 0;
    // Gathers the File and Dir entries that a whole-folder refresh copies back into the entry at
    // the end; a single-file refresh drops it.
    Cy_XmlNode root(scratch.GetRootNode());
    entry.CopyTo(&root);
    std::vector<std::string> browse;
    for (const std::string& record : records) {
        const std::string type = GetRecordValue(record, "ITEMTYPE");
        if (type.empty() || SameText(type, "Folder"))
            continue;
        const std::string id = GetRecordValue(record, "ITEMOBJID");
        const std::string status = GetRecordValue(record, "VER_STATUS");
        const std::string version = GetRecordValue(record, "VERSION");
        const std::string name = GetRecordValue(record, "ITEMNAME");
        // The name becomes part of a local path, so "..", or a name holding "/", must not get
        // through. A single-file refresh uses the caller's path instead.
        if (!single && !IsOneName(name))
            continue;
        const std::string file = single ? path : folder + "/" + name;
        Cy_XmlNode fileEntry = m_info.FindFileNode(entry, file);
        if (!fileEntry.IsNull()) {
            if (ask && SameText(status, "N")) {
                // Compared as numbers: as text, "10" would sort before "9".
                const long recorded = std::strtol(AttributeOf(fileEntry, "version").c_str(), nullptr, 10);
                const long server = std::strtol(version.c_str(), nullptr, 10);
                int answer = -1;
                std::string viewPath;
                GetViewPath(file, viewPath);
                const std::string item = viewPath + "\\" + name;
                if (recorded > server) {
                    // Slot 0 answers for deleted versions, slot 1 for newer ones. Answers 1 and 3
                    // stick and are not asked again, 1 queuing the file and 3 passing it over; 0
                    // queues this file only. Callers reset both slots to 2.
                    if (m_answers[0] != 1 && m_answers[0] != 3)
                        m_answers[0] = m_ui.AskVersion(item, "The current version has been deleted. Check Out for "
                                                             "Browse the latest version?\r\n\r\nWarning : The "
                                                             "current file will be lost");
                    answer = m_answers[0];
                } else if (recorded < server) {
                    if (m_answers[1] != 1 && m_answers[1] != 3)
                        m_answers[1] = m_ui.AskVersion(item, "There is a new version on the server. Check Out for "
                                                             "Browse the latest version?");
                    answer = m_answers[1];
                }
                if (answer == 0 || answer == 1) {
                    browse.push_back(file);
                    struct stat info {};
                    if (::stat(file.c_str(), &info) != 0)
                        return 0;
                    ::chmod(file.c_str(), info.st_mode & 07777 & ~mode_t(S_IWUSR));
                }
            }
            // Written only after the comparison above, which needs the version recorded before.
            fileEntry.SetAttrStr("status", status.c_str());
            fileEntry.SetAttrStr("version", version.c_str());
        } else {
            fileEntry = Cy_XmlNode(entry.AppendChild("File"));
            fileEntry.AddAttrStr("id", id.c_str());
            fileEntry.AddAttrStr("url", file.c_str());
            fileEntry.AddAttrStr("status", status.c_str());
            fileEntry.AddAttrStr("version", version.c_str());
        }
        Cy_XmlNode copy(root.AppendChild("File"));
        fileEntry.CopyAllTo(&copy);
    }
    if (!single) {
        for (Cy_XmlNode dir = FirstNamed(entry.GetNode()->children, "Dir"); !dir.IsNull();
             dir = FirstNamed(dir.GetNode()->next, "Dir")) {
            const std::string url = AttributeOf(dir, "url");
            // A url of the file's that leads out of the project is not followed.
            if (IsOwnPath(url))
                RefreshFromServer(url, false, false, depth + 1);
            Cy_XmlNode copy(root.AppendChild("Dir"));
            dir.CopyAllTo(&copy);
        }
        // Children and attributes go first, so that what comes back from the scratch root does not
        // join the old ones.
        entry.ClearChildList();
        entry.ClearAttrList();
        root.CopyAllTo(&entry);
    }
    if (!browse.empty())
        m_ui.Flow(*this, 39014, browse);
    return 1;
}

int CHarvestProc::RemoveItem(const std::string& path, const std::string& description, std::string& output)
{
    // The work sits in RemoveItemRun so that each of its early returns still passes CloseProgress.
    WaitCursorShown wait;
    ShowProgress(u"Remove Item");
    const int result = RemoveItemRun(path, description, output);
    CloseProgress();
    return result;
}

int CHarvestProc::RemoveItemRun(const std::string& path, const std::string& description, std::string& output)
{
    if (!IsItemControlled(path, output)) {
        // IsItemControlled may have left its message here; the caller gets an empty output for an
        // item that is not controlled.
        output.clear();
        return 0;
    }
    std::string viewPath;
    if (!GetViewPath(path, viewPath))
        return 0;
    // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const HarvestCommand line("hri \"%s\" -b \"%s\" -en \"%s\" -st \"%s\" \t\t\t   -usr \"%s\" -pw \"%s\" -vp \"%s\" "
                              "-pn \"Remove Item\" \t\t\t   -p \"%s\" -de \"%s\"",
                              {Value(name), Value(m_settings.broker), Value(m_settings.project),
                               Value(m_settings.state), User(), Password(), Value(viewPath),
                               Value(m_settings.package), Value(description)});
    struct stat info {};
    if (!RunTool(line, output) || ::stat(path.c_str(), &info) != 0)
        return 0;
    ::chmod(path.c_str(), (info.st_mode | S_IWUSR) & 07777);
    RefreshFromServer(path, false, false);
    return 1;
}

}  // namespace lumvcsharvest

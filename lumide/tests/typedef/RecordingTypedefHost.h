// The type-definition tests' host: it records every message box and
// viewer it is asked for and answers from its fields; and a scratch
// folder the module and service tests lay real files into.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <strings.h>
#include <vector>

namespace typedef_test {

// An element's text without a declaration, as the tests compare it.
inline std::string NodeText(const Cy_XmlNode& node)
{
    Cy_XString text;
    // The text is built in a local and handed back as a std::string of its own, so recorded texts
    // show the element as it was at the time of the call, whatever is edited later.
    node.SaveXML_NODECL(text, 0);
    return text.GetString();
}

struct Message {
    int stringId;
    std::string text;
    std::string caption;
    // Compares id, text and caption together, which lets a test compare the whole messages list in
    // one expectation.
    bool operator==(const Message&) const = default;
};

// Every call of the OK road is one line of events, in the order made.
class RecordingTypedefHost : public TypedefHost, public lumide::project::GenerateQueue {
public:
    int lockAnswer = 1;
    // When false, WriteFile still records "write" but keeps no bytes in written and answers false.
    bool writeSucceeds = true;
    bool sourceControl = false;
    bool autoRecover = true;
    bool deployRunning = false;
    std::string applicationFile;
    // Plain queries such as ToolboxHasEntry, FormsUsingId and FindComponentInfo add no line.
    // Making one of them record itself would break the tests that compare the complete list.
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> written;  // path, bytes
    // Called inside LockFile, for a test that looks at the real lock.
    std::function<int(const std::string&, int)> lockFile;

    int LockFile(const std::string& path, int operation) override
    {
        // Operation 0 is recorded as "lock" and any other value as "unlock". The event is added
        // before the answer is worked out, and a set lockFile takes the place of lockAnswer for
        // both operations.
        events.push_back(operation == 0 ? "lock" : "unlock");
        return lockFile ? lockFile(path, operation) : lockAnswer;
    }
    void SetTreeRedraw(bool on) override { events.push_back(on ? "redraw on" : "redraw off"); }
    void RebuildComponentBars() override { events.push_back("rebuild bars"); }
    bool WriteFile(const std::string& path, const std::string& bytes) override
    {
        events.push_back("write");
        if (writeSucceeds)
            written.emplace_back(path, bytes);
        return writeSucceeds;
    }
    bool SourceControlActive() override { return sourceControl; }
    void RefreshSourceControl() override { events.push_back("source control"); }
    void RunRename() override { events.push_back("rename"); }
    bool AutoRecoverOn() override { return autoRecover; }
    void SaveRecoveryCopy() override { events.push_back("recovery"); }
    bool DeployRunning() override { return deployRunning; }
    std::string ActiveApplicationFile() override { return applicationFile; }
    // The host is its own generate queue, so "queue" and "generate" land in the same list as the
    // other events and their order against "write" can be checked.
    lumide::project::GenerateQueue& Generator() override { return *this; }
    bool IsGenerateOnSave() override { return true; }
    void AddPendingTarget(const char* path, int kind, int withScreens) override
    {
        // The path must not be null, since a std::string is built from it. Kind and withScreens
        // follow as numbers, as in "queue /p/start.jadl 0 0".
        events.push_back("queue " + std::string(path) + " " + std::to_string(kind) + " " + std::to_string(withScreens));
    }
    void GeneratePendingTargets() override { events.push_back("generate"); }

    std::string libraryPath;
    std::string chosenFile;  // empty: the chooser is cancelled
    int loadModulesAnswer = 0;

    std::vector<Message> messages;
    std::vector<std::string> loadedModules;  // the Modules element loaded, as text
    std::vector<std::pair<std::string, std::string>> shownJson;

    std::vector<std::pair<std::string, TDComponentInfo>> componentInfos;
    // Ids are compared without regard to case, so "tab" finds "Tab", and the first match wins. On
    // a miss info is left untouched and the answer is false.
    bool FindComponentInfo(const std::string& id, TDComponentInfo& info) override
    {
        for (const auto& [name, found] : componentInfos)
            if (::strcasecmp(name.c_str(), id.c_str()) == 0) {
                info = found;
                return true;
            }
        return false;
    }
    Cy_XmlNode projectRoot;
    // Kept apart from componentInfos so that a test can let the two lookups answer differently;
    // the orders test fills both from one list.
    std::vector<std::pair<std::string, TDComponentInfo>> configInfos;
    Cy_XmlNode ProjectRoot() override { return projectRoot; }
    bool FindConfigComponentInfo(const std::string& id, TDComponentInfo& info) override
    {
        for (const auto& [name, found] : configInfos)
            if (::strcasecmp(name.c_str(), id.c_str()) == 0) {
                info = found;
                return true;
            }
        return false;
    }
    void SaveProjectFile() override { events.push_back("save project"); }
    void ToolboxSetImage(const std::string& id, const std::string& image) override
    {
        events.push_back("toolbox image " + id + " " + image);
    }

    std::vector<std::string> output;
    void OutputLine(const std::string& line) override { output.push_back(line); }

    // Changed by ToolboxAdd, ToolboxRename and ToolboxRemove, so ToolboxHasEntry answers for the
    // state after the calls made so far and not for the starting list.
    std::vector<std::string> toolbox;  // the entries' ids
    std::vector<std::pair<std::string, std::vector<std::string>>> formUses;
    bool confirmAnswer = true;
    // The ids ConfirmDeletedIds hands back as kept, as if the user had taken their ticks away.
    std::vector<std::string> untick;
    // Holds the uses of the latest confirmation; a second one overwrites them.
    std::vector<std::pair<std::string, std::vector<std::string>>> confirmed;

    void EngineAddComponent(const Cy_XmlNode& component) override
    {
        // The component must carry an id attribute, because the text is built straight from what
        // GetAttrStr returns.
        events.push_back("engine add " + std::string(component.GetAttrStr("id")));
    }
    void EngineDeleteComponent(const std::string& id) override { events.push_back("engine delete " + id); }
    bool ToolboxHasEntry(const std::string& id) override
    {
        return std::find(toolbox.begin(), toolbox.end(), id) != toolbox.end();
    }
    void ToolboxAdd(const std::string& id, const std::string& className, const std::string& type, int image) override
    {
        events.push_back("toolbox add " + id + " " + className + " " + type + " " + std::to_string(image));
        toolbox.push_back(id);
    }
    void ToolboxRename(const std::string& oldId, const std::string& newId) override
    {
        events.push_back("toolbox rename " + oldId + " " + newId);
        // The new id takes the old one's place in the list. An id that is not listed changes
        // nothing, though the event is recorded all the same.
        std::replace(toolbox.begin(), toolbox.end(), oldId, newId);
    }
    void ToolboxSetType(const std::string& id, const std::string& type) override
    {
        events.push_back("toolbox type " + id + " " + type);
    }
    void ToolboxRemove(const std::string& id) override
    {
        events.push_back("toolbox remove " + id);
        std::erase(toolbox, id);
    }
    void TreeAddComponent(const std::string& id, const Cy_XmlNode&) override { events.push_back("tree add " + id); }
    void TreeRenameComponent(const std::string& oldId, const std::string& newId) override
    {
        events.push_back("tree rename " + oldId + " " + newId);
    }
    void TreeDeleteComponent(const std::string& id) override { events.push_back("tree delete " + id); }
    // Unlike the component lookups, this match is case-sensitive. An id without an entry in
    // formUses counts as used by no form.
    std::vector<std::string> FormsUsingId(const std::string& id) override
    {
        for (const auto& [used, forms] : formUses)
            if (used == id)
                return forms;
        return {};
    }
    bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                           std::vector<std::string>& kept) override
    {
        events.push_back("confirm");
        confirmed = uses;
        // Replaces whatever the caller had in kept, and does so even when confirmAnswer is false.
        kept = untick;
        return confirmAnswer;
    }
    void ReloadFormsUsing(const std::vector<std::string>& ids) override
    {
        // The ids are appended in the order given: Tab and Chart become "reload forms Tab Chart",
        // and an empty list leaves just "reload forms".
        std::string line = "reload forms";
        for (const std::string& id : ids)
            line += " " + id;
        events.push_back(line);
    }
    void UnregisterModuleFile(const std::string& module) override { events.push_back("unregister " + module); }

    std::string ProjectLibraryPath() override { return libraryPath; }
    int MessageBox(int stringId, const std::string& text, const std::string& caption) override
    {
        // The event carries only the string id; the exact text and caption go to messages. The
        // answer is 1 for every box.
        events.push_back("message " + std::to_string(stringId));
        messages.push_back({stringId, text, caption});
        return 1;
    }
    bool ChooseModuleFile(const std::string&, std::string& path) override
    {
        // The path is overwritten in the cancelled case too, with an empty string.
        path = chosenFile;
        return !chosenFile.empty();
    }
    int LoadModules(const Cy_XmlNode& modules) override
    {
        events.push_back("load modules");
        loadedModules.push_back(NodeText(modules));
        return loadModulesAnswer;
    }
    void ShowJson(const std::string& title, const std::string& text) override { shownJson.emplace_back(title, text); }

    std::vector<std::string> themeFolders;  // absolute, ending in "/"
    std::vector<std::string> openViewFolders;  // folders with open views
    std::vector<std::string> treeServices;  // the service items' texts
    int urlChoice = 0;
    std::vector<std::vector<std::string>> urlQuestions;  // the three choice texts
    bool InExternThemeFolder(const std::string& folder) override
    {
        // The added slash lets a folder match the theme folder itself but not a neighbour with a
        // longer name: "/p/theme" becomes "/p/theme/" and matches, while "/p/theme2/" does not.
        return std::any_of(themeFolders.begin(), themeFolders.end(),
                           [&](const std::string& theme) { return (folder + "/").starts_with(theme); });
    }
    bool CloseViewsOfService(const std::string& folder, bool showMessage) override
    {
        const auto open = std::find(openViewFolders.begin(), openViewFolders.end(), folder);
        // Worked out before the erase below, which invalidates the iterator; the message, the
        // erase and the answer all rely on this one value.
        const bool closes = open != openViewFolders.end();
        if (closes && showMessage)
            MessageBox(16583,
                       "To apply this changes, the windows which contain the prefixid will be closed.",
                       "Information");
        // Once closed, the folder is forgotten, so a second call for it answers false and shows no
        // message.
        if (closes)
            openViewFolders.erase(open);
        // Recorded even if no view was open. It follows the message's own event, and " told" says
        // that showMessage was set, not that a box appeared.
        events.push_back("close views " + folder + (showMessage ? " told" : ""));
        return closes;
    }
    void TreeAddService(const std::string& prefix, const Cy_XmlNode&, const std::string& file) override
    {
        // The file name is added only when there is one, so a service without a file ends at its
        // prefix, as in "tree add service Docs".
        events.push_back("tree add service " + prefix + (file.empty() ? "" : " " + file));
        treeServices.push_back(prefix);
    }
    bool TreeUpdateService(const std::string& oldPrefix, const std::string& newPrefix) override
    {
        events.push_back("tree update service " + oldPrefix + " " + newPrefix);
        const auto item = std::find(treeServices.begin(), treeServices.end(), oldPrefix);
        // An unknown prefix answers false and leaves the list alone, but the event above has
        // already been recorded. Equal old and new prefixes still answer true if the item exists.
        if (item == treeServices.end())
            return false;
        *item = newPrefix;
        return true;
    }
    bool TreeDeleteService(const std::string& prefix) override
    {
        events.push_back("tree delete service " + prefix);
        // True when at least one item was removed; each item with this text goes.
        return std::erase(treeServices, prefix) > 0;
    }
    int AskServiceUrlChange(const CQDServiceFolderOp& operation) override
    {
        events.push_back("url question");
        // The choice texts are taken while the question is being asked, in the order use only,
        // move, copy. The answer is urlChoice and does not depend on them.
        urlQuestions.push_back({operation.ChoiceText(CQDServiceFolderOp::kUseOnly),
                                operation.ChoiceText(CQDServiceFolderOp::kMove),
                                operation.ChoiceText(CQDServiceFolderOp::kCopy)});
        return urlChoice;
    }
    std::vector<std::string> reloadedServices;  // the Services element, as text
    void ReloadServices(const Cy_XmlNode& services) override
    {
        events.push_back("reload services");
        reloadedServices.push_back(NodeText(services));
    }

    // Icon files: a file's icons are the number its text starts with.
    std::string defaultIconFile;
    // The next free image number. It has to start at the same 63 that AddUserIcon adds to a found
    // position, or new and repeated icons would get different numbers.
    int imageCount = 63;
    std::vector<std::pair<std::string, int>> userIcons;  // path, index; image 63 on
    std::string DefaultIconFile() override { return defaultIconFile; }
    int CountFileIcons(const std::string& path) override
    {
        std::ifstream in(path);
        // A missing file, or a text that does not start with a number, counts as 0 icons; "3
        // icons" counts as 3.
        int count = 0;
        in >> count;
        return count;
    }
    int AddUserIcon(const std::string& path, int index) override
    {
        if (path.empty())
            return -1;
        // The same path and index always share one image: a.ico with index 0 gets 63, a.ico with
        // index 1 gets 64, and asking for the first again gives 63 from its position 0. An empty
        // path gives -1 and adds nothing.
        const auto found = std::find(userIcons.begin(), userIcons.end(), std::make_pair(path, index));
        if (found != userIcons.end())
            return 63 + static_cast<int>(found - userIcons.begin());
        userIcons.emplace_back(path, index);
        return imageCount++;
    }
    int ComponentImageCount() override { return imageCount; }

    std::string cataloguePath;
    std::vector<std::string> updateFolders;  // the Update element per rebuild, as text
    std::string OsDeviceCataloguePath() override { return cataloguePath; }
    void RebuildUpdateFolder(const Cy_XmlNode& update) override
    {
        events.push_back("rebuild update folder");
        updateFolders.push_back(NodeText(update));
    }
};

// A folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumtypedef.XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in pattern, so
        // pattern is the real path afterwards. If it fails, m_path stays empty.
        if (::mkdtemp(pattern.data()))
            m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do. An empty m_path means no folder was made, so there is nothing to remove.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // The destructor deletes the folder, so a copy would take the files away from under the other
    // object.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends in "/", so callers can append a relative name directly.
    const std::string& Path() const { return m_path; }
    // relative to the folder, its folders made; the absolute path.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        // The name must really be relative: joining an absolute path would discard the scratch
        // folder's part.
        const std::filesystem::path path = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(path.parent_path());
        // Replaces an earlier file of that name. The stream closes within the statement, so the
        // file can be read as soon as Write returns.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    std::string m_path;
};

}  // namespace typedef_test

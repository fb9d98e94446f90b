// What the main frame's open operations ask of neighbours built elsewhere:
// the project explorer (finding the tree items of files and objects, the
// checks before a form or source file opens, the style and service paths,
// a new form item), the import, new-file and layout-set dialogs, and the
// output pane. Until a neighbour installs one, the frame's default answers
// as if no project were open and every dialog was cancelled; lines for the
// output pane are kept for whoever asks (GetOutputLines) and handed to the
// IDE's output (IdeState), which the output pane shows.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/base/IdeState.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

#include <string>
#include <vector>

class CTiFileItem;
class CTiObject;
struct _xmlDoc;

namespace lumide {

// The project tree's item types the open operations look for.
inline constexpr int kItemGlobalVariables = 11;
inline constexpr int kItemGlobalDataset = 12;
inline constexpr int kItemApplication = 21;
inline constexpr int kItemStyleGroup = 33;
inline constexpr int kItemForm = 38;
inline constexpr int kItemThemeFile = 49;

// The import dialog's answer after OK: kind 0 a form file copied onto the
// target path, kind 1 an exported project extracted into the target path
// joined with the target name.
struct ImportChoice {
    int kind = 0;
    Cy_XString sourcePath;
    Cy_XString targetPath;
    Cy_XString targetName;
    Cy_XString targetGroup;
};

class FrameOpenPort {
public:
    virtual ~FrameOpenPort() = default;

    // ---- the project explorer ----
    // The item of a file of this type (any type for -1), null when none.
    virtual HTREEITEM FindProjectTreeItemByPath(const Cy_XString&, int) { return nullptr; }
    virtual int GetItemType(HTREEITEM) { return -1; }
    virtual CTiFileItem* GetItemFile(HTREEITEM) { return nullptr; }
    // The file path of an item's file item, empty without one.
    virtual Cy_XString GetItemPath(HTREEITEM) { return Cy_XString(); }
    virtual HTREEITEM GetParentItem(HTREEITEM) { return nullptr; }
    // The tree item of a design object, and the item of a file item.
    virtual HTREEITEM GetObjectItem(CTiObject*) { return nullptr; }
    virtual HTREEITEM GetFileItemTreeItem(CTiFileItem*) { return nullptr; }
    virtual HTREEITEM GetSelectedItem() { return nullptr; }
    // Readies a form item for opening (its file object loaded); false
    // refuses.
    virtual bool PrepareFormItem(HTREEITEM) { return false; }
    // Whether the designer can show the file (a form definition, upgraded
    // when older and the user agrees).
    virtual bool CheckFormVersion(const Cy_XString&) { return false; }
    // The components of the form file at the path, counted no further
    // than past stopAfter; 0 when unknown.
    virtual long CountFormComponents(const Cy_XString&, long) { return 0; }
    // Offers to reload an item's file that changed on disk.
    virtual void OfferReload(HTREEITEM) {}
    // Readies an application-definition item for source editing; false
    // refuses.
    virtual bool PrepareSourceEdit(CTiFileItem*) { return false; }
    // A style sheet's url resolved through the project's services (and
    // the service's prefix id); without services a url is its own path.
    virtual bool ResolveServiceUrl(const Cy_XString& url, Cy_XString* resolved, Cy_XString*)
    {
        if (resolved != nullptr)
            *resolved = url;
        return true;
    }
    // The item of a style file in the style group of the active
    // application definition.
    virtual HTREEITEM FindStyleItem(const Cy_XString&) { return nullptr; }
    virtual void RemoveChildItems(HTREEITEM) {}
    // The project folder and its type-definition and global-variables
    // files.
    virtual Cy_XString GetProjectFolder() { return Cy_XString(); }
    virtual Cy_XString GetTypeDefinitionPath() { return Cy_XString(); }
    virtual Cy_XString GetGlobalVariablesPath() { return Cy_XString(); }
    // A new form item under the named top-level group with its file object
    // for the path and document, the group sorted and expanded, the item
    // selected and its child items built; the item's file object takes the
    // document. Null (the document left to the caller) without such a group.
    virtual HTREEITEM InsertFormItem(const Cy_XString&, const Cy_XString&, const Cy_XString&, _xmlDoc*)
    {
        return nullptr;
    }

    // ---- dialogs ----
    virtual bool RunImportDialog(const Cy_XString&, const Cy_XString&, int, ImportChoice*) { return false; }
    virtual void RunLayoutSet(HTREEITEM) {}
    // The new-file dialog of a file kind (0 style sheet, 1 XML, 2 script,
    // 3 theme): the new file's path and tree item.
    virtual bool RunNewFiles(int, Cy_XString*, HTREEITEM*) { return false; }
    // Tells source control of a new file when it is enabled.
    virtual void AddToSourceControl(const Cy_XString&) {}

    // ---- the output pane ----
    // Shown with the project model's lines (IdeState's output); the pane
    // holds them all, the port the last kKeptOutputLines and more, up to
    // twice as many, so a long session does not keep every line twice.
    static constexpr size_t kKeptOutputLines = 500;
    virtual void AddOutputLine(const CString& line)
    {
        if (m_lines.size() >= 2 * kKeptOutputLines)
            m_lines.erase(m_lines.begin(), m_lines.end() - (kKeptOutputLines - 1));
        m_lines.push_back(line.ToUtf8());
        ++m_lineCount;
        if (IdeOutputLines* output = IdeState::Get().output)
            output->AddMessage(2, 0, Cy_XString(m_lines.back().c_str()));
    }
    // The kept lines, oldest first, and how many were ever added.
    const std::vector<std::string>& GetOutputLines() const { return m_lines; }
    size_t GetOutputLineCount() const { return m_lineCount; }
    // Forgets the kept lines (the count stays).
    void ClearOutputLines() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    size_t m_lineCount = 0;
};

}  // namespace lumide

// ListSaveAll: what the save-all list does without its window. It holds
// the modified views and project files a caller hands it, lists their
// paths once each, and on "Yes" saves them: the views first, then the
// files, asking before an old form definition is upgraded and offering
// "Save As" when a save fails. The windows it needs (message boxes, the
// save chooser) and the saves themselves go through its host, so that the
// tests answer them.
//
// Results of one view or file item:
//   1  saved (or the user gave up on it after a failure)
//  -1  skipped (nothing to save, or an upgrade refused)
//   2  cancelled: the whole save-all stops with IDCANCEL
#pragma once

#include <string>
#include <vector>

class CTiFileItem;

namespace lumide::dialogs {

enum class SaveAllViewKind {
    kForm,      // a form design view
    kText,      // a text or style-sheet view
    kTheme,     // a theme view
    kOtherMdi,  // another document window: saved again through its file item
    kOther,     // anything else: nothing more to try after a failure
};

// A modified view as the list sees it.
class SaveAllView {
public:
    virtual ~SaveAllView() = default;
    virtual std::string DocumentPath() const = 0;
    virtual SaveAllViewKind Kind() const = 0;
    // Null for a view without a project file item.
    virtual CTiFileItem* FileItem() const = 0;
    // The document written to the path; false when that failed.
    virtual bool SaveDocument(const std::string& path) = 0;
};

class ListSaveAllHost {
public:
    virtual ~ListSaveAllHost() = default;
    // A message box (MB_* flags); its answer (IDYES, IDNO, IDCANCEL...).
    virtual int Ask(const std::string& title, const std::string& text, unsigned flags) = 0;
    // The "Save As" chooser over a filter ("Name (*.x)|*.x|...||"), its
    // first entry selected, starting from `path`; false when cancelled.
    virtual bool ChooseSavePath(const std::string& filter, std::string& path) = 0;
    // The item saved through its file lock (the lock renewed); > 0 when saved.
    virtual int SaveFileItem(CTiFileItem& item) = 0;
    // The item saved under a name the user picks (its own chooser); > 0
    // when saved.
    virtual int SaveFileItemAs(CTiFileItem& item, int itemType, const std::string& path) = 0;
    // While the deploy wizard runs, saves queue nothing for generation.
    virtual bool DeployWizardOpen() = 0;
    // The project's active application definition; "" without one.
    virtual std::string ActiveAdlPath() = 0;
    virtual void AddPendingTarget(const std::string& path) = 0;
    virtual void GeneratePendingTargets() = 0;
};

class ListSaveAll {
public:
    explicit ListSaveAll(ListSaveAllHost& host) : m_host(host) {}

    std::vector<SaveAllView*> views;
    std::vector<CTiFileItem*> items;

    // The lines of the list: every view's document path, then every file
    // item's full path, each text once.
    std::vector<std::string> Paths() const;
    // "Yes": IDOK once everything was handled, IDCANCEL as soon as the
    // user cancels (what was saved before stays saved).
    int SaveAll();
    int SaveView(SaveAllView& view);
    int SaveFileItem(CTiFileItem& item);

    // The save chooser's filters of a view kind; "" for a kind without one.
    static std::string FilterOf(SaveAllViewKind kind);
    // The upgrade question's and the failure question's texts.
    static std::string UpgradeQuestion(const std::string& path);
    static std::string SaveFailedQuestion(const std::string& path);

private:
    // A form whose definition is older than 1.3 is saved only when the
    // user agrees to upgrade it; false when it must be left unsaved.
    bool PassesVersionGate(SaveAllView& view);
    int SaveAsLoop(SaveAllView* view, CTiFileItem* item, const std::string& path);
    void QueueGeneration(CTiFileItem& item);

    ListSaveAllHost& m_host;
};

}  // namespace lumide::dialogs

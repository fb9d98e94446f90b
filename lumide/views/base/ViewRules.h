// The rules the document, its frame and the views follow, apart from any
// window so that their order and answers can be checked on their own: the
// title text of a view, the steps of binding a view to its project-tree
// item, of saving a view (its own text, or the shared file item of an
// application-definition view), of closing one, the "Save changes?"
// question of the document and the form-definition version questions
// before a form is saved. Each road runs over a small set of steps the
// view, or the document, supplies; the classes in this folder supply them
// from their windows and neighbours.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

namespace lumide::views {

// The file lock manager's modes as the views use them: take the file for
// reading and writing while others may only read it, drop one reference,
// let go of the handle so that the file can be written.
constexpr int kLockShareRead = 0;
constexpr int kLockRelease = 1;
constexpr int kLockLetGo = 3;

// Status bits of a view.
constexpr unsigned kViewLoaded = 0x10;
constexpr unsigned kViewReadOnly = 0x100;
constexpr unsigned kViewAttached = 0x1000;

// Project-tree item types the views treat apart: the global-variables
// file, an application file.
constexpr int kItemTypeGlobals = 11;
constexpr int kItemTypeApplication = 21;

// "Save changes?", asked with Yes, No and Cancel and the question icon.
constexpr unsigned kIdsSaveChanges = 16569;
constexpr unsigned kSaveChangesStyle = 35;
constexpr unsigned kUpgradeQuestionStyle = 52;
constexpr unsigned kUpgradeNoticeStyle = 64;

// A lock result that leaves the view read-only: the file is missing,
// read-only on disk or cannot be opened.
inline bool IsReadOnlyLockResult(int result) { return result > 1; }

// "name.ext" of a path's last part ("name." without an extension); empty
// for an empty path.
CString MakeFileTitle(const CString& path);
// "title [type]" when the item type has a name, else the title.
CString AddItemTypeName(const CString& title, const CString& typeName);
// " *" after a modified title; a title shorter than two characters gets
// a blank on each side.
CString DecorateTitle(const CString& title, bool modified);

// Binding a view to its tree item, in this order.
class AttachSteps {
public:
    virtual ~AttachSteps() = default;
    virtual void SetTreeItem() = 0;
    virtual void InitControls() = 0;
    virtual void UpdateTitle() = 0;
    virtual bool LocksFile() const = 0;
    virtual CString GetFilePath() const = 0;
    virtual int Lock(const CString& path, int mode) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual int GetItemType() const = 0;
    virtual void ShowItemTypeIcon(int itemType) = 0;
    virtual void AddLinkedView() = 0;
    virtual void SetAttached() = 0;
    virtual void TellFrame() = 0;
    virtual void EnableRecoveryTimer(bool on) = 0;
};
int RunAttach(AttachSteps& steps);

// What both saves report afterwards.
class SavedSteps {
public:
    virtual ~SavedSteps() = default;
    virtual void SaveRecoveryCopy() = 0;
    virtual bool HasTreeItem() const = 0;
    virtual void RefreshSourceControl() = 0;
};

// A view writing its own text to a path.
class SaveSteps : public SavedSteps {
public:
    virtual bool GetText(Cy_XString& text) = 0;
    virtual int Lock(const CString& path, int mode) = 0;
    virtual bool IsLocked(const CString& path) const = 0;
    virtual bool WriteFile(const CString& path, const Cy_XString& text) = 0;
    virtual void SetModified(bool modified) = 0;
};
bool RunSaveToFile(SaveSteps& steps, const CString& path);

// An application-definition view saving its shared file item, then
// queueing generation of what the save changed.
class FileItemSaveSteps : public SavedSteps {
public:
    virtual bool HasFileItem() const = 0;
    virtual bool SaveFileItem() = 0;
    virtual int GetFileItemType() const = 0;
    virtual bool IsGenerating() const = 0;
    // The active application's full path, empty without one.
    virtual CString GetActiveApplicationPath() const = 0;
    virtual void AddPendingTarget(const CString& path, int first, int second) = 0;
};
bool RunSaveFileItem(FileItemSaveSteps& steps, const CString& path);

// A view going away.
class CloseSteps {
public:
    virtual ~CloseSteps() = default;
    virtual CString GetFilePath() const = 0;
    // Whether the view gives up its lock reference now; an
    // application-definition view keeps it while the file item is modified.
    virtual bool ReleasesLock() const = 0;
    virtual int Lock(const CString& path, int mode) = 0;
    virtual bool IsActiveView() const = 0;
    virtual void ClearPositionPanes() = 0;
    virtual void RemoveLinkedView() = 0;
    virtual void DeleteRecoveryCopy() = 0;
    virtual bool HasOtherViews() const = 0;
    virtual void EnableRecoveryTimer(bool on) = 0;
};
bool RunCloseView(CloseSteps& steps);

// The document's question before its view closes.
class SaveModifiedSteps {
public:
    virtual ~SaveModifiedSteps() = default;
    virtual bool CanCloseWithoutSaving() const = 0;
    // The message box's answer (IDYES, IDNO, IDCANCEL).
    virtual int Ask(unsigned textId, const CString& caption, unsigned style) = 0;
    virtual bool DoFileSave() = 0;
    virtual void GeneratePendingTargets() = 0;
};
bool RunSaveModified(SaveModifiedSteps& steps);

// What a form definition's version asks before it is saved.
enum class FdlVersionPrompt {
    NotFdl,        // the file item's node is not under "FDL": no save
    AskUpgrade,    // below 1.3: the warning question
    TellUpgrade,   // exactly 1.3: the notice
    None,          // newer: nothing
};
FdlVersionPrompt ClassifyFdlVersion(const CString& parentName, const CString& version);
CString FormatUpgradeQuestion(const CString& fullPath);
CString FormatUpgradeNotice(const CString& fullPath);
// The save question before a modified file's view or the IDE closes,
// naming the file: "Save changes to "PATH"?" ("Save changes?" without a
// path).
CString FormatSaveChangesQuestion(const CString& fullPath);

// The document's save, handed to its view.
class DoSaveSteps {
public:
    virtual ~DoSaveSteps() = default;
    virtual bool HasView() const = 0;
    virtual bool IsFormDesignView() const = 0;
    virtual bool HasFileItem() const = 0;
    // The name of the file item's node's parent and its "version".
    virtual CString GetFdlParentName() const = 0;
    virtual CString GetFdlVersion() const = 0;
    virtual CString GetFullPath() const = 0;
    virtual int ShowMessage(const CString& text, const CString& caption, unsigned style) = 0;
    virtual bool SaveToFile(const CString& path, bool replace) = 0;
    virtual void RefreshTreeItem() = 0;
};
bool RunDoSave(DoSaveSteps& steps, const CString& path, bool replace);

} // namespace lumide::views

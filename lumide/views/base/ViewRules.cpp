// The window-free rules of the document, frame and views (ViewRules.h).
#include "lumide/views/base/ViewRules.h"

#include "platform/window/MessageBox.h"

#include <cstdlib>

namespace lumide::views {

// Sets the order and the answers for view titles, attaching, saving, closing and the prompts
// before a save, while the effects go through the step object the caller passes in. The title and
// message helpers only build text, and the Run functions keep nothing between calls, so a result
// depends on the arguments and on what the steps answer. Both saves finish through ReportSaved,
// and only once the write has succeeded. RunDoSave stands before a save: it can refuse a form or
// ask about its version, then hands over to the view's own SaveToFile step.
CString MakeFileTitle(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    const int slash = path.ReverseFind(u'/');
    const CString name = path.Mid(slash + 1);
    const int dot = name.ReverseFind(u'.');
    if (dot < 0)
        return name + u".";
    return name;
}

CString AddItemTypeName(const CString& title, const CString& typeName)
{
    if (typeName.IsEmpty())
        return title;
    return title + u" [" + typeName + u"]";
}

CString DecorateTitle(const CString& title, bool modified)
{
    CString result = modified ? title + u" *" : title;
    // The length is taken after the mark is added: an unmodified "A" becomes " A ", while a
    // modified one is already "A *" and stays. An empty unmodified title becomes two blanks.
    if (result.GetLength() < 2)
        result = u" " + result + u" ";
    return result;
}

int RunAttach(AttachSteps& steps)
{
    steps.SetTreeItem();
    steps.InitControls();
    steps.UpdateTitle();
    if (steps.LocksFile()) {
        const CString path = steps.GetFilePath();
        // An empty path takes no lock and leaves SetReadOnly uncalled, so the view keeps the state
        // it had. Otherwise a lock result of 1 or less makes the view writable, and 2 or more
        // makes it read-only.
        if (!path.IsEmpty())
            steps.SetReadOnly(IsReadOnlyLockResult(steps.Lock(path, kLockShareRead)));
    }
    const int itemType = steps.GetItemType();
    // A type of -1 means there is no icon to show; the remaining steps run all the same.
    if (itemType != -1)
        steps.ShowItemTypeIcon(itemType);
    steps.AddLinkedView();
    steps.SetAttached();
    steps.TellFrame();
    steps.EnableRecoveryTimer(true);
    return 0;
}

namespace view_rules_saved {

void ReportSaved(SavedSteps& steps)
{
    steps.SaveRecoveryCopy();
    if (steps.HasTreeItem())
        steps.RefreshSourceControl();
}

} // namespace view_rules_saved

using view_rules_saved::ReportSaved;

bool RunSaveToFile(SaveSteps& steps, const CString& path)
{
    if (path.IsEmpty())
        return false;
    Cy_XString text;
    // The text is fetched before the lock is touched, so a failure here leaves both the file and
    // its lock as they were.
    if (!steps.GetText(text))
        return false;
    // The view's own lock keeps the file shut to writers, this one too.
    steps.Lock(path, kLockLetGo);
    const bool written = steps.WriteFile(path, text);
    if (written) {
        // A failed write skips this, so the view stays marked as modified and no recovery copy is
        // reported for text that never reached the file.
        steps.SetModified(false);
        ReportSaved(steps);
    }
    // Runs after a failed write too, because the handle was let go before it. A path that IsLocked
    // denies gets no new lock from the save.
    if (steps.IsLocked(path))
        steps.Lock(path, kLockShareRead);
    return written;
}

bool RunSaveFileItem(FileItemSaveSteps& steps, const CString& path)
{
    if (path.IsEmpty() || !steps.HasFileItem())
        return false;
    const bool saved = steps.SaveFileItem();
    if (!saved)
        return false;
    // An explicit generation picks up what it needs itself.
    if (!steps.IsGenerating()) {
        const int type = steps.GetFileItemType();
        // An application queues itself with 0 and 1. A globals file queues the active application
        // instead, with 0 and 0, or nothing when none is active. Other types queue nothing.
        if (type == kItemTypeApplication) {
            steps.AddPendingTarget(path, 0, 1);
        } else if (type == kItemTypeGlobals) {
            const CString application = steps.GetActiveApplicationPath();
            if (!application.IsEmpty())
                steps.AddPendingTarget(application, 0, 0);
        }
    }
    ReportSaved(steps);
    return true;
}

bool RunCloseView(CloseSteps& steps)
{
    const CString path = steps.GetFilePath();
    if (!path.IsEmpty() && steps.ReleasesLock())
        steps.Lock(path, kLockRelease);
    if (steps.IsActiveView())
        steps.ClearPositionPanes();
    steps.RemoveLinkedView();
    steps.DeleteRecoveryCopy();
    // Asked after this view has been unlinked; the timer keeps running as long as another view
    // remains.
    if (!steps.HasOtherViews())
        steps.EnableRecoveryTimer(false);
    return true;
}

bool RunSaveModified(SaveModifiedSteps& steps)
{
    if (steps.CanCloseWithoutSaving())
        return true;
    switch (steps.Ask(kIdsSaveChanges, u"Confirm", kSaveChangesStyle)) {
    case IDCANCEL:
        return false;
    case IDYES:
        // A save that fails or is given up keeps the view open, since closing now would lose the
        // edits.
        if (!steps.DoFileSave())
            return false;
        steps.GeneratePendingTargets();
        return true;
    // No lands here, as does any other answer: the view closes without saving and no targets are
    // generated.
    default:
        return true;
    }
}

FdlVersionPrompt ClassifyFdlVersion(const CString& parentName, const CString& version)
{
    CString upper = parentName;
    upper.MakeUpper();
    if (!(upper == u"FDL"))
        return FdlVersionPrompt::NotFdl;
    // strtod reads the leading number, so "1.10" counts as 1.1 and asks, and a text without a
    // number gives 0 and asks too. "1.3" and "1.30" parse to the same double as the literal below,
    // which is why the exact comparison holds.
    const double number = std::strtod(version.ToUtf8().c_str(), nullptr);
    if (number < 1.3)
        return FdlVersionPrompt::AskUpgrade;
    if (number == 1.3)
        return FdlVersionPrompt::TellUpgrade;
    return FdlVersionPrompt::None;
}

CString FormatUpgradeQuestion(const CString& fullPath)
{
    CString text;
    text.Format(u"lumetra razori14 use the new version of FDL. Do you want to save as new version?\n\"%s\"\n"
                u"( Warning! : New version is not compatible with previous versions. )",
                fullPath);
    return text;
}

CString FormatUpgradeNotice(const CString& fullPath)
{
    CString text;
    text.Format(u"lumetra razori14 found the FDL of the previous version and replaced them with the new format "
                u"automatically.\n\"%s\"",
                fullPath);
    return text;
}

CString FormatSaveChangesQuestion(const CString& fullPath)
{
    if (fullPath.IsEmpty())
        return CString(u"Save changes?");
    CString text;
    text.Format(u"Save changes to \"%s\"?", fullPath);
    return text;
}

bool RunDoSave(DoSaveSteps& steps, const CString& path, bool replace)
{
    if (!steps.HasView())
        return false;
    bool upgrade = false;
    if (steps.IsFormDesignView()) {
        if (!steps.HasFileItem())
            return false;
        switch (ClassifyFdlVersion(steps.GetFdlParentName(), steps.GetFdlVersion())) {
        case FdlVersionPrompt::NotFdl:
            return false;
        case FdlVersionPrompt::AskUpgrade:
            // Any answer but Yes abandons the save before anything is written.
            if (steps.ShowMessage(FormatUpgradeQuestion(steps.GetFullPath()), u"Warning", kUpgradeQuestionStyle)
                != IDYES)
                return false;
            upgrade = true;
            break;
        case FdlVersionPrompt::TellUpgrade:
            steps.ShowMessage(FormatUpgradeNotice(steps.GetFullPath()), u"Information", kUpgradeNoticeStyle);
            upgrade = true;
            break;
        case FdlVersionPrompt::None:
            break;
        }
    }
    const bool saved = steps.SaveToFile(path, replace);
    // The tree item is refreshed only when a version change really reached the file; an ordinary
    // save leaves it alone.
    if (saved && upgrade)
        steps.RefreshTreeItem();
    return saved;
}

} // namespace lumide::views

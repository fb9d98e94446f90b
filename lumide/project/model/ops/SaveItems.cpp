// Saving the file that holds a tree item, the "Save changes?" question of
// a closing or reloading file item, the editability test, and the enable
// tests of the pane's Close, Save, Save As, Rename, Delete and Paste.
//
// A tree item belongs to the file of its nearest file ancestor when the
// ancestor's kind owns items of its type (a form's components, an
// application's frames and screens ...); a file item owns itself. A plain
// file (form, script, style sheet, theme) is written only through the
// view that edits it, so a file open in no view is never written here;
// the application definition and the global variables are written from
// their parsed documents.
#include "lumide/project/model/ops/ProjectOperations.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/base/IdeState.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <initializer_list>

namespace lumide::project {

// Helpers named for this file: the library builds in batches of sources.
namespace save_items {

// String 16569.
constexpr const char* kConfirmSaveText = "Save changes?";

bool OneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// Both ends count, so InRange(type, 4, 10) takes 4 and 10 themselves.
bool InRange(int type, int low, int high) { return type >= low && type <= high; }

// Whether an owner of the kind holds items of the type.
bool OwnsType(int owner, int type)
{
    // The same type can belong to more than one kind of owner: 13 is held by the global variables
    // (12 to 20) and by a form (its list). The gaps matter as much as the ranges: for an
    // application 22 to 33 stops short of 34 and the list resumes at 35, so an item of type 34
    // owns itself, and IsPlainFileKind then sends its save through a view.
    switch (owner) {
    case kItemTypeDefinition:
        return InRange(type, 4, 10);
    case kItemGlobals:
        return InRange(type, 12, 20);
    case kItemApplication:
        return InRange(type, 22, 33) || OneOf(type, {35, 36, 37, 43, 44, 48, 89, 90});
    case kItemForm:
        return OneOf(type, {13, 19, 20, 33}) || InRange(type, 39, 46) || type == kItemNamedLayout;
    case kItemScriptComponent:
    case kItemScript:
        return OneOf(type, {kItemFunction, kItemScriptObject});
    default:
        return false;
    }
}

// The kinds saved as plain files, through their views.
bool IsPlainFileKind(int kind) { return OneOf(kind, {6, 34, 38, 47, 49, 54}); }

// The file behind an item's object, "" without one.
Cy_XString FilePathOf(const CQDFilterTreeModel& tree, HTREEITEM item)
{
    // The cast gives null for a tree item whose object is no file item, so callers can pass any
    // item, or null, and need to test just for an empty path.
    auto* file = item ? dynamic_cast<CTiFileItem*>(tree.GetItemData(item)) : nullptr;
    return file && file->GetFile() ? file->GetFile()->GetFileFullPath() : Cy_XString();
}

// A theme item's file: the theme folder joined with its text.
Cy_XString ThemeFilePath(const CQDFilterTreeModel& tree, HTREEITEM item)
{
    Cy_XString folder;
    if (!ExpandThemeFolder(folder, 0) || folder.IsEmpty())
        return Cy_XString();
    // The folder is known to be non-empty here, which back() needs. A folder "/a/themes" and the
    // text "blue.jtheme" give "/a/themes/blue.jtheme"; with "/a/themes/" no second slash is added.
    std::string path = folder.GetString();
    if (path.back() != '/')
        path += '/';
    path += tree.GetItemText(item).GetString();
    return Cy_XString(path.c_str());
}

} // namespace save_items

using namespace save_items;

// Climbs the tree once for each kind of owner and counts how many kinds were met. The result is
// the owning file's item, the item itself, or null; ownerType, which may be null, gets the
// matching type, or -1 when there is no owner.
HTREEITEM ProjectOperations::GetOwnerItem(HTREEITEM item, int* ownerType) const
{
    if (ownerType)
        *ownerType = -1;
    if (!item)
        return nullptr;
    const int type = m_tree.GetItemType(item);
    HTREEITEM found = nullptr;
    int foundKind = -1;
    int kinds = 0;
    for (int kind : {kItemTypeDefinition, kItemGlobals, kItemApplication, kItemForm, kItemScriptComponent,
                     kItemScript}) {
        // The search by kind starts at the parent, so an item that is itself of one of these kinds
        // is not found as its own ancestor.
        HTREEITEM parent = m_tree.GetParentItem(item);
        HTREEITEM ancestor = parent ? m_tree.GetParentItem(parent, kind) : nullptr;
        if (!ancestor)
            continue;
        ++kinds;
        if (!found) {
            found = ancestor;
            foundKind = kind;
        }
    }
    // An ancestor is taken just when a single kind was met and that kind holds the item's type.
    // With two kinds above it, such as a form and a script component, or with a type the ancestor
    // does not hold, the item falls through to the tests below.
    if (kinds == 1 && OwnsType(foundKind, type)) {
        if (ownerType)
            *ownerType = foundKind;
        return found;
    }
    // These are containers and not saved through here; ownerType is still -1 from the start.
    if (OneOf(type, {kItemProject, kItemService, kItemServiceFolder}))
        return nullptr;
    // The item stands for itself even if it is no file at all. Callers have to check that its
    // object is a CTiFileItem before they treat it as one.
    if (ownerType)
        *ownerType = type;
    return item;
}

// Finds the owning file and then takes one of two routes: plain files are saved by their view,
// applications and global variables through the lock manager. A null item means the selected one;
// with nothing selected the owner is null and nothing happens.
void ProjectOperations::SaveItem(HTREEITEM item)
{
    if (!item)
        item = m_tree.GetSelectedItem();
    int kind = -1;
    HTREEITEM owner = GetOwnerItem(item, &kind);
    auto* file = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
    if (!file || !file->GetFile())
        return;
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    CQDFileLockManager* locks = CQDFileLockManager::GetInstance();
    const bool generate = m_generate && m_generate->IsGenerateOnSave();
    if (IsPlainFileKind(kind)) {
        if (!m_model.m_frame || !m_model.m_frame->IsFileOpenInView(path.GetString()))
            return;
        // The view writes first and the lock is updated after it, so that the lock manager deals
        // with the file as just saved. A generate target is queued last, and for forms alone.
        m_model.m_frame->SaveViewDocument(path.GetString());
        locks->UpdateLock(file, 0);
        if (kind == kItemForm && generate)
            m_generate->AddPendingTarget(path.GetString(), 0, 0);
        return;
    }
    if (kind != kItemGlobals && kind != kItemApplication)
        return;
    // A source view that takes the save ends the work here: the parsed document is not written
    // over its text, and no generate target is queued.
    if (m_model.m_frame && m_model.m_frame->SaveAdlSourceView(path.GetString()))
        return;
    // An application open in a view has that view's document saved before the lock manager's
    // update below.
    if (kind == kItemApplication && m_model.m_frame && m_model.m_frame->IsFileOpenInView(path.GetString()))
        m_model.m_frame->SaveViewDocument(path.GetString());
    // Zero and negative results both count as failure. Returning here keeps a file that was not
    // written out of the generate queue.
    if (locks->UpdateLock(file, 0) <= 0) {
        ReportSaveFailure(path, locks->LastSaveError());
        return;
    }
    if (!generate)
        return;
    // An application is queued under its own path with a last argument of 1. The global variables
    // are no target themselves: the active application is queued in their place with 0, and
    // without an active one nothing is queued.
    if (kind == kItemApplication) {
        m_generate->AddPendingTarget(path.GetString(), 0, 1);
    } else if (m_model.m_activeAdlItem && m_model.m_activeAdlItem->GetFile()) {
        m_generate->AddPendingTarget(m_model.m_activeAdlItem->GetFile()->GetFileFullPath().GetString(), 0, 0);
    }
}

// Returns 1 when the caller may go on and 0 when it must stop, which covers a cancel, a failed
// save and an item without a file. A negative answer shows the question; any other value is taken
// as an answer already given, so a caller can ask once and apply it to several items.
int ProjectOperations::ConfirmSaveFileItem(CTiFileItem* item, int answer)
{
    if (!item || !item->GetFile())
        return 0;
    if (answer < 0)
        answer = MsgBox(CString(kConfirmSaveText), u"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL || answer == 0)
        return 0;
    // An answer that is neither Yes nor No, such as IDOK, lets the caller go on with nothing saved
    // and the undo list untouched.
    if (answer != IDYES && answer != IDNO)
        return 1;
    // A failed save leaves before the undo list is cleared, so the user's changes can still be
    // undone or saved again.
    if (answer == IDYES && !CQDFileLockManager::GetInstance()->UpdateLock(item, 0)) {
        ReportSaveFailure(item->GetFile()->GetFileFullPath(), CQDFileLockManager::GetInstance()->LastSaveError());
        return 0;
    }
    const int type = item->GetItemType();
    // Yes and No both arrive here. The order counts: the list is emptied, the save point is set on
    // the empty list, and then the modified state is worked out from it before the tree item is
    // refreshed.
    if (type == kItemApplication || type == kItemGlobals) {
        item->GetUndoList().Clear();
        item->GetUndoList().SetSavePoint();
        item->UpdateModified();
        if (item->GetTreeItem())
            m_model.RefreshItem(item->GetTreeItem());
    }
    return 1;
}

// Asks without telling the user, so enable tests can call it freely. No project, or a project
// without a file, counts as writable.
bool ProjectOperations::IsProjectReadOnly() const
{
    CTiProjectItem* const project = m_model.m_projectItem;
    return project && project->GetFile() &&
           lumide::IsReadOnlyProject(project->GetFile()->GetFileFullPath().GetString());
}

// Unlike IsProjectReadOnly this reports the refusal to the user, so it belongs at the start of an
// actual edit and not in an enable test. The project item and its file need no null check below,
// since a true answer above implies both.
bool ProjectOperations::RefusesEdits() const
{
    if (!IsProjectReadOnly())
        return false;
    lumide::ReportReadOnlyEdit(m_model.m_projectItem->GetFile()->GetFileFullPath().GetString());
    if (m_model.m_frame)
        m_model.m_frame->SetStatusText("The project is read only");
    return true;
}

// An item without a file path gives 0. For an application the answer is also handed to its
// CTiADLItem, so this const test has a side effect.
int ProjectOperations::IsItemEditable(HTREEITEM item) const
{
    const Cy_XString path = FilePathOf(m_tree, item);
    if (path.IsEmpty())
        return 0;
    const int state = CQDFileLockManager::GetInstance()->GetLockState(path);
    // A writable file of a read-only project is no more editable: no save
    // could replace it.
    const int editable = (state == kLockFree || state == kLockLocked) && !IsProjectReadOnly() ? 1 : 0;
    // The flag is set on both outcomes, so an application that has become read only loses an
    // earlier 1.
    if (m_tree.GetItemType(item) == kItemApplication)
        if (auto* adl = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item)))
            adl->SetEditable(editable);
    return editable;
}

// Reads the flag held by the application item and does not ask the lock manager, so a current
// answer needs IsItemEditable to have run first.
bool ProjectOperations::IsApplicationEditable(HTREEITEM application) const
{
    auto* adl = application ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application)) : nullptr;
    return adl && adl->IsEditable();
}

int ProjectOperations::CanCloseSelected() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return 0;
    const int type = m_tree.GetItemType(item);
    // The project can be closed without a frame, hence this test comes before the frame check.
    if (type == kItemProject)
        return 1;
    if (!m_model.m_frame)
        return 0;
    Cy_XString path;
    if (OneOf(type, {kItemApplication, kItemForm, kItemScript}))
        path = FilePathOf(m_tree, item);
    else if (type == kItemTheme)
        path = ThemeFilePath(m_tree, item);
    // A type with no branch above leaves the path empty and so gives 0.
    return !path.IsEmpty() && m_model.m_frame->IsFileOpenInView(path.GetString()) ? 1 : 0;
}

int ProjectOperations::CanSaveSelected() const
{
    int kind = -1;
    // The same owner lookup as in SaveItem, so a selected component of a form enables Save for the
    // form's file.
    HTREEITEM owner = GetOwnerItem(m_tree.GetSelectedItem(), &kind);
    auto* file = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
    if (!file)
        return 0;
    if (kind == kItemGlobals || kind == kItemApplication)
        return file->IsModified() ? 1 : 0;
    // For a plain file the changes may sit in its view or in the item, and either one enables
    // Save; the two kinds above are judged by the item alone.
    if (!IsPlainFileKind(kind) || !file->GetFile())
        return 0;
    const char* path = file->GetFile()->GetFileFullPath().GetString();
    if (m_model.m_frame && m_model.m_frame->IsFileOpenInView(path) && m_model.m_frame->IsViewModified(path))
        return 1;
    return file->IsModified() ? 1 : 0;
}

int ProjectOperations::CanSaveSelectedAs() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_model.m_frame)
        return 0;
    const int type = m_tree.GetItemType(item);
    Cy_XString path;
    if (type == kItemForm || type == kItemScript)
        path = FilePathOf(m_tree, item);
    else if (type == kItemTheme)
        path = ThemeFilePath(m_tree, item);
    return !path.IsEmpty() && m_model.m_frame->IsFileOpenInView(path.GetString()) ? 1 : 0;
}

int ProjectOperations::CanRenameSelected() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    // Editability comes first, so a read-only project refuses the rename of a theme as well.
    if (!item || !IsItemEditable(item))
        return 0;
    const int type = m_tree.GetItemType(item);
    // The comparison ignores case, so "Default.jtheme" is refused too. Themes return here and skip
    // the closed-view condition below.
    if (type == kItemTheme)
        return CompareStrNoCase(m_tree.GetItemText(item), "default.jtheme") != 0 ? 1 : 0;
    if (!OneOf(type, {kItemProject, kItemApplication, kItemForm, kItemScript}))
        return 0;
    const Cy_XString path = FilePathOf(m_tree, item);
    // These files must be closed before a rename; without a frame no view can be open and the
    // answer is 1.
    return m_model.m_frame && m_model.m_frame->IsFileOpenInView(path.GetString()) ? 0 : 1;
}

// Deletion is allowed unless one of the two cases below refuses it, so a new item type is
// deletable by default.
int ProjectOperations::CanDeleteSelected() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return 0;
    const int type = m_tree.GetItemType(item);
    if (type == kItemMainFrameFolder) {
        HTREEITEM application = m_tree.GetParentItem(item, kItemApplication);
        return application && IsItemEditable(application) ? 1 : 0;
    }
    // A style sheet below a form is held back while that form is open in a view. Without a form
    // above, the path is empty and the deletion stays allowed.
    if (type == kItemStyleSheet) {
        HTREEITEM parent = m_tree.GetParentItem(item);
        HTREEITEM form = parent ? m_tree.GetParentItem(parent, kItemForm) : nullptr;
        const Cy_XString path = FilePathOf(m_tree, form);
        if (form && m_model.m_frame && !path.IsEmpty() && m_model.m_frame->IsFileOpenInView(path.GetString()))
            return 0;
    }
    return 1;
}

int ProjectOperations::IsSelectedFormOrScript() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    const int type = item ? m_tree.GetItemType(item) : -1;
    return type == kItemForm || type == kItemScript ? 1 : 0;
}

// Zero does not mean that the file is open: a selection of another type, or one without a path,
// gives 0 as well.
int ProjectOperations::IsSelectedFileClosed() const
{
    if (!IsSelectedFormOrScript())
        return 0;
    const Cy_XString path = FilePathOf(m_tree, m_tree.GetSelectedItem());
    if (path.IsEmpty())
        return 0;
    return m_model.m_frame && m_model.m_frame->IsFileOpenInView(path.GetString()) ? 0 : 1;
}

int ProjectOperations::CanPaste(std::u16string_view record) const
{
    HTREEITEM target = m_tree.GetSelectedItem();
    // The record must still lead to an item in this tree, otherwise there is nothing to paste
    // from.
    if (record.empty() || !target || !m_tree.GetClipboardRecordItem(record))
        return 0;
    const int type = GetClipboardItemType(record);
    // A record that yields no type cannot be matched against the target and is let through; one
    // with a type has to suit the selected item.
    if (type < 0)
        return 1;
    return m_tree.CanPasteInto(target, type) ? 1 : 0;
}

} // namespace lumide::project

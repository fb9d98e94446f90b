// Closing, deleting, copying and moving the file items of the project
// tree. Each keeps the file on disk, its tree item and the views open on
// it in step, and each refusal (the last application, an open file moved,
// a cancelled question, a failed copy) leaves all three as they were.
//
// A copy goes to a temporary file in the destination folder, flushed and
// renamed over the destination, so a failed copy leaves the destination
// (and an overwritten file) untouched; a move deletes its source only
// after its copy succeeded. Deleting a file asks first, whatever its kind.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/names/UniqueNames.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace lumide::project {

namespace file_item_ops {

// Strings 16514, 16507, 16520, 16527.
constexpr const char* kCannotMoveOpenText = "This file is already opened. Cannot move.";
// The first %s takes the noun that opens the sentence and the second the full path, so the
// arguments must be passed in that order.
constexpr const char* kOverwriteText = "%s is already exist. Do you want to overwrite?\n\"%s\"";
constexpr const char* kLastAdlText = "Cannot delete. Project must contain ADL at least one.";
constexpr const char* kConfirmDeleteText = "Are you sure you want to delete %s?\n\"%s\"";
// String 15538.
constexpr const char* kDeleteModuleText = "Do you want to delete the file?\n[%s]This file is registered in the "
                                          "TypeDefinition.\nIf eliminates, moves toward the TypeDefinition editor.";

// Any answer but OK, a closed box included, counts as a refusal, so callers may delete only on a
// nonzero result.
int AskDeleteFile(const Cy_XString& path)
{
    Cy_XString text;
    text.Format(kConfirmDeleteText, "the file", path.GetString());
    return MsgBox(CString(text.GetString()), u"Confirm", MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// One write may take fewer bytes than it was given, so the rest is offered again from where it
// stopped: of 65536 bytes with 40000 taken, the second call gets 25536 from offset 40000. A size
// of 0 succeeds without a write.
bool WriteAll(int fd, const char* bytes, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t written = ::write(fd, bytes + done, size - done);
        // A signal that interrupts the call before anything was written leaves done unchanged, so
        // the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 ends the loop as a failure too; retrying it could spin without progress.
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// The source's bytes into a temporary file beside the destination,
// flushed and renamed over it: false, and nothing changed, on failure.
bool CopyFileReplacing(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    std::string temp = CTiFile::ReplaceTemporaryTemplate(to);
    // mkstemp replaces the pattern inside temp's own buffer, so from here on temp holds the real
    // name that the rename and the unlink below need.
    const int out = ::mkstemp(temp.data());
    if (out < 0) {
        ::close(in);
        return false;
    }
    struct stat info {};
    // mkstemp creates the file readable and writable by its owner only, so the source's mode is
    // put on it. The 0600 keeps the owner's read and write bits: a source of mode 0444 gives a
    // copy of 0644. A failure here doesn't stop the copy.
    if (::fstat(in, &info) == 0)
        (void)::fchmod(out, (info.st_mode & 07777) | 0600);
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // read gives 0 at the end of the file and a negative value on an error, so only the first
        // leaves ok true. An empty source therefore makes an empty copy and succeeds.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!WriteAll(out, buffer, static_cast<size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    // The call stands before "&& ok" here and on the next line so that it runs even after a failed
    // copy; the other way round, a failure would skip the close and leak the descriptor. The flush
    // comes before the rename so that the destination's name never points to contents not yet
    // written out.
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    // The rename swaps the whole file in at once, so a reader of the destination sees either the
    // old contents or the new. If the copy or the rename failed, the temporary file is removed
    // below.
    if (ok && ::rename(temp.c_str(), to.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

// The result keeps its dot, so it can be appended directly: "Main.js" gives ".js", "a.b.js" also
// gives ".js", and a name without a dot gives an empty string. It expects a bare file name, since
// a dot in a folder's name would be found as well.
std::string DotExtensionOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// "<title>_copy<ext>", then "<title>_copy_1<ext>" ..., the first free one
// in the folder.
std::string CopyPath(const std::string& folder, const std::string& title, const std::string& extension)
{
    // The folder is joined without a separator, so it must already end in a slash, as
    // TargetFolderOf leaves it.
    std::string path = folder + title + "_copy" + extension;
    for (int n = 1; std::filesystem::exists(path); ++n)
        path = folder + title + "_copy_" + std::to_string(n) + extension;
    return path;
}

// The item's file removed from disk; the item and its engine objects go
// with the tree item afterwards, children first (CTiFileItem::Delete would
// free the file's engine object before the objects of its children).
bool RemoveItemFile(CTiFileItem* file)
{
    // The file is closed and its lock released before the unlink, while the file object can still
    // give its path.
    file->GetFile()->Close();
    CQDFileLockManager::GetInstance()->Lock(file->GetFile()->GetFileFullPath(), kLockOpRelease);
    // A file that is already missing counts as removed, so its tree item can still be deleted. Any
    // other error returns false, and the callers then keep the item.
    return ::unlink(file->GetFile()->GetFileFullPath().GetString()) == 0 || errno == ENOENT;
}

// 16507 for the destination: true on Yes.
bool AskOverwrite(const std::string& destination)
{
    Cy_XString text;
    text.Format(kOverwriteText, "This file", destination.c_str());
    return MsgBox(CString(text.GetString()), u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace file_item_ops

using namespace file_item_ops;

// Gives null for a null item, for an item whose data is no file item, and for a file item without
// a file. Callers that got a result can therefore use GetFile() without testing it again.
CTiFileItem* CBarProjectModel::FileItemOf(HTREEITEM item) const
{
    auto* file = item ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item)) : nullptr;
    return file && file->GetFile() ? file : nullptr;
}

// A null item stands for the selected one. With save false the views of a file are closed without
// a save or a question from this method; a project item closes the whole project whatever save
// says.
void CBarProjectModel::CloseItemViews(HTREEITEM item, bool save)
{
    if (!item)
        item = m_tree.GetSelectedItem();
    if (!item)
        return;
    const int type = m_tree.GetItemType(item);
    if (type == kItemProject) {
        CloseProject(false);
        return;
    }
    CTiFileItem* file = FileItemOf(item);
    if (!file || !m_frame)
        return;
    if (type == kItemTheme) {
        // A theme can have views under two paths, so each is saved if modified and then closed
        // before the next is looked at. A save that fails ends the loop with that view still open.
        for (const std::string& path : ThemeViewPaths(item)) {
            if (save && m_frame->IsViewModified(path.c_str()) && !m_frame->SaveViewDocument(path.c_str()))
                return;
            m_frame->CloseViews(path.c_str());
        }
        return;
    }
    // For an application the modified state is read from the file item and not from a view, so the
    // question is put through ConfirmSaveFileItem; a zero answer leaves the views open.
    if (type == kItemApplication && save && file->IsModified() && !ConfirmSaveFileItem(file, -1))
        return;
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    // A view asked to close puts its own save question.
    if (save && type != kItemApplication && m_frame->IsViewModified(path) && !m_frame->SaveViewDocument(path))
        return;
    m_frame->CloseViews(path);
}

std::vector<std::string> CBarProjectModel::ThemeViewPaths(HTREEITEM item) const
{
    std::vector<std::string> paths;
    auto* theme = dynamic_cast<CTiThemeItem*>(FileItemOf(item));
    if (!theme)
        return paths;
    // The theme's own file comes first, because the work folder is looked up from paths.front().
    // Only an external theme with a work folder gets the second entry.
    paths.push_back(theme->GetFile()->GetFileFullPath().GetString());
    const std::string work = GetThemeWorkFolder(paths.front().c_str());
    if (theme->IsExtern() && !work.empty())
        paths.push_back(work);
    return paths;
}

// A theme leaves the project (and, through the theme manager, the disk)
// only after the same question as a form: removing it without asking
// would lose the user's file to one keystroke.
int CBarProjectModel::DeleteTheme(HTREEITEM item)
{
    CTiFileItem* file = FileItemOf(item);
    if (!file)
        return 0;
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    if (!AskDeleteFile(path))
        return 0;
    // ThemeViewPaths reads the tree item, so the views have to be closed before RemoveThemeFile is
    // given that item.
    if (m_frame)
        for (const std::string& view : ThemeViewPaths(item))
            m_frame->CloseViews(view.c_str());
    RemoveThemeFile(item, path);
    if (m_frame)
        m_frame->RefreshLaunchToolbar();
    return 1;
}

// A component's module goes after a question that says the type
// definition still registers it; the type-definition editor opens after,
// where the registration can go too.
int CBarProjectModel::DeleteComponentModule(HTREEITEM item)
{
    CTiFileItem* file = FileItemOf(item);
    if (!file)
        return 0;
    Cy_XString text;
    text.Format(kDeleteModuleText, file->GetFile()->GetFileName(1).GetString());
    // The || runs the removal only after OK was pressed; a cancel and a failed removal both return
    // 0, and the editor is then not opened.
    if (MsgBox(CString(text.GetString()), u"Confirm", MB_OKCANCEL | MB_ICONQUESTION) != IDOK ||
        !RemoveFileAndItem(item, file))
        return 0;
    if (m_typedefItem && m_frame)
        m_frame->EditTypeDefinition(m_typedefItem->GetTreeItem());
    return 1;
}

int CBarProjectModel::DeleteFileItem(HTREEITEM item)
{
    CTiFileItem* file = FileItemOf(item);
    if (!file)
        return 0;
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    // The question comes first in the && chain, so nothing is closed or removed before the user
    // agrees.
    return AskDeleteFile(path) && RemoveFileAndItem(item, file) ? 1 : 0;
}

// Asks nothing itself, so the caller must have put the question. Views and source control are
// dealt with before the file goes from disk, and the tree item is deleted last, so a file that
// can't be removed keeps its item.
bool CBarProjectModel::RemoveFileAndItem(HTREEITEM item, CTiFileItem* file)
{
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    if (m_frame)
        m_frame->CloseViews(path);
    if (m_panes)
        m_panes->DeleteInSourceControl(path);
    if (!RemoveItemFile(file))
        return false;
    // The file item goes with the tree item, so file must not be used after this line.
    m_tree.DeleteItem(item);
    return true;
}

int CBarProjectModel::DeleteApplication(HTREEITEM item)
{
    auto* adl = dynamic_cast<CTiADLItem*>(FileItemOf(item));
    if (!adl)
        return 0;
    // Counts the applications under the same project, the one to delete included: with 2 the
    // delete goes on, with 1 it is refused. An item without a parent counts 0 and is refused as
    // well.
    int applications = 0;
    HTREEITEM project = m_tree.GetParentItem(item);
    for (HTREEITEM child = project ? m_tree.GetChildItem(project) : nullptr; child;
         child = m_tree.GetNextSiblingItem(child))
        applications += m_tree.GetItemType(child) == kItemApplication;
    if (applications < 2) {
        MsgBox(CString(kLastAdlText), u"Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    const Cy_XString path = adl->GetFile()->GetFileFullPath();
    if (!AskDeleteFile(path))
        return 0;
    // The active application must not be deleted while it is active, so another one takes over
    // first. If none does, the delete stops before any file is touched.
    if (adl == m_activeAdlItem) {
        HTREEITEM other = ActivateAnotherAdl();
        if (!other || adl == m_activeAdlItem)
            return 0;
        m_tree.SelectItem(other);
    }
    if (adl->IsModified() && !ConfirmSaveFileItem(adl, -1))
        return 0;
    // The project's entry of the file, found before the file goes.
    _xmlNode* entry = m_projectItem ? adl->GetProjectAdlNode(m_projectItem) : nullptr;
    // The id is copied out now because it is needed after the file item has been closed and its
    // file removed. If it is empty, the project's list is left alone below.
    const std::string id = AttributeOf(entry, "id");
    if (m_frame)
        m_frame->CloseViews(path);
    if (m_panes)
        m_panes->DeleteInSourceControl(path);
    // The project's entry and the tree item are dropped only once the file is gone; a failed
    // removal returns here and keeps both.
    if (!RemoveItemFile(adl))
        return 0;
    if (!id.empty())
        RemoveAdlFromProject(id.c_str());
    m_tree.DeleteItem(item);
    return 1;
}

int CBarProjectModel::DeleteFormStyle(HTREEITEM item, HTREEITEM formItem)
{
    auto* form = dynamic_cast<CTiFDLItem*>(FileItemOf(formItem));
    if (!form)
        return 0;
    // A form open in a view is refused, so its style is not changed from the tree while the view
    // is showing the form.
    if (m_frame && m_frame->IsFileOpenInView(form->GetFile()->GetFileFullPath()))
        return 0;
    const Cy_XString name = m_tree.GetItemText(item);
    const int index = form->DeleteStyle(name);
    // A negative index means that no style was deleted. Otherwise the index goes into the undo
    // entry along with the name.
    if (index < 0)
        return 0;
    if (CTiUndoItem* undo = form->GetUndoItem())
        undo->Add(static_cast<__qd_act_area>(1), static_cast<__qd_action_design>(30), name, index);
    form->OnUndoPoint();
    // A nonzero answer ends the method without touching item again; the style has already been
    // deleted from the form, so the result is still 1.
    if (ConfirmReload(formItem))
        return 1;
    // The folder is fetched before its child is deleted, since the deleted item can't be asked for
    // its parent. A style folder goes with its last style: one holding a single style is removed,
    // one holding two stays.
    HTREEITEM folder = m_tree.GetParentItem(item);
    m_tree.DeleteItem(item);
    if (folder && m_tree.GetItemType(folder) == kItemStyleFolder && !m_tree.GetChildItem(folder))
        m_tree.DeleteItem(folder);
    return 1;
}

// Picks the way of deleting by the item's type; a null item stands for the selected one. Objects
// inside a globals or application document need that owner to be editable, while items with a file
// of their own go through a confirmation.
int CBarProjectModel::DeleteItem(HTREEITEM item)
{
    if (!item)
        item = m_tree.GetSelectedItem();
    if (!item)
        return 0;
    const int type = m_tree.GetItemType(item);
    switch (type) {
    case kItemDataset:
    case kItemVariable:
    case kItemImage:
    case kItemObject: {
        HTREEITEM globals = m_tree.GetParentItem(item, kItemGlobals);
        // A nonzero ConfirmReload stops the delete, so RemoveObject is only reached when the owner
        // is editable and no reload came between.
        if (!globals || !IsItemEditable(globals) || ConfirmReload(globals))
            return 0;
        return RemoveObject(item);
    }
    case kItemApplication:
        return DeleteApplication(item);
    // A style sheet can belong to a form or to an application. With a form above its parent, the
    // form's own path is taken and its result returned; without one, control falls through to the
    // application's branch below.
    case kItemStyleSheet: {
        HTREEITEM parent = m_tree.GetParentItem(item);
        HTREEITEM form = parent ? m_tree.GetParentItem(parent, kItemForm) : nullptr;
        if (form)
            return DeleteFormStyle(item, form);
        [[fallthrough]];
    }
    case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
    case kItemWidget:
    case kItemTray:
    case kItemTrayPopupItem:
    case kItemScreen: {
        HTREEITEM application = m_tree.GetParentItem(item, kItemApplication);
        if (!application || !IsItemEditable(application) || ConfirmReload(application))
            return 0;
        return RemoveObject(item);
    }
    case kItemForm: {
        CTiFileItem* file = FileItemOf(item);
        HTREEITEM service = m_tree.GetParentItem(item, kItemService);
        // Path and service are read before the delete, because neither the file item nor the tree
        // item can be asked for them afterwards.
        const Cy_XString path = file ? file->GetFile()->GetFileFullPath() : Cy_XString();
        if (!DeleteFileItem(item))
            return 0;
        // The options go with the file only: a cancelled delete keeps them.
        if (service)
            CQDOptionsFileItem::GetInstance()->RemoveFormEntry(m_tree.GetItemText(service), path);
        return 1;
    }
    case kItemScript:
        return DeleteFileItem(item);
    case kItemTheme:
        return DeleteTheme(item);
    case kItemScriptComponent:
        return DeleteComponentModule(item);
    // Other types return 1 with nothing removed, so a 1 alone does not prove that the item has
    // gone.
    default:
        return 1;
    }
}

// A drop on a form or a script counts as a drop on the service that holds it; a target of another
// type gives null, which TargetFolderOf turns into a refusal.
HTREEITEM CBarProjectModel::TargetServiceOf(HTREEITEM target) const
{
    const int type = target ? m_tree.GetItemType(target) : -1;
    if (type == kItemService)
        return target;
    if (type == kItemForm || type == kItemScript)
        return m_tree.GetParentItem(target, kItemService);
    return nullptr;
}

// On success folder ends in exactly the slash that callers rely on when they append a file name:
// "/work/base" becomes "/work/base/". On failure folder is left as it was.
bool CBarProjectModel::TargetFolderOf(HTREEITEM service, std::string& folder) const
{
    Cy_XString text;
    if (!service || !GetServiceFolder(m_tree.GetItemText(service), &text) || text.IsEmpty())
        return false;
    folder = text.GetString();
    if (folder.back() != '/')
        folder += '/';
    return true;
}

// The file must already lie at path, because the new item is attached to it and loaded from it
// here.
HTREEITEM CBarProjectModel::AddMovedFileItem(HTREEITEM service, const std::string& path, int kind)
{
    const std::string title = GetFileTitleFromPath(Cy_XString(path.c_str()), 0).GetString();
    HTREEITEM item = m_tree.InsertItem(title.c_str(), kind, nullptr, 0, service);
    AttachFile(item, path.c_str());
    if (kind == kItemForm) {
        LoadFormItem(item, false, true, false);
        auto* form = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item));
        Cy_XmlDoc* document = form ? form->GetDocument() : nullptr;
        _xmlNode* root = document && document->GetDocument() ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
        _xmlNode* typedefElement = FirstChildNamed(root, "TypeDefinition");
        // The form's link to the type definition is relative, so it can be wrong after a change of
        // folder. It is rewritten only when it differs from the one worked out for the new path,
        // which spares an unchanged form a save.
        Cy_XString url;
        if (typedefElement && GetRelativePath(path.c_str(), &url) &&
            AttributeOf(typedefElement, "url") != url.GetString()) {
            SetAttributeText(typedefElement, "url", url.GetString());
            // A failed save is reported but does not undo the move: the item stays in the tree and
            // is returned.
            if (!CQDFileLockManager::GetInstance()->UpdateLock(form, 0))
                ReportSaveFailure(Cy_XString(path.c_str()), CQDFileLockManager::GetInstance()->LastSaveError());
        }
        UpdateFormItemText(item);
    } else {
        LoadScriptFileVariables(item, path.c_str());
    }
    m_tree.SortChildren(service);
    m_tree.ExpandItem(service, TRUE);
    return item;
}

int CBarProjectModel::CopyFileItemToService(HTREEITEM source, HTREEITEM target, int kind, bool move)
{
    HTREEITEM service = TargetServiceOf(target);
    CTiFileItem* file = FileItemOf(source);
    std::string folder;
    if (!file || (kind != kItemForm && kind != kItemScript) || !TargetFolderOf(service, folder) || RefusesEdits())
        return 0;
    // Kept as a string of its own, because it is still needed for the script's module after the
    // source's tree item has been deleted.
    const std::string sourcePath = file->GetFile()->GetFileFullPath().GetString();
    const std::string name = file->GetFile()->GetFileName(1).GetString();
    std::string destination = folder + name;
    // Source and destination are the same file when the target is the source's own service. A move
    // then has nothing to do and succeeds, while a copy takes a new name: "Main.js" becomes
    // "Main_copy.js". The compare ignores case.
    if (CompareStrNoCase(destination.c_str(), sourcePath.c_str()) == 0) {
        if (move)
            return 1;
        destination = CopyPath(folder, file->GetFile()->GetFileName(0).GetString(), DotExtensionOf(name));
    }
    // Checked before any question or copy, since a move removes the source file and its tree item,
    // which an open view would still refer to.
    if (move && m_frame && m_frame->IsFileOpenInView(sourcePath.c_str())) {
        MsgBox(CString(kCannotMoveOpenText), u"Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    HTREEITEM replaced = nullptr;
    if (std::filesystem::exists(destination)) {
        // A copy never overwrites: it takes the next free name without asking. Only a move asks,
        // then looks up the tree item of the file it will replace.
        if (!move) {
            destination = CopyPath(folder, file->GetFile()->GetFileName(0).GetString(), DotExtensionOf(name));
        } else {
            if (!AskOverwrite(destination))
                return 0;
            for (HTREEITEM child = m_tree.GetChildItem(service); child; child = m_tree.GetNextSiblingItem(child)) {
                CTiFileItem* other = FileItemOf(child);
                if (other && CompareStrNoCase(other->GetFile()->GetFileFullPath(), destination.c_str()) == 0)
                    replaced = child;
            }
            if (m_frame)
                m_frame->CloseViews(destination.c_str());
        }
    }
    if (!CopyFileReplacing(sourcePath, destination))
        return 0;
    // The old item is dropped only after the copy succeeded, so a failed copy keeps it. Left in
    // place, it would stand beside the new item for the same file.
    if (replaced)
        m_tree.DeleteItem(replaced);
    // A moved script takes its component's module along; a source that
    // could not be removed still holds the file the module names.
    if (move && RemoveItemFile(file)) {
        // From here on source and file are gone. If the source file could not be removed, this
        // block is skipped and both files keep an item, so the move ends as a copy.
        m_tree.DeleteItem(source);
        if (kind == kItemScript)
            UpdateScriptModulePath(sourcePath.c_str(), destination.c_str());
    }
    AddMovedFileItem(service, destination, kind);
    return 1;
}

// Returns 1 only when the form is open in a view at the end. A 0 can therefore also come after the
// item was added, when there is no frame or the view did not open.
int CBarProjectModel::AddExistingForm(const char* serviceName, const char* path)
{
    if (!path || !std::filesystem::exists(path))
        return 0;
    HTREEITEM service = FindTopItemByText(serviceName);
    if (!service)
        return 0;
    const Cy_XString title = GetFileTitleFromPath(Cy_XString(path), 0);
    HTREEITEM item = AddFileItem(title, nullptr, kItemForm, service);
    if (!item)
        return 0;
    AttachFile(item, path);
    LoadFormItem(item, true, false, true);
    m_tree.SelectItem(item);
    m_tree.ExpandItem(service, TRUE);
    if (!m_frame)
        return 0;
    m_frame->OpenFile(path);
    return m_frame->IsFileOpenInView(path) ? 1 : 0;
}

void CBarProjectModel::SaveFileItemAs()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    CTiFileItem* file = FileItemOf(item);
    if (!file)
        return;
    const int type = m_tree.GetItemType(item);
    const Cy_XString path = file->GetFile()->GetFileFullPath();
    // A view saves its own document under a new name; a script's text
    // view is saved here, from its file.
    if (type != kItemScript && m_frame && m_frame->IsFileOpenInView(path)) {
        if (m_panes)
            m_panes->SaveViewAs(path);
        return;
    }
    Cy_XString newPath;
    // newPath is filled by SaveAs; a refused save or an empty path leaves the tree unchanged. An
    // item that is no form is saved as a script.
    if (!file->SaveAs(type == kItemForm ? kItemForm : kItemScript, path, newPath) || newPath.IsEmpty())
        return;
    HTREEITEM service = m_tree.GetParentItem(item, kItemService);
    if (!service)
        return;
    if (type == kItemForm) {
        AddExistingForm(m_tree.GetItemText(service), newPath);
    } else {
        HTREEITEM added = m_tree.InsertItem(GetFileTitleFromPath(newPath, 0), kItemScript, nullptr, 0, service);
        AttachFile(added, newPath);
        LoadScriptFileVariables(added, newPath);
        if (m_frame)
            m_frame->OpenFile(newPath);
        m_tree.SelectItem(added);
    }
    m_tree.SortChildren(service);
    // The original item is passed explicitly, because the selection may have moved to the new one
    // by now and a null item would close the views of that.
    CloseItemViews(item, true);
}

// Works from a path alone, so the source needs no tree item; cutParent is not used.
int CBarProjectModel::MoveFileIntoService(HTREEITEM cutParent, HTREEITEM target, const char* sourcePath, int kind)
{
    HTREEITEM service = TargetServiceOf(target);
    std::string folder;
    if (!sourcePath || !*sourcePath || (kind != kItemForm && kind != kItemScript) || !TargetFolderOf(service, folder) ||
        RefusesEdits())
        return 0;
    (void)cutParent;
    const std::string name = std::filesystem::path(sourcePath).filename().string();
    const std::string destination = folder + name;
    // When the file already lies in the service's folder, copy and unlink are skipped: unlinking
    // there would delete the only copy. Just the tree item is then added.
    if (CompareStrNoCase(destination.c_str(), sourcePath) != 0) {
        if (std::filesystem::exists(destination)) {
            if (!AskOverwrite(destination))
                return 0;
        }
        // The source is unlinked only after this copy succeeded, so a failure leaves it where it
        // was.
        if (!CopyFileReplacing(sourcePath, destination))
            return 0;
        ::unlink(sourcePath);
    }
    const Cy_XString title = GetFileTitleFromPath(Cy_XString(destination.c_str()), 0);
    // A child of the same kind and title already stands for the file, so no second item is added
    // and the result is 0. The kind is compared too because titles carry no extension: a form
    // "Main" does not block a script "Main".
    for (HTREEITEM child = m_tree.GetChildItem(service); child; child = m_tree.GetNextSiblingItem(child))
        if (m_tree.GetItemType(child) == kind && CompareStrNoCase(m_tree.GetItemText(child), title) == 0)
            return 0;
    AddMovedFileItem(service, destination, kind);
    return 1;
}

} // namespace lumide::project

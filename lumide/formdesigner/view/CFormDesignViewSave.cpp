// CFormDesignView (CFormDesignView.h): saving the form to its file and
// Save As.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/base/IdeState.h"
#include "lummfc/object/CCmdUI.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/ViewRules.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lummfc/docview/CDocument.h"

#include <libxml/tree.h>

#include <strings.h>

using namespace lumide::formview;
using lumide::ViewHost;

namespace {

// Writes a form's document to its file, in place or under a new path. SaveToFile commits the open
// page into the document, turns the document into text and writes it, then AfterFormWritten brings
// the view's save points, script pane and dependent component in line with the written file.
// SaveAs points the item at the new path first and then runs that same SaveToFile, so it has to
// put the old path back when the save fails. Two scope guards hold the view's ready bit and its
// file lock, so early returns undo both as well.
Cy_XString Narrow(const CString& text)
{
    return Cy_XString(text.ToUtf8().c_str());
}

// A Cy_XString can hand back a null pointer; the empty string stands in for it because a null
// argument for a text placeholder is undefined in printf-style formatting.
Cy_XString Formatted(const char* format, const Cy_XString& path)
{
    Cy_XString line;
    line.Format(format, path.GetString() ? path.GetString() : "");
    return line;
}

// The ready bit of the view's status word is clear while a save runs and
// set again on every way out of it.
class ReadyBitCleared {
public:
    // Remembers whether the bit was set before clearing it. A save that starts on a view not yet
    // set up therefore does not leave it marked as ready. SaveAs tests the same bit, so it returns
    // at once if it is called again while a save is running.
    explicit ReadyBitCleared(CQDStatus& status) : m_status(status), m_wasSet((status.GetStatus() & kStatusSetUp) != 0)
    {
        m_status.ModifyStatus(0, kStatusSetUp);
    }
    ~ReadyBitCleared()
    {
        if (m_wasSet)
            m_status.ModifyStatus(kStatusSetUp, 0);
    }
    ReadyBitCleared(const ReadyBitCleared&) = delete;
    ReadyBitCleared& operator=(const ReadyBitCleared&) = delete;

private:
    CQDStatus& m_status;
    bool m_wasSet;
};

// The view's own lock on the file is let go while the file is replaced
// and taken again on the file written.
class ViewLockLetGo {
public:
    // Must live only around the write itself. The destructor asks the host about the path again
    // and takes the share-read lock only if the host then reports the file as locked.
    ViewLockLetGo(ViewHost& host, const CString& path) : m_host(host), m_path(path)
    {
        m_host.LockFile(m_path, lumide::views::kLockLetGo);
    }
    ~ViewLockLetGo()
    {
        if (m_host.IsFileLocked(m_path))
            m_host.LockFile(m_path, lumide::views::kLockShareRead);
    }
    ViewLockLetGo(const ViewLockLetGo&) = delete;
    ViewLockLetGo& operator=(const ViewLockLetGo&) = delete;

private:
    ViewHost& m_host;
    CString m_path;
};

// The site's answer wins when it gives one, even if that answer is false; the user's makebak
// option counts only when the site has no opinion.
bool MakesBackup(lumide::FormSaveSite& site)
{
    return site.MakeBackup().value_or(GetOptionItems().autoRecover.makebak != 0);
}

}  // namespace

// Returns FALSE when the source text is refused, there is no document or path, or the backup or
// the write fails. The caller can then still undo what it prepared, as SaveAs does with the paths.
BOOL CFormDesignView::SaveToFile(const CString& path, BOOL)
{
    // Checked before the page is committed, so source text that is refused does not reach the
    // document through this save.
    if (!m_pages.ValidateSourceText())
        return FALSE;
    CTiFDLItem* item = GetFDLItem();
    Cy_XmlDoc* document = item ? item->GetDocument() : nullptr;
    if (!document || path.IsEmpty())
        return FALSE;
    const Cy_XString target = Narrow(path);
    {
        ReadyBitCleared busy(*this);
        // The page in front may hold edits the document has not seen yet. They have to be
        // committed, and a running sub-edit completed, before the document is canonicalised and
        // turned into text, or the file would miss them.
        m_pages.CommitCurrentPage();
        if (m_pCanvas && m_pCanvas->IsSubEditing())
            (void)m_pCanvas->CompleteSubEdit();
        if (CanonicaliseForSave(document).scriptMoved)
            ReloadScriptFolder();

        // What no edit touched keeps the file's own text.
        Cy_Buffer previous;
        // The text whose layout is kept normally comes from the target file itself. During a Save
        // As the target may not exist yet, so SaveAs names the old file in m_layoutSource: saving
        // a.fdl as b.fdl reads the layout from a.fdl and writes b.fdl.
        const Cy_XString layout = m_layoutSource.IsEmpty() ? target : Narrow(m_layoutSource);
        const bool read = CTiFile::IsExist(layout) && CTiFile::ReadFile(layout, previous) > 0;
        // Filled once, from the first file text read, and kept for later saves. SaveDOM gets both
        // this and the text read just now, which differ from the second save on if the first one
        // changed the file.
        if (read && m_firstText.empty())
            m_firstText.assign(reinterpret_cast<const char*>(previous.GetData()), size_t(previous.GetLength()));
        Cy_XString text;
        if (!SaveDOM(document, read ? previous : Cy_Buffer(), m_firstText, text))
            text = Cy_XString();
        if (!text.IsEmpty()) {
            FormWriteResult written;
            int error = 0;
            {
                // The inner block ends the guard right after the write, so the lock is dealt with
                // before a failure is reported or AfterFormWritten runs.
                ViewLockLetGo unlocked(GetViewHost(), path);
                written = WriteFormFile(target, text, MakesBackup(m_saveSite), item->GetFile(), &error);
            }
            // The form stays modified: the user is asked again on closing.
            if (written == FormWriteResult::kBackupFailed) {
                AddOutputLine(0, 0,
                              lumide::WithSystemReason(Formatted(kFailToCreateBackupText, BackupPathOf(target)), error));
                return FALSE;
            }
            if (written == FormWriteResult::kWriteFailed) {
                AddOutputLine(0, lumide::kIdsFailToSaveFile, lumide::SaveFailureText(target, error));
                return FALSE;
            }
            // Reached only after both failure answers have returned, so a failed write does not
            // move the save points.
            AfterFormWritten(target, text);
        }
        if (m_pScriptPanel && m_pScriptPanel->GetSafeHwnd())
            m_pScriptPanel->CheckScript(FALSE);
        // The deploy wizard generates what it needs itself.
        if (!GetViewHost().IsGenerating())
            GetViewHost().AddPendingTarget(path, 0, 0);
        // The saved file's source-control status is read again.
        if (HTREEITEM tree = GetTreeItem())
            GetViewHost().RefreshSourceControl(tree);
    }
    // Stands outside the block on purpose: the guard has restored the ready bit by the time the
    // title is made.
    UpdateTitle();
    return TRUE;
}

// Needs an item with a document, which SaveToFile has checked; the item is used here without
// another test. The text passed in is exactly what was written, and the canvas takes its snapshot
// from it.
void CFormDesignView::AfterFormWritten(const Cy_XString& path, const Cy_XString& text)
{
    CTiFDLItem* item = GetFDLItem();
    if (m_pCanvas)
        (void)m_pCanvas->TakeSnapshot(text);
    Cy_XString script;
    GetScriptText(item->GetDocument(), script);
    m_panesSite.SetFormScript(script);
    item->set_lastmodified(Cy_XString());
    if (CLumcodeedit* editor = m_pages.EditorOf(-1); editor && editor->GetSafeHwnd())
        editor->SetFocus();
    // The source and script pages and both undo stacks are marked together. If one were left out,
    // its part of the view would still count as changed after a successful save.
    m_pages.MarkSaved();
    (void)m_designUndo.SetSavePoint();
    (void)m_subUndo.SetSavePoint();

    _xmlNode* definition = m_treeSite.TypeDefinitionRoot();
    // Looks through the project's type definition for a component whose module resolves to the
    // saved path. Most of the work is in the callback, which lets the save site turn a module name
    // into a file.
    const Cy_XString component =
        FindFormComponent(definition, path, [this](const Cy_XString& module, Cy_XString& file) {
            return m_saveSite.ResolveModule(module, file);
        });
    // An empty name means that no component is defined by this form, so nothing has to be
    // reloaded.
    if (component.IsEmpty())
        return;
    m_saveSite.ReloadComponent(component);
    // Comes after the reload, so that this view's frame is the one in front at the end.
    m_saveSite.ActivateFrame(this);
}

void CFormDesignView::OnUpdateSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// Everything up to the path comparison can still be abandoned without a trace in the item or its
// document's url. After it, the item, its file and the owner document carry the new path while the
// save runs.
void CFormDesignView::SaveAs()
{
    CTiFDLItem* item = GetFDLItem();
    Cy_XmlDoc* document = item ? item->GetDocument() : nullptr;
    lumide::FormSaveSite& site = m_saveSite;
    if ((GetStatus() & kStatusSetUp) == 0 || !document || !item->GetFile())
        return;
    const CString oldPath = GetFilePath();
    const CString oldGroup = site.GroupOf(item);
    CString newPath = oldPath;
    CString group = oldGroup;
    if (!site.AskSaveAs(newPath, group))
        return;
    _xmlNode* form = item->GetNode();
    // Only a form element directly under an FDL element can be moved; the name is compared without
    // regard to case.
    if (!form || !form->parent || form->parent->type != XML_ELEMENT_NODE ||
        ::strcasecmp(reinterpret_cast<const char*>(form->parent->name), "FDL") != 0)
        return;
    const NewVersionAnswer answer =
        ConfirmSaveAsNewVersion(*document, oldPath, [this](const FormMessage& message) { return Ask(message); });
    if (answer == NewVersionAnswer::kAbandon)
        return;
    const bool upgrade = answer == NewVersionAnswer::kGoOnAndUpgrade;

    const Cy_XString oldTarget = Narrow(oldPath);
    const Cy_XString newTarget = Narrow(newPath);
    // Paths differing only in case count as the same file, so Form.fdl saved as form.fdl is an
    // ordinary save to the old path, with no url change and no tree move.
    if (IsSamePathNoCase(oldTarget, newTarget)) {
        if (SaveToFile(oldPath, TRUE) && upgrade)
            m_treeSite.RefreshFormItem(item);
        return;
    }

    // A failed save leaves the form where it was, its url as it was.
    _xmlNode* definition = nullptr;
    for (_xmlNode* child = document->GetRootNode()->children; child && !definition; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST "TypeDefinition"))
            definition = child;
    // xmlGetProp returns a copy that must be released with xmlFree, on the failure road as well as
    // on success. It has to be read before the url is rebased, since it is what a failed save
    // restores.
    xmlChar* oldUrl = definition ? xmlGetProp(definition, BAD_CAST "url") : nullptr;
    (void)RebaseTypeDefinitionUrl(document, oldTarget, newTarget);
    // Set before the save because SaveToFile hands this file object to the write together with the
    // target path.
    item->GetFile()->SetPath(newTarget);
    if (CDocument* owner = GetDocument())
        owner->SetPathName(newPath, TRUE);
    m_layoutSource = oldPath;
    const BOOL saved = SaveToFile(newPath, TRUE);
    // Emptied whether the save worked or not; otherwise a later plain save would go on taking its
    // layout from the old file.
    m_layoutSource.Empty();
    if (!saved) {
        // Undoes the preparation step by step: the file object's path, the owner document's path
        // and the url attribute, if there was one.
        item->GetFile()->SetPath(oldTarget);
        if (CDocument* owner = GetDocument())
            owner->SetPathName(oldPath, FALSE);
        if (oldUrl)
            xmlSetProp(definition, BAD_CAST "url", oldUrl);
        xmlFree(oldUrl);
        return;
    }
    xmlFree(oldUrl);

    Cy_XString script;
    GetScriptText(document, script);
    // From here on the new file exists. The script module is given the new path before the
    // script's variables are parsed again.
    ScriptModule().SetScriptInfo(newTarget, Cy_XString(), 0);
    ScriptModule().ParseVariables(script);
    site.RefreshProperties();
    site.MoveFormItem(item, group, newPath);
    item->set_lastmodified(Cy_XString());
    site.DeleteRecoveryCopy(oldPath);
    site.KeepOldFile(oldPath, oldGroup);
    if (upgrade)
        m_treeSite.RefreshFormItem(item);
    UpdateTitle();
}

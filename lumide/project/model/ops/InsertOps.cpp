// Inserting an application definition into the project and a style sheet
// into an application or a form, each chosen in a file dialog and made
// when it does not exist. A file this makes is named by the user: its name
// is checked on the final text (the forbidden characters, control
// characters, double-byte characters) and the file must lie inside the
// project folder after "." and ".." are resolved, so that nothing is
// written elsewhere.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/ops/UserFileNames.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"

#include <cerrno>
#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace {

constexpr int kAreaApplicationStyle = 13;
constexpr int kAreaForm = 1;
constexpr int kActionAdded = 1;
constexpr int kActionFormStyleAdded = 29;
// Strings 15561 and 16593.
constexpr const char* kDoubleByteNameText = "No double-byte character is allowed as a part of file name.";
constexpr const char* kMakeFileText = "This file is not exist. Do you wish to make file?\n\"%s.%s\"";

// Gives the folder without its last separator, so "C:/app/main.jadl" yields "C:/app", and either
// slash counts. A path without a separator gives an empty string. Callers that need a folder to
// resolve against append the "/" themselves.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileExtensionOf(const std::string& path)
{
    // The folder is cut off before the dot is sought, so a dot in a folder name cannot pass for an
    // extension: "/my.app/readme" gives an empty string and "/my.app/a.b.css" gives "css".
    const std::string name = GetFileTitleFromPath(path.c_str(), 1).GetString();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

// Joins the place check and the name check in one answer. A null path is handled as an empty one.
// With insideProject false the location is not looked at and only the name counts.
bool CBarProjectModel::CheckNewFileName(const char* path, bool insideProject) const
{
    const std::string full = path ? path : "";
    Cy_XString folder;
    GetProjectFolder(folder, false);
    // A path that leads out of the project is refused as a name with a
    // separator.
    const bool outside = insideProject && (folder.IsEmpty() || !CTiFile::IsInsideProject(folder, full.c_str()));
    // Passing "/" in place of the name lets a misplaced path fail through the same message route
    // as a bad name, so callers need no second error case.
    return CheckNewName(outside ? "/" : GetFileTitleFromPath(full.c_str(), 1).GetString());
}

// Runs the general name rules first and the double-byte rule only on a name that passed them, so a
// refused name brings up one complaint, not two. A null text is checked as an empty name.
bool CBarProjectModel::CheckNewName(const char* text)
{
    const std::string name = text ? text : "";
    if (!CheckUserFileName(name, false, u"File names"))
        return false;
    const CString wide(name);
    // The kit's double-byte check holds every name single-byte (its
    // renames take any); a file named here is also refused a character no
    // single-byte code page holds, as the insert dialogs always did.
    bool doubleByte = HasDblByteCharsInString(wide) != 0;
    // Works on UTF-16 units: U+00E9 is 0xE9 and passes this loop, while U+0142 is above 0xFF and
    // is refused.
    for (char16_t c : wide.str())
        doubleByte = doubleByte || c > 0xFF;
    if (doubleByte) {
        MsgBox(CString(kDoubleByteNameText), u"Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

// Returns 1 only when the definition ended up in the project. A cancelled dialog or a refused name
// returns 0 without the output line, which is kept for a failed write or a failed insertion.
int CBarProjectModel::OnInsertAdl()
{
    if (!m_projectItem)
        return 0;
    Cy_XString folder;
    GetProjectFolder(folder, true);
    Cy_XString chosen;
    if (!CTiFile::GetFilePath("Insert ADL", "ADL Files (*.jadl)|*.jadl|All Files (*.*)|*.*", folder, chosen, 1, 0))
        return 0;
    std::string path = chosen.GetString();
    // The suffix has to be settled before the id, the existence test and the name check, since all
    // three must see the final path. "main" becomes "main.jadl", while "main.JADL" stays as it is.
    if (!EndsWithNoCase(path.c_str(), ".jadl"))
        path += ".jadl";
    const std::string id = GetFileTitleFromPath(path.c_str(), 0).GetString();
    const bool exists = CTiFile::IsExist(path.c_str());
    // Only a file about to be made is checked. One that already exists is taken under its present
    // name and from wherever it lies.
    if (!exists && !CheckNewFileName(path.c_str()))
        return 0;
    // The short circuits carry the order: an existing file is never written over, and a new one is
    // added to the project only after its write reported a value above zero.
    if ((exists || WriteNewAdlFile(id.c_str(), path.c_str()) > 0) && AddAdlToProject(id.c_str(), path.c_str()))
        return 1;
    Cy_XString line;
    line.Format("Fail to insert ADL : \"%s\"", path.c_str());
    AddOutputLine(0, 0, line);
    return 0;
}

int CBarProjectModel::OnInsertStyleSheet()
{
    HTREEITEM owner = m_tree.GetSelectedItem();
    // With the style folder selected, the sheet belongs to the application or form above it, so
    // the owner moves up one level before its file is read.
    if (owner && m_tree.GetItemType(owner) == kItemStyleFolder)
        owner = m_tree.GetParentItem(owner);
    auto* file = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
    if (!file || !file->GetFile())
        return 0;
    const std::string ownerPath = file->GetFile()->GetFileFullPath().GetString();
    Cy_XString chosen;
    if (!CTiFile::GetFilePath("Insert Style Sheet File", "Style Sheet Files (*.css)|*.css|All files (*.*)|*.*",
                              Cy_XString((FolderOf(ownerPath) + "/").c_str()), chosen, 1, 0))
        return 0;
    std::string path = chosen.GetString();
    // The path is tried exactly as chosen first, so an existing file is accepted with any
    // extension. Only when nothing is there is ".css" added: "site" becomes "site.css" and
    // "site.txt" becomes "site.txt.css".
    if (!CTiFile::IsExist(path.c_str())) {
        if (CompareStrNoCase(FileExtensionOf(path).c_str(), "css") != 0)
            path += ".css";
        // The changed path may name a file that does exist. It is then inserted without a name
        // check or a question.
        if (!CTiFile::IsExist(path.c_str())) {
            // Checked before the question, so that the user is not asked to confirm a file that
            // would then be refused.
            if (!CheckNewFileName(path.c_str()))
                return 0;
            Cy_XString question;
            question.Format(kMakeFileText, GetFileTitleFromPath(path.c_str(), 0).GetString(), FileExtensionOf(path).c_str());
            if (MsgBox(CString(question.GetString()), u"Confirm", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
                return 0;
            // Writes zero bytes, which makes the empty style sheet. Any result but 0 ends the
            // insertion before the project is touched.
            if (CTiFile::ReplaceFile(path.c_str(), "", 0) != 0) {
                ReportSaveFailure(Cy_XString(path.c_str()), errno);
                return 0;
            }
        }
    }
    Cy_XString reference, prefix;
    const std::string extension = FileExtensionOf(path);
    // A file in a service folder is referred to by prefix and bare file name: "site.css" under the
    // prefix "css" becomes "css::site.css". Other files are written relative to the owner's
    // folder, or with the full path when no relative one can be formed.
    if (GetServicePrefixOfFolder(path.c_str(), &prefix) && !prefix.IsEmpty()) {
        reference = prefix;
        reference += "::";
        reference += GetFileTitleFromPath(path.c_str(), extension.empty() ? 0 : 1);
    } else {
        Cy_XString target(path.c_str());
        if (CTiFile::GetRelativePath(Cy_XString((FolderOf(ownerPath) + "/").c_str()), target, reference, 1) < 0)
            reference = path.c_str();
    }
    // The owner's type picks the route, because an application and a form store their styles
    // through different objects. Another type gets 0.
    const int type = m_tree.GetItemType(owner);
    if (type == kItemApplication)
        return AddStyleItem(owner, reference);
    if (type == kItemForm)
        return UpdateStyleItems(owner, reference);
    return 0;
}

void CBarProjectModel::ShowInsertedStyle(HTREEITEM style, HTREEITEM folder, const Cy_XString& ownerPath)
{
    if (style) {
        m_tree.SelectItem(style);
        m_tree.ExpandItem(folder, TRUE);
    }
    // Stands outside the test on purpose of order: the owner's document has changed even when no
    // tree item came of it, so the lock is requested either way.
    CQDFileLockManager::GetInstance()->Lock(ownerPath, kLockOpLock);
}

// Adds the style to the application's XML first and builds the tree item from that element, then
// records the undo step. Returns 0 before any change when the item is no application, the url is
// empty or an open view could not be saved.
int CBarProjectModel::AddStyleItem(HTREEITEM item, const char* url)
{
    auto* application = item ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!application || !application->GetNode() || !application->GetFile() || !url || !*url)
        return 0;
    // A reload may replace the object behind the tree item, so the pointer is fetched again and
    // must not be carried over from before the call.
    if (ConfirmReload(item))
        application = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item));
    if (!application || !application->GetNode())
        return 0;
    const Cy_XString path = application->GetFile()->GetFileFullPath();
    if (m_frame && m_frame->IsFileOpenInView(path)) {
        // Unsaved edits in an open view are saved before the views are closed. If that save fails,
        // the insertion stops while the views and the XML are still as they were.
        if (m_frame->IsViewModified(path) && !m_frame->SaveViewDocument(path))
            return 0;
        m_frame->CloseViews(path);
    }
    // xmlNewChild appends the element after the application's existing children, and the element
    // stays owned by that document.
    _xmlNode* element = xmlNewChild(application->GetNode(), nullptr, reinterpret_cast<const xmlChar*>("Style"), nullptr);
    SetAttributeText(element, "url", url);
    HTREEITEM folder = FindOrAddChildFolder(item, kItemStyleFolder, "Styles", application->GetNode());
    HTREEITEM style = AddFileItem(url, element, kItemStyleSheet, folder);
    Cy_Object* object = style ? CreateItemObject(style, kItemStyleSheet, nullptr) : nullptr;
    // Recorded after the element is linked in, because its index among its siblings exists only
    // from then on. The undo point comes after the record so that it covers it.
    if (CTiUndoItem* undo = application->GetUndoItem()) {
        undo->Add(static_cast<__qd_act_area>(kAreaApplicationStyle), static_cast<__qd_action_basic>(kActionAdded),
                  object, ElementIndexOf(element), nullptr, element, -1);
        application->OnUndoPoint();
    }
    ShowInsertedStyle(style, folder, path);
    return 1;
}

// Differs from the application's route: an open view is not closed but makes the method return 0,
// and the form object itself inserts the element. A form not yet loaded is loaded first.
int CBarProjectModel::UpdateStyleItems(HTREEITEM item, const char* name)
{
    auto* form = item ? dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!form || !form->GetFile() || !name || !*name)
        return 0;
    if (!form->IsLoadSuccess() && !LoadFormItem(item, false, true, true))
        return 0;
    const Cy_XString path = form->GetFile()->GetFileFullPath();
    if (m_frame && m_frame->IsFileOpenInView(path))
        return 0;
    if (ConfirmReload(item))
        form = dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(item));
    if (!form)
        return 0;
    int code = 0;
    _xmlNode* element = form->InsertStyle(name, &code, -1);
    if (!element) {
        // Code -3 is reported as a style that is already there. Other failures return 0 without a
        // line in the output.
        if (code == -3) {
            Cy_XString line;
            line.Format("%s is already exist : \"%s\"", "Style", name);
            AddOutputLine(0, 16631, line);
        }
        return 0;
    }
    HTREEITEM folder = FindOrAddChildFolder(item, kItemStyleFolder, "Styles", form->GetNode());
    HTREEITEM style = AddFileItem(name, element, kItemStyleSheet, folder);
    if (style)
        CreateItemObject(style, kItemStyleSheet, nullptr);
    if (CTiUndoItem* undo = form->GetUndoItem()) {
        undo->Add(static_cast<__qd_act_area>(kAreaForm), static_cast<__qd_action_design>(kActionFormStyleAdded),
                  Cy_XString(name), ElementIndexOf(element));
        form->OnUndoPoint();
    }
    ShowInsertedStyle(style, folder, path);
    return 1;
}

} // namespace lumide::project

// The module files of the type definition's components and the files the
// IDE is asked to open while a project is loaded. A component's "module"
// is a service URL, a path beginning with "./" (relative to the type
// definition) or a path as written; a script component follows its file
// when the file moves. A module that moves out of every service folder is
// written relative to the type definition, as a new component's is, so the
// component keeps its file.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumide/base/IdeState.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace {

// String 16586.
constexpr const char* kOpenAsTextText =
    "This file contains other project. Do you want to open this file as text editor?";

// Accepts null and objects that are no file items, giving an empty path for both, so callers can
// pass tree data straight in.
Cy_XString FilePathOf(const CTiObject* object)
{
    auto* file = dynamic_cast<const CTiFileItem*>(object);
    return file && file->GetFile() ? file->GetFile()->GetFileFullPath() : Cy_XString();
}

// The form below item, at any depth, whose file is named the title
// (without extension, without case): the item text may carry the title
// text or the modified mark.
HTREEITEM FindFormByFileTitle(const CTiTreeCtrl& tree, HTREEITEM item, const Cy_XString& title)
{
    // Searches depth first and returns the first match. Each child is tested before the items
    // below it, and a form that does not match is still searched further down.
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        if (tree.GetItemType(child) == kItemForm &&
            CompareStrNoCase(GetFileTitleFromPath(FilePathOf(tree.GetItemData(child)), 0), title) == 0)
            return child;
        if (HTREEITEM below = FindFormByFileTitle(tree, child, title))
            return below;
    }
    return nullptr;
}

} // namespace

// Compares resolved paths, not the attribute as written, so path must be a full file path. Type
// and path are compared without case, a module that cannot be resolved is passed over, and a null
// path or a missing "Components" element gives null.
_xmlNode* CBarProjectModel::FindScriptComponent(const char* path) const
{
    _xmlNode* components = m_typedefItem ? FirstChildNamed(m_typedefItem->GetNode(), "Components") : nullptr;
    for (_xmlNode* child = components ? components->children : nullptr; child && path; child = child->next) {
        if (!IsElementNamedNoCase(child, "Component") || CompareStrNoCase(AttributeOf(child, "type").c_str(), "Script"))
            continue;
        Cy_XString module;
        if (ResolveServiceUrl(AttributeOf(child, "module").c_str(), &module, nullptr) &&
            CompareStrNoCase(module, path) == 0)
            return child;
    }
    return nullptr;
}

// Returns 0 only for a null path or when the type definition is not available. Finding no
// component that uses the old path is no error and returns 1.
int CBarProjectModel::UpdateScriptModulePath(const char* oldPath, const char* newPath)
{
    if (!oldPath || !newPath)
        return 0;
    // Paths that differ only in case count as the same file, so the attribute keeps its old
    // spelling and no save is made.
    if (CompareStrNoCase(oldPath, newPath) == 0)
        return 1;
    _xmlNode* components = m_typedefItem ? FirstChildNamed(m_typedefItem->GetNode(), "Components") : nullptr;
    if (!components || !m_typedefItem->GetDocument() || !m_typedefItem->GetFile())
        return 0;
    for (_xmlNode* child = components->children; child; child = child->next) {
        // Text nodes between the elements carry no attributes and are skipped. The component type
        // is not tested here, so the match rests on the module path alone.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        Cy_XString module;
        if (!ResolveServiceUrl(AttributeOf(child, "module").c_str(), &module, nullptr) ||
            CompareStrNoCase(module, oldPath) != 0)
            continue;
        const Cy_XString typedefPath = m_typedefItem->GetFile()->GetFileFullPath();
        Cy_XString written;
        // A service URL is preferred. The relative path is tried only when the new place has none,
        // and the full path is written when that fails as well.
        if (!MakeServiceUrl(newPath, &written)) {
            Cy_XString target(newPath);
            if (CTiFile::GetRelativePath(typedefPath, target, written, 0) < 0)
                written = newPath;
        }
        // The document is changed first, then the design tools are told the same text, and the
        // type definition goes through the lock manager last, so that it carries the new module.
        SetAttributeText(child, "module", written);
        if (m_designTools)
            m_designTools->ModifyComponent(AttributeOf(child, "id").c_str(), written);
        // A result of zero or less is reported to the user, but the new module stays in the
        // document in memory and the method still returns 1.
        if (CQDFileLockManager::GetInstance()->UpdateLock(m_typedefItem, 0) <= 0)
            ReportSaveFailure(typedefPath, CQDFileLockManager::GetInstance()->LastSaveError());
        // Only the first component with the old path is changed.
        break;
    }
    return 1;
}

// Works out the module's real path, then opens it by item type: a script in a script view, a
// composite or user form component through its form item in the tree. Returns 0 when there is no
// object, no file or no such form.
int CBarProjectModel::OpenModuleFile(HTREEITEM item)
{
    CTiObject* object = item ? m_tree.GetItemData(item) : nullptr;
    if (!object)
        return 0;
    Cy_XString path;
    if (_xmlNode* element = object->GetNode()) {
        const std::string module = AttributeOf(element, "module");
        path = module.c_str();
        // The service form is tested first, since "::" marks a prefix to look up. A module such as
        // "./lib/a.js" is resolved against the type definition, and one in neither form is used as
        // written.
        if (module.find("::") != std::string::npos) {
            ResolveServiceUrl(module.c_str(), &path, nullptr);
        } else if (module.find(".\\") != std::string::npos || module.rfind("./", 0) == 0) {
            Cy_XString typedefPath;
            CTiFile::GetAbsolutePath(path, GetTypeDefinitionPath(typedefPath));
        }
    } else {
        // An object without an XML element has no "module" attribute to read, so its own file path
        // is used.
        ResolveServiceUrl(FilePathOf(object), &path, nullptr);
    }
    // Catches both a module that gave no path and one whose file is gone. The output line shows
    // the path as far as it was worked out.
    if (path.IsEmpty() || !CTiFile::IsExist(path)) {
        Cy_XString line;
        line.Format("%s is not exist : \"%s\"", "This file", path.GetString());
        AddOutputLine(0, 16633, line);
        return 0;
    }
    const int type = m_tree.GetItemType(item);
    if (type == kItemScriptComponent) {
        if (m_frame)
            m_frame->OpenScriptView(path, item);
    } else if (type == kItemCompositeComponent || type == kItemUserFormComponent) {
        Cy_XString prefix;
        // The form is opened as a tree item, not by path, so the service must be found by its
        // prefix and the form below it by file title. If either is missing the method returns 0
        // without a message.
        HTREEITEM service = GetServicePrefixOfFolder(path, &prefix) ? FindTopItemByText(prefix) : nullptr;
        const Cy_XString title = GetFileTitleFromPath(path, 0);
        HTREEITEM form = service ? FindFormByFileTitle(m_tree, service, title) : nullptr;
        if (!form)
            return 0;
        if (m_frame)
            m_frame->OpenFormItem(form);
    }
    return 1;
}

// Returns 1 on every route, also when nothing was opened, so the result does not tell whether a
// view came up.
int CBarProjectModel::OpenFileInProject(const char* path)
{
    if (!path || !*path)
        return 1;
    Cy_XString prefix;
    // A path in a listed service is settled here alone. If no direct child of the service has that
    // file, nothing opens and the question about a text editor is not asked.
    if (HTREEITEM service = GetServicePrefixOfFolder(path, &prefix) ? FindTopItemByText(prefix) : nullptr) {
        for (HTREEITEM child = m_tree.GetChildItem(service); child; child = m_tree.GetNextSiblingItem(child)) {
            if (CompareStrNoCase(FilePathOf(m_tree.GetItemData(child)), path) != 0)
                continue;
            if (!m_frame)
                break;
            // Forms and scripts are opened with their tree item, so the view is tied to it. Other
            // kinds need only the path.
            const int type = m_tree.GetItemType(child);
            if (type == kItemForm)
                m_frame->OpenFormItem(child);
            else if (type == kItemScript)
                m_frame->OpenScriptView(path, child);
            else
                m_frame->OpenFile(path);
            break;
        }
        return 1;
    }
    // Outside the services, project and application definition files go straight to the frame.
    // Other files need the user's Yes before they open as text.
    if (EndsWithNoCase(path, ".jprj") || EndsWithNoCase(path, ".jadl")) {
        if (m_frame)
            m_frame->OpenFile(path);
    } else if (MsgBox(CString(kOpenAsTextText), u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES && m_frame) {
        m_frame->OpenTextView(path, "txt");
    }
    return 1;
}

// Finds the file item that holds the selected item's source and hands on the item's text as what
// to look for. A type not listed leaves file null, and nothing happens.
void CBarProjectModel::OnGoToItemSource()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return;
    HTREEITEM file = nullptr;
    bool script = false;
    switch (m_tree.GetItemType(item)) {
    case kItemComponentFile:
    case kItemScriptComponent:
    case kItemCompositeComponent:
    case kItemUserFormComponent:
    case kItemUpdate:
        file = m_tree.GetParentItem(item, kItemTypeDefinition);
        break;
    case kItemDataset:
        // A dataset may belong to a form or to the global variables. The form is tried first.
        file = m_tree.GetParentItem(item, kItemForm);
        if (!file)
            file = m_tree.GetParentItem(item, kItemGlobals);
        break;
    case kItemComponent:
        file = m_tree.GetParentItem(item, kItemForm);
        break;
    case kItemFunction:
        // A function's own script file comes first. Failing that, one under a form script folder
        // belongs to the form, or to the application when there is no form above it.
        file = m_tree.GetParentItem(item, kItemScript);
        if (!file && m_tree.GetParentItem(item, kItemFormScriptFolder)) {
            file = m_tree.GetParentItem(item, kItemForm);
            // Set only for a form, whose file the frame must open with the script flag. For an
            // application or a script file it stays false.
            script = file != nullptr;
            if (!file)
                file = m_tree.GetParentItem(item, kItemApplication);
        }
        break;
    default:
        break;
    }
    if (file)
        GoToItemSource(file, m_tree.GetItemText(item), script);
}

// Does nothing without a file path, a frame or one of the five listed file types. A null item gets
// type -1, which is not among them, and a null text is passed on as an empty one.
void CBarProjectModel::GoToItemSource(HTREEITEM fileItem, const char* text, bool script)
{
    const Cy_XString path = FilePathOf(fileItem ? m_tree.GetItemData(fileItem) : nullptr);
    const int type = fileItem ? m_tree.GetItemType(fileItem) : -1;
    const bool known = type == kItemTypeDefinition || type == kItemGlobals || type == kItemApplication ||
                       type == kItemForm || type == kItemScript;
    if (!path.IsEmpty() && known && m_frame)
        m_frame->GoToSource(path, type, text ? text : "", script);
}

} // namespace lumide::project

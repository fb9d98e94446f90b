// The frame's ports answered by the project pane's model (PaneProjectPort.h).
#include "lumide/assembly/PaneProjectPort.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/LayoutListAssembly.h"
#include "lumide/assembly/NewItemsAssembly.h"
#include "lumide/assembly/ShellDialogsAssembly.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumide/project/model/load/FormSize.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <strings.h>

namespace lumide {

namespace {

CString Wide(const Cy_XString& utf8)
{
    return CString::FromUtf8(utf8.GetString());
}

// An item's file path, "" for an item that is no file item with a file.
Cy_XString FilePathOf(const CTiFileItem* file)
{
    return file != nullptr && file->GetFile() != nullptr ? file->GetFile()->GetFileFullPath() : Cy_XString();
}

// Null at whichever step is missing: no item, a document not read yet, or one without a tree.
// Callers get a node inside the item's own document, so it is not theirs to free.
_xmlNode* RootOf(const CTiFileItem* item)
{
    Cy_XmlDoc* document = item != nullptr ? item->GetDocument() : nullptr;
    return document != nullptr && document->GetDocument() != nullptr ? xmlDocGetRootElement(document->GetDocument())
                                                                     : nullptr;
}

// The length test comes first because the subtraction is unsigned and would wrap for a text
// shorter than the tail. For "app.JADL" and ".jadl" the sizes are 8 and 5, so the comparison
// starts at offset 3 and matches.
bool EndsWithNoCase(const std::string& text, const char* tail)
{
    const size_t length = std::strlen(tail);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, tail) == 0;
}

// Null for a null handle and also for an item whose object is not a file, such as a plain folder,
// so callers can pass any handle and test only the result.
CTiFileItem* FileItemOf(const CBarProject::CBarProjectModel& model, HTREEITEM item)
{
    return item != nullptr ? dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)) : nullptr;
}

// Every item below (and with) `from`, depth first, until visit answers true.
template <typename Visit>
HTREEITEM FindItem(const project::CQDFilterTreeModel& tree, HTREEITEM from, const Visit& visit)
{
    // The loop also runs over the later siblings of the starting item, which is what lets the
    // recursion pass just the first child. An item is tested before its children, so a match
    // higher in a branch wins over one below it.
    for (HTREEITEM at = from; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        if (visit(at))
            return at;
        if (HTREEITEM below = FindItem(tree, tree.GetChildItem(at), visit))
            return below;
    }
    return nullptr;
}

}  // namespace

// ---- the shell's project port ----

BOOL PaneProjectPort::OpenProject(const CString& path)
{
    const std::string file = path.ToUtf8();
    // An application definition, whatever the case of its extension, takes the pane's other way
    // in. Either way success needs both the answer 1 and a project item in the model afterwards.
    if (EndsWithNoCase(file, ".jadl"))
        return m_pane.OpenAdlAsProject(file.c_str()) == 1 && IsProjectOpen();
    return m_pane.OpenProject(file.c_str()) == 1 && IsProjectOpen();
}

BOOL PaneProjectPort::IsProjectOpen() const
{
    return m_pane.GetModel().GetProjectItem() != nullptr;
}

// A file opened without a project has its view too: it is asked about
// with or without a project.
int PaneProjectPort::SaveModified()
{
    return m_pane.SaveModified(true, false, true, 0);
}

bool PaneProjectPort::AskSaveAll(const std::vector<std::string>& paths)
{
    return m_pane.GetModel().AskSaveAll(paths);
}

void PaneProjectPort::CloseProject()
{
    m_pane.CloseProject(false);
}

CString PaneProjectPort::GetProjectPath() const
{
    return Wide(FilePathOf(m_pane.GetModel().GetProjectItem()));
}

bool PaneProjectPort::TreeHasFocus() const
{
    // The pane has a full tree and a filtered one, and either may hold the focus. The null test
    // matters because a tree without a window has a null handle too, and would otherwise match
    // when nothing has the focus.
    const HWND focus = ::GetFocus();
    CQDFilterTree& tree = m_pane.GetTree();
    return focus != nullptr && (focus == tree.GetSafeHwnd() || focus == tree.GetFilteredTree().GetSafeHwnd());
}

// The node belongs to the project item's document, so it is good only while that document stays
// loaded. Null when no project is open or the project has no such element.
_xmlNode* PaneProjectPort::GetComponentInfoGroup() const
{
    _xmlNode* root = RootOf(m_pane.GetModel().GetProjectItem());
    return root != nullptr ? project::FirstChildNamed(root, "ComponentInfoGroup") : nullptr;
}

void PaneProjectPort::SaveSelectedItem()
{
    if (HTREEITEM selected = m_pane.GetTree().GetSelectedItem())
        m_pane.SaveItem(selected);
}

// The order is fixed: the project, then applications and globals directly under the root, then the
// forms one level further down. Each entry carries its type and path, and SaveItem uses that pair
// to find the tree item again.
std::vector<ShellProjectPort::SaveAllItem> PaneProjectPort::GetSaveAllItems() const
{
    std::vector<SaveAllItem> items;
    const auto& model = m_pane.GetModel();
    const auto& tree = model.GetTree();
    // Items without a file path are left out. That test also guards the call on file, because
    // FilePathOf answers an empty path for a null item.
    const auto add = [&items](int type, const CTiFileItem* file) {
        const Cy_XString path = FilePathOf(file);
        if (!path.IsEmpty())
            items.push_back({type, Wide(path), file->IsModified() != 0});
    };
    const HTREEITEM root = tree.GetRootItem();
    if (root == nullptr)
        return items;
    add(project::kItemProject, model.GetProjectItem());
    for (HTREEITEM child = tree.GetChildItem(root); child != nullptr; child = tree.GetNextSiblingItem(child)) {
        const int type = tree.GetItemType(child);
        if (type == project::kItemApplication || type == project::kItemGlobals)
            add(type, FileItemOf(model, child));
    }
    // A second pass keeps the forms after all applications and globals, wherever their group
    // stands. With the children "Base" (holding form1) and then the application, the list is
    // project, application, form1. Forms nested deeper than one group are not reached.
    for (HTREEITEM group = tree.GetChildItem(root); group != nullptr; group = tree.GetNextSiblingItem(group))
        for (HTREEITEM form = tree.GetChildItem(group); form != nullptr; form = tree.GetNextSiblingItem(form))
            if (tree.GetItemType(form) == project::kItemForm)
                add(project::kItemForm, FileItemOf(model, form));
    return items;
}

// The list entry holds no tree handle, so the item is looked up afresh and may be gone by now,
// which answers false. The type is compared along with the path.
bool PaneProjectPort::SaveItem(const SaveAllItem& item)
{
    const std::string path = item.path.ToUtf8();
    const auto& tree = m_pane.GetModel().GetTree();
    HTREEITEM found = FindItem(tree, tree.GetRootItem(), [&](HTREEITEM at) {
        return tree.GetItemType(at) == item.type &&
               std::string(FilePathOf(FileItemOf(m_pane.GetModel(), at)).GetString()) == path;
    });
    CTiFileItem* file = FileItemOf(m_pane.GetModel(), found);
    if (file == nullptr)
        return false;
    m_pane.SaveItem(found);
    // The save call's own result is not used here. The item counts as saved when its modified flag
    // is clear afterwards, so one that was unmodified to begin with also answers true.
    return file->IsModified() == 0;
}

CString PaneProjectPort::GetActiveApplicationPath() const
{
    return Wide(FilePathOf(m_pane.GetModel().GetActiveAdlItem()));
}

_xmlNode* PaneProjectPort::GetActiveApplicationElement() const
{
    _xmlNode* root = RootOf(m_pane.GetModel().GetActiveAdlItem());
    return root != nullptr ? project::FirstChildNamed(root, "Application") : nullptr;
}

CBasicCompList* PaneProjectPort::GetComponentList() const
{
    // The list is part of the model and exists without a project as well, so the open project is
    // tested explicitly. The pointer stays the model's.
    return IsProjectOpen() ? &m_pane.GetModel().GetComponentList() : nullptr;
}

_xmlNode* PaneProjectPort::GetProjectRootElement() const
{
    return RootOf(m_pane.GetModel().GetProjectItem());
}

Cy_ApplicationObject* PaneProjectPort::GetActiveApplicationObject() const
{
    // Null both when no application is active and when its object is not an application object,
    // since the cast checks the type.
    const CTiADLItem* adl = m_pane.GetModel().GetActiveAdlItem();
    return adl != nullptr ? dynamic_cast<Cy_ApplicationObject*>(adl->GetObject()) : nullptr;
}

Cy_PlatformGlobal* PaneProjectPort::GetDesignPlatformGlobal()
{
    project::DesignGlobalTools* tools = m_pane.GetModel().GetDesignTools();
    return tools != nullptr ? tools->GetPlatformGlobal(nullptr, true) : nullptr;
}

void PaneProjectPort::ReloadThemeItems()
{
    auto& model = m_pane.GetModel();
    // The theme has to be loaded before the styles are applied again. In the other order they
    // would be applied from the theme held until then.
    model.LoadActiveTheme();
    model.ReapplyApplicationStyles();
}

// ---- the open port's project-tree half ----

HTREEITEM PaneOpenPort::FindProjectTreeItemByPath(const Cy_XString& path, int type)
{
    // A type of -1 accepts items of every type. Paths are compared without regard to case, and an
    // item with an empty path is passed over, so an empty search path cannot land on a folder. The
    // first match in depth-first order is the answer.
    const auto& tree = m_pane.GetModel().GetTree();
    return FindItem(tree, tree.GetRootItem(), [&](HTREEITEM at) {
        if (type != -1 && tree.GetItemType(at) != type)
            return false;
        const Cy_XString own = FilePathOf(FileItemOf(m_pane.GetModel(), at));
        return !own.IsEmpty() && strcasecmp(own.GetString(), path.GetString()) == 0;
    });
}

int PaneOpenPort::GetItemType(HTREEITEM item)
{
    return item != nullptr ? m_pane.GetModel().GetTree().GetItemType(item) : -1;
}

CTiFileItem* PaneOpenPort::GetItemFile(HTREEITEM item)
{
    return FileItemOf(m_pane.GetModel(), item);
}

void PaneOpenPort::RunLayoutSet(HTREEITEM item)
{
    // The cast limits this to form items; for others, and for a null handle, nothing opens.
    if (auto* form = dynamic_cast<CTiFDLItem*>(GetItemFile(item)))
        (void)RunLayoutList(formview::LinkedFormDesignView(form), form);
}

bool PaneOpenPort::RunImportDialog(const Cy_XString& path, const Cy_XString& name, int index,
                                   ImportChoice* choice)
{
    // The namespace has to be written out: the plain name would find this method itself and
    // recurse without end.
    return lumide::RunImportDialog(path, name, index, choice);
}

// The group must name an existing top item, or nothing is added. The name argument is not used, as
// the title comes from the path. The document is freed only when the item has been made; a null
// answer leaves it untouched.
HTREEITEM PaneOpenPort::InsertFormItem(const Cy_XString& group, const Cy_XString&, const Cy_XString& path,
                                       _xmlDoc* document)
{
    project::CBarProjectModel& model = m_pane.GetModel();
    HTREEITEM service = model.FindTopItemByText(group.GetString());
    if (service == nullptr)
        return nullptr;
    const std::string file = path.GetString();
    const size_t slash = file.find_last_of('/');
    // The title is the file name without its last extension: "/p/Base/form1.xfdl" gives "form1"
    // and "a.b.xfdl" gives "a.b". A dot in first place is kept, so that such a name does not
    // become empty.
    std::string title = slash == std::string::npos ? file : file.substr(slash + 1);
    if (const size_t dot = title.find_last_of('.'); dot != std::string::npos && dot > 0)
        title.erase(dot);
    HTREEITEM item = model.AddFileItem(title.c_str(), nullptr, project::kItemForm, service);
    if (item == nullptr)
        return nullptr;
    // The file is attached before the load, because the form is read through the item's file. The
    // load's result is dropped, so the item stays in the tree even when its form could not be
    // read.
    model.AttachFile(item, path.GetString());
    (void)model.LoadFormItem(item, true, false, true);
    // Sorting comes after the insertion so that the new form lands in its place among its
    // siblings. The handle in item is then used to select it.
    model.GetTree().SortChildren(service);
    model.GetTree().SelectItem(item);
    model.GetTree().ExpandItem(service, TRUE);
    xmlFreeDoc(document);
    return item;
}

bool PaneOpenPort::RunNewFiles(int kind, Cy_XString* path, HTREEITEM* item)
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && RunNewFilesDialog(*frame, kind, path, item);
}

void PaneOpenPort::AddToSourceControl(const Cy_XString& path)
{
    NotifySourceControlNew("", path.GetString());
}

bool PaneOpenPort::PrepareFormItem(HTREEITEM item)
{
    auto* form = dynamic_cast<CTiFDLItem*>(GetItemFile(item));
    if (form == nullptr)
        return false;
    // A form that already has its document is not loaded again, which leaves the document in
    // memory, and whatever was built on it, as it is.
    if (form->GetDocument() != nullptr)
        return true;
    // Loaded as the project pane loads its forms: a file that does not
    // parse is named in the output with the parser's line, and then opens
    // as text.
    return m_pane.GetModel().LoadFormItem(item, false, false, false) != 0 && form->GetDocument() != nullptr;
}

bool PaneOpenPort::PrepareSourceEdit(CTiFileItem* file)
{
    // Each part is tested before the next is used. A document that was made but has no root node
    // is not enough, and neither is one whose item has no file.
    return file != nullptr && file->GetDocument() != nullptr && file->GetDocument()->GetRootNode() != nullptr &&
           file->GetFile() != nullptr;
}

// A form definition: an FDL root (any case) holding a Form element.
bool PaneOpenPort::CheckFormVersion(const Cy_XString& path)
{
    // The file is read apart from the tree's own document. The parser may not fetch anything over
    // the network and reports no errors, so a missing or malformed file simply gives a null
    // document and the answer false.
    xmlDocPtr document = xmlReadFile(path.GetString(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr root = document != nullptr ? xmlDocGetRootElement(document) : nullptr;
    bool form = false;
    // Only direct children of the root count, and the loop stops at the first Form. A Form nested
    // deeper does not make the file a form definition.
    if (root != nullptr && xmlStrcasecmp(root->name, BAD_CAST "FDL") == 0)
        for (xmlNodePtr child = root->children; child != nullptr && !form; child = child->next)
            form = child->type == XML_ELEMENT_NODE && xmlStrcasecmp(child->name, BAD_CAST "Form") == 0;
    // The null document of a failed read may be passed here, since xmlFreeDoc ignores null.
    xmlFreeDoc(document);
    return form;
}

long PaneOpenPort::CountFormComponents(const Cy_XString& path, long stopAfter)
{
    const char* text = path.GetString();
    return text != nullptr ? project::CountFormComponents(text, stopAfter) : 0;
}

bool PaneOpenPort::ResolveServiceUrl(const Cy_XString& url, Cy_XString* resolved, Cy_XString* prefix)
{
    Cy_XString out;
    // Both outputs are written only after the model has answered 1, so a failed call leaves the
    // caller's strings as they were. Either pointer may be null when that part is not wanted.
    if (m_pane.GetModel().ResolveServiceUrl(url.GetString(), &out, nullptr) != 1)
        return false;
    if (resolved != nullptr)
        *resolved = out;
    if (prefix != nullptr) {
        const std::string text = url.GetString() != nullptr ? url.GetString() : "";
        // The prefix is cut from the address as given, not from the resolved path.
        // "Base::main.xfdl" gives "Base"; an address without "::" gives an empty prefix.
        const size_t at = text.find("::");
        *prefix = Cy_XString(at != std::string::npos ? text.substr(0, at).c_str() : "");
    }
    return true;
}

Cy_XString PaneOpenPort::GetItemPath(HTREEITEM item)
{
    return FilePathOf(GetItemFile(item));
}

HTREEITEM PaneOpenPort::GetParentItem(HTREEITEM item)
{
    return item != nullptr ? m_pane.GetModel().GetTree().GetParentItem(item) : nullptr;
}

HTREEITEM PaneOpenPort::GetFileItemTreeItem(CTiFileItem* file)
{
    return file != nullptr ? file->GetTreeItem() : nullptr;
}

HTREEITEM PaneOpenPort::GetObjectItem(CTiObject* object)
{
    // A tree object hands out its handle in another type than HTREEITEM, hence the cast. Null
    // stands for no object, and equally for an object whose handle is null.
    return object != nullptr ? reinterpret_cast<HTREEITEM>(object->GetTreeItem()) : nullptr;
}

HTREEITEM PaneOpenPort::GetSelectedItem()
{
    return m_pane.GetTree().GetSelectedItem();
}

Cy_XString PaneOpenPort::GetProjectFolder()
{
    Cy_XString folder;
    return m_pane.GetModel().GetProjectFolder(folder, false);
}

Cy_XString PaneOpenPort::GetTypeDefinitionPath()
{
    Cy_XString path;
    return m_pane.GetModel().GetTypeDefinitionPath(path);
}

Cy_XString PaneOpenPort::GetGlobalVariablesPath()
{
    Cy_XString path;
    return m_pane.GetModel().GetGlobalVariablesPath(path);
}

}  // namespace lumide

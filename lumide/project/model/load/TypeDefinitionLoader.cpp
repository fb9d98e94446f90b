// The type definition in the project tree: the item "TypeDefinition" (1)
// with the folder "Components" (4), one item a component (6 script, 7
// composite, 8 user form, 5 any other type), and the folder "Update" (9)
// with one item (10) an update entry. Loading the components refills the
// component list the toolbox is built from. A user component added from
// the IDE is written into the file at once and shown in tree and toolbox.
#include "lumide/project/model/load/ProjectLoaders.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace {

constexpr uint32_t kTypedefOpenFlags = 111;
constexpr int kCompositeImage = 56;
constexpr int kComponentImage = 18;

// Replaces the file with the text, keeping its own encoding mark: one read
// without the UTF-8 mark is written without it (the new project's type
// definition is), any other with it.
int ReplaceKeepingMark(const Cy_XString& path, const Cy_XString& text)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    char head[3] = {};
    // Unmarked means that the file opened and does not begin with the three mark bytes. A file
    // shorter than three bytes fails the read and counts as unmarked too. One that cannot be
    // opened counts as marked.
    const bool unmarked = in.is_open() && !(in.read(head, 3) && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0);
    if (!unmarked)
        return CTiFile::ReplaceFile(path, text);
    // The overload with pointer and length is the one that adds no mark. The Cy_XString overload
    // above puts it before the text.
    return CTiFile::ReplaceFile(path.GetString(), text.GetString(), size_t(text.GetLength()));
}

// The comparison ignores case, so "script" and "Script" give the same item type. An unknown or
// empty type still gets an item, as a plain component file.
int ComponentItemType(const char* type)
{
    if (CompareStrNoCase(type, "Script") == 0)
        return kItemScriptComponent;
    if (CompareStrNoCase(type, "Composite") == 0)
        return kItemCompositeComponent;
    if (CompareStrNoCase(type, "UserForm") == 0)
        return kItemUserFormComponent;
    return kItemComponentFile;
}

} // namespace

// Loads the type definition below the parent item. Returns 0 when the file cannot be used and 1
// once it is open, even if it has no Components or Update element.
int ProjectLoaders::LoadTypeDefinition(const char* path, HTREEITEM parent)
{
    if (!path || !*path || !parent)
        return 0;
    Cy_XString status;
    status.Format("Loading project file \"%s\" ...", path);
    if (m_model.m_frame)
        m_model.m_frame->SetStatusText(status);
    Cy_XString fullPath(path);
    Cy_XString folder;
    // A relative path is taken from the project folder; the steps below work with the absolute
    // one.
    CTiFile::GetAbsolutePath(fullPath, m_model.GetProjectFolder(folder, true));
    // The upgrade has to run before Open, so that the item opens the file in its converted form.
    if (!UpgradeTypeDefinitionFile(fullPath)) {
        // A refused conversion told why itself.
        if (!ProjectDocument(fullPath).IsRead())
            ReportUnusableFile("TypeDefinition", fullPath, "TypeDefinition");
        return 0;
    }
    HTREEITEM item = m_tree.InsertItem("TypeDefinition", kItemTypeDefinition, nullptr, 0, parent, TVI_LAST);
    auto* typedefItem = item ? dynamic_cast<CTiTypedefItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!typedefItem)
        return 0;
    // Set before Open, so it stays set when Open fails. AddTypedefComponent therefore tests file
    // and document as well as this pointer.
    m_model.m_typedefItem = typedefItem;
    if (!typedefItem->Open(fullPath, kTypedefOpenFlags)) {
        ReportUnusableFile("TypeDefinition", fullPath, "TypeDefinition");
        return 0;
    }
    // FirstChildNamed gives null for a missing section, and both loaders return at once on null,
    // so either section may be absent.
    if (_xmlNode* root = typedefItem->GetNode()) {
        LoadTypedefComponents(FirstChildNamed(root, "Components"), item);
        LoadTypedefUpdates(FirstChildNamed(root, "Update"), item);
    }
    return 1;
}

// Each element goes into the component list first, and the list entry then supplies the id and
// type of the tree item. Tree and toolbox thus work from the same values.
int ProjectLoaders::LoadTypedefComponents(_xmlNode* components, HTREEITEM typedefItem)
{
    if (!components || !typedefItem)
        return 0;
    HTREEITEM folder = m_model.FindOrAddChildFolder(typedefItem, kItemComponentFolder, "Components", nullptr);
    // Emptied before the refill, otherwise loading a second time would list the components twice.
    m_components.ClearComponent();
    for (_xmlNode* child = components->children; child; child = child->next) {
        // libxml2 keeps the white space and comments between elements as nodes of their own; these
        // are no components.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        _xmlNode* information = m_model.m_frame
            ? m_model.m_frame->FindComponentInfo(AttributeOf(child, "id").c_str()) : nullptr;
        int index = m_components.AddComponent(child, information, 0);
        // A component the list does not take gets no tree item either.
        if (index < 0)
            continue;
        const _BASIC_COMP_INFO_* entry = m_components.Items(index);
        m_model.AddFileItem(entry->id, child, ComponentItemType(entry->type), folder);
    }
    return 1;
}

// Update entries live in the tree alone, with no list beside it. Each is shown by its
// "systemtype", so two entries of the same type give two items with equal text.
int ProjectLoaders::LoadTypedefUpdates(_xmlNode* updates, HTREEITEM typedefItem)
{
    if (!updates || !typedefItem)
        return 0;
    HTREEITEM folder = m_model.FindOrAddChildFolder(typedefItem, kItemUpdateFolder, "Update", nullptr);
    for (_xmlNode* child = updates->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            m_model.AddFileItem(AttributeOf(child, "systemtype").c_str(), child, kItemUpdate, folder);
    }
    return 1;
}

// Works in a fixed order: the element in the document, the file, the tree, the design tools, the
// view, the toolbox. A failed write takes the element back. A 0 from a later step does not: by
// then the component is in the file.
int ProjectLoaders::AddTypedefComponent(const char* id, const char* modulePath, const char* type)
{
    _xmlNode* components = m_model.m_typedefItem
        ? FirstChildNamed(m_model.m_typedefItem->GetNode(), "Components") : nullptr;
    // A null type definition item leaves components null, so the first test also protects the two
    // calls after it.
    if (!components || !m_model.m_typedefItem->GetFile() || !m_model.m_typedefItem->GetDocument())
        return 0;
    const Cy_XString typedefPath = m_model.m_typedefItem->GetFile()->GetFileFullPath();
    Cy_XString module;
    // The module is written in the first form that works: a service URL, then a path relative to
    // the type definition file, then the path as given. Without a module path the attribute
    // becomes empty.
    if (modulePath && *modulePath && !m_model.MakeServiceUrl(modulePath, &module)) {
        Cy_XString target(modulePath);
        if (CTiFile::GetRelativePath(typedefPath, target, module, 0) < 0)
            module = modulePath;
    }

    _xmlNode* element = xmlNewChild(components, nullptr, reinterpret_cast<const xmlChar*>("Component"), nullptr);
    SetAttributeText(element, "id", id);
    SetAttributeText(element, "type", type);
    SetAttributeText(element, "classname", id);
    SetAttributeText(element, "module", module);
    SetAttributeText(element, "version", "1000");
    Cy_XString text;
    SaveDOM(m_model.m_typedefItem->GetDocument(), text);
    // Replaced whole: a failed write must not leave the file cut short.
    if (ReplaceKeepingMark(typedefPath, text) != 0) {
        ReportSaveFailure(typedefPath, errno);
        // Unlinking must come first: xmlFreeNode does not detach the node, and Components would
        // keep pointing at freed memory. Afterwards the document again holds what it held before
        // the call.
        xmlUnlinkNode(element);
        xmlFreeNode(element);
        return 0;
    }

    HTREEITEM typedefTree = m_model.m_typedefItem->GetTreeItem();
    HTREEITEM folder = nullptr;
    // Takes the existing folder and stops at the first match. LoadTypedefComponents makes it when
    // the file has a Components element.
    for (HTREEITEM child = m_tree.GetChildItem(typedefTree); child && !folder; child = m_tree.GetNextSiblingItem(child))
        folder = m_tree.GetItemType(child) == kItemComponentFolder ? child : nullptr;
    if (!folder)
        return 0;
    // This choice also decides which view opens below: a script component goes to OpenScriptView
    // with its path, a composite to OpenFormItem with its tree item.
    const int itemType = CompareStrNoCase(type, "Composite") == 0 ? kItemCompositeComponent : kItemScriptComponent;
    // The element given to the item still belongs to the type definition's document, so it must
    // not be freed from here on.
    HTREEITEM item = m_tree.InsertItem(id, itemType, element, 0, folder, TVI_LAST);
    m_model.AttachFile(item, modulePath ? modulePath : "");
    m_tree.ExpandItem(typedefTree, TRUE);
    m_tree.ExpandItem(folder, TRUE);
    // The value -1 means failure and ends the call before a view opens. Without design tools the
    // step is passed over.
    if (m_model.m_designTools && m_model.m_designTools->AddComponent(element) == -1)
        return 0;
    bool opened = false;
    if (m_model.m_frame)
        opened = itemType == kItemScriptComponent
            ? m_model.m_frame->OpenScriptView(modulePath, item) : m_model.m_frame->OpenFormItem(item);
    // Without a frame nothing can be opened, so the toolbox is not reached in that case either.
    if (!opened)
        return 0;
    return AddComponentToToolbox(id, id, type);
}

// Builds a small element with just id, class name and type, because the component list takes its
// entries from XML nodes. Returns 0 when no entry came of it.
int ProjectLoaders::AddComponentToToolbox(const char* id, const char* className, const char* type)
{
    _xmlNode* entryNode = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Component"));
    if (!entryNode)
        return 0;
    SetAttributeText(entryNode, "id", id);
    SetAttributeText(entryNode, "classname", className);
    SetAttributeText(entryNode, "type", type);
    int index = m_components.AddComponent(entryNode, nullptr, 0);
    // The node was never linked into a document, so no document would free it.
    xmlFreeNode(entryNode);
    _BASIC_COMP_INFO_* entry = m_components.Items(index);
    if (!entry)
        return 0;
    int image = m_model.m_frame ? m_model.m_frame->GetToolboxImage(*entry) : -1;
    // A negative image means that the frame has none or that there is no frame. "Composite" then
    // gets image 56 and another type, such as "Script", image 18.
    if (image < 0)
        image = CompareStr(type, "Composite") == 0 ? kCompositeImage : kComponentImage;
    entry->imageIndex = entry->imageIndex2 = image;
    // Rebuilt last, so that the toolbox finds the new entry with its images already set.
    if (m_model.m_frame)
        m_model.m_frame->RebuildToolbox();
    return 1;
}

// Clears the component list and the class rows together, so neither outlasts the other.
void ProjectLoaders::ForgetComponents()
{
    m_components.ClearComponent();
    m_classRows.clear();
}

} // namespace lumide::project

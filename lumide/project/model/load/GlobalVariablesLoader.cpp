// The global variables in the project tree: the item "GlobalVariables"
// (11) with a folder for each kind the file holds, made on first need:
// "Datasets" (12) of datasets (13), "Variables" (15) of variables (16),
// "Images" (17) of images (18) and "Objects" (19) of every other element
// (20), each in file order. Images are loaded on their own, as the
// project's opening and refresh reload them after the rest. Datasets and
// variables get their engine objects once there is an engine: at once
// when the tree is loaded again, after the engine is made on an open.
// Objects of other classes stay without (the pane's engine may not know
// their classes, and would report each as missing).
#include "lumide/project/model/load/ProjectLoaders.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/paths/FileUrls.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/names/UniqueNames.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiNames.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace lumide::project {

namespace {

constexpr uint32_t kGlobalsOpenFlags = 111;
constexpr uint32_t kIdsNotFound = 16560;
// The two areas tell the undo record which list an added element belongs to: objects placed
// directly below the file's root, or images placed inside the image group.
constexpr int kAreaObjects = 9;
constexpr int kAreaImages = 7;
constexpr int kActionAdd = 1;

// Where an element goes in the tree: the type and text of its folder, and the type its own item
// gets.
struct Category {
    int folderType;
    const char* folderText;
    int itemType;
};

// The dataset test comes first and the last return takes whatever is left, so an element of an
// unknown class still gets a place, under "Objects".
Category CategoryOf(_xmlNode* element)
{
    if (IsDatasetElement(element))
        return {kItemDatasetFolder, "Datasets", kItemDataset};
    if (CompareStr(reinterpret_cast<const char*>(element->name), "Variable") == 0)
        return {kItemVariableFolder, "Variables", kItemVariable};
    return {kItemObjectFolder, "Objects", kItemObject};
}

// The type is tested before the name because the white space and comments between elements are
// sibling nodes too, and the callers walk over all of them.
bool IsNamed(_xmlNode* element, const char* name)
{
    return element->type == XML_ELEMENT_NODE && CompareStrNoCase(reinterpret_cast<const char*>(element->name), name) == 0;
}

// The ids of every object of the file, images included: the names a new
// object must not take. Read from the file, which holds them also before
// any engine object was made.
void CollectFileIds(_xmlNode* root, std::vector<Cy_XString>& names)
{
    for (_xmlNode* element = root->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE)
            continue;
        // The group is no object itself, so its children's ids are taken in place of its own. A
        // root holding a dataset "ds0" and an Images group with an image "logo" gives "ds0" and
        // "logo".
        if (IsNamed(element, "Images")) {
            for (_xmlNode* image = element->children; image; image = image->next) {
                if (image->type == XML_ELEMENT_NODE)
                    names.emplace_back(AttributeOf(image, "id").c_str());
            }
            continue;
        }
        names.emplace_back(AttributeOf(element, "id").c_str());
    }
}

} // namespace

// Returns 1 once the file is open and its tree is filled, and 0 when the path is empty or cannot
// be resolved, or the item cannot be made or opened. It does not load the images;
// ReloadGlobalImages does that afterwards.
int ProjectLoaders::LoadGlobalVariables(const char* path, HTREEITEM parent)
{
    if (!path || !*path)
        return 0;
    Cy_XString status;
    status.Format("Loading project file \"%s\" ...", path);
    if (m_model.m_frame)
        m_model.m_frame->SetStatusText(status);
    Cy_XString folder, fullPath;
    if (!m_model.ResolveServiceUrl(path, &fullPath, m_model.GetProjectFolder(folder, true)))
        return 0;
    // The item goes right behind the typedef item when both share this parent, otherwise to the
    // end.
    HTREEITEM after = TVI_LAST;
    if (m_model.m_typedefItem && m_model.m_typedefItem->GetTreeItem()
        && m_tree.GetParentItem(m_model.m_typedefItem->GetTreeItem()) == parent)
        after = m_model.m_typedefItem->GetTreeItem();
    HTREEITEM item = m_tree.InsertItem("GlobalVariables", kItemGlobals, nullptr, 0, parent, after);
    auto* globals = item ? dynamic_cast<CTiGlobalvarsItem*>(m_tree.GetItemData(item)) : nullptr;
    // On failure the half-made item leaves the tree again. After DeleteItem the globals pointer is
    // only tested, not followed, since the item's data may be gone with it.
    if (!globals || !globals->Open(fullPath, kGlobalsOpenFlags)) {
        if (item)
            m_tree.DeleteItem(item);
        if (globals)
            ReportUnusableFile("GlobalVariables", fullPath, "GlobalVariables");
        return 0;
    }
    // This must be set before the tree is filled: CreateGlobalItemObjects, called at the end of
    // that, finds the folders through m_globalvarsItem and would make nothing without it.
    m_model.m_globalvarsItem = globals;
    LoadGlobalVariablesTree(globals->GetNode(), item);
    return 1;
}

// Rebuilds everything below the item from the file's root node. It returns 1 even if no engine
// object could be made, as the items are there and CreateGlobalItemObjects can be called again
// later.
int ProjectLoaders::LoadGlobalVariablesTree(_xmlNode* root, HTREEITEM globalsItem)
{
    if (!root || !globalsItem)
        return 0;
    // Takes the first child anew each time, as a deleted item cannot be asked for its sibling.
    // This removes the "Images" folder as well, and the loop below skips that group, so the images
    // have to be loaded again after this call.
    while (HTREEITEM child = m_tree.GetChildItem(globalsItem))
        m_tree.DeleteItem(child);
    for (_xmlNode* element = root->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE || IsNamed(element, "Images"))
            continue;
        const Category category = CategoryOf(element);
        HTREEITEM folder = m_model.FindOrAddChildFolder(globalsItem, category.folderType, category.folderText, nullptr);
        m_model.AddFileItem(AttributeOf(element, "id").c_str(), element, category.itemType, folder);
    }
    (void)CreateGlobalItemObjects();
    return 1;
}

// The engine's "application" object, which becomes the parent of the objects made for global
// items. Gives null without an engine or when the property cannot be read, so callers need not
// test the engine first.
Cy_Object* ProjectLoaders::GlobalItemParent(Cy_PlatformGlobal* engine)
{
    Cy_Variant application;
    return engine && engine->GetProperty(Cy_XString("application"), application) >= 0
               ? application.Deref().ToObject()
               : nullptr;
}

// Walks the two levels below the globals item, folders and then their items, and returns how many
// objects this call made. It may run repeatedly: without an engine it does nothing, and later
// calls fill in only what is still lacking.
int ProjectLoaders::CreateGlobalItemObjects()
{
    HTREEITEM globals = m_model.m_globalvarsItem ? m_model.m_globalvarsItem->GetTreeItem() : nullptr;
    Cy_PlatformGlobal* engine = globals && m_model.m_designTools
        ? m_model.m_designTools->GetPlatformGlobal(nullptr, false) : nullptr;
    if (!engine)
        return 0;
    Cy_Object* parent = GlobalItemParent(engine);
    int made = 0;
    for (HTREEITEM folder = m_tree.GetChildItem(globals); folder; folder = m_tree.GetNextSiblingItem(folder)) {
        for (HTREEITEM item = m_tree.GetChildItem(folder); item; item = m_tree.GetNextSiblingItem(item)) {
            const int type = m_tree.GetItemType(item);
            CTiObject* project = m_tree.GetItemData(item);
            // Every kind the file's folders hold: datasets, variables and
            // the non-visual objects (the images have their own loader).
            const bool kind = type == kItemDataset || type == kItemVariable || type == kItemObject;
            // GetObject is asked before CreateItemObject so that an item holding an object keeps
            // it and is not counted.
            if (kind && project && !project->GetObject() && m_model.CreateItemObject(item, type, parent))
                ++made;
        }
    }
    return made;
}

// Adds an item for each Image element of the group. A missing picture file does not stop the load:
// its item stays in the tree, a line goes to the output, and the result is still 1.
int ProjectLoaders::LoadGlobalImages(_xmlNode* images, HTREEITEM globalsItem)
{
    if (!images || !globalsItem)
        return 0;
    HTREEITEM folder = m_model.FindOrAddChildFolder(globalsItem, kItemImageFolder, "Images", nullptr);
    Cy_XString base;
    // Fetched once for the whole group; the url of each image is resolved against it.
    m_model.GetProjectFolder(base, true);
    for (_xmlNode* element = images->children; element; element = element->next) {
        if (!IsNamed(element, "Image"))
            continue;
        const std::string id = AttributeOf(element, "id");
        HTREEITEM item = m_model.AddFileItem(id.c_str(), element, kItemImage, folder);
        auto* image = item ? dynamic_cast<CTiImageItem*>(m_tree.GetItemData(item)) : nullptr;
        if (!image)
            continue;
        // Images are made without a parent object, unlike the datasets, variables and objects.
        if (!image->GetObject())
            (void)m_model.CreateItemObject(item, kItemImage, nullptr);
        Cy_XString path;
        const bool resolved = m_model.ResolveServiceUrl(AttributeOf(element, "url").c_str(), &path, base) != 0;
        // An image already holding this path stays as it is.
        if (resolved && CTiFile::IsExist(path)) {
            image->SetImageFile(path);
            continue;
        }
        Cy_XString line;
        // The line names the image by id, not by path, as the path may be what failed to resolve:
        // Image file not found : "logo".
        line.Format("%s not found : \"%s\"", "Image file", id.c_str());
        AddOutputLine(0, kIdsNotFound, line);
    }
    return 1;
}

// Loads the first Images group found below the root. Returns 0 when no globals file is open or it
// has no such group.
int ProjectLoaders::ReloadGlobalImages()
{
    _xmlNode* root = m_model.m_globalvarsItem ? m_model.m_globalvarsItem->GetNode() : nullptr;
    // A root is found only through m_globalvarsItem, so inside the loop that pointer is not null.
    for (_xmlNode* element = root ? root->children : nullptr; element; element = element->next) {
        if (IsNamed(element, "Images"))
            return LoadGlobalImages(element, m_model.m_globalvarsItem->GetTreeItem());
    }
    return 0;
}

// Adds an object of the class to the globals file that the selected tree item lies under. The
// element comes first, since the tree item, the engine object and the undo record all refer to it.
// Returns null when there is no class name or no such file.
HTREEITEM ProjectLoaders::InsertGlobalObject(const char* className)
{
    if (!className || !*className)
        return nullptr;
    HTREEITEM globalsTree = m_tree.GetParentItem(m_tree.GetSelectedItem(), kItemGlobals);
    auto* globals = globalsTree ? dynamic_cast<CTiGlobalvarsItem*>(m_tree.GetItemData(globalsTree)) : nullptr;
    _xmlNode* root = globals ? globals->GetNode() : nullptr;
    if (!root)
        return nullptr;
    HTREEITEM folder = m_model.FindOrAddChildFolder(globalsTree, kItemObjectFolder, "Objects", nullptr);
    std::vector<Cy_XString> names;
    CollectFileIds(root, names);
    // For a class "Timer" the id is "Timer_" with a number that no id in the file has yet.
    const Cy_XString id = MakeUniqueNumberedName((std::string(className) + "_").c_str(), &names);
    // xmlNewChild appends the element behind the root's other children, which agrees with TVI_LAST
    // for the tree item: a later load in file order puts it in the same place. The document owns
    // the node.
    _xmlNode* element = xmlNewChild(root, nullptr, reinterpret_cast<const xmlChar*>(className), nullptr);
    xmlSetProp(element, reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>(id.GetString()));
    HTREEITEM item = m_tree.InsertItem(id, kItemObject, element, 0, folder, TVI_LAST);
    // Its engine object as the tree's load makes one; only an object the
    // engine could make joins the engine's context.
    if (DesignGlobalTools* tools = m_model.m_designTools)
        if (m_model.CreateItemObject(item, kItemObject, GlobalItemParent(tools->GetPlatformGlobal(nullptr, false))))
            tools->AddGlobalItem(element, className, id);
    // Recorded after the element is linked in, because its index among its siblings is part of the
    // record.
    if (CTiUndoItem* undo = globals->GetUndoItem()) {
        undo->Add(static_cast<__qd_act_area>(kAreaObjects), static_cast<__qd_action_basic>(kActionAdd),
                  m_tree.GetItemData(item), ElementIndexOf(element), nullptr, element, -1);
        globals->OnUndoPoint();
    }
    return item;
}

namespace {

// An image's id from its file: the file title, or "Image" numbered when
// the title is empty or holds characters no id may hold.
Cy_XString ImageIdOf(const std::string& path, const std::vector<Cy_XString>& names)
{
    Cy_XString title = GetFileTitleFromPath(path.c_str(), 0);
    const CString wide = XSTR_TO_CSTR(title.GetString() ? title.GetString() : "");
    if (title.IsEmpty() || HasSpecialCharsInString(wide, true) || HasDblByteCharsInString(wide))
        return MakeUniqueNumberedName("Image", &names);
    // A usable title is returned without a look at names, so it may already be taken;
    // AddGlobalImageFiles settles that. The numbered fallback above is unique already.
    return title;
}

} // namespace

// Tries the forms in turn: a service url, then a path relative to the project folder, and last the
// path as given, when no relative one can be formed.
Cy_XString ProjectLoaders::MakeImageUrl(const char* path) const
{
    Cy_XString url;
    if (m_model.MakeServiceUrl(path, &url))
        return url;
    Cy_XString folder, target(path), relative;
    m_model.GetProjectFolder(folder, true);
    if (CTiFile::GetRelativePath(folder, target, relative, 0) >= 0 && !relative.IsEmpty())
        return relative;
    return Cy_XString(path);
}

// Adds the files as images to the globals file that the selected tree item lies under and returns
// how many were added. The file needs a full path, as each added image locks the file by it.
int ProjectLoaders::AddGlobalImageFiles(const std::vector<std::string>& files)
{
    HTREEITEM globalsTree = m_tree.GetParentItem(m_tree.GetSelectedItem(), kItemGlobals);
    auto* globals = globalsTree ? dynamic_cast<CTiGlobalvarsItem*>(m_tree.GetItemData(globalsTree)) : nullptr;
    if (!globals || !globals->GetFile() || globals->GetFile()->GetFileFullPath().IsEmpty() || !globals->GetNode())
        return 0;
    _xmlNode* group = globals->GetImageGroupNode(1);
    if (!group)
        return 0;
    std::vector<Cy_XString> names;
    CollectFileIds(globals->GetNode(), names);
    Cy_XString base;
    m_model.GetProjectFolder(base, true);
    int added = 0;
    for (const std::string& path : files) {
        Cy_XString id = ImageIdOf(path, names);
        const Cy_XString url = MakeImageUrl(path.c_str());
        // Asked for inside the loop, so an empty list of files adds no folder to the tree.
        HTREEITEM folder = m_model.FindOrAddChildFolder(globalsTree, kItemImageFolder, "Images", nullptr);
        if (!folder)
            break;
        // With "logo" already taken, a second file titled "logo" becomes "logo_" with a free
        // number.
        for (const Cy_XString& name : names) {
            if (CompareStr(name, id) == 0) {
                id = MakeUniqueNumberedName((std::string(id.GetString()) + "_").c_str(), &names);
                break;
            }
        }
        // The file's ids were collected once before the loop, so each new id is added here;
        // otherwise two files of the same title in one call would get the same id.
        names.push_back(id);
        _xmlNode* element = globals->AddImageItemNode(id, url);
        if (!element)
            return added;
        HTREEITEM item = m_model.AddFileItem(id, element, kItemImage, folder);
        if (m_model.CreateItemObject(item, kItemImage, nullptr))
            if (auto* image = dynamic_cast<CTiImageItem*>(m_tree.GetItemData(item))) {
                Cy_XString imagePath;
                // The picture is set through the url just written to the element, not through the
                // given path, so it is found the same way as when the project is loaded.
                if (m_model.ResolveServiceUrl(url, &imagePath, base))
                    image->SetImageFile(imagePath);
            }
        if (CTiUndoItem* undo = globals->GetUndoItem())
            undo->Add(static_cast<__qd_act_area>(kAreaImages), static_cast<__qd_action_basic>(kActionAdd),
                      m_tree.GetItemData(item), ElementIndexOf(element), nullptr, element, -1);
        CQDFileLockManager::GetInstance()->Lock(globals->GetFile()->GetFileFullPath(), kLockOpLock);
        ++added;
    }
    // One undo point covers all images of the call, while InsertGlobalObject sets one for its
    // single object.
    if (added)
        globals->OnUndoPoint();
    return added;
}

} // namespace lumide::project

// The lookups of TreeLookups.h. Tree walks keep a stack of their own; XML
// read from files goes through the engine's safe parser with a size
// ceiling.
#include "lumide/project/model/lookup/TreeLookups.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lumide::project {

namespace {

// Never null, so the result can go straight into strcmp and the name comparisons below.
const char* NameOf(const _xmlNode* node)
{
    return node && node->name ? reinterpret_cast<const char*>(node->name) : "";
}

bool IsElement(const _xmlNode* node)
{
    return node && node->type == XML_ELEMENT_NODE;
}

// Null when the object is no file item or has no file yet; PathIs and FindTextInProjectForms test
// for that.
const char* FullPathOf(const CTiObject* object)
{
    auto* file = object ? dynamic_cast<const CTiFileItem*>(object) : nullptr;
    return file && file->GetFile() ? file->GetFile()->GetFileFullPath().GetString() : nullptr;
}

// Compares the spelling without case and does not normalise, so two different spellings of one
// file do not match.
bool PathIs(const CTiTreeCtrl& tree, HTREEITEM item, const char* path)
{
    const char* full = FullPathOf(tree.GetItemData(item));
    return full && CompareStrNoCase(full, path) == 0;
}

// A file of exactly the ceiling still fits. One whose size cannot be asked, such as a missing
// file, does not.
bool FitsCeiling(const char* path)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size <= kMaxProjectXmlBytes;
}

// The file's parsed document (null when unreadable, too big or not XML).
xmlDoc* ReadXmlFile(const char* path, Cy_Buffer& bytes)
{
    // An empty file is refused here as well as a failed read, unlike in ProjectDocument. The
    // returned document belongs to the caller, who frees it with xmlFreeDoc.
    if (!path || !*path || !FitsCeiling(path) || CTiFile::ReadFile(path, bytes) <= 0)
        return nullptr;
    return CyXmlReadMemory(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength(), path);
}

} // namespace

// Leads from a folder type to the type of the items in it, for example from 12 (Datasets) to 13
// (Dataset). A type without a row comes back unchanged, so a member type may be passed too.
int GetMemberItemType(int type)
{
    switch (type) {
    case 12: return 13;
    case 15: return 16;
    case 17: return 18;
    case 19: return 20;
    case 31: return 32;
    case 33: return 34;
    case 35: return 36;
    case 89: return 90;
    default: return type;  // 22 is its own member
    }
}

// The way back from GetMemberItemType, but not an exact inverse: the frame types 22 to 29 share
// the folder 22, and 36 and 37 share 35. From 37 the way to the folder and back ends at 36.
int GetFolderItemType(int type)
{
    if (type >= 22 && type <= 29)
        return 22;
    switch (type) {
    case 13: return 12;
    case 16: return 15;
    case 18: return 17;
    case 20: return 19;
    case 32: return 31;
    case 34: return 33;
    case 36:
    case 37: return 35;
    case 90: return 89;
    default: return type;
    }
}

// A folder and its members share one area, so 12 and 13 both give 6. The frame types 22 to 29 give
// 14, and 0 means that the type has no area.
int GetUndoAreaOfItemType(int type)
{
    if (type >= 22 && type <= 29)
        return 14;
    switch (type) {
    case 12: case 13: return 6;
    case 17: case 18: return 7;
    case 15: case 16: return 8;
    case 19: case 20: return 9;
    case 21: return 11;
    case 33: case 34: return 13;
    case 30: return 15;
    case 31: case 32: return 16;
    case 35: case 36: return 17;
    case 37: return 18;
    case 43: return 19;
    case 89: case 90: return 20;
    default: return 0;
    }
}

// Takes the areas GetUndoAreaOfItemType gives: type 24 has area 14 and so the name "MainFrame".
// Areas without a name here, 18 and 19 among them, give an empty string and not null.
const char* GetUndoAreaElementName(int area)
{
    switch (area) {
    case 6: return "Dataset";
    case 7: return "Image";
    case 8: return "Variable";
    case 9: return "Objects";
    case 10: return "ADL";
    case 11: return "Application";
    case 13: return "Style";
    case 14: return "MainFrame";
    case 15: return "ApplicationMenu";
    case 16: return "Widget";
    case 17: return "Tray";
    case 20: return "ScreenInfo";
    default: return "";
    }
}

// Unlike the undo areas, folder and member have names of their own here: 17 is "Images" and 18
// "Image". The pointers are to literals, so callers may keep them.
const char* GetItemTypeElementName(int type)
{
    struct Row {
        int type;
        const char* name;
    };
    static constexpr Row kRows[] = {
        {11, "Source"},        {12, "Datasets"},     {13, "Dataset"},      {15, "Variables"},   {16, "Variable"},
        {17, "Images"},        {18, "Image"},        {19, "Objects"},      {22, "MainFrame"},   {23, "FrameSet"},
        {24, "VFrameSet"},     {25, "HFrameSet"},    {26, "TileFrameSet"}, {27, "ChildFrame"},  {28, "TabFrame"},
        {29, "TabFramePage"},  {30, "ApplicationMenu"}, {31, "Widgets"},   {32, "Widget"},      {33, "Styles"},
        {34, "Style"},         {35, "Trays"},        {36, "Tray"},         {43, "Script"},      {89, "ScreenInfo"},
        {90, "Screen"},
    };
    // A type without a row, such as 20, runs through the table and gives the empty string.
    for (const Row& row : kRows)
        if (row.type == type)
            return row.name;
    return "";
}

bool IsServiceFileDragItem(const CTiObject* object)
{
    if (!object || !object->GetTreeCtrl() || !object->GetTreeItem())
        return false;
    const CTiTreeCtrl& tree = *object->GetTreeCtrl();
    HTREEITEM item = object->GetTreeItem();
    // An item at the top level has no parent and cannot lie in a service.
    if (!tree.GetParentItem(item))
        return false;
    int type = tree.GetItemType(item);
    // The item must be of type 13 or 14 and also have an item of type 3 above it; the type alone
    // is not enough.
    return (type == 13 || type == 14) && tree.GetParentItem(item, 3);
}

// An object that is not in a tree yet lies under nothing, so it gives false rather than an error.
bool IsUnderItemType(const CTiObject* object, int type)
{
    if (!object || !object->GetTreeCtrl() || !object->GetTreeItem())
        return false;
    return object->GetTreeCtrl()->GetParentItem(object->GetTreeItem(), type) != nullptr;
}

// The type decides where and how the path is compared. Type 2 is found among the project's
// children by its text, 21 among them by its file path, and 38 and 47 one level deeper, inside the
// items of type 2. Other types find nothing.
HTREEITEM FindProjectTreeItemByPath(const CTiTreeCtrl& tree, HTREEITEM projectItem, const char* path, int type)
{
    if (!projectItem || !path)
        return nullptr;
    for (HTREEITEM child = tree.GetChildItem(projectItem); child; child = tree.GetNextSiblingItem(child)) {
        int childType = tree.GetItemType(child);
        if (childType == 2 && type == 2 && CompareStrNoCase(tree.GetItemText(child), path) == 0)
            return child;
        if (childType == 2 && (type == 38 || type == 47))
            for (HTREEITEM file = tree.GetChildItem(child); file; file = tree.GetNextSiblingItem(file)) {
                int fileType = tree.GetItemType(file);
                // A search for 47 also accepts items of type 6, while a search for 38 accepts 38
                // alone.
                bool kindMatches = type == 38 ? fileType == 38 : (fileType == 6 || fileType == 47);
                if (kindMatches && PathIs(tree, file, path))
                    return file;
            }
        if (childType == 21 && type == 21 && PathIs(tree, child, path))
            return child;
    }
    return nullptr;
}

// Searches the form files on disk, not open editors, so unsaved edits are not seen. The bytes are
// compared exactly, case included, and the first hit ends the search.
bool FindTextInProjectForms(const CTiTreeCtrl& tree, HTREEITEM projectItem, const char* text)
{
    // An empty text must be refused here, because std::search finds an empty pattern at the very
    // beginning and nearly every form would match.
    if (!text || !*text || !projectItem)
        return false;
    size_t length = std::strlen(text);
    for (HTREEITEM service = tree.GetChildItem(projectItem); service; service = tree.GetNextSiblingItem(service)) {
        if (tree.GetItemType(service) != 2)
            continue;
        for (HTREEITEM form = tree.GetChildItem(service); form; form = tree.GetNextSiblingItem(form)) {
            const char* path = tree.GetItemType(form) == 38 ? FullPathOf(tree.GetItemData(form)) : nullptr;
            Cy_Buffer bytes;
            // A form that is missing, empty or above the ceiling is passed over and the search
            // goes on with the next.
            if (!path || !FitsCeiling(path) || CTiFile::ReadFile(path, bytes) <= 0)
                continue;
            const char* begin = reinterpret_cast<const char*>(bytes.GetData());
            const char* end = begin + bytes.GetLength();
            if (std::search(begin, end, text, text + length) != end)
                return true;
        }
    }
    return false;
}

// Adds the objects of the direct children to the list without emptying it. The result is the size
// of the whole list: two objects already there and three new ones give 5. A null item gives -1.
int CollectChildItemObjects(const CTiTreeCtrl& tree, HTREEITEM item, std::vector<CTiObject*>& out)
{
    if (!item)
        return -1;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        if (CTiObject* object = tree.GetItemData(child))
            out.push_back(object);
    return int(out.size());
}

// Lists the names of the object and of everything below it in the order the tree shows them,
// parent before children. Items without an object or a name add nothing, but their children are
// still visited.
void CollectObjectNames(const CTiObject* object, std::vector<Cy_XString>& names)
{
    if (!object || !object->GetTreeCtrl() || !object->GetTreeItem())
        return;
    const CTiTreeCtrl& tree = *object->GetTreeCtrl();
    std::vector<HTREEITEM> pending{object->GetTreeItem()};
    while (!pending.empty()) {
        HTREEITEM at = pending.back();
        pending.pop_back();
        const CTiObject* data = tree.GetItemData(at);
        if (data && data->GetObject() && data->GetObject()->GetName())
            names.emplace_back(data->GetObject()->GetName());
        size_t mark = pending.size();
        for (HTREEITEM child = tree.GetChildItem(at); child; child = tree.GetNextSiblingItem(child))
            pending.push_back(child);
        // The stack hands out its last entry first. Children pushed as A, B, C are turned to C, B,
        // A so that A is visited next. Only the part from mark on is turned; the entries before it
        // wait in the right order already.
        std::reverse(pending.begin() + long(mark), pending.end());
    }
}

_xmlNode* GetOrAppendChild(_xmlNode* parent, const char* name, int index, bool create)
{
    if (!parent || !name)
        return nullptr;
    int seen = 0;
    // The index counts elements of this name alone, since seen is raised only after the name has
    // matched. With children Dataset, Image, Dataset, index 1 gives the third child.
    for (_xmlNode* child = parent->children; child; child = child->next)
        if (IsElement(child) && std::strcmp(NameOf(child), name) == 0 && seen++ == index)
            return child;
    // One element is appended at the end, however far the index lies beyond those present.
    return create ? xmlNewChild(parent, nullptr, BAD_CAST name, nullptr) : nullptr;
}

// Gives 11 for a root named "GlobalVariables", 13 for another root with a Dataset child, and -1
// for the rest, unreadable files included. The root's name is tested first, so a GlobalVariables
// file holding a Dataset is still 11.
int GetGlobalVariablesFileKind(const char* path)
{
    Cy_Buffer bytes;
    xmlDoc* doc = ReadXmlFile(path, bytes);
    if (!doc)
        return -1;
    int kind = -1;
    _xmlNode* root = xmlDocGetRootElement(doc);
    if (root && std::strcmp(NameOf(root), "GlobalVariables") == 0)
        kind = 11;
    else if (root && GetOrAppendChild(root, "Dataset", 0, false))
        kind = 13;
    // The root belongs to the document, so this waits until the kind is decided.
    xmlFreeDoc(doc);
    return kind;
}

bool HasChildWithAttribute(_xmlNode* node, const char* attribute, const char* value, bool ignoreCase)
{
    if (!node || !attribute)
        return false;
    // A null value is treated as the empty text, and so is a missing attribute below. A search for
    // "" thus also matches a child that lacks the attribute.
    const char* wanted = value ? value : "";
    for (_xmlNode* child = node->children; child; child = child->next) {
        if (!IsElement(child))
            continue;
        xmlChar* found = xmlGetProp(child, BAD_CAST attribute);
        const char* text = found ? reinterpret_cast<const char*>(found) : "";
        bool match = ignoreCase ? CompareStrNoCase(text, wanted) == 0 : std::strcmp(text, wanted) == 0;
        // Freed only after the comparison, because text points into this memory.
        if (found)
            xmlFree(found);
        if (match)
            return true;
    }
    return false;
}

// Compares without case, so "dataset" is accepted here, while GetOrAppendChild looks for exact
// names.
bool IsDatasetElement(_xmlNode* node)
{
    if (!IsElement(node))
        return false;
    for (const char* name : {"Dataset", "FilteredDataset", "PivotDataset", "MergedDataset"})
        if (CompareStrNoCase(NameOf(node), name) == 0)
            return true;
    return false;
}

// Collects each element name once, also against names already in the list. For A holding B and C,
// with another B inside C, the result is B, C, A. Returns the size of the list, or -1 for a null
// node.
int CollectElementNames(_xmlNode* node, std::vector<std::string>& names)
{
    if (!node)
        return -1;
    // Post-order with a stack of its own: a child's names before its parent's.
    struct Frame {
        _xmlNode* node;
        _xmlNode* next;
    };
    std::vector<Frame> stack{{node, node->children}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next) {
            _xmlNode* child = top.next;
            // Moved on before the push: push_back may reallocate the stack, after which top no
            // longer refers to a valid frame.
            top.next = child->next;
            if (IsElement(child))
                stack.push_back({child, child->children});
            continue;
        }
        // Reached when the children are done, which puts a parent after them. A start node that is
        // no element adds no name of its own, only those below it.
        if (IsElement(top.node) && std::find(names.begin(), names.end(), NameOf(top.node)) == names.end())
            names.emplace_back(NameOf(top.node));
        stack.pop_back();
    }
    return int(names.size());
}

} // namespace lumide::project

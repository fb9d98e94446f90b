// Lookups over the project tree and its XML: the folder and member item
// types, undo areas and element names of item types; a file's item by
// path; whether an item lies under a type; the objects and names below an
// item; and small element tests the loaders and views share.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <cstdint>
#include <string>
#include <vector>

class CTiObject;
class CTiTreeCtrl;
struct _xmlNode;

namespace lumide::project {

// Project files larger than this are not read by the model.
inline constexpr uintmax_t kMaxProjectXmlBytes = 64u << 20;

// 12 -> 13, 15 -> 16, ... (folder to member); others unchanged.
int GetMemberItemType(int type);
// 13 -> 12, 22..29 -> 22, 36 and 37 -> 35, ... (member to folder).
int GetFolderItemType(int type);
// The undo area of the item type's records, 0 for none.
int GetUndoAreaOfItemType(int type);
// The element name of an undo area in change lists ("" for none).
const char* GetUndoAreaElementName(int area);
// The element of the item type in an application or global-variables
// document, "" for other types.
const char* GetItemTypeElementName(int type);

// A dataset (13) or column (14) below a business-service model (3).
bool IsServiceFileDragItem(const CTiObject* object);
bool IsUnderItemType(const CTiObject* object, int type);
// Below the project item: a service (2) by name, a form (38) or script
// (47, also a script component 6) by full path below the services, an
// application (21) by full path; paths and names compared without case.
HTREEITEM FindProjectTreeItemByPath(const CTiTreeCtrl& tree, HTREEITEM projectItem, const char* path, int type);
// Whether any form file of the project holds the text (case-sensitive).
bool FindTextInProjectForms(const CTiTreeCtrl& tree, HTREEITEM projectItem, const char* text);
// The objects of item's direct children, appended; the count, -1 for null.
int CollectChildItemObjects(const CTiTreeCtrl& tree, HTREEITEM item, std::vector<CTiObject*>& out);
// The engine objects' names of the object and of everything below its
// item, depth first; duplicates kept.
void CollectObjectNames(const CTiObject* object, std::vector<Cy_XString>& names);

// The child element of the name at that index (among children of that
// name), else with create a new last child of the name; null for null.
_xmlNode* GetOrAppendChild(_xmlNode* parent, const char* name, int index, bool create);
// 11 for a "GlobalVariables" root, 13 for a root with a "Dataset" child,
// else -1 (also for a file that cannot be read or parsed).
int GetGlobalVariablesFileKind(const char* path);
// A child element whose attribute has the value; an empty value also
// matches a missing attribute.
bool HasChildWithAttribute(_xmlNode* node, const char* attribute, const char* value, bool ignoreCase);
// "Dataset", "FilteredDataset", "PivotDataset", "MergedDataset", any case.
bool IsDatasetElement(_xmlNode* node);
// Element names, children before their parent, each once; the list's
// size, -1 for null.
int CollectElementNames(_xmlNode* node, std::vector<std::string>& names);

} // namespace lumide::project

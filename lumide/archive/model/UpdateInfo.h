// UpdateInfo: the project's archive update information and the choice
// lists the update page offers. In the project file:
//
//   ArchiveInfo
//     Update
//       Item      systemtype url engineurl enginesetupkey engineversion
//                 timeout retry autoupdate
//         Os      type url engineurl enginesetupkey engineversion
//           Device  type url engineurl enginesetupkey engineversion desc
//             Resource  type file targetpath version failpass desc
//
// The first attribute of each level (and Item's "url", Resource's "file")
// is always written; the others only when not empty, except in the
// "default" Os and Device made for a child added without a parent, which
// carry every address attribute, empty.
#pragma once

#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace lumide::archive {

// Each level's attributes in the order of its list's columns.
extern const std::vector<const char*> kItemAttributes;
extern const std::vector<const char*> kOsAttributes;
extern const std::vector<const char*> kDeviceAttributes;
extern const std::vector<const char*> kResourceAttributes;

// The root's ArchiveInfo/Update, each appended when missing; null without
// a root.
_xmlNode* EnsureUpdateElement(_xmlNode* projectRoot);

// The values of one new row, in column order (missing ones empty).
using RowValues = std::vector<std::string>;
_xmlNode* AddSystemType(_xmlNode* update, const RowValues& values);
_xmlNode* AddOs(_xmlNode* item, const RowValues& values);
// A device under os, or, when os is null, under a "default" Os made under
// item first (both null: nothing). createdOs tells which Os was made.
_xmlNode* AddDevice(_xmlNode* item, _xmlNode* os, const RowValues& values, _xmlNode** createdOs = nullptr);
// A resource under device, or under a "default" Device (made under os, or
// under a "default" Os made under item).
_xmlNode* AddResource(_xmlNode* item, _xmlNode* os, _xmlNode* device, const RowValues& values);

// A cell edit: the attribute of that column set; TimeOut and Retry of an
// Item are read as numbers. The text the cell shows afterwards. Column 0
// may not be emptied: the old value is kept and refused is set.
std::string EditCell(_xmlNode* element, const std::vector<const char*>& attributes, int column,
                     const std::string& text, bool* refused = nullptr);
// A number cell's text: the decimal number the text begins with, "0" when
// it begins with none, in the engine's number form.
std::string NumberText(const std::string& text);
// The message for an emptied key column ("System Type", "OS Type", ...).
std::string EmptyKeyMessage(const std::string& subject);

// The element children of an element, in order.
std::vector<_xmlNode*> ElementChildren(_xmlNode* parent);
// Removes the element children at those indexes (each once).
void RemoveChildren(_xmlNode* parent, std::vector<int> indexes);
// Replaces the target's children by copies of the source's; 1 on success.
int CopyUpdateTo(_xmlNode* target, _xmlNode* source);
// 0 when some Item/Os/Device/Resource has a missing or empty "file".
int CheckResourceFiles(_xmlNode* update);
inline constexpr const char* kResourceFileWarning = "Ressource file name is empty. Enter 'File'.";

// The choice lists read from the definition file's root (UpdateList).
struct UpdateChoices {
    std::string systemTypes;    // the Systemtype children's names but "Windows"
    std::string devices;        // "all," then the Device/Type ids
    std::string resourceTypes;  // the Resource/Type ids
};
UpdateChoices ReadChoices(_xmlNode* definitionRoot);
// The definition file parsed (the caller frees it); null when it cannot be
// read. A file older than version 1.3 is brought up to date and, when that
// works, written back in UTF-8 with a byte-order mark; when it does not,
// the document is used as read. A file that cannot be rewritten is left
// as it was.
_xmlDoc* ReadDefinitionFile(const std::string& path);
// "all,default" then the ids of that system type's Type children, or ""
// when the definition has no such system type.
std::string OsChoices(_xmlNode* definitionRoot, const std::string& systemType);

}  // namespace lumide::archive

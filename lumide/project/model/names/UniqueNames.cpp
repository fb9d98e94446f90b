// The naming rules of UniqueNames.h.
#include "lumide/project/model/names/UniqueNames.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace lumide::project {

namespace {

// Past this many candidates the name is given up on ("").
constexpr int kMaxCandidates = 1 << 20;
// The most zeros a caller can ask for: a width of 100 is treated as 32. Longer numbers are never
// cut.
constexpr int kMaxWidth = 32;

// Joins base, infix and the number, with zeros put in front of the digits up to the width.
// ("Button", "", 2, 3) gives "Button03"; 123 at width 2 stays "123".
std::string Numbered(const char* base, const char* infix, int width, int n)
{
    // Padded to the width with zeros; no caller asks for more than a few.
    std::string digits = std::to_string(n);
    // The clamp has to come before the cast, since a negative width turned into size_t would be a
    // huge padding.
    size_t padded = size_t(std::clamp(width, 0, kMaxWidth));
    if (digits.size() < padded)
        digits.insert(0, padded - digits.size(), '0');
    return std::string(base) + infix + digits;
}

bool InList(const std::vector<Cy_XString>& names, const std::string& candidate)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const Cy_XString& name) { return std::strcmp(name.GetString(), candidate.c_str()) == 0; });
}

// Without an output pane the line is dropped, so callers need not test for one.
void Report(int kind, const Cy_XString& text)
{
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(kind, 0, text);
}

} // namespace

// Chooses the test for a used name once, then tries candidates in order until one is free. The
// name is not reserved: a caller that needs several must put each new object in place before
// asking again, or it gets the same name twice. An empty result also stands for running out of
// candidates.
Cy_XString MakeUniqueObjectName(const CTiTreeCtrl& tree, HTREEITEM item, const char* base, int width, bool copy)
{
    std::string stem = base && *base ? base : "Object";
    CTiObject* data = tree.GetItemData(item);
    if (!data)
        return Cy_XString();
    // The lambdas hold names, tree and item by reference, so they are valid only within this call.
    std::function<bool(const std::string&)> used;
    std::vector<Cy_XString> names;
    if (tree.GetItemType(item) == kItemService) {
        used = [&](const std::string& name) { return IsNameUsedByChildItem(tree, item, name.c_str()); };
    } else {
        CTiObject* file = data->GetFileItem();
        if (!file)
            return Cy_XString();
        // Collected once before the loop, so each candidate costs a search of the list and not
        // another walk of the tree.
        CollectObjectNames(file, names);
        used = [&](const std::string& name) { return InList(names, name); };
    }
    for (int i = 0; i < kMaxCandidates; ++i) {
        // Number 0 of a copy is the plain "_copy", so its numbered forms begin at 1. For "Grid" at
        // width 2 the order is Grid_copy, Grid_copy_01, Grid_copy_02; without copy it is Grid00,
        // Grid01.
        std::string candidate = copy && i == 0 ? stem + "_copy" : Numbered(stem.c_str(), copy ? "_copy_" : "", width, i);
        if (!used(candidate))
            return Cy_XString(candidate.c_str());
    }
    return Cy_XString();
}

// Counts up from 0 without padding, so gaps are filled: Image0 and Image2 in the list give
// "Image1". An empty base stays empty here and gives "0".
Cy_XString MakeUniqueNumberedName(const char* base, const std::vector<Cy_XString>* names)
{
    const char* stem = base ? base : "";
    for (int n = 0; n < kMaxCandidates; ++n) {
        std::string candidate = Numbered(stem, "", 0, n);
        if (!names || !InList(*names, candidate))
            return Cy_XString(candidate.c_str());
    }
    return Cy_XString();
}

bool IsNameUsedByChildItem(const CTiTreeCtrl& tree, HTREEITEM item, const char* name)
{
    if (!item || !name)
        return false;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        CTiObject* data = tree.GetItemData(child);
        if (!data)
            continue;
        // An object without a name counts as "", because a std::string must not be built from
        // null. An empty name therefore matches such a child.
        std::string used = tree.GetItemType(child) == kItemScreen ? AttributeOf(data->GetNode(), "name")
                                                                  : std::string(data->GetName() ? data->GetName() : "");
        if (used == name)
            return true;
    }
    return false;
}

bool IsDeviceUsedByChildItem(const CTiTreeCtrl& tree, HTREEITEM item, const char* device)
{
    if (!item || !device || !*device)
        return false;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        CTiObject* data = tree.GetItemData(child);
        if (data && data->GetNode() && xmlHasProp(data->GetNode(), BAD_CAST "device") &&
            AttributeOf(data->GetNode(), "device") == device)
            return true;
    }
    return false;
}

// Checks the form of the id first and looks for a clash only when that passes, so at most one line
// is reported. The exits for a missing type definition or "Components" report nothing.
int ValidateComponentId(const char* id, int report, int idOrName, _xmlNode* typeDefinitionRoot)
{
    const char* text = id ? id : "";
    CString message;
    if (!CheckValidIDString(CString(text), &message, idOrName)) {
        if (report) {
            Cy_XString line;
            // The message goes in as an argument, not as the format, so a percent sign in it is
            // printed as it is.
            line.Format("%s", Cy_XString(message.GetString()).GetString());
            Report(1, line);
        }
        return 0;
    }
    // Called without create, so checking an id never adds a "Components" element to the document.
    _xmlNode* components = GetOrAppendChild(typeDefinitionRoot, "Components", 0, false);
    if (!components)
        return 0;
    for (_xmlNode* child = components->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // Either attribute is enough for a clash: "button" is refused when a component has the
        // classname "Button", whatever its id.
        if (CompareStrNoCase(AttributeOf(child, "id").c_str(), text) == 0 ||
            CompareStrNoCase(AttributeOf(child, "classname").c_str(), text) == 0) {
            if (report) {
                Cy_XString line;
                line.Format(kInvalidComponentIdText, text);
                Report(0, line);
            }
            return 0;
        }
    }
    return 1;
}

bool IsAnimationClassName(const char* name)
{
    if (!name)
        return false;
    for (const char* animation : {"PropertyAnimation", "TransitionAnimation", "CompositeAnimation", "MoveAnimation"})
        if (CompareStrNoCase(name, animation) == 0)
            return true;
    return false;
}

bool IsPropertyGridRefreshProperty(Cy_Object* object, const char* name)
{
    if (!object || !name)
        return false;
    // The object must really have the property: even "innerdataset" gives false when the lookup
    // finds no such property.
    const _MAP_OBJPROP_INFO* info = CTiObject::FindPropInfo(object, name);
    if (!info)
        return false;
    if (info->info.flags & 0x100)
        return true;
    return std::strcmp(name, "innerdataset") == 0 || std::strcmp(name, "codecolumn") == 0 ||
           std::strcmp(name, "datacolumn") == 0;
}

// Class not found and no global both give 1, the value of a visible component class, so a caller
// cannot tell these cases apart.
int GetComponentClassKind(const char* className, Cy_PlatformGlobal* global)
{
    Cy_ClassObjectBase* classObject = global ? GetClassObjectBase(className, "", global, 1) : nullptr;
    return classObject ? IsObjectType(classObject) : 1;
}

bool IsVisualObject(Cy_Object* object)
{
    return object && (IsVisibleObject(object) || object->IsInstanceOf(Cy_VisualObject::_TypeCode()));
}

// Null gives 0 as a visible class does, so 0 alone does not show that there is a class.
int IsNonVisualClass(Cy_ClassObjectBase* classObject)
{
    return classObject && !IsVisibleObject(classObject) ? 1 : 0;
}

} // namespace lumide::project

// The object list view's rules, without windows.
#include "lumide/views/objlist/ObjectListChecks.h"

#include <libxml/tree.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace lumide::objlist {

// Answers the object list view's questions about types, identifiers and size cells from the
// arguments alone, keeping no state between calls. The tables map the numbers of lists and
// elements to one another, to undo areas and to XML element names. The identifier lookup reads the
// libxml2 tree directly and takes its attribute from IdentifyingAttribute, so screens and other
// elements share one search. The tree is changed only through FindOrCreateSection, and only with
// create set.
SizeCellCheck CheckSizeCell(const std::string& text)
{
    SizeCellCheck check;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    const size_t digits = i;
    // Counting stops past the limit, so no text overflows the value.
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // From at most 65535, one more digit gives at most 655359, far inside long long. Later
        // digits are passed over uncounted: "70000000" stops at 70000, which is already enough to
        // refuse it as too large.
        if (value <= kMaxSizeCell)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    // A zero counts only when the whole text is "0". "abc" has no digit at all, and "0px", "00"
    // and " 0" are refused as well.
    const bool number = i > digits && (value != 0 || text == "0");
    if (!number) {
        check.refusal = kOnlyNumbersText;
        return check;
    }
    if (value > kMaxSizeCell) {
        check.refusal = kNumberTooLargeText;
        return check;
    }
    check.accepted = true;
    check.value = int(value);
    // The text is rebuilt from the value, so "+0800" comes back as "800".
    check.text = std::to_string(value);
    return check;
}

bool IsSizeColumn(const std::string& property)
{
    return property == "screenwidth" || property == "formlayoutwidth" || property == "formlayoutheight";
}

int ElementTypeOfList(int listType)
{
    switch (listType) {
    case 12: return 13;
    case 15: return 16;
    case 17: return 18;
    case 19: return 20;
    case 31: return 32;
    case 33: return 34;
    case 35: return 36;
    case 89: return 90;
    default: return listType;
    }
}

// A list and its element share an area, for example 15 and 16 both give 8. Types 22 to 29 share
// area 14.
int UndoAreaOfType(int type)
{
    switch (type) {
    case 12: case 13: return 6;
    case 15: case 16: return 8;
    case 17: case 18: return 7;
    case 19: case 20: return 9;
    case 21: return 11;
    case 30: return 15;
    case 31: case 32: return 16;
    case 33: case 34: return 13;
    case 35: case 36: case 37: return 17;
    case 43: return 19;
    case 89: case 90: return 20;
    default: return type >= 22 && type <= 29 ? 14 : 0;
    }
}

int ColumnListOf(int elementType)
{
    if (elementType >= 23 && elementType <= 29)
        return 22;
    if (elementType == 37)
        return 35;
    switch (elementType) {
    case 16: return kListVariables;
    case 32: return kListWidgets;
    case 36: return kListTrays;
    case kElementScreen: return kListScreens;
    default: return elementType;
    }
}

const char* IdentifyingAttribute(int elementType) { return elementType == kElementScreen ? "name" : "id"; }

bool IsIdentifierColumn(int elementType, const std::string& property)
{
    return property == "id" || (elementType == kElementScreen && property == "name");
}

// The comparison is case-sensitive and looks at direct children only. A child without the
// attribute matches nothing, not even an empty value, and a null list has no identifier in use.
bool IsIdentifierUsed(_xmlNode* list, int elementType, const std::string& value)
{
    if (!list)
        return false;
    const xmlChar* attribute = reinterpret_cast<const xmlChar*>(IdentifyingAttribute(elementType));
    for (_xmlNode* child = list->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp hands out an allocated copy, so it is freed before the loop can return.
        xmlChar* id = xmlGetProp(child, attribute);
        const bool same = id && value == reinterpret_cast<const char*>(id);
        xmlFree(id);
        if (same)
            return true;
    }
    return false;
}

// The empty name also acts as a refusal: ObjectListEditor::Add makes no element for a type that
// gets "".
const char* SectionElementName(int type)
{
    switch (type) {
    case 12: return "Datasets";
    case 13: return "Dataset";
    case 15: return "Variables";
    case 16: return "Variable";
    case 19: return "Objects";
    case 31: return "Widgets";
    case 32: return "Widget";
    case 35: return "Trays";
    case 36: return "Tray";
    case 89: return "ScreenInfo";
    case 90: return "Screen";
    default: return "";
    }
}

namespace {

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

_xmlNode* ChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (xmlStrcmp(child->name, X(name)) == 0)
            return child;
    return nullptr;
}

// The flag is set here but not cleared, so one flag can serve two nested calls and ends true when
// either of them had to make an element.
_xmlNode* FindOrAdd(_xmlNode* parent, const char* name, bool create, bool& created)
{
    if (_xmlNode* found = ChildNamed(parent, name))
        return found;
    if (!create || !parent)
        return nullptr;
    created = true;
    return xmlNewChild(parent, nullptr, X(name), nullptr);
}

}  // namespace

SectionLookup FindOrCreateSection(_xmlNode* fileElement, int listType, bool create)
{
    SectionLookup lookup;
    if (!fileElement)
        return lookup;
    switch (listType) {
    case kListDatasets:
    case kListVariables:
    case 19:
        // The global variables file keeps these as children of its root:
        // their folder stands for the root itself.
        lookup.section = fileElement;
        break;
    case kListWidgets:
    case kListTrays:
        // The inner result is the parent of the outer call. Without create, a missing "Layout"
        // gives null, and the outer call then returns null too.
        lookup.section = FindOrAdd(FindOrAdd(fileElement, "Layout", create, lookup.created),
                                   SectionElementName(listType), create, lookup.created);
        break;
    case kListScreens: {
        // An existing "ScreenInfo" is returned before the version is looked at, so the version is
        // raised only on the way to making a new one.
        if ((lookup.section = ChildNamed(fileElement, "ScreenInfo")) != nullptr || !create)
            break;
        _xmlNode* adl = fileElement->parent;
        if (!adl || adl->type != XML_ELEMENT_NODE || xmlStrcmp(adl->name, X("ADL")) != 0)
            break;
        xmlChar* version = xmlGetProp(adl, X("version"));
        // A missing version counts as 0.0 and is therefore raised like "1.0", while "1.2" stays as
        // it is.
        const double number = version ? std::atof(reinterpret_cast<const char*>(version)) : 0.0;
        xmlFree(version);
        if (number < 1.1) {
            xmlSetProp(adl, X("version"), X("1.1"));
            lookup.adlUpgraded = true;
        }
        lookup.section = xmlNewChild(fileElement, nullptr, X("ScreenInfo"), nullptr);
        lookup.created = lookup.section != nullptr;
        break;
    }
    default:
        break;
    }
    return lookup;
}

}  // namespace lumide::objlist

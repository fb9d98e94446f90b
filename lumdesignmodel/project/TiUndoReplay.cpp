// Shared undo replay steps of the project-wide items.
#include "lumdesignmodel/project/TiUndoReplay.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

// The flag undo picks both the name and the value from the same side of the action. An action
// without an attribute name on that side changes nothing.
void TiReplayAttribute(_xmlNode* element, const CTiUndoItem& group, int index, int undo)
{
    if (!element)
        return;
    const Cy_XString name = group.GetXmlAttrID(index, undo);
    if (name.IsEmpty())
        return;
    // Set in place: an attribute keeps its position, so a file undone to its
    // saved state is the saved file byte for byte.
    Cy_XmlNode(element).SetAttrStr(name, group.GetXmlAttrVal(index, undo));
}

// Later elements move down by one, so several recorded positions are removed from the highest
// down: in A, B, C, D, removing 1 and then 2 takes B and D, not B and C.
int TiRemoveChildAt(_xmlNode* container, int sequence)
{
    _xmlNode* child = TiElementChildAt(container, sequence);
    if (!child)
        return 0;
    xmlUnlinkNode(child);
    xmlFreeNode(child);
    return 1;
}

_xmlNode* TiInsertCopyAt(_xmlNode* container, _xmlNode* stored, int sequence)
{
    if (!container || !stored)
        return nullptr;
    // The copy is made for the container's document, as the stored element may belong to another;
    // the stored one stays as it is and can be inserted again by a later replay.
    _xmlNode* copy = xmlDocCopyNode(stored, container->doc, 1);
    if (!copy)
        return nullptr;
    return TiInsertAtPosition(container, copy, sequence);
}

_xmlNode* TiFindChildById(_xmlNode* container, const char* id)
{
    for (int i = 0, count = TiElementChildCount(container); i < count; ++i) {
        _xmlNode* child = TiElementChildAt(container, i);
        if (CompareStrNoCase(Cy_XmlNode(child).GetAttrStr("id"), id) == 0)
            return child;
    }
    return nullptr;
}

namespace {

std::string TiIdOf(_xmlNode* element)
{
    const char* id = Cy_XmlNode(element).GetAttrStr("id");
    return id ? id : "";
}

void TiCopyIntoAt(_xmlNode* target, _xmlNode* source, int depth)
{
    if (!target || !source || target == source)
        return;
    xmlNodeSetName(target, source->name);
    xmlFreePropList(target->properties);
    target->properties = xmlCopyPropList(target, source->properties);
    std::vector<_xmlNode*> old;
    // The old children are detached first and then added back in the source's order, so kept ones
    // end up where the source has them.
    while (_xmlNode* child = target->children) {
        xmlUnlinkNode(child);
        old.push_back(child);
    }
    for (_xmlNode* child = source->children; child; child = child->next) {
        _xmlNode* kept = nullptr;
        const std::string id = child->type == XML_ELEMENT_NODE ? TiIdOf(child) : std::string();
        // The slot is cleared once taken, so two source children with the same tag and id get two
        // different old elements. Ids compare with case here, unlike in TiFindChildById.
        for (_xmlNode*& candidate : old)
            if (!id.empty() && candidate && candidate->type == XML_ELEMENT_NODE &&
                xmlStrcmp(candidate->name, child->name) == 0 && TiIdOf(candidate) == id) {
                kept = candidate;
                candidate = nullptr;
                break;
            }
        // Bounds the recursion: from depth 256 on, the old element is freed and a deep copy takes
        // its place, so nodes held from there down do not survive.
        if (kept && depth < 256) {
            TiCopyIntoAt(kept, child, depth + 1);
            if (!xmlAddChild(target, kept))
                xmlFreeNode(kept);
            continue;
        }
        if (kept)
            xmlFreeNode(kept);
        if (_xmlNode* copy = xmlDocCopyNode(child, target->doc, 1); copy && !xmlAddChild(target, copy))
            xmlFreeNode(copy);
    }
    // What no source child claimed is freed with its subtree; pointers to those nodes are dead
    // after the call.
    for (_xmlNode* gone : old)
        if (gone)
            xmlFreeNode(gone);
}

} // namespace

void TiCopyInto(_xmlNode* target, _xmlNode* source) { TiCopyIntoAt(target, source, 0); }

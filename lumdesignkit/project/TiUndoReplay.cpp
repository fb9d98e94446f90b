// Shared undo replay steps of the project-wide items.
#include "lumdesignkit/project/TiUndoReplay.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/project/TiProjectFormats.h"
#include "lumdesignkit/undo/CTiUndoItem.h"

#include <libxml/tree.h>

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

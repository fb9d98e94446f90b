// CTiGlobalvarsItem: the image group and the replay of global entries.
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/project/TiUndoReplay.h"

#include <libxml/tree.h>

CY_IMPLEMENT_TYPE(CTiGlobalvarsItem, CTiFileItem, "TiGlobalvarsItem")

namespace {

const __qd_action_basic kCreated{1}, kRemoved{2};

} // namespace

_xmlNode* CTiGlobalvarsItem::GetImageGroupNode(int create)
{
    if (!GetNode())
        return nullptr;
    if (_xmlNode* images = TiFindChild(GetNode(), TiGlobals::kImages))
        return images;
    if (!create)
        return nullptr;
    _xmlNode* images = xmlNewChild(GetNode(), nullptr, BAD_CAST TiGlobals::kImages, nullptr);
    int position = TiElementPosition(images);
    if (!images || position < 0)
        return nullptr;
    GetUndoItem()->Add(5, kCreated, this, position, nullptr, images, -1);
    return images;
}

_xmlNode* CTiGlobalvarsItem::AddImageItemNode(const char* id, const char* url)
{
    _xmlNode* images = GetNode() ? TiFindChild(GetNode(), TiGlobals::kImages) : nullptr;
    if (!images)
        return nullptr;
    _xmlNode* image = xmlNewChild(images, nullptr, BAD_CAST TiGlobals::kImage, nullptr);
    Cy_XmlNode(image).SetAttrStr("id", id ? id : "");
    Cy_XmlNode(image).SetAttrStr("url", url ? url : "");
    return image;
}

int CTiGlobalvarsItem::DeleteImageGroupNode()
{
    _xmlNode* images = GetNode() ? TiFindChild(GetNode(), TiGlobals::kImages) : nullptr;
    if (!images)
        return 0;
    GetUndoItem()->Add(5, kRemoved, this, TiElementPosition(images), images, nullptr, -1);
    xmlUnlinkNode(images);
    xmlFreeNode(images);
    return 1;
}

long CTiGlobalvarsItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

int CTiGlobalvarsItem::Save(int keepUnlocked)
{
    return CTiFileItem::Save(keepUnlocked) ? 1 : 0;
}

int CTiGlobalvarsItem::doUndoAction(CTiUndoItem* group, int index, int undo)
{
    if (!group)
        return 0;
    const int area = group->GetArea(index), action = group->GetAction(index);
    _xmlNode* container = area == 7 ? TiFindChild(GetNode(), TiGlobals::kImages) : GetNode();
    const int sequence = group->GetSequence(index);
    if (container && area >= 5 && area <= 9 && (action == 1 || action == 2)) {
        if ((action == 1) == (undo != 0))
            TiRemoveChildAt(container, sequence);
        else
            TiInsertCopyAt(container, group->GetXmlNode(index, action == 2), sequence);
    } else if (container && area >= 6 && area <= 9 && (action == 3 || action == 8)) {
        Cy_XString id = group->GetIDList(index);
        int dot = id.ReverseFind(u'.');
        if (dot >= 0)
            id = id.Mid(dot + 1);
        // An id change finds the entry by the id it has now.
        if (group->GetXmlAttrID(index, undo).CompareNoCase("id") == 0)
            id = group->GetXmlAttrVal(index, !undo);
        TiReplayAttribute(TiFindChildById(container, id), *group, index, undo);
    } else if (container && (area == 6 || area == 9) && action == 4) {
        _xmlNode* target = TiFindChildById(GetNode(), group->GetIDList(index));
        if (target) {
            while (target->children) {
                xmlNode* gone = target->children;
                xmlUnlinkNode(gone);
                xmlFreeNode(gone);
            }
            _xmlNode* stored = group->GetXmlNode(index, undo);
            for (xmlNode* child = stored ? stored->children : nullptr; child; child = child->next)
                if (child->type == XML_ELEMENT_NODE)
                    xmlAddChild(target, xmlDocCopyNode(child, target->doc, 1));
        }
    }
    SendUndoNotice(group, index, undo);
    return 1;
}

// CTiTypedefItem: opening the type definition, its queries and replay.
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/project/TiUndoReplay.h"

CY_IMPLEMENT_TYPE(CTiTypedefItem, CTiFileItem, "TiTypedefItem")

int CTiTypedefItem::Open(const Cy_XString& path, uint32_t opMask)
{
    if (!CTiFileItem::Open(path, opMask))
        return 0;
    if (!TiAcceptedElement(TiFileKind::kTypeDefinition, GetNode())) {
        SetNode(nullptr);
        return 0;
    }
    return 1;
}

int CTiTypedefItem::CompareType(const char* id, const char* classname) const
{
    _xmlNode* components = TiFindChild(GetNode(), TiTypedef::kComponents);
    for (int i = 0, count = TiElementChildCount(components); i < count; ++i) {
        Cy_XmlNode component(TiElementChildAt(components, i));
        if (CompareStr(component.GetAttrStr("id"), id) == 0)
            return CompareStr(component.GetAttrStr("classname"), classname) == 0 ? 1 : 0;
    }
    return 0;
}

int CTiTypedefItem::GetModuleList(Cy_XStrArray& list) const
{
    _xmlNode* modules = TiFindChild(GetNode(), TiTypedef::kModules);
    if (!modules)
        return 0;
    list.RemoveAll();
    for (int i = 0, count = TiElementChildCount(modules); i < count; ++i) {
        const char* url = Cy_XmlNode(TiElementChildAt(modules, i)).GetAttrStr("url");
        (void)list.Add(Cy_XString(url ? url : ""));
    }
    return 1;
}

int CTiTypedefItem::doUndoAction(CTiUndoItem* group, int index, int undo)
{
    if (!group)
        return 0;
    const int action = group->GetAction(index);
    if ((action == 3 || action == 8) && group->GetArea(index) == 28)
        TiReplayAttribute(TiFindChild(GetNode(), TiTypedef::kComponents), *group, index, undo);
    SendUndoNotice(group, index, undo);
    return 1;
}

// CTiFDLItem: opening a form definition, its bind list, style references,
// handler stubs and the replay of style actions.
#include "lumdesignkit/project/CTiFDLItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/project/TiProjectFormats.h"

#include <libxml/tree.h>

namespace {

// Null both for a null element and, as GetAttrStr reports it, for what it cannot find, so callers
// test or compare the result.
const char* Attr(_xmlNode* element, const char* name)
{
    return element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
}

bool NameIs(_xmlNode* element, const char* name)
{
    return element && CompareStrNoCase(reinterpret_cast<const char*>(element->name), name) == 0;
}

} // namespace

CY_IMPLEMENT_TYPE(CTiFDLItem, CTiFileItem, "TiFDLItem")

int CTiFDLItem::Open(const Cy_XString& path, uint32_t opMask)
{
    // A throwaway item opens the path first, so a path that fails or holds no accepted form
    // element is refused before this item's own Open runs.
    CTiFDLItem probe;
    if (!probe.CTiFileItem::Open(path, opMask) || !TiAcceptedElement(TiFileKind::kForm, probe.GetNode()))
        return 0;
    if (!CTiFileItem::Open(path, opMask))
        return 0;
    // Narrows the node to the accepted form element, which HasForm and the methods that rely on it
    // expect.
    SetNode(TiAcceptedElement(TiFileKind::kForm, GetNode()));
    return 1;
}

bool CTiFDLItem::HasForm() const
{
    return GetNode() && NameIs(GetNode(), TiFdl::kForm);
}

_xmlNode* CTiFDLItem::GetBindNode() const
{
    return HasForm() ? TiFindChild(GetNode(), TiFdl::kBind) : nullptr;
}

int CTiFDLItem::GetBinditemCount() const
{
    return TiElementChildCount(GetBindNode());
}

_xmlNode* CTiFDLItem::GetBinditemNode(int index) const
{
    return TiElementChildAt(GetBindNode(), index);
}

// compid and propid together are the key; the first item that matches both is returned.
_xmlNode* CTiFDLItem::FindBinditemNode_ByCompProp(const char* compid, const char* propid) const
{
    _xmlNode* bind = GetBindNode();
    for (int i = 0, count = TiElementChildCount(bind); i < count; ++i) {
        _xmlNode* item = TiElementChildAt(bind, i);
        if (CompareStr(Attr(item, "compid"), compid) == 0 && CompareStr(Attr(item, "propid"), propid) == 0)
            return item;
    }
    return nullptr;
}

long CTiFDLItem::SetBindProperty(const char* compid, const char* propid, const char* name, const char* value)
{
    if (!HasForm())
        return -1;
    // Makes the bind list when there is none, so that GetBindNode below has a parent to give to
    // xmlNewChild.
    if (!TiFindOrAddChild(GetNode(), TiFdl::kBind))
        return -1;
    _xmlNode* item = FindBinditemNode_ByCompProp(compid, propid);
    if (!item) {
        item = xmlNewChild(GetBindNode(), nullptr, BAD_CAST TiFdl::kBindItem, nullptr);
        if (!item)
            return -1;
        Cy_XString id;
        // compid "Edit0" and propid "value" give the id "Edit0_value"; a null part counts as
        // empty.
        id.Format("%s_%s", compid ? compid : "", propid ? propid : "");
        Cy_XmlNode node(item);
        node.SetAttrStr("id", id);
        node.SetAttrStr("compid", compid ? compid : "");
        node.SetAttrStr("propid", propid ? propid : "");
    }
    // The old attribute goes first, so a null or empty value removes the property instead of
    // storing an empty one.
    Cy_XmlNode(item).RemoveAttribute(name);
    if (value && *value)
        Cy_XmlNode(item).SetAttrStr(name, value);
    return 0;
}

long CTiFDLItem::GetBindProperty(const char* compid, const char* propid, const char* name, Cy_XString& value) const
{
    if (!HasForm())
        return -1;
    // With no item for the pair, value is left as the caller set it and the result is still 0; an
    // item that lacks the attribute sets value to empty.
    if (_xmlNode* item = FindBinditemNode_ByCompProp(compid, propid)) {
        const char* text = Attr(item, name);
        value = text ? text : "";
    }
    return 0;
}

// kind is also the name of the attribute to rewrite: with kind "compid", oldName "Edit0" and
// newName "Edit1", each bind item whose compid is "Edit0" gets "Edit1".
long CTiFDLItem::UpdateBinditems(const Cy_XString& kind, const Cy_XString& oldName, const Cy_XString& newName,
                                 const Cy_XString& text)
{
    if (!HasForm())
        return -1;
    if (kind.CompareNoCase("column") == 0 && text.IsEmpty())
        return -1;
    // A column change with text, or an empty old name, is accepted without touching the bind
    // items; the empty name would otherwise be compared with every item's attribute.
    if (kind.CompareNoCase("column") == 0 || oldName.IsEmpty())
        return 0;
    _xmlNode* bind = GetBindNode();
    for (int i = 0, count = TiElementChildCount(bind); i < count; ++i) {
        _xmlNode* item = TiElementChildAt(bind, i);
        if (CompareStr(Attr(item, kind), oldName) == 0)
            Cy_XmlNode(item).SetAttrStr(kind, newName);
    }
    return 0;
}

// The first check that fails sets the code: -1 no form, -2 views are linked, -3 the url is already
// there, -4 no node could be made; 1 means inserted. Null is returned for each code but 1.
_xmlNode* CTiFDLItem::InsertStyle(const char* url, int* code, int index)
{
    int result = 1;
    _xmlNode* style = nullptr;
    if (!HasForm())
        result = -1;
    else if (GetLinkedViewCount() > 0)
        result = -2;
    else if (TiFindStyle(GetNode(), url))
        result = -3;
    else if (!(style = xmlNewDocNode(GetNode()->doc, nullptr, BAD_CAST TiFdl::kStyle, nullptr)))
        result = -4;
    else {
        // xmlNewDocNode ties the node to the form's document but leaves it outside the tree until
        // this call.
        TiInsertAtPosition(GetNode(), style, index);
        Cy_XmlNode(style).SetAttrStr("url", url ? url : "");
    }
    if (code)
        *code = result;
    return result == 1 ? style : nullptr;
}

int CTiFDLItem::DeleteStyle(const char* url)
{
    if (!HasForm() || GetLinkedViewCount() > 0 || !GetNode()->children)
        return -1;
    for (int i = 0, count = TiElementChildCount(GetNode()); i < count; ++i) {
        _xmlNode* child = TiElementChildAt(GetNode(), i);
        if (NameIs(child, TiFdl::kStyle) && CompareStrNoCase(Attr(child, "url"), url) == 0) {
            // xmlFreeNode does not detach a node from its siblings and parent, so the unlink must
            // come first.
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            // The position counts all element children, not just styles: a style that is the
            // second child gives 1. Returning at once also keeps the loop from running on with an
            // outdated count.
            return i;
        }
    }
    return -1;
}

int CTiFDLItem::MakeEvent(CTiObject* object, const char* eventName, Cy_XString& handlerName, bool common,
                          const char* prefix)
{
    if (!object)
        return 0;
    Cy_XString body;
    // handlerName is passed on by reference before the form is checked, so it may have changed
    // even when this method returns 0.
    if (!object->MakeEventBody(eventName, handlerName, body, common, prefix))
        return 0;
    if (!HasForm())
        return 0;
    _xmlNode* script = TiFindChild(GetNode(), TiFdl::kScript);
    if (!script) {
        script = xmlNewChild(GetNode(), nullptr, BAD_CAST TiFdl::kScript, nullptr);
        if (!script)
            return 0;
        Cy_XmlNode(script).SetAttrStr("type", kTiScriptType);
    }
    // The whole script text is read, extended and written back as CDATA, so existing handlers stay
    // and the new body lands at the end.
    Cy_XString text = TiGetText(script);
    text += body;
    return TiSetCData(script, text);
}

int CTiFDLItem::doUndoAction(CTiUndoItem* group, int index, int undo)
{
    if (!group)
        return 0;
    const int action = group->GetAction(index);
    if (action != 29 && action != 30)
        return 0;
    const Cy_XString url = group->GetIDList(index);
    // Action 29 is an insertion and 30 a deletion. Undoing 29 or redoing 30 deletes the style;
    // redoing 29 or undoing 30 inserts it at the recorded sequence.
    if ((action == 29) == (undo != 0))
        DeleteStyle(url);
    else
        InsertStyle(url, nullptr, group->GetSequence(index));
    SendUndoNotice(group, index, undo);
    return 1;
}

// The initial-value edits of FormInitValues.h.
#include "lumide/formdesigner/edits/FormInitValues.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/TiUndoReplay.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/edits/EditHelpers_p.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace lumide::formedits {

namespace {

std::string FirstPart(const Cy_XString& name)
{
    const std::string text = Text(name);
    return text.substr(0, text.find('.'));
}

bool IsStyleName(const Cy_XString& name)
{
    return std::string(Text(name)).rfind("style.", 0) == 0;
}

// Whether an InitValue element states any value: an attribute of its own
// (the form's values), or one other than the id of an entry below it (a
// tab's entry and its pages' holders name their pages only by id).
bool HoldsValue(_xmlNode* initValue)
{
    if (initValue->properties)
        return true;
    std::vector<_xmlNode*> open{initValue};
    while (!open.empty()) {
        _xmlNode* node = open.back();
        open.pop_back();
        for (_xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
            for (xmlAttr* attribute = child->properties; attribute; attribute = attribute->next)
                if (xmlStrcmp(attribute->name, reinterpret_cast<const xmlChar*>("id")) != 0)
                    return true;
            open.push_back(child);
        }
    }
    return false;
}

}  // namespace

int SetInitValueProperty(CTiObject* item, const Cy_XString& name, const Cy_XString& value, _xmlNode* initEntry,
                         InitValueSite& site)
{
    if (!item || !initEntry)
        return 0;
    Cy_XmlNode entry(initEntry);
    if (std::string(Text(name)) == "style") {
        entry.SetAttrStr("style", Text(value));
        return 1;
    }
    const std::string attribute = FirstPart(name);
    if (attribute.empty())
        return 0;
    if (value.IsEmpty()) {
        entry.RemoveAttribute(attribute.c_str());
        return 0;
    }
    if (site.Style().HasRow(attribute.c_str()))
        site.Style().MarkRow(attribute.c_str(), 1);
    std::string written = Text(value);
    const bool reference = IsDatasetReference(item->GetObject(), attribute.c_str());
    if (reference && written != "innerdataset")
        written = "@" + written;
    entry.SetAttrStr(attribute.c_str(), written.c_str());
    if (reference && written == "innerdataset")
        for (const std::string& column : InnerDatasetColumns(item)) {
            entry.SetAttrStr(column.c_str(), column.c_str());
            site.ShowRowValue(column.c_str(), Cy_XString(column.c_str()));
        }
    return 1;
}

int ApplyInitValueEdit(CTiObject* item, const Cy_XString& name, const Cy_XString& value, InitValueSite& site)
{
    CTiObject* host = layouts::FindInitValueHost(item);
    _xmlNode* hostElement = host ? host->GetNode() : nullptr;
    if (!hostElement)
        return 0;
    const Cy_XString firstPart(FirstPart(name).c_str());
    // The state before is taken before the entry is made; a host without
    // `InitValue` records none, so Undo removes the element made here.
    _xmlNode* initValue = Cy_XmlNode(hostElement).GetChild("InitValue", 0);
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    _xmlNode* before = initValue ? CopyOf(initValue, scratch) : nullptr;
    if (!initValue)
        initValue = Cy_XmlNode(hostElement).AppendChild("InitValue");
    _xmlNode* entry = layouts::MakeInitValueEntry(item);
    if (!entry)
        return 0;
    if (!IsStyleName(name)) {
        (void)SetInitValueProperty(item, name, value, entry, site);
    } else {
        (void)SetInitValueStyle(item, name, value, entry, site.Style());
        (void)layouts::MergeLayoutProperty(item, "style", site.Merging());
    }
    Cy_XmlNode node(entry);
    if (node.GetAttrCount() == 1 && node.GetAttrStr("id") && !node.IsHaveChild()) {
        // A tab page's entry sits in its Tab's entry (a Tabpages holder in
        // an element naming the Tab by id): holders left empty go with it.
        _xmlNode* holder = entry->parent;
        Cy_XmlNode(node.GetParent()).RemoveChild(entry);
        while (holder && holder != initValue && !xmlFirstElementChild(holder) &&
               (!holder->properties || (!holder->properties->next && Cy_XmlNode(holder).GetAttrStr("id")))) {
            _xmlNode* up = holder->parent;
            xmlUnlinkNode(holder);
            xmlFreeNode(holder);
            holder = up;
        }
        site.Style().MarkRow("id", 0);
    }
    // An InitValue made here that holds no value (the edit emptied a value
    // the entry never had, or its style composed to nothing) goes again,
    // unrecorded: the edit changed nothing.
    if (!before && !HoldsValue(initValue)) {
        xmlUnlinkNode(initValue);
        xmlFreeNode(initValue);
        return 1;
    }
    // The record names the host: Undo puts the element back on the element
    // of the record's object.
    if (FormEditRecorder* recorder = site.Style().Recorder())
        recorder->RecordNamedElement(kActionInitValue, host->GetObject(), firstPart, before, initValue);
    return 1;
}

_xmlNode* FindChildByTagAndId(_xmlNode* container, const char* tag, const char* id)
{
    if (!container)
        return nullptr;
    if (!tag || !*tag || !id || !*id || Cy_XString(tag).CompareNoCase("Form") == 0)
        return container;
    return layouts::FindLayoutEntry(container, tag, id);
}

bool HasAttribute(_xmlNode* element, const char* name)
{
    for (xmlAttr* at = element ? element->properties : nullptr; at; at = at->next)
        if (Cy_XString(reinterpret_cast<const char*>(at->name)).CompareNoCase(name ? name : "") == 0)
            return true;
    return false;
}

_xmlNode* FindInitValueEntry(CTiObject* item, bool create, const std::function<void()>& markIdRow)
{
    if (_xmlNode* found = layouts::FindInitValueEntry(item))
        return found;
    if (!create)
        return nullptr;
    _xmlNode* made = layouts::MakeInitValueEntry(item);
    // The form's own entry is its InitValue element: no id row to mark.
    CTiObject* host = layouts::FindInitValueHost(item);
    if (made && host != item && markIdRow)
        markIdRow();
    return made;
}

_xmlNode* RestoreInitValue(_xmlNode* copy, CTiObject* host, _xmlNode* initValue)
{
    _xmlNode* element = host ? host->GetNode() : nullptr;
    if (!element)
        return nullptr;
    if (!initValue)
        initValue = Cy_XmlNode(element).GetChild("InitValue", 0);
    const bool empty = !copy || (!copy->properties && !xmlFirstElementChild(copy));
    if (empty) {
        if (initValue) {
            xmlUnlinkNode(initValue);
            xmlFreeNode(initValue);
        }
        return nullptr;
    }
    if (!initValue)
        initValue = Cy_XmlNode(element).AppendChild("InitValue");
    if (initValue)
        TiCopyInto(initValue, copy);
    return initValue;
}

int RecalcEnclosingForm(CTiObject* item)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    for (Cy_Object* at = object ? object->GetParentObject() : nullptr; at; at = at->GetParentObject())
        if (auto* form = dynamic_cast<Cy_FormBase*>(at)) {
            (void)form->RecalcLayout(4);
            return 1;
        }
    return 0;
}

}  // namespace lumide::formedits

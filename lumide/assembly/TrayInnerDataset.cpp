// The application objects' inner datasets (TrayInnerDataset.h).
#include "lumide/assembly/TrayInnerDataset.h"

#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <vector>

namespace lumide::views {

namespace {

// Runs the contents editor over an object's inner dataset and carries the confirmed result back
// into the object. EditPropertyInnerDataset works on an engine object directly, while
// EditInnerDataset works on a project object and also updates its XML element and the undo group.
// Both first check HasInnerDatasetProperty, let the port show the editor, make sure the engine
// object has an inner dataset, set the property and the column properties, and refresh the pane's
// rows last.
constexpr int kInnerDatasetKind = 107;
constexpr int kItemApplication = 21;
constexpr int kItemApplicationMenu = 30;
constexpr int kUndoAreaMenu = 15;
constexpr int kUndoAreaTrays = 17;
constexpr int kUndoContents = 4;
constexpr int kUndoAreaObjects = 1;

// Looks at direct children only and ignores the case of the tag. A null parent gives null, so
// callers need not test first.
_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && CompareStrNoCase(reinterpret_cast<const char*>(child->name), name) == 0)
            return child;
    return nullptr;
}

std::string IdOf(_xmlNode* element)
{
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>("id"));
    // A missing id gives an empty string. The text is copied before the allocated value is freed.
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

void EmptyElement(_xmlNode* element)
{
    while (element->children) {
        _xmlNode* gone = element->children;
        // Unlinking moves element->children on to the next node, which is what ends the loop;
        // freeing a node still linked would leave the element pointing at released memory.
        xmlUnlinkNode(gone);
        xmlFreeNode(gone);
    }
}

// The dataset element's attributes and children copied over those of
// target.
void CopyDataset(_xmlNode* target, _xmlNode* source)
{
    // The children are replaced, but attributes are set one by one over the existing ones, so an
    // attribute that only target has keeps its value.
    EmptyElement(target);
    for (xmlAttr* attribute = source->properties; attribute; attribute = attribute->next) {
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute));
        (void)xmlSetProp(target, attribute->name, value);
        xmlFree(value);
    }
    // Each child is copied deeply into target's document, because source may belong to another
    // document and must stay whole.
    for (_xmlNode* child = source->children; child; child = child->next)
        if (_xmlNode* copy = xmlDocCopyNode(child, target->doc, 1))
            (void)xmlAddChild(target, copy);
}

} // namespace

bool HasInnerDatasetProperty(Cy_Object* object, std::string* name)
{
    // The property map is read from the super-object, so that a user class answers as the class it
    // is built on.
    Cy_Object* top = GetSuperObject(object);
    if (!top)
        return false;
    for (int i = 0, count = top->GetObjPropMapCount(); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = top->GetObjPropInfo(i);
        // The first row of the kind with a non-empty name decides. When there is none, name is
        // left untouched.
        if (row && row->info.typeCode == kInnerDatasetKind && row->item.name && *row->item.name) {
            if (name)
                *name = row->item.name;
            return true;
        }
    }
    return false;
}

int EditPropertyInnerDataset(Cy_Object* object, const char* property, CTiObject* tray,
                             formbindings::InnerDatasetPort& port)
{
    // The check asks whether the class has an inner-dataset property at all; it does not compare
    // that property with the one named.
    if (!object || !tray || !tray->GetNode() || !property || !*property || !HasInnerDatasetProperty(object))
        return 0;
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(property), value);
    // The editor starts from the dataset the property holds, else from the
    // popup's own element inside the tray.
    xmlDoc* scratch = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    _xmlNode* initial = nullptr;
    auto* dataset = dynamic_cast<Cy_Dataset*>(value.GetObjectRaw());
    if (dataset && scratch) {
        // The held dataset is written into a temporary document, as the editor takes an element.
        // If saving fails, initial goes back to null, and the partly filled element is released
        // with scratch.
        initial = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Dataset"));
        xmlDocSetRootElement(scratch, initial);
        Cy_XmlNode node(initial);
        if (dataset->SaveDOM(&node, 0) < 0)
            initial = nullptr;
    } else if (object->GetName() && *object->GetName()) {
        // The popups are children of the tray's first child element. One matches when its tag is
        // the object's type name and its id is the object's name.
        _xmlNode* holder = xmlFirstElementChild(tray->GetNode());
        for (_xmlNode* popup = holder ? holder->children : nullptr; popup && !initial; popup = popup->next)
            if (popup->type == XML_ELEMENT_NODE && CompareStr(reinterpret_cast<const char*>(popup->name),
                                                              object->GetTypeName()) == 0 &&
                IdOf(popup) == object->GetName())
                initial = FirstChildNamed(popup, "Dataset");
    }
    _xmlNode* result = nullptr;
    const bool confirmed = port.EditContents(object, tray->GetNode(), initial, result);
    // Freed after the editor closes, since initial may lie inside it. result is read further down,
    // so it must not point into scratch.
    xmlFreeDoc(scratch);
    // Cancelling counts as shown and gives 1, while a confirmed edit without a result gives 0.
    if (!confirmed)
        return 1;
    if (!result)
        return 0;
    Cy_Object* inner = GetInnerDataset(object, property);
    if (!inner) {
        Cy_XmlNode resultNode(result);
        inner = CreateInnerDataset(object, &resultNode, nullptr);
    }
    if (!inner || object->SetProperty(Cy_XString(property), formbindings::ObjectValue(inner)) < 0)
        return 0;
    std::vector<Cy_XString> columns;
    (void)formbindings::ListColumnIds(result, columns);
    // Each column id is set as the value of the property of the same name: a column
    // "captioncolumn" sets captioncolumn to "captioncolumn". Ids that match no property are tried
    // too, and the outcome is ignored.
    for (const Cy_XString& id : columns)
        (void)object->SetProperty(id, Cy_Variant(id));
    // The rows are refreshed after all values are set, so the pane reads the final state.
    port.RefreshPropertyRow(property);
    for (const Cy_XString& id : columns)
        port.RefreshPropertyRow(id.GetString());
    return 1;
}

int EditInnerDataset(CTiObject* object, const char* property, formbindings::InnerDatasetPort& port)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    _xmlNode* element = object ? object->GetNode() : nullptr;
    // Needs the XML element, the tree and the engine object together, because the edit changes the
    // first, uses the second for undo and sets properties on the third.
    if (!element || !object->GetTree() || !engine || !property || !*property || !HasInnerDatasetProperty(engine))
        return 0;
    _xmlNode* dataset = FirstChildNamed(element, "Dataset");
    _xmlNode* result = nullptr;
    if (!port.EditContents(engine, element, dataset, result))
        return 1;
    TiObjectTree* tree = object->GetTree();
    // The ancestor is used purely as a condition: an object that stands under no application is
    // not changed.
    TiTreeItem application = tree->TreeAncestorOfType(object->GetTreeItem(), kItemApplication);
    if (!application || !result)
        return 0;
    const int area = tree->TreeItemType(object->GetTreeItem()) == kItemApplicationMenu ? kUndoAreaMenu : kUndoAreaTrays;
    // The deep copy is taken before CopyDataset overwrites the element, as undo needs the earlier
    // contents. It stays null when the object had no Dataset yet.
    _xmlNode* before = dataset ? xmlCopyNode(dataset, 1) : nullptr;
    if (!dataset)
        dataset = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
    if (!dataset) {
        // before belongs to this function, so this early return has to free it; xmlFreeNode
        // accepts null.
        xmlFreeNode(before);
        return 0;
    }
    // Must come before the undo entry, which receives dataset as the state after the edit.
    CopyDataset(dataset, result);
    CTiUndoItem* undo = port.UndoGroup();
    if (undo)
        undo->Add(static_cast<__qd_act_area>(area), static_cast<__qd_action_basic>(kUndoContents), engine, 0, before,
                  dataset, -1);
    xmlFreeNode(before);
    Cy_Object* inner = GetInnerDataset(engine, property);
    if (!inner) {
        Cy_XmlNode datasetNode(dataset);
        inner = CreateInnerDataset(engine, &datasetNode, nullptr);
    }
    if (!inner)
        return 0;
    // Goes through the project object, not the engine object, so that the change is recorded in
    // the same undo group as the contents.
    if (object->SetProperty(property, formbindings::ObjectValue(inner), undo, kUndoAreaObjects, "", nullptr) < 0) {
        (void)engine->DeleteChild(inner);
        return 0;
    }
    std::vector<Cy_XString> columns;
    (void)formbindings::ListColumnIds(dataset, columns);
    for (const Cy_XString& id : columns)
        (void)object->SetProperty(id.GetString(), Cy_Variant(id), undo, kUndoAreaObjects, "", nullptr);
    // Commits after the property and the column properties are set, so one undo takes back the
    // contents and the properties together.
    port.CommitUndoGroup();
    port.RefreshPropertyRow(property);
    for (const Cy_XString& id : columns)
        port.RefreshPropertyRow(id.GetString());
    return 1;
}

} // namespace lumide::views

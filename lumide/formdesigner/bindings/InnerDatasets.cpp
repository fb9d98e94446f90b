// InnerDatasets.h: the inner dataset's contents edit and the rewriting of
// dataset references in layouts.
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::formbindings {

namespace InnerDatasetsDetail {

constexpr int kInnerDatasetTypeCode = 107;
// The flags are compared as a whole value in HasInnerDatasetRow, not tested as a bit: a row with
// 0x2000 and a further flag does not count.
constexpr uint32_t kInnerDatasetFlags = 0x2000;
constexpr int kContentsAction = 6;
constexpr char kInnerDatasetId[] = "innerdataset";

// A null GetString becomes an empty text, because building a std::string from a null pointer is
// undefined.
std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// A null element, a missing attribute and an empty one all read as "", so callers cannot tell them
// apart. xmlGetProp hands out an allocated copy, which is freed here once the text is taken.
std::string Attr(_xmlNode* element, const char* name)
{
    xmlChar* value = element ? xmlGetProp(element, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Element names match without case, so `layout` passes for `Layout`. The type test comes first so
// that text and comment nodes never match.
bool Named(_xmlNode* element, const char* name)
{
    return element && element->type == XML_ELEMENT_NODE &&
           CompareStrNoCase(reinterpret_cast<const char*>(element->name), name) == 0;
}

_xmlNode* ChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (Named(child, name))
            return child;
    return nullptr;
}

// The object's element, through its project object; the design form's is
// the form item's own.
_xmlNode* ElementOf(CTiFDLItem* form, Cy_Object* object)
{
    if (!form || !object)
        return nullptr;
    // The test goes by type, not identity: an object of the design form class resolves to the form
    // item's node without a lookup. Rewrite relies on this when it compares an object's element
    // with its parent's.
    if (object->IsInstanceOf(Cy_PIDFormBase::_TypeCode()))
        return form->GetNode();
    CTiObject* item = form->FindObjectItem(object);
    return item ? item->GetNode() : nullptr;
}

bool HasInnerDatasetRow(Cy_Object* object)
{
    // The row is looked up on the super object, so what decides is the declared property and not a
    // value set on this instance.
    Cy_Object* top = GetSuperObject(object);
    const _MAP_OBJPROP_INFO* row = top ? CTiObject::FindPropInfo(top, "innerdataset") : nullptr;
    return row && row->info.flags == kInnerDatasetFlags && row->info.typeCode == kInnerDatasetTypeCode;
}

// The object's entry in a layout: the child of its element's name and id,
// or for a form the layout itself.
_xmlNode* EntryIn(_xmlNode* layout, _xmlNode* element, const std::string& id)
{
    const char* tag = reinterpret_cast<const char*>(element->name);
    // A form's layout values sit on the `Layout` element itself, so there is no child to search
    // for.
    if (CompareStrNoCase(tag, "Form") == 0)
        return layout;
    // The tag is compared without case but the id exactly: `Grid00` and `grid00` are different
    // entries.
    for (_xmlNode* child = xmlFirstElementChild(layout); child; child = xmlNextElementSibling(child))
        if (Named(child, tag) && Attr(child, "id") == id)
            return child;
    return nullptr;
}

// Mode 0 replaces oldRef by newRef in all layouts of the parent; mode 1 writes nothing and answers
// whether a reference exists. Both references carry their leading "@". The result is 1 when the
// object or something below it refers to oldRef, else 0.
int Rewrite(CTiFDLItem* form, int mode, Cy_Object* object, const std::string& oldRef, const std::string& newRef,
            const Cy_XString& newId, DatasetReferencePort& port, int depth)
{
    // The depth limit ends the recursion on forms nested too deeply; what lies below it counts as
    // not found.
    if (!object || depth > kMaxFdlDepth)
        return 0;
    // The children first; in mode 0 their finds count for the whole walk.
    int children = 0;
    if (object->IsInstanceOf(Cy_FormBase::_TypeCode())) {
        auto* container = static_cast<Cy_FormBase*>(object);
        for (int i = 0; i < container->GetComponentObjectCount(); ++i) {
            const int found = Rewrite(form, mode, container->GetComponentObject(i), oldRef, newRef, newId, port,
                                      depth + 1);
            // A search needs one hit, so it stops here. Mode 0 goes on, since the remaining
            // siblings may hold references too.
            if (mode == 1 && found)
                return 1;
            children |= found;
        }
    }
    // An object without the property may still contain components that have it, so the children's
    // result is passed up instead of 0.
    if (!HasInnerDatasetRow(object))
        return children;
    _xmlNode* element = ElementOf(form, object);
    Cy_Object* parent = object->GetParentObject();
    _xmlNode* parentElement = ElementOf(form, parent);
    // An object's entry lives in its parent's layouts, so both elements are needed. They coincide
    // when object and parent both resolve to the form item's node, and then there is no enclosing
    // layout to look in.
    if (!element || !parentElement || element == parentElement)
        return children;
    const std::string id = object->GetName() ? object->GetName() : "";
    bool found = false;
    for (_xmlNode* layout = GetChildLayoutNode(parentElement, 0); layout; layout = xmlNextElementSibling(layout)) {
        if (!Named(layout, "Layout"))
            continue;
        _xmlNode* entry = EntryIn(layout, element, id);
        // The whole value must match, case included: with oldRef "@ds", neither "@ds1" nor "@DS"
        // is touched.
        if (entry && Attr(entry, "innerdataset") == oldRef) {
            found = true;
            if (mode == 0) {
                // The port is told before the attribute changes, while the layout still holds the
                // old reference. This happens once for each layout with a match.
                port.WillRewrite(parent, layout);
                (void)xmlSetProp(entry, reinterpret_cast<const xmlChar*>("innerdataset"),
                                 reinterpret_cast<const xmlChar*>(newRef.c_str()));
            }
        }
        // Mode 1 looks at the first `Layout` element alone; siblings of another name were skipped
        // above and do not use up that one look.
        if (mode == 1)
            break;
    }
    if (!found)
        return children;
    // The shown value carries no "@", so the first character of oldRef is cut off: "@ds" is
    // compared as "ds". RewriteDatasetReferences puts the "@" there, so oldRef is never empty. For
    // the same reason the port gets newId and not newRef.
    if (mode == 0 && port.ShownObject() == object && Text(port.ShownInnerDataset()) == oldRef.substr(1))
        port.ShowInnerDataset(newId);
    return 1;
}

// The element's attributes and children replaced by copies of source's.
void CopyContents(_xmlNode* target, _xmlNode* source)
{
    // Target is emptied before source is read, so the two must be different elements. Unlinking
    // moves target->children on to the next node, which is what ends the loop.
    while (_xmlNode* child = target->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    while (target->properties)
        (void)xmlRemoveProp(target->properties);
    for (xmlAttr* attr = source->properties; attr; attr = attr->next) {
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<_xmlNode*>(attr));
        (void)xmlSetProp(target, attr->name, value);
        xmlFree(value);
    }
    // The copies are made for target's document, as source may belong to another one. A copy that
    // xmlAddChild refuses still belongs to this function and is freed.
    for (_xmlNode* child = source->children; child; child = child->next)
        if (_xmlNode* copy = xmlDocCopyNode(child, target->doc, 1); copy && !xmlAddChild(target, copy))
            xmlFreeNode(copy);
}

}  // namespace InnerDatasetsDetail

namespace {

// Whether the bytes are text an element can hold: UTF-8 of characters
// that XML allows (no other control characters, no surrogates).
bool IsXmlText(const std::string& bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        const unsigned char lead = *at;
        int more = 0;
        uint32_t code = lead;
        // The lead byte gives the number of following bytes and the top bits of the code. E2 82
        // AC: more is 2 and code starts as 0x02, then becomes 0x82 and 0x20AC. 80 to C1 cannot
        // start a character, and F5 and above get -1 and fail below.
        if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            more = lead <= 0xEF ? 2 : -1;
            code = lead & 0x0F;
        } else if (lead >= 0xC2) {
            more = 1;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            return false;
        }
        // The sequence needs more + 1 bytes. With E2 82 left at the end, 2 <= 2 holds and the text
        // is refused before at[2] is read.
        if (more < 0 || end - at <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (at[i] & 0x3F);
        }
        // Overlong forms, surrogates, and what lies past the last plane.
        if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF)
            return false;
        // Tab, line feed and carriage return are the control characters below 0x20 that XML takes.
        // A zero byte is refused too, so accepted text survives being read as a C string.
        if (code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D)
            return false;
        at += more + 1;
    }
    return true;
}

// The element's text, taken literally.
void SetCellText(_xmlNode* element, const std::string& text)
{
    while (_xmlNode* child = element->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    // A text node holds & and < as they are, and they are escaped on saving; xmlNodeSetContent
    // would read an & as the start of an entity reference. Empty text leaves the element without
    // children.
    if (!text.empty())
        if (_xmlNode* node = xmlNewDocTextLen(element->doc, reinterpret_cast<const xmlChar*>(text.data()), int(text.size()));
            node && !xmlAddChild(element, node))
            xmlFreeNode(node);
}

std::string CellAttr(_xmlNode* element, const char* name)
{
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

}  // namespace

// White space is skipped anywhere and the padding may be missing, but a digit after a "=" is an
// error. The decoded bytes must also pass IsXmlText, as they go back into an element. On failure
// out keeps its value.
bool DecodeBlobCell(const std::string& cell, std::string& out)
{
    std::string digits;
    size_t padding = 0;
    for (const char c : cell) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding || CyBase64DigitValue(static_cast<unsigned char>(c)) < 0)
            return false;
        digits += c;
    }
    // One digit over a multiple of four holds just 6 bits, less than a byte. Padding, when
    // present, must fill the last group: "QQ==" (2 + 2) and "QQ" pass and both give "A", while
    // "QQ=" (2 + 1) fails.
    if (padding > 2 || digits.size() % 4 == 1 || (padding && (digits.size() + padding) % 4 != 0))
        return false;
    Cy_Buffer bytes;
    (void)bytes.DecodeBase64(digits.c_str(), int(digits.size()));
    std::string text(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    if (!IsXmlText(text))
        return false;
    out.swap(text);
    return true;
}

// With toBlob the text "A" becomes "QQ=="; without it, the reverse. A cell that does not decode is
// left as it was and reported through keptLine, if one is set.
void ConvertBlobCells(_xmlNode* rows, const std::string& id, bool toBlob, const std::string& dataset,
                      const std::function<void(const std::string&)>& keptLine)
{
    // Rows are counted from 0 over the element children of rows, and the number appears in the
    // keptLine message.
    int index = 0;
    for (_xmlNode* row = rows ? xmlFirstElementChild(rows) : nullptr; row; row = xmlNextElementSibling(row), ++index)
        for (_xmlNode* cell = xmlFirstElementChild(row); cell; cell = xmlNextElementSibling(cell)) {
            // Unlike Named, this compares `Col` with case.
            if (xmlStrcmp(cell->name, reinterpret_cast<const xmlChar*>("Col")) != 0 || CellAttr(cell, "id") != id)
                continue;
            xmlChar* content = xmlNodeGetContent(cell);
            const std::string text = content ? reinterpret_cast<const char*>(content) : "";
            xmlFree(content);
            if (toBlob) {
                const Cy_Buffer bytes(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
                const Cy_XString encoded = bytes.EncodeBase64();
                SetCellText(cell, encoded.GetString());
            } else if (std::string decoded; DecodeBlobCell(text, decoded)) {
                SetCellText(cell, decoded);
            } else if (keptLine) {
                keptLine("The value of column '" + id + "' in row " + std::to_string(index) + " of dataset '" + dataset +
                         "' is not valid Base64 and keeps its text.");
            }
        }
}


using namespace InnerDatasetsDetail;

int ListColumnIds(_xmlNode* dataset, std::vector<Cy_XString>& out)
{
    // The list is cleared first, so a null dataset or one without `ColumnInfo` gives 0 and an
    // empty list. Ids come in document order, and columns without one are left out.
    out.clear();
    _xmlNode* info = ChildNamed(dataset, "ColumnInfo");
    for (_xmlNode* column = info ? xmlFirstElementChild(info) : nullptr; column; column = xmlNextElementSibling(column))
        if (Named(column, "Column"))
            if (const std::string id = InnerDatasetsDetail::Attr(column, "id"); !id.empty())
                out.emplace_back(id.c_str());
    return int(out.size());
}

int RewriteDatasetReferences(CTiFDLItem* form, int mode, Cy_Object* object, const Cy_XString& oldId,
                             const Cy_XString& newId, DatasetReferencePort& port)
{
    return Rewrite(form, mode, object, "@" + InnerDatasetsDetail::Text(oldId), "@" + InnerDatasetsDetail::Text(newId), newId, port, 0);
}

// Answers 1 when the edit was carried out and also when the user cancelled, 0 when it could not be
// done. The order matters: contents first, then the engine's dataset object made from them, then
// the property that refers to it.
int EditInnerDataset(CTiFDLItem* form, Cy_Object* component, const Cy_XString& property, InnerDatasetPort& port)
{
    if (!form || !component || property.IsEmpty())
        return 0;
    const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(component, property.GetString());
    if (!row || row->info.typeCode != kInnerDatasetTypeCode)
        return 0;
    CTiObject* item = form->FindObjectItem(component);
    _xmlNode* element = item ? item->GetNode() : nullptr;
    if (!GetChildLayoutNode(form->GetNode(), 0) || !element)
        return 0;
    _xmlNode* dataset = ChildNamed(element, "Dataset");
    _xmlNode* result = nullptr;
    if (!port.EditContents(component, element, dataset, result))
        return 1;
    if (!result)
        return 0;
    // The record holds the content before (nothing when there was no
    // `Dataset`, so that Undo takes the child away again) and after.
    const bool made = !dataset;
    _xmlNode* before = dataset ? xmlCopyNode(dataset, 1) : nullptr;
    if (made)
        dataset = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
    // Without the copy of the old content Undo could not restore it, so a failed copy ends the
    // edit before anything changes. xmlFreeNode accepts null.
    if (!dataset || (!made && !before)) {
        xmlFreeNode(before);
        return 0;
    }
    CopyContents(dataset, result);
    // The engine finds a component's inner dataset by this id only: under
    // any other id every edit would make another one.
    (void)xmlSetProp(dataset, reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>(kInnerDatasetId));
    if (CTiUndoItem* group = port.UndoGroup())
        (void)group->Add(1, __qd_action_design{kContentsAction}, component, 0, before, dataset);
    xmlFreeNode(before);

    // In the ordinary mode the property takes the dataset below, recorded,
    // so the record holds the value it had before.
    const bool ordinary = port.PropertyGridMode() == 0 && !port.IsNonDefaultLayoutShown();
    Cy_XmlNode datasetNode(dataset);
    // A dataset object the component already has is reused; a new one is made from the edited
    // element only when there is none.
    Cy_Object* inner = GetInnerDataset(component, property.GetString());
    if (!inner)
        inner = CreateInnerDataset(component, &datasetNode, ordinary ? nullptr : property.GetString());
    if (!inner)
        return 0;
    const Cy_XString name(inner->GetName());
    // Mode 4 is tested first and so wins over a shown non-default layout. These two ways store the
    // dataset's name, the last one the object itself.
    if (port.PropertyGridMode() == 4) {
        (void)port.StoreInitValue(item, property, name);
    } else if (port.IsNonDefaultLayoutShown()) {
        (void)port.StoreLayoutValue(item, property, name);
    } else if (item->SetProperty(property.GetString(), ObjectValue(inner), port.UndoGroup(), 1, "", nullptr) < 0) {
        (void)component->DeleteChild(inner);
        return 0;
    }
    std::vector<Cy_XString> columns;
    if (ordinary) {
        (void)ListColumnIds(dataset, columns);
        // A component property named like a column is set to that column's id: with a column
        // "code" and a property "code", the property's value becomes "code". Columns without such
        // a property are passed over.
        for (const Cy_XString& id : columns)
            if (CTiObject::FindPropInfo(component, id.GetString()))
                (void)item->SetProperty(id.GetString(), Cy_Variant(id), port.UndoGroup(), 1, "", nullptr);
    }
    // The commit comes after the contents, the property and the column values, so they form one
    // group. Outside the ordinary mode columns is empty and the loop below does nothing.
    port.CommitUndoGroup();
    port.RefreshPropertyRow(property.GetString());
    for (const Cy_XString& id : columns)
        port.RefreshPropertyRow(id.GetString());
    port.UpdateSourceFromDesign();
    return 1;
}

}  // namespace lumide::formbindings

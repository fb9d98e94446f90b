// The hotkey list's rows and their writing (HotKeyList.h).
#include "lumide/dialogs/hotkeys/model/HotKeyList.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <cstring>

namespace lumide::dialogs {
namespace {

// xmlGetProp returns an allocated copy, so the text is taken over before xmlFree. A missing
// element, a missing attribute and an empty one all give "".
std::string AttributeOf(_xmlNode* element, const char* name)
{
    xmlChar* value = element != nullptr ? xmlGetProp(element, BAD_CAST name) : nullptr;
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// xmlNodeGetContent joins the text of all nodes below the element and, like xmlGetProp, hands over
// a copy to be freed.
std::string TextOf(_xmlNode* element)
{
    xmlChar* value = element != nullptr ? xmlNodeGetContent(element) : nullptr;
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Looks at direct children only, matches case exactly and returns the first hit. A null element
// gives null, so lookups can be chained without a test between them.
_xmlNode* ChildNamed(_xmlNode* element, const char* name)
{
    for (xmlNode* child = element != nullptr ? element->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0)
            return child;
    return nullptr;
}

// The value of an element's first attribute ("" without one).
std::string FirstAttributeOf(_xmlNode* element)
{
    // The attribute is picked by position, whatever its name is; AddMenuRows reads a cell's column
    // id this way.
    xmlAttr* first = element != nullptr ? element->properties : nullptr;
    if (first == nullptr)
        return std::string();
    xmlChar* value = xmlNodeListGetString(element->doc, first->children, 1);
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

CString Wide(const std::string& text)
{
    return CString::FromUtf8(text.c_str());
}

}  // namespace

CString HotKeyList::Caption(const std::string& formName, const std::string& layoutName)
{
    std::string caption = "HotKey List - " + formName;
    if (!layoutName.empty())
        caption += " [" + layoutName + "]";
    return Wide(caption);
}

// Rows keep the returned raw pointer. It stays valid while m_records grows, because the vector
// moves the unique_ptrs and not the records, and it lasts as long as this list does.
ST_HOTKEY_INFO* HotKeyList::Record(CTiObject* owner, _xmlNode* cell, const CString& initial)
{
    auto record = std::make_unique<ST_HOTKEY_INFO>();
    record->owner = owner;
    record->hotkeyCell = cell;
    record->initial = initial;
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

// A null form, or one without an object, gives the bare root row. Each call adds new records to
// m_records and leaves the earlier ones there.
HotKeyRow HotKeyList::Build()
{
    HotKeyRow root;
    root.caption = u"FDL";
    root.expanded = true;
    CTiObject* form = m_form;
    if (Cy_Object* object = form != nullptr ? form->GetObject() : nullptr)
        AddRowsOf(root, object);
    // Set again because AddRowsOf clears the flag on its parent when a "url" reads, and the root
    // has to stay open.
    root.expanded = true;
    return root;
}

// Finds the text to show for one component; a null owner gives an empty one. With "CTRL+S" on the
// form and "ALT+S" on the shown layout's element the result is "ALT+S"; with "" on the layout it
// stays "CTRL+S".
CString HotKeyList::HotKeyOf(CTiObject* owner)
{
    std::string text;
    Cy_Variant value;
    if (owner != nullptr && owner->GetProperty("hotkey", value, nullptr) >= 0)
        text = value.ToString().GetString() != nullptr ? value.ToString().GetString() : "";
    // The shown layout's own value wins over the form's.
    _xmlNode* layout = m_site.ShownNamedLayout();
    _xmlNode* element = owner != nullptr ? owner->GetNode() : nullptr;
    if (layout != nullptr && element != nullptr) {
        // A layout's element belongs to the component when both element name and id agree. A match
        // with an empty hotkey does not end the search.
        const std::string id = AttributeOf(element, "id");
        for (xmlNode* child = layout->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE || xmlStrcmp(child->name, element->name) != 0 ||
                AttributeOf(child, "id") != id)
                continue;
            const std::string own = AttributeOf(child, "hotkey");
            if (!own.empty()) {
                text = own;
                break;
            }
        }
    }
    return Wide(text);
}

// Fills the parent's children recursively. A menu's rows come from its dataset instead of its
// child objects, which is why the two kinds part below.
void HotKeyList::AddRowsOf(HotKeyRow& parent, Cy_Object* object)
{
    Cy_Variant url;
    if (object->GetChildCount() > 0 && object->GetProperty(Cy_XString("url"), url) == CY_OK) {
        parent.expanded = false;
        return;
    }
    const bool readOnly = m_site.ViewReadOnly();
    for (int index = 0; index < object->GetChildCount(); ++index) {
        Cy_Object* child = object->GetChild(index);
        if (child == nullptr)
            continue;
        CTiObject* owner = m_form != nullptr ? m_form->FindObjectItem(child) : nullptr;
        HotKeyRow row;
        row.caption = Wide(child->GetName() != nullptr ? child->GetName() : "");
        const CString initial = HotKeyOf(owner);
        // Recorded even when no owner was found: the row then shows, but ApplyRows passes over it.
        row.info = Record(owner, nullptr, initial);
        row.value = initial;
        row.readOnly = readOnly;
        if (m_site.IsMenu(child)) {
            // Tells ApplyRows that the children are dataset cells to be written by ApplyMenuRows,
            // not components with a property.
            row.menu = true;
            AddMenuRows(row, child, owner);
        } else {
            AddRowsOf(row, child);
        }
        // Moved in once its subtree is complete. The info pointers survive the move since the
        // records live in m_records.
        parent.children.push_back(std::move(row));
    }
    parent.expanded = true;
}

// Resolves the menu's dataset in a fixed order: its own, one of the form, then a global one, so a
// form's dataset hides a global one of the same name. Each early return leaves the menu without
// children and collapsed.
void HotKeyList::AddMenuRows(HotKeyRow& menuRow, Cy_Object* menu, CTiObject* menuItem)
{
    Cy_Variant bound;
    if (menu->GetProperty(Cy_XString("innerdataset"), bound) != CY_OK)
        return;
    // The bound value may hold the dataset object or just its name; the object's name is
    // preferred, the value's text is the fallback.
    Cy_Object* held = bound.GetObjectRaw();
    std::string name;
    if (held != nullptr && held->GetName() != nullptr)
        name = held->GetName();
    else
        name = bound.ToString().GetString() != nullptr ? bound.ToString().GetString() : "";
    CTiObject* owner = nullptr;
    _xmlNode* dataset = nullptr;
    bool readOnly = m_site.ViewReadOnly();
    const std::string caption = menuRow.caption.ToUtf8();
    if (name == "innerdataset") {
        // The menu itself owns its inner dataset, so the undo record in ApplyMenuRows covers the
        // menu's whole element. In the two other cases the owner is the dataset.
        owner = menuItem;
        dataset = menuItem != nullptr ? ChildNamed(menuItem->GetNode(), "Dataset") : nullptr;
    } else if (CTiObject* local = !name.empty() && m_form != nullptr ? m_form->FindObjectItem(name.c_str()) : nullptr) {
        owner = local;
        dataset = local->GetNode();
        // A menu "Menu00" bound to "ds_menu" becomes "Menu00[Bind - ds_menu]".
        menuRow.caption = Wide(caption + "[Bind - " + name + "]");
    } else if (CTiObject* global = name.empty() ? nullptr : m_site.FindGlobalDataset(name)) {
        owner = global;
        dataset = global->GetNode();
        menuRow.caption = Wide(caption + "[Bind - " + name + "]");
        // For a global dataset this answer replaces the view's flag.
        readOnly = m_site.GlobalDatasetsReadOnly();
    }
    if (owner == nullptr || dataset == nullptr)
        return;
    _xmlNode* rows = ChildNamed(dataset, "Rows");
    for (xmlNode* row = rows != nullptr ? rows->children : nullptr; row; row = row->next) {
        if (row->type != XML_ELEMENT_NODE || xmlStrcmp(row->name, BAD_CAST "Row") != 0)
            continue;
        std::string itemCaption, hotkey;
        _xmlNode* cell = nullptr;
        // Ends early once both texts are non-empty; an empty cell keeps the scan going to the
        // row's end. A row without a "hotkeycolumn" cell leaves cell null, and ApplyMenuRows
        // passes over such an item.
        for (xmlNode* col = row->children; col && (itemCaption.empty() || hotkey.empty()); col = col->next) {
            if (col->type != XML_ELEMENT_NODE || xmlStrcmp(col->name, BAD_CAST "Col") != 0)
                continue;
            const std::string id = FirstAttributeOf(col);
            if (id == "captioncolumn") {
                itemCaption = TextOf(col);
            } else if (id == "hotkeycolumn") {
                hotkey = TextOf(col);
                cell = col;
            }
        }
        HotKeyRow item;
        item.caption = Wide(itemCaption);
        item.info = Record(owner, cell, Wide(hotkey));
        item.value = item.info->initial;
        item.readOnly = readOnly;
        menuRow.children.push_back(std::move(item));
    }
    menuRow.expanded = true;
}

bool HotKeyList::Apply(const HotKeyRow& root)
{
    return ApplyRows(root);
}

// Compares each row with the text read at Build and descends into its children, so an unchanged
// parent still gets its changed children written.
bool HotKeyList::ApplyRows(const HotKeyRow& parent)
{
    bool changed = false;
    for (const HotKeyRow& row : parent.children) {
        ST_HOTKEY_INFO* info = row.info;
        if (info == nullptr || info->owner == nullptr)
            continue;
        if (row.value != info->initial) {
            // The canvas is asked first; the property is set here only when it declines, so the
            // value is not written twice.
            if (!m_site.OfferToCanvas(info->owner, row.value))
                (void)info->owner->SetProperty("hotkey", Cy_Variant(Cy_XString(row.value.ToUtf8().c_str())),
                                               m_site.PendingUndo(), 1, nullptr, nullptr);
            changed = true;
        }
        // The recursive call stands left of the || on purpose: with changed first,
        // short-circuiting would skip the children of every row after the first change.
        changed = (row.menu ? ApplyMenuRows(row) : ApplyRows(row)) || changed;
    }
    return changed;
}

// Writes the changed cells of one menu and files a single undo record for all of them.
bool HotKeyList::ApplyMenuRows(const HotKeyRow& menuRow)
{
    xmlDoc* previous = nullptr;
    CTiObject* owner = nullptr;
    bool changed = false;
    for (const HotKeyRow& row : menuRow.children) {
        ST_HOTKEY_INFO* info = row.info;
        if (info == nullptr || info->hotkeyCell == nullptr || info->owner == nullptr)
            continue;
        // The copy is taken at the first usable row, before any cell is written, so it holds the
        // old contents. One copy is enough because AddMenuRows gives all rows of a menu the same
        // owner.
        if (previous == nullptr) {
            owner = info->owner;
            previous = xmlNewDoc(BAD_CAST "1.0");
            if (_xmlNode* element = owner->GetNode())
                xmlDocSetRootElement(previous, xmlDocCopyNode(element, previous, 1));
        }
        if (row.value == info->initial)
            continue;
        const std::string text = row.value.ToUtf8();
        // Cleared first, then added: xmlNodeAddContent takes the text literally, while
        // xmlNodeSetContent would read an "&" in it as the start of an entity.
        xmlNodeSetContent(info->hotkeyCell, nullptr);
        xmlNodeAddContent(info->hotkeyCell, BAD_CAST text.c_str());
        changed = true;
    }
    // Filed after the loop, so that the owner's node already shows the new contents next to the
    // old copy.
    if (changed && owner != nullptr)
        if (CTiUndoItem* undo = m_site.PendingUndo())
            (void)undo->Add(__qd_act_area(1), __qd_action_design(6), owner->GetObject(), 0,
                            xmlDocGetRootElement(previous), owner->GetNode());
    // Frees the copied element together with its document, hence after the undo call that reads
    // it.
    if (previous != nullptr)
        xmlFreeDoc(previous);
    return changed;
}

}  // namespace lumide::dialogs

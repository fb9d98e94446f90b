// The tab-order renumbering of FormTabOrder.h.
#include "lumide/formdesigner/edits/FormTabOrder.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"

#include <cstdint>
#include <vector>

namespace lumide::formedits {

namespace {

constexpr char kTabOrder[] = "taborder";

// One sibling while sorting. The number decides the place, and the text is kept to tell whether
// the stored spelling has to change.
struct Ordered {
    CTiObject* item;
    int value;
    Cy_XString text;
};

// The value of a sibling's "taborder"; false when its class has none or the
// engine does not answer it.
bool ReadTabOrder(CTiObject* item, int& value, Cy_XString& text)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    // The class is asked first, so a component without the property is passed over instead of
    // being counted as 0.
    if (!object || !CTiObject::FindPropInfo(object, kTabOrder))
        return false;
    Cy_Variant read;
    if (object->GetProperty(Cy_XString(kTabOrder), read) < 0)
        return false;
    value = read.Deref().ToInt32();
    text = read.Deref().ToString();
    return true;
}

// The component-list item that holds the item, or null when the item is
// not one of a component list.
HTREEITEM ListOf(CTiObject* item)
{
    CTiTreeCtrl* tree = item ? item->GetTreeCtrl() : nullptr;
    if (!tree || !item->GetTreeItem() || !item->GetObject())
        return nullptr;
    // Only a direct child of a component list qualifies. Null makes both renumberings return 0 at
    // once.
    HTREEITEM parent = tree->GetParentItem(item->GetTreeItem());
    return parent && tree->GetItemType(parent) == QD_ITEM_LAYOUT ? parent : nullptr;
}

// The siblings that take part, in tree order.
std::vector<CTiObject*> SiblingsOf(CTiObject* item, HTREEITEM list)
{
    // The list includes the edited item itself, and is complete before any value is written.
    std::vector<CTiObject*> siblings;
    CTiTreeCtrl* tree = item->GetTreeCtrl();
    for (HTREEITEM child = tree->GetChildItem(list); child; child = tree->GetNextSiblingItem(child)) {
        if (tree->GetItemType(child) != QD_ITEM_COMPONENT)
            continue;
        CTiObject* sibling = tree->GetItemData(child);
        // Items without an element or an engine object are left out here, which is why the loops
        // and WriteDown use both without a check.
        if (sibling && sibling->GetNode() && sibling->GetObject())
            siblings.push_back(sibling);
    }
    return siblings;
}

Cy_XString Decimal(int value)
{
    Cy_XString text;
    text.Format("%d", value);
    return text;
}

// Expects the engine to hold the new value already. Once the layout-aware write has taken the
// value, the element must stay as it is, so nothing is recorded or written here.
void WriteDown(CTiObject* item, const Cy_XString& before, const Cy_XString& after, TabOrderSite& site)
{
    const Cy_XString name(kTabOrder);
    if (site.OfferLayoutWrite(item, name, after))
        return;
    if (FormEditRecorder* recorder = site.Recorder())
        recorder->RecordValue(kActionProperty, item->GetObject(), name, before, after);
    Cy_XmlNode(item->GetNode()).SetAttrStr(kTabOrder, after.GetString());
}

}  // namespace

// The typed value is read from the engine object, so it must be set there before this call. With 2
// typed and siblings at 0, 2 and 3, the siblings become 0, 3 and 4, and the result is 2.
int ShiftTabOrders(CTiObject* item, TabOrderSite& site)
{
    HTREEITEM list = ListOf(item);
    int typed = 0;
    Cy_XString typedText;
    if (!list || !ReadTabOrder(item, typed, typedText))
        return 0;
    int shifted = 0;
    for (CTiObject* sibling : SiblingsOf(item, list)) {
        int value = 0;
        Cy_XString text;
        // The item itself keeps its value. The largest integer is left alone because adding one
        // would overflow.
        if (sibling == item || !ReadTabOrder(sibling, value, text) || value < typed || value == INT32_MAX)
            continue;
        const Cy_XString before = Decimal(value);
        const Cy_XString after = Decimal(value + 1);
        // A value the engine refuses keeps the sibling as it was.
        if (sibling->GetObject()->SetProperty(Cy_XString(kTabOrder), Cy_Variant(after)) < 0)
            continue;
        WriteDown(sibling, before, after, site);
        ++shifted;
    }
    return shifted;
}

// Closes gaps as well: after a shift to 0, 2, 3 and 4 the values become 0, 1, 2 and 3, so the
// typed 2 ends as 1 but keeps its place.
int RenumberTabOrders(CTiObject* item, TabOrderSite& site)
{
    HTREEITEM list = ListOf(item);
    if (!list)
        return 0;
    std::vector<Ordered> sorted;
    for (CTiObject* sibling : SiblingsOf(item, list)) {
        Ordered record{sibling, 0, Cy_XString()};
        if (!ReadTabOrder(sibling, record.value, record.text))
            continue;
        auto at = sorted.begin();
        // Stops at the first value that is not smaller, so an equal one is put in front of those
        // already there. Values 5, 2, 5 for A, B, C end in the order B, C, A.
        while (at != sorted.end() && at->value < record.value)
            ++at;
        sorted.insert(at, record);
    }
    int written = 0;
    for (size_t index = 0; index < sorted.size(); ++index) {
        const Ordered& record = sorted[index];
        const Cy_XString after = Decimal(static_cast<int>(index));
        (void)record.item->GetObject()->SetProperty(Cy_XString(kTabOrder), Cy_Variant(after));
        // The engine is set for all of them, but an element whose text is already right is neither
        // written nor counted. The comparison is by text, so "01" in second place is rewritten as
        // "1".
        if (record.text.Compare(after.GetString()) == 0)
            continue;
        WriteDown(record.item, record.text, after, site);
        ++written;
    }
    return written;
}

}  // namespace lumide::formedits

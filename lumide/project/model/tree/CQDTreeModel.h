// CQDTreeModel: the project tree's item model as the project pane's model
// uses it. The tree's records (the caller's index, the reserved marker
// bits, the filter's visible flag) and its hold on the item objects (made
// by item type when the inserter gives none, destroyed with their items,
// children first) are CTiTreeCtrl's; over them this class writes the
// clipboard and drag records of its items and turns records read back
// into items only when they name this tree's root and an item that still
// exists.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include <cstdint>
#include <string>
#include <string_view>

struct _xmlNode;

namespace lumide::project {

class CQDTreeModel : public CTiTreeCtrl {
public:
    using ItemRecord = TiTreeItemData;

    CQDTreeModel() = default;
    ~CQDTreeModel() override;

    // Inserts an item with its record; without an object one is made by
    // type (CreateTiItem) with the node, this tree, the new item and the
    // text as name (CTiTreeCtrl::CreateTiItem). The tree holds the object
    // from then on. Type 0 items are bold; every image is the item type.
    HTREEITEM InsertItem(const char* text, int type, _xmlNode* node, int index, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST, CTiObject* object = nullptr);
    using CTiTreeCtrl::InsertItem;

    // Null for an item without record (one of another tree).
    const ItemRecord* GetItemRecord(HTREEITEM item) const;
    ItemRecord* GetItemRecord(HTREEITEM item);
    // The first item of the type with the index: top items, then below.
    HTREEITEM GetItem(int type, int index) const;

    // The clipboard, cut and drag records of an item, as text any program
    // may read: the root named is the first top item.
    std::u16string MakeCopyRecordOf(HTREEITEM item) const;
    std::u16string MakeCutRecordOf(HTREEITEM item, const char* path) const;
    std::u16string MakeDragRecordOf(HTREEITEM item) const;
    // The item a copy or cut record names (for a cut, the cut item's
    // parent); null unless the record's root is this tree's and its
    // number names a live item.
    HTREEITEM GetClipboardRecordItem(std::u16string_view record) const;
    // The item of a drag record, under the same rules.
    HTREEITEM ParseProjectDragData(std::u16string_view record) const;

    // May an item of itemType (38 form, 47 script) be pasted into target?
    // A form or script target stands for its service; the service's
    // "type" decides: "form" takes both, "jjs" scripts only.
    bool CanPasteInto(HTREEITEM target, int itemType) const;

private:
    HTREEITEM ItemOfNumbers(int32_t root, int32_t item) const;
};

} // namespace lumide::project

// CQDFilterTreeModel: the full project tree with its filtered copy, the
// window-free half of the filter tree. The full tree (this object) always
// holds every item; while a name filter is shown, a copy holds the items
// that pass, each standing for its full-tree item. Every change to the
// full tree reaches the copy too (deletions included, whoever makes
// them); reads of the selection answer in full-tree items.
//
// The copy's items are found from full-tree items through a flat hash
// table, and full-tree items from copy items through the copy's item data,
// so an item operation in the filtered state does not search the copy.
//
// The copy is a hidden tree of the model's own unless a window supplies
// one (SetFilteredCopy): the filter tree window shows its copy as a child
// window over the full tree. A supplied copy tells the model of each item
// it deletes (ForgetCopyItem), as the model's own copy does.
#pragma once

#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lumide/project/model/tree/LabelIndex.h"

#include "lumdesignkit/controls/tree/TiItemTable.h"

#include <functional>

namespace lumide::project {

class CQDFilterTreeModel : public CQDTreeModel {
public:
    CQDFilterTreeModel();
    ~CQDFilterTreeModel() override;

    // The copy's item of a full-tree item, when it is below copyParent
    // (null or TVI_ROOT: anywhere); null when it has none.
    HTREEITEM FindFilteredItem(HTREEITEM copyParent, HTREEITEM fullItem) const;
    // The full-tree item a copy item stands for.
    HTREEITEM GetMirroredItem(HTREEITEM copyItem) const;
    const CTiTreeCtrl& GetFilteredCopy() const { return *m_pCopy; }
    // Makes copy (null: the model's own) the filtered copy; only while no
    // filter is shown. The copy's items carry plain data from then on; a
    // supplied copy calls ForgetCopyItem from its OnDeletingItem and is
    // given back (null) before it goes.
    bool SetFilteredCopy(CTiTreeCtrl* copy);
    // Drops a copy item about to be deleted from the tables.
    void ForgetCopyItem(HTREEITEM copyItem);
    bool IsFilteredShown() const { return m_shown; }

    // Into the full tree, and while the copy is shown into the copy (last,
    // unfiltered) when the parent has a copy there.
    HTREEITEM InsertItem(const char* text, int type, _xmlNode* node, int index, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST, CTiObject* object = nullptr);
    void DeleteAllItems();
    int SetItemText(HTREEITEM item, const char* text);
    void SetItemState(HTREEITEM item, uint32_t state, uint32_t mask);
    void SortChildren(HTREEITEM parent);

    // The visible tree's selection, as a full-tree item.
    void SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    // The copy's first top item mapped back when the copy is shown and
    // not empty, else the full tree's first.
    HTREEITEM GetRootItem() const;

    // Marks, below and at item, which items pass the lower-cased filter;
    // only services, forms and scripts (2, 38, 47) get their flag set.
    bool MarkVisible(const char* lowerFilter, HTREEITEM item);
    // show: copies the marked items into the copy and shows it, keeping a
    // passing selection. not show: empties the copy; with reset also hides
    // it and selects in the full tree what the copy had selected.
    int ShowFiltered(bool show, bool reset);
    // Copies item and its visible subtree under copyParent, with their
    // expanded and bold states.
    void CopyVisibleItems(HTREEITEM copyParent, HTREEITEM item);
    // The next item (in display order, wrapping; the start item tested
    // last) whose label holds the text without case; null for "".
    HTREEITEM FindNextItem(const char* text, bool backwards) const;
    // The first child of parent whose label is text without case and,
    // when type >= 0, whose type is type: through the label index, else
    // by walking the siblings.
    HTREEITEM FindChildByLabel(HTREEITEM parent, const char* text, int type = -1) const;
    // The first child of parent whose label is text without case and that
    // accepts takes. The label index knows every label of a folder looked
    // in before (the first lookup reads the folder's children into it), so
    // only the children it holds under the label are asked; the
    // siblings are walked in order only when several of those are taken
    // (the first decides) or one is no longer what the index says.
    // accepts only reads: it must not change the tree.
    HTREEITEM FindChildWhere(HTREEITEM parent, const char* text,
                             const std::function<bool(HTREEITEM)>& accepts) const;

protected:
    void OnDeletingItem(HTREEITEM item) override;
    void OnItemPlaced(HTREEITEM item, HTREEITEM parent, const char* label) override;
    void OnItemInserted(HTREEITEM item, HTREEITEM parent, const char* label) override;
    void OnItemsLetGo() override { m_labelsMayHoldLetGo = true; }
    // A moved item's copy follows it: under its new parent's copy, or out
    // of the copy when that parent has none (as an insert there would).
    void OnItemMoved(HTREEITEM from, HTREEITEM item) override;

private:
    // The copy, whose deletions drop their entries from the tables.
    class MirrorTree : public CTiTreeCtrl {
    public:
        explicit MirrorTree(CQDFilterTreeModel& owner) : m_owner(owner) {}

    protected:
        void OnDeletingItem(HTREEITEM item) override;

    private:
        CQDFilterTreeModel& m_owner;
    };

    HTREEITEM CopyItem(HTREEITEM copyParent, HTREEITEM fullItem);
    HTREEITEM NextInOrder(HTREEITEM item) const;
    HTREEITEM PreviousInOrder(HTREEITEM item) const;
    HTREEITEM LastInOrder() const;

    MirrorTree m_ownCopy;
    CTiTreeCtrl* m_pCopy = &m_ownCopy;
    bool m_shown = false;
    // full-tree item -> its copy; a copy item's plain data is its full item.
    CTiTreeCtrlParts::TiHandleTable m_fullToCopy;
    HTREEITEM m_selected = nullptr;      // in the full tree
    HTREEITEM m_copySelected = nullptr;  // in the copy
    HTREEITEM m_selBeforeFilter = nullptr;
    HTREEITEM m_selInFilter = nullptr;
    // The full tree's items by parent and label, kept from the tree's
    // notices (OnItemPlaced, OnDeletingItem).
    mutable LabelIndex m_labels;  // a folder's part made at its first lookup
    // Whether items left the tree unheard of since the index was emptied:
    // only then may it hold entries for the handle of a new item.
    bool m_labelsMayHoldLetGo = false;
};

} // namespace lumide::project

// Cy_BindInfo: a component's binding of its bindable properties to the
// columns of one dataset, with Cy_BindItem, the column one property reads,
// and the item array the record keeps them in.
//
// A bindable property (a Cy_BindExprProperty holder) whose text is a bind
// text registers with the record and keeps the index of its item; from then
// on every read of the property for a row reads the dataset cell of that
// row and the item's column again, and every write writes it. Nothing is
// cached.
//
// Binding the record registers its owner on the dataset's events and
// re-binding or destroying it takes the owner off them again, so a dataset
// never calls a component that is gone. The record lives inside its owner.
// The dataset is held counted; once it is destroyed (a form removed it) the
// record lets it go at its next use.
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_BindExprProperty;
class Cy_Component;
class Cy_Dataset;

// The column one property is bound to.
struct Cy_BindItem {
    // The text before "=" in the bind text; kept, not used here.
    Cy_XString key;
    Cy_XString column;
    // The column's index in the bound dataset; -1 until resolved or when the
    // dataset has no such column.
    int32_t columnIndex = -1;
    // The holder that registered the item: compared, never followed.
    const Cy_BindExprProperty* holder = nullptr;

    static const Cy_BindItem _CyNullBindItem;
};

template <>
struct Cy_TraitT<Cy_BindItem> {
    static const Cy_BindItem& Null() { return Cy_BindItem::_CyNullBindItem; }
};

class Cy_BindItemArrayObject : public Cy_ArrayObjectT<Cy_BindItem> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_BindInfo {
public:
    enum : int32_t {
        kUnbound = 0,
        kDataset = 1,
        // Accepted without a dataset: answers as bound, reads nothing.
        kNoDataset = 2,
    };

    Cy_BindInfo();
    ~Cy_BindInfo();
    Cy_BindInfo(const Cy_BindInfo&) = delete;
    Cy_BindInfo& operator=(const Cy_BindInfo&) = delete;

    // Binds the record for owner (kept only when it is a component): the
    // dataset is found by name in the owner's base form, or given. The
    // owner is taken off a dataset bound before and put on the new one's
    // events; every item is dropped, so each property registers again.
    // 1 when the binding is usable.
    [[nodiscard]] int SetBindInfo(Cy_Object* owner, int32_t kind, const Cy_XString& datasetName);
    [[nodiscard]] int SetBindInfo(Cy_Object* owner, int32_t kind, Cy_Dataset* dataset);

    // Registers holder's bind text; 1 when the holder now has an item.
    [[nodiscard]] int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text);
    // The holder's item, or the shared empty item.
    Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder);
    // Reads (writes) the holder's column of row; see the source for the
    // answers.
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column);
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column);

    // Unbound with no items; the dataset stays held and its handlers stay.
    int InitBindInfo();
    // The same, after taking the owner off the bound dataset's events.
    int ClearBindInfo();
    int InitBindPropInfo();

    int32_t GetBindKind() const { return bindKind; }
    const Cy_XString& GetDatasetName() const { return datasetName; }
    Cy_Object* GetOwner() const { return owner; }
    // The bound dataset; null once it was destroyed.
    Cy_Dataset* GetDataset();
    int GetItemCount() const { return items ? items->GetCount() : 0; }
    void SetBindFlag(int32_t flag) { bindFlag = flag; }
    int32_t GetBindFlag() const { return bindFlag; }

private:
    Cy_Component* OwnerComponent() const;
    // Common part of the two SetBindInfo: the owner off the old dataset,
    // the new kind and owner, and the items dropped.
    void Rebind(Cy_Object* newOwner, int32_t kind);
    // The holder's item for a read or write: null when the record has none.
    Cy_BindItem* ItemOf(const Cy_BindExprProperty* holder) const;

    int32_t bindKind = kUnbound;
    Cy_XString datasetName;
    Cy_Object* owner = nullptr;
    Cy_ObjectPtrT<Cy_Dataset> dataset;
    int32_t bindFlag = 0;
    Cy_ObjectPtrT<Cy_BindItemArrayObject> items;
};

// Stores item at the holder's place in array, the rule both binding records
// follow: a holder that never registered appends and keeps the new index,
// one whose index is inside the array replaces that entry, one beyond it
// grows the array to reach it. The index used, or -1 when memory runs out.
//
// Dropping the items leaves every holder with its old index, and holders
// come back in any order, so an old index may meanwhile hold a newcomer's
// item: a holder whose slot was taken by another one (item.holder tells
// them apart) appends instead, so no two holders ever share a slot.
template <class ITEM, class ARRAY>
int CyStoreHolderItem(ARRAY& array, int holderIndex, const ITEM& item)
{
    const ITEM* present = holderIndex >= 0 ? array.GetPtrAt(holderIndex) : nullptr;
    if (holderIndex < 0 || (present && present->holder && present->holder != item.holder))
        return array.Add(item);
    if (holderIndex >= array.GetCount() && !array.SetSize(holderIndex + 1))
        return -1;
    array.SetAt(holderIndex, item);
    return holderIndex;
}

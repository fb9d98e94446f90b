// The column binding record of components and its items.
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdata/Cy_Dataset.h"

#include <strings.h>

CY_IMPLEMENT_ARRAY_TYPE(Cy_BindItemArrayObject, "BindItemArray")

const Cy_BindItem Cy_BindItem::_CyNullBindItem{};

namespace {

// The row type of a row the user changed after it was read.
constexpr int kRowUpdated = 4;

// A dataset that a form has destroyed keeps no events and no rows worth
// reading: bindings let it go.
bool IsDestroyed(const Cy_Dataset* dataset)
{
    return dataset && dataset->GetCreationState() == 3;
}

// The dataset of that name as the owner's base form finds it (its own,
// its inherited forms', the forms around it, the application's), or null.
Cy_Dataset* FindFormDataset(Cy_Component* owner, const Cy_XString& name)
{
    Cy_Object* form = owner ? owner->GetBaseForm() : nullptr;
    if (!form || name.IsEmpty() || !form->IsInstanceOf("FormBase"))
        return nullptr;
    Cy_Dataset* dataset = Cy_FormLookup::FindDataset(form, name);
    return IsDestroyed(dataset) ? nullptr : dataset;
}

// The column text of a bind text: after "bind:", inside "BIND(...)" (the
// last character taken for the bracket), or the text itself.
Cy_XString BindSource(Cy_XString text)
{
    text.Trim();
    if (text.GetLength() >= 5 && strncasecmp(text.GetString(), "bind:", 5) == 0)
        return text.Mid(5);
    if (text.GetLength() >= 5 && strncasecmp(text.GetString(), "BIND(", 5) == 0) {
        Cy_XString inner = text.Mid(5, text.GetLength() > 6 ? text.GetLength() - 6 : 0);
        inner.Trim();
        return inner;
    }
    return text;
}

}  // namespace

Cy_BindInfo::Cy_BindInfo() : items(new Cy_BindItemArrayObject) {}

Cy_BindInfo::~Cy_BindInfo()
{
    if (bindKind == kDataset)
        if (Cy_Component* component = OwnerComponent(); component && dataset)
            component->DelBindDataset(dataset.Get());
}

Cy_Component* Cy_BindInfo::OwnerComponent() const
{
    return owner ? static_cast<Cy_Component*>(owner) : nullptr;
}

Cy_Dataset* Cy_BindInfo::GetDataset()
{
    if (IsDestroyed(dataset.Get()))
        dataset.Release();
    return dataset.Get();
}

void Cy_BindInfo::Rebind(Cy_Object* newOwner, int32_t kind)
{
    if (bindKind == kDataset && dataset)
        if (Cy_Component* component = OwnerComponent())
            component->DelBindDataset(dataset.Get());
    bindKind = kind;
    owner = newOwner && newOwner->IsInstanceOf(Cy_Component::_TypeCode()) ? newOwner : nullptr;
    bindFlag = 0;
    dataset.Release();
    InitBindPropInfo();
}

int Cy_BindInfo::SetBindInfo(Cy_Object* newOwner, int32_t kind, const Cy_XString& name)
{
    Rebind(newOwner, kind);
    datasetName = name;
    if (Cy_Component* component = OwnerComponent(); component && kind == kDataset) {
        dataset = FindFormDataset(component, name);
        if (dataset)
            component->SetBindDataset(dataset.Get());
    }
    if (name.IsEmpty())
        return 0;
    return (kind == kDataset && dataset) || (kind == kNoDataset && bindFlag) ? 1 : 0;
}

int Cy_BindInfo::SetBindInfo(Cy_Object* newOwner, int32_t kind, Cy_Dataset* newDataset)
{
    Rebind(newOwner, kind);
    datasetName = Cy_XString();
    if (Cy_Component* component = OwnerComponent(); component && kind == kDataset && !IsDestroyed(newDataset)) {
        dataset = newDataset;
        if (dataset)
            component->SetBindDataset(dataset.Get());
    }
    return kind == kDataset && dataset ? 1 : 0;
}

int Cy_BindInfo::SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text)
{
    if (!holder || !items)
        return 0;
    Cy_XStrArray parts;
    const Cy_XString source = BindSource(text);
    const int count = parts.Parse(source.GetString(), source.GetLength(), "=", '\\', 1, 1, 1, 1, 0);
    Cy_BindItem item;
    item.holder = holder;
    if (count >= 2) {
        item.key = parts.GetAt(0);
        item.column = parts.GetAt(1);
    } else if (count == 1) {
        item.column = parts.GetAt(0);
    }
    if (Cy_Dataset* bound = bindKind == kDataset ? GetDataset() : nullptr)
        item.columnIndex = bound->GetColIndex(item.column.GetString());
    const int index = CyStoreHolderItem(*items, holder->GetBindColIdx(), item);
    if (index < 0)
        return 0;
    holder->SetBindColIdx(index);
    return 1;
}

Cy_BindItem* Cy_BindInfo::ItemOf(const Cy_BindExprProperty* holder) const
{
    return holder && items ? items->GetPtrAt(holder->GetBindColIdx()) : nullptr;
}

Cy_BindItem* Cy_BindInfo::GetBindPropInfo(Cy_BindExprProperty* holder)
{
    if (Cy_BindItem* item = ItemOf(holder))
        return item;
    return const_cast<Cy_BindItem*>(&Cy_BindItem::_CyNullBindItem);
}

int Cy_BindInfo::GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int)
{
    if (bindKind == kUnbound || !holder || holder->GetBindColIdx() < 0 || GetItemCount() == 0)
        return 0;
    if (bindKind != kDataset)
        return 1;
    Cy_Dataset* bound = GetDataset();
    const Cy_BindItem* item = ItemOf(holder);
    if (!bound || !item || item->columnIndex < 0)
        return 1;
    return bound->GetColumn(row, item->columnIndex, out, -1);
}

int Cy_BindInfo::SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int)
{
    if (bindKind == kUnbound || !holder || holder->GetBindColIdx() < 0 || GetItemCount() == 0)
        return 0;
    Cy_Dataset* bound = bindKind == kDataset ? GetDataset() : nullptr;
    const Cy_BindItem* item = ItemOf(holder);
    // A column the dataset lacks takes no value.
    if (!bound || !item || item->columnIndex < 0)
        return 1;
    const int column = item->columnIndex;
    Cy_Variant before;
    if (bound->GetOrgColumn(row, column, before, -1) == 0)
        return 0;
    // Emptying a text field of a changed row must not turn a NULL the row
    // was read with into an empty string.
    const Cy_Variant& given = value.Deref();
    const bool emptiedText = given.GetTag() == CY_VT_STRING && given.GetStringRaw().IsEmpty();
    if (emptiedText && bound->GetColType(column) == CY_COLTYPE_STRING &&
        bound->GetRawRowType(bound->GetRawIndex(row, -1)) == kRowUpdated && before.IsEmptyOrNull())
        return bound->SetColumn(row, column, before, -1) == -3 ? 0 : 1;
    return bound->SetColumn(row, column, value, -1) == -3 ? 0 : 1;
}

int Cy_BindInfo::InitBindInfo()
{
    bindKind = kUnbound;
    owner = nullptr;
    bindFlag = 0;
    InitBindPropInfo();
    return 1;
}

int Cy_BindInfo::ClearBindInfo()
{
    if (bindKind == kDataset && dataset)
        if (Cy_Component* component = OwnerComponent())
            component->DelBindDataset(dataset.Get());
    return InitBindInfo();
}

int Cy_BindInfo::InitBindPropInfo()
{
    if (items)
        items->RemoveAll();
    return 1;
}

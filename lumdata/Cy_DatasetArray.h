// Cy_DatasetArray: the datasets of a response or a request, in order and by
// name. A name is taken once: adding a dataset under a name already present
// keeps the present dataset, so the first dataset of a name a server sends
// is the one a caller finds.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdata/Cy_Dataset.h"

class Cy_DatasetArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    // The dataset at index, or null.
    Cy_Dataset* GetDataset(int index) const { return dynamic_cast<Cy_Dataset*>(GetObjectAt(index)); }
    Cy_Dataset* FindDataset(const char* name) const { return dynamic_cast<Cy_Dataset*>(LookupObject(name)); }
};

class Cy_DatasetArray : public Cy_ArrayHandleT<Cy_DatasetArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_DatasetArray() = default;

    // Adds dataset under name: its index, -1 when the name is present (the
    // present dataset stays), -2 when memory runs out or dataset is null.
    int Add(const char* name, Cy_Dataset* dataset)
    {
        Cy_DatasetArrayObject* list = dataset ? Create() : nullptr;
        return list ? list->Add(name ? name : "", dataset) : -2;
    }
    Cy_Dataset* GetDataset(int index) const { return Get() ? Get()->GetDataset(index) : nullptr; }
    Cy_Dataset* FindDataset(const char* name) const { return Get() ? Get()->FindDataset(name) : nullptr; }
    const char* GetNameAt(int index) const
    {
        return Get() && index >= 0 && index < Get()->GetCount() ? Get()->GetAt(index).name.GetString() : nullptr;
    }
    // Releases every dataset; the list stays.
    void RemoveAll()
    {
        if (Get())
            Get()->RemoveAll();
    }
};

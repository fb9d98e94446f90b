// The item lists the splitter and the panel keep: a list object made on
// first need, its items made through their class objects (so that an
// instance creator registered for the class is honoured), and the look-up
// of an item by its name or by the id of the component it places. Names
// and ids compare without case; an empty one matches only an empty one.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

namespace cy_item_list {

inline bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();
    return a.CompareNoCase(b.GetString()) == 0;
}

// A new object of a widget class; a plain one without a class object.
template <class T>
T* Create()
{
    auto* classObject = T::GetClassObject();
    return classObject ? static_cast<T*>(classObject->CreateInstanceObject()) : new T();
}

// The list, made first when `make` asks for it and there is none.
template <class List>
List* Ensure(Cy_ObjectPtrT<List>& list, bool make)
{
    if (!list && make)
        list = Create<List>();
    return list.Get();
}

template <class List>
int Count(const Cy_ObjectPtrT<List>& list)
{
    return list ? list->GetCount() : 0;
}

template <class List>
auto ItemAt(const Cy_ObjectPtrT<List>& list, int index) -> decltype(list->GetAt(index))
{
    return list ? list->GetAt(index) : nullptr;
}

// The index of the first item whose name is `name`; -1 without one.
template <class List>
int FindByName(const Cy_ObjectPtrT<List>& list, const Cy_XString& name)
{
    for (int i = 0; i < Count(list); ++i)
        if (const auto* item = ItemAt(list, i); item && SameText(item->GetItemName(), name))
            return i;
    return -1;
}

// The index of the first item placing the component `componentId`.
template <class List>
int FindByCompId(const Cy_ObjectPtrT<List>& list, const Cy_XString& componentId)
{
    for (int i = 0; i < Count(list); ++i)
        if (const auto* item = ItemAt(list, i); item && SameText(item->GetComponentId(), componentId))
            return i;
    return -1;
}

}  // namespace cy_item_list

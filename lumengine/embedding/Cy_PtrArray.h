// Cy_PtrArray: a growable array of owned pointers. Whatever is added
// belongs to the array; its destructor and RemoveAll delete every element.
// The hosting tables (constants, parameters, properties, methods) are
// kept in these.
#pragma once

#include "lumv8base/core/Cy_ArrayT.h"

namespace lumrt {

template <class T>
class Cy_PtrArray {
public:
    Cy_PtrArray() = default;
    Cy_PtrArray(const Cy_PtrArray&) = delete;
    Cy_PtrArray& operator=(const Cy_PtrArray&) = delete;
    ~Cy_PtrArray() { RemoveAll(); }

    int32_t GetSize() const { return m_items.GetSize(); }
    T* operator[](int32_t index) const { return const_cast<Cy_ArrayT<T*>&>(m_items)[index]; }
    // Takes the element over; when it cannot be kept it is deleted and -1
    // returned, so nothing leaks on a full heap.
    int32_t Add(T* item)
    {
        if (!item)
            return -1;
        const int32_t at = m_items.Add(item);
        if (at < 0)
            delete item;
        return at;
    }
    void RemoveAll()
    {
        for (int32_t i = 0; i < m_items.GetSize(); ++i)
            delete m_items[i];
        m_items.RemoveAll();
    }

private:
    Cy_ArrayT<T*> m_items;
};

}  // namespace lumrt

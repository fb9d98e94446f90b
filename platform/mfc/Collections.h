// CPtrArray: the untyped pointer array of the IDE's editors, over a vector
// of pointers, with the members those callers use. Header only.
#pragma once

#include <vector>

class CPtrArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    void* GetAt(int index) const { return index >= 0 && index < GetSize() ? m_items[index] : nullptr; }
    int Add(void* item)
    {
        m_items.push_back(item);
        return GetSize() - 1;
    }
    // The growth argument of the original has no meaning here.
    void SetSize(int size, int = -1) { m_items.resize(size < 0 ? 0 : size); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<void*> m_items;
};

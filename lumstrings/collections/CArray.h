// CArray<T, ARG>: the growable array of the IDE's code, over std::vector,
// and the named arrays made of it (CDWordArray, CUIntArray, CWordArray,
// CByteArray, CPtrArray, CObArray, CStringArray).
//
// An index outside the array is a caller's slip, never a fault: GetAt
// answers a default value, SetAt and RemoveAt do nothing, and ElementAt or
// [] give a spare element (reset to its default each time) that belongs to
// no index. InsertAt and SetAtGrow past the end grow the array first, as
// the callers expect. The growth argument of SetSize has no meaning here.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <algorithm>
#include <utility>
#include <vector>

class CObject;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    using BASE_TYPE = TYPE;
    using BASE_ARG_TYPE = ARG_TYPE;

    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        m_items.resize(newSize > 0 ? static_cast<size_t>(newSize) : 0);
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return InRange(index) ? m_items[index] : Spare(); }
    TYPE& GetAt(INT_PTR index) { return ElementAt(index); }
    void SetAt(INT_PTR index, ARG_TYPE element)
    {
        if (InRange(index))
            m_items[index] = element;
    }
    TYPE& ElementAt(INT_PTR index) { return InRange(index) ? m_items[index] : Spare(); }
    const TYPE& ElementAt(INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE* GetData() { return m_items.empty() ? nullptr : m_items.data(); }
    const TYPE* GetData() const { return m_items.empty() ? nullptr : m_items.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            return;
        if (index >= GetSize())
            SetSize(index + 1);
        m_items[index] = element;
    }
    INT_PTR Add(ARG_TYPE element)
    {
        m_items.push_back(element);
        return GetSize() - 1;
    }
    // Answers the index of the first appended element.
    INT_PTR Append(const CArray& other)
    {
        INT_PTR first = GetSize();
        if (&other == this) {
            std::vector<TYPE> copy(m_items);
            m_items.insert(m_items.end(), copy.begin(), copy.end());
        } else {
            m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        }
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_items = other.m_items;
    }
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count <= 0)
            return;
        TYPE value(element);  // the element may live in this array
        if (index > GetSize())
            SetSize(index);
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), value);
    }
    void InsertAt(INT_PTR index, const CArray* other)
    {
        if (!other || index < 0)
            return;
        std::vector<TYPE> copy(other->m_items);
        if (index > GetSize())
            SetSize(index);
        m_items.insert(m_items.begin() + index, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (!InRange(index) || count <= 0)
            return;
        INT_PTR end = std::min(index + count, GetSize());
        m_items.erase(m_items.begin() + index, m_items.begin() + end);
    }

private:
    bool InRange(INT_PTR index) const { return index >= 0 && index < GetSize(); }
    TYPE& Spare() const
    {
        m_spare = TYPE();
        return m_spare;
    }

    std::vector<TYPE> m_items;
    mutable TYPE m_spare{};
};

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
class CStringArray : public CArray<CString, const CString&> {};

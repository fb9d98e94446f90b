// The collections the IDE's helpers use: the arrays, lists and maps
// (CArray.h, CList.h, CMap.h) and CComboBox (a drop-down's items).
// Header only.
#pragma once

#include "lummfc/collections/CArray.h"
#include "lummfc/collections/CList.h"
#include "lummfc/collections/CMap.h"

#include <vector>

#include "lummfc/strings/CString.h"

#include <cstdint>

// CComboBox: the item list of a drop-down as the IDE's fillers use it
// (texts with item data and a selection); the widget comes with the IDE's
// controls.
class CComboBox {
public:
    int AddString(const CString& text)
    {
        m_items.push_back({text, 0});
        return static_cast<int>(m_items.size()) - 1;
    }
    int SetItemData(int index, uintptr_t data)
    {
        if (index < 0 || index >= GetCount())
            return -1;
        m_items[index].data = data;
        return 0;
    }
    uintptr_t GetItemData(int index) const { return index >= 0 && index < GetCount() ? m_items[index].data : 0; }
    CString GetLBText(int index) const { return index >= 0 && index < GetCount() ? m_items[index].text : CString(); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int SetCurSel(int index)
    {
        m_selected = index >= 0 && index < GetCount() ? index : -1;
        return m_selected;
    }
    int GetCurSel() const { return m_selected; }
    void ResetContent()
    {
        m_items.clear();
        m_selected = -1;
    }

private:
    struct Item {
        CString text;
        uintptr_t data;
    };
    std::vector<Item> m_items;
    int m_selected = -1;
};

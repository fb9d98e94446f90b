// CTiPropGridItem: the row model of the property grid as the project model
// reads and marks it: the property id (a dotted path through the parent
// rows), the value and the shown text, the edit type and kind flags, the
// edited mark and the value colour. CTiPropGrid finds rows by name. The
// grid widget comes with the IDE's controls.
#pragma once

#include "lummfc/strings/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTiPropGridItem {
public:
    CTiPropGridItem(const CString& name, CTiPropGridItem* parent = nullptr) : m_name(name), m_parent(parent) {}
    virtual ~CTiPropGridItem() = default;

    // With full, the names of the parent rows first, joined with ".".
    CString GetPropID(int full) const;
    virtual CString GetValue() const { return m_value; }
    void SetValue(const CString& value) { m_value = value; }
    void SetViewValue(const CString& text) { m_viewValue = text; }
    const CString& GetViewValue() const { return m_viewValue; }
    void EnableComboTextDelete(int flag) { m_comboTextDelete = flag; }
    int GetEditType() const { return m_editType; }
    void SetEditType(int type) { m_editType = type; }
    uint32_t GetPropType() const { return m_propType; }
    void SetPropType(uint32_t flags) { m_propType = flags; }
    int IsStyleItem() const { return (m_propType >> 3) & 1; }
    int IsBindItem() const { return (m_propType >> 1) & 1; }
    void SetItemEdit(int flag) { m_edited = flag; }
    int IsItemEdit() const { return m_edited; }
    void SetValueColor(uint32_t colour, int flag)
    {
        m_colour = colour;
        m_colourFlag = flag;
    }
    uint32_t GetValueColor() const { return m_colour; }
    int GetValueColorFlag() const { return m_colourFlag; }
    CTiPropGridItem* GetParentItem() const { return m_parent; }
    CTiPropGridItem* AddChild(const CString& name);
    const std::vector<std::unique_ptr<CTiPropGridItem>>& GetChilds() const { return m_children; }
    const CString& GetName() const { return m_name; }

private:
    CString m_name;
    CTiPropGridItem* m_parent;
    CString m_value;
    CString m_viewValue;
    int m_comboTextDelete = 0;
    int m_editType = 0;
    uint32_t m_propType = 0;
    int m_edited = 0;
    uint32_t m_colour = 0;
    int m_colourFlag = 0;
    std::vector<std::unique_ptr<CTiPropGridItem>> m_children;
};

class CTiPropGrid {
public:
    CTiPropGridItem* AddItem(const CString& name);
    // The row of that property name (top rows and, with deep, their
    // children), compared without case; null when there is none.
    CTiPropGridItem* FindItem(const CString& name, int deep) const;

private:
    std::vector<std::unique_ptr<CTiPropGridItem>> m_items;
};

// Cy_SplitterItems's class object and the item list.
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterItems, Cy_Object, {}, {})

void Cy_SplitterItems::OnDestroy()
{
    m_items.clear();
    m_items.shrink_to_fit();
    Cy_Object::OnDestroy();
}

Cy_SplitterItem* Cy_SplitterItems::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[size_t(index)].Get() : nullptr;
}

int Cy_SplitterItems::Insert(int index, Cy_SplitterItem* item)
{
    if (!item)
        return -1;
    if (index < 0 || index >= GetCount()) {
        m_items.emplace_back(item);
        return GetCount() - 1;
    }
    m_items.insert(m_items.begin() + index, Cy_ObjectPtrT<Cy_SplitterItem>(item));
    return index;
}

void Cy_SplitterItems::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_items.erase(m_items.begin() + index);
}

void Cy_SplitterItems::Move(int from, int to)
{
    if (from < 0 || to < 0 || from >= GetCount() || to >= GetCount() || from == to)
        return;
    Cy_ObjectPtrT<Cy_SplitterItem> moving = m_items[size_t(from)];
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, moving);
}

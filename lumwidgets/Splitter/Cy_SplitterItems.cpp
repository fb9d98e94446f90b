// Cy_SplitterItems's class object and the item list.
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItems, Cy_ObjectArrayObject, 1, 0)

void Cy_SplitterItems::OnDestroy()
{
    RemoveAll();
}

Cy_SplitterItem* Cy_SplitterItems::GetAt(int index) const
{
    return dynamic_cast<Cy_SplitterItem*>(GetObjectAt(index));
}

int Cy_SplitterItems::Insert(int index, Cy_SplitterItem* item)
{
    if (!item)
        return -1;
    const Cy_ObjectPtr held(item);
    if (index < 0 || index >= GetCount())
        return Add(held);
    return InsertAt(index, held);
}

void Cy_SplitterItems::Move(int from, int to)
{
    if (from < 0 || to < 0 || from >= GetCount() || to >= GetCount() || from == to)
        return;
    const Cy_ObjectPtr moving = Cy_ObjectArrayObject::GetAt(from);
    RemoveAt(from, 1);
    (void)InsertAt(to, moving);
}

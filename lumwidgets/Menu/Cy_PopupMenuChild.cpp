// The child popups of a popup menu. An open menu is a chain: the root and
// at most one open child per level, each a popup menu of its own window
// that shares its parent's dataset and shows the rows below the parent
// item. The child takes its looks from its parent, opens beside it at the
// parent item's height, and tells its onmenuclick to its parent, which
// fires the same info again and closes: a choice in any child reaches the
// root and closes every level. Only the root holds the pointer; it hands
// pointer messages over an open child to that child.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>

void Cy_PopupMenu::SetMenuInfo(Cy_Dataset* dataset, int first, const int32_t* columnIndex)
{
    m_dataset = dataset;
    firstRow = first;
    for (int column = 0; column < kColumnCount; ++column)
        m_columnIndex[column] = columnIndex ? columnIndex[column] : -1;
}

int Cy_PopupMenu::IsChildPopup() const
{
    return childPopup && childPopup->IsPopup() ? 1 : 0;
}

int Cy_PopupMenu::CloseChild()
{
    return childPopup ? childPopup->ClosePopup() : 0;
}

int Cy_PopupMenu::MakeChild()
{
    if (childPopup)
        return 1;
    Cy_ObjectPtrT<Cy_PopupMenu> child(static_cast<Cy_PopupMenu*>(GetClassObject()->CreateInstanceObject()));
    if (!child)
        return 0;
    child->SetName(Cy_XString("childpopup"));
    (void)child->OnCreate(this, nullptr, nullptr, 0);
    child->SetBaseFormObject(this);
    (void)child->RunOnCreated();
    // The child looks as its parent does: it shares its parent's values.
    Cy_StyleProperty* const own[] = {&font, &color, &background, &border, &padding, &gradation,
                                     &itemheight, &itempadding, &itemborder, &itembordertype,
                                     &itembackground, &itemgradation, &expandimage, &checkboximage};
    Cy_StyleProperty* const its[] = {&child->font, &child->color, &child->background, &child->border,
                                     &child->padding, &child->gradation, &child->itemheight,
                                     &child->itempadding, &child->itemborder, &child->itembordertype,
                                     &child->itembackground, &child->itemgradation, &child->expandimage,
                                     &child->checkboximage};
    for (size_t i = 0; i < std::size(own); ++i) {
        if (own[i]->GetObject())
            (void)its[i]->InitRefObject(child.Get(), own[i]->GetObject());
        // A value lent by a component (a menu bar's) is lent to the child too.
        if (own[i]->IsRefComp())
            (void)its[i]->InitRefComponent(own[i]->GetRefObject());
    }
    Cy_Variant style;
    if (GetProperty(Cy_XString("style"), style) == 0)
        (void)child->SetProperty(Cy_XString("style"), style);
    if (Cy_EventObject* event = child->GetEventObject(Cy_XString("onmenuclick")))
        (void)event->SetHandler(this, CyEventHandler(&Cy_PopupMenu::OnChildMenuClick));
    child->captureMode = 0;
    childPopup = child;
    return 1;
}

int32_t Cy_PopupMenu::OnChildMenuClick(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    int32_t result = 0;
    if (onmenuclick && onmenuclick->GetHandlerCount() > 0)
        result = onmenuclick->FireEvent(this, info, 0);
    (void)ClosePopup();
    return result;
}

Cy_Rect Cy_PopupMenu::ChildRect(int row, const Cy_Size& size)
{
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const Cy_Point topRight = Component2Screen(Cy_Point(client.right, client.top));
    Cy_Variant keep;
    (void)GetStyleValue(padding, Cy_XString("padding"), keep, GetCurPseudo(), nullptr);
    Cy_Object* object = keep.ToObject();
    Cy_Rect probe(0, 0, 100000, 100000);
    if (object && object->IsInstanceOf(Cy_Padding::_TypeCode()))
        (void)GetClientRectPadding(probe, static_cast<Cy_Padding*>(object));
    int top = topRight.y + probe.top;
    const int height = GetItemHeight(GetCurPseudo());
    for (int item = NextItem(-1); item >= 0 && item < row - 1; item = NextItem(item)) {
        const Cy_XString caption = GetInnerString(item, kCaption);
        top += IsSeparator(caption) ? kSeparatorHeight : caption.IsEmpty() ? 0 : height;
    }
    return Cy_Rect(topRight.x, top, topRight.x + size.cx, top + size.cy);
}

int Cy_PopupMenu::ShowChild(int row)
{
    if (!IsItemEnabled(row - 1))
        return 1;
    if (GetItemHeight(GetCurPseudo()) <= 0 || !MakeChild())
        return 0;
    childPopup->SetMenuInfo(m_dataset.Get(), row, m_columnIndex);
    Cy_Size size;
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    childPopup->MeasureMenu(size, window ? window->GetPainter() : nullptr);
    return childPopup->ShowPopup(ChildRect(row, size));
}

int32_t Cy_PopupMenu::ProcessMessageMap(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    const bool pointer = record && record->code >= 1024 && record->code <= 1279 &&
                         record->size >= sizeof(CY_WINMSG_MOUSE_ARG) && record->code != 1025 &&
                         record->code != 1026;
    if (pointer && captureMode && IsPopup() && IsChildPopup()) {
        Cy_PopupMenu* child = childPopup.Get();
        auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
        Cy_Rect mine, theirs;
        canvas->GetRootWindow()->GetWindowRect(mine);
        child->GetPopupWindow()->innerWindow->GetWindowRect(theirs);
        const int x = mouse->x, y = mouse->y;
        const int cx = x + mine.left - theirs.left, cy = y + mine.top - theirs.top;
        if (cx >= 0 && cy >= 0 && cx < theirs.Width() && cy < theirs.Height()) {
            const Cy_ObjectPtrT<Cy_PopupMenu> keep(child);
            mouse->x = cx, mouse->y = cy;
            const int32_t result = child->ProcessMessageMap(message, handled);
            mouse->x = x, mouse->y = y;
            handled = 1;
            return result;
        }
    }
    return Cy_ContainerComponent::ProcessMessageMap(message, handled);
}

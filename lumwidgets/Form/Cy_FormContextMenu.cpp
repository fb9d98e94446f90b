// The context menu a form opens for one of its components: the text
// controls hand their right-button release here with themselves and the
// screen point. The form lists the component's commands in its popup menu
// "contextmenu" over a small dataset of its own (columns id, caption, level
// and enable; every command an item of level 0, enabled unless its id ends
// in 0) and hands the id of the item clicked back to the component.
//
// The menu and its dataset are made on the first opening and kept with the
// form's other parts; every opening fills the dataset again. The component
// is not held: one that goes while its menu is open is simply not told.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <vector>

namespace {

// The menu's canvas: an internal part of the form that takes the focus.
constexpr int kContextMenuCanvas = 0x2004;
// The menu's columns, by its column properties and the dataset's names.
struct MenuColumn {
    int column;
    const char* name;
};
constexpr MenuColumn kMenuColumns[] = {
    {Cy_PopupMenu::kId, "id"},
    {Cy_PopupMenu::kCaption, "caption"},
    {Cy_PopupMenu::kLevel, "level"},
    {Cy_PopupMenu::kEnable, "enable"},
};

}  // namespace

Cy_PopupMenu* Cy_Form::EnsureContextMenu()
{
    if (m_contextmenu)
        return m_contextmenu.Get();
    Cy_ClassObjectBase* menuClass = Cy_PopupMenu::GetClassObject();
    Cy_ObjectPtr made(menuClass ? menuClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_PopupMenu::_TypeCode()))
        return nullptr;
    const Cy_ObjectPtrT<Cy_PopupMenu> menu(static_cast<Cy_PopupMenu*>(made.Get()));
    menu->SetName("contextmenu");
    menu->SetStyleUseType(2);
    (void)menu->OnCreate(this, nullptr, nullptr, 0);
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    if (menu->CreateCanvas(menu.Get(), container, this, Cy_Rect(0, 0, 17, 17), 0, kContextMenuCanvas) != 0) {
        menu->OnDestroy();
        menu->SetParentObject(nullptr);
        return nullptr;
    }
    (void)AddControl(menu.Get());
    if (!IsInit())
        (void)menu->OnCreated();
    if (Cy_EventObject* click = menu->GetEventObject(Cy_XString("onmenuclick")))
        (void)click->SetHandler(this, CyEventHandler(&Cy_Form::OnContextMenuClick));
    for (const MenuColumn& column : kMenuColumns)
        menu->SetColumnName(column.column, Cy_XString(column.name));
    m_contextmenu = menu;
    return m_contextmenu.Get();
}

void Cy_Form::FillContextMenu(Cy_Component& target)
{
    if (m_contextDataset) {
        (void)m_contextDataset->ClearData(1);
    } else {
        m_contextDataset = new Cy_NormalDataset;
        for (const MenuColumn& column : kMenuColumns)
            (void)m_contextDataset->AddColumn(Cy_XString(column.name), CY_COLTYPE_STRING, 255, 0);
    }
    std::vector<Cy_CodeStr> commands;
    (void)target.GetPopupMenuCommandList(commands);
    Cy_NormalDataset& items = *m_contextDataset;
    for (const Cy_CodeStr& command : commands) {
        const int row = items.AppendRow(CY_ROWTYPE_INSERT);
        if (row < 0)
            break;
        (void)items.SetColumn(row, items.GetColIndex("id"), Cy_Variant(command.code));
        (void)items.SetColumn(row, items.GetColIndex("enable"), Cy_Variant(int32_t(command.code % 10 != 0 ? 1 : 0)));
        (void)items.SetColumn(row, items.GetColIndex("caption"), Cy_Variant(command.text));
        (void)items.SetColumn(row, items.GetColIndex("level"), Cy_Variant(int32_t(0)));
    }
}

int32_t Cy_Form::OpenContextMenu(Cy_Object* component, Cy_Point point)
{
    if (!component || !component->IsDerivedFrom(Cy_Component::_TypeCode()))
        return 0;
    const Cy_ObjectPtrT<Cy_Form> keep(this);
    auto* target = static_cast<Cy_Component*>(component);
    m_contextTarget = target;
    const Cy_ObjectPtrT<Cy_PopupMenu> menu(EnsureContextMenu());
    if (!menu)
        return 0;
    // A menu still open for the last component closes first: it opens
    // again with the new rows at the new point.
    if (menu->IsPopup())
        (void)menu->ClosePopup();
    FillContextMenu(*target);
    Cy_Variant items;
    items.SetObject(m_contextDataset.Get(), 0);
    (void)menu->set_innerdataset(items);
    // Measured with the form's painter: the menu's own window may have none
    // before it is first shown.
    Cy_Size size;
    Cy_Window* window = GetWindow();
    menu->MeasureMenu(size, window ? window->GetPainter() : nullptr);
    const Cy_Point far(point.x + size.cx, point.y + size.cy);
    (void)menu->ShowMangedPopup(Cy_Rect(std::min(point.x, far.x), std::min(point.y, far.y),
                                        std::max(point.x, far.x), std::max(point.y, far.y)));
    return 0;
}

int32_t Cy_Form::OnContextMenuClick(const Cy_Object*, Cy_Object* info)
{
    Cy_Component* target = m_contextTarget.Get();
    if (!target || !info || !info->IsInstanceOf(Cy_MenuClickEventInfo::_TypeCode()))
        return 0;
    const Cy_ObjectPtr keep(target);
    Cy_XString id = static_cast<Cy_MenuClickEventInfo*>(info)->GetId();
    (void)target->SetPopupMenuCommand(id);
    return 0;
}

void Cy_Form::DestroyContextMenu()
{
    m_contextTarget = nullptr;
    if (const Cy_ObjectPtrT<Cy_NormalDataset> items = m_contextDataset) {
        m_contextDataset.Release();
        items->SetParentObject(nullptr);
    }
    if (const Cy_ObjectPtrT<Cy_PopupMenu> menu = m_contextmenu) {
        m_contextmenu.Release();
        if (Cy_EventObject* click = menu->GetEventObject(Cy_XString("onmenuclick")))
            (void)click->RemoveHandler(this, CyEventHandler(&Cy_Form::OnContextMenuClick));
        (void)DelControl(menu.Get());
        menu->OnDestroy();
        menu->SetParentObject(nullptr);
    }
}

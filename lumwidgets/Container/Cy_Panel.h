// Cy_Panel: the script class "Panel". It arranges other components of its
// form inside its own rectangle without owning them: each of its items
// names a sibling component by id. The panel stacks them vertically or
// horizontally (wrapping into columns or rows when asked), aligns the group
// and each component by "componentalign", stretches chosen components
// across, moves anchored ones with an edge of the panel in absolute
// layout, can hide those that do not fit, and makes the selectable
// components of an item group a one-of-many choice.
//
// Arrangement runs at the end of creation, whenever the contents rectangle
// (the canvas rectangle less border and padding) changes, and after every
// change of the items or of the arrangement properties. Items that name no
// component, or the panel itself, or no component at all, are skipped.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Align;
class Cy_Boolean;
class Cy_PanelItem;
class Cy_PanelItems;

class Cy_Panel : public Cy_Component, public Cy_PushHoverStates {
    CY_DECLARE_WIDGET_CLASS(Cy_Panel, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum Layout : int32_t { kAbsolute = 0, kVertical = 1, kHorizontal = 2 };

    Cy_Panel();
    ~Cy_Panel() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnRecalcLayout() override;
    void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int GetAccessibleRole(int child) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    // A press on the panel captures the mouse (71); the pointer leaving
    // and coming back moves the press between 71 and 72; a release of
    // either over the panel fires onclick. The pointer over the panel
    // gives it the mouseover look, a release away from it the plain one.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The hot key clicks the panel; 1, or 0 without event info.
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // The operations this class adds, in their fixed order (OnItemClick
    // below is the third).
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);

    int IsDisabled() const { return canvas ? !IsEnabled() : enable == 0; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    // Wrap and hide component; a value still at its default is off.
    int Wraps() const;
    int HidesComponents() const;

    // --- the items -------------------------------------------------------------------------
    // The index of the new item; -1 when its name or component id is in use.
    int AddItem(const Cy_XString& id, const Cy_XString& componentId, int stretch, const Cy_XString& anchor,
                const Cy_XString& groupId);
    int InsertItem(int index, const Cy_XString& id, const Cy_XString& componentId, int stretch,
                   const Cy_XString& anchor, const Cy_XString& groupId);
    // 1 removed, -1 no such item.
    int DeleteItem(int index);
    int DeleteItem(const Cy_XString& name);
    // 1 moved, 0 not.
    int MoveItem(int from, int to);
    int MoveItem(const Cy_XString& from, const Cy_XString& to);
    int FindItem(const Cy_XString& name) const;
    int FindItemByCompId(const Cy_XString& componentId) const;
    int Count() const;
    Cy_PanelItem* ItemAt(int index) const;

    // --- arrangement -----------------------------------------------------------------------
    int32_t ReArrange();
    int32_t ReArrangeByAnchor();
    void AttachOnClickEventFromItem();
    void DetachOnClickEventFromItem();
    // The native handler on the onclick of selectable item components.
    int32_t OnItemClick(const Cy_Object* sender, Cy_Object* info);
    // The canvas rectangle less border and padding, in the parent's
    // coordinates.
    Cy_Rect GetContentsRect();
    // The component an item names, or null.
    Cy_Component* ComponentOf(const Cy_PanelItem* item) const;
    int IsInsidePanel(Cy_Component* component);
    // Where a component is; one still being created is where its position
    // will put it.
    static Cy_Rect RectOf(Cy_Component* component);

    // Script natives.
    int32_t get_items(Cy_Variant& out);
    int32_t set_items(const Cy_Variant& value);
    int32_t get_layout(Cy_Variant& out);
    int32_t set_layout(const Cy_Variant& value);
    int32_t get_componentalign(Cy_Variant& out);
    int32_t set_componentalign(const Cy_Variant& value);
    int32_t get_wrap(Cy_Variant& out);
    int32_t set_wrap(const Cy_Variant& value);
    int32_t get_hidecomponent(Cy_Variant& out);
    int32_t set_hidecomponent(const Cy_Variant& value);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getComponentId(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getStretch(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAnchor(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t GetLayout() const { return m_layout; }

private:
    Cy_Align* Alignment() const;
    void ArrangeItems(const Cy_Rect& area, int first, int end);
    int GetItemsExtent(bool vertical, int first, int end) const;
    void ArrangeRuns();
    void ApplyHiding(Cy_Component* component);
    void Arranged();
    void Place(Cy_Component* component, const Cy_Rect& to);
    // The item a script argument names: a text by name, else an index.
    Cy_PanelItem* ItemOfArgument(const Cy_Variant& argument) const;
    Cy_PanelItems* Items(bool make);

    int32_t m_layout = kVertical;
    Cy_StyleProperty m_componentAlign;
    Cy_ObjectPtrT<Cy_Boolean> m_wrap;
    Cy_ObjectPtrT<Cy_Boolean> m_hideComponent;
    Cy_ObjectPtrT<Cy_PanelItems> m_items;
    Cy_Rect m_lastContents;
};

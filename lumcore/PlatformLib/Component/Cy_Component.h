// The least of the component that the style system works against: the
// super object (the composite component that contains this one), the state
// word that shows "enabled" as "readonly", and the repaint hooks a style
// change calls, and the holders of the component's own whole style values
// of the kinds built so far, and the application state the windows reach
// through it.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Graphic/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_BindExprProperty;
class Cy_Accessible;
class Cy_Canvas;
class Cy_LayoutManager;
class Cy_Position;
class Cy_VariantArray;
struct Cy_Rect;
class Cy_PlatformGlobal;
struct MSG;

class Cy_Component : public Cy_VisualObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    // The composite component that contains this one, or null.
    Cy_Object* GetSuperObject() const override { return m_super; }
    void SetSuperObject(const Cy_Object* super) override { m_super = const_cast<Cy_Object*>(super); }
    // The state word in which "enabled" is shown as "readonly".
    int CanApplyReadonlyPseudo() const override { return m_state == 132 ? 1 : 0; }
    void SetStateWord(uint16_t state) { m_state = state; }
    virtual void Redraw(int) {}
    // Non-zero while the component is being set up and takes no repaint
    // requests (an animated picture's frame change asks only when it is 0).
    virtual int IsInit() const { return 0; }
    // The application state this component belongs to; none until the
    // application layer sets it.
    virtual Cy_PlatformGlobal* GetPlatformGlobal() { return m_global; }
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }
    // The component that stands for this one (a sub-control's owner).
    virtual Cy_Component* GetComponent() { return this; }
    // What canvases ask of the component that owns them. The least
    // component keeps no canvas or creation object, is a tab stop and takes
    // no container-only focus; the component core answers for real.
    virtual Cy_Canvas* GetComponentCanvas() { return nullptr; }
    virtual Cy_Object* GetCreateObject() const { return nullptr; }
    virtual int GetTabStop() const { return 1; }
    virtual int CanHaveContainerOnlyFocus() const { return 0; }
    virtual int HaveContainerOnlyFocus() const { return 0; }
    // -9 applies the component's own current cursor again.
    virtual void SetMouseCursor(int cursorType, void* data)
    {
        (void)cursorType;
        (void)data;
    }
    virtual void ApplyCanvasStyleAll() {}
    // The component's layout manager and its parent component; the least
    // component has neither.
    virtual Cy_LayoutManager* GetLayoutManager() { return nullptr; }
    virtual Cy_Component* GetParentComponent() { return nullptr; }
    // Copy the current "blur", "glow", "shadow" or "transformation" style
    // value onto the component's canvas. The least component has no canvas.
    virtual int32_t ApplyCanvasStyleBlur() { return 0; }
    virtual int32_t ApplyCanvasStyleGlow() { return 0; }
    virtual int32_t ApplyCanvasStyleShadow() { return 0; }
    virtual int32_t ApplyCanvasStyleTransform() { return 0; }
    // Placement, as the position values drive it: the component's pixel
    // position value (null when it keeps none), the client rectangle of its
    // form (non-zero when there is a form), moving to a rectangle, and
    // rebuilding either position form from the other (-1 when it cannot).
    virtual Cy_Position* GetPositionValue() { return nullptr; }
    virtual int GetParentFormClientRect(Cy_Rect& rect)
    {
        (void)rect;
        return 0;
    }
    // What animations drive: the application object whose "enableanimation"
    // may switch them off (none for the least component), the mark around
    // an animation's change, and the move to a new rectangle.
    virtual Cy_Object* GetApplicationObject() { return nullptr; }
    virtual void SetInAnimation(int inAnimation) { (void)inAnimation; }
    virtual int32_t OnMovePosition(const Cy_Rect& rect)
    {
        (void)rect;
        return 0;
    }
    virtual void MovePosition(const Cy_Rect& rect) { (void)rect; }
    // Recomputes the component's designer position from its pixel
    // position and anchor; -1 without an anchor, a position or a parent
    // form, which the least component never has.
    virtual int32_t ResetPosition2ByPosition() { return -1; }
    virtual int32_t ResetPositionByPosition2() { return -1; }
    // The largest corner radius of the component's rounded border: the glow
    // and the outer shadow leave that much of the corners uncovered. The
    // least component has square corners.
    virtual int GetMaxRoundBorderRadius() { return 0; }
    // The component's keyboard accelerators for a system message bound for
    // one of its windows: 1 when the message was taken.
    virtual int TranslateAcceleratorW(MSG& msg)
    {
        (void)msg;
        return 0;
    }

    // Bind and expression information of the component's bindable style
    // properties. A plain component keeps none: the setters accept nothing
    // (1) and the readers find nothing (0); data components answer from
    // their bound dataset and their expression items.
    virtual int SetBindPropInfo(Cy_BindExprProperty* property, const Cy_XString& text)
    {
        (void)property;
        (void)text;
        return 1;
    }
    virtual int SetExprPropInfo(Cy_BindExprProperty* property, const Cy_XString& text)
    {
        (void)property;
        (void)text;
        return 1;
    }
    virtual int SetBindPropValue(Cy_BindExprProperty* property, const Cy_Variant& value, int row, int flag)
    {
        (void)property;
        (void)value;
        (void)row;
        (void)flag;
        return 1;
    }
    virtual int GetBindPropValue(Cy_BindExprProperty* property, Cy_Variant& out, int row, int flag)
    {
        (void)property;
        (void)out;
        (void)row;
        (void)flag;
        return 0;
    }
    virtual int GetExprPropValue(Cy_BindExprProperty* property, Cy_Variant& out, int row, int flag)
    {
        (void)property;
        (void)out;
        (void)row;
        (void)flag;
        return 0;
    }
    // The form that holds the component, the scope of its expressions; null
    // until forms place components.
    virtual Cy_Object* GetBaseForm() { return nullptr; }
    // The child component of that name in this form ("a.b" searches b in
    // the form a holds); null when there is none or this is no form.
    virtual Cy_Object* FindChildObject(const Cy_XString& name)
    {
        (void)name;
        return nullptr;
    }
    // The non-visual object of that name in this form, looked up in the
    // form's mode flag; null when there is none or this is no form.
    virtual Cy_Object* GetInvisibleObject(const Cy_XString& name, int flag)
    {
        (void)name;
        (void)flag;
        return nullptr;
    }
    // Reports an accessibility event of the component to the assistive
    // technology agent; the least component has none to tell.
    virtual void NotifyEvent(uint32_t event, int childId, int flag)
    {
        (void)event;
        (void)childId;
        (void)flag;
    }
    // Whether the application runs in design mode.
    int IsDesign() const { return ::IsDesign(); }
    // State the accessible objects read and change.
    virtual int IsEnabled() const { return 1; }
    virtual int IsVisible() const { return 1; }
    virtual void SetFocus() {}
    virtual Cy_Component* GetFocusComponent() { return nullptr; }

    // Accessibility: a component answers for itself (child 0) and for its
    // accessible children (child n is child n - 1). A plain component has
    // no role, no children and no texts.
    virtual int GetAccessibleRole(int) { return 0; }
    virtual int GetAccessibleChildCount() { return 0; }
    // A counted reference, or null.
    virtual Cy_Accessible* GetAccessibleChild(int) { return nullptr; }
    virtual int FindAccessibleChild(Cy_Object*) { return -1; }
    virtual int GetAccessibleState(int) { return 0; }
    // Client point; the child id under it (0 for the component itself).
    virtual int AccessibleHitTest(int, int) { return 0; }
    // kind 1 value, 2 description, 3 name, 5 help, 6 keyboard shortcut.
    virtual int GetAccessibleInfo(int, int, Cy_XString&) { return 0; }
    virtual int GetAccessibleSelection(Cy_VariantArray&) { return 0; }
    virtual int AccessibleSelect(int, int) { return 0; }
    virtual int AccessibleFocus(int) { return 0; }
    virtual int AccessibleDoDefaultAction(int) { return 0; }
    // -2 asks for the default action name of the child's role.
    virtual int GetAccessibleDefaultAction(int, Cy_XString&) { return -2; }
    virtual Cy_XString GetAccessibleName(int) { return Cy_XString(); }
    virtual int AccessibleLocation(int, Cy_Rect&) { return 0; }

    // The getter makes the value (this component as owner) on first read
    // and gives the held value itself, so a script changes it in place; the
    // border is read with redraw kind 16, as a change of its width moves
    // the client area. The setter drops the value for a NULL variant, else
    // loads the text into it, and repaints.
#define CY_COMPONENT_STYLE_PROPERTIES(X) \
    X(bordertype) X(border) X(focusborder) X(margin) X(padding) X(color) X(align) X(cursor) X(opacity)
#define CY_DECLARE_COMPONENT_STYLE_ACCESSORS(name)       \
    int32_t get_##name(Cy_Variant& out) override;        \
    int32_t set_##name(const Cy_Variant& value) override;
    CY_COMPONENT_STYLE_PROPERTIES(CY_DECLARE_COMPONENT_STYLE_ACCESSORS)
#undef CY_DECLARE_COMPONENT_STYLE_ACCESSORS

private:
    enum StyleSlot { BorderType, Border, FocusBorder, Margin, Padding, Color, Align, Cursor, Opacity, SlotCount };
    Cy_Object* HeldStyleValue(StyleSlot slot);
    int32_t GetStyleSlot(StyleSlot slot, Cy_Variant& out);
    int32_t SetStyleSlot(StyleSlot slot, const Cy_Variant& value);

    Cy_StyleProperty m_styleProps[SlotCount];
    Cy_Object* m_super = nullptr;
    Cy_PlatformGlobal* m_global = nullptr;
    uint16_t m_state = 0;
};

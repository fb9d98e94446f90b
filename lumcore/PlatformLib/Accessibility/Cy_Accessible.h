// Cy_Accessible: the engine side of an accessible object. It belongs to one
// visual object (a component) and answers each accessibility query by
// asking that component; the server that speaks to accessibility clients
// (Cy_WinAccessible) derives from it. Cy_AccessibleAgent holds the name
// tables of roles, events and states that the accessibility trace prints.
//
// "child" is the client's child id: 0 the object itself, n the component's
// accessible child n - 1. Without a visual object every query answers 0,
// empty or null.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Component;
class Cy_VariantArray;
class Cy_VisualObject;
class Cy_Window;

class Cy_Accessible : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // The object is kept (uncounted) only when it is a visual object.
    explicit Cy_Accessible(Cy_Object* object);
    ~Cy_Accessible() override;

    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_id.GetString(); }
    int32_t OnCreate(Cy_Object*, Cy_XmlNode*, const Cy_Variant*, int) override { return 0; }
    // The object is being torn down: from now on every query answers as
    // for no object.
    void OnDestroy() override { m_visualObject = nullptr; }
    int32_t OnCreated() override { return 0; }

    virtual const Cy_XString& GetID() const { return m_id; }
    virtual void SetID(const Cy_XString& id) { m_id = id; }
    // The client interface of this object; the engine side has none.
    virtual int GetAccessibleInterface(void**) { return 0; }
    // An event about child of this object, for the server to pass on.
    virtual void NotifyEvent(uint32_t, int) {}
    virtual int ReservedMethod() { return 0; }

    Cy_VisualObject* GetVisualObject() const { return m_visualObject; }
    // Called by the visual object as it goes away.
    void DetachVisualObject() { m_visualObject = nullptr; }

    // Each answer below is a counted reference (or null).
    Cy_Accessible* GetParent();
    int GetChildCount() const override;
    using Cy_Object::GetChild;
    Cy_Accessible* GetChild(int child);
    int GetInfoText(int kind, int child, Cy_XString& text);
    int GetRole(int child);
    int GetState(int child);
    // The child id of the focused element: 0 the object itself, -1 when
    // neither it nor one of its children holds the focus.
    int GetFocus();
    int GetSelection(Cy_VariantArray& selection);
    int GetDefaultAction(int child, Cy_XString& text);
    int Select(int flags, int child);
    // left, top, width, height.
    int GetLocation(int child, int32_t& left, int32_t& top, int32_t& width, int32_t& height);
    // Screen point; child takes the child id under it.
    Cy_Accessible* HitTest(int x, int y, int& child);
    int DoDefaultAction(int child);

protected:
    // The visual object as a component, or null.
    Cy_Component* Component() const;
    // The engine window of that component, or null.
    Cy_Window* GetOwnerWindow() const;

    Cy_XString m_id;
    Cy_VisualObject* m_visualObject = nullptr;
    // Filled by servers; released with this object.
    Cy_Object* m_held = nullptr;
};

class Cy_AccessibleAgent : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_AccessibleAgent() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object*, Cy_XmlNode*, const Cy_Variant*, int) override { return 0; }
    void OnDestroy() override {}
    int32_t OnCreated() override { return 0; }
    const Cy_XString& GetID() const { return m_id; }
    void SetID(const Cy_XString& id) { m_id = id; }

private:
    Cy_XString m_id;
};

// Role names and default actions of roles 1-64; the null string outside.
Cy_XString CyGetAccessibleRoleName(Cy_Accessible* accessible, int child);
Cy_XString CyGetAccessibleDefActionName(Cy_Accessible* accessible, int child);
// The default action name of a role; the null string outside 1-64.
const char* CyAccessibleRoleDefaultAction(int role);
// The event's name; the null string for codes outside the table.
Cy_XString CyGetAccessibleEventName(uint32_t event);
// The names of the states in state, each followed by one blank.
Cy_XString CyGetAccessibleStateText(uint32_t state);

// The servers, counted (see Cy_WinAccessible.h).
Cy_Accessible* CyCreateWinAccessible(Cy_Object* object);
Cy_Accessible* CyCreateWinCursorAccessible(Cy_Object* object);

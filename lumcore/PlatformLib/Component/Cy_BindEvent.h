// Cy_BindEvent: the event a bound component fires when the user changed the
// value of one of its properties. The form's bind items give each bound
// component one and add the form's write-back handler to it; the component
// reports a change through ChangePropertyValue, and the handler writes the
// value into the dataset and may hand back the value as the dataset stored
// it.
//
// Its handlers take (component, property name, value), unlike the (sender,
// info) handlers of Cy_EventObject, so they live in a list of their own that
// no generic firing can reach with the wrong arguments. Records hold plain
// pointers: whoever registers a handler removes it before its object dies.
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// A handler of a value change: a member function of the record's object. It
// may rewrite value; a negative answer refuses the change.
using CY_BIND_HANDLER = int32_t (Cy_Object::*)(Cy_Object* component, const char* propertyName, Cy_Variant& value);

// Casts a member function of a class derived (singly) from Cy_Object to the
// handler type the records keep.
template <class T>
CY_BIND_HANDLER CyBindHandler(int32_t (T::*handler)(Cy_Object*, const char*, Cy_Variant&))
{
    return static_cast<CY_BIND_HANDLER>(handler);
}

struct Cy_BindHandler {
    int32_t kind = 0;
    Cy_Object* object = nullptr;
    CY_BIND_HANDLER member = nullptr;
    static const Cy_BindHandler _CyNullBindHandler;
};

template <>
struct Cy_TraitT<Cy_BindHandler> {
    static const Cy_BindHandler& Null() { return Cy_BindHandler::_CyNullBindHandler; }
};

class Cy_BindEvent : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // The kind of handler a value change calls.
    static constexpr int32_t kValueHandler = 1;

    Cy_BindEvent() = default;
    ~Cy_BindEvent() override;
    const char* GetTypeName() const override;

    // Appends (object, member) with kind, or gives the pair's index when it
    // is registered already; -1 for a null object or member, or when memory
    // runs out.
    [[nodiscard]] int AddHandler(Cy_Object* object, CY_BIND_HANDLER member, int32_t kind = kValueHandler);
    // 1 when the pair was removed, else 0.
    int RemoveHandler(Cy_Object* object, CY_BIND_HANDLER member);
    // Every handler of object.
    void RemoveHandler(Cy_Object* object);
    void RemoveAllHandlers() { m_handlers.RemoveAll(); }
    int GetHandlerCount() const { return m_handlers.GetCount(); }

    // Calls the value handlers in order with (component, name, value); the
    // last one's answer, -1 when there is none. A handler may change the
    // list: each index is read afresh, and handlers added are not called.
    [[nodiscard]] int32_t FireValueChange(Cy_Object* component, const char* propertyName, Cy_Variant& value);

private:
    Cy_ArrayT<Cy_BindHandler> m_handlers;
};

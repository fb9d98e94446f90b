// Cy_VariantObject: the script object "Variant" through which a global
// variable that holds a plain value is seen from script, as an object with
// a name, a value, an initial value and a cookie flag. The global-variable
// context makes one for each such variable and lists it among the
// application's named objects; start-up variables handed over from outside
// the application get one with a value of its own.
//
// Where the value lives:
//   1. bound to a holder (the global-variable context, counted): the value
//      is the holder's variable of the name the wrapper was made for, asked
//      for on every access (GetVariable / SetVariable). The holder may move
//      the variable between its lists, delete it or take its lists away; a
//      wrapper that a collection or a script still holds then reads an
//      empty value, never stale storage, and the holder's own lock guards
//      the value;
//   2. a value of its own, made with the wrapper or on the first write to
//      a wrapper that has neither;
//   3. neither: reads give the empty value.
// Renaming the object (its "name") does not move it to another variable.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_VariantObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Without a value: the first write makes one.
    Cy_VariantObject() = default;
    Cy_VariantObject(const Cy_XString& name, Cy_Object* holder, int shared);
    // A value of its own, held by no one else.
    Cy_VariantObject(const Cy_XString& name, const Cy_Variant& value, int shared);
    ~Cy_VariantObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = Cy_XString(name ? name : ""); }

    // 1 for a value that travels with every request as a cookie.
    int IsShared() const { return m_shared; }
    void SetShared(int shared) { m_shared = shared ? 1 : 0; }
    Cy_Object* GetHolder() const { return m_holder.Get(); }
    // 1 while the wrapper has a value: its own, or the holder's variable.
    int HasValue() const;

    // The value (a copy); empty when there is none. 0, or the holder's
    // negative result when it has no such variable any more.
    int32_t GetValue(Cy_Variant& out) const;
    // 0, or the holder's negative result when it has no such variable.
    int32_t SetValue(const Cy_Variant& value);

    // Script properties; every accessor answers 0.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_value(Cy_Variant& out) const;
    int32_t set_value(const Cy_Variant& value);
    // The value as text; the result stays as it was without a value.
    int32_t get_initval(Cy_Variant& out) const;
    // Sets the value to the text of value.
    int32_t set_initval(const Cy_Variant& value);
    int32_t get_usecookie(Cy_Variant& out) const;
    int32_t set_usecookie(const Cy_Variant& value);

private:
    Cy_XString m_name;
    // The holder's name of the variable; fixed for the wrapper's life.
    Cy_XString m_variable;
    Cy_ObjectPtr m_holder;
    int32_t m_shared = 0;
    bool m_ownsValue = false;
    Cy_Variant m_value;
};

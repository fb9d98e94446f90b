// Cy_VariantObject: the script object through which a named value held by
// another object is reached from a collection ("all"), with its "value"
// property.
//
// The wrapper keeps the holder (counted) and the value's name, and asks the
// holder for the value on every access (GetVariable / SetVariable) instead
// of pointing at where the value is stored (a wrapper made with a value of
// its own keeps that value instead): the holder may move the value
// between its lists, delete it, or take its lists away, and a wrapper that a
// collection or a script still holds then reads the current value, or an
// empty one, and never stale storage. The holder also takes whatever lock
// guards its values.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_VariantObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_VariantObject(const Cy_XString& name, Cy_Object* holder, int shared);
    // A value of its own, held by no one else: a value handed over from
    // outside the application (another instance's start-up variables).
    Cy_VariantObject(const Cy_XString& name, const Cy_Variant& value, int shared);
    ~Cy_VariantObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }

    // 1 for a value that travels with every request as a cookie.
    int IsShared() const { return m_shared; }
    void SetShared(int shared) { m_shared = shared ? 1 : 0; }
    Cy_Object* GetHolder() const { return m_holder.Get(); }

    // The referenced value (a copy); empty when the holder has none of
    // that name any more. 0, or the holder's negative result.
    int32_t GetValue(Cy_Variant& out) const;
    // 0, or the holder's negative result when it has no such value.
    int32_t SetValue(const Cy_Variant& value);

    // "value" reads and writes the referenced value; other names as for
    // every object.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;

private:
    Cy_XString m_name;
    Cy_ObjectPtr m_holder;
    int m_shared = 0;
    // Only without a holder.
    bool m_ownsValue = false;
    Cy_Variant m_value;
};

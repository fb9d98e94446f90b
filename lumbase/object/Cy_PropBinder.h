// Property binders: small script objects that stand for one named property
// of one object, so that script code can read it and apply compound
// assignments to it (set, add-and-set, increments, bit and shift operations)
// through method calls. Every object hands them out through its "getSetter"
// and "getNumSetter" methods (CyGetSetter / CyGetNumSetter below).
//
// A binder keeps its target alive through a counted reference until it is
// destroyed or rebound. The arithmetic is that of the script operators
// (Cy_VariantOps.h); a numeric binder first reads the property as an integer,
// so that "5" + 1 gives 6 where a plain binder concatenates.
//
// Every method returns 0: a binder without a target does nothing, a failed
// read leaves the property alone, and a refused write is not reported.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_PropBinder : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // No target, an EMPTY property.
    Cy_PropBinder();
    // References target and copies the property value (its name).
    Cy_PropBinder(Cy_Object* target, const Cy_Variant& property);
    ~Cy_PropBinder() override;

    const char* GetTypeName() const override;

    // Rebinds: the old target released, the new one referenced.
    void Set(Cy_Object* target, const Cy_Variant& property);
    Cy_Object* GetTarget() const { return m_target.Get(); }
    const Cy_Variant& GetPropertyValue() const { return m_property; }

    // --- the operation binders add, after those of Cy_Object ---------------------
    // The property's current value into out: 0, or -1 for no target or a
    // failed read.
    virtual int32_t GetBoundValue(Cy_Object* target, const Cy_XString& name, Cy_Variant& out);

    // --- script members (pthis is bound to m_target) ---------------------------
    int32_t get_prop(Cy_Variant& out) const;

    int32_t method_set(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_subset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_mulset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_divset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_modset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_andset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_orset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_xorset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lshset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_rshset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_zrshset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_preInc(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_preDec(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_postInc(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_postDec(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    static const _MAP_OBJPROP_INFO kPropertyRows[];

    using Operator = void (*)(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
    // Reads the property into result, applies op with args[0], writes back.
    int32_t Compound(const Cy_Variant* args, int argc, Cy_Variant& result, Operator op);
    // Reads the property, adds delta and writes back; result is the new value
    // (prefix) or the old one.
    int32_t Step(int32_t delta, bool prefix, Cy_Variant& result);

    Cy_ObjectPtr m_target;
    Cy_Variant m_property;
};

// Reads the property as an integer first, so its arithmetic is numeric. Its
// member maps are those of Cy_PropBinder.
class Cy_NumPropBinder : public Cy_PropBinder {
    CY_DECLARE_TYPE()
public:
    Cy_NumPropBinder(Cy_Object* target, const Cy_Variant& property);

    const char* GetTypeName() const override;
    // The property as an INT32 primitive: 0, or -1 for no target or a failed
    // read.
    int32_t GetBoundValue(Cy_Object* target, const Cy_XString& name, Cy_Variant& out) override;
};

// The bodies of every object's "getSetter" and "getNumSetter": with at least
// one argument, result becomes a new binder of self for a copy of args[0]
// (an OBJECT value); with none result is left alone. Both return 0.
int32_t CyGetSetter(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result);
int32_t CyGetNumSetter(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result);

// Cy_JMathObject: the script language's Math object - eight read-only
// constants and the functions over doubles. The global object makes one and
// publishes it as the global `Math`; it has no prototype of its own.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_JMathObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Its lookup is the plain object's: own members (the functions) first.
    Cy_JMathObject() { AnswerMembersFirst(); }

    const char* GetTypeName() const override;
    // "[object Math]"; 1.
    int ConvToString(Cy_XString& out) const override;

    // The time (whole seconds) of the first random call; 0 before it.
    int32_t GetSeed() const { return m_seed; }

    int32_t get_E(Cy_Variant& out) const;
    int32_t get_LN2(Cy_Variant& out) const;
    int32_t get_LN10(Cy_Variant& out) const;
    int32_t get_LOG2E(Cy_Variant& out) const;
    int32_t get_LOG10E(Cy_Variant& out) const;
    int32_t get_PI(Cy_Variant& out) const;
    int32_t get_SQRT1_2(Cy_Variant& out) const;
    int32_t get_SQRT2(Cy_Variant& out) const;

    // Functions whose argument is missing leave EMPTY in the result and
    // succeed; results are DOUBLE.
    int32_t method_abs(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_acos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_asin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_atan(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_atan2(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_ceil(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_exp(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_floor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_log(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_max(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_min(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pow(const Cy_Variant* args, int argc, Cy_Variant& result);
    // k / 32768 for a 15-bit k: from 0 up to, never reaching, 1.
    int32_t method_random(const Cy_Variant* args, int argc, Cy_Variant& result);
    // floor(x + 0.5): -2.5 rounds to -2.
    int32_t method_round(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sqrt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_tan(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    int32_t m_seed = 0;
};

// Cy_JNumberObject: the object form of a number, made by the Number
// constructor and by boxing a number for member access. Its formatters
// round on the number's shortest decimal digits, never on its binary value,
// so 1.005 at two decimals is "1.01".
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_JNumberObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JNumberObject();
    ~Cy_JNumberObject() override;

    const char* GetTypeName() const override;
    // A copy of the held value; 1.
    int ConvToValue(Cy_Variant& out) const override;
    int ConvToNumber(Cy_Variant& out) const override;
    // The held value's text; 1.
    int ConvToString(Cy_XString& out) const override;
    // "NaN", "Infinity", "-Infinity", else the number with the locale's
    // decimal point and grouping (the user's default for ""); 1.
    int ConvToLocaleString(Cy_XString& out, const char* locale) const override;

    const Cy_Variant& GetValue() const { return m_value; }
    void SetValue(const Cy_Variant& value);

    // Digit counts outside their range fail with 0x8500010A and leave the
    // result unset.
    int32_t method_toExponential(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toFixed(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toPrecision(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_valueOf(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toFixedLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    Cy_Variant m_value;
};

// The texts of the Number formatters for a double (exposed for the tests
// and the benchmark): decimals from 0 to 20 (negative: every digit of the
// number), precision from 1 to 21 (0: as many digits as the number has).
Cy_XString CyNumberToExponential(double x, int decimals);
Cy_XString CyNumberToPrecision(double x, int precision);

// Cy_JBooleanObject: the object form of a boolean, made by the Boolean
// constructor and by boxing a BOOLEAN for member access.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_JBooleanObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JBooleanObject() = default;
    explicit Cy_JBooleanObject(bool value) : m_value(value ? 1 : 0) {}

    const char* GetTypeName() const override;
    // "true" or "false"; 1.
    int ConvToString(Cy_XString& out) const override;
    // The BOOLEAN; 1.
    int ConvToValue(Cy_Variant& out) const override;
    // INT32 1 or 0; 1.
    int ConvToNumber(Cy_Variant& out) const override;

    int32_t GetValue() const { return m_value; }
    void SetValue(bool value) { m_value = value ? 1 : 0; }
    void SetBooleanValue(bool value) { SetValue(value); }

    int32_t method_booleanValueOf(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    int32_t m_value = 0;
};

// Member-information records of script classes: one record describes one
// member of a script class (its name and text, the class it belongs to and
// the object that implements it) for the native member-table machinery.
// The property record adds a type text and a default value. Their script
// accessors are placeholders of the native forms: the base record supports
// none of them (-2); a property record reads and writes nothing, a method
// record calls nothing, and both answer 0.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_UserClassMapInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_UserClassMapInfo();
    ~Cy_UserClassMapInfo() override;
    const char* GetTypeName() const override;

    virtual int32_t get_property(Cy_Variant& out) const;
    virtual int32_t set_property(const Cy_Variant& value);
    virtual int32_t method_call(const Cy_Variant* args, int count, Cy_Variant& result);

    Cy_XString name;
    Cy_XString text;
    Cy_ObjectPtr classObject;
    Cy_ObjectPtr memberObject;
};

class Cy_UserClassPropMapInfo : public Cy_UserClassMapInfo {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    int32_t get_property(Cy_Variant& out) const override;
    int32_t set_property(const Cy_Variant& value) override;

    Cy_XString typeText;
    Cy_Variant defaultValue;
};

class Cy_UserClassMethodMapInfo : public Cy_UserClassMapInfo {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    int32_t method_call(const Cy_Variant* args, int count, Cy_Variant& result) override;
};

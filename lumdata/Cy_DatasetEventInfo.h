// The event informations a dataset hands to its handlers: load, cell change,
// row-position change and rowset change. Each is created per firing and
// held by the firing operation while the handlers run; scripts create them
// by name through their class objects ("DSLoadEventInfo" and so on) and
// read and write every field as a property.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The common base: the result word that a delivered cancellable callback
// leaves for the sender to read.
class Cy_DSEventInfo : public Cy_EventInfo {
public:
    int32_t GetResult() const { return m_words[0]; }
    void SetResult(int32_t result) { m_words[0] = result; }
};

// Fields a constructor does not take start at zero.
class Cy_DSLoadEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSLoadEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DSLoadEventInfo() = default;
    Cy_DSLoadEventInfo(int32_t reason, int32_t errorcode, const Cy_XString& errormsg);
    const char* GetTypeName() const override;
    int32_t reason = 0;
    int32_t errorcode = 0;
    Cy_XString errormsg;
};

class Cy_DSRowPosChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSRowPosChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DSRowPosChangeEventInfo() = default;
    Cy_DSRowPosChangeEventInfo(int32_t oldrow, int32_t newrow);
    const char* GetTypeName() const override;
    int32_t oldrow = 0;
    int32_t newrow = 0;
    int32_t reason = 0;
};

class Cy_DSRowsetChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSRowsetChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DSRowsetChangeEventInfo() = default;
    Cy_DSRowsetChangeEventInfo(int32_t reason, int32_t row, int32_t count);
    const char* GetTypeName() const override;
    int32_t reason = 0;
    int32_t row = 0;
    int32_t count = 0;
};

class Cy_DSColChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSColChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DSColChangeEventInfo() = default;
    Cy_DSColChangeEventInfo(int32_t row, int32_t col, int32_t colidx, const Cy_XString& columnid,
                            const Cy_Variant& oldvalue, const Cy_Variant& newvalue);
    const char* GetTypeName() const override;

    // Scripts store the old and the new value as their text.
    int32_t get_oldvalue(Cy_Variant& out) const;
    int32_t set_oldvalue(const Cy_Variant& value);
    int32_t get_newvalue(Cy_Variant& out) const;
    int32_t set_newvalue(const Cy_Variant& value);

    int32_t row = 0;
    int32_t col = 0;
    int32_t colidx = 0;
    Cy_XString columnid;
    Cy_Variant oldvalue;
    Cy_Variant newvalue;
};

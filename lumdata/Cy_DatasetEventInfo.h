// The event informations a dataset hands to its handlers: load, cell change,
// row-position change and rowset change. Each is created per firing and
// held by the firing operation while the handlers run. Scripts create them
// through their class objects ("DSLoadEventInfo" and so on once the
// platform library registered them), whose names are also their type
// names.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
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

class Cy_DSLoadEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSLoadEventInfo)
public:
    const char* GetTypeName() const override;
    int32_t reason = 0;
    int32_t errorcode = 0;
    Cy_XString errormsg;
};

class Cy_DSRowPosChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSRowPosChangeEventInfo)
public:
    const char* GetTypeName() const override;
    int32_t oldrow = -1;
    int32_t newrow = -1;
    int32_t reason = 0;
};

class Cy_DSRowsetChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSRowsetChangeEventInfo)
public:
    const char* GetTypeName() const override;
    int32_t reason = 0;
    int32_t row = -1;
    int32_t count = -1;
};

class Cy_DSColChangeEventInfo : public Cy_DSEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DSColChangeEventInfo)
public:
    const char* GetTypeName() const override;
    int32_t row = -1;
    int32_t col = -1;
    int32_t colidx = -1;
    Cy_XString columnid;
    Cy_Variant oldvalue;
    Cy_Variant newvalue;
};

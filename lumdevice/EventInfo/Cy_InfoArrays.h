// The object arrays that event infos hand to scripts: the contacts of a
// contact query ("ContactArray") and the messages of a message list
// ("SmsMessageArray"). They hold counted references to their elements and
// answer also as object arrays and arrays.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"

class Cy_ContactArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_SmsMessageArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

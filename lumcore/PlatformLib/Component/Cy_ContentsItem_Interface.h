// Cy_ContentsItem_Interface: the named base of the content items that
// components declare as child elements (a panel's items, a splitter's
// items, items of the device library). It adds a name to the plain object,
// published to scripts as a read-write text; it has no class object and is
// not registered, so scripts meet it only through the items derived from it.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_ContentsItem_Interface : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContentsItem_Interface();
    ~Cy_ContentsItem_Interface() override;

    const char* GetTypeName() const override;

    const Cy_XString& GetItemName() const { return m_name; }
    void SetItemName(const Cy_XString& name) { m_name = name; }

    // Stores the value's text (a number is stored as its text form).

private:
    Cy_XString m_name;
};

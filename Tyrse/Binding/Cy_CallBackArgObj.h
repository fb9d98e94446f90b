// Cy_CallBackArgObj: one row a record changed, handed to a callback in a
// list (update types allupdate and makerow): the row and the columns that
// changed, in the order they changed.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_CallBackArgObj : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    void AddChangedColumn(const Cy_XString& column);
    // The place of a column among the changed ones ignoring case, or -1.
    int32_t FindChangedColumn(const Cy_XString& column) const;

    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_changecol(Cy_Variant& out) const;
    int32_t get_row(Cy_Variant& out) const;

    Cy_ObjectPtrT<Cy_XStrArrayObject> changedColumns;
    int32_t row = -1;
};

class Cy_CallBackArgObjArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_CallBackArgObj* GetArgAt(int32_t index) const;
    // The first argument of a row, or null.
    Cy_CallBackArgObj* FindRow(int32_t row) const;
};
using Cy_CallBackArgObjArrayObjectPtr = Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>;

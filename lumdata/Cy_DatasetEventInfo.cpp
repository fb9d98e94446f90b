// The dataset event informations: their class objects, constructors and
// property tables.
#include "lumdata/Cy_DatasetEventInfo.h"

#include "lumbase/object/Cy_TypedInvoke.h"

namespace {

// Every field is a read-write property of group 8 with the default "1".
template <auto Member>
constexpr _MAP_OBJPROP_INFO FieldRow(const char* name, int32_t typeCode)
{
    // The member pointer is a template argument and the tables are constexpr, so the link between
    // a property name and its field is settled at compile time and needs no start-up code.
    _MAP_OBJPROP_INFO row = CyMemberPropRow<Member>(name, 0, 0, "", "1", 8);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

// For properties that must run code on access. A FieldRow on the same member would bind the member
// itself and bypass the conversion to text that the setters make.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, int32_t typeCode)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, 0, "", "1", 8);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

// The type code has to agree with the C++ type of the field: in these tables int32_t fields carry
// 0, Cy_XString fields 1 and Cy_Variant properties 5.
constexpr _MAP_OBJPROP_INFO kLoadProps[] = {
    FieldRow<&Cy_DSLoadEventInfo::reason>("reason", 0),
    FieldRow<&Cy_DSLoadEventInfo::errorcode>("errorcode", 0),
    FieldRow<&Cy_DSLoadEventInfo::errormsg>("errormsg", 1),
};

// The two cell values go through their accessors, the other fields are bound directly. A script
// write to oldvalue therefore reaches set_oldvalue.
constexpr _MAP_OBJPROP_INFO kColChangeProps[] = {
    FieldRow<&Cy_DSColChangeEventInfo::row>("row", 0),
    FieldRow<&Cy_DSColChangeEventInfo::col>("col", 0),
    FieldRow<&Cy_DSColChangeEventInfo::colidx>("colidx", 0),
    FieldRow<&Cy_DSColChangeEventInfo::columnid>("columnid", 1),
    ValueRow<&Cy_DSColChangeEventInfo::get_oldvalue, &Cy_DSColChangeEventInfo::set_oldvalue>("oldvalue", 5),
    ValueRow<&Cy_DSColChangeEventInfo::get_newvalue, &Cy_DSColChangeEventInfo::set_newvalue>("newvalue", 5),
};

constexpr _MAP_OBJPROP_INFO kRowPosProps[] = {
    FieldRow<&Cy_DSRowPosChangeEventInfo::oldrow>("oldrow", 0),
    FieldRow<&Cy_DSRowPosChangeEventInfo::newrow>("newrow", 0),
    FieldRow<&Cy_DSRowPosChangeEventInfo::reason>("reason", 0),
};

constexpr _MAP_OBJPROP_INFO kRowsetProps[] = {
    FieldRow<&Cy_DSRowsetChangeEventInfo::reason>("reason", 0),
    FieldRow<&Cy_DSRowsetChangeEventInfo::row>("row", 0),
    FieldRow<&Cy_DSRowsetChangeEventInfo::count>("count", 0),
};

}  // namespace

// The base named here is Cy_EventInfo although the C++ base is Cy_DSEventInfo: that class in
// between declares no class object and no maps, and adds just the result word.
CY_IMPLEMENT_CLASS_OBJECT(Cy_DSLoadEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT(Cy_DSRowPosChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT(Cy_DSRowsetChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_CLASS_OBJECT(Cy_DSColChangeEventInfo, Cy_EventInfo, 1)

// The informations have no methods of their own: the maps merge the event
// information's (the object's methods).
CY_IMPLEMENT_MEMBER_MAPS(Cy_DSLoadEventInfo, Cy_EventInfo, kLoadProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_DSRowPosChangeEventInfo, Cy_EventInfo, kRowPosProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_DSRowsetChangeEventInfo, Cy_EventInfo, kRowsetProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_DSColChangeEventInfo, Cy_EventInfo, kColChangeProps, {})

const char* Cy_DSLoadEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowPosChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowsetChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSColChangeEventInfo::GetTypeName() const { return _TypeName(); }

Cy_DSLoadEventInfo::Cy_DSLoadEventInfo(int32_t reason_, int32_t errorcode_, const Cy_XString& errormsg_)
    : reason(reason_), errorcode(errorcode_), errormsg(errormsg_)
{
}

// The reason is not taken and keeps the zero of its declaration until someone writes it.
Cy_DSRowPosChangeEventInfo::Cy_DSRowPosChangeEventInfo(int32_t oldrow_, int32_t newrow_)
    : oldrow(oldrow_), newrow(newrow_)
{
}

Cy_DSRowsetChangeEventInfo::Cy_DSRowsetChangeEventInfo(int32_t reason_, int32_t row_, int32_t count_)
    : reason(reason_), row(row_), count(count_)
{
}

// The values are stored with the type they come in, unlike in the setters. An integer 5 passed
// here is read back as an integer.
Cy_DSColChangeEventInfo::Cy_DSColChangeEventInfo(int32_t row_, int32_t col_, int32_t colidx_,
                                                 const Cy_XString& columnid_, const Cy_Variant& oldvalue_,
                                                 const Cy_Variant& newvalue_)
    : row(row_), col(col_), colidx(colidx_), columnid(columnid_), oldvalue(oldvalue_), newvalue(newvalue_)
{
}

int32_t Cy_DSColChangeEventInfo::get_oldvalue(Cy_Variant& out) const
{
    out = oldvalue;
    return 0;
}

int32_t Cy_DSColChangeEventInfo::set_oldvalue(const Cy_Variant& value)
{
    // ToString drops the original type: after a script assigns the number 5, get_oldvalue hands
    // out the text "5".
    oldvalue = value.ToString();
    return 0;
}

int32_t Cy_DSColChangeEventInfo::get_newvalue(Cy_Variant& out) const
{
    out = newvalue;
    return 0;
}

int32_t Cy_DSColChangeEventInfo::set_newvalue(const Cy_Variant& value)
{
    // Converted to text as in set_oldvalue, so that both values compare alike after a script has
    // written them.
    newvalue = value.ToString();
    return 0;
}

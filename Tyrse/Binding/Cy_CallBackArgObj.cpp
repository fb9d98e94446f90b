// The callback arguments of changed rows and their list.
#include "Tyrse/Binding/Cy_CallBackArgObj.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

enum : int32_t {
    kTypeInteger = 0,
    kTypeText = 1,
};
constexpr int32_t kGroupState = 8;
constexpr uint32_t kFlagHidden = 0x20;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO ArgProp(const char* name, int32_t typeCode, uint32_t flags, const char* helpText)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, helpText, "", kGroupState);
    row.info.typeCode = typeCode;
    return row;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_CallBackArgObj> {
    static const _MAP_OBJPROP_INFO properties[3];
};

using Ca = Cy_CallBackArgObj;

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Ca>::properties[3] = {
    ArgProp<&Ca::get_name, &Ca::set_name>("name", kTypeText, kFlagHidden, "name Property"),
    ArgProp<&Ca::get_changecol>("changecol", kTypeText, 0, "changecol Property"),
    ArgProp<&Ca::get_row>("row", kTypeInteger, 0, "row Property"),
};

CY_IMPLEMENT_TYPE(Cy_CallBackArgObj, Cy_Object, "CallBackArg")
CY_IMPLEMENT_TYPE(Cy_CallBackArgObjArrayObject, Cy_ObjectArrayObject, "CallBackArgObjArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_CallBackArgObj, Cy_Object, Cy_ScriptTable<Cy_CallBackArgObj>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_CallBackArgObj::AddChangedColumn(const Cy_XString& column)
{
    if (!changedColumns)
        changedColumns = new Cy_XStrArrayObject;
    if (changedColumns)
        (void)changedColumns->Add(column);
}

int32_t Cy_CallBackArgObj::FindChangedColumn(const Cy_XString& column) const
{
    const int count = changedColumns ? changedColumns->GetCount() : 0;
    for (int c = 0; c < count; ++c)
        if (cy_stricmp(changedColumns->GetAt(c).GetString(), column.GetString()) == 0)
            return c;
    return -1;
}

int32_t Cy_CallBackArgObj::get_name(Cy_Variant& out) const
{
    // The class keeps no name: GetName answers none.
    out.Set(Cy_XString(GetName()));
    return 0;
}

int32_t Cy_CallBackArgObj::set_name(const Cy_Variant& value)
{
    const Cy_XString name = value.Deref().ToString();
    if (cy_strcmp(name.GetString(), GetName()) != 0)
        SetName(name.GetString());
    return 0;
}

int32_t Cy_CallBackArgObj::get_changecol(Cy_Variant& out) const
{
    Cy_XString joined;
    const int count = changedColumns ? changedColumns->GetCount() : 0;
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            joined += ",";
        joined += changedColumns->GetAt(c);
    }
    out.Set(joined);
    return 0;
}

int32_t Cy_CallBackArgObj::get_row(Cy_Variant& out) const
{
    out.Set(row);
    return 0;
}

Cy_CallBackArgObj* Cy_CallBackArgObjArrayObject::GetArgAt(int32_t index) const
{
    return static_cast<Cy_CallBackArgObj*>(GetObjectAt(index));
}

Cy_CallBackArgObj* Cy_CallBackArgObjArrayObject::FindRow(int32_t row) const
{
    for (int a = 0; a < GetCount(); ++a)
        if (Cy_CallBackArgObj* arg = GetArgAt(a); arg && arg->row == row)
            return arg;
    return nullptr;
}

// Cy_ExcelImportObject's class object, its six property rows and eleven
// method rows, in the order the designer lists them, and the object
// operations.
#include "lumexport/Import/Cy_ExcelImportObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <cstddef>

// Binds the import object to the script engine. Four value rows read and write the object's fields
// through accessors named as template arguments, and two event rows only read. The method table
// joins the class's own two rows to those of Cy_ExportEventSink. Both tables go to the member map
// macro, and the rest of the file holds the object operations.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelImportObject, Cy_Object, 1, 0)

namespace {

using I = Cy_ExcelImportObject;

// The rows' value kinds, as the designer numbers them.
enum : int32_t {
    kNumberKind = 0,
    kTextKind = 1,
    kBooleanKind = 2,
    kAddressKind = 10,
    kEventKind = 37,
};
constexpr int32_t kPropertyGroup = 19;
constexpr int32_t kEventGroup = 6;
constexpr uint32_t kNameFlags = 0x20;

// commcompress is a 32-bit flag read and written as a boolean.
int32_t ReadFlag(int32_t flag, Cy_Variant& out)
{
    out.SetBoolean(flag);
    return 0;
}

// CyWrite pairs this with m_commCompress, so the reference is the object's own field and the
// assignment changes it.
int32_t WriteFlag(int32_t& flag, const Cy_Variant& value)
{
    flag = value.ToBoolean();
    return 0;
}

constexpr _MAP_OBJPROP_INFO Shown(_MAP_OBJPROP_INFO row, int32_t kind)
{
    return CyDescribed(row, {.level = 1, .typeCode = kind});
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ExcelImportObject> {
    static constexpr auto properties = std::to_array<_MAP_OBJPROP_INFO>({
        Shown(CyPropRow<CyReadMember<&I::m_name>, CyWriteMember<&I::m_name>>("name", -1, kNameFlags, "name Property",
                                                                              "", kPropertyGroup),
              kTextKind),
        Shown(CyPropRow<CyReadMember<&I::m_importType>, CyWriteMember<&I::m_importType>>(
                  "importtype", -1, 0, "importtype Property", "", kPropertyGroup),
              kNumberKind),
        Shown(CyPropRow<CyReadMember<&I::m_importUrl>, CyWriteMember<&I::m_importUrl>>(
                  "importurl", -1, 0, "importurl Property", "", kPropertyGroup),
              kAddressKind),
        Shown(CyPropRow<CyRead<&ReadFlag, &I::m_commCompress>, CyWrite<&WriteFlag, &I::m_commCompress>>(
                  "commcompress", -1, 0, "commcompress Property", "", kPropertyGroup),
              kBooleanKind),
        Shown(CyPropRow<CyReadEvent<&I::m_onsuccessEvent, "onsuccess">>(
                  "onsuccess", -1, CY_PROPFLAG_EVENT, "onsuccess(obj:Object,e:lumetra.ExcelImportEventInfo)", "",
                  kEventGroup),
              kEventKind),
        Shown(CyPropRow<CyReadEvent<&I::m_onerrorEvent, "onerror">>(
                  "onerror", -1, CY_PROPFLAG_EVENT, "onerror(obj:Object,e:lumetra.ExcelImportErrorEventInfo)", "",
                  kEventGroup),
              kEventKind),
    });

    // Only declared here, because MethodRows, which fills it, is defined further down.
    static const std::array<_MAP_OBJMETHOD_INFO, 11> methods;
};

namespace {

// The two own rows, then the event-sink rows.
constexpr std::array<_MAP_OBJMETHOD_INFO, 11> MethodRows()
{
    constexpr auto sink = Cy_ExportEventSink::SinkMethodRows();
    std::array<_MAP_OBJMETHOD_INFO, 11> rows{
        CyMethodRow<&I::method_importData>("importData", "importData()", 1, 0, 1, 0),
        CyMethodRow<&I::method_destroy>("destroy", "destroy()", 1, 0, 1, 0),
    };
    // Sink row i lands at 2 + i: row 0 in rows[2], row 8 in rows[10], the last slot. A tenth sink
    // row would stop the build, as the table is evaluated at compile time; fewer than nine would
    // leave empty rows at the end without an error.
    for (size_t i = 0; i < sink.size(); ++i)
        rows[2 + i] = sink[i];
    return rows;
}

}  // namespace

constexpr std::array<_MAP_OBJMETHOD_INFO, 11> Cy_ScriptTable<Cy_ExcelImportObject>::methods = MethodRows();

// The base named is Cy_Object, although the class derives from Cy_ExportEventSink; the sink's
// methods are in this map through the copied rows.
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelImportObject, Cy_Object, Cy_ScriptTable<Cy_ExcelImportObject>::properties,
                         Cy_ScriptTable<Cy_ExcelImportObject>::methods)

Cy_ExcelImportObject::Cy_ExcelImportObject() = default;
Cy_ExcelImportObject::~Cy_ExcelImportObject() = default;

int32_t Cy_ExcelImportObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // A plain pointer that does not keep the parent alive. It is set first so that GetParentObject
    // already answers while the base creates the object.
    SetParentObject(parent);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

// The base version is not called, and the fields and event objects stay until the destructor.
void Cy_ExcelImportObject::OnDestroy() {}

const char* Cy_ExcelImportObject::GetName() const
{
    // Callers get a text even when the name has no buffer.
    return m_name.GetString() ? m_name.GetString() : "";
}

void Cy_ExcelImportObject::SetName(const char* name)
{
    m_name = name ? name : "";
}

int32_t Cy_ExcelImportObject::method_importData(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_ExcelImportObject::method_destroy(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

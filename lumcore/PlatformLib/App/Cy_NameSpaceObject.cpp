// The rows script name spaces make while the application runs, and the
// nested name space object.
#include "lumcore/PlatformLib/App/Cy_NameSpaceObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

CY_IMPLEMENT_TYPE(Cy_NameSpaceObject, Cy_Object, "NameSpaceObject")

// --- the row table -----------------------------------------------------------------

int32_t CyClassRowStatus(const Cy_ClassObjectBase* classObject)
{
    const uint32_t status = classObject ? classObject->GetStatus() : 0;
    return status == 0 || status == 1 ? 1 : 0;
}

Cy_XString CyClassLeafName(const char* name)
{
    if (!name)
        return Cy_XString();
    const char* dot = std::strrchr(name, '.');
    // A name whose only "." starts it keeps it.
    if (!dot || (dot == name && !std::strchr(name + 1, '.')))
        return Cy_XString(name);
    return Cy_XString(dot + 1);
}

Cy_ScriptRowTable::~Cy_ScriptRowTable()
{
    Clear();
}

void Cy_ScriptRowTable::Clear()
{
    // The maps refer to the rows: they go first.
    m_properties.Release();
    m_methods.Release();
    m_classRows.clear();
    m_rows.clear();
    m_values.Release();
}

Cy_ScriptRowTable::Row* Cy_ScriptRowTable::OwnRow(const _MAP_OBJITEM_INFO* item) const
{
    for (const std::unique_ptr<Row>& row : m_rows)
        if (&row->property.item == item || &row->method.item == item)
            return row.get();
    return nullptr;
}

int32_t Cy_ScriptRowTable::AddProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (!m_properties)
        m_properties = new Cy_ObjectMapObject();
    if (!m_properties)
        return -1;
    if (m_properties->FindRow(name.GetString())) {
        if (Cy_Variable* stored = m_values.Lookup(name.GetString())) {
            stored->value = value;
            return 0;
        }
    }
    auto row = std::make_unique<Row>();
    row->name = name;
    _MAP_OBJPROP_INFO& property = row->property;
    property.item = {CY_MAP_PROPERTY, row->name.GetString() ? row->name.GetString() : ""};
    // Read and written by name: the value lives in the value list.
    property.info.callKind = 2;
    property.info.propertyId = 1;
    property.info.typeName = "";
    property.info.defaultText = "";
    property.info.helpText = "";
    if (m_values.Set(property.item.name, value) < 0 || m_properties->AddRow(&property.item) < 0)
        return -1;
    m_rows.push_back(std::move(row));
    return 0;
}

Cy_Variable* Cy_ScriptRowTable::FindValue(const char* name) const
{
    return name && CyObjMapFindProp(m_properties, name) ? m_values.Lookup(name) : nullptr;
}

int32_t Cy_ScriptRowTable::SetClassRow(const char* key, const char* rowName, const Cy_ClassObjectBase* classObject,
                                       CY_METHOD_NAMED_HANDLER handler)
{
    if (!rowName)
        return -1;
    return AddClassRow({Cy_XString(key), key != nullptr, Cy_XString(rowName),
                        Cy_XString(classObject ? classObject->GetClassName() : nullptr), CyClassRowStatus(classObject),
                        handler});
}

int32_t Cy_ScriptRowTable::SetClassRow(const Cy_XString& key, const Cy_XString& rowName, const Cy_XString& help,
                                       int32_t status, CY_METHOD_NAMED_HANDLER handler)
{
    return AddClassRow({key, true, rowName, help, status, handler});
}

int32_t Cy_ScriptRowTable::AddClassRow(ClassRow row)
{
    try {
        m_classRows.push_back(std::move(row));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

const Cy_ObjectMapPtr& Cy_ScriptRowTable::GetMethodMap() const
{
    MakeClassRows();
    return m_methods;
}

void Cy_ScriptRowTable::MakeClassRows() const
{
    if (m_classRows.empty())
        return;
    std::vector<ClassRow> given;
    given.swap(m_classRows);
    for (const ClassRow& row : given)
        MakeClassRow(row);
}

void Cy_ScriptRowTable::MakeClassRow(const ClassRow& given) const
{
    if (!m_methods)
        m_methods = new Cy_ObjectMapObject();
    if (!m_methods)
        return;
    const char* key = given.keyed ? (given.key.GetString() ? given.key.GetString() : "") : nullptr;
    const _MAP_OBJITEM_INFO* found = key ? m_methods->FindRow(key) : nullptr;
    Row* row = found ? OwnRow(found) : nullptr;
    if (found)
        // Renamed or replaced: it goes back in under its new name.
        (void)m_methods->Remove(found->name);
    if (!row) {
        m_rows.push_back(std::make_unique<Row>());
        row = m_rows.back().get();
    }
    row->name = given.name;
    row->help = given.help;
    _MAP_OBJMETHOD_INFO& method = row->method;
    method = _MAP_OBJMETHOD_INFO{};
    method.item = {CY_MAP_METHOD, row->name.GetString() ? row->name.GetString() : ""};
    method.info.callKind = 2;
    method.info.handler.byName = given.handler;
    method.info.methodFlag = given.status;
    method.info.helpText = row->help.GetString() ? row->help.GetString() : "";
    // A row of that name already in the map keeps its place: the class row
    // replaces it.
    if (const _MAP_OBJITEM_INFO* other = m_methods->FindRow(method.item.name))
        (void)m_methods->Remove(other->name);
    (void)m_methods->AddRow(&method.item);
}

void Cy_ScriptRowTable::RemoveMethodRow(const char* name)
{
    if (!name)
        return;
    MakeClassRows();
    if (m_methods && m_methods->FindRow(name))
        (void)m_methods->Remove(name);
    auto created = std::find_if(m_rows.begin(), m_rows.end(), [&](const std::unique_ptr<Row>& row) {
        return row->method.item.kind == CY_MAP_METHOD && std::strcmp(row->method.item.name, name) == 0;
    });
    if (created != m_rows.end())
        m_rows.erase(created);
}

void Cy_ScriptRowTable::CopyMethodRows(const Cy_ObjectMapPtr& rows)
{
    if (!rows)
        return;
    MakeClassRows();
    if (!m_methods)
        m_methods = new Cy_ObjectMapObject();
    if (m_methods)
        (void)m_methods->MergeMap(*rows);
}

// --- Cy_NameSpaceObject ------------------------------------------------------------

Cy_NameSpaceObject::~Cy_NameSpaceObject() = default;

const char* Cy_NameSpaceObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_NameSpaceObject::OnDestroy()
{
    m_table.Clear();
    Cy_Object::OnDestroy();
}

int Cy_NameSpaceObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                        CY_OBJECT_RELATION relation) const
{
    if (Cy_Variable* stored = m_table.FindValue(name.GetString())) {
        info.any = nullptr;
        if (holder)
            holder->SetReference(&stored->value);
        return 1;
    }
    return Cy_Object::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_NameSpaceObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (const Cy_Variable* stored = m_table.FindValue(name.GetString())) {
        out = stored->value;
        return CY_OK;
    }
    return Cy_Object::GetProperty(name, out);
}

int32_t Cy_NameSpaceObject::AddProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return m_table.AddProperty(name, value);
}

int32_t Cy_NameSpaceObject::AddClassInfo(const char* name, Cy_ClassObjectBase* classObject)
{
    if (!classObject || (classObject->GetStatus() & CY_CLASSSTATUS_INTERNAL))
        return -1;
    const Cy_XString rowName = CyClassLeafName(classObject->GetClassName());
    return m_table.SetClassRow(name, rowName.GetString(), classObject,
                               static_cast<CY_METHOD_NAMED_HANDLER>(&Cy_NameSpaceObject::method_classInfo));
}

int32_t Cy_NameSpaceObject::DeleteClassInfo(const Cy_XString& path, const Cy_XString& className)
{
    const char* text = className.GetString() ? className.GetString() : "";
    if (const char* dot = std::strchr(text, '.')) {
        const Cy_XString head(text, int(dot - text));
        Cy_Variant value;
        if (GetProperty(head, value) != CY_OK)
            return 0;
        Cy_Object* object = value.Deref().GetObjectRaw();
        if (!object || !object->IsInstanceOf(_TypeCode()))
            return 0;
        return static_cast<Cy_NameSpaceObject*>(object)->DeleteClassInfo(path, Cy_XString(dot + 1));
    }
    m_table.RemoveMethodRow(text);
    return 0;
}

int32_t Cy_NameSpaceObject::method_classInfo(const char*, const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int Cy_NameSpaceObject::GetObjPropMapCount() const
{
    return CyObjMapCount(m_table.GetPropertyMap());
}

const Cy_ObjectMapPtr& Cy_NameSpaceObject::GetObjPropertyMap() const
{
    return m_table.GetPropertyMap();
}

_MAP_OBJPROP_INFO* Cy_NameSpaceObject::GetObjPropInfo(int index) const
{
    return CyObjMapPropAt(m_table.GetPropertyMap(), index);
}

_MAP_OBJPROP_INFO* Cy_NameSpaceObject::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(m_table.GetPropertyMap(), name);
}

int Cy_NameSpaceObject::GetObjMethodMapCount() const
{
    return CyObjMapCount(m_table.GetMethodMap());
}

const Cy_ObjectMapPtr& Cy_NameSpaceObject::GetObjMethodMap() const
{
    return m_table.GetMethodMap();
}

_MAP_OBJMETHOD_INFO* Cy_NameSpaceObject::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(m_table.GetMethodMap(), index);
}

_MAP_OBJMETHOD_INFO* Cy_NameSpaceObject::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(m_table.GetMethodMap(), name);
}

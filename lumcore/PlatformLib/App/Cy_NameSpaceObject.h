// The script name spaces classes are published in: `lumetra` itself
// (Cy_ZorvGlobalObject) and the nested spaces a dotted class name builds
// under it (Cy_NameSpaceObject). Both hold members made while the
// application runs, kept in a Cy_ScriptRowTable:
//
//   - property rows (AddProperty): the value lives in the table's value
//     list, the row only names it;
//   - class rows (AddClassInfo, AddClassConstructor): method rows named
//     after the class (the part after its last "."), carrying the class's
//     full name as help text and 1 as status value when the class's status
//     is 0 or 1. A class whose status has 0x100 set is internal and gets no
//     row.
//
// The table owns its rows and their name texts; the own maps refer to them.
// Class rows are made when the method map is first read or changed after
// them, in the order they were given: every engine start publishes each
// component class, and most engines never show `lumetra` to a script.
// UI thread only.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_ClassObjectBase;

enum : uint32_t {
    // A class status with this bit is not offered to scripts.
    CY_CLASSSTATUS_INTERNAL = 0x100,
};

class Cy_ScriptRowTable {
public:
    Cy_ScriptRowTable() = default;
    ~Cy_ScriptRowTable();
    Cy_ScriptRowTable(const Cy_ScriptRowTable&) = delete;
    Cy_ScriptRowTable& operator=(const Cy_ScriptRowTable&) = delete;

    // A property row and the value for a new name, the value replaced for a
    // known one; 0, or -1 when memory runs out.
    [[nodiscard]] int32_t AddProperty(const Cy_XString& name, const Cy_Variant& value);
    // The stored value of an added property, or null.
    Cy_Variable* FindValue(const char* name) const;

    // Makes the own method row looked up under key (a new one when there is
    // none, or when the row found is not one of ours) the class row of
    // classObject under rowName, with handler as its call-kind-2 handler.
    // 0, or -1 when memory runs out.
    int32_t SetClassRow(const char* key, const char* rowName, const Cy_ClassObjectBase* classObject,
                        CY_METHOD_NAMED_HANDLER handler);
    // The same from texts the row shares rather than copies: help is the
    // class's full name and status the row's status value
    // (CyClassRowStatus), both as the class reads when this is called.
    // 0, or -1 when memory runs out.
    int32_t SetClassRow(const Cy_XString& key, const Cy_XString& rowName, const Cy_XString& help, int32_t status,
                        CY_METHOD_NAMED_HANDLER handler);
    // Takes the first own method row of that exact name out of the map and
    // frees the first created row of that name.
    void RemoveMethodRow(const char* name);
    // Copies rows of a class-wide map into the own method map (the rows stay
    // where they are; names already there keep their row).
    void CopyMethodRows(const Cy_ObjectMapPtr& rows);

    // The own maps; null until their first row.
    const Cy_ObjectMapPtr& GetPropertyMap() const { return m_properties; }
    const Cy_ObjectMapPtr& GetMethodMap() const;
    bool HasOwnProperties() const { return CyObjMapCount(m_properties) > 0; }
    bool HasOwnMethods() const { return CyObjMapCount(GetMethodMap()) > 0; }

    // Forgets every row and value.
    void Clear();

private:
    struct Row {
        Cy_XString name;
        Cy_XString help;
        _MAP_OBJPROP_INFO property{};
        _MAP_OBJMETHOD_INFO method{};
    };
    // A class row given and not made yet.
    struct ClassRow {
        Cy_XString key;
        bool keyed = false;  // a null key looks up no row
        Cy_XString name;
        Cy_XString help;
        int32_t status = 0;
        CY_METHOD_NAMED_HANDLER handler = nullptr;
    };
    Row* OwnRow(const _MAP_OBJITEM_INFO* item) const;
    int32_t AddClassRow(ClassRow row);
    // Makes the class rows given since the last time, in their order.
    void MakeClassRows() const;
    void MakeClassRow(const ClassRow& given) const;

    mutable std::vector<std::unique_ptr<Row>> m_rows;
    Cy_ObjectMapPtr m_properties;
    mutable Cy_ObjectMapPtr m_methods;
    mutable std::vector<ClassRow> m_classRows;
    Cy_VariableArray m_values;
};

// The status value a class row carries: 1 for a class status of 0 or 1.
int32_t CyClassRowStatus(const Cy_ClassObjectBase* classObject);
// The part of a class name after its last "." (the whole name without one,
// or when the only "." starts it).
Cy_XString CyClassLeafName(const char* name);

class Cy_NameSpaceObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_NameSpaceObject() = default;
    explicit Cy_NameSpaceObject(const char* name) : m_name(name ? name : "") {}
    ~Cy_NameSpaceObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }

    // Added property values read as variables of the space (1, a reference
    // to the stored value), then Cy_Object's answer.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // The value of an added property (0), else Cy_Object's answer.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    [[nodiscard]] int32_t AddProperty(const Cy_XString& name, const Cy_Variant& value);

    // A class row for a class; -1 for an internal class.
    [[nodiscard]] int32_t AddClassInfo(const char* name, Cy_ClassObjectBase* classObject);
    // Removes the class row of className, descending one nested space per
    // leading part of a dotted name; path is passed along and not used. 0.
    int32_t DeleteClassInfo(const Cy_XString& path, const Cy_XString& className);

    int GetObjPropMapCount() const override;
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override;
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override;
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override;
    int GetObjMethodMapCount() const override;
    const Cy_ObjectMapPtr& GetObjMethodMap() const override;
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override;
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override;

    // The handler of class rows in a nested space: nothing happens.
    int32_t method_classInfo(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    Cy_XString m_name;
    Cy_ScriptRowTable m_table;
};

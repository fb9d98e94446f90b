// Inner-class tables assembled from the classes themselves: each class
// publishes its row from its own source file, naming the table and its
// place in it, and the library exports the table with no list of its
// classes anywhere.
//
//   // Cy_Dial.cpp, at file scope
//   CY_PUBLISH_CLASS(Widgets, 12, "Dial", Cy_Dial, 0x11, CY_CLASSGROUP_COMPONENT)
//
//   // one file of the library
//   CY_EXPORT_PUBLISHED_CLASSES(Widgets)
//
// 1. A table is named by a word (Widgets above); CyPublishedClasses<Tag>()
//    is its one object in the library, constant-initialised, so it exists
//    before any registration runs, in whatever order the library's files
//    are initialised.
// 2. Registrations run while the library loads and only link themselves
//    into the table; nothing is allocated and nothing can fail there.
// 3. The place is the row's index in the exports, which the tools read, so
//    it belongs to the class and not to link order. The first read after
//    loading orders the rows by place, once.
// 4. A table whose places are not 0 to count - 1, each taken once, is
//    faulty: it publishes no row at all, and Fault() says which place is
//    wrong. A library's tests check that its tables are sound.
// 5. A place kept for a class that has not joined the library yet is
//    published with CY_PUBLISH_RESERVED: its row has no class object, so
//    registration skips it while indexes and kinds stay put.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

class Cy_ClassObjectBase;

// Kinds of class (the group of a row).
enum : int32_t {
    CY_CLASSGROUP_OBJECT = 0,
    CY_CLASSGROUP_DATASET = 1,
    CY_CLASSGROUP_EVENTINFO = 2,
    CY_CLASSGROUP_APPLICATION = 3,
    CY_CLASSGROUP_FRAME = 4,
    CY_CLASSGROUP_FORM = 5,
    CY_CLASSGROUP_COMPONENT = 6,
    CY_CLASSGROUP_SUBOBJECT = 7,
    CY_CLASSGROUP_SUBCONTROL = 8,
    CY_CLASSGROUP_SUBOBJECT9 = 9,
    CY_CLASSGROUP_ANIMATION = 10,
    CY_CLASSGROUP_STYLEVALUE = 11,
    CY_CLASSGROUP_GRAPHICS = 12,
    CY_CLASSGROUP_TEMPLATE = 13,
};

struct Cy_InnerClassRow {
    const char* name;
    // The accessor of the library's class-object singleton.
    Cy_ClassObjectBase* (*classObject)();
    int32_t status;
    int32_t group;
};

template <class Class>
Cy_ClassObjectBase* CyInnerClassObjectOf()
{
    return Class::GetClassObject();
}

// A row for a class declared with CY_DECLARE_CLASS_OBJECT.
#define CY_INNER_CLASS_ROW(name, Class, status, group)    \
    Cy_InnerClassRow                                      \
    {                                                     \
        name, &CyInnerClassObjectOf<Class>, status, group \
    }

// One class's registration in a table.
struct Cy_PublishedRow {
    int32_t place;
    Cy_InnerClassRow row;
    const Cy_PublishedRow* next;
};

class Cy_ClassPublication {
public:
    constexpr Cy_ClassPublication() = default;
    Cy_ClassPublication(const Cy_ClassPublication&) = delete;
    Cy_ClassPublication& operator=(const Cy_ClassPublication&) = delete;

    // Links a registration in; while the library loads only.
    void Publish(Cy_PublishedRow& entry);

    // The exports' view. Names and class objects take the index as
    // unsigned, so a negative one lies outside the table; status and group
    // answer -1 outside it, a value no row carries.
    int32_t GetCount() const;
    const Cy_InnerClassRow* RowAt(int32_t index) const;
    const char* GetName(int32_t index) const;
    // The singleton itself: no new object, no reference for the caller.
    Cy_ClassObjectBase* Create(int32_t index) const;
    int32_t GetStatus(int32_t index) const;
    int32_t GetGroup(int32_t index) const;
    // The first row whose name equals name exactly (null equal to empty),
    // or -1.
    int32_t IndexOf(const char* name) const;
    // Null for a sound table, else what is wrong with its places.
    const char* Fault() const;

private:
    void Order() const;

    const Cy_PublishedRow* m_head = nullptr;
    mutable std::once_flag m_ordered;
    mutable std::unique_ptr<const Cy_InnerClassRow*[]> m_rows;
    mutable int32_t m_count = 0;
    mutable const char* m_fault = nullptr;
};

// The table named by Tag in this library.
template <class Tag>
Cy_ClassPublication& CyPublishedClasses()
{
    static constinit Cy_ClassPublication table;
    return table;
}

class Cy_ClassRegistration {
public:
    Cy_ClassRegistration(Cy_ClassPublication& table, int32_t place, Cy_InnerClassRow row) : m_entry{place, row, nullptr}
    {
        table.Publish(m_entry);
    }
    Cy_ClassRegistration(const Cy_ClassRegistration&) = delete;
    Cy_ClassRegistration& operator=(const Cy_ClassRegistration&) = delete;

private:
    Cy_PublishedRow m_entry;
};

// The tag type of the table named table, declared at file scope, and the
// table itself.
#define CY_PUBLISHED_TABLE_TAG(table) Cy_##table##ClassTable
#define CY_DECLARE_PUBLISHED_TABLE(table) struct CY_PUBLISHED_TABLE_TAG(table)
#define CY_PUBLISHED_TABLE(table) CyPublishedClasses<CY_PUBLISHED_TABLE_TAG(table)>()

#define CY_PUBLISH_JOIN2(a, b) a##b
#define CY_PUBLISH_JOIN(a, b) CY_PUBLISH_JOIN2(a, b)

// At file scope: the row at place of the table named table.
#define CY_PUBLISH_ROW(table, place, row)                                                                              \
    CY_DECLARE_PUBLISHED_TABLE(table);                                                                                 \
    namespace {                                                                                                        \
    const Cy_ClassRegistration CY_PUBLISH_JOIN(g_publishedClass, __LINE__){CY_PUBLISHED_TABLE(table), (place), (row)}; \
    }

#define CY_PUBLISH_CLASS(table, place, name, Class, status, group) \
    CY_PUBLISH_ROW(table, place, CY_INNER_CLASS_ROW(name, Class, status, group))

Cy_ClassObjectBase* CyNoClassObject();

#define CY_PUBLISH_RESERVED(table, place, name, status, group) \
    CY_PUBLISH_ROW(table, place, (Cy_InnerClassRow{name, &CyNoClassObject, status, group}))

// The five exports of the table named table.
#define CY_EXPORT_PUBLISHED_CLASSES(table)                                                     \
    CY_DECLARE_PUBLISHED_TABLE(table);                                                         \
    extern "C" {                                                                               \
    __attribute__((visibility("default"))) int32_t GetInnerClassMapCount()                     \
    {                                                                                          \
        return CY_PUBLISHED_TABLE(table).GetCount();                                           \
    }                                                                                          \
    __attribute__((visibility("default"))) const char* GetInnerClassName(int32_t index)        \
    {                                                                                          \
        return CY_PUBLISHED_TABLE(table).GetName(index);                                       \
    }                                                                                          \
    __attribute__((visibility("default"))) Cy_ClassObjectBase* CreateInnerClass(int32_t index) \
    {                                                                                          \
        return CY_PUBLISHED_TABLE(table).Create(index);                                        \
    }                                                                                          \
    __attribute__((visibility("default"))) int32_t GetInnerClassStatEx(int32_t index)          \
    {                                                                                          \
        return CY_PUBLISHED_TABLE(table).GetStatus(index);                                     \
    }                                                                                          \
    __attribute__((visibility("default"))) int32_t GetInnerClassGroup(int32_t index)           \
    {                                                                                          \
        return CY_PUBLISHED_TABLE(table).GetGroup(index);                                      \
    }                                                                                          \
    }

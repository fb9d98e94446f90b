// Inner-class tables: how a class library publishes its script classes, and
// how an application's registry takes them in.
//
// A library keeps one constant table of rows {script name, class object,
// status, group} and exports five C functions over it (component libraries
// a sixth, GetModuleVersion). Publishing a table takes one line:
//
//   constexpr std::array kRows = {
//       CY_INNER_CLASS_ROW("Button", Cy_Button, 0x11, CY_CLASSGROUP_COMPONENT),
//       ...
//   };
//   CY_EXPORT_INNER_CLASSES(kRows)
//
// Registration of a table into a registry (CyRegisterInnerClasses):
//   1. Without the count, name, create or group function the table is
//      refused (-1); a count of 0 or less registers nothing. The count is
//      asked again after every row.
//   2. A name the registry already holds is skipped: the first library that
//      publishes a name wins, and the later one's class object is not
//      touched. A row without a class object is skipped.
//   3. The class object takes the row's name text (the library's constant).
//   4. Status: a low nibble of 1 publishes the class to scripts and leaves
//      the access word alone. Any other low nibble marks an inner class: an
//      access word of 0 or 1 gains 0x100, and 0x10 more when the high nibble
//      is 1 (0 → 0x100 or 0x110, 1 → 0x101 or 0x111). Other access words
//      are left alone, so a table registered into a second registry changes
//      nothing more.
//   5. The class object is registered under the name.
//   6. Group: 6 (visual component) sets flag 0x04 and the style name
//      "<name>Control" and hands the class to the owner's name space; 8
//      (sub-control with a style of its own) sets flags 0x14 and the same
//      style name; 7 and 9 set flag 0x10. Nothing is registered under the
//      style name.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <array>
#include <cstddef>
#include <cstdint>

class Cy_ClassObjectManager;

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

// What registration writes into a class object.
enum : uint32_t {
    CY_CLASSACCESS_INNER = 0x100,
    CY_CLASSACCESS_INNER_SUB = 0x10,
    CY_CLASSFLAG_COMPONENT = 0x04,
    CY_CLASSFLAG_SUBOBJECT = 0x10,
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
#define CY_INNER_CLASS_ROW(name, Class, status, group) \
    Cy_InnerClassRow { name, &CyInnerClassObjectOf<Class>, status, group }

// The functions of a table as the loader sees them; getStatus may be null.
struct Cy_InnerClassExports {
    int32_t (*getCount)();
    const char* (*getName)(int32_t index);
    Cy_ClassObjectBase* (*create)(int32_t index);
    int32_t (*getStatus)(int32_t index);
    int32_t (*getGroup)(int32_t index);
};

// The functions over one constant table. Names and class objects take the
// index as unsigned, so a negative one lies outside the table; status and
// group answer -1 outside it, a value no row carries.
template <const auto& Rows>
struct Cy_InnerClassTableT {
    static constexpr int32_t kCount = static_cast<int32_t>(std::size(Rows));

    static const Cy_InnerClassRow* RowAt(int32_t index)
    {
        return static_cast<uint32_t>(index) < static_cast<uint32_t>(kCount) ? &Rows[static_cast<size_t>(index)]
                                                                            : nullptr;
    }
    static int32_t GetCount() { return kCount; }
    static const char* GetName(int32_t index)
    {
        const Cy_InnerClassRow* row = RowAt(index);
        return row ? row->name : nullptr;
    }
    // The singleton itself: no new object, no reference for the caller.
    static Cy_ClassObjectBase* Create(int32_t index)
    {
        const Cy_InnerClassRow* row = RowAt(index);
        return row ? row->classObject() : nullptr;
    }
    static int32_t GetStatus(int32_t index)
    {
        const Cy_InnerClassRow* row = RowAt(index);
        return row ? row->status : -1;
    }
    static int32_t GetGroup(int32_t index)
    {
        const Cy_InnerClassRow* row = RowAt(index);
        return row ? row->group : -1;
    }
    // The first row whose name equals name exactly (null equal to empty),
    // or -1.
    static int32_t IndexOf(const char* name)
    {
        for (int32_t i = 0; i < kCount; ++i)
            if (cy_strcmp(Rows[static_cast<size_t>(i)].name, name) == 0)
                return i;
        return -1;
    }
    static constexpr Cy_InnerClassExports Exports() { return {&GetCount, &GetName, &Create, &GetStatus, &GetGroup}; }
};

// The five exports of a library's table.
#define CY_EXPORT_INNER_CLASSES(rows)                                                                                \
    extern "C" {                                                                                                     \
    __attribute__((visibility("default"))) int32_t GetInnerClassMapCount()                                           \
    {                                                                                                                \
        return Cy_InnerClassTableT<rows>::GetCount();                                                                \
    }                                                                                                                \
    __attribute__((visibility("default"))) const char* GetInnerClassName(int32_t index)                              \
    {                                                                                                                \
        return Cy_InnerClassTableT<rows>::GetName(index);                                                            \
    }                                                                                                                \
    __attribute__((visibility("default"))) Cy_ClassObjectBase* CreateInnerClass(int32_t index)                       \
    {                                                                                                                \
        return Cy_InnerClassTableT<rows>::Create(index);                                                             \
    }                                                                                                                \
    __attribute__((visibility("default"))) int32_t GetInnerClassStatEx(int32_t index)                                \
    {                                                                                                                \
        return Cy_InnerClassTableT<rows>::GetStatus(index);                                                          \
    }                                                                                                                \
    __attribute__((visibility("default"))) int32_t GetInnerClassGroup(int32_t index)                                 \
    {                                                                                                                \
        return Cy_InnerClassTableT<rows>::GetGroup(index);                                                           \
    }                                                                                                                \
    }

// The version export of a component library: its file version as four
// comma-separated numbers ("2015,3,5,1"); 0.
#define CY_EXPORT_MODULE_VERSION(versionText)                                              \
    extern "C" __attribute__((visibility("default"))) int32_t GetModuleVersion(Cy_XString& version) \
    {                                                                                      \
        version = (versionText);                                                           \
        return 0;                                                                          \
    }

// The functions a loaded module exports; -1 when one of the required four is
// missing (getStatus is optional and left null when absent).
int32_t CyGetInnerClassExports(plat::ModuleHandle module, Cy_InnerClassExports& exports);

// Registers a table into a registry as the list above says; 0 when the
// table was read, -1 when it was refused.
int32_t CyRegisterInnerClasses(Cy_ClassObjectManager& manager, const Cy_InnerClassExports& exports);

// The access word a row's status leaves a class object with, given the
// access word it had (the status rule above).
uint32_t CyInnerClassAccess(int32_t status, uint32_t access);

// --- the tables of the platform library ----------------------------------------------

// The platform library's own classes; exported as its inner-class table.
const Cy_InnerClassExports& CyPlatformInnerClasses();
// The dataset library's classes, which the platform library publishes for
// it.
const Cy_InnerClassExports& CyDatasetInnerClasses();

// The style value classes. They are not registered: the style system finds
// a style class by its type name.
extern "C" {
int32_t GetStyleInnerClassMapCount();
const char* GetStyleInnerClassName(int32_t index);
Cy_ClassObjectBase* GetStyleInnerClass(int32_t index);
// The first style row whose name equals name exactly, or -1.
int32_t GetStyleInnerClassIdx(const char* name);
}

class Cy_PlatformGlobal;
// The class registered under name in a platform global's registry; null
// for a null platform global.
extern "C" Cy_ClassObjectBase* GetStyleInnerClassbyID(Cy_PlatformGlobal* global, const char* name);

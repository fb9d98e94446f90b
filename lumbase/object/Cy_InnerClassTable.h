// Inner-class tables: how a class library publishes its script classes.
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
// The platform library finds the five functions in the loaded module and
// registers the rows (lumcore/PlatformLib/Registry/Cy_InnerClassTable.h). A
// library may instead let each class publish its own row from its own file
// (Cy_ClassPublication.h); the exports are the same.
#pragma once

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ClassPublication.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

// The exports of a published table (Cy_ClassPublication.h) as the loader
// sees them, for a library that registers its own table in process; the
// table is declared (CY_DECLARE_PUBLISHED_TABLE) at file scope.
#define CY_PUBLISHED_CLASS_EXPORTS(table)                                             \
    Cy_InnerClassExports                                                              \
    {                                                                                 \
        [] { return CY_PUBLISHED_TABLE(table).GetCount(); },                          \
            [](int32_t index) { return CY_PUBLISHED_TABLE(table).GetName(index); },   \
            [](int32_t index) { return CY_PUBLISHED_TABLE(table).Create(index); },    \
            [](int32_t index) { return CY_PUBLISHED_TABLE(table).GetStatus(index); }, \
            [](int32_t index) { return CY_PUBLISHED_TABLE(table).GetGroup(index); }   \
    }

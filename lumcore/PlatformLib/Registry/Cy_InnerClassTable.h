// Inner-class registration: how an application's registry takes in the
// tables that class libraries publish (lumbase/object/Cy_InnerClassTable.h
// holds the table itself and its five exports).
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
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"
#include "platform/module/Module.h"

#include <cstdint>

class Cy_ClassObjectManager;

// What registration writes into a class object.
enum : uint32_t {
    CY_CLASSACCESS_INNER = 0x100,
    CY_CLASSACCESS_INNER_SUB = 0x10,
    CY_CLASSFLAG_COMPONENT = 0x04,
    CY_CLASSFLAG_SUBOBJECT = 0x10,
};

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
[[nodiscard]] int32_t CyGetInnerClassExports(plat::ModuleHandle module, Cy_InnerClassExports& exports);

// Registers a table into a registry as the list above says; 0 when the
// table was read, -1 when it was refused.
[[nodiscard]] int32_t CyRegisterInnerClasses(Cy_ClassObjectManager& manager, const Cy_InnerClassExports& exports);

// Whether a skipped name (rule 2) is told on the debug output, once per
// registry and name. Off unless a program is asked for its notes (its
// --verbose): two libraries publishing one name is by design, as the
// device module's transport-less "Tyrse" yields to the push library's.
void CySetRegistryNotes(bool told);
bool CyRegistryNotesTold();

// The access word a row's status leaves a class object with, given the
// access word it had (the status rule above).
uint32_t CyInnerClassAccess(int32_t status, uint32_t access);

// --- the tables of the platform library ----------------------------------------------

// The platform library's own classes; exported as its inner-class table.
// Each class publishes its row from its own file (Cy_ClassPublication.h).
const Cy_InnerClassExports& CyPlatformInnerClasses();

// What is wrong with the places the classes took in the platform library's
// two tables, or null when both are sound.
const char* CyPlatformClassTablesFault();

class Cy_PlatformGlobal;
// The class registered under name in a platform global's registry; null
// for a null platform global.
extern "C" Cy_ClassObjectBase* GetStyleInnerClassbyID(Cy_PlatformGlobal* global, const char* name);

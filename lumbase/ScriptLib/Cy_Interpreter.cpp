// The interpreter: Cy_ScriptModule::ExecuteScript walks a compiled operation
// list on a value stack. Names, members and calls are pushed as references
// and resolved only when an operation needs their value; failures are
// reported once to the owner's script-error hooks and then dispatched to the
// innermost try record of the frame.
//
// The value stack keeps values and their entry information in two parallel
// arrays so that a call's arguments are contiguous values. Every entry is one
// slot: a call or an array literal that must stay unevaluated (the target of
// an assignment, the operand of `new`, a destructuring pattern) is packed
// into one entry that holds its parts.
//
// Try records and `return` through `finally`:
//   1. TRY pushes (catch position, finally position).
//   2. A failure goes to the innermost record that still has a catch, or a
//      finally it is not already running; records that can do neither are
//      dropped and the search goes on outward.
//   3. CATCH takes the pending error and clears the record's catch position;
//      FINALLY marks the record as running its finally block.
//   4. TRYEND drops the record of its statement; then an error carried
//      through the finally block, or a `return` waiting for its finally
//      blocks, continues outward.
// The `return` mark lives in the frame, never in the shared operation list,
// so a later run of the same module is not affected.
//
// The interpreter is one compile unit, kept in the files of Interpreter/,
// which this file includes in a fixed order: each file builds on those
// before it. The loop and the small steps it takes on every operation must
// be inlined into one another, and GCC decides that within a unit, under
// the growth limits ScriptLib.cmake raises for this file; split into units,
// those steps would become calls. The order is the order of declaration:
// the stack's entries and the thread's record first, then the helpers and
// operators on values, the machine's class, its members by area, and the
// module's entry points last.
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "text/Cy_TextPositions_p.h"
#include "platform/thread/Thread.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <algorithm>
#include <atomic>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ScriptLib/Interpreter/Cy_StackEntries.inl"
#include "ScriptLib/Interpreter/Cy_ThreadRuns.inl"
#include "ScriptLib/Interpreter/Cy_SmallHelpers.inl"
#include "ScriptLib/Interpreter/Cy_LookupHints.inl"
#include "ScriptLib/Interpreter/Cy_ValueHelpers.inl"
#include "ScriptLib/Interpreter/Cy_NumberOperators.inl"
#include "ScriptLib/Interpreter/Cy_HostServices.inl"
#include "ScriptLib/Interpreter/Cy_DispatchKinds.inl"
#include "ScriptLib/Interpreter/Cy_Machine.inl"
#include "ScriptLib/Interpreter/Cy_MachineFailures.inl"
#include "ScriptLib/Interpreter/Cy_CallBinding.inl"
#include "ScriptLib/Interpreter/Cy_NestedBinding.inl"
#include "ScriptLib/Interpreter/Cy_NameLookup.inl"
#include "ScriptLib/Interpreter/Cy_GlobalNames.inl"
#include "ScriptLib/Interpreter/Cy_NamePushes.inl"
#include "ScriptLib/Interpreter/Cy_ThisMembers.inl"
#include "ScriptLib/Interpreter/Cy_ElementsAtOnce.inl"
#include "ScriptLib/Interpreter/Cy_LogicalRoads.inl"
#include "ScriptLib/Interpreter/Cy_StoresAtOnce.inl"
#include "ScriptLib/Interpreter/Cy_MemberAccess.inl"
#include "ScriptLib/Interpreter/Cy_OperandsBeforeGetters.inl"
#include "ScriptLib/Interpreter/Cy_Evaluation.inl"
#include "ScriptLib/Interpreter/Cy_Storing.inl"
#include "ScriptLib/Interpreter/Cy_Operators.inl"
#include "ScriptLib/Interpreter/Cy_AssignOperators.inl"
#include "ScriptLib/Interpreter/Cy_CallsAndNew.inl"
#include "ScriptLib/Interpreter/Cy_ClassDeclarations.inl"
#include "ScriptLib/Interpreter/Cy_DeclaredTypes.inl"
#include "ScriptLib/Interpreter/Cy_Literals.inl"
#include "ScriptLib/Interpreter/Cy_Statements.inl"
#include "ScriptLib/Interpreter/Cy_Steps.inl"
#include "ScriptLib/Interpreter/Cy_SiteShapes.inl"
#include "ScriptLib/Interpreter/Cy_ElementRoads.inl"
#include "ScriptLib/Interpreter/Cy_NumberTrees.inl"
#include "ScriptLib/Interpreter/Cy_LengthPairs.inl"
#include "ScriptLib/Interpreter/Cy_QuickLocals.inl"
#include "ScriptLib/Interpreter/Cy_DispatchLoop.inl"
#include "ScriptLib/Interpreter/Cy_RunEnd.inl"
#include "ScriptLib/Interpreter/Cy_ModuleRuns.inl"

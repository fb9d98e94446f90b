// The script engine's run-time result codes and the catalogue's English
// texts for them: what a host's script-error hooks (OnScriptErrorV, VV, VA)
// need to tell one failure from another and to format its message. The
// compile codes and their texts are in Cy_ScriptModule.h.
//
// A hook that receives CY_E_SCRIPT_THROWN keeps the thrown value itself as
// the pending error (that is what a script's catch receives); for every
// other code it keeps an error object named after the error class the hook
// was given.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"

#include <cstdint>

// A native callee's request to stop the running script; passed up by every
// nested run and never reported.
inline constexpr int32_t CY_SCRIPT_STOP = 16;

inline constexpr int32_t CY_E_SCRIPT_TYPE_MISMATCH = CyEngineCode(0x85000001u);
inline constexpr int32_t CY_E_SCRIPT_NOT_COLLECTION = CyEngineCode(0x85000005u);
inline constexpr int32_t CY_E_SCRIPT_RETURN_OUTSIDE = CyEngineCode(0x85000012u);
inline constexpr int32_t CY_E_SCRIPT_CLASS_CONTEXT = CyEngineCode(0x8500001Fu);
inline constexpr int32_t CY_E_SCRIPT_SECOND_CONSTRUCTOR = CyEngineCode(0x85000027u);
// A class declaration whose name belongs to a native class.
inline constexpr int32_t CY_E_SCRIPT_NATIVE_CLASS_NAME = CyEngineCode(0x8500002Cu);
inline constexpr int32_t CY_E_SCRIPT_THIS_INVALID = CyEngineCode(0x85000025u);
inline constexpr int32_t CY_E_SCRIPT_NOT_ACCESSIBLE = CyEngineCode(0x85000026u);
inline constexpr int32_t CY_E_SCRIPT_NO_SUPER = CyEngineCode(0x8500002Du);
inline constexpr int32_t CY_E_SCRIPT_ACCESSOR_MISMATCH = CyEngineCode(0x8500002Fu);
inline constexpr int32_t CY_E_SCRIPT_RETURN_VALUE = CyEngineCode(0x85000039u);
inline constexpr int32_t CY_E_SCRIPT_INVALID_PROPERTY = CyEngineCode(0x85000044u);
inline constexpr int32_t CY_E_SCRIPT_CONVERSION = CyEngineCode(0x85000046u);
inline constexpr int32_t CY_E_SCRIPT_FUNCTION_EXPECTED = CyEngineCode(0x85000102u);
inline constexpr int32_t CY_E_SCRIPT_ASSIGN_CALL = CyEngineCode(0x85000103u);
inline constexpr int32_t CY_E_SCRIPT_OBJECT_EXPECTED = CyEngineCode(0x85000106u);
inline constexpr int32_t CY_E_SCRIPT_UNDEFINED = CyEngineCode(0x85000108u);
inline constexpr int32_t CY_E_SCRIPT_NO_CONSTRUCTOR = CyEngineCode(0x8500010Eu);
inline constexpr int32_t CY_E_SCRIPT_BAD_PARAMETER_NAME = CyEngineCode(0x85000113u);
inline constexpr int32_t CY_E_SCRIPT_THROWN = CyEngineCode(0x85000116u);
inline constexpr int32_t CY_E_SCRIPT_RADIX = CyEngineCode(0x8500011Bu);
inline constexpr int32_t CY_E_SCRIPT_STACK_OVERFLOW = CyEngineCode(0x8500011Fu);
// An include chain that leads back to a module already being run, or one
// deeper than CY_SCRIPT_MAX_INCLUDE_DEPTH.
inline constexpr int32_t CY_E_SCRIPT_INCLUDE_CYCLE = CyEngineCode(0x85000128u);
// A compile failure whose message names the offending token.
inline constexpr int32_t CY_E_SCRIPT_BAD_TOKEN = CyEngineCode(0x85000024u);
// A class that may not be extended, named in the message.
inline constexpr int32_t CY_E_SCRIPT_CANNOT_EXTEND = CyEngineCode(0x8500002Au);
// A failure whose message names its subject; native members raise it.
inline constexpr int32_t CY_E_SCRIPT_NAMED_FAILURE = CyEngineCode(0x85000126u);
// A name that may not be declared again, named in the message.
inline constexpr int32_t CY_E_SCRIPT_CANNOT_REDECLARE = CyEngineCode(0x8500012Cu);
inline constexpr int32_t CY_E_SCRIPT_URI_DECODE = CyEngineCode(0x8500012Au);
// The code scripts see as a plain "Error".
inline constexpr int32_t CY_E_SCRIPT_ERROR = CyEngineCode(0x8500011Cu);
// Bands of the catalogue that share an error class: digit counts, lengths
// and other numbers out of range; regular-expression syntax.
inline constexpr int32_t CY_E_SCRIPT_RANGE_FIRST = CyEngineCode(0x8500010Au);
inline constexpr int32_t CY_E_SCRIPT_RANGE_LAST = CyEngineCode(0x8500010Du);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_FIRST = CyEngineCode(0x85000117u);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_LAST = CyEngineCode(0x8500011Au);  // CY_E_SCRIPT_REGEXP_SYNTAX
// The catalogue's codes: errors, and the warnings beside them.
inline constexpr int32_t CY_E_SCRIPT_CATALOGUE_FIRST = CyEngineCode(0x85000001u);
inline constexpr int32_t CY_E_SCRIPT_CATALOGUE_LAST = CyEngineCode(0x85FFFFFFu);
inline constexpr int32_t CY_W_SCRIPT_CATALOGUE_FIRST = 0x05000001;
inline constexpr int32_t CY_W_SCRIPT_CATALOGUE_LAST = 0x05FFFFFF;
inline constexpr int32_t CY_W_SCRIPT_DEPRECATED = 0x05000006;
// A native method borrowed by an object of another class.
inline constexpr int32_t CY_E_SCRIPT_WRONG_THIS = CY_E_SCRIPT_TYPE_MISMATCH;

// Regular-expression compile failures beside CY_E_SCRIPT_REGEXP_SYNTAX
// (0x8500011A, Cy_ScriptModule.h).
inline constexpr int32_t CY_E_SCRIPT_REGEXP_RPAREN = CyEngineCode(0x85000117u);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_RBRACKET = CyEngineCode(0x85000118u);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_RANGE = CyEngineCode(0x85000119u);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_QUANTIFIER = CyEngineCode(0x8500011Bu);

// The catalogue's English text of an engine code, run-time or compile
// ("%d" for the line; "%s" for the name where the code's report carries one:
// OnScriptErrorVV's first value); null for a code the engine does not raise.
const char* CyScriptErrorText(int32_t code);

// The converter's recording parse: the base library's compiler runs over the
// script text in its recording mode (Cy_ScriptTokenRecorder.h) and every
// token it takes becomes a record of the module's token list, so that the
// converter accepts exactly the engine's grammar and fails with its codes.
// The places the compiler marks become records of length 0 where the walks
// need them.
#pragma once

#include "lumscripttool/Compile/Cy_ScriptTokenList.h"

#include <cstdint>

class Cy_ParseUtil;
class Cy_ScriptModule;

// Conversion flags the parse reads (the others are the walks' and the
// envelope's; Cy_ScriptCompileModule.h lists them all).
inline constexpr int CY_SCRIPT_CONVERT_STRIP_TYPES = 1;
inline constexpr int CY_SCRIPT_CONVERT_INIT_METHOD = 2;
inline constexpr int CY_SCRIPT_CONVERT_INCLUDES_ONLY = 16;
inline constexpr int CY_SCRIPT_CONVERT_INCLUDE_RULE = 32;
inline constexpr int CY_SCRIPT_CONVERT_LINE_MARKS = 256;
// The records keep no copy of their token's text (a reader takes it from
// the module's text by place): for parses read only for their declarations.
inline constexpr int CY_SCRIPT_RECORD_NO_TEXT = 512;

// Parses the tokenizer's text (set by the caller on the module's text) as
// module's global code: the records go to list (appended), `var` and
// function declarations to module's variable table. 0, the compiler's code,
// or 0x85000002 when memory for the records ran out. The tokenizer is left
// where the parse stopped.
int32_t CyScriptRecordingParse(Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, Cy_ScriptTokenList& list, int flags);

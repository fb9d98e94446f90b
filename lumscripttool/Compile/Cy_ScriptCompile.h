// Cy_ScriptCompile: the converter of the native engine's scripts into the
// runtime's, as its users include it: Cy_ScriptCompileModule with its
// PrecompileScript (Cy_ScriptCompileModule.h) and the report of a failed
// conversion to its owner, which the IDE's editor also uses for errors it
// meets itself.
#pragma once

#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"

#include <cstdint>

class Cy_Object;

// Reports a failed conversion's code to owner (nothing without one). With
// parseError (the ParseError of the text, the thread's last managed error
// value): OnScriptErrorVV with "TypeError", the error's token and line for
// the codes that name a token (0x85000024, 0x85000026, 0x85000106,
// 0x85000108, 0x85000124), OnScriptErrorV with the line otherwise; without
// one OnScriptErrorV under the converter's own source name, line 0.
void CyScriptCompileReport(Cy_Object* owner, int32_t code, const Cy_Object* parseError);

// The source name a report without a ParseError carries.
inline constexpr char kCyScriptCompileSource[] = "Cy_ScriptCompile";

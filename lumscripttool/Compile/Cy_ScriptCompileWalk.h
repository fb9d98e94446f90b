// The two walks that rebuild the runtime text of a script from its token
// records and its source: the block walk over statements and the expression
// walk over a parenthesised stretch and the rest of its expression. Source
// text between two records is copied as it stands (blanks, line breaks and
// comments survive); records write their own text or trigger a rewrite:
// includes are commented out, classes replaced by a comment, annotations
// dropped, "<>" inside parentheses written "!=", and `let` at block level
// refused. Function bodies are copied without being looked at.
#pragma once

#include "lumscripttool/Compile/Cy_ScriptTokenList.h"

#include <string>

class Cy_ParseUtil;

// The comment a class definition becomes (87 characters).
inline constexpr char kCyScriptClassRemoved[] =
    "/* The class definition has been removed by ZU Ruzura, because not available format. */";

// The walks' cursor is the tokenizer: its text, its offset (how far the
// source has been written) and its line. Both walks append to out and answer
// the index of the record at which they stopped, or -1: the block walk at a
// `let` (what it wrote stays), the expression walk at a class-related word
// under flag 1 or a failing inner walk (it takes back what it wrote). lineBase
// is added to the cursor line at each brace.
int CyScriptBlockWalk(Cy_ParseUtil& cursor, const Cy_ScriptTokenList& list, int index, std::string& out, int flags,
                      int lineBase);
int CyScriptExpressionWalk(Cy_ParseUtil& cursor, const Cy_ScriptTokenList& list, int index, std::string& out,
                           int flags, int lineBase);

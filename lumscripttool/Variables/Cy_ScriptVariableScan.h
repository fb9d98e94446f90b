// The variable scan: a quick pass over a script's tokens (no syntax check)
// that hangs the declarations it meets into a variable tree. Broken or
// unbalanced text yields a partial tree, never an error.
#pragma once

#include <cstdint>

class Cy_ParseUtil;
class Cy_ScriptCompileModule;
class Cy_ScriptModule;
class Cy_ScriptVariableNode;

// The deepest nesting of brackets, blocks and bodies the scan follows: the
// script compiler's own bound, so an editor text of endless "(" or "{"
// cannot exhaust the stack. Past it the scan stops where it is and keeps the
// tree it has built.
inline constexpr int CY_SCRIPT_VARIABLE_NESTING_LIMIT = 100;

// Scans module's text (set with SetScriptInfo) into node, whose file name
// becomes the module's. The module's operation list serves as the
// tokenizer's scratch list and is emptied. -1 for a null node, else 0.
int32_t CyScriptParseVariables(Cy_ScriptModule& module, Cy_ScriptVariableNode* node);

// The scan of one level into node, from the tokenizer's position: a scope
// start child first, then what the level declares, up to a ")" or "}" that
// ends it (taken) or the end of the text. Nodes carry the module's file
// name. Always 0.
int32_t CyScriptParseVariableLevel(const Cy_ScriptModule& module, Cy_ParseUtil& tokenizer,
                                   Cy_ScriptVariableNode* node);

// The top level of the same tree from the records of the module's last
// parse (CheckSyntax or PrecompileScript, which succeeded), without reading
// the text again but for its classes: every node the scan hangs directly
// into node, classes with all they hold, and functions with their
// parameters and return types but not what their bodies declare (a
// function's node holds its parameters and an empty scope). For the
// readers of a script's declarations, such as the project tree. -1 for a
// null node, else 0.
int32_t CyScriptParseDeclarations(Cy_ScriptCompileModule& module, Cy_ScriptVariableNode* node);

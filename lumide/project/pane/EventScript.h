// The script half of event handlers, on the code editor's text: the caret
// put into the body of a handler function, a handler's definition
// commented out, and the name a new handler gets. A handler is a member
// "this.<name> = function(...) { ... }" of the script; a use of it
// elsewhere ("this.<name>(e)") is never taken for its definition.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

class CLumcodeedit;

namespace lumide::project {

// The caret placed into the body of "this.<name>": the definition when
// there is one outside comments, else the first use outside comments
// (a longer name such as "this.<name>x" is not a match). The line before
// it is scrolled to the top when it lies outside the screen; the editor
// takes the focus. The editor's search flags are kept. 0 when not found.
int GoToEventFunctionInEditor(CLumcodeedit& editor, const CString& name);

// Every definition of "this.<name>" outside a commented line gets "// "
// at the start of each of its lines, from the name to the closing brace;
// the first visible line is kept. 0 when the function is not found.
int CommentOutEventFunctionInEditor(CLumcodeedit& editor, const CString& name);

// Whether "this.<name>" at match (its end at after) is a definition: the
// name followed by blanks, "=", blanks and "function".
bool IsEventFunctionDefinition(const std::string& text, size_t after);

// The prefix of a new handler's name: "application" for the application
// item, the type shared by every selected object ("common" when they
// differ or one has none), else the dotted id with "." made "_".
std::string EventHandlerPrefix(bool applicationItem, bool multi, const std::vector<std::string>& selectedTypes,
                               const std::string& dottedId);

}  // namespace lumide::project

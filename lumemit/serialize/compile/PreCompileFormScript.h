// Converting a form's script into runtime script against a throw-away
// form built from the form's definition (PreCompileForm):
//
//   1. nothing without a script text (the Script element's value) or an
//      engine global: the compiled text stays as it is;
//   2. the "Form" class gives the form its class object; the form is
//      finished, registered with the global and its style sheet emptied;
//   3. a copy of the definition without its Script elements is loaded
//      into it: generating a file must not run the project's code;
//   4. the script is converted with the form as owner (flag 1) and one
//      line feed appended; a converter error is reported to the log;
//   5. on every road out of 2 the form is unregistered, the class object
//      cleared and the form destroyed.
//
// A missing "Form" class or a definition the form refuses leaves the
// text as it is, logs "Failed Pre-compile Form : <path>" at error level
// and counts a failed file.
#pragma once

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/sources/DefinitionSources.h"

#include "lumbase/text/Cy_XString.h"

namespace lumemit {

void PreCompileFormScript(GenerationContext& context, const FormSource& form, Cy_XString& compiled);

}  // namespace lumemit

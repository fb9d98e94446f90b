// One conversion of a definition's script into runtime script, as the
// form pre-compile and the script-file serialiser make it: the converter
// given the file's path and the text (line offset 0), run for the owner
// with flag 1, its text with every "<>" of its code written "!=" appended
// to out and then one line feed, whatever the outcome. A failure is reported to the log as the engine's catalogue
// words it; one the converter raised itself (it leaves no parse error)
// is reported from the converter, line 0.
#pragma once

#include "lumemit/driver/GenerationContext.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

namespace lumemit {

void ConvertScript(GenerationContext& context, Cy_Object* owner, const Cy_XString& path, const Cy_XString& text,
                   Cy_XString& out);

}  // namespace lumemit

// The script methods the edit and the text area share over their edit
// context: the caret, the selection, the selected text and the length in
// a unit. Each component keeps its own rows and calls these, giving the
// redraw kind it repaints with (the edit its client, the text area also
// its bars). With no context (before creation, after destruction) they
// answer 0 and leave the result as it is.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Component;
class Cy_EditCompCtx;

namespace cy_edit_script {

// What setSelect does with a lone start below -1: the edit selects
// nothing (start and end -1), the text area refuses it.
enum class LoneStartBelowRange { SelectsNothing, Refused };

int32_t GetCaretPos(Cy_EditCompCtx* context, Cy_Variant& result);
int32_t SetCaretPos(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, const Cy_Variant* args, int argc,
                    Cy_Variant& result);
int32_t GetSelect(Cy_EditCompCtx* context, Cy_Variant& result);
int32_t SetSelect(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, LoneStartBelowRange lone,
                  const Cy_Variant* args, int argc, Cy_Variant& result);
int32_t GetSelectedText(Cy_EditCompCtx* context, Cy_Variant& result);
// 0x8500012b without an argument.
int32_t SetSelectedText(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, const Cy_Variant* args, int argc,
                        Cy_Variant& result);
int32_t IsAboveSelected(Cy_EditCompCtx* context, Cy_Variant& result);
// The text's length in lengthUnit, or in the unit named by the one
// argument (an unknown name keeps lengthUnit).
int32_t GetLength(Cy_EditCompCtx* context, int32_t lengthUnit, const Cy_Variant* args, int argc, Cy_Variant& result);

}  // namespace cy_edit_script

// The caret and selection methods of the edit components, over the edit
// context. The context is held for the length of a call: a handler fired
// from inside it may let the component go.
#include "lumwidgets/Edit/Cy_EditScriptMethods.h"

#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace cy_edit_script {

namespace {
constexpr int32_t kBadArgumentCount = static_cast<int32_t>(0x8500012b);
}  // namespace

int32_t GetCaretPos(Cy_EditCompCtx* context, Cy_Variant& result)
{
    if (context)
        result = Cy_Variant(static_cast<int32_t>(context->Method_GetCaretPos()));
    return 0;
}

int32_t SetCaretPos(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, const Cy_Variant* args, int argc,
                    Cy_Variant& result)
{
    if (!context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    // Without an argument the position is 0, so the caret goes to the start. With one argument -1
    // passes and -2 is refused; two or more arguments are refused whatever their values.
    const int32_t pos = argc == 1 ? args[0].Deref().ToInt32() : 0;
    const bool moved = argc == 0 || (argc == 1 && pos >= -1);
    if (moved)
        (void)hold->Method_SetCaretPos(pos);
    result.SetBoolean(moved);
    // The repaint is asked for even when the position was refused.
    owner.Redraw(redraw);
    return 0;
}

int32_t GetSelect(Cy_EditCompCtx* context, Cy_Variant& result)
{
    if (!context)
        return 0;
    int32_t start = 0, end = 0;
    context->Method_GetSelect(start, end);
    Cy_VariantArray pair;
    // If either position cannot be added, the result stays as it was and no half-filled pair is
    // handed out.
    if (pair.Add(Cy_Variant(start)) < 0 || pair.Add(Cy_Variant(end)) < 0)
        return 0;
    result.Set(pair);
    return 0;
}

int32_t SetSelect(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, LoneStartBelowRange lone,
                  const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    // These defaults stand for a call without arguments, and a lone start keeps the end at -1:
    // setSelect(3) passes (3, -1) on.
    int32_t start = 0, end = -1;
    bool accepted = true;
    if (argc == 1) {
        start = args[0].Deref().ToInt32();
        // For a lone -2 the edit passes (-1, -1) on and can still answer true, while the text area
        // answers false without calling the context.
        if (start < -1) {
            if (lone == LoneStartBelowRange::SelectsNothing)
                start = end = -1;
            else
                accepted = false;
        }
    } else if (argc >= 2) {
        start = args[0].Deref().ToInt32();
        end = args[1].Deref().ToInt32();
        // With two arguments `lone` plays no part: (2, -3) is refused for either component.
        // Arguments past the second are ignored.
        accepted = start >= -1 && end >= -1;
    }
    // The context answers 0 on success, so the script reads true only when the range test and the
    // context both accept.
    if (accepted)
        accepted = hold->Method_SetSelect(start, end) == 0;
    owner.Redraw(redraw);
    result.SetBoolean(accepted);
    return 0;
}

int32_t GetSelectedText(Cy_EditCompCtx* context, Cy_Variant& result)
{
    if (context)
        result = Cy_Variant(context->Method_GetSelectedText());
    return 0;
}

int32_t SetSelectedText(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, const Cy_Variant* args, int argc,
                        Cy_Variant& result)
{
    // The count is tested before the context, so a call without arguments is an error even when
    // there is no context.
    if (argc < 1)
        return kBadArgumentCount;
    if (!context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    // The context fills this string during the call, and it becomes the script's result.
    Cy_XString replaced;
    hold->Method_SetSelectedText(args[0].Deref().ToString(), &replaced);
    owner.Redraw(redraw);
    result = Cy_Variant(replaced);
    return 0;
}

int32_t IsAboveSelected(Cy_EditCompCtx* context, Cy_Variant& result)
{
    if (context)
        result.SetBoolean(context->Method_IsAboveSelected() ? 1 : 0);
    return 0;
}

int32_t GetLength(Cy_EditCompCtx* context, int32_t lengthUnit, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!context)
        return 0;
    // With no argument, or with more than one, the unit the component handed in stays in force.
    if (argc == 1)
        lengthUnit = g_Enum_LengthUnit.ConvToValue(args[0].Deref().ToString().GetString(), lengthUnit);
    result = Cy_Variant(Cy_TextInputProps::LengthInUnit(context->GetText(), lengthUnit));
    return 0;
}

}  // namespace cy_edit_script

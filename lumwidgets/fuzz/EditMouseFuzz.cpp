// Fuzzes the edit component context with streams of mouse messages,
// clipboard calls, focus changes, script methods and value sets between
// typed characters, hunting for crashes, reads past the texts, broken
// UTF-8, hangs and leaks, and for a value that drifts from its text. The
// first byte picks the kind (Edit or TextArea) and the settings (password,
// read-only, autoselect, word wrap); the second may make it a MaskEdit of
// either type or give every event a handler that answers by the input's
// bits, and picks the start text from the shared alphabet; each further
// pair of bytes is one message or call. It aborts when:
//   - the value text stops being whole characters;
//   - with no composition or overwrite shown, the display text is not the
//     value text (a password Edit: one "*" a byte of it);
//   - the caret or a selection end leaves the display text;
//   - a commit that reports success leaves the backup behind the text, or
//     GetValue of an unchanged text is not the backed-up value;
//   - the scroll ranges put a position outside them.
#include "EditFuzzKit.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace edit_fuzz;

constexpr size_t kMaxOperations = 40;

struct Settings {
    uint32_t kind;
    bool password;
};

void CheckState(Cy_EditCompCtx& context, const Settings& settings)
{
    Check(IsWholeCharacters(context.Cy_EditContext::GetValueText()));
    int three[3] = {};
    context.GetSelect(three);
    for (const int end : three)
        Check(end >= 0 && end <= context.GetLength());
    const bool shown = context.GetCompositeContext().active || context.GetCompositeContext().backup ||
                       context.GetUpdateModeContext().pending;
    if (!shown)
        Check(InStep(context, settings.password));
    if (context.GetValueText() == context.GetBackupValueText())
        Check(context.GetValue().GetTag() == context.GetBackupValue().GetTag());
}

CY_WINMSG_MOUSE_ARG Mouse(uint8_t arg)
{
    CY_WINMSG_MOUSE_ARG mouse;
    mouse.size = sizeof mouse;
    mouse.buttons = arg & 0x40 ? CY_MOUSE_LBUTTON | CY_MOUSE_RBUTTON : CY_MOUSE_LBUTTON;
    mouse.keys = arg & 0x80 ? CY_KEY_SHIFT : 0;
    return mouse;
}

// Anywhere over the edit and a little outside it.
Cy_Point PointOf(uint8_t arg)
{
    return Cy_Point((arg & 0x0F) * 10 - 10, ((arg >> 4) & 3) * 16 - 4);
}

void Pointer(Cy_EditCompCtx& context, uint8_t op, uint8_t arg)
{
    CY_WINMSG_MOUSE_ARG mouse = Mouse(arg);
    const Cy_Point point = PointOf(arg);
    int moved = 0, clicked = 0, caret = 0;
    switch (op % 6) {
    case 0: (void)context.OnLButtonDown(&mouse, point, (arg >> 5) & 1); break;
    case 1: (void)context.OnMouseMove(&mouse, point, moved); break;
    case 2: (void)context.OnLButtonUp(&mouse, point, &clicked, &caret); break;
    case 3: (void)context.OnLButtonDblClk(&mouse, point); break;
    case 4: (void)context.OnDrag(&mouse, point, arg & 1); break;
    case 5: (void)context.OnMouseLeave(&mouse, point); break;
    }
}

void Script(Cy_EditCompCtx& context, uint8_t op, uint8_t arg)
{
    const Cy_XString piece(kAlphabet[arg % kAlphabetSize]);
    const int a = (arg & 7) - 2, b = ((arg >> 3) & 7) - 2;
    Cy_XString old;
    switch (op % 6) {
    case 0: (void)context.Method_SetCaretPos(a); break;
    case 1: (void)context.Method_SetSelect(a, b); break;
    case 2: (void)context.Method_DeleteText(a, b); break;
    case 3: (void)context.Method_InsetText(piece, a); break;
    case 4: (void)context.Method_Replace(Cy_XString(kAlphabet[b & 7]), piece); break;
    case 5: context.Method_SetSelectedText(piece, &old); break;
    }
}

// A programmatic set as the owner makes it: its value property first
// when it sets without firing, then the context.
void Value(FuzzOwner& owner, Cy_EditCompCtx& context, uint8_t arg)
{
    const Cy_XString piece(kAlphabet[arg % kAlphabetSize]);
    Cy_Variant value;
    switch ((arg >> 4) & 3) {
    case 0: value = Cy_Variant(piece); break;
    case 1: value = Cy_Variant(int32_t(arg)); break;
    case 2: (void)value.SetNULL(); break;
    default: break;
    }
    if (arg & 0x40) {
        (void)context.SetText(piece);
    } else {
        if (!(arg >> 7))
            owner.props[Cy_EditProp::Value] = value;
        (void)context.SetValue(value, arg >> 7);
    }
}

void Apply(FuzzOwner& owner, Cy_EditCompCtx& context, uint8_t op, uint8_t arg)
{
    const Cy_XString piece(kAlphabet[arg % kAlphabetSize]);
    switch (op % 12) {
    case 0:
    case 1: {
        Cy_XString texts[3] = {piece, Cy_XString(), Cy_XString()};
        CY_WINMSG_CHARCHANGE_ARG change;
        change.size = sizeof change;
        change.keyboardLanguage = 0x0409;
        change.resultText = &texts[0];
        change.previousComposition = &texts[1];
        change.newComposition = &texts[2];
        (void)context.OnCharChange(&change);
        break;
    }
    case 2:
    case 3:
    case 4: Pointer(context, op / 12 + arg, arg); break;
    case 5: (void)(arg & 1 ? context.OnCut() : context.OnCopy()); break;
    case 6: {
        Cy_XString pasted = piece + Cy_XString(kAlphabet[(arg >> 4) % kAlphabetSize]);
        (void)Cy_Window::CySetClipBoardData(13, &pasted);
        (void)context.OnPaste();
        break;
    }
    case 7: {
        if (arg & 1) {
            (void)context.OnSetFocus(nullptr);
            break;
        }
        if (context.OnKillFocus(nullptr) == 1)
            Check(context.GetValueText() == context.GetBackupValueText());
        break;
    }
    case 8:
    case 9: Script(context, op / 12 + arg, arg); break;
    case 10: Value(owner, context, arg); break;
    case 11: {
        Cy_Rect client(0, 0, 120, 60);
        Cy_ObjectPtrT<Cy_ScrollEventInfo> h(new Cy_ScrollEventInfo), v(new Cy_ScrollEventInfo);
        // Only a text area has a vertical bar to scroll by.
        const bool area = context.IsTextAreaKind();
        v->pos = arg;
        if (area)
            (void)context.OnVScroll(nullptr, v.Get());
        (void)context.CheckNScroll(client, h.Get(), v.Get(), arg & 1);
        const Cy_ScrollEventInfo* checked[] = {h.Get(), context.GetHScrollState(), v.Get(), context.GetVScrollState()};
        for (int i = 0; i < (area ? 4 : 2); ++i)
            Check(checked[i]->pos >= 0 && (checked[i]->pos == 0 || checked[i]->pos <= checked[i]->max));
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t pick = data[0];
    Settings settings;
    settings.kind = pick & 1 ? CY_EDITKIND_TEXTAREA : CY_EDITKIND_EDIT;
    settings.password = settings.kind == CY_EDITKIND_EDIT && (pick & 0x02);
    const bool masked = (data[1] & 0x80) != 0;
    if (masked) {
        settings.kind = CY_EDITKIND_MASKEDIT;
        settings.password = false;
    }

    Cy_XString start;
    size_t at = 1;
    for (size_t i = 0; i < size_t(data[at] % 6) && at + 1 + i < size; ++i)
        start += Cy_XString(kAlphabet[data[at + 1 + i] % kAlphabetSize]);
    at += 1 + size_t(data[1] % 6);
    start = Cy_EditContext::NormalizeLineBreaks(start);

    Cy_ObjectPtrT<FuzzOwner> owner(new FuzzOwner);
    owner->props[Cy_EditProp::Value] = Cy_Variant(start);
    owner->props[Cy_EditProp::WordWrap] = Cy_Variant(int32_t(pick & 0x04 ? CY_WORDWRAP_ENGLISH : CY_WORDWRAP_NONE));
    owner->props[Cy_EditProp::ScrollBars] = Cy_Variant(int32_t(0xF));
    if (settings.password)
        owner->props[Cy_EditProp::Password] = Cy_Variant(int32_t(1));
    if (pick & 0x08)
        owner->props[Cy_EditProp::ReadOnly] = Cy_Variant(int32_t(1));
    if (pick & 0x10)
        owner->props[Cy_EditProp::AutoSelect] = Cy_Variant(int32_t(1));
    if (masked) {
        const bool stringType = (data[1] & 0x40) != 0;
        owner->props[Cy_EditProp::MaskType] =
            Cy_Variant(int32_t(stringType ? CY_MASKEDIT_STRING : CY_MASKEDIT_NUMBER));
        owner->props[Cy_EditProp::Mask] = Cy_Variant(Cy_XString(stringType ? "###-aa" : "#,##0.00"));
    }
    // With the second byte's bit 0x20 every event has a handler, which
    // answers by the bits of the next two bytes.
    Cy_ObjectPtrT<FuzzHandler> handler(new FuzzHandler);
    if ((data[1] & 0x20) && at + 1 < size) {
        handler->bits = uint16_t(data[at] | data[at + 1] << 8);
        owner->ListenWith(handler.Get());
        at += 2;
    }
    Cy_ObjectPtrT<FuzzContext> context(new FuzzContext);
    (void)context->SetCompProp(owner.Get(), settings.kind, 0);

    for (size_t n = 0; n < kMaxOperations && at + 1 < size; ++n, at += 2) {
        Apply(*owner, *context, data[at], data[at + 1]);
        CheckState(*context, settings);
    }
    (void)context->OnKillFocus(nullptr);
    CheckState(*context, settings);
    context->Detach();
    return 0;
}

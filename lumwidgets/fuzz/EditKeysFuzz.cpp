// Fuzzes the edit component context with streams of key, character and IME
// messages, hunting for crashes, reads past the texts, broken UTF-8, hangs
// and leaks, and for a model that drifts out of step. The first byte picks
// the kind (Edit or TextArea) and the settings (maximum length, password,
// overwrite, clause or block composition); the second may make it a
// MaskEdit of either type or give every event a handler that answers by
// the bits of the next two bytes, and picks the start text from a small
// alphabet of one-, two- and three-byte characters and CR LF; each further
// pair of bytes is one message or call. It aborts when:
//   - the value text stops being whole characters;
//   - with no composition or overwrite shown, the display text is not the
//     value text (a password Edit: one "*" a byte of it; a MaskEdit: the
//     mask engine's text);
//   - the caret or a selection end leaves the display text;
//   - the value grows past a maximum length it started within;
//   - after a silent completion, the two texts are not in step.
#include "EditFuzzKit.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

using namespace edit_fuzz;

constexpr size_t kMaxOperations = 40;

struct Settings {
    uint32_t kind;
    int maxLength;
    bool password;
    uint16_t language;
};

void CheckState(const Cy_EditCompCtx& context, const Settings& settings, bool startedWithin)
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
    if (settings.maxLength > 0 && startedWithin)
        Check(context.Cy_EditContext::GetValueText().GetLengthW() <= settings.maxLength);
}

void Key(Cy_EditCompCtx& context, int virtualKey, int modifiers, int reserved)
{
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.virtualKey = virtualKey;
    key.keys = modifiers;
    key.keyReserved = reserved;
    (void)context.OnKeyDown(&key);
}

void CharChange(Cy_EditCompCtx& context, const Settings& settings, const Cy_XString& committed,
                const Cy_XString& previous, const Cy_XString& next, uint8_t arg)
{
    Cy_XString texts[3] = {committed, previous, next};
    CY_WINMSG_CHARCHANGE_ARG change;
    change.size = sizeof change;
    change.keyboardLanguage = settings.language;
    change.resultText = &texts[0];
    change.previousComposition = &texts[1];
    change.newComposition = &texts[2];
    // Clause ends and cursor anywhere, past the text too.
    change.targetStart = (arg & 3) - 1;
    change.targetEnd = ((arg >> 2) & 7) - 1;
    change.cursor = ((arg >> 5) & 7) - 1;
    (void)context.OnCharChange(&change);
}

void Apply(Cy_EditCompCtx& context, const Settings& settings, uint8_t op, uint8_t arg)
{
    static const int kMoveKeys[] = {35, 36, 37, 38, 39, 40};
    const Cy_XString chunk(kAlphabet[arg % kAlphabetSize]);
    const Cy_XString composing = context.GetCompositionText();
    switch (op % 16) {
    case 0:
    case 1: CharChange(context, settings, chunk, Cy_XString(), Cy_XString(), 0); break;
    case 2: CharChange(context, settings, Cy_XString(), composing, chunk, arg); break;
    case 3: CharChange(context, settings, chunk, composing, Cy_XString(), arg); break;
    case 4: CharChange(context, settings, Cy_XString(), composing, Cy_XString(), arg); break;
    case 5: Key(context, kMoveKeys[arg % 6], (arg >> 3) & 3, 0); break;
    case 6: Key(context, arg & 1 ? 8 : 46, 0, 0); break;
    case 7: Key(context, (arg & 3) == 0 ? 65 : (arg & 3) == 1 ? 88 : (arg & 3) == 2 ? 90 : 89, CY_KEY_CTRL, 0); break;
    case 8: Key(context, 45, 0, 0); break;
    case 9: {
        Key(context, 25, 0, arg & 1);
        CY_WINMSG_CHARCHANGE_END_ARG end;
        if (arg & 2)
            (void)context.OnCharChangeEnd(&end);
        break;
    }
    case 10: (void)context.PasteTab(); break;
    case 11: (void)context.OnDelete(); break;
    case 12:
        // As the script methods do, a selection set from outside first
        // completes the composition; it is given in characters, so its
        // ends fall on their boundaries.
        context.CompositeCompleteNoFire();
        {
            // Counted in the value text: a password Edit's display is one
            // "*" a byte.
            const char* value = context.Cy_EditContext::GetValueText().GetString();
            const int count = context.GetCharCountOfPrefix(context.GetLength(), value);
            const int from = context.CharIndexToByteOffset(arg % (count + 1), value);
            const int to = context.CharIndexToByteOffset((arg >> 4) % (count + 1), value);
            context.SetSelect(from < 0 ? 0 : from, to < 0 ? 0 : to);
        }
        break;
    case 13: context.CompositeCancel(); break;
    case 14: context.CompositeCompleteNoFire(); break;
    case 15: context.CompositeCompleteFire(); break;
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
    settings.maxLength = (pick >> 1) & 7;
    settings.password = settings.kind == CY_EDITKIND_EDIT && (pick & 0x10);
    settings.language = pick & 0x20 ? 0x0411 : 0x0412;
    // The second byte's high bits make it a MaskEdit, of the number or the
    // string type.
    const bool masked = (data[1] & 0x80) != 0;
    if (masked) {
        settings.kind = CY_EDITKIND_MASKEDIT;
        settings.maxLength = 0;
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
    owner->props[Cy_EditProp::WordWrap] = Cy_Variant(int32_t(pick & 0x40 ? CY_WORDWRAP_CHAR : CY_WORDWRAP_NONE));
    if (settings.maxLength > 0)
        owner->props[Cy_EditProp::MaxLength] = Cy_Variant(int32_t(settings.maxLength));
    if (settings.password)
        owner->props[Cy_EditProp::Password] = Cy_Variant(int32_t(1));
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
    if (pick & 0x80)
        context->SetInsertMode(0);
    const bool within = settings.maxLength == 0 || start.GetLengthW() <= settings.maxLength;

    for (size_t n = 0; n < kMaxOperations && at + 1 < size; ++n, at += 2) {
        Apply(*context, settings, data[at], data[at + 1]);
        CheckState(*context, settings, within);
    }
    context->CompositeCompleteNoFire();
    CheckState(*context, settings, within);
    Check(InStep(*context, settings.password));
    context->Detach();
    return 0;
}

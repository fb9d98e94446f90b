// Fuzzes a real single-line Edit of a form, bound to a dataset column, with
// typed text and IME sequences through the headless window layer, hunting
// for crashes, leaks, undefined behaviour and for texts that break the
// edit's promises. The form (a bound edit and a second edit to move the
// focus to) is built once per process; each input first resets the bound
// cell and the edit's input properties.
//
// The first six bytes choose maxlength and its length unit, the keyboard
// layout, password, readonly, autoskip, inputmode, useime, inputfilter,
// inputtype and the start text of the cell (or NULL). Each further pair of
// bytes is one step: a typed character (a lone surrogate half among them),
// Backspace, Delete, caret moves with or without Shift, Ctrl+A, an IME
// composition started or updated, committed (with or without one that goes
// on), cancelled, the IME opened or closed, or a focus loss. It aborts when:
//   1. the value, the display text or the bound cell is not whole
//      characters;
//   2. the value grows past maxlength in its unit, having started within;
//   3. with no composition shown, the display text is not the value (a
//      password: one "*" a byte of it);
//   4. a readonly edit's value changes;
//   5. after a focus loss, the bound cell does not hold the edit's value.
#include "EditFuzzKit.h"
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Input/Cy_InputController.h"
#include "platform/window/HeadlessScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

constexpr size_t kMaxSteps = 48;
constexpr int kWidth = 240;
constexpr int kHeight = 90;

// The process-wide scene: built on the first input, kept to the end: the
// bound edit and another to move the focus to.
struct Scene {
    form_fuzz::Scene form;
    Cy_NormalDataset* ds = nullptr;
    Cy_Edit* edit = nullptr;
    Cy_Edit* other = nullptr;
    HWND hwnd = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->form = form_fuzz::Build(kWidth, kHeight,
                                   R"(<Edit id="edit" left="10" top="10" width="200" height="24"/>)"
                                   R"(<Edit id="other" left="10" top="50" width="200" height="24"/>)",
                                   "edit");
    scene->ds = scene->form.ds;
    scene->hwnd = scene->form.hwnd;
    scene->edit = dynamic_cast<Cy_Edit*>(scene->form.Component("edit"));
    scene->other = dynamic_cast<Cy_Edit*>(scene->form.Component("other"));
    Check(scene->edit && scene->other && scene->edit->GetEditContext());
    // Both edits take IME input on their canvases, as text inputs do.
    for (Cy_Edit* edit : {scene->edit, scene->other}) {
        Cy_Canvas* canvas = edit->GetComponentCanvas();
        Cy_InputController* controller = canvas ? canvas->GetInputController() : nullptr;
        Check(controller != nullptr);
        controller->SetInputEnabled(1);
    }
    Pump();
    return scene;
}

// What the edit may be typed: one-, two- and three-byte characters, digits
// and the signs the filters know, a character beyond the BMP as its pair
// and each half of it alone.
const char16_t* const kTyped[] = {u"a", u"B",      u"1",      u"-",      u",",           u".",
                                  u" ", u"\u00E9", u"\uAC00", u"\uFF76", u"\U0001F600", u"\xD83D",
                                  u"\xDE00", u"\r", u"\u3042", u"z"};
constexpr int kTypedCount = int(sizeof kTyped / sizeof kTyped[0]);

// What an IME composes and commits: jamo, syllables, kana, latin.
const char* const kComposed[] = {"\xE3\x84\xB1", "\xEA\xB0\x80", "\xEA\xB0\x81", "\xE3\x81\x8B", "a",
                                 "\xF0\x9F\x98\x80", "1", "\xEB\x82\x98"};
constexpr int kComposedCount = int(sizeof kComposed / sizeof kComposed[0]);

std::string ComposedText(uint8_t arg)
{
    std::string text;
    for (int i = 0; i <= (arg >> 6) % 3; ++i)
        text += kComposed[(arg >> (i * 3)) % kComposedCount];
    return text;
}

// What the cell may start with, in the engine's form: the character beyond
// the BMP as its two 3-byte halves.
const char* const kStart[] = {"\xE3\x84\xB1", "\xEA\xB0\x80", "a", "\xED\xA0\xBD\xED\xB8\x80", "1", "\xC3\xA9"};
constexpr int kStartCount = int(sizeof kStart / sizeof kStart[0]);

const char* const kFilterNames[] = {"dot", "comma", "sign", "symbol", "digit", "alpha", "space"};
const char* const kTypeNames[] = {"number", "english", "full", "half",  "dot",  "comma",
                                  "sign",   "symbol",  "digit", "alpha", "space"};

template <size_t N>
Cy_XString KeywordSet(const char* const (&names)[N], uint32_t bits)
{
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        if (bits & (1u << i))
            text += (text.empty() ? "" : ",") + std::string(names[i]);
    }
    return Cy_XString(text.empty() ? "none" : text.c_str());
}

void Set(Cy_Edit& edit, const char* name, const Cy_Variant& value)
{
    (void)edit.SetProperty(Cy_XString(name), value);
}

struct Settings {
    int32_t maxLength = 0;
    int32_t unit = 0;
    bool password = false;
    bool readonly = false;
};

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// Null and the text of a value, told apart.
std::string Shown(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? std::string("\x01null") : Std(v.ToString());
}

std::string Cell(const Scene& scene)
{
    Cy_Variant cell;
    (void)scene.ds->GetColumn(0, 0, cell);
    return Shown(cell);
}

void CheckState(const Scene& scene, const Settings& settings, bool startedWithin, const std::string& start)
{
    Cy_Edit& edit = *scene.edit;
    Cy_EditCompCtx* context = edit.GetEditContext();
    const Cy_XString& value = context->Cy_EditContext::GetValueText();
    Check(IsEngineText(value));
    Check(IsEngineText(context->GetDisplayText()));
    Check(IsEngineText(edit.GetText()));
    const Cy_Variant held = edit.GetValue(0);
    if (!held.Deref().IsEmptyOrNull())
        Check(IsEngineText(held.Deref().ToString()));
    Cy_Variant cell;
    (void)scene.ds->GetColumn(0, 0, cell);
    if (!cell.IsEmptyOrNull())
        Check(IsEngineText(cell.ToString()));
    const bool composing = context->GetCompositeContext().active || context->GetCompositeContext().backup ||
                           context->GetUpdateModeContext().pending;
    if (!composing)
        Check(edit_fuzz::InStep(*context, settings.password));
    if (settings.maxLength > 0 && startedWithin)
        Check(Cy_TextInputProps::LengthInUnit(value, settings.unit) <= settings.maxLength);
    if (settings.readonly)
        Check(Shown(held) == start);
}

// The focus leaves the edit for the other one; no handler refuses, so the
// edit lets it go and the cell holds what the edit committed.
void LoseFocus(const Scene& scene)
{
    (void)scene.other->SetFocus();
    Pump();
    Check(!scene.edit->IsFocused());
    Check(Cell(scene) == Shown(scene.edit->GetValue(0)));
}

void Key(UINT key, bool shift)
{
    if (shift)
        plat::headless::KeyDown(VK_SHIFT);
    plat::headless::KeyDown(key);
    Pump();
    plat::headless::KeyUp(key);
    if (shift)
        plat::headless::KeyUp(VK_SHIFT);
    Pump();
}

void Step(const Scene& scene, uint8_t op, uint8_t arg)
{
    static const UINT kMoves[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END};
    switch (op % 14) {
    case 0:
    case 1:
    case 2: plat::headless::Characters(kTyped[arg % kTypedCount]); break;
    case 3: Key(VK_BACK, false); break;
    case 4: Key(VK_DELETE, false); break;
    case 5: Key(kMoves[arg & 3], arg & 4); break;
    case 6:
        plat::headless::KeyDown(VK_CONTROL);
        Key('A', false);
        plat::headless::KeyUp(VK_CONTROL);
        break;
    case 7:
    case 8: (void)plat::headless::ImeCompose(scene.hwnd, ComposedText(arg)); break;
    case 9:
        (void)plat::headless::ImeCommit(scene.hwnd, ComposedText(arg),
                                        (arg & 0x20) ? std::string(kComposed[arg % kComposedCount]) : std::string());
        break;
    case 10: (void)plat::headless::ImeCompose(scene.hwnd, ""); break;
    case 11: (void)plat::headless::ImeSetOpen(scene.hwnd, arg & 1); break;
    case 12:
        plat::headless::Characters(std::u16string(kTyped[arg % kTypedCount]) + kTyped[(arg >> 4) % kTypedCount]);
        break;
    case 13:
        LoseFocus(scene);
        if (arg & 1)
            (void)scene.edit->SetFocus();
        break;
    }
    Pump();
}

}  // namespace

// The edit draws text: fontconfig is pinned to the bundled set before
// anything starts it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6 || size > 512)
        return 0;
    static Scene* const scene = Build();
    const form_fuzz::PaintAtEnd paint;
    Cy_Edit& edit = *scene->edit;

    // Out of the edit first: what the last input left composing ends there.
    (void)plat::headless::ImeCompose(scene->hwnd, "");
    (void)scene->other->SetFocus();
    Pump();

    static const uintptr_t kLayouts[] = {0x04120412, 0x04090409, 0x04110411, 0x08040804};
    Settings settings;
    settings.maxLength = data[0] % 9;
    settings.unit = (data[0] / 9) % 3;
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(kLayouts[(data[0] / 27) % 4]));
    const uint8_t flags = data[1];
    settings.password = flags & 1;
    settings.readonly = flags & 2;
    static const char* const kUnits[] = {"utf16", "utf8", "ascii"};
    static const char* const kModes[] = {"normal", "upper", "lower", "normal"};
    static const char* const kUseIme[] = {"global", "local", "local,keep", "none"};
    // Readonly last: the start text goes in first.
    Set(edit, "readonly", Cy_Variant(false));
    Set(edit, "maxlength", Cy_Variant(settings.maxLength));
    Set(edit, "lengthunit", Cy_Variant(Cy_XString(kUnits[settings.unit])));
    Set(edit, "password", Cy_Variant(settings.password));
    Set(edit, "autoskip", Cy_Variant(bool(flags & 4)));
    Set(edit, "inputmode", Cy_Variant(Cy_XString(kModes[(flags >> 3) & 3])));
    Set(edit, "useime", Cy_Variant(Cy_XString(kUseIme[(flags >> 5) & 3])));
    Set(edit, "inputfilter", Cy_Variant(KeywordSet(kFilterNames, data[2])));
    Set(edit, "inputtype", Cy_Variant(KeywordSet(kTypeNames, uint32_t(data[3]) | uint32_t(data[4]) << 8)));

    // The start text, written to the cell, which shows it in the edit.
    Cy_Variant start;
    size_t at = 6;
    if (!(data[5] & 0x80)) {
        std::string text;
        for (int i = 0; i < data[5] % 4 && at < size; ++i, ++at)
            text += kStart[data[at] % kStartCount];
        start = Cy_Variant(Cy_XString(text.c_str()));
    }
    (void)scene->ds->SetColumn(0, 0, start);
    Pump();
    Check(Shown(edit.GetValue(0)) == Shown(start));
    Set(edit, "readonly", Cy_Variant(settings.readonly));
    const bool within = settings.maxLength == 0 || start.IsEmptyOrNull() ||
                        Cy_TextInputProps::LengthInUnit(start.ToString(), settings.unit) <= settings.maxLength;
    const std::string startShown = Shown(start);

    (void)plat::headless::ImeSetOpen(scene->hwnd, true);
    (void)edit.SetFocus();
    Pump();
    for (size_t n = 0; n < kMaxSteps && at + 1 < size; ++n, at += 2) {
        Step(*scene, data[at], data[at + 1]);
        CheckState(*scene, settings, within, startShown);
        // autoskip may have moved the focus on.
        if (!edit.IsFocused())
            Check(Cell(*scene) == Shown(edit.GetValue(0)));
    }
    (void)plat::headless::ImeCompose(scene->hwnd, "");
    Pump();
    LoseFocus(*scene);
    CheckState(*scene, settings, within, startShown);
    return 0;
}

// Fuzzes a real MaskEdit of a form, bound to a dataset column, with random
// masks and options and typed keys through the headless window layer,
// hunting for crashes, leaks, undefined behaviour and for values that do
// not fit their mask. The form (the bound masked edit and an edit to move
// the focus to) is built once per process; each input first sets the mask
// options and empties the cell.
//
// The first three bytes choose the type, limitbymask, clipmode, trimtype,
// the locale, maskchar and the mask's length; that many bytes give the
// mask's characters (from the type's alphabet). Each further pair of bytes
// is one step: a typed character, two typed at once (as a paste of
// characters arrives), Backspace, Delete, a caret move with or without
// Shift, Ctrl+A, or a focus loss (and back). It aborts when:
//   1. the display text or the value is not whole characters (ASCII for a
//      number mask);
//   2. a number value is not a number's text (a sign, digits, one point);
//      holds a point under a mask without decimal places; has more
//      decimals than the mask's decimal positions while the mask limits
//      them (it does only where the mask has positions on both sides of
//      its point: .## limits nothing); or, while the mask limits the
//      integer part, a step that did not take the point out (which joins
//      the decimals to the integer digits) left more integer digits than
//      the integer positions and more than before;
//   3. a string mask does not show one character a position, or its value
//      holds more characters than the mask has positions;
//   4. after a focus loss, the bound cell does not hold the edit's value.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

constexpr size_t kMaxSteps = 48;

struct Scene {
    form_fuzz::Scene form;
    Cy_MaskEdit* edit = nullptr;
    Cy_Edit* other = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->form = form_fuzz::Build(240, 90,
                                   R"(<MaskEdit id="mask" left="10" top="10" width="200" height="24"/>)"
                                   R"(<Edit id="other" left="10" top="50" width="200" height="24"/>)",
                                   "mask");
    scene->edit = dynamic_cast<Cy_MaskEdit*>(scene->form.Component("mask"));
    scene->other = dynamic_cast<Cy_Edit*>(scene->form.Component("other"));
    Check(scene->edit && scene->other && scene->edit->GetEditContext());
    return scene;
}

const char* const kNumberMask[] = {"#", "0", "9", ",", ".", "!", "+", "-", " ", "#", "9", "0"};
const char* const kStringMask[] = {"#", "*", "9", "@", "A", "a", "Z", "z", "-", "(", ")", " ", "9", "A"};
const char* const kLocales[] = {"", "en_US", "de_DE", "fr_CH", "ko_KR", "cs_CZ", "xx_YY", ""};
const char* const kMaskChars[] = {"_", "", "*", "\xC3\xA9"};
const char* const kLimits[] = {"none", "integer", "decimal", "both"};
const char* const kTrims[] = {"none", "left", "right", "both"};
const char16_t* const kTyped[] = {u"0", u"1", u"5", u"9", u".", u"-", u"+", u",", u" ",
                                  u"a", u"Z", u"\u00E9", u"\uAC00", u"7", u"3", u"\xD83D"};
constexpr int kTypedCount = int(sizeof kTyped / sizeof kTyped[0]);

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

std::string Shown(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? std::string("\x01null") : Std(v.ToString());
}

std::string Cell(const Scene& scene)
{
    Cy_Variant cell;
    (void)scene.form.ds->GetColumn(0, 0, cell);
    return Shown(cell);
}

void Set(Cy_Component& component, const char* name, const Cy_Variant& value)
{
    (void)component.SetProperty(Cy_XString(name), value);
}

// The digit positions of a number mask before and after its first point
// (group separators count, as the engine counts them).
struct NumberMask {
    bool empty = true;
    int integerPositions = 0;
    int decimalPositions = 0;
};

NumberMask Positions(const std::string& mask)
{
    NumberMask shape;
    shape.empty = mask.empty();
    bool afterPoint = false;
    for (const char c : mask) {
        if (c == '.')
            afterPoint = true;
        else if (c == '#' || c == '0' || c == '9' || c == ',')
            ++(afterPoint ? shape.decimalPositions : shape.integerPositions);
    }
    return shape;
}

// The digits of a number value before and after its point.
struct NumberDigits {
    int integer = 0;
    int decimals = 0;
    bool point = false;
};

NumberDigits DigitsOf(const std::string& value)
{
    NumberDigits digits;
    size_t at = 0;
    if (at < value.size() && (value[at] == '-' || value[at] == '+'))
        ++at;
    for (; at < value.size(); ++at) {
        const char c = value[at];
        if (c == '.' && !digits.point) {
            digits.point = true;
            continue;
        }
        Check(c >= '0' && c <= '9');
        ++(digits.point ? digits.decimals : digits.integer);
    }
    return digits;
}

// A digit goes in only where it fits its part of the mask, but the engine
// counts the decimals only where the mask has positions on both sides of
// its point, and a deletion that takes the point out joins the decimals to
// the integer digits past any limit. A mask without decimal places never
// lets the point in.
void CheckNumber(const std::string& value, const NumberMask& shape, int limit, NumberDigits& last)
{
    const NumberDigits digits = DigitsOf(value);
    const NumberDigits before = last;
    last = digits;
    if (shape.empty)
        return;
    if (shape.decimalPositions == 0)
        Check(!digits.point && digits.decimals == 0);
    const bool limitsBoth = shape.integerPositions > 0 && shape.decimalPositions > 0;
    if ((limit == 2 || limit == 3) && limitsBoth)
        Check(digits.decimals <= shape.decimalPositions);
    if ((limit == 1 || limit == 3) && shape.integerPositions > 0 && digits.integer > shape.integerPositions) {
        const bool pointTakenOut = before.point && !digits.point;
        Check(pointTakenOut || digits.integer <= before.integer);
    }
}

int Characters(const Cy_XString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += (static_cast<unsigned char>(text.GetString()[i]) & 0xC0) != 0x80;
    return count;
}

struct Settings {
    bool number = true;
    int limit = 2;
    NumberMask shape;
    NumberDigits last;  // after the step before
};

void CheckState(const Scene& scene, Settings& settings)
{
    Cy_EditCompCtx* context = scene.edit->GetEditContext();
    Cy_MaskEditLogic* engine = context->GetMaskEngine();
    Check(engine != nullptr);
    const Cy_XString shown = scene.edit->GetText();
    const Cy_XString value = engine->GetValue();
    Check(IsEngineText(shown, settings.number));
    Check(IsEngineText(value, settings.number));
    if (settings.number) {
        CheckNumber(Std(value), settings.shape, settings.limit, settings.last);
    } else {
        const int positions = static_cast<Cy_MEStrLogic*>(engine)->PositionCount();
        Check(Characters(shown) == positions);
        Check(Characters(value) <= positions);
    }
}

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
    switch (op % 9) {
    case 0:
    case 1:
    case 2: plat::headless::Characters(kTyped[arg % kTypedCount]); break;
    case 3: plat::headless::Characters(std::u16string(kTyped[arg % kTypedCount]) + kTyped[(arg >> 4) % kTypedCount]);
        break;
    case 4: Key(VK_BACK, false); break;
    case 5: Key(VK_DELETE, false); break;
    case 6: Key(kMoves[arg & 3], arg & 4); break;
    case 7:
        plat::headless::KeyDown(VK_CONTROL);
        Key('A', false);
        plat::headless::KeyUp(VK_CONTROL);
        break;
    case 8:
        LoseFocus(scene);
        (void)scene.edit->SetFocus();
        break;
    }
    Pump();
}

}  // namespace

// The edit draws text: fontconfig is pinned to the bundled set before
// anything starts it (beside the build's folder of this library, or of the
// program).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 512)
        return 0;
    static Scene* const scene = Build();
    const form_fuzz::PaintAtEnd paint;
    Cy_MaskEdit& edit = *scene->edit;
    (void)scene->other->SetFocus();
    Pump();

    Settings settings;
    settings.number = !(data[0] & 1);
    settings.limit = (data[0] >> 1) & 3;
    std::string mask;
    size_t at = 3;
    for (int i = 0; i < data[2] % 9 && at < size; ++i, ++at)
        mask += settings.number ? kNumberMask[data[at] % std::size(kNumberMask)]
                                : kStringMask[data[at] % std::size(kStringMask)];
    settings.shape = Positions(mask);
    // The cell empties before the mask changes, so no value of the last
    // input has to fit the new mask.
    (void)scene->form.ds->SetColumn(0, 0, Cy_Variant());
    Pump();
    Set(edit, "type", Cy_Variant(Cy_XString(settings.number ? "number" : "string")));
    Set(edit, "limitbymask", Cy_Variant(Cy_XString(kLimits[settings.limit])));
    Set(edit, "clipmode", Cy_Variant(Cy_XString((data[0] & 8) ? "excludespace" : "includespace")));
    Set(edit, "trimtype", Cy_Variant(Cy_XString(kTrims[(data[0] >> 4) & 3])));
    Set(edit, "locale", Cy_Variant(Cy_XString(kLocales[data[1] & 7])));
    Set(edit, "maskchar", Cy_Variant(Cy_XString(kMaskChars[(data[1] >> 3) & 3])));
    Set(edit, "mask", Cy_Variant(Cy_XString(mask.c_str())));
    CheckState(*scene, settings);

    (void)edit.SetFocus();
    Pump();
    for (size_t n = 0; n < kMaxSteps && at + 1 < size; ++n, at += 2) {
        Step(*scene, data[at], data[at + 1]);
        CheckState(*scene, settings);
    }
    LoseFocus(*scene);
    CheckState(*scene, settings);
    return 0;
}

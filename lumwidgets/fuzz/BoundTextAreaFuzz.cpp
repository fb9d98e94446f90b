// Fuzzes a real TextArea of a form, bound to a dataset column, with typed
// keys and line breaks through the headless window layer and with its
// wrap rule, scroll bars and width changed under it, hunting for crashes,
// leaks, undefined behaviour, hangs in the layout, and for texts and line
// tables that break the text area's promises. The form (the bound text
// area and an edit to move the focus to) is built once per process; each
// input first resets the bound cell and the text area's properties.
//
// The first four bytes choose maxlength and its length unit, readonly,
// acceptstab, undotype, the wrap rule, the scroll bars, the width and the
// start text of the cell (or NULL). Each further pair of bytes is one
// step: a typed character (CR, LF and tab among them), Enter, Tab with or
// without Ctrl, Backspace, Delete, caret moves by character, line and
// text, Ctrl+Z and Ctrl+Y, a pasted run of text with line breaks, a new
// wrap rule, scroll type or width, or a focus loss. It aborts when:
//   1. the value, the display text or the bound cell is not whole
//      characters;
//   2. the display text is not the value;
//   3. a line break is not a CR LF pair (a lone CR or LF is left);
//   4. the line table does not cover the text in ascending whole
//      characters, or a wrapped line ends past the width without being a
//      single character, a tab or a run that hangs at its end;
//   5. the value grows past maxlength in its unit, having started within;
//   6. a readonly text area's value changes;
//   7. a bar's position lies outside its range;
//   8. after a focus loss, the bound cell does not hold the value.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

constexpr size_t kMaxSteps = 48;
constexpr int kWidth = 260;
constexpr int kHeight = 150;

// The process-wide scene, built on the first input and kept to the end:
// the bound text area and an edit to move the focus to.
struct Scene {
    form_fuzz::Scene form;
    Cy_NormalDataset* ds = nullptr;
    Cy_TextArea* area = nullptr;
    Cy_Edit* other = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    // A wide column: its size must never be what cuts the text.
    scene->form = form_fuzz::Build(
        kWidth, kHeight,
        R"(<TextArea id="area" left="10" top="10" width="200" height="80" font="11 DejaVu Sans" padding="2"/>)"
        R"(<Edit id="other" left="10" top="100" width="200" height="24"/>)",
        "area", 8000);
    scene->ds = scene->form.ds;
    scene->area = dynamic_cast<Cy_TextArea*>(scene->form.Component("area"));
    scene->other = dynamic_cast<Cy_Edit*>(scene->form.Component("other"));
    Check(scene->area && scene->other && scene->area->GetEditContext());
    return scene;
}

// What may be typed: one-, two- and three-byte characters, blanks, a tab,
// both line break characters and a character beyond the BMP.
const char16_t* const kTyped[] = {u"a", u"B", u"1", u" ", u"\t", u"\r", u"\n", u"\u00E9",
                                  u"\uAC00", u"\u3042", u"\U0001F600", u"w", u".", u"-", u"m", u"  "};
constexpr int kTypedCount = int(sizeof kTyped / sizeof kTyped[0]);

// Pasted or script-inserted runs, line breaks of every form among them.
const char* const kRuns[] = {"one two\nthree", "x\r\ny", "\r", "\n\n", "averyveryverylongwordwithoutblanks",
                             "a\tb\tc", "\xEA\xB0\x80\xEA\xB0\x80 \xEA\xB0\x80", "end \r\n"};
constexpr int kRunCount = int(sizeof kRuns / sizeof kRuns[0]);

const char* const kWraps[] = {"none", "char", "english", "none"};
const char* const kBars[] = {"autoboth", "none", "fixedboth", "autovert", "autohorz", "alwaysvert", "bogus",
                             "fixedhorz"};
const char* const kStart[] = {"", "a", "line one\r\nline two", "\xEA\xB0\x80\xEA\xB0\x81", "tab\there"};
constexpr int kStartCount = int(sizeof kStart / sizeof kStart[0]);

void Set(Cy_TextArea& area, const char* name, const Cy_Variant& value)
{
    (void)area.SetProperty(Cy_XString(name), value);
}

void SetText(Cy_TextArea& area, const char* name, const char* text)
{
    Set(area, name, Cy_Variant(Cy_XString(text)));
}

struct Settings {
    int32_t maxLength = 0;
    int32_t unit = 0;
    bool readonly = false;
};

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
    (void)scene.ds->GetColumn(0, 0, cell);
    return Shown(cell);
}

// Every CR has its LF after it and every LF its CR before it.
bool BreaksArePairs(const Cy_XString& text)
{
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text.GetAt(i);
        if (c == '\r' && (i + 1 >= length || text.GetAt(i + 1) != '\n'))
            return false;
        if (c == '\n' && (i == 0 || text.GetAt(i - 1) != '\r'))
            return false;
    }
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The line table covers the text: starts ascending from 0 to the length,
// each at a character's first byte; of a wrapped line that ends past the
// width, all but its last character fits (a character wider than the
// width stands alone), unless blanks hang at its end or a tab is in it.
bool LinesCoverTheText(Cy_EditCompCtx& context, int32_t wrap)
{
    const Cy_XString& text = context.GetDisplayText();
    const int count = context.GetLineCount();
    if (context.GetLineStart(0) != 0 || context.GetLineStart(count) != text.GetLength())
        return false;
    for (int line = 0; line < count; ++line) {
        const int start = context.GetLineStart(line), next = context.GetLineStart(line + 1);
        if (next < start || (start < text.GetLength() && (uint8_t(text.GetAt(start)) & 0xC0) == 0x80))
            return false;
        if (wrap == Cy_TextArea::kWrapNone || context.GetLineWidth(line) <= context.GetTextRectWidth())
            continue;
        const int bytes = context.GetLineByteLength(line);
        if (bytes == 0)
            continue;
        int last = start;
        for (int at = start; at < start + bytes; at += std::max(1, CyGetWCharRequireSize(text.GetAt(at))))
            last = at;
        const bool fits = context.GetXOfOffset(last, line) - context.GetXOfOffset(start, line) <=
                          context.GetTextRectWidth();
        const bool hangs = IsBlank(text.GetAt(start + bytes - 1));
        const bool tab = text.Mid(start, bytes).Find('\t') >= 0;
        if (!fits && !hangs && !tab)
            return false;
    }
    return true;
}

bool BarInRange(Cy_ScrollBar* bar)
{
    if (!bar || !bar->IsVisible())
        return true;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    return info.pos >= 0 && (info.max < 0 || info.pos <= std::max(info.max, 0));
}

void CheckState(const Scene& scene, const Settings& settings, int32_t wrap, bool startedWithin,
                const std::string& start)
{
    Cy_TextArea& area = *scene.area;
    Cy_EditCompCtx& context = *area.GetEditContext();
    const Cy_XString& value = context.Cy_EditContext::GetValueText();
    Check(IsEngineText(value));
    Check(IsEngineText(context.GetDisplayText()));
    Cy_Variant cell;
    (void)scene.ds->GetColumn(0, 0, cell);
    if (!cell.IsEmptyOrNull())
        Check(IsEngineText(cell.ToString()));
    Check(value == context.GetDisplayText());
    Check(BreaksArePairs(context.GetDisplayText()));
    Check(LinesCoverTheText(context, wrap));
    if (settings.maxLength > 0 && startedWithin)
        Check(Cy_TextInputProps::LengthInUnit(value, settings.unit) <= settings.maxLength);
    if (settings.readonly)
        Check(Shown(area.GetValue(0)) == start);
    Check(BarInRange(area.GetHScrollBar()));
    Check(BarInRange(area.GetVScrollBar()));
}

void LoseFocus(const Scene& scene)
{
    (void)scene.other->SetFocus();
    Pump();
    Check(Cell(scene) == Shown(scene.area->GetValue(0)));
}

void Key(UINT key, UINT modifier = 0)
{
    if (modifier)
        plat::headless::KeyDown(modifier);
    plat::headless::KeyDown(key);
    Pump();
    plat::headless::KeyUp(key);
    if (modifier)
        plat::headless::KeyUp(modifier);
    Pump();
}

void Step(const Scene& scene, const Settings& settings, uint8_t op, uint8_t arg, int32_t& wrap)
{
    static const UINT kMoves[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT};
    Cy_TextArea& area = *scene.area;
    switch (op % 16) {
    case 0:
    case 1:
    case 2:
    case 3: plat::headless::Characters(kTyped[arg % kTypedCount]); break;
    case 4: Key(VK_RETURN); break;
    case 5: Key(VK_TAB, (arg & 1) ? VK_CONTROL : 0); break;
    case 6: Key((arg & 1) ? VK_BACK : VK_DELETE); break;
    case 7: Key(kMoves[arg & 7], (arg & 8) ? VK_SHIFT : ((arg & 16) ? VK_CONTROL : 0)); break;
    case 8: Key((arg & 1) ? 'Z' : 'Y', VK_CONTROL); break;
    case 9: plat::headless::Characters(std::u16string(kTyped[arg % kTypedCount]) + kTyped[(arg >> 4) % kTypedCount]);
        break;
    case 10: {
        // A script may change a read-only text; what the user types may not.
        if (settings.readonly)
            break;
        Cy_Variant args[] = {Cy_Variant(Cy_XString(kRuns[arg % kRunCount])),
                             Cy_Variant(int32_t((arg >> 3) % 12) - 1)};
        Cy_Variant result;
        (void)area.CallMethod(Cy_XString((arg & 0x80) ? "setSelectedText" : "insertText"), args,
                              (arg & 0x80) ? 1 : 2, result);
        break;
    }
    case 11:
        SetText(area, "wordwrap", kWraps[arg & 3]);
        wrap = (arg & 3) == 1 ? Cy_TextArea::kWrapChar
                              : ((arg & 3) == 2 ? Cy_TextArea::kWrapEnglish : Cy_TextArea::kWrapNone);
        break;
    case 12: SetText(area, "scrollbars", kBars[arg & 7]); break;
    case 13: Set(area, "width", Cy_Variant(int32_t(8 + arg))); break;
    case 14: Key('A', VK_CONTROL); break;
    case 15:
        LoseFocus(scene);
        if (arg & 1)
            (void)area.SetFocus();
        break;
    }
    Pump();
}

}  // namespace

// The text area draws and measures text.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 512)
        return 0;
    static Scene* const scene = Build();
    const form_fuzz::PaintAtEnd paint;
    Cy_TextArea& area = *scene->area;

    (void)scene->other->SetFocus();
    Pump();

    Settings settings;
    settings.maxLength = data[0] % 13;
    settings.unit = (data[0] / 13) % 3;
    const uint8_t flags = data[1];
    settings.readonly = flags & 1;
    static const char* const kUnits[] = {"utf16", "utf8", "ascii"};
    Set(area, "readonly", Cy_Variant(false));
    Set(area, "maxlength", Cy_Variant(settings.maxLength));
    SetText(area, "lengthunit", kUnits[settings.unit]);
    Set(area, "acceptstab", Cy_Variant(bool(flags & 2)));
    SetText(area, "undotype", (flags & 4) ? "word" : "char");
    int32_t wrap = (flags & 8) ? Cy_TextArea::kWrapChar
                               : ((flags & 16) ? Cy_TextArea::kWrapEnglish : Cy_TextArea::kWrapNone);
    SetText(area, "wordwrap",
            wrap == Cy_TextArea::kWrapChar ? "char" : (wrap == Cy_TextArea::kWrapNone ? "none" : "english"));
    SetText(area, "scrollbars", kBars[(flags >> 5) & 7]);
    Set(area, "width", Cy_Variant(int32_t(40 + data[2])));

    // The start text, written to the cell, which shows it in the text area.
    Cy_Variant start;
    if (!(data[3] & 0x80))
        start = Cy_Variant(Cy_XString(kStart[data[3] % kStartCount]));
    (void)scene->ds->SetColumn(0, 0, start);
    Pump();
    Check(Shown(area.GetValue(0)) == Shown(start));
    Set(area, "readonly", Cy_Variant(settings.readonly));
    const bool within = settings.maxLength == 0 || start.IsEmptyOrNull() ||
                        Cy_TextInputProps::LengthInUnit(start.ToString(), settings.unit) <= settings.maxLength;
    const std::string startShown = Shown(start);

    (void)area.SetFocus();
    Pump();
    size_t at = 4;
    for (size_t n = 0; n < kMaxSteps && at + 1 < size; ++n, at += 2) {
        Step(*scene, settings, data[at], data[at + 1], wrap);
        CheckState(*scene, settings, wrap, within, startShown);
    }
    LoseFocus(*scene);
    CheckState(*scene, settings, wrap, within, startShown);
    return 0;
}

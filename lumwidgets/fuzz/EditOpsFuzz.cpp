// Fuzzes the edit operations and the undo history of an edit context over
// random texts and operation streams, hunting for reads past the texts,
// broken UTF-8, hangs and leaks. The first byte picks the kind (Edit or
// TextArea) and the length of the start text; the start text is built from
// a small alphabet of one-, two- and three-byte characters and CR LF; each
// further pair of bytes is one operation (typing, pasting, typing over a
// selection, backspace, forward delete, deleting the selection, a
// selection with ends anywhere, inside characters too, undo and redo). It
// aborts when:
//   - the value or the display text stops being whole characters, or the
//     two differ;
//   - the caret or a selection end leaves the text;
//   - undoing everything does not give back the start text, or redoing
//     everything after that the text the history ends at.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumbase/text/Cy_CodePage.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

bool Same(const Cy_XString& a, const Cy_XString& b)
{
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

const char* const kAlphabet[] = {"a", "b", " ", "\t", "\xC3\xA9", "\xEA\xB0\x80", "\xEF\xBD\xB6", "\r\n"};
constexpr int kAlphabetSize = int(sizeof(kAlphabet) / sizeof(kAlphabet[0]));

// Few enough that no operation stream reaches the record limit (each
// operation records at most two changes).
constexpr size_t kMaxOperations = 20;

// Measures without a font (10 pixels a character), so that no input loads
// one: the operations, not the measurer, are under test.
class FixedWidthContext : public Cy_EditContext {
public:
    int ApplyFontToRender(Cy_StaticFontRender*) override { return 0; }
    int GetTextExtent(Cy_StaticFontRender*, const Cy_XString& text, Cy_Rect& out) override
    {
        if (text.IsEmpty())
            return 0;
        out = Cy_Rect(0, 0, 10 * CyGetWCharCount(text.GetString(), text.GetLength()), 16);
        return 1;
    }
    int GetLineMetrics(Cy_StaticFontRender*, int& height, int& ascent, int& descent) override
    {
        height = 16;
        ascent = 12;
        descent = 4;
        return GetLineMetricsFrom(height, ascent, descent);
    }
    int GetLineHeight(Cy_StaticFontRender*) override { return 16; }
};

void CheckState(const Cy_EditContext& context)
{
    Check(IsEngineText(context.GetValueText()));
    Check(Same(context.GetValueText(), context.GetDisplayText()));
    int three[3] = {};
    context.GetSelect(three);
    for (const int end : three)
        Check(end >= 0 && end <= context.GetLength());
}

void Apply(Cy_EditContext& context, uint8_t op, uint8_t arg)
{
    const Cy_XString piece(kAlphabet[arg % kAlphabetSize]);
    switch (op % 9) {
    case 0:  // typed, recorded as a committed keystroke
    case 1: {
        int caret = 0;
        context.GetCaretPos(caret);
        if (context.GetSelectedByteLength() > 0) {
            (void)context.DeleteSelectionForTyping();
            context.GetCaretPos(caret);
        }
        context.AddUndoRecord(piece, Cy_XString(), caret, caret, 0);
        (void)context.ReplaceRange(piece, 0, caret, caret);
        context.SetCaretPos(caret + piece.GetLength());
        break;
    }
    case 2: (void)context.InsertText(piece); break;
    case 3: (void)context.DeleteChar(1); break;
    case 4: (void)context.DeleteChar(0); break;
    case 5: (void)context.DeleteSelected(); break;
    case 6: context.SetSelect(arg % (context.GetLength() + 1), (arg >> 4) % (context.GetLength() + 1)); break;
    case 7: (void)context.Undo(); break;
    case 8: (void)context.Redo(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    const uint32_t kind = pick & 1 ? CY_EDITKIND_TEXTAREA : CY_EDITKIND_EDIT;
    size_t at = 1;
    Cy_XString start;
    for (int i = 0; i < (pick >> 1) % 8 && at < size; ++i, ++at)
        start += Cy_XString(kAlphabet[data[at] % kAlphabetSize]);

    Cy_ObjectPtrT<FixedWidthContext> context(new FixedWidthContext);
    (void)context->SetCompProp(nullptr, kind, 0);
    (void)context->ApplyText(start);
    for (size_t n = 0; n < kMaxOperations && at + 1 < size; ++n, at += 2) {
        Apply(*context, data[at], data[at + 1]);
        CheckState(*context);
    }

    // What is left to redo is redone first: the history then runs from the
    // start text to this one and back.
    while (context->Redo())
        CheckState(*context);
    const Cy_XString last = context->GetValueText();
    while (context->Undo())
        CheckState(*context);
    Check(Same(context->GetValueText(), start));
    while (context->Redo())
        CheckState(*context);
    Check(Same(context->GetValueText(), last));
    return 0;
}

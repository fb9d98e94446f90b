// Fuzzes the input filters and the length rule of typed text over random
// bytes and settings, hunting for reads past the texts, signed overflow,
// hangs and leaks, and for results that break the rules' promises. The
// first bytes pick the kind, input mode, filter and type bits, the length
// unit, the maximum, a cut limit, the selection and the overwrite mode; the
// rest is split into a value and a typed text, both left as raw bytes
// (broken sequences, four-byte UTF-8, stray continuation bytes). It aborts
// when:
//   - FilterInput gives anything but engine text, whatever it was given;
//   - a cut (FitInsertToMaxLength, TruncateToMaxLength) is not a prefix of
//     its text, is not engine text when the text was, or splits a CR LF or
//     a surrogate pair;
//   - a cut insertion or a cut whole text passes the maximum it was cut to,
//     or reached disagrees with the total before the cut;
//   - TruncateBytesAt or TruncateAsciiWidthAt answers outside the text.
#include "lumwidgets/TextEdit/Cy_EditFilter.h"

#include "lumbase/text/Cy_CodePage.h"

#include "FuzzLaws.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

using F = Cy_EditFilter;

bool IsPrefix(const Cy_XString& part, const Cy_XString& whole)
{
    return part.GetLength() <= whole.GetLength() &&
           std::memcmp(part.GetString(), whole.GetString(), size_t(part.GetLength())) == 0;
}

// The cut ends between a CR and its LF, or between a high and a low
// surrogate.
bool SplitsAPair(const Cy_XString& part, const Cy_XString& whole)
{
    const int keep = part.GetLength();
    if (keep == 0 || keep >= whole.GetLength())
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(whole.GetString());
    if (p[keep - 1] == '\r' && p[keep] == '\n')
        return true;
    return keep >= 3 && keep + 1 < whole.GetLength() && p[keep - 3] == 0xED && (p[keep - 2] & 0xF0) == 0xA0 &&
           p[keep] == 0xED && (p[keep + 1] & 0xF0) == 0xB0;
}

void CheckCut(const Cy_XString& cut, const Cy_XString& whole)
{
    Check(IsPrefix(cut, whole));
    Check(!IsEngineText(whole) || IsEngineText(cut));
    Check(!IsEngineText(whole) || !SplitsAPair(cut, whole));
}

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint32_t Word() { return uint32_t(Byte()) | uint32_t(Byte()) << 8; }
};

int Length(const Cy_XString& text, uint32_t unit)
{
    return F::LengthInUnit(text.GetString(), text.GetLength(), unit);
}

void CheckFilter(const Cy_XString& text, int raw, const Cy_EditInputRules& rules)
{
    Check(IsEngineText(F::FilterInput(text, raw, rules)));
}

// The insertion as the edit context makes it: the value and the typed
// text have passed the filters; the selection ends lie on characters.
struct Selection {
    uint8_t anchor, end, overwrite;  // anchor and end pick characters
};

void CheckFit(Cy_XString value, Cy_XString text, const Cy_EditLengthRule& rule, Selection selection)
{
    const int chars = CyGetWCharCount(value.GetString(), value.GetLength());
    auto offset = [&](int index) {
        const int at = index >= chars ? value.GetLength() : CyGetXCharPos(value.GetString(), value.GetLength(), index);
        return at < 0 ? value.GetLength() : at;
    };
    Cy_EditInsertPlace place;
    place.valueText = value;
    place.displayText = value;
    place.selectionAnchor = offset(selection.anchor % (chars + 1));
    place.selectionEnd = offset(selection.end % (chars + 1));
    place.overwrite = selection.overwrite & 1;
    place.caret = place.selectionEnd;
    const int selStart = std::min(place.selectionAnchor, place.selectionEnd);
    const int selEnd = std::max(place.selectionAnchor, place.selectionEnd);
    Cy_XString around = value.Left(selStart);
    around += value.Mid(selEnd);

    const Cy_XString entry = text;
    int reached = 0;
    const int result = F::FitInsertToMaxLength(text, &reached, rule, place);
    if (rule.maxLength <= 0) {
        Check(result == 1 && reached == 0 && text == entry);
        return;
    }
    CheckCut(text, entry);
    // The ascii width of a range counts every multi-byte character 2,
    // so the value around the selection may count less than measured here.
    const int aroundLength = rule.unit == F::UnitAscii ? Length(value, rule.unit) -
                                                             F::AsciiWidth(value.GetString() + selStart,
                                                                           selEnd - selStart, 0)
                                                       : Length(around, rule.unit);
    Check(reached == (aroundLength + Length(entry, rule.unit) >= rule.maxLength));
    if (text != entry) {
        // A cut keeps within the room; the ascii cut counts every
        // multi-byte character 2.
        const int room = std::max(0, rule.maxLength - aroundLength);
        const int cutLength = rule.unit == F::UnitAscii ? F::AsciiWidth(text.GetString(), text.GetLength(), 0)
                                                        : Length(text, rule.unit);
        Check(cutLength <= room);
    }
    if (!place.overwrite)
        Check(result == rule.maxLength - aroundLength - Length(text, rule.unit));
}

void CheckTruncate(Cy_XString text, const Cy_EditLengthRule& rule)
{
    const Cy_XString entry = text;
    Check(F::TruncateToMaxLength(text, rule) == 1);
    CheckCut(text, entry);
    if (rule.maxLength > 0 && text != entry) {
        const int length = rule.unit == F::UnitAscii ? F::AsciiWidth(text.GetString(), text.GetLength(), 0)
                                                     : Length(text, rule.unit);
        Check(length <= rule.maxLength);
    }
}

void CheckTruncateAt(const Cy_XString& text, int limit)
{
    const int length = text.GetLength();
    const int bytes = F::TruncateBytesAt(limit, text);
    const int width = F::TruncateAsciiWidthAt(limit, text);
    Check(length == 0 ? bytes == -1 && width == -1 : bytes >= 0 && bytes <= length && width >= 0 && width <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint8_t pick = in.Byte();
    Cy_EditInputRules rules;
    rules.singleLine = pick & 1;
    rules.inputMode = (pick >> 1) % 3;
    const int raw = (pick >> 3) & 1;
    rules.inputFilter = in.Word() & 0xFF0;
    rules.inputType = in.Word() & 0xFFF0;
    Cy_EditLengthRule rule;
    rule.unit = in.Byte() % 3;
    rule.maxLength = int(in.Byte()) - 16;  // some without a limit
    const int limit = in.Byte();
    Selection selection;
    selection.anchor = in.Byte();
    selection.end = in.Byte();
    selection.overwrite = in.Byte();

    // The rest: value and typed text, split where a byte says.
    const size_t rest = size - in.at;
    const size_t split = rest ? in.Byte() % (rest + 1) : 0;
    const char* tail = reinterpret_cast<const char*>(data + in.at);
    const size_t tailSize = size - in.at;
    const size_t valueSize = std::min(split, tailSize);
    const Cy_XString rawValue(tail, int(valueSize));
    const Cy_XString rawText(tail + valueSize, int(tailSize - valueSize));

    CheckFilter(rawValue, raw, rules);
    CheckFilter(rawText, raw, rules);
    CheckTruncateAt(rawText, limit);
    CheckTruncate(rawText, rule);

    const Cy_XString value = F::FilterInput(rawValue, 1, rules);
    const Cy_XString text = F::FilterInput(rawText, raw, rules);
    CheckTruncate(value, rule);
    CheckFit(value, text, rule, selection);
    return 0;
}

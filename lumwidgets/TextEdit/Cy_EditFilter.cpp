// The character rules and the length rule of typed text (Cy_EditFilter.h).
//
// The character rules judge one UTF-16 unit at a time and write each kept
// unit back as its own sequence, so what they return is engine text even
// when what they were given was not. The length rule counts in one of
// three units and cuts only at the boundaries Cy_EditFilter.h promises.
#include "lumwidgets/TextEdit/Cy_EditFilter.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Printable ASCII from '!' to DEL that is neither a digit nor a letter.
bool IsAsciiSymbol(char16_t c)
{
    return c >= 0x21 && c <= 0x7F && !IsDigit(c) && !IsAsciiLetter(c);
}

bool IsSign(char16_t c)
{
    return c == u'+' || c == u'-';
}

// The classes the input filter bits name. For typed text the symbol class
// spares the four number characters, which have bits of their own, and the
// unnamed bit 0x80 drops the same class as symbol. A text a script sets
// passes the component context's own filter instead, where symbol takes
// those four too and only 0x80 spares them; each road keeps its own.
bool DroppedByFilter(char16_t c, uint32_t filter)
{
    using F = Cy_EditFilter;
    if ((filter & F::FilterDot) && c == u'.')
        return true;
    if ((filter & F::FilterComma) && c == u',')
        return true;
    if ((filter & F::FilterSign) && IsSign(c))
        return true;
    if ((filter & (F::FilterSymbol | F::FilterSymbolAlt)) && IsAsciiSymbol(c) && !IsSign(c) && c != u'.' &&
        c != u',')
        return true;
    if ((filter & F::FilterDigit) && IsDigit(c))
        return true;
    if ((filter & F::FilterAlpha) && IsAsciiLetter(c))
        return true;
    return (filter & F::FilterSpace) && (c == u' ' || c == kTab);
}

// The input type admits a character when one of its bits does, taken in
// this order. Full stops the search at a half-width character, so full
// with the later class bits still refuses ASCII; number and english come
// before it and still admit theirs.
bool AdmittedByType(char16_t c, uint32_t type)
{
    using F = Cy_EditFilter;
    if ((type & F::TypeNumber) && (IsDigit(c) || c == u'.' || c == u'-' || c == u','))
        return true;
    if ((type & F::TypeEnglish) && IsAsciiLetter(c))
        return true;
    const bool half = Cy_EditFilter::IsHalfWidthChar(c);
    if (type & F::TypeFull) {
        if (half)
            return false;
        if (CyGetWCharLen(c) >= 2)
            return true;
    }
    if ((type & F::TypeHalf) && half)
        return true;
    // The class bits of the input type; here the symbol class includes
    // the four number characters.
    return ((type & F::FilterDot) && c == u'.') || ((type & F::FilterComma) && c == u',') ||
           ((type & F::FilterSign) && IsSign(c)) || ((type & F::FilterSymbol) && IsAsciiSymbol(c)) ||
           ((type & F::FilterDigit) && IsDigit(c)) || ((type & F::FilterAlpha) && IsAsciiLetter(c)) ||
           ((type & F::FilterSpace) && (c == u' ' || c == kTab));
}

char16_t ApplyInputMode(char16_t c, uint32_t mode)
{
    if (mode == Cy_EditFilter::ModeUpper && c >= u'a' && c <= u'z')
        return char16_t(c - u'a' + u'A');
    if (mode == Cy_EditFilter::ModeLower && c >= u'A' && c <= u'Z')
        return char16_t(c - u'A' + u'a');
    return c;
}

std::u16string ToUnits(const Cy_XString& text)
{
    const int bytes = text.GetLength();
    std::u16string units(size_t(bytes) + 1, u'\0');
    units.resize(size_t(CyToWChars(units.data(), text.GetString(), bytes)));
    return units;
}

// The bytes a sequence takes by its lead when widths are counted: up to
// five for the old long forms; a stray continuation byte or 0xFC-0xFF is
// one byte of its own.
int WidthStep(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xF8 && lead <= 0xFB)
        return 5;
    return 1;
}

// The last two bytes of U+FF61-U+FF9F (the lead byte is not examined).
bool IsHalfKatakanaTail(unsigned char second, unsigned char third)
{
    return (second == 0xBD && third >= 0xA1 && third <= 0xBF) || (second == 0xBE && third >= 0x80 && third <= 0x9F);
}

// The three-byte forms of the surrogates: 0xED then 0xA0-0xAF (high) or
// 0xB0-0xBF (low).
bool IsSurrogateAt(const unsigned char* p, int at, int length, bool high)
{
    if (at < 0 || at + 3 > length || p[at] != 0xED)
        return false;
    return high ? (p[at + 1] >= 0xA0 && p[at + 1] <= 0xAF) : (p[at + 1] >= 0xB0 && p[at + 1] <= 0xBF);
}

// A cut at keep, moved back so that it splits neither a CR LF pair nor a
// surrogate pair. keep is already a character boundary.
int SettleCut(const Cy_XString& text, int keep)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.GetString());
    const int length = text.GetLength();
    if (keep <= 0 || keep >= length)
        return keep;
    if (p[keep - 1] == '\r' && p[keep] == '\n')
        return keep - 1;
    if (IsSurrogateAt(p, keep - 3, length, true) && IsSurrogateAt(p, keep, length, false))
        return keep - 3;
    return keep;
}

// The bytes of the first units UTF-16 units of text, settled.
int TruncateUnitsAt(int units, const Cy_XString& text)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    int keep = 0;
    for (int i = 0; i < units && keep < length; ++i)
        keep = std::min(length, keep + CyGetWCharRequireSize(p[keep]));
    return SettleCut(text, keep);
}

// text cut to room in unit; a room of 0 or below empties it.
void CutToRoom(Cy_XString& text, int room, uint32_t unit)
{
    if (room <= 0) {
        text.Release();
        return;
    }
    int keep;
    switch (unit) {
    case Cy_EditFilter::UnitUtf8:
        keep = Cy_EditFilter::TruncateBytesAt(room, text);
        break;
    case Cy_EditFilter::UnitAscii:
        keep = Cy_EditFilter::TruncateAsciiWidthAt(room, text);
        break;
    default:
        keep = TruncateUnitsAt(room, text);
        break;
    }
    if (keep <= 0)
        text.Release();
    else if (keep < text.GetLength())
        text = text.Left(keep);
}

// The selection's length in unit, measured in the display text.
int SelectionLength(const Cy_EditInsertPlace& place, uint32_t unit)
{
    const int length = place.displayText.GetLength();
    const int start = std::clamp(std::min(place.selectionAnchor, place.selectionEnd), 0, length);
    const int end = std::clamp(std::max(place.selectionAnchor, place.selectionEnd), 0, length);
    const char* from = place.displayText.GetString() + start;
    switch (unit) {
    case Cy_EditFilter::UnitUtf8:
        return end - start;
    case Cy_EditFilter::UnitAscii:
        return Cy_EditFilter::AsciiWidth(from, end - start, 0);
    default:
        return end > start ? CyGetWCharCount(from, end - start) : 0;
    }
}

int TextLength(const Cy_XString& text, uint32_t unit)
{
    return Cy_EditFilter::LengthInUnit(text.GetString(), text.GetLength(), unit);
}

}  // namespace

// --- characters --------------------------------------------------------------

// Typed text counts U+FFE0-U+FFE6 (the full-width signs) in the half-width
// class. The input-type filter of a text a script sets keeps its own
// class, in which they count full; each road keeps its own.
bool Cy_EditFilter::IsHalfWidthChar(char16_t c)
{
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xFFA0 && c <= 0xFFDC) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0xFFE8 && c <= 0xFFEE);
}

// Each unit, in order:
// 1. a single line drops CR and LF;
// 2. control characters other than TAB, LF and CR, and DEL, are dropped;
// 3. otherwise an LF not after a CR becomes CR (at the very start only
//    when it is the whole text: the Enter key alone);
// 4. raw input stops here; else the input mode maps the letter, the input
//    filter drops its classes and the input type, when set, must admit
//    whatever is not a line break.
Cy_XString Cy_EditFilter::FilterInput(const Cy_XString& text, int raw, const Cy_EditInputRules& rules)
{
    const std::u16string units = ToUnits(text);
    std::string kept;
    kept.reserve(size_t(text.GetLength()));
    char sequence[4];
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t c = units[i];
        const bool lineBreak = c == kCr || c == kLf;
        if (rules.singleLine && lineBreak)
            continue;
        if ((c < 0x20 && c != kTab && !lineBreak) || c == 0x7F)
            continue;
        if (!rules.singleLine && c == kLf) {
            if (i == 0 ? units.size() == 1 : units[i - 1] != kCr)
                c = kCr;
        }
        if (!raw) {
            c = ApplyInputMode(c, rules.inputMode);
            if (DroppedByFilter(c, rules.inputFilter))
                continue;
            if (rules.inputType != 0 && c != kCr && c != kLf && !AdmittedByType(c, rules.inputType))
                continue;
        }
        kept.append(sequence, size_t(CyWChar2XChar(c, sequence)));
    }
    return Cy_XString(kept.data(), int(kept.size()));
}

// --- length ------------------------------------------------------------------

int Cy_EditFilter::TruncateToMaxLength(Cy_XString& text, const Cy_EditLengthRule& rule)
{
    if (rule.maxLength > 0 && rule.maxLength < TextLength(text, rule.unit))
        CutToRoom(text, rule.maxLength, rule.unit);
    return 1;
}

// With the maximum M and the resulting length T (the value without the
// selection, plus text, less a composition's backup):
// 1. T >= M reports reached;
// 2. T > M cuts text to the room it leaves, and T is counted again;
// 3. in overwrite mode a text that meets the maximum with the caret inside
//    it replaces a character rather than adding one: it is kept whole and
//    counts one below the maximum;
// 4. the result is M - T.
int Cy_EditFilter::FitInsertToMaxLength(Cy_XString& text, int* reached, const Cy_EditLengthRule& rule,
                                        const Cy_EditInsertPlace& place)
{
    const int maximum = rule.maxLength;
    if (maximum <= 0)
        return 1;
    const uint32_t unit = rule.unit;
    // What the value keeps around the insertion, in unit.
    int around = TextLength(place.valueText, unit) - SelectionLength(place, unit);
    if (place.compositionBackup)
        around -= TextLength(*place.compositionBackup, unit);
    const Cy_XString entry = text;
    int total = around + TextLength(text, unit);
    if (total >= maximum && reached)
        *reached = 1;
    if (total > maximum) {
        CutToRoom(text, maximum - around, unit);
        // Counted with the same terms as before, so that a cut text meets
        // the maximum rather than seeming to pass it by the backup.
        total = around + TextLength(text, unit);
    }
    if (place.overwrite && total == maximum && place.caret < maximum) {
        text = entry;
        total = maximum - 1;
    }
    return maximum - total;
}

int Cy_EditFilter::TruncateBytesAt(int limit, const Cy_XString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return -1;
    if (limit >= length)
        return length;
    if (limit <= 0)
        return 0;
    const char* p = text.GetString();
    // A CR LF pair is cut before its CR. An LF after anything else is a
    // boundary of its own and falls to the walk below, which never ends
    // inside the character before it.
    if (p[limit] == '\n' && p[limit - 1] == '\r')
        return limit - 1;
    if (p[limit - 1] == '\r')
        return limit;
    // Walk from the start of the line holding limit: a line break always
    // starts a character, so the walk stays short on long texts.
    const void* lastLf = memrchr(p, '\n', size_t(limit));
    int at = lastLf ? int(static_cast<const char*>(lastLf) - p) + 1 : 0;
    for (;;) {
        const int next = at + CyGetWCharRequireSize(p[at]);
        if (next > limit)
            break;
        at = next;
    }
    return SettleCut(text, at);
}

int Cy_EditFilter::TruncateAsciiWidthAt(int limit, const Cy_XString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(text.GetString());
    int width = 0;
    int at = 0;
    while (at < length) {
        const int step = WidthStep(p[at]);
        width += step == 1 ? 1 : 2;
        if (width > limit)
            break;
        at = std::min(length, at + step);
    }
    return SettleCut(text, at);
}

// --- counting ----------------------------------------------------------------

int Cy_EditFilter::AsciiWidth(const char* text, int bytes, int withKatakana)
{
    if (!text)
        return 0;
    if (bytes < 0)
        bytes = int(std::strlen(text));
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int width = 0;
    for (int at = 0; at < bytes;) {
        const int step = WidthStep(p[at]);
        if (step == 1)
            width += 1;
        else if (withKatakana && step == 3 && at + 2 < bytes && IsHalfKatakanaTail(p[at + 1], p[at + 2]))
            width += 1;
        else
            width += 2;
        at += step;
    }
    return width;
}

int Cy_EditFilter::LengthInUnit(const char* text, int bytes, uint32_t unit)
{
    if (!text)
        return 0;
    if (bytes < 0)
        bytes = int(std::strlen(text));
    switch (unit) {
    case UnitUtf8:
        return bytes;
    case UnitAscii:
        return AsciiWidth(text, bytes, 1);
    default:
        return bytes > 0 ? CyGetWCharCount(text, bytes) : 0;
    }
}

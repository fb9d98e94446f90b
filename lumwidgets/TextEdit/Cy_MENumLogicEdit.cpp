// The number mask engine's editing operations: typed digits, signs and
// decimal separator, pastes, backspace and delete, and the two mask-limit
// queries. Each works on the display text T and the selection and answers
// 1 when the key or paste was consumed, 0 when it was rejected (the caller
// then drops its trial copy); deletions always answer 1.
//
// Digits are inserted one at a time through InsertDigit, which applies the
// mask limit, rebuilds the group separators and drops a needless leading
// zero; every deletion rebuilds the text and maps the caret so that it keeps
// its distance, in digits, from the decimal separator.
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"

#include <algorithm>

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

int32_t ClampTo(int32_t caret, const std::string& text)
{
    return std::clamp(caret, 0, int32_t(text.size()));
}

// Digits and the separator never go in front of the sign: a caret before it
// takes them behind it, where the number starts.
int32_t BehindSign(int32_t caret, const std::string& text)
{
    return caret == 0 && !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : ClampTo(caret, text);
}

}  // namespace

void Cy_MENumLogic::Commit(const std::string& text, int32_t caret)
{
    m_text = FromStd(text);
    m_value = FromStd(Normalize(text, false));
    m_selStart = m_selEnd = ClampTo(caret, text);
}

int32_t Cy_MENumLogic::InputChar(int32_t ch)
{
    if (ch >= '0' && ch <= '9') {
        const std::string text = ToStd(m_text);
        const Edit edit = InsertDigit(DeleteRange(text, m_selStart, m_selEnd, nullptr), char(ch));
        if (edit.text == text && edit.caret == m_selStart && edit.caret == m_selEnd)
            return 0;
        Commit(edit.text, edit.caret);
        return 1;
    }
    if (ch == static_cast<unsigned char>(m_decSep))
        return InputSeparator();
    if (ch == '-' || ch == '+')
        return InputSign(char(ch));
    return 0;
}

// The decimal separator key: consumed without effect where the mask has no
// decimal places; a separator already there takes the caret behind it.
int32_t Cy_MENumLogic::InputSeparator()
{
    if (m_decPositions == 0)
        return 1;
    const std::string text = ToStd(m_text);
    const int32_t at = FindSeparator(text);
    if (at >= 0) {
        if (m_selStart == at + 1 && m_selEnd == at + 1)
            return 0;
        m_selStart = m_selEnd = at + 1;
        return 1;
    }
    Edit edit = DeleteRange(text, m_selStart, m_selEnd, nullptr);
    edit.text.insert(size_t(BehindSign(edit.caret, edit.text)), 1, m_decSep);
    const std::string formatted = Format(Clean(edit.text), true);
    const int32_t point = FindSeparator(formatted);
    const bool limitsDecimals = m_limitMode == kLimitDecimal || m_limitMode == kLimitBoth;
    if (limitsDecimals && m_decPositions > 0 && point >= 0 &&
        int32_t(formatted.size()) - point - 1 > m_decPositions)
        return 1;
    Commit(formatted, point >= 0 ? point + 1 : int32_t(formatted.size()));
    return 1;
}

// The sign keys toggle the sign in front; the selection is removed first,
// its ends staying where they were (clamped to the text).
int32_t Cy_MENumLogic::InputSign(char sign)
{
    const bool allowed = sign == '-' ? m_signMode == kBothSigns || m_signMode == kMinusOnly
                                     : m_signMode == kBothSigns || m_signMode == kPlusOnly;
    if (!allowed)
        return 0;
    std::string text = DeleteRange(ToStd(m_text), m_selStart, m_selEnd, nullptr).text;
    const char lead = text.empty() ? 0 : text[0];
    int32_t shift = 0;
    if (sign == '-' && lead == '+') {
        text[0] = '-';
    } else if (lead == '-' || lead == '+') {
        text.erase(0, 1);
        shift = -1;
    } else {
        text.insert(0, 1, sign);
        shift = 1;
    }
    m_text = FromStd(text);
    m_value = FromStd(Normalize(text, false));
    m_selStart = ClampTo(m_selStart + shift, text);
    m_selEnd = ClampTo(m_selEnd + shift, text);
    return 1;
}

int32_t Cy_MENumLogic::InputString(Cy_XString pasted)
{
    const std::string text = ToStd(m_text);
    Edit edit = DeleteRange(text, m_selStart, m_selEnd, nullptr);
    std::string input = ToStd(pasted);
    if (!input.empty() && input[0] == '-' && (m_signMode == kPlusOnly || m_signMode == kNoSign))
        input.erase(0, 1);
    else if (!input.empty() && input[0] == '+' && (m_signMode == kMinusOnly || m_signMode == kNoSign))
        input.erase(0, 1);
    edit = InsertNumberText(edit, input);
    if (edit.text == text && edit.caret == m_selStart && edit.caret == m_selEnd)
        return 0;
    const std::string value = Normalize(edit.text, false);
    const std::string display = Format(value, true);
    m_value = FromStd(value);
    m_text = FromStd(display);
    m_selStart = m_selEnd = ClampTo(edit.caret, display);
    return 1;
}

int32_t Cy_MENumLogic::DeleteChar(int32_t backspace, Cy_XString* removed)
{
    const std::string text = ToStd(m_text);
    if (m_selStart == m_selEnd) {
        if (backspace) {
            if (m_selStart > 0) {
                --m_selStart;
                if (m_selStart > 0 && IsGroupSeparator(text[size_t(m_selStart)]))
                    --m_selStart;
            }
        } else if (m_selEnd < int32_t(text.size())) {
            m_selEnd += IsGroupSeparator(text[size_t(m_selEnd)]) ? 2 : 1;
            m_selEnd = ClampTo(m_selEnd, text);
        }
    }
    return DeleteSel(removed);
}

int32_t Cy_MENumLogic::DeleteSel(Cy_XString* removed)
{
    // A collapsed selection removes nothing and leaves the value as it is.
    if (m_selStart == m_selEnd)
        return 1;
    const Edit edit = DeleteRange(ToStd(m_text), m_selStart, m_selEnd, removed);
    Commit(edit.text, edit.caret);
    return 1;
}

// Removes [start, end) in either order. Decimals removed right of the
// separator are padded back to the minimum in place; anything else rebuilds
// the whole text and maps the caret into it.
Cy_MENumLogic::Edit Cy_MENumLogic::DeleteRange(const std::string& text, int32_t start, int32_t end,
                                               Cy_XString* removed)
{
    const int32_t from = ClampTo(std::min(start, end), text);
    const int32_t to = ClampTo(std::max(start, end), text);
    if (start == end || from == to)
        return {text, ClampTo(end, text)};
    const std::string gone = text.substr(size_t(from), size_t(to - from));
    if (removed != nullptr)
        *removed = FromStd(gone);
    const int32_t point = FindSeparator(text);
    std::string rest = text;
    rest.erase(size_t(from), size_t(to - from));
    const bool separatorRemoved = gone.find(m_decSep) != std::string::npos;
    if (!separatorRemoved && point >= 0 && from > point) {
        const int32_t restPoint = FindSeparator(rest);
        while (int32_t(rest.size()) - restPoint - 1 < m_minDecDigits)
            rest += '0';
        return {rest, from};
    }
    std::string rebuilt = Format(Normalize(rest, false), true);
    const int32_t caret = MapCaret(rest, rebuilt, from, separatorRemoved);
    return {rebuilt, ClampTo(caret, rebuilt)};
}

// Keeps the caret at the same distance, in digits, from the decimal
// separator (from the last character where a text has none) when a text is
// rebuilt; group separators between the caret and the separator are taken
// out of the distance in the old text and put in for the new.
int32_t Cy_MENumLogic::MapCaret(const std::string& before, const std::string& after, int32_t caret,
                                bool separatorRemoved) const
{
    const int32_t beforePoint = FindSeparator(before);
    const int32_t afterPoint = FindSeparator(after);
    const int32_t po = beforePoint >= 0 ? beforePoint : int32_t(before.size()) - 1;
    const int32_t pn = afterPoint >= 0 ? afterPoint : int32_t(after.size()) - 1;
    const auto distance = [&]() {
        int32_t span = po - caret;
        if (m_displayComma && caret < po) {
            for (int32_t i = std::max(caret, 0); i < po; ++i) {
                if (i < int32_t(after.size()) && IsGroupSeparator(after[size_t(i)]))
                    ++span;
                if (i < int32_t(before.size()) && IsGroupSeparator(before[size_t(i)]))
                    --span;
            }
        }
        return span;
    };
    if (!separatorRemoved)
        return caret == po ? pn : pn - distance();
    if (m_displayComma)
        return afterPoint < 0 ? pn - distance() : pn;
    const int32_t integerLength = afterPoint >= 0 ? afterPoint : int32_t(after.size());
    return integerLength + caret - int32_t(before.size());
}

// One digit at the caret, where the mask limit allows it:
//   1. in the decimals it is inserted as it is;
//   2. in the integer part, too, and with group separators on the text is
//      rebuilt (a "-" before a zero survives the rebuild), the caret
//      stepping over a separator the digit brought;
//   3. a leading zero that the mask's minimum does not ask for goes.
Cy_MENumLogic::Edit Cy_MENumLogic::InsertDigit(Edit edit, char digit)
{
    std::string& text = edit.text;
    int32_t& caret = edit.caret;
    caret = BehindSign(caret, text);
    int32_t point = FindSeparator(text);
    if (point < 0)
        point = int32_t(text.size());
    if (caret > point) {
        if (!LimitReached(text)) {
            text.insert(size_t(caret), 1, digit);
            ++caret;
        }
    } else if (!LimitReached(text)) {
        text.insert(size_t(caret), 1, digit);
        ++caret;
        if (!m_displayComma) {
            ++point;
        } else {
            std::string normal = Normalize(text, false);
            if (text.find('-') != std::string::npos && normal.size() <= 1)
                normal.insert(0, 1, '-');
            std::string rebuilt = Format(normal, true);
            // A separator added steps the caret over it; a sign dropped in
            // front (a "+", or the "-" of zero) moves it back with the text.
            // Only the integer part is compared: decimals padded to the
            // minimum behind the caret do not move it.
            const int32_t grown = IntegerLength(rebuilt) - IntegerLength(text);
            if (grown > 0)
                ++caret;
            else if (grown < 0)
                caret += grown;
            text = std::move(rebuilt);
            point = FindSeparator(text);
            if (point < 0)
                point = int32_t(text.size());
        }
    }
    if (point > m_minIntDigits && point > 1 && text.size() >= 2) {
        if (text[0] == '0' && IsGroupSeparator(text[1])) {
            text.erase(0, 2);
            caret -= 2;
        } else if (text[0] == '0' && text[1] != m_decSep) {
            if (m_minIntDigits == 0) {
                text.erase(0, 1);
                --caret;
            }
        } else if ((text[0] == '+' || text[0] == '-') && text.size() >= 3 && text[1] == '0' && text[2] == '0') {
            text.erase(1, 1);
            --caret;
        }
    }
    caret = ClampTo(caret, text);
    return edit;
}

// The digits pasted[from, to) at once, where typing them one at a time could
// only insert and regroup them: no mask limit applies, the number starts
// with a digit other than zero behind at most a "-" (so no leading zero can
// go and no sign can drop), the caret stands in the integer part behind that
// digit, and the text is as the engine formats it. Typing each digit then
// moves the caret by one and by one more for each group separator the text
// gains, so the run costs one rebuild instead of one a digit. False where
// the digits must go one at a time.
bool Cy_MENumLogic::InsertDigitRun(Edit& edit, const std::string& pasted, size_t from, size_t to)
{
    const std::string& text = edit.text;
    const size_t lead = !text.empty() && text[0] == '-' ? 1 : 0;
    if (to - from < 2 || LimitsDigits() || text.size() <= lead || text[lead] < '1' || text[lead] > '9')
        return false;
    if (edit.caret <= int32_t(lead) || edit.caret > IntegerLength(text))
        return false;
    const std::string run = pasted.substr(from, to - from);
    if (!m_displayComma) {
        edit.text.insert(size_t(edit.caret), run);
        edit.caret += int32_t(run.size());
        return true;
    }
    if (Format(Normalize(text, false), true) != text)
        return false;
    std::string inserted = text;
    inserted.insert(size_t(edit.caret), run);
    std::string rebuilt = Format(Normalize(inserted, false), true);
    const int32_t gained = IntegerLength(rebuilt) - IntegerLength(text);  // digits and separators
    edit.caret = ClampTo(edit.caret + gained, rebuilt);
    edit.text = std::move(rebuilt);
    return true;
}

// A pasted text, read up to its first decimal separator: digits one at a
// time, a leading sign at the very start, then the separator with the
// decimals behind it; everything else is skipped.
Cy_MENumLogic::Edit Cy_MENumLogic::InsertNumberText(Edit edit, const std::string& pasted)
{
    size_t runEnd = 0;
    for (size_t i = 0; i < pasted.size(); ++i) {
        const char ch = pasted[i];
        if (IsDigit(ch)) {
            if (i >= runEnd) {
                runEnd = i + 1;
                while (runEnd < pasted.size() && IsDigit(pasted[runEnd]))
                    ++runEnd;
            }
            if (InsertDigitRun(edit, pasted, i, runEnd)) {
                i = runEnd - 1;
                continue;
            }
            edit = InsertDigit(std::move(edit), ch);
        } else if ((ch == '+' || ch == '-') && i == 0 && edit.caret == 0) {
            const char lead = edit.text.empty() ? '0' : edit.text[0];
            if (IsDigit(lead) || lead == m_decSep) {
                edit.text.insert(0, 1, ch);
                ++edit.caret;
            }
        } else if (ch == m_decSep) {
            if (m_decPositions == 0)
                break;
            const int32_t existing = FindSeparator(edit.text);
            if (existing >= 0) {
                edit.caret = m_decPositions < 0 ? int32_t(edit.text.size()) : existing + m_decPositions + 1;
                edit.caret = ClampTo(edit.caret, edit.text);
                break;
            }
            std::string text = edit.text;
            text.insert(size_t(BehindSign(edit.caret, text)), 1, m_decSep);
            text = Clean(text);
            // The decimals behind the separator, their digits only, as the
            // integer part skips what is no digit.
            std::string decimals;
            for (size_t j = i + 1; j < pasted.size(); ++j) {
                if (IsDigit(pasted[j]))
                    decimals += pasted[j];
            }
            if ((m_limitMode == kLimitDecimal || m_limitMode == kLimitBoth) && m_decPositions > 0 &&
                int32_t(decimals.size()) > m_decPositions)
                decimals.resize(size_t(m_decPositions));
            text = Format(text + decimals, true);
            const int32_t point = FindSeparator(text);
            edit.text = text;
            edit.caret = point < 0 || m_decPositions < 0 ? int32_t(text.size()) : point + m_decPositions + 1;
            edit.caret = ClampTo(edit.caret, edit.text);
            break;
        }
    }
    return edit;
}

// Whether one more digit at the selection would pass the mask. Lengths count
// the group separators as displayed (the mask's "," are positions too); a
// sign in front does not count.
bool Cy_MENumLogic::LimitsDigits() const
{
    // Without a mask there is nothing to limit by.
    return m_decPositions >= 0 &&
           (m_limitMode == kLimitInteger || m_limitMode == kLimitDecimal || m_limitMode == kLimitBoth);
}

bool Cy_MENumLogic::LimitReached(const std::string& text) const
{
    if (!LimitsDigits())
        return false;
    int32_t length = int32_t(text.size());
    const int32_t point = FindSeparator(text);
    int32_t integer = point >= 0 ? point : 0;
    const int32_t decimals = point >= 0 ? length - point - 1 : 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        --length;
        if (point >= m_selEnd)
            --integer;
    }
    const int32_t n = m_intPositions;
    const int32_t m = m_decPositions;
    switch (m_limitMode) {
    case kLimitBoth:
        if (m == 0 || point < 0)
            return length >= n;
        if (n > 0 && m > 0)
            return point < m_selEnd ? decimals >= m : integer >= n;
        return false;
    case kLimitDecimal:
        return n > 0 && m > 0 && point >= 0 && point < m_selStart && decimals >= m;
    case kLimitInteger:
        if (m == 0 || point < 0)
            return length >= n;
        return n > 0 && m > 0 && point >= m_selEnd && integer >= n;
    default:
        return false;
    }
}

int32_t Cy_MENumLogic::IsLimitReached(const Cy_XString& text)
{
    return LimitReached(ToStd(text)) ? 1 : 0;
}

int32_t Cy_MENumLogic::IsFilled()
{
    if (m_decPositions < 0)
        return 0;
    const std::string text = ToStd(m_text);
    if (m_decPositions > 0) {
        const int32_t point = FindSeparator(text);
        return point >= 0 && int32_t(text.size()) - point - 1 >= m_decPositions ? 1 : 0;
    }
    return m_intPositions > 0 && int32_t(text.size()) >= m_intPositions ? 1 : 0;
}

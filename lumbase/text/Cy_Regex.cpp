// Regular expressions on engine strings, over PCRE.
#include "lumbase/text/Cy_Regex.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "text/Cy_Pcre_p.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The last compile error. Shared by all threads: each value is atomic on its
// own, so a reader may see values of different compilations mixed.
std::atomic<int> g_errorCode{0};
// Points at PCRE's own static text, so nothing here frees it and it stays readable after the
// compiled pattern is gone.
std::atomic<const char*> g_errorMessage{nullptr};
std::atomic<int> g_errorOffset{0};

// A compiled pattern with its group count, freed on scope exit.
class Compiled {
public:
    Compiled(const char* pattern, int flags)
    {
        // Cleared before the null test, so a null pattern leaves code 0 and no message although
        // Ok() is false.
        g_errorCode.store(0, std::memory_order_relaxed);
        g_errorMessage.store(nullptr, std::memory_order_relaxed);
        g_errorOffset.store(0, std::memory_order_relaxed);
        if (!pattern)
            return;
        int options = lum::CyPcreCompileOptions(pattern, flags);
        if (flags & CY_REGEX_NO_AUTO_CAPTURE)
            options |= PCRE_NO_AUTO_CAPTURE;
        int code = 0, offset = 0;
        const char* message = nullptr;
        // pcre_compile2 rather than pcre_compile, because only the former also hands back a
        // numeric error code.
        m_code = pcre_compile2(pattern, options, &code, &message, &offset, nullptr);
        if (!m_code) {
            g_errorCode.store(code, std::memory_order_relaxed);
            g_errorMessage.store(message, std::memory_order_relaxed);
            g_errorOffset.store(offset, std::memory_order_relaxed);
            return;
        }
        if (pcre_fullinfo(m_code, nullptr, PCRE_INFO_CAPTURECOUNT, &m_groups) != 0 || m_groups < 0)
            m_groups = 0;
        // PCRE wants three ints per pair: the first two thirds receive offsets, the last third is
        // its workspace. A pattern with 2 groups gets 9 ints, with offsets in 0 to 5.
        m_ovector.assign(static_cast<size_t>(3 * (m_groups + 1)), -1);
    }
    ~Compiled()
    {
        if (m_code)
            pcre_free(m_code);
    }
    // A copy would free m_code twice.
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    bool Ok() const { return m_code != nullptr; }
    int Groups() const { return m_groups; }

    // Prepares a run over text: false when the text cannot be searched.
    bool Begin(const char* text, int length)
    {
        m_text = text;
        m_length = length;
        // PCRE_NOTEMPTY makes PCRE pass over empty matches, so a* on "bab" finds just the "a".
        m_execOptions = PCRE_NEWLINE_ANY | PCRE_NOTEMPTY;
        // One check of the whole text serves every later Next. If it fails, PCRE's own check stays
        // on, pcre_exec returns an error and Next reports no match.
        if (lum::CyIsPcreSafeUtf8(text, length))
            m_execOptions |= PCRE_NO_UTF8_CHECK;
        return true;
    }

    // The next match at or after pos; false when there is none. The match
    // always ends behind pos.
    bool Next(int pos)
    {
        if (pos > m_length)
            return false;
        // In UTF-8 mode a search must not begin inside a character, and a caller's start offset
        // may point there.
        pos = lum::CyPcreCharStart(m_text, m_length, pos);
        std::fill(m_ovector.begin(), m_ovector.end(), -1);
        pcre_extra extra = lum::CyPcreLimits();
        m_pairs = pcre_exec(m_code, &extra, m_text, m_length, pos, m_execOptions, m_ovector.data(),
                            static_cast<int>(m_ovector.size()));
        if (m_pairs <= 0)
            return false;  // no match, bad UTF-8, a limit reached
        // A \K inside a lookbehind can put the reported start before pos. ReplaceAll appends
        // MatchStart() - pos bytes as a size_t, so a negative difference would become a huge
        // length.
        if (m_ovector[0] < pos)
            m_ovector[0] = pos;
        // An end strictly behind pos is what makes the loop in ReplaceAll advance and finish.
        return m_ovector[1] > pos && m_ovector[1] <= m_length;
    }

    int MatchStart() const { return m_ovector[0]; }
    int MatchEnd() const { return m_ovector[1]; }
    // Start and end of group n, or false when it took no part.
    bool Group(int n, int& from, int& to) const
    {
        // m_pairs is the highest group that matched plus one. For (a)|(b) on "a" it is 2, so group
        // 2 is refused here; on "b" it is 3, and group 1 is refused below by its -1 offsets.
        if (n < 0 || n > m_groups || n >= m_pairs)
            return false;
        from = m_ovector[2 * n];
        to = m_ovector[2 * n + 1];
        return from >= 0 && to >= from && to <= m_length;
    }

private:
    pcre* m_code = nullptr;
    int m_groups = 0;
    std::vector<int> m_ovector;
    // Borrowed from the caller of Begin, so the text must outlive the run unchanged.
    const char* m_text = nullptr;
    int m_length = 0;
    int m_execOptions = 0;
    int m_pairs = 0;
};

// Appends to out in one pass over tmpl. Inserted group text is not scanned again, so backslashes
// in it stay literal.
void ExpandTemplate(std::string& out, const char* tmpl, const Compiled& match, const char* text)
{
    auto group = [&](long n) {
        int from, to;
        if (n <= 0x7FFFFFFF && match.Group(static_cast<int>(n), from, to))
            out.append(text + from, static_cast<size_t>(to - from));
    };
    for (const char* p = tmpl; *p;) {
        if (*p != '\\') {
            out += *p++;
            continue;
        }
        const char next = p[1];
        if (!next)
            break;
        // Takes a single digit: \12 is group 1 followed by a literal 2, while \{12} is group 12.
        if (next >= '0' && next <= '9') {
            group(next - '0');
            p += 2;
        } else if (next == '{') {
            const char* q = p + 2;
            long n = 0;
            while (*q >= '0' && *q <= '9') {
                // A number already too large stops growing, but its digits are still consumed so
                // that the closing brace is found; group() then inserts nothing.
                if (n < 0x7FFFFFFF)
                    n = n * 10 + (*q - '0');
                ++q;
            }
            if (q > p + 2 && *q == '}') {
                group(n);
                p = q + 1;
            } else {
                // Skips just the two characters, so what follows is copied as plain text: \{5x
                // comes out unchanged.
                out += "\\{";
                p += 2;
            }
        } else if (next == '\\') {
            out += '\\';
            p += 2;
        } else {
            p += 2;
        }
    }
}

// Shared loop of both replace functions; replacement appends the new text for the current match to
// out. With \d+ replaced by # in "a1b22", out grows from "a" to "a#" (pos 2) and then "a#b#" (pos
// 5), and the tail is empty.
template <typename Replacement>
Cy_XString ReplaceAll(const Cy_XString& text, const char* pattern, int flags, int start, int maxCount,
                      Replacement&& replacement)
{
    Compiled re(pattern, flags);
    if (!re.Ok())
        return text;
    const char* s = text.GetString();
    const int length = text.GetLength();
    int pos = start < 0 ? 0 : start;
    if (pos > length || !re.Begin(s, length))
        return text;
    pos = lum::CyPcreCharStart(s, length, pos);

    std::string out(s, static_cast<size_t>(pos));  // text before start is kept
    int count = 0;
    while (re.Next(pos)) {
        out.append(s + pos, static_cast<size_t>(re.MatchStart() - pos));
        replacement(out, re, s);
        // Moved before the maxCount test, so that after a break the tail starts behind the last
        // replaced match.
        pos = re.MatchEnd();
        if (++count == maxCount && maxCount > 0)
            break;
    }
    if (count == 0)
        return text;
    out.append(s + pos, static_cast<size_t>(length - pos));
    return Cy_XString(out.data(), static_cast<int>(out.size()));
}

}  // namespace

Cy_XString CyRegexReplace(const Cy_XString& text, const char* pattern, const char* replacement, int flags, int start,
                          int maxCount)
{
    // A null replacement acts as an empty template and deletes the matches.
    const char* tmpl = replacement ? replacement : "";
    return ReplaceAll(text, pattern, flags, start, maxCount,
                      [tmpl](std::string& out, const Compiled& re, const char* s) { ExpandTemplate(out, tmpl, re, s); });
}

Cy_XString CyRegexReplace(const Cy_XString& text, const char* pattern, const Cy_XStringReplace& callback, int flags,
                          int start, int maxCount)
{
    return ReplaceAll(text, pattern, flags, start, maxCount,
                      [&callback](std::string& out, const Compiled& re, const char* s) {
                          const Cy_XString matched(s + re.MatchStart(), re.MatchEnd() - re.MatchStart());
                          const Cy_XString replaced = callback(matched);
                          // The callback's result goes in as it is, without template expansion.
                          out.append(replaced.GetString(), static_cast<size_t>(replaced.GetLength()));
                      });
}

int CyRegexMatch(const Cy_XString& text, const char* pattern, int flags, int start, int* matchLength,
                 Cy_IntArrayBase* groups)
{
    Compiled re(pattern, flags);
    if (!re.Ok())
        return -1;
    const char* s = text.GetString();
    const int length = text.GetLength();
    if (!re.Begin(s, length) || !re.Next(start < 0 ? 0 : start))
        return -1;
    if (matchLength)
        *matchLength = re.MatchEnd() - re.MatchStart();
    // A pattern without groups leaves the array untouched even when it matches.
    if (groups && re.Groups() > 0) {
        // For (a)|(b) on "xb" this appends 1, 2, -1, -1, 1, 2.
        for (int n = 0; n <= re.Groups(); ++n) {
            int from = -1, to = -1;
            // Group stores its raw offsets before it refuses them, hence the reset.
            if (!re.Group(n, from, to))
                from = to = -1;
            if (groups->Add(from) < 0 || groups->Add(to) < 0)
                return -1;
        }
    }
    return re.MatchStart();
}

int CyGetRegExpErrorCode()
{
    return g_errorCode.load(std::memory_order_relaxed);
}

const char* CyGetRegExpErrorMsg()
{
    return g_errorMessage.load(std::memory_order_relaxed);
}

int CyGetRegExpErrorOffset()
{
    return g_errorOffset.load(std::memory_order_relaxed);
}

// --- filter patterns -------------------------------------------------------------------

void* FindPatternCompile(const char* pattern, int caseSensitive)
{
    if (!pattern)
        return nullptr;
    const char* message = nullptr;
    int offset = 0;
    // Compile errors stay in locals, so filter patterns do not disturb the values behind
    // CyGetRegExpErrorCode.
    return pcre_compile(pattern, caseSensitive ? 0 : PCRE_CASELESS, &message, &offset, nullptr);
}

int IsMatchedPattern(const void* compiled, const char* text)
{
    if (!compiled || !text)
        return 0;
    pcre_extra extra = lum::CyPcreLimits();
    int ovector[3];
    const int rc = pcre_exec(static_cast<const pcre*>(compiled), &extra, text, static_cast<int>(std::strlen(text)), 0,
                             PCRE_NOTEMPTY, ovector, 3);
    // The vector holds the whole match only. When groups do not fit, pcre_exec returns 0 for a
    // successful match, so 0 counts as found; failures are negative.
    return rc >= 0 ? 1 : 0;
}

void FindPatternClose(void* compiled)
{
    if (compiled)
        pcre_free(compiled);
}

// The scanner's one engine under Parse and Parse2: pending text given away
// by mode before each construct, end tags matched against the open
// elements, the other constructs classified by what follows their "<" and
// ended by FindBeginTagPos. Searches for a ">" share one remembered answer,
// so that text of many unfinished tags is still read once.
#include "lumengine/xml/Cy_SAXIterator.h"

#include <climits>
#include <cstring>
#include <strings.h>

namespace lumrt {

namespace {

bool IsSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Every byte from 128 up counts, so a multi-byte UTF-8 name passes whole without being decoded.
bool IsNameByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == ':' || c >= 128;
}

bool StartsNoCase(const char* p, int length, const char* head)
{
    // The length is tested first, so the comparison never reads past the input.
    const int n = int(std::strlen(head));
    return length >= n && strncasecmp(p, head, size_t(n)) == 0;
}

bool Starts(const char* p, int length, const char* head)
{
    const int n = int(std::strlen(head));
    return length >= n && std::memcmp(p, head, size_t(n)) == 0;
}

// The offset of the first "-->" or "]]>" (marker) at or after p.
int FindMarker(const char* p, int length, const char* marker)
{
    for (int k = 0; k + 2 < length; ++k) {
        // The last two bytes are left out of the search, so a hit has both bytes that the test
        // below reads after it. A failed candidate is left by one byte only: in "--->" offset 0
        // fails and offset 1 matches.
        const void* hit = std::memchr(p + k, marker[0], size_t(length - k - 2));
        if (!hit)
            return -1;
        k = int(static_cast<const char*>(hit) - p);
        if (p[k + 1] == marker[1] && p[k + 2] == marker[2])
            return k;
    }
    return -1;
}

}  // namespace

// The next ">" at or after a position, remembered: positions only grow
// within one scan.
class Cy_SAXIterator::NextClose {
public:
    NextClose(const char* text, int end) : m_text(text), m_end(end) {}
    int From(int at)
    {
        // A search that found nothing also answers for every later position, so the rest of the
        // text is not read again.
        if (m_none && at >= m_noneFrom)
            return -1;
        // m_found was the first ">" at or after an earlier position; as long as it does not lie
        // behind at, nothing can come before it.
        if (m_found >= at)
            return m_found;
        const void* hit = at < m_end ? std::memchr(m_text + at, '>', size_t(m_end - at)) : nullptr;
        if (!hit) {
            m_none = true;
            m_noneFrom = at;
            return -1;
        }
        m_found = int(static_cast<const char*>(hit) - m_text);
        return m_found;
    }

private:
    const char* m_text;
    int m_end;
    int m_found = -1;
    bool m_none = false;
    int m_noneFrom = INT_MAX;
};

// Gives the length of the name that starts at p, a leading "!" or "?" included. The answer is 0
// when there is no name, and also when an ordinary name runs to the end of the input with no other
// byte after it.
int Cy_SAXIterator::GetTagName(const char* p, int length)
{
    if (!p || length <= 0)
        return 0;
    if (p[0] >= '0' && p[0] <= '9')
        return 0;
    // These two heads need fixed lengths: the walk below would take "!--note" as one name of 7
    // bytes, and would stop in "![CDATA[" right after the "!".
    if (Starts(p, length, "!--"))
        return 3;
    if (StartsNoCase(p, length, "![CDATA["))
        return 8;
    for (int k = 0; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(p[k]);
        if (IsNameByte(c) || (k == 0 && (c == '?' || c == '!')))
            continue;
        return k;
    }
    return 0;
}

// Expects p just past the name. Returns the offset of the closing mark and sets after to the
// offset behind it; on -1 after is left alone. kind is an output too: a start tag that ends in
// "/>" comes back as kEmptyTag.
int Cy_SAXIterator::FindBeginTagPos(const char* p, int length, int& kind, int& after)
{
    if (!p || length <= 0)
        return -1;
    // Only their own marker ends these two, so a "<", ">" or "/>" inside them is content.
    if (kind == kComment || kind == kCData) {
        const int at = FindMarker(p, length, kind == kComment ? "-->" : "]]>");
        if (at >= 0)
            after = at + 3;
        return at;
    }
    bool inSubset = false;
    bool subsetSeen = false;
    for (int k = 0; k < length; ++k) {
        const char c = p[k];
        // Comments are skipped before the subset test, so a "]" or ">" inside one ends neither the
        // subset nor the construct.
        if (c == '<' && Starts(p + k + 1, length - k - 1, "!--")) {
            const int close = FindMarker(p + k + 4, length - k - 4, "-->");
            if (close < 0)
                return -1;
            // For "<!--x-->" close is 1, so k grows by 7 to the comment's last byte and the loop's
            // own step moves past it.
            k += 4 + close + 2;
            continue;
        }
        // A document type's internal subset is passed over up to its "]":
        // the declarations inside end in ">" of their own.
        if (kind == kDocType && (inSubset || (c == '[' && !subsetSeen))) {
            if (!inSubset)
                inSubset = subsetSeen = true;
            else if (c == ']')
                inSubset = false;
            continue;
        }
        const bool closes = k + 1 < length && p[k + 1] == '>';
        if (c == '/' && closes) {
            if (kind == kStartTag)
                kind = kEmptyTag;
            after = k + 2;
            return k;
        }
        if (kind == kProcessing && c == '?' && closes) {
            after = k + 2;
            return k;
        }
        if (c == '>') {
            after = k + 1;
            return k;
        }
    }
    return -1;
}

int Cy_SAXIterator::CheckClosedTag(const char* p, int length)
{
    if (!p || length <= 0)
        return -1;
    const void* hit = std::memchr(p, '>', size_t(length));
    return hit ? int(static_cast<const char*>(hit) - p) : -1;
}

int Cy_SAXIterator::Parse(const char* text, int length)
{
    int incomplete = 0;
    return Scan(text, length, false, incomplete);
}

int Cy_SAXIterator::Parse2(const char* text, int length, int& incomplete)
{
    incomplete = 0;
    return Scan(text, length, true, incomplete);
}

// The text between consumed and at, by mode: delivered as leading white
// space (consumed moves past it), content and trailing white space;
// collected trimmed; or dropped.
void Cy_SAXIterator::GiveAwayPending(const char* text, int& consumed, int at, int mode)
{
    // In modes 1 and 2 consumed is not moved here; the callers set it once the construct's end is
    // known.
    if (at <= consumed)
        return;
    int from = consumed;
    int to = at;
    if (mode == 2)
        return;
    if (mode == 1) {
        while (from < to && IsSpace(text[from]))
            ++from;
        while (to > from && IsSpace(text[to - 1]))
            --to;
        m_collected.append(text + from, size_t(to - from));
        return;
    }
    // For " ab " the handler gets one space, then "ab", then one space. White space alone goes out
    // once: from reaches to, and both later calls are skipped.
    while (from < to && IsSpace(text[from]))
        ++from;
    if (from > consumed) {
        (void)m_handler->OnSpace(text + consumed, from - consumed);
        consumed = from;
    }
    while (to > from && IsSpace(text[to - 1]))
        --to;
    if (to > from)
        (void)m_handler->OnText(text + from, to - from);
    if (at > to)
        (void)m_handler->OnSpace(text + to, at - to);
}

// Returns the bytes consumed, -1 without a handler or on an end tag that does not match, and 0
// when the handler's -1 ends a scan that is not streaming. The open names, depth, mode and
// collected text are not reset here, so they carry over from one call to the next.
int Cy_SAXIterator::Scan(const char* text, int length, bool streaming, int& incomplete)
{
    if (!text || length <= 0)
        return 0;
    if (!m_handler)
        return -1;
    // A zero byte ends the input early, whatever length says.
    const void* nul = std::memchr(text, 0, size_t(length));
    const int end = nul ? int(static_cast<const char*>(nul) - text) : length;
    NextClose close(text, end);
    int i = 0;
    int consumed = 0;
    while (i < end) {
        const void* open = std::memchr(text + i, '<', size_t(end - i));
        if (!open)
            break;
        i = int(static_cast<const char*>(open) - text);
        // A tag that the input stops inside waits for more bytes.
        if (streaming && close.From(i) < 0) {
            // Returning before GiveAwayPending keeps the text ahead of this tag undelivered and
            // outside the returned count.
            incomplete = 1;
            return consumed;
        }
        const bool endTag = i + 1 < end && text[i + 1] == '/';
        const int nameAt = i + (endTag ? 2 : 1);
        const int n = GetTagName(text + nameAt, end - nameAt);
        if (n == 0) {
            ++i;  // no name: the "<" is text
            continue;
        }
        int result = 0;
        const bool done = endTag ? EndTag(text, i, consumed, n, streaming, close, result)
                                 : Construct(text, end, i, consumed, n, streaming, incomplete, result);
        if (done)
            return result;
    }
    // Of this tail only leading white space adds to the count: "<a/> xy" returns 5, though "xy" is
    // delivered as well.
    if (consumed < end)
        GiveAwayPending(text, consumed, end, 0);
    return consumed;
}

bool Cy_SAXIterator::EndTag(const char* text, int& i, int& consumed, int n, bool streaming, NextClose& close,
                            int& result)
{
    const int nameAt = i + 2;
    // The size test comes first, so the comparison of n bytes stays inside the stored name.
    if (m_names.empty() || m_names.back().size() < size_t(n) ||
        strncasecmp(m_names.back().data(), text + nameAt, size_t(n)) != 0) {
        result = -1;
        return true;
    }
    // Noted before the call below, which may move consumed. It holds when the end tag directly
    // follows the construct before it, as in "<a></a>"; a scan that is not streaming then reports
    // an empty text.
    const bool nothingPending = consumed == i;
    GiveAwayPending(text, consumed, i, Mode());
    if (nothingPending && !streaming)
        (void)m_handler->OnText(nullptr, 0);
    const std::string_view name = m_names.back();
    int stop = 0;
    int answer = 0;
    bool called = false;
    const int mode = Mode();
    if (mode == 0) {
        answer = m_handler->OnEndElement(name, stop);
        called = true;
    } else if (m_depth == m_modeDepth) {
        // Reached only at the end of the element that set the mode. If "<a>" set it at depth 1, a
        // nested "</b>" arrives at depth 2 and gets no call. The local mode still tells whether
        // collected text is due.
        m_mode = 0;
        if (mode == 1)
            (void)m_handler->OnText(m_collected.empty() ? nullptr : m_collected.data(), int(m_collected.size()));
        answer = m_handler->OnEndElement(name, stop);
        called = true;
        // Cleared only after the calls, since OnText is handed a pointer into this buffer.
        m_collected.clear();
    }
    if (called && answer == -1 && !streaming) {
        result = 0;
        return true;
    }
    // The pop waits until the handler has had name, which is a view of this entry.
    m_names.pop_back();
    m_depth = int(m_names.size());
    // In "</a >" the name ends at 3 and the ">" is at 4, so tagEnd is 5. Without any ">" the tag
    // ends right after its name.
    const int gt = close.From(nameAt + n);
    const int tagEnd = gt < 0 ? nameAt + n : gt + 1;
    if (Mode() == 1)
        m_collected.append(text + i, size_t(tagEnd - i));
    i = consumed = tagEnd;
    // The element is already popped and its tag counted, so a later scan can go on right behind
    // it.
    if (stop) {
        result = consumed;
        return true;
    }
    return false;
}

bool Cy_SAXIterator::Construct(const char* text, int end, int& i, int& consumed, int n, bool streaming,
                               int& incomplete, int& result)
{
    const int afterOpen = i + 1;
    int kind = kStartTag;
    const char* name = text + afterOpen;
    int nameLength = n;
    if (text[afterOpen] == '!') {
        if (Starts(name, end - afterOpen, "!--"))
            kind = kComment;
        else if (StartsNoCase(name, end - afterOpen, "!DOCTYPE"))
            kind = kDocType;
        else if (StartsNoCase(name, end - afterOpen, "![CDATA["))
            kind = kCData;
        else
            kind = kDeclaration;
        // Only the name handed on loses its "!" or "?"; n keeps the full length, which from is
        // computed with.
        ++name;
        --nameLength;
    } else if (text[afterOpen] == '?') {
        kind = kProcessing;
        ++name;
        --nameLength;
    }
    const int mode = Mode();
    GiveAwayPending(text, consumed, i, mode);
    const int from = afterOpen + n;
    // A copy, because FindBeginTagPos may turn it into kEmptyTag while the branches below still
    // need the kind found here.
    int ended = kind;
    int after = 0;
    const int marker = FindBeginTagPos(text + from, end - from, ended, after);
    // Possible even after Scan has seen a ">": "<!-- a > b" has one but no "-->".
    if (marker < 0) {
        if (streaming && kind == kStartTag)
            incomplete = 1;
        result = consumed;
        return true;
    }
    const int past = from + after;
    if (kind == kComment) {
        if (mode == 0)
            (void)m_handler->OnComment(text + from, marker);
    } else if (kind == kCData) {
        if (mode == 0)
            (void)m_handler->OnCData(text + from, marker);
        else if (mode == 1)
            m_collected.append(text + i, size_t(past - i));
    } else if (kind == kStartTag) {
        // The byte right after the name (normally a blank) is left out.
        const int attributesAt = from + 1;
        // In "<a b="c">" from is 2 and marker 6, so 5 bytes from offset 3 are the attributes. For
        // "<a>" the length comes out as -1, and the handler gets null and 0.
        const int attributesLength = from + marker - attributesAt;
        const char* attributes = attributesLength >= 1 ? text + attributesAt : nullptr;
        const int count = attributesLength >= 1 ? attributesLength : 0;
        const std::string_view tag(name, size_t(nameLength));
        if (mode == 1)
            m_collected.append(text + i, size_t(past - i));
        if (ended == kEmptyTag) {
            if (mode == 0 && m_handler->OnSingleElement(tag, attributes, count) == -1 && !streaming) {
                result = 0;
                return true;
            }
        } else {
            if (mode == 0) {
                const int answer = m_handler->OnBeginElement(tag, attributes, count);
                if (answer == -1 && !streaming) {
                    result = 0;
                    return true;
                }
                // The answer sets how the element's content is treated: 1 collects it, 2 drops it.
                // The depth is noted as it will be after the push below, so that EndTag can
                // recognise the matching end.
                m_mode = answer;
                if (answer == 1 || answer == 2)
                    m_modeDepth = m_depth + 1;
            }
            // Pushed in every mode, because nested end tags are matched and the depth is counted
            // while content is collected or dropped too. Empty elements are never pushed.
            m_names.emplace_back(tag);
            m_depth = int(m_names.size());
        }
    }
    // Document types, other declarations and processing instructions come straight here: they are
    // passed over without a call to the handler.
    i = consumed = past;
    return false;
}

}  // namespace lumrt

// Cy_SaxParser: see the header for the scanning rules in brief.
#include "lumbase/xml/Cy_SaxParser.h"

#include "lumbase/core/Cy_CString.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameByte(unsigned char c)
{
    return c >= 0x80 || c == '-' || c == '.' || c == '_' || c == ':' || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Case-blind compare of n bytes of text (bounded by length) with an ASCII word.
bool StartsWithNoCase(const char* text, int length, const char* word, int n)
{
    return length >= n && cy_strnicmp(text, word, n) == 0;
}

} // namespace

int Cy_SAXIterator::GetTagName(const char* p, int length)
{
    if (!p || length <= 0)
        return 0;
    if (p[0] >= '0' && p[0] <= '9')
        return 0;
    if (p[0] == '!') {
        if (length >= 3 && p[1] == '-' && p[2] == '-')
            return 3;
        if (length >= 2 && p[1] == '[' && StartsWithNoCase(p, length, "![CDATA[", 8))
            return 8;
    }
    for (int i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (IsBlank(static_cast<char>(c)) || c == '\\' || c == '>')
            return i;
        if (c == '/' && (i + 1 >= length || p[i + 1] == '>'))
            return i;
        if (IsNameByte(c))
            continue;
        if (i > 0)
            return i;
        if (c == '?' || c == '!')
            continue;
        return 0;
    }
    return 0;
}

int Cy_SAXIterator::CheckClosedTag(const char* text, int length)
{
    if (!text)
        return -1;
    for (int i = 0; i < length; ++i)
        if (text[i] == '>')
            return i;
    return -1;
}

int Cy_SAXIterator::FindBeginTagPos(const char* /*name*/, const char* text, int length, int& state, int& next)
{
    next = 0;
    if (!text || length <= 0)
        return -1;
    if (state == TAG_COMMENT || state == TAG_CDATA) {
        const char* close = state == TAG_COMMENT ? "-->" : "]]>";
        for (int i = 0; i + 3 <= length; ++i) {
            if (text[i] == close[0] && text[i + 1] == close[1] && text[i + 2] == close[2]) {
                next = i + 3;
                return i;
            }
        }
        return -1;
    }
    const bool quotes = state == TAG_ELEMENT || state == TAG_PI;
    bool sawBracket = false;
    char quote = 0;
    for (int i = 0; i < length; ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (quotes && (c == '"' || c == '\'')) {
            quote = c;
            continue;
        }
        if (c == '<' && i + 3 < length && text[i + 1] == '!' && text[i + 2] == '-' && text[i + 3] == '-') {
            int j = i + 4;
            while (j + 3 <= length && !(text[j] == '-' && text[j + 1] == '-' && text[j + 2] == '>'))
                ++j;
            if (j + 3 > length)
                return -1;
            i = j + 2;
            continue;
        }
        if (c == '/' && i + 1 < length && text[i + 1] == '>') {
            state = TAG_EMPTY;
            next = i + 2;
            return i;
        }
        if (state == TAG_PI) {
            if (c == '?' && i + 1 < length && text[i + 1] == '>') {
                next = i + 2;
                return i;
            }
            continue;
        }
        if (state == TAG_DOCTYPE) {
            if (c == ']')
                sawBracket = true;
            else if (c == '>' && sawBracket) {
                next = i + 1;
                return i - 1;
            }
            continue;
        }
        if (c == '>') {
            next = i + 1;
            return i;
        }
    }
    return -1;
}

void Cy_SAXIterator::Capture(const char* text, int length)
{
    if (length <= 0)
        return;
    Cy_XString part(text, length);
    part.Trim();
    m_strCaptured += part;
}

// Leading blanks, content, trailing blanks; empty parts are not reported.
void Cy_SAXIterator::ReportRun(const char* text, int length)
{
    if (length <= 0)
        return;
    int lead = cy_findskip(text, length);
    if (lead > 0)
        m_pHandler->OnSpace(text, lead);
    if (lead >= length)
        return;
    int trail = cy_findrskip(text + lead, length - lead);
    int content = length - lead - trail;
    if (content > 0)
        m_pHandler->OnText(text + lead, content);
    if (trail > 0)
        m_pHandler->OnSpace(text + length - trail, trail);
}

// Text between the last construct and the '<' now met. Returns how far the
// text start moves (the leading blanks, in normal mode).
int Cy_SAXIterator::HandlePending(const char* text, int length)
{
    if (length <= 0)
        return 0;
    if (m_nMode == MODE_SKIP)
        return 0;
    if (m_nMode == MODE_CAPTURE) {
        Capture(text, length);
        return 0;
    }
    ReportRun(text, length);
    return cy_findskip(text, length);
}

int Cy_SAXIterator::Parse(const char* text, int length)
{
    return Scan(text, length, nullptr);
}

int Cy_SAXIterator::Parse2(const char* text, int length, int& incomplete)
{
    incomplete = 0;
    return Scan(text, length, &incomplete);
}

int Cy_SAXIterator::Scan(const char* text, int length, int* incomplete)
{
    if (!m_pHandler)
        return -1;
    if (!text || length <= 0)
        return 0;
    const bool partial = incomplete != nullptr;
    int pos = 0;
    int textStart = 0;
    while (pos < length && text[pos]) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const int rest = length - pos;
        if (rest >= 2 && text[pos + 1] == '/') {
            // end tag
            if (partial && CheckClosedTag(text + pos, rest) < 0) {
                *incomplete = 1;
                return textStart;
            }
            const char* nameText = text + pos + 2;
            int nameLength = GetTagName(nameText, rest - 2);
            if (nameLength <= 0) {
                ++pos;
                continue;
            }
            if (m_nDepth <= 0)
                return -1;
            Cy_XString open = m_aOpen.GetAt(m_nDepth - 1);
            if (open.GetLength() < nameLength || cy_strnicmp(open.GetString(), nameText, nameLength) != 0)
                return -1;

            if (pos > textStart)
                HandlePending(text + textStart, pos - textStart);
            else
                m_pHandler->OnText(nullptr, 0);

            int stop = 0;
            int result = 0;
            bool called = false;
            if (m_nMode == MODE_SKIP) {
                if (m_nModeDepth == m_nDepth) {
                    m_nMode = MODE_NORMAL;
                    result = m_pHandler->OnEndElement(open, stop);
                    called = true;
                }
            } else if (m_nMode == MODE_CAPTURE) {
                if (m_nModeDepth == m_nDepth) {
                    m_nMode = MODE_NORMAL;
                    m_pHandler->OnText(m_strCaptured.GetString(), m_strCaptured.GetLength());
                    result = m_pHandler->OnEndElement(open, stop);
                    called = true;
                    m_strCaptured = Cy_XString();
                }
            } else {
                result = m_pHandler->OnEndElement(open, stop);
                called = true;
            }
            if (called && result == -1 && !partial)
                return 0;

            int nameEnd = pos + 2 + nameLength;
            int gt = CheckClosedTag(text + nameEnd, length - nameEnd);
            int tagEnd = gt >= 0 ? nameEnd + gt + 1 : nameEnd;
            if (m_nMode == MODE_CAPTURE)
                Capture(text + pos, tagEnd - pos);
            m_aOpen.RemoveAt(m_nDepth - 1);
            m_nDepth = m_aOpen.GetCount();

            pos = textStart = tagEnd;
            if (stop)
                return textStart;
            continue;
        }

        if (partial && CheckClosedTag(text + pos, rest) < 0) {
            *incomplete = 1;
            return textStart;
        }
        int nameLength = GetTagName(text + pos + 1, rest - 1);
        if (nameLength <= 0) {
            ++pos;
            continue;
        }
        int state = TAG_ELEMENT;
        const char* p = text + pos + 1;
        if (p[0] == '?')
            state = TAG_PI;
        else if (p[0] == '!') {
            if (nameLength == 3 && p[1] == '-' && p[2] == '-')
                state = TAG_COMMENT;
            else if (StartsWithNoCase(p, rest - 1, "!DOCTYPE", 8))
                state = TAG_DOCTYPE;
            else if (nameLength == 8 && p[1] == '[')
                state = TAG_CDATA;
            else
                state = TAG_DECL;
        }

        const int after = pos + 1 + nameLength;
        int next = 0;
        int end = FindBeginTagPos(p, text + after, length - after, state, next);
        // A construct that may still be completed by the next text leaves the
        // text before it unreported too: that text comes back with the next
        // call and must not be reported twice.
        if (end < 0 && partial) {
            *incomplete = 1;
            return textStart;
        }
        if (pos > textStart)
            textStart += HandlePending(text + textStart, pos - textStart);
        if (end < 0)
            return textStart;
        const int constructEnd = after + next;
        switch (state) {
        case TAG_COMMENT:
            if (m_nMode == MODE_NORMAL)
                m_pHandler->OnComment(text + after, end);
            break;
        case TAG_CDATA:
            if (m_nMode == MODE_NORMAL)
                m_pHandler->OnCData(text + after, end);
            else if (m_nMode == MODE_CAPTURE)
                Capture(text + pos, constructEnd - pos);
            break;
        case TAG_ELEMENT:
        case TAG_EMPTY: {
            Cy_XString name(p, nameLength);
            int attrLength = end - 1;
            const char* attrs = text + after + 1;
            if (end < 2) {
                attrs = nullptr;
                attrLength = 0;
            }
            if (state == TAG_EMPTY) {
                if (m_nMode == MODE_NORMAL) {
                    if (m_pHandler->OnSingleElement(name, attrs, attrLength) == -1 && !partial)
                        return 0;
                } else if (m_nMode == MODE_CAPTURE) {
                    Capture(text + pos, constructEnd - pos);
                }
            } else {
                if (m_nMode == MODE_NORMAL) {
                    int mode = m_pHandler->OnBeginElement(name, attrs, attrLength);
                    if (mode == -1 && !partial)
                        return 0;
                    if (mode == MODE_CAPTURE || mode == MODE_SKIP) {
                        m_nMode = mode;
                        m_nModeDepth = m_nDepth + 1;
                    }
                } else if (m_nMode == MODE_CAPTURE) {
                    Capture(text + pos, constructEnd - pos);
                }
                // Without the name the matching end tag could not be checked.
                if (m_aOpen.Add(name) < 0)
                    return -1;
                m_nDepth = m_aOpen.GetCount();
            }
            break;
        }
        default: // processing instruction, DOCTYPE, other declaration
            break;
        }
        pos = textStart = constructEnd;
    }
    if (pos > textStart) {
        if (partial && pos == length) {
            // The run may go on in the next chunk: reported now, it would be
            // reported again, whole, with that chunk.
            *incomplete = 1;
            return textStart;
        }
        ReportRun(text + textStart, pos - textStart);
        textStart += cy_findskip(text + textStart, pos - textStart);
    }
    return textStart;
}

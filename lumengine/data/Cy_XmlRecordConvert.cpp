// The three steps that rewrite an XML transaction response into record
// text, with the attribute scanner and the content decoder they share.
//
// Elements are told apart by a letter or two at fixed places of their
// names, as the servers' responses have always been read: "P" parameter,
// "D" dataset, "C" with "I" seventh the column list, then "I" fourth,
// "C" sixth and "u" fourth its constant, constant-column and column
// children, "R" rows and "C" cells.
#include "lumengine/data/Cy_XmlRecordConvert.h"

#include <cstring>

namespace lumrt {

namespace {

constexpr char16_t kRS = 0x1E;
constexpr char16_t kUS = 0x1F;

using Text = const char16_t*;

bool IsWhite(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

Text Find(Text p, Text end, char16_t c)
{
    while (p < end && *p != c)
        ++p;
    return p;
}

Text SkipWhite(Text p, Text end)
{
    while (p < end && IsWhite(*p))
        ++p;
    return p;
}

// The character at offset i of an element's name (after its "<"); 0 past
// the text.
char16_t NameAt(Text lt, Text end, int i)
{
    return lt + 1 + i < end ? lt[1 + i] : 0;
}

// An attribute's value between start and stop: the name followed at once by
// "=", then the text between the next two double quotes. False (missing)
// without the name or a closing quote.
bool FindAttr(Text start, Text stop, const char* name, Text& value, Text& valueEnd)
{
    const size_t n = std::strlen(name);
    for (Text p = start; p + n < stop; ++p) {
        bool match = p[n] == u'=';
        for (size_t i = 0; match && i < n; ++i)
            match = p[i] == char16_t(name[i]);
        if (!match)
            continue;
        Text open = Find(p + n + 1, stop, u'"');
        if (open == stop)
            return false;
        Text close = Find(open + 1, stop, u'"');
        if (close == stop)
            return false;
        value = open + 1;
        valueEnd = close;
        return true;
    }
    return false;
}

void PutAttr(Text start, Text stop, const char* name, Cy_SsvTextSink& out)
{
    Text value = nullptr, valueEnd = nullptr;
    if (FindAttr(start, stop, name, value, valueEnd))
        out.Put(value, int32_t(valueEnd - value));
}

// A character code from a reference: codes below 32 other than TAB, LF and
// CR are dropped, codes past the 16 bits become a surrogate pair.
void PutCode(uint32_t code, Cy_SsvTextSink& out)
{
    if (code < 32 && code != 9 && code != 10 && code != 13)
        return;
    if (code <= 0xFFFF) {
        out.Put(char16_t(code));
        return;
    }
    if (code > 0x10FFFF)
        return;
    code -= 0x10000;
    out.Put(char16_t(0xD800 + (code >> 10)));
    out.Put(char16_t(0xDC00 + (code & 0x3FF)));
}

// The number of a numeric reference ("#..." or "#x..."), read up to the
// first character that is no digit; past 0x10FFFF it stays there.
uint32_t ReferenceCode(Text p, Text end)
{
    uint32_t code = 0;
    bool hex = p < end && (*p == u'x' || *p == u'X');
    if (hex)
        ++p;
    for (; p < end; ++p) {
        uint32_t digit;
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0x10FFFF)
            code = 0x110000;
    }
    return code;
}

// Element content: trimmed, references replaced.
void PutContent(Text p, Text end, Cy_SsvTextSink& out)
{
    p = SkipWhite(p, end);
    while (end > p && IsWhite(end[-1]))
        --end;
    while (p < end) {
        Text amp = Find(p, end, u'&');
        out.Put(p, int32_t(amp - p));
        if (amp == end)
            return;
        Text ref = amp + 1;
        Text semi = Find(ref, end, u';');
        const char16_t a = ref < end ? ref[0] : 0, b = ref + 1 < end ? ref[1] : 0;
        if (a == u'l')
            out.Put(u'<');
        else if (a == u'g')
            out.Put(u'>');
        else if (a == u'a' && b == u'm')
            out.Put(u'&');
        else if (a == u'a' && b == u'p')
            out.Put(u'\'');
        else if (a == u'q')
            out.Put(u'"');
        else if (a == u'#') {
            const uint32_t code = ReferenceCode(ref + 1, semi);
            if (code <= 0x10FFFF)
                PutCode(code, out);
        }
        if (semi == end)
            return;
        p = semi + 1;
    }
}

// The parts of a start tag at lt whose name is nameLength long: what lies
// between the name and ">", whether "/" closes it, and the position after.
struct Tag {
    Text attrs = nullptr;
    Text gt = nullptr;
    bool selfClosed = false;
    bool ok = false;
};

Tag ReadTag(Text lt, Text end, int nameLength)
{
    Tag tag;
    Text p = lt + 1 + nameLength;
    if (p > end)
        return tag;
    p = SkipWhite(p, end);
    tag.attrs = p;
    tag.gt = Find(p, end, u'>');
    if (tag.gt == end)
        return tag;
    tag.selfClosed = tag.gt > lt && tag.gt[-1] == u'/';
    tag.ok = true;
    return tag;
}

// The content after a start tag up to the end tag that must follow, written
// decoded; the position after that end tag, or null when it is missing.
Text PutContentToEndTag(Text from, Text end, Cy_SsvTextSink& out)
{
    Text lt = Find(from, end, u'<');
    if (lt + 1 >= end || lt[1] != u'/')
        return nullptr;
    Text gt = Find(lt, end, u'>');
    if (gt == end)
        return nullptr;
    PutContent(from, lt, out);
    return gt + 1;
}

// An element without an id writes nothing; its content and end tag are
// passed over too, so that its end tag is not taken for the end of the
// list it stands in. Where no end tag follows, from stays.
Text SkipContent(Text from, Text end, bool selfClosed)
{
    if (selfClosed)
        return from;
    Text lt = Find(from, end, u'<');
    if (lt + 1 >= end || lt[1] != u'/')
        return from;
    Text gt = Find(lt, end, u'>');
    return gt == end ? from : gt + 1;
}

// Past the ">" of the element at lt; null when it has none.
Text PastTag(Text lt, Text end)
{
    Text gt = Find(lt, end, u'>');
    return gt == end ? nullptr : gt + 1;
}

// A child of the column list at lt: "V" for the "I" and constant-column
// kinds, "C" for a column; nothing for one without an id. The position
// after it, or null when it is malformed.
Text PutColumnInfoChild(Text lt, Text end, Cy_SsvTextSink& out)
{
    const bool info = NameAt(lt, end, 3) == u'I';
    const bool constant = !info && NameAt(lt, end, 5) == u'C';
    const bool column = !info && !constant && NameAt(lt, end, 3) == u'u';
    if (!info && !constant && !column)
        return nullptr;
    const Tag tag = ReadTag(lt, end, info ? 7 : constant ? 11 : 6);
    if (!tag.ok)
        return nullptr;
    Text after = tag.gt + 1;
    Text id = nullptr, idEnd = nullptr;
    if (!FindAttr(tag.attrs, tag.gt, "id", id, idEnd))
        return SkipContent(after, end, tag.selfClosed);
    out.Put(info || constant ? u'V' : u'C');
    out.Put(kUS);
    out.Put(id, int32_t(idEnd - id));
    out.Put(kUS);
    PutAttr(tag.attrs, tag.gt, "type", out);
    out.Put(kUS);
    if (info) {
        if (!tag.selfClosed && !(after = PutContentToEndTag(after, end, out)))
            return nullptr;
    } else if (constant) {
        PutAttr(tag.attrs, tag.gt, "value", out);
        after = SkipContent(after, end, tag.selfClosed);
    } else {
        PutAttr(tag.attrs, tag.gt, "size", out);
        out.Put(kUS);
        PutAttr(tag.attrs, tag.gt, "prop", out);
        out.Put(kUS);
        PutAttr(tag.attrs, tag.gt, "sumtext", out);
        if (!tag.selfClosed) {
            Text next = Find(after, end, u'<');
            if (!(after = next == end ? nullptr : PastTag(next, end)))
                return nullptr;
        }
    }
    out.Put(kRS);
    return after;
}

}  // namespace

int CyXmlParametersToRecords(const char16_t*& pos, const char16_t* end, Cy_SsvTextSink& out)
{
    if (!pos || pos >= end)
        return 0;
    out.PutAscii("PPX");
    out.Put(kRS);
    Text p = Find(pos, end, u'<');
    if (p == end) {
        pos = end;
        return -1;
    }
    // Up to the parameter list or the first dataset.
    for (;;) {
        p = Find(p, end, u'<');
        if (p == end) {
            pos = end;
            return 1;
        }
        const char16_t c = NameAt(p, end, 0);
        if (c == u'D') {
            pos = p;
            return 1;
        }
        Text gt = Find(p, end, u'>');
        if (gt == end) {
            pos = p;
            return 0;
        }
        p = gt + 1;
        if (c == u'P' && gt[-1] != u'/')
            break;
    }
    // The parameters, up to the list's end tag.
    for (;;) {
        p = Find(p, end, u'<');
        if (p == end) {
            pos = end;
            return 1;
        }
        const char16_t c = NameAt(p, end, 0);
        if (c == u'/') {
            Text after = PastTag(p, end);
            pos = after ? after : p;
            return after ? 1 : 0;
        }
        if (c != u'P') {
            pos = p;
            return 0;
        }
        const Tag tag = ReadTag(p, end, 9);
        if (!tag.ok) {
            pos = p;
            return 0;
        }
        Text id = nullptr, idEnd = nullptr;
        p = tag.gt + 1;
        if (!FindAttr(tag.attrs, tag.gt, "id", id, idEnd)) {
            p = SkipContent(p, end, tag.selfClosed);
            continue;
        }
        out.Put(u'P');
        out.Put(kUS);
        out.Put(id, int32_t(idEnd - id));
        out.Put(kUS);
        if (!tag.selfClosed) {
            Text after = PutContentToEndTag(p, end, out);
            if (!after) {
                pos = p;
                return 0;
            }
            p = after;
        }
        out.Put(kRS);
    }
}

int CyXmlDatasetHeadToRecords(const char16_t*& pos, const char16_t* end, Cy_SsvTextSink& out)
{
    if (!pos || pos >= end)
        return 0;
    Text p = Find(pos, end, u'<');
    if (p == end) {
        pos = end;
        return -1;
    }
    auto malformed = [&](Text at) {
        pos = at;
        return 0;
    };
    const Tag dataset = ReadTag(p, end, 7);
    Text id = nullptr, idEnd = nullptr;
    if (!dataset.ok || !FindAttr(dataset.attrs, dataset.gt, "id", id, idEnd))
        return malformed(p);
    out.Put(u'D');
    out.Put(kUS);
    out.Put(id, int32_t(idEnd - id));
    out.Put(kRS);

    p = Find(dataset.gt + 1, end, u'<');
    if (p == end) {
        pos = end;
        return -1;
    }
    if (NameAt(p, end, 0) != u'C' || NameAt(p, end, 6) != u'I')
        return malformed(p);
    Text listEnd = PastTag(p, end);
    if (!listEnd)
        return malformed(p);
    p = listEnd;
    for (;;) {
        p = Find(p, end, u'<');
        if (p == end) {
            pos = end;
            return 1;
        }
        const char16_t c = NameAt(p, end, 0);
        if (c == u'/') {
            Text after = PastTag(p, end);
            if (!after)
                return malformed(p);
            pos = after;
            return 1;
        }
        if (c != u'C')
            return malformed(p);
        Text after = PutColumnInfoChild(p, end, out);
        if (!after)
            return malformed(p);
        p = after;
    }
}

namespace {

// The row character from the type attribute's first letter; "n" without
// one.
char16_t RowCharacter(const Tag& tag)
{
    Text type = nullptr, typeEnd = nullptr;
    if (!FindAttr(tag.attrs, tag.gt, "type", type, typeEnd) || type == typeEnd)
        return u'n';
    switch (type[0]) {
    case u'd':
    case u'D':
        return u'd';
    case u'i':
    case u'I':
        return u'i';
    case u'o':
    case u'O':
        return u'o';
    case u'u':
    case u'U':
        return u'u';
    default:
        return u'n';
    }
}

enum RowResult { kRowDone, kRowTextEnded, kRowMalformed };

// One row element at lt and its cells, ending with RS; after is set past
// its end tag.
RowResult PutRow(Text lt, Text end, Cy_SsvTextSink& out, Text& after)
{
    const Tag row = ReadTag(lt, end, 3);
    if (!row.ok)
        return kRowTextEnded;
    out.Put(RowCharacter(row));
    Text p = row.gt + 1;
    if (row.selfClosed) {
        out.Put(kRS);
        after = p;
        return kRowDone;
    }
    for (;;) {
        p = Find(p, end, u'<');
        if (p == end)
            return kRowTextEnded;
        const char16_t c = NameAt(p, end, 0);
        if (c == u'/') {
            Text past = PastTag(p, end);
            if (!past)
                return kRowTextEnded;
            out.Put(kRS);
            after = past;
            return kRowDone;
        }
        if (c != u'C')
            return kRowMalformed;
        const Tag cell = ReadTag(p, end, 3);
        if (!cell.ok)
            return kRowTextEnded;
        Text id = nullptr, idEnd = nullptr;
        p = cell.gt + 1;
        if (!FindAttr(cell.attrs, cell.gt, "id", id, idEnd)) {
            p = SkipContent(p, end, cell.selfClosed);
            continue;
        }
        out.Put(kUS);
        out.Put(id, int32_t(idEnd - id));
        out.Put(kUS);
        if (!cell.selfClosed) {
            Text past = PutContentToEndTag(p, end, out);
            if (!past)
                return Find(p, end, u'<') == end ? kRowTextEnded : kRowMalformed;
            p = past;
        }
    }
}

}  // namespace

int CyXmlDatasetRowsToRecords(const char16_t*& pos, const char16_t*& resume, const char16_t* end,
                              Cy_SsvTextSink& out)
{
    if (!pos)
        return 0;
    Text p = Find(pos, end, u'<');
    if (p == end) {
        pos = end;
        return -1;
    }
    int32_t kept = out.GetLength();
    auto stop = [&](Text at, bool textEnded) {
        // What a row cut short by the text's end wrote goes: the caller
        // resumes before it with more text.
        if (textEnded)
            out.Truncate(kept);
        pos = at;
        return 0;
    };
    if (NameAt(p, end, 0) == u'R') {
        const bool list = NameAt(p, end, 3) == u's';
        if (list) {
            Text past = PastTag(p, end);
            if (!past)
                return stop(p, true);
            p = past;
            resume = p;
        }
        if (list || NameAt(p, end, 2) == u'w') {
            for (;;) {
                p = Find(p, end, u'<');
                if (p == end)
                    break;
                const char16_t c = NameAt(p, end, 0);
                if (c == u'/') {
                    Text past = PastTag(p, end);
                    if (!past)
                        return stop(p, true);
                    p = resume = past;
                    break;
                }
                if (c != u'R')
                    return stop(p, false);
                Text after = nullptr;
                const RowResult row = PutRow(p, end, out, after);
                if (row != kRowDone)
                    return stop(p, row == kRowTextEnded);
                p = resume = after;
                kept = out.GetLength();
            }
        }
    }
    if (SkipWhite(p, end) == end) {
        pos = end;
        return 0;
    }
    p = Find(p, end, u'<');
    if (p == end) {
        pos = end;
        return -1;
    }
    if (NameAt(p, end, 0) == u'/') {
        Text past = PastTag(p, end);
        if (past)
            p = past;
    }
    pos = resume = p;
    return 1;
}

}  // namespace lumrt

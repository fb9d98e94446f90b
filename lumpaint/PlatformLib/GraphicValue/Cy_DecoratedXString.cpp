// Cy_DecoratedXString: construction, the markup reader and writer, the
// decoration queries, sub-strings and position conversion. The editing
// operations are in Cy_DecoratedXStringEdit.cpp.
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "PlatformLib/GraphicValue/Cy_DecorateRuns_p.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorTexts.h"
#include "lummempool/CyMemPool.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

// Holds a text as plain bytes in m_text and its formatting in m_table, one linked list of start
// and end points per kind; a null table means no formatting. Reading markup first checks that the
// characters are acceptable, then strips the tags into events, lays one empty run per kind over
// the whole text and applies the events to it. Writing walks the text with one cursor per kind and
// puts each tag before the byte it stands at. Positions are byte offsets into m_text, and the
// methods ending in W convert character indexes to them first. Changes to a kind's runs load its
// list into a vector, edit that and store it back.
CY_IMPLEMENT_TYPE(Cy_DecoratedXString, Cy_Object, "DecoratedString")

const char* const Cy_DecoratedXString::TagNames[CY_DECORATE_TABLE::KindCount] = {"fs", "fc", "ff", "foc", "l",
                                                                                   "b",  "i",  "u",  "s",   "ds"};

// ---------------------------------------------------------------------------
// Point lists and tables

CY_DECORATE_NODE* Cy_DecoratePointList::InsertBefore(CY_DECORATE_NODE* node, const CY_DECORATE_POINT& point)
{
    // The node is built in a raw pool block, which is why Remove calls the destructor itself
    // before CyMemFree. When the allocation fails the list is unchanged and the result is null.
    void* block = CyMemAlloc(sizeof(CY_DECORATE_NODE));
    if (!block)
        return nullptr;
    auto* added = new (block) CY_DECORATE_NODE;
    added->point = point;
    added->next = node;
    // A null node means append: the new node follows the old tail and becomes the tail itself.
    added->prev = node ? node->prev : m_tail;
    if (added->prev)
        added->prev->next = added;
    else
        m_head = added;
    if (node)
        node->prev = added;
    else
        m_tail = added;
    ++m_count;
    return added;
}

CY_DECORATE_NODE* Cy_DecoratePointList::Remove(CY_DECORATE_NODE* node)
{
    // Read before the node is freed, and returned so that a caller can go on removing from there.
    // The node must belong to this list, since the head, tail and count of this list are adjusted.
    CY_DECORATE_NODE* next = node->next;
    if (node->prev)
        node->prev->next = next;
    else
        m_head = next;
    if (next)
        next->prev = node->prev;
    else
        m_tail = node->prev;
    --m_count;
    node->~CY_DECORATE_NODE();
    CyMemFree(node);
    return next;
}

void Cy_DecoratePointList::RemoveAll()
{
    while (m_head)
        Remove(m_head);
}

void Cy_DecoratePointList::CopyFrom(const Cy_DecoratePointList& other)
{
    // Copying a list onto itself would free the nodes before they are read.
    if (&other == this)
        return;
    RemoveAll();
    for (const CY_DECORATE_NODE* node = other.m_head; node; node = node->next)
        AddTail(node->point);
}

CY_DECORATE_TABLE* CY_DECORATE_TABLE::Create()
{
    // A table comes from the pool, so it must be released through Destroy and not with delete. The
    // result is null when the pool has no block.
    void* block = CyMemAlloc(sizeof(CY_DECORATE_TABLE));
    return block ? new (block) CY_DECORATE_TABLE : nullptr;
}

void CY_DECORATE_TABLE::Destroy(CY_DECORATE_TABLE* table)
{
    if (!table)
        return;
    table->~CY_DECORATE_TABLE();
    CyMemFree(table);
}

void CY_DECORATE_TABLE::Reset()
{
    RemoveAll();
    // A count of KindCount marks the table as set up, and RemoveAll puts it back to 0. The markup
    // writer checks this count and writes nothing for a table that was only cleared.
    count = KindCount;
    for (int kind = 0; kind < KindCount; ++kind)
        entries[kind].kind = kind;
}

void CY_DECORATE_TABLE::RemoveAll()
{
    for (CY_DECORATE_ENTRY& entry : entries)
        entry.points.RemoveAll();
    count = 0;
}

// ---------------------------------------------------------------------------
// Construction

Cy_DecoratedXString::Cy_DecoratedXString(const char* text, int length, int decorated)
{
    Set(text, length, decorated);
}

Cy_DecoratedXString::Cy_DecoratedXString(const Cy_XString& text, int decorated) : m_decorated(decorated)
{
    if (decorated) {
        Set(text.GetString(), text.GetLength(), decorated);
    } else {
        Empty();
        m_text = text;
    }
}

Cy_DecoratedXString::Cy_DecoratedXString(const Cy_DecoratedXString& other) : Cy_Object(other) { Set(other); }

Cy_DecoratedXString& Cy_DecoratedXString::operator=(const Cy_DecoratedXString& other)
{
    Set(other);
    return *this;
}

Cy_DecoratedXString::~Cy_DecoratedXString() { CY_DECORATE_TABLE::Destroy(m_table); }

const char* Cy_DecoratedXString::GetTypeName() const { return _TypeName(); }

void Cy_DecoratedXString::FromObject(const Cy_Object* object)
{
    if (object && object != this && object->IsInstanceOf(_TypeName()))
        Set(*static_cast<const Cy_DecoratedXString*>(object));
}

int Cy_DecoratedXString::Set(const char* text, int length, int decorated)
{
    m_decorated = decorated;
    if (decorated) {
        // A null text is read as an empty one. The length argument matters for plain text only;
        // markup is handed over whole.
        ParseDXStr(Cy_XString(text ? text : "", -1), this, decorated);
    } else {
        Empty();
        m_text.Set(text, length);
    }
    return 1;
}

void Cy_DecoratedXString::Set(const Cy_DecoratedXString& other)
{
    if (&other == this)
        return;
    m_text = other.m_text;
    m_decorated = other.m_decorated;
    // A source without a table must leave none here either, or the old runs would stay on the new
    // text.
    if (!other.m_table) {
        CY_DECORATE_TABLE::Destroy(m_table);
        m_table = nullptr;
        return;
    }
    if (!m_table)
        m_table = CY_DECORATE_TABLE::Create();
    if (!m_table)
        return;
    // Each list is copied node by node into this object's own table, so the two strings can be
    // edited apart. If no table could be created above, the text has been taken without its runs.
    m_table->count = other.m_table->count;
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        m_table->entries[kind].kind = other.m_table->entries[kind].kind;
        m_table->entries[kind].points.CopyFrom(other.m_table->entries[kind].points);
    }
}

void Cy_DecoratedXString::Empty()
{
    // The table is emptied but stays allocated for reuse, and m_decorated keeps its value.
    m_text.Release();
    if (m_table)
        m_table->RemoveAll();
}

// ---------------------------------------------------------------------------
// Reading markup

namespace {

// One tag found in the markup. Its position counts bytes of the text already stripped of tags and
// escapes, so it can be used as a run boundary directly.
struct TagEvent {
    int kind;
    int open;  // 1 opening tag, 0 closing tag
    int position;
    Cy_Variant value;
};

// The kind whose tag name followed by a blank begins at p, or -1.
int OpeningKind(const char* p, const char* end)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        const char* name = Cy_DecoratedXString::TagNames[kind];
        const size_t length = std::strlen(name);
        // The strict length test makes the byte after the name readable, and the blank required
        // there keeps a short name from matching the front of a longer word.
        if (size_t(end - p) > length && std::memcmp(p, name, length) == 0 && p[length] == ' ')
            return kind;
    }
    return -1;
}

int ClosingKind(const char* name, const char* end)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        const char* tag = Cy_DecoratedXString::TagNames[kind];
        const size_t length = std::strlen(tag);
        // The whole name must match, because the caller has already cut it at the first blank or
        // at the closing bracket.
        if (size_t(end - name) == length && std::memcmp(name, tag, length) == 0)
            return kind;
    }
    return -1;
}

// One pass over the markup: the text, and the tags with the text position
// each stands at.
//   - "\n" and "\N" give CR LF, "\t" and "\T" a TAB, a backslash before any
//     other byte gives that byte; a backslash as the last byte stays itself;
//   - "<" + tag name + blank opens a tag and "</" closes one, each running
//     to the first ">"; a "<" with no ">" after it is text, and so is any
//     other "<";
//   - an opening tag's value is the text between the first single quote
//     after its name and the next one (even past the ">"); without a pair of
//     quotes it is the empty text.
void ScanMarkup(const Cy_XString& markup, Cy_XString& text, std::vector<TagEvent>* events)
{
    const char* p = markup.GetString();
    const char* const end = p + markup.GetLength();
    std::vector<char> out;
    out.reserve(size_t(markup.GetLength()));
    while (p < end) {
        const char c = *p;
        if (c == '\\') {
            if (p + 1 == end) {
                out.push_back(c);
                ++p;
                continue;
            }
            const char next = p[1];
            if (next == 'n' || next == 'N') {
                out.push_back('\r');
                out.push_back('\n');
            } else if (next == 't' || next == 'T') {
                out.push_back('\t');
            } else {
                // An escaped bracket or backslash lands here and becomes plain text without being
                // looked at as a tag; this undoes the escapes ParseDXStrString writes.
                out.push_back(next);
            }
            p += 2;
            continue;
        }
        if (c == '<') {
            const void* found = std::memchr(p, '>', size_t(end - p));
            const char* close = static_cast<const char*>(found);
            if (close && p + 1 < end && p[1] == '/') {
                const char* name = p + 2;
                const char* nameEnd = name;
                while (nameEnd < close && *nameEnd != ' ')
                    ++nameEnd;
                const int kind = ClosingKind(name, nameEnd);
                // A closing tag with an unknown name gives no event, yet it is still dropped from
                // the text. An unknown opening tag, in contrast, stays in the text.
                if (events && kind >= 0)
                    events->push_back({kind, 0, int(out.size()), Cy_Variant()});
                p = close + 1;
                continue;
            }
            const int kind = close ? OpeningKind(p + 1, end) : -1;
            if (kind >= 0) {
                if (events) {
                    const char* afterName = p + 1 + std::strlen(Cy_DecoratedXString::TagNames[kind]);
                    const auto* quote = static_cast<const char*>(std::memchr(afterName, '\'', size_t(end - afterName)));
                    const char* quoteEnd =
                        quote ? static_cast<const char*>(std::memchr(quote + 1, '\'', size_t(end - quote - 1))) : nullptr;
                    Cy_XString valueText;
                    if (quoteEnd)
                        valueText.Set(quote + 1, int(quoteEnd - quote - 1));
                    Cy_Variant value;
                    if (kind == Cy_DecoratedXString::KindColor || kind == Cy_DecoratedXString::KindOutlineColor) {
                        // The style area reads colour names (see Cy_ColorTexts.h).
                        const Cy_ColorTexts* texts = Cy_ColorTexts::Find();
                        // Colours are kept as ARGB integers, all other kinds as text. With no
                        // reader registered the value is -1, which is 0xFFFFFFFF: opaque white.
                        value = texts ? texts->ReadColorARGB(valueText) : int32_t(-1);
                    } else {
                        value = valueText;
                    }
                    events->push_back({kind, 1, int(out.size()), value});
                }
                p = close + 1;
                continue;
            }
        }
        out.push_back(c);
        ++p;
    }
    text.Set(out.data(), int(out.size()));
}

// Whether the markup is character data that an XML parser accepts. Engine
// text writes a surrogate pair as two 3-byte sequences; the parser is given
// standard UTF-8, so only text that is broken in either form fails.
bool PassesXmlGate(const Cy_XString& markup)
{
    // Escaping first means the tags need not be well-formed XML; what the parser judges is the
    // characters themselves.
    const Cy_XString escaped = CyEncodeXml(markup);
    std::vector<char> wrapped;
    // 14 is the 6 bytes of the opening root tag, the 7 of the closing one and the final zero byte.
    wrapped.reserve(size_t(escaped.GetLength()) + 14);
    const char* open = "<root>";
    const char* close = "</root>";
    wrapped.insert(wrapped.end(), open, open + 6);
    wrapped.insert(wrapped.end(), escaped.GetString(), escaped.GetString() + escaped.GetLength());
    wrapped.insert(wrapped.end(), close, close + 7);
    wrapped.push_back('\0');
    // Converted in place: a surrogate pair shrinks from 6 bytes to 4, so the output does not
    // overtake the input. The zero byte is left out of the length passed.
    const int length = CyXCharsToUtf8(wrapped.data(), wrapped.data(), int(wrapped.size()) - 1);
    Cy_XmlDoc document;
    return document.LoadXML(wrapped.data(), length) != 0;
}

}  // namespace

int Cy_DecoratedXString::ParseDXStr(const Cy_XString& markup, Cy_DecoratedXString* target, int withDecoration)
{
    // The markup may be this string's own text.
    const Cy_XString source = markup;
    m_text.Release();
    // Markup that fails the check is kept unparsed as plain text, without formatting, and the
    // result is still 1.
    if (!PassesXmlGate(source)) {
        m_decorated = 0;
        if (m_table)
            m_table->RemoveAll();
        m_text = source;
        return 1;
    }
    std::vector<TagEvent> events;
    // Without decoration no events are collected, but tags and escapes are still removed from the
    // text.
    ScanMarkup(source, m_text, withDecoration ? &events : nullptr);
    if (!withDecoration || target != this) {
        if (m_table)
            m_table->RemoveAll();
        return 1;
    }
    // The base run has to exist before any tag is applied, because setting a range on a kind
    // without points does nothing.
    target->SetDecorate(0, target->m_text.GetLength());

    // One slot per kind means that tags of one kind do not nest. Openings at 0 with value 10 and
    // at 3 with value 20, then a closing at 5, format only [3, 5) with 20. A closing without an
    // opening is ignored, and an opening that is not closed has no effect.
    struct Slot {
        bool open = false;
        int start = 0;
        Cy_Variant value;
    } slots[CY_DECORATE_TABLE::KindCount];
    for (TagEvent& event : events) {
        Slot& slot = slots[event.kind];
        if (event.open) {
            slot.open = true;
            slot.start = event.position;
            slot.value = event.value;
        } else if (slot.open) {
            // Runs are applied in the order of their closing tags. A tag pair with no text between
            // them has length 0 and so leaves a pending value at that place.
            target->SetDecorate(event.kind, slot.start, event.position - slot.start, slot.value);
            slot.open = false;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Writing markup

Cy_XString Cy_DecoratedXString::ToString(int markup) const
{
    Cy_XString out;
    // The status is dropped, so asking for markup from a string without a table gives an empty
    // text.
    ParseDXStr(this, out, markup);
    return out;
}

int Cy_DecoratedXString::ParseDXStr(const Cy_DecoratedXString* source, Cy_XString& out, int markup) const
{
    if (!source)
        return 0;
    if (!markup) {
        out = source->m_text;
        return 1;
    }
    // Result 0 with out untouched when there is no table; a table that was cleared gives an empty
    // out and result 1.
    if (!source->m_table)
        return 0;
    out.Release();
    if (source->m_table->count != CY_DECORATE_TABLE::KindCount)
        return 1;
    // One cursor per kind that moves forward only, so each list is walked once for the whole text.
    // A null end means up to the end of the list.
    const CY_DECORATE_NODE* positions[CY_DECORATE_TABLE::KindCount];
    const CY_DECORATE_NODE* ends[CY_DECORATE_TABLE::KindCount];
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        positions[kind] = source->m_table->entries[kind].points.GetHead();
        ends[kind] = nullptr;
    }
    const int length = source->m_text.GetLength();
    for (int position = 0; position < length;) {
        ParseDXStrDec(positions, ends, position, out);
        ParseDXStrString(source, position, out);
    }
    // Points at the very end of the text, such as the closing of a run that covers all of it, have
    // no byte after them and are written here.
    ParseDXStrDec(positions, ends, length, out);
    return 1;
}

void Cy_DecoratedXString::ParseDXStrString(const Cy_DecoratedXString* source, int& position, Cy_XString& out) const
{
    const Cy_XString& text = source->m_text;
    const char c = text.GetAt(position);
    // Moves the caller's position past the byte, and past a second one for CR LF. Other bytes are
    // copied singly, and the parts of a multi-byte character fall to the default case, since none
    // of them equals an ASCII value tested here.
    ++position;
    switch (c) {
    case '\t':
        out.Append("\\t", 2);
        break;
    case '\r':
        // CR LF is one "\n"; a lone CR has no written form.
        if (text.GetAt(position) == '\n') {
            out.Append("\\n", 2);
            ++position;
        }
        break;
    case '<':
        out.Append("\\<", 2);
        break;
    case '>':
        out.Append("\\>", 2);
        break;
    case '\\':
        out.Append("\\\\", 2);
        break;
    default:
        out.Append(&c, 1);
        break;
    }
}

void Cy_DecoratedXString::ParseDXStrDec(void* listPositions, void* listEnds, int position, Cy_XString& out) const
{
    auto** positions = static_cast<const CY_DECORATE_NODE**>(listPositions);
    auto* const* ends = static_cast<const CY_DECORATE_NODE* const*>(listEnds);
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        // A reference into the caller's array, so the cursor keeps its progress between calls and
        // no tag is written twice.
        const CY_DECORATE_NODE*& node = positions[kind];
        for (; node != ends[kind] && node->point.position <= position; node = node->next) {
            // Points left behind by a position the walk stepped over (the LF
            // of a CR LF pair) are written with the next one.
            const CY_DECORATE_POINT& point = node->point;
            // An EMPTY value means no formatting. The base run has such values, so text that was
            // never formatted gets no tags.
            if (point.value.IsEmpty())
                continue;
            out += "<";
            if (!point.start)
                out += "/";
            out += TagNames[kind];
            if (point.start) {
                out += " v='";
                if (kind == KindColor || kind == KindOutlineColor) {
                    const uint32_t argb = point.value.ToUInt32();
                    // Swaps red and blue, as GetRGBColorValue expects red in the low byte:
                    // 0xFF112233 becomes 0x332211 and is written as #112233ff.
                    const uint32_t colorref = ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
                    out += GetRGBColorValue(colorref);
                } else {
                    out += point.value.ToString();
                }
                out += "'";
            }
            out += ">";
        }
    }
}

Cy_XString Cy_DecoratedXString::ConvertReturnString(const Cy_XString& text)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    // The first pass only looks for a CR or LF standing alone; a text whose line ends are already
    // CR LF is returned without building a new one.
    bool change = false;
    for (int i = 0; i < length && !change; ++i) {
        if (p[i] == '\r' && (i + 1 >= length || p[i + 1] != '\n'))
            change = true;
        else if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r'))
            change = true;
    }
    if (!change)
        return text;
    std::vector<char> out;
    out.reserve(size_t(length) + 16);
    for (int i = 0; i < length; ++i) {
        if (p[i] == '\r') {
            out.push_back('\r');
            out.push_back('\n');
            // Skips the LF of a pair, which would otherwise count as a second line end. A lone LF,
            // a lone CR and a CR LF thus each give one CR LF.
            if (i + 1 < length && p[i + 1] == '\n')
                ++i;
        } else if (p[i] == '\n') {
            out.push_back('\r');
            out.push_back('\n');
        } else {
            out.push_back(p[i]);
        }
    }
    return Cy_XString(out.data(), int(out.size()));
}

// ---------------------------------------------------------------------------
// Queries

Cy_Variant Cy_DecoratedXString::DecorateGetValue(int kind, int position) const
{
    if (!HasRuns() || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return Cy_Variant();
    // Follows the rule of cy_decorate::ValueAt straight on the list, without copying it to a
    // vector: the boundary between two runs reads as the left one, and a position past the last
    // point gives EMPTY.
    for (const CY_DECORATE_NODE* node = m_table->entries[kind].points.GetHead(); node; node = node->next) {
        if (node->point.position >= position)
            return node->point.value;
    }
    return Cy_Variant();
}

void Cy_DecoratedXString::DecorateGetValue(int position, Cy_VariantArray& values) const
{
    // Taken before the loop because Add changes the count. An empty array receives one value per
    // kind; an array that already has entries is overwritten up to its size and does not grow.
    const int count = values.GetCount();
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        const Cy_Variant value = DecorateGetValue(kind, position);
        if (count == 0) {
            if (values.Add(value) < 0)
                return;
        } else if (kind < count) {
            values.SetAt(kind, value);
        }
    }
}

void Cy_DecoratedXString::DecorateGetValueW(int index, Cy_VariantArray& values) const
{
    // The empty text passed here makes the conversion use this string's own text.
    DecorateGetValue(GetXPosFromWPos(index, Cy_XString()), values);
}

void Cy_DecoratedXString::GetDecorate(int from, int end, void** table) const
{
    if (!m_decorated || !table)
        return;
    // The caller may pass in a table to be refilled or a null one to have it created. A created
    // table belongs to the caller, who has to release it with Destroy or hand it on as NewSub
    // does.
    auto* target = static_cast<CY_DECORATE_TABLE*>(*table);
    if (!target) {
        target = CY_DECORATE_TABLE::Create();
        if (!target)
            return;
        *table = target;
    }
    // Cleared before the runs are checked, so a reused table does not keep runs from an earlier
    // call.
    target->RemoveAll();
    if (!HasRuns())
        return;
    from = std::max(from, 0);
    end = std::min(end, m_text.GetLength());
    target->Reset();
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind)
        GetDecorate(kind, from, end, &target->entries[kind]);
}

void Cy_DecoratedXString::GetDecorate(int kind, int from, int end, void* entry) const
{
    auto* target = static_cast<CY_DECORATE_ENTRY*>(entry);
    if (!target)
        return;
    target->points.RemoveAll();
    if (!HasRuns() || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return;
    target->kind = kind;
    cy_decorate::Points points;
    cy_decorate::Load(m_table->entries[kind].points, points);
    // A range with its end before its start is treated as empty and yields one pending run with
    // the value found at from.
    cy_decorate::Store(target->points, cy_decorate::Extract(points, from, std::max(end, from)));
}

// ---------------------------------------------------------------------------
// Sub-strings

Cy_DecoratedXStringPtr Cy_DecoratedXString::NewSub(int from, int end, int withDecoration) const
{
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (!sub)
        return sub;
    // Expects byte offsets already clamped to the text, as the callers here pass them.
    sub->m_text = m_text.Mid(from, end - from);
    if (withDecoration && HasRuns()) {
        sub->m_decorated = withDecoration;
        void* table = nullptr;
        GetDecorate(from, end, &table);
        // Ownership of the new table passes to the sub-string, whose destructor releases it.
        sub->m_table = static_cast<CY_DECORATE_TABLE*>(table);
    }
    return sub;
}

Cy_DecoratedXStringPtr Cy_DecoratedXString::Mid(int start, int count, int withDecoration) const
{
    const int length = m_text.GetLength();
    const int from = std::clamp(start, 0, length);
    // Comparing count with what is left avoids the sum from + count overflowing. For length 10,
    // start 4 and a huge count, the end is 10; a negative count also runs to the end.
    const int end = (count < 0 || count > length - from) ? length : from + count;
    if (withDecoration && HasRuns())
        return NewSub(from, end, withDecoration);
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (sub)
        sub->m_text = m_text.Mid(start, count);
    return sub;
}

Cy_DecoratedXStringPtr Cy_DecoratedXString::Left(int count, int withDecoration) const
{
    if (withDecoration && HasRuns()) {
        // With formatting, nothing to take gives a null pointer, not an empty string, so callers
        // have to test the result.
        if (m_text.IsEmpty() || count <= 0)
            return Cy_DecoratedXStringPtr();
        // The whole text is answered with this very object instead of a copy; a change made
        // through the result therefore changes the source.
        if (count >= m_text.GetLength())
            return Cy_DecoratedXStringPtr(const_cast<Cy_DecoratedXString*>(this));
        return NewSub(0, count, withDecoration);
    }
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (sub)
        sub->m_text = m_text.Left(count);
    return sub;
}

Cy_DecoratedXStringPtr Cy_DecoratedXString::LeftW(int count, int withDecoration) const
{
    if (withDecoration && HasRuns()) {
        // Turns the character count into a byte offset. An offset outside the text means every
        // character was asked for, and the object itself is returned.
        const int position = CyGetXCharPos(m_text.GetString(), m_text.GetLength(), count);
        if (position >= 0 && position < m_text.GetLength())
            return Left(position, withDecoration);
        return Cy_DecoratedXStringPtr(const_cast<Cy_DecoratedXString*>(this));
    }
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (sub)
        sub->m_text = m_text.LeftW(count);
    return sub;
}

Cy_DecoratedXStringPtr Cy_DecoratedXString::RightW(int count, int withDecoration) const
{
    if (withDecoration && HasRuns()) {
        if (m_text.IsEmpty() || count <= 0)
            return Cy_DecoratedXStringPtr();
        const int characters = CyGetWCharCount(m_text.GetString(), m_text.GetLength());
        if (count >= characters)
            return Cy_DecoratedXStringPtr(const_cast<Cy_DecoratedXString*>(this));
        // The first character wanted, counted from the front: with 10 characters and a count of 3
        // it is index 7, and Mid takes everything from its byte offset on.
        const int position = CyGetXCharPos(m_text.GetString(), m_text.GetLength(), characters - count);
        return Mid(position, -1, withDecoration);
    }
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (sub)
        sub->m_text = m_text.RightW(count);
    return sub;
}

Cy_DecoratedXStringPtr Cy_DecoratedXString::MidW(int start, int count, int withDecoration) const
{
    if (withDecoration && HasRuns()) {
        if (m_text.IsEmpty() || count == 0)
            return Cy_DecoratedXStringPtr();
        start = std::max(start, 0);
        const int characters = CyGetWCharCount(m_text.GetString(), m_text.GetLength());
        if (start >= characters)
            return Cy_DecoratedXStringPtr();
        // A negative count means the rest of the text. start is below characters here, so the
        // subtraction stays positive.
        if (count < 0 || count > characters - start)
            count = characters - start;
        if (start == 0 && count == characters)
            return Cy_DecoratedXStringPtr(const_cast<Cy_DecoratedXString*>(this));
        const int from = CyGetXCharPos(m_text.GetString(), m_text.GetLength(), start);
        const int endIndex = start + count;
        // An end at or past the last character uses the byte length directly and needs no
        // character lookup.
        const int end = endIndex >= characters ? m_text.GetLength()
                                               : CyGetXCharPos(m_text.GetString(), m_text.GetLength(), endIndex);
        return Mid(from, end - from, withDecoration);
    }
    Cy_DecoratedXStringPtr sub(new Cy_DecoratedXString);
    if (sub)
        sub->m_text = m_text.MidW(start, count);
    return sub;
}

// ---------------------------------------------------------------------------
// Positions

int Cy_DecoratedXString::GetFixIndex(int position) { return GetFixXPos(position, m_text); }

int Cy_DecoratedXString::GetFixXPos(int position, const Cy_XString& text) const
{
    // Moves a byte position back to the start of the character it falls in; an empty text has no
    // position and gives -1.
    const int length = text.GetLength();
    if (length == 0)
        return -1;
    if (position <= 0)
        return 0;
    if (position >= length)
        return length;
    const char* p = text.GetString();
    // Between CR and LF the position moves back before the CR, so that a line end is not split.
    if (p[position] == '\n')
        return position - 1;
    if (p[position - 1] == '\r')
        return position;
    // A character's size is read from its first byte, so the walk must begin at a known character
    // start. The start of the line serves for that and keeps the walk short.
    int line = position;
    while (line > 0 && p[line - 1] != '\n')
        --line;
    int at = line;
    for (;;) {
        // Steps whole characters until the next one would pass position. With a 3-byte character
        // at 0, position 2 gives next = 3 and the answer 0.
        const int next = at + CyGetWCharRequireSize(p[at]);
        if (next > position)
            return at;
        at = next;
    }
}

int Cy_DecoratedXString::GetXPosFromWPos(int index, Cy_XString text) const
{
    // Tested before the length, so index 0 is 0 even in an empty text, where a higher index gives
    // -1.
    if (index <= 0)
        return 0;
    if (text.IsEmpty())
        text = m_text;
    const int length = text.GetLength();
    if (length == 0)
        return -1;
    const char* p = text.GetString();
    int position = 0;
    // Adds up character sizes: for a 1-byte, a 3-byte and a 1-byte character, index 2 is byte 4.
    // An index past the end stops at the length.
    for (int i = 0; i < index && position < length; ++i)
        position += CyGetWCharRequireSize(p[position]);
    // A character cut off at the end of the text can claim more bytes than there are, so the sum
    // is capped.
    return std::min(position, length);
}

int Cy_DecoratedXString::GetWPosFromXPos(int position, Cy_XString text) const
{
    if (text.IsEmpty())
        text = m_text;
    // The reverse of GetXPosFromWPos: in the same 1, 3, 1 byte text, byte 4 gives index 2.
    // Positions outside the text are clamped to its ends.
    const int bytes = std::clamp(position, 0, text.GetLength());
    return bytes == 0 ? 0 : CyGetWCharCount(text.GetString(), bytes);
}

int Cy_DecoratedXString::GetWCharByteSizeFromXPos(int position, int count, Cy_XString text)
{
    if (text.IsEmpty()) {
        if (m_text.GetLength() > 0)
            m_text.GetSafeDataBuffer(-1, -1);
        text = m_text;
    }
    const int length = text.GetLength();
    const int from = std::clamp(position, 0, length);
    const int bytes = std::clamp(count, 0, length - from);
    // The result is a number of characters, counted in the part of the byte range that lies within
    // the text.
    return bytes == 0 ? 0 : CyGetWCharCount(text.GetString() + from, bytes);
}

// ---------------------------------------------------------------------------
// Run maintenance

void Cy_DecoratedXString::SetDecorate(int start, int end)
{
    if (!m_table)
        m_table = CY_DECORATE_TABLE::Create();
    if (!m_table)
        return;
    // Throws away all earlier runs and gives each kind a single run over the range with an EMPTY
    // value. For an empty text both points are at 0, which makes it a pending run.
    m_table->Reset();
    CY_DECORATE_POINT first;
    first.position = start;
    first.start = 1;
    CY_DECORATE_POINT last;
    last.position = end;
    for (CY_DECORATE_ENTRY& entry : m_table->entries) {
        entry.points.AddTail(first);
        entry.points.AddTail(last);
    }
}

int Cy_DecoratedXString::SetDecorate(int kind, int start, int length, Cy_Variant value)
{
    // The result is 1 here too, so it does not tell whether anything was set.
    if (!HasRuns() || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount || length < 0)
        return 1;
    const int textLength = m_text.GetLength();
    // start is clamped first because the room left for length depends on it. In a text of 10
    // bytes, start 8 with length 5 becomes length 2; start 12 becomes 10 with length 0, which sets
    // a pending value at the end.
    start = std::clamp(start, 0, textLength);
    length = std::min(length, textLength - start);
    cy_decorate::Points points;
    cy_decorate::Load(m_table->entries[kind].points, points);
    cy_decorate::SetRange(points, start, length, value);
    cy_decorate::Store(m_table->entries[kind].points, points);
    return 1;
}

int Cy_DecoratedXString::PackDecorate(int kind)
{
    if (!HasRuns() || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return 0;
    cy_decorate::Points points;
    cy_decorate::Load(m_table->entries[kind].points, points);
    // Also removes pending runs, so a value set for text still to be typed is lost unless that run
    // is the only one.
    cy_decorate::Pack(points);
    cy_decorate::Store(m_table->entries[kind].points, points);
    return 0;
}

void Cy_DecoratedXString::DecoreteInsert(int kind, void* listPosition, int position, int startFlag,
                                         const Cy_Variant& value)
{
    if (!m_table || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return;
    CY_DECORATE_POINT point;
    point.position = position;
    point.start = startFlag;
    point.value = value;
    // A null listPosition appends. The order of positions and the pairing of starts with ends are
    // not checked; the caller must insert both points of a run at the right place.
    m_table->entries[kind].points.InsertBefore(static_cast<CY_DECORATE_NODE*>(listPosition), point);
}

void Cy_DecoratedXString::DecoreteDelete(int kind, void* listPosition, int count)
{
    if (!m_table || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return;
    auto* node = static_cast<CY_DECORATE_NODE*>(listPosition);
    // Stops early at the end of the list. The nodes are freed, so listPosition is dangling
    // afterwards, and an odd count would leave a start or an end without its partner.
    for (; node && count > 0; --count)
        node = m_table->entries[kind].points.Remove(node);
}

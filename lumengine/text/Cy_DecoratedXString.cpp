// Decorated text: the markup scanner, the run lists and their queries.
//
// Both passes over the markup share one scanner, so the plain positions the
// run pass counts are by construction those of the text the plain pass
// produced. Every loop moves forward by at least one unit: a "<" without a
// ">" after it is an ordinary character, a trailing backslash is itself.
#include "lumengine/text/Cy_DecoratedXString.h"

#include "lumengine/xml/Cy_XmlDoc.h"

#include <vector>

namespace lumrt {

// The index of a name is its kind number, so the order must match the Kind enum. The names must
// stay in lower case, because KindOfName folds only the text it is given.
const char16_t* const Cy_DecoratedXString::s_TagNames[Cy_DecorateRuns::kKinds] = {
    u"fs", u"fc", u"ff", u"foc", u"l", u"b", u"i", u"u", u"s", u"ds"};

void Cy_DecorateKind::CopyFrom(const Cy_DecorateKind& other)
{
    kind = other.kind;
    runs.RemoveAll();
    runs.Reserve(other.runs.GetSize());
    for (int32_t i = 0; i < other.runs.GetSize(); ++i)
        runs.Add(other.runs[i]);
}

Cy_DecorateRuns::Cy_DecorateRuns()
{
    for (int k = 0; k < kKinds; ++k)
        kinds[k].kind = k;
}

void Cy_DecorateRuns::CopyFrom(const Cy_DecorateRuns& other)
{
    for (int k = 0; k < kKinds; ++k)
        kinds[k].CopyFrom(other.kinds[k]);
}

namespace {

// A half-open range [start, end) of the plain text with its value. Edits work on these ranges,
// since a run list needs two entries for each one.
struct Segment
{
    int32_t start, end, value;
    Cy_XString text;
};

// The run list as segments; an end entry closes the segment its start
// opened, whatever lies between.
std::vector<Segment> ToSegments(const Cy_ArrayT<_CY_DECORATE_DATA>& runs)
{
    std::vector<Segment> out;
    // Entries are read in pairs, and value and text come from the start entry. A last entry
    // without a partner is left out.
    for (int32_t i = 0; i + 1 < runs.GetSize(); i += 2)
        out.push_back({runs[i].position, runs[i + 1].position, runs[i].value, runs[i].valueText});
    return out;
}

void FromSegments(const std::vector<Segment>& segments, Cy_ArrayT<_CY_DECORATE_DATA>& runs)
{
    runs.RemoveAll();
    runs.Reserve(static_cast<int32_t>(segments.size() * 2));
    for (const Segment& s : segments) {
        // Both entries carry the value and text. GetDecorate and DecorateGetValue depend on this,
        // as they may read a run's value from its end entry.
        runs.Add({s.start, 1, s.value, s.text});
        runs.Add({s.end, 0, s.value, s.text});
    }
}

// Kind of a tag name compared case-insensitively; -1 for none.
int KindOfName(const char16_t* name, int32_t length)
{
    for (int k = 0; k < Cy_DecorateRuns::kKinds; ++k) {
        const char16_t* tag = Cy_DecoratedXString::s_TagNames[k];
        int32_t n = 0;
        while (tag[n])
            ++n;
        // The lengths must agree first, so "f" does not match "fs" and the loop below stays inside
        // the name.
        if (n != length)
            continue;
        bool same = true;
        for (int32_t i = 0; i < n && same; ++i) {
            char16_t c = name[i];
            // Only A to Z are folded; other letters must match exactly.
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + 32);
            same = c == tag[i];
        }
        if (same)
            return k;
    }
    return -1;
}

// The kind whose name, exactly and followed by a space, starts at at.
int OpeningKindAt(const char16_t* m, int32_t length, int32_t at)
{
    for (int k = 0; k < Cy_DecorateRuns::kKinds; ++k) {
        const char16_t* tag = Cy_DecoratedXString::s_TagNames[k];
        int32_t n = 0;
        while (tag[n] && at + n < length && m[at + n] == tag[n])
            ++n;
        // The space is required: "<b v='true'>" opens kind 5, while "<b>" and "<strong x>" open
        // nothing and stay in the text.
        if (!tag[n] && at + n < length && m[at + n] == u' ')
            return k;
    }
    return -1;
}

int32_t FindFrom(const char16_t* m, int32_t length, int32_t from, char16_t c)
{
    for (int32_t i = from; i < length; ++i)
        if (m[i] == c)
            return i;
    return -1;
}

// Receives the scanner's tags with the plain position they stand at.
struct MarkupSink
{
    virtual ~MarkupSink() = default;
    // The value is the text between the tag's first pair of single quotes, or empty when there is
    // none.
    virtual void Open(int kind, const Cy_XString& value, int32_t position) = 0;
    virtual void Close(const char16_t* name, int32_t length, int32_t position) = 0;
};

// The plain text of the markup; sink, when given, sees every tag.
Cy_XString ScanMarkup(const Cy_XString& markup, MarkupSink* sink)
{
    const char16_t* m = markup.GetString();
    const int32_t n = markup.GetLength();
    std::u16string plain;
    plain.reserve(static_cast<size_t>(n));
    int32_t i = 0;
    while (i < n) {
        char16_t c = m[i];
        if (c == u'<') {
            // The search starts at i + 1, which is at least 1, so close > 0 is the same as found.
            int32_t close = FindFrom(m, n, i + 1, u'>');
            // A closing tag is dropped from the text whatever its name is. For "</b>" at 0, close
            // is 3 and the name passed on has length 3 - 0 - 2 = 1.
            if (close > 0 && i + 1 < n && m[i + 1] == u'/') {
                if (sink)
                    sink->Close(m + i + 2, close - i - 2, static_cast<int32_t>(plain.size()));
                i = close + 1;
                continue;
            }
            int kind = close > 0 ? OpeningKindAt(m, n, i + 1) : -1;
            if (kind >= 0) {
                if (sink) {
                    Cy_XString value;
                    // Both quote searches end at close, so a ">" inside the quotes already ends
                    // the tag.
                    int32_t q1 = FindFrom(m, close, i + 1, u'\'');
                    int32_t q2 = q1 >= 0 ? FindFrom(m, close, q1 + 1, u'\'') : -1;
                    // False when a quote is missing, as q2 is then -1, and also for '' where q2 is
                    // q1 + 1. In both cases the value stays empty.
                    if (q2 > q1 + 1)
                        value.Set(m + q1 + 1, q2 - q1 - 1);
                    sink->Open(kind, value, static_cast<int32_t>(plain.size()));
                }
                i = close + 1;
                continue;
            }
            // A "<" that starts no known tag is copied as it is, and the scan goes on right behind
            // it.
            plain.push_back(c);
            ++i;
        } else if (c == u'\\' && i + 1 < n) {
            // Escapes take two units: \n gives CR LF, \t a tab, and others the unit itself, so \<
            // gives "<". An \r directly followed by \n gives nothing, since the \n then supplies
            // the whole CR LF.
            char16_t e = m[i + 1];
            if (e == u'n' || e == u'N')
                plain.append(u"\r\n");
            else if (e == u't' || e == u'T')
                plain.push_back(u'\t');
            else if (!(e == u'r' && i + 3 < n && m[i + 2] == u'\\' && m[i + 3] == u'n'))
                plain.push_back(e);
            i += 2;
        } else {
            plain.push_back(c);
            ++i;
        }
    }
    return Cy_XString(plain.data(), static_cast<int32_t>(plain.size()));
}

// Keeps one pending opening tag per kind and turns it into a run when its closing tag arrives. As
// the kinds are independent, tags of different kinds may overlap without nesting.
struct RunSink : MarkupSink
{
    explicit RunSink(Cy_DecoratedXString* target) : target(target) {}
    void Open(int kind, const Cy_XString& value, int32_t position) override
    {
        // A second opening of the same kind replaces the pending one, so the run starts at the
        // later tag. The stored value is the kind number.
        slots[kind] = {position, 1, kind, value};
        open[kind] = true;
    }
    void Close(const char16_t* name, int32_t length, int32_t position) override
    {
        int kind = KindOfName(name, length);
        // A closing tag of unknown name or without a pending opening has no effect. An opening
        // that is not closed likewise leaves no run.
        if (kind < 0 || !open[kind])
            return;
        target->SetDecorate(kind, slots[kind].position, position - slots[kind].position, slots[kind]);
        open[kind] = false;
    }

    Cy_DecoratedXString* target;
    _CY_DECORATE_DATA slots[Cy_DecorateRuns::kKinds];
    bool open[Cy_DecorateRuns::kKinds] = {};
};

}  // namespace

Cy_DecoratedXString::~Cy_DecoratedXString()
{
    delete m_runs;
}

void Cy_DecoratedXString::Empty()
{
    // The decorate flag is not touched here, so callers that change the mode set it themselves.
    m_text.Empty();
    delete m_runs;
    m_runs = nullptr;
}

void Cy_DecoratedXString::Set(const Cy_DecoratedXString& other)
{
    // Copying a run list empties the destination before reading the source, so setting an object
    // from itself would lose its runs.
    if (this == &other)
        return;
    m_text = other.m_text;
    m_decorate = other.m_decorate;
    if (!other.m_runs) {
        delete m_runs;
        m_runs = nullptr;
        return;
    }
    // An existing run object is reused. Otherwise a new one is made, so two texts do not share
    // one.
    if (!m_runs)
        m_runs = new Cy_DecorateRuns;
    m_runs->CopyFrom(*other.m_runs);
}

int Cy_DecoratedXString::Set(const char16_t* text, int32_t length, int decorate)
{
    if (decorate) {
        // Only provisional: the parse sets the flag back to 0 when it has to keep the text plain.
        m_decorate = decorate;
        ParseDXStr(Cy_XString(text ? text : u""), this, decorate);
        return 1;
    }
    Empty();
    m_decorate = 0;
    m_text.Set(text ? text : u"", text ? length : 0);
    return 1;
}

int Cy_DecoratedXString::Set(const Cy_XString& text, int decorate)
{
    if (decorate)
        return Set(text.GetString(), text.GetLength(), decorate);
    Empty();
    m_decorate = 0;
    m_text = text;
    return 1;
}

int Cy_DecoratedXString::ParseDXStr(const Cy_XString& markup, Cy_DecoratedXString* target, int decorate)
{
    if (!target)
        target = this;
    target->ParseMarkup(markup, decorate);
    return 1;
}

void Cy_DecoratedXString::ParseMarkup(const Cy_XString& markup, int decorate)
{
    Empty();
    // The XML load only decides whether the text is markup at all: units
    // XML cannot hold keep the whole text plain.
    {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        Cy_XString wrapped = u"<root>" + markup.XmlEncode() + u"</root>";
        if (!doc->LoadXML(wrapped)) {
            // With the flag at 0 the text reports itself as undecorated, has no runs, and keeps
            // its markup characters as written.
            m_decorate = 0;
            m_text = markup;
            return;
        }
    }
    // The order matters. The kind-wise SetDecorate does nothing while the flag is 0 or the runs
    // are missing, and the base runs need the plain length. So flag and text come first, then the
    // base runs, and the second pass over the markup last.
    m_decorate = decorate;
    m_text = ScanMarkup(markup, nullptr);
    if (!decorate)
        return;
    SetDecorate(0, m_text.GetLength());
    RunSink sink(this);
    ScanMarkup(markup, &sink);
}

void Cy_DecoratedXString::SetDecorate(int32_t start, int32_t length)
{
    if (!m_runs)
        m_runs = new Cy_DecorateRuns;
    // Replaces whatever the kinds held with one start and one end entry.
    for (Cy_DecorateKind& kind : m_runs->kinds) {
        kind.runs.RemoveAll();
        kind.runs.Add({start, 1, -1, Cy_XString()});
        kind.runs.Add({start + length, 0, -1, Cy_XString()});
    }
}

int Cy_DecoratedXString::SetDecorate(int32_t kind, int32_t start, int32_t length, const _CY_DECORATE_DATA& data)
{
    // Bad kinds and undecorated texts are ignored without a sign to the caller, as the result is 1
    // either way.
    if (!m_decorate || !m_runs || kind < 0 || kind >= Cy_DecorateRuns::kKinds)
        return 1;
    if (length < 0)
        length = 0;
    const int32_t end = start + length;
    // The list is rebuilt with the new range cut in. With one old run [0, 10) and a new range [3,
    // 6), the result is [0, 3) old, [3, 6) new and [6, 10) old.
    std::vector<Segment> old = ToSegments(m_runs->kinds[kind].runs);
    std::vector<Segment> cut;
    cut.reserve(old.size() + 2);
    bool placed = false;
    for (const Segment& s : old) {
        // Segments that do not overlap the range pass through unchanged. If the range lies in a
        // gap, it is placed before the first segment behind it, which keeps the list sorted.
        if (s.end <= start || s.start >= end) {
            if (!placed && s.start >= end && length > 0) {
                cut.push_back({start, end, data.value, data.valueText});
                placed = true;
            }
            cut.push_back(s);
            continue;
        }
        if (s.start < start)
            cut.push_back({s.start, start, s.value, s.text});
        // The range may overlap several old segments but must go in once, at the first of them.
        if (!placed) {
            cut.push_back({start, end, data.value, data.valueText});
            placed = true;
        }
        if (s.end > end)
            cut.push_back({end, s.end, s.value, s.text});
    }
    // Still unplaced means that the range lies behind the last segment, or that the list was
    // empty.
    if (!placed && length > 0)
        cut.push_back({start, end, data.value, data.valueText});
    FromSegments(cut, m_runs->kinds[kind].runs);
    // Packing also undoes the cut of a zero length: [0, 10) cut at 3 gives [0, 3), [3, 3) and [3,
    // 10), of which the middle is dropped and the other two join again.
    PackDecorate(kind);
    return 1;
}

void Cy_DecoratedXString::PackDecorate(int32_t kind)
{
    if (!m_runs || kind < 0 || kind >= Cy_DecorateRuns::kKinds)
        return;
    std::vector<Segment> segments = ToSegments(m_runs->kinds[kind].runs);
    std::vector<Segment> kept;
    for (const Segment& s : segments)
        if (s.start != s.end)
            kept.push_back(s);
    // From the end, a run whose text equals the next one's absorbs it.
    for (size_t i = kept.size(); i-- > 1;) {
        // The index runs from the last run down to 1, so erasing does not disturb the runs still
        // to be compared. Only the text is compared, and the joined run keeps the earlier one's
        // value. Texts "", "true", "true", "" become "", "true", "".
        if (kept[i - 1].text == kept[i].text) {
            kept[i - 1].end = kept[i].end;
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    FromSegments(kept, m_runs->kinds[kind].runs);
}

_CY_DECORATE_DATA Cy_DecoratedXString::DecorateGetValue(int32_t kind, int32_t position) const
{
    if (!m_runs || kind < 0 || kind >= Cy_DecorateRuns::kKinds)
        return {};
    const Cy_ArrayT<_CY_DECORATE_DATA>& runs = m_runs->kinds[kind].runs;
    // At a shared boundary the end entry stands before the next start, so the run to the left
    // wins. For runs [0, 3) and [3, 6), position 3 gives the first run's value and position 4 the
    // second's, read from the end entry at 6.
    for (int32_t i = 0; i < runs.GetSize(); ++i)
        if (runs[i].position >= position)
            return runs[i];
    // Past the last boundary the first entry answers, and an empty list gives a default entry
    // without a value.
    return runs.GetSize() ? runs[0] : _CY_DECORATE_DATA{};
}

void Cy_DecoratedXString::DecorateGetValue(int32_t position, Cy_ArrayT<_CY_DECORATE_DATA>& out) const
{
    // Decided before the loop, because the first Add would change the size. A list that already
    // has entries is overwritten by kind, and kinds beyond its size are skipped.
    bool fill = out.GetSize() == 0;
    for (int k = 0; k < Cy_DecorateRuns::kKinds; ++k) {
        _CY_DECORATE_DATA value = DecorateGetValue(k, position);
        if (fill)
            out.Add(value);
        else if (k < out.GetSize())
            out[k] = value;
    }
}

void Cy_DecoratedXString::GetDecorate(int32_t kind, int32_t a, int32_t b, Cy_DecorateKind& out) const
{
    out.runs.RemoveAll();
    out.kind = kind;
    if (!m_runs || kind < 0 || kind >= Cy_DecorateRuns::kKinds)
        return;
    const Cy_ArrayT<_CY_DECORATE_DATA>& runs = m_runs->kinds[kind].runs;
    const int32_t count = runs.GetSize();
    int32_t from = 0;
    // Finds the first boundary at or after a. For entries 0 start, 3 end, 3 start, 6 end with a =
    // 1 and b = 4, that is the end at 3.
    while (from < count && runs[from].position < a)
        ++from;
    if (from < count && runs[from].position == a) {
        // An end exactly at a belongs to the run before the range; the start at the same place
        // follows it.
        if (runs[from].edge == 0)
            ++from;
    } else {
        // Here a falls inside a run, so a start at 0 is made up. The next boundary is that run's
        // end, which carries its value.
        _CY_DECORATE_DATA first = from < count ? runs[from] : _CY_DECORATE_DATA{};
        out.runs.Add({0, 1, first.value, first.valueText});
    }
    for (int32_t i = from; i < count; ++i) {
        const _CY_DECORATE_DATA& e = runs[i];
        // An end at b still closes a run of the range, but a start at b belongs to what follows.
        if (!(e.position < b || (e.position == b && e.edge == 0)))
            break;
        out.runs.Add({e.position - a, e.edge, e.value, e.valueText});
    }
    int32_t n = out.runs.GetSize();
    // A run that reaches past b is closed at the range's own end. In the example the output is [0,
    // 2) with the first value and [2, 3) with the second.
    if (n && out.runs[n - 1].edge == 1) {
        _CY_DECORATE_DATA last = out.runs[n - 1];
        out.runs.Add({b - a, 0, last.value, last.valueText});
    }
}

void Cy_DecoratedXString::GetDecorate(int32_t start, int32_t end, Cy_DecorateRuns*& out) const
{
    // For an undecorated text out is left alone, so a null pointer stays null.
    if (!m_decorate)
        return;
    if (!out)
        out = new Cy_DecorateRuns;
    // Clamped as the substring is, so the runs cover exactly its text.
    const int32_t length = m_text.GetLength();
    start = start < 0 ? 0 : (start > length ? length : start);
    end = end > length ? length : (end < start ? start : end);
    for (int k = 0; k < Cy_DecorateRuns::kKinds; ++k)
        GetDecorate(k, start, end, out->kinds[k]);
}

Cy_DecoratedXString Cy_DecoratedXString::Mid(int32_t start, int32_t length, int decorate) const
{
    Cy_DecoratedXString out;
    out.m_text = m_text.Mid(start, length);
    if (decorate && m_decorate && m_runs) {
        out.m_decorate = m_decorate;
        // A negative length means up to the end of the text. The null run pointer of the new
        // object is filled in by the call.
        GetDecorate(start, length < 0 ? m_text.GetLength() : start + length, out.m_runs);
    }
    return out;
}

Cy_DecoratedXString Cy_DecoratedXString::Left(int32_t length, int decorate) const
{
    if (!decorate || !m_decorate) {
        Cy_DecoratedXString out;
        out.m_text = m_text.Left(length);
        return out;
    }
    if (length <= 0 || m_text.IsEmpty())
        return Cy_DecoratedXString();
    // Nothing is cut off, so a full copy with the runs as they are will do.
    if (length >= m_text.GetLength())
        return *this;
    return Mid(0, length, decorate);
}

int32_t Cy_DecoratedXString::GetFixIndex(int32_t index) const
{
    // Moves a position on the LF back by one, so that it does not split a CR LF pair. The unit
    // before is not checked, so an LF at index 0 gives -1.
    return m_text.GetAt(index) == u'\n' ? index - 1 : index;
}

int32_t Cy_DecoratedXString::GetFixXPos(int32_t index, const Cy_XString& text)
{
    // An empty text has no valid position and gives -1.
    if (text.IsEmpty())
        return -1;
    return text.GetAt(index) == u'\n' ? index - 1 : index;
}

Cy_XString Cy_DecoratedXString::ConvertReturnString(const Cy_XString& text)
{
    const int32_t n = text.GetLength();
    if (!n)
        return text;
    const char16_t* s = text.GetString();
    int32_t crs = 0, lfs = 0;
    for (int32_t i = 0; i < n; ++i) {
        crs += s[i] == u'\r';
        lfs += s[i] == u'\n';
    }
    // Equal counts are taken to mean that the text is already paired, without a look at the order.
    // "a\nb\r\n" has one CR and two LFs, so it goes on and becomes "a\r\nb\r\n".
    if (crs == lfs)
        return text;
    std::u16string out;
    out.reserve(static_cast<size_t>(n) + static_cast<size_t>(crs > lfs ? crs : lfs));
    for (int32_t i = 0; i < n; ++i) {
        // A complete pair is copied whole and its LF skipped; otherwise the LF would be expanded a
        // second time.
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n') {
            out.append(u"\r\n");
            ++i;
        } else if (s[i] == u'\r' || s[i] == u'\n') {
            out.append(u"\r\n");
        } else {
            out.push_back(s[i]);
        }
    }
    return Cy_XString(out.data(), static_cast<int32_t>(out.size()));
}

void Cy_DecoratedXString::ParseDXStrString(const Cy_XString& source, int32_t& index, Cy_XString& out) const
{
    // Writes the escapes that ScanMarkup reads back, so text passed through here is not taken for
    // tags.
    char16_t c = source.GetAt(index);
    switch (c) {
    case u'\t':
        out.ConcatInPlace(u"\\t");
        break;
    case u'\r':
        // The index is left on the LF, and the caller's own step then moves past the pair. A CR
        // without an LF adds nothing.
        if (source.GetAt(index + 1) == u'\n') {
            out.ConcatInPlace(u"\\n");
            ++index;
        }
        break;
    case u'<':
        out.ConcatInPlace(u"\\<");
        break;
    case u'>':
        out.ConcatInPlace(u"\\>");
        break;
    // Doubled, because the scanner would otherwise join it with the next unit: a backslash
    // followed by n would come back as a line break.
    case u'\\':
        out.ConcatInPlace(u"\\\\");
        break;
    default:
        out.ConcatInPlace(&c, 1);
        break;
    }
}

}  // namespace lumrt

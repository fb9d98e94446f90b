// Cy_DecoratedXString editing: insertion, deletion, replacement and
// concatenation, plain or decorated. On a decorated string every edit first
// brings the runs in step (shifted, cut or spliced) and then changes the
// text, so that the run invariant of Cy_DecoratedXString.h holds after each
// call.
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "lumbase/text/Cy_CodePage.h"
#include "PlatformLib/GraphicValue/Cy_DecorateRuns_p.h"

#include <algorithm>
#include <cstring>

namespace {

// Settles the length convention of the editing calls: a null text counts as 0 bytes whatever
// length says, a negative length measures up to the NUL, and other lengths are taken as given.
// "abc" with -1 gives 3, with 2 gives 2.
int TextLength(const char* text, int length)
{
    if (!text)
        return 0;
    return length < 0 ? int(std::strlen(text)) : length;
}

}  // namespace

// InsertDecorateData and DeleteDecorate test HasRuns and return silently without it, so on a
// decorated string this has to come before them; otherwise the text would change while the runs
// stayed behind.
void Cy_DecoratedXString::EnsureRuns()
{
    if (m_decorated && !HasRuns())
        SetDecorate(0, m_text.GetLength());
}

// ---------------------------------------------------------------------------
// Run maintenance

void Cy_DecoratedXString::UpdateDecorate(int kind, int position, int delta, void* table)
{
    // A null table selects this string's own. HasRuns is not asked here, because the table may
    // belong to someone else; an emptied one has count 0, so the kind test below turns every kind
    // away.
    auto* target = table ? static_cast<CY_DECORATE_TABLE*>(table) : m_table;
    if (!target || delta == 0 || kind < 0 || kind >= target->count)
        return;
    // The list is loaded into a working copy, changed there and stored back. The other run
    // operations of this file follow the same pattern.
    cy_decorate::Points points;
    cy_decorate::Load(target->entries[kind].points, points);
    cy_decorate::Shift(points, position, delta);
    cy_decorate::Store(target->entries[kind].points, points);
}

void Cy_DecoratedXString::UpdateDecorate(int position, int delta) { UpdateDecorate(position, delta, nullptr); }

void Cy_DecoratedXString::UpdateDecorate(int position, int delta, void* table)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind)
        UpdateDecorate(kind, position, delta, table);
}

void Cy_DecoratedXString::DeleteDecorate(int kind, int position, int count)
{
    if (!HasRuns() || count == 0 || kind < 0 || kind >= CY_DECORATE_TABLE::KindCount)
        return;
    cy_decorate::Points points;
    cy_decorate::Load(m_table->entries[kind].points, points);
    cy_decorate::DeleteRange(points, position, count);
    cy_decorate::Store(m_table->entries[kind].points, points);
}

void Cy_DecoratedXString::DeleteDecorate(int position, int count)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind)
        DeleteDecorate(kind, position, count);
}

// length is the byte length of the text that belongs to table, not of this string.
void Cy_DecoratedXString::InsertDecorateData(void* table, int position, int length)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind)
        InsertDecorateData(kind, table, position, length);
}

void Cy_DecoratedXString::InsertDecorateData(int kind, void* table, int position, int length)
{
    const auto* other = static_cast<const CY_DECORATE_TABLE*>(table);
    if (!HasRuns() || !other || kind < 0 || kind >= other->count)
        return;
    cy_decorate::Points points;
    cy_decorate::Points inserted;
    // Both lists are loaded before either is written, so table may even be this string's own.
    cy_decorate::Load(m_table->entries[kind].points, points);
    cy_decorate::Load(other->entries[kind].points, inserted);
    // Splice is given the current text length as the extent of the existing points. The new bytes
    // must therefore not be in m_text yet; Insert calls this before it changes the text.
    cy_decorate::Splice(points, m_text.GetLength(), inserted, length, position);
    cy_decorate::Store(m_table->entries[kind].points, points);
}

void Cy_DecoratedXString::AttachBackDecorateData(void* table, int offset)
{
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind)
        AttachBackDecorateData(kind, table, offset);
}

// offset serves both as the extent of the existing runs and as the place to join at, so it has to
// be the text length before the append, which is what Concatenate passes.
void Cy_DecoratedXString::AttachBackDecorateData(int kind, void* table, int offset)
{
    const auto* other = static_cast<const CY_DECORATE_TABLE*>(table);
    if (!HasRuns() || !other || kind < 0 || kind >= other->count)
        return;
    cy_decorate::Points points;
    cy_decorate::Points appended;
    cy_decorate::Load(m_table->entries[kind].points, points);
    cy_decorate::Load(other->entries[kind].points, appended);
    // Appending is the splice at the end whatever the offset's text holds.
    cy_decorate::Splice(points, offset, appended, 0, offset);
    cy_decorate::Store(m_table->entries[kind].points, points);
}

// ---------------------------------------------------------------------------
// Insertion

int Cy_DecoratedXString::Insert(int position, const Cy_DecoratedXString& other)
{
    const int length = m_text.GetLength();
    const int otherLength = other.m_text.GetLength();
    // Without text there is nothing to insert, so pending runs that other may carry are dropped as
    // well.
    if (otherLength == 0)
        return length;
    // Any position outside the text means append: with 5 bytes of text, -1 and 9 both become 5.
    // Runs and text then use the same corrected position.
    if (position < 0 || position >= length)
        position = length;
    // The other string may be this one: its text and runs are taken first.
    const Cy_DecoratedXString copy(other);
    if (m_decorated) {
        EnsureRuns();
        // A plain other has no points to splice; the existing ones are just shifted by its byte
        // length to make room.
        if (copy.HasRuns())
            InsertDecorateData(copy.m_table, position, otherLength);
        else
            UpdateDecorate(position, otherLength);
    }
    m_text.Insert(position, copy.m_text.GetString(), otherLength);
    return m_text.GetLength();
}

int Cy_DecoratedXString::Insert(int position, const char* text, int length, int decorated)
{
    length = TextLength(text, length);
    if (length == 0)
        return 0;
    if (decorated) {
        // Markup is parsed into a temporary first, so what is inserted is the text without its
        // tags, and its length can be smaller than the one passed in.
        const Cy_DecoratedXString markup(text, length, 1);
        return Insert(position, markup);
    }
    if (position < 0 || position >= m_text.GetLength())
        position = m_text.GetLength();
    if (m_decorated) {
        EnsureRuns();
        UpdateDecorate(position, length);
    }
    return m_text.Insert(position, text, length);
}

int Cy_DecoratedXString::Insert(int position, char16_t character)
{
    // A single UTF-16 unit needs at most three UTF-8 bytes, so the zeroed fourth byte stays as the
    // NUL at which the decorated reading in the call below stops.
    char bytes[4] = {};
    const int length = CyWChar2XChar(character, bytes);
    return Insert(position, bytes, length, 1);
}

int Cy_DecoratedXString::InsertW(int index, const Cy_DecoratedXString& other)
{
    if (other.m_text.IsEmpty() || index < 0)
        return -1;
    // index counts characters while Insert counts bytes, so it is converted first. If the
    // conversion yields an offset outside the text, Insert appends.
    return Insert(CyGetXCharPos(m_text.GetString(), m_text.GetLength(), index), other);
}

int Cy_DecoratedXString::InsertW(int index, const char* text, int length, int decorated)
{
    if (TextLength(text, length) == 0)
        return 0;
    return Insert(CyGetXCharPos(m_text.GetString(), m_text.GetLength(), index), text, length, decorated);
}

int Cy_DecoratedXString::InsertW(int index, const Cy_XString& text, int decorated)
{
    return InsertW(index, text.GetString(), text.GetLength(), decorated);
}

// The bytes go in as plain text even on a decorated string: a "<" is stored as a character and not
// read as the start of a tag.
int Cy_DecoratedXString::InsertChar(int position, const char* bytes, int length)
{
    length = TextLength(bytes, length);
    if (m_decorated && length > 0) {
        EnsureRuns();
        UpdateDecorate(std::clamp(position, 0, m_text.GetLength()), length);
    }
    return m_text.Insert(position, bytes, length);
}

int Cy_DecoratedXString::ReplaceChar(int position, int oldLength, const char* bytes, int newLength)
{
    const int length = m_text.GetLength();
    // The text replaces bytes up to the first NUL, and nothing at all
    // outside the text; the runs follow what really changes.
    const Cy_XString replacement(bytes, TextLength(bytes, newLength));
    // Here the runs stay untouched, and the result is whatever the text's own Replace returns.
    if (position < 0 || position >= length || oldLength < 0)
        return m_text.Replace(position, oldLength, replacement.GetString());
    oldLength = std::min(oldLength, length - position);
    // Measured again because the text receives a C string: four bytes "ab", NUL, "c" count as 2,
    // and the runs must move by that figure.
    newLength = int(std::strlen(replacement.GetString()));
    // With equal byte lengths no point has to move, so the new character takes over the values of
    // the old one. Replacing 3 bytes at 4 by 1 byte drops the runs over bytes 5 and 6, by
    // DeleteDecorate(5, 2).
    if (m_decorated && oldLength != newLength) {
        EnsureRuns();
        // Growing shifts the runs after the spot; shrinking removes the
        // dropped tail as a deletion, since moving the points inside the
        // replaced bytes back would put them before points they follow.
        if (newLength > oldLength)
            UpdateDecorate(position, newLength - oldLength);
        else
            DeleteDecorate(position + newLength, oldLength - newLength);
    }
    return m_text.Replace(position, oldLength, replacement.GetString());
}

// ---------------------------------------------------------------------------
// Deletion and replacement

int Cy_DecoratedXString::Delete(int position, int count)
{
    const int length = m_text.GetLength();
    if (length == 0 || position < 0 || position >= length || count <= 0)
        return 0;
    count = std::min(count, length - position);
    m_text.Delete(position, count);
    if (m_decorated) {
        EnsureRuns();
        DeleteDecorate(position, count);
    }
    return count;
}

int Cy_DecoratedXString::DeleteW(int index, int count)
{
    if (index < 0 || count <= 0)
        return -1;
    const int from = CyGetXCharPos(m_text.GetString(), m_text.GetLength(), index);
    if (from < 0)
        return 0;
    // Characters differ in byte width, so count is measured on the text from the first deleted
    // character onward. In "aéb", index 1 and count 1 become Delete(1, 2).
    return Delete(from, GetXPosFromWPos(count, m_text.Mid(from)));
}

int Cy_DecoratedXString::Replace(int position, int count, const Cy_DecoratedXString& other)
{
    const int length = m_text.GetLength();
    if (length == 0 || position < 0 || position >= length || count <= 0)
        return 0;
    count = std::min(count, length - position);
    // Taken before the deletion, since other may be this very string and would otherwise lose the
    // bytes about to be inserted.
    const Cy_DecoratedXString copy(other);
    Delete(position, count);
    // If the deletion reached the end of the text, position now equals its length and Insert
    // appends, which is the same spot. An empty other leaves just the deletion.
    Insert(position, copy);
    // This is the number of bytes taken out, not the length of the replacement.
    return count;
}

int Cy_DecoratedXString::ReplaceW(int index, int count, const Cy_DecoratedXString& other)
{
    if (m_text.IsEmpty() || index < 0)
        return 0;
    const int characters = CyGetWCharCount(m_text.GetString(), m_text.GetLength());
    if (index >= characters)
        return 0;
    // Cutting count to the characters left keeps the byte conversion within the text: index 2 and
    // count 10 on 5 characters become 3.
    count = std::min(count, characters - index);
    const int from = CyGetXCharPos(m_text.GetString(), m_text.GetLength(), index);
    const int bytes = GetXPosFromWPos(count, m_text.Mid(from));
    return Replace(from, bytes, other);
}

int Cy_DecoratedXString::Replace(int position, int count, const char* text, int length, int decorated)
{
    if (!m_text.IsEmpty() && position >= 0 && position < m_text.GetLength()) {
        const Cy_DecoratedXString replacement(text, length, decorated ? 1 : 0);
        return Replace(position, count, replacement);
    }
    return Insert(position, text, -1, 1);
}

int Cy_DecoratedXString::ReplaceW(int index, int count, const char* text, int length, int decorated)
{
    if (m_text.IsEmpty() || index < 0 || index >= CyGetWCharCount(m_text.GetString(), m_text.GetLength()))
        return 0;
    const Cy_DecoratedXString replacement(text, length, decorated ? 1 : 0);
    return ReplaceW(index, count, replacement);
}

// length must be the real byte length of find; -1 is not measured here but returns 0, so both
// Replace overloads resolve it before calling. Returns the number of occurrences removed.
int Cy_DecoratedXString::Remove(const char* find, int length)
{
    if (!find || !find[0] || length <= 0)
        return 0;
    int removed = 0;
    // The search resumes where the bytes were cut out, so a match formed across the cut is not
    // found: removing "ab" from "aabb" leaves "ab" and returns 1.
    for (int at = m_text.Find(find, 0); at >= 0; at = m_text.Find(find, at)) {
        // If nothing was removed, the next search would find the same place again and the loop
        // would not end.
        if (Delete(at, length) == 0)
            break;
        ++removed;
    }
    return removed;
}

int Cy_DecoratedXString::Replace(const char* find, int findLength, const Cy_DecoratedXString& other)
{
    findLength = TextLength(find, findLength);
    if (findLength == 0)
        return 0;
    // Find is given no length, so the needle is cut to findLength bytes and NUL-terminated in a
    // string of its own.
    const Cy_XString needle(find, findLength);
    if (other.m_text.IsEmpty())
        return Remove(needle.GetString(), findLength);
    // Each hit changes this string, so the replacement must be a fixed copy in case other is the
    // same object.
    const Cy_DecoratedXString copy(other);
    int hits = 0;
    // The search continues behind the inserted text, so a replacement that contains the needle is
    // not matched again. Replacing "a" by "aa" in "aba" hits at 0 and 3, gives "aabaa" and returns
    // 2.
    for (int at = m_text.Find(needle.GetString(), 0); at >= 0;
         at = m_text.Find(needle.GetString(), at + copy.m_text.GetLength())) {
        Replace(at, findLength, copy);
        ++hits;
    }
    return hits;
}

int Cy_DecoratedXString::Replace(const char* find, int findLength, const char* text, int length, int decorated)
{
    findLength = TextLength(find, findLength);
    if (findLength == 0)
        return 0;
    // This catches only an empty argument. Markup that parses to no text passes here and is sent
    // to Remove by the overload called below.
    if (TextLength(text, length) == 0)
        return Remove(Cy_XString(find, findLength).GetString(), findLength);
    const Cy_DecoratedXString replacement(text, length, decorated ? 1 : 0);
    return Replace(find, findLength, replacement);
}

// ---------------------------------------------------------------------------
// Concatenation

void Cy_DecoratedXString::Concatenate(const Cy_DecoratedXString& other)
{
    const int otherLength = other.m_text.GetLength();
    if (otherLength == 0)
        return;
    // Makes appending a string to itself work: its text and runs are read from the copy while this
    // one grows.
    const Cy_DecoratedXString copy(other);
    if (m_decorated) {
        EnsureRuns();
        if (copy.HasRuns())
            AttachBackDecorateData(copy.m_table, m_text.GetLength());
        else
            UpdateDecorate(m_text.GetLength(), otherLength);
    }
    // Comes last because the run calls above take m_text.GetLength() as the joining point, which
    // has to be the length before the append.
    m_text.Append(copy.m_text.GetString(), otherLength);
}

void Cy_DecoratedXString::Concatenate(const char* text, int length, int decorated)
{
    if (TextLength(text, length) == 0)
        return;
    const Cy_DecoratedXString other(text, length, decorated ? 1 : 0);
    Concatenate(other);
}

void Cy_DecoratedXString::Concatenate(const Cy_XString& text, int decorated)
{
    Concatenate(text.GetString(), text.GetLength(), decorated);
}

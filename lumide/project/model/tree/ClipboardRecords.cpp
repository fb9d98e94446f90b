// The record writers and readers of ClipboardRecords.h. Readers accept
// text any program may have put on the clipboard: every field is checked
// to be a number of its width before it is used.
#include "lumide/project/model/tree/ClipboardRecords.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace lumide::project {

namespace {

// Lays out records as fixed-width decimal fields and reads them back by position. The writers
// share Fields, while the readers go through ReadInt32 and ReadType, which check the length before
// taking a field. Copy and cut records are told apart by the word after the root number, and
// ItemAt turns that word into the position of the next number. A drag record is recognised by its
// exact length instead.
constexpr size_t kNumberWidth = 10;
constexpr size_t kTypeWidth = 2;
constexpr size_t kKindAt = kNumberWidth;
// 10 + 3 for "cut" + 10 + 2 = 25.
constexpr size_t kCutPathAt = kKindAt + 3 + kNumberWidth + kTypeWidth;

std::u16string Widen(const char* ascii)
{
    std::u16string out;
    for (const char* p = ascii; *p; ++p)
        out += char16_t(static_cast<unsigned char>(*p));
    return out;
}

std::u16string Fields(int32_t first, const char* word, int32_t second, int itemType)
{
    char text[64];
    // Root 1, "copy", item 7 and type 38 give 0000000001copy000000000738. The widths are minimums,
    // so a type must fit two characters to keep the layout.
    std::snprintf(text, sizeof text, "%010d%s%010d%02d", first, word, second, itemType);
    return Widen(text);
}

// A signed decimal filling the whole field (a leading '-' allowed).
bool ReadNumber(std::u16string_view field, int64_t& value)
{
    if (field.empty())
        return false;
    bool negative = field[0] == u'-';
    size_t i = negative ? 1 : 0;
    // A lone '-' is not a number.
    if (i == field.size())
        return false;
    int64_t n = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < u'0' || field[i] > u'9')
            return false;
        // Callers pass ten characters, so n stays below 10^10 and cannot overflow.
        n = n * 10 + (field[i] - u'0');
    }
    value = negative ? -n : n;
    return true;
}

bool ReadInt32(std::u16string_view record, size_t at, size_t width, int32_t& value)
{
    // substr would silently shorten a field at the record's end, and a cut-off number would pass
    // as a smaller one.
    if (record.size() < at + width)
        return false;
    int64_t n = 0;
    // Ten digits can exceed 32 bits, as 9999999999 does, so the range is checked before narrowing.
    if (!ReadNumber(record.substr(at, width), n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    value = int32_t(n);
    return true;
}

bool ReadType(std::u16string_view record, size_t at, int& type)
{
    if (record.size() < at + kTypeWidth)
        return false;
    std::u16string_view field = record.substr(at, kTypeWidth);
    for (char16_t c : field)
        if (c < u'0' || c > u'9')
            return false;
    type = (field[0] - u'0') * 10 + (field[1] - u'0');
    return true;
}

// Where the item number starts: after the kind word, 0 without a kind.
size_t ItemAt(std::u16string_view record)
{
    // The number starts at 14 after "copy" and at 13 after "cut", which leaves 0 free to mean no
    // kind.
    switch (GetClipboardKind(record)) {
    case kClipboardCopy:
        return kKindAt + 4;
    case kClipboardCut:
        return kKindAt + 3;
    default:
        return 0;
    }
}

} // namespace

std::u16string MakeCopyRecord(int32_t root, int32_t item, int itemType)
{
    return Fields(root, "copy", item, itemType);
}

std::u16string MakeCutRecord(int32_t root, int32_t parent, int itemType, const char* path)
{
    std::u16string record = Fields(root, "cut", parent, itemType);
    Cy_WString wide(path ? path : "", -1);
    if (wide.GetLength() > 0)
        record.append(wide.GetString(), size_t(wide.GetLength()));
    return record;
}

std::u16string MakeDragRecord(int32_t root, int32_t item, int itemType)
{
    return Fields(root, "", item, itemType);
}

bool GetRecordRoot(std::u16string_view record, int32_t& root)
{
    return ReadInt32(record, 0, kNumberWidth, root);
}

int GetClipboardKind(std::u16string_view record)
{
    // substr throws when it starts past the end; the clamp makes a short record an empty view that
    // matches neither word.
    if (record.substr(std::min(kKindAt, record.size()), 4) == u"copy")
        return kClipboardCopy;
    if (record.substr(std::min(kKindAt, record.size()), 3) == u"cut")
        return kClipboardCut;
    return -1;
}

int32_t GetClipboardItem(std::u16string_view record)
{
    size_t at = ItemAt(record);
    int32_t item = 0;
    // The type field is not checked here, so a record ending right after the number still yields
    // it.
    if (!at || !ReadInt32(record, at, kNumberWidth, item))
        return 0;
    return item;
}

int GetClipboardItemType(std::u16string_view record)
{
    size_t at = ItemAt(record);
    int type = -1;
    if (!at || record.size() < at + kNumberWidth + kTypeWidth || !ReadType(record, at + kNumberWidth, type))
        return -1;
    return type;
}

Cy_XString GetClipboardCutPath(std::u16string_view record)
{
    if (GetClipboardKind(record) != kClipboardCut || record.size() <= kCutPathAt)
        return Cy_XString();
    std::u16string path(record.substr(kCutPathAt));
    return Cy_XString(path.c_str(), int(path.size()));
}

bool ReadDragRecord(std::u16string_view record, int32_t& root, int32_t& item, int& itemType)
{
    // root and item may already be written when a later field fails, so they count only on true.
    return record.size() == kDragRecordLength && ReadInt32(record, 0, kNumberWidth, root) &&
           ReadInt32(record, kNumberWidth, kNumberWidth, item) && ReadType(record, 2 * kNumberWidth, itemType);
}

} // namespace lumide::project

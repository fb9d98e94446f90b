// The hit items: their constructors, their keys and the identifier and
// value texts printed when asked (ChartHitItem.h).
#include "lumplot/Hit/ChartHitItem.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// Turns hit items into small keys, keys into identifier texts, and texts back into keys. The Make
// functions fill an item's kind, text and numbers; Key() picks out the numbers that tell items of
// one kind apart, and PrintIdentifier spells them. The way back guesses a key from the text's
// prefix and accepts it only if it prints the very same text, so the printer alone decides the
// spelling. The kind test, the identifier tables and the data slots must agree: an item whose kind
// none of them knows gets the zero key and an empty identifier.
bool IsAreaKind(int32_t kind)
{
    return (kind >= kHitTitleText && kind <= kHitLegendTitle) || kind == kHitLegendBody ||
           (kind >= kHitAxisXTitle && kind <= kHitAxisY2Body) || kind == kHitBoardBody;
}

// Must name the same kinds as IsAreaKind: Key() asks that one and PrintIdentifier this one, so a
// kind in just one of them would lose its identifier.
const char* AreaIdentifier(int32_t kind)
{
    switch (kind) {
    case kHitTitleText: return "@title_text";
    case kHitTitleSubtext: return "@title_subtext";
    case kHitTitleBody: return "@title_body";
    case kHitLegendTitle: return "@legend_title";
    case kHitLegendBody: return "@legend_body";
    case kHitAxisXTitle: return "@axis_x_title";
    case kHitAxisYTitle: return "@axis_y_title";
    case kHitAxisY2Title: return "@axis_y2_title";
    case kHitAxisXBody: return "@axis_x_body";
    case kHitAxisYBody: return "@axis_y_body";
    case kHitAxisY2Body: return "@axis_y2_body";
    case kHitBoardBody: return "@board_body";
    default: return nullptr;
    }
}

// The text before a list item's index.
const char* ListIdentifierPrefix(int32_t kind)
{
    // The null of the default doubles as the test for "not a list kind" in Key(), PrintIdentifier
    // and MakeListHitItem.
    switch (kind) {
    case kHitLegendItem: return "@legend_item_";
    case kHitAxisXItem: return "@axis_x_item_";
    case kHitAxisYItem: return "@axis_y_item_";
    case kHitAxisY2Item: return "@axis_y2_item_";
    case kHitBoardRuler: return "@board_ruler_";
    default: return nullptr;
    }
}

const char* ShapeWord(int32_t shape)
{
    switch (shape) {
    case kHitShapeLine: return "LINE2D";
    case kHitShapeBar: return "BAR2D";
    case kHitShapePie: return "PIE2D";
    default: return nullptr;
    }
}

// Room for the longest identifier: a prefix and two numbers of 11 chars.
constexpr size_t kIdentifierRoom = 64;

char* AppendText(char* out, const char* text)
{
    // No terminating zero is copied; the returned end is what carries the length.
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// "%04d" of n appended at out; the end.
char* Append04(char* out, int32_t n)
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const bool negative = digits[0] == '-';
    // The sign counts towards the four characters, as in printf: 15 gives "0015", -1 gives "-001",
    // and 12345 is written whole.
    const std::ptrdiff_t width = end - digits - (negative ? 1 : 0);
    if (negative)
        *out++ = '-';
    for (std::ptrdiff_t pad = width; pad < (negative ? 3 : 4); ++pad)
        *out++ = '0';
    const char* from = digits + (negative ? 1 : 0);
    std::memcpy(out, from, size_t(end - from));
    return out + (end - from);
}

// The identifier of the key into room (kIdentifierRoom bytes); its length,
// 0 for a key no identifier has.
size_t PrintIdentifier(const ChartHitKey& key, char* room)
{
    char* out = room;
    if (const char* area = AreaIdentifier(key.kind)) {
        out = AppendText(out, area);
    } else if (const char* prefix = ListIdentifierPrefix(key.kind)) {
        out = Append04(AppendText(out, prefix), key.first);
    } else if (key.kind == kHitSeriesItem && ShapeWord(key.shape)) {
        // ShapeWord was checked in the condition above, so AppendText never gets its null; an
        // unknown shape falls through and prints nothing.
        out = AppendText(AppendText(AppendText(out, "@series_"), ShapeWord(key.shape)), "_item_");
        out = Append04(out, key.first);
        *out++ = '_';
        out = Append04(out, key.second);
    } else if (key.kind == kHitPointShapeItem) {
        out = Append04(AppendText(out, "@pointshape_"), key.first);
        *out++ = '_';
        out = Append04(out, key.second);
    }
    return size_t(out - room);
}

bool Skip(std::string_view& text, std::string_view word)
{
    // substr clamps to the text's length, so a text shorter than the word just fails to match. The
    // text is left untouched on failure, which lets GuessKey try one prefix after another on it.
    if (text.substr(0, word.size()) != word)
        return false;
    text.remove_prefix(word.size());
    return true;
}

// A decimal number up to the next '_' or the end.
bool TakeNumber(std::string_view& text, int32_t& n)
{
    // from_chars accepts a minus but no plus or leading blank, and reports a number beyond int32_t
    // as an error. Leading zeros are read over, so "0015" gives 15.
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), n);
    if (r.ec != std::errc() || r.ptr == text.data())
        return false;
    text.remove_prefix(size_t(r.ptr - text.data()));
    return true;
}

// The key the text's shape suggests; the caller checks it prints the text.
bool GuessKey(std::string_view text, ChartHitKey& key)
{
    // The empty text leaves the caller's zero key, which prints as nothing and so passes the check
    // in HitKeyOfIdentifier.
    if (text.empty())
        return true;
    for (int32_t kind = kHitTitleText; kind <= kHitBoardBody; ++kind) {
        if (const char* area = AreaIdentifier(kind); area && text == area) {
            key.kind = kind;
            return true;
        }
        if (const char* prefix = ListIdentifierPrefix(kind); prefix && Skip(text, prefix)) {
            key.kind = kind;
            // Once a prefix fits, the answer is final: anything left after the number refuses the
            // text.
            return TakeNumber(text, key.first) && text.empty();
        }
    }
    if (Skip(text, "@pointshape_")) {
        key.kind = kHitPointShapeItem;
    } else if (Skip(text, "@series_")) {
        key.kind = kHitSeriesItem;
        // The shape counts on until its word is skipped; a value past kHitShapePie means that no
        // word matched, and is tested before "_item_" is looked for.
        for (key.shape = kHitShapeLine; key.shape <= kHitShapePie; ++key.shape)
            if (Skip(text, ShapeWord(key.shape)))
                break;
        if (key.shape > kHitShapePie || !Skip(text, "_item_"))
            return false;
    } else {
        return false;
    }
    return TakeNumber(text, key.first) && Skip(text, "_") && TakeNumber(text, key.second) && text.empty();
}

bool HasText(const Cy_XString* text)
{
    return text && text->GetLength() > 0;
}

// The value as "%6.2f" prints it, without the formatter's cost.
Cy_XString ValueText(double value)
{
    // Enough for the largest double: 309 digits, a sign, the point and two decimals make 313
    // characters.
    char digits[400];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) {
        Cy_XString text;
        (void)text.Format("%6.2f", value);
        return text;
    }
    const size_t length = size_t(r.ptr - digits);
    char padded[408];
    // Blanks go in front up to a width of six: 1.5 becomes "1.50", four characters, and gets two
    // blanks; 1234.5 becomes "1234.50" and gets none.
    const size_t pad = length < 6 ? 6 - length : 0;
    std::memset(padded, ' ', pad);
    std::memcpy(padded + pad, digits, length);
    padded[pad + length] = 0;
    return Cy_XString(padded);
}

// A series item of the shape: geometry of six numbers (the last two 0 for
// bars and lines), then series and row.
ChartHitItem MakeSeriesItem(const Cy_XString* text, int32_t shape, int32_t series, int32_t row,
                            const int32_t* geometry, int count)
{
    ChartHitItem item;
    // Returns before anything is set, so the item has kind 0 and no text, not even the "..." that
    // a missing text gets.
    if (!geometry)
        return item;
    // The bounds stay empty because HitTestSeriesItem reads the geometry in data instead.
    SetHitItemBounds(item, kHitSeriesItem, Cy_Rect(), text);
    item.data[0] = shape;
    for (int i = 0; i < count; ++i)
        item.data[1 + i] = geometry[i];
    item.data[6] = series;
    item.data[7] = row;
    return item;
}

void SetMarker(ChartHitItem& item, int32_t series, int32_t row, const Cy_Rect& marker)
{
    // Slots 0 and 1 are the ones Key() reads, slots 2 to 5 the corners HitTestPointShape reads;
    // the corners are stored in the order given.
    item.kind = kHitPointShapeItem;
    item.bounds = Cy_Rect();
    item.data[0] = series;
    item.data[1] = row;
    item.data[2] = marker.left;
    item.data[3] = marker.top;
    item.data[4] = marker.right;
    item.data[5] = marker.bottom;
}

}  // namespace

uint32_t HashOfHitKey(const ChartHitKey& key)
{
    // The 64-bit finaliser of MurmurHash3 over the numbers and the kind.
    uint64_t h = uint64_t(uint32_t(key.first)) << 32 | uint32_t(key.second);
    // Area items differ in kind alone, their two numbers being 0, so the kind has to enter the
    // hash. The casts to uint32_t stop a negative number from spreading its sign over the upper
    // half. The zero key hashes to 0.
    h ^= (uint64_t(uint32_t(key.kind)) << 8 ^ uint32_t(key.shape)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return uint32_t(h);
}

bool HitKeyOfIdentifier(const Cy_XString& identifier, ChartHitKey& key)
{
    const std::string_view text(identifier.GetString(), size_t(identifier.GetLength()));
    // The key is overwritten even when the answer is false, and may then hold half a guess.
    key = ChartHitKey();
    if (!GuessKey(text, key))
        return false;
    char room[kIdentifierRoom];
    // "@legend_item_3" is guessed as index 3 but prints as "@legend_item_0003", so it is refused;
    // without this comparison several texts would name one item.
    return std::string_view(room, PrintIdentifier(key, room)) == text;
}

ChartHitKey ChartHitItem::Key() const
{
    ChartHitKey key;
    if (IsAreaKind(kind)) {
        key.kind = kind;
    } else if (ListIdentifierPrefix(kind)) {
        key.kind = kind;
        key.first = data[0];
    } else if (kind == kHitSeriesItem) {
        // A bar of series 2, row 15 gives {kHitSeriesItem, kHitShapeBar, 2, 15}; the geometry
        // stays out, so the same bar drawn elsewhere keeps its key.
        key = ChartHitKey{kind, data[0], data[6], data[7]};
    } else if (kind == kHitPointShapeItem) {
        key = ChartHitKey{kind, 0, data[0], data[1]};
    }
    return key;
}

Cy_XString ChartHitItem::Identifier() const
{
    char room[kIdentifierRoom];
    const size_t length = PrintIdentifier(Key(), room);
    return length ? Cy_XString(room, int(length)) : Cy_XString();
}

Cy_XString ChartHitItem::Text() const
{
    // A marker's value is printed anew at each call and not kept, so a caller that needs the text
    // twice should hold on to it.
    return m_valueText ? ValueText(m_value) : m_text;
}

void SetHitItemBounds(ChartHitItem& item, int32_t kind, const Cy_Rect& bounds, const Cy_XString* text)
{
    item.kind = kind;
    item.bounds = bounds;
    item.SetText(HasText(text) ? *text : Cy_XString("..."));
}

ChartHitItem MakeAreaHitItem(int32_t kind, const Cy_Rect& bounds, const Cy_XString* text)
{
    ChartHitItem item;
    item.bounds = bounds;
    item.SetText(HasText(text) ? *text : Cy_XString("NO_VALUE"));
    // A kind outside the family still leaves the bounds and text in the item; just the kind stays
    // 0, and with it the identifier empty.
    if (IsAreaKind(kind))
        item.kind = kind;
    return item;
}

ChartHitItem MakeListHitItem(int32_t kind, int32_t index, const Cy_Rect& bounds, const Cy_XString* text)
{
    ChartHitItem item;
    item.bounds = bounds;
    // Unlike the other constructors this one puts no placeholder in for a missing text: the item's
    // text stays empty.
    if (HasText(text))
        item.SetText(*text);
    if (ListIdentifierPrefix(kind)) {
        item.kind = kind;
        item.data[0] = index;
    }
    return item;
}

ChartHitItem MakeBarHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* rect4)
{
    return MakeSeriesItem(text, kHitShapeBar, series, row, rect4, 4);
}

ChartHitItem MakeLineHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* line4)
{
    return MakeSeriesItem(text, kHitShapeLine, series, row, line4, 4);
}

ChartHitItem MakePieHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* pie6)
{
    return MakeSeriesItem(text, kHitShapePie, series, row, pie6, 6);
}

ChartHitItem MakePointShapeHitItem(const Cy_XString* text, int32_t series, int32_t row, const Cy_Rect* marker)
{
    ChartHitItem item;
    if (!marker)
        return item;
    SetMarker(item, series, row, *marker);
    item.SetText(HasText(text) ? *text : Cy_XString("..."));
    return item;
}

ChartHitItem MakePointShapeHitItem(double value, int32_t series, int32_t row, const Cy_Rect& marker)
{
    ChartHitItem item;
    SetMarker(item, series, row, marker);
    item.SetValueText(value);
    return item;
}

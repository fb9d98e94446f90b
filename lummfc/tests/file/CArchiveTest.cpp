// CArchive: the exact bytes of a serialised record (a colour gradient's
// fields and one colour stop), every value kind and text length form
// round-tripped, truncated loads that fail and leave their targets
// unchanged, wrong-direction operations, and text lines.
#include "lummfc/file/CArchive.h"
#include "lummfc/file/CMemFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace carchive_test {

// Upper-case hex with a blank between groups of four bytes and none at the ends, so each 32-bit
// field of a record that holds only such fields reads as one group.
std::string Hex(const std::vector<BYTE>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i && i % 4 == 0)
            out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Reads the whole file from its start and leaves the position at its end. An archive that stored
// into the file must be closed or destroyed first, since its last bytes may still be in its
// buffer.
std::vector<BYTE> Contents(CMemFile& file)
{
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// A colour gradient as its editor stores it: three colours, a flag, a
// band count, a method and the stops (colour and position each).
struct Gradient {
    struct Stop {
        COLORREF colour = 0;
        float position = 0;
    };
    COLORREF background = 0, start = 0, end = 0x00FFFFFF;
    int useBackground = 0, quantisation = -1, method = 4;
    std::vector<Stop> stops;

    // One method serves both directions, so the two branches must name the fields in the same
    // order. Nothing in the stream marks a field, and a swap would load wrong values without
    // failing.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            // The count is cast to int because size_t has no storing operator, and it comes before
            // the stops so that loading knows how many to expect.
            ar << background << start << end << useBackground << quantisation << method
               << static_cast<int>(stops.size());
            for (const Stop& stop : stops)
                ar << stop.colour << stop.position;
            return;
        }
        // Loaded into a copy, kept only when every field came.
        Gradient read;
        int count = 0;
        ar >> read.background >> read.start >> read.end >> read.useBackground >> read.quantisation >>
            read.method >> count;
        // A negative count can only come from damaged data and is turned down without marking the
        // archive as failed; the target keeps its values.
        if (ar.Failed() || count < 0)
            return;
        // Testing Failed on each round bounds the loop by the data present: a count of two billion
        // with no stops behind it ends after one round.
        for (int i = 0; i < count && !ar.Failed(); ++i) {
            Stop stop;
            ar >> stop.colour >> stop.position;
            read.stops.push_back(stop);
        }
        // A stop whose read failed has already been pushed, but into the copy, which is dropped
        // here.
        if (!ar.Failed())
            *this = read;
    }
};

// Taken by value because Serialize also loads and so cannot be const.
std::vector<BYTE> Stored(Gradient gradient)
{
    CMemFile file;
    {
        // The inner scope ends the archive, which flushes its buffer into the file, before
        // Contents reads it.
        CArchive ar(&file, CArchive::store);
        gradient.Serialize(ar);
    }
    return Contents(file);
}

// Pointer-sized and `long` values state their stored width first.
template <class T>
concept Storable = requires(CArchive& ar, T value) { ar << value; };
// The value is a reference here because extraction writes into it; a plain value would not show
// whether a variable of that type can be loaded.
template <class T>
concept Loadable = requires(CArchive& ar, T& value) { ar >> value; };
// Their width differs between platforms, for example long has 4 bytes on Windows and 8 on 64-bit
// Linux, so a bare one would make the record depend on the build. Adding such an operator stops
// compilation here.
static_assert(!Storable<long> && !Storable<size_t> && !Loadable<INT_PTR>);
static_assert(Storable<LONGLONG> && Loadable<ULONGLONG> && Storable<int> && Loadable<DWORD>);

}  // namespace carchive_test

using carchive_test::Contents;
using carchive_test::Gradient;
using carchive_test::Hex;

TEST(CArchiveBytes, GradientRecordIsLittleEndian32Bit)
{
    Gradient gradient;
    gradient.method = 1;
    gradient.stops.push_back({0x000000FF, 0.5f});
    std::vector<BYTE> bytes = carchive_test::Stored(gradient);
    // Nine groups: background, start, end 0x00FFFFFF as FFFFFF00, useBackground, quantisation -1
    // as FFFFFFFF, method 1, the count 1, then the stop's colour 0xFF and its position, 0.5f being
    // 0x3F000000.
    EXPECT_EQ(Hex(bytes), "00000000 00000000 FFFFFF00 00000000 FFFFFFFF 01000000 01000000 FF000000 0000003F");

    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    Gradient loaded;
    loaded.Serialize(ar);
    EXPECT_FALSE(ar.Failed());
    EXPECT_EQ(loaded.end, 0x00FFFFFFu);
    EXPECT_EQ(loaded.quantisation, -1);
    EXPECT_EQ(loaded.method, 1);
    ASSERT_EQ(loaded.stops.size(), 1u);
    EXPECT_EQ(loaded.stops[0].colour, 0x000000FFu);
    EXPECT_EQ(loaded.stops[0].position, 0.5f);
}

TEST(CArchiveBytes, TruncatedLoadsFailAndLeaveTheTargetUnchanged)
{
    Gradient gradient;
    gradient.stops.push_back({0x112233, 0.25f});
    gradient.stops.push_back({0x445566, 0.75f});
    std::vector<BYTE> bytes = carchive_test::Stored(gradient);
    // The record has 28 bytes of fixed fields and 8 for each of the two stops, 44 in all. Cuts 0
    // to 27 fail among the fixed fields, 28 to 43 among the stops.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        CMemFile file(bytes.data(), static_cast<UINT>(cut));
        CArchive ar(&file, CArchive::load);
        Gradient target;
        // Neither a default gradient nor the stored one has these values, so a partial assignment
        // would show.
        target.method = 7;
        target.stops.push_back({0xABCDEF, 0.1f});
        target.Serialize(ar);
        EXPECT_TRUE(ar.Failed()) << cut;
        EXPECT_EQ(target.method, 7) << cut;
        ASSERT_EQ(target.stops.size(), 1u) << cut;
        EXPECT_EQ(target.stops[0].colour, 0xABCDEFu) << cut;
    }
    // A single value: three bytes of a DWORD leave it as it was, and the
    // failure sticks even where bytes follow.
    BYTE three[] = {1, 2, 3};
    CMemFile file(three, sizeof three);
    CArchive ar(&file, CArchive::load);
    DWORD value = 99;
    ar >> value;
    EXPECT_EQ(value, 99u);
    EXPECT_TRUE(ar.Failed());
    BYTE byte = 7;
    ar >> byte;
    EXPECT_EQ(byte, 7);
}

TEST(CArchiveBytes, EveryKindRoundTrips)
{
    CMemFile file;
    // The two lengths reach the wider length forms: 300 no longer fits one byte and 70000 no
    // longer fits a WORD.
    std::u16string long300(300, u'x');
    std::u16string long70000(70000, u'\uD55C');
    {
        // The two 64-bit integers and the double alone take 24 bytes, so values cross the buffer's
        // edge both here and in the load below.
        CArchive ar(&file, CArchive::store, 16);  // a small buffer: many flushes
        ar << BYTE(0xAB) << 'c' << true << WORD(0xBEEF) << SHORT(-2) << u'\u00E9' << -5 << 7u
           << LONGLONG(-1234567890123) << ULONGLONG(0xFEDCBA9876543210) << 1.5f << -2.25;
        // The emoji lies outside the basic plane and takes two UTF-16 units, so lengths must count
        // units, not characters.
        ar << CString(u"") << CString(u"h\u00E9llo \U0001F600") << CString(long300) << CString(long70000);
        ar << u"literal";
        EXPECT_FALSE(ar.Failed());
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 16);
    BYTE b = 0;
    char c = 0;
    bool flag = false;
    WORD w = 0;
    SHORT s = 0;
    char16_t unit = 0;
    int i = 0;
    UINT u = 0;
    LONGLONG big = 0;
    ULONGLONG ubig = 0;
    float f = 0;
    double d = 0;
    // The stream carries no type marks, so the variables must follow the stored order and widths
    // exactly.
    ar >> b >> c >> flag >> w >> s >> unit >> i >> u >> big >> ubig >> f >> d;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(c, 'c');
    EXPECT_TRUE(flag);
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(unit, u'\u00E9');
    EXPECT_EQ(i, -5);
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(big, -1234567890123LL);
    EXPECT_EQ(ubig, 0xFEDCBA9876543210ULL);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    // Starts filled, so that an empty text has to replace the old one rather than merely leave it
    // alone.
    CString empty(u"unchanged?"), hello, three, seventy, literal;
    ar >> empty >> hello >> three >> seventy >> literal;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(hello, u"h\u00E9llo \U0001F600");
    EXPECT_EQ(three.str(), long300);
    EXPECT_EQ(seventy.str(), long70000);
    EXPECT_EQ(literal, u"literal");
    EXPECT_FALSE(ar.Failed());
    // Nothing is left over, so each load took as many bytes as its store wrote.
    EXPECT_TRUE(ar.IsBufferEmpty());
}

TEST(CArchiveBytes, TextLengthFormsAndHostileLengths)
{
    // Stored: the FF FE FF announcement, then the length's own form.
    struct Stored {
        std::u16string text;
        // After FF FE FF, up to 254 units take one byte. 255 takes FF and a WORD, FF00. 0xFFFE
        // takes FF, the WORD FFFF and a DWORD, FEFF0000, because a WORD of 0xFFFE already belongs
        // to the announcement.
        std::string head;
    } stored[] = {
        {u"ok", "FFFEFF02 6F006B00"},
        {std::u16string(254, u'a'), "FFFEFFFE 61006100"},
        {std::u16string(255, u'a'), "FFFEFFFF FF006100"},
        {std::u16string(0xFFFE, u'a'), "FFFEFFFF FFFFFEFF 00006100"},
    };
    for (const Stored& row : stored) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar << CString(row.text);
        }
        // Only the head is compared: the announcement, the length and the first units, which
        // spares spelling out texts of thousands of units.
        EXPECT_EQ(Hex(Contents(file)).substr(0, row.head.size()), row.head) << row.text.size();
    }

    // Without the announcement the length counts bytes, so C3 A9 with length 2 gives a single
    // unit. In C3 28 the second byte cannot continue the sequence, so C3 becomes U+FFFD and 28
    // stays "(".
    struct Row {
        std::vector<BYTE> bytes;
        bool ok;
        std::u16string text;
    } rows[] = {
        {{0xFF, 0xFE, 0xFF, 0x02, 'o', 0, 'k', 0}, true, u"ok"},
        {{0x03, 'a', 'b', 'c'}, true, u"abc"},                         // one-byte text
        {{0x02, 0xC3, 0xA9}, true, u"\u00E9"},                         // read as UTF-8
        {{0x02, 0xC3, 0x28}, true, u"\uFFFD("},                        // malformed
        {{0xFF, 0x01, 0x00, 'z'}, true, u"z"},                         // WORD length
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, false, u"same"},  // two markers
        {{0xFF, 0xFE, 0xFF, 0x05, 'a', 0}, false, u"same"},            // cut short
        // Four thousand million units announced, two bytes there: fails
        // without taking the memory.
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 'a', 0}, false, u"same"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00, 'a', 0}, false, u"same"},
    };
    for (Row& row : rows) {
        CMemFile file(row.bytes.data(), static_cast<UINT>(row.bytes.size()));
        CArchive ar(&file, CArchive::load);
        // Failing rows expect this very text back: a failed load must not clear or shorten its
        // target.
        CString text(u"same");
        ar >> text;
        EXPECT_EQ(!ar.Failed(), row.ok) << Hex(row.bytes);
        EXPECT_EQ(text.str(), row.text) << Hex(row.bytes);
    }
}

TEST(CArchiveBytes, DirectionAndLines)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        ar.WriteString(u"first\r\n");
        ar.WriteString(u"second\n");
        ar.WriteString(u"last");
        int ignored = 5;
        ar >> ignored;  // the other direction
        EXPECT_TRUE(ar.Failed());
        EXPECT_EQ(ignored, 5);
        // The three lines are still in the buffer; Abort drops them, so the archive's end does not
        // flush them into the file.
        ar.Abort();
    }
    EXPECT_EQ(file.GetLength(), 0u);  // the failed archive wrote nothing

    {
        CArchive ar(&file, CArchive::store);
        // WriteString adds no line end of its own, so "last" stays unterminated. The two newlines
        // in a row make an empty line, which must not be taken for the end.
        ar.WriteString(u"first\r\n\u00E9\n\nlast");
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    std::vector<std::u16string> lines;
    CString line;
    // ReadString strips the line end and returns false only when nothing is left: the unterminated
    // "last" still counts as the fourth line, and the fifth call leaves the variable as it was.
    while (ar.ReadString(line))
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"first", u"\u00E9", u"", u"last"}));
    EXPECT_EQ(line, u"last");
    // Reaching the end through ReadString is no failure, unlike a value cut short; storing into
    // this loading archive is one.
    EXPECT_FALSE(ar.Failed());
    ar << 1;
    EXPECT_TRUE(ar.Failed());

    // With no file behind it an archive has failed from the start, before any operation.
    CArchive detached(nullptr, CArchive::load);
    EXPECT_TRUE(detached.Failed());
}

// The dataset stream converters: the exact bytes of the binary form, the
// SSV text of each value kind and record, the parsers of type, property
// and row names, truncated input at every offset, and the incremental
// steps against the whole converter at every split.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/core/Cy_DoubleBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr char16_t RS = 0x1E;
constexpr char16_t US = 0x1F;
constexpr char16_t ETX = 0x03;

std::u16string U(const Cy_XString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

// SSV text with "|" for US, "~" for RS and "^" for ETX, so that records
// read on one line.
std::u16string Ssv(std::u16string text)
{
    for (char16_t& c : text)
        c = c == u'|' ? US : c == u'~' ? RS : c == u'^' ? ETX : c;
    return text;
}

Bytes ToBin(const std::u16string& ssv, bool stream = true)
{
    Cy_Buffer out;
    const Cy_XString text(ssv.data(), int32_t(ssv.size()));
    const int n = stream ? ConvertStreamData_SSVtoBIN(text, out) : ConvertDataset_SSVtoBIN(text, out);
    EXPECT_EQ(n, out.GetLength());
    return Bytes(out.GetData(), out.GetData() + out.GetLength());
}

std::u16string ToSsv(const Bytes& bin, bool stream = true)
{
    Cy_XString out;
    const Cy_Buffer in(bin.data(), int32_t(bin.size()));
    const int n = stream ? ConvertStreamData_BINtoSSV(in, out) : ConvertDataset_BINtoSSV(in, out);
    EXPECT_EQ(n, out.GetLength());
    return U(out);
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Str(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A word-length name.
Bytes Name(const std::string& text)
{
    return Cat({{uint8_t(text.size() >> 8), uint8_t(text.size())}, Str(text)});
}

Bytes SizeField(size_t n)
{
    if (n < 0x8000)
        return {uint8_t(n >> 8), uint8_t(n)};
    const uint32_t v = uint32_t(n) | 0x80000000u;
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

const Bytes kNoConstants = {0xFE, 0x10, 0x13, 0x88, 0x00, 0x02, 0x00, 0x00};
const Bytes kTerminator = {0, 0, 0, 0};

// A dataset block around a head (name and what follows it) and rows.
Bytes Dataset(const Bytes& head, const Bytes& rows)
{
    return Cat({{0xFE, 0x01, 0x13, 0x88}, SizeField(head.size()), head, rows, kTerminator});
}

Bytes Row(const Bytes& body) { return Cat({SizeField(body.size()), body}); }

// --- exact bytes ---------------------------------------------------------------------

TEST(Cy_DatasetStreamConvertTest, BinaryFormIsExact)
{
    // Variable block: marker, version, size (count and entries), count.
    EXPECT_EQ(ToBin(Ssv(u"SSV~v:INT=5~")),
              (Bytes{0xFE, 0x10, 0x13, 0x88, 0x00, 0x0B, 0x00, 0x01, 0x00, 0x01, 'v', 0x00, 0x03, 0, 0, 0, 5}));

    // A dataset of one INT column and one row: the head without constants,
    // the column entry, the row record and the terminator.
    const Bytes expected = Dataset(Cat({Name("d"), kNoConstants, {0x00, 0x01}, Name("a"), {0, 2, 0, 4, 0, 0}}),
                                   Row({0, 1, 0, 1, 0, 3, 0, 0, 0, 7}));
    EXPECT_EQ(ToBin(Ssv(u"SSV~Dataset:d~_RowType_|a:INT(4)~n|7~~")), expected);
    EXPECT_EQ(ToBin(Ssv(u"Dataset:d~_RowType_|a:INT(4)~n|7~~"), false), expected);

    // FLOAT 1.0: the low half of the double first.
    const Bytes floats = ToBin(Ssv(u"Dataset:d~_RowType_|f:FLOAT(8)~n|1~~"), false);
    const Bytes one = {0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x3F, 0xF0, 0x00, 0x00};
    ASSERT_GE(floats.size(), one.size() + 4);
    EXPECT_EQ(Bytes(floats.end() - 4 - ptrdiff_t(one.size()), floats.end() - 4), one);
    EXPECT_EQ(Bytes(floats.end() - 4, floats.end()), kTerminator);
}

TEST(Cy_DatasetStreamConvertTest, SizeFieldsTakeFourBytesFrom0x8000)
{
    struct Case {
        size_t length;
        Bytes field;
    };
    const Case cases[] = {{0x7FFF, {0x7F, 0xFF}}, {0x8000, {0x80, 0x00, 0x80, 0x00}}, {40000, {0x80, 0x00, 0x9C, 0x40}}};
    for (const Case& c : cases) {
        const std::u16string text = Ssv(u"Dataset:d~_RowType_|s:STRING(9)~n|") + std::u16string(c.length, u'x') + Ssv(u"~~");
        const Bytes bin = ToBin(text, false);
        const Bytes head = Cat({Name("d"), kNoConstants, {0x00, 0x01}, Name("s"), {0, 1, 0, 9, 0, 0}});
        const Bytes cell = Cat({{0x00, 21}, c.field, Bytes(c.length, 'x')});
        const Bytes body = Cat({{0, 1, 0, 1}, cell});
        EXPECT_EQ(bin, Dataset(head, Row(body))) << c.length;
        // The row record's own size field follows the same rule.
        EXPECT_EQ(SizeField(body.size()).size(), body.size() < 0x8000 ? 2u : 4u);
        EXPECT_EQ(ToSsv(bin, false), text.substr(0, text.size() - 1)) << c.length;
    }
}

// --- binary to SSV -------------------------------------------------------------------

TEST(Cy_DatasetStreamConvertTest, StreamWithoutVariablesEndsEachDatasetTwice)
{
    const Bytes one = Dataset(Cat({Name("a"), kNoConstants, {0, 0}}), {});
    const Bytes two = Dataset(Cat({Name(" b "), kNoConstants, {0, 0}}), {});
    EXPECT_EQ(ToSsv(Cat({one, two})), Ssv(u"SSV~Dataset:a~_RowType_~~Dataset:b~_RowType_~~"));
    EXPECT_EQ(ToSsv(one, false), Ssv(u"Dataset:a~_RowType_~"));
    // Empty input leaves the output alone.
    Cy_XString kept(u"kept");
    EXPECT_EQ(ConvertStreamData_BINtoSSV(Cy_Buffer(), kept), 0);
    EXPECT_EQ(U(kept), u"kept");
}

TEST(Cy_DatasetStreamConvertTest, VariablesAndTheirEnd)
{
    const Bytes dataset = Dataset(Cat({Name("d"), kNoConstants, {0, 0}}), {});
    const Bytes entries = Cat({Name("i"), {0, 3, 0xFF, 0xFF, 0xFF, 0xFE}, Name("s"), {0, 21, 0, 2, 'h', 'i'},
                               Name("b"), {0, 2, 0, 1}});
    const Bytes block = Cat({{0xFE, 0x10, 0x13, 0x88}, SizeField(entries.size() + 2), {0, 3}, entries});
    EXPECT_EQ(ToSsv(Cat({block, dataset})), Ssv(u"SSV~i:INT=-2~s:STRING=hi~b:INT=1~Dataset:d~_RowType_~~"));

    // A variable of tag 0 or 1 ends the whole conversion at itself, after
    // its name.
    for (uint8_t tag : {0, 1}) {
        const Bytes cut = Cat({Name("i"), {0, 3, 0, 0, 0, 1}, Name("n"), {0, tag}});
        const Bytes stream = Cat({{0xFE, 0x10, 0x13, 0x88}, SizeField(cut.size() + 2), {0, 2}, cut, dataset});
        EXPECT_EQ(ToSsv(stream), Ssv(u"SSV~i:INT=1~n")) << int(tag);
    }
}

TEST(Cy_DatasetStreamConvertTest, ConstantsColumnsAndSummaries)
{
    const Bytes constants = Cat({Name("k"), {0, 21, 0, 1, 'v'}, Name("e"), {0, 21, 0, 0}});
    const Bytes columns = Cat({{0, 3}, Name("a"), {0, 4, 0, 10, 0x20, 0x00}, Name("t"), {0, 1, 0, 5, 0x60, 0x00, 0, 3},
                               Str("sum"), Name("k"), {0, 8, 0, 0, 0x70, 0x00, 0, 0}});
    const Bytes head = Cat({Name("d"), {0xFE, 0x10, 0x13, 0x88}, SizeField(constants.size() + 2), {0, 2}, constants,
                            columns});
    EXPECT_EQ(ToSsv(Dataset(head, {}), false),
              Ssv(u"Dataset:d~_Const_|k:STRING=v|e:STRING~_RowType_|a:BIGDECIMAL(10):SUM|t:STRING(5):TEXT:sum"
                  u"|k:BLOB(0):KEY~"));
    // A column type outside 1 to 8 is malformed: the text so far stays.
    const Bytes bad = Cat({Name("d"), kNoConstants, {0, 1}, Name("x"), {0, 9, 0, 0, 0, 0}});
    EXPECT_EQ(ToSsv(Dataset(bad, {}), false), Ssv(u"Dataset:d~_RowType_|x"));
}

TEST(Cy_DatasetStreamConvertTest, CellsOfEachKind)
{
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 1}, Name("c"), {0, 1, 0, 0, 0, 0}});
    struct Case {
        Bytes cell;
        std::u16string text;
    };
    const Case cases[] = {
        {{0, 0}, u"\x03"},
        {{0, 1}, u"\x03"},
        {{0, 2, 0, 1}, u"1"},
        {{0, 3, 0x80, 0, 0, 0}, u"-2147483648"},
        {{0, 4, 0, 0, 0, 0, 0x3F, 0xF8, 0, 0}, u"1.5"},
        {{0, 4, 0, 0, 0, 0, 0x7F, 0xF0, 0, 0}, u""},  // infinity
        {{0, 4, 0xD6, 0xE2, 0xEF, 0x50, 0x44, 0x4B, 0x1A, 0xE4}, u"1e+21"},
        {{0, 21, 0, 0}, u""},
        {{0, 21, 0, 2, 0xC3, 0xA9}, u"\u00e9"},
        {{0, 26, 0, 3, 0, 1, 2}, u"AAEC"},
        {{0, 40, 0, 4, '1', '.', '2', '5'}, u"1.25"},
        // A date cell is its number of milliseconds.
        {{0, 41, 0xE7, 0x80, 0x00, 0x00, 0x42, 0x72, 0x5E, 0x72}, u"1262304000000"},
        {{0, 99}, u""},
    };
    for (const Case& c : cases) {
        const Bytes rows = Row(Cat({{0, 1, 0, 1}, c.cell}));
        EXPECT_EQ(ToSsv(Dataset(head, rows), false), Ssv(u"Dataset:d~_RowType_|c:STRING(0)~n|") + c.text + u"\x1e")
            << int(c.cell[1]);
    }
}

TEST(Cy_DatasetStreamConvertTest, DateConstantIsADateText)
{
    const double ms = 1262304000000.0 + 1234;  // 2010-01-01 00:00:01.234 UTC
    uint8_t bytes[8];
    cy_dtobyte(ms, bytes);
    const Bytes constants = Cat({Name("when"), {0, 41}, Bytes(bytes, bytes + 8)});
    const Bytes head = Cat({Name("d"), {0xFE, 0x10, 0x13, 0x88}, SizeField(constants.size() + 2), {0, 1}, constants,
                            {0, 0}});
    const Cy_XString local = Cy_DateTime(int64_t(ms)).Format(u"%Y-%m-%d %H:%M:%S");
    EXPECT_EQ(ToSsv(Dataset(head, {}), false),
              Ssv(u"Dataset:d~_Const_|when:DATETIME=") + U(local) + u".234" + Ssv(u"~_RowType_~"));
    // It reads back as the same time.
    const Bytes back = ToBin(Ssv(u"Dataset:d~_Const_|when:DATE=") + U(local) + u".234" + Ssv(u"~_RowType_~~"), false);
    EXPECT_EQ(back, Dataset(head, {}));
}

TEST(Cy_DatasetStreamConvertTest, RowTypesAndPriorValues)
{
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 1}, Name("c"), {0, 2, 0, 4, 0, 0}});
    const Bytes cell7 = {0, 3, 0, 0, 0, 7}, cell8 = {0, 3, 0, 0, 0, 8};
    const Bytes rows = Cat({Row(Cat({{0, 1, 0, 1}, cell7})), Row(Cat({{0, 2, 0, 1}, cell7})),
                            Row(Cat({{0, 4, 0, 1}, cell8, {0, 1}, cell7})), Row(Cat({{0, 8, 0, 1}, cell7})),
                            Row(Cat({{0, 0, 0, 1}, cell7})), Row(Cat({{0, 77, 0, 1}, cell7}))});
    const std::u16string text = Ssv(u"Dataset:d~_RowType_|c:INT(4)~n|7~i|7~u|8~o|7~d|7~n|7~n|7~");
    EXPECT_EQ(ToSsv(Dataset(head, rows), false), text);
    // Back: the "u" and "o" records make one row record; 0 and 77 read as 1.
    const Bytes normalised = Cat({Row(Cat({{0, 1, 0, 1}, cell7})), Row(Cat({{0, 2, 0, 1}, cell7})),
                                  Row(Cat({{0, 4, 0, 1}, cell8, {0, 1}, cell7})), Row(Cat({{0, 8, 0, 1}, cell7})),
                                  Row(Cat({{0, 1, 0, 1}, cell7})), Row(Cat({{0, 1, 0, 1}, cell7}))});
    EXPECT_EQ(ToBin(text + u"\x1e", false), Dataset(head, normalised));
}

// --- SSV to binary -------------------------------------------------------------------

TEST(Cy_DatasetStreamConvertTest, RowRecordsCountTheCellsTheyHold)
{
    // A short row counts the cells it has, so that it reads back; cells
    // past the columns are dropped; an updated row without its "o" record
    // gets an empty prior part, and an "o" record after no updated row is
    // a normal row.
    const std::u16string text = Ssv(u"Dataset:d~_RowType_|a:INT(4)|b:INT(4)~n|1~n|1|2|3~u|4|5~o|6~~");
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 2}, Name("a"), {0, 2, 0, 4, 0, 0}, Name("b"),
                            {0, 2, 0, 4, 0, 0}});
    const Bytes one = {0, 3, 0, 0, 0, 1}, two = {0, 3, 0, 0, 0, 2};
    const Bytes rows = Cat({Row(Cat({{0, 1, 0, 1}, one})), Row(Cat({{0, 1, 0, 2}, one, two})),
                            Row({0, 4, 0, 2, 0, 3, 0, 0, 0, 4, 0, 3, 0, 0, 0, 5, 0, 1, 0, 3, 0, 0, 0, 6})});
    EXPECT_EQ(ToBin(text, false), Dataset(head, rows));
    EXPECT_EQ(ToSsv(ToBin(Ssv(u"Dataset:d~_RowType_|a:INT(4)~u|4~o|6~n|1~o|7~~"), false), false),
              Ssv(u"Dataset:d~_RowType_|a:INT(4)~u|4~o|6~n|1~n|7~"));
    EXPECT_EQ(ToSsv(ToBin(Ssv(u"Dataset:d~_RowType_|a:INT(4)~u|4~n|1~~"), false), false),
              Ssv(u"Dataset:d~_RowType_|a:INT(4)~u|4~o~n|1~"));
}

TEST(Cy_DatasetStreamConvertTest, NullAndEmptyCellsGoBack)
{
    const std::u16string text = Ssv(u"Dataset:d~_RowType_|s:STRING(1)|i:INT(4)|b:BLOB(0)~n|^|^|^~n|||~n|x|12|AAEC~~");
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 3}, Name("s"), {0, 1, 0, 1, 0, 0}, Name("i"),
                            {0, 2, 0, 4, 0, 0}, Name("b"), {0, 8, 0, 0, 0, 0}});
    const Bytes rows = Cat({Row({0, 1, 0, 3, 0, 0, 0, 0, 0, 0}), Row({0, 1, 0, 3, 0, 21, 0, 0, 0, 0, 0, 0}),
                            Row({0, 1, 0, 3, 0, 21, 0, 1, 'x', 0, 3, 0, 0, 0, 12, 0, 26, 0, 3, 0, 1, 2})});
    const Bytes bin = ToBin(text, false);
    EXPECT_EQ(bin, Dataset(head, rows));
    // Nulls come out as ETX; the empty string stays empty.
    EXPECT_EQ(ToSsv(bin, false),
              Ssv(u"Dataset:d~_RowType_|s:STRING(1)|i:INT(4)|b:BLOB(0)~n|^|^|^~n||^|^~n|x|12|AAEC~"));
}

TEST(Cy_DatasetStreamConvertTest, TypeParsersByLengthAndLetters)
{
    struct Case {
        const char16_t* name;
        uint8_t tag;
        uint8_t column;
    };
    const Case cases[] = {{u"INT", 3, 2},   {u"int", 3, 2},   {u"BOOL", 3, 2},       {u"BLOB", 26, 8},
                          {u"DATE", 41, 7}, {u"NULL", 1, 1},  {u"FLOAT", 4, 3},      {u"EMPTY", 0, 1},
                          {u"BIGDECIMAL", 40, 4}, {u"STRING", 21, 1}, {u"TIME", 21, 1}, {u"DATETIME", 21, 1},
                          {u"", 21, 1},     {u"IXX", 3, 2}};
    for (const Case& c : cases) {
        // A constant without a value writes its tag alone when the tag takes
        // no value, else tag 0; so give each one a value of its kind.
        const std::u16string name = c.name;
        const Bytes bin = ToBin(Ssv(u"Dataset:d~_RowType_|c:") + name + Ssv(u"(3)~~"), false);
        const Bytes head = Cat({Name("d"), kNoConstants, {0, 1}, Name("c"), {0, c.column, 0, 3, 0, 0}});
        EXPECT_EQ(bin, Dataset(head, {})) << std::string(name.begin(), name.end());

        const Bytes var = ToBin(Ssv(u"SSV~v:") + name + Ssv(u"=~Dataset:d~_RowType_~~"));
        ASSERT_GE(var.size(), 13u);
        // An empty value is tag 0 except for a string, which stays empty.
        EXPECT_EQ(var[12], c.tag == 21 ? 21 : 0) << std::string(name.begin(), name.end());
    }
    // Values of each tag.
    struct Value {
        const char16_t* text;
        Bytes value;
    };
    const Value values[] = {
        {u"v:INT=42", {0, 3, 0, 0, 0, 42}},
        {u"v:BOOL=1", {0, 3, 0, 0, 0, 1}},
        {u"v:FLOAT=1", {0, 4, 0, 0, 0, 0, 0x3F, 0xF0, 0, 0}},
        {u"v:FLOAT=x", {0, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"v=text", {0, 21, 0, 4, 't', 'e', 'x', 't'}},
        {u"v:BLOB=AAEC", {0, 26, 0, 3, 0, 1, 2}},
        {u"v:BIGDECIMAL=1.5", {0, 40, 0, 3, '1', '.', '5'}},
        {u"v:NULL=x", {0, 0}},
        {u"v:STRING(10)=a:b(c)", {0, 21, 0, 6, 'a', ':', 'b', '(', 'c', ')'}},
        {u"v:INT", {0, 0}},
        {u"v:STRING", {0, 21, 0, 0}},
    };
    for (const Value& v : values) {
        const Bytes bin = ToBin(Ssv(u"SSV~") + v.text + u"\x1e");
        const Bytes entries = Cat({Name("v"), v.value});
        EXPECT_EQ(bin, Cat({{0xFE, 0x10, 0x13, 0x88}, SizeField(entries.size() + 2), {0, 1}, entries}))
            << std::u16string(v.text).size();
    }
}

TEST(Cy_DatasetStreamConvertTest, PropertyParserAndRowTypeParser)
{
    struct Case {
        const char16_t* name;
        uint16_t prop;
    };
    const Case cases[] = {{u"AVG", 0x5000}, {u"KEY", 0x7000}, {u"MAX", 0x3000}, {u"min", 0x4000}, {u"SUM", 0x2000},
                          {u"TEXT", 0x6000}, {u"COUNT", 0x1000}, {u"NONE", 0}, {u"X", 0}};
    for (const Case& c : cases) {
        const Bytes bin = ToBin(Ssv(u"Dataset:d~_RowType_|c:STRING(1):") + c.name + Ssv(u"~~"), false);
        Bytes column = Cat({Name("c"), {0, 1, 0, 1, uint8_t(c.prop >> 8), 0}});
        if (c.prop == 0x6000 || c.prop == 0x7000)
            column = Cat({column, {0, 0}});
        EXPECT_EQ(bin, Dataset(Cat({Name("d"), kNoConstants, {0, 1}, column}), {}));
    }
    struct RowCase {
        const char16_t* letter;
        uint8_t type;
    };
    const RowCase rows[] = {{u"N", 1}, {u"n", 1}, {u"I", 2}, {u"i", 2}, {u"d", 8}, {u"D", 8}, {u"x", 1}};
    for (const RowCase& r : rows) {
        const Bytes bin = ToBin(Ssv(u"Dataset:d~_RowType_|c:INT(4)~") + r.letter + Ssv(u"|5~~"), false);
        const Bytes head = Cat({Name("d"), kNoConstants, {0, 1}, Name("c"), {0, 2, 0, 4, 0, 0}});
        EXPECT_EQ(bin, Dataset(head, Row({0, r.type, 0, 1, 0, 3, 0, 0, 0, 5})));
    }
}

TEST(Cy_DatasetStreamConvertTest, DatesAndStringsOfTheTypeNames)
{
    // "DATE" is type 7 and takes both date texts and millisecond numbers;
    // "TIME" and "DATETIME" are strings.
    const Bytes bin = ToBin(Ssv(u"Dataset:d~_RowType_|a:DATE(8)|b:TIME(6)|c:DATETIME(14)~n|1262304000000|1200|x~~"),
                            false);
    uint8_t ms[8];
    cy_dtobyte(1262304000000.0, ms);
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 3}, Name("a"), {0, 7, 0, 8, 0, 0}, Name("b"),
                            {0, 1, 0, 6, 0, 0}, Name("c"), {0, 1, 0, 14, 0, 0}});
    const Bytes row = Row(Cat({{0, 1, 0, 3, 0, 41}, Bytes(ms, ms + 8), {0, 21, 0, 4, '1', '2', '0', '0', 0, 21, 0, 1, 'x'}}));
    EXPECT_EQ(bin, Dataset(head, row));
    Cy_DateTime local;
    ASSERT_EQ(local.SetFromText(Cy_XString(u"2010-01-01")), 0);
    const Bytes text = ToBin(Ssv(u"Dataset:d~_RowType_|a:DATE(8)~n|2010-01-01~~"), false);
    cy_dtobyte(double(local.GetTime()), ms);
    EXPECT_EQ(Bytes(text.end() - 12, text.end() - 4), Bytes(ms, ms + 8));
}

TEST(Cy_DatasetStreamConvertTest, StreamHeaderForms)
{
    const std::u16string body = Ssv(u"v=1~Dataset:d~_RowType_~~");
    const Bytes expected = ToBin(Ssv(u"SSV:utf-8~") + body);
    ASSERT_FALSE(expected.empty());
    // "SSV" followed by RS, as the other direction writes it, reads the same.
    EXPECT_EQ(ToBin(Ssv(u"SSV~") + body), expected);
    EXPECT_EQ(ToBin(Ssv(u"ssv~") + body), expected);
    EXPECT_TRUE(ToBin(Ssv(u"SSV:utf-8")).empty());
    EXPECT_TRUE(ToBin(Ssv(u"CSV~") + body).empty());
    EXPECT_TRUE(ToBin(u"").empty());
    // A malformed dataset ends the stream with what came before it.
    const Bytes two = ToBin(Ssv(u"SSV~Dataset:a~_RowType_~~Dataset:~_RowType_~~"));
    EXPECT_EQ(two, Dataset(Cat({Name("a"), kNoConstants, {0, 0}}), {}));
    EXPECT_TRUE(ToBin(Ssv(u"Dataset:a~_Rows_~~"), false).empty());
}

// --- truncation and the incremental steps ------------------------------------------

// A stream of variables and two datasets with every value kind, constants,
// summaries, and rows of every type.
Bytes Corpus()
{
    return ToBin(Ssv(u"SSV~i:INT=7~s=text~f:FLOAT=2.5~b:BLOB=AAEC~when:DATE=2020-02-29 12:00:00~"
                     u"Dataset:first~_Const_|k:INT=3|t=\u00e9t\u00e9|e:STRING~"
                     u"_RowType_|s:STRING(20):TEXT:total|i:INT(4):SUM|f:FLOAT(8)|m:BIGDECIMAL(20)|b:BLOB(0)|d:DATE(8)~"
                     u"n|one|1|1.5|12.50|AAEC|1262304000000~i|^||0.1||AA==|^~u|three|3|3|3|AAEC|0~o|two|2|2|2||1~"
                     u"d|gone|4|4|4||~~"
                     u"Dataset:second~_RowType_|x:STRING(1)~n|") +
                 std::u16string(300, u'y') + Ssv(u"~~"));
}

TEST(Cy_DatasetStreamConvertTest, TruncatedInputKeepsWhatWasWritten)
{
    const Bytes corpus = Corpus();
    const std::u16string whole = ToSsv(corpus);
    ASSERT_GT(whole.size(), 400u);
    for (size_t k = 0; k < corpus.size(); ++k) {
        // An exact allocation, so that a read past the input is caught.
        std::unique_ptr<uint8_t[]> cut(new uint8_t[k ? k : 1]);
        std::copy(corpus.begin(), corpus.begin() + ptrdiff_t(k), cut.get());
        const Cy_Buffer in(cut.get(), int32_t(k));
        Cy_XString out;
        ConvertStreamData_BINtoSSV(in, out);
        const std::u16string text = U(out);
        ASSERT_EQ(whole.compare(0, text.size(), text), 0) << "cut at " << k;
        Cy_XString one;
        ConvertDataset_BINtoSSV(in, one);
    }
}

// The steps as a response item drives them, the bytes arriving in blocks
// that end at the given offsets.
std::u16string Incremental(const Bytes& data, const std::vector<size_t>& arrivals)
{
    Cy_SsvTextSink out(16);
    int state = 0;
    size_t at = 0;
    for (size_t arrived : arrivals) {
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[arrived ? arrived : 1]);
        std::copy(data.begin(), data.begin() + ptrdiff_t(arrived), bytes.get());
        const uint8_t* const end = bytes.get() + arrived;
        const uint8_t* pos = bytes.get() + at;
        const uint8_t* resume = pos;
        bool wait = false;
        while (!wait && state < 3) {
            if (state == 0) {
                if (CyBinStreamHeaderToSSV(pos, end, out) == 1)
                    state = 1;
                else
                    wait = true;
            } else if (state == 1) {
                const int r = pos < end ? CyBinDatasetHeaderToSSV(pos, end, out) : 0;
                if (r == 1)
                    state = 2;
                else if (r < 0)
                    state = 3;
                else
                    wait = true;
            } else {
                const int r = CyBinDatasetRowsToSSV(pos, resume, end, out);
                if (r == 1) {
                    out.Put(RS);
                    state = 1;
                } else if (r < 0) {
                    state = 3;
                } else {
                    pos = resume;
                    wait = true;
                }
            }
        }
        at = size_t(pos - bytes.get());
    }
    return std::u16string(out.GetData(), size_t(out.GetLength()));
}

TEST(Cy_DatasetStreamConvertTest, StepsGiveTheWholeTextAtEverySplit)
{
    const Bytes corpus = Corpus();
    const std::u16string whole = ToSsv(corpus);
    for (size_t k = 0; k <= corpus.size(); ++k)
        ASSERT_EQ(Incremental(corpus, {k, corpus.size()}), whole) << "split at " << k;
    // Byte by byte.
    std::vector<size_t> each;
    for (size_t k = 0; k <= corpus.size(); ++k)
        each.push_back(k);
    EXPECT_EQ(Incremental(corpus, each), whole);
}

TEST(Cy_DatasetStreamConvertTest, StepResults)
{
    const Bytes corpus = Corpus();
    Cy_SsvTextSink out;
    const uint8_t* pos = corpus.data();
    EXPECT_EQ(CyBinStreamHeaderToSSV(pos, corpus.data() + 1, out), 0);
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_EQ(CyBinStreamHeaderToSSV(pos, corpus.data() + 20, out), 0);
    EXPECT_EQ(pos, corpus.data());
    EXPECT_EQ(out.GetLength(), 0);
    // No variable block: "SSV" RS alone.
    const Bytes dataset = Dataset(Cat({Name("d"), kNoConstants, {0, 0}}), {});
    pos = dataset.data();
    EXPECT_EQ(CyBinStreamHeaderToSSV(pos, dataset.data() + dataset.size(), out), 1);
    EXPECT_EQ(pos, dataset.data());
    EXPECT_EQ(std::u16string(out.GetData(), size_t(out.GetLength())), Ssv(u"SSV~"));
    // A block that is no dataset, a wrong version.
    const Bytes foreign = {0xFE, 0x21, 0x13, 0x88, 0, 2, 0, 0, 0, 0, 0, 0};
    pos = foreign.data();
    EXPECT_EQ(CyBinDatasetHeaderToSSV(pos, foreign.data() + foreign.size(), out), -1);
    Bytes version = dataset;
    version[3] = 0x89;
    pos = version.data();
    EXPECT_EQ(CyBinDatasetHeaderToSSV(pos, version.data() + version.size(), out), -1);
    // A row record whose cells run past its own size is malformed.
    const Bytes head = Cat({Name("d"), kNoConstants, {0, 1}, Name("c"), {0, 2, 0, 4, 0, 0}});
    const Bytes bad = Dataset(head, Cat({{0, 6}, {0, 1, 0, 1, 0, 3, 0, 0, 0, 7}}));
    pos = bad.data();
    ASSERT_EQ(CyBinDatasetHeaderToSSV(pos, bad.data() + bad.size(), out), 1);
    const uint8_t* resume = pos;
    EXPECT_EQ(CyBinDatasetRowsToSSV(pos, resume, bad.data() + bad.size(), out), -1);
}

TEST(Cy_DatasetStreamConvertTest, OutputOutgrowsThreeCharactersPerByte)
{
    // Columns with empty names of type BIGDECIMAL, size 65535 and a COUNT
    // summary take 25 characters for 8 bytes.
    Bytes columns = {0x10, 0x00};
    for (int i = 0; i < 0x1000; ++i)
        columns = Cat({columns, {0, 0, 0, 4, 0xFF, 0xFF, 0x10, 0x00}});
    const Bytes bin = Dataset(Cat({Name("d"), kNoConstants, columns}), {});
    const std::u16string text = ToSsv(bin, false);
    EXPECT_GT(text.size(), bin.size() * 3);
    std::u16string one = Ssv(u"|:BIGDECIMAL(65535):COUNT");
    EXPECT_EQ(text.size(), Ssv(u"Dataset:d~_RowType_~").size() + 0x1000 * one.size());
}

}  // namespace
}  // namespace lumrt

// The dataset converters beside the dataset library's own stream reading
// and writing, run as its program lumdsconv in a child process: streams
// the library writes convert to the text it writes, and its text converts
// to the bytes it writes. Where the two forms differ by design (the SSV
// header, one record per variable, row letters, nulls, empty strings,
// summary names, the half order of doubles, date cells), the difference is
// spelled out here and values are compared instead.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "lumv8base/core/Cy_DateTime.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr char RS = 0x1E;
constexpr char US = 0x1F;

class Cy_DatasetCrossCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/lumdsconv-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        for (const std::string& file : m_files)
            std::remove(file.c_str());
        rmdir(m_folder.c_str());
    }

    std::string Path(const std::string& name)
    {
        m_files.push_back(m_folder + "/" + name);
        return m_files.back();
    }

    // The library's program over input; its output file's bytes.
    std::string Oracle(const std::string& mode, const std::string& input)
    {
        const std::string in = Path(mode + ".in"), out = Path(mode + ".out");
        std::ofstream(in, std::ios::binary).write(input.data(), std::streamsize(input.size()));
        plat::ProcessId id = 0;
        EXPECT_TRUE(plat::StartProcess(LUMENGINE_LUMDSCONV, {mode, in, out}, nullptr, id));
        int32_t code = -1;
        EXPECT_TRUE(plat::WaitProcess(id, code));
        EXPECT_EQ(code, 0) << mode;
        std::ifstream result(out, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>());
    }

    std::string m_folder;
    std::vector<std::string> m_files;
};

std::string Utf8(const Cy_XString& text) { return text.ToUtf8String(); }

Cy_XString Text(const std::string& utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8.data(), int32_t(utf8.size()));
    return text;
}

std::string ToSsv(const std::string& bin)
{
    Cy_XString out;
    ConvertStreamData_BINtoSSV(Cy_Buffer(bin.data(), int32_t(bin.size())), out);
    return Utf8(out);
}

std::string ToBin(const std::string& ssv)
{
    Cy_Buffer out;
    ConvertStreamData_SSVtoBIN(Text(ssv), out);
    return std::string(reinterpret_cast<const char*>(out.GetData()), size_t(out.GetLength()));
}

std::string Ssv(std::string text)
{
    for (char& c : text)
        c = c == '|' ? US : c == '~' ? RS : c;
    return text;
}

// The converter's text in the library's layout, each step one of the
// designed differences: "SSV:utf-8" for "SSV", the variables in one record
// separated by US, upper-case row letters, nulls as empty cells, summary
// names in lower case.
std::string InLibraryLayout(const std::string& text)
{
    std::vector<std::string> records;
    size_t start = 0;
    for (size_t at = text.find(RS); at != std::string::npos; at = text.find(RS, start)) {
        records.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    std::string out = "SSV:utf-8";
    out += RS;
    size_t i = 1;
    std::string variables;
    for (; i < records.size() && records[i].rfind("Dataset:", 0) != 0 && !records[i].empty(); ++i)
        variables += (variables.empty() ? "" : std::string(1, US)) + records[i];
    if (!variables.empty())
        out += variables + RS;
    for (; i < records.size(); ++i) {
        std::string record = records[i];
        if (record.rfind("_RowType_", 0) == 0) {
            for (const char* name : {"COUNT", "SUM", "MAX", "MIN", "AVG", "TEXT", "KEY"}) {
                std::string lower = name;
                for (char& c : lower)
                    c = char(c + 32);
                for (size_t at = record.find(std::string(":") + name); at != std::string::npos;
                     at = record.find(std::string(":") + name, at + 1))
                    record.replace(at + 1, lower.size(), lower);
            }
        } else if (record.size() >= 1 && std::string("niudo").find(record[0]) != std::string::npos &&
                   (record.size() == 1 || record[1] == US)) {
            record[0] = char(record[0] - 32);
            std::string cells;
            for (char c : record)
                if (c != 0x03)
                    cells += c;
            record = cells;
        }
        out += record + RS;
    }
    return out;
}

// Strings, integers, decimals and blobs; constants, variables and rows of
// every type with an updated row's prior values, written by the library.
const std::string kCommon = Ssv(
    "SSV:utf-8~v1:INT=5|v2:STRING=hello|v3:BIGDECIMAL=12.5~"
    "Dataset:ds1~_Const_|k1:INT=3|k2:STRING=abc~"
    "_RowType_|s:STRING(20)|i:INT(4):SUM|m:BIGDECIMAL(20)|b:BLOB(0)~"
    "N|one|1|12.5|AAEC~I|two|2|3|~U|three|3|4|AAEC~O|old|30|40|AA==~D|gone|4|5|~N|z|-7||~~"
    "Dataset:ds2~_RowType_|t:STRING(3)~N|x~~");

TEST_F(Cy_DatasetCrossCheckTest, LibraryStreamsConvertToTheLibraryText)
{
    const std::string bin = Oracle("ssv2bin", kCommon);
    ASSERT_GT(bin.size(), 100u);
    const std::string library = Oracle("bin2ssv", bin);
    EXPECT_EQ(InLibraryLayout(ToSsv(bin)), library);
}

TEST_F(Cy_DatasetCrossCheckTest, LibraryTextConvertsToTheLibraryBytes)
{
    const std::string bin = Oracle("ssv2bin", kCommon);
    EXPECT_EQ(ToBin(kCommon), bin);
    // The library's own text of those bytes, and the converter's.
    EXPECT_EQ(ToBin(Oracle("bin2ssv", bin)), bin);
    EXPECT_EQ(ToBin(ToSsv(bin)), bin);
}

TEST_F(Cy_DatasetCrossCheckTest, LargeCellsAndRecords)
{
    const std::string big(40000, 'q');
    const std::string ssv = Ssv("SSV:utf-8~Dataset:d~_RowType_|s:STRING(9)|n:INT(4)~N|") + big + Ssv("|1~~");
    const std::string bin = Oracle("ssv2bin", ssv);
    EXPECT_EQ(ToBin(ssv), bin);
    EXPECT_EQ(InLibraryLayout(ToSsv(bin)), Oracle("bin2ssv", bin));
}

// Exchanges the halves of the 8 bytes after each tag in a small stream
// whose values are known, turning the library's doubles into the runtime's.
std::string SwapDoubleHalves(std::string bin, const std::string& tag)
{
    for (size_t at = bin.find(tag); at != std::string::npos && at + 10 <= bin.size(); at = bin.find(tag, at + 10)) {
        const std::string low = bin.substr(at + 2, 4);
        bin.replace(at + 2, 4, bin.substr(at + 6, 4));
        bin.replace(at + 6, 4, low);
    }
    return bin;
}

// Doubles: the library writes the high half first, the runtime's form the
// low half first, so FLOAT values are the same numbers with the two halves
// of their 8 bytes exchanged.
TEST_F(Cy_DatasetCrossCheckTest, DoublesDifferByTheirHalfOrder)
{
    const std::string ssv = Ssv("SSV:utf-8~Dataset:d~_RowType_|f:FLOAT(8)~N|1.5~N|-0.25~N|0.00001~N|1e-7~"
                                "N|1e+21~N|123456789.125~N|0.1~~");
    const std::string library = Oracle("ssv2bin", ssv);
    // With the halves exchanged, the texts of the numbers agree.
    EXPECT_EQ(InLibraryLayout(ToSsv(SwapDoubleHalves(library, std::string("\x00\x04", 2)))),
              Oracle("bin2ssv", library));
    std::string runtime = ToBin(ssv);
    ASSERT_EQ(runtime.size(), library.size());
    size_t swapped = 0;
    for (size_t at = runtime.find(std::string("\x00\x04", 2)); at != std::string::npos && at + 10 <= runtime.size();
         at = runtime.find(std::string("\x00\x04", 2), at + 10)) {
        if (runtime.compare(at + 2, 8, library, at + 2, 8) == 0)
            continue;
        const std::string low = runtime.substr(at + 2, 4);
        runtime.replace(at + 2, 4, runtime.substr(at + 6, 4));
        runtime.replace(at + 6, 4, low);
        ++swapped;
    }
    EXPECT_EQ(swapped, 7u);
    EXPECT_EQ(runtime, library);
}

// The library reads an empty cell as null, having no other way to write
// one; the runtime's form keeps an empty string cell a string (nulls are
// ETX there). Tag 21 with size 0 in place of tag 0 is the only difference.
TEST_F(Cy_DatasetCrossCheckTest, EmptyStringCellsStayStrings)
{
    const std::string ssv = Ssv("SSV:utf-8~Dataset:d~_RowType_|s:STRING(3)~N|~~");
    std::string library = Oracle("ssv2bin", ssv);
    const std::string empty("\x00\x01\x00\x01\x00\x00", 6), string("\x00\x01\x00\x01\x00\x15\x00\x00", 8);
    const size_t at = library.find(empty);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(library[at - 1], 6);  // the row record's size
    library.replace(at, empty.size(), string);
    library[at - 1] = 8;
    EXPECT_EQ(ToBin(ssv), library);
}

// Date values. The library writes date cells and constants as date texts
// and reads "DATE" as its own type 5; the runtime writes date cells as
// their milliseconds, reads "DATE" as type 7 and "DATETIME" as a string.
// Compared by value: the same milliseconds on both sides.
TEST_F(Cy_DatasetCrossCheckTest, DatesCompareByValue)
{
    const std::string ssv = Ssv("SSV:utf-8~Dataset:d~_Const_|c:DATE=20200229~_RowType_|t:DATE(8)~N|20100101~N|~~");
    const std::string library = Oracle("ssv2bin", ssv);
    Cy_DateTime day, cell;
    ASSERT_EQ(day.SetFromText(Cy_XString(u"20200229")), 0);
    ASSERT_EQ(cell.SetFromText(Cy_XString(u"20100101")), 0);

    // The library's bytes, read with the runtime's half order.
    const std::string runtime = SwapDoubleHalves(library, std::string("\x00\x29", 2));
    EXPECT_EQ(ToSsv(runtime), Ssv("SSV~Dataset:d~_Const_|c:DATETIME=") + Utf8(day.Format(u"%Y-%m-%d %H:%M:%S")) +
                                  Ssv("~_RowType_|t:DATE(8)~n|") + std::to_string(cell.GetTime()) + Ssv("~n|\x03~~"));
    // The library's text: its date cells read as the same milliseconds.
    const std::string text = Oracle("bin2ssv", library);
    EXPECT_EQ(ToSsv(ToBin(text)), Ssv("SSV~Dataset:d~_Const_|c:STRING=20200229000000000~_RowType_|t:DATETIME(8)~n|") +
                                      std::to_string(cell.GetTime()) + Ssv("~n|\x03~~"));
}

}  // namespace
}  // namespace lumrt

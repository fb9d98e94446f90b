// The SSV variable-and-dataset stream: exact bytes of what CySsvStreamSave
// writes, names and values that only quoting keeps apart from the record
// structure, and what CySsvStreamLoad makes of good and broken bodies.
#include "Data/Cy_DataStreamFunctions.h"
#include "SsvTestUtil.h"

#include "lumbase/text/Cy_CodePage.h"

#include <gtest/gtest.h>

#include <string>

using namespace ssvtest;

namespace {

std::string Ssv(const char* text)
{
    std::string out(text);
    for (char& c : out)
        c = c == '|' ? '\x1f' : c == '/' ? '\x1e' : c;
    return out;
}

std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

int LoadText(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const std::string& text,
             uint32_t codePage = 0xFFFFFFFFu)
{
    return CySsvStreamLoad(variables, datasets, Cy_XString(text.data(), int(text.size())), codePage);
}

}  // namespace

TEST(SsvStream, EmptyListsGiveHeaderAndClosingRecord)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_Buffer output;
    EXPECT_EQ(CySsvStreamSave(variables, datasets, output, 65001, 1), 11);
    EXPECT_EQ(Bytes(output), FromHex("53 53 56 3a 75 74 66 2d 38 1e 1e"));
    // Code page 0 is 65001.
    EXPECT_EQ(CySsvStreamSave(variables, datasets, output, 0, 1), 11);

    EXPECT_EQ(LoadText(variables, datasets, Bytes(output)), 0);
    EXPECT_EQ(variables.GetCount(), 0);
}

TEST(SsvStream, ErrorCodeAndTheExampleDataset)
{
    Cy_VariableArray variables;
    ASSERT_GE(variables.Set("ErrorCode", Cy_Variant(int32_t(0))), 0);
    Cy_DatasetArray datasets;
    DatasetPtr example = MakeExample();
    datasets.Add("ds", example.Get());
    Cy_Buffer output;
    const std::string expected = Ssv("SSV:utf-8/ErrorCode:INT=0/") + ExampleBytes().substr(10);
    EXPECT_EQ(CySsvStreamSave(variables, datasets, output, 65001, 1), int(expected.size()));
    EXPECT_EQ(Bytes(output), expected);

    Cy_VariableArray readVariables;
    Cy_DatasetArray readDatasets;
    EXPECT_EQ(LoadText(readVariables, readDatasets, expected), 1);
    EXPECT_EQ(Cell(readVariables.GetValue("ErrorCode")), "3:0");
    ASSERT_NE(readDatasets.FindDataset("ds"), nullptr);
    EXPECT_EQ(Dump(*static_cast<Cy_NormalDataset*>(readDatasets.FindDataset("ds"))), Dump(*example));
}

TEST(SsvStream, BinaryVariablesAreBase64Blobs)
{
    Cy_VariableArray variables;
    const unsigned char three[] = {0, 1, 2}, two[] = {0xFB, 0xEF};
    ASSERT_GE(variables.Set("b3", Cy_Variant(Cy_Buffer(three, 3))), 0);
    ASSERT_GE(variables.Set("b2", Cy_Variant(Cy_Buffer(two, 2))), 0);
    Cy_DatasetArray datasets;
    Cy_Buffer output;
    CySsvStreamSave(variables, datasets, output, 65001, 1);
    // Base64 padding is an "=", which a definition value quotes.
    EXPECT_EQ(Bytes(output), Ssv("SSV:utf-8/b3:BLOB=AAEC|b2:BLOB=\"++8=\"//"));

    Cy_VariableArray back;
    LoadText(back, datasets, Bytes(output));
    EXPECT_EQ(Cell(back.GetValue("b3")), "b:AAEC");
    EXPECT_EQ(Cell(back.GetValue("b2")), "b:++8=");
}

// Every name and value comes back, whatever record or unit it could be
// mistaken for.
TEST(SsvStream, NamesAndValuesThatLookLikeStructure)
{
    const char* texts[] = {"Dataset", "dataset:x", "SSV:utf-8", "ssv", " lead", "a:b", "k=v", "q\"uote",
                           "it's",    "back\\",    "u\x1fs",    "",    "Dataset:", "\xed\x95\x9c"};
    Cy_VariableArray variables;
    int n = 0;
    for (const char* text : texts) {
        ASSERT_GE(variables.Set(text[0] ? text : "empty", Text(text)), 0);
        ASSERT_GE(variables.Set(("v" + std::to_string(n++)).c_str(), Text(text)), 0);
    }
    Cy_DatasetArray datasets;
    DatasetPtr example = MakeExample();
    datasets.Add("ds", example.Get());
    Cy_Buffer output;
    ASSERT_GT(CySsvStreamSave(variables, datasets, output, 65001, 1), 0);
    // The record of values starts with a quoted name.
    EXPECT_EQ(Bytes(output).substr(10, 27), "\"Dataset\":STRING=Dataset\x1f" "v0");

    Cy_VariableArray back;
    Cy_DatasetArray readDatasets;
    EXPECT_EQ(LoadText(back, readDatasets, Bytes(output)), 1);
    ASSERT_EQ(back.GetCount(), variables.GetCount());
    for (int i = 0; i < variables.GetCount(); ++i) {
        EXPECT_EQ(Str(back.GetAt(i)->name), Str(variables.GetAt(i)->name));
        EXPECT_EQ(Cell(back.GetAt(i)->value), Cell(variables.GetAt(i)->value)) << Str(variables.GetAt(i)->name);
    }
}

TEST(SsvStream, RecordSeparatorOrNulIsRefused)
{
    for (const std::string& bad : {std::string("a\x1e" "b"), std::string("a\0b", 3)}) {
        Cy_VariableArray variables;
        ASSERT_GE(variables.Set("v", Cy_Variant(Cy_XString(bad.data(), int(bad.size())))), 0);
        Cy_DatasetArray datasets;
        Cy_Buffer output(reinterpret_cast<const unsigned char*>("x"), 1);
        EXPECT_EQ(CySsvStreamSave(variables, datasets, output, 65001, 1), -1);
        EXPECT_TRUE(output.IsEmpty());

        Cy_VariableArray none;
        DatasetPtr example = MakeExample();
        AddRow(*example, {Cy_Variant(Cy_XString(bad.data(), int(bad.size())))});
        datasets.Add("ds", example.Get());
        output = Cy_Buffer(reinterpret_cast<const unsigned char*>("x"), 1);
        EXPECT_EQ(CySsvStreamSave(none, datasets, output, 65001, 1), -1);
        EXPECT_TRUE(output.IsEmpty());
    }
}

TEST(SsvStream, LoadCases)
{
    struct Case {
        const char* text;
        int result;
        const char* variables;  // name=cell;...
        const char* datasets;   // ids in list order
    };
    const Case cases[] = {
        {"SSV:utf-8", -1, "", ""},
        // Values before datasets; a repeated name takes the later value.
        {"SSV:utf-8/a:INT=1|b:STRING=x||a:FLOAT=2.5/c/Dataset:d1/_RowType_|v/N|1//", 1,
         "a=4:2.5;b=21:x;c=~;", "d1"},
        // A long variable part before a short dataset part.
        {"SSV:utf-8/a:STRING=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/Dataset:d/_RowType_|v//", 1,
         "a=21:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;", "d"},
        // Two datasets; the second of a name and one without id are dropped.
        {"SSV:utf-8/Dataset:x/_RowType_|v/N|1//Dataset:y/_RowType_|w//Dataset:x/_RowType_|z//"
         "Dataset:/_RowType_|v//Dataset:z/_RowType_|v/N|3//",
         3, "", "x,y,z"},
        // A block that cannot be read ends the reading; what came before
        // stays.
        {"SSV:utf-8/k:INT=7/Dataset:x/_RowType_|v//Dataset:y/N|1//Dataset:z/_RowType_|v//", 1, "k=3:7;", "x"},
        // Without a dataset record everything reads as values.
        {"SSV:utf-8/k:INT=7/_RowType_|v:INT/", 0, "k=3:7;_RowType_=~;v=~;", ""},
        // No header: read from the start.
        {"Dataset:h/_RowType_|v/N|1//", 1, "", "h"},
    };
    for (const Case& c : cases) {
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        ASSERT_GE(variables.Set("old", Cy_Variant(int32_t(1))), 0);
        EXPECT_EQ(LoadText(variables, datasets, Ssv(c.text)), c.result) << c.text;
        std::string names, ids;
        for (int i = 0; i < variables.GetCount(); ++i)
            names += Str(variables.GetAt(i)->name) + "=" + Cell(variables.GetAt(i)->value) + ";";
        for (int i = 0; i < datasets.GetCount(); ++i)
            ids += std::string(i ? "," : "") + datasets.GetNameAt(i);
        EXPECT_EQ(names, c.variables) << c.text;
        EXPECT_EQ(ids, c.datasets) << c.text;
    }
}

TEST(SsvStream, CodePageFromHeaderOrArgument)
{
    const std::string text = Ssv("SSV:windows-1252/v:STRING=caf\xe9/Dataset:d/_RowType_|s/N|\xe9//");
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    EXPECT_EQ(LoadText(variables, datasets, text), 1);
    EXPECT_EQ(Str(variables.GetValue("v").ToString()), "caf\xc3\xa9");
    EXPECT_EQ(Str(static_cast<Cy_NormalDataset*>(datasets.GetDataset(0))->RawCell(0, 0).ToString()), "\xc3\xa9");

    // Any other argument overrides the header.
    EXPECT_EQ(LoadText(variables, datasets, text, 65001), 1);
    EXPECT_EQ(Str(variables.GetValue("v").ToString()), "caf\xe9");

    // Written in a code page, read back through the name it wrote.
    Cy_VariableArray one;
    ASSERT_GE(one.Set("v", Text("caf\xc3\xa9")), 0);
    Cy_Buffer output;
    datasets.RemoveAll();
    ASSERT_GT(CySsvStreamSave(one, datasets, output, 1252, 0), 0);
    EXPECT_EQ(Bytes(output), Ssv("SSV:") + cy_findcharset(1252) + Ssv("/v:STRING=caf\xe9//"));
    EXPECT_EQ(LoadText(variables, datasets, Bytes(output)), 0);
    EXPECT_EQ(Str(variables.GetValue("v").ToString()), "caf\xc3\xa9");
}

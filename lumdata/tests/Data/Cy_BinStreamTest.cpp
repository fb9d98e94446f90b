// The binary variable-and-dataset stream: the bytes it is made of, the
// round trip of variables and datasets, and what the reader keeps from
// broken and foreign data.
#include "Data/Cy_DataStreamFunctions.h"
#include "../Cy_DatasetTestUtil.h"

#include "lumdata/Data/Cy_DatasetBin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(const Cy_Buffer& buffer)
{
    // The length is passed explicitly because a binary block can hold zero bytes; a copy made from
    // the pointer alone would end at the first of them.
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

Cy_Buffer Buffer(const std::string& bytes)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
}

std::string BinOf(const Cy_Dataset& ds)
{
    Cy_Buffer out;
    ds.SaveBin(out, 0, CY_DSBIN_VERSION);
    return Bytes(out);
}

}  // namespace

TEST(BinStream, WithoutVariablesTheStreamIsTheDatasetBlocks)
{
    auto ds = lumtest::MakeDataset({4, 5});
    ds->SetName(Cy_XString("ds"));
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    datasets.Add("ds", ds.Get());
    Cy_Buffer output;
    const std::string block = BinOf(*ds);
    // The save returns the number of bytes written. An empty variable array adds no block of its
    // own, so the output equals what SaveBin gives for the dataset alone.
    EXPECT_EQ(CyBinStreamSave(variables, datasets, output, 65001, 0), int(block.size()));
    EXPECT_EQ(Bytes(output), block);

    Cy_VariableArray loadedVariables;
    Cy_DatasetArray loaded;
    EXPECT_EQ(CyBinStreamLoad(loadedVariables, loaded, output), 1);
    EXPECT_EQ(loadedVariables.GetCount(), 0);
    ASSERT_NE(loaded.FindDataset("ds"), nullptr);
    EXPECT_EQ(lumtest::IntAt(*loaded.FindDataset("ds"), 1, 0), 5);
}

TEST(BinStream, VariablesAndDatasetsRoundTripAndTheFirstOfANameStays)
{
    Cy_VariableArray variables;
    ASSERT_GE(variables.Set("ErrorCode", Cy_Variant(int32_t(-3))), 0);
    ASSERT_GE(variables.Set("ErrorMsg", Cy_Variant(Cy_XString("a \"quoted\" \\ message"))), 0);
    auto first = lumtest::MakeDataset({1});
    first->SetName(Cy_XString("ds"));
    auto second = lumtest::MakeDataset({2, 3});
    second->SetName(Cy_XString("ds"));
    auto unnamed = lumtest::MakeDataset({9});
    Cy_DatasetArray datasets;
    // The stream carries the dataset's own name, not the key it has in this array: what goes in
    // under a is found as ds after the load, and the nameless one under c is found as undefined.
    datasets.Add("a", first.Get());
    datasets.Add("b", second.Get());
    datasets.Add("c", unnamed.Get());
    Cy_Buffer output;
    ASSERT_GT(CyBinStreamSave(variables, datasets, output, 0, 0), 0);
    const std::string bytes = Bytes(output);
    // The variable block first: its marker and the format version.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFE\x10\x13\x88", 4));
    // The blocks follow the order of the array and nothing comes after the last one, so the output
    // ends with exactly the bytes of the unnamed dataset.
    EXPECT_EQ(bytes.substr(bytes.size() - BinOf(*unnamed).size()), BinOf(*unnamed));

    Cy_VariableArray loadedVariables;
    Cy_DatasetArray loaded;
    ASSERT_GE(loadedVariables.Set("stale", Cy_Variant(int32_t(1))), 0);
    // Three datasets were written but the result is 2: the second ds is dropped and not counted.
    // The one that stays has 1 row, the dropped one had 2. The load also replaces what the
    // variable array held, so stale is gone.
    EXPECT_EQ(CyBinStreamLoad(loadedVariables, loaded, output), 2);
    ASSERT_EQ(loadedVariables.GetCount(), 2);
    EXPECT_EQ(loadedVariables.GetValue("ErrorCode").GetTag(), CY_VT_INT32);
    EXPECT_EQ(loadedVariables.GetValue("ErrorCode").ToInt32(), -3);
    EXPECT_STREQ(loadedVariables.GetValue("ErrorMsg").ToString().GetString(), "a \"quoted\" \\ message");
    ASSERT_NE(loaded.FindDataset("ds"), nullptr);
    EXPECT_EQ(loaded.FindDataset("ds")->GetRowCount(), 1);
    ASSERT_NE(loaded.FindDataset("undefined"), nullptr);
    EXPECT_EQ(lumtest::IntAt(*loaded.FindDataset("undefined"), 0, 0), 9);
}

TEST(BinStream, BrokenDataKeepsWhatWasReadBeforeIt)
{
    auto ds = lumtest::MakeDataset({1, 2});
    ds->SetName(Cy_XString("ds"));
    const std::string block = BinOf(*ds);
    Cy_VariableArray one;
    ASSERT_GE(one.Set("x", Cy_Variant(int32_t(1))), 0);
    Cy_Buffer variableBlock;
    ASSERT_GT(one.Get()->Save(variableBlock, 1, CY_DSBIN_VERSION), 0);
    const std::string vars = Bytes(variableBlock);

    // The result is the number of datasets loaded, or -1 when the variable block is refused. Data
    // cut short is no error: cut variables give 0, and a second dataset cut in half leaves the
    // first, result 1. Literals with zero bytes need their explicit length, or std::string would
    // end them at the first zero.
    const struct {
        const char* label;
        std::string data;
        int result;
        int variables;
    } cases[] = {
        {"empty", "", 0, 0},
        {"foreign bytes", "not binary", 0, 0},
        {"variables cut short", vars.substr(0, vars.size() - 1), 0, 0},
        {"variables only", vars, 0, 1},
        {"second dataset cut short", vars + block + block.substr(0, block.size() / 2), 1, 1},
        {"refused version", std::string("\xFE\x10\x00\x07", 4) + vars.substr(4) + block, -1, 0},
        {"variable body malformed", std::string("\xFE\x10\x13\x88\x00\x03\x00\x05\x00", 9) + block, -1, 0},
    };
    for (const auto& c : cases) {
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        EXPECT_EQ(CyBinStreamLoad(variables, datasets, Buffer(c.data)), c.result) << c.label;
        EXPECT_EQ(variables.GetCount(), c.variables) << c.label;
        // A result of -1 goes with an empty array, even though a whole dataset block follows the
        // refused variables, so the count is compared with 0 in that case.
        EXPECT_EQ(datasets.GetCount(), c.result > 0 ? c.result : 0) << c.label;
    }
}

// The CSV variable-and-dataset stream: exact bytes of the header and the
// variables line, values that only the escapes keep intact, and what the
// reader makes of headers, variable lines and dataset sections.
#include "Data/Cy_DataStreamFunctions.h"
#include "../Cy_DatasetTestUtil.h"


#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

int Load(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const std::string& text)
{
    return CyCsvStreamLoad(variables, datasets, Cy_XString(text.data(), int(text.size())), 0xFFFFFFFFu);
}

std::map<std::string, std::string> Texts(const Cy_VariableArray& variables)
{
    // A map makes the comparison independent of the order in the array. The tag is checked because
    // CSV carries no variable types: what was saved as the number 0 comes back as the text "0".
    std::map<std::string, std::string> out;
    for (int i = 0; i < variables.GetCount(); ++i) {
        const Cy_Variable* variable = variables.GetAt(i);
        EXPECT_EQ(variable->value.GetTag(), CY_VT_STRING) << variable->name.GetString();
        out[variable->name.GetString()] = variable->value.ToString().GetString();
    }
    return out;
}

}  // namespace

TEST(CsvStream, HeaderAndVariablesLineAreExact)
{
    Cy_VariableArray variables;
    ASSERT_GE(variables.Set("ErrorCode", Cy_Variant(int32_t(0))), 0);
    ASSERT_GE(variables.Set("ErrorMsg", Cy_Variant(Cy_XString("ok"))), 0);
    Cy_DatasetArray datasets;
    Cy_Buffer output;
    // Numbers are quoted just like text. The result counts the bytes of the header and the
    // variables line, including both line ends.
    const std::string expected = "CSV:utf-8\r\nErrorCode=\"0\",ErrorMsg=\"ok\"\r\n";
    EXPECT_EQ(CyCsvStreamSave(variables, datasets, output, 65001, 0), int(expected.size()));
    EXPECT_EQ(Bytes(output), expected);
    // Code page 0 is 65001.
    EXPECT_EQ(CyCsvStreamSave(variables, datasets, output, 0, 0), int(expected.size()));
    EXPECT_EQ(Bytes(output), expected);

    // Without variables the line is there, empty.
    Cy_VariableArray none;
    CyCsvStreamSave(none, datasets, output, 65001, 0);
    EXPECT_EQ(Bytes(output), "CSV:utf-8\r\n\r\n");
}

TEST(CsvStream, ReaderTakesHeadersAndVariableLines)
{
    // This marker stands for the length of the case's own text and is exchanged for it at the
    // comparison. It has to stay different from the real results in the table, -1 and 0.
    constexpr int kAll = -100;  // the whole text was read
    // Items that are empty or have no equals sign are skipped, so "a=1,,junk,b=2" gives just a and
    // b. Either kind of quote is taken off the value. A backslash before t or n is kept as it
    // stands and does not become a tab or a line end. A last line without a line end is read, but
    // a header without one gives -1.
    const struct {
        const char* label;
        std::string text;
        int result;
        std::map<std::string, std::string> variables;
    } cases[] = {
        {"quoted comma", "CSV:utf-8\r\na=1,b=\"x,y\"\r\n", kAll, {{"a", "1"}, {"b", "x,y"}}},
        {"no header", "a=1\n", kAll, {{"a", "1"}}},
        {"header in any case", "csv\nk='v'", kAll, {{"k", "v"}}},
        {"later lines overwrite", "CSV\r\na=1,,junk,b=2\r\na=3\r\n", kAll, {{"a", "3"}, {"b", "2"}}},
        {"first = splits", "CSV\r\nx=a=b\r\n", kAll, {{"x", "a=b"}}},
        {"other backslashes stay", "CSV\r\np=\"C:\\temp\\n\"\r\n", kAll, {{"p", "C:\\temp\\n"}}},
        {"header without line feed", "CSV", -1, {}},
        {"charset without line feed", "CSV:utf-8", -1, {}},
        {"empty", "", 0, {}},
    };
    for (const auto& c : cases) {
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        // The old variable must be gone in the failing and empty cases as well, so the array is
        // cleared whether or not the text can be read.
        ASSERT_GE(variables.Set("stale", Cy_Variant(int32_t(1))), 0);
        EXPECT_EQ(Load(variables, datasets, c.text), c.result == kAll ? int(c.text.size()) : c.result) << c.label;
        EXPECT_EQ(Texts(variables), c.variables) << c.label;
        EXPECT_EQ(datasets.GetCount(), 0) << c.label;
    }
}

// A server's message may hold quotes and backslashes; the reader undoes the
// writer's escapes, so it arrives as it was sent.
TEST(CsvStream, ValuesWithQuotesAndBackslashesComeBackUnchanged)
{
    // These are values that would break the line if written as they are: a backslash at the end
    // would escape the closing quote, a backslash before a quote needs both escaped, and commas
    // and equals signs would split the item. The multi-byte characters show that the escaping
    // leaves UTF-8 sequences whole.
    const char* values[] = {
        "say \"hi\"", "C:\\temp\\", "\\\"", "it's, 'quoted'", "a=b,c=d", "\xED\x95\x9C\xEA\xB8\x80 \"x\"", "",
    };
    Cy_VariableArray variables;
    for (size_t i = 0; i < std::size(values); ++i) {
        const std::string name = "v" + std::to_string(i);
        ASSERT_GE(variables.Set(name.c_str(), Cy_Variant(Cy_XString(values[i]))), 0);
    }
    Cy_DatasetArray datasets;
    Cy_Buffer output;
    ASSERT_GT(CyCsvStreamSave(variables, datasets, output, 65001, 0), 0);

    Cy_VariableArray loaded;
    EXPECT_EQ(Load(loaded, datasets, Bytes(output)), output.GetLength());
    ASSERT_EQ(loaded.GetCount(), int(std::size(values)));
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_STREQ(loaded.GetValue(("v" + std::to_string(i)).c_str()).ToString().GetString(), values[i]) << i;
}

TEST(CsvStream, DatasetsRoundTripAndTheFirstOfANameStays)
{
    auto first = lumtest::MakeDataset({1, 2});
    first->SetName(Cy_XString("ds"));
    auto second = lumtest::MakeDataset({7});
    second->SetName(Cy_XString("other"));
    Cy_VariableArray variables;
    ASSERT_GE(variables.Set("ErrorCode", Cy_Variant(int32_t(0))), 0);
    Cy_DatasetArray datasets;
    datasets.Add("ds", first.Get());
    datasets.Add("other", second.Get());
    Cy_Buffer output;
    ASSERT_GT(CyCsvStreamSave(variables, datasets, output, 65001, 0), 0);
    const std::string text = Bytes(output);
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix. The next check shows that the datasets do not repeat the CSV header inside the
    // stream.
    EXPECT_EQ(text.rfind("CSV:utf-8\r\nErrorCode=\"0\"\r\nDataset:ds\r\n", 0), 0u);
    EXPECT_EQ(text.find("CSV:", 1), std::string::npos);

    // The same sections again, the second under the first one's id.
    std::string twice = text;
    const std::string renamed = text.substr(text.find("Dataset:other"));
    // The copied section is the one with the single row 7, now under the id ds. Had it replaced
    // the first ds there would be 1 row, and had it been added to it 3; the cases expect the 2
    // original rows.
    twice += "Dataset:ds" + renamed.substr(std::string("Dataset:other").size());

    const struct {
        const char* label;
        std::string text;
        int datasets;
    } cases[] = {{"as written", text, 2}, {"repeated id", twice, 2}};
    for (const auto& c : cases) {
        Cy_VariableArray loadedVariables;
        Cy_DatasetArray loaded;
        // The dropped section is still read to its end, so the result is the full length of the
        // text in both cases.
        EXPECT_EQ(Load(loadedVariables, loaded, c.text), int(c.text.size())) << c.label;
        EXPECT_EQ(Texts(loadedVariables), (std::map<std::string, std::string>{{"ErrorCode", "0"}})) << c.label;
        ASSERT_EQ(loaded.GetCount(), c.datasets) << c.label;
        const Cy_Dataset* ds = loaded.FindDataset("ds");
        ASSERT_NE(ds, nullptr) << c.label;
        ASSERT_EQ(ds->GetRowCount(), 2) << c.label;
        EXPECT_EQ(lumtest::IntAt(*ds, 1, 0), 2) << c.label;
        Cy_Variant cell;
        ds->GetColumn(0, 1, cell);
        EXPECT_STREQ(cell.ToString().GetString(), "r0") << c.label;
        ASSERT_NE(loaded.FindDataset("other"), nullptr) << c.label;
        EXPECT_EQ(lumtest::IntAt(*loaded.FindDataset("other"), 0, 0), 7) << c.label;
    }

    // Text that begins with a section has no variables.
    const std::string sections = text.substr(text.find("Dataset:"));
    // A text that starts directly with a section has neither header nor variables line; the reader
    // must not take the Dataset line for variables.
    Cy_VariableArray noVariables;
    Cy_DatasetArray fromSections;
    EXPECT_EQ(Load(noVariables, fromSections, sections), int(sections.size()));
    EXPECT_EQ(noVariables.GetCount(), 0);
    EXPECT_EQ(fromSections.GetCount(), 2);
}

TEST(CsvStream, ABrokenSectionFailsAndKeepsWhatCameBefore)
{
    // This part is complete in itself: one variable, one dataset with the row 5, and the blank
    // line that ends the section. What goes wrong in the cases therefore lies in the tail.
    const std::string good = "CSV\r\ne=1\r\nDataset:ds\r\na:INT(4)\r\n5\r\n\r\n";
    const struct {
        const char* label;
        std::string tail;
    } cases[] = {
        {"no column line", "Dataset:x"},
        {"not a section", "garbage\r\n"},
        {"no columns", "Dataset:x\r\n\r\n1\r\n"},
    };
    for (const auto& c : cases) {
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        // A negative result does not mean that nothing was loaded. The variables and the sections
        // before the fault stay in the arrays, and a caller who wants all or nothing has to clear
        // them.
        EXPECT_LT(Load(variables, datasets, good + c.tail), 0) << c.label;
        EXPECT_EQ(Texts(variables), (std::map<std::string, std::string>{{"e", "1"}})) << c.label;
        ASSERT_EQ(datasets.GetCount(), 1) << c.label;
        EXPECT_EQ(lumtest::IntAt(*datasets.FindDataset("ds"), 0, 0), 5) << c.label;
    }
}

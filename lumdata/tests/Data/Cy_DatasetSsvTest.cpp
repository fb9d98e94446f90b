// The SSV form of one dataset: exact bytes of the writer for every save
// type, the quoting that keeps any value but RS and NUL intact, the head
// and row readers, the updated-row pairs, and random datasets that go
// through writer and reader unchanged.
#include "lumdata/Cy_Dataset.h"
#include "SsvTestUtil.h"

#include "Data/Cy_DataSsv_p.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace ssvtest;

namespace {

// '|' stands for US and '/' for RS, so that expected texts stay readable.
std::string Ssv(const char* text)
{
    // Both marks are replaced wherever they occur, so a text given here cannot hold a literal | or
    // /. For example, N|a|1/ becomes N, US, a, US, 1, RS.
    std::string out(text);
    for (char& c : out)
        c = c == '|' ? '\x1f' : c == '/' ? '\x1e' : c;
    return out;
}

std::string Save(const Cy_Dataset& ds, int saveType, int header = 1, int* result = nullptr)
{
    Cy_XString out;
    const int r = ds.SaveSSV(out, saveType, 65001, header);
    if (result)
        *result = r;
    return Str(out);
}

// The length goes along with the text, so nothing here depends on a terminator. The return value
// is an offset into the text, counted after a header record, or -1 when the head cannot be read.
int Load(Cy_NormalDataset& ds, const std::string& text, int clear = 1)
{
    return ds.LoadSSV(text.data(), int(text.size()), clear);
}

DatasetPtr Loaded(const std::string& text, int* result = nullptr)
{
    DatasetPtr ds(new Cy_NormalDataset());
    const int r = Load(*ds, text);
    if (result)
        *result = r;
    return ds;
}

const std::string kHead = Ssv("Dataset:ds/_Const_|c1:STRING=x/_RowType_|name:STRING(10)|qty:INT(4)/");

}  // namespace

// --- writer -------------------------------------------------------------------------

TEST(DatasetSsvWrite, WorkedExampleIsExact)
{
    DatasetPtr ds = MakeExample();
    int result = 0;
    const std::string text = Save(*ds, 1, 1, &result);
    EXPECT_EQ(text.size(), 108u);
    EXPECT_EQ(text, ExampleBytes());
    // The four rows are a normal, an updated, an inserted and a deleted one. The updated row takes
    // two records, U and O, yet the result counts it once: 4, not 5.
    EXPECT_EQ(result, 4);
}

TEST(DatasetSsvWrite, SaveTypesPickRows)
{
    struct Case {
        int saveType;
        const char* rows;
    };
    // For type 0 the updated row appears with its current values as N|b|2 and the deleted d is
    // left out; type 2 leaves out the normal a and keeps the O record of b.
    const Case cases[] = {
        {0, "N|a|1/N|b|2/N|c|3//"},
        {2, "U|b|2/O|b|1/I|c|3/D|d|//"},
        // Unknown save types write every row, as 1 does.
        {7, "N|a|1/U|b|2/O|b|1/I|c|3/D|d|//"},
        // The rows as shown, each as a normal row; the row writer closes
        // its rows with a record of its own.
        {3, "N|a|1/N|b|2/N|c|3///"},
    };
    DatasetPtr ds = MakeExample();
    for (const Case& c : cases)
        EXPECT_EQ(Save(*ds, c.saveType), Ssv("SSV:utf-8/") + kHead + Ssv(c.rows)) << c.saveType;
}

TEST(DatasetSsvWrite, HeaderFlagIdAndShortRoad)
{
    DatasetPtr ds = MakeExample();
    EXPECT_EQ(Save(*ds, 0, 0), kHead + Ssv("N|a|1/N|b|2/N|c|3//"));

    Cy_XString out;
    EXPECT_EQ(ds->SaveSSVAs(Cy_XString("other"), out, 2, 65001, 0), 4);
    EXPECT_EQ(Str(out).substr(0, 15), Ssv("Dataset:other/_"));

    // Save type 3 through SaveSSVAs appends the rows alone.
    out = Cy_XString("keep");
    // The call asks for a header and another id, but neither shows up, as no head is written.
    // Three rows are written and 4 comes back, so the return value is no count of the rows in the
    // text.
    EXPECT_EQ(ds->SaveSSVAs(Cy_XString("other"), out, 3, 65001, 1), 4);
    EXPECT_EQ(Str(out), "keep" + Ssv("N|a|1/N|b|2/N|c|3//"));
}

// Save type 3 writes what the dataset shows, in its order, data rows only.
TEST(DatasetSsvWrite, RowsAsShownSkipGroupRows)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("g"));
    AddColumn(*ds, "name", CY_COLTYPE_STRING, 4);
    AddColumn(*ds, "qty", CY_COLTYPE_INT, 4);
    AddRow(*ds, {Text("c"), Cy_Variant(int32_t(3))}, CY_ROWTYPE_INSERT);
    AddRow(*ds, {Text("a"), Cy_Variant(int32_t(1))});
    const int b = AddRow(*ds, {Text("b"), Cy_Variant(int32_t(1))});
    // Moves b from 1 to 2, so that no two rows share a group. It also makes the row an updated
    // one, which save type 3 still has to write as N.
    ds->GetRecordset().WritableRecordset()->UpdateColumnValue(b, 1, Cy_Variant(int32_t(2)));
    ds->SetCurrentKeyStr(Cy_XString("G:qty"));
    ASSERT_EQ(ds->SortOrGroup(), 1);
    // More than three shown rows prove that grouping added some; without them the check that group
    // rows are skipped would prove nothing.
    ASSERT_GT(ds->GetRowCount(), 3);
    // The rows come in the order of qty, not as added. The three closing separators end the last
    // row, the row writer's output and the dataset.
    EXPECT_EQ(Save(*ds, 3, 0), Ssv("Dataset:g/_RowType_|name:STRING(4)|qty:INT(4)/N|a|1/N|b|2/N|c|3///"));
    Cy_XString out;
    EXPECT_EQ(ds->SaveSSVAs(Cy_XString("g"), out, 3, 65001, 0), ds->GetRowCount());
    EXPECT_EQ(Str(out), Ssv("N|a|1/N|b|2/N|c|3//"));
}

// An updated row that holds no originals is followed by an "O" record of
// empty units, never by its current values: a reader stops at an updated
// row without its "O" record, so the rows after it would be lost.
// Written with an "O" record of empty units (a reader stops at an updated
// row without one), read back with no originals.
TEST(DatasetSsvWrite, UpdatedRowWithoutOriginalsKeepsNone)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("u"));
    AddColumn(*ds, "v", CY_COLTYPE_STRING, 5);
    AddColumn(*ds, "n", CY_COLTYPE_INT, 4);
    const int raw = AddRow(*ds, {Text("now"), Cy_Variant(int32_t(2))}, CY_ROWTYPE_UPDATE);
    // The row stays an updated one while its originals are gone. The normal row added next shows
    // whether the reader gets past it.
    ds->GetRecordset().WritableRecord(raw)->ClearOldData();
    AddRow(*ds, {Text("next")});
    const std::string text = Save(*ds, 1, 0);
    EXPECT_EQ(text, Ssv("Dataset:u/_RowType_|v:STRING(5)|n:INT(4)/U|now|2/O||/N|next|//"));
    // Dump puts originals in braces, and the row of type 4 has none: units that are all empty do
    // not create an original record.
    EXPECT_EQ(Dump(*Loaded(text)), "id=u\ncol v:1(5):0:\ncol n:2(4):0:\n4[21:now,3:2]\n1[21:next,~]\n");
}

TEST(DatasetSsvWrite, DatasetWithoutColumnsHasNoColumnRecordAndReadsBackAsError)
{
    DatasetPtr empty(new Cy_NormalDataset());
    empty->SetName(Cy_XString("e"));
    EXPECT_EQ(Save(*empty, 1, 0), Ssv("Dataset:e//"));
    empty->AddRawConstColumn("k", Cy_Variant(int32_t(5)));
    EXPECT_EQ(Save(*empty, 1, 0), Ssv("Dataset:e/_Const_|k:INT=5//"));
    int result = 0;
    Loaded(Save(*empty, 1), &result);
    EXPECT_EQ(result, -1);
}

TEST(DatasetSsvWrite, SummariesAndTypesOfTheColumnRecord)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("s"));
    AddColumn(*ds, "n", CY_COLTYPE_FLOAT, 0, CY_COLPROP_SUM);
    AddColumn(*ds, "t", CY_COLTYPE_STRING, 3, CY_COLPROP_TEXT, "Total");
    AddColumn(*ds, "u", CY_COLTYPE_DATETIME, 0, CY_COLPROP_TEXT);
    AddColumn(*ds, "k", CY_COLTYPE_BIGDECIMAL, 9, CY_COLPROP_KEY);
    const std::string text = Save(*ds, 1, 0);
    EXPECT_EQ(text, Ssv("Dataset:s/_RowType_|n:FLOAT(0):sum|t:STRING(3):text:Total|u:DATETIME(0):text|"
                        "k:BIGDECIMAL(9):key//"));
    // A size of 0 is written, for a column without one reads as 255.
    DatasetPtr ds2(new Cy_NormalDataset());
    // The row can follow the text's closing record because one empty record is stepped over. Only
    // the column sizes are compared afterwards: a 0 that was not written would come back as 255.
    Load(*ds2, text + Ssv("N|1|a|b|2/"));
    ASSERT_EQ(ds2->GetRawColCount(), 4);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(ds2->GetRawColInfo(col)->GetColSize(), ds->GetRawColInfo(col)->GetColSize()) << col;
}

// Units the reader would split or unescape are quoted; everything else is
// written as it stands.
TEST(DatasetSsvWrite, QuotesWhatTheReaderWouldReadDifferently)
{
    struct Case {
        const char* value;
        const char* written;  // as a row value
    };
    // Equals sign and colon pass unquoted in a row value. Inside quotes a backslash goes before
    // each double quote and each backslash, but not before a single quote: the four characters
    // C:\n are written as "C:\\n". A value ending in a quote must not stay bare, because the
    // reader would let it take the rest of its record.
    const Case cases[] = {
        {"plain", "plain"},
        {"a=b:c", "a=b:c"},
        {"a|b", "\"a|b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"it's", "\"it's\""},
        {"C:\\n", "\"C:\\\\n\""},
        {"tail\"", "\"tail\\\"\""},
    };
    for (const Case& c : cases) {
        DatasetPtr ds(new Cy_NormalDataset());
        ds->SetName(Cy_XString("q"));
        AddColumn(*ds, "v", CY_COLTYPE_STRING, 9);
        AddRow(*ds, {Text(Ssv(c.value).c_str())});
        const std::string text = Save(*ds, 0, 0);
        EXPECT_EQ(text, Ssv("Dataset:q/_RowType_|v:STRING(9)/N|") + Ssv(c.written) + Ssv("//")) << c.value;
        DatasetPtr back = Loaded(text);
        Cy_Variant value;
        back->GetRawColumn(0, 0, -1, value);
        EXPECT_EQ(Str(value.ToString()), Ssv(c.value)) << c.value;
    }
}

TEST(DatasetSsvWrite, QuotesNamesAndDefinitionValues)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("q"));
    ds->AddRawConstColumn("a:b", Text("k=v"));
    ds->AddRawConstColumn("c", Text("x:y"));
    AddColumn(*ds, "id:1", CY_COLTYPE_STRING, 2, CY_COLPROP_TEXT, "S:T");
    const std::string text = Save(*ds, 1, 0);
    // What needs quotes depends on the place: a colon in an id or a sum text and an equals sign in
    // a constant's value are quoted, while x:y behind the equals sign stays bare.
    EXPECT_EQ(text, Ssv("Dataset:q/_Const_|\"a:b\":STRING=\"k=v\"|c:STRING=x:y/_RowType_|\"id:1\":STRING(2):text:\"S:T\"//"));
    DatasetPtr back = Loaded(text);
    EXPECT_EQ(Dump(*back), Dump(*ds));
}

TEST(DatasetSsvWrite, RefusesRecordSeparatorAndNul)
{
    // The first literal is in two pieces so that the hex escape ends before the b. The second is
    // given its length of 3, or it would end at the zero byte.
    const std::string rs = "a\x1e" "b", nul = std::string("a\0b", 3);
    for (const std::string& bad : {rs, nul}) {
        const Cy_Variant badText(Cy_XString(bad.data(), int(bad.size())));
        std::vector<DatasetPtr> sets;
        DatasetPtr value = MakeExample();
        AddRow(*value, {badText});
        sets.push_back(value);
        DatasetPtr constant = MakeExample();
        constant->AddRawConstColumn("c2", badText);
        sets.push_back(constant);
        if (bad == rs) {
            // Ids are C strings: only RS can get into one.
            DatasetPtr column = MakeExample();
            AddColumn(*column, bad.c_str(), CY_COLTYPE_STRING, 1);
            sets.push_back(column);
            DatasetPtr id = MakeExample();
            id->SetName(badText.ToString());
            sets.push_back(id);
        }
        for (size_t i = 0; i < sets.size(); ++i) {
            Cy_XString out("before");
            // A refused save must not leave half a text: SaveSSV empties the output, earlier
            // content included.
            EXPECT_EQ(sets[i]->SaveSSV(out, 1, 65001, 1), -1) << i;
            EXPECT_TRUE(out.IsEmpty()) << i;
        }
        Cy_XString out("before");
        // SaveSSVAs appends, so on refusal it has to leave what the caller already had.
        EXPECT_EQ(value->SaveSSVAs(Cy_XString("x"), out, 3, 65001, 1), -1);
        EXPECT_EQ(Str(out), "before");
    }
}

// --- reader -------------------------------------------------------------------------

TEST(DatasetSsvRead, WorkedExampleLoadsAsSaved)
{
    DatasetPtr source = MakeExample();
    int result = 0;
    DatasetPtr ds = Loaded(ExampleBytes(), &result);
    EXPECT_EQ(result, 108 - 10);  // counted after the header record
    EXPECT_EQ(Dump(*ds), Dump(*source));
    // Row counts follow the loaded types.
    EXPECT_EQ(ds->GetDelRowCount(), 1);
    EXPECT_EQ(ds->GetRecordset()->GetInsertCount(), 1);
    EXPECT_EQ(ds->GetRecordset()->GetUpdateCount(), 1);
}

TEST(DatasetSsvRead, DatasetRecordId)
{
    const std::string text = Ssv("Dataset:  my ds \t/_RowType_|a/N|1//");
    EXPECT_EQ(std::string(Loaded(text)->GetName()), "my ds");
    DatasetPtr named(new Cy_NormalDataset());
    named->SetName(Cy_XString("keep"));
    EXPECT_GT(Load(*named, text), 0);
    EXPECT_EQ(std::string(named->GetName()), "keep");
}

TEST(DatasetSsvRead, ColumnAndConstantRecords)
{
    // Covers the loose forms of a definition. Among the constants the empty unit is skipped, s has
    // no value, and the unknown type xyz reads as a string. Among the columns solo becomes a
    // STRING of size 255, and the nameless and the empty unit are named by position, Column2 and
    // Column3, so an empty unit counts here. TEXT and int show that letter case does not matter,
    // and the unknown property bogus leaves 0.
    const std::string text = Ssv("Dataset:h/_Const_|i:INT=42||f:FLOAT(8)=1.5|s:STRING=|b:BLOB=AAE=|n:xyz=t/"
                                 "_RowType_|solo|:INT(4)||x:BIGDECIMAL(12):sum|t:STRING:TEXT:Total|"
                                 "d:DECIMAL|k:int:key|z:FLOAT(7):bogus/");
    int result = 0;
    DatasetPtr ds = Loaded(text, &result);
    EXPECT_EQ(result, int(text.size()));
    EXPECT_EQ(Dump(*ds), "id=h\n"
                         "const i=3:42\n"
                         "const f=4:1.5\n"
                         "const s=~\n"
                         "const b=b:AAE=\n"
                         "const n=21:t\n"
                         "col solo:1(255):0:\n"
                         "col Column2:2(4):0:\n"
                         "col Column3:1(255):0:\n"
                         "col x:4(12):8192:\n"
                         "col t:1(255):24576:Total\n"
                         "col d:3(255):0:\n"
                         "col k:2(255):28672:\n"
                         "col z:3(7):0:\n");
    EXPECT_TRUE(ds->GetConsts().GetValue("s").IsEmpty());
}

TEST(DatasetSsvRead, HeadErrors)
{
    const char* cases[] = {
        "",
        "Dataset:/",                        // no record after it
        "Datase:x/_RowType_|a//",           // not a dataset record
        "Dataset:x/_Const_|k:INT=1/",       // no record after the constants
        "Dataset:x/_RowType_|a|a/N|1//",    // the same column twice
        "Dataset:x/_Const_|k:INT=1//",      // no columns
    };
    for (const char* c : cases) {
        int result = 0;
        Loaded(Ssv(c), &result);
        EXPECT_EQ(result, -1) << c;
    }
}

TEST(DatasetSsvRead, StopsAtTheNextDatasetAndReturnsItsOffset)
{
    const std::string second = Ssv("Dataset:next/_RowType_|a/N|1//");
    // Two datasets in one text: the first takes 108 bytes with its header, then the second begins.
    // The result 98 is the start of the second counted after the 10 byte header, so adding 10
    // gives the place to read on from.
    const std::string text = ExampleBytes() + second;
    int result = 0;
    DatasetPtr ds = Loaded(text, &result);
    EXPECT_EQ(result, 108 - 10);
    EXPECT_EQ(ds->GetRawCount(), 4);

    // Without the closing record the offset is the same.
    const std::string tight = ExampleBytes().substr(0, 107) + second;
    // Keeping 107 bytes drops the last RS, so the second Dataset record follows a row directly and
    // has to stop the reader by its name. The offset 97 again points at that record.
    ds = Loaded(tight, &result);
    EXPECT_EQ(result, 107 - 10);
    EXPECT_EQ(ds->GetRawCount(), 4);
}

// An updated row takes the record behind it only when that is its "O"
// record; any other record is read on its own and nothing is lost.
TEST(DatasetSsvRead, UpdatedRowAndItsOriginals)
{
    struct Case {
        const char* rows;
        const char* dump;
    };
    // In the dump the leading number is the row type: 1 normal, 2 inserted, 4 updated, 8 deleted;
    // braces hold the originals and ~ is a missing value. An O record that follows no updated row
    // reads as a normal row, and so does Ok, since the whole unit must be the letter. In the case
    // U, U, O the originals go to the second row alone.
    const Case cases[] = {
        {"U|b|2/O|b|1//", "4[21:b,3:2]{21:b,3:1}\n"},
        {"U|b|2/o|b|1//", "4[21:b,3:2]{21:b,3:1}\n"},
        {"U|b|2/O|b//", "4[21:b,3:2]{21:b,~}\n"},
        {"U|b|2/N|e|5//", "4[21:b,3:2]\n1[21:e,3:5]\n"},
        {"U|b|2/U|c|3/O|c|1//", "4[21:b,3:2]\n4[21:c,3:3]{21:c,3:1}\n"},
        {"O|z|9//", "1[21:z,3:9]\n"},
        {"U|b|2//", "4[21:b,3:2]\n"},
        {"U|b|2", "4[21:b,3:2]\n"},
        {"U|b|2//Dataset:x/", "4[21:b,3:2]\n"},
        {"N|a|1/U|b|2/Ok|b|1//", "1[21:a,3:1]\n4[21:b,3:2]\n1[21:b,3:1]\n"},
    };
    const std::string head = Ssv("Dataset:u/_RowType_|s:STRING(4)|n:INT(4)/");
    for (const Case& c : cases) {
        DatasetPtr ds = Loaded(head + Ssv(c.rows));
        const std::string dump = Dump(*ds);
        // The 10 is the length of the searched text, so what remains is the dump of the rows
        // alone.
        EXPECT_EQ(dump.substr(dump.find("n:2(4):0:\n") + 10), c.dump) << c.rows;
    }
}

TEST(DatasetSsvRead, RowUnits)
{
    struct Case {
        const char* rows;
        const char* dump;
    };
    // Units beyond the columns are dropped and missing ones leave ~. An unknown type such as x
    // gives a normal row, and lower case letters work as upper case ones do. A backslash is
    // removed before a character it has no meaning for, so a\b gives ab, while \t becomes a tab.
    const Case cases[] = {
        {"N|a|1|extra//", "1[21:a,3:1]\n"},
        {"N|a//", "1[21:a,~]\n"},
        {"I//", "2[~,~]\n"},
        {"x|a|1/d|b|2/i|c|3//", "1[21:a,3:1]\n8[21:b,3:2]\n2[21:c,3:3]\n"},
        {"N|\"a|b\"|1//", "1[21:a|b,3:1]\n"},
        // A value ending in a quote takes the rest of the record.
        {"N|a\"|1//", "1[21:a|1,~]\n"},
        {"N|a\\b|1//", "1[21:ab,3:1]\n"},
        {"N|'x\\ty'|-12//", "1[21:x\ty,3:-12]\n"},
        {"N|a|1/N|b|2", "1[21:a,3:1]\n1[21:b,3:2]\n"},
        // One empty record is stepped over; two end the block.
        {"N|a|1//N|b|2///N|c|3/", "1[21:a,3:1]\n1[21:b,3:2]\n"},
    };
    const std::string head = Ssv("Dataset:u/_RowType_|s:STRING(4)|n:INT(4)/");
    for (const Case& c : cases) {
        DatasetPtr ds = Loaded(head + Ssv(c.rows));
        const std::string dump = Dump(*ds);
        // The expected dump goes through Ssv as well, since a cell may hold a US: 21:a|b stands
        // for a, US, b.
        EXPECT_EQ(dump.substr(dump.find("n:2(4):0:\n") + 10), Ssv(c.dump)) << c.rows;
    }
}

TEST(DatasetSsvRead, CellsConvertByColumnType)
{
    struct Case {
        const char* type;
        const char* text;
        const char* cell;  // "" : the empty string a failed conversion stores
    };
    const Case cases[] = {
        {"INT", "12", "3:12"},
        {"INT", "-2147483648", "3:-2147483648"},
        {"INT", " 7", "3:7"},
        {"INT", "abc", ""},
        {"FLOAT", "1.5", "4:1.5"},
        {"FLOAT", "x", ""},
        {"BIGDECIMAL", "12.5", "40:12.5"},
        {"BIGDECIMAL", "y", ""},
        {"DATE", "20240131", "41:20240131"},
        {"DATE", "z", ""},
        {"BLOB", "AAE=", "b:AAE="},
        {"STRING", "\xed\x95\x9c", "21:\xed\x95\x9c"},
    };
    for (const Case& c : cases) {
        DatasetPtr ds = Loaded(Ssv("Dataset:c/_RowType_|v:") + c.type + Ssv("/N|") + c.text + Ssv("//"));
        ASSERT_EQ(ds->GetRawCount(), 1) << c.type << c.text;
        const Cy_Variant& value = ds->RawCell(0, 0);
        // A failed conversion must leave a real empty string: the tag check tells it from NULL or
        // an unset value.
        if (c.cell[0])
            EXPECT_EQ(Cell(value), c.cell) << c.type << c.text;
        else
            EXPECT_TRUE(value.GetTag() == CY_VT_STRING && value.GetStringRaw().IsEmpty()) << c.type << c.text;
    }
}

TEST(DatasetSsvRead, WithoutClearKeepsLayoutAndAppendsRows)
{
    DatasetPtr ds = Loaded(Ssv("Dataset:a/_Const_|k:INT=1/_RowType_|x:INT(4)/N|1//"));
    // k keeps 1 and x stays INT(4), although the second text defines both anew; m and y are added.
    // The units of the new row go to the columns by their position in the dataset: 5 lands in x
    // and 6 in y, even though the text names y first.
    EXPECT_GT(Load(*ds, Ssv("Dataset:b/_Const_|k:INT=2|m:INT=3/_RowType_|y:STRING(2)|x:STRING(9)/N|5|6//"), 0), 0);
    EXPECT_EQ(Dump(*ds), "id=a\nconst k=3:1\nconst m=3:3\ncol x:2(4):0:\ncol y:1(2):0:\n1[3:1,~]\n1[3:5,21:6]\n");
}

TEST(DatasetSsvRead, NeverReadsPastLength)
{
    const std::string text = Ssv("SSV:utf-8/Dataset:n/_RowType_|a:INT/N|1/N|22/N|3");
    // Each possible cut is tried, within the header, the head and the rows. The vector is no
    // longer than the cut, so a reader that runs on leaves the buffer, which memory checking tools
    // can catch.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        // Exactly cut bytes, no terminator behind them.
        std::vector<char> bytes(text.begin(), text.begin() + long(cut));
        DatasetPtr ds(new Cy_NormalDataset());
        const int result = ds->LoadSSV(bytes.data(), int(cut), 1);
        EXPECT_LE(result, int(cut)) << cut;
    }
    // A text that ends inside a row keeps the rows before it and the part
    // of the row it holds.
    DatasetPtr ds(new Cy_NormalDataset());
    // Five bytes less end the text after N|2, so the second row reads as 2, not 22. The result is
    // the shortened length without the 10 byte header.
    EXPECT_EQ(ds->LoadSSV(text.data(), int(text.size()) - 5, 1), int(text.size()) - 5 - 10);
    EXPECT_EQ(Dump(*ds), "id=n\ncol a:2(255):0:\n1[3:1]\n1[3:2]\n");

    // Text in 65001 is read as it lies: the offset counts the caller's
    // bytes, four-byte characters or not.
    const std::string wide = Ssv("SSV:utf-8/Dataset:w/_RowType_|a/N|\xf0\x9f\x98\x80//");
    int result = 0;
    Loaded(wide, &result);
    // The character would be two units in UTF-16, so an offset counted there would come out 2
    // short.
    EXPECT_EQ(result, int(wide.size()) - 10);
}

TEST(DatasetSsvRead, HeaderNamesTheCodePage)
{
    // "\xe9" is é in code page 1252.
    const std::string text = Ssv("SSV: windows-1252 /Dataset:cp/_RowType_|a/N|caf\xe9//");
    DatasetPtr ds = Loaded(text);
    ASSERT_EQ(ds->GetRawCount(), 1);
    EXPECT_EQ(Str(ds->RawCell(0, 0).ToString()), "caf\xc3\xa9");
}

// --- the splitter -------------------------------------------------------------------

// The readers split records themselves, for speed; they must split exactly
// as the base tokenizer does with the same settings.
TEST(DatasetSsvSplit, MatchesTheTokenizer)
{
    // An array of characters, not a string literal, so that sizeof gives the 9 entries without a
    // terminating zero.
    const char alphabet[] = {'a', 'b', '\x1f', '"', '\'', '\\', 'n', 't', ' '};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string record(random() % 12, 'a');
        for (char& c : record)
            c = alphabet[random() % sizeof alphabet];
        Cy_XStrArray expected;
        const int count = expected.Parse(record.data(), int(record.size()), "\x1f", '\\', 0, 1, 1, 1, 0);
        lumdata::SsvUnits units;
        units.Split(record.data(), int(record.size()));
        // A negative count from the tokenizer stands for no units. The counts have to agree before
        // the loop indexes both lists.
        ASSERT_EQ(units.Count(), count < 0 ? 0 : count) << record;
        for (int i = 0; i < units.Count(); ++i)
            ASSERT_EQ(std::string(units[i].p, size_t(units[i].length)), Str(expected.GetAt(i))) << record;
    }
}

// --- round trips ------------------------------------------------------------------------

namespace {

// Makes a dataset from one generator that the seed sets up. Each draw moves the shared state on,
// so adding or reordering draws changes the dataset that a seed gives.
class RandomDataset {
public:
    explicit RandomDataset(unsigned seed) : m_random(seed) {}

    DatasetPtr Make()
    {
        DatasetPtr ds(new Cy_NormalDataset());
        ds->SetName(Cy_XString("r"));
        static const int16_t types[] = {CY_COLTYPE_STRING, CY_COLTYPE_INT,      CY_COLTYPE_FLOAT,
                                        CY_COLTYPE_BIGDECIMAL, CY_COLTYPE_DATE, CY_COLTYPE_TIME,
                                        CY_COLTYPE_DATETIME, CY_COLTYPE_BLOB,   CY_COLTYPE_STRING};
        const int columns = int(sizeof types / sizeof types[0]);
        for (int col = 0; col < columns; ++col) {
            // The last column gets random text in its id, while the number in front keeps the ids
            // distinct; a repeated column would make the head unreadable.
            const std::string id = "c" + std::to_string(col) + (col == 8 ? Text() : std::string());
            AddColumn(*ds, id.c_str(), types[col], int16_t(1 + m_random() % 300));
            // Constants of every kind too.
            ds->AddRawConstColumn(("k" + std::to_string(col)).c_str(), Value(types[col]));
        }
        Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
        const int rows = int(m_random() % 12);
        for (int i = 0; i < rows; ++i) {
            static const int rowTypes[] = {CY_ROWTYPE_NORMAL, CY_ROWTYPE_INSERT, CY_ROWTYPE_UPDATE,
                                           CY_ROWTYPE_DELETE, CY_ROWTYPE_NONE};
            const int type = rowTypes[m_random() % 5];
            // An updated row is first added as normal and filled, so that the later
            // UpdateColumnValue finds values to keep as originals.
            const int raw = store->AppendRow(columns, type == CY_ROWTYPE_UPDATE ? CY_ROWTYPE_NORMAL : type);
            for (int col = 0; col < columns; ++col)
                store->SetColumnValue(raw, col, Value(types[col]));
            if (type == CY_ROWTYPE_UPDATE) {
                const int col = int(m_random() % columns);
                store->UpdateColumnValue(raw, col, Value(types[col]));
                if (store->GetRowType(raw) != CY_ROWTYPE_UPDATE)
                    store->SetRowType(raw, CY_ROWTYPE_UPDATE);
                // About one updated row in four loses its originals, the case in which the writer
                // must add an O record of empty units.
                if (m_random() % 4 == 0)
                    store->GetWritableRecord(raw)->ClearOldData();
            }
        }
        return ds;
    }

private:
    std::string Text()
    {
        // Separators, quotes, escapes, multi-byte characters and words that begin records. RS and
        // NUL must stay out, since the writer refuses them and the save would end with -1.
        static const char* parts[] = {"a",  "Z", " ",  "\t", "\"", "'",        "\\",  "\x1f", "=", ":",
                                       "\xc3\xa9", "\xed\x95\x9c", "\r\n", "Dataset:", "SSV", "\x01", "\x7f", "O"};
        std::string text;
        for (unsigned n = m_random() % 6; n > 0; --n)
            text += parts[m_random() % (sizeof parts / sizeof parts[0])];
        return text;
    }

    Cy_Variant Value(int16_t type)
    {
        Cy_Variant value;
        if (m_random() % 5 == 0) {
            if (m_random() % 2)
                value.SetNULL();
            return value;
        }
        switch (type) {
        case CY_COLTYPE_INT: {
            static const int32_t numbers[] = {0, -1, 7, 2147483647, -2147483647 - 1, 123456789};
            return Cy_Variant(numbers[m_random() % 6]);
        }
        case CY_COLTYPE_FLOAT: {
            static const double numbers[] = {0.5, -2.25, 1e-7, 123456.789, 3.0, -0.0001};
            return Cy_Variant(numbers[m_random() % 6]);
        }
        case CY_COLTYPE_BIGDECIMAL:
            // The first value has 23 digits, more than a double can hold exactly, so a decimal
            // passing through one would come back different.
            value.SetDecimalValue(m_random() % 2 ? "12345678901234567890.125" : "-0.5");
            return value;
        case CY_COLTYPE_DATE:
            // Days stop at 28 so that the date is valid in every month.
            value.SetDate(2000 + int(m_random() % 30), 1 + int(m_random() % 12), 1 + int(m_random() % 28));
            return value;
        case CY_COLTYPE_TIME:
            value.SetTime(int(m_random() % 24), int(m_random() % 60), int(m_random() % 60), int(m_random() % 1000));
            return value;
        case CY_COLTYPE_DATETIME:
            value.SetDateTime(1990 + int(m_random() % 40), 1 + int(m_random() % 12), 1 + int(m_random() % 28),
                              int(m_random() % 24), int(m_random() % 60), int(m_random() % 60), 0);
            return value;
        case CY_COLTYPE_BLOB: {
            std::string bytes(m_random() % 9, '\0');
            for (char& b : bytes)
                b = char(m_random());
            return Cy_Variant(Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
        }
        default:
            return Cy_Variant(Cy_XString(Text().c_str()));
        }
    }

    std::mt19937 m_random;
};

// Whether every value of the record is written as an empty unit.
bool WritesEmptyUnits(const Cy_RecordObject& record)
{
    // Unset, NULL, an empty string and an empty blob look alike in the text. A record without
    // values counts as empty too. Expected uses this to know when the reader cannot tell real
    // originals from the empty O record of a row that has none.
    for (int col = 0; col < record.GetCount(); ++col) {
        const Cy_Variant held = record.GetValue(col);
        const Cy_Variant& v = held.Deref();
        if (!(v.IsEmptyOrNull() || (v.GetTag() == CY_VT_STRING && v.GetStringRaw().IsEmpty()) ||
              (v.GetTag() == CY_VT_BLOB && v.GetBlobRaw().GetLength() == 0)))
            return false;
    }
    return true;
}

// What a save type keeps of a dataset, as the reader gives it back.
DatasetPtr Expected(const Cy_NormalDataset& source, int saveType)
{
    // A model of writer and reader together, built without any SSV text. Constants and columns
    // survive each save type; only the rows depend on it.
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString(source.GetName()));
    for (int i = 0; i < source.GetConsts().GetCount(); ++i)
        ds->AddRawConstColumn(source.GetConsts().GetAt(i)->name, source.GetConsts().GetAt(i)->value);
    for (int col = 0; col < source.GetRawColCount(); ++col)
        ds->AddRawColumn(source.GetRawColInfo(col)->GetId(), source.GetRawColInfo(col));
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    for (int raw = 0; raw < source.GetRawCount(); ++raw) {
        const Cy_RecordObject* record = source.GetRawRecordObject(raw);
        const int type = record->GetType();
        const bool changed = type == CY_ROWTYPE_INSERT || type == CY_ROWTYPE_UPDATE || type == CY_ROWTYPE_DELETE;
        // Rows of type NONE are left out for each save type. Types 0 and 3 also drop deleted rows,
        // type 2 drops the normal ones, and type 1 keeps the rest. Type 3 can be modelled in
        // stored order because RandomDataset sets no sort key.
        if (type == CY_ROWTYPE_NONE || (saveType == 0 && type == CY_ROWTYPE_DELETE) ||
            (saveType == 2 && !changed) || (saveType == 3 && type == CY_ROWTYPE_DELETE))
            continue;
        // Changes go into a copy, since the caller uses the same source again for the other save
        // types.
        Cy_RecordPtr copy(new Cy_RecordObject);
        EXPECT_TRUE(copy->CopyFrom(*record));
        if (saveType == 0 || saveType == 3) {
            copy->SetType(CY_ROWTYPE_NORMAL);
        } else if (type == CY_ROWTYPE_UPDATE && copy->GetOrgRecord() && WritesEmptyUnits(*copy->GetOrgRecord())) {
            copy->ClearOldData();  // an "O" record of empty units reads back as none
        }
        EXPECT_GE(store->AddRecord(copy.Get()), 0);
    }
    return ds;
}

}  // namespace

TEST(DatasetSsvRoundTrip, RandomDatasetsComeBackForEverySaveType)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        DatasetPtr source = RandomDataset(seed).Make();
        for (int saveType = 0; saveType <= 3; ++saveType) {
            int result = 0;
            const std::string text = Save(*source, saveType, int(seed % 2), &result);
            ASSERT_GE(result, 0) << seed;
            DatasetPtr back = Loaded(text, &result);
            // The reader has to use up the whole text, the additional closing record of save type
            // 3 included. Odd seeds write the 10 byte header, which the offset does not count.
            EXPECT_EQ(result, int(text.size()) - (seed % 2 ? 10 : 0)) << seed << " " << saveType;
            EXPECT_EQ(Dump(*back), Dump(*Expected(*source, saveType))) << seed << " " << saveType;
        }
    }
}

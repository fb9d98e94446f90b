// The Format element: exact text written from the format objects, what
// the reader accepts, and write-read-write giving the same bytes (checked
// by xmllint as well, as another reader would see it).
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "../Core/GridFixture_p.h"

#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

using grid_test::ScopedFormatLimits;

namespace {

// The objects of one format, set up as a grid sets up its own.
struct Format {
    // The names given here are the ones the list writer uses: a Col read from a text is saved as
    // Column. The bands get a null first argument because no grid stands behind them in these
    // tests.
    Format()
    {
        cols->Init(Cy_CellSizeList::kCols, Cy_XString("Columns"), Cy_XString("Column"));
        rows->Init(Cy_CellSizeList::kRows, Cy_XString("Rows"), Cy_XString("Row"));
        head->Init(nullptr, "head", "Band", "Cell");
        body->Init(nullptr, "body", "Band", "Cell");
        summ->Init(nullptr, "summary", "Band", "Cell");
    }
    // Hands out raw pointers while the holders below keep the objects, so the result is good only
    // as long as this Format lives. Load and Save work on these same five objects, which is why a
    // second Load on one Format meets what the first left there.
    Cy_GridFormatParts Parts() { return {cols.Get(), rows.Get(), head.Get(), body.Get(), summ.Get()}; }
    // A failed save is recorded with EXPECT and not ASSERT, since ASSERT cannot be used in a
    // function that returns a value. The caller still gets whatever text was written.
    std::string Save(const char* id = "")
    {
        Cy_XString out;
        EXPECT_EQ(Cy_GridFormatXml::Save(out, Cy_XString(id), Parts()), 0);
        return out.GetString();
    }
    // Passes the reader's result on unchecked, because some tests expect -1 or a limit error from
    // it.
    int32_t Load(const std::string& text) { return Cy_GridFormatXml::Load(Cy_XString(text.c_str()), Parts()); }

    Cy_ObjectPtrT<Cy_CellSizeList> cols{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellSizeList> rows{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellBand> head{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> body{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> summ{new Cy_CellBand()};
};

// Every kind of value the writer meets: bind and expression texts, texts
// that need escaping, sub-cells, keywords, the two properties without a
// member, list entries in every band.
const char kRichFormat[] =
    "<Format id=\"f1\">"
    "<Columns><Column size=\"40\" band=\"left\"/><Col size=\"80\"/><Column size=\"30\" band=\"right\"/></Columns>"
    "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/><Row size=\"22\" band=\"summ\"/></Rows>"
    "<Band id=\"head\" tooltiptype=\"hover\"><Cell text=\"Name &amp; &quot;id&quot;\"/>"
    "<Cell col=\"1\" colspan=\"2\" text=\"a b\" displaytype=\"number\" mask=\"#,##0.00\"/></Band>"
    "<Band id=\"body\" cellwordwrap=\"char\">"
    "<Cell text=\"bind:Column0\" expr=\"expr:a+b\" editlimitdec=\"2\" combofilter=\"x&lt;1\" cssclass=\"c1 c2\">"
    "<Cell text=\"inner\"/><Cell row=\"1\" rowspan=\"2\" suppress=\"1\" locale=\"ko_KR\"/></Cell>"
    "<Cell col=\"1\" edittype=\"normal\" editlimit=\"10\" editclipmode=\"excludespace\" tooltiptext=\"t&#10;2\"/>"
    "</Band>"
    "<Band id=\"SUMM\"><Cell text=\"expr:sum()\" checktruevalue=\"Y\" checkfalsevalue=\"N\"/></Band>"
    "</Format>";

// xmllint's verdict on text as a whole document: its exit status, -1 when
// it could not run.
int XmlLint(const std::string& text)
{
    // The process id keeps test processes running side by side from writing over each other's
    // file.
    const std::string path = testing::TempDir() + "gridformat_" + std::to_string(getpid()) + ".xml";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before xmllint opens it.
    std::ofstream(path) << text;
    std::vector<std::string> args = {"xmllint", "--noout", "--nonet", path};
    // Holds pointers into the strings of args, as the spawn call wants writable char pointers.
    // Changing args after this point could leave them dangling.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // The spawned program finds the end of its arguments by this null entry.
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // posix_spawnp returns 0 on success and an error number otherwise, so the wait runs only for a
    // child that was started. A child ended by a signal fails WIFEXITED and counts as not run,
    // giving -1 and not a verdict on the text.
    const bool ran = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    unlink(path.c_str());
    return ran ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Pins down the layout byte for byte: indentation, attribute order, escaping and element names.
// Any change to the writer's output shows up here first.
TEST(CyGridFormatXml, WritesExactly)
{
    Format f;
    // Without an id the element is saved as "default", and empty lists and bands leave no element
    // of their own. There is no line break after the closing tag.
    EXPECT_EQ(f.Save(), "\t<Format id=\"default\">\n\t</Format>");
    ASSERT_EQ(f.Load(kRichFormat), 0);
    // The output follows the writer's order and not the input's: displaytype comes before text
    // although it was read after it. Spaces become &#32; in text but stay plain in cssclass, Col
    // is written as Column, and the band read as SUMM is written as summary.
    EXPECT_EQ(f.Save("f1"),
              "\t<Format id=\"f1\">\n"
              "  <Columns>\n"
              "    <Column size=\"40\" band=\"left\" />\n"
              "    <Column size=\"80\" />\n"
              "    <Column size=\"30\" band=\"right\" />\n"
              "  </Columns>\n"
              "  <Rows>\n"
              "    <Row size=\"24\" band=\"head\" />\n"
              "    <Row size=\"20\" />\n"
              "    <Row size=\"22\" band=\"summ\" />\n"
              "  </Rows>\n"
              "  <Band id=\"head\" tooltiptype=\"hover\">\n"
              "    <Cell text=\"Name&#32;&amp;&#32;&quot;id&quot;\"/>\n"
              "    <Cell col=\"1\" colspan=\"2\" displaytype=\"number\" text=\"a&#32;b\" mask=\"#,##0.00\"/>\n"
              "  </Band>\n"
              "  <Band id=\"body\" cellwordwrap=\"char\">\n"
              "    <Cell cssclass=\"c1 c2\" text=\"bind:Column0\" expr=\"expr:a+b\" editlimitdec=\"2\" "
              "combofilter=\"x&lt;1\">\n"
              "      <Cell text=\"inner\"/>\n"
              "      <Cell row=\"1\" rowspan=\"2\" locale=\"ko_KR\" suppress=\"1\"/>\n"
              "    </Cell>\n"
              "    <Cell col=\"1\" edittype=\"normal\" editlimit=\"10\" editclipmode=\"excludespace\" "
              "tooltiptext=\"t&#10;2\"/>\n"
              "  </Band>\n"
              "  <Band id=\"summary\">\n"
              "    <Cell text=\"expr:sum()\" checktruevalue=\"Y\" checkfalsevalue=\"N\"/>\n"
              "  </Band>\n"
              "\t</Format>");
}

TEST(CyGridFormatXml, WriteReadWriteIsByteIdenticalAndWellFormed)
{
    Format first;
    ASSERT_EQ(first.Load(kRichFormat), 0);
    // The id is not one of the five parts, so it has to be given to each Save. This one holds a
    // quote, an ampersand and a less-than sign, all of which must be escaped inside an attribute.
    const std::string once = first.Save("a\"b&c<d");
    Format second;
    ASSERT_EQ(second.Load(once), 0);
    EXPECT_EQ(second.Save("a\"b&c<d"), once);
    EXPECT_NE(once.find("id=\"a&quot;b&amp;c&lt;d\""), std::string::npos);
    // Comes after the byte comparisons, so these have already been made when a machine without
    // xmllint skips the rest.
    const int lint = XmlLint("<Formats>\n" + once + "</Formats>\n");
    if (lint == -1)
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(lint, 0);
}

TEST(CyGridFormatXml, ReaderRules)
{
    // The five numbers are the expected counts after loading, in the order head cells, body cells,
    // summary cells, columns, rows. Rows can be more than the text lists, since bands get rows
    // made for their cells: summary cells in rows 0 and 1 plus one head cell give 3. In the case
    // with row 2000000000 only the row number is dropped; the cell stays, hence 1 body cell and 1
    // row.
    struct Case {
        const char* name;
        const char* text;
        int headCells, bodyCells, summCells, cols, rows;
    };
    const Case cases[] = {
        {"Col and Column alike", "<Format><Columns><Col size=\"5\"/><Column size=\"6\"/></Columns></Format>", 0, 0, 0,
         2, 0},
        {"cols stands for Columns", "<Format><cols><Col/></cols></Format>", 0, 0, 0, 1, 0},
        {"Columns before cols", "<Format><cols><C/></cols><COLUMNS><C/><C/></COLUMNS></Format>", 0, 0, 0, 2, 0},
        {"summ in capitals; rows made at 24",
         "<Format><Band id=\"SUMM\"><Cell/><Cell row=\"1\"/></Band><Band id=\"Head\"><Cell/></Band></Format>", 1, 0, 2,
         0, 3},
        {"a fourth band is not looked at",
         "<Format><Band id=\"x\"/><Band id=\"y\"/><Band id=\"z\"/><Band id=\"body\"><Cell/></Band></Format>", 0, 0, 0,
         0, 0},
        {"a row past the limits is dropped, and the rows made for the band",
         "<Format><Band id=\"body\"><Cell row=\"2000000000\"/></Band></Format>", 0, 1, 0, 0, 1},
        {"the later of one id wins",
         "<Format><Band id=\"body\"><Cell/></Band><band id=\"BODY\"><Cell/><Cell/></band></Format>", 0, 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Format for each case, so that no count can come from the case before.
        Format f;
        ASSERT_EQ(f.Load(c.text), 0);
        EXPECT_EQ(f.head->Count(), c.headCells);
        EXPECT_EQ(f.body->Count(), c.bodyCells);
        EXPECT_EQ(f.summ->Count(), c.summCells);
        EXPECT_EQ(f.cols->Count(), c.cols);
        EXPECT_EQ(f.rows->Count(), c.rows);
    }
}

// The text spells the attribute disptype and gives it the value normal. After loading, the saved
// cell carries neither a display type nor col 0, only its text.
TEST(CyGridFormatXml, GeneratedDocumentKeepsTheDisplayTypeNormal)
{
    Format f;
    ASSERT_EQ(f.Load("<Format id=\"default\">\n<Band id=\"body\">\n"
                     "<Cell col=\"0\" disptype=\"normal\" text=\"bind:C0\"/>\n</Band>\n</Format>"),
              0);
    ASSERT_EQ(f.body->Count(), 1);
    EXPECT_EQ(f.body->Get(0)->GetHolder(kDisplaytype)->GetSetValue(), Cy_XString(""));
    Cy_XString saved;
    f.body->Save(saved);
    EXPECT_STREQ(saved.GetString(), "  <Band id=\"body\">\n    <Cell text=\"bind:C0\"/>\n  </Band>\n");
}

TEST(CyGridFormatXml, UnreadableAndOversizedTexts)
{
    Format f;
    ASSERT_EQ(f.Load(kRichFormat), 0);
    // A text that cannot be parsed is refused before the parts are touched, so the two body cells
    // of the rich format are still there. A format past the column, row or cell limits behaves
    // differently: it leaves the parts empty.
    EXPECT_EQ(f.Load("<Format><Band"), -1);
    EXPECT_EQ(f.body->Count(), 2);  // untouched
    // One character more than the longest text the reader takes.
    std::string big(Cy_GridFormatXml::kMaxText + 1, ' ');
    EXPECT_EQ(f.Load(big), -1);
    EXPECT_EQ(f.body->Count(), 2);
}

namespace {

std::string Repeat(const char* element, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += element;
    return text;
}

}  // namespace

// Columns, rows and cells (sub-cells too) are counted before anything is
// built: a format past any limit is refused whole, its parts left empty.
TEST(CyGridFormatXml, FormatsPastTheLimitsAreRefusedWhole)
{
    // Small limits let short texts reach them.
    const ScopedFormatLimits limits({.columns = 3, .rows = 2, .cells = 4});
    struct Case {
        std::string format;
        int32_t result;
        const char* why;
    };
    const std::string cols3 = "<Columns>" + Repeat("<Column size=\"9\"/>", 3) + "</Columns>";
    // The first case sits exactly on all three limits, 3 columns, 2 rows and 4 cells, and is
    // accepted, so a limit is the largest count allowed. Cells are added up over the bands: 2 in
    // head and 3 in body make 5. Sub-cells count at every depth: in the last case one outer cell,
    // its two children and two grandchildren also make 5, though the band directly holds just one.
    const Case cases[] = {
        {"<Format>" + cols3 + "<Rows><Row/><Row/></Rows><Band id=\"body\">" + Repeat("<Cell/>", 4) +
             "</Band></Format>",
         0, ""},
        {"<Format><Columns>" + Repeat("<Column/>", 4) + "</Columns></Format>", CY_GRID_E_FORMAT_TOO_LARGE,
         "more than 3 columns in a format"},
        {"<Format><Cols>" + Repeat("<Col/>", 4) + "</Cols></Format>", CY_GRID_E_FORMAT_TOO_LARGE,
         "more than 3 columns in a format"},
        {"<Format><Rows>" + Repeat("<Row/>", 3) + "</Rows></Format>", CY_GRID_E_FORMAT_TOO_LARGE,
         "more than 2 rows in a format"},
        {"<Format><Band id=\"head\">" + Repeat("<Cell/>", 2) + "</Band><Band id=\"body\">" + Repeat("<Cell/>", 3) +
             "</Band></Format>",
         CY_GRID_E_FORMAT_TOO_LARGE, "more than 4 cells in a format"},
        {"<Format><Band id=\"body\"><Cell><Cell/><Cell><Cell/><Cell/></Cell></Cell></Band></Format>",
         CY_GRID_E_FORMAT_TOO_LARGE, "more than 4 cells in a format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Format f;
        // Fills the parts first, so that the zero counts after a refusal show that the old content
        // was removed and not merely that nothing was built.
        ASSERT_EQ(f.Load("<Format><Columns><Col/></Columns><Band id=\"body\"><Cell/></Band></Format>"), 0);
        EXPECT_EQ(f.Load(c.format), c.result);
        // Starts with a text of its own to show that CheckLimits leaves the reason alone when the
        // format passes. The check is called directly here because Load returns only the code and
        // not the reason.
        Cy_XString why("none");
        EXPECT_EQ(CyGridLoadText(Cy_XString(c.format.c_str()),
                                 [&](Cy_XmlNode& node) { return Cy_GridFormatXml::CheckLimits(node, &why); }),
                  c.result);
        EXPECT_EQ(std::string(why.GetString()), c.result ? c.why : "none");
        if (c.result) {
            EXPECT_EQ(f.cols->Count() + f.rows->Count(), 0);
            EXPECT_EQ(f.head->Count() + f.body->Count() + f.summ->Count(), 0);
        } else {
            // The accepted format replaces the earlier one: 3 columns and not 1 + 3, 4 body cells
            // and not 1 + 4.
            EXPECT_EQ(f.cols->Count(), 3);
            EXPECT_EQ(f.body->Count(), 4);
        }
    }
    // 0 or less keeps a limit's default.
    Cy_GridFormatXml::SetLimits({.columns = 0, .rows = -1, .cells = 7});
    // The default is that of a fresh Cy_GridFormatLimits, not the 3 and 2 set at the top of this
    // test.
    EXPECT_EQ(Cy_GridFormatXml::GetLimits().columns, Cy_GridFormatLimits().columns);
    EXPECT_EQ(Cy_GridFormatXml::GetLimits().rows, Cy_GridFormatLimits().rows);
    EXPECT_EQ(Cy_GridFormatXml::GetLimits().cells, 7);
    // Columns and rows limits stop where twice them would not fit an index.
    Cy_GridFormatXml::SetLimits({.columns = INT32_MAX, .rows = Cy_GridFormatXml::kMaxLineLimit + 1});
    // Both the largest integer and a value just one past the bound are brought down to the bound
    // itself, not replaced by the default.
    EXPECT_EQ(Cy_GridFormatXml::GetLimits().columns, Cy_GridFormatXml::kMaxLineLimit);
    EXPECT_EQ(Cy_GridFormatXml::GetLimits().rows, Cy_GridFormatXml::kMaxLineLimit);
}

namespace {

// The starting value makes a property that GetProperty did not fill show up as "untouched" in the
// comparison, instead of passing for an empty one.
std::string Held(Cy_Object& object, const char* name)
{
    Cy_Variant out(Cy_XString("untouched"));
    object.GetProperty(Cy_XString(name), out);
    return out.ToString().GetString();
}

}  // namespace

// Whatever text a format holds comes back from its saved form as it was
// held, for every kind of attribute the writer writes: escaped texts, the
// names and styles written as they are, and the format's id as the store
// reads it. A setter decodes once, so each text is set with its own
// ampersands protected.
TEST(CyGridFormatXml, HeldTextsSurviveASaveAndALoad)
{
    // Says which object carries the attribute. The format id has no object here: it goes in
    // through Save and is read back from the saved element.
    enum Where { kBand, kCell, kFormatId };
    const struct {
        Where where;
        const char* name;
    } attributes[] = {
        {kBand, "style"},      {kBand, "cssclass"}, {kBand, "tooltiptext"}, {kBand, "tooltiptype"},
        {kBand, "cellwordwrap"}, {kCell, "style"},  {kCell, "cssclass"},    {kCell, "text"},
        {kCell, "tooltiptext"}, {kFormatId, "id"},
    };
    // Most of these break if a text is escaped or decoded once too often or too seldom: "&amp;"
    // must come back as five characters and "&#65;" must not turn into A. "&#x41" has no semicolon
    // and so is no reference. The double space and the tab are there because an XML parser turns a
    // bare tab in an attribute into a space.
    const char* const texts[] = {"&amp;",       "&#65;", "a &lt; b", "a & b &", "&quot;\"'<>",
                                 "c1  c2\tc3", "&#x41", "&AMP;lt;", "plain"};
    for (const auto& attribute : attributes)
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(attribute.name) + " = " + text);
            Format first;
            std::string id;
            if (attribute.where == kFormatId) {
                id = text;
            } else {
                Cy_Object* object = first.body.Get();
                // Appended for band attributes too, so the loaded body can be expected to hold
                // exactly one cell in either case.
                Cy_Cell* cell = first.body->Append(nullptr);
                ASSERT_NE(cell, nullptr);
                if (attribute.where == kCell)
                    object = cell;
                const Cy_XString set = CyProtectXmlReferences(Cy_XString(text));
                object->SetProperty(Cy_XString(attribute.name), Cy_Variant(set));
                // Checks the text before it is saved, so a difference found at the end comes from
                // the save or the load and not from the setter.
                ASSERT_EQ(Held(*object, attribute.name), text);
            }
            const std::string saved = first.Save(id.c_str());
            Format second;
            ASSERT_EQ(second.Load(saved), 0);
            std::string back;
            if (attribute.where == kFormatId) {
                // The parts do not keep the id, so it is taken from the parsed element. It is
                // copied into a string inside the callback, while the node is there to be read.
                CyGridLoadText(Cy_XString(saved.c_str()), [&](Cy_XmlNode& node) {
                    back = node.GetAttrStr("id") ? node.GetAttrStr("id") : "(none)";
                    return 0;
                });
            } else {
                // Has to stop the test on failure, as the first cell is fetched just below.
                ASSERT_EQ(second.body->Count(), 1) << saved;
                Cy_Object* object = second.body.Get();
                if (attribute.where == kCell)
                    object = second.body->Get(0);
                back = Held(*object, attribute.name);
            }
            EXPECT_EQ(back, text) << saved;
        }
}

namespace {

// Binary mode keeps line ends as they are on disk, which the byte comparison needs. A file that
// cannot be opened gives an empty string, so callers have to tell that case apart themselves.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(CyGridFormatXml, SampleAndFixtureFormatsSaveAsTheyAlwaysHave)
{
    // Every Format element of the samples' forms and of a fixture of odd
    // places and sizes (leading zeros, signs, spaces, hexadecimal, spans
    // past the limits, names in capitals, empty values), loaded and saved:
    // the bytes of saves/<name>.saved, as the loader has always saved them.
    const std::string root = std::string(LUM_ENGINE_SOURCE_DIR);
    const struct {
        const char* source;
        const char* saved;
    } rows[] = {
        {"samples/orders/app/forms/entry.jfdl", "orders_entry.saved"},
        {"samples/orders/app/forms/list.jfdl", "orders_list.saved"},
        {"samples/components/app/forms/data.jfdl", "components_data.saved"},
        {"lumsheet/tests/Format/saves/edges.xml", "edges.saved"},
    };
    for (const auto& row : rows) {
        // The paths are joined without a separator, so the source directory must end in a slash.
        const std::string text = ReadFile(root + row.source);
        ASSERT_FALSE(text.empty()) << row.source;
        std::string saved;
        int count = 0;
        // The space after the name keeps the enclosing Formats element from matching; it also
        // means that only Format elements with an attribute are found. The counter goes up after
        // the body, so the first format is numbered 0.
        for (size_t at = 0; (at = text.find("<Format ", at)) != std::string::npos; ++count) {
            const size_t end = text.find("</Format>", at);
            ASSERT_NE(end, std::string::npos) << row.source;
            Format format;
            // The result is not asserted but written into the compared text, which makes it part
            // of what the stored file fixes for each format.
            const int32_t loaded = format.Load(text.substr(at, end + 9 - at));
            // Each format adds a heading such as "== format 0 loaded 0" and its saved text. The id
            // is always "saved", whatever the source called it.
            saved += "== format " + std::to_string(count) + " loaded " + std::to_string(loaded) + "\n" +
                     format.Save("saved") + "\n";
            // 9 is the length of "</Format>", so the search goes on just behind the element
            // handled.
            at = end + 9;
        }
        // Guards against a source in which no Format element was found, where there would be
        // nothing to compare.
        EXPECT_GT(count, 0) << row.source;
        EXPECT_EQ(saved, ReadFile(root + "lumsheet/tests/Format/saves/" + row.saved)) << row.source;
    }
}

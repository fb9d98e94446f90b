// Templates: which entry an id gets, what the carried documents select,
// the filling rule byte for byte, and the written file.
#include "lumemit/templates/Templates.h"

#include "lumemit/log/EmitLog.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lumemit;

namespace TemplatesTest {

// Resets the generator on both sides of each test, because the tests fill a table that
// TemplateText, TemplateStamp and FillTemplate then read without being handed any object, and the
// writing test changes the log's target and filters as well. The helpers below build a document in
// memory, serve it by id through a source and turn name and value pairs into the array that the
// filling code walks.
class EmitTemplates : public ::testing::Test {
protected:
    void SetUp() override { EmitTestSupport::ResetGenerator(); }
    void TearDown() override { EmitTestSupport::ResetGenerator(); }
};

// A source serving the given documents by id and empty ones for the rest.
TemplateSource Documents(const std::map<int, std::string>& documents)
{
    // The returned view points into the static map, not into a temporary, so it outlives the call.
    // The next call assigns that map again, so a view has to be used up before another id is asked
    // for.
    return [documents](int id) -> std::optional<std::string_view> {
        static std::map<int, std::string> held;
        held = documents;
        auto found = held.find(id);
        // An empty view still counts as a document, one without entries. A nullopt here would fail
        // the whole table, as the test of a missing document shows.
        if (found == held.end())
            return std::string_view();
        return std::string_view(found->second);
    };
}

std::string Entry(const std::string& attributes, const std::string& body)
{
    // Both parts go in as they are, so the attributes must already be well-formed and the body
    // must not hold "]]>", which would end the section early.
    return "<Contents " + attributes + "><![CDATA[" + body + "]]></Contents>";
}

std::string Document(const std::string& entries) { return "<BDT version=\"1.0\">" + entries + "</BDT>"; }

Cy_NamedStrArray Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    Cy_NamedStrArray array;
    // Pairs are added in the order given, and filling applies them in that order.
    for (const auto& [name, value] : pairs)
        (void)array.SetAt(name, value);
    return array;
}

std::string Fill(const char* text, const Cy_NamedStrArray& pairs)
{
    // The characters are copied into the result before the temporary filled text is destroyed at
    // the end of the statement.
    return FillTemplateText(Cy_XString(text), pairs.Get()).GetString();
}

}  // namespace TemplatesTest

using TemplatesTest::EmitTemplates;

TEST_F(EmitTemplates, TheFirstEnabledEntryTheGeneratorsStampSatisfiesWins)
{
    // The two stamps 15022602 and 15022601 straddle the generator's own: the first is refused, the
    // second accepted. The entry "second" carries no packing and would qualify too, but loses by
    // coming later. An entry with an empty body is passed over, so JFDL gets its second one. The
    // id "jadl" does not match JADL, while the element name matches in any case.
    const std::string launch = TemplatesTest::Document(
        TemplatesTest::Entry("id=\"LAUNCH\" enable=\"true\" packing=\"15022602\"", "too new") +
        TemplatesTest::Entry("id=\"LAUNCH\" enable=\"false\" packing=\"14112501\"", "disabled") +
        TemplatesTest::Entry("id=\"LAUNCH\" enable=\"true\" packing=\"15022601\" defined=\"QDS_BOOT_STRAP\"",
                             "chosen") +
        TemplatesTest::Entry("id=\"LAUNCH\" enable=\"true\"", "second") +
        TemplatesTest::Entry("id=\"JFDL\" enable=\"true\"", "") +
        TemplatesTest::Entry("id=\"JFDL\" enable=\"true\"", "after an empty body") +
        TemplatesTest::Entry("id=\"jadl\" enable=\"true\"", "ids match with case") +
        TemplatesTest::Entry("id=\"OTHER\" enable=\"true\"", "ignored") +
        "<contents id=\"POPUP\" enable=\"true\"><![CDATA[any case of the element]]></contents>");
    // All the entries sit in the one document served for id 108. The other ids get empty
    // documents, which do not stop the table from being made.
    ASSERT_EQ(CreateTemplatesFrom(TemplatesTest::Documents({{108, launch}})), 1);
    EXPECT_STREQ(TemplateText(kTemplateLaunch), "chosen");
    EXPECT_STREQ(TemplateStamp(kTemplateLaunch), "15022601");
    EXPECT_STREQ(TemplateText(kTemplateJfdl), "after an empty body");
    EXPECT_STREQ(TemplateText(kTemplateJadl), "");
    EXPECT_STREQ(TemplateText(kTemplatePopup), "any case of the element");
    // No entry was chosen for JADL and -1 is no template number; both give empty text, and a null
    // pair array is accepted.
    EXPECT_EQ(std::string(FillTemplate(nullptr, kTemplateJadl)), "");
    EXPECT_EQ(std::string(FillTemplate(nullptr, -1)), "");
}

TEST_F(EmitTemplates, AMissingOrMalformedDocumentFailsTheTable)
{
    // Empty documents are accepted, so the 0 can only come from id 110 being absent.
    EXPECT_EQ(CreateTemplatesFrom([](int id) -> std::optional<std::string_view> {
                  if (id == 110)
                      return std::nullopt;
                  return std::string_view();
              }),
              0);
    // The Contents element is never closed. The parse error fails the table instead of leaving
    // JADL without an entry.
    EXPECT_EQ(CreateTemplatesFrom(TemplatesTest::Documents({{111, "<BDT><Contents id=\"JADL\"></BDT>"}})), 0);
}

TEST_F(EmitTemplates, TheCarriedDocumentsSelectTheirEntries)
{
    // Without a source argument the generator reads the documents it carries itself. The assertion
    // stops the test here, as every row below depends on the table.
    ASSERT_EQ(CreateTemplates(), 1);
    // The stamp is the packing value of the entry that was chosen, and the marker is a piece of
    // text that must occur somewhere in its body.
    struct Row {
        int number;
        const char* stamp;
        const char* marker;
    } rows[] = {
        {kTemplateJadl, "15010600", "loadIncludeScript(\"#{ADL_FILENAME}\")"},
        {kTemplateQuickJadl, "15010600", "childframe"},
        {kTemplateJfdl, "15010600", "if (!this._is_form)"},
        {kTemplateLaunch, "14112501", "application.load(\"#{ADL_NAME}\", \"#{ADL_FILENAME}.js\")"},
        {kTemplatePopup, "14112501", "window._popup = true;"},
        {kTemplateCss, "14112501", "//CSS=#{CSS_FILENAME}"},
        {kTemplateQuickView, "14112501", "#{ADL_FILENAME}.quickview.js"},
        {kTemplateJjs, "14112501", "//JJS=#{JJS_FILENAME}"},
        {kTemplateStartWin, "14112501", "\"engineversion\" : \"#{JADL_ENGINEVERSION}\""},
        {kTemplateStartAnd, "14112501", "\"./archivefiles.js\""},
        {kTemplateStartIos, "14112501", "#{ARCHIVE_RESOURCE}"},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(TemplateStamp(row.number), row.stamp) << row.number;
        EXPECT_NE(std::string(TemplateText(row.number)).find(row.marker), std::string::npos) << row.number;
    }
    // The quick-view page's first entry needs a newer generator.
    EXPECT_EQ(std::string(TemplateText(kTemplateQuickView)).find("_bootQuickView"), std::string::npos);
}

TEST_F(EmitTemplates, AFilledStartFileIsWhatTheBootstrapReaderTakes)
{
    ASSERT_EQ(CreateTemplates(), 1);
    // Values that fill a list or an object bring their own quotes, such as the framework path.
    // Those that land inside a quoted string, such as ./app.js, come without them because the
    // template supplies the quotes.
    const Cy_NamedStrArray pairs = TemplatesTest::Pairs({
        {"#{FRAMEWORK}", "\"./lumetra14lib/framework/Framework.js\""},
        {"#{COMPONENTS}", "\"./lumetra14lib/component/Button.js\""},
        {"#{FORM_URL_LIST}", "\"Base::form1.jfdl.js\""},
        {"#{JADL_URL}", "./app.js"},
        {"#{JADL_QUICKVIEW_URL}", "./app.quickview.js"},
        {"#{JADL_ENGINEURL}", "http://example.invalid/engine"},
        {"#{JADL_ENGINESETUPKEY}", "lumetra14"},
        {"#{JADL_ENGINEVERSION}", "14.0.0.1"},
        {"#{TYPEDEFINITION_RESOURCE}", "\"Base\" : \"./Base/\""},
    });
    const std::string filled = FillTemplate(pairs.Get(), kTemplateStartWin).GetString();
    // The whole file is compared, so the indent rule shows: under a bracket at column 8 the list
    // entries also start at column 8, while under the brace at column 8 the resource line starts
    // at column 12.
    EXPECT_EQ(filled, "{\n"
                      "    \"version\" : \"14.0.0.1\",\n"
                      "    \"runtime\" :\n"
                      "    {\n"
                      "        \"target\" :\n"
                      "        {\n"
                      "            \"os\" : \"windows\"\n"
                      "        },\n"
                      "        \"framework\" :\n"
                      "        [\n"
                      "        \"./lumetra14lib/framework/Framework.js\"\n"
                      "        ],\n"
                      "        \"component\" :\n"
                      "        [\n"
                      "        \"./lumetra14lib/component/Button.js\"\n"
                      "        ],\n"
                      "        \"form\" :\n"
                      "        [\n"
                      "        \"Base::form1.jfdl.js\"\n"
                      "        ],\n"
                      "        \"jadl\" :\n"
                      "        {\n"
                      "            \"launch\" : \"./app.js\",\n"
                      "            \"quickview\" : \"./app.quickview.js\",\n"
                      "            \"engineurl\" : \"http://example.invalid/engine\",\n"
                      "            \"enginesetupkey\" : \"lumetra14\",\n"
                      "            \"engineversion\" : \"14.0.0.1\"\n"
                      "        },\n"
                      "        \"resource\" :\n"
                      "        {\n"
                      "            \"Base\" : \"./Base/\"\n"
                      "        }\n"
                      "    }\n"
                      "}\n");
}

TEST_F(EmitTemplates, FillingIndentsPlaceholdersAtColumnZeroByTheLineBefore)
{
    // A value that starts its line takes the indent of the line before, plus four if that line is
    // a brace: 4 + 4 = 8 in the second row. A placeholder further in gets its value unchanged, so
    // its second line starts at column 0. Empty value lines get no padding. In the line feed row,
    // the value's own feed and the template's follow each other and leave an empty line. A value
    // holding its own placeholder is not searched again for the same pair, so filling ends.
    struct Row {
        const char* name;
        const char* text;
        const char* value;
        const char* filled;
    } rows[] = {
        {"under a bracket", "        [\n#{V}\n", "a\nb\nc", "        [\n        a\n        b\n        c\n"},
        {"under a brace", "    {\n#{V}\n", "a\nb", "    {\n        a\n        b\n"},
        {"inside a line", "    x = #{V};\n", "a\nb", "    x = a\nb;\n"},
        {"an empty line in the value", "  [\n#{V}\n", "a\n\nb", "  [\n  a\n\n  b\n"},
        {"a value ending in a line feed", "  [\n#{V}\n]\n", "a\n", "  [\n  a\n\n]\n"},
        {"empty template lines go, blank ones stay", "a\n\n\n   \nb", "", "a\n   \nb\n"},
        {"twice on a line", "#{V} and #{V}\n", "v", "v and v\n"},
        {"a value holding its own placeholder", "x #{V} y\n", "<#{V}>", "x <#{V}> y\n"},
        {"the first line has no line before it", "#{V}\n", "a\nb", "a\nb\n"},
        {"under a line of blanks", "   \n#{V}\n", "a\nb", "   \n   a\n   b\n"},
    };
    for (const Row& row : rows) {
        const Cy_NamedStrArray pairs = TemplatesTest::Pairs({{"#{V}", row.value}});
        EXPECT_EQ(TemplatesTest::Fill(row.text, pairs), row.filled) << row.name;
    }
}

TEST_F(EmitTemplates, LaterPairsSeeTheLineAsItStands)
{
    // On the first line A turns "#{A} #{C}" into "[#{B}] #{C}", B then makes it "[b] #{C}" and C
    // makes it "[b] c". The nested placeholder is filled because B comes after A in the array.
    const Cy_NamedStrArray pairs = TemplatesTest::Pairs({{"#{A}", "[#{B}]"}, {"#{B}", "b"}, {"#{C}", "c"}});
    EXPECT_EQ(TemplatesTest::Fill("#{A} #{C}\n#{B}\n", pairs), "[b] c\nb\n");
}

TEST_F(EmitTemplates, IndentTextShiftsEveryLineButTheBlankOnes)
{
    // Text that ends in a line feed normally gets no pad after it, as the first row shows. The
    // lone line feed is the exception and keeps a pad on both sides. A count of 0 and an empty
    // text come back unchanged.
    struct Row {
        int count;
        const char* value;
        const char* indented;
    } rows[] = {
        {4, "a\n\nb\n", "    a\n\n    b\n"},
        {4, "a\n\n\nb", "    a\n\n\n    b"},
        {0, "a\nb", "a\nb"},
        {4, "", ""},
        {2, "\n", "  \n  "},  // too short to lose its last pad
        {2, "a", "  a"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(IndentText(row.count, Cy_XString(row.value))), row.indented) << row.value;
}

TEST_F(EmitTemplates, WritingPutsAByteOrderMarkFirstAndMakesTheFolders)
{
    EmitTestSupport::TempFolder folder;
    // The log lies in the same temporary folder, so the last check can compare it as a whole.
    const std::string log = folder / "run.log";
    SetLogTarget(0, Cy_XString(log.c_str()));
    const std::string css = TemplatesTest::Document(TemplatesTest::Entry("id=\"CSS\" enable=\"true\"", "//CSS=#{N}"));
    ASSERT_EQ(CreateTemplatesFrom(TemplatesTest::Documents({{115, css}})), 1);
    const Cy_NamedStrArray pairs = TemplatesTest::Pairs({{"#{N}", "a.css"}});
    // Neither out nor out/deep exists yet; the write has to create both.
    const std::string path = folder / "out/deep/a.css.js";
    EXPECT_EQ(WriteTemplate(pairs.Get(), kTemplateCss, Cy_XString(path.c_str())), 1);
    // The three leading bytes are the UTF-8 byte order mark. The entry's body has no line feed,
    // yet the file ends in one, because filling closes each line it writes.
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(path), "\xEF\xBB\xBF//CSS=a.css\n");

    // A plain file takes the name that the next path needs as a folder, so the folder cannot be
    // made and the write returns 0.
    EmitTestSupport::WriteWholeFile(folder / "blocker", "x");
    const std::string blocked = folder / "blocker/a.css.js";
    EXPECT_EQ(WriteTemplate(pairs.Get(), kTemplateCss, Cy_XString(blocked.c_str())), 0);
    // Before this call a successful write leaves no line in the log, while a failed one does.
    // Afterwards the path of a written file is logged too, which is why the path appears once
    // below although it was written twice.
    SetLogFilters(false, true);
    EXPECT_EQ(WriteTemplate(pairs.Get(), kTemplateCss, Cy_XString(path.c_str())), 1);
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(log),
              "Analyzing Resource...\n[Error:] Failed Write File... : " + blocked + "\n" + path + "\n");
}

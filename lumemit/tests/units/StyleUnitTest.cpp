// The style-sheet unit: the style table a sheet gives (rows by property,
// value and style name; selectors with their states; the first declaration
// of a property per rule; GroupBox's titlealign; combinators and comments
// in selectors; backslashes in values), the encodings it reads, its
// failures, and the script it writes (once for two forms naming it).
#include "lumemit/units/CObjectStyle.h"
#include "lumemit/units/ProjectUnits.h"
#include "lumemit/units/SourceUnits.h"

#include "lumemit/tests/units/UnitsTestSupport.h"

namespace StyleUnitTest {

using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;

// A table as text: one line per row, "name=value [style] sel(states) ...".
std::string TableText(const CObjectStyle& unit)
{
    std::string text;
    // Rows and their selectors are printed in the order the unit holds them, so that order is part
    // of the comparisons made with this text.
    for (const StyleDeclaration& row : unit.Declarations()) {
        text += S(row.propertyName) + "=" + S(row.value) + " [" + S(row.typeKey) + "]";
        for (const StyleSelector& selector : row.selectors) {
            text += " " + S(selector.selector) + "(";
            // The comma goes before each state except the first, which gives "(normal,focused)"; a
            // selector without states would print "()".
            for (size_t i = 0; i < selector.pseudoClasses.size(); ++i)
                text += (i ? "," : "") + S(selector.pseudoClasses[i]);
            text += ")";
        }
        text += "\n";
    }
    return text;
}

class EmitStyleUnit : public UnitsTestSupport::UnitRun {
protected:
    std::string Table(const std::string& sheet)
    {
        // A new unit for each sheet keeps rows of an earlier sheet out of the table, even though
        // the sheets share the name s.css.
        CObjectStyle unit(context);
        EXPECT_EQ(unit.Load(X(Write("s.css", sheet))), 1) << sheet;
        return TableText(unit);
    }
};

}  // namespace StyleUnitTest

using namespace StyleUnitTest;

TEST_F(EmitStyleUnit, SheetsGiveTheirStyleRows)
{
    // A selector without a state is listed under normal, and the same selector with different
    // states is merged, so "Button, Button:focused" gives "Button(normal,focused)". Rules that set
    // the same property to the same value share a row: the red Edit and the red Button become one
    // row with two selectors.
    struct Row {
        const char* sheet;
        const char* table;
    } rows[] = {
        {"Button, Button:focused { color: red; }", "color=red [] Button(normal,focused)\n"},
        {"Button { color: red; color: blue; }", "color=red [] Button(normal)\n"},
        {"Edit { color: red; } Button { color: red; }", "color=red [] Edit(normal) Button(normal)\n"},
        {"Edit { background: url('C:\\img\\a.png'); }", "background=url('C:/img/a.png') [] Edit(normal)\n"},
        {"GroupBox { titlealign: center; color: red; }", "color=red [] GroupBox(normal)\n"},
        {"Static { titlealign: center; }", "titlealign=center [] Static(normal)\n"},
        {"Form>Button { color: red; }", "color=red [] Form>Button(normal)\n"},
        {"Button/*x*/ { color: red; }", "color=red [] Button(normal)\n"},
        {"Form Button:focused, Form+Edit { color: red; }", "color=red [] Form Button(focused) Form+Edit(normal)\n"},
        {"Button:focused, Button:mouseover { color: red; font: 9 Arial; }",
         "color=red [] Button(focused,mouseover)\nfont=9 Arial [] Button(focused,mouseover)\n"},
    };
    // Two results may surprise. The first of two color declarations in a rule wins, unlike in a
    // browser, so blue leaves no row; and titlealign is dropped for GroupBox but kept for Static.
    for (const Row& row : rows)
        EXPECT_EQ(Table(row.sheet), row.table) << row.sheet;
}

TEST_F(EmitStyleUnit, AUtf16SheetReadsLikeItsUtf8Twin)
{
    const std::string sheet = "Button:focused { color: red; }";
    // FF FE marks little-endian UTF-16, so the loop puts the low byte first and a zero after it:
    // "B" becomes 42 00. Widening this way is right for ASCII text, which this sheet is.
    std::string utf16 = "\xFF\xFE";
    for (char c : sheet)
        utf16 += std::string{c, '\0'};
    // The unmarked UTF-8 table is the reference for both others, so a byte-order mark that slipped
    // into the first selector's name would show as a difference.
    const std::string utf8Table = Table(sheet);
    EXPECT_EQ(Table(utf16), utf8Table);
    EXPECT_EQ(Table("\xEF\xBB\xBF" + sheet), utf8Table);
}

TEST_F(EmitStyleUnit, ReadingFailuresAreLogged)
{
    CObjectStyle empty(context);
    EXPECT_EQ(empty.Load(X(Write("empty.css", ""))), 0);
    CObjectStyle missing(context);
    EXPECT_EQ(missing.Load(X(root + "/missing.css")), 0);
    CObjectStyle broken(context);
    const std::string path = Write("broken.css", "Button { color: red;");
    // The test leaves open whether a sheet without its closing brace loads, so the result is kept
    // and the parsing error is required below just when Load gave 0.
    const int loaded = broken.Load(X(path));
    // An empty file logs a warning and then an error with the reason; a missing file logs the
    // system's own message.
    EXPECT_EQ(Log().substr(0, Log().find("Parsing")),
              "[Warning:] Skipped Empty File : " + root + "/empty.css\n[Error:] " + root +
                  "/empty.css: the file is empty\n[Error:] Failed Reading : " + root + "/missing.css\n[Error:] " +
                  root + "/missing.css: No such file or directory\n");
    if (!loaded)
        EXPECT_NE(Log().find("[Error:] Failed Parsing CSS : " + path + "\n"), std::string::npos) << Log();
}

TEST_F(EmitStyleUnit, TheScriptIsWrittenOnceForTwoForms)
{
    Write("Base/look.css", "Button { color: red; }");
    const char form[] = R"(<FDL><Form id="f"><Style url="look.css"/></Form></FDL>)";
    ProjectUnits units;
    // Both forms generate through this one ProjectUnits object, so it has to be in the context
    // before the first of them does.
    context.units = &units;
    CObjectForm first(context);
    ASSERT_EQ(first.Load(X(Write("Base/a.jfdl", form))), 1);
    ASSERT_EQ(first.Generate(), 1);
    CObjectForm second(context);
    ASSERT_EQ(second.Load(X(Write("Base/b.jfdl", form))), 1);
    ASSERT_EQ(second.Generate(), 1);
    // The context belongs to the fixture and outlives the local units object, so the pointer is
    // cleared before that object goes away.
    context.units = nullptr;
    const std::string written = Result("app/Base/look.css.js");
    EXPECT_EQ(written.substr(0, written.find('\n') + 1), "//CSS=look.css\n");
    EXPECT_NE(written.find("Button"), std::string::npos) << written;
    EXPECT_NE(Log().find("Already Generate CSS file ... : " + root + "/Base/look.css\n"), std::string::npos)
        << Log();
    // The file being there cannot show whether it was written twice, so the saves are counted by
    // name; a match adds 1 and another file adds 0.
    size_t saves = 0;
    for (const std::string& file : SavedFiles())
        saves += file == "app/Base/look.css.js";
    EXPECT_EQ(saves, 1u);
}

TEST_F(EmitStyleUnit, AThemeSheetIsWrittenBesideItself)
{
    CObjectStyle unit(context);
    const std::string path = Write("theme/theme.css", "Button { color: red; }");
    ASSERT_EQ(unit.Load(X(path)), 1);
    // Set before the path is asked for and before Generate, this makes the script's path the
    // sheet's own path plus ".js" instead of one under the output folder.
    unit.SetBesideSource(true);
    EXPECT_EQ(S(unit.GetStyleOutputPath()), path + ".js");
    EXPECT_EQ(unit.Generate(), 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".js"));
}

// A quoted value keeps its quotes in the table (backslashes become
// slashes) and is escaped where the style serialiser writes it, and a
// selector testing an attribute keeps its quotes escaped in the rule.
TEST_F(EmitStyleUnit, QuotedValuesStayEscapedInTheScript)
{
    // The table holds the value unescaped, with plain inner quotes; escaping belongs to the
    // writing step checked further down.
    EXPECT_EQ(Table("Edit { font: 9pt \"Plain Sans\"; background: url('C:\\img\\a.png'); }"),
              "font=9pt \"Plain Sans\" [] Edit(normal)\nbackground=url('C:/img/a.png') [] Edit(normal)\n");
    CObjectStyle unit(context);
    const std::string path = Write("theme/quoted.css", "Edit { font: 9pt \"Plain Sans\"; }\n"
                                                       "Edit[type=\"a\"] { color: red; }\n");
    ASSERT_EQ(unit.Load(X(path)), 1);
    unit.SetBesideSource(true);
    ASSERT_EQ(unit.Generate(), 1);
    // The script lies beside its sheet and not under the output folder, so it is read by its full
    // path.
    const std::string script = EmitTestSupport::ReadWholeFile(path + ".js");
    // Each \\\" in this literal is a backslash and a quote in the script, so the line looked for
    // reads Style_value("9pt \"Plain Sans\"").
    EXPECT_NE(script.find("obj = new lumetra.Style_value(\"9pt \\\"Plain Sans\\\"\");\n"), std::string::npos)
        << script;
    // The attribute test stays part of the selector text. As it names no state, the rule is added
    // for "normal".
    EXPECT_NE(script.find("this._addCss(\"Edit[type=\\\"a\\\"]\", \"color\", obj, [\"normal\"]);\n"),
              std::string::npos)
        << script;
}

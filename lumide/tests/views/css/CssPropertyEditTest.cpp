// The property pane's edit: the rule's value part replaced in place (only
// its bytes change in the printed sheet), declarations added, and the
// re-entry guard cleared on every way out of the handling.
#include "lumide/views/css/CssPropertyEdit.h"

#include "CssTestSheet.h"

#include <string>
#include <vector>

namespace CssPropertyEditTest_ns {

using namespace lumide::css;
using csstest::Utf8;

TEST(CssPropertyEdit, SetRuleDeclarationKeepsTheRestOfTheText)
{
    const struct {
        const char* sheet;
        const char* name;
        const char* value;
        bool changed;
        const char* printed;
    } rows[] = {
        {"Button { background: #ff0000; color: red }", "background", "#00ff00ff", true,
         "Button { background: #00ff00ff; color: red }"},
        {"Button { BackGround:#ff0000 }", "background", "#00ff00ff", true, "Button { BackGround:#00ff00ff }"},
        {"Button { color: red; }", "background", "#00ff00ff", true, "Button { color: red; background: #00ff00ff; }"},
        {"Button { color: red; }", "background", "", false, "Button { color: red; }"},
    };
    for (const auto& row : rows) {
        // The rule is edited in place, so each row needs a sheet of its own.
        csstest::Sheet sheet(row.sheet);
        EXPECT_EQ(row.changed, SetRuleDeclaration(*sheet.Rule(0), CString(row.name), CString(row.value))) << row.sheet;
        EXPECT_EQ(row.printed, Utf8(sheet.Saved())) << row.sheet;
    }
}

// Records the order of the steps OnPropertyEdited asks for, and can call back into it from the
// middle of one.
struct Site : CssPropertyEdit::Site {
    CssPropertyEdit* edit = nullptr;
    cssObject* rule = nullptr;
    bool hasParent = true;
    bool reenter = false;
    // Neither 0 nor -1, the results expected in this test, so a changed value proves that the
    // nested call took place.
    int reentered = 99;
    std::vector<std::string> calls;
    bool ApplyToParent(void*, CString& name, CString& value) override
    {
        // Both are outputs: the edit goes on with the name and value set here, and a false result
        // makes it return -1.
        name = "background";
        value = "#00ff00";
        return hasParent;
    }
    void WriteAndReadBack(const CString& name, CString& value) override
    {
        // Logged before the value is changed: "#00ff00" goes in, "#00ff00ff" is read back, and the
        // latter is what the sheet ends up with.
        calls.push_back("write " + name.ToUtf8() + "=" + value.ToUtf8());
        value = "#00ff00ff";
        if (reenter)
            reentered = edit->OnPropertyEdited(rule, this, *this);
    }
    void RewriteEditor() override { calls.push_back("rewrite"); }
    void RefreshPreview() override { calls.push_back("refresh"); }
    void ResetGrid(void*) override { calls.push_back("reset"); }
    void ShowInStylePane() override { calls.push_back("style pane"); }
};

TEST(CssPropertyEdit, EveryEarlyReturnLeavesTheNextEditFree)
{
    csstest::Sheet sheet("Button { background: #ff0000; }");
    CssPropertyEdit edit;
    Site site;
    site.edit = &edit;
    int gridItem = 0;
    const auto good = [&] {
        site.calls.clear();
        site.hasParent = true;
        EXPECT_EQ(0, edit.OnPropertyEdited(sheet.Rule(0), &gridItem, site));
        EXPECT_FALSE(edit.IsHandling());
        // The list of calls is the real proof of a free guard: an edit ignored because of the
        // guard also returns 0, but would leave this list empty.
        EXPECT_EQ((std::vector<std::string>{"write background=#00ff00", "rewrite", "refresh", "reset", "style pane"}),
                  site.calls);
    };
    EXPECT_EQ(-1, edit.OnPropertyEdited(nullptr, &gridItem, site));
    good();
    EXPECT_EQ(-1, edit.OnPropertyEdited(sheet.Rule(0), nullptr, site));
    good();
    // The third way out is reached later than the two null checks, once ApplyToParent has been
    // asked.
    site.hasParent = false;
    EXPECT_EQ(-1, edit.OnPropertyEdited(sheet.Rule(0), &gridItem, site));
    good();
    // Three good edits leave a single declaration, since each replaces the value of the one
    // before.
    EXPECT_EQ("Button { background: #00ff00ff; }", Utf8(sheet.Saved()));
    // An edit told while one is handled is ignored.
    site.reenter = true;
    // The nested call passes this rule and a non-null item, so that only the guard can turn it
    // away.
    site.rule = sheet.Rule(0);
    site.calls.clear();
    EXPECT_EQ(0, edit.OnPropertyEdited(sheet.Rule(0), &gridItem, site));
    EXPECT_EQ(0, site.reentered);
    // The outer edit still runs to its end; a second "rewrite" would mean that the nested one ran
    // too.
    EXPECT_EQ(1, std::count(site.calls.begin(), site.calls.end(), std::string("rewrite")));
}

}  // namespace CssPropertyEditTest_ns

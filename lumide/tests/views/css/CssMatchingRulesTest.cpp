// Tree items to preview objects over stand-in objects: the path walk of
// the property instance and the display instance's joined inline sheet.
#include "lumide/views/css/CssMatchingRules.h"
#include "lumide/views/css/CssDeclarationText.h"

#include "CssTestSheet.h"

#include <map>
#include <string>

namespace CssMatchingRulesTest_ns {

using namespace lumide::css;

// Stands in for a preview object. The property pointers are not owned, and style keeps the last
// sheet text set, as UTF-8.
struct Object {
    std::map<std::u16string, Object*> properties;
    std::string style;
};

struct Objects : PreviewObjects {
    // Counts lookups, so that a walk that stopped can be told from one that went on and found
    // nothing.
    int reads = 0;
    void* ObjectProperty(void* object, const CString& name) override
    {
        ++reads;
        auto& properties = static_cast<Object*>(object)->properties;
        auto at = properties.find(name.str());
        return at == properties.end() ? nullptr : at->second;
    }
    void SetStyle(void* object, const CString& style) override { static_cast<Object*>(object)->style = style.ToUtf8(); }
};

TEST(CssMatchingRules, TwoComboEditRulesCascadeOnTheDisplayInstance)
{
    csstest::Sheet sheet("Combo>#comboedit { color:red }\nCombo>#comboedit:focused { color:blue; }");
    // Each instance has an edit of its own, so a style that lands on the wrong side shows up in
    // the checks below.
    Object displayEdit, display, propertyEdit, property;
    display.properties[u"comboedit"] = &displayEdit;
    property.properties[u"comboedit"] = &propertyEdit;
    Objects objects;

    CssTreeItem* combo = sheet.tree.GetRoot()->GetChild(0);
    ASSERT_EQ(2, combo->GetChildCount());
    // The pseudo part makes a separate item: "#comboedit" and "#comboedit:focused" are siblings
    // under "Combo", in sheet order.
    CssTreeItem* focused = combo->GetChild(1);
    void* designated = ItemObject(focused, &property, objects);
    ASSERT_EQ(&propertyEdit, designated);
    objects.SetStyle(designated, RuleDeclarationText(focused->GetRule(), DeclarationForm::Plain));
    ApplyMatchingRules(sheet.tree.GetRoot(), &display, CString("Combo"), objects);

    EXPECT_EQ("color:blue;", propertyEdit.style);
    // The property side got the focused rule's bare declarations. Here both rules are joined: the
    // plain one first, given its closing ";", then the focused one wrapped in its pseudo state.
    EXPECT_EQ("color:red;:focused {color:blue;}; ", displayEdit.style);
    // No rule is written for "Combo" itself, so the top instance gets no style text.
    EXPECT_EQ("", display.style);
}

TEST(CssMatchingRules, ItemObjectWalksPropertiesAndStopsAtAMissingOne)
{
    csstest::Sheet sheet("Div Button {} Combo>#comboedit.a:focused {} Combo>#missing>#inner {} Grid>x {}");
    Object inner, edit, property;
    edit.properties[u"inner"] = &inner;
    // "inner" hangs under the edit only; the property instance has neither "inner" nor "missing".
    property.properties[u"comboedit"] = &edit;
    Objects objects;
    CssTreeItem* root = sheet.tree.GetRoot();
    EXPECT_EQ(nullptr, ItemObject(nullptr, &property, objects));
    EXPECT_EQ(nullptr, ItemObject(root, &property, objects));
    // A top-level item is the instance; one-character levels are skipped.
    EXPECT_EQ(&property, ItemObject(root->GetChild(0), &property, objects));
    EXPECT_EQ(&property, ItemObject(root->GetChild(2)->GetChild(0), &property, objects));
    // The lookup name is "comboedit": the "#", the class ".a" and ":focused" are not part of it.
    EXPECT_EQ(&edit, ItemObject(root->GetChild(1)->GetChild(0), &property, objects));
    // "Button" under "Div" is a property lookup that finds nothing.
    EXPECT_EQ(nullptr, ItemObject(root->GetChild(0)->GetChild(0), &property, objects));
    objects.reads = 0;
    EXPECT_EQ(nullptr, ItemObject(root->GetChild(1)->GetChild(1)->GetChild(0), &property, objects));
    // The one read is "missing". Its null ends the walk, so "inner" is not asked for.
    EXPECT_EQ(1, objects.reads);
}

}  // namespace CssMatchingRulesTest_ns

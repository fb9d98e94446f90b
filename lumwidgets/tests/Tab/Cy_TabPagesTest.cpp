// Tests of a Tab's pages: which elements of a definition become pages,
// the designer's default pages, insertTabpage / removeTabpage /
// moveTabpage with their selection rules and error reports, the rebuild
// from "tabpages" text, and the stored form read back.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "tests/Framework/XmlLint.h"
#include "tests/Tab/TabFormScene.h"

#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_tab_form_test;

namespace {

class TabPagesTest : public TabFormScene {
protected:
    NoticeTab* Pages(const std::string& ids)
    {
        std::string pages;
        size_t from = 0;
        while (from <= ids.size()) {
            const size_t comma = ids.find(',', from);
            const std::string id = ids.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            pages += "<Tabpage id=\"" + id + "\" text=\"" + id + "\"/>";
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        return MakeTab("<Tab id=\"t\"><Tabpages>" + pages + "</Tabpages></Tab>");
    }
    // The stored form of the Tab's pages.
    std::string Stored()
    {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        const std::string shell = "<Tab/>";
        EXPECT_TRUE(doc->LoadXML(shell.c_str(), int(shell.size())));
        Cy_XmlNode root(doc->GetRootNode());
        EXPECT_EQ(tab->SerializeXML_Contents(&root), 0);
        Cy_XString text;
        (void)root.SaveXML_NODECL(text, 0);
        return text.GetString() ? text.GetString() : "";
    }
};

TEST_F(TabPagesTest, WhichElementsBecomePages)
{
    struct Case {
        const char* name;
        const char* element;
        const char* ids;
    };
    const Case cases[] = {
        {"pages in document order", "<Tab id=\"t\"><Tabpages><Tabpage id=\"x\"/><Tabpage id=\"y\"/></Tabpages></Tab>",
         "x,y"},
        {"page elements in any case, others skipped",
         "<Tab id=\"t\"><Tabpages><TABPAGE id=\"x\"/><Button id=\"no\"/><tabPage id=\"y\"/></Tabpages></Tab>", "x,y"},
        {"the first child spelled otherwise",
         "<Tab id=\"t\"><TABPAGES><Tabpage id=\"x\"/></TABPAGES></Tab>", ""},
        {"layouts first", "<Tab id=\"t\"><Layouts/><Tabpages><Tabpage id=\"x\"/></Tabpages></Tab>", ""},
        {"no children outside design mode", "<Tab id=\"t\"/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeTab(c.element);
        EXPECT_EQ(PageIds(), c.ids);
        EXPECT_EQ(tab->GetTabPageCount(), tab->GetComponentObjectCount());
        DropTab();
    }
}

TEST_F(TabPagesTest, ADesignedTabStartsWithTwoPages)
{
    Build(400, 300, "");
    Cy_DesignMode::Set(1);
    MakeTab("<Tab id=\"t\"/>");
    EXPECT_EQ(PageIds(), "tabpage1,tabpage2");
    EXPECT_EQ(Text(Page(1), "text"), "tabpage2");
    Cy_DesignMode::Clear();
}

TEST_F(TabPagesTest, InsertTabpage)
{
    struct Case {
        const char* name;
        std::vector<Cy_Variant> args;
        int result;
        const char* ids;
    };
    const Case cases[] = {
        {"index beyond the pages appends", {Cy_Variant(Cy_XString("n")), Cy_Variant(int32_t(99))}, 3, "a,b,c,n"},
        {"index 0 goes first", {Cy_Variant(Cy_XString("n")), Cy_Variant(int32_t(0))}, 0, "n,a,b,c"},
        {"index 1 between", {Cy_Variant(Cy_XString("n")), Cy_Variant(int32_t(1))}, 1, "a,n,b,c"},
        {"no index appends", {Cy_Variant(Cy_XString("n"))}, 3, "a,b,c,n"},
        {"below -1 appends", {Cy_Variant(Cy_XString("n")), Cy_Variant(int32_t(-7))}, 3, "a,b,c,n"},
        {"ids are case-sensitive", {Cy_Variant(Cy_XString("A")), Cy_Variant(int32_t(-1))}, 3, "a,b,c,A"},
        {"a taken id", {Cy_Variant(Cy_XString("b")), Cy_Variant(int32_t(0))}, -1, "a,b,c"},
        {"no argument", {}, -1, "a,b,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages("a,b,c");
        int events = 0;
        On(tab, "canchange", [&events](Cy_Object*) { return ++events, 1; });
        On(tab, "onchanged", [&events](Cy_Object*) { return ++events, 1; });
        EXPECT_EQ(CallResult("insertTabpage", c.args), c.result);
        EXPECT_EQ(PageIds(), c.ids);
        EXPECT_EQ(events, 0);
        if (c.result >= 0) {
            // The new page is current, titled by its id, and shown alone.
            EXPECT_EQ(tab->GetTabIndex(), c.result);
            EXPECT_EQ(Page(c.result)->IsVisible(), 1);
            EXPECT_EQ(tab->GetTabPageTitle(c.result), Page(c.result)->GetName());
            EXPECT_EQ(Page(c.result == 0 ? 1 : 0)->IsVisible(), 0);
            EXPECT_EQ(tab->GetComponentList().GetAt(c.result), Page(c.result));
        }
        // Only a taken id is reported.
        EXPECT_EQ(tab->errors.size(), std::string(c.name) == "a taken id" ? 1u : 0u);
        DropTab();
    }
}

TEST_F(TabPagesTest, InsertTabpageReportsTakenIdsAndCallsDuringCreation)
{
    Pages("a,b");
    EXPECT_EQ(CallResult("insertTabpage", {Cy_Variant(Cy_XString("a"))}), -1);
    EXPECT_EQ(tab->errors, (std::vector<std::string>{"0x80010022 .\\Cy_Tab:920 a"}));

    // A Tab still being made refuses and leaves the result alone.
    MakeTab("<Tab id=\"early\"/>", Cy_Rect(10, 10, 200, 200), false);
    Cy_Variant result(Cy_XString("untouched"));
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("x"))};
    EXPECT_EQ(tab->method_insertTabpage(args, 1, result), -1);
    EXPECT_EQ(result.ToString(), Cy_XString("untouched"));
    EXPECT_EQ(tab->errors, (std::vector<std::string>{"0x8700003C .\\Cy_Tab:877 early early insertTabpage"}));
    EXPECT_EQ(tab->GetTabPageCount(), 0);
    (void)tab->RunOnCreated();
}

TEST_F(TabPagesTest, InsertTabpageLoadsItsUrlAtOnce)
{
    const std::string url = WriteButtonForm("new.xfdl", "inNew");
    Pages("a");
    EXPECT_EQ(CallResult("insertTabpage", {Cy_Variant(Cy_XString("n")), Cy_Variant(int32_t(-1)),
                                           Cy_Variant(Cy_XString(url.c_str())), Cy_Variant(Cy_XString("New"))}),
              1);
    EXPECT_EQ(Page(1)->IsUrlLoaded(), 1);
    EXPECT_NE(Get<Cy_Button>("inNew", Page(1)), nullptr);
    EXPECT_EQ(Text(Page(1), "text"), "New");
    EXPECT_EQ(Page(1)->IsVisible(), 1);
    // A url that does not load still adds the page, without a canvas.
    EXPECT_EQ(CallResult("insertTabpage", {Cy_Variant(Cy_XString("gone")), Cy_Variant(int32_t(-1)),
                                           Cy_Variant(Cy_XString(("file://" + (m_dir / "none.xfdl").string()).c_str()))}),
              2);
    EXPECT_EQ(Page(2)->GetComponentCanvas(), nullptr);
    EXPECT_EQ(tab->GetTabIndex(), 2);
}

TEST_F(TabPagesTest, RemoveTabpage)
{
    struct Case {
        const char* name;
        const char* pages;
        int current;
        std::vector<Cy_Variant> args;
        int result;
        const char* ids;
        int after;
    };
    const Case cases[] = {
        {"the only page", "a", 0, {Cy_Variant(int32_t(0))}, 0, "", -1},
        {"one before the current keeps the index", "a,b,c", 1, {Cy_Variant(int32_t(0))}, 0, "b,c", 1},
        {"the current last selects the new last", "a,b,c", 2, {Cy_Variant(int32_t(2))}, 0, "a,b", 1},
        {"one after the current", "a,b,c", 0, {Cy_Variant(int32_t(2))}, 0, "a,b", 0},
        {"an index outside", "a,b", 1, {Cy_Variant(int32_t(2))}, -1, "a,b", 1},
        {"a negative index", "a,b", 1, {Cy_Variant(int32_t(-1))}, -1, "a,b", 1},
        {"no argument", "a,b", 1, {}, -1, "a,b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages(c.pages);
        tab->SetTabIndexValue(c.current);
        const Cy_ObjectPtrT<Cy_Tabpage> removed(c.result == 0 ? Page(c.args[0].ToInt32()) : nullptr);
        EXPECT_EQ(CallResult("removeTabpage", c.args), c.result);
        EXPECT_EQ(PageIds(), c.ids);
        EXPECT_EQ(tab->GetTabIndex(), c.after);
        EXPECT_EQ(tab->GetComponentObjectCount(), tab->GetTabPageCount());
        if (removed) {
            EXPECT_EQ(removed->GetParentObject(), nullptr);
            EXPECT_EQ(removed->GetComponentCanvas(), nullptr);
        }
        DropTab();
    }
}

TEST_F(TabPagesTest, MoveTabpage)
{
    struct Case {
        const char* name;
        int current;
        std::vector<Cy_Variant> args;
        int result;
        const char* ids;
        int after;
    };
    const Case cases[] = {
        {"the current page moves on", 0, {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(2))}, 0, "b,c,a", 2},
        {"one after it moves down", 1, {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(2))}, 0, "b,c,a", 0},
        {"one before it moves up", 1, {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(0))}, 0, "c,a,b", 2},
        {"outside both", 0, {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(1))}, 0, "a,c,b", 0},
        {"to itself", 1, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))}, 0, "a,b,c", 1},
        {"an index outside", 1, {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(3))}, -1, "a,b,c", 1},
        {"one argument", 1, {Cy_Variant(int32_t(0))}, -1, "a,b,c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages("a,b,c");
        tab->SetTabIndexValue(c.current);
        EXPECT_EQ(CallResult("moveTabpage", c.args), c.result);
        EXPECT_EQ(PageIds(), c.ids);
        EXPECT_EQ(tab->GetTabIndex(), c.after);
        // The components follow the same order as the strip.
        for (int i = 0; i < tab->GetTabPageCount(); ++i)
            EXPECT_EQ(tab->GetComponentObject(i), Page(i)) << i;
        // After a move the page named by the selection is the one shown.
        if (c.result == 0 && c.args[0].ToInt32() != c.args[1].ToInt32())
            EXPECT_EQ(Page(c.after)->IsVisible(), 1);
        DropTab();
    }
}

TEST_F(TabPagesTest, TabpagesTextRebuildsThePages)
{
    Pages("a,b,c");
    tab->SetTabIndexValue(2);
    // Not text, not XML, another root, too long: nothing changes.
    Cy_Variant object;
    object.SetObject(tab, 0);
    const std::string huge = "<Tabpages>" + std::string(Cy_Tab::kMaxPagesTextBytes, ' ') + "</Tabpages>";
    for (const Cy_Variant& value :
         {object, Cy_Variant(Cy_XString("<Tabpages><Tabpage id=")), Cy_Variant(Cy_XString("<Pages><Tabpage id=\"x\"/></Pages>")),
          Cy_Variant(Cy_XString(huge.c_str()))}) {
        EXPECT_EQ(tab->SetProperty(Cy_XString("tabpages"), value), 0);
        EXPECT_EQ(PageIds(), "a,b,c");
        EXPECT_EQ(tab->GetTabIndex(), 2);
    }
    // The root in any case: new pages, the first selected.
    EXPECT_EQ(Set(tab, "tabpages", "<TABPAGES><Tabpage id=\"x\" text=\"X\"/><tabpage id=\"y\" text=\"Y\"/></TABPAGES>"),
              0);
    EXPECT_EQ(PageIds(), "x,y");
    EXPECT_EQ(tab->GetTabIndex(), 0);
    EXPECT_EQ(Page(0)->IsVisible(), 1);
    EXPECT_EQ(Page(1)->IsVisible(), 0);
    EXPECT_EQ(tab->GetTabPageTitle(1), Cy_XString("Y"));
    // Read back, the collection is the pages.
    Cy_Variant pages;
    ASSERT_EQ(tab->GetProperty(Cy_XString("tabpages"), pages), 0);
    EXPECT_NE(pages.Deref().ToObject(), nullptr);
}

TEST_F(TabPagesTest, TheStoredFormReadsBackTheSame)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"x\" text=\"Ex\"/><Tabpage id=\"y\" text=\"Why\" "
            "url=\"" + WriteButtonForm("why.xfdl", "inWhy") + "\"/></Tabpages></Tab>");
    const std::string first = Stored();
    EXPECT_NE(first.find("<Tabpages><Tabpage "), std::string::npos) << first;
    EXPECT_NE(first.find("text=\"Why\""), std::string::npos) << first;
    // What a stored form builds writes that form again. (A page read from
    // a stored form keeps its layout text, which the first write, of pages
    // made without one, does not have.)
    auto rebuild = [this](const std::string& stored, const char* id) {
        const std::string inner = stored.substr(5, stored.size() - 5 - 6);
        DropTab();
        MakeTab(std::string("<Tab id=\"") + id + "\">" + inner + "</Tab>");
        EXPECT_EQ(PageIds(), "x,y");
        return Stored();
    };
    const std::string second = rebuild(first, "t2");
    EXPECT_EQ(rebuild(second, "t3"), second);
    // Both are well-formed XML, as the oracle reads them.
    if (lum_xml_oracle::HaveXmlLint()) {
        EXPECT_EQ(lum_xml_oracle::XmlLint(first), 0) << first;
        EXPECT_EQ(lum_xml_oracle::XmlLint(second), 0) << second;
    }
    EXPECT_EQ(tab->SerializeXML_Contents(nullptr), -1);
}

}  // namespace

// Form loading: the build order of a definition (objects, components, bind
// items, scripts), oninit before the children complete and onload after,
// the failures of the road with their codes and lines, reload and teardown.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Collects what the form reports in two stages: the codes as they arrive, and the finished message
// texts.
class LoadGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int level, const Cy_XString& text) override
    {
        // Stores level and text together, such as "1:root is not FDL", and doesn't call the base.
        traced.push_back(std::to_string(level) + ":" + text.GetString());
    }
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override
    {
        // Stored unsigned, so codes with the top bit set compare directly with literals such as
        // 0x80010022u. The report then goes on to the base as usual.
        reported.push_back(uint32_t(code));
        Cy_PlatformGlobal::OnSystemError(fire, code, source, unit, line, args);
    }
    std::vector<std::string> traced;
    std::vector<uint32_t> reported;
};

// Gives the codes short English texts, so that traces can be compared word for word: 0x80010012
// with the argument FDL becomes "root is not FDL". A code left out here, such as 0x80010013, is
// checked by its number.
constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="english"><Errors>
  <Error id="0x80010007" msg="not full %s"/>
  <Error id="0x80010008" msg="refused %s %d"/>
  <Error id="0x80010012" msg="root is not %s"/>
  <Error id="0x80010018" msg="no %s"/>
  <Error id="0x80010021" msg="no object %s"/>
  <Error id="0x80010022" msg="id %s in use"/>
</Errors></Language></Data></ErrorDefine>)xml";

// Notes the order in which native handlers of form events run.
class Listener : public Cy_Object {
public:
    // Writes to the log that the test components use too, so events and component completions can
    // be compared in one sequence.
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        CyTestLoadLog().push_back(info ? info->GetTypeName() : "none");
        return 0;
    }
};

// Notes the line of every report the form makes.
class LineForm : public Cy_FormBase {
public:
    // Keeps the line passed with the report and lets the base carry on, so the global still
    // receives it.
    void OnSystemError(int fire, int32_t code, const char* file, int line, std::initializer_list<Cy_FmtArg> args) override
    {
        lines.push_back(line);
        Cy_FormBase::OnSystemError(fire, code, file, line, args);
    }
    std::vector<int> lines;
};

class FormLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is shared by the tests of the process, so entries of an earlier test have to go
        // first.
        CyTestLoadLog().clear();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
    }
    void TearDown() override
    {
        form->Destroy();
        global->Close();
    }

    // Returns -100 for a text that isn't XML, which keeps a slip in a test's own definition apart
    // from the 0 and -1 that LoadUrl gives. It doesn't call RunOnCreated; tests that need a
    // completed form do so themselves.
    int32_t Load(const std::string& text)
    {
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())))
            return -100;
        return form->LoadUrl(doc.Get(), nullptr, 0);
    }
    // Looked up afresh on each call, because a reload replaces the components and would leave a
    // stored pointer behind.
    Cy_TestLoadEdit* Edit() { return static_cast<Cy_TestLoadEdit*>(form->GetComponentObject(Cy_XString("edit"))); }

    Cy_ObjectPtrT<LoadGlobal> global = new LoadGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<LineForm> form = new LineForm();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

constexpr char kDefinition[] = R"(<fdl version="2.0"><Form id="main">
  <Objects><Dataset id="ds"/></Objects>
  <Layout>
    <LoadTestButton id="btn" text="OK"/>
    <LoadTestEdit id="edit"/>
  </Layout>
  <Bind>
    <BindItem id="b1" compid="edit" propid="value" datasetid="ds" columnid="name"/>
    <BindItem id="b2" compid="btn" propid="text" datasetid="ds" columnid="name"/>
  </Bind>
</Form></fdl>)";

}  // namespace

// Follows a value from dataset to edit and back. Two components are bound to the same column, so a
// change typed into one has to reach the other.
TEST_F(FormLoad, ADefinitionBuildsItsObjectsComponentsAndBindItemsThatCarryValuesBothWays)
{
    ASSERT_EQ(Load(kDefinition), 0);
    EXPECT_EQ(form->IsUrlLoaded(), 1);
    EXPECT_EQ(form->GetInvisibleObjectCount(), 1);
    EXPECT_EQ(form->GetComponentObjectCount(), 2);
    EXPECT_EQ(form->GetBindItemObjectCount(), 2);
    // One dataset, two components and two bind items. The indexes run in that order: ds at 0, btn
    // and edit at 1 and 2, b1 and b2 at 3 and 4.
    EXPECT_EQ(form->GetChildCount(), 5);
    EXPECT_STREQ(form->GetChildObjectID(0), "ds");
    EXPECT_STREQ(form->GetChildObjectID(1), "btn");
    EXPECT_STREQ(form->GetChildObjectID(3), "b1");

    auto* ds = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("ds")));
    ASSERT_NE(ds, nullptr);
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
    for (const char* name : {"first", "second"})
        ds->SetColumn(ds->AppendRow(0), 0, Cy_Variant(Cy_XString(name)));
    // Row 1 is the second row appended, so the edit must show "second".
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(Edit()->value, Cy_XString("second"));

    // Acts as the user's input: the text goes through the binding into row 1, column 0, which is
    // read back below.
    EXPECT_EQ(Edit()->Type("typed"), 0);
    Cy_Variant cell;
    ds->GetColumn(1, 0, cell);
    EXPECT_EQ(cell.ToString(), Cy_XString("typed"));
    // The button's text follows the cell; the edit is not told of its own
    // change.
    auto* button = static_cast<Cy_TestLoadButton*>(form->GetComponentObject(Cy_XString("btn")));
    EXPECT_EQ(button->Text(), Cy_XString("typed"));
}

TEST_F(FormLoad, OnInitFiresBeforeAnyChildCompletesAndOnLoadAfterAll)
{
    ASSERT_EQ(Load(kDefinition), 0);
    Cy_ObjectPtrT<Listener> listener = new Listener();
    form->GetFormEvent("oninit", 1)->AddHandler(listener.Get(), CyEventHandler(&Listener::OnEvent));
    form->GetFormEvent("onload", 1)->AddHandler(listener.Get(), CyEventHandler(&Listener::OnEvent));
    // Entries noted during loading are dropped, so the comparison covers RunOnCreated alone.
    CyTestLoadLog().clear();
    form->RunOnCreated();
    // The form's init event comes first, then the components in definition order, then the load
    // event.
    EXPECT_EQ(CyTestLoadLog(), (std::vector<std::string>{"InitEventInfo", "created btn", "created edit",
                                                          "LoadEventInfo"}));
    // Teardown happens once; a second destroy does nothing.
    form->Destroy();
    EXPECT_EQ(form->GetComponentObjectCount(), 0);
    form->Destroy();
    EXPECT_EQ(form->GetFormEvent("oninit", 0), nullptr);
}

// Teardown destroys every component and object whether or not a script
// still holds the form's `components` and `objects` lists; a held list keeps
// its entries, which then belong to no form.
TEST_F(FormLoad, TeardownDestroysEveryChildWhetherOrNotItsListIsHeld)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "lists held" : "lists not held");
        ASSERT_EQ(Load(kDefinition), 0);
        form->RunOnCreated();
        // The pointers keep the children alive past Destroy, so that their parent can still be
        // examined. The order is btn, edit, ds, which the index checks below rely on.
        std::vector<Cy_ObjectPtr> children;
        for (const char* id : {"btn", "edit"})
            children.emplace_back(form->GetComponentObject(Cy_XString(id)));
        children.emplace_back(form->GetDatasetObject(Cy_XString("ds")));
        Cy_Variant components, objects;
        if (held) {
            // The lists are fetched before Destroy, the way a script would come to hold them.
            ASSERT_EQ(form->get_components(components), 0);
            ASSERT_EQ(form->get_objects(objects), 0);
        }
        form->Destroy();
        EXPECT_EQ(form->GetComponentObjectCount(), 0);
        EXPECT_EQ(form->GetInvisibleObjectCount(), 0);
        for (const Cy_ObjectPtr& child : children) {
            ASSERT_NE(child.Get(), nullptr);
            // A cleared parent shows that the child was really torn down and not merely dropped
            // from the form's count.
            EXPECT_EQ(child->GetParentObject(), nullptr) << child->GetName();
        }
        if (held) {
            auto* list = static_cast<Cy_ObjectHashArrayObject*>(components.ToObject());
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->GetCount(), 2);
            EXPECT_EQ(list->GetObjectAt(0), children[0].Get());
            EXPECT_EQ(list->GetObjectAt(1), children[1].Get());
            auto* objectList = static_cast<Cy_ObjectHashArrayObject*>(objects.ToObject());
            ASSERT_NE(objectList, nullptr);
            EXPECT_EQ(objectList->GetObjectAt(0), children[2].Get());
        }
        // Each round ends with a destroyed form, so the next needs a new one with global, class
        // and address set again. The last one is left to TearDown.
        form = new LineForm();
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(classes.form.Get());
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
    }
}

TEST_F(FormLoad, ReloadDropsHandlersExceptTheOrientationDragScrollLayoutAndStepEvents)
{
    ASSERT_EQ(Load(kDefinition), 0);
    Cy_ObjectPtrT<Listener> listener = new Listener();
    for (const char* name : {"oninit", "onload", "ontimer", "onorientationchange", "ondragscroll", "onlayoutchanged",
                             "canstepchange"})
        form->GetFormEvent(name, 1)->AddHandler(listener.Get(), CyEventHandler(&Listener::OnEvent));
    // Loads again into the same form. This reload is what drops the handlers of the first three
    // events.
    ASSERT_EQ(Load(kDefinition), 0);
    for (const char* name : {"oninit", "onload", "ontimer"})
        EXPECT_EQ(form->GetFormEvent(name, 0), nullptr) << name;
    for (const char* name : {"onorientationchange", "ondragscroll", "onlayoutchanged", "canstepchange"})
        EXPECT_EQ(form->GetFormEvent(name, 0)->GetHandlerCount(), 1) << name;
    // Still two of each, so the reload replaced the children instead of adding to them.
    EXPECT_EQ(form->GetComponentObjectCount(), 2);
    EXPECT_EQ(form->GetBindItemObjectCount(), 2);
}

// Each row expects one report with its text and the line number handed over with it. The duplicate
// id is reported too, but the load still returns 0; the other three rows end with -1.
TEST_F(FormLoad, FailuresOfTheRoadReportTheirCodesAndLines)
{
    struct Row {
        const char* url;
        const char* definition;
        int32_t result;
        std::vector<std::string> traced;
        int line;
    };
    const Row rows[] = {
        {"http://host/a.xfdl", "<FDLX><Form/></FDLX>", -1,
         {"1:root is not FDL"}, 1833},
        {"main.xfdl", "<FDL><Form/></FDL>", -1,
         {"1:not full main.xfdl"}, 1856},
        {"http://host/a.xfdl", R"(<FDL><TypeDefinition url="file:///etc/passwd"/><Form/></FDL>)", -1,
         {"1:no TypeDefinition"}, 1352},
        {"http://host/a.xfdl",
         R"(<FDL><Form><Layout><LoadTestButton id="b"/><LoadTestEdit id="b"/></Layout></Form></FDL>)", 0,
         {"1:id b in use"}, 5613},
    };
    for (const Row& row : rows) {
        // Both records are emptied per row, so the comparisons cover that row's load alone.
        global->traced.clear();
        form->lines.clear();
        // The address is part of the case: "main.xfdl" is not a full one and fails although its
        // definition is sound.
        form->SetUrl(Cy_XString(row.url));
        EXPECT_EQ(Load(row.definition), row.result) << row.definition;
        EXPECT_EQ(global->traced, row.traced) << row.definition;
        EXPECT_EQ(form->lines, std::vector<int>{row.line}) << row.definition;
    }
    // The first of two components with one id stays.
    EXPECT_NE(dynamic_cast<Cy_TestLoadButton*>(form->GetComponentObject(Cy_XString("b"))), nullptr);
    // Lower-case roots load.
    form->SetUrl(Cy_XString("http://host/a.xfdl"));
    EXPECT_EQ(Load("<fdl><Form/></fdl>"), 0);
}

TEST_F(FormLoad, TheObjectsElementMakesEveryObjectItCanThroughThePlatformGlobal)
{
    form->SetUrl(Cy_XString("http://host/a.xfdl"));
    EXPECT_EQ(Load(R"(<FDL><Form><Objects><Nothing id="x"/><Dataset id="d"/><Dataset id="d"/><Dataset id="e"/>
      </Objects><Layout/></Form></FDL>)"),
              0);
    // The unknown class gives the first code and the second "d" the next. The load goes on past
    // both, so "e" is still made and two objects remain.
    EXPECT_EQ(global->reported, (std::vector<uint32_t>{0x80010013u, 0x80010022u}));
    EXPECT_EQ(form->GetInvisibleObjectCount(), 2);
    for (const char* id : {"d", "e"}) {
        Cy_Object* object = form->GetInvisibleObject(Cy_XString(id), 0);
        ASSERT_NE(object, nullptr) << id;
        // An object has to be found both in its own list and among the form's children, and as the
        // same instance.
        EXPECT_EQ(form->GetChildObject(id), object) << id;
        EXPECT_EQ(object->GetParentObject(), form.Get()) << id;
    }
}

TEST_F(FormLoad, AScriptThatDoesNotCompileIsReportedAndNeverRuns)
{
    // The first statement is valid and the second isn't. The edit's text stays empty, which shows
    // that a script is compiled whole before a statement of it runs.
    const std::string definition = R"(<FDL><Form><Layout><LoadTestEdit id="edit"/></Layout>
      <Script type="vexlang4.0"><![CDATA[ edit.text = "ran"; var = ; ]]></Script></Form></FDL>)";
    ASSERT_EQ(Load(definition), 0);
    EXPECT_FALSE(global->traced.empty());
    EXPECT_EQ(Edit()->Text(), Cy_XString());
}

TEST_F(FormLoad, AScriptThatCompilesRunsAgainstTheFormsComponents)
{
    const std::string good = R"(<FDL><Form><Layout><LoadTestEdit id="edit"/></Layout>
      <Script type="vexlang4.0"><![CDATA[ edit.text = "ran"; ]]></Script></Form></FDL>)";
    ASSERT_EQ(Load(good), 0);
    // The script has run by the time LoadUrl returns, without RunOnCreated, and it finds the edit
    // by its id because components are built before scripts.
    EXPECT_EQ(Edit()->Text(), Cy_XString("ran"));
    EXPECT_TRUE(global->traced.empty());
}

TEST_F(FormLoad, AScriptIncludesAFileBesideTheFormAndAMissingOneIsNamed)
{
    // The process id in the folder name keeps test runs that overlap from sharing files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumcore-forminclude-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "lib");
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its address is used.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return "file://" + (folder / name).string();
    };
    // Names a file in the test folder to make that folder the application's own. The file itself
    // is not written here.
    global->SetADLUrl(Cy_XString(("file://" + (folder / "start.jadl").string()).c_str()));
    write("lib/util.jjs", "<?xml version=\"1.0\"?>\n<Script type=\"vexlang4.0\"><![CDATA["
                          "function twice(n) { return n * 2; }]]></Script>");
    // This local name hides the fixture's form, which is why the test reaches that one through
    // this->form.
    const auto form = [](const char* file) {
        return std::string(R"(<FDL><Form><Layout><LoadTestEdit id="edit"/></Layout>
          <Script type="vexlang4.0"><![CDATA[include ")") +
               file + R"(";
edit.text = "" + twice(21);]]></Script></Form></FDL>)";
    };
    const std::string good = write("main.jfdl", form("lib/util.jjs"));
    ASSERT_EQ(this->form->LoadUrl(Cy_XString(good.c_str()), nullptr, 0, 0, 0), 0);
    // The script calls twice(21) from the included file and joins the result to a string, which
    // gives "42".
    EXPECT_EQ(Edit()->Text(), Cy_XString("42"));
    EXPECT_TRUE(global->traced.empty());

    // A file that is not there is reported with the address it was looked
    // for at, and the script does not run.
    const std::string missing = write("missing.jfdl", form("lib/none.jjs"));
    global->reported.clear();
    (void)this->form->LoadUrl(Cy_XString(missing.c_str()), nullptr, 0, 0, 0);
    // Searched for rather than compared as a list, because a failed include may bring further
    // reports with it.
    EXPECT_NE(std::find(global->reported.begin(), global->reported.end(), 0x80010008u), global->reported.end());
    // Accepts both outcomes, no edit at all or an edit without the script's text, so the check
    // doesn't depend on whether the form was still built.
    EXPECT_NE(Edit() ? Edit()->Text() : Cy_XString(), Cy_XString("42"));
    std::filesystem::remove_all(folder);
}

TEST_F(FormLoad, AUrlIsFetchedCheckedAndBuiltAndItsFailuresReported)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumcore-formload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(folder / name) << text;
        return "file://" + (folder / name).string();
    };
    // Definitions load from the application's own folder.
    global->SetADLUrl(Cy_XString(("file://" + (folder / "start.jadl").string()).c_str()));
    const std::string good = write("main.xfdl", kDefinition);
    const std::string wrongRoot = write("wrong.xfdl", "<FDLX><Form/></FDLX>");

    ASSERT_EQ(form->LoadUrl(Cy_XString(good.c_str()), nullptr, 0, 0, 0), 0);
    // The address given to LoadUrl becomes the form's own after a successful load. The failing
    // loads below are measured against it.
    EXPECT_EQ(form->GetUrl(), Cy_XString(good.c_str()));
    EXPECT_EQ(form->GetComponentObjectCount(), 2);
    EXPECT_EQ(form->GetBindItemObjectCount(), 2);

    struct Row {
        std::string url;
        std::string traced;
        int line;
    };
    // The missing file has an empty text because its message is not compared; its result and line
    // still are.
    const Row rows[] = {
        {wrongRoot, "1:root is not FDL", 1833},
        {"file://" + (folder / "missing.xfdl").string(), "", 1708},
    };
    for (const Row& row : rows) {
        global->traced.clear();
        form->lines.clear();
        EXPECT_EQ(form->LoadUrl(Cy_XString(row.url.c_str()), nullptr, 0, 0, 0), -1) << row.url;
        EXPECT_EQ(form->lines, std::vector<int>{row.line}) << row.url;
        if (!row.traced.empty()) {
            EXPECT_EQ(global->traced, std::vector<std::string>{row.traced}) << row.url;
        }
        // A failed load keeps the form's address.
        EXPECT_EQ(form->GetUrl(), Cy_XString(good.c_str()));
    }
    std::filesystem::remove_all(folder);
}

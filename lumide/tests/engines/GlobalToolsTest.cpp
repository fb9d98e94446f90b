// The default design-time engine on the real engine: made once for a set of
// files, a failed creation told once and tried again only for other paths
// or after a release, the cache folder's failure, the base library folder's
// default, design mode; the component class list by mode; the global items
// added, deleted, updated and renamed in their place.
#include "lumide/engines/CQDPlatformGlobalTools.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "tests/ModelTestSupport.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace global_tools_test {

// Other tests lean on details of this text. Static and Edit are the two ids looked for in the
// visual class list, the Base service has the url that a reload must replace, and there is no
// Modules section, so a test that wants one splices it in before the Components tag.
constexpr const char* kTypeDefinition =
    "<TypeDefinition version=\"1.1\"><Components>"
    "<Component id=\"Static\" classname=\"Static\" type=\"BIN\" module=\"lumwidgets\"/>"
    "<Component id=\"Edit\" classname=\"Edit\" type=\"BIN\" module=\"lumwidgets\"/>"
    "</Components><Services><Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/></Services>"
    "</TypeDefinition>";
// dsOrders comes first on purpose: the rename test expects it at index 0 of the dataset list, with
// dsOther behind it. The variable count starts at 3.
constexpr const char* kGlobals =
    "<GlobalVariables><Dataset id=\"dsOrders\"><ColumnInfo><Column id=\"id\"/></ColumnInfo>"
    "<Rows><Row><Col id=\"id\">1</Col></Row></Rows></Dataset>"
    "<Dataset id=\"dsOther\"/><Variable id=\"count\">3</Variable></GlobalVariables>";

// A parsed element that frees itself.
class Element {
public:
    // The length is passed in bytes, so the text needs no terminator, and XML_PARSE_NONET keeps
    // the parser off the network. Text that does not parse leaves a null document, which get()
    // then passes on as a null node.
    explicit Element(const std::string& xml)
        : m_doc(xmlReadMemory(xml.c_str(), int(xml.size()), "item.xml", nullptr, XML_PARSE_NONET))
    {
    }
    // xmlFreeDoc accepts null, so a failed parse needs no check. The node handed out by get()
    // belongs to this document and must not be used once the Element is gone.
    ~Element() { xmlFreeDoc(m_doc); }
    // A copy would hold the same document and free it a second time.
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    _xmlNode* get() const { return m_doc ? xmlDocGetRootElement(m_doc) : nullptr; }

private:
    xmlDoc* m_doc;
};

// Each test gets its own folder with a type definition, a global variables file and an application
// file. Use() names the files, and the engine is built by the first GetPlatformGlobal() after it,
// so whatever a creation should see has to be in place before that call.
class GlobalTools : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Held in an optional so that a test can put another data home in its place before the
        // engine is made.
        m_home.emplace(Path("home"));
        td = Write("p/td.xml", kTypeDefinition);
        globals = Write("p/globals.xml", kGlobals);
        application = Write("p/app.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                                          "url=\"globals.xml\"/><Application id=\"app\"/></ADL>");
    }
    void TearDown() override
    {
        // Reverse order of the set-up: the tools go while the data home is still in force, and the
        // base fixture goes last.
        tools.reset();
        m_home.reset();
        ModelTest::TearDown();
    }
    CQDPlatformGlobalTools& Tools()
    {
        // Made at the first call and not in SetUp, so a test can change its surroundings before
        // the tools exist.
        if (!tools)
            tools.emplace();
        return *tools;
    }
    void Use(const std::string& typeDefinition, const std::string& globalVariables)
    {
        // The application path is read from the member at the time of the call. A test that clears
        // the member first therefore passes an empty application path as well.
        Tools().SetPaths(Cy_XString(application.c_str()), Cy_XString(typeDefinition.c_str()),
                         Cy_XString(globalVariables.c_str()));
    }
    // The texts of the messages collected since the test began. Nothing here clears them, so the
    // tests compare growing totals: 1, then 2, then 3.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : m_output.lines)
            lines.push_back(line.text);
        return lines;
    }

    std::optional<model_test_support::ScopedDataHome> m_home;
    std::optional<CQDPlatformGlobalTools> tools;
    std::string td;
    std::string globals;
    std::string application;
};

TEST_F(GlobalTools, MadeOnceAndAFailureToldOnce)
{
    // The good files come first, to show that a working engine is made once and adds no message.
    // The failures follow in the same tools object.
    Use(td, globals);
    Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    // Errors the design tools gathered while loading do not make the returned pointer null, so
    // each is reported as a failure of its own, with its code in hex.
    for (const auto& error : Tools().GetDesignTools().GetSystemErrors())
        ADD_FAILURE() << std::hex << error.code << std::dec << " " << error.unit << ":" << error.line << " "
                      << error.text;
    // The same pointer with and without the argument: both forms hand back the held engine.
    EXPECT_EQ(Tools().GetPlatformGlobal(), global);
    EXPECT_EQ(Tools().GetPlatformGlobal(1), global);
    EXPECT_EQ(Cy_PlatformApp::IsDesignMode(), 1);
    EXPECT_EQ(global->IsDesignMode(), 1);
    EXPECT_NE(Tools().GetTypeDefinitionContext(), nullptr);
    EXPECT_TRUE(Lines().empty());

    const std::string missing = Path("p/missing.xml");
    const std::string told = "Fail to load Typedefinition : \"file://" + missing + "\"";
    Use(missing, globals);
    // Both calls fail, but the failure is remembered for these paths, so the list below holds one
    // line and not two.
    EXPECT_EQ(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_EQ(Tools().GetPlatformGlobal(1), nullptr);
    ASSERT_EQ(Lines(), std::vector<std::string>{told});
    EXPECT_EQ(m_output.lines[0].kind, 0);
    EXPECT_EQ(m_output.lines[0].id, 16624u);
    // With 0 the call asks for the held engine and builds none, so it answers null and adds no
    // message.
    EXPECT_EQ(Tools().GetPlatformGlobal(0), nullptr);
    EXPECT_EQ(Lines().size(), 1u);

    // Another path tries again; so does the same one after a release.
    const std::string other = Path("p/other.xml");
    Use(other, globals);
    EXPECT_EQ(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_EQ(Lines().size(), 2u);
    // The release answers 1 even though the last creation failed and no engine is held. It also
    // drops the remembered failure: the same other.xml is tried again below and the count goes
    // from 2 to 3.
    EXPECT_EQ(Tools().ReleasePlatformGlobal(), 1);
    Use(other, globals);
    EXPECT_EQ(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_EQ(Lines().size(), 3u);
    // Good paths after a failure need no release first, and the success adds no line.
    Use(td, globals);
    EXPECT_NE(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_EQ(Lines().size(), 3u);
    // Nothing here leaves design mode.
    EXPECT_EQ(Tools().ReleasePlatformGlobal(), 1);
    // Design mode is a state of the process and not of one engine, so it is still on after the
    // engine has gone.
    EXPECT_EQ(Cy_PlatformApp::IsDesignMode(), 1);
}

// Setting the paths the held engine was made from keeps it; any path that
// differs (in case too) makes the next use build another.
TEST_F(GlobalTools, TheSamePathsKeepTheHeldEngine)
{
    Use(td, globals);
    Cy_PlatformGlobal* first = Tools().GetPlatformGlobal();
    ASSERT_NE(first, nullptr);
    first->AddRef();  // held here, so that no later engine can take its address
    Use(td, globals);
    EXPECT_EQ(Tools().GetPlatformGlobal(0), first) << "kept";

    const std::string renamed = Path("p/TD.xml");
    // The contents are identical and the names differ in case alone, so a new engine can come only
    // from comparing the path text exactly. The copy needs a file system that tells td.xml from
    // TD.xml.
    std::filesystem::copy_file(td, renamed);
    Use(renamed, globals);
    // Asked with 0, so nothing is built: the null shows that setting the path had already let the
    // old engine go. The next call, without 0, makes the new one.
    EXPECT_EQ(Tools().GetPlatformGlobal(0), nullptr) << "released";
    Cy_PlatformGlobal* second = Tools().GetPlatformGlobal();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_STREQ(Tools().GetTypeDefinitionPath().GetString(), renamed.c_str());
    // Gives back the reference taken above, once the two pointers have been compared.
    first->Release();
}

TEST_F(GlobalTools, GlobalVariablesThatDoNotLoadAreTold)
{
    const std::string missing = Path("p/none.xml");
    Use(td, missing);
    // The type definition is good here, yet a failure of the second file alone leaves no engine at
    // all.
    EXPECT_EQ(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Fail to load GlobalVariables : \"file://" + missing + "\""});
}

TEST_F(GlobalTools, CacheFolderThatCannotBeMade)
{
    // An ordinary file stands where the data home should be, so no folder can be made below it and
    // the system answers "Not a directory".
    const std::string blocker = Write("blocker", "a file");
    m_home.reset();
    m_home.emplace(blocker);
    Use(td, globals);
    EXPECT_EQ(Tools().GetPlatformGlobal(), nullptr);
    ASSERT_EQ(m_output.lines.size(), 1u);
    const std::string line = m_output.lines[0].text;
    // rfind with position 0 matches at the start of the line and nowhere else. The part of the
    // path below the blocker is left open, and the next check looks for the closing quote followed
    // by the system's reason.
    EXPECT_EQ(line.rfind("Fail to get available invisible component list. (Fail to make directory) : \"" + blocker,
                         0),
              0u)
        << line;
    EXPECT_NE(line.find("\", Not a directory"), std::string::npos) << line;
}

TEST_F(GlobalTools, EmptyBaseLibraryPathBecomesTheShippedLibraryFolder)
{
    // The component modules load from the module folder; the runtime's
    // library lies with the programs: beside them as installed, or in the
    // prefix's share/ folder as the build tree keeps it.
    Tools().SetInstallFolder(Cy_XString(plat::ModuleFolder().c_str()));
    // The folder of the running test program, read through /proc and so tied to Linux. It serves
    // as the third layout.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    // An empty library means that the place is not fixed in advance. That round checks just that
    // the folder found holds framework/SystemBase.js.
    struct Layout {
        const char* name;
        std::string programFolder;
        std::string library;
    };
    const Layout layouts[] = {
        {"beside the programs", Path("out/bin"), Path("out/bin/lumetra14lib")},
        {"in share/", Path("tree/bin"), Path("tree/share/lumetra/lumetra14lib")},
        {"this build", program, ""},
    };
    (void)Write("out/bin/lumetra14lib/framework/SystemBase.js", "//");
    (void)Write("tree/share/lumetra/lumetra14lib/framework/SystemBase.js", "//");
    // The program folder exists but is empty. With no library beside tree/bin, the lookup has to
    // go on to tree/share/lumetra/lumetra14lib.
    std::filesystem::create_directories(Path("tree/bin"));
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        lumide::IdeState::Get().programFolder = layout.programFolder.c_str();
        CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
        // The loop variable is a reference into the array, so the pointer difference is its index
        // and gives p0.jprj, p1.jprj and p2.jprj. A fresh project each round keeps the path stored
        // by one round from answering for the next.
        options->SetProjectPath(Cy_XString(Path("p" + std::to_string(&layout - layouts) + ".jprj").c_str()));
        ASSERT_EQ(options->OpenProjectEnvironment(), 1);
        Cy_XString stored;
        (void)GetFileItemOption(options, Cy_XString("baselibpath"), &stored, Cy_XString());
        // The default applies to an empty option, so a value already stored here would make the
        // rest of the round prove nothing.
        ASSERT_TRUE(stored.IsEmpty()) << stored.GetString();

        Use(td, globals);
        Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
        ASSERT_NE(global, nullptr) << ::testing::PrintToString(Lines());
        const std::string found = global->GetBaseLibPath().GetString();
        if (!layout.library.empty())
            EXPECT_EQ(found, layout.library);
        EXPECT_TRUE(std::filesystem::is_regular_file(found + "/framework/SystemBase.js")) << found;
        // The default is also written back: the option that was empty above now holds the folder
        // the engine uses.
        EXPECT_EQ(GetFileItemOption(options, Cy_XString("baselibpath"), &stored, Cy_XString()), 1);
        EXPECT_EQ(stored.GetString(), found);
        // Every round uses the same td and globals, and unchanged paths keep the held engine.
        // Without this release the second round would see the library folder of the first.
        EXPECT_EQ(Tools().ReleasePlatformGlobal(), 1);
    }

    // A stored value is taken as it stands.
    EXPECT_EQ(SetFileItemOption(CQDOptionsFileItem::GetInstance(), Cy_XString("baselibpath"), Cy_XString("/srv/lib")),
              1);
    // The loop ended with a release, so this use builds an engine that reads the option just set.
    Use(td, globals);
    ASSERT_NE(Tools().GetPlatformGlobal(), nullptr);
    EXPECT_STREQ(Tools().GetPlatformGlobal()->GetBaseLibPath().GetString(), "/srv/lib");
}

std::vector<std::string> NamesOf(const Cy_ObjectArray& classes)
{
    std::vector<std::string> names;
    // A list that was never filled may have a null array, which counts as empty. The cast relies
    // on the entries being class objects, so only class lists may be passed in.
    for (int i = 0; i < (classes.Get() ? classes->GetCount() : 0); ++i)
        names.emplace_back(static_cast<Cy_ClassObjectBase*>(classes.GetAt(i))->GetClassName());
    return names;
}

TEST_F(GlobalTools, ComponentClassListByMode)
{
    Use(td, globals);
    Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    // Reserved names the engine does register.
    ASSERT_NE(global->GetClassObjectManager().Find("Dataset"), nullptr);
    ASSERT_NE(global->GetClassObjectManager().Find("VirtualKey"), nullptr);
    Cy_ObjectArray nonVisual;
    // Mode 0 lists the non-visual classes, 1 the visual ones and 2 both. The return value is the
    // length of the list.
    const int count = Tools().GetComponentClassList(nonVisual, 0);
    const std::vector<std::string> names = NamesOf(nonVisual);
    ASSERT_EQ(count, int(names.size()));
    ASSERT_GT(count, 0);
    // Strictly less in byte order, so this checks the sorting and the absence of duplicates at
    // once. Starting at 1 keeps i - 1 from wrapping below zero.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(std::strcmp(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " " << names[i];
    for (const std::string& name : names) {
        // Compared without regard to case: the class is registered as "Dataset" and has to be
        // caught by "dataset".
        for (const char* reserved : {"dataset", "image", "variable", "virtualkey"})
            EXPECT_NE(strcasecmp(name.c_str(), reserved), 0) << name;
        EXPECT_NE(name, "Static");
    }

    Cy_ObjectArray visual;
    const int visualCount = Tools().GetComponentClassList(visual, 1);
    const std::vector<std::string> visualNames = NamesOf(visual);
    // The type definition's components are registered classes already:
    // each is listed once.
    EXPECT_EQ(std::count(visualNames.begin(), visualNames.end(), "Static"), 1);
    EXPECT_EQ(std::count(visualNames.begin(), visualNames.end(), "Edit"), 1);
    EXPECT_EQ(visualCount, int(visualNames.size()));

    Cy_ObjectArray both;
    // The sum of the two counts: together the modes neither lose a class nor list one twice.
    EXPECT_EQ(Tools().GetComponentClassList(both, 2), count + visualCount);
}

TEST_F(GlobalTools, ComponentClassListWithoutTypeDefinition)
{
    // Clears all that Use() would pass, so the three paths are empty.
    application.clear();
    Use("", "");
    Cy_ObjectArray classes;
    // -1 reports the missing type definition, but the array is filled all the same, so a negative
    // answer does not mean an empty list.
    EXPECT_EQ(Tools().GetComponentClassList(classes, 1), -1);
    EXPECT_GT(classes.Get() ? classes->GetCount() : 0, 0); // the engine's classes, unsorted
}

TEST_F(GlobalTools, TypeDefinitionComponents)
{
    Use(td, globals);
    ASSERT_NE(Tools().GetPlatformGlobal(), nullptr);
    Cy_TypeDefinitionContext* context = Tools().GetTypeDefinitionContext();
    ASSERT_NE(context, nullptr);
    // Both elements name the class Grid and differ in id. The lookups below go by id, which is how
    // the change from Grid to Sheet shows.
    Element grid("<Component id=\"Grid\" classname=\"Grid\" type=\"BIN\" module=\"lumsheet\"/>");
    Element renamed("<Component id=\"Sheet\" classname=\"Grid\" type=\"BIN\" module=\"lumsheet\"/>");
    // The component calls answer 0 for success and -1 for failure, unlike the global item calls,
    // which answer 1 and 0.
    EXPECT_EQ(Tools().AddComponent(grid.get()), 0);
    EXPECT_NE(context->GetXmlComponent("Grid"), nullptr);
    EXPECT_EQ(Tools().AddComponent(grid.get()), -1);  // listed
    // With a node: delete and add.
    EXPECT_EQ(Tools().ModifyComponent("Grid", renamed.get()), 0);
    EXPECT_EQ(context->GetXmlComponent("Grid"), nullptr);
    EXPECT_NE(context->GetXmlComponent("Sheet"), nullptr);
    Element other("<Component id=\"Other\" classname=\"Other\" type=\"BIN\" module=\"lumsheet\"/>");
    EXPECT_EQ(Tools().ModifyComponent("Absent", other.get()), -1); // the delete failed, the add went through
    EXPECT_NE(context->GetXmlComponent("Other"), nullptr);
    EXPECT_EQ(Tools().DeleteComponent("Other"), 0);
    EXPECT_EQ(Tools().DeleteComponent("Other"), -1);
    // Without one: built again from the file.
    EXPECT_EQ(Tools().ModifyComponent("Static", nullptr), 0);
    // Absent has no entry in td.xml, so there is nothing to build it from.
    EXPECT_EQ(Tools().ModifyComponent("Absent", nullptr), -1);
}

TEST_F(GlobalTools, GlobalItems)
{
    Use(td, globals);
    Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    Cy_GlobalVariableContext* context = Tools().GetGlobalVariableContext();
    ASSERT_NE(context, nullptr);
    Element added("<Dataset id=\"dsAdded\"><ColumnInfo><Column id=\"a\"/></ColumnInfo></Dataset>");
    Element variable("<Variable id=\"count\">4</Variable>");

    // Refusals.
    EXPECT_EQ(Tools().AddGlobalItem(added.get(), "", "dsAdded"), 0);
    EXPECT_EQ(Tools().AddGlobalItem(added.get(), "Dataset", ""), 0);
    EXPECT_EQ(Tools().AddGlobalItem(nullptr, "Dataset", "dsAdded"), 0);
    EXPECT_EQ(Tools().DeleteGlobalItem("Dataset", ""), 0);
    EXPECT_EQ(Tools().UpdateGlobalItem(added.get(), "Dataset", "", "", ""), 0);

    // The type is matched without regard to case: "dataset" adds a Dataset.
    EXPECT_EQ(Tools().AddGlobalItem(added.get(), "dataset", "dsAdded"), 1);
    EXPECT_NE(global->GetDatasetObject(Cy_XString("dsAdded")), nullptr);
    // Deleting an item that does not exist still answers 1, where DeleteComponent answers -1. The
    // result cannot tell whether anything was removed.
    EXPECT_EQ(Tools().DeleteGlobalItem("Dataset", "absent"), 1);
    EXPECT_EQ(Tools().DeleteGlobalItem("Dataset", "dsAdded"), 1);
    EXPECT_EQ(global->GetDatasetObject(Cy_XString("dsAdded")), nullptr);

    // A variable updated without a new name: nothing changes.
    const auto valueOf = [&](const char* name) {
        Cy_Variant value;
        (void)context->GetVariable(Cy_XString(name), value, 0);
        // A std::string must not be built from a null pointer, so a null text becomes "". The text
        // is copied before the temporaries that own it end with the statement.
        return std::string(value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "");
    };
    const std::string before = valueOf("count");
    // The answer is 1 although the value stays as it was, so success here does not mean that the
    // variable took the 4.
    EXPECT_EQ(Tools().UpdateGlobalItem(variable.get(), "Variable", "value", "3", "4"), 1);
    EXPECT_EQ(valueOf("count"), before);

    // A dataset whose id goes from "" to a name is looked up under it.
    Element fresh("<Dataset id=\"dsNew\"/>");
    EXPECT_EQ(Tools().AddGlobalItem(fresh.get(), "Dataset", "dsNew"), 1);
    EXPECT_EQ(Tools().UpdateGlobalItem(fresh.get(), "Dataset", "id", "", "dsNew"), 1);
    // No dataset is called dsNone, so the lookup under the new name fails and the answer is 0.
    EXPECT_EQ(Tools().UpdateGlobalItem(fresh.get(), "Dataset", "id", "", "dsNone"), 0);
}

TEST_F(GlobalTools, RenameKeepsThePlace)
{
    Use(td, globals);
    Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    Cy_GlobalVariableContext* context = Tools().GetGlobalVariableContext();
    // This local hides the fixture's string of the same name, which holds the path of the
    // application file.
    Cy_ApplicationObject* application = CyApplicationOf(global);
    ASSERT_NE(application, nullptr);
    Cy_DatasetArray& list = context->GetDatasetList();
    ASSERT_EQ(list.Get() ? list->IndexOf("dsOrders") : -1, 0);
    // The list of all items may hold others ahead of this one, so its index is noted and not
    // assumed.
    const int place = application->GetAllList().IndexOf("dsOrders");
    ASSERT_GE(place, 0);
    // Kept to show that the rename leaves the same object in place and does not make a new one.
    Cy_Object* dataset = global->GetDatasetObject(Cy_XString("dsOrders"));

    Element renamed("<Dataset id=\"dsRenamed\"/>");
    EXPECT_EQ(Tools().UpdateGlobalItem(renamed.get(), "Dataset", "id", "dsOrders", "dsRenamed"), 1);
    // A delete followed by an add would fail here: with dsOrders gone dsOther moves up to 0, and
    // the renamed dataset would land behind it at 1.
    EXPECT_EQ(list->IndexOf("dsRenamed"), 0);
    EXPECT_EQ(list->IndexOf("dsOrders"), -1);
    EXPECT_EQ(application->GetAllList().IndexOf("dsRenamed"), place);
    EXPECT_EQ(global->GetDatasetObject(Cy_XString("dsRenamed")), dataset);
}

TEST_F(GlobalTools, ReloadedDatasetContents)
{
    Use(td, globals);
    ASSERT_NE(Tools().GetPlatformGlobal(), nullptr);
    Element rows("<Dataset id=\"dsOrders\"><ColumnInfo><Column id=\"id\"/></ColumnInfo></Dataset>");
    // A name without a dataset is refused with 0. The call fills existing datasets and does not
    // create one.
    EXPECT_EQ(Tools().ReloadGlobalDatasetContents(rows.get(), "absent"), 0);
    EXPECT_EQ(Tools().ReloadGlobalDatasetContents(rows.get(), "dsOrders"), 1);
    Cy_Object* dataset = Tools().GetPlatformGlobal()->GetDatasetObject(Cy_XString("dsOrders"));
    ASSERT_NE(dataset, nullptr);
    Cy_Variant filter;
    // A result of 0 or more means the property was read. After the reload the filter must be an
    // empty text.
    ASSERT_GE(dataset->GetProperty(Cy_XString("filterstr"), filter), 0);
    Cy_XString text;
    filter.Deref().ToString(text);
    EXPECT_STREQ(text.GetString(), "");
}

// Services, the Modules section and a component module, each in the one
// engine they are given (the default one when none is).
TEST_F(GlobalTools, ServicesModulesAndComponentModules)
{
    // Without an engine each answers its refusal.
    Element services("<Services><Service prefixid=\"Base\" type=\"form\" url=\"./New/\"/>"
                     "<Service prefixid=\"Extra\" type=\"form\" url=\"./Extra/\"/></Services>");
    Use(Path("p/none.xml"), globals);
    // 0 is also the answer when the reload works, as below, so the return value tells a caller
    // nothing. The service list has to be looked at.
    EXPECT_EQ(Tools().ReloadServices(services.get(), nullptr), 0);
    EXPECT_EQ(Tools().ReloadModules(Cy_XString("/opt/lib")), 0);
    EXPECT_EQ(Tools().LoadComponentModule("lumsheet", "1.0"), 0);

    // Replacing zero characters inserts the Modules section just before the Components tag. The
    // position is found in a second copy of the same text, so it fits the first.
    const std::string withModules = Write(
        "p/modules.xml", std::string(kTypeDefinition).replace(std::string(kTypeDefinition).find("<Components>"), 0,
                                                              "<Modules><Module url=\"grid.json\"/></Modules>"));
    Use(withModules, globals);
    Cy_PlatformGlobal* global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    Cy_TypeDefinitionContext* context = Tools().GetTypeDefinitionContext();
    ASSERT_NE(context, nullptr);

    // The old list goes first: the first service of a prefix would win.
    EXPECT_EQ(Tools().ReloadServices(services.get(), nullptr), 0);
    ASSERT_NE(context->GetService("Base"), nullptr);
    EXPECT_STREQ(context->GetService("Base")->GetUrl().GetString(), "./New/");
    // Two are left, the new Base and Extra. Had the old Base stayed, there would be three.
    EXPECT_EQ(context->GetServiceCount(), 2);

    EXPECT_EQ(Tools().ReloadModules(Cy_XString("/opt/lib"), global), 1);
    // The folder given to ReloadModules also becomes the engine's base library path.
    EXPECT_STREQ(global->GetBaseLibPath().GetString(), "/opt/lib");
    Cy_ModuleAgent* agent = global->GetModuleAgent(Cy_XString());
    ASSERT_NE(agent, nullptr);
    Cy_Module* sheet = agent->GetModule("lumsheet");
    EXPECT_NE(sheet, nullptr);
    // A listed module is not loaded again; a new one is kept under its name.
    EXPECT_EQ(Tools().LoadComponentModule("lumsheet", "1.0", global), 1);
    EXPECT_EQ(agent->GetModule("lumsheet"), sheet);
    const int count = agent->GetModuleCount();
    // No engine is passed, so the default one is used. That is the engine this agent came from,
    // which is why the new module shows up here and the count grows by one.
    EXPECT_EQ(Tools().LoadComponentModule("lumplot", "1.0"), 1);
    EXPECT_NE(agent->GetModule("lumplot"), nullptr);
    EXPECT_EQ(agent->GetModuleCount(), count + 1);
    EXPECT_EQ(Tools().LoadComponentModule("no_such_module", ""), 0);
    // A name with a folder part is refused, although plain lumplot has just loaded.
    EXPECT_EQ(Tools().LoadComponentModule("../lumplot", ""), 0);

    // A type definition without a Modules section: the path is still set.
    Use(td, globals);
    // The changed path released the engine used so far, so the pointer is fetched again. The
    // context, agent and module pointers above belong to the old engine and must not be used from
    // here on.
    global = Tools().GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    // 0 says that there was no Modules section to load, not that the call did nothing.
    EXPECT_EQ(Tools().ReloadModules(Cy_XString("/srv/lib")), 0);
    EXPECT_STREQ(global->GetBaseLibPath().GetString(), "/srv/lib");
}

} // namespace global_tools_test

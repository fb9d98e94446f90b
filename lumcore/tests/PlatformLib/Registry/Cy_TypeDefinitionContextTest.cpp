// The type-definition context: the fixed order of the sections and their
// errors, services, components and their type rules, module description
// files and their object-info lists, update items, user script modules,
// and loading from a URL.
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

// The unit name expected on every error that Reports() turns into text.
constexpr const char* kUnit = "..\\PlatformLib\\Cy_TypeDefinitionContext";
const Cy_Service* const kNoService = nullptr;

// GoogleTest builds a new fixture for each test, so every test starts with its own global and an
// empty context. Errors pile up in the global within one test, and a test that loads twice clears
// them in between if it wants to see only the second load.
class TypeDefinitionTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();

    void TearDown() override { global->Close(); }

    // Parses the text and loads its root into the fixture's context, returning the context's own
    // result. The document pointer is local to this call, so tests look at the context and the
    // global afterwards, not at the XML.
    int32_t Load(const std::string& xml)
    {
        Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(xml);
        return context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get());
    }
    // "code:line:text" of every error, in report order.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> out;
        for (const RecordedError& e : global->errors) {
            // Eight hexadecimal digits and the terminator fit easily; the code is printed
            // unsigned, so it reads as 80010018 and not as a negative number.
            char code[16];
            std::snprintf(code, sizeof code, "%08X", e.code);
            // The unit is checked here and left out of the text, so a test checks it for its
            // errors just by calling Reports().
            EXPECT_EQ(e.unit, kUnit);
            out.push_back(std::string(code) + ":" + std::to_string(e.line) + ":" + e.text);
        }
        return out;
    }
};

// The smallest Components section that loads without an error. Tests about other sections add it
// because a load without any component section returns -1.
const char* const kOneComponent = R"(<Components><Component id="Button" type="JAVASCRIPT" classname="Button"/></Components>)";

TEST_F(TypeDefinitionTest, AnotherRootLoadsNothingAndSucceeds)
{
    // The component sits under a foreign root and must not be picked up. The result is still 0, so
    // a caller cannot tell from it that nothing was read.
    EXPECT_EQ(Load(std::string("<Form>") + kOneComponent + "</Form>"), 0);
    EXPECT_EQ(context->GetXmlComponentCount(), 0);
    EXPECT_TRUE(global->errors.empty());
}

TEST_F(TypeDefinitionTest, SectionsAreReadServicesFirstWhateverTheirOrder)
{
    // The component's rejection is reported after the empty Services
    // section's, although Components comes first in the document.
    EXPECT_EQ(Load(R"(<typedefinition>
        <COMPONENTS version="2.1" componentpath="/tmp/should-not-be-created">
          <Component id="C" type="COMPOSITE" classname="C"/>
          <Component id="Button" type="JAVASCRIPT" classname="Button"/>
        </COMPONENTS>
        <Services/>
      </typedefinition>)"),
              0);
    // Neither error fails the load. Component C is dropped for want of a module while Button after
    // it is still kept, hence the count of 1. The root and the section are written in another case
    // here, so element names are matched without regard to case.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010018:936:Services",
                                                   "80010025:1178:undefined component-module [id=C]"}));
    EXPECT_EQ(context->GetXmlComponentCount(), 1);
    EXPECT_STREQ(context->GetComponentVersion().GetString(), "2.1");
    // The path is kept, never created nor made the module folder.
    EXPECT_STREQ(context->GetComponentPath().GetString(), "/tmp/should-not-be-created");
    EXPECT_FALSE(std::filesystem::exists("/tmp/should-not-be-created"));
}

// Missing and empty sections have different codes: 80010012 for a missing one, 80010018 for one
// without children. Either fault in Services is only reported, while either fault in Components
// also makes the load return -1.
TEST_F(TypeDefinitionTest, ComponentsSectionMissingOrEmptyFailsTheLoad)
{
    EXPECT_EQ(Load("<TypeDefinition><Services/></TypeDefinition>"), -1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010018:936:Services", "80010012:973:Components"}));

    // Without this the second comparison would still see the two errors of the first load.
    global->errors.clear();
    EXPECT_EQ(Load("<TypeDefinition><Components/></TypeDefinition>"), -1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010012:939:Services", "80010018:966:Components"}));
}

TEST_F(TypeDefinitionTest, ServicesFirstPrefixWinsWithDefaults)
{
    // Six services are given and three are kept. The second "Base", the one without a url and the
    // one without a prefixid are dropped silently, as the empty error list shows.
    EXPECT_EQ(Load(std::string(R"(<TypeDefinition><Services>
        <Service prefixid="Base" type="form" url="./Base/" version="" cachelevel="static" codepage="utf-8"/>
        <Service prefixid="Base" type="js" url="./Other/"/>
        <Service prefixid="Asp" type="ASP" url="a/" version="3.1"/>
        <Service prefixid="Low" type="asp" url="b/" cachelevel="forever"/>
        <Service prefixid="NoUrl" type="file"/>
        <Service url="c/"/>
      </Services>)") + kOneComponent + "</TypeDefinition>"),
              0);
    EXPECT_TRUE(global->errors.empty());
    EXPECT_EQ(context->GetServiceCount(), 3);

    const Cy_Service* base = context->GetService("Base");
    ASSERT_NE(base, nullptr);
    // The url tells the two "Base" entries apart: "./Other/" here would mean that the later one
    // had replaced the first.
    EXPECT_STREQ(base->GetUrl().GetString(), "./Base/");
    EXPECT_EQ(base->GetType(), 2);
    EXPECT_STREQ(base->GetVersion().GetString(), "0.0");
    EXPECT_EQ(base->GetCacheLevel(), 2);
    // The code page is given as a name and kept as a number: "utf-8" becomes 65001.
    EXPECT_EQ(base->GetCodePage(), 65001u);

    const Cy_Service* asp = context->GetService("Asp");
    ASSERT_NE(asp, nullptr);
    EXPECT_EQ(asp->GetType(), 5);
    EXPECT_STREQ(asp->GetVersion().GetString(), "3.1");
    // A missing cache level and an unknown one end differently: no attribute gives 4 (dynamic),
    // while the text "forever" further down gives 3 (session).
    EXPECT_EQ(asp->GetCacheLevel(), 4);  // no cachelevel

    const Cy_Service* low = context->GetService("Low");
    ASSERT_NE(low, nullptr);
    // "asp" does not match the keyword "ASP", so the type falls back to 2, which is form, and not
    // to 5.
    EXPECT_EQ(low->GetType(), 2);        // service types are exact
    EXPECT_EQ(low->GetCacheLevel(), 3);  // unknown cache level text

    // The url is an out parameter that a failed lookup must leave alone, so it starts with a
    // marker text. The result is 1 when found and 0 when not, unlike the load calls, where 0 is
    // success. Prefixes are compared exactly, so "base" misses "Base".
    Cy_XString url("unchanged");
    EXPECT_EQ(context->GetServiceUrl("base", url), 0);
    EXPECT_STREQ(url.GetString(), "unchanged");
    EXPECT_EQ(context->GetServiceUrl("Base", url), 1);
    EXPECT_STREQ(url.GetString(), "./Base/");
}

TEST_F(TypeDefinitionTest, ComponentTypeRulesAndRejections)
{
    // Of the thirteen components six are kept, five are rejected with a report, and two are
    // dropped without one: the second "Form" repeats an id, and "Other" has the class "form",
    // which equals "Form" when case is ignored.
    EXPECT_EQ(Load(R"(<TypeDefinition><Services><Service prefixid="B" url="u"/></Services><Components>
        <Component id="Dataset" type="javascript" classname="lumetra.NormalDataset"/>
        <Component id="Capital" type="JAVASCRIPT" classname="Lumetra.NormalDataset"/>
        <Component id="Unknown" type="JAVASCRIPT" classname="NoSuchClass"/>
        <Component id="proto" type="PROTOCOL" classname="proto"/>
        <Component id="proto2" type="protocol" classname="proto2" module="lumtestproto" version="1.2"/>
        <Component id="Comp" type="COMPOSITE" classname="Comp"/>
        <Component id="Form" type="USERFORM" classname="Form" module="B::form.xfdl"/>
        <Component id="Bad" type="WIDGET" classname="Bad"/>
        <Component id="NoType" classname="NoType" module="m"/>
        <Component type="BIN" classname="NoId" module="m"/>
        <Component id="Nameless" type="BIN" module="m"/>
        <Component id="Form" type="BIN" classname="Again" module="m"/>
        <Component id="Other" type="BIN" classname="form" module="m"/>
      </Components></TypeDefinition>)"),
              0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "80010025:1178:undefined component-module [id=Comp]",
                             "80010025:1178:unknown component-type [id=Bad]",
                             "80010025:1178:undefined component-type [id=NoType]",
                             "80010025:1178:undefined component-id",
                             "80010025:1158:classname property is empty",
                         }));

    // The fields expected after loading, which may differ from the attributes. "Dataset" was given
    // as javascript with class lumetra.NormalDataset and ends as BIN, class Dataset, module
    // lumwidgets. "Capital" differs by one capital letter in the class name and keeps its type and
    // class, so that class match is exact while the type text ignores case.
    struct Row {
        const char* id;
        int type;
        const char* className;
        const char* module;
        const char* version;
    } const rows[] = {
        {"Dataset", CY_COMPTYPE_BIN, "Dataset", "lumwidgets", ""},
        {"Capital", CY_COMPTYPE_JAVASCRIPT, "Lumetra.NormalDataset", "", ""},
        {"Unknown", CY_COMPTYPE_JAVASCRIPT, "NoSuchClass", "", ""},
        {"proto", CY_COMPTYPE_PROTOCOL, "proto", "", ""},
        {"proto2", CY_COMPTYPE_PROTOCOL, "proto2", "lumtestproto", "1.2"},
        {"Form", CY_COMPTYPE_USERFORM, "Form", "B::form.xfdl", ""},
    };
    // Asserted before the loop, so that each index used below has a component on both sides.
    ASSERT_EQ(context->GetXmlComponentCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& row = rows[i];
        const Cy_XmlComponent* component = context->GetXmlComponentAt(i);
        ASSERT_NE(component, nullptr);
        EXPECT_STREQ(component->GetName(), row.id);
        EXPECT_EQ(component->GetType(), row.type) << row.id;
        EXPECT_STREQ(component->GetClassName().GetString(), row.className) << row.id;
        EXPECT_STREQ(component->GetModule().GetString(), row.module) << row.id;
        EXPECT_STREQ(component->GetVersion().GetString(), row.version) << row.id;
    }
    EXPECT_STREQ(CyComponentTypeToText(CY_COMPTYPE_PROTOCOL), "PROTOCOL");
    EXPECT_STREQ(CyComponentTypeToText(CY_COMPTYPE_JAVASCRIPT), "");
}

TEST_F(TypeDefinitionTest, ComponentLookupsByIdAreExactAndByClassNameIgnoreCase)
{
    EXPECT_EQ(Load(std::string("<TypeDefinition>") + kOneComponent + "</TypeDefinition>"), 0);
    // The id lookup refuses "button" while the lookup by class name accepts it, so the two cannot
    // be swapped even when id and class are the same word, as they are here.
    EXPECT_EQ(context->GetXmlComponent("button"), nullptr);
    ASSERT_NE(context->GetXmlComponentByName("button"), nullptr);
    EXPECT_STREQ(context->GetXmlComponentByName("button")->GetName(), "Button");
    EXPECT_STREQ(context->GetClassNameOfComponent("Button").GetString(), "Button");
    EXPECT_STREQ(context->GetClassNameOfComponent("button").GetString(), "");
}

// What a script reads of a property, as text ("<int>" for an integer).
std::string Read(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    // Any result but 0 counts as a missing property, and the marker makes a failed read show up in
    // the comparison instead of passing as some value.
    if (object.GetProperty(Cy_XString(name), value) != 0)
        return "<missing>";
    // The brackets keep the integer 949 apart from the text "949", so the checks cover the type a
    // script receives as well as the value.
    return value.GetTag() == CY_VT_INT32 ? "<" + std::to_string(value.ToInt32()) + ">" : value.ToString().GetString();
}

TEST_F(TypeDefinitionTest, ServicesAndComponentsShowTheirFieldsAsProperties)
{
    EXPECT_EQ(Load(R"(<TypeDefinition><Services>
        <Service prefixid="Base" type="js" url="./Base/" cachelevel="static" codepage="utf-8" language="3"/>
      </Services><Components>
        <Component id="Grid1" type="BIN" classname="Grid" module="lumsheet" version="1.0"/>
        <Component id="Button" type="JAVASCRIPT" classname="Button"/>
        <Component id="Own" type="JAVASCRIPT" classname="OwnThing"/>
      </Components></TypeDefinition>)"),
              0);
    Cy_Service* service = context->GetService("Base");
    ASSERT_NE(service, nullptr);
    const char* const serviceRows[] = {"prefixid", "type", "url", "cachelevel", "codepage", "language", "version",
                                       "communicationversion"};
    // Rows are fetched by index, so this fixes their order as well as their names.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(CyPropInfoName(&service->GetObjPropInfo(i)->info), serviceRows[i]) << i;
    EXPECT_EQ(Read(*service, "prefixid"), "Base");
    EXPECT_EQ(Read(*service, "type"), "js");
    EXPECT_EQ(Read(*service, "url"), "./Base/");
    EXPECT_EQ(Read(*service, "cachelevel"), "static");
    EXPECT_EQ(Read(*service, "codepage"), "<65001>");
    EXPECT_EQ(Read(*service, "language"), "<0>");  // the attribute is not kept
    EXPECT_EQ(Read(*service, "version"), "0.0");
    EXPECT_EQ(Read(*service, "communicationversion"), "");

    // Writes: read-only rows refuse with -2 and keep their value; keywords
    // are exact, an unknown type is "form" and an unknown level "dynamic".
    const struct {
        const char* name;
        Cy_Variant value;
        int32_t result;
        const char* reads;
    } writes[] = {
        {"prefixid", Cy_Variant(Cy_XString("Other")), -2, "Base"},
        {"language", Cy_Variant(int32_t(7)), -2, "<0>"},
        {"type", Cy_Variant(Cy_XString("ASP")), 0, "ASP"},
        {"type", Cy_Variant(Cy_XString("asp")), 0, "form"},
        {"cachelevel", Cy_Variant(Cy_XString("none")), 0, "none"},
        {"cachelevel", Cy_Variant(Cy_XString("Session")), 0, "dynamic"},
        {"codepage", Cy_Variant(Cy_XString("949")), 0, "<949>"},
        {"url", Cy_Variant(Cy_XString("http://h/")), 0, "http://h/"},
        {"version", Cy_Variant(Cy_XString("2.1")), 0, "2.1"},
        {"communicationversion", Cy_Variant(Cy_XString("3")), 0, "3"},
    };
    for (const auto& write : writes) {
        EXPECT_EQ(service->SetProperty(Cy_XString(write.name), write.value), write.result) << write.name;
        EXPECT_EQ(Read(*service, write.name), write.reads) << write.name;
    }
    // The last cache-level write was the unknown "Session", so the getter must now give 4
    // (dynamic). Loading treats unknown text differently and gives 3, as the "forever" service
    // shows.
    EXPECT_EQ(service->GetCacheLevel(), 4);

    const struct {
        const char* id;
        const char* type;
        const char* className;
        const char* module;
        const char* version;
    } components[] = {
        {"Grid1", "BIN", "Grid", "lumsheet", "1.0"},
        {"Button", "BIN", "Button", "lumwidgets", ""},  // a known framework class turned BIN
        {"Own", "", "OwnThing", "", ""},
    };
    for (const auto& row : components) {
        Cy_XmlComponent* component = context->GetXmlComponent(row.id);
        ASSERT_NE(component, nullptr) << row.id;
        EXPECT_EQ(Read(*component, "name"), row.id);
        EXPECT_EQ(Read(*component, "type"), row.type) << row.id;
        EXPECT_EQ(Read(*component, "classname"), row.className) << row.id;
        EXPECT_EQ(Read(*component, "module"), row.module) << row.id;
        EXPECT_EQ(Read(*component, "version"), row.version) << row.id;
        // A component refuses this write with -1, whereas the read-only rows of a service refuse
        // with -2. The read that follows checks that the class name was left as it was.
        EXPECT_EQ(component->SetProperty(Cy_XString("classname"), Cy_Variant(Cy_XString("X"))), -1) << row.id;
        EXPECT_EQ(Read(*component, "classname"), row.className) << row.id;
    }
    Cy_XmlComponent* grid = context->GetXmlComponent("Grid1");
    ASSERT_NE(grid, nullptr);
    // Rows 0 and 4 are the first and last of the five properties read above.
    EXPECT_STREQ(CyPropInfoName(&grid->GetObjPropInfo(0)->info), "name");
    EXPECT_STREQ(CyPropInfoName(&grid->GetObjPropInfo(4)->info), "version");
    EXPECT_NE(grid->FindObjPropInfo("name")->info.flags & CY_PROPFLAG_READONLY, 0u);
}

// Module description files are read from <base library path>/component/.
class TypeDefinitionModulesTest : public TypeDefinitionTest {
protected:
    TempFolder folder{"lumcore-typedef"};
    std::string component;

    void SetUp() override
    {
        // The base library path must be set before a load, since the component folder, and with it
        // every module file, is found from it.
        global->SetBaseLibPath(Cy_XString(folder.Path().c_str()));
        component = folder.Path() + "/component/";
        // One listed file exists and the other does not, so one description shows both a file
        // handed on and a file reported.
        folder.Write("component/Desc.json", R"({"objInfo": ["info/a.info", "missing.info"]})");
        folder.Write("component/Plain.json", R"({"objInfo": "undefined"})");
        folder.Write("component/Escape.json", R"({"objInfo": ["../outside.info", "/etc/hostname"]})");
        folder.Write("component/info/a.info", "alpha");
        // This file really exists at the place "../outside.info" leads to from the component
        // folder. Its report in the escaping test therefore comes from the name, not from a
        // missing file.
        folder.Write("outside.info", "secret");
    }
    int32_t LoadModules(const char* modules)
    {
        // The Services section is left empty on purpose, so every load through this helper starts
        // its report list with the 80010018 entry for Services.
        return Load(std::string("<TypeDefinition><Services/><Modules>") + modules + "</Modules>" + kOneComponent +
                    "</TypeDefinition>");
    }
};

TEST_F(TypeDefinitionModulesTest, DescriptionObjectInfoFilesAreHandedOn)
{
    EXPECT_EQ(LoadModules(R"(<Module url="Desc.json"/><module url="Plain.json"/>)"), 0);
    // Each entry is the full path, an equals sign and the file's content. Plain.json has a text
    // where a list is expected, and it adds neither an entry nor an error.
    EXPECT_EQ(global->objectInfo, (std::vector<std::string>{component + "info/a.info=alpha"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010018:936:Services",
                                                   "81000007:1110:" + component + "missing.info"}));
}

TEST_F(TypeDefinitionModulesTest, MissingEmptyAndEscapingNamesAreReported)
{
    // "../component/Desc.json" would lead back to a description that exists, yet it is reported
    // just like the absent Nothing.json, so the way the name is written decides.
    EXPECT_EQ(LoadModules(R"(<Module url=""/><Module url="Nothing.json"/><Module url="../component/Desc.json"/>
                             <Module url="Escape.json"/>)"),
              0);
    EXPECT_TRUE(global->objectInfo.empty());
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "80010018:936:Services",
                             "80010025:1037:module name is empty",
                             "81000007:1074:" + component + "Nothing.json",
                             "81000007:1074:" + component + "../component/Desc.json",
                             "81000007:1110:" + component + "../outside.info",
                             "81000007:1110:" + component + "/etc/hostname",
                         }));
}

// The folder is a path of this system: slashes after a base library path
// whatever it ends in, and the program's own folder without one.
TEST_F(TypeDefinitionTest, ComponentFolderIsWrittenWithSlashes)
{
    // readlink writes no terminator. The zeroed buffer and the size reduced by one make sure that
    // a zero follows the path.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string program(self);
    const struct {
        const char* base;
        std::string folder;
    } rows[] = {
        {"", program.substr(0, program.rfind('/') + 1) + "lumetra14lib/component/"},
        {"/opt/lib", "/opt/lib/component/"},
        {"/opt/lib/", "/opt/lib/component/"},
        {"C:\\lib\\", "C:\\lib\\component/"},
    };
    // A trailing slash or backslash already counts as a separator, so "C:\lib\" gains only
    // "component/". Backslashes inside the base are kept as given.
    for (const auto& row : rows) {
        global->SetBaseLibPath(Cy_XString(row.base));
        EXPECT_EQ(std::string(Cy_TypeDefinitionContext::ComponentFolder(global.Get()).GetString()), row.folder)
            << row.base;
    }
    // A null global is allowed and gives the same folder as the first row, the one beside the
    // running program.
    EXPECT_EQ(std::string(Cy_TypeDefinitionContext::ComponentFolder(nullptr).GetString()), rows[0].folder);
}

TEST_F(TypeDefinitionTest, ModulesSectionWithoutChildrenIsReported)
{
    // One valid service is included so that Services adds no report and the Modules error stands
    // alone.
    EXPECT_EQ(Load(std::string("<TypeDefinition><Services><Service prefixid='a' url='b'/></Services><Modules/>") +
                   kOneComponent + "</TypeDefinition>"),
              0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010018:946:Modules"}));
}

TEST_F(TypeDefinitionTest, UpdatePathAndEngineTriple)
{
    Cy_XString path("unchanged");
    // Without update items the result is -1. With an item for another system, below, it is 0 but
    // the path is not written, so a caller has to give the text a known value first.
    EXPECT_EQ(context->GetUpdatePath(path), -1);  // no items

    EXPECT_EQ(Load(std::string("<TypeDefinition>") + kOneComponent + R"(<Update>
        <Item systemtype="android" url="android/"/>
      </Update></TypeDefinition>)"),
              0);
    EXPECT_EQ(context->GetUpdatePath(path), 0);
    EXPECT_STREQ(path.GetString(), "unchanged");
    Cy_XString version, url, key;
    EXPECT_EQ(context->GetEngineUpdateInfo(version, url, key), -1);

    // A new context keeps the android item of the first load out of this one.
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> second = new Cy_TypeDefinitionContext();
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(std::string("<TypeDefinition>") + kOneComponent + R"(<Update>
        <Item systemtype="WIN32" url="item/">
          <OS type="Windows 10" url="ten/" engineversion="9"/>
          <os url="default/" engineversion="1.0" engineurl="engine/" enginesetupkey="key"/>
        </Item></Update></TypeDefinition>)");
    // Called directly because Load() always fills the fixture's own context.
    EXPECT_EQ(second->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
    EXPECT_EQ(second->GetUpdatePath(path), 0);
    // Three urls compete: "item/" on the item, "ten/" on the entry for Windows 10 and "default/"
    // on the entry without a type. The one without a type wins, and the engine version, url and
    // key come from that same entry.
    EXPECT_STREQ(path.GetString(), "default/");
    EXPECT_EQ(second->GetEngineUpdateInfo(version, url, key), 0);
    EXPECT_STREQ(version.GetString(), "1.0");
    EXPECT_STREQ(url.GetString(), "engine/");
    EXPECT_STREQ(key.GetString(), "key");
}

TEST_F(TypeDefinitionTest, UserScriptModulesThatFailAreReportedAndNotKept)
{
    EXPECT_EQ(context->LoadUserScriptModule(nullptr, "a.js", "var a = 1;"), -1);

    EXPECT_LT(context->LoadUserScriptModule(global.Get(), "bad.js", "var = ;"), 0);
    // Asserted because the lines below index the first error; with an empty list they would read
    // past its end.
    ASSERT_EQ(global->scriptErrors.size(), 1u);
    EXPECT_EQ(global->scriptErrors[0].unit, "bad.js");
    EXPECT_EQ(global->scriptErrors[0].line, 1);
    EXPECT_EQ(global->scriptErrors[0].text, "TypeError");

    // Only the module that compiled and bound its variables is kept.
    EXPECT_EQ(context->GetUserScriptModuleCount(), 0);
    EXPECT_EQ(context->LoadUserScriptModule(global.Get(), "good.js", "var answer = 42;"), 0);
    // Still the one error from bad.js, so the good module reported nothing.
    EXPECT_EQ(global->scriptErrors.size(), 1u);
    EXPECT_EQ(context->GetUserScriptModuleCount(), 1);
    // Resets the last managed error, so that what the failing script set does not outlive this
    // test.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

TEST_F(TypeDefinitionTest, LoadsFromAUrlAndIsNamedAfterIt)
{
    TempFolder folder("lumcore-typedef-url");
    folder.Write("typedef.xml", std::string("<TypeDefinition>") + kOneComponent + "</TypeDefinition>");
    // The relative name "typedef.xml" is resolved against this base, so it has to be set before
    // the load.
    global->SetBaseUrl(Cy_XString(folder.Path().c_str()));
    EXPECT_EQ(context->LoadContextUrl(Cy_XString("typedef.xml"), global.Get(), kNoService), 0);
    // The name is the url as it was passed in, not the full path it was resolved to.
    EXPECT_STREQ(context->GetName(), "typedef.xml");
    EXPECT_EQ(context->GetXmlComponentCount(), 1);

    Cy_ObjectPtrT<Cy_TypeDefinitionContext> missing = new Cy_TypeDefinitionContext();
    EXPECT_EQ(missing->LoadContextUrl(Cy_XString("none.xml"), global.Get(), kNoService), -1);
}

// One component added, removed and built again from the file in its place.
TEST_F(TypeDefinitionTest, OneComponentAddedDeletedAndModified)
{
    TempFolder folder("lumcore-typedef-edit");
    folder.Write("typedef.xml", std::string("<TypeDefinition>") + kOneComponent + "</TypeDefinition>");
    global->SetBaseUrl(Cy_XString(folder.Path().c_str()));
    ASSERT_EQ(context->LoadContextUrl(Cy_XString("typedef.xml"), global.Get(), kNoService), 0);
    // The file has no Services section, which the load reports. Clearing that leaves only the
    // errors of the edits for the check below.
    global->errors.clear();

    // The rows build on each other: the first adds Grid beside Button, making two, and the others
    // must be refused with the count still at two. "grid" is refused because class names are
    // compared without regard to case.
    struct Row {
        const char* xml;
        int32_t result;
        int count;
    } rows[] = {
        {R"(<Component id="Grid" type="JAVASCRIPT" classname="Grid"/>)", 0, 2},
        {R"(<Component id="Grid" type="JAVASCRIPT" classname="Other"/>)", -1, 2},  // id listed
        {R"(<Component id="G2" type="JAVASCRIPT" classname="grid"/>)", -1, 2},    // class listed
        {R"(<Component id="Empty" type="JAVASCRIPT"/>)", -1, 2},
        {R"(<Service id="S"/>)", -1, 2},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(row.xml);
        const Cy_XmlNode node(document->GetRootNode());
        EXPECT_EQ(context->AddComponent(&node, global.Get()), row.result) << row.xml;
        EXPECT_EQ(context->GetXmlComponentCount(), row.count) << row.xml;
    }
    EXPECT_EQ(context->AddComponent(nullptr, global.Get()), -1);
    // Of all the refusals only the missing class name is reported. A repeated id or class, a wrong
    // element and a null node give -1 and nothing else, so callers must check the result.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"80010025:1158:classname property is empty"}));

    EXPECT_EQ(context->DeleteComponent(Cy_XString("Grid"), global.Get()), 0);
    // The second removal finds nothing and returns -1, which shows that the first one really took
    // the entry out.
    EXPECT_EQ(context->DeleteComponent(Cy_XString("Grid"), global.Get()), -1);
    EXPECT_EQ(context->GetXmlComponentCount(), 1);

    // The file changed: the entry is built again where it stood. A
    // design-time global reads the file afresh every time.
    global->SetDesignMode(1);
    folder.Write("typedef.xml", R"(<TypeDefinition><Components>
        <Component id="Button" type="JAVASCRIPT" classname="NewButton"/></Components></TypeDefinition>)");
    EXPECT_EQ(context->ModifyComponent(Cy_XString("Button"), global.Get()), 0);
    ASSERT_NE(context->GetXmlComponent("Button"), nullptr);
    EXPECT_STREQ(context->GetXmlComponent("Button")->GetClassName().GetString(), "NewButton");
    // Index 0 must hold the new entry, so it was not appended at the end. The pointer is looked up
    // again after the change instead of being kept from before it.
    EXPECT_EQ(context->GetXmlComponentAt(0), context->GetXmlComponent("Button"));
    EXPECT_EQ(context->ModifyComponent(Cy_XString("Absent"), global.Get()), -1);
    // Gone from the file: the entry stays as it was.
    folder.Write("typedef.xml", "<TypeDefinition><Components/></TypeDefinition>");
    // A failed change must not remove the old entry first, and the class name checked next is
    // still the one from the last good read.
    EXPECT_EQ(context->ModifyComponent(Cy_XString("Button"), global.Get()), -1);
    EXPECT_STREQ(context->GetXmlComponent("Button")->GetClassName().GetString(), "NewButton");
}

}  // namespace

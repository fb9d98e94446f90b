// The export object's script surface and flow: its rows, the item-list
// methods, its variables, and the exports of the roads the shared report
// grid takes (the spreadsheet application's workbook is read back from the
// in-process server). Files go to a temporary documents folder, the
// registry store to a temporary configuration folder.
#include "tests/Support/ExportGridScene.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Util/Cy_Registry.h"
#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumsheetserver/SheetServer.h"
#include "lumsheetserver/Workbook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace V = Cy_ExportValues;

// Reads a value as text for the checks. A null GetString() becomes "", so an unset value and an
// empty one compare alike. The characters are copied into the std::string before the temporary
// they belong to goes away.
std::string Text(const Cy_Variant& value)
{
    return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

// Only the pointer from c_str() reaches Cy_XString, not the length, so a text with an embedded NUL
// would be cut there.
Cy_Variant Str(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

// The application as the path check asks it.
class ConfirmingApplication : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    // Notes the target before answering, so a test can check both what was asked and how often.
    // The second argument plays no part.
    int CallUserConfirm(const Cy_XString& target, int) override
    {
        asked.push_back(target.GetString() ? target.GetString() : "");
        return answer;
    }
    // 0 refuses the path, the default, and 1 lets the export go on.
    int answer = 0;
    std::vector<std::string> asked;
};

// An environment variable set for one test and put back after it.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because setenv may invalidate the pointer getenv
    // returned. The change holds for the whole process, not just for this thread.
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again instead of being left empty, since code
    // that reads it can tell the two apart.
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object. The fixture passes string literals.
    const char* m_name;
    // Empty means that the variable was not set at all, which differs from a variable set to an
    // empty text.
    std::optional<std::string> m_old;
};

// Gives each test its own root folder with docs and config below it, points the environment and
// the working directory there, and holds one export object at a time. Tests make that object with
// NewExporter, fill it through Set and AddGrid, and start it with Run. Environment and working
// directory belong to the process, so two of these tests cannot share one process at the same
// time.
class ExportObjectTest : public export_test::ExportGridScene {
protected:
    void SetUp() override
    {
        ExportGridScene::SetUp();
        // A writable array, not a literal pointer, because mkdtemp replaces the X characters in
        // place.
        char pattern[] = "/tmp/lumexport-object-XXXXXX";
        // A failure leaves SetUp here with m_root still empty, which is how TearDown knows that
        // neither the environment nor the working directory was changed.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        fs::create_directories(Docs());
        fs::create_directories(m_root + "/config");
        m_docs.emplace("XDG_DOCUMENTS_DIR", Docs());
        m_config.emplace("XDG_CONFIG_HOME", m_root + "/config");
        // Taken before the change of directory below, so that TearDown can go back to it.
        m_savedDir = fs::current_path();
        // The generated HANCEL name is relative: it lands here.
        fs::current_path(Docs());
    }
    void TearDown() override
    {
        // The host is the application member of this fixture, which is destroyed before the base
        // scene's part, so the scene must not keep the pointer.
        if (m_global)
            m_global->SetPlatformWndHost(nullptr);
        // Lets go of the export object while the scene, its grid and the folders still exist.
        exporter.Release();
        // With an empty root m_savedDir is empty too, and current_path would throw on it.
        // Otherwise the order matters: leave the folder first, put the variables back, then delete
        // the tree.
        if (!m_root.empty()) {
            fs::current_path(m_savedDir);
            m_docs.reset();
            m_config.reset();
            // The error_code form keeps a failed removal from throwing out of TearDown, and the
            // outcome does not count for the test.
            std::error_code ignored;
            fs::remove_all(m_root, ignored);
        }
        ExportGridScene::TearDown();
    }

    std::string Docs() const { return m_root + "/docs"; }

    // A new export object; with a parent, it belongs to that parent's
    // application.
    Cy_ExportObjectAsync& NewExporter(Cy_Object* parent = nullptr)
    {
        // Takes the place of the exporter from an earlier call, so a reference returned by that
        // call must not be used any more. Properties and items start afresh with the new object.
        exporter = Cy_ObjectPtrT<Cy_ExportObjectAsync>::Fresh(new Cy_ExportObjectAsync);
        EXPECT_EQ(exporter->OnCreate(parent, nullptr, nullptr, 0), 0);
        return *exporter;
    }

    void Set(const char* name, const Cy_Variant& value)
    {
        // Expects the code 0 even where the value is not accepted as such: setting "savepassword"
        // on exportsavemode answers 0 and the property then reads as "". Tests see what became of
        // a value through Get.
        EXPECT_EQ(exporter->SetProperty(Cy_XString(name), value), 0) << name;
    }
    Cy_Variant Get(const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(exporter->GetProperty(Cy_XString(name), value), 0) << name;
        return value;
    }
    // A method's result code, its value in result.
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        // The arguments come by value because CallMethod is given a mutable pointer to them. An
        // empty list goes in as a null pointer with a count of 0.
        return exporter->CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(), int(args.size()),
                                    result);
    }
    // For calls that must be accepted: a code other than 0 fails the test but does not stop it,
    // and the result is returned as it stands. Tests of refusals use Call and look at the code
    // themselves.
    Cy_Variant Run(const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        EXPECT_EQ(Call(method, std::move(args), result), 0) << method;
        return result;
    }
    // Answers the new item's index in the grid list, counted from 0, or -1 when the item was not
    // added.
    int32_t AddGrid(const char* range)
    {
        return Run("addExportItem", {Cy_Variant(int32_t(V::kItemGrid)), Object(Grid()), Str(range)}).ToInt32();
    }

    // A script registered as the program of ".cell" documents that notes
    // the arguments it was started with, one a line, into argv.txt.
    std::string RegisterCellProgram()
    {
        // The blank in the name is deliberate: the program is found only if the quotes around it
        // in the registered command are honoured.
        const std::string program = m_root + "/Cell Viewer";
        // The script writes to argv.tmp and then renames it, so a reader waiting for argv.txt
        // never meets a half-written file. The stream is a temporary that closes at the end of
        // this statement, so the script is complete on disk before it can be started.
        std::ofstream(program) << "#!/bin/sh\n{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                  "done; } > \"" << m_root << "/argv.tmp\" && mv \"" << m_root << "/argv.tmp\" \""
                               << m_root << "/argv.txt\"\n";
        fs::permissions(program, fs::perms::owner_all);
        Cy_Registry key;
        // The program is registered in two steps: ".cell" names the document type
        // Test.CellDocument, and that type's shell\open\command key holds the command line. The
        // registry calls answer 1 for success, unlike the export object's 0.
        EXPECT_EQ(key.CreateKey(Cy_Registry::ClassesRoot, u".cell", 0xF003F), 1);
        EXPECT_EQ(key.SetValueString(nullptr, u"Test.CellDocument", Cy_Registry::kWholeText), 1);
        // The path is widened one char at a time, which is right only for ASCII, and the temporary
        // root is ASCII. "%1" marks the place of the document's path.
        const std::u16string command = u"\"" + std::u16string(program.begin(), program.end()) + u"\" \"%1\"";
        EXPECT_EQ(key.CreateKey(Cy_Registry::ClassesRoot, u"Test.CellDocument\\shell\\open\\command", 0xF003F), 1);
        EXPECT_EQ(key.SetValueString(nullptr, command.c_str(), Cy_Registry::kWholeText), 1);
        // Returned without the quotes, in the form the script notes as its first line.
        return program;
    }
    // The lines the registered program noted; empty when it did not run
    // within the wait.
    std::vector<std::string> NotedArguments(std::chrono::milliseconds wait)
    {
        const std::string path = m_root + "/argv.txt";
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // Ends as soon as the file appears, so the wait is only an upper bound when a program is
        // expected. A test that expects no start sits through the whole wait, and therefore passes
        // a short one.
        while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::string> lines;
        std::ifstream in(path);
        // If the file never came, the stream is not open, the loop does not run and the list stays
        // empty.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter;
    ConfirmingApplication application;

private:
    // Stays empty until mkdtemp has succeeded, and TearDown relies on that.
    std::string m_root;
    fs::path m_savedDir;
    // Optional, so that the variables are set only once the folders exist and are put back at a
    // chosen point in TearDown, not when the fixture is destroyed.
    std::optional<ScopedEnv> m_docs;
    std::optional<ScopedEnv> m_config;
};

// --- rows ---------------------------------------------------------------------------

TEST_F(ExportObjectTest, PropertyRowsCarryTheirKindsFlagsGroupsAndDefaults)
{
    // One expected property row. The keywords member holds the address of the keyword table, and
    // settable says whether the row has a by-value setter.
    struct Row {
        const char* name;
        int32_t kind, flagA;
        uint32_t flagB;
        int32_t group;
        const char* defaultText;
        const void* keywords;
        bool settable;
    } rows[] = {
        {"name", 1, 1, 0x20, 19, "", nullptr, true},
        {"exporttype", 0, 1, 0, 19, "", nullptr, true},
        {"exportfilename", 10, 1, 0, 19, "", nullptr, true},
        {"activepagename", 10, 0, 0, 19, "", nullptr, true},
        {"exportpassword", 1, 1, 0, 19, "", nullptr, true},
        {"exportopenmode", 21, 1, 1, 19, "noopen", &g_Enum_ExportOpenMode, true},
        {"exportsavemode", 21, 1, 1, 19, "nosave", &g_Enum_ExportSaveMode, true},
        {"exportactivemode", 21, 0, 1, 19, "active", &g_Enum_ExportActiveMode, true},
        {"exportasyncmode", 21, 0, 1, 19, "sync", &g_Enum_ExportAsyncMode, true},
        {"exporteventtype", 21, 1, 1, 19, "none", &g_Enum_ExportEventType, true},
        {"exportuitype", 21, 1, 1, 19, "none", &g_Enum_ExportUIType, true},
        {"exportmessagealert", 1, 1, 0, 19, "", nullptr, true},
        {"exportmessageready", 1, 1, 0, 19, "", nullptr, true},
        {"exportmessageprocess", 1, 1, 0, 19, "", nullptr, true},
        {"exportmessagecomplete", 1, 1, 0, 19, "", nullptr, true},
        {"exportsize", 21, 0, 1, 19, "width", &g_Enum_ExportSize, true},
        {"commcompress", 2, 1, 0, 19, "", nullptr, true},
        {"commdataformat", 21, 0, 0, 19, "", &g_Enum_CommDataFormat, true},
        {"exporturl", 10, 1, 0, 19, "", nullptr, true},
        {"onsuccess", 37, 1, 0x1000, 6, "", nullptr, false},
        {"onprogress", 37, 1, 0x1000, 6, "", nullptr, false},
        {"onerror", 37, 1, 0x1000, 6, "", nullptr, false},
        {"parent", 100, 1, 0x20, 19, "", nullptr, false},
    };
    Cy_ExportObjectAsync& object = NewExporter();
    for (const Row& row : rows) {
        const _MAP_OBJPROP_INFO* info = object.FindObjPropInfo(row.name);
        // Stops the test at a missing row, because the checks below read through the pointer.
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->info.typeCode, row.kind) << row.name;
        EXPECT_EQ(info->info.designFlag, row.flagA) << row.name;
        EXPECT_EQ(info->info.flags, row.flagB) << row.name;
        EXPECT_EQ(info->info.category, row.group) << row.name;
        // EXPECT_STREQ tells a null pointer from an empty text, so a row without a default must
        // carry "" and not null.
        EXPECT_STREQ(info->info.defaultText, row.defaultText) << row.name;
        // Compares addresses: the row must point to that very table, and a copy with the same
        // keywords would fail.
        EXPECT_EQ(info->info.valueTable, row.keywords) << row.name;
        EXPECT_EQ(info->info.setter.byValue != nullptr, row.settable) << row.name;
        const std::string help = info->info.helpText;
        // Three forms of help text: event rows are checked only for their beginning, "parent" is
        // spelled with a capital, and the others are the name followed by " Property", as in
        // "exporturl Property". Searching with rfind from position 0 matches at the start of the
        // text and nowhere else.
        if (row.kind == 37)
            EXPECT_EQ(help.rfind(std::string(row.name) + "(obj:Object,e:lumetra.ExcelExport", 0), 0u) << help;
        else if (std::string(row.name) == "parent")
            EXPECT_EQ(help, "Parent Property");
        else
            EXPECT_EQ(help, std::string(row.name) + " Property");
    }

    struct Method {
        const char* name;
        const char* help;
        // The expected methodCount: 2 for the three event handler methods in the table and 0 for
        // the others.
        int32_t second;
    } methods[] = {
        {"getExportItem", "getExportItem(constExportItemType,nItemIndex)", 0},
        {"setExportItem", "setExportItem(constExportItemType,nItemIndex,objExportItem)", 0},
        {"delExportItem", "delExportItem(constExportItemType,nItemIndex)", 0},
        {"clearExportItems", "clearExportItems(constExportItemType)", 0},
        {"countExportItems", "countExportItems(constExportItemType)", 0},
        {"clear", "clear()", 0},
        {"count", "count()", 0},
        {"exportItems", "exportItems()", 0},
        {"exportData", "exportData()", 0},
        {"destroy", "destroy()", 0},
        {"addEventHandler", "addEventHandler(evt_id, func, target)", 2},
        {"clearEventHandler", "clearEventHandler(evt_id)", 2},
        {"findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 2},
    };
    for (const Method& method : methods) {
        const _MAP_OBJMETHOD_INFO* info = object.FindObjMethodInfo(method.name);
        ASSERT_NE(info, nullptr) << method.name;
        EXPECT_STREQ(info->info.helpText, method.help);
        EXPECT_EQ(info->info.methodTag, 1) << method.name;
        EXPECT_EQ(info->info.methodCount, method.second) << method.name;
        EXPECT_EQ(info->info.methodFlag, 1) << method.name;
        EXPECT_EQ(info->info.accessFlags, 0u) << method.name;
    }
    // This help text lists two call forms with a semicolon between them. The check covers the
    // first form and the start of the second.
    EXPECT_EQ(std::string(object.FindObjMethodInfo("addExportItem")->info.helpText).rfind(
                  "addExportItem(constExportItemType,objExportItem);addExportItem(", 0),
              0u);
}

TEST_F(ExportObjectTest, KeywordPropertiesKeepTheirValues)
{
    NewExporter();
    // The live object starts with "itemrecord" although its property row gives "none" as the
    // default text, and commdataformat starts with "ssv" where its row has "". The row's default
    // is therefore not what a new object holds.
    EXPECT_EQ(Text(Get("exporteventtype")), "itemrecord");
    EXPECT_EQ(Text(Get("exportuitype")), "none");
    EXPECT_EQ(Text(Get("exportopenmode")), "noopen");
    EXPECT_EQ(Text(Get("commdataformat")), "ssv");
    Set("commdataformat", Str("xml"));
    EXPECT_EQ(Text(Get("commdataformat")), "xml");
    // Set after "xml" on purpose: the answer "ssv" shows that "json" replaced the earlier value
    // and did not leave it in place. An unknown word for exportsavemode reads back as "" instead.
    Set("commdataformat", Str("json"));
    EXPECT_EQ(Text(Get("commdataformat")), "ssv");
    // An unknown keyword leaves no entry.
    Set("exportsavemode", Str("savepassword"));
    EXPECT_EQ(Text(Get("exportsavemode")), "");
    Set("activepagename", Str(""));
    EXPECT_EQ(Text(Get("activepagename")), "");
    // The type is given as text and read as a number, so the setter or the reading converts it.
    Set("exporttype", Str("1024"));
    EXPECT_EQ(Get("exporttype").ToInt32(), 1024);
    Set("commcompress", Cy_Variant(int32_t(1)));
    EXPECT_EQ(Get("commcompress").ToBoolean(), 1);
}

// --- item lists, arguments, variables ------------------------------------------------

TEST_F(ExportObjectTest, ItemListsAnswerNeutrallyForWrongValues)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    NewExporter();
    const Cy_Variant grid{int32_t(V::kItemGrid)};
    const Cy_Variant dataset{int32_t(V::kItemDataset)};
    const Cy_Variant xml{int32_t(V::kItemXml)};

    // Indexes count within one item type: the two grids get 0 and 1, while the first dataset and
    // the first XML item further down each get 0 again.
    EXPECT_EQ(AddGrid("A1"), 0);
    EXPECT_EQ(AddGrid("Data!B3"), 1);
    // A dataset is no grid; an empty text no XML; 0x400 no item type.
    EXPECT_EQ(Run("addExportItem", {grid, Object(Rows()), Str("A1")}).ToInt32(), -1);
    EXPECT_EQ(Run("addExportItem", {xml, Str(""), Str("A1")}).ToInt32(), -1);
    EXPECT_EQ(Run("addExportItem", {Cy_Variant(int32_t(0x400)), Object(Grid()), Str("A1")}).ToInt32(), -1);
    EXPECT_EQ(Run("addExportItem", {dataset, Object(Rows()), Str("A1"), Str("nohead")}).ToInt32(), 0);
    EXPECT_EQ(Run("addExportItem", {xml, Str(export_test::DatasetXml(3)), Str("B2")}).ToInt32(), 0);
    // Two grids, one dataset and one XML item. The three refused calls before them left nothing in
    // the lists.
    EXPECT_EQ(Run("count").ToInt32(), 4);

    // The keyword arguments became the item's values; a missing size stays
    // unset.
    auto* made = static_cast<Cy_ExportItem*>(Run("getExportItem", {dataset, Cy_Variant(int32_t(0))}).ToObject());
    // The pointer is borrowed from the list, since the variant it came from is already gone. It is
    // good only as long as a list holds the item.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHeadValue(), 1);
    EXPECT_EQ(made->GetSizeValue(), -1);
    // After the range come head, select, merge, value, image, except-style and size, in this
    // order. "bogus" is no head keyword and gives the default without failing the call, and the
    // comma list "font,align" becomes two bits joined with or.
    EXPECT_EQ(Run("addExportItem", {grid, Object(Grid()), Str("A1"), Str("bogus"), Str("selectrecord"), Str("merge"),
                                    Str("onlyvalue"), Str("url"), Str("font,align"), Str("both")})
                  .ToInt32(),
              2);
    made = static_cast<Cy_ExportItem*>(Run("getExportItem", {grid, Cy_Variant(int32_t(2))}).ToObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHeadValue(), V::kHeadDefault);
    EXPECT_EQ(made->GetSelectValue(), V::kSelectRecord);
    EXPECT_EQ(made->GetMergeValue(), V::kMerge);
    EXPECT_EQ(made->GetValueValue(), V::kOnlyValue);
    EXPECT_EQ(made->GetImageValue(), V::kImageUrl);
    EXPECT_EQ(made->GetExceptStyleBits(), uint32_t(V::kExceptFont | V::kExceptAlign));
    EXPECT_EQ(made->GetSizeValue(), V::kSizeBoth);
    // An existing item is appended as it is.
    EXPECT_EQ(Run("addExportItem", {xml, Object(made)}).ToInt32(), 1);

    // The grid list holds three items here, so index 9 is past its end. The next call uses 7,
    // which is no item type. Both answer null with the code 0.
    EXPECT_TRUE(Run("getExportItem", {grid, Cy_Variant(int32_t(9))}).IsNull());
    EXPECT_TRUE(Run("getExportItem", {Cy_Variant(int32_t(7)), Cy_Variant(int32_t(0))}).IsNull());
    EXPECT_EQ(Text(Run("setExportItem", {grid, Cy_Variant(int32_t(5)), Object(made)})), "false");
    // A text at a valid index is accepted and empties the slot: reading it gives null, yet the
    // slot still counts until it is deleted. Hence the count falls from 3 to 2 only through
    // delExportItem.
    EXPECT_EQ(Text(Run("setExportItem", {grid, Cy_Variant(int32_t(0)), Str("x")})), "true");
    EXPECT_TRUE(Run("getExportItem", {grid, Cy_Variant(int32_t(0))}).IsNull());
    EXPECT_EQ(Text(Run("delExportItem", {grid, Cy_Variant(int32_t(0))})), "true");
    EXPECT_EQ(Text(Run("delExportItem", {Cy_Variant(int32_t(7)), Cy_Variant(int32_t(0))})), "false");
    EXPECT_EQ(Run("countExportItems", {grid}).ToInt32(), 2);
    // Clearing answers how many items were removed. What remains is one dataset and two XML items,
    // which is the 3 that clear() answers.
    EXPECT_EQ(Run("clearExportItems", {grid}).ToInt32(), 2);
    EXPECT_EQ(Run("countExportItems", {grid}).ToInt32(), 0);
    EXPECT_EQ(Run("clear").ToInt32(), 3);
    EXPECT_EQ(Run("count").ToInt32(), 0);
}

TEST_F(ExportObjectTest, TooFewArgumentsAreRefused)
{
    NewExporter();
    const Cy_Variant grid{int32_t(V::kItemGrid)};
    // Calls with too few arguments. The row with a text in the object's place has two, but two are
    // enough only when the second is an export item.
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
    } rows[] = {
        {"addExportItem", {grid}},
        {"addExportItem", {grid, Str("not an object")}},
        {"getExportItem", {grid}},
        {"setExportItem", {grid, Cy_Variant(int32_t(0))}},
        {"delExportItem", {grid}},
        {"clearExportItems", {}},
        {"countExportItems", {}},
        {"exportItems", {}},
        {"addEventHandler", {Str("onprogress")}},
        {"findEventHandlerLookup", {Str("onprogress")}},
        {"clearEventHandler", {}},
    };
    for (Row& row : rows) {
        Cy_Variant result;
        // The code lies above the range of int32_t, so the cast turns it into the negative number
        // that CallMethod answers.
        EXPECT_EQ(Call(row.method, row.args, result), static_cast<int32_t>(0x8500012b)) << row.method;
    }
    // A handler that is no script function is not added.
    EXPECT_EQ(Run("addEventHandler", {Str("onprogress"), Str("f")}).ToInt32(), -1);
    // Removing a handler that was never added is no error and answers 0, whereas adding one that
    // cannot be called answers -1.
    EXPECT_EQ(Run("removeEventHandler", {Str("onprogress"), Str("f")}).ToInt32(), 0);
    EXPECT_EQ(Run("clearEventHandler", {Str("onprogress")}).ToInt32(), 0);
    // destroy() answers no value and keeps the object working.
    Cy_Variant result;
    EXPECT_EQ(Call("destroy", {}, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Run("count").ToInt32(), 0);
}

TEST_F(ExportObjectTest, VariablesAndEventsOfTheObject)
{
    Cy_ExportObjectAsync& object = NewExporter();
    // The last argument decides about deletion: a variable added with 2 stays and DelVariable
    // answers -1, while one added with 0 can be deleted once. A name that is not there answers -5.
    EXPECT_EQ(object.AddVariable(Cy_XString("kept"), Str("v"), 2), 0);
    EXPECT_EQ(object.AddVariable(Cy_XString("free"), Str("w"), 0), 0);
    EXPECT_EQ(object.DelVariable(Cy_XString("kept")), -1);
    EXPECT_EQ(object.DelVariable(Cy_XString("absent")), -5);
    EXPECT_EQ(object.DelVariable(Cy_XString("free")), 0);
    EXPECT_EQ(object.DelVariable(Cy_XString("free")), -5);
    // A name that is no member finds the variable.
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    // Here 1 means found, while GetVariable below answers 0 for success.
    EXPECT_EQ(object.GetObjectByName(Cy_XString("kept"), &holder, info, CY_OBJECT_RELATION(0)), 1);
    EXPECT_EQ(Text(holder), "v");
    Cy_Variant value;
    EXPECT_EQ(object.GetVariable(Cy_XString("kept"), value, 0), 0);
    EXPECT_EQ(Text(value), "v");

    const Cy_Variant first = Get("onprogress");
    ASSERT_NE(first.ToObject(), nullptr);
    // The second read must give the same event object, or a handler added through one read would
    // be missing from the next.
    EXPECT_EQ(Get("onprogress").ToObject(), first.ToObject());
    EXPECT_STREQ(static_cast<Cy_EventObject*>(first.ToObject())->GetName(), "onprogress");
}

// --- exports ------------------------------------------------------------------------

TEST_F(ExportObjectTest, ExportsOfEveryRoad)
{
    // One export per row, with the answer expected from exportData. A row without a check holds
    // nullptr, which the loop tests before calling. The checks read the exporter member, so they
    // must run before the next row replaces it.
    struct Case {
        const char* what;
        int32_t exportType;
        std::vector<std::pair<const char*, std::string>> properties;
        int grids;  // grid items added ("A1")
        int32_t expected;
        std::function<void()> check;
    };
    const std::regex generated("QJ[0-9]+\\.cell");
    const std::vector<Case> cases = {
        {"no items", V::kTypeExcel, {}, 0, 0,
         [this] { EXPECT_FALSE(exporter->Driver()->IsStarted()); }},
        // The HTML file road answers the grid's record count.
        {"HANCEL nosave", V::kTypeHancel, {{"exportfilename", "report.cell"}}, 1, 4,
         [&, this] {
             // Without a save mode the export writes under a generated name and puts that name
             // back into exportfilename, so the property tells where the file is.
             const std::string name = Text(Get("exportfilename"));
             EXPECT_TRUE(std::regex_match(name, generated)) << name;
             EXPECT_TRUE(fs::is_regular_file(Docs() + "/" + name)) << name;
             // Holds only because this row comes before the one that saves report.cell: the rows
             // share one folder and nothing is deleted between them.
             EXPECT_FALSE(fs::exists(Docs() + "/report.cell"));
         }},
        {"HANCEL save keeps the name", V::kTypeHancel,
         {{"exportfilename", "report.cell"}, {"exportsavemode", "save"}}, 1, 4,
         [this] {
             EXPECT_EQ(Text(Get("exportfilename")), "report.cell");
             EXPECT_TRUE(fs::is_regular_file(Docs() + "/report.cell"));
         }},
        {"OPENOFFICE", V::kTypeOpenOffice, {{"exportfilename", "out.xlsx"}}, 1, 0, nullptr},
        {"PDF", V::kTypePdf, {{"exportfilename", "out.xlsx"}}, 1, 0, nullptr},
        {"EXCEL2007", V::kTypeExcel2007, {{"exportfilename", "out.xlsx"}}, 1, 0, nullptr},
        {"EXCEL97", V::kTypeExcel97, {{"exportfilename", "out.xlsx"}}, 1, 0, nullptr},
        {"no file name outside noopen", V::kTypeNull, {{"exportopenmode", "overwrite"}}, 1, 0, nullptr},
    };
    ASSERT_NE(Build({.records = 4}), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row keeps the items and properties of the row before out of this
        // one.
        NewExporter();
        Set("exporttype", Cy_Variant(c.exportType));
        for (const auto& [name, value] : c.properties)
            Set(name, Str(value));
        for (int i = 0; i < c.grids; ++i)
            (void)AddGrid("A1");
        EXPECT_EQ(Run("exportData").ToInt32(), c.expected);
        if (c.check)
            c.check();
    }
}

// The spreadsheet road, read back from the application's model: the
// workbook made or opened, its sheet names, and what was saved.
TEST_F(ExportObjectTest, WorkbookExports)
{
    using plat::sheet::ApplicationState;
    // One workbook export per row. Each row gets its own exporter, but the folder is shared, so
    // the loop deletes the saved file after each one.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> properties;
        std::vector<const char*> ranges;  // one grid item each
        bool fails;                       // a negative answer
        std::function<void(const ApplicationState&)> check;
    };
    auto sheetNames = [](const ApplicationState& model) {
        std::vector<std::string> names;
        // Without an active workbook the list stays empty, and at(0) in the checks then throws
        // instead of reading past the end. Names are copied element by element, which suits the
        // ASCII names used here.
        if (model.active)
            for (const auto& sheet : model.active->Sheets())
                names.emplace_back(sheet->Name().begin(), sheet->Name().end());
        return names;
    };
    const std::string saved = Docs() + "/out.xlsx";
    const std::vector<Case> cases = {
        {"noopen without a file name", {}, {"A1"}, false,
         [&](const ApplicationState& model) {
             // Inside a lambda the assertion leaves only the lambda, so the loop still goes on to
             // the next row.
             ASSERT_EQ(model.workbooks.size(), 1u);
             // The sheet is called "Export" when neither the range nor activepagename gives a
             // name. A name in the first range is used where there is one, as "Data!B3" gives
             // "Data".
             EXPECT_EQ(sheetNames(model).at(0), "Export");
             EXPECT_TRUE(model.active->path.empty());
             EXPECT_FALSE(fs::exists(saved));
             EXPECT_TRUE(model.visible);
         }},
        {"the first range names the sheet", {}, {"Data!B3", "Other!A1"}, false,
         [&](const ApplicationState& model) { EXPECT_EQ(sheetNames(model).at(0), "Data"); }},
        {"activepagename without a named range", {{"activepagename", "Report"}}, {"B2"}, false,
         [&](const ApplicationState& model) { EXPECT_EQ(sheetNames(model).at(0), "Report"); }},
        {"save", {{"exportfilename", saved}, {"exportsavemode", "save"}}, {"A1"}, false,
         [&](const ApplicationState&) { EXPECT_TRUE(fs::is_regular_file(saved)); }},
        // No protected file can be written here: the save fails and
        // nothing unprotected takes its place.
        {"save with a password", {{"exportfilename", saved}, {"exportsavemode", "save"}, {"exportpassword", "pw"}},
         {"A1"}, true, [&](const ApplicationState&) { EXPECT_FALSE(fs::exists(saved)); }},
        {"save onto a folder", {{"exportfilename", Docs() + "/folder.xlsx"}, {"exportsavemode", "save"}}, {"A1"}, true,
         [&](const ApplicationState&) { EXPECT_TRUE(fs::is_directory(Docs() + "/folder.xlsx")); }},
    };
    ASSERT_NE(Build({.records = 4}), nullptr);
    // A folder already bearing the name of the target file makes the save fail whatever rights the
    // test runs with.
    fs::create_directory(Docs() + "/folder.xlsx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewExporter();
        Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
        for (const auto& [name, value] : c.properties)
            Set(name, Str(value));
        for (const char* range : c.ranges)
            (void)AddGrid(range);
        // Each grid item answers its four records; a failing save the
        // driver's negative code.
        const int32_t result = Run("exportData").ToInt32();
        // With the ranges Data!B3 and Other!A1 the answer is 4 * 2 = 8, as the grid is written
        // once for each item.
        if (c.fails)
            EXPECT_LT(result, 0);
        else
            EXPECT_EQ(result, 4 * int32_t(c.ranges.size()));
        // The shared pointer keeps the model alive for the check, which runs while this row's
        // exporter still holds its driver.
        const std::shared_ptr<ApplicationState> model = plat::sheet::LastApplicationState();
        ASSERT_NE(model, nullptr);
        if (c.check)
            c.check(*model);
        // The password row expects no file at the same path that the row before it saved to, so
        // the file has to go. Removing a file that is not there is no error.
        std::error_code ignored;
        fs::remove(saved, ignored);
    }
}

// A start cell that is no cell of a worksheet (unreadable, past the last
// row or column, a sheet name without its "!") fails the export on either
// road before anything is opened: no file, no workbook.
TEST_F(ExportObjectTest, RangesThatNameNoCellWriteNothing)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    // A worksheet ends at row 1048576 and column XFD, so A1048577 and XFE1 are each exactly one
    // past the edge.
    for (const char* range : {"Report!A0B", "Report!ZZZZ99999999", "Report!A1048577", "Report!XFE1", "Sheet1"}) {
        SCOPED_TRACE(range);
        NewExporter();
        Set("exporttype", Cy_Variant(int32_t(V::kTypeHancel)));
        Set("exportfilename", Str("report.cell"));
        Set("exportsavemode", Str("save"));
        // The item is accepted with the index 0: the range is judged when the export runs, not
        // when the item is added.
        ASSERT_EQ(AddGrid(range), 0);
        // The answer is 0, not a negative code as for a failed save.
        EXPECT_EQ(Run("exportData").ToInt32(), 0);
        EXPECT_FALSE(fs::exists(Docs() + "/report.cell"));

        NewExporter();
        Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
        ASSERT_EQ(AddGrid(range), 0);
        EXPECT_EQ(Run("exportData").ToInt32(), 0);
        // The driver object exists but has not been started, which shows that the range was
        // checked before the application was needed.
        EXPECT_FALSE(exporter->Driver()->IsStarted());
    }
    // Cells near the last of a worksheet are still cells.
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
    // Row 1048000 leaves 576 rows to the end, enough for the four records.
    ASSERT_EQ(AddGrid("Report!XFA1048000"), 0);
    EXPECT_EQ(Run("exportData").ToInt32(), 4);
}

// "existopen" keeps a file the application cannot read; "noactive"
// closes the workbook and frees the driver, and the next export makes a
// new one.
TEST_F(ExportObjectTest, UnreadableFilesStayAndClosedDriversComeBack)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    const std::string file = Docs() + "/notes.xlsx";
    // The temporary stream closes with this statement, so the text is on disk before the export
    // looks at the file.
    std::ofstream(file) << "not a workbook";
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
    Set("exportfilename", Str(file));
    Set("exportopenmode", Str("existopen"));
    Set("exportsavemode", Str("save"));
    (void)AddGrid("A1");
    EXPECT_EQ(Run("exportData").ToInt32(), 0);
    std::stringstream kept;
    kept << std::ifstream(file).rdbuf();
    // The save mode is "save", so unchanged text shows that the failed opening also kept the save
    // from running over the file.
    EXPECT_EQ(kept.str(), "not a workbook");

    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
    Set("exportactivemode", Str("noactive"));
    (void)AddGrid("A1");
    // Both rounds use the same exporter: the second finds no driver left from the first and must
    // make one, with the item list still in place.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Run("exportData").ToInt32(), 4) << round;
        // The workbook closed with the driver: no application is left.
        EXPECT_EQ(exporter->Driver(), nullptr);
        EXPECT_EQ(plat::sheet::LastApplicationState(), nullptr);
    }
}

// exportItems runs the steps of one list between a full begin and end.
TEST_F(ExportObjectTest, ExportItemsWritesOneList)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeExcel)));
    (void)AddGrid("Data!A1");
    ASSERT_EQ(Run("addExportItem", {Cy_Variant(int32_t(V::kItemDataset)), Object(Rows()), Str("A1")}).ToInt32(), 0);
    // Only the chosen list is written: the four records of the grid count, and the dataset item
    // beside it adds nothing.
    EXPECT_EQ(Run("exportItems", {Cy_Variant(int32_t(V::kItemGrid))}).ToInt32(), 4);
    // The dataset list holds an item, the XML list is empty and 0x400 is no item type, yet the
    // three answer 0 alike. A visible application with an active workbook shows that begin and end
    // ran all the same.
    for (int32_t type : {V::kItemDataset, V::kItemXml, 0x400}) {
        EXPECT_EQ(Run("exportItems", {Cy_Variant(type)}).ToInt32(), 0) << type;
        const std::shared_ptr<plat::sheet::ApplicationState> model = plat::sheet::LastApplicationState();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->active, nullptr);
        EXPECT_TRUE(model->visible);
    }
}

TEST_F(ExportObjectTest, PathsOutsideThePersonalFoldersNeedTheApplication)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    // The test's own documents folder lies under /tmp as well, but it counts as personal through
    // XDG_DOCUMENTS_DIR. The process id keeps runs side by side from sharing this file.
    const std::string outside = "/tmp/lumexport-untrusted-" + std::to_string(::getpid()) + ".xlsx";
    // Without an application the path is refused outright.
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeNull)));
    Set("exportfilename", Str(outside));
    (void)AddGrid("A1");
    EXPECT_EQ(Run("exportData").ToInt32(), 0);
    EXPECT_TRUE(application.asked.empty());

    // The form's application asks the user; a refusal ends the export
    // before "overwrite" deletes the file, a leave lets it go on.
    m_global->SetPlatformWndHost(&application);
    for (int answer : {0, 1}) {
        // Written anew in each round, because the round that is allowed deletes it.
        std::ofstream(outside) << "keep";
        application.answer = answer;
        application.asked.clear();
        // The form as parent ties the export object to the application that was just set. Without
        // a parent, as above, nobody can be asked.
        NewExporter(Form());
        Set("exporttype", Cy_Variant(int32_t(V::kTypeNull)));
        Set("exportfilename", Str(outside));
        Set("exportopenmode", Str("overwrite"));
        (void)AddGrid("A1");
        // This export type answers 0 whether the user refuses or not, so only the file tells the
        // two rounds apart.
        EXPECT_EQ(Run("exportData").ToInt32(), 0);
        // Exactly one question, with the full path as it was set.
        EXPECT_EQ(application.asked, (std::vector<std::string>{outside}));
        EXPECT_EQ(fs::exists(outside), answer == 0) << answer;
    }
    // The file lies outside the test's root, so TearDown would not remove it if a check above had
    // failed and left it behind.
    fs::remove(outside);
}

TEST_F(ExportObjectTest, HancelOpensTheFileWithTheRegisteredProgramOnly)
{
    ASSERT_NE(Build({.records = 3}), nullptr);
    // Nothing registered: nothing starts.
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeHancel)));
    Set("exportfilename", Str("it's \"mine\".cell"));
    (void)AddGrid("A1");
    // The export answers its three records although no program could be started: opening the file
    // is no part of the result.
    EXPECT_EQ(Run("exportData").ToInt32(), 3);
    EXPECT_TRUE(NotedArguments(std::chrono::milliseconds(300)).empty());

    // Registered: started with exactly {program, the output path}, the
    // quotes of the name kept inside its one argument.
    const std::string program = RegisterCellProgram();
    NewExporter();
    Set("exporttype", Cy_Variant(int32_t(V::kTypeHancel)));
    Set("exportfilename", Str("it's \"mine\".cell"));
    // Saving keeps the given name. Otherwise the file would get a generated one and the path
    // expected below could not be known.
    Set("exportsavemode", Str("save"));
    (void)AddGrid("A1");
    EXPECT_EQ(Run("exportData").ToInt32(), 3);
    // Thirty seconds is only the limit for a slow machine. The wait ends when the script has noted
    // its arguments.
    EXPECT_EQ(NotedArguments(std::chrono::seconds(30)),
              (std::vector<std::string>{program, Docs() + "/it's \"mine\".cell"}));
    EXPECT_TRUE(fs::is_regular_file(Docs() + "/it's \"mine\".cell"));
}

TEST_F(ExportObjectTest, RegisteredCommandsThatNameNoProgramStartNothing)
{
    ASSERT_NE(Build({.records = 3}), nullptr);
    const std::string program = RegisterCellProgram();
    // Exports run with docs as the working directory, so this path, "../Cell Viewer", does lead to
    // the program. It is turned down for being relative, not because the file is missing.
    const std::string relative = fs::relative(program, Docs()).string();
    // A bare command name with arguments, a relative path, a path that names no file, and a
    // folder. The first would leave the file pwned behind if a shell ran it.
    for (const std::string& command :
         {std::string("sh -c 'touch pwned'"), "\"" + relative + "\" %1", std::string("/bin/sh.EXE %1"), Docs()}) {
        SCOPED_TRACE(command);
        Cy_Registry key;
        // Only the command text is replaced. The link from ".cell" to Test.CellDocument stays, so
        // the lookup still arrives at this key.
        ASSERT_EQ(key.OpenKey(Cy_Registry::ClassesRoot, u"Test.CellDocument\\shell\\open\\command", 0xF003F), 1);
        const std::u16string text(command.begin(), command.end());
        ASSERT_EQ(key.SetValueString(nullptr, text.c_str(), Cy_Registry::kWholeText), 1);
        NewExporter();
        Set("exporttype", Cy_Variant(int32_t(V::kTypeHancel)));
        Set("exportfilename", Str("r.cell"));
        (void)AddGrid("A1");
        // The file is written and its three records are counted even though the command is turned
        // down.
        EXPECT_EQ(Run("exportData").ToInt32(), 3);
        EXPECT_TRUE(NotedArguments(std::chrono::milliseconds(200)).empty());
        // Looks in docs because that is the working directory a started command would inherit.
        EXPECT_FALSE(fs::exists(Docs() + "/pwned"));
    }
}

}  // namespace

// What forms and components rely on from the neighbouring code, checked
// against the real code: the engine's error catalogue and the error slots of
// scripts, the class registry and the building of a form's class object,
// the URL road from a definition's addresses to full URLs, and the state a
// platform global shares with its forms.
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Turns an engine string into a std::string for comparing. GetString may give null, and building a
// std::string from null is undefined, so null reads as "". A null and an empty engine string
// therefore compare as equal here.
std::string S(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// --- the error catalogue ---------------------------------------------------------------------

class FormErrorCatalogue : public ::testing::Test {
protected:
    // Fills the agent from the resource embedded in the engine, so the tests below read the real
    // catalogue. The assertions matter: after a fatal failure here googletest skips the test body,
    // and no lookup runs against an agent that was not initialised.
    void SetUp() override
    {
        const std::span<const uint8_t> bytes = CyFindEngineResource("DEFAULT_ERR", 21000, kCyResourceLanguageNeutral);
        ASSERT_FALSE(bytes.empty());
        Cy_Buffer buffer;
        buffer.Set(bytes.data(), int(bytes.size()));
        ASSERT_EQ(agent.Init(Cy_XString("DEFAULT_ERR"), buffer), 1);
    }
    Cy_ErrorAgent agent;
};

TEST_F(FormErrorCatalogue, HoldsATextForEveryCodeFormsReport)
{
    // The table mixes codes with the top bit set, negative once read as int32_t, and codes without
    // it. 0x80010020 and 0x00010020 differ in that bit alone and must each have a text of their
    // own.
    const uint32_t codes[] = {0x80010007, 0x80010008, 0x80010009, 0x80010010, 0x80010012, 0x80010018,
                              0x80010020, 0x00010020, 0x80010021, 0x80010022, 0x80010028, 0x80010029,
                              0x80010031, 0x00010004, 0x8500012B, 0x05000001, 0x05000002, 0x05000003};
    for (uint32_t code : codes) {
        Cy_XString text;
        int level = 0;
        EXPECT_EQ(agent.GetMsg(int(code), text, level), 1) << std::hex << code;
        EXPECT_FALSE(text.IsEmpty()) << std::hex << code;
        // The expected level follows from the sign of the code: 0x80010020 is negative as int32_t
        // and gives 1, while 0x00010020 is positive and gives 2.
        EXPECT_EQ(level, int32_t(code) < 0 ? 1 : 2) << std::hex << code;
    }
}

TEST_F(FormErrorCatalogue, FileAndLineOnlyForFilesThatAreNoEngineSource)
{
    // The one argument fills the parentheses at the head of the text, so the expected string
    // starts with "(Grid)". It is compared in full, so changing the wording of this catalogue
    // entry breaks the test.
    const std::vector<Cy_FmtArg> args{"Grid"};
    const std::string text = "(Grid) 포인터가 NULL 입니다.";
    // The extension decides, not the folder: "..\\PlatformLib\\Cy_FormBase" has none and gets no
    // prefix, while "..\\forms\\main.xfdl" gets one although it is a relative path too. The source
    // extensions are matched whatever their case, as "x.CPP" shows.
    struct Row {
        const char* file;
        bool prefixed;
    } rows[] = {
        {"..\\PlatformLib\\Cy_FormBase", false}, {"Cy_Component.cpp", false}, {"x.CPP", false},
        {"Cy_Form.h", false},                    {"grid.c", false},           {"a.jfdl", true},
        {"..\\forms\\main.xfdl", true},          {"http://h/app/a.jfdl", true},
    };
    for (const Row& row : rows) {
        Cy_XString out;
        int level = 0;
        ASSERT_EQ(agent.GetMsg(Cy_XString(), int(0x80010010u), row.file, 7, args, out, level), 1) << row.file;
        EXPECT_EQ(S(out), row.prefixed ? "[" + std::string(row.file) + "][line:7] " + text : text) << row.file;
    }
    // Script messages always name their file and line.
    Cy_XString out;
    int level = 0;
    ASSERT_EQ(agent.GetScriptMsg(Cy_XString(), int(0x80010010u), "a.jfdl", 3, args, out, level), 1);
    EXPECT_EQ(S(out), "[a.jfdl][line:3] " + text);
}

TEST_F(FormErrorCatalogue, UnknownCodesFailAndLeaveTheTextAlone)
{
    // Both calls share this string, so a write by either of them shows in the single check at the
    // end. Callers can thus put a fallback text in before asking, and keep it when the answer is
    // 0.
    Cy_XString out("kept");
    int level = 0;
    const std::vector<Cy_FmtArg> none;
    EXPECT_EQ(agent.GetMsg(Cy_XString(), int(0x800100FFu), "a.jfdl", 1, none, out, level), 0);
    EXPECT_EQ(agent.GetScriptMsg(Cy_XString(), int(0x800100FFu), "a.jfdl", 1, none, out, level), 0);
    EXPECT_EQ(S(out), "kept");
}

TEST(FormErrorSlots, ReturnErrorInfoAndTheLastManagedError)
{
    // The variant goes in holding 5 and comes out holding an error object. The old content is not
    // lost: it moves into the object's value field. The function also returns the code it was
    // given, so a caller can report the error and return it in one statement.
    Cy_Variant result(int32_t(5));
    EXPECT_EQ(CyReturnErrorInfo(result, int(0x80010028u), "Form", "add", "Button", "btn"), int(0x80010028u));
    Cy_Object* held = result.ToObject();
    // The type code is checked before the cast because static_cast checks nothing itself; with any
    // other object the field reads below would be undefined.
    ASSERT_TRUE(held && held->IsInstanceOf(Cy_ErrorInfo::_TypeCode()));
    auto* info = static_cast<Cy_ErrorInfo*>(held);
    EXPECT_EQ(info->code, int(0x80010028u));
    EXPECT_EQ(info->value.ToInt32(), 5);
    // The four strings after the code are kept in the order given, so index 3 is the last one,
    // "btn".
    ASSERT_EQ(info->arguments.GetCount(), 4);
    EXPECT_EQ(S(info->arguments.GetAt(3).ToString()), "btn");

    CySetLastManagedError(int32_t(0x80010031u), Cy_Variant(Cy_XString("canvas")));
    EXPECT_EQ(CyLastManagedError(), int32_t(0x80010031u));
    EXPECT_EQ(S(CyLastManagedErrorValue().ToString()), "canvas");
    // The last managed error lives outside this test's objects, so it is put back to 0 lest a
    // later test in the same process find this code.
    CySetLastManagedError(0, Cy_Variant());
    EXPECT_EQ(CyLastManagedError(), 0);
}

// --- the class registry and a form's class object -----------------------------------------------

class FormClassRegistry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(global->InitClassRegistry(), 0); }
    // googletest calls this even when SetUp or the test body failed fatally, so the global is
    // closed on those roads as well.
    void TearDown() override { global->Close(); }

    // A class registered under name whose clones carry the definition
    // node of their element.
    Cy_ClassObject* Register(const char* name)
    {
        // The local smart pointer lets go on return, so the raw pointer handed back relies on the
        // registry holding the class object. Use it only while the global's registry still has the
        // entry.
        Cy_ObjectPtrT<Cy_ClassObject> classObject(new Cy_ClassObject);
        classObject->SetClassName(name);
        classObject->SetOwningManager(&global->GetClassObjectManager());
        EXPECT_EQ(global->GetClassObjectManager().AddClassObject(name, classObject.Get()), 1);
        return classObject.Get();
    }

    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
};

TEST_F(FormClassRegistry, RequestReadsScriptNamesAsTheRegisteredOnes)
{
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    // Event infos are registered under their script names.
    Cy_ClassObjectBase* errorInfo = classes.Find("ErrorEventInfo");
    ASSERT_NE(errorInfo, nullptr);
    // Pointer equality is meant: Request has to hand out the registered object itself, not a copy
    // made for the caller.
    EXPECT_EQ(classes.Request("ErrorEventInfo", "", 1), errorInfo);
    // The key comes out the same with and without the "lumetra." prefix, and NormalDataset is
    // mapped to the name Dataset. The prefix alone makes no class known, as the null for
    // NoSuchClass shows.
    EXPECT_EQ(Cy_ClassObjectManager::BuiltinClassKey("lumetra.NormalDataset"), Cy_XString("Dataset"));
    EXPECT_EQ(Cy_ClassObjectManager::BuiltinClassKey("NormalDataset"), Cy_XString("Dataset"));
    EXPECT_EQ(classes.Request("lumetra.NoSuchClass", "", 1), nullptr);
    classes.ReleaseItem("ErrorEventInfo");
}

// Each oddity has its check below: the spaces around Base, a named layout standing before the
// unnamed one, the class Nope that is never registered, and a Div with a layout of its own.
constexpr char kDefinition[] =
    "<FDL version=\"1.0\">"
    "<Form id=\"main\" inheritanceid=\" Base \">"
    "<Script type=\"xscript5.0\">var a = 1;</Script>"
    "<Layouts><Layout name=\"wide\"><Button id=\"wide\"/></Layout>"
    "<Layout><Static id=\"s\" text=\"a\\nb\"/><Nope id=\"x\"/>"
    "<Div id=\"d\"><Layout><Button id=\"inner\"/></Layout></Div></Layout></Layouts>"
    "</Form></FDL>";

TEST_F(FormClassRegistry, LoadFormClassObjectReadsTheDefaultLayoutIntoMemberClasses)
{
    // The registrations come before the load because the layout's elements are matched to
    // registered classes by name; one left out here would be skipped like Nope, and the member
    // counts would drop.
    Register("Button");
    Register("Static");
    Register("Div");
    Cy_ClassObject* base = Register("Base");
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_TRUE(doc->LoadXML(kDefinition, int(std::strlen(kDefinition))));

    Cy_ObjectPtrT<Cy_ClassObject> form(new Cy_ClassObject);
    form->SetOwningManager(&global->GetClassObjectManager());
    ASSERT_EQ(form->LoadFormClassObject(doc.Get(), Cy_XString("http://h/app/a.jfdl"), 0, global.Get()), 0);
    EXPECT_EQ(form->GetVersion(), Cy_XString("1.0"));
    EXPECT_EQ(form->GetUrl(), Cy_XString("http://h/app/a.jfdl"));
    EXPECT_EQ(form->GetDefinitionDocument(), doc.Get());
    // The attribute reads " Base " with its spaces, yet it has to lead to the class registered as
    // "Base".
    EXPECT_EQ(form->GetBaseClassObject(), base);
    ASSERT_NE(form->GetScriptNode(), nullptr);

    // The unnamed layout is the default one; an unknown class is skipped.
    ASSERT_EQ(form->GetMemberClassCount(), 2);
    EXPECT_STREQ(Cy_XmlNode(form->GetMemberClass(0)->GetDefinitionNode()).GetAttrStr("id"), "s");
    Cy_ClassObject* div = form->GetMemberClass(1);
    EXPECT_STREQ(div->GetClassName(), "Div");
    ASSERT_EQ(div->GetMemberClassCount(), 1);
    EXPECT_STREQ(Cy_XmlNode(div->GetMemberClass(0)->GetDefinitionNode()).GetAttrStr("id"), "inner");

    // Failures: no document, no global, a closing global.
    EXPECT_EQ(form->LoadFormClassObject(nullptr, Cy_XString(), 0, global.Get()), -1);
    EXPECT_EQ(form->LoadFormClassObject(doc.Get(), Cy_XString(), 0, nullptr), -1);
    form->ClearData();
    EXPECT_EQ(form->GetMemberClassCount(), 0);
}

// A plain object that records the class object that built it.
class BuiltThing : public Cy_Object {
public:
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override { builtBy = classObject; }
    // A plain pointer that holds no reference; it may be read only while the class object is
    // alive.
    const Cy_ClassObjectBase* builtBy = nullptr;
};

// A class whose instances are BuiltThings, counted as they are made.
class ThingClass : public Cy_ClassObject {
public:
    // The method is const, yet it can count because the counter is static. The new object is
    // returned as a raw pointer, for the caller to take over.
    Cy_Object* CreateInstanceObject() const override
    {
        ++made;
        return new BuiltThing;
    }
    // Members of a form are clones of the registered class. Without this override a clone would
    // not be a ThingClass, its instances would not be BuiltThings, and the counter would stay at
    // 0.
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new ThingClass;
        clone->FromObject(this);
        return clone;
    }
    // Shared by the registered class and its clones, since the instances are made by the clones; a
    // counter per object would split the total.
    static inline int made = 0;
};

TEST_F(FormClassRegistry, CreateComponentInstanceBuildsTheInstanceAndOneChildPerMember)
{
    Cy_ObjectPtrT<ThingClass> thingClass(new ThingClass);
    thingClass->SetClassName("Thing");
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("Thing", thingClass.Get()), 1);
    Register("Form");
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    constexpr char kForm[] = "<FDL><Form><Layout><Thing id=\"a\"/><Thing id=\"b\"/></Layout></Form></FDL>";
    ASSERT_TRUE(doc->LoadXML(kForm, int(sizeof kForm - 1)));
    Cy_ObjectPtrT<Cy_ClassObject> form(new Cy_ClassObject);
    ASSERT_EQ(form->LoadFormClassObject(doc.Get(), Cy_XString("http://h/a.jfdl"), 0, global.Get()), 0);
    ASSERT_EQ(form->GetMemberClassCount(), 2);

    // The counter is static and outlives a test run, so it is reset right before the call whose
    // instances are counted.
    ThingClass::made = 0;
    Cy_ObjectPtrT<BuiltThing> instance(new BuiltThing);
    EXPECT_EQ(form->CreateComponentInstance(instance.Get(), nullptr, instance.Get(), instance.Get()), 0);
    EXPECT_EQ(instance->builtBy, form.Get());
    // One instance for each of the members "a" and "b". The outer instance was made by the test
    // and passed in, so it does not count as a third.
    EXPECT_EQ(ThingClass::made, 2);
    EXPECT_EQ(form->CreateComponentInstance(nullptr, nullptr, nullptr, nullptr), -1);
}

// --- URLs ---------------------------------------------------------------------------------

class FormAddresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        context->SetName(kTypeDefinition);
        ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
        constexpr char kServices[] =
            "<Services>"
            "<Service prefixid=\"Base\" type=\"form\" url=\"http://SERVER/app/Base\"/>"
            "<Service prefixid=\"Data\" type=\"JSP\" url=\"http://SERVER/svc.jsp?file=\"/>"
            "<Service prefixid=\"Local\" type=\"form\" url=\"forms\"/>"
            "</Services>";
        ASSERT_TRUE(doc->LoadXML(kServices, int(sizeof kServices - 1)));
        ASSERT_EQ(context->LoadServices(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
        global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
    }
    void TearDown() override
    {
        // The list belongs to the application, not to the fixture, so the entry must go or the
        // next test would meet it under the same key.
        CyGetApp()->GetContextList().Remove(kTypeDefinition);
        global->Close();
    }

    static constexpr const char* kTypeDefinition = "http://SERVER/app/td.xml";
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
    Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
};

TEST_F(FormAddresses, TransUrlIntoFullUrlResolvesEveryKindOfAddress)
{
    // A service url gets a slash before the file for "Base", but none for "Data", whose url ends
    // in "file=". A plain relative address replaces the last part of the base: frmMain.jfdl gives
    // way to images/a.png. Answer 0 does not imply an error: "images/a.png" without a base and
    // "::x.jfdl" return 0 and report nothing.
    struct Row {
        const char* address;
        const char* base;
        const char* want;
        const char* service;
        int answer;
        uint32_t error;
    } rows[] = {
        {"Base::frmMain.jfdl", "", "http://SERVER/app/Base/frmMain.jfdl", "Base", 1, 0},
        {"Data::list.xml", "", "http://SERVER/svc.jsp?file=list.xml", "Data", 1, 0},
        {"Local::a.jfdl", "", "http://SERVER/app/forms/a.jfdl", "Local", 1, 0},
        {"images/a.png", "http://SERVER/app/Base/frmMain.jfdl", "http://SERVER/app/Base/images/a.png", "", 1, 0},
        {"images/a.png", "", "images/a.png", "", 0, 0},
        {"Base::", "", "Base::", "", 0, 0x80010016},
        {"Nope::x.jfdl", "", "Nope::x.jfdl", "", 0, 0x8001003A},
        {"::x.jfdl", "http://SERVER/app/a.jfdl", "http://SERVER/app/::x.jfdl", "", 0, 0},
        {"http://other/x/../y.xml", "", "http://other/y.xml", "", 1, 0},
    };
    for (const Row& row : rows) {
        // The recording global gathers errors over calls, so the list is emptied for each row;
        // otherwise the size check of 1 would count those of earlier rows.
        global->errors.clear();
        Cy_XString result;
        // The pointer starts out non-null and points at no service, so a call that fails to set it
        // cannot pass for one that found none. It must have been overwritten before GetName is
        // called on it below.
        Cy_Service* service = reinterpret_cast<Cy_Service*>(&result);
        EXPECT_EQ(global->TransUrlIntoFullUrl(Cy_XString(row.base), Cy_XString(row.address), result, service),
                  row.answer)
            << row.address;
        EXPECT_EQ(S(result), row.want) << row.address;
        EXPECT_EQ(service ? std::string(service->GetName()) : std::string(), row.service) << row.address;
        if (row.error) {
            ASSERT_EQ(global->errors.size(), 1u) << row.address;
            EXPECT_EQ(global->errors[0].code, row.error) << row.address;
        } else {
            EXPECT_TRUE(global->errors.empty()) << row.address;
        }
    }
}

// A global with trusted folders, as the cache database would give them.
class TrustingGlobal : public Cy_PlatformGlobal {
public:
    std::vector<Cy_XString> trusted;

protected:
    std::vector<Cy_XString> GetSBTrustPathList() const override { return trusted; }
};

TEST(FormTrust, TrustedFoldersAndDefinitionsFromOutside)
{
    Cy_ObjectPtrT<TrustingGlobal> global(new TrustingGlobal);
    global->trusted = {Cy_XString("C:\\data")};
    // The match is by whole folder names: "C:\\database" begins with "C:\\data" but lies outside
    // it. Parent steps are resolved first, so "C:\\data\\..\\etc\\x" counts as C:\etc\x. Both
    // kinds of slash are equal, while the case of letters counts.
    struct Row {
        const char* path;
        int trusted;
    } rows[] = {{"C:\\data", 1}, {"C:\\data\\sub\\file.txt", 1}, {"C:\\DATA\\sub\\file.txt", 0}, {"C:/data/x", 1},
                {"C:\\database", 0}, {"C:\\data\\..\\etc\\x", 0}, {"", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(global->IsTrustPath(Cy_XString(row.path)), row.trusted) << row.path;

    // Definitions named by a server: remote addresses load; local files
    // only beside the application definition or in a trusted folder.
    global->SetADLUrl(Cy_XString("file:///home/u/app/start.xadl"));
    struct Load {
        const char* url;
        int allowed;
    } loads[] = {{"http://SERVER/app/td.xml", 1},          {"file:///home/u/app/td.xml", 1},
                 {"file:///home/u/app/sub/../td.xml", 1},  {"file:///home/u/other/td.xml", 0},
                 {"file:///home/u/app/../../../etc/x", 0}, {"file://C:/data/td.xml", 1},
                 {"", 0}};
    for (const Load& load : loads)
        EXPECT_EQ(global->CanLoadDefinitionUrl(Cy_XString(load.url)), load.allowed) << load.url;
    // The builder applies the same rule itself: an address refused above gives -1 here, and so
    // does an empty one.
    EXPECT_EQ(global->BuildTypeDefinitionContext(Cy_XString("file:///home/u/other/td.xml"), nullptr), -1);
    EXPECT_EQ(global->BuildTypeDefinitionContext(Cy_XString(), nullptr), -1);
}

// --- state the global shares with forms ------------------------------------------------------

TEST(FormGlobalState, MarksLookupsAndMessageCodes)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    EXPECT_EQ(global->tabKeyDownHandled + global->escapeKeyDownHandled + global->enterKeyDownHandled, 0);
    EXPECT_EQ(global->GetMessageDialogFlag(), 0);
    global->SetMessageDialogFlag(1);
    EXPECT_EQ(global->GetMessageDialogFlag(), 1);
    EXPECT_FALSE(global->IsClosing());
    EXPECT_EQ(global->IsExistTestCallback(), 0);
    // With no callback set the call answers -1, so a caller can tell that nothing ran.
    EXPECT_EQ(global->CallTestCallback(nullptr), -1);
    // Without a global-variable context there is nothing to find.
    EXPECT_EQ(global->GetDatasetObject(Cy_XString("ds")), nullptr);
    EXPECT_EQ(global->GetInvisibleObject(Cy_XString("obj")), nullptr);

    // The numbers are written out so that reordering or inserting message constants, which could
    // shift their values unnoticed, fails here.
    const uint32_t codes[][2] = {{CY_PWM_GOURL, 2848},        {CY_PWM_USERATTACHMAIN, 2850},
                                 {CY_PWM_DELETEFRAME, 2857},  {CY_PWM_CLOSEFORM, 2864},
                                 {CY_PWM_RELEASEFORM, 3082},  {CY_PWM_USERATTACHSUB, 3083}};
    for (const auto& code : codes)
        EXPECT_EQ(code[0], code[1]);
}

}  // namespace

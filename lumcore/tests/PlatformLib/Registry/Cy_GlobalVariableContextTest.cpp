// The global variable context: loading a document (variables set before
// the load win, cookie variables, datasets, images, objects of registered
// classes and the load's failures), the look-ups and their result codes,
// the variable operations and their wrappers in "all", the cookie exchange,
// and the variable lists shared between threads.
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_GlobalVariableContext";

// While set, each probe's creation asks from another thread whether this
// context's lock is free (1) or held (0), as a transfer thread would.
Cy_GlobalVariableContext* g_lockWatched = nullptr;
std::atomic<int> g_lockFreeDuringCreate{-1};

// A non-visual object the documents name by class; fail="1" makes its
// creation fail.
class ProbeObject : public Cy_Object {
public:
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int) override
    {
        if (g_lockWatched) {
            std::thread([] {
                const bool free = g_lockWatched->GetLock().TryEnter();
                if (free)
                    g_lockWatched->GetLock().Leave();
                g_lockFreeDuringCreate = free ? 1 : 0;
            }).join();
        }
        parent_ = parent;
        m_name = node ? node->GetAttrStr("id") : nullptr;
        return node && Cy_XString(node->GetAttrStr("fail")) == "1" ? -1 : 0;
    }
    int32_t OnCreated() override
    {
        ++created;
        return 0;
    }
    Cy_Object* parent_ = nullptr;
    int created = 0;

private:
    Cy_XString m_name;
};

// A dataset that reads its columns and rows when it is created, as the
// application's Dataset class does.
class ReadingDataset : public Cy_NormalDataset {
public:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override
    {
        if (Cy_NormalDataset::OnCreate(parent, node, args, argc) != 0)
            return -1;
        return node ? LoadDOM(node, 0) < 0 : 0;
    }
};

// Class objects the tests register: a probe class, the dataset class (a
// bare one, or one that reads its contents when it is created), and a class
// that makes no instance.
enum class Makes { Probe, Dataset, ReadingDataset, Nothing };

class TestClass : public Cy_ClassObjectBase {
public:
    TestClass(const char* name, Makes makes) : Cy_ClassObjectBase(name), m_makes(makes) {}
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
    Cy_Object* CreateInstanceObject() const override
    {
        switch (m_makes) {
        case Makes::Probe:
            return new ProbeObject();
        case Makes::Dataset:
            return new Cy_NormalDataset();
        case Makes::ReadingDataset:
            return new ReadingDataset();
        default:
            return nullptr;
        }
    }

private:
    Makes m_makes;
};

class GlobalVariablesGlobal : public RecordingGlobal {
public:
    void FireLoadingGlobalVariables(const Cy_XString& url) override { fired.push_back(url.GetString()); }
    std::vector<std::string> fired;
};

std::string Text(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    return text.GetString() ? text.GetString() : "";
}

class GlobalVariableContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        global->SetBaseUrl(Cy_XString(folder.Path().c_str()));
        global->GetClassObjectManager().SetOwner(global.Get());
        for (auto [name, makes] : {std::pair{"Probe", Makes::Probe}, std::pair{"Dataset", Makes::Dataset},
                                   std::pair{"Hollow", Makes::Nothing}})
            ASSERT_EQ(global->GetClassObjectManager().AddClassObject(name, new TestClass(name, makes)), 1);
        context->SetPlatformGlobal(global.Get());
    }
    void TearDown() override
    {
        context->Destroy();
        global->Close();
    }

    // Each document under a name of its own: a loaded URL stays cached.
    int32_t Load(const std::string& document, const std::string& name = "globals.xml")
    {
        folder.Write(name, document);
        return context->LoadContextUrl(name.c_str(), global.Get(), nullptr);
    }
    // "ordinary", "cookie" or "none": where the name lives.
    std::string ListOf(const char* name)
    {
        if (context->GetGlobalVariable().Lookup(name))
            return "ordinary";
        return context->GetCookieVariable().Lookup(name) ? "cookie" : "none";
    }
    std::string ValueOf(const char* name)
    {
        const Cy_Variable* variable = context->FindVariable(name);
        return variable ? Text(variable->value) : "(none)";
    }
    Cy_VariantObject* WrapperOf(const char* name)
    {
        Cy_Object* entry = global->FindAllList(name);
        return entry && entry->IsInstanceOf(Cy_VariantObject::_TypeCode()) ? static_cast<Cy_VariantObject*>(entry)
                                                                            : nullptr;
    }

    TempFolder folder{"lumcore-globalvars"};
    Cy_ObjectPtrT<GlobalVariablesGlobal> global = new GlobalVariablesGlobal();
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
};

const char* const kDocument = R"(<GlobalVariables>
  <Variable id="gv_user" initval="from-document"/>
  <Variable id="gv_token" initval="doc-token" usecookie="true"/>
  <Variable id="gv_session" initval="s1" usecookie="TRUE" comment="ignored"/>
  <Variable/>
  <Dataset id="ds_codes">
    <ColumnInfo><Column id="code" type="STRING" size="10"/></ColumnInfo>
    <Rows><Row><Col id="code">A1</Col></Row><Row><Col id="code">B2</Col></Row></Rows>
  </Dataset>
  <Images>
    <Image id="img_logo" url="theme::logo.png"/><Image id="img_logo" url="second.png"/>
    <Image url="nameless.png"/><Image id="img_after" url="after.png"/>
  </Images>
  <Probe id="obj_probe"/>
</GlobalVariables>)";

}  // namespace

TEST_F(GlobalVariableContextTest, LoadsTheDocumentAndVariablesSetBeforehandKeepTheirValues)
{
    // As from the command line: one the document declares as ordinary, one
    // it declares as a cookie variable, one it does not declare.
    context->AddVariable("gv_user", Cy_XString("from-command-line"), 0);
    context->AddVariable("gv_token", Cy_XString("cmd-token"), 0);
    context->AddVariable("gv_extra", Cy_XString("extra"), 1);

    ASSERT_EQ(Load(kDocument), 0);
    EXPECT_TRUE(global->errors.empty());
    EXPECT_STREQ(context->GetName(), "globals.xml");
    EXPECT_EQ(global->fired, std::vector<std::string>{"globals.xml"});

    EXPECT_EQ(ValueOf("gv_user"), "from-command-line");
    EXPECT_EQ(ListOf("gv_user"), "ordinary");
    EXPECT_EQ(ValueOf("gv_token"), "cmd-token");
    EXPECT_EQ(ListOf("gv_token"), "cookie");  // the document decides the list
    EXPECT_EQ(ValueOf("gv_session"), "s1");
    EXPECT_EQ(ListOf("gv_session"), "cookie");
    EXPECT_EQ(ValueOf("gv_extra"), "extra");
    EXPECT_EQ(ListOf("gv_extra"), "cookie");
    EXPECT_EQ(context->GetGlobalVariable()->GetCount(), 1);  // the element without attributes added nothing

    // The cookie variables are what a request carries.
    Cy_VariableArray outgoing;
    EXPECT_EQ(context->CopyFromSharedVariableList(outgoing), 3);
    EXPECT_EQ(Text(outgoing.GetValue("gv_session")), "s1");
    EXPECT_EQ(Text(outgoing.GetValue("gv_token")), "cmd-token");
    EXPECT_EQ(outgoing.Lookup("gv_user"), nullptr);

    Cy_Dataset* dataset = context->FindDatasetObject("ds_codes");
    ASSERT_NE(dataset, nullptr);
    ASSERT_EQ(dataset->GetRowCount(), 2);
    Cy_Variant cell;
    dataset->GetColumn(1, 0, cell, 0);
    EXPECT_EQ(Text(cell), "B2");
    EXPECT_EQ(global->FindAllList("ds_codes"), dataset);

    Cy_Image* image = context->GetImageUrlItem("img_logo");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::string(image->GetUrl().GetString()), "second.png");  // a later image of a name replaces it
    EXPECT_EQ(global->FindAllList("img_logo"), nullptr);
    EXPECT_EQ(context->GetImageUrlItem("img_after"), nullptr);  // the image without a name ended the list

    auto* probe = static_cast<ProbeObject*>(context->FindInvisibleObject("obj_probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->parent_, global->GetApplicationObject());
    EXPECT_EQ(probe->created, 1);
    EXPECT_EQ(global->FindAllList("obj_probe"), probe);

    // The wrapper made before the load still reaches the value, in its new
    // list.
    Cy_VariantObject* token = WrapperOf("gv_token");
    ASSERT_NE(token, nullptr);
    EXPECT_STREQ(token->GetTypeName(), "Variant");
    EXPECT_EQ(token->IsShared(), 1);
    Cy_Variant value;
    ASSERT_EQ(token->GetProperty("value", value), 0);
    EXPECT_EQ(Text(value), "cmd-token");
    ASSERT_EQ(token->SetProperty("value", Cy_Variant(Cy_XString("written"))), 0);
    EXPECT_EQ(ValueOf("gv_token"), "written");
}

// Whether the Dataset class reads its rows on creation or leaves them to
// the load, each row of the document is there once.
TEST_F(GlobalVariableContextTest, AGlobalDatasetHoldsEachOfItsRowsOnce)
{
    for (const bool reads : {false, true}) {
        TearDown();
        global = new GlobalVariablesGlobal();
        context = new Cy_GlobalVariableContext();
        global->SetBaseUrl(Cy_XString(folder.Path().c_str()));
        global->GetClassObjectManager().SetOwner(global.Get());
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject(
                      "Dataset", new TestClass("Dataset", reads ? Makes::ReadingDataset : Makes::Dataset)),
                  1);
        context->SetPlatformGlobal(global.Get());
        ASSERT_EQ(Load(R"(<GlobalVariables><Dataset id="gds">
            <ColumnInfo><Column id="code" type="STRING" size="2"/></ColumnInfo>
            <Rows><Row><Col id="code">A</Col></Row><Row><Col id="code">B</Col></Row><Row><Col id="code">C</Col></Row></Rows>
          </Dataset></GlobalVariables>)",
                       reads ? "reading.xml" : "bare.xml"),
                  0);
        Cy_Dataset* dataset = context->FindDatasetObject("gds");
        ASSERT_NE(dataset, nullptr) << reads;
        EXPECT_EQ(dataset->GetRowCount(), 3) << reads;
        EXPECT_EQ(dataset->GetRawColCount(), 1) << reads;
    }
}

// The root decides whether anything loads; the first failing child stops
// the walk, while what came before it and the variables set beforehand stay.
TEST_F(GlobalVariableContextTest, LoadResultsAndWhatAFailedLoadLeaves)
{
    struct Case {
        const char* document;
        int32_t result;
        bool fired;
        uint32_t code;  // 0: nothing reported
        int line;
        const char* argument;
        const char* before;  // a variable declared before the failing child
        const char* after;   // one declared after it
    } const cases[] = {
        {"<GlobalVariables/>", 0, true, 0, 0, "", nullptr, nullptr},
        {"<globalvariables><Variable id='a' initval='1'/></globalvariables>", 0, true, 0, 0, "", "a", nullptr},
        {"<TypeDefinition><Variable id='a'/></TypeDefinition>", -1, false, 0, 0, "", nullptr, "a"},
        {"<GlobalVariables><Variable id='a' initval='1'/><Variables id='x'/><Variable id='b'/></GlobalVariables>", -1,
         false, CY_ERR_CLASS_NOT_FOUND, 926, "Variables", "a", "b"},
        {"<GlobalVariables><Variable id='a' initval='1'/><Hollow id='h'/><Variable id='b'/></GlobalVariables>", -1,
         false, CY_ERR_OBJECT_CREATE_FAILED, 933, "Hollow", "a", "b"},
        {"<GlobalVariables><Variable id='a' initval='1'/><Probe id='p' fail='1'/><Variable id='b'/></GlobalVariables>",
         -1, false, 0, 0, "", "a", "b"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const std::string name = "globals" + std::to_string(++number) + ".xml";
        global->errors.clear();
        global->fired.clear();
        context = new Cy_GlobalVariableContext();
        context->SetPlatformGlobal(global.Get());
        context->AddVariable("cmd", Cy_XString("kept"), 0);

        EXPECT_EQ(Load(c.document, name), c.result);
        EXPECT_EQ(global->fired.size(), c.fired ? 1u : 0u);
        if (c.code) {
            ASSERT_EQ(global->errors.size(), 1u);
            EXPECT_EQ(global->errors[0].code, c.code);
            EXPECT_EQ(global->errors[0].unit, kUnit);
            EXPECT_EQ(global->errors[0].line, c.line);
            EXPECT_EQ(global->errors[0].text, c.argument);
        } else {
            EXPECT_TRUE(global->errors.empty());
        }
        EXPECT_EQ(ValueOf("cmd"), "kept");
        if (c.before) {
            EXPECT_EQ(ValueOf(c.before), "1");
        }
        if (c.after) {
            EXPECT_EQ(ValueOf(c.after), "(none)");
        }
        EXPECT_EQ(context->FindInvisibleObject("p"), nullptr);  // a failed creation is not kept
        context->Destroy();
    }
    EXPECT_EQ(context->LoadContextUrl("missing.xml", global.Get(), nullptr), -1);
}

TEST_F(GlobalVariableContextTest, LookupResultCodes)
{
    context->AddVariable("v", Cy_XString("plain"), 0);
    context->AddVariable("c", Cy_XString("shared"), 1);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset();
    Cy_ObjectPtrT<Cy_Image> image = new Cy_Image();
    Cy_ObjectPtrT<ProbeObject> probe = new ProbeObject();
    Cy_Variant value;
    for (auto [name, object] : {std::pair<const char*, Cy_Object*>{"ds", dataset.Get()},
                                {"img", image.Get()}, {"obj", probe.Get()}}) {
        value.SetObjectValue(object, 0);
        ASSERT_EQ(context->AddVariable(Cy_XString(name), value, 0), 0);
    }
    EXPECT_EQ(context->FindDatasetObject("ds"), dataset.Get());
    EXPECT_EQ(context->GetImageUrlItem("img"), image.Get());
    EXPECT_EQ(context->FindInvisibleObject("obj"), probe.Get());
    EXPECT_EQ(global->FindAllList("img"), image.Get());

    struct Case {
        const char* name;
        int32_t getVariable;
        int getObjectByName;
        Cy_Object* object;  // null: a variable
    } const cases[] = {
        {"v", 0, 1, nullptr},        {"c", 0, 257, nullptr},        {"ds", 0, 3, dataset.Get()},
        {"img", 3, 3, image.Get()},  {"obj", 0, 3, probe.Get()},    {"none", -5, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cy_Variant got;
        EXPECT_EQ(context->GetVariable(c.name, got, 0), c.getVariable);
        if (c.object) {
            EXPECT_EQ(got.ToObject(), c.object);
        }
        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo info{};
        EXPECT_EQ(context->GetObjectByName(c.name, &holder, info, 0), c.getObjectByName);
        if (c.object) {
            EXPECT_EQ(holder.ToObject(), c.object);
        }
        EXPECT_EQ(context->GetObjectByName(c.name, nullptr, info, 0), -1);
    }

    // An ordinary variable's holder refers to the stored value: writing
    // through it writes the variable.
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    ASSERT_EQ(context->GetObjectByName("v", &holder, info, 0), 1);
    ASSERT_EQ(holder.GetTag(), CY_VT_BYREF);
    holder.Set(Cy_XString("through-reference"));
    EXPECT_EQ(ValueOf("v"), "through-reference");
    Cy_Variant byReference;
    ASSERT_EQ(context->GetVariable("v", byReference, 1), 0);
    EXPECT_EQ(byReference.GetReferenceRaw(), &context->FindVariable("v")->value);

    // A cookie variable, which transfer threads refresh, is never handed
    // out by reference: its holder is its name, and a by-reference read is
    // a copy.
    ASSERT_EQ(context->GetObjectByName("c", &holder, info, 0), 257);
    EXPECT_NE(holder.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(Text(holder), "c");
    ASSERT_EQ(context->GetVariable("c", byReference, 1), 0);
    EXPECT_NE(byReference.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(context->SetVariable("c", Cy_Variant(Cy_XString("by-name"))), 0);
    Cy_Variant copy;
    EXPECT_EQ(context->CopyVariableValue("c", copy), 0);
    EXPECT_EQ(Text(copy), "by-name");
    EXPECT_EQ(context->CopyVariableValue("none", copy), -5);
}

// What script reaches of a cookie variable stays right while a transfer
// thread refreshes it from every response (a reference used outside the
// lock is a data race and, for a text, a read of freed storage).
TEST_F(GlobalVariableContextTest, CookieVariablesAreReadByScriptWhileATransferRefreshesThem)
{
    context->AddVariable("c", Cy_XString("0"), 1);
    constexpr int kLast = 2000;
    std::thread transfer([&] {
        for (int i = 1; i <= kLast; ++i) {
            Cy_VariableArray received;
            (void)received.Set("c", Cy_Variant(Cy_XString(("value-" + std::to_string(i)).c_str())));
            context->CopyToSharedVariableList(received, 1);
        }
    });
    // The script engine's road: the look-up, then the read of what it gave.
    const std::string last = "value-" + std::to_string(kLast);
    std::string seen;
    while (seen != last) {
        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo info{};
        const int kind = context->GetObjectByName("c", &holder, info, 0);
        Cy_Variant value;
        if (kind == 1) {
            value = holder.Deref();
        } else if (kind != 257 || context->GetVariable(holder.ToString(), value, 0) != 0) {
            ADD_FAILURE() << "look-up " << kind;
            break;
        }
        seen = Text(value);
        EXPECT_TRUE(seen == "0" || seen.rfind("value-", 0) == 0) << seen;
    }
    transfer.join();
}

// The objects of a document are made with the lock free: their creation
// may run script or wait for a transfer, and transfer threads wait for the
// lock.
TEST_F(GlobalVariableContextTest, ObjectsOfTheDocumentAreMadeWithTheLockFree)
{
    g_lockWatched = context.Get();
    g_lockFreeDuringCreate = -1;
    const int32_t loaded =
        Load("<GlobalVariables><Variable id='a' initval='1' usecookie='true'/><Probe id='p'/></GlobalVariables>",
             "lock-free.xml");
    g_lockWatched = nullptr;
    ASSERT_EQ(loaded, 0);
    EXPECT_EQ(g_lockFreeDuringCreate.load(), 1);
    EXPECT_EQ(ValueOf("a"), "1");
    EXPECT_NE(context->FindInvisibleObject("p"), nullptr);
}

TEST_F(GlobalVariableContextTest, DelVariableRemovesDatasetThenObjectThenImageThenVariable)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset();
    Cy_ObjectPtrT<Cy_Image> image = new Cy_Image();
    Cy_ObjectPtrT<ProbeObject> probe = new ProbeObject();
    ASSERT_GE(context->GetDatasetList().Add("x", dataset.Get()), 0);
    ASSERT_GE(context->GetInVisibleObjectList().SetAt("x", probe.Get()), 0);
    ASSERT_GE(context->GetImageUrlList().Add("x", image.Get()), 0);
    context->AddVariable("x", Cy_XString("text"), 1);

    auto present = [&] {
        std::string seen;
        seen += context->GetDatasetList().FindDataset("x") ? "D" : "-";
        seen += context->FindInvisibleObject("x") ? "O" : "-";
        seen += context->GetImageUrlItem("x") ? "I" : "-";
        seen += context->FindVariable("x") ? "V" : "-";
        return seen;
    };
    for (const char* expected : {"-OIV", "--IV", "---V", "----"}) {
        EXPECT_EQ(context->DelVariable("x"), 1);
        EXPECT_EQ(present(), expected);
    }
    EXPECT_EQ(context->DelVariable("x"), 0);
    // Removals leave the "all" entry; its wrapper reads nothing now.
    Cy_VariantObject* wrapper = WrapperOf("x");
    ASSERT_NE(wrapper, nullptr);
    Cy_Variant value(Cy_XString("stale"));
    EXPECT_LT(wrapper->GetValue(value), 0);
    EXPECT_TRUE(value.IsEmpty());

    // A dataset kept among the invisible objects is found as a dataset and
    // removed from there.
    Cy_ObjectPtrT<Cy_NormalDataset> hidden = new Cy_NormalDataset();
    ASSERT_GE(context->GetInVisibleObjectList().SetAt("dx", hidden.Get()), 0);
    EXPECT_EQ(context->FindDatasetObject("dx"), hidden.Get());
    EXPECT_EQ(context->DelVariable("dx"), 1);
    EXPECT_EQ(context->FindDatasetObject("dx"), nullptr);
}

TEST_F(GlobalVariableContextTest, AddAndUpdateVariableKeepsOrMovesTheList)
{
    struct Case {
        const char* start;  // "none", "ordinary", "cookie"
        int cookie;
        int update;
        const char* list;
    } const cases[] = {
        {"none", 0, 0, "ordinary"},     {"none", 1, 1, "cookie"},         {"ordinary", 1, 0, "cookie"},
        {"ordinary", 1, 1, "ordinary"}, {"ordinary", 0, 0, "ordinary"},   {"cookie", 0, 0, "ordinary"},
        {"cookie", 0, 1, "cookie"},     {"cookie", 1, 0, "cookie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " cookie " + std::to_string(c.cookie) + " update " +
                     std::to_string(c.update));
        context->DeleteVariable("n");
        global->RemoveAllList("n");
        if (std::string(c.start) != "none")
            context->AddVariable("n", Cy_XString("old"), std::string(c.start) == "cookie");
        EXPECT_EQ(context->AddAndUpdateVariable("n", Cy_XString("new"), c.cookie, c.update), 0);
        EXPECT_EQ(ListOf("n"), c.list);
        EXPECT_EQ(ValueOf("n"), "new");
        ASSERT_NE(WrapperOf("n"), nullptr);
        EXPECT_EQ(WrapperOf("n")->IsShared(), std::string(c.list) == "cookie");
    }
    EXPECT_EQ(context->AddAndUpdateVariable("", Cy_XString("x"), 0, 0), -1);
}

TEST_F(GlobalVariableContextTest, SetAddAndNoUpdateAndTheTextAdd)
{
    // SetVariable with a list choice: -1 in place, 1 when added or moved.
    EXPECT_EQ(context->SetVariable("s", Cy_XString("1"), 0), 1);
    EXPECT_EQ(context->SetVariable("s", Cy_XString("2"), 0), -1);
    EXPECT_EQ(ListOf("s"), "ordinary");
    EXPECT_EQ(context->SetVariable("s", Cy_Variant(Cy_XString("3")), 1), 1);
    EXPECT_EQ(ListOf("s"), "cookie");
    EXPECT_EQ(ValueOf("s"), "3");
    EXPECT_EQ(WrapperOf("s")->IsShared(), 1);
    EXPECT_EQ(context->SetVariable("s", Cy_Variant(int32_t(4)), 1), -1);
    EXPECT_EQ(context->SetVariable("s", Cy_XString("5"), 0), 1);
    EXPECT_EQ(ListOf("s"), "ordinary");
    EXPECT_EQ(context->GetCookieVariable()->GetCount(), 0);

    // The plain SetVariable sets only what exists.
    EXPECT_EQ(context->SetVariable(Cy_XString("s"), Cy_Variant(int32_t(6))), 0);
    EXPECT_EQ(context->SetVariable(Cy_XString("missing"), Cy_Variant(int32_t(6))), -5);
    EXPECT_EQ(context->FindVariable("missing"), nullptr);

    // A reference handed in is stored as its value.
    {
        Cy_Variant target(Cy_XString("referenced"));
        Cy_Variant reference;
        reference.SetReference(&target);
        EXPECT_EQ(context->SetVariable("r", reference, 0), 1);
    }
    EXPECT_EQ(context->FindVariable("r")->value.GetTag(), CY_VT_STRING);
    EXPECT_EQ(ValueOf("r"), "referenced");

    EXPECT_EQ(context->AddAndNoUpdateVariable("s", Cy_Variant(int32_t(7)), 1), -1);
    EXPECT_EQ(ValueOf("s"), "6");
    EXPECT_EQ(context->AddAndNoUpdateVariable("fresh", Cy_Variant(int32_t(7)), 1), 1);
    EXPECT_EQ(ListOf("fresh"), "cookie");
    EXPECT_EQ(WrapperOf("fresh")->IsShared(), 1);

    // A dataset's "all" entry is not a variable's to replace.
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset();
    ASSERT_EQ(global->AddAllList("ds", dataset.Get()), 1);
    EXPECT_EQ(context->SetVariable("ds", Cy_XString("1"), 0), 1);
    EXPECT_EQ(context->AddVariable("ds", Cy_XString("2"), 1), 0);
    EXPECT_EQ(global->FindAllList("ds"), dataset.Get());
    EXPECT_EQ(ValueOf("ds"), "2");

    // The text add replaces the variable and its "all" entry.
    Cy_ObjectPtr before = global->FindAllList("fresh");
    EXPECT_EQ(context->AddVariable("fresh", Cy_XString("again"), 0), 0);
    EXPECT_EQ(ListOf("fresh"), "ordinary");
    EXPECT_NE(global->FindAllList("fresh"), before.Get());
    EXPECT_EQ(WrapperOf("fresh")->IsShared(), 0);
    EXPECT_EQ(context->DeleteVariable("fresh"), 1);
    EXPECT_EQ(context->DeleteVariable("fresh"), 0);
}

TEST_F(GlobalVariableContextTest, CookiesOfAResponseRefreshTheCookieVariables)
{
    context->AddVariable("JSESSIONID", Cy_XString("old"), 1);
    Cy_VariableArray received;
    ASSERT_GE(received.Set("JSESSIONID", Cy_Variant(Cy_XString("new"))), 0);
    ASSERT_GE(received.Set("", Cy_Variant(Cy_XString("unnamed"))), 0);
    ASSERT_GE(received.Set("tracker", Cy_Variant(Cy_XString("t"))), 0);

    EXPECT_EQ(context->CopyToSharedVariableList(received, 1), 1);
    EXPECT_EQ(ValueOf("JSESSIONID"), "new");
    EXPECT_EQ(context->FindVariable("tracker"), nullptr);

    EXPECT_EQ(context->CopyToSharedVariableList(received, 0), 2);
    EXPECT_EQ(ValueOf("tracker"), "t");
    EXPECT_EQ(ListOf("tracker"), "cookie");
    EXPECT_EQ(global->FindAllList("tracker"), nullptr);  // no wrapper

    Cy_VariableArray outgoing;
    ASSERT_GE(outgoing.Set("other", Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(context->CopyFromSharedVariableList(outgoing), 3);
    EXPECT_EQ(Text(outgoing.GetValue("JSESSIONID")), "new");
}

TEST_F(GlobalVariableContextTest, OnDestroyTearsDownObjectsAndDatasetsAndEmptiesTheLists)
{
    ASSERT_EQ(Load(kDocument), 0);
    Cy_ObjectPtrT<Cy_Dataset> dataset = context->FindDatasetObject("ds_codes");
    context->Destroy();
    EXPECT_EQ(dataset->GetCreationState(), 3);
    EXPECT_EQ(context->FindDatasetObject("ds_codes"), nullptr);
    EXPECT_EQ(context->FindInvisibleObject("obj_probe"), nullptr);
    EXPECT_EQ(context->FindVariable("gv_user"), nullptr);
    EXPECT_NE(context->GetImageUrlItem("img_logo"), nullptr);  // images stay until destruction
    // The wrappers in "all" outlive the lists and read nothing.
    Cy_Variant value;
    EXPECT_LT(WrapperOf("gv_user")->GetValue(value), 0);
    // Variables added afterwards start new lists.
    context->AddVariable("later", Cy_XString("x"), 1);
    EXPECT_EQ(ListOf("later"), "cookie");
}

// A transaction thread refreshes cookie variables while the UI thread adds
// and finds variables; each waits for the other's progress, not for time.
TEST(Cy_GlobalVariableContext, VariableListsAreSharedBetweenThreadsUnderTheLock)
{
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    constexpr int kCount = 400;
    std::atomic<int> added{0};
    std::atomic<int> refreshed{0};
    std::latch start(2);

    // A side that fails stores -1 in its counter, so that the other stops
    // waiting for it.
    std::thread transaction([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kCount; ++i) {
            while (added.load() <= i && added.load() >= 0)
                std::this_thread::yield();
            const std::string name = "v" + std::to_string(i);
            Cy_Variant value;
            if (added.load() < 0 || context->CopyVariableValue(name.c_str(), value) != 0 ||
                Text(value) != std::to_string(i)) {
                refreshed.store(-1);
                return;
            }
            Cy_VariableArray received;
            (void)received.Set(("cookie" + std::to_string(i)).c_str(), Cy_Variant(int32_t(i)));
            context->CopyToSharedVariableList(received, 0);
            refreshed.store(i + 1);
        }
    });

    start.arrive_and_wait();
    for (int i = 0; i < kCount; ++i) {
        context->AddVariable(("v" + std::to_string(i)).c_str(), Cy_XString(std::to_string(i).c_str()), i % 2);
        added.store(i + 1);
        if (i == 0)
            continue;
        // The cookie the other thread received for the variable before.
        while (refreshed.load() < i && refreshed.load() >= 0)
            std::this_thread::yield();
        if (refreshed.load() < 0 || !context->FindVariable(("cookie" + std::to_string(i - 1)).c_str())) {
            added.store(-1);
            break;
        }
    }
    transaction.join();
    ASSERT_EQ(refreshed.load(), kCount);
    ASSERT_EQ(added.load(), kCount);
    Cy_VariableArray outgoing;
    EXPECT_EQ(context->CopyFromSharedVariableList(outgoing), kCount / 2 + kCount);
}

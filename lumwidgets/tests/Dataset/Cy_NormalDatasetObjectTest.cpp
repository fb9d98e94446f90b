// The script Dataset object in an application: created from its element's
// contents, loaded from a URL served on 127.0.0.1 on both roads (the
// asynchronous one's events arriving while the test runs the message
// loop), moved into view in steps as a reader delivers rows, its load
// events carried to the UI thread from a reader's thread, bound
// components heard before the script, and its class constants.
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace cy_transaction_road;

// What a handler heard: one text a firing, with the rows shown then.
class Heard : public Cy_Object {
public:
    // The dataset is held as a plain pointer and is read at each firing, so it has to exist
    // whenever the handler can be called.
    explicit Heard(const Cy_NormalDataset* dataset) : m_dataset(dataset) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        // An event of another kind, such as a rowset change, matches none of the casts and is
        // noted as an empty text. The size of `texts` is therefore the number of firings.
        std::string text;
        if (auto* load = dynamic_cast<Cy_DSLoadEventInfo*>(info))
            text = "load " + std::to_string(load->reason) + "|" + std::to_string(load->errorcode) + "|" +
                   Text(load->errormsg);
        else if (auto* position = dynamic_cast<Cy_DSRowPosChangeEventInfo*>(info))
            text = "rowpos " + std::to_string(position->oldrow) + ">" + std::to_string(position->newrow);
        else if (auto* value = dynamic_cast<Cy_DSColChangeEventInfo*>(info))
            text = "value " + std::to_string(value->row) + "," + std::to_string(value->col);
        // The three vectors grow together, so one index gives the text, the row count and the
        // thread of the same firing.
        texts.push_back(text);
        rows.push_back(m_dataset->GetRowCount());
        threads.push_back(std::this_thread::get_id());
        return 0;
    }
    std::vector<std::string> texts;
    std::vector<int> rows;
    std::vector<std::thread::id> threads;

private:
    const Cy_NormalDataset* m_dataset;
};

// The application's error road, as the dataset reports to it.
class ReportingGlobal : public RoadGlobal {
public:
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override
    {
        // The code is printed unsigned because codes with the top bit set would otherwise come out
        // negative. 0x8100000D is noted as 2164260877.
        errors.push_back(std::to_string(uint32_t(code)) + "|" + (unit ? unit : "") + "|" +
                         (source == reported ? "self" : "other"));
        // The base class still gets the report, so noting it does not replace the usual handling.
        RoadGlobal::OnSystemError(fire, code, source, unit, line, args);
    }
    // A test sets this before the creation it watches. While it is null, a report with a source
    // object is noted as "other".
    const Cy_Object* reported = nullptr;
    std::vector<std::string> errors;
};

// A component bound to a dataset, noting its load handler into the form's
// script variable the script's own handler writes too.
class BoundComponent : public Cy_Component {
public:
    // The text is appended to what the variable already holds. As the script's handler appends to
    // the same variable, the finished string shows which of the two ran first.
    int32_t OnLoad(const Cy_Object*, Cy_Object*) override
    {
        Cy_Variant log;
        (void)form->GetVariable(Cy_XString("log"), log, 0);
        const std::string text = Text(log.Deref().ToString()) + "component;";
        (void)form->SetVariable(Cy_XString("log"), Cy_Variant(Cy_XString(text.c_str())));
        return 0;
    }
    // The handler uses this without a check, so it has to be set before the component is bound to
    // a dataset that may fire.
    Cy_FormBase* form = nullptr;
};

class DatasetObject : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        // A failed assertion in the base SetUp leaves only that function, so it has to be checked
        // here. Without a serving peer the rest is left out too, and each test then skips itself.
        if (HasFatalFailure() || !m_serving)
            return;
        global->scope = new Cy_JGlobalObject();
        const Cy_XString definition(peer.Url("/app/start.jadl").c_str());
        global->SetADLUrl(definition);
        // The scope and the definition's address are set before Init. The class registry comes
        // next, because the library's classes are registered into it.
        ASSERT_EQ(global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), definition), 0);
        ASSERT_EQ(global->InitClassRegistry(), 0);
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(m_library), 0);
        // The class must be found by the name that definitions use, as the form test creates its
        // dataset from a <Dataset> element.
        ASSERT_NE(global->GetClassObjectManager().Find("Dataset"), nullptr);
        // This is the answer that the loads of "/ds" below receive: two rows, "alpha" and "beta".
        ASSERT_TRUE(peer.PutAnswer("/ds", OkAnswer(AnswerBody(Format::Xml, {"alpha", "beta"}, {}, "output"))));
    }

    // TearDown also runs after a skipped or broken SetUp, so the form, the application and the
    // library are each checked first. The form goes before the datasets, and the datasets before
    // the application.
    void TearDown() override
    {
        if (form)
            form->Destroy();
        form.Release();
        for (Cy_NormalDatasetObject* dataset : m_made)
            dataset->Release();
        m_made.clear();
        m_heard.clear();
        if (global) {
            global->OnDestroy();
            global->scope.Release();
        }
        RoadPeer::TearDown();
        // The library is let go last, so that its code is still loaded while the steps above
        // release the objects made from its classes.
        if (m_library)
            plat::FreeModule(m_library);
    }

    // A dataset made by its class as a definition makes it, owned by the
    // application, its onload heard.
    Cy_NormalDatasetObject* Make()
    {
        // The cast down holds because the class object asked is the one of Cy_NormalDatasetObject
        // itself.
        auto* dataset = static_cast<Cy_NormalDatasetObject*>(
            Cy_NormalDatasetObject::GetClassObject()->CreateInstanceObject());
        // The fixture keeps a reference of its own until TearDown. Tests can use the plain pointer
        // to their end, even after calling Destroy on the dataset.
        dataset->AddRef();
        m_made.push_back(dataset);
        return dataset;
    }
    Heard& Listen(Cy_NormalDatasetObject& dataset, int slot)
    {
        // The vector holds pointers to the handlers, so the returned reference stays good when
        // later calls make the vector grow.
        m_heard.emplace_back(new Heard(&dataset));
        dataset.GetEventObject(slot, 1)->AddHandler(m_heard.back().Get(), CyEventHandler(&Heard::Handle));
        return *m_heard.back();
    }
    // OnCreate and OnCreated with the element text (empty: no element).
    int32_t Create(Cy_NormalDatasetObject& dataset, const std::string& element)
    {
        // The document and the node are declared outside the branch because the node's address
        // goes to OnCreate. Both live until the creation has ended.
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        Cy_XmlNode node;
        if (!element.empty()) {
            EXPECT_TRUE(doc->LoadXML(element.c_str(), int(element.size())));
            node = Cy_XmlNode(doc->GetRootNode());
        }
        const int32_t created = dataset.OnCreate(global.Get(), element.empty() ? nullptr : &node, nullptr, 0);
        // OnCreated runs even if OnCreate failed. The first failure is what the caller gets: the
        // code of OnCreate if it is not 0, else that of OnCreated.
        const int32_t done = dataset.OnCreated();
        return created != 0 ? created : done;
    }
    static void Set(Cy_Object& object, const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(object.SetProperty(Cy_XString(name), value), 0) << name;
    }
    // The method is called by name, as a script calls it, and not through a C++ function. The
    // arguments are taken by value because CallMethod gets a pointer to changeable variants.
    static int32_t Load(Cy_Object& object, std::vector<Cy_Variant> args, Cy_Variant* out = nullptr)
    {
        Cy_Variant result;
        const int32_t code = object.CallMethod(Cy_XString("load"), args.data(), int(args.size()), result);
        if (out)
            *out = result;
        return code;
    }
    // Only column 0 of the rows now in view is read, so rows still waiting in a reader's batch do
    // not appear.
    static std::vector<std::string> Names(Cy_NormalDataset& dataset)
    {
        std::vector<std::string> names;
        for (int row = 0; row < dataset.GetRowCount(); ++row) {
            Cy_Variant cell;
            (void)dataset.GetColumn(row, 0, cell, -1);
            names.push_back(Text(cell.ToString()));
        }
        return names;
    }

    // A new fixture object is made for each test, so each test has its own application and its own
    // list of errors.
    Cy_ObjectPtrT<ReportingGlobal> global = new ReportingGlobal();
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    plat::ModuleHandle m_library = nullptr;
    std::vector<Cy_NormalDatasetObject*> m_made;
    std::vector<Cy_ObjectPtrT<Heard>> m_heard;
};

// The element's contents end the creation: columns fire onload with reason
// 3, none fire nothing, and rows the data library refuses are reported.
TEST_F(DatasetObject, ContentsOfItsElementEndTheCreation)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    // The rows separate "has columns" from "has rows". A lone constant column is enough to fire
    // onload with no row, while an element of unknown contents fires nothing.
    const struct Row {
        const char* what;
        std::string element;
        int32_t created;
        std::vector<std::string> heard;
        int rows;
    } rows[] = {
        {"no element", "", 0, {}, 0},
        {"no contents", "<Dataset id=\"ds\"/>", 0, {}, 0},
        {"a column and a row",
         "<Dataset id=\"ds\"><ColumnInfo><Column id=\"name\" type=\"STRING\" size=\"8\"/></ColumnInfo>"
         "<Rows><Row><Col id=\"name\">a</Col></Row></Rows></Dataset>",
         0, {"load 3|0|SUCCESS"}, 1},
        {"a constant column only",
         "<Dataset id=\"ds\"><ColumnInfo><ConstColumn id=\"c\" type=\"INT\" value=\"1\"/></ColumnInfo></Dataset>", 0,
         {"load 3|0|SUCCESS"}, 0},
        {"an unknown element only", "<Dataset id=\"ds\"><Other/></Dataset>", 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_NormalDatasetObject* dataset = Make();
        // The handler has to be there before Create, because the event fires during the creation
        // and would otherwise be missed.
        Heard& heard = Listen(*dataset, CY_DSEVENT_ONLOAD);
        EXPECT_EQ(Create(*dataset, row.element), row.created);
        EXPECT_EQ(heard.texts, row.heard);
        EXPECT_EQ(dataset->GetRowCount(), row.rows);
        EXPECT_EQ(dataset->GetLoadStatus(), 0);
        // The creation ends in the same state whether there were contents or not.
        EXPECT_EQ(dataset->GetCreationState(), 2);
    }
}

// What the data library reports while reading the contents (a cell of an
// unknown column) reaches the application's error road with this dataset
// as the object; the creation goes on.
TEST_F(DatasetObject, ReportsOfTheContentsReachTheApplication)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_NormalDatasetObject* dataset = Make();
    // This must be set before Create, since the report comes while the contents are read.
    global->reported = dataset;
    EXPECT_EQ(Create(*dataset, "<Dataset id=\"ds\"><ColumnInfo><Column id=\"a\" type=\"STRING\" size=\"4\"/>"
                               "</ColumnInfo><Rows><Row><Col id=\"x\">1</Col></Row></Rows></Dataset>"),
              0);
    ASSERT_EQ(global->errors.size(), 1u);
    // Exactly one report is expected, and it names the dataset itself as its source rather than
    // the application.
    EXPECT_EQ(global->errors[0], std::to_string(0x8100000Du) + "|Data\\Cy_DatasetStrm|self");
    // The row is kept although its only cell named a column that does not exist. Only the value is
    // lost.
    EXPECT_EQ(dataset->GetRowCount(), 1);
}

// load() takes the asynchronous road, load(false) the synchronous one; an
// empty url and an address nobody may reach end in onload with 0x8001001b;
// without an application the call fails with -1 and nothing fires.
TEST_F(DatasetObject, LoadTakesBothRoadsAndReportsWhatCannotBeLoaded)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    // The handler prints the load error as a signed number, so the expected text is built through
    // int32_t. 0x8001001B reads as -2147418085.
    const std::string failed = "load 3|" + std::to_string(int32_t(0x8001001Bu)) + "|";
    const struct Row {
        const char* what;
        std::string url;
        std::vector<Cy_Variant> args;
        bool atOnce;  // the event has fired when load returns
        std::string heard;
        std::vector<std::string> names;
    } rows[] = {
        {"false: synchronous", peer.Url("/ds"), {Cy_Variant(false)}, true, "load 0|0|", {"alpha", "beta"}},
        {"no argument: asynchronous", peer.Url("/ds"), {}, false, "load 0|0|", {"alpha", "beta"}},
        {"true: asynchronous", peer.Url("/ds"), {Cy_Variant(true)}, false, "load 0|0|", {"alpha", "beta"}},
        {"empty url", "", {Cy_Variant(false)}, true, failed, {}},
        {"a host nobody allowed", "http://10.1.2.3/ds", {Cy_Variant(false)}, true, failed, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_NormalDatasetObject* dataset = Make();
        ASSERT_EQ(Create(*dataset, ""), 0);
        Heard& heard = Listen(*dataset, CY_DSEVENT_ONLOAD);
        Set(*dataset, "url", Cy_Variant(Cy_XString(row.url.c_str())));
        EXPECT_EQ(Load(*dataset, row.args), 0);
        // On the asynchronous road nothing may have been heard yet when load returns. On the
        // synchronous one exactly one event must have been, failures included.
        EXPECT_EQ(heard.texts.size(), row.atOnce ? 1u : 0u) << (heard.texts.empty() ? "" : heard.texts[0]);
        // For the synchronous rows the condition already holds. For the others the message loop
        // has to run before the event can arrive.
        EXPECT_TRUE(RunUntil([&] { return !heard.texts.empty(); }));
        ASSERT_EQ(heard.texts.size(), 1u);
        // Only the start is compared, so the message text after the last bar may differ. "load
        // 0|0|" covers the reason and the error code.
        EXPECT_EQ(heard.texts[0].substr(0, row.heard.size()), row.heard);
        // A load that failed leaves the dataset without rows, which the empty lists in the table
        // stand for.
        EXPECT_EQ(Names(*dataset), row.names) << dataset->GetRawColCount();
        if (row.url.empty()) {
            EXPECT_NE(heard.texts[0].find("EMPTY"), std::string::npos) << heard.texts[0];
        }
    }

    // Made directly and not passed to Create, this dataset was never given an application.
    Cy_ObjectPtrT<Cy_NormalDatasetObject> alone(new Cy_NormalDatasetObject(Cy_XString("alone")));
    Heard& heard = Listen(*alone, CY_DSEVENT_ONLOAD);
    Set(*alone, "url", Cy_Variant(Cy_XString(peer.Url("/ds").c_str())));
    EXPECT_EQ(Load(*alone, {Cy_Variant(false)}), -1);
    // Messages still waiting are run first. Without this, an event that was merely late would look
    // like no event.
    RunPending();
    EXPECT_TRUE(heard.texts.empty());
}

// preload with a url loads once, synchronously, as the creation ends.
TEST_F(DatasetObject, PreloadLoadsOnceAtCreation)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_NormalDatasetObject* dataset = Make();
    // As the load happens inside Create, the handler is added before it.
    Heard& heard = Listen(*dataset, CY_DSEVENT_ONLOAD);
    const std::string element = "<Dataset id=\"ds\" preload=\"true\" url=\"" + peer.Url("/ds") + "\"/>";
    EXPECT_EQ(Create(*dataset, element), 0);
    // The message loop has not been run since Create, so finding the event here shows that the
    // load was synchronous.
    ASSERT_EQ(heard.texts.size(), 1u);
    EXPECT_EQ(heard.texts[0].substr(0, 9), "load 0|0|");
    EXPECT_EQ(Names(*dataset), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(peer.RequestCount(), 1);
    RunPending();
    // The count is read again after running the messages, to catch a second load that was only put
    // off.
    EXPECT_EQ(peer.RequestCount(), 1);
}

// In the form designer only a local ("file:") url is loaded at creation.
TEST_F(DatasetObject, DesignerPreloadsOnlyLocalData)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    // The mode has to be set before the creation, which is when preload is acted on.
    global->SetDesignMode(1);
    const std::string file = m_folder + "/local.xml";
    {
        // The inner block closes the stream, so the whole file is written before the dataset reads
        // it.
        std::ofstream out(file, std::ios::binary);
        out << AnswerBody(Format::Xml, {"local"}, {}, "output");
    }
    Cy_NormalDatasetObject* remote = Make();
    Heard& remoteHeard = Listen(*remote, CY_DSEVENT_ONLOAD);
    EXPECT_EQ(Create(*remote, "<Dataset id=\"r\" preload=\"true\" url=\"" + peer.Url("/ds") + "\"/>"), 0);
    RunPending();
    EXPECT_TRUE(remoteHeard.texts.empty());
    // Nothing heard could also mean a load still under way. The request count shows that the peer
    // was not even asked.
    EXPECT_EQ(peer.RequestCount(), 0);

    Cy_NormalDatasetObject* local = Make();
    Heard& localHeard = Listen(*local, CY_DSEVENT_ONLOAD);
    EXPECT_EQ(Create(*local, "<Dataset id=\"l\" preload=\"true\" url=\"file://" + file + "\"/>"), 0);
    EXPECT_TRUE(RunUntil([&] { return !localHeard.texts.empty(); }));
    EXPECT_EQ(localHeard.texts, std::vector<std::string>{"load 0|0|SUCCESS"});
    EXPECT_EQ(Names(*local), std::vector<std::string>{"local"});
    EXPECT_EQ(peer.RequestCount(), 0);
}

// A reader that delivers one row a call: with firefirstcount 10 and
// firenextcount 5 the rows show at 10, 15, 20, the ones between waiting in
// the batch, and onload (reason 1) fires at each of those; with both 0 no
// row moves and the first row found becomes current.
TEST_F(DatasetObject, ProgressiveLoadingMovesRowsInSteps)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_NormalDatasetObject* dataset = Make();
    ASSERT_EQ(Create(*dataset, ""), 0);
    Set(*dataset, "firefirstcount", Cy_Variant(int32_t(10)));
    Set(*dataset, "firenextcount", Cy_Variant(int32_t(5)));
    Heard& heard = Listen(*dataset, CY_DSEVENT_ONLOAD);
    // The batch stands in for what a reader has fetched. It has the same column "n" as the dataset
    // that takes its rows.
    Cy_ObjectPtrT<Cy_NormalDataset> batch(new Cy_NormalDataset());
    batch->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    dataset->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    dataset->StartLoad();
    std::vector<int> shown;
    for (int n = 1; n <= 22; ++n) {
        // AppendRow answers the index of the new row, which SetColumn uses right away. Each turn
        // therefore offers one more row holding n.
        batch->SetColumn(batch->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(int32_t(n)));
        dataset->ProgressLoad(batch.Get());
        shown.push_back(dataset->GetRowCount());
    }
    // Up to n = 9 nothing shows, and at 10 all ten rows come at once. Rows 11 to 14 wait until 15.
    // From 16 on each call shows its row at once, although the next event comes only at 20.
    const std::vector<int> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 15, 16, 17, 18, 19, 20, 21, 22};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(heard.texts, std::vector<std::string>(3, "load 1|0|"));
    // The rows were counted inside the handler, so they show that the rows were already in view
    // when each event fired. Rows 21 and 22 bring no further event.
    EXPECT_EQ(heard.rows, (std::vector<int>{10, 15, 20}));
    // Positions count from 0, so 21 is the last of the 22 rows.
    EXPECT_EQ(dataset->GetRowPosition(), 21);

    // The two counts are not set on this dataset, so it shows how a load goes without steps.
    Cy_NormalDatasetObject* plain = Make();
    ASSERT_EQ(Create(*plain, ""), 0);
    Heard& position = Listen(*plain, CY_DSEVENT_ONROWPOSCHANGED);
    Heard& value = Listen(*plain, CY_DSEVENT_ONVALUECHANGED);
    plain->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    plain->StartLoad();
    plain->ProgressLoad(batch.Get());
    // The call leaves the dataset empty, and with no row to be found the position does not change
    // either.
    EXPECT_EQ(plain->GetRowCount(), 0);
    EXPECT_TRUE(position.texts.empty());
    // A row already there when a load starts: the load finds it with no
    // current row.
    plain->SetColumn(plain->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(int32_t(1)));
    plain->StartLoad();
    // Appending the row and starting the load may fire events of their own. They are dropped so
    // that only those of ProgressLoad are compared.
    position.texts.clear();
    value.texts.clear();
    plain->ProgressLoad(batch.Get());
    EXPECT_EQ(plain->GetRowCount(), 1);
    EXPECT_EQ(plain->GetRowPosition(), 0);
    // The position goes from -1, no current row, to 0, the first row found. The value event after
    // it carries column -1, which is not the index of any column.
    EXPECT_EQ(position.texts, std::vector<std::string>{"rowpos -1>0"});
    EXPECT_EQ(value.texts, std::vector<std::string>{"value 0,-1"});
}

// A reader on another thread: its events are heard on the UI thread, once
// the test's thread runs the messages.
TEST_F(DatasetObject, EventsFromAReaderThreadArriveOnTheUiThread)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_NormalDatasetObject* dataset = Make();
    ASSERT_EQ(Create(*dataset, ""), 0);
    // With a first step of 1 the single row in the batch is enough to fire the event.
    Set(*dataset, "firefirstcount", Cy_Variant(int32_t(1)));
    Heard& heard = Listen(*dataset, CY_DSEVENT_ONLOAD);
    Cy_ObjectPtrT<Cy_NormalDataset> batch(new Cy_NormalDataset());
    batch->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    batch->AppendRow(CY_ROWTYPE_NORMAL);
    dataset->StartLoad();
    // One thread writes the flag while the other reads it in the message loop, so it has to be
    // atomic.
    std::atomic<bool> done{false};
    std::thread reader([&] {
        dataset->ProgressLoad(batch.Get());
        done = true;
    });
    // The join must not come first. While this thread waited in it, no messages would run and the
    // event could not be carried over.
    EXPECT_TRUE(RunUntil([&] { return done.load(); }));
    reader.join();
    // No messages are run after the join, so the event must have been heard by then.
    ASSERT_EQ(heard.texts, std::vector<std::string>{"load 1|0|"});
    EXPECT_EQ(heard.threads[0], std::this_thread::get_id());
}

// A form's dataset, created from the form's definition: a bound component's
// handler runs before the script's.
TEST_F(DatasetObject, BoundComponentHearsBeforeTheScript)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    constexpr char kForm[] = R"(<FDL><Form id="frmMain">
  <Objects><Dataset id="ds" onload="onds"/></Objects>
  <Script type="vexlang4.0"><![CDATA[
    var log = "";
    function onds(obj, e) { log += "script" + e.reason + ";"; }
  ]]></Script>
</Form></FDL>)";
    Cy_ObjectPtrT<Cy_ClassObject> formClass(new Cy_ClassObject());
    // The form's class object is tied to the manager in which SetUp registered the library's
    // classes.
    formClass->SetOwningManager(&global->GetClassObjectManager());
    form = new Cy_FormBase();
    form->SetPlatformGlobal(global.Get());
    form->SetClassObjectBase(formClass.Get());
    form->SetUrl(Cy_XString(peer.Url("/app/frmMain.jfdl").c_str()));
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    // sizeof counts the zero that ends the literal, so one is taken off to get the length of the
    // text.
    ASSERT_TRUE(doc->LoadXML(kForm, int(sizeof kForm - 1)));
    // The definition is handed over as a parsed document. No answer was put on the peer for the
    // form's address.
    ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
    auto* dataset = dynamic_cast<Cy_NormalDatasetObject*>(form->GetDatasetObject(Cy_XString("ds")));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetPlatformGlobal(), global.Get());
    Cy_ObjectPtrT<BoundComponent> component(new BoundComponent());
    // This is set before the binding, because the component's handler writes through it at the
    // first load.
    component->form = form.Get();
    EXPECT_EQ(dataset->AddBindComp(nullptr), -1);
    EXPECT_EQ(dataset->AddBindComp(component.Get()), 0);

    Set(*dataset, "url", Cy_Variant(Cy_XString(peer.Url("/ds").c_str())));
    // The load is synchronous, so both handlers have run when the call returns and the variable
    // can be read at once.
    EXPECT_EQ(Load(*dataset, {Cy_Variant(false)}), 0);
    Cy_Variant log;
    (void)form->GetVariable(Cy_XString("log"), log, 0);
    EXPECT_EQ(Text(log.Deref().ToString()), "component;script0;");

    EXPECT_EQ(dataset->DelBindComp(component.Get()), 0);
    EXPECT_EQ(Load(*dataset, {Cy_Variant(false)}), 0);
    (void)form->GetVariable(Cy_XString("log"), log, 0);
    // The variable is not cleared between the loads. The second one adds only the script's part,
    // since the component is no longer bound.
    EXPECT_EQ(Text(log.Deref().ToString()), "component;script0;script0;");
    // The script's handler holds the form's module: a destroyed dataset
    // lets it go.
    dataset->Destroy();
    // The slot had a handler until Destroy. Asked with 0, it now answers null.
    EXPECT_EQ(dataset->GetEventObject(CY_DSEVENT_ONLOAD, 0), nullptr);
}

// Append: into an empty dataset the source's records themselves; by name
// the values of the columns of the same id; with no column in common
// nothing.
TEST_F(DatasetObject, AppendSharesRecordsOrCopiesColumnsByName)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_ObjectPtrT<Cy_NormalDataset> source(new Cy_NormalDataset());
    source->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 8, 0);
    source->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 8, 0);
    // The cells are a1, b1 in the first row and a2, b2 in the second, so a value tells both its
    // column and its row.
    for (const char* row : {"1", "2"}) {
        const int at = source->AppendRow(CY_ROWTYPE_NORMAL);
        source->SetColumn(at, 0, Cy_Variant(Cy_XString((std::string("a") + row).c_str())));
        source->SetColumn(at, 1, Cy_Variant(Cy_XString((std::string("b") + row).c_str())));
    }
    Heard* heard = nullptr;
    const auto made = [&](std::initializer_list<const char*> columns) {
        Cy_NormalDatasetObject* dataset = Make();
        EXPECT_EQ(Create(*dataset, ""), 0);
        for (const char* column : columns)
            dataset->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 8, 0);
        // `heard` follows the dataset made last. The listener is added after the columns, so it
        // does not hear them being set up.
        heard = &Listen(*dataset, CY_DSEVENT_ONROWSETCHANGED);
        return dataset;
    };
    // The cast gives the null pointer a type, which settles the overload to call. A null source
    // adds nothing and answers 0.
    EXPECT_EQ(made({})->Append(static_cast<const Cy_NormalDataset*>(nullptr), 0, 0), 0);

    Cy_NormalDatasetObject* empty = made({});
    EXPECT_EQ(empty->Append(source.Get(), 0, 0), 2);
    EXPECT_EQ(empty->GetRawColCount(), 2);
    // Both datasets give the same record object for row 1, so the records are shared and not
    // copied. The columns came over with them.
    EXPECT_EQ(empty->GetRawRecordObject(1), source->GetRawRecordObject(1));
    EXPECT_EQ(Names(*empty), (std::vector<std::string>{"a1", "a2"}));

    // The order differs from the source's and "x" has no match there. Copying by position would
    // put a1 in column 0, while by name it gets b1.
    Cy_NormalDatasetObject* swapped = made({"b", "x", "a"});
    EXPECT_EQ(swapped->Append(source.Get(), 1, 0), 2);
    EXPECT_EQ(Names(*swapped), (std::vector<std::string>{"b1", "b2"}));
    Cy_Variant cell;
    (void)swapped->GetColumn(1, 2, cell, -1);
    EXPECT_EQ(Text(cell.ToString()), "a2");
    // By name, new records are made, so the source's own are not shared.
    EXPECT_NE(swapped->GetRawRecordObject(0), source->GetRawRecordObject(0));

    Cy_NormalDatasetObject* apart = made({"x"});
    // With no column in common no empty rows are added: the answer is 0 and no rowset event fires.
    EXPECT_EQ(apart->Append(source.Get(), 1, 0), 0);
    EXPECT_TRUE(heard->texts.empty());
}

// The class object's constants and the object's own rows.
TEST_F(DatasetObject, ClassConstantsAndOwnProperties)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    auto* classObject = Cy_NormalDatasetObject::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    const struct {
        const char* name;
        const char* text;
    } constants[] = {
        {"REASON_LOAD", "0"},        {"REASON_LOADPROCESS", "1"}, {"REASON_CLEAR", "24"},
        {"REASON_SORTGROUP", "30"},  {"REASON_BINDSOURCE", "90"}, {"ROWTYPE_PIVOT", "17"},
        {"LOADMODE_KEEP", "keep"},   {"LOADMODE_RESET", "reset"},
    };
    for (const auto& constant : constants) {
        Cy_Variant value;
        EXPECT_EQ(classObject->GetProperty(Cy_XString(constant.name), value), 0) << constant.name;
        EXPECT_EQ(Text(value.Deref().ToString()), constant.text) << constant.name;
        // Writing to a constant must fail, so a script cannot change what the name stands for.
        EXPECT_NE(classObject->SetProperty(Cy_XString(constant.name), Cy_Variant(int32_t(5))), 0) << constant.name;
    }

    Cy_NormalDatasetObject* dataset = Make();
    ASSERT_EQ(Create(*dataset, ""), 0);
    // The values go in as text or as a number and are compared as text. firefirstcount takes the
    // text "12" and firenextcount the number 3.
    const struct {
        const char* name;
        Cy_Variant value;
        const char* read;
    } properties[] = {
        {"name", Cy_Variant(Cy_XString("dsA")), "dsA"},
        {"url", Cy_Variant(Cy_XString("data.xml")), "data.xml"},
        {"preload", Cy_Variant(Cy_XString("true")), "true"},
        {"serverdatasetid", Cy_Variant(Cy_XString("out")), "out"},
        {"arguments", Cy_Variant(Cy_XString("a=1")), "a=1"},
        {"firefirstcount", Cy_Variant(Cy_XString("12")), "12"},
        {"firenextcount", Cy_Variant(int32_t(3)), "3"},
    };
    for (const auto& property : properties) {
        Set(*dataset, property.name, property.value);
        Cy_Variant value;
        EXPECT_EQ(dataset->GetProperty(Cy_XString(property.name), value), 0) << property.name;
        EXPECT_EQ(Text(value.Deref().ToString()), property.read) << property.name;
    }
    // The name set through the property is the one that the C++ side reads.
    EXPECT_STREQ(dataset->GetName(), "dsA");
    Cy_Variant parent;
    EXPECT_EQ(dataset->GetProperty(Cy_XString("parent"), parent), 0);
    // The parent is the application that was given to OnCreate. The cast makes both sides pointers
    // to the same base, so that they can be compared.
    EXPECT_EQ(parent.Deref().ToObject(), static_cast<Cy_Object*>(global.Get()));
    // The parent can be read but not set.
    EXPECT_NE(dataset->SetProperty(Cy_XString("parent"), Cy_Variant()), 0);
    // The check works by type name and by type code, and it covers base classes as well as the
    // object's own class.
    EXPECT_TRUE(dataset->IsInstanceOf("NormalDataset"));
    EXPECT_TRUE(dataset->IsInstanceOf(Cy_Dataset::_TypeCode()));
    EXPECT_TRUE(dataset->IsInstanceOf(Cy_NormalDatasetObject::_TypeCode()));
}

}  // namespace

// The registrations of "command" and "mappingdatasetgrid" on a transport
// whose connection the test sets open or closed: what reaches the server
// (the control requests queued), what is recorded (controls, server keys),
// what is reported, and the script's result codes.
#include "tests/Queue/FakePushOwner.h"
#include "tests/Support/DebugCapture.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tyrse_test {
namespace {

// Result codes are signed while this value lies above 0x7fffffff, so the cast turns it into the
// negative number that Command returns. The report codes below stay unsigned because OnSystemError
// casts what it receives to uint32_t before it is stored.
constexpr int32_t kTooFew = static_cast<int32_t>(0x8500012bu);
constexpr uint32_t kConnectFailed = 0x83000002u;
constexpr uint32_t kInvalidArgument = 0x8700003bu;

// The catalogue's templates of the codes these calls report.
const char* TemplateOf(uint32_t code)
{
    // The (%s) places are filled from the arguments of the report. A code that has no case gets an
    // empty template, so its report is still stored and counted under its code, and a test that
    // expects no reports still notices it.
    switch (code) {
    case kConnectFailed:
        return "failed to connect to Internet Network.(%s)";
    case kInvalidArgument:
        return "(%s.%s) input invalid argument at (%s) ";
    default:
        return "";
    }
}

// A global that keeps every report worded as the catalogue words it.
class ReportGlobal : public Cy_PlatformGlobal {
public:
    // The source is kept as a plain pointer that owns nothing; tests compare it with the address
    // of the reporting object to see who reported.
    struct Report {
        uint32_t code;
        const Cy_Object* source;
        std::string unit;
        std::string text;
    };
    void OnSystemError(int, int32_t code, const Cy_Object* source, const char* unit, int,
                       std::span<const Cy_FmtArg> args) override
    {
        // The text is built during the call because the span only refers to the caller's arguments
        // and may not be read later. A null unit becomes "", since a std::string can't be made
        // from a null pointer.
        reports.push_back({uint32_t(code), source, unit ? unit : "", CyFormatTyped(TemplateOf(uint32_t(code)), args)});
    }
    std::vector<Report> reports;
};

// The object the transport reports as: named as a form names it.
class NamedObject : public Cy_Object {
public:
    // This name shows up in the reports: the invalid argument template turns it into "(T1.command)
    // input invalid argument at (objform) ".
    const char* GetName() const override { return "T1"; }
};

// One control request as the transport handed it over. In the tests below a registration arrives
// with kind 0 and a withdrawal with kind 1.
struct Queued {
    std::string type;
    std::string keys;
    int32_t kind;
};

// Stands between the transport and the server: requests and bindings are written to vectors and
// nothing is sent, so the size of queued tells how many requests a call made. Server keys come
// from the base class, which is why tests read them through GetServerKeys.
class CommandOwner : public FakePushOwner {
public:
    Cy_PlatformGlobal* GetPlatformGlobal() override { return global.Get(); }
    Cy_Object& GetOwnerObject() override { return named; }
    Cy_LayOutArrayObject* GetLayoutList() const override { return layouts.Get(); }
    int32_t AddControlRequest(const Cy_XString& type, const Cy_XString& keys, int32_t kind) override
    {
        // GetString may give null, so both texts are guarded before they become std::string. The
        // answer 0 tells the transport that the request was accepted.
        queued.push_back({type.GetString() ? type.GetString() : "", keys.GetString() ? keys.GetString() : "", kind});
        return 0;
    }
    void AddDatasetGridBinding(Cy_Object* dataset, Cy_Component* grid) override
    {
        bindings.emplace_back(dataset, grid);
    }

    Cy_ObjectPtrT<ReportGlobal> global{new ReportGlobal};
    NamedObject named;
    // Holds no layouts until a test calls LoadLayouts, so most tests run "command" for a type that
    // has no layout.
    Cy_LayOutArrayObjectPtr layouts;
    std::vector<Queued> queued;
    std::vector<std::pair<Cy_Object*, Cy_Component*>> bindings;
};

// A transport whose connection the test opens and closes; a reconnect
// answers as told and, when it succeeds, opens the connection.
class ScriptedTransport : public Cy_PushTransport {
public:
    explicit ScriptedTransport(Cy_PushOwner* owner) : Cy_PushTransport(owner) {}

    Cy_PushRequester* GetRequester() override { return nullptr; }
    Cy_PushReceiver* GetReceiver() override { return nullptr; }
    void OnStatus(int32_t code, Cy_XString text) override
    {
        statuses.push_back(std::to_string(code) + " " + (text.GetString() ? text.GetString() : ""));
    }
    int32_t Reconnect(int32_t) override
    {
        // Failed attempts are counted too. The answer decides the connection as well: 0 opens it,
        // and any other value, such as the default -1, leaves it closed.
        ++reconnects;
        open = reconnectAnswer == 0;
        return reconnectAnswer;
    }
    int32_t Connect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t DisConnect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    void Reset() override {}
    int32_t SendData(Cy_XString) override { return 0; }
    int32_t RequestMessage(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    // Both questions read the same flag, so a test can't have the control connection open while
    // the transport counts as disconnected.
    bool IsControlOpen() override { return open; }
    bool IsConnected() override { return open; }
    // Comes back as the unit of each report checked below, next to the owner's named object as its
    // source.
    const char* GetSourceName() const override { return "Cy_PushSingleObject"; }
    void CloseForReconnect() override {}
    void ApplyKeepTimeout(int32_t) override {}

    // A test starts connected, and a reconnect fails unless the test sets reconnectAnswer to 0.
    // Tests of a lost connection therefore begin by clearing open.
    bool open = true;
    int32_t reconnectAnswer = -1;
    int reconnects = 0;
    std::vector<std::string> statuses;
};

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataset->AddColumn(Cy_XString("code"), 1, 10, 0);
        m_debug.Start();
    }
    void TearDown() override
    {
        m_debug.Stop();
        owner.global->Close();
    }

    // "command" with the seven arguments (word, type, keys, form, dataset,
    // update type, callback) and the extra ones; its result code.
    int32_t Command(const char* word, const char* type, const char* keys, const char* updateType = "Append",
                    std::vector<Cy_Variant> extra = {})
    {
        // Seven is the least that Command accepts. Extra values follow from index 7 on and are
        // read by position: row, check, then the active form callback.
        std::vector<Cy_Variant> args(7);
        args[0].Set(Cy_XString(word));
        args[1].Set(Cy_XString(type));
        args[2].Set(Cy_XString(keys));
        args[3].SetObject(form.Get(), 0);
        args[4].SetObject(dataset.Get(), 0);
        args[5].Set(Cy_XString(updateType));
        args[6].Set(Cy_XString("onData"));
        for (Cy_Variant& value : extra)
            args.push_back(value);
        Cy_Variant result;
        return transport.Command(args.data(), int(args.size()), result);
    }
    int ControlCount() const
    {
        // A missing list counts as no controls, so a test may ask before anything was registered.
        // Control has no such guard; assert the count before calling it.
        return transport.GetCommandList() ? transport.GetCommandList()->GetCount() : 0;
    }
    Cy_CommandControl* Control(int index) const { return transport.GetCommandList()->GetControlAt(index); }
    std::string Debug() { return m_debug.Text(); }
    void LoadLayouts(const char* document)
    {
        ASSERT_EQ(LoadLayoutXml(document, std::strlen(document), owner.layouts), 0);
    }

    // The owner is declared before the transport that keeps a pointer to it. Members are destroyed
    // in reverse order, so the owner is still there while the transport goes away.
    CommandOwner owner;
    ScriptedTransport transport{&owner};
    Cy_ObjectPtrT<Cy_FormBase> form{new Cy_FormBase};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};

private:
    DebugCapture m_debug;
};

TEST_F(CommandTest, TooFewArgumentsAndOtherWordsDoNothing)
{
    // Six arguments are one short, and a null array is refused even with a count of seven. Both
    // give the same code, whereas an unknown word with complete arguments answers 0 and records
    // nothing.
    std::vector<Cy_Variant> six(6);
    Cy_Variant result;
    EXPECT_EQ(transport.Command(six.data(), 6, result), kTooFew);
    EXPECT_EQ(transport.Command(nullptr, 7, result), kTooFew);
    EXPECT_EQ(Command("XXXX", "MKDT", "A,B"), 0);
    EXPECT_EQ(ControlCount(), 0);
    EXPECT_TRUE(owner.queued.empty());
    EXPECT_EQ(owner.GetServerKeys().GetCount(), 0);
}

TEST_F(CommandTest, AddSendsOnlyNewKeysAndDeleteCancelsThem)
{
    EXPECT_EQ(Command("ADDF", "MKDT", "A,B"), 0);
    ASSERT_EQ(owner.queued.size(), 1u);
    EXPECT_EQ(owner.queued[0].type, "MKDT");
    EXPECT_EQ(owner.queued[0].keys, "A,B");
    EXPECT_EQ(owner.queued[0].kind, 0);
    ASSERT_EQ(ControlCount(), 1);
    EXPECT_STREQ(Control(0)->messageKeys.GetString(), "A,B");
    EXPECT_EQ(Control(0)->updateType, 0);

    // The same registration again: no new key, nothing sent, one control.
    EXPECT_EQ(Command("addf", "MKDT", "A,B"), 0);
    EXPECT_EQ(owner.queued.size(), 1u);
    EXPECT_EQ(ControlCount(), 1);

    // The registry hands back the keys it took out last first.
    EXPECT_EQ(Command("DELF", "MKDT", "A,B"), 0);
    ASSERT_EQ(owner.queued.size(), 2u);
    EXPECT_EQ(owner.queued[1].type, "MKDT");
    EXPECT_EQ(owner.queued[1].keys, "B,A");
    EXPECT_EQ(owner.queued[1].kind, 1);
    // A withdrawal clears both records: the control that ties the keys to the dataset, and the
    // server keys that decide whether a later registration counts as new.
    EXPECT_EQ(ControlCount(), 0);
    EXPECT_EQ(owner.GetServerKeys().GetCount(), 0);
    EXPECT_TRUE(owner.global->reports.empty());
}

TEST_F(CommandTest, DebugTextsFrameARegistration)
{
    // Only QTDT has a layout with noreg, so only its registration adds the last line. That line
    // follows the End line of the call, and the text is compared as a whole, so the order counts
    // as well.
    LoadLayouts("<Root><message id=\"QTDT\" noreg=\"true\"><f id=\"code\"/></message></Root>");
    EXPECT_EQ(Command("ADDF", "MKDT", "A"), 0);
    EXPECT_EQ(Command("ADDF", "QTDT", "Q"), 0);
    EXPECT_EQ(Debug(),
              "From Script Call ADDF KEY: MKDT , Dataset: -Start--------\n"
              "From Script Call ADDF KEY: MKDT , Dataset: -End  ---------\n"
              "From Script Call ADDF KEY: QTDT , Dataset: -Start--------\n"
              "From Script Call ADDF KEY: QTDT , Dataset: -End  ---------\n"
              "====> 서버에 등록하지 않는 Command...: QTDT , Dataset:\n");
}

TEST_F(CommandTest, UpdateTypeNamesIgnoreCaseAndDefaultToUpdate)
{
    // Names are matched without regard to case. An unknown name and an empty one both give 1, the
    // code of "Update".
    const struct {
        const char* name;
        int32_t code;
    } table[] = {{"Append", 0}, {"append", 0}, {"APPEND", 0}, {"Bogus", 1}, {"", 1},      {"Update", 1},
                 {"insert", 2}, {"Replace", 3}, {"LOAD", 4},  {"Used", 5},  {"allupdate", 6}, {"MakeRow", 7}};
    for (const auto& entry : table)
        EXPECT_EQ(PushUpdateTypeCode(Cy_XString(entry.name)), entry.code) << entry.name;
    // Through "command": each update type is its own registration.
    EXPECT_EQ(Command("ADDF", "MKDT", "A", "append"), 0);
    EXPECT_EQ(Command("ADDF", "MKDT", "A", "Bogus"), 0);
    EXPECT_EQ(Command("ADDF", "MKDT", "A", ""), 0);
    // Three calls leave two controls: "append" gives code 0, while "Bogus" and "" both give code 1
    // and so share one registration of key A.
    ASSERT_EQ(ControlCount(), 2);
    EXPECT_EQ(Control(0)->updateType, 0);
    EXPECT_EQ(Control(1)->updateType, 1);
}

TEST_F(CommandTest, EmptyKeysDoNothing)
{
    // With no keys there is nothing to register or withdraw. Both words answer 0 and leave no
    // control, no request and no report, so a script may pass an empty list.
    EXPECT_EQ(Command("ADDF", "MKDT", ""), 0);
    EXPECT_EQ(Command("DELF", "MKDT", ""), 0);
    EXPECT_EQ(ControlCount(), 0);
    EXPECT_TRUE(owner.queued.empty());
    EXPECT_TRUE(owner.global->reports.empty());
}

TEST_F(CommandTest, AWrongFormOrDatasetIsReportedAndCommandStillAnswersZero)
{
    // A bare Cy_Object is neither a form nor a dataset. Each case puts it in one position and
    // leaves the other arguments valid, so the name in the report must come from that position.
    Cy_ObjectPtr plain(new Cy_Object);
    const struct {
        int argument;
        const char* text;
    } cases[] = {{3, "(T1.command) input invalid argument at (objform) "},
                 {4, "(T1.command) input invalid argument at (objdataset) "}};
    for (const auto& entry : cases) {
        owner.global->reports.clear();
        std::vector<Cy_Variant> args(7);
        args[0].Set(Cy_XString("ADDF"));
        args[1].Set(Cy_XString("MKDT"));
        args[2].Set(Cy_XString("A"));
        args[3].SetObject(form.Get(), 0);
        args[4].SetObject(dataset.Get(), 0);
        args[entry.argument].SetObject(plain.Get(), 0);
        Cy_Variant result;
        // Command hides the failure from the script and answers 0, while AddCommand called
        // directly gives -1. Each of the two calls reports once, which makes the two reports
        // expected below.
        EXPECT_EQ(transport.Command(args.data(), 7, result), 0);
        EXPECT_EQ(transport.AddCommand(args.data(), 7, result), -1);
        ASSERT_EQ(owner.global->reports.size(), 2u) << entry.text;
        EXPECT_EQ(owner.global->reports[0].code, kInvalidArgument);
        EXPECT_EQ(owner.global->reports[0].text, entry.text);
        EXPECT_EQ(owner.global->reports[0].source, &owner.named);
        EXPECT_EQ(owner.global->reports[0].unit, "Cy_PushSingleObject");

        // Withdrawing with the same arguments refuses without a report.
        args[0].Set(Cy_XString("DELF"));
        EXPECT_EQ(transport.RemoveCommand(args.data(), 7, result), -1);
        EXPECT_EQ(owner.global->reports.size(), 2u);
    }
    // A form argument that holds no object at all.
    std::vector<Cy_Variant> args(7);
    args[0].Set(Cy_XString("ADDF"));
    args[2].Set(Cy_XString("A"));
    Cy_Variant result;
    EXPECT_EQ(transport.AddCommand(args.data(), 7, result), -1);
    // This covers the loop as well: none of the refused calls left a control or a request behind,
    // so the arguments are checked before anything is recorded.
    EXPECT_EQ(ControlCount(), 0);
    EXPECT_TRUE(owner.queued.empty());
}

TEST_F(CommandTest, ANotRegisteredLayoutKeepsBindingAndKeysButSendsNothing)
{
    LoadLayouts("<Root><message id=\"MKDT\" noreg=\"true\"><f id=\"code\"/></message></Root>");
    EXPECT_EQ(Command("ADDF", "MKDT", "A,B"), 0);
    EXPECT_EQ(ControlCount(), 1);
    // Both keys sit in one entry for the type, joined by a comma. They are recorded although the
    // server is not told, and the withdrawal further down removes them just as quietly.
    ASSERT_EQ(owner.GetServerKeys().GetCount(), 1);
    EXPECT_STREQ(owner.GetServerKeys().GetKeyAt(0)->keyText.GetString(), "A,B");
    EXPECT_EQ(Command("DELF", "MKDT", "A,B"), 0);
    EXPECT_TRUE(owner.queued.empty());
    EXPECT_EQ(owner.GetServerKeys().GetCount(), 0);
}

TEST_F(CommandTest, ClosedConnectionReportsAndReconnectsBeforeRegistering)
{
    transport.open = false;
    // The reconnect fails: the binding and keys stay recorded.
    EXPECT_EQ(Command("ADDF", "MKDT", "A"), 0);
    // The reconnect answered -1, so there is one attempt, no status and no request. Key A stays
    // recorded, which lets a later reconnect bring it to the server.
    EXPECT_EQ(transport.reconnects, 1);
    EXPECT_TRUE(transport.statuses.empty());
    EXPECT_TRUE(owner.queued.empty());
    EXPECT_EQ(ControlCount(), 1);
    ASSERT_EQ(owner.global->reports.size(), 1u);
    EXPECT_EQ(owner.global->reports[0].code, kConnectFailed);
    EXPECT_EQ(owner.global->reports[0].text, "failed to connect to Internet Network.(Connect Fail)");
    EXPECT_EQ(owner.global->reports[0].unit, "Cy_PushSingleObject");

    // It succeeds: the re-registration of every recorded key follows.
    transport.reconnectAnswer = 0;
    EXPECT_EQ(Command("ADDF", "MKDT", "B"), 0);
    // The connection was still closed, so this call reports and reconnects a second time. Success
    // is passed to OnStatus as code 100, and the recorded keys are now A from the failed call plus
    // B.
    EXPECT_EQ(transport.reconnects, 2);
    ASSERT_EQ(transport.statuses.size(), 1u);
    EXPECT_EQ(transport.statuses[0], "100 Connect Try OK");
    EXPECT_STREQ(owner.GetServerKeys().GetKeyAt(0)->keyText.GetString(), "A,B");
    // Connected now: no report for the next call, and withdrawing sends.
    EXPECT_EQ(Command("DELF", "MKDT", "B"), 0);
    // The two reports belong to the two registrations made while closed; the second was reported
    // even though its reconnect worked. The single request is the withdrawal of B: OnStatus only
    // notes the status here, and the reconnecting registration queued nothing itself.
    EXPECT_EQ(owner.global->reports.size(), 2u);
    ASSERT_EQ(owner.queued.size(), 1u);
    EXPECT_EQ(owner.queued[0].keys, "B");
    EXPECT_EQ(owner.queued[0].kind, 1);
}

TEST_F(CommandTest, WithdrawingWhileClosedSendsNothingButForgetsTheKeys)
{
    EXPECT_EQ(Command("ADDF", "MKDT", "A"), 0);
    transport.open = false;
    EXPECT_EQ(Command("DELF", "MKDT", "A"), 0);
    // The one request is the registration made while connected. A withdrawal on a closed
    // connection neither queues nor reconnects; it only drops the key, so a later reconnect would
    // not register it again.
    EXPECT_EQ(owner.queued.size(), 1u);
    EXPECT_EQ(owner.GetServerKeys().GetCount(), 0);
    EXPECT_EQ(transport.reconnects, 0);
}

TEST_F(CommandTest, KeysOtherRegistrationsHoldStayRegistered)
{
    // Two registrations of A that differ in their row.
    EXPECT_EQ(Command("ADDF", "MKDT", "A,B", "Insert", {Cy_Variant(int32_t(0))}), 0);
    EXPECT_EQ(Command("ADDF", "MKDT", "A", "Insert", {Cy_Variant(int32_t(5))}), 0);
    EXPECT_EQ(ControlCount(), 2);
    // The second registration adds a control for row 5 but no request, because the server already
    // has A from the first.
    ASSERT_EQ(owner.queued.size(), 1u);
    EXPECT_EQ(Command("DELF", "MKDT", "A,B", "Insert", {Cy_Variant(int32_t(0))}), 0);
    ASSERT_EQ(owner.queued.size(), 2u);
    // Row 0 gives up A and B, but row 5 still holds A, so only B is withdrawn from the server.
    // Sending A as well would cut off the registration that remains.
    EXPECT_EQ(owner.queued[1].keys, "B");
    ASSERT_EQ(ControlCount(), 1);
    EXPECT_EQ(Control(0)->row, 5);
}

TEST_F(CommandTest, OptionalArgumentsReachTheControl)
{
    const std::vector<Cy_Variant> extra = {Cy_Variant(int32_t(3)), Cy_Variant(int32_t(7)), Cy_Variant(int32_t(1))};
    EXPECT_EQ(Command("ADDF", "MKDT", "A", "Used", extra), 0);
    ASSERT_EQ(ControlCount(), 1);
    // The three extra values differ (3, 7 and 1), so a mix-up of their positions would show. Form
    // and dataset are compared as pointers: the control must refer to the very objects passed in.
    EXPECT_EQ(Control(0)->row, 3);
    EXPECT_EQ(Control(0)->check, 7);
    EXPECT_EQ(Control(0)->activeFormCallback, 1);
    EXPECT_STREQ(Control(0)->callback.GetString(), "onData");
    EXPECT_EQ(Control(0)->form.Get(), form.Get());
    EXPECT_EQ(Control(0)->dataset.Get(), dataset.Get());
}

TEST_F(CommandTest, MappingDatasetGridBindsAnObjectToAComponent)
{
    Cy_ObjectPtrT<Cy_Component> grid(new Cy_Component);
    Cy_ObjectPtr plain(new Cy_Object);
    Cy_Variant args[2];
    Cy_Variant result;
    args[0].SetObject(dataset.Get(), 0);
    args[1].SetObject(grid.Get(), 0);
    EXPECT_EQ(transport.MappingDatasetGrid(args, 2, result), 0);
    // Too few arguments, a second object that is no component, and no arguments at all also answer
    // 0, but they add no binding. The one recorded pair is from the first call, and the result
    // stays empty throughout.
    EXPECT_EQ(transport.MappingDatasetGrid(args, 1, result), 0);
    args[1].SetObject(plain.Get(), 0);
    EXPECT_EQ(transport.MappingDatasetGrid(args, 2, result), 0);
    EXPECT_EQ(transport.MappingDatasetGrid(nullptr, 0, result), 0);
    ASSERT_EQ(owner.bindings.size(), 1u);
    EXPECT_EQ(owner.bindings[0].first, dataset.Get());
    EXPECT_EQ(owner.bindings[0].second, grid.Get());
    EXPECT_TRUE(result.IsEmpty());
}

}  // namespace
}  // namespace tyrse_test

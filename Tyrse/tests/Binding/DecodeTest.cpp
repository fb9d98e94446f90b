// The decoding of received messages into datasets, case by case against the
// independent decoder (tests/oracles/push_decode.py): each case is decoded
// by the library and by the oracle, both results must be the same lines,
// and the lines the case names must be among them.
#include "tests/Binding/DecodeSupport.h"
#include "tests/Support/TyrseApplication.h"

#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <initializer_list>

namespace {

using namespace decode_test;

// Values joined into a record, records into a body.
std::string Rec(std::initializer_list<std::string> values)
{
    // An empty value still takes its place. The separator goes before each value but the first,
    // and the first is known by its address, not by the record still being empty. So {"", "b"}
    // gives 0x11 followed by b, which reads back as two values.
    std::string record;
    for (const std::string& value : values)
        record += (record.empty() && &value == values.begin() ? "" : "\x11") + value;
    return record;
}

std::string Body(std::initializer_list<std::string> records)
{
    std::string body;
    // The separator stands only between records, so a body never ends in 0x12. A case that wants a
    // trailing one appends it itself.
    for (const std::string& record : records)
        body += (&record == records.begin() ? "" : "\x12") + record;
    return body;
}

// Only the id is given; type, key and check keep the defaults of FieldDef. A case that needs them
// sets them afterwards or writes the field out.
std::vector<FieldDef> Fields(std::initializer_list<const char*> ids)
{
    std::vector<FieldDef> fields;
    for (const char* id : ids)
        fields.push_back({id});
    return fields;
}

// Each column is a name and a type. The type is STRING throughout, so a different type in a
// described dataset must have come from the decoding.
std::vector<std::pair<std::string, std::string>> Columns(std::initializer_list<const char*> ids)
{
    std::vector<std::pair<std::string, std::string>> columns;
    for (const char* id : ids)
        columns.emplace_back(id, "STRING");
    return columns;
}

// A key field takes part in finding the row or in matching the control's key list. With several of
// them the values are joined by a colon, as the AAA:0001 case shows.
FieldDef Key(const char* id)
{
    FieldDef field{id};
    field.key = true;
    return field;
}

// Row, keys, check, form and callback state keep their defaults. Cases that depend on one of these
// change the returned control before storing it.
ControlDef Control(int update, const char* type = "DATA")
{
    ControlDef control;
    control.update = update;
    control.type = type;
    return control;
}

// Simple cases are one designated initializer, whose members must follow the declaration order of
// DecodeCase. Cases that need a key, a row, a check value or starting rows are built step by step
// in a block of their own, so that the local names do not clash.
std::vector<DecodeCase> Cases()
{
    std::vector<DecodeCase> cases;
    const auto add = [&cases](DecodeCase c) { cases.push_back(std::move(c)); };

    // An expected call line lists the callback's arguments in order: row, changed columns, all
    // columns, message type, key. A prefix gives the kind of value, such as i for the number 0 and
    // s for a string. The key is empty here because the item is not a keyed one.
    add({.name = "two records of two values",
         .fields = Fields({"f1", "f2"}),
         .columns = Columns({"f1", "f2"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.body = Body({Rec({"a", "b"}), Rec({"c", "d"})})}},
         .expect = {"row 0: a|b", "row 1: c|d", "call i:0 ; s:\"f1,f2\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\""}});
    // The named lines only show that the two rows are there. That the last separator adds no empty
    // third row is held by the comparison with the oracle, which covers the whole description.
    add({.name = "a trailing record separator",
         .fields = Fields({"f1", "f2"}),
         .columns = Columns({"f1", "f2"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.body = Body({Rec({"a", "b"}), Rec({"c", "d"})}) + "\x12"}},
         .expect = {"row 0: a|b", "row 1: c|d"}});
    // In the first record, dropping the quotes leaves O, Neil and b as three values for two
    // fields, so b is lost and the row is O|Neil. In the second, the single quote inside O'Neil is
    // dropped as well.
    add({.name = "quotes group at both levels and are dropped",
         .fields = Fields({"f1", "f2"}),
         .columns = Columns({"f1", "f2"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.body = Body({Rec({"'O\x11Neil'", "b"}), Rec({"\"x y\"", "O'Neil"})})}},
         // The record level drops the quotes first: the grouped 0x11 then splits the values.
         .expect = {"row 0: O|Neil", "row 1: x y|ONeil"}});
    // The first value of the body, 1200, becomes the error number.
    add({.name = "PINF raises onerror",
         .fields = Fields({"f1"}),
         .columns = Columns({"f1"}),
         .controls = {Control(PUSH_UPDATE_APPEND, "PINF")},
         .items = {{.command = "PINF", .body = Rec({"1200", "some text"})}},
         .expect = {"error 1200", "columns f1:STRING"}});
    add({.name = "PINF without a handler",
         .fields = Fields({"f1"}),
         .columns = Columns({"f1"}),
         .controls = {},
         .items = {{.command = "PINF", .body = Rec({"1200", "some text"})}},
         .handler = false,
         .expect = {"columns f1:STRING", "key "}});
    {
        // The first control lists aaa:0001 and CCC. The first record's key fields join to
        // AAA:0001, which matches without regard to case, so it is appended. BBB:0001 is not in
        // that list, but the second control names no keys and hears it. Its update type writes
        // nothing: it reports row -2 and passes the values as arrays.
        DecodeCase c{.name = "two key fields make AAA:0001"};
        c.fields = {Key("k1"), Key("k2"), {"v"}};
        c.columns = Columns({"k1", "k2", "v"});
        ControlDef control = Control(PUSH_UPDATE_APPEND);
        control.keys = "aaa:0001,CCC";
        c.controls = {control, Control(PUSH_UPDATE_USED)};
        c.items = {{.body = Body({Rec({"AAA", "0001", "x"}), Rec({"BBB", "0001", "y"})})}};
        c.expect = {"row 0: AAA|0001|x", "call i:-2 ; a:[s:\"BBB\",s:\"0001\",s:\"y\"] ; "
                                         "a:[s:\"BBB\",s:\"0001\",s:\"y\"] ; s:\"DATA\" ; s:\"\""};
        add(c);
    }
    // The missing third value leaves its cell empty, yet f3 is still named among the changed
    // columns, because the appended row is new as a whole.
    add({.name = "append with fewer values than fields",
         .fields = Fields({"f1", "f2", "f3"}),
         .columns = Columns({"f1", "f2", "f3"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.body = Rec({"a", "b"})}},
         .expect = {"row 0: a|b|", "call i:0 ; s:\"f1,f2,f3\" ; s:\"f1,f2,f3\" ; s:\"DATA\" ; s:\"\""}});
    // Fields set the limit, not columns. The value c has a free column f3 to go to but no field
    // that names it, so the cell stays empty.
    add({.name = "more values than fields keep the fields",
         .fields = Fields({"f1", "f2"}),
         .columns = Columns({"f1", "f2", "f3"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.body = Rec({"a", "b", "c", "d"})}},
         .expect = {"row 0: a|b|"}});
    {
        // No row has the key Y, so the callback hears row -1 and an empty changed list, and the
        // existing row keeps its cells. The list of all columns is still filled.
        DecodeCase c{.name = "update without a matching row"};
        c.fields = {Key("f1"), {"f2"}, {"f3"}};
        c.columns = Columns({"f1", "f2", "f3"});
        c.rows = {{"X", "1", "2"}};
        c.controls = {Control(PUSH_UPDATE_UPDATE)};
        c.items = {{.body = Rec({"Y", "a", "b"})}};
        c.expect = {"call i:-1 ; s:\"\" ; s:\"f1,f2,f3\" ; s:\"DATA\" ; s:\"\"", "row 0: X|1|2"};
        add(c);
    }
    {
        // Without a column for the key there is nothing to search in. This differs from a search
        // that fails: the row argument is empty instead of -1, and both column lists are empty
        // strings.
        DecodeCase c{.name = "update without the key column"};
        c.fields = {Key("f1"), {"f2"}, {"f3"}};
        c.columns = Columns({"f2", "f3"});
        c.rows = {{"1", "2"}};
        c.controls = {Control(PUSH_UPDATE_UPDATE)};
        c.items = {{.body = Rec({"X", "a", "b"})}};
        c.expect = {"call e ; s:\"\" ; s:\"\" ; s:\"DATA\" ; s:\"\"", "row 0: 1|2"};
        add(c);
    }
    {
        // The key x matches X in row 1 first, since case is ignored, and the search stops there,
        // so row 2 is untouched. Of the values, f2 is already 1 and only f3 goes from 2 to 9. The
        // key cell keeps its capital X and is not counted as changed.
        DecodeCase c{.name = "update writes the cells that differ"};
        c.fields = {Key("f1"), {"f2"}, {"f3"}};
        c.columns = Columns({"f1", "f2", "f3"});
        c.rows = {{"A", "1", "2"}, {"X", "1", "2"}, {"x", "7", "8"}};
        c.controls = {Control(PUSH_UPDATE_UPDATE)};
        c.items = {{.body = Rec({"x", "1", "9"})}};
        c.expect = {"call i:1 ; s:\"f3\" ; s:\"f1,f2,f3\" ; s:\"DATA\" ; s:\"\"", "row 1: X|1|9", "row 2: x|7|8"};
        add(c);
    }
    {
        // Records go to rows by position: record 0 to row 0, record 1 to row 1, and record 2, past
        // the last row, becomes a new row with all its columns changed. A record equal to its row
        // still calls back, with an empty changed list.
        DecodeCase c{.name = "replace over two rows with three records"};
        c.fields = Fields({"f1", "f2"});
        c.columns = Columns({"f1", "f2"});
        c.rows = {{"a", "b"}, {"c", "d"}};
        c.controls = {Control(PUSH_UPDATE_REPLACE)};
        c.items = {{.body = Body({Rec({"a", "B"}), Rec({"c", "d"}), Rec({"e", "f"})})}};
        c.expect = {"row 0: a|B", "row 1: c|d", "row 2: e|f",
                    "call i:0 ; s:\"f2\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\"",
                    "call i:1 ; s:\"\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\"",
                    "call i:2 ; s:\"f1,f2\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\""};
        add(c);
    }
    {
        // The second message replaces the first instead of adding to it, so row 0 is c|3 and the
        // rows end at 2. The columns come from the fields: old disappears, name without a type
        // becomes STRING, and Integer becomes INT.
        DecodeCase c{.name = "load rebuilds the columns at every message"};
        c.fields = {{"name"}, {"n", "Integer", 4}};
        c.columns = Columns({"old"});
        c.rows = {{"x"}, {"y"}};
        c.controls = {Control(PUSH_UPDATE_LOAD)};
        c.items = {{.body = Body({Rec({"a", "1"}), Rec({"b", "2"})})},
                   {.body = Body({Rec({"c", "3"}), Rec({"d", "4"}), Rec({"e", "5"})})}};
        c.expect = {"columns name:STRING,n:INT", "row 0: c|3", "row 2: e|5"};
        add(c);
    }
    {
        DecodeCase c{.name = "used leaves the dataset alone"};
        c.fields = Fields({"f1", "f2"});
        c.columns = Columns({"f1", "f2"});
        c.rows = {{"a", "b"}};
        c.controls = {Control(PUSH_UPDATE_USED)};
        c.items = {{.body = Rec({"x", "y"})}};
        c.expect = {"call i:-2 ; a:[s:\"x\",s:\"y\"] ; a:[s:\"x\",s:\"y\"] ; s:\"DATA\" ; s:\"\"", "row 0: a|b"};
        add(c);
    }
    {
        // The first control keeps the default row and inserts nothing, so the dataset still has
        // two rows when the second one runs. Its row 7 is then brought back to the end, row 2. If
        // the first had inserted a row, the second would land at 3.
        DecodeCase c{.name = "insert at -1 and beyond the end"};
        c.fields = Fields({"f1"});
        c.columns = Columns({"f1"});
        c.rows = {{"a"}, {"b"}};
        ControlDef nowhere = Control(PUSH_UPDATE_INSERT);
        ControlDef beyond = Control(PUSH_UPDATE_INSERT);
        beyond.row = 7;
        c.controls = {nowhere, beyond};
        c.items = {{.body = Rec({"x"})}};
        c.expect = {"call i:-1 ; s:\"\" ; s:\"\" ; s:\"DATA\" ; s:\"\"",
                    "call i:2 ; s:\"f1\" ; s:\"f1\" ; s:\"DATA\" ; s:\"\"", "row 2: x"};
        add(c);
    }
    {
        // After the two fields K and t, the values are taken five at a time, one group per row.
        // Group 1,abc,3,4,5 equals row 0 without regard to case, so ABC stays and the row has no
        // entry in the list. Group 10,2,30,4,50 changes Volume, Price and TotalVolume of row 1,
        // hence 1(Volume,Price,TotalVolume).
        DecodeCase c{.name = "makerow writes the quote groups", .layoutName = "QTDT"};
        c.fields = {Key("code"), {"time"}};
        c.columns = Columns({"Volume", "Type", "Price", "sCount", "TotalVolume"});
        c.rows = {{"1", "ABC", "3", "4", "5"}, {"1", "2", "3", "4", "5"}};
        c.controls = {Control(PUSH_UPDATE_MAKEROW, "QTDT")};
        c.items = {{.kind = PUSH_ITEM_KEYED,
                    .command = "QTDT",
                    .body = Rec({"K", "t", "1", "abc", "3", "4", "5", "10", "2", "30", "4", "50"}),
                    .text = "K"}};
        c.expect = {"sent K", "row 0: 1|ABC|3|4|5", "row 1: 10|2|30|4|50",
                    "call e ; e ; l:[1(Volume,Price,TotalVolume)] ; s:\"DATA\" ; s:\"K\""};
        add(c);
    }
    {
        // The key A matches rows 0 and 2, as case is ignored, and both are named in the row
        // argument. Row 2 already holds 2 and 9, so only row 0 appears in the change list, with
        // price. The control's type mkdt matches the command MKDT in the same way. The final key
        // line holds the key of the last message.
        DecodeCase c{.name = "allupdate writes every row of the key", .layoutName = "MKDT"};
        c.fields = {Key("code"), {"price"}, {"volume"}};
        c.columns = Columns({"code", "price", "volume"});
        c.rows = {{"A", "1", "9"}, {"B", "1", "1"}, {"a", "2", "9"}};
        c.controls = {Control(PUSH_UPDATE_ALLUPDATE, "mkdt")};
        c.items = {{.kind = PUSH_ITEM_KEYED, .command = "MKDT", .body = Rec({"A", "2", "9"}), .text = "A"},
                   {.kind = PUSH_ITEM_KEYED, .command = "MKDT", .body = Rec({"B", "5", "6"}), .text = "B"}};
        c.expect = {"call s:\"0,2\" ; e ; l:[0(price)] ; s:\"DATA\" ; s:\"A\"",
                    "call s:\"1\" ; e ; l:[1(price,volume)] ; s:\"DATA\" ; s:\"B\"", "key B"};
        add(c);
    }
    {
        // The record whose kind is 4 is passed over and the one with 5 is written. The passed
        // record leaves no gap: b lands in row 0.
        DecodeCase c{.name = "the check field gates the record"};
        c.fields = {{"f1"}, {"kind"}};
        c.fields[1].check = true;
        c.columns = Columns({"f1", "kind"});
        ControlDef control = Control(PUSH_UPDATE_APPEND);
        control.check = 5;
        c.controls = {control};
        c.items = {{.body = Body({Rec({"a", "4"}), Rec({"b", "5"})})}};
        c.expect = {"row 0: b|5"};
        add(c);
    }
    {
        // With no dataset to write to, each value is stored under the id of its field.
        DecodeCase c{.name = "a control without a dataset stores variables"};
        c.fields = Fields({"price", "volume"});
        c.hasDataset = false;
        c.controls = {Control(PUSH_UPDATE_USED)};
        c.items = {{.body = Rec({"12", "34"})}};
        c.expect = {"variable price=12", "variable volume=34"};
        add(c);
    }
    {
        // Neither control can call back, the first because the form lacks the function and the
        // second because it has no form, but both still write. Two records through two controls
        // give four rows, a, a, b, b, so row 3 is b.
        DecodeCase c{.name = "a callback the form lacks is reported once"};
        c.fields = Fields({"f1"});
        c.columns = Columns({"f1"});
        ControlDef control = Control(PUSH_UPDATE_APPEND);
        control.defined = false;
        ControlDef noForm = Control(PUSH_UPDATE_APPEND);
        noForm.form = false;
        c.controls = {control, noForm};
        c.items = {{.body = Body({Rec({"a"}), Rec({"b"})})}};
        c.expect = {"missing callback cb is not a function of the form", "row 3: b"};
        add(c);
    }
    // The key is taken from the item even though the frame names no command.
    add({.name = "a frame without command or length",
         .fields = Fields({"f1"}),
         .columns = Columns({"f1"}),
         .controls = {Control(PUSH_UPDATE_APPEND)},
         .items = {{.kind = PUSH_ITEM_KEYED, .command = "", .body = "x", .text = "K", .length = 1}},
         .expect = {"key K"}});
    return cases;
}

TEST(PushDecode, CasesAgreeWithTheIndependentDecoder)
{
    // Each case gets a fresh host, while the items of one case share it. That lets a later message
    // meet the rows left by an earlier one, as the load case needs.
    for (const DecodeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        DecodeHost host;
        BuildHost(host, c);
        for (const ItemDef& def : c.items) {
            PushRecvItem item = MakeItem(def);
            DecodeMessage(host, item);
        }
        const std::vector<std::string> got = Describe(host, c);
        std::string why;
        const std::vector<std::string> oracle = RunDecodeOracle(c, why);
        // An empty answer means the oracle did not run properly, and why then tells the reason.
        // The assertion ends the whole test, not just this case, whereas a mismatch below lets the
        // remaining cases run.
        ASSERT_FALSE(oracle.empty()) << why;
        EXPECT_EQ(got, oracle);
        // These lines guard against both decoders being wrong in the same way. Their order and
        // number are not checked here; the comparison above does that.
        for (const std::string& line : c.expect)
            EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << "missing line: " << line;
    }
}

}  // namespace

namespace {

// A dataset that notes, at every cell write, whether its grid was drawing
// and whether its events were on (every write asks first whether it may
// store the cell quietly).
class ProbeDataset : public Cy_NormalDataset {
public:
    // The state is noted before the base class stores the cell, so it is the state in which the
    // write happens. The call is then passed on, and the dataset behaves as usual.
    int StoreQuietCell(int raw, int col, const Cy_Variant& value) override
    {
        Cy_Variant redraw;
        if (grid)
            (void)grid->get_enableredraw(redraw);
        writes.push_back(std::string(redraw.ToBoolean() ? "draw" : "quiet") + (IsEnableEvent() ? "+events" : ""));
        return Cy_NormalDataset::StoreQuietCell(raw, col, value);
    }
    // Not owned. The test that sets it must keep the component alive as long as cells are written.
    Cy_Component* grid = nullptr;
    std::vector<std::string> writes;
};

// Serves as the grid in the tests below, which read nothing of it but its redraw flag.
class PlainComponent : public Cy_Component {};

// The same type names the layout and the control, so a message with that command reaches both.
DecodeCase AppendCase(const char* type)
{
    DecodeCase c{.name = type, .layoutName = type};
    c.fields = Fields({"f1", "f2"});
    c.columns = Columns({"f1", "f2"});
    c.controls = {Control(PUSH_UPDATE_APPEND, type)};
    return c;
}

void Decode(DecodeHost& host, const ItemDef& def)
{
    PushRecvItem item = MakeItem(def);
    DecodeMessage(host, item);
}

TEST(PushDecode, GridQuietAndMarketEventsOffOnlyWhileARecordIsWritten)
{
    // MKDT is the market type, for which the dataset's events are switched off as well. DATA shows
    // that other types quiet only the grid.
    for (const char* type : {"MKDT", "DATA"}) {
        SCOPED_TRACE(type);
        const bool market = std::string(type) == "MKDT";
        Cy_ObjectPtrT<PlainComponent> grid(new PlainComponent);
        Cy_ObjectPtrT<ProbeDataset> probe(new ProbeDataset);
        probe->grid = grid.Get();
        DecodeHost host;
        // The probe and the grid are put into the host before it is built, so that the controls
        // made from the case write to the probe.
        host.dataset = probe.Get();
        host.grid = grid.Get();
        BuildHost(host, AppendCase(type));
        std::vector<std::string> atCallback;
        // Runs inside each callback. It notes the same two flags as the probe does, so the state
        // during a write and the state during a callback can be compared.
        host.form->during = [&] {
            Cy_Variant redraw;
            (void)grid->get_enableredraw(redraw);
            atCallback.push_back(std::string(redraw.ToBoolean() ? "draw" : "quiet") +
                                 (probe->IsEnableEvent() ? "+events" : ""));
        };
        Decode(host, {.command = type, .body = Body({Rec({"a", "b"}), Rec({"c", "d"})})});
        const std::string during = market ? "quiet" : "quiet+events";
        // Two records of two fields make four cell writes, all in the same state.
        EXPECT_EQ(probe->writes, std::vector<std::string>(4, during));
        // Redraw and events must be back on before each callback, not just after the last record,
        // because the callback may run script that works with the grid and the dataset.
        EXPECT_EQ(atCallback, std::vector<std::string>(2, "draw+events"));
        EXPECT_EQ(probe->GetRowCount(), 2);
    }
}

TEST(PushDecode, AGridBoundThenDeletedIsNeverReached)
{
    DecodeHost host;
    BuildHost(host, AppendCase("MKDT"));
    Cy_ObjectPtrT<PlainComponent> grid(new PlainComponent);
    // This time the grid is found through the binding of dataset and grid, not through the host's
    // own grid member. The binding stays in the list after the grid is gone.
    ASSERT_GE(host.bindings->Add(Cy_ObjectPtr(new Cy_BindDatasetGrid(host.dataset.Get(), grid.Get()))), 0);
    Decode(host, {.command = "MKDT", .body = Rec({"a", "b"})});
    Cy_Variant redraw;
    ASSERT_EQ(grid->get_enableredraw(redraw), 0);
    // The first message must leave redraw on. It also gives the decoder its chance to remember the
    // grid, which is what makes the second message a test.
    EXPECT_TRUE(redraw.ToBoolean());
    grid = nullptr;  // the only count: the component is deleted
    // A grid pointer kept from the first message would now dangle. The second row shows that the
    // record is written without a grid.
    Decode(host, {.command = "MKDT", .body = Rec({"c", "d"})});
    EXPECT_EQ(host.dataset->GetRowCount(), 2);
}

TEST(PushDecode, ACallbackThatChangesTheControlsWhileTheyAreWalked)
{
    DecodeCase c = AppendCase("DATA");
    c.controls = {Control(PUSH_UPDATE_APPEND), Control(PUSH_UPDATE_USED)};
    DecodeHost host;
    BuildHost(host, c);
    // The first callback withdraws every registration (dropping the last
    // count of the control being applied) and registers a new one, as a
    // script's "command" would.
    int calls = 0;
    host.form->during = [&] {
        // Only the first call changes the list. Otherwise the call for record 1 would withdraw the
        // new control too and register yet another.
        if (++calls != 1)
            return;
        host.controls->RemoveAll();
        Cy_CommandControlPtr fresh(new Cy_CommandControl);
        // Written in lower case on purpose: the message's DATA must still find it.
        fresh->messageType = "data";
        fresh->updateType = PUSH_UPDATE_INSERT;
        fresh->row = 0;
        fresh->callback = "cb";
        fresh->form = host.form.Get();
        fresh->dataset = host.dataset.Get();
        // A control made by hand does not pass through registration, so its map is filled here:
        // field 0 goes to column 0 and field 1 to column 1.
        fresh->columnMap = new Cy_IntArrayObject;
        EXPECT_GE(fresh->columnMap->Add(0), 0);
        EXPECT_GE(fresh->columnMap->Add(1), 0);
        EXPECT_GE(host.controls->Add(Cy_ObjectPtr(fresh.Get())), 0);
    };
    Decode(host, {.body = Body({Rec({"a", "b"}), Rec({"c", "d"})})});
    // Record 0: the first control only (the second was withdrawn); record 1:
    // the new control, which inserts at row 0.
    const std::vector<std::string> expected = {
        "call i:0 ; s:\"f1,f2\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\"",
        "call i:0 ; s:\"f1,f2\" ; s:\"f1,f2\" ; s:\"DATA\" ; s:\"\"",
        "columns f1:STRING,f2:STRING",
        "row 0: c|d",
        "row 1: a|b",
        "key ",
    };
    // Both calls report row 0: the append into an empty dataset, then the insert that pushes a|b
    // down to row 1. There is no call with row -2, which the withdrawn second control would have
    // made.
    EXPECT_EQ(Describe(host, c), expected);
}

// A keyed dataset of rows K0 .. K{n-1}, value columns v1, v2.
void FillKeyed(Cy_NormalDataset& dataset, int rows)
{
    // The key column comes first, so its index is 0. A failed assertion here leaves only this
    // helper; the calling test goes on.
    for (const char* id : {"code", "v1", "v2"})
        ASSERT_GE(dataset.AddColumn(Cy_XString(id), 1, 10, 0), 0);
    for (int r = 0; r < rows; ++r) {
        const int row = dataset.AppendRow(1);
        Cy_Variant key;
        key.Set(Cy_XString(("K" + std::to_string(r)).c_str()));
        (void)dataset.SetColumn(row, 0, key);
    }
}

// With a null index the rows are scanned; with an index the table answers. A lookup that finds
// nothing still returns 0 and leaves the rows empty.
std::vector<int32_t> Find(Cy_NormalDataset& dataset, const Cy_VariableArrayObject& keys, const char* value,
                          Cy_PushKeyIndex* index, bool firstOnly = true)
{
    Cy_XStrArray values;
    EXPECT_GE(values.Add(value), 0);
    std::vector<int32_t> rows;
    EXPECT_EQ(FindRowsByKey(dataset, &keys, values, rows, firstOnly, index), 0);
    return rows;
}

TEST(PushDecode, KeyLookupsByTheTableAnswerAsAScanDoes)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    FillKeyed(*dataset, 50);
    Cy_ObjectPtrT<Cy_VariableArrayObject> keys(new Cy_VariableArrayObject);
    Cy_Variant zero;
    zero.Set(int32_t(0));
    // The key columns are given by name. The stored 0 is only a value to go with the name code.
    ASSERT_GE(keys->SetValue("code", zero), 0);
    Cy_PushKeyIndex index;
    // Asks both ways on the same dataset and returns the scan's rows, so the checks below hold the
    // actual row numbers as well as the agreement of the two.
    const auto both = [&](const char* value, bool firstOnly = true) {
        const std::vector<int32_t> scanned = Find(*dataset, *keys, value, nullptr, firstOnly);
        EXPECT_EQ(Find(*dataset, *keys, value, &index, firstOnly), scanned) << value;
        return scanned;
    };
    // The lower case k7 finds K7. The same index is used from here to the end, so each later
    // lookup meets a table made for an earlier state.
    EXPECT_EQ(both("k7"), std::vector<int32_t>{7});
    EXPECT_EQ(both("nope"), std::vector<int32_t>{});
    // A key cell rewritten behind the table's back: the old key is gone, the
    // new one is found.
    Cy_Variant renamed;
    renamed.Set(Cy_XString("ZZ"));
    ASSERT_EQ(dataset->SetColumn(7, 0, renamed), 0);
    EXPECT_EQ(both("K7"), std::vector<int32_t>{});
    EXPECT_EQ(both("zz"), std::vector<int32_t>{7});
    // Rows that move (a row inserted before) rebuild the table.
    ASSERT_EQ(dataset->InsertRow(0, 1), 0);
    EXPECT_EQ(both("K3"), std::vector<int32_t>{4});
    // With firstOnly off, all matching rows are returned; there is just one here.
    EXPECT_EQ(both("K3", false), std::vector<int32_t>{4});
    // No rows, or a key column the dataset lacks: nothing.
    Cy_ObjectPtrT<Cy_VariableArrayObject> missing(new Cy_VariableArrayObject);
    ASSERT_GE(missing->SetValue("absent", zero), 0);
    // The index was last used for the column code. It must not answer K3 from that table when the
    // key column is a different one.
    EXPECT_EQ(Find(*dataset, *missing, "K3", &index), std::vector<int32_t>{});
}

}  // namespace

namespace {

// The decoding through a Tyrse object on a form of a running application:
// callbacks are the form's script functions, a callback that calls
// "command" changes the list under the decoder, and a name the form does
// not hold as a function reaches onerror once.
constexpr const char* kScript =
    "var heard = '';\n"
    "var ds = null;\n"
    "var notAFunction = 3;\n"
    "function useDataset(d) { ds = d; }\n"
    "function onData(row, changed, all, kind, key) {\n"
    "  heard += row + '|' + changed + '|' + all + '|' + kind + '|' + key + ';';\n"
    "}\n"
    "function onSwap(row, changed, all, kind, key) {\n"
    "  heard += 'swap;';\n"
    "  push.command('DELF', 'DATA', 'A', this, ds, 'Append', 'onSwap');\n"
    "  push.command('ADDF', 'DATA', 'A', this, ds, 'Append', 'onData');\n"
    "}\n"
    "function log() { return heard; }\n";

class ErrorsHeard : public Cy_Object {
public:
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        // An event object of another kind is noted as a question mark and not dropped, so it still
        // shows up in the comparison.
        auto* error = dynamic_cast<Cy_ErrEventInfo*>(info);
        heard.push_back(error ? std::to_string(error->errorcode) + " " + Str(error->errormsg) : "?");
        return 0;
    }
    std::vector<std::string> heard;
};

// Here a message goes through a real Tyrse object: Register puts a control into its transport's
// list, Push decodes a body, the form's script collects what its callbacks hear, and Heard reads
// that back. The layout and the columns must be in place before the first Register.
class DecodeOnAForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When the application cannot be started the test is skipped and the form and push
        // pointers stay null.
        if (!tyrse_test::StartOrSkip(m_app))
            return;
        m_form = m_app.Build("<Tyrse id=\"push\"/>", kScript);
        ASSERT_NE(m_form, nullptr);
        m_push = tyrse_test::PushObjectOf(*m_form);
        ASSERT_NE(m_push, nullptr);
        // The script needs the dataset itself, because onSwap names it when it calls command.
        ASSERT_EQ(tyrse_test::CallWithObject(*m_form, "useDataset", m_dataset.Get()), 0);
        for (const char* id : {"f1", "f2"})
            ASSERT_GE(m_dataset->AddColumn(Cy_XString(id), 1, 10, 0), 0);
        // An array, not a pointer, so that sizeof gives the length of the text; one is taken off
        // for the closing null character.
        const char layout[] = "<Root><message id=\"DATA\" noreg=\"1\"><f id=\"f1\"/><f id=\"f2\"/></message></Root>";
        ASSERT_EQ(m_push->LoadLayoutXml(layout, sizeof layout - 1), 0);
        Cy_Variant onerror;
        ASSERT_EQ(m_push->GetProperty(Cy_XString("onerror"), onerror), 0);
        auto* event = static_cast<Cy_EventObject*>(onerror.ToObject());
        ASSERT_NE(event, nullptr);
        ASSERT_GE(event->AddHandler(m_errors.Get(), CyEventHandler(&ErrorsHeard::OnError)), 0);
    }

    void Register(const char* callback)
    {
        Cy_CommandValues values;
        values.messageType = Cy_XString("DATA");
        values.form = m_form;
        values.keys = Cy_XString("A");
        values.dataset = m_dataset.Get();
        values.updateType = PUSH_UPDATE_APPEND;
        values.callback = Cy_XString(callback);
        Cy_CommandControlArrayObject* list = m_push->GetTransport()->GetCommandList();
        // The transport may have no list before the first registration. The new list is handed
        // over and read back, and later calls add to the same one, so controls stand in the order
        // of registration.
        if (!list) {
            m_push->GetTransport()->SetCommandList(new Cy_CommandControlArrayObject);
            list = m_push->GetTransport()->GetCommandList();
        }
        list->AddCommandControl(values, m_push->GetLayoutList());
    }

    void Push(const std::string& body)
    {
        PushRecvItem item = MakeItem({.body = body});
        DecodeMessage(*m_push, item);
    }

    // The script's log grows over the whole test and is never cleared.
    std::string Heard() { return m_app.Call("log"); }

    // Declared first and so destroyed last: the dataset and the error listener drop their
    // references while the application still exists.
    tyrse_test::TyrseApplication m_app;
    Cy_FormBase* m_form = nullptr;
    Cy_PushObject* m_push = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> m_dataset{new Cy_NormalDataset};
    Cy_ObjectPtrT<ErrorsHeard> m_errors{new ErrorsHeard};
};

TEST_F(DecodeOnAForm, TheFormsFunctionHearsEachRecord)
{
    Register("onData");
    // The second record has one value for two fields, and the callback still hears both columns as
    // changed.
    Push(Body({Rec({"a", "b"}), Rec({"c"})}));
    EXPECT_EQ(Heard(), "0|f1,f2|f1,f2|DATA|;1|f1,f2|f1,f2|DATA|;");
    EXPECT_EQ(m_dataset->GetRowCount(), 2);
    EXPECT_TRUE(m_errors->heard.empty());
}

TEST_F(DecodeOnAForm, ACallbackThatCallsCommandWhileTheListIsWalked)
{
    Register("onSwap");
    Push(Body({Rec({"a", "b"}), Rec({"c", "d"})}));
    // Record 0: onSwap withdraws itself and registers onData, which the
    // same record does not reach; record 1 goes to onData.
    EXPECT_EQ(Heard(), "swap;1|f1,f2|f1,f2|DATA|;");
    // Each record writes one row: the first through the control that withdraws itself, the second
    // through its replacement.
    EXPECT_EQ(m_dataset->GetRowCount(), 2);
}

TEST_F(DecodeOnAForm, ANameThatIsNoFunctionIsReportedOnceAndSkipped)
{
    // The two names fail in different ways: the first is a variable of the form that holds a
    // number, the second does not exist at all.
    Register("notAFunction");
    Register("noSuchName");
    Push(Body({Rec({"a", "b"}), Rec({"c", "d"})}));
    // A second message, to show that the report is made once per control and not once per message.
    Push(Rec({"e", "f"}));
    const std::vector<std::string> expected = {
        std::to_string(kPushCallbackMissing) + " callback notAFunction is not a function of the form",
        std::to_string(kPushCallbackMissing) + " callback noSuchName is not a function of the form",
    };
    EXPECT_EQ(m_errors->heard, expected);
    // Three records through two controls.
    EXPECT_EQ(m_dataset->GetRowCount(), 6);  // both controls still write
    EXPECT_EQ(Heard(), "");
}

}  // namespace

namespace {

// Hears the system traces.
class TraceGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemTrace(int type, int level, const Cy_XString& text) override
    {
        traces.push_back(std::to_string(type) + " " + std::to_string(level) + " " + Str(text));
    }
    std::vector<std::string> traces;
};

TEST(PushDecode, TheDebugTraceNamesSizeCommandAndBody)
{
    Cy_ObjectPtrT<TraceGlobal> global(new TraceGlobal);
    // The trace depends on the system log mode, so without it the checks below would say nothing
    // about the debug switch.
    ASSERT_EQ(Cy_ErrorReporterOf(global.Get())->IsSystemLogMode(), 1);
    DecodeHost host;
    BuildHost(host, AppendCase("DATA"));
    host.global = global.Get();
    Decode(host, {.body = Rec({"a", "b"}), .length = 13});
    EXPECT_TRUE(global->traces.empty());  // debug off
    host.debug = true;
    Decode(host, {.body = Rec({"a", "b"}), .length = 13});
    // The size is the length set on the item, 13, not the three bytes of the body. The literal is
    // split before b because a hex escape takes all the hex digits that follow it, and b is one.
    EXPECT_EQ(global->traces, std::vector<std::string>{"1 4 SIZE:13 CMD:DATA RECV Data:a\x11" "b"});
    global->Close();
}

}  // namespace

// What the decoding tests share: a decode host over a layout, a dataset and
// command controls built from a case, a form that records its callbacks,
// the case written for the independent decoder (tests/oracles/
// push_decode.py) and both results described in that decoder's lines.
#pragma once

#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_CallBackArgObj.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Binding/Cy_PushDecoder.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "tests/Cy_TestPeers.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace decode_test {

// Takes the length from the string object instead of searching for a terminator, so a zero byte
// inside the text survives into the comparison.
inline std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// Every member has an initialiser, so that a table names only the members
// it needs (GCC checks designated initialisers for the rest).
struct FieldDef {
    // Matched against the dataset's column ids when the column map is built. Without a dataset it
    // is the variable name that Describe looks up, and an empty id is skipped there.
    std::string id{};
    std::string type = "STRING";
    int size = 10;
    bool key = false;
    // A layout has one check position, so if several fields are marked, the last one counts.
    bool check = false;
};

struct ControlDef {
    std::string type = "DATA";
    int update = PUSH_UPDATE_APPEND;
    // Separated by commas. An empty text leaves the control without a key list.
    std::string keys{};
    int row = -1;
    int check = 0;
    std::string callback = "cb";
    bool form = true;     // the control's form is a form
    bool defined = true;  // the form holds the callback function
};

// The defaults describe a plain "DATA" frame with an empty body, so its length comes to 4.
struct ItemDef {
    int kind = PUSH_ITEM_DATA;
    std::string command = "DATA";
    std::string body{};
    std::string text{};
    int length = -1;  // -1: the body's length plus the command's
};

// One case feeds both sides: BuildHost and MakeItem turn it into objects for the decoder under
// test, and CaseJson writes it for the independent one. A member added here must reach both, or
// the two will decode different cases and their lines won't be comparable.
struct DecodeCase {
    const char* name{};
    std::string layoutName = "DATA";
    std::vector<FieldDef> fields{};
    // When false, the controls point at a plain object, CaseJson writes null and drops the columns
    // and rows, and Describe reports variables in place of columns and rows.
    bool hasDataset = true;
    std::vector<std::pair<std::string, std::string>> columns{};  // id, type
    std::vector<std::vector<std::string>> rows{};
    std::vector<ControlDef> controls{};
    std::vector<ItemDef> items{};
    // When false, server errors leave no line in the log. Missing callbacks are logged either way.
    bool handler = true;
    std::vector<std::string> expect{};  // lines the result must hold, as given
};

// Declared ahead because the form points to its host while the host creates its forms. CallMethod
// is defined further down for the same reason: it needs the host's log.
class DecodeHost;

// The push object's side of dataset-less controls: an object that keeps
// the variables set on it, refusing an empty name.
class VariableObject : public Cy_Object {
public:
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override
    {
        // An empty name gets its own code, -2, distinct from the -1 that GetVariable gives for a
        // name never set.
        if (name.IsEmpty())
            return -2;
        values[Str(name)] = value;
        return 0;
    }
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int) const override
    {
        const auto found = values.find(Str(name));
        if (found == values.end())
            return -1;
        out = found->second;
        return 0;
    }
    std::map<std::string, Cy_Variant> values;
};

// A form whose callbacks are recorded in the host's log, in the oracle's
// notation.
class RecordingForm : public Cy_FormBase {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    // Not owned. While it is null, calls run but aren't logged; BuildHost sets it on both forms,
    // so the host must outlive any callback.
    DecodeHost* host = nullptr;
    // Runs inside each callback, after it was logged.
    std::function<void()> during;
};

// Errors, sent data and callbacks all append to one log, so the comparison also checks their order
// relative to each other, not just that each one happened. The key and the decode state live here
// too and carry over from item to item on the same host.
class DecodeHost : public Cy_PushDecodeHost {
public:
    Cy_Object& GetHostObject() override { return *variables; }
    Cy_PlatformGlobal* GetPlatformGlobal() override { return global; }
    bool IsDebugTrace() const override { return debug; }
    plat::CriticalSection& GetDatasetLock() override { return lock; }
    void FireServerError(int32_t code) override
    {
        if (handler)
            log.push_back("error " + std::to_string(code));
    }
    void FireDecodeError(int32_t code, const Cy_XString& text) override
    {
        EXPECT_EQ(code, kPushCallbackMissing);
        log.push_back("missing " + Str(text));
    }
    Cy_LayOutArrayObject* GetLayoutList() const override { return layouts.Get(); }
    Cy_BindDatasetGridArrayObject* GetBindings() const override { return bindings.Get(); }
    Cy_CommandControlArrayObject* GetCommandControls() const override { return controls.Get(); }
    void SendData(const Cy_XString& payload) override { log.push_back("sent " + Str(payload)); }
    Cy_XString& LastMessageKey() override { return lastKey; }
    Cy_PushDecodeState* GetDecodeState() override { return &state; }
    // The grid set here, else the bindings'.
    Cy_Component* FindGrid(const Cy_Object* of) const override
    {
        // Once a grid is set, the bindings are not consulted at all: any object but this host's
        // dataset gets null, even if it is bound.
        return grid ? (of == dataset.Get() ? grid : nullptr) : Cy_PushDecodeHost::FindGrid(of);
    }

    plat::CriticalSection lock;
    bool handler = true;
    std::vector<std::string> log;
    Cy_ObjectPtrT<VariableObject> variables{new VariableObject};
    Cy_ObjectPtrT<RecordingForm> form{new RecordingForm};
    // Logs like the other form but never receives the "cb" function, so a control using it has a
    // form whose callback is missing.
    Cy_ObjectPtrT<RecordingForm> bareForm{new RecordingForm};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};
    // Takes the place of a form or a dataset when the case wants an object that is neither.
    Cy_ObjectPtrT<Cy_Object> plainObject{new Cy_Object};
    Cy_LayOutArrayObjectPtr layouts{new Cy_LayOutArrayObject};
    Cy_BindDatasetGridArrayObjectPtr bindings{new Cy_BindDatasetGridArrayObject};
    Cy_CommandControlArrayObjectPtr controls{new Cy_CommandControlArrayObject};
    Cy_XString lastKey;
    Cy_PushDecodeState state;
    // A plain pointer without ownership: the test that sets it must keep the component alive.
    Cy_Component* grid = nullptr;  // bound to the dataset when set
    Cy_PlatformGlobal* global = nullptr;
    bool debug = false;
};

// Writes a value in the notation both decoders share, with the kind as a prefix, so that the
// number 5 (i:5) can't pass for the text "5" (s:"5").
inline std::string Show(const Cy_Variant& value)
{
    // A variant that refers to another one is shown as the value it refers to.
    const Cy_Variant& v = value.Deref();
    switch (v.GetTag()) {
    case CY_VT_EMPTY:
        return "e";
    case CY_VT_INT32:
        return "i:" + std::to_string(v.GetInt32Raw());
    case CY_VT_STRING:
        return "s:\"" + Str(v.ToString()) + "\"";
    default:
        break;
    }
    Cy_Object* object = v.ToObject();
    // Arrays and argument lists are told apart by the object's class before the tag is looked at.
    // Elements are shown recursively, so nested arrays work as well.
    if (object && object->IsInstanceOf(Cy_VariantArrayObject::_TypeCode())) {
        const auto* array = static_cast<Cy_VariantArrayObject*>(object);
        std::string text = "a:[";
        for (int i = 0; i < array->GetCount(); ++i)
            text += (i ? "," : "") + Show(array->GetAt(i));
        return text + "]";
    }
    if (object && object->IsInstanceOf(Cy_CallBackArgObjArrayObject::_TypeCode())) {
        const auto* list = static_cast<Cy_CallBackArgObjArrayObject*>(object);
        std::string text = "l:[";
        for (int i = 0; i < list->GetCount(); ++i) {
            const auto* argument = static_cast<Cy_CallBackArgObj*>(list->GetObjectAt(i));
            // An argument for row 4 with the changed columns price and volume is written as
            // 4(price,volume). One that has no column list gives 4().
            text += (i ? "," : "") + std::to_string(argument->row) + "(";
            const Cy_XStrArrayObject* columns = argument->changedColumns.Get();
            for (int c = 0; columns && c < columns->GetCount(); ++c)
                text += (c ? "," : "") + Str(columns->GetAt(c));
            text += ")";
        }
        return text + "]";
    }
    // An array without an object behind it prints like an empty array. An absent argument list
    // prints as l:none, which keeps it apart from an empty list, l:[].
    if (v.GetTag() == CY_VT_ARRAY && !object)
        return "a:[]";
    if (v.GetTag() == CY_VT_OBJECT && !object)
        return "l:none";
    // Any other kind shows its tag number, so it turns up as a difference in the compared lines
    // and isn't hidden.
    return "?" + std::to_string(v.GetTag());
}

inline int32_t RecordingForm::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant&)
{
    // Arguments are joined with " ; ", so a call with 3 and "A" is logged as: call i:3 ; s:"A".
    std::string line = "call ";
    for (int i = 0; i < argc; ++i)
        line += (i ? " ; " : "") + Show(args[i]);
    EXPECT_EQ(Str(name), "cb");
    if (host)
        host->log.push_back(line);
    // Runs last, so whatever the hook causes to be logged follows the line of the call that caused
    // it.
    if (during)
        during();
    return 0;
}

inline std::string TypeName(int type)
{
    // Indexed by the column type's number. Zero and numbers outside the table give "?", so an
    // unexpected type shows in the columns line without reading past the array.
    static const char* const names[] = {"?", "STRING", "INT", "FLOAT", "BIGDECIMAL", "DATE",
                                        "TIME", "DATETIME", "BLOB", "VARIANT"};
    return type >= 0 && type <= 9 ? names[type] : "?";
}

// The layout of a case, built field by field as the layout reader does.
inline Cy_ObjectPtrT<Cy_LayOut> MakeLayout(const DecodeCase& c)
{
    Cy_ObjectPtrT<Cy_LayOut> layout(new Cy_LayOut);
    layout->name = c.layoutName.c_str();
    layout->fields = new Cy_FieldArrayObject;
    for (size_t i = 0; i < c.fields.size(); ++i) {
        const FieldDef& def = c.fields[i];
        Cy_ObjectPtrT<Cy_Field> field(new Cy_Field);
        field->id = def.id.c_str();
        field->type = def.type.c_str();
        field->size = def.size;
        field->key = def.key;
        field->check = def.check;
        if (def.key) {
            // Created at the first key field, so a layout without keys has no list at all instead
            // of an empty one.
            if (!layout->keyFields)
                layout->keyFields = new Cy_VariableArrayObject;
            Cy_Variant at;
            // The entry's name is the field's id and its value the field's position: a key field
            // "code" in second place is stored as code = 1.
            at.Set(int32_t(i));
            EXPECT_GE(layout->keyFields->SetValue(def.id.c_str(), at), 0);
        }
        // Each later marked field overwrites this, which leaves the last one.
        if (def.check)
            layout->checkField = int32_t(i);
        EXPECT_GE(layout->fields->Add(Cy_ObjectPtr(field.Get())), 0);
    }
    return layout;
}

// Everything is appended to what the host already holds, so it should be given a fresh one. The
// dataset's columns must come before the controls, because each control's column map is looked up
// in the dataset as it stands at that moment.
inline void BuildHost(DecodeHost& host, const DecodeCase& c)
{
    host.handler = c.handler;
    host.form->host = &host;
    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject);
    // The form counts as defining the callback when it has a variable of that name holding a
    // function object. Only this form gets it.
    Cy_Variant held;
    held.SetObject(function.Get(), 0);
    EXPECT_EQ(host.form->AddVariable(Cy_XString("cb"), held, 0), 0);
    EXPECT_GE(host.layouts->Add(Cy_ObjectPtr(MakeLayout(c).Get())), 0);
    for (const auto& [id, type] : c.columns)
        EXPECT_GE(host.dataset->AddColumn(Cy_XString(id.c_str()), int16_t(Cy_ColArrayObject::GetTypeNo(type.c_str())),
                                          10, 0),
                  0);
    // Cells are given as text whatever the column's type. A row with fewer cells than columns
    // leaves the rest unset.
    for (const auto& cells : c.rows) {
        const int row = host.dataset->AppendRow(1);
        for (size_t col = 0; col < cells.size(); ++col) {
            Cy_Variant value;
            value.Set(Cy_XString(cells[col].c_str()));
            (void)host.dataset->SetColumn(row, int(col), value);
        }
    }
    host.bareForm->host = &host;
    for (const ControlDef& def : c.controls) {
        Cy_CommandControlPtr control(new Cy_CommandControl);
        control->messageType = def.type.c_str();
        control->updateType = def.update;
        control->messageKeys = def.keys.c_str();
        if (!def.keys.empty()) {
            Cy_XStrArray keys;
            SplitPushText(def.keys.c_str(), int(def.keys.size()), ",", keys);
            control->keyList = keys.Get();
        }
        control->row = def.row;
        control->check = def.check;
        control->callback = def.callback.c_str();
        // Three cases: a form that has the function, a form that lacks it, and an object that
        // isn't a form. The defined flag has no effect when form is false.
        control->form = def.form ? (def.defined ? static_cast<Cy_Object*>(host.form.Get()) : host.bareForm.Get())
                                  : host.plainObject.Get();
        control->dataset = c.hasDataset ? static_cast<Cy_Object*>(host.dataset.Get()) : host.plainObject.Get();
        // The column map a registration takes: each field's column now.
        control->columnMap = new Cy_IntArrayObject;
        // One entry per field, in layout order, so an index into the map is a field index. Without
        // a dataset the map stays empty but is not null.
        for (const FieldDef& field : c.fields)
            if (c.hasDataset)
                EXPECT_GE(control->columnMap->Add(host.dataset->GetColIndex(field.id.c_str())), 0);
        EXPECT_GE(host.controls->Add(Cy_ObjectPtr(control.Get())), 0);
    }
}

inline std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // The bytes must be unsigned: a negative char shifted right would index before the digit
    // table. The letter A followed by byte 0x1f gives "411f".
    for (const unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Escapes quotes, backslashes and control characters. Bytes from 0x80 up pass through as they are,
// so the text itself has to be valid UTF-8; frame bodies, which may hold any bytes, go through Hex
// first.
inline std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x20) {
            // The escape takes six characters and a terminator, so eight bytes are enough.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
            out += buffer;
        } else {
            out += char(ch);
        }
    }
    return out + "\"";
}

// Used for the JSON and for the real frame alike, so both decoders see the same length. A body of
// 5 bytes with the command "DATA" gives 9. An explicit length, zero included, is kept and may
// disagree with the body.
inline int ItemLength(const ItemDef& item)
{
    return item.length >= 0 ? item.length : int(item.body.size() + item.command.size());
}

// The case as the independent decoder reads it.
inline std::string CaseJson(const DecodeCase& c)
{
    std::string j = "{\"layout\": {\"name\": " + Json(c.layoutName) + ", \"fields\": [";
    for (size_t i = 0; i < c.fields.size(); ++i) {
        const FieldDef& f = c.fields[i];
        j += std::string(i ? ", " : "") + "{\"id\": " + Json(f.id) + ", \"type\": " + Json(f.type) +
             ", \"size\": " + std::to_string(f.size) + ", \"key\": " + (f.key ? "true" : "false") +
             ", \"check\": " + (f.check ? "true" : "false") + "}";
    }
    j += "]}, \"dataset\": ";
    if (c.hasDataset) {
        j += "{\"columns\": [";
        for (size_t i = 0; i < c.columns.size(); ++i)
            j += std::string(i ? ", " : "") + "{\"id\": " + Json(c.columns[i].first) +
                 ", \"type\": " + Json(c.columns[i].second) + "}";
        j += "], \"rows\": [";
        for (size_t r = 0; r < c.rows.size(); ++r) {
            j += r ? ", [" : "[";
            for (size_t k = 0; k < c.rows[r].size(); ++k)
                j += (k ? ", " : "") + Json(c.rows[r][k]);
            j += "]";
        }
        j += "]}";
    } else {
        j += "null";
    }
    j += ", \"controls\": [";
    for (size_t i = 0; i < c.controls.size(); ++i) {
        const ControlDef& k = c.controls[i];
        j += std::string(i ? ", " : "") + "{\"type\": " + Json(k.type) + ", \"update\": " + std::to_string(k.update) +
             ", \"keys\": " + Json(k.keys) + ", \"row\": " + std::to_string(k.row) +
             ", \"check\": " + std::to_string(k.check) + ", \"callback\": " + Json(k.callback) +
             ", \"form\": " + (k.form ? "true" : "false") + ", \"defined\": " + (k.defined ? "true" : "false") + "}";
    }
    j += "], \"items\": [";
    for (size_t i = 0; i < c.items.size(); ++i) {
        const ItemDef& item = c.items[i];
        j += std::string(i ? ", " : "") + "{\"kind\": " + std::to_string(item.kind) +
             ", \"command\": " + Json(item.command) + ", \"length\": " + std::to_string(ItemLength(item)) +
             ", \"body\": " + Json(Hex(item.body)) + ", \"text\": " + Json(item.text) + "}";
    }
    return j + "], \"handler\": " + (c.handler ? "true" : "false") + "}";
}

inline PushRecvItem MakeItem(const ItemDef& def)
{
    PushRecvItem item;
    item.kind = def.kind;
    item.text = def.text.c_str();
    // The item owns its frame through a unique pointer, so it can be moved but not copied.
    item.frame = std::make_unique<PushFrameRecord>();
    item.frame->command = def.command.c_str();
    item.frame->length = ItemLength(def);
    // Set with an explicit length, so zero bytes in the body are kept. The command and the text
    // pass through c_str() and end at their first zero byte.
    item.frame->body.Set(reinterpret_cast<const unsigned char*>(def.body.data()), int(def.body.size()));
    return item;
}

// What the decoding left behind, in the independent decoder's lines.
inline std::vector<std::string> Describe(DecodeHost& host, const DecodeCase& c)
{
    // The log comes first in the order of events, then the final state. The lines are compared as
    // a sequence, so this order must match the other decoder's.
    std::vector<std::string> lines = host.log;
    if (c.hasDataset) {
        const Cy_NormalDataset& ds = *host.dataset;
        std::string columns = "columns ";
        const Cy_ColArray& infos = ds.GetColInfos();
        // Read from the dataset, not from the case, so a column added during decoding shows up as
        // well.
        for (int i = 0; i < infos.GetCount(); ++i)
            columns += (i ? "," : "") + Str(infos.GetColInfo(i)->GetId()) + ":" +
                       TypeName(infos.GetColInfo(i)->GetColType());
        lines.push_back(columns);
        for (int r = 0; r < ds.GetRowCount(); ++r) {
            std::string row = "row " + std::to_string(r) + ": ";
            for (int k = 0; k < infos.GetCount(); ++k) {
                // Declared inside the loop, so a cell that can't be read prints as empty and
                // doesn't repeat the one before it.
                Cy_Variant cell;
                (void)ds.GetColumn(r, k, cell);
                // Empty and null cells both print as nothing: A, an empty cell and 5 give "A||5".
                row += (k ? "|" : "") + (cell.IsEmptyOrNull() ? std::string() : Str(cell.Deref().ToString()));
            }
            lines.push_back(row);
        }
    } else {
        std::vector<std::string> variables;
        for (const FieldDef& f : c.fields) {
            Cy_Variant value;
            // Only names that are fields of the layout are looked up. A variable never set has no
            // line, while one set to empty text has a line ending in "=".
            if (!f.id.empty() && host.variables->GetVariable(Cy_XString(f.id.c_str()), value, 0) == 0)
                variables.push_back("variable " + f.id + "=" + Str(value.Deref().ToString()));
        }
        // Sorted by line, so the result doesn't depend on the order of the fields.
        std::sort(variables.begin(), variables.end());
        lines.insert(lines.end(), variables.begin(), variables.end());
    }
    // Written even when the key is empty, so the result is never without a line.
    lines.push_back("key " + Str(host.lastKey));
    return lines;
}

// On failure it fills in why and returns no lines. On success why is left as it was, so the caller
// should pass it in empty and test it, since an empty result alone doesn't prove a failure.
inline std::vector<std::string> RunDecodeOracle(const DecodeCase& c, std::string& why)
{
    lumtest::TempDir folder;
    if (!folder.Write("case.json", CaseJson(c))) {
        why = "the case file cannot be written";
        return {};
    }
    const std::string script = (std::filesystem::path(TYRSE_ORACLES) / "push_decode.py").string();
    const int status = lumtest::RunProgram({"/usr/bin/python3", script, folder.File("case.json")}, folder.File("out"));
    const std::string output = folder.Read("out");
    if (status != 0) {
        why = "push_decode.py ended with " + std::to_string(status) + ": " + output;
        return {};
    }
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < output.size()) {
        const size_t end = output.find('\n', at);
        // Without a closing newline, end is npos and the count becomes huge; substr cuts it at the
        // end of the text, so the last line is still taken whole.
        lines.push_back(output.substr(at, end - at));
        // Steps past the newline, so "a", newline, "b", newline gives two lines and no empty
        // third. Blank lines in between are kept.
        at = end == std::string::npos ? output.size() : end + 1;
    }
    return lines;
}

}  // namespace decode_test

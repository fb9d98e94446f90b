// Decoding received messages: the message (trace, acknowledgement, records,
// "PINF") and one record applied for one command control. The row helpers
// are in Cy_PushDecodeRows.cpp.
#include "Tyrse/Binding/Cy_PushDecoder.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_CallBackArgObj.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Binding/Cy_PushCells.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// The callback's fourth argument, whatever the message type.
constexpr const char* kCallbackKind = "DATA";

// The comparison is exact, while the controls are matched ignoring case. A true answer makes
// ApplyRecord hold the dataset's events back during the field loop.
bool IsMarketMessage(const Cy_XString& command)
{
    return command.Compare("QTDT") == 0 || command.Compare("MKDT") == 0;
}

// A record's values as views over the body (or over the texts of a quoted
// record's cut): a value becomes a text only where it is written or kept.
using RecordValues = std::vector<std::string_view>;

// The value at position, the empty view past the last.
std::string_view ValueAt(const RecordValues& values, int32_t position)
{
    // The sign is tested before the cast, since a negative position would turn into a huge index.
    // With three values, positions -1 and 3 both give the empty view, so a record shorter than its
    // layout needs no special handling by the callers.
    return position >= 0 && size_t(position) < values.size() ? values[size_t(position)] : std::string_view();
}

Cy_XString TextOf(std::string_view value)
{
    return Cy_XString(value.data(), int(value.size()));
}

Cy_Variant VariantOf(std::string_view value)
{
    Cy_Variant variant;
    variant.Set(TextOf(value));
    return variant;
}

// The working texts and lists of a record, kept for the whole message so
// that a record does not allocate them anew.
struct RecordScratch {
    Cy_XStrArray keyValues;
    std::vector<int32_t> rowsFound;
    std::string changed;
    std::string all;
};

// What one record does for one control: the working values the field loop
// fills and the callback reads.
struct RecordWork {
    // The references are borrowed from ApplyRecord and the message's scratch, so a work must not
    // outlive the call that builds it.
    Cy_PushDecodeHost& host;
    const Cy_CommandControl& control;
    const Cy_LayOut& layout;
    const RecordValues& values;
    int32_t record;
    Cy_XStrArray& keyValues;
    std::vector<int32_t>& rowsFound;
    std::string& changed;
    std::string& all;
    bool market = false;
    Cy_NormalDataset* dataset = nullptr;
    Cy_Component* grid = nullptr;
    // Position in the layout of the first key field, or -1 when there is none or it has no id.
    int32_t keyField = -1;
    bool keyColumnPresent = false;
    // Row the field loop writes to; -1 while no row has been found or made. Replace goes by the
    // record number instead.
    int32_t row = -1;
    // First callback argument for all types but used: a row number, or for allupdate the text of
    // all rows found.
    Cy_Variant rowValue{};
    // The values of a used record in field order, or kPushNoColumn for each variable a
    // dataset-less control failed to set.
    Cy_VariantArray used{};
    Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject> arguments{};
};

Cy_PushKeyIndex* KeyIndexOf(Cy_PushDecodeHost& host)
{
    Cy_PushDecodeState* state = host.GetDecodeState();
    return state ? &state->keyIndex : nullptr;
}

// One cell written under the dataset lock; a write into the indexed key
// column drops the key table.
void WriteCell(RecordWork& work, int32_t row, int32_t col, const Cy_Variant& value)
{
    // The table is built from cell texts and would go on naming this row under its old key, so it
    // is dropped whenever the written column is the indexed one.
    if (Cy_PushKeyIndex* index = KeyIndexOf(work.host); index && index->Covers(work.dataset, col))
        index->Invalidate();
    // The lock covers one cell, not the record, so another thread taking it can see a row with
    // only some of its fields written.
    plat::CriticalSectionLock lock(work.host.GetDatasetLock());
    (void)work.dataset->SetColumn(row, col, value);
}

// Whether the cell's text differs from text (exactly); a cell that cannot
// be read reads as the empty text.
bool CellDiffers(const Cy_Dataset& dataset, int32_t row, int32_t col, std::string_view text)
{
    Cy_Variant cell;
    Cy_XString spare;
    std::string_view held;
    // Because of this, an empty text does not count as a difference for an unreadable cell, and no
    // write is tried for it.
    if (!ReadCellText(dataset, row, col, cell, spare, held))
        held = {};
    return !SameText(held, text, false);
}

// Each id is followed by a comma, so "a" and "b" build "a,b,"; ApplyRecord cuts the last comma
// once the field loop is over.
void AddId(std::string& list, const Cy_XString& id)
{
    list.append(id.GetString(), size_t(id.GetLength()));
    list += ',';
}

void CutLastCharacter(std::string& text)
{
    if (!text.empty())
        text.pop_back();
}

// A record's key text and key values, and whether the control takes the
// record.
bool TakeKey(RecordWork& work)
{
    // The values kept here are what FindKeyedRows later searches with, and the joined text is
    // compared with the control's key list. A layout without a usable key field lets the control
    // take every record, with no key values kept.
    const Cy_FieldArrayObject* fields = work.layout.fields.Get();
    work.keyField = FirstKeyField(fields);
    const Cy_Field* field = work.keyField >= 0 ? fields->GetFieldAt(work.keyField) : nullptr;
    if (!field || field->id.IsEmpty()) {
        // Reset so that ApplyRecord does not look for a key column; an update record then stops in
        // StartRecord.
        work.keyField = -1;
        return true;
    }
    Cy_XString keyText;
    const Cy_VariableArrayObject* entries = work.layout.keyFields.Get();
    // Two or more entries form a joined key, each entry's value being a position in the record.
    // Positions 0 and 2 of the values A, 5, KR give the text "A:KR" and the key values A and KR,
    // in the order of the entries.
    if (entries && entries->GetCount() >= 2) {
        for (int i = 0; i < entries->GetCount(); ++i) {
            const std::string_view value = ValueAt(work.values, entries->GetAt(i).value.ToInt32());
            if (i > 0)
                keyText.Append(":", 1);
            keyText.Append(value.data(), int(value.size()));
            (void)work.keyValues.Add(TextOf(value));
        }
    } else {
        keyText = TextOf(ValueAt(work.values, work.keyField));
        (void)work.keyValues.Add(keyText);
    }
    const Cy_XStrArrayObject* keys = work.control.keyList.Get();
    // A control without a key list takes records of any key.
    if (!keys || keys->GetCount() == 0)
        return true;
    for (int i = 0; i < keys->GetCount(); ++i) {
        const Cy_XString& key = keys->GetAt(i);
        // Empty list entries are skipped, so a record with an empty key is not taken through one
        // of them.
        if (!key.IsEmpty() && key.CompareNoCase(keyText.GetString() ? keyText.GetString() : "") == 0)
            return true;
    }
    return false;
}

// Update type load at a message's first record: the dataset emptied and its
// columns rebuilt from the layout.
void RebuildColumns(RecordWork& work)
{
    {
        // The lock is released before the columns are added, and each AddColumn below takes it
        // again.
        plat::CriticalSectionLock lock(work.host.GetDatasetLock());
        (void)work.dataset->ClearLayout(1);
    }
    const Cy_FieldArrayObject* fields = work.layout.fields.Get();
    for (int i = 0; fields && i < fields->GetCount(); ++i) {
        const Cy_Field* field = fields->GetFieldAt(i);
        if (!field)
            continue;
        const char* type = field->type.GetString() ? field->type.GetString() : "";
        // The layout's "Integer" is looked up under the name "Int"; other type names go to
        // GetTypeNo as they stand.
        if (field->type.CompareNoCase("Integer") == 0)
            type = "Int";
        const int16_t typeNo = int16_t(Cy_ColArrayObject::GetTypeNo(type));
        plat::CriticalSectionLock lock(work.host.GetDatasetLock());
        (void)work.dataset->AddColumn(field->id, typeNo, int16_t(field->size), 0);
    }
}

bool PassesCheck(const RecordWork& work)
{
    // A check of 0 on the control, or a layout without a check field, lets every record pass.
    // Otherwise the field's number must equal the check: with check 2, a value "2" passes and "3"
    // does not.
    if (work.control.check == 0 || work.layout.checkField < 0)
        return true;
    return TextOf(ValueAt(work.values, work.layout.checkField)).ToInt32() == work.control.check;
}

// Translates a layout position into a dataset column. With a map of 0 and 2, position 1 gives
// column 2 and position 2 gives -1, which ApplyField treats as no column.
int32_t MappedColumn(const Cy_CommandControl& control, int32_t position)
{
    const Cy_IntArrayObject* map = control.columnMap.Get();
    if (!map || position < 0 || position >= map->GetCount())
        return -1;
    return map->GetAt(position);
}

void FindKeyedRows(RecordWork& work, bool firstOnly)
{
    // The list is shared by all records of the message, so rows found for an earlier one must go
    // first.
    work.rowsFound.clear();
    (void)FindRowsByKey(*work.dataset, work.layout.keyFields.Get(), work.keyValues, work.rowsFound, firstOnly,
                        KeyIndexOf(work.host));
}

// The once-per-record part of the update types. False ends the record's
// field loop (update without its key column, makerow).
bool StartRecord(RecordWork& work)
{
    Cy_PushDecodeHost& host = work.host;
    switch (work.control.updateType) {
    case PUSH_UPDATE_APPEND:
    case PUSH_UPDATE_LOAD: {
        plat::CriticalSectionLock lock(host.GetDatasetLock());
        // The row is made before any field is looked at, so it exists even when none of the fields
        // has a column.
        work.row = work.dataset->AppendRow(2);
        work.rowValue.Set(work.row);
        return true;
    }
    case PUSH_UPDATE_UPDATE:
        // Without the key column no row can be found. The callback still runs, with an empty row
        // value and two empty lists.
        if (!work.keyColumnPresent)
            return false;
        FindKeyedRows(work, true);
        // Only the first matching row is updated. A miss gives -1, which the callback receives as
        // its row, and the field loop then writes nothing.
        work.row = work.rowsFound.empty() ? -1 : work.rowsFound.front();
        work.rowValue.Set(work.row);
        return true;
    case PUSH_UPDATE_INSERT:
        return true;  // per field, until a row is made
    case PUSH_UPDATE_REPLACE:
        // Records go to rows by number: in a dataset of two rows, records 0 and 1 reuse them and
        // record 2 appends a third.
        if (work.record < work.dataset->GetRowCount()) {
            work.rowValue.Set(work.record);
        } else {
            plat::CriticalSectionLock lock(host.GetDatasetLock());
            work.rowValue.Set(work.dataset->AppendRow(2));
        }
        return true;
    case PUSH_UPDATE_USED:
        work.rowValue.Set(int32_t(-2));
        return true;
    case PUSH_UPDATE_ALLUPDATE: {
        work.arguments = Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>();
        FindKeyedRows(work, false);
        std::string list;
        // Rows 2 and 5 give the text "2,5"; no match gives the empty text.
        for (size_t i = 0; i < work.rowsFound.size(); ++i)
            list += (i ? "," : "") + std::to_string(work.rowsFound[i]);
        work.rowValue.Set(Cy_XString(list.c_str(), int(list.size())));
        if (work.rowsFound.size() == 1)
            work.row = work.rowsFound.front();
        return true;
    }
    case PUSH_UPDATE_MAKEROW:
        // The quote groups may write any column, the key column too.
        if (Cy_PushKeyIndex* index = KeyIndexOf(host))
            index->Invalidate();
        // Only quote messages fill rows here. They are written as groups, not field by field,
        // which is why false is returned below to skip the field loop; the changes reach the
        // callback through the arguments list.
        if (work.control.messageType.CompareNoCase("QTDT") == 0) {
            Cy_XStrArray texts;
            for (const std::string_view value : work.values)
                (void)texts.Add(TextOf(value));
            (void)ApplyQuoteGroups(host.GetDatasetLock(), *work.dataset, texts, work.arguments);
        }
        return false;
    default:
        return true;
    }
}

void ApplyField(RecordWork& work, const Cy_Field& field, int32_t col, std::string_view text)
{
    switch (work.control.updateType) {
    case PUSH_UPDATE_APPEND:
        // A field without a column is left out of both lists.
        if (col < 0)
            return;
        AddId(work.changed, field.id);
        AddId(work.all, field.id);
        WriteCell(work, work.row, col, VariantOf(text));
        return;
    case PUSH_UPDATE_UPDATE:
        // Listed before the tests below, so the full list names every field visited, even when no
        // row was found.
        AddId(work.all, field.id);
        // Key fields are not written, since the row was found by their values.
        if (field.key || work.row < 0 || col < 0)
            return;
        // Only a real difference is written and listed, so the changed list stays empty when the
        // record repeats what the row holds.
        if (CellDiffers(*work.dataset, work.row, col, text)) {
            AddId(work.changed, field.id);
            WriteCell(work, work.row, col, VariantOf(text));
        }
        return;
    case PUSH_UPDATE_INSERT:
        if (col < 0)
            return;
        // The first field that has a column makes the row, and the later ones find work.row set
        // and write into it. A record whose fields all lack a column therefore inserts nothing.
        if (work.row < 0) {
            plat::CriticalSectionLock lock(work.host.GetDatasetLock());
            const int32_t at = work.dataset->InsertRow(work.control.row, 2);
            if (at >= 0)
                (void)work.dataset->SetRowType(at, 1);
            work.row = at;
            work.rowValue.Set(at);
        }
        // After a failed insert nothing is written or listed, and the next field with a column
        // tries the insert again.
        if (work.row < 0)
            return;
        AddId(work.changed, field.id);
        AddId(work.all, field.id);
        WriteCell(work, work.row, col, VariantOf(text));
        return;
    case PUSH_UPDATE_REPLACE:
        if (col < 0)
            return;
        // The record number serves as the row number here, as in StartRecord.
        if (CellDiffers(*work.dataset, work.record, col, text)) {
            AddId(work.changed, field.id);
            WriteCell(work, work.record, col, VariantOf(text));
        }
        AddId(work.all, field.id);
        return;
    case PUSH_UPDATE_LOAD: {
        // The column is looked up by id and the control's map is not used, because RebuildColumns
        // may have laid the columns out anew from the layout.
        const int32_t named = work.dataset->GetColIndex(field.id.GetString() ? field.id.GetString() : "");
        if (named < 0)
            return;
        AddId(work.changed, field.id);
        AddId(work.all, field.id);
        WriteCell(work, work.row, named, VariantOf(text));
        return;
    }
    // Values are kept for every field visited, with or without a column, and the dataset is not
    // written.
    case PUSH_UPDATE_USED:
        (void)work.used.Add(VariantOf(text));
        return;
    case PUSH_UPDATE_ALLUPDATE:
        AddId(work.all, field.id);
        if (field.key || work.rowsFound.empty() || col < 0)
            return;
        if (work.rowsFound.size() == 1 &&
            CellDiffers(*work.dataset, work.rowsFound.front(), col, text))
            AddId(work.changed, field.id);
        // SetColumnInRows is not given the index, so the table has to be dropped before it writes
        // the indexed column.
        if (KeyIndexOf(work.host) && KeyIndexOf(work.host)->Covers(work.dataset, col))
            KeyIndexOf(work.host)->Invalidate();
        SetColumnInRows(work.host.GetDatasetLock(), *work.dataset, work.rowsFound, field.id, TextOf(text),
                        work.arguments);
        return;
    default:
        return;
    }
}

// The field loop; position n stands for an empty value.
void ApplyFields(RecordWork& work)
{
    const Cy_FieldArrayObject* fields = work.layout.fields.Get();
    const int32_t count = fields ? fields->GetCount() : 0;
    const int32_t n = int32_t(work.values.size());
    // A dataset-less control skips the per-record step and goes straight to the variables.
    if (work.dataset && count > 0 && !StartRecord(work))
        return;
    // The bound lets one field past the values through. With three values and five fields, fields
    // 0 to 2 get their values, field 3 gets the empty text and field 4 is left as it was.
    for (int32_t c = 0; c <= n && c < count; ++c) {
        const Cy_Field* field = fields->GetFieldAt(c);
        if (!field)
            continue;
        const std::string_view text = ValueAt(work.values, c);
        if (!work.dataset) {
            // Without a dataset each field becomes a variable of the push object, named by the
            // field's id.
            if (work.host.GetHostObject().SetVariable(field->id, VariantOf(text)) != 0) {
                Cy_Variant code;
                code.Set(kPushNoColumn);
                (void)work.used.Add(code);
            }
            continue;
        }
        ApplyField(work, *field, MappedColumn(work.control, c), text);
    }
}

// Reports a callback the form lacks, once per name and object.
void ReportMissingCallback(Cy_PushDecodeHost& host, const Cy_XString& name)
{
    if (Cy_PushDecodeState* state = host.GetDecodeState()) {
        // A host without state gets here with no list to search, so each failed call is reported
        // again.
        if (state->reportedCallbacks.Find(name.GetString() ? name.GetString() : "") >= 0)
            return;
        (void)state->reportedCallbacks.Add(name);
    }
    Cy_XString text;
    text.Format("callback %s is not a function of the form", name.GetString() ? name.GetString() : "");
    host.FireDecodeError(kPushCallbackMissing, text);
}

void CallBack(RecordWork& work, Cy_FormBase* form)
{
    const Cy_XString& name = work.control.callback;
    if (name.IsEmpty() || !form)
        return;
    Cy_Variant function;
    // The variable must exist and hold a function once dereferenced; anything else is reported and
    // the call is dropped.
    if (form->GetVariable(name, function, 0) != 0 || !function.Deref().IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
        ReportMissingCallback(work.host, name);
        return;
    }
    // In order: row, changed ids, all ids, the fixed kind and the message key. The types that
    // collect values or argument objects fill the first three differently.
    Cy_Variant args[5];
    const int32_t type = work.control.updateType;
    if (type == PUSH_UPDATE_USED) {
        args[0].Set(int32_t(-2));
        args[1].Set(work.used);
        args[2].Set(work.used);
    } else if (type == PUSH_UPDATE_ALLUPDATE || type == PUSH_UPDATE_MAKEROW) {
        // The second argument stays unset for these types. The third is the list of changes, which
        // is null when nothing made one.
        args[0].SetValue(work.rowValue);
        args[2].SetObject(work.arguments.Get(), 0);
    } else {
        args[0].SetValue(work.rowValue);
        args[1].Set(Cy_XString(work.changed.data(), int(work.changed.size())));
        args[2].Set(Cy_XString(work.all.data(), int(work.all.size())));
    }
    args[3].Set(Cy_XString(kCallbackKind));
    // Set by keyed messages only, so a message without a key passes the key of the last keyed one.
    args[4].Set(work.host.LastMessageKey());
    Cy_Variant result;
    (void)form->CallMethod(name, args, 5, result);
}

void ApplyRecord(Cy_PushDecodeHost& host, const Cy_XString& command, int32_t record, const RecordValues& values,
                 const Cy_CommandControl& control, RecordScratch& scratch)
{
    // Every control is offered every record; those of another message type leave here, before any
    // grid or dataset is touched.
    if (control.messageType.CompareNoCase(command.GetString() ? command.GetString() : "") != 0)
        return;
    Cy_LayOutArrayObject* layouts = host.GetLayoutList();
    const int32_t at = FindLayout(layouts, control.messageType);
    const Cy_ObjectPtrT<Cy_LayOut> layout = at >= 0 ? layouts->GetLayoutAt(at) : nullptr;
    if (!layout)
        return;
    // Counted for the record: the callback may drop the control that holds
    // them.
    const Cy_ObjectPtr formHeld = control.form;
    const Cy_ObjectPtr datasetHeld = control.dataset;
    if (!datasetHeld)
        return;
    Cy_FormBase* form = formHeld && formHeld->IsInstanceOf(Cy_FormBase::_TypeCode())
                            ? static_cast<Cy_FormBase*>(formHeld.Get())
                            : nullptr;

    // The scratch still holds the previous control's record. Clearing the texts and the row list
    // keeps their storage for reuse.
    scratch.keyValues.RemoveAll();
    scratch.rowsFound.clear();
    scratch.changed.clear();
    scratch.all.clear();
    RecordWork work{host,           control,           *layout,         values,     record,
                    scratch.keyValues, scratch.rowsFound, scratch.changed, scratch.all};
    work.market = IsMarketMessage(command);
    // An object of another kind leaves work.dataset null, and the fields then go to the push
    // object's variables.
    if (datasetHeld->IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        work.dataset = static_cast<Cy_NormalDataset*>(datasetHeld.Get());
    // Held by a counted pointer until the function ends, because work.grid is a bare pointer that
    // redrawOn still uses after the fields are written.
    Cy_ObjectPtrT<Cy_Component> grid;
    if (work.dataset)
        grid = host.FindGrid(work.dataset);
    work.grid = grid.Get();
    Cy_Variant redraw;
    if (work.grid) {
        // From here on every way out must go through redrawOn, or the grid would stay without
        // repainting.
        redraw.SetBoolean(0);
        (void)work.grid->set_enableredraw(redraw);
    }
    const auto redrawOn = [&work, &redraw] {
        if (work.grid) {
            redraw.SetBoolean(1);
            (void)work.grid->set_enableredraw(redraw);
        }
    };
    if (!TakeKey(work)) {
        redrawOn();
        return;
    }
    // This comes before the check, so a first record that fails the check has still emptied the
    // dataset. It also has to come before the key column lookup and the field loop, which need the
    // new columns.
    if (control.updateType == PUSH_UPDATE_LOAD && record == 0 && work.dataset)
        RebuildColumns(work);
    if (!PassesCheck(work)) {
        redrawOn();
        return;
    }
    // Switched off only after the last early return, so the matching EnableEvent(1) is always
    // reached on a normal return.
    if (work.market && work.dataset)
        work.dataset->EnableEvent(0);
    if (work.dataset && work.keyField >= 0) {
        const Cy_Field* key = layout->fields->GetFieldAt(work.keyField);
        work.keyColumnPresent = work.dataset->GetColIndex(key->id.GetString()) > -1;
    }
    ApplyFields(work);
    // Relies on the update types from append to load being consecutive numbers. Within that range
    // "a,b," becomes "a,b"; an empty list stays empty.
    if (control.updateType >= PUSH_UPDATE_APPEND && control.updateType <= PUSH_UPDATE_LOAD) {
        CutLastCharacter(work.changed);
        CutLastCharacter(work.all);
    }
    if (work.market && work.dataset)
        work.dataset->EnableEvent(1);
    // Events and repainting are back on before the callback, so the form's script works with the
    // dataset and grid in their usual state.
    redrawOn();
    CallBack(work, form);
}

void Trace(Cy_PushDecodeHost& host, const PushFrameRecord& frame)
{
    if (!host.IsDebugTrace() || !host.GetPlatformGlobal())
        return;
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(host.GetPlatformGlobal());
    if (!reporter || !reporter->IsSystemLogMode())
        return;
    Cy_XString text;
    text.Format("SIZE:%d CMD:%s RECV Data:", frame.length, frame.command.GetString() ? frame.command.GetString() : "");
    // Appended by length and not through the format, so a zero byte in the body does not cut the
    // trace short.
    text.Append(reinterpret_cast<const char*>(frame.body.GetData()), frame.body.GetLength());
    // The trace is fired under the same lock as the dataset writes.
    plat::CriticalSectionLock lock(host.GetDatasetLock());
    reporter->FireSystemTrace(1, 4, text);
}

void RaiseServerInfo(Cy_PushDecodeHost& host, const std::vector<std::string_view>& records)
{
    // One event is fired per record, and only the record's first value is read, as the error code.
    for (const std::string_view record : records) {
        Cy_XStrArray values;
        SplitPushText(record.data(), int(record.size()), "\x11", values);
        host.FireServerError(values.GetAt(0).ToInt32());
    }
}

// The cut of text without quotes: a piece per separator, the empty ones
// kept, none after a final separator.
void CutPlain(std::string_view text, char separator, std::vector<std::string_view>& pieces)
{
    // With a comma as separator, "a,,b," gives a, an empty piece and b. The pieces are views into
    // text, so its storage must outlive them.
    pieces.clear();
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(separator, at);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(at));
            return;
        }
        pieces.push_back(text.substr(at, end - at));
        at = end + 1;
    }
}

}  // namespace

void SplitPushText(const char* text, int length, const char* separator, Cy_XStrArray& out)
{
    // Emptied first, so a null or empty text leaves no pieces from an earlier call.
    out.RemoveAll();
    if (!text || length <= 0)
        return;
    (void)out.Parse(text, length, separator, 0, 0, 1, 1, 1, 0);
}

void DecodeMessage(Cy_PushDecodeHost& host, PushRecvItem& item)
{
    if (!item.frame)
        return;
    // The key is stored before the frame is looked at, so the callbacks of this message already
    // receive it.
    if (item.kind == PUSH_ITEM_KEYED)
        host.LastMessageKey() = item.text;
    const PushFrameRecord& frame = *item.frame;
    // A frame without a command and with a length of at most 1 carries nothing to decode; it is
    // neither traced nor acknowledged.
    if (frame.length <= 1 && frame.command.IsEmpty())
        return;
    Trace(host, frame);
    // The acknowledgement goes out before the records are applied, so it does not depend on their
    // outcome.
    if (item.kind == PUSH_ITEM_KEYED)
        host.SendData(item.text);

    const char* body = reinterpret_cast<const char*>(frame.body.GetData());
    const int length = frame.body.GetLength();
    // Without a quote in the body both levels cut at their separators
    // alone, so the records are cut in place; with one, record by record.
    const bool quoted = body && (std::memchr(body, '"', size_t(length)) || std::memchr(body, '\'', size_t(length)));
    // Owns the texts that the views in records point to when the body is quoted; it must stay
    // unchanged while the records are walked.
    Cy_XStrArray quotedRecords;
    std::vector<std::string_view> records;
    if (quoted) {
        SplitPushText(body, length, "\x12", quotedRecords);
        for (int i = 0; i < quotedRecords.GetCount(); ++i)
            records.emplace_back(quotedRecords.GetAt(i).GetString(), size_t(quotedRecords.GetAt(i).GetLength()));
    } else {
        CutPlain(std::string_view(body ? body : "", size_t(body ? length : 0)), '\x12', records);
    }
    if (records.empty())
        return;
    // Server information ends here and is not offered to the controls.
    if (frame.command.Compare("PINF") == 0) {
        RaiseServerInfo(host, records);
        return;
    }
    // Refilled for each record and holds the texts behind values, which is why values is cleared
    // and rebuilt with it.
    Cy_XStrArray quotedValues;
    RecordValues values;
    std::vector<Cy_CommandControlPtr> controls;
    RecordScratch scratch;
    for (int32_t i = 0; i < int32_t(records.size()); ++i) {
        if (quoted) {
            SplitPushText(records[size_t(i)].data(), int(records[size_t(i)].size()), "\x11", quotedValues);
            values.clear();
            for (int v = 0; v < quotedValues.GetCount(); ++v)
                values.emplace_back(quotedValues.GetAt(v).GetString(), size_t(quotedValues.GetAt(v).GetLength()));
        } else {
            CutPlain(records[size_t(i)], '\x11', values);
        }
        // A callback may register or withdraw controls while the list is
        // walked: the controls of this record are counted once, and one
        // withdrawn meanwhile is passed over.
        Cy_CommandControlArrayObject* list = host.GetCommandControls();
        if (!list)
            return;
        controls.clear();
        for (int c = 0; c < list->GetCount(); ++c)
            controls.emplace_back(static_cast<Cy_CommandControl*>(list->GetObjectAt(c)));
        for (const Cy_CommandControlPtr& control : controls) {
            // The list is fetched again for each control, since an earlier callback may have
            // changed it.
            Cy_CommandControlArrayObject* live = host.GetCommandControls();
            if (!control || !live || live->IndexOfObject(control.Get()) < 0)
                continue;
            // The index i serves as the record number: 0 triggers the column rebuild of load, and
            // replace uses it as the row.
            ApplyRecord(host, frame.command, i, values, *control, scratch);
        }
    }
}

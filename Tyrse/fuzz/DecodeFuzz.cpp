// Fuzzes the decoding of received messages: the input chooses a layout
// (field count, key, check and column-type marks), the columns the dataset
// has, its rows, the update types of two command controls, the message
// type and kind, and gives the message body. Hunts for crashes, reads past
// the body (it carries no terminator), leaks, writes outside the dataset's
// rows, and checks what the decoding promises: rows only grow by the
// records it applied (except load, which rebuilds the dataset from the
// layout), columns stay the dataset's own, every callback gets five
// arguments, and the dataset's events are on again afterwards.
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Binding/Cy_PushDecoder.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "tests/Support/QuietDecodeHost.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

class CountingForm : public Cy_FormBase {
public:
    int32_t CallMethod(const Cy_XString&, const Cy_Variant*, int argc, Cy_Variant&) override
    {
        Check(argc == 5);
        ++calls;
        return 0;
    }
    int calls = 0;
};

using tyrse_test::QuietDecodeHost;

// The input read a byte at a time, 0 past its end.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Next() { return at < size ? data[at++] : 0; }
};

const char* const kCommands[] = {"DATA", "QTDT", "MKDT", "PINF"};
const char* const kTypes[] = {"STRING", "Integer", "FLOAT", "DATETIME"};
const char* const kIds[] = {"code", "Volume", "Type", "Price", "sCount", "TotalVolume", "v1", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    QuietDecodeHost host;
    const char* command = kCommands[in.Next() % 4];
    const int kind = in.Next() % 2 ? PUSH_ITEM_KEYED : PUSH_ITEM_DATA;

    Cy_ObjectPtrT<Cy_LayOut> layout(new Cy_LayOut);
    layout->name = command;
    layout->fields = new Cy_FieldArrayObject;
    const int fields = 1 + in.Next() % 8;
    for (int i = 0; i < fields; ++i) {
        const uint8_t marks = in.Next();
        Cy_ObjectPtrT<Cy_Field> field(new Cy_Field);
        field->id = kIds[marks % 8];
        field->type = kTypes[(marks >> 3) % 4];
        field->size = 10;
        field->key = (marks >> 5) & 1;
        field->check = (marks >> 6) & 1;
        if (field->key) {
            if (!layout->keyFields)
                layout->keyFields = new Cy_VariableArrayObject;
            Cy_Variant at;
            at.Set(int32_t(i));
            (void)layout->keyFields->SetValue(field->id.GetString(), at);
        }
        if (field->check)
            layout->checkField = i;
        (void)layout->fields->Add(Cy_ObjectPtr(field.Get()));
    }
    (void)host.layouts->Add(Cy_ObjectPtr(layout.Get()));

    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    const uint8_t columns = in.Next();
    for (int i = 0; i < 8; ++i)
        if (columns & (1 << i))
            (void)dataset->AddColumn(Cy_XString(kIds[i]), int16_t(1 + i % 3), 10, 0);
    const int rows = in.Next() % 6;
    for (int r = 0; r < rows; ++r) {
        const int row = dataset->AppendRow(1);
        Cy_Variant value;
        value.Set(Cy_XString(r % 2 ? "K" : "k"));
        (void)dataset->SetColumn(row, 0, value);
    }

    Cy_ObjectPtrT<CountingForm> form(new CountingForm);
    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject);
    Cy_Variant held;
    held.SetObject(function.Get(), 0);
    (void)form->AddVariable(Cy_XString("cb"), held, 0);
    bool loads = false;
    for (int c = 0; c < 2; ++c) {
        const uint8_t bits = in.Next();
        Cy_CommandControlPtr control(new Cy_CommandControl);
        control->messageType = command;
        control->updateType = bits % 8;
        loads = loads || control->updateType == PUSH_UPDATE_LOAD;
        control->row = int32_t((bits >> 3) % 4) - 1;
        control->check = (bits >> 5) & 1;
        control->callback = (bits >> 6) & 1 ? "cb" : "missing";
        control->form = form.Get();
        control->dataset = (bits >> 7) & 1 ? static_cast<Cy_Object*>(dataset.Get()) : host.object.Get();
        if ((bits >> 2) & 1) {
            control->messageKeys = "k,K:k";
            Cy_XStrArray keys;
            SplitPushText("k,K:k", 5, ",", keys);
            control->keyList = keys.Get();
        }
        control->columnMap = new Cy_IntArrayObject;
        for (int i = 0; i < fields; ++i)
            (void)control->columnMap->Add(dataset->GetColIndex(layout->fields->GetFieldAt(i)->id.GetString()));
        (void)host.controls->Add(Cy_ObjectPtr(control.Get()));
    }

    const int columnsBefore = dataset->GetColInfos().GetCount();
    PushRecvItem item;
    item.kind = kind;
    item.text = "k";
    item.frame = std::make_unique<PushFrameRecord>();
    item.frame->command = command;
    const size_t bodyAt = in.at < size ? in.at : size;
    // The body in a block of its own, so that a read past it is caught.
    std::unique_ptr<uint8_t[]> body(new uint8_t[size - bodyAt + 1]);
    std::copy(data + bodyAt, data + size, body.get());
    item.frame->body.Set(body.get(), int(size - bodyAt));
    item.frame->length = int(size - bodyAt) + 4;
    DecodeMessage(host, item);

    // Each record adds at most one row per control.
    int records = 0;
    for (size_t i = bodyAt; i < size; ++i)
        records += data[i] == 0x12;
    Check(dataset->IsEnableEvent());
    if (!loads) {
        Check(dataset->GetColInfos().GetCount() == columnsBefore);
        Check(dataset->GetRowCount() <= rows + 2 * (records + 1));
    } else {
        Check(dataset->GetRowCount() <= rows + 2 * (records + 1));
    }
    Check(form->calls <= 2 * (records + 1));
    return 0;
}

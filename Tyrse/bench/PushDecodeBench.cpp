// What decoding "update" records costs beside making the same writes
// directly: a 10-column dataset (a key column "code" and v1 .. v9) of
// 1,000 rows keyed K0 .. K999 takes 20,000 records, 100 to a message, each
// naming a row by its key and carrying nine new values.
//
//   decode   DecodeMessage of the messages (cutting records and values,
//            finding the row by its key, comparing and writing each cell)
//   direct   Cy_Dataset::SetColumn of the same values into the same cells,
//            the rows and values worked out beforehand
//
// Each round starts both sides on fresh, equal datasets, in alternating
// order, and ends by checking that the two datasets hold the same cells;
// a difference ends the run. Printed are the min and median milliseconds
// per side and decode's median as a multiple of direct's (goal <= 1.5).
//
//   Tyrse_decode_bench [rounds]      (7 by default)
#include "Cy_BenchKit.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Binding/Cy_PushDecoder.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "tests/Support/QuietDecodeHost.h"

#include "lumdata/Cy_Dataset.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

constexpr int kRows = 1000;
constexpr int kColumns = 10;
constexpr int kRecords = 20000;
constexpr int kPerMessage = 100;

using tyrse_test::QuietDecodeHost;

std::string ColumnId(int col)
{
    return col == 0 ? "code" : "v" + std::to_string(col);
}

Cy_ObjectPtrT<Cy_NormalDataset> MakeDataset()
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    for (int col = 0; col < kColumns; ++col)
        if (dataset->AddColumn(Cy_XString(ColumnId(col).c_str()), 1, 32, 0) < 0)
            Fail("column");
    for (int row = 0; row < kRows; ++row) {
        if (dataset->AppendRow(1) != row)
            Fail("row", row);
        Cy_Variant key;
        key.Set(Cy_XString(("K" + std::to_string(row)).c_str()));
        (void)dataset->SetColumn(row, 0, key);
    }
    return dataset;
}

struct Write {
    int row;
    int col;
    Cy_Variant value;
};

// The records' row and values, for both sides: record j names row
// (j * 7919) % 1000 and carries values that no cell held before.
struct Workload {
    std::vector<PushRecvItem> messages;
    std::vector<Write> writes;
};

Workload MakeWorkload(int round)
{
    Workload work;
    std::string body;
    for (int j = 0; j < kRecords; ++j) {
        const int row = (j * 7919) % kRows;
        if (!body.empty())
            body += '\x12';
        body += "K" + std::to_string(row);
        for (int col = 1; col < kColumns; ++col) {
            const std::string value = "r" + std::to_string(round) + "j" + std::to_string(j) + "c" + std::to_string(col);
            body += '\x11' + value;
            Write write{row, col, {}};
            write.value.Set(Cy_XString(value.c_str()));
            work.writes.push_back(write);
        }
        if ((j + 1) % kPerMessage == 0) {
            PushRecvItem item;
            item.kind = PUSH_ITEM_DATA;
            item.frame = std::make_unique<PushFrameRecord>();
            item.frame->command = "DATA";
            item.frame->length = int(body.size()) + 4;
            item.frame->body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
            work.messages.push_back(std::move(item));
            body.clear();
        }
    }
    return work;
}

void Bind(QuietDecodeHost& host, Cy_NormalDataset* dataset)
{
    Cy_ObjectPtrT<Cy_LayOut> layout(new Cy_LayOut);
    layout->name = "DATA";
    layout->fields = new Cy_FieldArrayObject;
    layout->keyFields = new Cy_VariableArrayObject;
    Cy_CommandControlPtr control(new Cy_CommandControl);
    control->messageType = "DATA";
    control->updateType = PUSH_UPDATE_UPDATE;
    control->dataset = dataset;
    control->columnMap = new Cy_IntArrayObject;
    for (int col = 0; col < kColumns; ++col) {
        Cy_ObjectPtrT<Cy_Field> field(new Cy_Field);
        field->id = ColumnId(col).c_str();
        field->type = "STRING";
        field->size = 32;
        field->key = col == 0;
        (void)layout->fields->Add(Cy_ObjectPtr(field.Get()));
        (void)control->columnMap->Add(col);
    }
    Cy_Variant zero;
    zero.Set(int32_t(0));
    if (layout->keyFields->SetValue("code", zero) < 0 || host.layouts->Add(Cy_ObjectPtr(layout.Get())) < 0 ||
        host.controls->Add(Cy_ObjectPtr(control.Get())) < 0)
        Fail("binding");
}

void CheckSame(const Cy_NormalDataset& a, const Cy_NormalDataset& b)
{
    if (a.GetRowCount() != b.GetRowCount())
        Fail("row count");
    for (int row = 0; row < a.GetRowCount(); ++row)
        for (int col = 0; col < kColumns; ++col) {
            Cy_Variant x, y;
            (void)a.GetColumn(row, col, x);
            (void)b.GetColumn(row, col, y);
            if (x.ToString().Compare(y.ToString()) != 0)
                Fail("cell", row * kColumns + col);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    if (rounds < 1)
        Fail("rounds");
    Samples decode, direct;
    for (int round = 0; round < rounds; ++round) {
        Workload work = MakeWorkload(round);
        Cy_ObjectPtrT<Cy_NormalDataset> decoded = MakeDataset();
        Cy_ObjectPtrT<Cy_NormalDataset> written = MakeDataset();
        QuietDecodeHost host;
        Bind(host, decoded.Get());
        for (int side = 0; side < 2; ++side) {
            const bool isDecode = (side == 0) == (round % 2 == 0);
            const double ms = Millis([&] {
                if (isDecode) {
                    for (PushRecvItem& item : work.messages)
                        DecodeMessage(host, item);
                } else {
                    for (const Write& write : work.writes)
                        (void)written->SetColumn(write.row, write.col, write.value);
                }
            });
            (isDecode ? decode : direct).values.push_back(ms);
        }
        CheckSame(*decoded, *written);
    }
    std::printf("%-7s min %8.2f ms  median %8.2f ms  %10.0f records/s\n", "decode", decode.Min(), decode.Median(),
                kRecords / (decode.Median() / 1000.0));
    std::printf("%-7s min %8.2f ms  median %8.2f ms  %10.0f records/s\n", "direct", direct.Min(), direct.Median(),
                kRecords / (direct.Median() / 1000.0));
    std::printf("decode / direct: %.2fx (goal <= 1.5x)\n", decode.Median() / direct.Median());
    return 0;
}

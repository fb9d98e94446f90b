// The incremental CSV reader driven through the receive stream: chunks of
// any size load what one chunk loads, plain or compressed, with variables,
// several datasets and a destination dataset.
#include "lumdata/Data/Cy_CSVIterator.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumdata/Data/Cy_DataStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kExample =
    "CSV:utf-8\r\nDataset:ds\r\nname:STRING(10),qty:INT(4)\r\n\"a\",1\r\n\"b\",2\r\n\"c\",3\r\n\r\n";

// One line per dataset: id, columns, rows.
std::string Dump(const Cy_Dataset& ds)
{
    // A null name is not passed to std::string. Cells are written as tag and text, so
    // "|1,21:a,3:1" is a row of type 1 with a under tag 21 and 1 under tag 3; an empty cell gives
    // <u>. Showing the tag catches a value that has the right text but the wrong type.
    std::string out = std::string(ds.IsNameEmpty() ? "" : ds.GetName()) + "|";
    for (int col = 0; col < ds.GetRawColCount(); ++col) {
        const Cy_ColInfo* info = ds.GetRawColInfo(col);
        out += std::string(info->GetId().GetString()) + ":" + std::to_string(info->GetColType()) + "(" +
               std::to_string(info->GetColSize()) + "),";
    }
    for (int row = 0; row < ds.GetRowCount(); ++row) {
        out += "|" + std::to_string(ds.GetRowType(row));
        for (int col = 0; col < ds.GetRawColCount(); ++col) {
            Cy_Variant value;
            ds.GetColumn(row, col, value);
            out += value.IsEmpty() ? std::string(",<u>") : "," + std::to_string(value.GetTag()) + ":" +
                                                                std::string(value.ToString().GetString());
        }
    }
    return out;
}

// Destination datasets by id, as the transaction layer's handlers name them.
class TargetHandler : public Cy_DataCSVCtxHandler {
public:
    using Cy_DataCSVCtxHandler::Cy_DataCSVCtxHandler;
    Cy_NormalDataset* FindResultDataset(const Cy_XString& name) override
    {
        // A null result, for other names or when no target was set, leaves the reader to put the
        // dataset into the array, which is what DumpAll reads.
        return name == "ds" ? target.Get() : nullptr;
    }
    Cy_ObjectPtrT<Cy_NormalDataset> target;
};

// The iterator holds a raw pointer to the handler, and the handler holds pointers to the two
// arrays. Members are destroyed in reverse order, so this order of declaration lets the iterator
// go first and the arrays last.
struct Load {
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    std::unique_ptr<TargetHandler> handler;
    std::unique_ptr<Cy_CSVIterator> iterator;
    Cy_DataStream stream;
    Cy_ObjectPtrT<Cy_NormalDataset> target;

    // Parses and cuts as long as whole lines are there.
    void Pump()
    {
        // The iterator is created once, when the stream has recognised the body as CSV. Until then
        // nothing is cut, so the bytes received so far are still there for the first Parse.
        if (!iterator && stream.dataKind == CY_DSKIND_CSV) {
            handler = std::make_unique<TargetHandler>(nullptr, &variables, &datasets);
            handler->target = target;
            iterator = std::make_unique<Cy_CSVIterator>(handler.get());
        }
        while (iterator && stream.GetDataSize() > 0) {
            const int consumed = iterator->Parse(stream.GetData(), stream.GetDataSize());
            // Zero means that no whole record is there yet, a negative result is an error. Both
            // must end the loop, since nothing would be cut and the same bytes would be parsed
            // again without end. An unfinished record stays in the stream and is completed by the
            // next chunk.
            if (consumed <= 0)
                break;
            stream.CutData(consumed);
        }
    }

    void Run(const std::vector<std::string>& chunks)
    {
        bool first = true;
        for (const std::string& chunk : chunks) {
            stream.AppendRawdata(reinterpret_cast<const unsigned char*>(chunk.data()), int(chunk.size()),
                                 first ? 0 : 1);
            first = false;
            Pump();
        }
        // The end is announced before the last Pump, so that whatever the stream still holds can
        // be parsed, and LoadCompleted comes after that. A body that was not recognised as CSV has
        // no iterator to complete.
        stream.EndRawdata();
        Pump();
        if (iterator)
            iterator->LoadCompleted();
    }

    std::string DumpAll() const
    {
        std::string out;
        for (int i = 0; datasets.GetDataset(i); ++i)
            out += Dump(*datasets.GetDataset(i)) + "\n";
        return out;
    }
};

std::string LoadChunks(const std::vector<std::string>& chunks)
{
    Load load;
    load.Run(chunks);
    return load.DumpAll();
}

std::vector<std::string> Bytewise(const std::string& body)
{
    std::vector<std::string> chunks;
    for (char c : body)
        chunks.emplace_back(1, c);
    return chunks;
}

std::string Gzip(const std::string& plain)
{
    Cy_Compress codec;
    Cy_Buffer packed;
    EXPECT_EQ(codec.EncodeGzip(Cy_Buffer(reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size())),
                               packed, 6),
              0);
    return std::string(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength()));
}

}  // namespace

TEST(Cy_CSVIteratorTest, AnySplitLoadsWhatOneChunkLoads)
{
    const std::string whole = LoadChunks({kExample});
    EXPECT_EQ(whole, "ds|name:1(10),qty:2(4),|1,21:a,3:1|1,21:b,3:2|1,21:c,3:3\n");

    // The whole-text reader agrees.
    Cy_ObjectPtrT<Cy_NormalDataset> direct(new Cy_NormalDataset());
    ASSERT_EQ(direct->LoadCSV(kExample.data(), int(kExample.size()), 1), 3);
    EXPECT_EQ(Dump(*direct) + "\n", whole);

    const std::string packed = Gzip(kExample);
    for (const std::string& body : {kExample, packed}) {
        // The cuts run from 1 to size - 1, so neither half is empty. They fall inside the CSV
        // mark, between a carriage return and its line feed, inside quotes and, for the packed
        // body, inside the gzip header.
        for (size_t cut = 1; cut < body.size(); ++cut)
            EXPECT_EQ(LoadChunks({body.substr(0, cut), body.substr(cut)}), whole) << cut;
        EXPECT_EQ(LoadChunks(Bytewise(body)), whole);
    }
}

TEST(Cy_CSVIteratorTest, QuotedLineEndsStayInTheirRow)
{
    // The first cell holds a CRLF, a lone line feed, a comma and quotes escaped by a backslash. If
    // one of these ended the cell or the record there would be more than 2 rows. Columns declared
    // without a size come out with 255.
    const std::string body = "CSV:utf-8\r\nDataset:q\r\ns:STRING,n:INT\r\n"
                             "\"one\r\ntwo\nthree, \\\"quoted\\\"\",1\r\n"
                             "\"it's\",2\r\n\r\n";
    const std::string expected = "q|s:1(255),n:2(255),|1,21:one\r\ntwo\nthree, \"quoted\",3:1|1,21:it's,3:2\n";
    EXPECT_EQ(LoadChunks({body}), expected);
    EXPECT_EQ(LoadChunks(Bytewise(body)), expected);
    Cy_ObjectPtrT<Cy_NormalDataset> direct(new Cy_NormalDataset());
    ASSERT_EQ(direct->LoadCSV(body.data(), int(body.size()), 1), 2);
    EXPECT_EQ(Dump(*direct) + "\n", expected);
}

TEST(Cy_CSVIteratorTest, VariablesAndTwoDatasetsInOneBody)
{
    // The blanks around the equals sign and after the comma are not part of names or values. The
    // second dataset's first column has no id and is named Column0 after its position.
    const std::string body = "CSV:utf-8\r\nErrorCode = -1, ErrorMsg=bad,note=x\r\n"
                             "Dataset:first\r\na:INT\r\n1\r\n2\r\n\r\n"
                             "Dataset:second\r\n:STRING,b:FLOAT\r\n\"x\",1.5\r\n\r\n";
    for (const std::vector<std::string>& chunks : {std::vector<std::string>{body}, Bytewise(body)}) {
        Load load;
        load.Run(chunks);
        EXPECT_EQ(load.DumpAll(), "first|a:2(255),|1,3:1|1,3:2\n"
                                  "second|Column0:1(255),b:3(255),|1,21:x,4:1.5\n");
        EXPECT_EQ(load.handler->GetErrorCode(), -1);
        EXPECT_STREQ(load.handler->GetErrorMsg().GetString(), "bad");
        ASSERT_NE(load.variables.Get(), nullptr);
        EXPECT_EQ(load.variables.Get()->GetCount(), 3);
        // Both datasets have finished loading.
        EXPECT_EQ(load.datasets.GetDataset(0)->GetLoadStatus(), 0);
        EXPECT_EQ(load.datasets.GetDataset(1)->GetLoadStatus(), 0);
    }
}

TEST(Cy_CSVIteratorTest, DestinationDatasetTakesTheRows)
{
    Cy_ObjectPtrT<Cy_NormalDataset> target(new Cy_NormalDataset());
    // The target has qty but no name column, so with its own layout kept the incoming name values
    // have nowhere to go, and the number 3 is stored as the text "3".
    target->AddColumn(Cy_XString("qty"), CY_COLTYPE_STRING, 0, 0);
    target->SetUseClientLayout(1);
    Load load;
    load.target = target;
    load.Run({kExample});
    // The layout stays; qty arrives as the target's STRING.
    ASSERT_EQ(target->GetRawColCount(), 1);
    ASSERT_EQ(target->GetRowCount(), 3);
    Cy_Variant value;
    target->GetColumn(2, 0, value);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);
    EXPECT_STREQ(value.ToString().GetString(), "3");
    EXPECT_EQ(target->GetLoadStatus(), 0);

    // Without useclientlayout the target takes the incoming layout.
    Cy_ObjectPtrT<Cy_NormalDataset> plain(new Cy_NormalDataset());
    Load again;
    again.target = plain;
    again.Run(Bytewise(kExample));
    // The target takes columns and rows but not the incoming name ds, so the dump begins with the
    // bare separator.
    EXPECT_EQ(Dump(*plain), "|name:1(10),qty:2(4),|1,21:a,3:1|1,21:b,3:2|1,21:c,3:3");
}

TEST(Cy_CSVIteratorTest, RecordsWaitForTheirEnd)
{
    Cy_DataCSVCtxHandler handler(nullptr, nullptr, nullptr);
    Cy_CSVIterator iterator(&handler);
    const std::string head = "Dataset:d\r\na:INT,b:STRING\r\n";
    EXPECT_EQ(iterator.Parse(head.data(), int(head.size())), int(head.size()));
    // A row is complete only once its quote is closed and its line ends.
    const std::string row = "1,\"x\ny\"\r\n";
    // The row has 9 bytes. The first 6 end after y, with the quote still open, so the line feed at
    // index 4 is data. The first 7 close the quote but have no line end. Both calls consume
    // nothing, and the caller has to offer the bytes again from the start.
    EXPECT_EQ(iterator.Parse(row.data(), 6), 0);
    EXPECT_EQ(iterator.Parse(row.data(), 7), 0);
    EXPECT_EQ(iterator.Parse(row.data(), int(row.size())), int(row.size()));
    ASSERT_NE(iterator.GetStagingDataset(), nullptr);
    EXPECT_EQ(iterator.GetStagingDataset()->GetRowCount(), 1);
    EXPECT_EQ(iterator.Parse(nullptr, 0), 0);
    // The first call finishes the open dataset and returns 1; a second finds nothing left to
    // finish and returns 0. Without a handler both Parse and LoadCompleted return -1.
    EXPECT_EQ(iterator.LoadCompleted(), 1);
    EXPECT_EQ(iterator.LoadCompleted(), 0);

    Cy_CSVIterator orphan(nullptr);
    EXPECT_EQ(orphan.Parse(head.data(), int(head.size())), -1);
    EXPECT_EQ(orphan.LoadCompleted(), -1);
}

// Dataset serialisations on 1,000,000 rows of ten mixed columns: each format
// written to memory, then read back the way a response arrives (64 KiB
// chunks through the receive stream and the format's incremental reader),
// plain and gzip-compressed. Beside each read, in the same run and
// interleaved with it, the floor for the same bytes in the same chunks:
//
//   XML      libxml2's push parser with SAX2 callbacks that do nothing
//   SSV/CSV  a memchr splitter that finds every record and unit
//   binary   a walk over the block's tags and lengths
//   gzip     zlib's inflate alone
//
// Every read is checked (rows, columns, sampled cells) before its time
// counts. Printed per workload: MB/s of input, rows/s, the ratio to the
// floor, the heap held at the peak of the read and the heap the loaded
// dataset holds per row.
//
//   lumdata_format_bench [rows] [rounds] [format: xml, ssv, csv or binary]
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_BINIterator.h"
#include "lumdata/Data/Cy_CSVIterator.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"
#include "lumdata/Data/Cy_DataStream.h"
#include "lumdata/Data/Cy_DatasetBin.h"
#include "lumdata/Data/Cy_SSVIterator.h"

#include <libxml/parser.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 10;
constexpr size_t kChunk = 64 * 1024;
// This table and kTypes are parallel. The position in them is the column number that BuildDataset
// passes to SetColumn and Check passes to GetColumn, so a new column needs an entry in both and a
// value in BuildDataset.
const char* const kIds[kColumns] = {"i0", "i1", "f0", "f1", "s0", "s1", "s2", "m", "d", "t"};
const int16_t kTypes[kColumns] = {CY_COLTYPE_INT,   CY_COLTYPE_INT,    CY_COLTYPE_FLOAT,      CY_COLTYPE_FLOAT,
                                  CY_COLTYPE_STRING, CY_COLTYPE_STRING, CY_COLTYPE_STRING,     CY_COLTYPE_BIGDECIMAL,
                                  CY_COLTYPE_DATE,   CY_COLTYPE_DATETIME};

// --- the data ------------------------------------------------------------------------------

Cy_ObjectPtrT<Cy_NormalDataset> BuildDataset(int rows)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("bench"));
    for (int c = 0; c < kColumns; ++c)
        ds->AddColumn(Cy_XString(kIds[c]), kTypes[c], 16, 0);
    // The fixed seed makes repeated runs of one build work on the same data. Every draw comes from
    // this one sequence, so adding or removing a draw changes all the values after it.
    std::mt19937 random(7);
    char text[64];
    ds->SetLoadStatus(1);
    for (int r = 0; r < rows; ++r) {
        const int row = ds->AppendRow(CY_ROWTYPE_NORMAL);
        ds->SetColumn(row, 0, Cy_Variant(int32_t(random() % 1000000)));
        // The cast comes before the subtraction, so the arithmetic is signed and the range is -50
        // to 49. Subtracting from the unsigned draw would wrap instead of going negative.
        ds->SetColumn(row, 1, Cy_Variant(int32_t(random() % 100) - 50));
        // Hundredths such as 0.01 have mostly no exact binary form, while the eighths in the next
        // column do, so the two float columns cover both long and short conversions.
        ds->SetColumn(row, 2, Cy_Variant(double(random() % 100000) / 100.0));
        ds->SetColumn(row, 3, Cy_Variant(double(random() % 1000) / 8.0));
        std::snprintf(text, sizeof text, "n%07u", unsigned(random() % 5000000));
        ds->SetColumn(row, 4, Cy_Variant(Cy_XString(text)));
        // Every tenth name needs escaping in every text format.
        std::snprintf(text, sizeof text, r % 10 ? "client %u" : "Smith & \"Sons\", %u", unsigned(random() % 90000));
        ds->SetColumn(row, 5, Cy_Variant(Cy_XString(text)));
        ds->SetColumn(row, 6, Cy_Variant(Cy_XString(r % 3 ? "open" : "closed")));
        std::snprintf(text, sizeof text, "%u.%02u", unsigned(random() % 100000), unsigned(random() % 100));
        ds->SetColumnStr(row, 7, Cy_XString(text));
        // Days stop at 28 so that every month and day pair is a real date.
        std::snprintf(text, sizeof text, "2024%02u%02u", unsigned(1 + random() % 12), unsigned(1 + random() % 28));
        ds->SetColumnStr(row, 8, Cy_XString(text));
        std::snprintf(text, sizeof text, "2024%02u%02u%02u%02u%02u000", unsigned(1 + random() % 12),
                      unsigned(1 + random() % 28), unsigned(random() % 24), unsigned(random() % 60),
                      unsigned(random() % 60));
        ds->SetColumnStr(row, 9, Cy_XString(text));
    }
    ds->SetLoadStatus(0);
    return ds;
}

// --- measuring -----------------------------------------------------------------------------

double Now()
{
    // The steady clock is not moved by changes to the system time. Its origin is arbitrary, so
    // only the difference between two calls has a meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

size_t HeapInUse()
{
    // glibc counts blocks handed out from its arenas in uordblks and blocks it mapped separately
    // in hblkhd. Large buffers can land in either, so the sum is needed. Memory that was freed but
    // kept by the allocator is not included.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap's high-water mark above a base, sampled between chunks.
struct HeapWatch {
    // The base is read when the object is constructed, so a watch has to be created directly
    // before the work it measures.
    size_t base = HeapInUse();
    size_t peak = 0;
    void Sample()
    {
        const size_t now = HeapInUse();
        // The sizes are unsigned. The first test keeps the subtraction from wrapping when the heap
        // has shrunk below the base.
        if (now > base && now - base > peak)
            peak = now - base;
    }
};

struct Result {
    // The start value is larger than any real time, so the first Keep replaces it.
    double seconds = 1e300;
    size_t peakHeap = 0;
    size_t heldHeap = 0;
    // Folds one round into the result: the shortest time, the largest peak and the held heap of
    // the latest round. Callers that measure only time pass zeros for the other two.
    void Keep(double s, size_t peak, size_t held)
    {
        if (s < seconds)
            seconds = s;
        peakHeap = std::max(peakHeap, peak);
        heldHeap = held;
    }
};

// Ends the process with status 1, so a failed check prints no result table. Being noreturn, it
// also lets Check use the loaded pointer after its null test without an else branch.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// The loaded dataset must equal the source: row count, column layout and a
// sample of cells compared by their text.
void Check(const Cy_NormalDataset* loaded, const Cy_NormalDataset& source, const char* what)
{
    // A null arrives here when EngineRead found no dataset of the expected type at index 0.
    if (!loaded)
        Fail(what);
    if (loaded->GetRowCount() != source.GetRowCount() || loaded->GetRawColCount() != kColumns)
        Fail(what);
    const int rows = source.GetRowCount();
    // The step spreads about 97 samples over the dataset: 1,000,000 rows give 1,000,000 / 97 + 1 =
    // 10310, hence rows 0, 10310, 20620 and so on up to 989760. The added 1 keeps the step above
    // zero, so with fewer than 97 rows each row is compared.
    for (int r = 0; r < rows; r += rows / 97 + 1)
        for (int c = 0; c < kColumns; ++c) {
            Cy_Variant a, b;
            loaded->GetColumn(r, c, a);
            source.GetColumn(r, c, b);
            if (a.ToString().Compare(b.ToString().GetString()) != 0)
                Fail(what);
        }
}

// --- floors --------------------------------------------------------------------------------

void NoStart(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
             const xmlChar**)
{
}
void NoEnd(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void NoText(void*, const xmlChar*, int) {}

size_t XmlFloor(const std::string& bytes)
{
    xmlSAXHandler sax;
    // Callbacks left null are skipped by libxml2, so clearing the structure leaves just the three
    // empty functions set below.
    std::memset(&sax, 0, sizeof sax);
    // Without this marker libxml2 treats the handler as SAX1 and does not call the namespace-aware
    // element callbacks.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = NoStart;
    sax.endElementNs = NoEnd;
    sax.characters = NoText;
    xmlParserCtxtPtr parser = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr);
    // The huge option lifts libxml2's built-in size limits, which a large dataset could otherwise
    // hit. The other option forbids network access.
    xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_HUGE);
    size_t chunks = 0;
    for (size_t at = 0; at < bytes.size(); at += kChunk, ++chunks) {
        const size_t n = std::min(kChunk, bytes.size() - at);
        xmlParseChunk(parser, bytes.data() + at, int(n), 0);
    }
    // The empty call with the terminate flag tells the parser that the input is over. Only after
    // it can an unclosed document be detected, so wellFormed is read afterwards, and before the
    // context is freed.
    xmlParseChunk(parser, nullptr, 0, 1);
    const bool ok = parser->wellFormed;
    xmlFreeParserCtxt(parser);
    if (!ok)
        Fail("libxml2 floor");
    return chunks;
}

// Records ended by recordEnd and units split by unitSep, found with memchr
// in the chunks as they arrive; the record count.
size_t SplitterFloor(const std::string& bytes, char recordEnd, char unitSep)
{
    // Holds the bytes after the last complete record. With "a,b\nc," in the first chunk, one
    // record is counted and "c," stays here until the next chunk completes it.
    std::string carry;
    size_t records = 0, units = 0;
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        carry.append(bytes, at, std::min(kChunk, bytes.size() - at));
        const char* p = carry.data();
        const char* end = p + carry.size();
        while (const char* stop = static_cast<const char*>(std::memchr(p, recordEnd, size_t(end - p)))) {
            // Every separator byte counts, including a comma inside quoted text, because the floor
            // does not interpret quotes. The search is bounded by the record end and resumes one
            // byte after each hit.
            for (const char* u = p; (u = static_cast<const char*>(std::memchr(u, unitSep, size_t(stop - u)))); ++u)
                ++units;
            ++records;
            p = stop + 1;
        }
        // p points into carry, so the offset is worked out before the erase, and p and end are set
        // again after the next append.
        carry.erase(0, size_t(p - carry.data()));
    }
    if (units == 0)
        Fail("splitter floor");
    return records;
}

uint32_t BigEndian16(const unsigned char* p)
{
    // The caller must have made sure that two bytes are there. Bytes 01 2C give 256 + 44 = 300.
    return uint32_t(p[0]) << 8 | p[1];
}

// A flex length: 2 bytes, or 4 with the top bit set; 0 when incomplete.
size_t FlexLength(const unsigned char* p, size_t left, size_t& value)
{
    if (left < 2)
        return 0;
    // The top bit of the first byte selects the long form and is masked out of the value: 80 01 00
    // 00 is 65536. The short form therefore reaches 32767. On a return of 0 the value is left
    // untouched.
    if (p[0] & 0x80) {
        if (left < 4)
            return 0;
        value = (size_t(p[0] & 0x7F) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        return 4;
    }
    value = BigEndian16(p);
    return 2;
}

// The length of one tagged value, 0 when it is not complete.
size_t ValueLength(const unsigned char* p, size_t left)
{
    if (left < 2)
        return 0;
    size_t body = 0;
    switch (BigEndian16(p)) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        return 2;
    case CY_VT_BOOLEAN:
    case CY_VT_INT32:
        body = 4;
        break;
    case CY_VT_DOUBLE:
    case CY_VT_DATE:
        body = 8;
        break;
    case CY_VT_DECIMAL:
        // A decimal carries its own two-byte length after the tag. When that length is not there
        // yet, body is set to left, so 2 + body exceeds left and the final test reports the value
        // as incomplete.
        body = left >= 4 ? 2 + BigEndian16(p + 2) : left;
        break;
    // Other tags are followed by a flex length and that many bytes. A five-byte text takes 2 for
    // the tag, 2 for the length and 5 for the body, so 9 in all.
    default: {
        size_t length = 0;
        const size_t field = FlexLength(p + 2, left - 2, length);
        if (!field)
            return 0;
        body = field + length;
    }
    }
    return 2 + body <= left ? 2 + body : 0;
}

// The dataset block walked tag by tag as the chunks arrive; the row count.
size_t BinaryFloor(const std::string& bytes)
{
    std::string carry;
    size_t rows = 0;
    bool head = true, ended = false;
    for (size_t at = 0; at < bytes.size() && !ended; at += kChunk) {
        carry.append(bytes, at, std::min(kChunk, bytes.size() - at));
        const unsigned char* p = reinterpret_cast<const unsigned char*>(carry.data());
        size_t left = carry.size(), used = 0;
        if (head) {
            size_t length = 0;
            const size_t field = left >= 4 ? FlexLength(p + 4, left - 4, length) : 0;
            // The header is skipped only as a whole. Until it is complete, continue leaves carry
            // as it is and the next chunk is appended to it.
            if (!field || left < 4 + field + length)
                continue;
            used = 4 + field + length;
            head = false;
        }
        while (used < left) {
            size_t length = 0;
            const size_t field = FlexLength(p + used, left - used, length);
            // A row is walked only when all of its bytes are in carry; a partial one waits for the
            // next chunk.
            if (!field || left - used < field + length)
                break;
            // A zero length closes the block. The break leaves just the row loop, so the flag is
            // needed to stop the chunk loop too.
            if (length == 0) {
                ended = true;
                break;
            }
            const unsigned char* row = p + used + field;
            // The values start after the first four bytes of the row, the last two of which hold
            // the value count.
            size_t off = 4;
            const size_t count = BigEndian16(row + 2);
            for (size_t v = 0; v < count; ++v)
                off += ValueLength(row + off, length - off);
            // The comparison adds 1 or 0. The length does not include its own field, which is why
            // used moves on by both.
            rows += off <= length;
            used += field + length;
        }
        carry.erase(0, used);
    }
    return rows;
}

size_t InflateFloor(const std::string& bytes)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 selects zlib's largest window, and adding 32 makes it detect a gzip or zlib header by
    // itself.
    inflateInit2(&zs, 15 + 32);
    std::vector<unsigned char> out(4 * kChunk);
    size_t total = 0;
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
        zs.avail_in = uInt(std::min(kChunk, bytes.size() - at));
        // A completely filled output buffer can mean that more output is pending for the same
        // input, so inflate is called again until it leaves room.
        do {
            zs.next_out = out.data();
            zs.avail_out = uInt(out.size());
            inflate(&zs, Z_NO_FLUSH);
            total += out.size() - zs.avail_out;
        } while (zs.avail_out == 0);
    }
    inflateEnd(&zs);
    return total;
}

// --- the engine's reads ---------------------------------------------------------------------

enum class Format { Xml, Ssv, Csv, Bin };

// Feeds the body in chunks through the receive stream and the format's
// reader, as the transaction layer does; the dataset read.
Cy_ObjectPtrT<Cy_NormalDataset> EngineRead(Format format, const std::string& bytes, HeapWatch& heap)
{
    // The handler receives pointers to these locals, and the iterators receive a pointer to the
    // handler. Locals are destroyed in reverse order, so this order of declaration keeps each
    // target alive longer than its user.
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataStream stream;
    std::unique_ptr<Cy_DataSAXCtxHandler> handler;
    std::unique_ptr<Cy_SAXIterator> xml;
    std::unique_ptr<Cy_DataIterator> records;
    // Each case sets either xml or records, never both, and the code below tests these pointers to
    // pick the reader. The static casts hold because the handler was created with that very type
    // one line earlier.
    switch (format) {
    case Format::Xml:
        handler.reset(new Cy_DataSAXCtxHandler(nullptr, &variables, &datasets));
        xml.reset(new Cy_SAXIterator(handler.get()));
        break;
    case Format::Ssv:
        handler.reset(new Cy_DataSSVCtxHandler(nullptr, &variables, &datasets));
        records.reset(new Cy_SSVIterator(static_cast<Cy_DataSSVCtxHandler*>(handler.get())));
        break;
    case Format::Csv:
        handler.reset(new Cy_DataCSVCtxHandler(nullptr, &variables, &datasets));
        records.reset(new Cy_CSVIterator(static_cast<Cy_DataCSVCtxHandler*>(handler.get())));
        break;
    case Format::Bin:
        handler.reset(new Cy_DataBINCtxHandler(nullptr, &variables, &datasets));
        records.reset(new Cy_BINIterator(static_cast<Cy_DataBINCtxHandler*>(handler.get())));
        break;
    }
    // Offers the reader everything that is buffered and cuts off what it consumed. A result of
    // zero or less ends the loop, and the unread bytes stay in the stream for the next chunk.
    auto parse = [&] {
        while (stream.GetDataSize() > 0) {
            const char* data = stream.GetData();
            const int consumed = xml ? xml->Parse(data, stream.GetDataSize())
                                     : records->Parse(data, stream.GetDataSize());
            if (consumed <= 0)
                break;
            stream.CutData(consumed);
        }
    };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        stream.AppendRawdata(p + at, int(std::min(kChunk, bytes.size() - at)), at == 0 ? 0 : 1);
        parse();
        heap.Sample();
    }
    // Parsing runs once more after the end is signalled, so that data still buffered at that point
    // reaches the reader. LoadCompleted must come after this last pass.
    stream.EndRawdata();
    parse();
    if (records)
        records->LoadCompleted();
    heap.Sample();
    // The cast yields null when index 0 holds no dataset of this class, which Check then reports.
    Cy_NormalDataset* loaded = dynamic_cast<Cy_NormalDataset*>(datasets.GetDataset(0));
    return Cy_ObjectPtrT<Cy_NormalDataset>(loaded);
}

std::string Write(Format format, const Cy_NormalDataset& ds)
{
    switch (format) {
    case Format::Xml: {
        Cy_XString text;
        ds.SaveXml(text, 0, 0);
        return std::string(text.GetString(), size_t(text.GetLength()));
    }
    case Format::Ssv: {
        Cy_XString text;
        ds.SaveSSV(text, 0, 65001, 1);
        return std::string(text.GetString(), size_t(text.GetLength()));
    }
    case Format::Csv: {
        Cy_XString text;
        ds.SaveCSV(text, 0, 65001);
        return std::string(text.GetString(), size_t(text.GetLength()));
    }
    case Format::Bin: {
        Cy_Buffer buffer;
        ds.SaveBin(buffer, 0, CY_DSBIN_VERSION);
        // The length is passed explicitly because binary data can contain zero bytes, where a
        // plain C string would end.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
    }
    }
    return std::string();
}

std::string Gzip(const std::string& bytes)
{
    Cy_Buffer input, output;
    if (!input.Append(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())))
        Fail("gzip input");
    Cy_Compress codec;
    if (codec.EncodeGzip(input, output, 6) < 0)
        Fail("gzip");
    return std::string(reinterpret_cast<const char*>(output.GetData()), size_t(output.GetLength()));
}

// The names serve as table labels and, in lower case, as the values main accepts for its format
// argument.
const char* Name(Format format)
{
    switch (format) {
    case Format::Xml:
        return "XML";
    case Format::Ssv:
        return "SSV";
    case Format::Csv:
        return "CSV";
    case Format::Bin:
        return "binary";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::string only = argc > 3 ? argv[3] : "";
    std::printf("building %d rows x %d columns...\n", rows, kColumns);
    Cy_ObjectPtrT<Cy_NormalDataset> source = BuildDataset(rows);

    const Format formats[] = {Format::Xml, Format::Ssv, Format::Csv, Format::Bin};
    struct Workload {
        std::string label;
        Format format;
        bool gzip;
        std::string bytes;
        Result engine, floor, write;
    };
    std::vector<Workload> work;
    for (Format format : formats) {
        std::string name = Name(format);
        // The cast to unsigned char is required because tolower is undefined for negative values
        // other than EOF.
        for (char& ch : name)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (!only.empty() && name != only)
            continue;
        const double start = Now();
        std::string bytes = Write(format, *source);
        const double written = Now() - start;
        Workload plain{Name(format), format, false, bytes, {}, {}, {}};
        // This first write counts as the one of round 0, which is why the loop below repeats
        // writes only from round 1 on.
        plain.write.Keep(written, 0, 0);
        work.push_back(plain);
        work.push_back({std::string(Name(format)) + " gzip", format, true, Gzip(bytes), {}, {}, {}});
    }

    for (int round = 0; round < rounds; ++round) {
        for (Workload& w : work) {
            // Writes are timed again each round on the plain workloads.
            if (!w.gzip && round > 0) {
                const double start = Now();
                const std::string again = Write(w.format, *source);
                w.write.Keep(Now() - start, 0, 0);
                if (again != w.bytes)
                    Fail("writer is not deterministic");
            }
            // The floor first, then the engine, on the same bytes.
            double start = Now();
            // For gzip the floor covers inflation alone, while the engine's read also parses the
            // result, so that ratio includes the parsing.
            if (w.gzip)
                InflateFloor(w.bytes);
            else if (w.format == Format::Xml)
                XmlFloor(w.bytes);
            else if (w.format == Format::Bin) {
                // The binary walk must find exactly the source's rows. The text splitter need only
                // reach that number, since it counts every record end, whatever the record holds.
                if (BinaryFloor(w.bytes) != size_t(rows))
                    Fail("binary floor");
            } else if (SplitterFloor(w.bytes, w.format == Format::Ssv ? '\x1e' : '\n',
                                     w.format == Format::Ssv ? '\x1f' : ',') < size_t(rows))
                Fail("splitter floor");
            w.floor.Keep(Now() - start, 0, 0);

            // The watch starts after the floor has released its buffers, so they are not part of
            // the base.
            HeapWatch heap;
            start = Now();
            Cy_ObjectPtrT<Cy_NormalDataset> loaded = EngineRead(w.format, w.bytes, heap);
            // The time is taken before Check runs, so the comparison is not charged to the engine.
            const double seconds = Now() - start;
            Check(loaded.Get(), *source, w.label.c_str());
            // The loaded dataset is still alive here while the reader's own objects are gone, so
            // the rise over the base is what the dataset holds. The min turns a heap below the
            // base into 0 instead of a wrapped value.
            const size_t held = HeapInUse() - std::min(HeapInUse(), heap.base);
            w.engine.Keep(seconds, heap.peak, held);
        }
    }

    std::printf("\n%-12s %10s %9s %11s %9s %8s %10s %10s %9s\n", "read", "input MB", "MB/s", "rows/s", "floor MB/s",
                "ratio", "peak MiB", "bytes/row", "write MB/s");
    for (const Workload& w : work) {
        // This is the size of the bytes fed in, so the gzip rows show MB/s of compressed input.
        const double mb = double(w.bytes.size()) / 1e6;
        // The ratio divides the engine's time by the floor's: 2.0 s against 0.5 s prints 4.00, and
        // lower is better.
        std::printf("%-12s %10.1f %9.1f %11.0f %9.1f %8.2f %10.1f %10.1f", w.label.c_str(), mb,
                    mb / w.engine.seconds, rows / w.engine.seconds, mb / w.floor.seconds,
                    w.engine.seconds / w.floor.seconds, double(w.engine.peakHeap) / 1048576.0,
                    double(w.engine.heldHeap) / rows);
        // Compression is not timed, so the gzip rows have no write figure.
        if (!w.gzip)
            std::printf(" %9.1f", mb / w.write.seconds);
        std::printf("\n");
    }
    return 0;
}

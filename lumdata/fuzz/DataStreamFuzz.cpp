// Fuzzes the receive stream, hunting for crashes, reads past the data it
// hands out, undefined behaviour and leaks. The first byte picks a
// prefix that steers recognition to every kind (XML, binary, CSV, SSV,
// UTF-16, gzip, or a gzip encoding of the rest) and the chunk and cut
// sizes; the rest is appended in chunks, with cuts of varying counts
// after each, then the body is ended. It aborts when a law breaks:
//   - CutData answers what is left: 0 once the count reaches the size,
//     else the size less the count;
//   - the ready data are readable over their whole length (every byte is
//     read, so a short buffer shows under the address sanitiser);
//   - the kind, once decided, never changes;
//   - a second stream given the same chunks in buffers of their own (which
//     it may share rather than copy) hands out the same data at every
//     step, and every such chunk still holds its bytes at the end.
#include "lumdata/Data/Cy_DataStream.h"

#include "lumbase/io/Cy_Compress.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

volatile unsigned g_sink;

void Touch(const Cy_DataStream& stream)
{
    const char* data = stream.GetData();
    const int size = stream.GetDataSize();
    Check(size >= 0);
    unsigned sum = 0;
    for (int i = 0; i < size; ++i)
        sum += static_cast<unsigned char>(data[i]);
    g_sink = sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 16))
        return 0;
    static const std::string prefixes[] = {
        "",           "<?",          std::string("\xFE\x10", 2), std::string("\xFE\x21", 2), "CSV:",
        "ssv:",       " \xEF\xBB\xBF", std::string("\xFF\xFE", 2), std::string("\xFE\xFF", 2), "<\0?\0",
        std::string("\0<\0?", 4),     std::string("\x1F\x8B", 2), std::string("\xFF\xAD", 2), "gzip",
    };
    const uint8_t selector = data[0], sizes = data[1];
    data += 2;
    size -= 2;
    const std::string& prefix = prefixes[selector % std::size(prefixes)];
    std::string body;
    if (prefix == "gzip") {
        Cy_Compress codec;
        Cy_Buffer packed;
        if (codec.EncodeGzip(Cy_Buffer(data, int(size)), packed, 1) != 0)
            return 0;
        body.assign(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength()));
    } else {
        body = prefix + std::string(reinterpret_cast<const char*>(data), size);
    }

    const size_t chunkSize = size_t(sizes & 0x0F) + 1;
    int cut = (sizes >> 4) * 3 + 1;
    Cy_DataStream stream, sharing;
    std::vector<Cy_Buffer> held;
    const auto same = [&] {
        Check(sharing.dataKind == stream.dataKind && sharing.GetDataSize() == stream.GetDataSize());
        Check(std::memcmp(sharing.GetData(), stream.GetData(), size_t(stream.GetDataSize())) == 0);
    };
    int32_t kind = 0;
    for (size_t at = 0; at < body.size(); at += chunkSize) {
        const size_t n = std::min(chunkSize, body.size() - at);
        // The chunk sits in a block of its own size, so a read past it shows.
        std::unique_ptr<unsigned char[]> chunk(new unsigned char[n]);
        std::memcpy(chunk.get(), body.data() + at, n);
        stream.AppendRawdata(chunk.get(), int(n), at == 0 ? 0 : 1);
        held.emplace_back(chunk.get(), int(n));
        sharing.AppendRawdata(held.back(), at == 0 ? 0 : 1);
        same();
        Check(kind == 0 || stream.dataKind == kind);
        kind = stream.dataKind;
        Touch(stream);
        const int before = stream.GetDataSize();
        const int left = stream.CutData(cut);
        Check(sharing.CutData(cut) == left);
        Check(left == (cut >= before ? 0 : before - cut));
        Check(stream.GetDataSize() == left);
        Touch(stream);
        cut = cut * 7 % 61 + 1;
    }
    stream.EndRawdata();
    sharing.EndRawdata();
    same();
    Check(kind == 0 || stream.dataKind == kind);
    Touch(stream);
    while (stream.GetDataSize() > 0) {
        const int before = stream.GetDataSize();
        Check(stream.CutData(cut) == std::max(0, before - cut));
        Check(sharing.CutData(cut) == stream.GetDataSize());
        Touch(stream);
    }
    size_t at = 0;
    for (const Cy_Buffer& chunk : held) {
        Check(std::memcmp(chunk.GetData(), body.data() + at, size_t(chunk.GetLength())) == 0);
        at += size_t(chunk.GetLength());
    }
    return 0;
}

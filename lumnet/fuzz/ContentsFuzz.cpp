// Fuzzes the message contents as the request engine and the communication
// code drive them: arbitrary bytes appended in chunks, the head found and
// its fields read at the front, the front cut away, the length fixed and
// the body decoded. Hunts for crashes, reads past the data, undefined
// behaviour and leaks, and aborts when a law breaks:
//   - the body always equals a plain copy kept beside it;
//   - a head length lies within the body and the head limit and ends in LF;
//   - no field name or value holds CR, LF or NUL, names are never empty,
//     and field offsets only move forward inside the head;
//   - a decode that fails leaves no output, and one that succeeds never
//     passes the output limit.
//
// The first byte picks the head limit; then each operation is one byte
// (its low three bits the operation) followed by its argument bytes.
#include "FuzzLaws_p.h"
#include "lumnet/Cy_HttpContents.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using lumfuzz::Check;
using lumfuzz::Clean;

namespace {

const char* const kEncodings[] = {"", "gzip", "deflate", "identity", "x-gzip", "br", " GZIP ", "gzip, deflate"};
const char* const kNames[] = {"Content-Type", "content-length", "X", "Set-Cookie", "", "Transfer-Encoding"};

bool Same(const Cy_HttpContents& contents, const std::string& shadow)
{
    const Cy_Buffer& body = contents.GetContents();
    return size_t(body.GetLength()) == shadow.size() &&
           (shadow.empty() || std::memcmp(body.GetData(), shadow.data(), shadow.size()) == 0);
}

void CheckHead(const Cy_HttpContents& contents)
{
    const int32_t head = contents.GetHeadLength();
    const int32_t length = contents.GetContentsLength();
    Check(head >= -1 && head <= length && head <= contents.GetHeadLimit());
    Check(head != -1 || length >= contents.GetHeadLimit());
    if (head > 0)
        Check(contents.GetContents().GetAt(head - 1) == '\n');

    int32_t offset = 0;
    Cy_XString name;
    Cy_XString value;
    for (int32_t steps = 0;; ++steps) {
        const int32_t before = offset;
        const int32_t rc = contents.ReadHeaderField(offset, name, value);
        Check(rc >= -1 && rc <= 1 && steps <= (head > 0 ? head : 0));
        if (rc != 1) {
            Check(name.IsEmpty() && value.IsEmpty());
            Check(rc != 0 || offset == head);
            break;
        }
        Check(head > 0 && offset > before && offset <= head);
        Check(!name.IsEmpty() && Clean(name) && Clean(value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 14))
        return 0;
    Cy_HttpContents contents;
    contents.SetHeadLimit(data[0] < 0x80 ? data[0] + 1 : 0);
    std::string shadow;
    size_t pos = 1;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };

    while (pos < size) {
        const uint8_t op = next();
        const uint8_t arg = next();
        switch (op & 7) {
        case 0:
        case 1: { // a chunk of arriving bytes
            const size_t length = arg < size - pos ? arg : size - pos;
            Check(contents.AddContents(data + pos, int32_t(length)));
            shadow.append(reinterpret_cast<const char*>(data + pos), length);
            pos += length;
            break;
        }
        case 2: { // cut the head away, or a given count
            const int32_t head = contents.GetHeadLength();
            const int32_t count = (op & 8) && head > 0 ? head : int32_t(arg) - 8;
            contents.CutContents(count);
            if (count > 0)
                shadow.erase(0, size_t(count));
            break;
        }
        case 3:
            CheckHead(contents);
            break;
        case 4: {
            Cy_XString value;
            const int32_t rc = contents.GetHeaderValue(kNames[arg % (sizeof kNames / sizeof kNames[0])], value);
            Check(rc >= -1 && rc <= 1 && (rc == 1 || value.IsEmpty()) && Clean(value));
            break;
        }
        case 5: {
            Cy_HttpHeaderList headers;
            if (op & 8)
                headers.emplace("CONTENT-LENGTH", "x");
            const int32_t length = int32_t(arg) - 8;
            const int32_t rc = contents.SetContentsLength((op & 16) ? &headers : nullptr, length);
            Check(rc == (length >= 0 && size_t(length) <= shadow.size() ? 1 : 0));
            if (rc == 1)
                shadow.resize(size_t(length));
            break;
        }
        case 6: { // decode a copy, so the bytes stay for the next operations
            Cy_HttpContents copy = contents;
            copy.SetContentsEncodingType(kEncodings[arg & 7]);
            copy.SetOutputLimit(uint32_t(arg >> 3) << 6);
            Cy_Buffer out;
            const int32_t rc = copy.GetDecodedContents(out);
            Check(rc == 0 || rc == -1);
            Check(rc == 0 || out.IsEmpty());
            const bool passThrough = (arg & 7) == 0 || (arg & 7) == 3 || shadow.empty();
            Check(rc != 0 || passThrough || uint32_t(out.GetLength()) <= copy.GetOutputLimit());
            Check(copy.DecodeContents() == rc);
            Check(rc == 0 || Same(copy, shadow));
            break;
        }
        case 7:
            contents.SetHeadLimit(int32_t(arg) * 4);
            break;
        }
        Check(Same(contents, shadow));
    }
    CheckHead(contents);
    return 0;
}

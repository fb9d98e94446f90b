// Fuzzes the text decoders that take bytes from outside: UTF-8 and code-page
// decoding, byte-order-mark detection, Base64 and hexadecimal, and the
// character walks of Cy_XString over arbitrary (even invalid) UTF-8, whose
// answers from what a block has learnt must be a plain walk's. Hunts for
// reads or writes outside the text, undefined behaviour and leaks, checks
// the round trips that must hold, and that only ASCII bytes decode to
// ASCII.
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const int n = int(size);

    // UTF-8 to UTF-16 and back to engine text and again: stable after one pass.
    std::vector<char16_t> units(size + 1);
    const int count = CyToWChars(units.data(), bytes, n);
    Check(count <= n);
    std::vector<char> engine(size_t(count) * 3 + 1);
    const int engineLength = CyToXChars(engine.data(), units.data(), count);
    std::vector<char16_t> again(size_t(engineLength) + 1);
    Check(CyToWChars(again.data(), engine.data(), engineLength) == count);
    Check(std::memcmp(again.data(), units.data(), size_t(count) * 2) == 0);

    // Only ASCII bytes decode to ASCII: a character spelt with more bytes
    // than it needs is no character. So the ASCII units that come out, the
    // replacement aside, are a subsequence of the ASCII bytes that went in.
    int from = 0;
    for (int k = 0; k < count; ++k) {
        if (units[size_t(k)] >= 0x80 || units[size_t(k)] == u'?')
            continue;
        while (from < n && data[from] != units[size_t(k)])
            ++from;
        Check(from < n);
        ++from;
    }

    // Standard UTF-8 to the engine's form and back.
    if (!CyHasSurrogatePairs(bytes, n)) {
        std::vector<char> converted(size * 3 / 2 + 1);
        const int m = CyUtf8ToXChars(converted.data(), bytes, n);
        const int back = CyXCharsToUtf8(converted.data(), converted.data(), m);
        Check(back == n && std::memcmp(converted.data(), bytes, size) == 0);
    }

    // Code-page decoding and character walks over what comes out.
    Cy_Buffer buffer(data, n);
    for (uint32_t codePage : {Cy_Buffer::kAutoDetect, 0u, 65001u, 1200u, 949u, 932u, 50220u}) {
        Cy_XString text = buffer.ToString(codePage);
        const int chars = text.GetLengthW();
        (void)text.GetAtW(chars / 2);
        (void)text.MidW(chars / 3, chars / 3);
        (void)text.ReverseFindW("a", chars / 2);
        text.SetAtW(chars / 2, u'\uAC00');
        text.Trim("\xEA\xB0\x80 ");
        Cy_AString encoded = text.ConvertCodePageTo(codePage == Cy_Buffer::kAutoDetect ? 949u : codePage);
        (void)encoded.GetLength();
    }

    // Positions of the raw bytes, asked in an order the input picks, answer
    // as a walk from the start does, however much earlier lookups taught
    // the block.
    const Cy_XString raw(bytes, n);
    const char* walked = raw.GetString();
    const int rawChars = CyGetWCharCount(walked, raw.GetLength());
    for (int k = 0; k + 1 < raw.GetLength() && k < 64; k += 2) {
        const int pick = (uint8_t(walked[k]) << 8) | uint8_t(walked[k + 1]);
        const int index = pick % (rawChars + 3) - 1;
        Check(raw.GetLengthW() == rawChars);
        Check(raw.GetAtW(index) == (index < 0 ? 0 : CyGetWChar(walked, raw.GetLength(), index)));
        const int offset = pick % (raw.GetLength() + 2) - 1;
        Check(raw.CharsBefore(offset) ==
              (offset <= 0 ? 0 : CyGetWCharCount(walked, offset < raw.GetLength() ? offset : raw.GetLength())));
    }

    // Base64 and hexadecimal: decoding anything is safe, encoding round-trips.
    Cy_Buffer decoded;
    decoded.DecodeBase64(bytes, n);
    Cy_XString base64 = buffer.EncodeBase64();
    decoded.DecodeBase64(base64.GetString(), base64.GetLength());
    Check(decoded.GetLength() == n && (n == 0 || std::memcmp(decoded.GetData(), data, size) == 0));
    decoded.DecodeHexString(bytes, n);
    Cy_XString hex = buffer.EncodeHexString();
    decoded.DecodeHexString(hex.GetString(), hex.GetLength());
    Check(decoded.GetLength() == n && (n == 0 || std::memcmp(decoded.GetData(), data, size) == 0));

    // A mark is a few bytes: only memory running out can refuse one.
    Check(buffer.SetBOM(65001) && buffer.SetBOM(1200) && buffer.SetBOM(0));
    return 0;
}

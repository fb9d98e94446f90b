// Fuzzes the state texts an "ActiveX" component takes from a form or from
// script. The first byte picks how the rest reaches the component: as the
// state text itself, as the Base64 of those bytes, as the Base64 of a
// marked zlib block's marker and those bytes, or as the state element of
// a written contents document. It aborts when:
//   1. SetPersistData answers anything but 0 or -1, or a contents write
//      anything but 0 or -1;
//   2. a refused text changes the saved state, or a refused write the
//      contents text;
//   3. an accepted state is larger than 16 MiB;
//   4. an accepted state of plain bytes, encoded again as the component
//      writes it, does not read back as the same bytes.
#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumbase/io/Cy_Compress.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxState = 16 << 20;

void Check(bool law)
{
    if (!law)
        std::abort();
}

Cy_Buffer Bytes(const std::string& bytes)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
}

bool Same(const Cy_Buffer& a, const Cy_Buffer& b)
{
    return a.GetLength() == b.GetLength() && std::string(reinterpret_cast<const char*>(a.GetData()), size_t(a.GetLength())) ==
                                                 std::string(reinterpret_cast<const char*>(b.GetData()), size_t(b.GetLength()));
}

Cy_AxComponent& Host()
{
    static Cy_AxComponent* host = [] {
        auto* made = new Cy_AxComponent;
        made->m_bUsePersistData = 1;
        return made;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 4;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text;
    switch (mode) {
    case 0:
    case 3: text = rest; break;
    case 1: text = Bytes(rest).EncodeBase64().GetString(); break;
    default: text = Bytes("\xFF\xAD" + rest).EncodeBase64().GetString(); break;
    }
    Cy_AxComponent& host = Host();
    const Cy_Buffer kept = Bytes("kept");
    host.m_bufPersistData = kept;

    if (mode == 3) {
        const std::string before = "<Contents><_persistdata>S2VwdA==</_persistdata></Contents>";
        Check(host.set_contents(Cy_Variant(Cy_XString(before.c_str()))) == 0);
        const std::string written = "<Contents><_persistdata>" + text + "</_persistdata></Contents>";
        const int32_t code = host.set_contents(Cy_Variant(Cy_XString(written.c_str())));
        Check(code == 0 || code == -1);
        Cy_Variant now;
        Check(host.get_contents(now) == 0);
        if (code == -1) {
            Check(std::string(now.ToString().GetString()) == before);
            Check(Same(host.m_bufPersistData, Bytes("Kept")));  // the state of "S2VwdA=="
        }
        Check(host.m_bufPersistData.GetLength() <= kMaxState);
        return 0;
    }

    const int32_t code = host.SetPersistData(Cy_XString(text.c_str()));
    Check(code == 0 || code == -1);
    if (code == -1) {
        Check(Same(host.m_bufPersistData, kept));
        return 0;
    }
    const Cy_Buffer accepted = host.m_bufPersistData;
    Check(accepted.GetLength() <= kMaxState);
    if (accepted.IsEmpty() || Cy_Compress::GetCompHeadSize(accepted) != 0)
        return 0;
    Cy_Compress codec;
    Cy_Buffer block;
    Check(codec.Encode(accepted, block, -1) == 0);
    host.m_bufPersistData = Cy_Buffer();
    Check(host.SetPersistData(block.EncodeBase64()) == 0);
    Check(Same(host.m_bufPersistData, accepted));
    return 0;
}

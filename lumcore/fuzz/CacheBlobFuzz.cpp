// Fuzzes what the cache database reads back from its file: the sealed
// content of a row, through CheckCache and DecodeCacheContent, and the
// cipher's opening of arbitrary bytes, hunting for crashes, leaks and
// undefined behaviour in the length checks and the authenticated opening.
// The first byte picks the claimed plain length's offset from the blob's
// own, the second the level; the rest is the stored blob. It aborts when a
// law breaks:
//   - bytes nobody sealed never open, so CheckCache never serves (3) or
//     revalidates (2) them and DecodeCacheContent answers -1 with nothing;
//   - what the cache seals itself opens again to the same bytes.
#include "ScratchDataHome_p.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Cy_CacheManager& Manager()
{
    static Cy_CacheManager* const manager = [] {
        auto* made = new Cy_CacheManager();
        const std::string folder = ScratchDataHome() + "/cache/";
        made->SetProfileKey(Cy_XString("fuzz"));
        made->SetCacheLocation(Cy_XString(folder.c_str()), Cy_XString("http://h/a.jadl"));
        if (made->OpenCacheDatabase(nullptr, 0) != 0)
            std::abort();
        return made;
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 16))
        return 0;
    Cy_CacheManager& manager = Manager();
    const int32_t blobLength = int32_t(size - 2);
    const int32_t claimed = blobLength - Cy_CacheCipher::kOverhead + int32_t(int8_t(data[0]));
    static const int32_t kLevels[] = {2, 3, 4};
    const int32_t level = kLevels[data[1] % 3];
    const Cy_Buffer blob(data + 2, blobLength);
    const Cy_XString id("http://h/row");

    Cy_CacheRow row;
    row.sessionValue = 0;
    row.version = Cy_XString("1.0");
    row.cacheLevel = level;
    row.contentLen = claimed;
    row.content = blob;
    row.timeEnter = Cy_CacheDB::Now();
    Cy_CacheDB* db = manager.GetCacheDB();
    if (db->UpdateEntry(id, row) != 0 || (db->InsertEntry(id, row) != 0 && db->UpdateEntry(id, row) != 0))
        std::abort();

    Cy_XString etag;
    Cy_XString date;
    Cy_Buffer content;
    int32_t length = -1;
    const int32_t answer = manager.CheckCache(id, level, Cy_XString("1.0"), etag, date, content, length);
    if (answer == 2 || answer == 3)
        std::abort();
    Cy_Buffer plain;
    if (manager.DecodeCacheContent(id, blob, claimed, plain) != -1 || !plain.IsEmpty())
        std::abort();

    // The cache's own seal of the same bytes opens to them.
    const Cy_Buffer bytes(data + 2, blobLength);
    if (manager.UpdateCache(id, Cy_XString("1.0"), Cy_XString(), Cy_XString(), level, bytes) != 0)
        std::abort();
    if (manager.CheckCache(id, level, Cy_XString("1.0"), etag, date, content, length) == 4 ||
        manager.DecodeCacheContent(id, content, length, plain) != 0 || plain.GetLength() != blobLength ||
        (blobLength > 0 && std::memcmp(plain.GetData(), data + 2, size_t(blobLength)) != 0))
        std::abort();
    return 0;
}

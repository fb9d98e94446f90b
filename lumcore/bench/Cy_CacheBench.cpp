// Cache hits: CheckCache and DecodeCacheContent of 1,000 stored 4 KiB
// entries at level "static" (each answers 3 and opens its content), beside
// the floor for the same work: a raw prepared SELECT of the sealed blob on
// a second connection to the same file plus one AES-256-GCM opening. Both
// report hits per second; their quotient is the cache's cost over the
// floor.
#include "lumcore/PlatformLib/Cache/Cy_CacheCipher.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kEntries = 1000;
constexpr int kEntryBytes = 4096;

struct Store {
    std::string folder;
    std::string keyPath;
    Cy_CacheManager manager;
    std::vector<Cy_XString> ids;
    double cacheRate = 0;

    Store()
    {
        folder = (std::filesystem::temp_directory_path() / ("lum-cache-bench-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        keyPath = folder + "/cache.key";
        manager.SetKeyPath(keyPath);
        manager.SetProfileKey(Cy_XString("bench"));
        manager.SetCacheLocation(Cy_XString((folder + "/").c_str()), Cy_XString("http://127.0.0.1/app/start.jadl"));
        if (manager.OpenCacheDatabase(nullptr, 0) != 0) {
            std::fprintf(stderr, "cache bench: the cache does not open\n");
            std::exit(1);
        }
        std::mt19937 random(7);
        std::string bytes(kEntryBytes, '\0');
        for (int i = 0; i < kEntries; ++i) {
            for (char& c : bytes)
                c = char(random());
            Cy_XString id;
            id.Format("http://127.0.0.1/app/images/%04d.png", i);
            ids.push_back(id);
            const Cy_Buffer content(reinterpret_cast<const unsigned char*>(bytes.data()), kEntryBytes);
            if (manager.AddCache(id, Cy_XString("1.0"), Cy_XString(), Cy_XString(), 2, content) != 0) {
                std::fprintf(stderr, "cache bench: an entry is not stored\n");
                std::exit(1);
            }
        }
        if (manager.CacheDatabaseCommitAndBeginTr() != 0) {
            std::fprintf(stderr, "cache bench: the entries are not committed\n");
            std::exit(1);
        }
    }
    ~Store()
    {
        manager.CloseCacheDatabase();
        std::filesystem::remove_all(folder);
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

void BM_CacheHit(benchmark::State& state)
{
    Store& store = TheStore();
    const Cy_XString version("1.0");
    size_t next = 0;
    for (auto _ : state) {
        const Cy_XString& id = store.ids[next++ % store.ids.size()];
        Cy_XString etag;
        Cy_XString date;
        Cy_Buffer content;
        int32_t length = 0;
        Cy_Buffer plain;
        if (store.manager.CheckCache(id, 2, version, etag, date, content, length) != CY_CACHECHECK_VALID ||
            store.manager.DecodeCacheContent(id, content, length, plain) != 0)
            state.SkipWithError("not a hit");
        benchmark::DoNotOptimize(plain.GetData());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CacheHit)->MinTime(1.0)->UseRealTime();

void BM_RawSelectAndOpen(benchmark::State& state)
{
    Store& store = TheStore();
    Cy_CacheCipher::Key key{};
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    const std::string path = store.folder + "/" + store.manager.GetFileName().GetString();
    if (Cy_CacheCipher::LoadOrCreateKey(store.keyPath, key) != 0 ||
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT Content, ContentLen FROM tbl_Cache WHERE Id=?", -1, &select, nullptr) !=
            SQLITE_OK) {
        state.SkipWithError("no raw connection");
        sqlite3_close(db);
        return;
    }
    // One read transaction, as the cache's own connection keeps: the floor
    // pays no lock per row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    size_t next = 0;
    for (auto _ : state) {
        const Cy_XString& id = store.ids[next++ % store.ids.size()];
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, id.GetString(), id.GetLength(), SQLITE_STATIC);
        Cy_Buffer plain;
        if (sqlite3_step(select) != SQLITE_ROW ||
            Cy_CacheCipher::Open(key, id, static_cast<const uint8_t*>(sqlite3_column_blob(select, 0)),
                                 sqlite3_column_bytes(select, 0), sqlite3_column_int(select, 1), plain) != 0)
            state.SkipWithError("not a row");
        benchmark::DoNotOptimize(plain.GetData());
    }
    sqlite3_finalize(select);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawSelectAndOpen)->MinTime(1.0)->UseRealTime();

}  // namespace

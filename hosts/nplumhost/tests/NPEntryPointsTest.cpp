// The plug-in's entry points and the codes of its functions as a browser
// sees them: the table sizes are checked against where the last entry used
// ends in the 64-bit layout, and nothing past the size the browser gave is
// read or written (each table here ends at a page the process may not
// touch).
#include "platform/npapi/NPAPI.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

extern "C" NPError NP_GetEntryPoints(NPPluginFuncs* funcs);
extern "C" NPError NP_Initialize(NPNetscapeFuncs* browser);
extern "C" NPError NP_Shutdown();

namespace {

// `bytes` of writable memory that end where an inaccessible page begins.
class GuardedBlock {
public:
    explicit GuardedBlock(size_t bytes)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        base_ = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        mprotect(static_cast<char*>(base_) + page, page, PROT_NONE);
        block_ = static_cast<char*>(base_) + page - bytes;
        std::memset(block_, 0, bytes);
        page_ = page;
    }
    ~GuardedBlock() { munmap(base_, 2 * page_); }
    template <typename T>
    T* As()
    {
        return reinterpret_cast<T*>(block_);
    }

private:
    void* base_ = nullptr;
    char* block_ = nullptr;
    size_t page_ = 0;
};

TEST(NPEntryPoints, PluginTableSizes)
{
    EXPECT_EQ(NP_GetEntryPoints(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    // 60 is where the 32-bit layout's setvalue ends; 119 is one byte short
    // of this layout's.
    for (uint16_t size : {uint16_t(0), uint16_t(60), uint16_t(kNPPluginFuncsThroughSetValue - 1)}) {
        NPPluginFuncs funcs{};
        funcs.size = size;
        EXPECT_EQ(NP_GetEntryPoints(&funcs), NPERR_INVALID_FUNCTABLE_ERROR) << size;
        EXPECT_EQ(funcs.version, 0) << size;
        EXPECT_EQ(funcs.newp, nullptr) << size;
    }
    GuardedBlock block(kNPPluginFuncsThroughSetValue);
    auto* funcs = block.As<NPPluginFuncs>();
    funcs->size = kNPPluginFuncsThroughSetValue;
    ASSERT_EQ(NP_GetEntryPoints(funcs), NPERR_NO_ERROR);
    EXPECT_EQ(funcs->version, 16);
    EXPECT_EQ(funcs->size, kNPPluginFuncsThroughSetValue);
    EXPECT_EQ(funcs->javaClass, nullptr);
    for (bool filled : {funcs->newp != nullptr, funcs->destroy != nullptr, funcs->setwindow != nullptr,
                        funcs->newstream != nullptr, funcs->destroystream != nullptr, funcs->asfile != nullptr,
                        funcs->writeready != nullptr, funcs->write != nullptr, funcs->print != nullptr,
                        funcs->event != nullptr, funcs->urlnotify != nullptr, funcs->getvalue != nullptr,
                        funcs->setvalue != nullptr})
        EXPECT_TRUE(filled);
}

TEST(NPEntryPoints, BrowserTableChecks)
{
    EXPECT_EQ(NP_Initialize(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    const struct {
        uint16_t size;
        uint16_t version;
        NPError expected;
    } rows[] = {
        {sizeof(NPNetscapeFuncs), 0x0100 | NP_VERSION_MINOR, NPERR_INCOMPATIBLE_VERSION_ERROR},
        {sizeof(NPNetscapeFuncs), 0xFF00, NPERR_INCOMPATIBLE_VERSION_ERROR},
        {172, NP_VERSION_MINOR, NPERR_INVALID_FUNCTABLE_ERROR},  // the 32-bit figure
        {kNPNetscapeFuncsThroughSetException - 1, NP_VERSION_MINOR, NPERR_INVALID_FUNCTABLE_ERROR},
        {0, 0, NPERR_INVALID_FUNCTABLE_ERROR},
        {sizeof(NPNetscapeFuncs), NP_VERSION_MINOR, NPERR_NO_ERROR},
        {sizeof(NPNetscapeFuncs), 0x00FF, NPERR_NO_ERROR},
    };
    for (const auto& row : rows) {
        NPNetscapeFuncs funcs{};
        funcs.size = row.size;
        funcs.version = row.version;
        EXPECT_EQ(NP_Initialize(&funcs), row.expected) << row.size << " " << row.version;
    }
    // A table exactly as long as the entries used: the copy stops there.
    GuardedBlock block(kNPNetscapeFuncsThroughSetException);
    auto* funcs = block.As<NPNetscapeFuncs>();
    funcs->size = kNPNetscapeFuncsThroughSetException;
    funcs->version = NP_VERSION_MINOR;
    EXPECT_EQ(NP_Initialize(funcs), NPERR_NO_ERROR);
    EXPECT_EQ(NP_Shutdown(), NPERR_NO_ERROR);
}

TEST(NPEntryPoints, FunctionsWithoutAnInstance)
{
    NPPluginFuncs f{};
    f.size = sizeof f;
    ASSERT_EQ(NP_GetEntryPoints(&f), NPERR_NO_ERROR);
    char* none[] = {nullptr};
    EXPECT_EQ(f.newp(nullptr, nullptr, NP_EMBED, 0, none, none, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.destroy(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    NPWindow window{};
    EXPECT_EQ(f.setwindow(nullptr, &window), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.newstream(nullptr, nullptr, nullptr, 0, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.destroystream(nullptr, nullptr, 0), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.writeready(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.write(nullptr, nullptr, 0, 10, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    const char* text = nullptr;
    EXPECT_EQ(f.getvalue(nullptr, NPPVpluginNameString, &text), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(f.setvalue(nullptr, NPNVWindowNPObject, nullptr), NPERR_INVALID_INSTANCE_ERROR);

    // An instance the browser has not given the plug-in object yet.
    NPP_t bare{};
    EXPECT_EQ(f.setwindow(&bare, &window), NPERR_GENERIC_ERROR);
    EXPECT_EQ(f.setwindow(&bare, nullptr), NPERR_GENERIC_ERROR);
    EXPECT_EQ(f.writeready(&bare, nullptr), 268435455);
    EXPECT_EQ(f.write(&bare, nullptr, 0, 4096, nullptr), 4096);
    EXPECT_EQ(f.newstream(&bare, nullptr, nullptr, 0, nullptr), NPERR_NO_ERROR);
    EXPECT_EQ(f.destroystream(&bare, nullptr, 0), NPERR_NO_ERROR);
    EXPECT_EQ(f.event(&bare, nullptr), 0);
    for (NPPVariable which : {NPPVpluginNameString, NPPVpluginDescriptionString}) {
        ASSERT_EQ(f.getvalue(&bare, which, &text), NPERR_NO_ERROR);
        EXPECT_STREQ(text, "lumetraplatform14 Plugin");
    }
    NPObject* object = nullptr;
    EXPECT_EQ(f.getvalue(&bare, NPPVpluginScriptableNPObject, &object), NPERR_GENERIC_ERROR);
    EXPECT_EQ(f.getvalue(&bare, NPPVpluginWindowBool, &object), NPERR_GENERIC_ERROR);
    EXPECT_EQ(f.destroy(&bare, nullptr), NPERR_NO_ERROR);
}

}  // namespace

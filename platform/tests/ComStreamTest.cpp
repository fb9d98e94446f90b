// The task allocator, the in-memory stream (round trips, the three seek
// origins, growth and the size limit, the block behind it) and the
// property frame's hand-off to its hook.
#include "platform/com/ComStream.h"
#include "platform/com/OleControl.h"
#include "platform/com/PropertyFrame.h"
#include "platform/window/GlobalMemory.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A stream released at the end of the test, failing the test if any
// reference is left over.
class StreamTest : public ::testing::Test {
protected:
    // SetUp asserts rather than expects, so when no stream can be made the test body is skipped
    // and tests may use stream_ without a null check.
    void SetUp() override { ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream_), S_OK); }
    void TearDown() override
    {
        // TearDown runs even when SetUp failed, and stream_ is still null then.
        if (stream_) {
            EXPECT_EQ(stream_->Release(), 0u);
        }
    }

    // Asks Stat for the size, which leaves the position alone. STATFLAG_NONAME means no name
    // string comes back, so there is nothing for the caller to free.
    uint64_t Size()
    {
        STATSTG stat;
        EXPECT_EQ(stream_->Stat(&stat, STATFLAG_NONAME), S_OK);
        EXPECT_EQ(stat.type, DWORD(STGTY_STREAM));
        EXPECT_EQ(stat.pwcsName, nullptr);
        return stat.cbSize.QuadPart;
    }
    // Passes Seek's answer through, with the reported position in at if wanted. The position
    // starts as all ones, so a Seek that succeeds without writing it can't pass for position 0.
    HRESULT SeekTo(int64_t move, DWORD origin, uint64_t* at = nullptr)
    {
        ULARGE_INTEGER position {~uint64_t(0)};
        const HRESULT hr = stream_->Seek(LARGE_INTEGER {move}, origin, &position);
        if (at)
            *at = position.QuadPart;
        return hr;
    }
    // Rewinds, reads to the end and leaves the position there, so a Write straight after ReadAll
    // appends.
    std::string ReadAll()
    {
        EXPECT_EQ(SeekTo(0, STREAM_SEEK_SET), S_OK);
        // Asks for 8 bytes more than the stream claims to hold, so bytes beyond the reported size
        // would show up in the result. The short read must still answer S_OK.
        std::string bytes(size_t(Size()) + 8, '?');
        ULONG read = 0;
        EXPECT_EQ(stream_->Read(bytes.data(), ULONG(bytes.size()), &read), S_OK);
        bytes.resize(read);
        return bytes;
    }

    IStream* stream_ = nullptr;
};

TEST(TaskMemory, AllocatesFreesAndRefusesTheImpossible)
{
    void* block = CoTaskMemAlloc(16);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 16);
    CoTaskMemFree(block);
    // A request for no bytes gives a real pointer, not null, and it has to be freed like any
    // other.
    void* empty = CoTaskMemAlloc(0);
    EXPECT_NE(empty, nullptr);
    CoTaskMemFree(empty);
    CoTaskMemFree(nullptr);
    // 1 << 40 is one tebibyte: the allocator must answer null rather than throw or abort.
    EXPECT_EQ(CoTaskMemAlloc(size_t(1) << 40), nullptr);
}

TEST_F(StreamTest, WritesReadBackAndTheStreamGrows)
{
    EXPECT_EQ(Size(), 0u);
    ULONG written = 0;
    ASSERT_EQ(stream_->Write("ABC", 3, &written), S_OK);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(Size(), 3u);
    // Writing from past the end fills the gap with zeros.
    ASSERT_EQ(SeekTo(5, STREAM_SEEK_SET), S_OK);
    // The count covers the caller's one byte and not the two zeros of the gap: 3 bytes, 2 zeros
    // and 1 byte make the size of 6.
    ASSERT_EQ(stream_->Write("Z", 1, &written), S_OK);
    EXPECT_EQ(Size(), 6u);
    // The length is given because a string built from the literal alone would stop at the first
    // zero and hold just "ABC".
    EXPECT_EQ(ReadAll(), std::string("ABC\0\0Z", 6));
    // A large write crosses any small starting buffer.
    const std::string big(100000, 'q');
    // ReadAll left the position at 6, the end, so this appends and the size becomes 100006.
    ASSERT_EQ(stream_->Write(big.data(), ULONG(big.size()), &written), S_OK);
    EXPECT_EQ(Size(), 6u + big.size());
    EXPECT_EQ(ReadAll().substr(6), big);
    // Reading at the end answers S_OK with nothing read.
    char byte = 0;
    // Starts at 7 so that the 0 checked below must have been written by Read.
    ULONG read = 7;
    EXPECT_EQ(stream_->Read(&byte, 1, &read), S_OK);
    EXPECT_EQ(read, 0u);
    // The interfaces a stream answers.
    void* object = nullptr;
    // A successful QueryInterface adds a reference. It is released at once, or the count TearDown
    // checks would not reach 0.
    EXPECT_EQ(stream_->QueryInterface(IID_ISequentialStream, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
    // object still holds the pointer from the query above, so the null expected next shows that a
    // refused query clears it.
    EXPECT_EQ(stream_->QueryInterface(IID_IPersist, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

// The rows run in order on one stream of 10 bytes, each starting where the row before left it.
// Reordering them changes the expected positions.
TEST_F(StreamTest, SeekOriginsAndBounds)
{
    ASSERT_EQ(stream_->Write("0123456789", 10, nullptr), S_OK);
    ASSERT_EQ(SeekTo(4, STREAM_SEEK_SET), S_OK);
    const int64_t limit = int64_t(kMaxMemoryStream);
    struct Row {
        int64_t move;
        DWORD origin;
        HRESULT result;
        uint64_t position;  // where the stream stands afterwards
    };
    // Examples: 2 + 3 is 5 from the current position, and 10 - 3 is 7 from the end. From 30, a
    // move of -31 would land on -1, and INT64_MAX would overflow a signed 64-bit sum. The limit
    // itself is a valid position, one more is not, and origin 3 is none of the three. A refused
    // move leaves the stream at 30.
    const Row rows[] = {
        {2, STREAM_SEEK_SET, S_OK, 2},
        {3, STREAM_SEEK_CUR, S_OK, 5},
        {-1, STREAM_SEEK_CUR, S_OK, 4},
        {-3, STREAM_SEEK_END, S_OK, 7},
        {0, STREAM_SEEK_END, S_OK, 10},
        {20, STREAM_SEEK_END, S_OK, 30},  // past the end is allowed
        {-1, STREAM_SEEK_SET, STG_E_INVALIDFUNCTION, 30},
        {-31, STREAM_SEEK_CUR, STG_E_INVALIDFUNCTION, 30},
        {-11, STREAM_SEEK_END, STG_E_INVALIDFUNCTION, 30},
        {limit + 1, STREAM_SEEK_SET, STG_E_INVALIDFUNCTION, 30},
        {INT64_MAX, STREAM_SEEK_CUR, STG_E_INVALIDFUNCTION, 30},
        {INT64_MIN, STREAM_SEEK_END, STG_E_INVALIDFUNCTION, 30},
        {0, 3, STG_E_INVALIDFUNCTION, 30},
        {limit, STREAM_SEEK_SET, S_OK, uint64_t(limit)},
        {6, STREAM_SEEK_SET, S_OK, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.move << " from " << row.origin);
        uint64_t at = 0;
        EXPECT_EQ(SeekTo(row.move, row.origin, &at), row.result);
        // The position a failed Seek reports is not checked, only where the stream really stands,
        // by the query below.
        if (row.result == S_OK) {
            EXPECT_EQ(at, row.position);
        }
        // A move of 0 from the current position reads the position without changing it, so the
        // next row is not disturbed.
        uint64_t now = 0;
        ASSERT_EQ(SeekTo(0, STREAM_SEEK_CUR, &now), S_OK);
        EXPECT_EQ(now, row.position);
    }
    // The last row left the position at 6 of 10, so exactly four bytes remain.
    char bytes[4] = {};
    ULONG read = 0;
    ASSERT_EQ(stream_->Read(bytes, 4, &read), S_OK);
    EXPECT_EQ(std::string(bytes, read), "6789");
    // Seeking never changes the size.
    EXPECT_EQ(Size(), 10u);
}

TEST_F(StreamTest, WritesAndSizesOverTheLimitFailAndChangeNothing)
{
    ASSERT_EQ(stream_->Write("abc", 3, nullptr), S_OK);
    ULONG written = 99;
    // One byte would still fit here, but two would not. The write must be refused whole, with 0
    // written, instead of storing the first byte.
    ASSERT_EQ(SeekTo(int64_t(kMaxMemoryStream) - 1, STREAM_SEEK_SET), S_OK);
    EXPECT_EQ(stream_->Write("xy", 2, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(written, 0u);
    ASSERT_EQ(SeekTo(0, STREAM_SEEK_SET), S_OK);
    // The buffer holds one byte while the count claims almost 4 GiB, so the write has to be
    // refused on the count alone, before the buffer is read.
    const std::string huge(1, 'h');
    EXPECT_EQ(stream_->Write(huge.data(), 0xFFFFFFFFu, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream_->SetSize(ULARGE_INTEGER {kMaxMemoryStream + 1}), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream_->SetSize(ULARGE_INTEGER {~uint64_t(0)}), STG_E_MEDIUMFULL);
    // Neither the seek to just below the limit nor the refused calls count towards the size.
    EXPECT_EQ(Size(), 3u);
    EXPECT_EQ(ReadAll(), "abc");
    EXPECT_EQ(stream_->Write(nullptr, 1, &written), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream_->Stat(nullptr, STATFLAG_DEFAULT), STG_E_INVALIDPOINTER);
    // SetSize within the limit cuts and extends.
    ASSERT_EQ(stream_->SetSize(ULARGE_INTEGER {1}), S_OK);
    EXPECT_EQ(ReadAll(), "a");
}

TEST(StreamOnBlock, StartsWithTheBlocksBytesAndFreesItWhenAsked)
{
    // A movable block is named by a handle, not an address, so its bytes are reached between
    // GlobalLock and GlobalUnlock.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), "WXYZ", 4);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    // TRUE hands the block to the stream, so this test must not free it.
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    char bytes[8] = {};
    ULONG read = 0;
    ASSERT_EQ(stream->Read(bytes, 8, &read), S_OK);
    EXPECT_EQ(std::string(bytes, read), "WXYZ");
    EXPECT_EQ(stream->Release(), 0u);
    EXPECT_FALSE(plat::IsGlobalBlock(block));

    // A handle naming no block, and no place for the answer.
    EXPECT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), E_INVALIDARG);
    // stream still held the released pointer, so a failed call must have set it to null.
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, FALSE, nullptr), E_INVALIDARG);
}

// The block behind a stream: the stream's bytes as they stand at the call,
// in the block the stream was made on or in one made for it.
TEST(StreamOnBlock, TheBlockHoldsTheStreamsBytesAtEachAsking)
{
    // Takes the length from GlobalSize, so the comparisons below also fail if the block is larger
    // than the stream's bytes.
    auto BlockText = [](HGLOBAL block) {
        const std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
        return bytes;
    };
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    HGLOBAL made = nullptr;
    ASSERT_EQ(GetHGlobalFromStream(stream, &made), S_OK);
    ASSERT_NE(made, nullptr);
    // A stream with nothing in it still has a block, of size 0.
    EXPECT_EQ(GlobalSize(made), 0u);
    ASSERT_EQ(stream->Write("state", 5, nullptr), S_OK);
    HGLOBAL again = nullptr;
    ASSERT_EQ(GetHGlobalFromStream(stream, &again), S_OK);
    // Asking again brings the same block up to date. A caller can keep its handle, but must ask
    // again after a write to see the new bytes.
    EXPECT_EQ(again, made);
    EXPECT_EQ(BlockText(made), "state");
    // A stream cut shorter gives a shorter block.
    ASSERT_EQ(stream->SetSize(ULARGE_INTEGER {2}), S_OK);
    ASSERT_EQ(GetHGlobalFromStream(stream, &again), S_OK);
    EXPECT_EQ(BlockText(made), "st");
    EXPECT_EQ(stream->Release(), 0u);
    // The caller never owned this block: it went with the stream, because the stream was made with
    // TRUE.
    EXPECT_FALSE(plat::IsGlobalBlock(made));

    // Made on a block and kept by the caller: the same handle, grown.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2);
    std::memcpy(GlobalLock(block), "ab", 2);
    GlobalUnlock(block);
    ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
    // A new stream stands at 0, so without this seek the write would replace "ab" instead of
    // following it.
    ASSERT_EQ(stream->Seek(LARGE_INTEGER {0}, STREAM_SEEK_END, nullptr), S_OK);
    ASSERT_EQ(stream->Write("cdef", 4, nullptr), S_OK);
    ASSERT_EQ(GetHGlobalFromStream(stream, &again), S_OK);
    EXPECT_EQ(again, block);
    EXPECT_EQ(BlockText(block), "abcdef");
    // A locked block cannot move, so it cannot grow; it keeps its bytes.
    void* address = GlobalLock(block);
    // The write itself succeeds, as the stream can hold bytes its block doesn't have yet. Only the
    // next asking needs the block to grow from 6 bytes to 16.
    ASSERT_EQ(stream->Write("ghijklmnop", 10, nullptr), S_OK);
    EXPECT_EQ(GetHGlobalFromStream(stream, &again), E_OUTOFMEMORY);
    EXPECT_EQ(again, nullptr);
    // This takes a second lock on the block, hence the two unlocks below.
    EXPECT_EQ(GlobalLock(block), address);
    GlobalUnlock(block);
    GlobalUnlock(block);
    EXPECT_EQ(BlockText(block), "abcdef");
    EXPECT_EQ(GetHGlobalFromStream(stream, nullptr), E_INVALIDARG);
    EXPECT_EQ(GetHGlobalFromStream(nullptr, &again), E_INVALIDARG);
    EXPECT_EQ(stream->Release(), 0u);
    // With FALSE the block outlives the stream and the caller frees it. GlobalFree answers null on
    // success.
    ASSERT_TRUE(plat::IsGlobalBlock(block));
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(PropertyPages, CauuidIsTaskMemoryTheReceiverFrees)
{
    const std::vector<GUID> ids = {IID_IStream, IID_IPersistMemory, IID_ISpecifyPropertyPages};
    CAUUID pages {};
    ASSERT_EQ(FillCauuid(&pages, ids), S_OK);
    ASSERT_EQ(pages.cElems, 3u);
    EXPECT_EQ(pages.pElems[0], IID_IStream);
    EXPECT_EQ(pages.pElems[2], IID_ISpecifyPropertyPages);
    // The leak checker sees to it that this frees the whole array.
    CoTaskMemFree(pages.pElems);
    // pages still holds the freed pointer here. An empty list must replace it with null, so a
    // receiver that frees it does no harm.
    ASSERT_EQ(FillCauuid(&pages, {}), S_OK);
    EXPECT_EQ(pages.cElems, 0u);
    EXPECT_EQ(pages.pElems, nullptr);
    EXPECT_EQ(FillCauuid(nullptr, ids), E_POINTER);
}

TEST(PropertyPages, FrameHandsExactlyWhatItWasGivenToTheHook)
{
    std::vector<plat::PropertyFrameRequest> seen;
    // The hook writes into the local vector seen, so it has to be removed before this test
    // returns. The call gives back the hook it replaces, here an empty one.
    const auto before = plat::SetPropertyFrameHook([&](const plat::PropertyFrameRequest& r) { seen.push_back(r); });
    EXPECT_FALSE(before);
    IStream* a = nullptr;
    IStream* b = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &a), S_OK);
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &b), S_OK);
    IUnknown* objects[] = {a, b};
    const CLSID pages[] = {IID_IPersistMemory, IID_IStream};
    const HWND owner = reinterpret_cast<HWND>(uintptr_t(0x1234));
    EXPECT_EQ(OleCreatePropertyFrame(owner, 10, 20, u"Viewer properties", 2, objects, 2, pages, 0x409, 0, nullptr),
              S_OK);
    // Null arrays are fine when their counts are 0, and a null caption reaches the hook as empty
    // text.
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, nullptr, 0, nullptr, 0, nullptr, 0, 0, nullptr), S_OK);
    // A count of 1 with a null array is refused before the hook runs, so seen holds two requests
    // and not four.
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"x", 1, nullptr, 0, nullptr, 0, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"x", 0, nullptr, 1, nullptr, 0, 0, nullptr), E_INVALIDARG);
    ASSERT_EQ(seen.size(), 2u);
    const plat::PropertyFrameRequest& got = seen[0];
    EXPECT_EQ(got.owner, owner);
    EXPECT_EQ(got.x, 10u);
    EXPECT_EQ(got.y, 20u);
    EXPECT_EQ(got.caption, u"Viewer properties");
    EXPECT_EQ(got.objects, (std::vector<IUnknown*> {a, b}));
    EXPECT_EQ(got.pages, (std::vector<CLSID> {IID_IPersistMemory, IID_IStream}));
    EXPECT_EQ(got.locale, 0x409u);
    EXPECT_EQ(seen[1].caption, u"");
    EXPECT_TRUE(seen[1].objects.empty() && seen[1].pages.empty());
    // The frame held no reference of its own.
    EXPECT_EQ(a->Release(), 0u);
    // A count of 0 here shows that neither the frame nor the request copied into seen kept a
    // reference.
    EXPECT_EQ(b->Release(), 0u);
    // Without a hook the frame still answers S_OK.
    EXPECT_TRUE(plat::SetPropertyFrameHook({}));
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"x", 0, nullptr, 0, nullptr, 0, 0, nullptr), S_OK);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace

// The in-memory stream behind CreateStreamOnHGlobal.
#include "platform/com/ComStream.h"
#include "platform/com/ComObject.h"

#include "platform/error/LastError.h"
#include "platform/window/GlobalMemory.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <string>

namespace {

// Keeps a stream's content in a byte string with one position, apart from any global memory block
// it was made on. CreateStreamOnHGlobal copies the block in, and Read, Write, Seek and SetSize
// then touch only the string. The block sees the changes when GetHGlobalFromStream calls
// SyncBlock, which stores the bytes back, so a handle fetched earlier goes stale after a Write
// until it is asked for again. Nothing here locks, so only the reference count is atomic.
class MemoryStream final : public plat::ComObjectT<MemoryStream, IStream> {
    // Deletes the object when its last reference goes.
    friend class plat::ComObjectT<MemoryStream, IStream>;

public:
    static bool Answers(REFIID iid) { return iid == IID_ISequentialStream || iid == IID_IStream; }
    MemoryStream(std::string bytes, HGLOBAL block, bool deleteOnRelease)
        : m_bytes(std::move(bytes)), m_block(block), m_deleteOnRelease(deleteOnRelease)
    {
    }


    HRESULT Read(void* bytes, ULONG count, ULONG* read) override
    {
        if (read)
            *read = 0;
        if (!bytes && count != 0)
            return STG_E_INVALIDPOINTER;
        // Seek and SetSize can leave the position past the end, where a plain subtraction would
        // wrap; that reads as nothing available. With 10 bytes, position 8 and count 5, two bytes
        // are taken and the answer is still S_OK, so callers must look at `read` to notice the
        // end.
        const uint64_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
        const ULONG taken = ULONG(std::min<uint64_t>(count, available));
        if (taken != 0)
            std::memcpy(bytes, m_bytes.data() + m_position, taken);
        m_position += taken;
        if (read)
            *read = taken;
        return S_OK;
    }

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override
    {
        if (written)
            *written = 0;
        if (!bytes && count != 0)
            return STG_E_INVALIDPOINTER;
        // Both terms are below 2^33, so the sum cannot wrap.
        const uint64_t end = m_position + uint64_t(count);
        if (end > kMaxMemoryStream)
            return STG_E_MEDIUMFULL;
        // Growing also fills any gap with zeros: writing 3 bytes at position 10 of a 4-byte stream
        // makes it 13 long, with bytes 4 to 9 zero. A failed resize leaves content and position as
        // they were.
        if (end > m_bytes.size() && !Resize(end))
            return STG_E_MEDIUMFULL;
        if (count != 0)
            std::memcpy(m_bytes.data() + m_position, bytes, count);
        m_position = end;
        if (written)
            *written = count;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        int64_t base = 0;
        switch (origin) {
        case STREAM_SEEK_SET:
            break;
        case STREAM_SEEK_CUR:
            base = int64_t(m_position);
            break;
        case STREAM_SEEK_END:
            base = int64_t(m_bytes.size());
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        // base is at most the limit, so only a move beyond it can leave the range.
        const int64_t limit = int64_t(kMaxMemoryStream);
        // Compares against the room on either side instead of adding first, so an extreme move
        // cannot overflow. From base 10, a move of -10 reaches 0 and -11 is refused with the
        // position unchanged.
        if (move.QuadPart < -base || move.QuadPart > limit - base)
            return STG_E_INVALIDFUNCTION;
        m_position = uint64_t(base + move.QuadPart);
        if (position)
            position->QuadPart = m_position;
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER size) override
    {
        // The position stays where it was, even when the stream shrinks below it.
        if (size.QuadPart > kMaxMemoryStream || !Resize(size.QuadPart))
            return STG_E_MEDIUMFULL;
        return S_OK;
    }

    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    // A memory stream is always direct: nothing to commit or revert.
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

    HRESULT Stat(STATSTG* stat, DWORD flags) override
    {
        if (!stat)
            return STG_E_INVALIDPOINTER;
        if (flags & ~DWORD(STATFLAG_NONAME))
            return STG_E_INVALIDFLAG;
        *stat = STATSTG {};
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = m_bytes.size();
        return S_OK;
    }

    HRESULT Clone(IStream**) override { return E_NOTIMPL; }

    // The stream's block holding the stream's bytes as they are now: the
    // block it was made on, else one made on first asking (movable, freed
    // with the stream when it was made to delete on release).
    HRESULT SyncBlock(HGLOBAL* block)
    {
        // Remembers whether this call makes the block, since only such a block may be undone on
        // failure.
        const bool made = m_block == nullptr;
        if (made) {
            m_block = GlobalAlloc(GMEM_MOVEABLE, 0);
            if (!m_block)
                return E_OUTOFMEMORY;
        }
        if (!plat::StoreGlobalBlock(m_block, m_bytes.data(), m_bytes.size())) {
            // Read before GlobalFree below, which could replace the last error.
            const bool gone = plat::GetLastError() == plat::ERROR_INVALID_HANDLE;
            // Clearing the handle lets a later call try again, and keeps the destructor from
            // freeing the block twice.
            if (made) {
                GlobalFree(m_block);
                m_block = nullptr;
            }
            return gone ? E_INVALIDARG : E_OUTOFMEMORY;
        }
        *block = m_block;
        return S_OK;
    }

private:
    ~MemoryStream()
    {
        // Without the flag the block outlives the stream and freeing it is left to the caller,
        // even if SyncBlock made it.
        if (m_block && m_deleteOnRelease)
            GlobalFree(m_block);
    }

    bool Resize(uint64_t size)
    {
        try {
            m_bytes.resize(size_t(size));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    std::string m_bytes;
    // May exceed the size of m_bytes, but never kMaxMemoryStream: Seek and Write both check before
    // they move it.
    uint64_t m_position = 0;
    HGLOBAL m_block;
    bool m_deleteOnRelease;
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream)
{
    if (!stream)
        return E_INVALIDARG;
    *stream = nullptr;
    std::string bytes;
    if (block) {
        if (!plat::IsGlobalBlock(block))
            return E_INVALIDARG;
        // The size is tested first, so an oversized block is refused without being copied.
        if (GlobalSize(block) > kMaxMemoryStream || !plat::CopyGlobalBlock(block, bytes))
            return E_OUTOFMEMORY;
    }
    *stream = new (std::nothrow) MemoryStream(std::move(bytes), block, deleteOnRelease != FALSE);
    return *stream ? S_OK : E_OUTOFMEMORY;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block)
{
    if (!block)
        return E_INVALIDARG;
    *block = nullptr;
    // Gives null for a null stream and for another IStream implementation, so both end as
    // E_INVALIDARG.
    auto* memory = dynamic_cast<MemoryStream*>(stream);
    if (!memory)
        return E_INVALIDARG;
    return memory->SyncBlock(block);
}

// The stream interface (IStream) and the one stream this layer makes: an
// in-memory stream over a global memory block (CreateStreamOnHGlobal,
// GetHGlobalFromStream), the medium controls save their state to and load
// it from.
//
// The stream keeps its bytes in memory of its own, limited to
// kMaxMemoryStream bytes: a write, a size or a seek past that limit fails
// with STG_E_MEDIUMFULL (writes, sizes) or STG_E_INVALIDFUNCTION (seeks)
// and changes nothing, so a control that writes without end cannot take
// the process's memory.
#pragma once

#include "platform/com/ComBase.h"

#include <cstddef>
#include <cstdint>

inline constexpr IID IID_ISequentialStream = {
    0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
inline constexpr IID IID_IStream = {0x0000000C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr HRESULT STG_E_INVALIDFUNCTION = MakeHResult(0x80030001u);
inline constexpr HRESULT STG_E_INVALIDPOINTER = MakeHResult(0x80030009u);
inline constexpr HRESULT STG_E_MEDIUMFULL = MakeHResult(0x80030070u);
inline constexpr HRESULT STG_E_INVALIDFLAG = MakeHResult(0x800300FFu);

// The largest stream CreateStreamOnHGlobal makes.
inline constexpr uint64_t kMaxMemoryStream = uint64_t(256) << 20;

struct LARGE_INTEGER {
    int64_t QuadPart;
};
struct ULARGE_INTEGER {
    uint64_t QuadPart;
};
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

enum : DWORD {
    STREAM_SEEK_SET = 0,
    STREAM_SEEK_CUR = 1,
    STREAM_SEEK_END = 2,
};
enum : DWORD {
    STATFLAG_DEFAULT = 0,
    STATFLAG_NONAME = 1,
};
enum : DWORD {
    STGTY_STREAM = 2,
};

struct STATSTG {
    LPOLESTR pwcsName;  // null: a memory stream has no name
    DWORD type;
    ULARGE_INTEGER cbSize;
    FILETIME mtime;
    FILETIME ctime;
    FILETIME atime;
    DWORD grfMode;
    DWORD grfLocksSupported;
    CLSID clsid;
    DWORD grfStateBits;
    DWORD reserved;
};

class ISequentialStream : public IUnknown {
public:
    virtual HRESULT Read(void* bytes, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* bytes, ULONG count, ULONG* written) = 0;

protected:
    ~ISequentialStream() = default;
};

class IStream : public ISequentialStream {
public:
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                           ULARGE_INTEGER* written) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) = 0;
    virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
    virtual HRESULT Clone(IStream** copy) = 0;

protected:
    ~IStream() = default;
};

// A new stream at position 0, counted once. Null `block`: an empty stream.
// A global block: the stream starts with a copy of its bytes (E_INVALIDARG
// for a handle naming no live block, E_OUTOFMEMORY for one over the
// limit), and `deleteOnRelease` frees the block when the stream goes.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream);

// The global block behind a stream CreateStreamOnHGlobal made, holding the
// stream's bytes as they are at this call (GlobalSize is the stream's
// size; later writes reach the block at the next call). A stream made on a
// null block gets a movable block at the first call; the block is freed
// with the stream when the stream was made to delete on release, else it
// is the caller's. E_INVALIDARG for a null pointer, another kind of stream
// or a block freed meanwhile; E_OUTOFMEMORY when the block cannot hold the
// bytes (a fixed or locked block cannot grow).
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block);

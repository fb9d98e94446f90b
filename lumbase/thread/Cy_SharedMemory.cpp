// Named shared memory with a capacity-and-length header.
#include "lumbase/thread/Cy_SharedMemory.h"

#include "lumbase/text/Cy_Buffer.h"

#include "platform/error/LastError.h"
#include "platform/ipc/SharedMemory.h"

#include <cstring>

namespace {

constexpr size_t kHeaderSize = 8;

int32_t LoadWord(const unsigned char* p)
{
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

void StoreWord(unsigned char* p, int32_t value)
{
    auto v = static_cast<uint32_t>(value);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace

Cy_SharedMemory::Cy_SharedMemory() : m_capacity(0), m_view(nullptr), m_lastError(0), m_mapped(0) {}

Cy_SharedMemory::~Cy_SharedMemory() { Close(); }

int32_t Cy_SharedMemory::Create(const char* name, char, int32_t capacity, int32_t openMode)
{
    Close();
    if (capacity < 0) {
        m_lastError = plat::ERROR_INVALID_PARAMETER;
        return -1;
    }
    std::unique_ptr<plat::SharedMemory> memory =
        plat::SharedMemory::Create(name ? name : "", static_cast<size_t>(capacity) + kHeaderSize);
    if (!memory) {
        m_lastError = plat::GetLastError();
        return -1;
    }
    if (plat::GetLastError() == plat::ERROR_ALREADY_EXISTS && openMode != 1) {
        m_lastError = plat::ERROR_ALREADY_EXISTS;
        return -1;
    }
    size_t mapped = memory->Size();
    if (mapped < kHeaderSize) {
        m_lastError = plat::ERROR_INVALID_HANDLE;
        return -1;
    }
    // An existing block keeps the size its creator gave it: never claim more
    // room than is really there.
    if (static_cast<size_t>(capacity) > mapped - kHeaderSize)
        capacity = static_cast<int32_t>(mapped - kHeaderSize);
    m_memory = std::move(memory);
    m_view = static_cast<unsigned char*>(m_memory->Data());
    m_mapped = mapped;
    m_capacity = capacity;
    StoreWord(m_view, capacity);
    return 0;
}

int32_t Cy_SharedMemory::Open(const char* name, char)
{
    Close();
    std::unique_ptr<plat::SharedMemory> memory = plat::SharedMemory::Open(name ? name : "");
    if (!memory) {
        m_lastError = plat::GetLastError();
        return -1;
    }
    size_t mapped = memory->Size();
    if (mapped < kHeaderSize) {
        m_lastError = plat::ERROR_INVALID_HANDLE;
        return -1;
    }
    m_memory = std::move(memory);
    m_view = static_cast<unsigned char*>(m_memory->Data());
    m_mapped = mapped;
    int32_t capacity = LoadWord(m_view);
    if (capacity < 0 || static_cast<size_t>(capacity) > mapped - kHeaderSize)
        capacity = static_cast<int32_t>(mapped - kHeaderSize);
    m_capacity = capacity;
    return 0;
}

int32_t Cy_SharedMemory::Write(const void* bytes, int32_t length)
{
    // The data area is held to capacity - 8 bytes, as the other side expects.
    if (!m_view || length < 0 || length > m_capacity - static_cast<int32_t>(kHeaderSize))
        return -1;
    StoreWord(m_view + 4, length);
    if (bytes && length > 0)
        std::memcpy(m_view + kHeaderSize, bytes, static_cast<size_t>(length));
    return Flush();
}

int32_t Cy_SharedMemory::Read(Cy_Buffer& out)
{
    if (!m_view)
        return -1;
    // The header is the other side's word: bound it by what is mapped here.
    int32_t length = LoadWord(m_view + 4);
    size_t room = m_mapped - kHeaderSize;
    if (length < 0)
        length = 0;
    if (static_cast<size_t>(length) > room)
        length = static_cast<int32_t>(room);
    out.Set(m_view + kHeaderSize, length);
    return 0;
}

int32_t Cy_SharedMemory::Flush()
{
    // Shared mappings are coherent between processes at once; a fence keeps
    // the header and the data ordered for the other side.
    if (!m_view)
        return -1;
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    return 0;
}

int32_t Cy_SharedMemory::Close()
{
    m_memory.reset();
    m_view = nullptr;
    m_mapped = 0;
    m_capacity = 0;
    return 0;
}

// A named block of memory shared by two processes.
//
// The block starts with a header of two little-endian 32-bit words, the
// capacity and the length of the data last written, followed by the data
// area. Lengths read from the header are never trusted beyond the block
// really mapped: the other side may be damaged or foreign.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class Cy_Buffer;

namespace plat {
class SharedMemory;
}

// Takes no lock: an object belongs to one thread, and the two processes
// coordinate their use of the block themselves (through named events).
class Cy_SharedMemory {
public:
    Cy_SharedMemory();
    ~Cy_SharedMemory();
    Cy_SharedMemory(const Cy_SharedMemory&) = delete;
    Cy_SharedMemory& operator=(const Cy_SharedMemory&) = delete;

    // openMode 1 uses a block of that name that exists already (keeping its
    // size: the capacity is then bounded by it); any other mode fails with
    // 183. 0 or -1.
    int32_t Create(const char* name, char unused, int32_t capacity, int32_t openMode);
    int32_t Open(const char* name, char unused);
    // Refused (-1) when not open or length is outside 0 .. capacity - 8.
    int32_t Write(const void* bytes, int32_t length);
    int32_t Read(Cy_Buffer& out);
    int32_t Flush();
    int32_t Close();
    int32_t Remove() { return 0; }

    bool IsOpen() const { return m_memory != nullptr; }
    int32_t GetCapacity() const { return m_capacity; }
    uint32_t GetLastError() const { return m_lastError; }
    // Start of the block (the header), null when closed.
    unsigned char* GetAddress() const { return m_view; }

private:
    std::unique_ptr<plat::SharedMemory> m_memory;
    int32_t m_capacity;
    unsigned char* m_view;
    uint32_t m_lastError;
    // Bytes really mapped, header included.
    size_t m_mapped;
};

// CMemFile (CMemFile.h).
#include "lummfc/file/CMemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A memory file never grows past this: a hostile length cannot take the
// process's memory.
constexpr size_t kMaxMemFile = size_t(1) << 31;

}  // namespace

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

// Attach calls Free first, which is harmless here because the member initializers leave m_buffer
// null.
CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_growBytes(growBytes) { Attach(buffer, size, growBytes); }

CMemFile::~CMemFile() { Free(); }

// m_owned goes back to true so that a buffer Grow allocates later is released. m_growBytes stays,
// so a file with a step can be written again after Close.
void CMemFile::Free()
{
    if (m_owned)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_capacity = m_length = m_position = 0;
    m_owned = true;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Free();
    m_buffer = buffer;
    m_capacity = buffer ? size : 0;
    // An attached buffer that cannot grow is read from (it holds data);
    // one that can is written into, from empty, as on Windows.
    m_length = growBytes == 0 ? m_capacity : 0;
    m_growBytes = growBytes;
    // Ownership follows the step: a growing buffer passes through realloc and is freed here, while
    // a fixed one stays the caller's.
    m_owned = growBytes != 0;
}

// The length is reset too, so a caller who needs it must read GetLength first. A buffer attached
// without a step is handed back as well, and is still the caller's own.
BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_buffer;
    m_buffer = nullptr;
    m_capacity = m_length = m_position = 0;
    m_owned = true;
    // Without a step the emptied file could never allocate a new buffer, and every later non-empty
    // write would fail.
    if (m_growBytes == 0)
        m_growBytes = 1024;
    return buffer;
}

BOOL CMemFile::Open(const char16_t*, UINT, CFileException* error)
{
    // A memory file has no name to open.
    if (error)
        error->m_cause = CFileException::genericException;
    return FALSE;
}

void CMemFile::Close() { Free(); }

// Makes room for needed bytes in total, not for that many more. On failure the buffer and its
// contents stay as they were, which lets Write answer FALSE without damage.
bool CMemFile::Grow(size_t needed)
{
    if (needed <= m_capacity)
        return true;
    if (m_growBytes == 0 || needed > kMaxMemFile)
        return false;
    size_t step = m_growBytes;
    // Rounds up to whole steps: with a step of 1024, 1500 bytes take 2048. Needing 2049 next gives
    // 3072, which the doubling below raises to 4096.
    size_t capacity = (needed + step - 1) / step * step;
    if (capacity < m_capacity * 2 && m_capacity * 2 <= kMaxMemFile)
        capacity = m_capacity * 2;  // doubling keeps many small writes linear
    auto* grown = static_cast<BYTE*>(std::realloc(m_buffer, capacity));
    if (!grown)
        return false;
    m_buffer = grown;
    m_capacity = capacity;
    return true;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Seek may leave the position beyond the length; without this test the unsigned subtraction
    // below would wrap round.
    if (!buffer || m_position >= m_length)
        return 0;
    size_t n = std::min<size_t>(count, m_length - m_position);
    std::memcpy(buffer, m_buffer + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

BOOL CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return TRUE;
    if (!buffer || !Grow(m_position + count))
        return FALSE;
    // After a seek past the end the gap holds leftover bytes, so it is zeroed. With length 4 and
    // position 10, writing 2 bytes clears 4 to 9 and makes the length 12.
    if (m_position > m_length)
        std::memset(m_buffer + m_length, 0, m_position - m_length);
    std::memcpy(m_buffer + m_position, buffer, count);
    m_position += count;
    m_length = std::max(m_length, m_position);
    return TRUE;
}

// Moves only the position, even past the end; the buffer grows at the next Write. With length 10,
// -3 from end gives 7 and -11 fails. An unknown origin gets base -1 and fails too.
ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : from == current ? static_cast<LONGLONG>(m_position)
                                    : from == end       ? static_cast<LONGLONG>(m_length)
                                                        : -1;
    if (base < 0 || (offset < 0 && -offset > base) || base + offset > static_cast<LONGLONG>(kMaxMemFile))
        return static_cast<ULONGLONG>(-1);
    m_position = static_cast<size_t>(base + offset);
    return m_position;
}

// Shrinking keeps the capacity and pulls the position back to the new end; growing exposes zeros,
// never old bytes.
BOOL CMemFile::SetLength(ULONGLONG length)
{
    if (length > m_capacity && !Grow(static_cast<size_t>(length)))
        return FALSE;
    if (length > m_length)
        std::memset(m_buffer + m_length, 0, static_cast<size_t>(length) - m_length);
    m_length = static_cast<size_t>(length);
    if (m_position > m_length)
        m_position = m_length;
    return TRUE;
}

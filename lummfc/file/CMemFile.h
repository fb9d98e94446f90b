// CMemFile: a file held in memory, for archives that go to the clipboard,
// a drag record or a test. Its buffer grows by a step as it is written;
// an attached buffer grows only when attached with a step (it must then
// come from malloc, as the buffer Detach hands back does: the caller frees
// it with free()).
//
// As with CFile, failures are answered: a write the buffer cannot take
// answers FALSE and writes nothing; a seek before the start answers -1.
#pragma once

#include "lummfc/file/CFile.h"

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Hands the buffer to the caller and empties the file.
    BYTE* Detach();

    BOOL Open(const char16_t*, UINT, CFileException* error = nullptr) override;
    void Close() override;
    BOOL IsOpen() const override { return TRUE; }
    UINT Read(void* buffer, UINT count) override;
    BOOL Write(const void* buffer, UINT count) override;
    BOOL Flush() override { return TRUE; }
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_length; }
    BOOL SetLength(ULONGLONG length);

private:
    void Free();
    bool Grow(size_t needed);

    BYTE* m_buffer = nullptr;
    size_t m_capacity = 0;
    size_t m_length = 0;
    size_t m_position = 0;
    UINT m_growBytes;
    bool m_owned = true;
};

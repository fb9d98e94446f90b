// CArchive: the binary stream a document or a model serialises itself
// through, buffered over a CFile, one direction per archive.
//
// The bytes, stated once:
//   1. Integers and floats are little-endian with Windows' sizes: BYTE, char
//      and bool one byte; WORD, SHORT and char16_t two; int, LONG, UINT,
//      DWORD and float four; LONGLONG, ULONGLONG and double eight. `long`,
//      size_t and the pointer-sized types (INT_PTR, a GetSize()) do not
//      compile: they were 32 bits where the stored formats were made and
//      are 64 here, so the caller says which width it stores.
//   2. A CString is its length then its UTF-16LE units. The length is
//      announced by FF FE FF (UTF-16 text), then one byte when below 0xFF,
//      else FF and a WORD when below 0xFFFE, else FF FF FF and a DWORD.
//      A length without the announcement is a count of UTF-8 bytes (what
//      older one-byte archives hold; malformed bytes read as U+FFFD).
//   3. WriteString writes the units alone, no length and no terminator;
//      ReadString reads up to a line feed and drops it and a carriage
//      return before it.
//
// Failures are answered, never thrown, and they stick: a read that finds
// fewer bytes than its value needs (or a text longer than 256 Mi units),
// a write the file refuses, and an operation of the other direction all
// set the archive's failed state (Failed() is TRUE). A failed read leaves
// its target unchanged, and every later read or write does nothing, so a
// loader reads its fields into locals and keeps them only when the
// archive has not failed.
#pragma once

#include "lummfc/file/CFile.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Flushes what a storing archive still holds (unless bNoFlushOnDelete).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    BOOL Failed() const { return m_failed; }
    CFile* GetFile() const { return m_file; }
    // Whether a loading archive has consumed everything its file holds.
    BOOL IsBufferEmpty();

    // Writes out what a storing archive holds; FALSE when the file refused.
    BOOL Flush();
    // Flushes and detaches from the file (which stays open).
    void Close();
    // Detaches without flushing.
    void Abort();

    // Raw bytes: Read answers how many came (fewer at the end, without
    // failing); Write answers FALSE once the archive has failed.
    UINT Read(void* buffer, UINT count);
    BOOL Write(const void* buffer, UINT count);

    CArchive& operator<<(BYTE value) { return Put(&value, 1); }
    CArchive& operator<<(char value) { return *this << static_cast<BYTE>(value); }
    CArchive& operator<<(bool value) { return *this << static_cast<BYTE>(value ? 1 : 0); }
    CArchive& operator<<(WORD value) { return PutLittle(value, 2); }
    CArchive& operator<<(SHORT value) { return PutLittle(static_cast<uint16_t>(value), 2); }
    CArchive& operator<<(char16_t value) { return PutLittle(value, 2); }
    CArchive& operator<<(int32_t value) { return PutLittle(static_cast<uint32_t>(value), 4); }
    CArchive& operator<<(uint32_t value) { return PutLittle(value, 4); }
    CArchive& operator<<(LONGLONG value) { return PutLittle(static_cast<uint64_t>(value), 8); }
    CArchive& operator<<(ULONGLONG value) { return PutLittle(value, 8); }
    CArchive& operator<<(long value) = delete;
    CArchive& operator<<(unsigned long value) = delete;
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const char16_t* text) { return *this << CString(text); }

    CArchive& operator>>(BYTE& value) { return GetLittle(value); }
    CArchive& operator>>(char& value) { return GetAs<BYTE>(value); }
    CArchive& operator>>(bool& value);
    CArchive& operator>>(WORD& value) { return GetLittle(value); }
    CArchive& operator>>(SHORT& value) { return GetAs<uint16_t>(value); }
    CArchive& operator>>(char16_t& value) { return GetAs<uint16_t>(value); }
    CArchive& operator>>(int32_t& value) { return GetAs<uint32_t>(value); }
    CArchive& operator>>(uint32_t& value) { return GetLittle(value); }
    CArchive& operator>>(LONGLONG& value) { return GetAs<uint64_t>(value); }
    CArchive& operator>>(ULONGLONG& value) { return GetLittle(value); }
    CArchive& operator>>(long& value) = delete;
    CArchive& operator>>(unsigned long& value) = delete;
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& text);

    void WriteString(const char16_t* text);
    // FALSE at the end with nothing read (then the text is unchanged) or on
    // failure.
    BOOL ReadString(CString& text);

    // The document being saved or loaded, for objects that need it.
    CDocument* m_pDocument = nullptr;

private:
    CArchive& Put(const void* bytes, size_t count);
    template <class T>
    CArchive& PutLittle(T value, int size)
    {
        BYTE bytes[8];
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<BYTE>(static_cast<uint64_t>(value) >> (8 * i));
        return Put(bytes, size);
    }
    // Every byte or nothing: false (and failed) when fewer are there.
    bool GetExact(void* bytes, size_t count);
    template <class T>
    CArchive& GetLittle(T& value)
    {
        BYTE bytes[sizeof(T)];
        if (GetExact(bytes, sizeof(T))) {
            uint64_t read = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                read |= static_cast<uint64_t>(bytes[i]) << (8 * i);
            value = static_cast<T>(read);
        }
        return *this;
    }
    // Reads a Wire and stores convert(wire) only when it came whole.
    template <class Wire, class T, class Convert>
    CArchive& GetAs(T& value, Convert convert)
    {
        Wire wire{};
        bool ok = !m_failed;
        GetLittle(wire);
        if (ok && !m_failed)
            value = convert(wire);
        return *this;
    }
    template <class Wire, class T>
    CArchive& GetAs(T& value)
    {
        return GetAs<Wire>(value, [](Wire wire) { return static_cast<T>(wire); });
    }
    bool ReadLength(uint64_t& length, bool& utf16);
    bool Fill();
    bool CheckDirection(bool loading);

    CFile* m_file;
    bool m_loading;
    bool m_flushOnDelete;
    bool m_failed = false;
    size_t m_bufferSize;
    std::vector<BYTE> m_buffer;  // storing: bytes not yet written; loading: read ahead
    size_t m_readAt = 0;
};

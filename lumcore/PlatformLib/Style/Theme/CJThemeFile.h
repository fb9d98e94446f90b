// The three records a theme package (".jtheme") is built from and parsed
// through: the package bytes with a read cursor (CJThemeFile), its parsed
// header (CJThemeHeader) and one zlib-compressed inner file (CJThemeItem).
//
// Package layout; every integer is a 32-bit signed little-endian value and a
// "string" is a 32-bit length above 0 followed by exactly that many bytes:
//
//   1F 8B                        mask bytes (not a gzip stream)
//   string "ZORVANET-JTHEME"     magic
//   string "1.1"                 version
//   int N, int D                 item count, sum of the stored sizes
//   N x { string path, int uncompressed size, int stored size }
//   ...                          ignored
//   D bytes                      stored bytes of the items in table order,
//                                located from the end of the file
//
// Paths are relative, backslash-separated, sorted by their lower-cased bytes;
// each item's stored bytes are one zlib stream (RFC 1950) of the whole file.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

inline constexpr unsigned char kJThemeMask0 = 0x1F;
inline constexpr unsigned char kJThemeMask1 = 0x8B;
inline constexpr const char* kJThemeMagic = "ZORVANET-JTHEME";
inline constexpr const char* kJThemeVersion = "1.1";

// The package in memory. Reads never move the cursor past the end.
class CJThemeFile {
public:
    void Clear();

    // Appends the file's bytes (callers clear first); 1 when the buffer is
    // non-empty afterwards, 0 for an empty path or a file that cannot be read.
    int LoadFile(const char* path);
    // Creates or truncates the file and writes the whole buffer; 1 when more
    // than zero bytes were written.
    int SaveFile(const char* path) const;

    int GetLength() const { return m_data.GetLength(); }
    const Cy_Buffer& GetData() const { return m_data; }
    int32_t GetCursor() const { return m_cursor; }

    // len bytes at offset into dest: 0 when offset + len passes the end;
    // positions before the start read as 0; len <= 0 copies nothing (1).
    int Read(void* dest, int32_t offset, int32_t len) const;
    // The same at the cursor, which advances by len on success.
    int Read(void* dest, int32_t len);
    // A little-endian 32-bit integer at the cursor.
    int ReadInt32(int32_t& value);
    // A length-prefixed string at the cursor, cut at its first zero byte; 1
    // when out is non-empty. A length of 0 or less leaves out untouched.
    int ReadString(Cy_XString& out);

    // Appends bytes; 0 only when memory runs out.
    int Write(const void* data, int32_t len);
    int WriteInt32(int32_t value);
    // Length and bytes; an empty text writes nothing and gives 0.
    int WriteString(const Cy_XString& text);

protected:
    Cy_Buffer m_data;
    int32_t m_cursor = 0;
};

// The parsed header.
class CJThemeHeader {
public:
    void Set(const Cy_XString& magic, const Cy_XString& version, int32_t itemCount, int32_t dataSize);
    void Clear();
    // -1 for a missing or foreign magic, 1 for a missing or other version,
    // 0 for a valid header; letter case is ignored in both.
    int IsJTheme() const;

    Cy_XString magic;
    Cy_XString version;
    int32_t itemCount = 0;
    int32_t dataSize = 0;
};

// One inner file: the name (the relative path while a package is written,
// the last path part once it sits in a reader's tree), both sizes and the
// stored bytes. Copies share name and bytes.
class CJThemeItem {
public:
    void Clear();

    // Reads and compresses a whole file / buffer; 1 when the item holds data.
    // An empty or unreadable source, or a failed compression, leaves the item
    // empty (name included) and gives 0.
    int Set(const char* path);
    int Set(const Cy_Buffer& buffer);

    // Empties out, then decompresses the stored bytes into it; 1 when out is
    // non-empty. Bytes that do not inflate to exactly the uncompressed size
    // leave out empty.
    int Get(Cy_Buffer& out) const;
    // As Get, but true also for an item that is empty by its sizes; false
    // only for bytes that do not inflate as the sizes say.
    bool Decompress(Cy_Buffer& out) const;

    // The stored byte count, not the uncompressed size.
    int GetLength() const { return data.GetLength(); }

    Cy_XString name;
    int32_t size = 0;        // uncompressed
    int32_t storedSize = 0;  // of data
    Cy_Buffer data;

private:
    int Compress(const unsigned char* bytes, int32_t count);
};

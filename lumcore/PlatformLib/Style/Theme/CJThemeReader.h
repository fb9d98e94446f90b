// Reading theme packages: CJThemeReader loads a package into memory, turns
// its item table into a folder tree, hands out single inner files by path and
// extracts the whole package into a folder; CJThemeWrapInterface serves
// callers that hold paths as C texts (the resource manager keeps one per
// theme, the IDE extracts through it).
//
// The package stays in memory while loaded; items keep their compressed
// bytes and each access inflates anew. A package that fails to load leaves
// the reader empty and refusing to extract until the next Load or Clear.
// Extraction is bounded by two limits per reader, the bytes it may write
// and the items it may hold, and is all or nothing. No locking inside: one
// thread at a time per reader.
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"

#include <cstdint>

class CJThemeReader : public CJThemeFile {
public:
    // What an extraction may write by default: as many bytes as any other
    // decoder of outside data may make, and more items than any theme has.
    static constexpr int64_t kDefaultMaxExtractBytes = int64_t(256) << 20;
    static constexpr int32_t kDefaultMaxExtractItems = 16384;

    // Clears, then reads mask, header and item table; 1 when the whole
    // package was read. On 0 the reader is empty again and refuses to
    // extract until the next Clear or successful Load.
    int Load(const char* path);
    // Empties the reader (a failed load is forgotten too); the limits stay.
    void Clear();

    // The most bytes an extraction writes and items it extracts, and the
    // most bytes one inner file inflates to when it is read; 0 or less
    // restores the default.
    void SetExtractLimits(int64_t maxBytes, int32_t maxItems);
    int64_t GetMaxExtractBytes() const { return m_maxExtractBytes; }
    int32_t GetMaxExtractItems() const { return m_maxExtractItems; }

    // 1 when the file starts with the mask, the magic and version "1.1"
    // exactly; the file is not loaded.
    static int IsJTheme(const char* path);

    // The three parsing steps of Load, each 1 on success; callable one by
    // one after LoadFile. A table that fails to read leaves the tree empty
    // and the reader refusing to extract.
    int ReadMask();
    int ReadHeader();
    int ReadItemList();

    // The inflated bytes of the item at path ("./a/b", "\a\b" and "a\b" name
    // the same item); 1 when they are non-empty. An item larger than the
    // extraction's byte limit is not inflated (empty).
    int GetItem(const char* path, Cy_Buffer& out);
    // As GetItem, but 1 for every item that exists, even an empty one.
    int GetItemEx(const char* path, Cy_Buffer& out);

    // Writes every inner file below folder, each folder's subfolders before
    // its files, as one unit: 1 when all were written. 0, with nothing of
    // the extraction left behind (a folder it made is removed again), when
    // folder is empty, missing with mustExist set, or cannot be made; after
    // a failed load; when an item name could leave the folder, the items
    // pass the item limit or their sizes the byte limit; when a link stands
    // where a folder or file of the package belongs below folder; and when
    // an item cannot be inflated or written.
    int ExtractFiles(const char* folder, int mustExist);

    // Creates a folder and each missing parent; 1 on success.
    static int CreateDirectoryW(const char* path);
    // Deletes a folder with everything in it; a link inside is removed, never
    // followed, and a link given as path is removed itself. 1 on success.
    static int DeleteDirectory(const char* path);

    const CJThemeHeader& GetHeader() const { return m_header; }
    CJThemeItemGroup& GetRoot() { return m_root; }

private:
    CJThemeItem* FindItem(const char* path);
    // Marks the load failed and lets go of what it read.
    int FailLoad();

    CJThemeHeader m_header;
    CJThemeItemGroup m_root;
    bool m_loadFailed = false;
    int64_t m_maxExtractBytes = kDefaultMaxExtractBytes;
    int32_t m_maxExtractItems = kDefaultMaxExtractItems;
};

class CJThemeWrapInterface : public CJThemeReader {
public:
    // path in the current locale code page.
    int Open(const char* path);
    void Close() { Clear(); }

    // name in the engine's encoding; a leading "." is dropped and forward
    // slashes count as backslashes. On success data receives a block of
    // length + 1 bytes from CyMemAlloc (the caller frees it with CyMemFree)
    // and length the byte count: 1. 0 for a missing or empty item, the
    // outputs untouched.
    int GetThemeInnerFile(const char* name, unsigned char** data, int32_t* length);
    // As GetThemeInnerFile, but 1 for every existing item: length is set to
    // 0 first, and data and length are filled only when the item has bytes.
    int GetThemeInnerFileEx(const char* name, unsigned char** data, int32_t* length);

    // ExtractFiles(folder, 0) with folder in the current locale code page.
    int DecThemeFile(const char* folder);
};

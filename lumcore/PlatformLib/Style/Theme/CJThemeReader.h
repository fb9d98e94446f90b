// Reading theme packages: CJThemeReader loads a package into memory, turns
// its item table into a folder tree, hands out single inner files by path and
// extracts the whole package into a folder; CJThemeWrapInterface serves
// callers that hold paths as C texts (the resource manager keeps one per
// theme, the IDE extracts through it).
//
// The package stays in memory while loaded; items keep their compressed
// bytes and each access inflates anew. No locking inside: one thread at a
// time per reader.
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"

#include <cstdint>

class CJThemeReader : public CJThemeFile {
public:
    // Clears, then reads mask, header and item table; 1 when the whole
    // package was read. On 0 what was read so far stays until the next
    // Clear or Load.
    int Load(const char* path);
    void Clear();

    // 1 when the file starts with the mask, the magic and version "1.1"
    // exactly; the file is not loaded.
    static int IsJTheme(const char* path);

    // The three parsing steps of Load, each 1 on success; callable one by
    // one after LoadFile.
    int ReadMask();
    int ReadHeader();
    int ReadItemList();

    // The inflated bytes of the item at path ("./a/b", "\a\b" and "a\b" name
    // the same item); 1 when they are non-empty.
    int GetItem(const char* path, Cy_Buffer& out);
    // As GetItem, but 1 for every item that exists, even an empty one.
    int GetItemEx(const char* path, Cy_Buffer& out);

    // Writes every inner file below folder, each folder's subfolders before
    // its files. 0 when folder is empty, missing with mustExist set, or
    // cannot be made; when an item name could leave the folder (nothing is
    // written then); and at the first item that cannot be inflated or
    // written (files written before it stay).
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
    int ExtractGroup(const Cy_XString& base, const CJThemeItemGroup& group, const Cy_XString& relative);
    int ExtractFile(const Cy_XString& base, const CJThemeItem& item, const Cy_XString& relative);

    CJThemeHeader m_header;
    CJThemeItemGroup m_root;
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

// The folder tree of a theme package: every backslash-separated folder of an
// item path is a group, every item sits in the group of its folder under its
// last path part.
//
// Each group keeps its items and its child groups sorted by name (ASCII case
// ignored, other bytes unsigned), inserting where a name belongs. Table order
// is not name order for folders: "img2\x" sorts before "img\x" because '2'
// lies below the backslash, so a tree kept in table order would hide "img"
// from the binary searches below.
//
// Paths longer than kMaxThemePathLength bytes or with more than
// kMaxThemePathDepth parts are refused, so the tree is never deeper than
// that and the recursive walks stay shallow.
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"

#include "lumbase/core/Cy_Array.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <cstdint>

inline constexpr int kMaxThemePathLength = 4096;
inline constexpr int kMaxThemePathDepth = 128;

class CJThemeItemGroup;

class CJThemeItemArray : public Cy_ArrayT<CJThemeItem> {
public:
    // Binary search: the index of an item of that name, or -1.
    int Find(const char* name) const;
};

class CJThemeItemGroupArray : public Cy_ArrayT<CJThemeItemGroup> {
public:
    int Find(const char* name) const;
};

class CJThemeItemGroup {
public:
    CJThemeItemGroup() = default;
    ~CJThemeItemGroup() { Clear(); }
    CJThemeItemGroup(const CJThemeItemGroup&) = delete;
    CJThemeItemGroup& operator=(const CJThemeItemGroup&) = delete;

    // A new child group of that name, at its place in name order; null for an
    // empty name or when memory runs out. Duplicates are not checked. The
    // pointer stays valid until the next addition to this group's children.
    CJThemeItemGroup* AddJThemeGroup(const char* name);
    // A new empty item at a backslash path below this group, creating the
    // missing folders; null for an empty or over-long path, an empty folder
    // part (a leading backslash) or too many parts.
    CJThemeItem* AddJThemeItem(const char* path);
    // A group of that name among the children, else among all descendants
    // (direct children first); never this group itself. Null when none.
    CJThemeItemGroup* GetJThemeGroup(const char* name);
    // The item at a backslash path below this group, or null.
    CJThemeItem* GetJThemeItem(const char* path);

    void Clear();

    const Cy_XString& GetName() const { return name; }
    int GetItemCount() const { return items.GetCount(); }
    int GetGroupCount() const { return children.GetCount(); }
    CJThemeItem* GetItem(int index) { return items.GetPtrAt(index); }
    const CJThemeItem* GetItem(int index) const { return items.GetPtrAt(index); }
    CJThemeItemGroup* GetGroup(int index) { return children.GetPtrAt(index); }
    const CJThemeItemGroup* GetGroup(int index) const { return children.GetPtrAt(index); }

    Cy_XString name;
    CJThemeItemArray items;
    CJThemeItemGroupArray children;
};

// Splits an item path into its parts at backslashes (runs count once,
// quoted text stays whole and loses its quotes); the part count, or -1 for a
// path beyond the length and depth bounds or when memory runs out.
int SplitJThemePath(const char* path, Cy_XStrArrayBase& parts);

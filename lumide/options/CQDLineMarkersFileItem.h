// CQDLineMarkersFileItem: the file item of "lumetra_linemarkers.xml", which
// keeps the bookmarks, breakpoints and watches of the panes below three
// elements of its root. A missing or unreadable file is replaced in memory
// by a new document, which the next save writes.
#pragma once

#include "lumide/options/CQDDataFileItem.h"

class CQDLineMarkersFileItem : public CQDDataFileItem {
public:
    // Opens or makes the document and finds or appends its three elements;
    // 1, or 0 without a path.
    int LoadLineMarkers();
    // 1, or 0 with the line of string 16557 in the output pane.
    int SaveLineMarkers();

    _xmlNode* GetGlobalBookmarksNode(bool create) { return Element(m_bookmarks, "GlobalBookmarks", create); }
    _xmlNode* GetBreakpointsNode(bool create) { return Element(m_breakpoints, "Breakpoints", create); }
    _xmlNode* GetWatchesNode(bool create) { return Element(m_watches, "Watches", create); }

    int Close() override;

private:
    _xmlNode* Element(_xmlNode*& slot, const char* name, bool create);

    _xmlNode* m_bookmarks = nullptr;
    _xmlNode* m_breakpoints = nullptr;
    _xmlNode* m_watches = nullptr;
};

// The data folder's line-marker file; "" without a data folder.
Cy_XString GetLineMarkersPath();
// The line-marker item, created on first use (Singletons.cpp).
CQDLineMarkersFileItem* GetLineMarkersFileItem();


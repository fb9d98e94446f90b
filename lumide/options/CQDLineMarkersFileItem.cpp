// The line-marker file item (CQDLineMarkersFileItem.h).
#include "lumide/options/CQDLineMarkersFileItem.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/base/IdeState.h"

// Keeps the three marker elements of one data file at hand as cached pointers. LoadLineMarkers
// opens or creates the document and fills the cache through Element, and later getter calls answer
// from it. The pointers belong to the document, so they are dropped whenever it is about to be
// replaced or closed.
Cy_XString GetLineMarkersPath()
{
    return lumide::DataFilePath(lumide::kLineMarkersFileName);
}

int CQDLineMarkersFileItem::LoadLineMarkers()
{
    Cy_XString path = GetLineMarkersPath();
    if (path.IsEmpty())
        return 0;
    m_bookmarks = m_breakpoints = m_watches = nullptr;
    if (Cy_Dir::IsExist(path))
        Open(path, 111);
    // A file that is absent and one that fails to open both end here.
    if (!GetFile() || !GetDocument()) {
        if (!StartNewDocument(path, "root"))
            return 0;
    }
    GetGlobalBookmarksNode(true);
    GetBreakpointsNode(true);
    GetWatchesNode(true);
    return 1;
}

int CQDLineMarkersFileItem::SaveLineMarkers()
{
    if (Save(0))
        return 1;
    lumide::ReportSaveFailure(GetLineMarkersPath());
    return 0;
}

int CQDLineMarkersFileItem::Close()
{
    m_bookmarks = m_breakpoints = m_watches = nullptr;
    return CTiFileItem::Close();
}

_xmlNode* CQDLineMarkersFileItem::Element(_xmlNode*& slot, const char* name, bool create)
{
    _xmlNode* root = GetRoot();
    if (!root)
        return nullptr;
    // A slot left null by a lookup without create is searched again at the next call.
    if (!slot)
        slot = create ? lumide::FindOrAppendChild(root, name) : lumide::FindChildNoCase(root, name);
    return slot;
}

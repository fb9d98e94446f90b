// Hunts for crashes, hangs and leaks when the line-marker file comes from
// outside: the bytes are loaded (or replaced by a new document), the three
// elements found or appended, one bookmark added and the file saved.
#include "FuzzScratch.h"

#include "lumide/options/CQDLineMarkersFileItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lumide_fuzz::WriteInput("lumetra_linemarkers.xml", data, size);
    Cy_ObjectPtrT<CQDLineMarkersFileItem> item(new CQDLineMarkersFileItem);
    if (item->LoadLineMarkers()) {
        if (_xmlNode* bookmarks = item->GetGlobalBookmarksNode(true))
            Cy_XmlNode(Cy_XmlNode(bookmarks).AppendChild("Bookmark")).SetAttrStr("line", "1");
        item->GetBreakpointsNode(false);
        item->GetWatchesNode(true);
        item->SaveLineMarkers();
    }
    item->Close();
    return 0;
}

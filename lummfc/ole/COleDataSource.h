// COleDataSource: the giving side of a data transfer. Data cached in it
// (global memory blocks, one a format) go out by a drag (DoDragDrop) or to
// the clipboard (SetClipboard).
#pragma once

#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDropSource.h"

#include <vector>

class COleDataSource : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(COleDataSource)

public:
    COleDataSource();
    ~COleDataSource() override;

    // Takes the block over (the source frees it); a format cached again
    // replaces the earlier data.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    // Takes a TYMED_HGLOBAL medium over; other media are refused.
    void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);
    // A record only this process will read back (DropRecord.h).
    BOOL CacheProcessRecord(CLIPFORMAT cfFormat, const void* payload, size_t size);
    void Empty();

    // Runs the drag loop until the drop or the cancel; the effect the
    // target took (DROPEFFECT_NONE for none). pDropSource null: the
    // default source.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);
    // Puts a copy of every cached format on the clipboard, replacing what
    // it held. As on Windows the clipboard then owns the source: the
    // object is deleted here and must have been made with new.
    void SetClipboard();

    // The data object a drag carries (valid while this object lives).
    LPDATAOBJECT GetDataObject() const { return m_lpDataObject; }

private:
    LPDATAOBJECT m_lpDataObject = nullptr;
    std::vector<CLIPFORMAT> m_formats;  // in the order cached
};

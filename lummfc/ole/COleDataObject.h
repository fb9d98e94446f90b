// COleDataObject: the receiving side of a data transfer, in front of a
// data object a drop brings (Attach) or of the clipboard (AttachClipboard).
// Data come as global memory blocks the caller owns.
#pragma once

#include "lummfc/object/CObject.h"
#include "platform/com/DragDrop.h"

#include <string>

using LPDATAOBJECT = IDataObject*;
using LPFORMATETC = FORMATETC*;
using LPSTGMEDIUM = STGMEDIUM*;

class COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // bAutoRelease: the object releases lpDataObject when it lets go.
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    // Reads whatever is on the clipboard at each request from then on.
    BOOL AttachClipboard();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // A copy of the format's data, which the caller frees; null when absent.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);

    // The payload of a record of this process's in the format (DropRecord.h);
    // false for a record another process wrote, damaged or absent.
    BOOL GetProcessRecord(CLIPFORMAT cfFormat, std::string* payload);

private:
    LPDATAOBJECT m_lpDataObject = nullptr;
    BOOL m_bAutoRelease = FALSE;
    BOOL m_bClipboard = FALSE;
};

// The standard picture object (IPictureDisp) and the picture loader the
// value conversion calls.
//
// A picture object is made over a bitmap handle of the window layer by
// OleCreatePictureIndirect and scripted through IDispatch with the
// standard member ids: "Handle" 0, "Type" 3 (1 for a bitmap, 0 for none).
// OleLoadPicturePath loads nothing: this layer has no picture decoders, and
// a URL is never fetched (INET_E_DOWNLOAD_FAILURE); a path answers
// E_NOTIMPL. Callers treat both as "no picture".
#pragma once

#include "platform/com/OleAuto.h"

inline constexpr IID IID_IPicture = {0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
inline constexpr IID IID_IPictureDisp = {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

enum : UINT {
    PICTYPE_NONE = 0,
    PICTYPE_BITMAP = 1,
};

enum : DISPID {
    DISPID_PICT_HANDLE = 0,
    DISPID_PICT_TYPE = 3,
};

struct PICTDESC {
    UINT cbSizeofstruct;
    UINT picType;
    struct {
        HBITMAP hbitmap;
        void* hpal;
    } bmp;
};

// A picture object asked for iid (IID_IUnknown, IID_IDispatch,
// IID_IPictureDisp). The handle stays the caller's: own is accepted and the
// object never frees it.
HRESULT OleCreatePictureIndirect(const PICTDESC* description, REFIID iid, BOOL own, void** object);
HRESULT OleLoadPicturePath(LPOLESTR path, IUnknown* caller, DWORD reserved, DWORD reservedColor,
                           REFIID iid, void** object);

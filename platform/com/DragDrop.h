// Drag and drop inside this process, in the shapes of OLE's: data objects
// (IDataObject) carried from a drop source (IDropSource) to the drop
// targets (IDropTarget) windows registered with RegisterDragDrop.
//
// DoDragDrop runs a modal loop on the calling thread: it takes the mouse
// capture, follows the pointer through the thread's input (headless: the
// injected input), and tells the target under the pointer (the window
// there or its nearest ancestor with a target) DragEnter, DragOver at
// every move or change of modifier keys, DragLeave when the pointer leaves
// it and Drop when the source says so; Escape, a lost capture or WM_QUIT
// (posted again) end the loop with DragLeave. Other messages are
// dispatched meanwhile. A target revoked during the drag (its window
// destroyed) is not called again. Where the back end knows the pointer
// device's own buttons (GTK), a drag begun from input a program gave the
// layer, whose release may never come, ends as released once no input
// came for 100 ms and the device holds none of the drag's buttons.
//
// The loop's targets are this process's windows only. On the GTK back end
// a drag of another program's that comes over a registered window of the
// GTK thread is handed to its target too (text and files, see
// GtkBackend.cpp); nothing is offered to other programs. Data travel as
// global memory blocks (TYMED_HGLOBAL) only.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/window/GlobalMemory.h"

#include <string>
#include <vector>

using CLIPFORMAT = WORD;

enum : DWORD {
    DVASPECT_CONTENT = 1,
    TYMED_NULL = 0,
    TYMED_HGLOBAL = 1,
};

struct DVTARGETDEVICE;
struct FORMATETC {
    CLIPFORMAT cfFormat;
    DVTARGETDEVICE* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
};

struct STGMEDIUM {
    DWORD tymed;
    HGLOBAL hGlobal;
    // Null: the receiver frees the block (ReleaseStgMedium).
    IUnknown* pUnkForRelease;
};
void ReleaseStgMedium(STGMEDIUM* medium);

struct POINTL {
    LONG x;
    LONG y;
};

using DROPEFFECT = DWORD;
enum : DWORD {
    DROPEFFECT_NONE = 0,
    DROPEFFECT_COPY = 1,
    DROPEFFECT_MOVE = 2,
    DROPEFFECT_LINK = 4,
    DROPEFFECT_SCROLL = 0x80000000,
};
// The key state OLE adds to the MK_ bits.
inline constexpr DWORD MK_ALT = 0x0020;

inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;
inline constexpr HRESULT DATA_S_SAMEFORMATETC = 0x00040130;
inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = MakeHResult(0x80040100u);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = MakeHResult(0x80040101u);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = MakeHResult(0x80040102u);
inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = MakeHResult(0x80040003u);
inline constexpr HRESULT DV_E_FORMATETC = MakeHResult(0x80040064u);
inline constexpr HRESULT DV_E_TYMED = MakeHResult(0x80040069u);
inline constexpr HRESULT DV_E_DVASPECT = MakeHResult(0x8004006Bu);

inline constexpr IID IID_IDataObject = {0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IEnumFORMATETC = {0x00000103, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDropSource = {0x00000121, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDropTarget = {0x00000122, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IEnumFORMATETC : public IUnknown {
public:
    virtual HRESULT Next(ULONG count, FORMATETC* out, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumFORMATETC** out) = 0;

protected:
    ~IEnumFORMATETC() = default;
};

class IAdviseSink;
class IEnumSTATDATA;
enum : DWORD {
    DATADIR_GET = 1,
    DATADIR_SET = 2,
};

class IDataObject : public IUnknown {
public:
    virtual HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT GetDataHere(const FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT QueryGetData(const FORMATETC* format) = 0;
    virtual HRESULT GetCanonicalFormatEtc(const FORMATETC* in, FORMATETC* out) = 0;
    // release TRUE: the object takes the medium over.
    virtual HRESULT SetData(const FORMATETC* format, STGMEDIUM* medium, BOOL release) = 0;
    virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) = 0;
    virtual HRESULT DAdvise(const FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) = 0;
    virtual HRESULT DUnadvise(DWORD connection) = 0;
    virtual HRESULT EnumDAdvise(IEnumSTATDATA** out) = 0;

protected:
    ~IDataObject() = default;
};

class IDropSource : public IUnknown {
public:
    // S_OK goes on, DRAGDROP_S_DROP drops, DRAGDROP_S_CANCEL cancels.
    virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) = 0;
    virtual HRESULT GiveFeedback(DWORD effect) = 0;

protected:
    ~IDropSource() = default;
};

class IDropTarget : public IUnknown {
public:
    // *effect comes in as the effects the source allows and goes out as
    // the one the target would take (DROPEFFECT_NONE: refused here).
    virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};

// The target keeps a reference while registered.
HRESULT RegisterDragDrop(HWND hwnd, IDropTarget* target);
HRESULT RevokeDragDrop(HWND hwnd);
// DRAGDROP_S_DROP with *effect the effect the target took, or
// DRAGDROP_S_CANCEL with DROPEFFECT_NONE; E_INVALIDARG for a null
// argument, E_UNEXPECTED for a drag already running on the thread.
HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD okEffects, DWORD* effect);

namespace plat {

// A data object that keeps a copy of each format's bytes it was given
// (SetData with TYMED_HGLOBAL), one a format, and hands out copies
// (GetData) the receiver frees. The caller owns the one reference.
IDataObject* NewMemoryDataObject();
// The same, answering QueryGetData also for formats promised before their
// bytes came (a drag from another program, fetched at the drop).
IDataObject* NewMemoryDataObject(const std::vector<CLIPFORMAT>& promised);

// The target registered for the window or its nearest ancestor, with a
// reference for the caller, and that window; null when none.
IDropTarget* DropTargetAt(HWND hwnd, HWND* owner);
// Whether the target is still the one registered for its window.
bool IsDropTargetRegistered(HWND hwnd, IDropTarget* target);

// A CF_HDROP block's bytes (the DROPFILES layout: a 20-byte header whose
// first word is the offset of the names, wide names each ending with a
// zero, and a final zero) for the paths.
std::string FileDropBytes(const std::vector<std::u16string>& paths);

// Copies bytes in as a format's block; copies a format's block out.
HRESULT SetDataBytes(IDataObject* data, CLIPFORMAT format, const void* bytes, size_t size);
bool GetDataBytes(IDataObject* data, CLIPFORMAT format, std::string& bytes);

// The key state (MK_ bits, MK_ALT) of the calling thread's input now.
DWORD CurrentDragKeyState();

}  // namespace plat

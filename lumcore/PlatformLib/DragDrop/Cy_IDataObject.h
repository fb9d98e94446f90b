// Cy_IDataObject and Cy_DropSource: the carriers of data that the engine
// drags. The carrier keeps, per stored clipboard format, one global memory
// block; the drop source answers the drag loop whether to go on, drop or
// cancel. Both count references plainly (they live on the UI thread) and
// the last Release destroys them.
#pragma once

#include "platform/window/GlobalMemory.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class Cy_DragDataObject;
class Cy_DropSource;

// Result codes of the carrier and the drop source.
inline constexpr int32_t CY_DD_S_OK = 0;
inline constexpr int32_t CY_DD_E_NOTIMPL = int32_t(0x80004001u);
inline constexpr int32_t CY_DD_E_INVALIDARG = int32_t(0x80070057u);
inline constexpr int32_t CY_DD_DV_E_FORMATETC = int32_t(0x80040064u);
inline constexpr int32_t CY_DD_DV_E_TYMED = int32_t(0x80040069u);
inline constexpr int32_t CY_DD_DV_E_CLIPFORMAT = int32_t(0x8004006Au);
inline constexpr int32_t CY_DD_DV_E_DVASPECT = int32_t(0x8004006Bu);
inline constexpr int32_t CY_DD_DRAGDROP_S_DROP = 0x00040100;
inline constexpr int32_t CY_DD_DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr int32_t CY_DD_DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;

inline constexpr uint32_t CY_TYMED_HGLOBAL = 1;
inline constexpr uint32_t CY_DVASPECT_CONTENT = 1;

// What a stored entry is and how it is kept.
struct CY_DRAGFORMATETC {
    UINT format = 0;
    uint32_t aspect = CY_DVASPECT_CONTENT;
    int32_t index = -1;
    uint32_t tymed = CY_TYMED_HGLOBAL;
};

// The storage of one entry: a movable global block.
struct CY_DRAGMEDIUM {
    uint32_t tymed = CY_TYMED_HGLOBAL;
    HGLOBAL block = nullptr;
};

// Frees the medium's block and empties it.
void CyReleaseDragMedium(CY_DRAGMEDIUM& medium);

class Cy_IDataObject {
public:
    Cy_IDataObject(Cy_DragDataObject* owner, Cy_DropSource* dropSource);
    Cy_IDataObject(const Cy_IDataObject&) = delete;
    Cy_IDataObject& operator=(const Cy_IDataObject&) = delete;

    ULONG AddRef() { return ++m_refCount; }
    ULONG Release();

    // With release the carrier takes the block over; otherwise it keeps a
    // copy. A later entry of a format already held replaces nothing: the
    // first match is the one read back.
    int32_t SetData(const CY_DRAGFORMATETC* format, CY_DRAGMEDIUM* medium, int release);
    // A copy of the first matching entry's block, which the caller frees.
    int32_t GetData(const CY_DRAGFORMATETC* format, CY_DRAGMEDIUM* medium) const;
    int32_t QueryGetData(const CY_DRAGFORMATETC* format) const;

    Cy_DragDataObject* GetOwner() const { return m_owner; }
    Cy_DropSource* GetDropSource() const { return m_dropSource; }
    int GetEntryCount() const { return int(m_formats.size()); }

private:
    ~Cy_IDataObject();

    ULONG m_refCount = 0;
    Cy_DragDataObject* m_owner;
    Cy_DropSource* m_dropSource;
    std::vector<CY_DRAGFORMATETC> m_formats;
    std::vector<CY_DRAGMEDIUM> m_media;
};

class Cy_DropSource {
public:
    Cy_DropSource() = default;
    Cy_DropSource(const Cy_DropSource&) = delete;
    Cy_DropSource& operator=(const Cy_DropSource&) = delete;

    ULONG AddRef() { return ++m_refCount; }
    ULONG Release();

    // keyState holds MK_LBUTTON (1) and MK_RBUTTON (2) among its bits.
    int32_t QueryContinueDrag(int escapePressed, uint32_t keyState);
    int32_t GiveFeedback(uint32_t) const { return CY_DD_DRAGDROP_S_USEDEFAULTCURSORS; }
    int IsDropped() const { return m_dropped; }

private:
    ~Cy_DropSource() = default;

    ULONG m_refCount = 0;
    int m_dropped = 0;
};

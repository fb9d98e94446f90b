// The drag data carrier and drop source (see Cy_IDataObject.h).
#include "lumcore/PlatformLib/DragDrop/Cy_IDataObject.h"

#include <cstring>
#include <string>

namespace {

// A fresh movable block holding the same bytes, or null.
HGLOBAL DuplicateBlock(HGLOBAL block)
{
    std::string bytes;
    if (!plat::CopyGlobalBlock(block, bytes))
        return nullptr;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!copy)
        return nullptr;
    if (!bytes.empty()) {
        void* target = GlobalLock(copy);
        std::memcpy(target, bytes.data(), bytes.size());
        GlobalUnlock(copy);
    }
    return copy;
}

}  // namespace

void CyReleaseDragMedium(CY_DRAGMEDIUM& medium)
{
    if (medium.block)
        GlobalFree(medium.block);
    medium.block = nullptr;
}

Cy_IDataObject::Cy_IDataObject(Cy_DragDataObject* owner, Cy_DropSource* dropSource)
    : m_owner(owner), m_dropSource(dropSource)
{
}

Cy_IDataObject::~Cy_IDataObject()
{
    for (CY_DRAGMEDIUM& medium : m_media)
        CyReleaseDragMedium(medium);
}

ULONG Cy_IDataObject::Release()
{
    const ULONG left = --m_refCount;
    if (left == 0)
        delete this;
    return left;
}

int32_t Cy_IDataObject::SetData(const CY_DRAGFORMATETC* format, CY_DRAGMEDIUM* medium, int release)
{
    if (!format || !medium)
        return CY_DD_E_INVALIDARG;
    CY_DRAGMEDIUM kept = *medium;
    if (!release) {
        kept.block = DuplicateBlock(medium->block);
        if (!kept.block)
            return CY_DD_E_INVALIDARG;
    }
    m_formats.push_back(*format);
    m_media.push_back(kept);
    return CY_DD_S_OK;
}

int32_t Cy_IDataObject::GetData(const CY_DRAGFORMATETC* format, CY_DRAGMEDIUM* medium) const
{
    if (!format || !medium)
        return CY_DD_E_INVALIDARG;
    for (size_t i = 0; i < m_formats.size(); ++i) {
        const CY_DRAGFORMATETC& entry = m_formats[i];
        if ((entry.tymed & format->tymed) && entry.aspect == format->aspect && entry.format == format->format) {
            HGLOBAL copy = DuplicateBlock(m_media[i].block);
            if (!copy)
                return CY_DD_DV_E_FORMATETC;
            medium->tymed = m_media[i].tymed;
            medium->block = copy;
            return CY_DD_S_OK;
        }
    }
    return CY_DD_DV_E_FORMATETC;
}

int32_t Cy_IDataObject::QueryGetData(const CY_DRAGFORMATETC* format) const
{
    if (!format)
        return CY_DD_E_INVALIDARG;
    if (!(format->aspect & CY_DVASPECT_CONTENT))
        return CY_DD_DV_E_DVASPECT;
    int32_t answer = CY_DD_DV_E_TYMED;
    for (const CY_DRAGFORMATETC& entry : m_formats) {
        if (!(entry.tymed & format->tymed)) {
            answer = CY_DD_DV_E_TYMED;
        } else if (entry.format == format->format) {
            return CY_DD_S_OK;
        } else {
            answer = CY_DD_DV_E_CLIPFORMAT;
        }
    }
    return answer;
}

ULONG Cy_DropSource::Release()
{
    const ULONG left = --m_refCount;
    if (left == 0)
        delete this;
    return left;
}

int32_t Cy_DropSource::QueryContinueDrag(int escapePressed, uint32_t keyState)
{
    if (escapePressed)
        return CY_DD_DRAGDROP_S_CANCEL;
    if (!(keyState & 0x3)) {
        m_dropped = 1;
        return CY_DD_DRAGDROP_S_DROP;
    }
    return CY_DD_S_OK;
}

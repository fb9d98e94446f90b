// The buffered device context.
#include "lumuikit/misc/CXTPBufferDC.h"

CXTPBufferDC::CXTPBufferDC(HDC, const CRect&) {}
CXTPBufferDC::CXTPBufferDC(CDC*, const CRect&) {}
CXTPBufferDC::CXTPBufferDC(CDC*) {}
CXTPBufferDC::~CXTPBufferDC() {}
void CXTPBufferDC::Discard() { m_discarded = true; }
void CXTPBufferDC::TakeSnapshot() {}
void CXTPBufferDC::Begin(CDC*, const CRect&) {}
void CXTPBufferDC::Flush() { m_buffered = m_pOldBitmap != nullptr; }

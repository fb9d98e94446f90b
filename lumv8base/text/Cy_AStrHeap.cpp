// Code-page text blocks both ways: UTF-16 into a code page's bytes, and a
// code page's bytes into the UTF-16 block.
#include "lumv8base/text/Cy_AStrHeap.h"

#include "lumv8base/text/Cy_XStrHeap.h"
#include "lummem/CyMem.h"
#include "platform/codepage/CodePage.h"

#include <cstring>
#include <new>

namespace lumrt {

// Converts text between UTF-16 and a code page's bytes, each time into a new counted block that
// the caller owns. Both directions measure first, allocate for exactly that size and then convert.
// If the second pass disagrees with the first, the block is released and null returned, so callers
// never see a partly filled one.
Cy_AStrHeap* Cy_AStrHeap::CreateAStrHeapFromXStr(const char16_t* text, int32_t length, uint32_t codePage)
{
    if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    if (!plat::IsValidCodePage(codePage))
        return nullptr;
    // The measuring call reports failure as 0, so empty text must bypass it. In UTF-8 a single
    // U+00E9 needs 2 bytes, which makes a block of 12 + 2 + 1 = 15.
    int need = length > 0 ? plat::WideCharToMultiByte(codePage, text, length, nullptr, 0) : 0;
    if (length > 0 && need <= 0)
        return nullptr;
    void* block = CyMemAlloc(sizeof(Cy_AStrHeap) + static_cast<size_t>(need) + 1);
    if (!block)
        return nullptr;
    auto* heap = new (block) Cy_AStrHeap;
    heap->m_capacity = need;
    if (need > 0 && plat::WideCharToMultiByte(codePage, text, length, heap->Data(), need) != need) {
        heap->Release();
        return nullptr;
    }
    heap->m_length = need;
    heap->Data()[need] = 0;
    return heap;
}

void Cy_AStrHeap::Release()
{
    // Acquire-release ordering makes the other threads' earlier use of the block visible to the
    // one that destroys it.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // The block was built by placement new in CyMem memory, so its destructor is called by
        // hand and plain delete would be wrong.
        this->~Cy_AStrHeap();
        CyMemFreeHeapNode(this);
    }
}

Cy_XStrHeap* Cy_XStrHeap::CreateXStrHeapFromAStr(const char* text, int32_t length, uint32_t codePage)
{
    if (length < 0)
        length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    if (!plat::IsValidCodePage(codePage))
        return nullptr;
    // Handled before measuring, where a result of 0 means failure.
    if (length == 0)
        return Create(0);
    int units = plat::MultiByteToWideChar(codePage, text, length, nullptr, 0);
    if (units <= 0)
        return nullptr;
    Cy_XStrHeap* heap = Create(units);
    if (!heap)
        return nullptr;
    if (plat::MultiByteToWideChar(codePage, text, length, heap->GetData(), units) != units) {
        heap->Release();
        return nullptr;
    }
    heap->SetLength(units);
    return heap;
}

}  // namespace lumrt

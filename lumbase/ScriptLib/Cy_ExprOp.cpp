// The paged operation list: records live in pages that double in size
// (see Cy_ExprOp.h), each allocated whole and never moved while the list
// grows; a finished list of several pages is copied into one block for its
// runs.
#include "lumbase/ScriptLib/Cy_ExprOp.h"

#include <mutex>
#include <new>

const Cy_ExprOp Cy_ExprOp::_CyNullExprOp;

void Cy_ExprOpList::Clear()
{
    m_flat.store(nullptr, std::memory_order_relaxed);
    m_kinds.store(nullptr, std::memory_order_relaxed);
    m_pages.clear();
    m_blocks.clear();
    m_count = 0;
}

bool Cy_ExprOpList::AddPage()
{
    Cy_ExprOp* page = new (std::nothrow) Cy_ExprOp[PageSize(GetPageCount())];
    if (!page)
        return false;
    m_blocks.emplace_back(page);
    m_pages.push_back(page);
    // A second page ends the one-block view until the list is settled.
    m_flat.store(m_pages.size() == 1 ? m_pages[0] : nullptr, std::memory_order_relaxed);
    return true;
}

namespace {

// One lock for every list: a list is settled once, before its first run.
std::mutex settling;

}  // namespace

Cy_ExprOp* Cy_ExprOpList::Settle()
{
    std::lock_guard<std::mutex> lock(settling);
    if (Cy_ExprOp* first = m_flat.load(std::memory_order_acquire))
        return first;
    if (m_pages.empty())
        return nullptr;
    const int pages = GetPageCount();
    std::unique_ptr<Cy_ExprOp[]> block(new (std::nothrow) Cy_ExprOp[Capacity(pages)]);
    if (!block)
        return nullptr;
    for (int page = 0; page < pages; ++page)
        for (size_t slot = 0; slot < PageSize(page); ++slot)
            block[PageStart(page) + slot] = m_pages[size_t(page)][slot];
    for (int page = 0; page < pages; ++page)
        m_pages[size_t(page)] = block.get() + PageStart(page);
    // The old pages stay until the list is cleared: a pointer taken into
    // them still reads what it read.
    m_blocks.push_back(std::move(block));
    m_flat.store(m_pages[0], std::memory_order_release);
    return m_pages[0];
}

Cy_ExprOp* Cy_ExprOpList::SettleKinds(const uint8_t* kinds)
{
    Cy_ExprOp* first = Flat();
    if (!first)
        return nullptr;
    std::lock_guard<std::mutex> lock(settling);
    if (m_kinds.load(std::memory_order_relaxed) != kinds) {
        const size_t records = Capacity(GetPageCount());
        for (size_t k = 0; k < records; ++k) {
            first[k].op_kind = kinds[first[k].code];
            first[k].op_operand = 0;
        }
        m_kinds.store(kinds, std::memory_order_release);
    }
    return first;
}

Cy_ExprOpList& Cy_ExprOpList::operator=(const Cy_ExprOpList& other)
{
    if (this == &other)
        return *this;
    Clear();
    for (int page = 0; page < other.GetPageCount(); ++page) {
        if (!AddPage())
            return *this;
        for (size_t slot = 0; slot < PageSize(page); ++slot)
            m_pages[size_t(page)][slot] = other.m_pages[size_t(page)][slot];
    }
    m_count = other.m_count;
    return *this;
}

Cy_ExprOp* Cy_ExprOpList::GetSafeItem(int index)
{
    if (index < 0)
        index = m_count - 1;
    if (index < 0)
        return nullptr;
    m_kinds.store(nullptr, std::memory_order_relaxed);
    while (GetPageCount() <= PageOf(size_t(index)))
        if (!AddPage())
            return nullptr;
    return &(*this)[index];
}

Cy_ExprOp* Cy_ExprOpList::PushBack(const Cy_ExprOp* op)
{
    m_kinds.store(nullptr, std::memory_order_relaxed);
    if (GetPageCount() <= PageOf(size_t(m_count)) && !AddPage())
        return nullptr;
    Cy_ExprOp* slot = &(*this)[m_count++];
    if (op && op != slot)
        *slot = *op;
    return slot;
}

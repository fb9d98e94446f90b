// The paged operation list: records live in pages of 256 that are allocated
// whole and never moved.
#include "lumbase/ScriptLib/Cy_ExprOp.h"

#include <new>

const Cy_ExprOp Cy_ExprOp::_CyNullExprOp;

void Cy_ExprOpList::Clear()
{
    m_pages.clear();
    m_count = 0;
}

bool Cy_ExprOpList::AddPage()
{
    Cy_ExprOp* page = new (std::nothrow) Cy_ExprOp[kPageSize];
    if (!page)
        return false;
    m_pages.emplace_back(page);
    return true;
}

Cy_ExprOpList& Cy_ExprOpList::operator=(const Cy_ExprOpList& other)
{
    if (this == &other)
        return *this;
    Clear();
    for (int page = 0; page < other.GetPageCount(); ++page) {
        if (!AddPage())
            return *this;
        for (int slot = 0; slot < kPageSize; ++slot)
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
    while (GetPageCount() <= (index >> kPageShift))
        if (!AddPage())
            return nullptr;
    return &(*this)[index];
}

Cy_ExprOp* Cy_ExprOpList::PushBack(const Cy_ExprOp* op)
{
    if (GetPageCount() <= (m_count >> kPageShift) && !AddPage())
        return nullptr;
    Cy_ExprOp* slot = &(*this)[m_count++];
    if (op && op != slot)
        *slot = *op;
    return slot;
}

// Counting of message parameters and the record's life.
#include "lumengine/window/Cy_WndMsgParam.h"

#include "lummem/CyMem.h"
#include "lumv8base/text/Cy_XStrHeap.h"

namespace lumrt {
namespace {

// Texts and byte blocks carry the pointer to their data; the counted
// header sits just before it.
Cy_XStrHeap* BlockOf(intptr_t value)
{
    return reinterpret_cast<Cy_XStrHeap*>(value) - 1;
}

}  // namespace

Cy_WndMsgParam::Cy_WndMsgParam(uint32_t tag, intptr_t v) : kind(tag), value(v)
{
    Retain();
}

Cy_WndMsgParam& Cy_WndMsgParam::operator=(const Cy_WndMsgParam& other)
{
    if (this == &other)
        return *this;
    other.Retain();  // before the release: other may hold the same value
    Reset();
    kind = other.kind;
    value = other.value;
    return *this;
}

void Cy_WndMsgParam::Retain() const
{
    if (!value)
        return;
    if (kind == kText || kind == kBytes)
        BlockOf(value)->AddRef();
    else if (kind == kObject)
        reinterpret_cast<Cy_Object*>(value)->AddRef();
}

void Cy_WndMsgParam::Reset()
{
    const uint32_t tag = kind;
    const intptr_t v = value;
    kind = kNone;
    value = 0;
    if (!v)
        return;
    if (tag == kText || tag == kBytes)
        BlockOf(v)->Release();
    else if (tag == kObject)
        reinterpret_cast<Cy_Object*>(v)->Release();
}

int Cy_WndMsgTarget::WindowMessageProc(unsigned int, Cy_WndMsgParam p1, Cy_WndMsgParam p2)
{
    p1.Reset();
    p2.Reset();
    return 0;
}

CY_WNDMSG_RECORD::CY_WNDMSG_RECORD(Cy_WndMsgTarget* receiver, uint32_t c, const Cy_WndMsgParam& p1,
                                   const Cy_WndMsgParam& p2)
    : target(receiver), code(c), first(p1), second(p2)
{
    if (target)
        target->AddRef();
}

CY_WNDMSG_RECORD::~CY_WNDMSG_RECORD()
{
    if (target)
        target->Release();
}

void* CY_WNDMSG_RECORD::operator new(size_t size) noexcept
{
    return CyMemAlloc(size);
}

void CY_WNDMSG_RECORD::operator delete(void* block) noexcept
{
    CyMemFree(block);
}

}  // namespace lumrt

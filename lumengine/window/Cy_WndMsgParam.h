// What travels with an engine message from any thread to a window's
// thread: the tagged parameter Cy_WndMsgParam, the receiver interface
// Cy_WndMsgTarget, and the heap record the registered message carries.
//
// A parameter is pointer-sized so that a pointer rides in an integer
// parameter unchanged. Copies of a counted text (tag 2), byte block (tag
// 3) or object (tag 4) take a reference; releasing one gives it back and
// leaves tag 0, value 0.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

class Cy_SingleEvent;

class LUMRT_API Cy_WndMsgParam {
public:
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kInteger = 1;
    static constexpr uint32_t kText = 2;
    static constexpr uint32_t kBytes = 3;
    static constexpr uint32_t kObject = 4;

    Cy_WndMsgParam() = default;
    // A copy of the value: counted kinds take a reference.
    Cy_WndMsgParam(uint32_t tag, intptr_t v);
    Cy_WndMsgParam(const Cy_WndMsgParam& other) : Cy_WndMsgParam(other.kind, other.value) {}
    Cy_WndMsgParam& operator=(const Cy_WndMsgParam& other);
    ~Cy_WndMsgParam() { Reset(); }

    static Cy_WndMsgParam Integer(intptr_t v) { return Cy_WndMsgParam(kInteger, v); }
    // The text of a counted text block (Cy_XString::GetString of a text
    // that has a block); a reference is taken.
    static Cy_WndMsgParam Text(const char16_t* text) { return Cy_WndMsgParam(kText, reinterpret_cast<intptr_t>(text)); }
    static Cy_WndMsgParam Object(Cy_Object* object)
    {
        return Cy_WndMsgParam(kObject, reinterpret_cast<intptr_t>(object));
    }

    // Gives a counted value's reference back; tag 0, value 0.
    void Reset();

    Cy_Object* GetObject() const
    {
        return kind == kObject ? reinterpret_cast<Cy_Object*>(value) : nullptr;
    }

    uint32_t kind = kNone;
    intptr_t value = 0;

private:
    void Retain() const;
};

// A receiver of engine messages other than the window itself (the
// platform global is one). The base releases both parameters, 0.
class Cy_WndMsgTarget : public Cy_Object {
public:
    virtual int WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2);
};

// The record of one engine message. It is made and freed by CyMemAlloc and
// CyMemFree (so either side of a library boundary may delete it);
// destroying it releases the target reference and both parameters. The
// completion cell is null for a post; for a waiting sender it holds the
// event the receiver signals, after which the sender deletes the record.
struct CY_WNDMSG_RECORD {
    CY_WNDMSG_RECORD(Cy_WndMsgTarget* receiver, uint32_t c, const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2);
    ~CY_WNDMSG_RECORD();
    CY_WNDMSG_RECORD(const CY_WNDMSG_RECORD&) = delete;
    CY_WNDMSG_RECORD& operator=(const CY_WNDMSG_RECORD&) = delete;

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    Cy_WndMsgTarget* target;
    uint32_t code;
    Cy_WndMsgParam first;
    Cy_WndMsgParam second;
    Cy_SingleEvent* completion = nullptr;
};

using Cy_WndEngineMessage = CY_WNDMSG_RECORD;

}  // namespace lumrt

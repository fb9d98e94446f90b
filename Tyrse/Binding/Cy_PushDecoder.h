// Decoding received messages into datasets: a message item's body cut into
// records (0x12) and values (0x11), "PINF" raised as onerror, every other
// record handed to each command control of its message type, which names
// the fields by the type's layout, writes them into its dataset by its
// update type (under the object's dataset lock, its grid not repainting
// meanwhile) and calls its form's callback with what changed.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

class Cy_BindDatasetGridArrayObject;
class Cy_CommandControlArrayObject;
class Cy_LayOutArrayObject;
class Cy_Object;
class Cy_PlatformGlobal;
struct PushRecvItem;

// What the decoding needs of the push client object.
class Cy_PushDecodeHost {
public:
    // The object itself: the variables of dataset-less controls, and the
    // source of the events.
    virtual Cy_Object& GetHostObject() = 0;
    virtual Cy_PlatformGlobal* GetPlatformGlobal() = 0;
    virtual bool IsDebugTrace() const = 0;
    virtual plat::CriticalSection& GetDatasetLock() = 0;
    // Fires onerror with a server's code and an empty text, when it has a
    // handler.
    virtual void FireServerError(int32_t code) = 0;
    virtual Cy_LayOutArrayObject* GetLayoutList() const = 0;
    virtual Cy_BindDatasetGridArrayObject* GetBindings() const = 0;
    virtual Cy_CommandControlArrayObject* GetCommandControls() const = 0;
    // Acknowledges a keyed message (the transport's SendData).
    virtual void SendData(const Cy_XString& payload) = 0;
    virtual Cy_XString& LastMessageKey() = 0;

protected:
    ~Cy_PushDecodeHost() = default;
};

// Applies a message item of kind 1 or 7. UI thread only.
void DecodeMessage(Cy_PushDecodeHost& host, PushRecvItem& item);

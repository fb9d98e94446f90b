// The receive queue: receive items from any thread to the UI thread, one at
// a time and in posting order. One worker takes each request off the queue
// and blocks in the owner's PostRecvItem until the UI thread handled it.
// Requests are named "0", "1", ... in posting order; the name, the
// sequence and the filing advance under one hold of the queue's lock, so
// names stay unique and in list order however many threads post. The
// owner allows the queue its worker (StartQueueHandler(1)); items posted
// to a queue without one wait, and go with the queue.
#pragma once

#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/text/Cy_XString.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "Tyrse/Queue/Cy_TypedQueueManager.h"

#include <cstdint>

class Cy_PushOwner;

class Cy_RecvReqObject : public Cy_RequestObject {
    CY_DECLARE_TYPE()
public:
    Cy_RecvReqObject() = default;
    ~Cy_RecvReqObject() override = default;
    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t SetInit(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    Cy_ResponseItem* CreateResponseItem() override { return nullptr; }

    PushRecvItem* GetItem() const { return m_item.get(); }
    // Takes the item out (the UI thread's processing owns it then).
    PushRecvItemPtr TakeItem() { return std::move(m_item); }
    void SetItem(PushRecvItemPtr item) { m_item = std::move(item); }

private:
    PushRecvItemPtr m_item;
    Cy_XString m_name;
};
using Cy_RecvReqObjectPtr = Cy_ObjectPtrT<Cy_RecvReqObject>;

class Cy_RecvQueueManager : public Cy_TypedQueueManager<Cy_RecvReqObject> {
public:
    explicit Cy_RecvQueueManager(Cy_PushOwner* owner);
    ~Cy_RecvQueueManager() override;

    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;

    // Files an item; out receives the request (the caller lets go of it).
    int32_t PostRequest(PushRecvItemPtr item, Cy_RecvReqObjectPtr& out);

private:
    Cy_PushOwner* m_owner;
    // Wide enough never to come round while the queue lives.
    int64_t m_nameCounter = 0;
};

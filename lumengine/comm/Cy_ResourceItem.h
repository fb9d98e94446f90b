// Resource items: the counted objects that carry one load (its key, state,
// script callback and data) from the load request to the script thread.
//
// An item's state:
//    0 made, loading        (MakeItem)
//    4 partial data given   (OnPartialData)
//    1 loaded               (OnComplete)
//   -1 failed               (OnError)
//   -9 cancelled            (OnCancel)
// Once cancelled, a later handler that runs under the manager's lock
// leaves the state alone and posts nothing. An asynchronous load's
// handlers post 0x0B00-0x0B03 to the platform window; a synchronous one's
// only wake the waiting caller, which delivers the result itself.
#pragma once

#include "lumengine/comm/Cy_LoadCarrier.h"
#include "lumengine/data/Cy_DatasetStreamConvert.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/io/Cy_Compress.h"

#include <v8.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace lumrt {

class Cy_LoadRequestObject;

// Resource kinds (the low byte of an item's kind).
enum Cy_ResourceKind : int32_t {
    kResourceImage = 2,
    kResourceText = 3,
    kResourceDataset = 4,
    kResourceBuffer = 5,
    kResourceUpload = 6,
    kResourceDownload = 7,
};

class Cy_ResourceItem : public Cy_Object {
public:
    Cy_ResourceItem();
    ~Cy_ResourceItem() override;

    Cy_XString GetName() const override { return m_key; }
    void SetName(const Cy_XString& name) override { m_key = name; }

    // Disposes the receiver and callback (on the script thread).
    virtual void DisposeScriptHandles();
    // Copies the loaded data of an item of the same kind; 0 or -1.
    virtual int CopyFrom(Cy_ResourceItem* source) = 0;
    virtual int OnError(Cy_LoadCarrier* request, int32_t code, const Cy_XString& message);
    virtual int OnCancel(Cy_LoadCarrier* request, int32_t code, const Cy_XString& message);
    virtual int OnPartialData(Cy_LoadCarrier* request, const Cy_Buffer& data);
    virtual int OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data);

    // Shares a loaded item's data and replays its end; 0.
    int Attach(Cy_ResourceItem* source);
    void SetKindAndGlobal(int32_t kind, Cy_LoadHost* global);
    // On the script thread: kind, global, handle id, and persistent
    // handles of the receiver and callback that are not empty.
    void SetScriptCallback(int32_t kind, Cy_LoadHost* global, v8::Local<v8::Object> receiver,
                           v8::Local<v8::Function> callback, int32_t handleId);

    std::atomic<int32_t> m_useCount{0};
    std::atomic<int32_t> m_state{0};
    int32_t m_kind = 0;
    Cy_XString m_key;
    int32_t m_handleId = 0;
    v8::Global<v8::Object> m_receiver;
    v8::Global<v8::Function> m_callback;
    Cy_LoadHost* m_global = nullptr;
    int32_t m_errorCode = 0;
    Cy_XString m_errorMessage;
    Cy_XString m_cookieText;
    // The load carrying the item (a counted copy: the script thread asks
    // while the load's worker may end it), set by the load manager and
    // cleared when the load ends.
    Cy_ObjectPtrT<Cy_LoadRequestObject> GetRequest();
    void SetRequest(Cy_LoadRequestObject* request);
    // Clears the link when it names request (any when null).
    void ClearRequest(const Cy_LoadRequestObject* request = nullptr);

protected:
    // The common end of OnComplete, OnError and OnCancel; error is the
    // failure's text (value its code), kept only when this end counts.
    int Finish(Cy_LoadCarrier* request, int32_t state, uint32_t code, int32_t value, const Cy_Buffer& data, bool ok,
               const Cy_XString* error = nullptr);
    int Post(uint32_t code, int32_t value);

private:
    std::mutex m_requestLock;
    Cy_ObjectPtrT<Cy_LoadRequestObject> m_request;
};

// Text, dataset, transfer and update loads.
class Cy_BaseResourceItem : public Cy_ResourceItem {
public:
    // Dataset stream formats, from the first decoded bytes.
    enum StreamFormat : int32_t {
        kFormatUnknown = -1,
        kFormatXml = 16,
        kFormatBinary = 32,
        kFormatBinaryOther = 48,
        kFormatCsv = 80,
        kFormatSsv = 81,
        kFormatText = 112,
    };

    int CopyFrom(Cy_ResourceItem* source) override;
    int OnPartialData(Cy_LoadCarrier* request, const Cy_Buffer& data) override;
    int OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data) override;

    // Takes the oldest fragment the script has not read; false when none.
    bool TakeFragment(Cy_XString& out);

    // Removes leading blanks and a byte-order mark (with the blanks after
    // it) and names the format of what follows.
    static int32_t DetectFormat(Cy_Buffer& data);
    // The length up to and including the last record end of the format;
    // 0 when the bytes hold none.
    static int32_t CompleteLength(int32_t format, const uint8_t* bytes, int32_t length);

    Cy_XString m_text;
    int32_t m_streamFormat = kFormatUnknown;
    int32_t m_streamStage = 0;

private:
    // Cuts carry-over + bytes at the last record end; the cut part, and
    // the rest kept as the carry-over. Under the item lock.
    Cy_Buffer CutComplete(const Cy_Buffer& bytes);
    // Binary and XML datasets become record text: the text converted from
    // carry-over + bytes by the stage steps; what the steps could not yet
    // consume is kept for the next chunk. Under the item lock.
    void ConvertBinary(const Cy_Buffer& bytes, Cy_SsvTextSink& out);
    void ConvertXml(const Cy_Buffer& bytes, Cy_SsvTextSink& out);
    // Queues a fragment and posts it, or (final) makes it the item's text
    // and completes.
    int Deliver(Cy_LoadCarrier* request, const Cy_Buffer& data, Cy_XString&& text, bool final);

    std::recursive_mutex m_itemLock;
    std::unique_ptr<Cy_Compress> m_decoder;
    std::deque<Cy_XString> m_fragments;
    Cy_Buffer m_carryOver;
    // XML text after the last record the steps consumed (record ends cut
    // the bytes, so this is blanks or an unfinished row list at most).
    Cy_XString m_xmlCarryOver;
};

// A byte buffer handed to the callers of buffer loads.
class Cy_BufferedObject : public Cy_Object {
public:
    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }
    Cy_XString m_name;
    Cy_Buffer m_buffer;
};

class Cy_BufferResourceItem : public Cy_ResourceItem {
public:
    Cy_BufferResourceItem();
    int CopyFrom(Cy_ResourceItem* source) override;
    int OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data) override;
    Cy_ObjectPtrT<Cy_BufferedObject> m_object;
};

// A decoded image of an image load.
class Cy_ImageResourceItem : public Cy_ResourceItem {
public:
    Cy_ImageResourceItem();
    int CopyFrom(Cy_ResourceItem* source) override;
    int OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data) override;
    Cy_ObjectPtrT<Cy_ImageObject> m_object;
};

// A rendered bitmap the scene graph keeps (shadow masks).
class Cy_RawImageObject : public Cy_Object {
public:
    ~Cy_RawImageObject() override;
    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }
    Cy_XString m_name;
    Cy_RawImage* m_image = nullptr;
};

class Cy_RawImageResourceItem : public Cy_ResourceItem {
public:
    Cy_RawImageResourceItem();
    int CopyFrom(Cy_ResourceItem* source) override;
    int OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data) override;
    Cy_ObjectPtrT<Cy_RawImageObject> m_object;
};

}  // namespace lumrt

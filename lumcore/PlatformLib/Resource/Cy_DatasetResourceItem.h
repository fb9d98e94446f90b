// The resource item that receives a transaction's or dataset URL load's
// answer. Both roads read the answer through the request's one reader and
// finish through the same step (FinishTransaction); they differ only in
// where that runs. On the synchronous road the caller's thread reads the
// whole answer when the load ends and then finishes. On the asynchronous
// road the loading thread only copies each chunk into a message to the
// platform window, whose handlers read it on the UI thread in arrival order
// (ProcessChunk, EndTransaction) and then finish the transaction there.
// The loading thread waits for the UI thread to take a chunk only when
// nothing more of the load has come behind it yet, and never for the end.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"
#include "lumdata/Cy_DatasetArray.h"

#include <cstdint>

class Cy_Window;

class Cy_DatasetResourceItem : public Cy_ResourceItem2, public Cy_TransactionItemSink {
    CY_DECLARE_TYPE()
public:
    explicit Cy_DatasetResourceItem(Cy_RequestDatasetInfo* request);
    ~Cy_DatasetResourceItem() override;
    const char* GetTypeName() const override;

    // --- the load's events (on the loading thread) --------------------------------------
    int32_t OnLoadProgress(Cy_LoadResponse2* response, const Cy_Buffer& bytes) override;
    int32_t OnLoadEnded(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, const Cy_Buffer& bytes) override;
    void KeepUntilRead(Cy_Object* load) override;
    int32_t OnLoadFailed(Cy_LoadResponse2* response, int32_t code) override;

    // --- the UI thread's steps -----------------------------------------------------------
    void ProcessChunk(const Cy_Variant* args, int argc) override;
    void EndTransaction(const Cy_Variant* args, int argc) override;
    // Applies the answer and calls the script back, once; never for a
    // terminated item. The answer's named values go to the variables, its
    // result to the request, the sent changes become the input datasets'
    // own unless the result is negative, and, on the synchronous road, the
    // answer's datasets are copied into the client datasets.
    void FinishTransaction() override;
    // The same for a load refused before it started: "ErrorCode" -1 first,
    // unless the refusal left a code of its own.
    void FinishRefused();

    // The item's variables are the answer's named values: whoever refuses
    // the load before it starts (a duplicate transaction) leaves its code
    // and message here for the callback.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;

    Cy_RequestDatasetInfo* GetRequest() const { return m_request.Get(); }
    Cy_VariableArray& GetResponseParameters() { return m_parameters; }
    Cy_DatasetArray& GetResponseDatasets() { return m_datasets; }
    int32_t IsFinished() const { return m_finished; }

private:
    // The end of the answer with its last bytes, on either road.
    void ReadAnswerEnd(const Cy_Buffer& last, bool shareLast);
    // The platform window of a global that is not closing, or null. On the
    // UI thread only.
    Cy_Window* LiveWindow() const;
    // The loading thread reaches the window only through the handle taken
    // on the UI thread, which the window layer checks; false when there is
    // none or the global is closing.
    bool CanReachWindow() const;
    // Sends code to the platform window with the bytes (when given) and
    // this item, and waits until the UI thread has handled it; false when
    // the window cannot be reached.
    [[nodiscard]] bool SendToWindow(uint32_t code, const Cy_Buffer* bytes);
    // The same without waiting, from another thread: the message holds the
    // bytes and the item. On the window's own thread it sends.
    // A hold given goes with the message and is let go once the window has
    // dispatched it or dropped it.
    bool PostToWindow(uint32_t code, const Cy_Buffer& bytes, Cy_ObjectPtr hold = Cy_ObjectPtr());
    // The completion of a posted end: the hold goes after the arguments.
    static void ClearEndArgs(int count, Cy_Variant* args);

    Cy_VariableArray m_parameters;
    Cy_DatasetArray m_datasets;
    Cy_RequestDatasetInfoPtr m_request;
    int32_t m_finished = 0;
    // The load's record offered for the end (loading thread only), then
    // kept by the posted end until the window is done with it.
    Cy_ObjectPtr m_offeredLoad;
    Cy_ObjectPtr m_heldLoad;
    // The platform window's handle when the item was made.
    HWND m_window = nullptr;
};

using Cy_DatasetResourceItemPtr = Cy_ObjectPtrT<Cy_DatasetResourceItem>;

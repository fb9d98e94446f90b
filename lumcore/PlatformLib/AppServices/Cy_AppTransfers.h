// File transfers of one application: a URL's answer received into a local
// file, local files sent to a URL as one multipart form upload, and the
// stop of every transfer an object started. The components that move files
// between the desk and the server use it; the application answers it and
// the lower areas reach it through Cy_AppTransfersOf.
//
// The rules every transfer keeps:
//   1. The full URL passes the application's one trust decision
//      (Cy_AppUrls::CanReachUrl) before anything is sent.
//   2. Every local path passes the caller's file access check: the target
//      of a download for writing, each uploaded file for reading.
//   3. A download is written into a new temporary file beside its target,
//      created exclusively (never through a link), and renamed onto the
//      target only when the whole answer has come; a target that is a link
//      is refused. On a failure, a cancel or a body past its limit the
//      temporary file is removed and the old target stays as it was.
//   4. Progress and the end are reported to the listener on the thread of
//      the application's platform window: for an asynchronous transfer
//      through messages to that window, for a synchronous one on the
//      calling thread before the start returns. Every started transfer
//      reports exactly one end.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>
#include <vector>

// How a transfer ended (Cy_TransferEnd::code) or why it did not start
// (the start's answer).
enum : int32_t {
    CY_TRANSFER_DONE = 0,          // ended: the whole answer came with status 200
    CY_TRANSFER_STARTED = 1,       // an asynchronous transfer is on its way
    CY_TRANSFER_FAILED = -1,       // no answer, a refused answer, or a local file error
    CY_TRANSFER_TOO_LARGE = -2,    // the answer passed the transfer's byte limit
    CY_TRANSFER_CANCELLED = -9,    // stopped by StopTransfers or by the application's end
    CY_TRANSFER_BAD_REQUEST = -10, // no URL, no file, a name the multipart list cannot carry
    CY_TRANSFER_URL_REFUSED = -11, // the trust decision refused the URL
    CY_TRANSFER_PATH_REFUSED = -12,// the access check refused a path, or the target is a link
    CY_TRANSFER_NO_WINDOW = -13,   // asynchronous, but no platform window to report through
};

// The end of one transfer.
struct Cy_TransferEnd {
    int32_t code = CY_TRANSFER_FAILED;
    int32_t httpStatus = 0;  // the server's status; 0 when none came
    Cy_Buffer body;          // an upload's answer, or the server's text of a refusal
};

// Told what one transfer does, always on the platform window's thread. The
// service holds the listener counted until the transfer's end has been told.
class Cy_TransferListener : public Cy_Object {
public:
    // bytes so far: received into the file (download) or sent of the files'
    // total (upload); total -1 when unknown.
    virtual void OnTransferProgress(int64_t bytes, int64_t total) = 0;
    virtual void OnTransferEnd(const Cy_TransferEnd& end) = 0;
};

// The caller's file access check (rule 2).
class Cy_TransferPathCheck {
public:
    virtual bool MayUse(const Cy_XString& path, bool write) = 0;

protected:
    ~Cy_TransferPathCheck() = default;
};

struct Cy_TransferOptions {
    Cy_Object* owner = nullptr;  // whose transfers StopTransfers ends; not counted
    int32_t timeout = -1;        // seconds of each wait; -1 the application's
    int32_t retry = -1;          // attempts of a download; -1 the application's
    bool async = true;
    int64_t maxBytes = 0;        // the most bytes of the answer; 0 the application's limit
};

class Cy_AppTransfers {
public:
    // Receives url's answer into targetPath (an engine path). The start's
    // answer: CY_TRANSFER_STARTED, or for a synchronous transfer the end's
    // code (the end has been told), or a negative refusal (nothing told).
    [[nodiscard]] virtual int32_t StartDownload(const Cy_XString& url, const Cy_XString& targetPath,
                                                const Cy_TransferOptions& options, Cy_TransferPathCheck& check,
                                                Cy_TransferListener* listener) = 0;
    // Sends the files as one multipart form upload, their names written in
    // codePage (0: that of the service the URL names, else UTF-8). A name
    // holding ";" is refused; the same path twice is sent once. Answers as
    // StartDownload does.
    [[nodiscard]] virtual int32_t StartUpload(const Cy_XString& url, const std::vector<Cy_XString>& paths,
                                              uint32_t codePage, const Cy_TransferOptions& options,
                                              Cy_TransferPathCheck& check, Cy_TransferListener* listener) = 0;
    // Ends every transfer of owner, queued or running; each tells its end
    // (CY_TRANSFER_CANCELLED) as rule 4 says.
    virtual void StopTransfers(Cy_Object* owner) = 0;

protected:
    ~Cy_AppTransfers() = default;
};

// The file transfers of an application; null for none, or before any
// platform global registered the service.
inline Cy_AppTransfers* Cy_AppTransfersOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppTransfers>::Find(global);
}

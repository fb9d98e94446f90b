// Cy_FileTransferService: the file transfers of one application
// (Cy_AppTransfers) on the communication manager's queue. Each transfer is
// one request of kind upload or download whose target is a
// Cy_CommonResourceItem (its owner, and the open temporary file a download
// writes into) and whose response is a job object of this file: the job
// hears the transfer's events on the worker thread, keeps the temporary
// file's rules and hands each report to the UI thread.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_AppTransfers.h"

#include "platform/window/WinDef.h"

class Cy_PlatformGlobal;

class Cy_FileTransferService final : public Cy_AppTransfers {
public:
    // The message by which a job's reports reach the platform window's
    // thread: its one value is the job, which reads its next report there.
    static constexpr UINT kReportMessage = 3859;

    // The global owns the service and outlives every call on it.
    explicit Cy_FileTransferService(Cy_PlatformGlobal* global) : m_global(global) {}

    int32_t StartDownload(const Cy_XString& url, const Cy_XString& targetPath, const Cy_TransferOptions& options,
                          Cy_TransferPathCheck& check, Cy_TransferListener* listener) override;
    int32_t StartUpload(const Cy_XString& url, const std::vector<Cy_XString>& paths, uint32_t codePage,
                        const Cy_TransferOptions& options, Cy_TransferPathCheck& check,
                        Cy_TransferListener* listener) override;
    void StopTransfers(Cy_Object* owner) override;

private:
    // 0 and the full http or https form of url when the application may
    // reach it, else a refusal code. A code page of 0 becomes that of the
    // service the address names (UTF-8 without one).
    int32_t ResolveUrl(const Cy_XString& url, Cy_XString& fullUrl, uint32_t* codePage) const;

    Cy_PlatformGlobal* m_global;
};

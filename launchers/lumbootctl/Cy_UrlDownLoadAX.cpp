// The launcher control's download as a binding it hears of.
#include "Cy_UrlDownLoadAX.h"

#include "Cy_QJLauncher.h"
#include "Cy_QJLauncherText_p.h"
#include "platform/com/ComObject.h"

#include <strings.h>

namespace {

// The binding the control keeps while the transfer runs. The fetch is one
// synchronous call: there is nothing to suspend, and an abort asked for
// during the callbacks is kept until the fetch would begin.
class TransferBinding final : public plat::ComObjectT<TransferBinding, IBinding> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IBinding; }
    HRESULT Abort() override
    {
        aborted = true;
        return S_OK;
    }
    HRESULT Suspend() override { return S_OK; }
    HRESULT Resume() override { return S_OK; }
    HRESULT SetPriority(LONG /*priority*/) override { return S_OK; }
    HRESULT GetPriority(LONG* priority) override
    {
        if (!priority)
            return E_POINTER;
        *priority = 0;
        return S_OK;
    }
    bool aborted = false;
};

constexpr int32_t kAbort = int32_t(0x80004004u);

}  // namespace

Cy_UrlDownLoadAX::Cy_UrlDownLoadAX(Cy_QJLauncher& control) : Cy_UrlDownLoadBase(control), m_control(control) {}

std::string Cy_UrlDownLoadAX::RefererOf(const std::string& headers)
{
    constexpr char kName[] = "Referer: ";
    constexpr size_t kLength = sizeof kName - 1;
    for (size_t start = 0; start < headers.size();) {
        size_t end = headers.find("\r\n", start);
        if (end == std::string::npos)
            end = headers.size();
        if (end - start >= kLength && strncasecmp(headers.c_str() + start, kName, kLength) == 0)
            return headers.substr(start + kLength, end - start - kLength);
        start = end + 2;
    }
    return std::string();
}

int32_t Cy_UrlDownLoadAX::DownloadToFile(const std::string& url, const std::string& file)
{
    auto* binding = new TransferBinding();
    IBindStatusCallback& callback = m_control;
    (void)callback.OnStartBinding(0, binding);
    std::string referer;
    LPWSTR additional = nullptr;
    const std::u16string wideUrl = cy_ax::ToUtf16(url);
    if (SUCCEEDED(static_cast<IHttpNegotiate&>(m_control).BeginningTransaction(wideUrl.c_str(), nullptr, 0,
                                                                               &additional)) &&
        additional) {
        size_t length = 0;
        while (additional[length])
            ++length;
        referer = RefererOf(cy_ax::ToUtf8(additional, length));
    }
    CoTaskMemFree(additional);
    const int32_t result = binding->aborted ? kAbort : Fetch(url, file, referer);
    (void)callback.OnStopBinding(result, nullptr);
    binding->Release();
    return Complete(result, url);
}

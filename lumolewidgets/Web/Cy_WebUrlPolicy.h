// The address rules the web browser hands its control right after
// creating it (IUrlPolicyClient::SetUrlPolicy): the control asks them
// before every load it starts or a page starts. Allowed are "about:blank",
// http and https addresses the application may reach (Cy_AppUrls::
// CanReachUrl) and file addresses inside a folder the user trusted
// (IsTrustPath); every other scheme is refused. The rules read the
// component's application while the component lives; once it lets them go
// (Detach) they refuse everything but "about:blank".
#pragma once

#include "platform/com/UrlPolicy.h"

#include "lumbase/text/Cy_XString.h"

class Cy_Component;

class Cy_WebUrlPolicy final : public IHostUrlPolicy {
public:
    // Counted, one reference for the caller.
    explicit Cy_WebUrlPolicy(Cy_Component* owner) : m_owner(owner) { }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT AllowUrl(const char16_t* url) override;

    // The same rule for a URL in engine text: true when a load may go.
    bool Allows(const Cy_XString& url) const;
    void Detach() { m_owner = nullptr; }

    // The local path a file URL names ("file:///a/b%20c" -> "/a/b c";
    // "localhost" as its host), empty for another URL or a foreign host.
    static Cy_XString FilePathOf(const Cy_XString& url);

private:
    ~Cy_WebUrlPolicy() = default;
    ULONG m_count = 1;
    Cy_Component* m_owner;
};

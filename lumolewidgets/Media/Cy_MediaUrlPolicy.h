// Cy_MediaUrlPolicy: the addresses the media player control may load,
// handed to the control right after the component creates it
// (IUrlPolicyClient::SetUrlPolicy). The rules are the application's
// (Cy_AppUrls): a file only inside a folder the user trusted
// (IsTrustPath), named by a file address or an absolute path; an http or
// https address only where the application may reach (CanReachUrl);
// every other scheme, a relative address, another machine's share and a
// file path that climbs out of its folder ("..") are refused. Once
// the component is gone (Detach) the policy refuses everything, so a
// control that keeps it longer loads nothing more.
#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/UrlPolicy.h"

#include <string>

class Cy_AppUrls;
class Cy_Component;

class Cy_MediaUrlPolicy final : public plat::ComObjectT<Cy_MediaUrlPolicy, IHostUrlPolicy> {
public:
    explicit Cy_MediaUrlPolicy(Cy_Component* owner) : m_owner(owner) {}
    static bool Answers(REFIID iid) { return iid == IID_IHostUrlPolicy; }

    HRESULT AllowUrl(const char16_t* url) override;
    void Detach() { m_owner = nullptr; }

    // The decision over an application's rules (null: none, nothing allowed).
    static HRESULT Decide(Cy_AppUrls* rules, const char16_t* url);

    // The local path of a file address ("file:///a/b%20c" -> "/a/b c"; an
    // empty host or "localhost" only) or of an absolute path (as it is),
    // or empty when it names none or a segment of it is "." or "..".
    static std::string FilePathOf(const std::string& url);

private:
    Cy_Component* m_owner;
};

// Cy_AxUrlPolicy: the addresses a wrapped control may load, handed to the
// control right after its component creates it (IUrlPolicyClient::
// SetUrlPolicy); the control asks before every load it starts. The rules
// are the application's (Cy_AppUrls): an http or https address only where
// the application may reach (CanReachUrl); a file only inside a folder the
// user trusted (IsTrustPath), named by a file address (and, where the
// component takes them, by an absolute path). Every other scheme, a
// relative address, another machine's share, a drive path, a malformed
// escape and a path with a "." or ".." segment, written or escaped, are
// refused: the trust check compares folders by their text, so a path that
// walks out of one must never reach it. What differs between components
// (the blank page, plain paths) is their Options. Once the component is
// gone (Detach) the policy refuses everything but what needs no rules.
#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/UrlPolicy.h"

#include "lumbase/text/Cy_XString.h"

#include <string_view>

class Cy_AppUrls;
class Cy_Component;

class Cy_AxUrlPolicy final : public plat::ComObjectT<Cy_AxUrlPolicy, IHostUrlPolicy> {
public:
    struct Options {
        // "about:blank" loads, with or without rules (a browser's empty page).
        bool blankPage;
        // An absolute path names a file of this machine as a file address does.
        bool plainPaths;
    };
    static constexpr Options kPlayer {false, true};
    static constexpr Options kBrowser {true, false};

    // Counted, one reference for the maker.
    Cy_AxUrlPolicy(Cy_Component* owner, Options options) : m_owner(owner), m_options(options) {}
    static bool Answers(REFIID iid) { return iid == IID_IHostUrlPolicy; }

    HRESULT AllowUrl(const char16_t* url) override;
    void Detach() { m_owner = nullptr; }

    // The decision over an application's rules (null: none, nothing that
    // needs them allowed).
    static HRESULT Decide(Cy_AppUrls* rules, const char16_t* url, Options options);

    // The local path a file address names ("file:///a/b%20c" -> "/a/b c";
    // an empty host or "localhost" only), or an absolute path where the
    // options take them; empty when it names none or none that is safe to
    // check (see above).
    static Cy_XString FilePathOf(std::u16string_view url, Options options);

private:
    Cy_Component* m_owner;
    Options m_options;
};

// How a hosted control that loads addresses of its own (the media player,
// the web browser) asks its host which addresses it may reach. The rules
// belong to the application (its own domains, the user's trusted domains
// and folders), which the control cannot know: the host hands the control
// a policy object after creating it (IUrlPolicyClient::SetUrlPolicy), and
// the control asks it before every load it starts or a page starts.
// Without a policy a control reaches nothing but "about:blank".
#pragma once

#include "platform/com/ComBase.h"

inline constexpr IID IID_IHostUrlPolicy = {0x5E1A7C01, 0x2B4D, 0x4C11, {0x9A, 0x51, 0x6D, 0x0E, 0x21, 0x44, 0x7B, 0x01}};
inline constexpr IID IID_IUrlPolicyClient = {0x5E1A7C02, 0x2B4D, 0x4C11, {0x9A, 0x51, 0x6D, 0x0E, 0x21, 0x44, 0x7B, 0x01}};

class IHostUrlPolicy : public IUnknown {
public:
    // S_OK when the control may load the (canonical) address, S_FALSE when
    // not.
    virtual HRESULT AllowUrl(const char16_t* url) = 0;

protected:
    ~IHostUrlPolicy() = default;
};

class IUrlPolicyClient : public IUnknown {
public:
    // The control keeps one reference to the policy (null: none).
    virtual HRESULT SetUrlPolicy(IHostUrlPolicy* policy) = 0;

protected:
    ~IUrlPolicyClient() = default;
};

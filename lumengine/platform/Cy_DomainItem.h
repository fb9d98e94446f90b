// One host name of the trust checks' domain cache with the IPv4 addresses
// the name service gave for it, and the resolver the cache asks.
//
// The resolver is a hook so that tests answer for host names without a
// name service; the system's one asks getaddrinfo for IPv4 addresses and
// gives up after a few seconds rather than hold the UI thread.
#pragma once

#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumv8base/core/Cy_Object.h"

#include <vector>

namespace lumrt {

// Fills addresses with the dotted-decimal IPv4 texts of host, in the
// order the name service returned them; 0, or -1 when the lookup failed.
using Cy_HostResolver = int (*)(const Cy_XString& host, std::vector<Cy_XString>& addresses);

class Cy_DomainItem : public Cy_Object {
public:
    // How long the system's resolver waits for an answer.
    static constexpr int kResolveMilliseconds = 5000;

    Cy_DomainItem() = default;
    ~Cy_DomainItem() override = default;

    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    // Asks the resolver once; a failed lookup leaves the item empty.
    void Resolve();

    // Address texts as keys, in the resolver's order.
    Cy_StringHashArrayT<int> m_addresses;
    Cy_XString m_name;

    // The resolver in use (the system's unless a test set another), and
    // setting one (null: the system's); the previous one is returned.
    static Cy_HostResolver GetResolver();
    static Cy_HostResolver SetResolver(Cy_HostResolver resolver);
    // The system's resolver: getaddrinfo, IPv4 only, time-bounded.
    static int SystemResolve(const Cy_XString& host, std::vector<Cy_XString>& addresses);
};

}  // namespace lumrt

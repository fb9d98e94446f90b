// The domain cache's host items and the system's resolver. getaddrinfo
// has no deadline of its own, so it runs on a helper thread that the
// caller waits for a bounded time; a late answer is dropped with the
// helper's own copy of the request.
#include "lumengine/platform/Cy_DomainItem.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace lumrt {

namespace {

// Null stands for the system's resolver.
std::atomic<Cy_HostResolver> s_resolver{nullptr};

// Shared by the caller and the helper thread. Each holds a shared_ptr, so a helper that finishes
// after the caller gave up still writes to live memory, and the last one frees it.
struct Lookup {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    int result = -1;
    std::vector<std::string> addresses;
};

// Runs on the helper thread. The lock is taken only to hand over the result, never during the slow
// getaddrinfo, so the caller's wait can time out.
void RunLookup(const std::shared_ptr<Lookup>& lookup, const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // One socket type is asked for, because getaddrinfo otherwise lists an address once for each
    // type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answer = nullptr;
    std::vector<std::string> found;
    const int status = getaddrinfo(host.c_str(), nullptr, &hints, &answer);
    if (status == 0) {
        for (addrinfo* a = answer; a; a = a->ai_next) {
            if (a->ai_family != AF_INET || !a->ai_addr)
                continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                found.emplace_back(text);
        }
        freeaddrinfo(answer);
    }
    std::lock_guard<std::mutex> held(lookup->lock);
    lookup->result = status == 0 ? 0 : -1;
    lookup->addresses = std::move(found);
    // Set under the same lock as the result and the addresses, so a caller that sees it sees them
    // complete.
    lookup->finished = true;
    lookup->done.notify_all();
}

}  // namespace

Cy_HostResolver Cy_DomainItem::GetResolver()
{
    Cy_HostResolver resolver = s_resolver.load();
    return resolver ? resolver : &SystemResolve;
}

// Never returns null, so the value can be passed back later to restore the resolver.
Cy_HostResolver Cy_DomainItem::SetResolver(Cy_HostResolver resolver)
{
    Cy_HostResolver previous = s_resolver.exchange(resolver);
    return previous ? previous : &SystemResolve;
}

int Cy_DomainItem::SystemResolve(const Cy_XString& host, std::vector<Cy_XString>& addresses)
{
    addresses.clear();
    const std::string name = host.ToUtf8String();
    // getaddrinfo takes a C string, so a name with a NUL inside would be looked up cut short.
    if (name.empty() || name.find('\0') != std::string::npos)
        return -1;
    std::shared_ptr<Lookup> lookup;
    // Both the allocation and the thread's start can throw; either counts as a failed lookup.
    try {
        lookup = std::make_shared<Lookup>();
        std::thread(RunLookup, lookup, name).detach();
    } catch (...) {
        return -1;
    }
    std::unique_lock<std::mutex> held(lookup->lock);
    // The condition covers an answer that came before the wait began as well as wake-ups without
    // one.
    if (!lookup->done.wait_for(held, std::chrono::milliseconds(kResolveMilliseconds),
                               [&] { return lookup->finished; }))
        return -1;
    for (const std::string& text : lookup->addresses) {
        Cy_XString address;
        (void)address.SetUtf8(text.c_str());
        addresses.push_back(address);
    }
    return lookup->result;
}

void Cy_DomainItem::Resolve()
{
    std::vector<Cy_XString> addresses;
    if (GetResolver()(m_name, addresses) != 0)
        return;
    // New addresses are added to those the item already holds; the value 0 goes unused here, as
    // the key is what counts.
    for (const Cy_XString& address : addresses)
        (void)m_addresses.Add(address, 0);
}

}  // namespace lumrt

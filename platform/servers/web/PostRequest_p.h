// A post of the browser control, sent with libcurl on a thread of its own
// (WebKit's requests carry no body a caller gives): certificate checks on,
// http and https only, no redirect followed (the control asks its rule
// about the next address and loads it itself), body and answer bounded.
// When the answer is in, one message is posted to the control's window,
// whose procedure takes the answer on the UI thread.
#pragma once

#include "platform/window/WinDef.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::web {

inline constexpr UINT kPostAnsweredMessage = 0x0400 + 0x32;

struct PostAnswer {
    bool ok = false;          // an HTTP answer came (any status)
    std::string error;        // why not
    long status = 0;
    std::string url;          // the address that answered
    std::string contentType;  // as sent, with its parameters
    std::string location;     // of a redirect
    std::vector<uint8_t> body;
};

struct PostOrder {
    std::string url;
    std::vector<uint8_t> body;
    std::vector<std::string> headers;  // "Name: value" lines
    std::string cookie;                // the Cookie header's value, or ""
    std::string userAgent;
};

class PostRequest {
public:
    PostRequest(PostOrder order, HWND notify);
    // Stops a post under way and waits for its thread.
    ~PostRequest();
    PostRequest(const PostRequest&) = delete;
    PostRequest& operator=(const PostRequest&) = delete;

    // The answer once the message came (empty before).
    PostAnswer Take();

private:
    void Run(PostOrder order, HWND notify);

    std::atomic<bool> m_cancel {false};
    std::mutex m_mutex;
    PostAnswer m_answer;
    std::thread m_thread;
};

// Splits a headers text into its "Name: value" lines; a line whose name is
// empty or holds other than letters, digits, "-" and "_" is dropped, so a
// caller's text never makes more than the lines it shows, and so are the
// framing headers (Content-Length, Transfer-Encoding, Connection).
std::vector<std::string> HeaderLines(const std::string& text);

}  // namespace plat::web

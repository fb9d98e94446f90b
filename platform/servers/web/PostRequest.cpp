// The browser control's posts through libcurl.
#include "PostRequest_p.h"

#include "WebServer.h"

#include "platform/window/WinUser.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace plat::web {

namespace {

// Sends one post with libcurl on a worker thread and keeps the answer until the owner takes it.
// The constructor starts Run, which turns the order into curl options; libcurl then calls Collect
// for arriving bytes and Progress for the cancel flag, both through one Transfer on Run's stack.
// Run stores the answer under the mutex before it posts the message, so Take finds it complete
// when that message is handled. HeaderLines stands apart from the transfer and turns a headers
// text into lines of the form the order holds.
struct Transfer {
    PostAnswer* answer;
    std::atomic<bool>* cancel;
    bool tooLarge = false;
};

// Returning fewer bytes than were offered makes libcurl end the transfer with an error, and the
// flag lets Run tell this cause from others. The sum is tested before the insert: an answer of
// exactly 33554432 bytes (32 MiB) passes, one byte more fails.
size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->answer->body.size() + bytes > kMaxAnswerBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->answer->body.insert(transfer->answer->body.end(), data, data + bytes);
    return bytes;
}

// A result other than 0 makes libcurl abort, which is how the destructor's flag ends a transfer
// that receives nothing.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

}  // namespace

std::vector<std::string> HeaderLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        const size_t colon = line.find(':');
        const bool named = colon != std::string::npos && colon > 0 &&
                           std::all_of(line.begin(), line.begin() + std::ptrdiff_t(colon), [](unsigned char c) {
                               return std::isalnum(c) || c == '-' || c == '_';
                           });
        // The body's framing is the transfer's own business, never the
        // caller's: a length that is not the body's would split requests.
        std::string name = named ? line.substr(0, colon) : std::string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (named && name != "content-length" && name != "transfer-encoding" && name != "connection")
            lines.push_back(std::move(line));
        // Steps over one break character. In "A: 1\r\nB: 2" the CR at 4 ends the first line; the
        // next pass starts at the LF and gives an empty line, dropped for want of a colon. At the
        // end of the text start becomes size + 1 and the loop stops.
        start = end + 1;
    }
    return lines;
}

// m_thread is the last member declared, so the flag, the mutex and the answer exist before Run can
// touch them.
PostRequest::PostRequest(PostOrder order, HWND notify)
    : m_thread([this, order = std::move(order), notify]() mutable { Run(std::move(order), notify); })
{
}

PostRequest::~PostRequest()
{
    m_cancel = true;
    if (m_thread.joinable())
        m_thread.join();
}

PostAnswer PostRequest::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::move(m_answer);
}

void PostRequest::Run(PostOrder order, HWND notify)
{
    PostAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "no transfer";
    } else {
        Transfer transfer {&answer, &m_cancel};
        curl_slist* headers = nullptr;
        bool typed = false;
        for (const std::string& line : order.headers) {
            std::string name = line.substr(0, line.find(':'));
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            typed = typed || name == "content-type";
            headers = curl_slist_append(headers, line.c_str());
        }
        if (!typed)
            headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(curl, CURLOPT_URL, order.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(order.body.size()));
        // libcurl keeps this pointer and copies nothing, so order has to outlive the transfer.
        // With a null pointer it would ask a read callback for the body, hence "" for an empty
        // one.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, order.body.empty() ? "" : reinterpret_cast<const char*>(order.body.data()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        if (!order.cookie.empty())
            curl_easy_setopt(curl, CURLOPT_COOKIE, order.cookie.c_str());
        if (!order.userAgent.empty())
            curl_easy_setopt(curl, CURLOPT_USERAGENT, order.userAgent.c_str());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        const CURLcode code = curl_easy_perform(curl);
        if (code == CURLE_OK) {
            answer.ok = true;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
            // The strings asked for here belong to the curl handle, so they are copied before the
            // cleanup below.
            char* text = nullptr;
            if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &text) == CURLE_OK && text)
                answer.url = text;
            text = nullptr;
            if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &text) == CURLE_OK && text)
                answer.contentType = text;
            text = nullptr;
            if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &text) == CURLE_OK && text)
                answer.location = text;
        } else {
            answer.error = transfer.tooLarge ? "answer too large" : curl_easy_strerror(code);
            answer.body.clear();
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = std::move(answer);
    }
    // A cancelled request posts nothing, since its owner is already waiting in the destructor.
    if (!m_cancel)
        (void)PostMessageW(notify, kPostAnsweredMessage, 0, 0);
}

}  // namespace plat::web

/*
 * Carries out blocking requests with libcurl's multi interface. Each fetch takes an idle session
 * or makes one, attaches a single transfer to it, drives that until it ends or a stop is
 * requested, and puts the session back so that its open connections can serve later requests. The
 * idle list is shared between threads under a mutex, which is not held while a transfer runs.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include "engine/net/url.h"

namespace zentrail {
namespace {

constexpr int kLongestSleepMs = 1000;

/// One request on its way, and its answer so far.
class Transfer {
public:
    Transfer(CURLM* session, const HttpRequest& request, std::chrono::milliseconds timeout) : session_(session) {
        SetConnectionOptions(request.url, timeout);
        SetRequestOptions(request);
        curl_multi_add_handle(session_, easy_.get());
    }

    // Runs before the members are destroyed, so the handle leaves the session before it is cleaned
    // up.
    ~Transfer() { curl_multi_remove_handle(session_, easy_.get()); }

    HttpResponse Run(const std::stop_token& stop) {
        // Cuts a poll short from the stopping thread. A wake-up that comes just before the poll
        // still counts, so a stop between the loop's check and the poll is not missed.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(session_); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(session_, &count) == CURLM_OK && count > 0) {
            curl_multi_poll(session_, nullptr, 0, kLongestSleepMs, nullptr);
        }
        const CURLMsg* done = curl_multi_info_read(session_, &count);
        return done ? Response(done->data.result) : HttpResponse{.error = "The request was cancelled"};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void SetConnectionOptions(const std::string& url, std::chrono::milliseconds timeout) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a hanging name look-up would hold up the shutdown
        if (IsLoopbackUrl(url)) Set(CURLOPT_PROXY, "");
    }

    void SetRequestOptions(const HttpRequest& request) {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method != "GET") {
            // libcurl keeps this pointer without copying the body, so the request must outlive the
            // transfer. The explicit size lets the body hold zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
        for (const auto& header : request.headers)
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
    // Response reports as too large. The limit is 33554432 bytes: with 33554400 stored, 32 more
    // fit and 33 do not.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& body = static_cast<Transfer*>(transfer)->body_;
        if (body.size() + count > HttpClient::kMaxBodySize) return 0;
        body.append(bytes, count);
        return count;
    }

    /// The library's detailed messages are not used, since they may quote an address that holds a secret.
    HttpResponse Response(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
        // An HTTP error such as 404 still counts as CURLE_OK here and comes back as a status with
        // its body.
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

    CURLM* session_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the header list that it points to still exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

HttpResponse HttpClient::Fetch(const HttpRequest& request, std::stop_token stop) {
    Session session = TakeSession();
    // The temporary transfer dies at the end of this statement, so its handle is detached before
    // another thread can take the session.
    HttpResponse response = Transfer(session.get(), request, timeout_).Run(stop);
    const std::lock_guard lock(mutex_);
    idle_sessions_.push_back(std::move(session));
    return response;
}

HttpClient::Session HttpClient::TakeSession() {
    // Runs once, before the first handle is made; threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::lock_guard lock(mutex_);
    if (idle_sessions_.empty()) return {curl_multi_init(), [](void* session) { curl_multi_cleanup(session); }};
    Session session = std::move(idle_sessions_.back());
    idle_sessions_.pop_back();
    return session;
}

}  // namespace zentrail

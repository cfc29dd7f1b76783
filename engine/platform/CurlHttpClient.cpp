/*
 * Runs HTTP GETs on libcurl's multi interface. Get wraps the shared request in a Transfer,
 * configures its easy handle and attaches it to the multi handle; a request that cannot start goes
 * on the refused list instead. Poll first fails the refused requests, then drives the transfers
 * and hands each finished one to Complete, which settles the request and drops the Transfer. A
 * Transfer in the list has its easy handle attached to the multi handle, so it must be detached
 * before it is destroyed.
 */
#include "engine/platform/CurlHttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The outcome is kept, so after a failed start each later client also stays without a multi
// handle.
bool CurlReady() {
    // curl_global_init is not safe to repeat or race, so it runs once for the whole program.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::string HeaderLine(const std::string& name, const std::string& value) {
    // curl drops "Name:" with nothing after it; "Name;" is its way to send an empty value.
    return value.empty() ? name + ";" : name + ": " + value;
}

// Curl holds the address of this object as its write target, so it must neither be copied nor move
// in memory. Keeping it behind a unique_ptr lets the transfers vector grow without shifting it.
struct Transfer {
    Transfer(HttpRequestPtr r, std::size_t cap) : request(std::move(r)), maxBytes(cap) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Also cleans up a transfer that was only half configured. The easy handle goes before the
    // header list it refers to; freeing a null list is allowed.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    HttpRequestPtr request;
    std::size_t maxBytes;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // body.size() never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 65536 and
    // 60000 bytes held, a chunk of 5536 still fits and one of 5537 stops the transfer.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // any short count makes curl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// The flag is tested first because curl reports the stop from WriteBody as a plain write error.
// The default text is a static string in curl, so the pointer stays valid for the caller.
const char* ErrorText(CURLcode code, bool tooLarge) {
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) return HttpErrors::kTooLarge;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpErrors::kTimedOut;
    case CURLE_COULDNT_CONNECT: return HttpErrors::kConnectFailed;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpErrors::kSchemeNotAllowed;
    default: return curl_easy_strerror(code);
    }
}

}  // namespace

struct CurlHttpClient::Impl {
    Settings settings;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Requests refused before they started; they fail at the next Poll like any other.
    std::vector<std::pair<HttpRequestPtr, const char*>> refused;

    bool Configure(Transfer& t) const;
    void Detach(std::vector<std::unique_ptr<Transfer>>::iterator it);
    void Complete(CURL* easy, CURLcode result);
    void ReportRefused();
};

// May return false with the transfer partly set up; the caller only has to destroy it.
bool CurlHttpClient::Impl::Configure(Transfer& t) const {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    for (const auto& [name, value] : t.request->Headers()) {
        // A failed append returns null and leaves the old list intact, so t.headers is overwritten
        // only after the check and the destructor can still free the list.
        curl_slist* grown = curl_slist_append(t.headers, HeaderLine(name, value).c_str());
        if (!grown) return false;
        t.headers = grown;
    }
    // curl_easy_setopt is variadic and converts nothing: it reads a long or a curl_off_t as the
    // option demands, hence the casts.
    const auto timeoutMs = static_cast<long>(settings.timeout.count());
    const auto maxBytes = static_cast<curl_off_t>(settings.maxAnswerBytes);
    CURL* e = t.easy;
    // Curl copies the URL string. From here on the first option that fails short-circuits the
    // rest.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str()) == CURLE_OK;
    // Another scheme is not refused here; the transfer itself fails with
    // CURLE_UNSUPPORTED_PROTOCOL, which ErrorText translates.
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // A 301 or 302 therefore reaches the caller as a Done request with that status.
    ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate matches the host name.
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
    // This limit acts on a length the server announces; WriteBody counts the bytes that really
    // arrive.
    ok = ok && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, maxBytes) == CURLE_OK;
    // Signals would reach the game's own handlers; timeouts do not need them.
    ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // Curl keeps the pointer and does not copy the list, so the list must live as long as the
    // handle.
    ok = ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    return ok;
}

// Erasing runs the Transfer's destructor, which frees the easy handle; the iterator and the handle
// are both invalid afterwards.
void CurlHttpClient::Impl::Detach(std::vector<std::unique_ptr<Transfer>>::iterator it) {
    curl_multi_remove_handle(multi, (*it)->easy);
    transfers.erase(it);
}

void CurlHttpClient::Impl::Complete(CURL* easy, CURLcode result) {
    auto it = std::find_if(transfers.begin(), transfers.end(), [easy](const auto& t) { return t->easy == easy; });
    if (it == transfers.end()) return;
    HttpRequestPtr request = (*it)->request;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The body can be moved out because the transfer is dropped right below.
        Finish(*request, status, std::move((*it)->body));
    } else {
        const char* error = ErrorText(result, (*it)->tooLarge);
        Log::Warning("HTTP request failed: {}", error);
        Fail(*request, error);
    }
    Detach(it);
}

void CurlHttpClient::Impl::ReportRefused() {
    auto refusedNow = std::move(refused);
    refused.clear();
    for (auto& [request, error] : refusedNow) {
        Log::Warning("HTTP request refused: {}", error);
        Fail(*request, error);
    }
}

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Settings{}) {}

// A client without a multi handle is still usable: Get then refuses each request with
// kUnavailable.
CurlHttpClient::CurlHttpClient(Settings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = settings;
    if (CurlReady()) impl_->multi = curl_multi_init();
    if (!impl_->multi) Log::Error("HTTP client could not start");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& t : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, t->easy);
        Fail(*t->request, HttpErrors::kClosed);
    }
    // Frees the easy handles, already detached above, before the multi handle is cleaned up.
    impl_->transfers.clear();
    for (auto& [request, error] : impl_->refused) Fail(*request, HttpErrors::kClosed);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpRequestPtr CurlHttpClient::Get(std::string url, HttpHeaders headers) {
    auto request = std::make_shared<HttpRequest>(std::move(url), std::move(headers));
    if (!impl_->multi) {
        impl_->refused.emplace_back(request, HttpErrors::kUnavailable);
        return request;
    }
    if (!HeadersAreValid(request->Headers())) {
        impl_->refused.emplace_back(request, HttpErrors::kInvalidHeader);
        return request;
    }
    auto transfer = std::make_unique<Transfer>(request, impl_->settings.maxAnswerBytes);
    // On failure the handle was not attached, so the local unique_ptr can destroy the transfer
    // without Detach.
    if (!impl_->Configure(*transfer) || curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
        impl_->refused.emplace_back(request, HttpErrors::kUnavailable);
        return request;
    }
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    // Comes before the early return so that requests refused for want of a multi handle still
    // finish.
    impl_->ReportRefused();
    if (!impl_->multi || impl_->transfers.empty()) return;
    int running = 0;
    if (curl_multi_perform(impl_->multi, &running) != CURLM_OK) Log::Error("HTTP poll failed");
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with its handle, so read it before completing.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        impl_->Complete(easy, result);
    }
}

void CurlHttpClient::Cancel(const HttpRequestPtr& request) {
    if (!request || request->IsDone()) return;
    auto& transfers = impl_->transfers;
    auto it = std::find_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t->request == request; });
    bool ours = it != transfers.end();
    if (ours) impl_->Detach(it);
    // The erase stands left of the || so that it runs even when a transfer was found. A request in
    // neither list is not this client's and stays untouched.
    ours = std::erase_if(impl_->refused, [&](const auto& entry) { return entry.first == request; }) > 0 || ours;
    if (ours) Fail(*request, HttpErrors::kCancelled);
}

// Refused requests count too, as they stay Pending until the next Poll.
std::size_t CurlHttpClient::PendingCount() const { return impl_->transfers.size() + impl_->refused.size(); }

}  // namespace engine

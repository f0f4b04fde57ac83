/*
 * Runs each request with libcurl on a thread of its own. Get starts a worker, which fills a
 * response that is private to the transfer and then raises a flag. Deliver moves flagged responses
 * into the shared objects that callers hold, so they never see a half-written one. The list of
 * transfers has no lock, so Get, Deliver and the destructor belong on one thread.
 */
#include "engine/platform/WebClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kPatienceSeconds = 30;  // for connecting, and for a transfer that has stalled

struct Body {
    std::string bytes;
    std::size_t largest;
    bool tooLarge = false;
};

// Taking less than is given ends the transfer.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* data) {
    Body& body = *static_cast<Body*>(data);
    // The body never exceeds `largest`, so the subtraction cannot wrap, as a sum could. With a
    // limit of 10 and 8 bytes held, 2 more fit and 3 are refused.
    if (count > body.largest - body.bytes.size()) {
        body.tooLarge = true;
        return 0;
    }
    body.bytes.append(bytes, count);
    return count;
}

int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

WebResponse Fetch(const std::string& address, std::size_t largest, const std::string& authoritiesFile,
                  std::stop_token stop) {
    Body body{.largest = largest};
    char detail[CURL_ERROR_SIZE] = "";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURLcode result = handle ? CURLE_OK : CURLE_FAILED_INIT;
    // After the first option that fails, the rest and the transfer itself are skipped, and that
    // failure is what gets reported.
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(handle.get(), option, value);
    };

    set(CURLOPT_ERRORBUFFER, detail);
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    set(CURLOPT_WRITEFUNCTION, AppendToBody);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_XFERINFOFUNCTION, AbortIfStopped);
    set(CURLOPT_XFERINFODATA, &stop);
    set(CURLOPT_NOPROGRESS, 0L);
    if (!authoritiesFile.empty()) set(CURLOPT_CAINFO, authoritiesFile.c_str());
    if (result == CURLE_OK) result = curl_easy_perform(handle.get());

    // Comes first, because curl knows the refused bytes only as a failed write.
    if (body.tooLarge) return {.done = true, .error = fmt::format("the body is larger than {} bytes", largest)};
    if (result != CURLE_OK) return {.done = true, .error = *detail ? detail : curl_easy_strerror(result)};
    return {.done = true, .body = std::move(body.bytes)};
}

}  // namespace

struct WebClient::Transfer {
    std::shared_ptr<WebResponse> delivered = std::make_shared<WebResponse>();
    WebResponse fetched;  // the worker's until `finished`
    std::atomic<bool> finished = false;
    std::jthread worker;  // last, so that it is joined before the rest goes
};

WebClient::WebClient(std::string authoritiesFile) : _authoritiesFile(std::move(authoritiesFile)) {}

WebClient::~WebClient() {
    // All are asked to stop before the first is joined, so that their waits overlap.
    for (const auto& transfer : _transfers) transfer->worker.request_stop();
}

std::shared_ptr<const WebResponse> WebClient::Get(const std::string& address, std::size_t largest) {
    // Runs once, before the first worker exists, so that no two threads set curl up at the same
    // time.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>());
    // The reference survives growth of the list, which holds only pointers to the transfers.
    transfer.worker = std::jthread([&transfer, address, largest, authorities = _authoritiesFile](std::stop_token stop) {
        transfer.fetched = Fetch(address, largest, authorities, std::move(stop));
        // Must come last: from here on Deliver may move the response away and destroy the
        // transfer.
        transfer.finished = true;
    });
    return transfer.delivered;
}

void WebClient::Deliver() {
    std::erase_if(_transfers, [](const auto& transfer) {
        if (!transfer->finished) return false;
        *transfer->delivered = std::move(transfer->fetched);
        return true;
    });
}

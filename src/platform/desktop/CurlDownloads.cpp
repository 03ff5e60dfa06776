/*
 * Runs downloads side by side on one curl multi handle. `Get` only sets up a transfer and queues
 * it; bytes move when `Poll` is called, which also collects finished transfers. Success and
 * failure alike go through `Finish`, which posts the reply to the world's mailbox instead of
 * calling it directly.
 */
#include "platform/desktop/CurlDownloads.h"

#include <algorithm>

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr std::size_t MaxBytes = 16 << 20;
constexpr long TimeoutSeconds = 60;
constexpr long MaxRedirects = 5;
constexpr const char* Protocols = "http,https";

std::size_t Append(const char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<Bytes*>(target);
    // Returning less than `size` makes curl abort the transfer. With 16,777,000 bytes held, 1,000
    // more would pass the limit of 16,777,216, so the download fails and its partial body is not
    // delivered.
    if (body.size() + size > MaxBytes) return 0;
    body.insert(body.end(), data, data + size);
    return size;
}

Error Failure(CURLcode code) {
    return {code, "DownloadFailed", curl_easy_strerror(code)};
}

}  // namespace

struct CurlDownloads::Transfer {
    Handle handle{curl_easy_init(), curl_easy_cleanup};
    Bytes body;
    Reply<Bytes> reply;
};

CurlDownloads::CurlDownloads(LocalWorld& world) : _world(world) {}

CurlDownloads::~CurlDownloads() {
    // Handles must leave the multi handle before they are cleaned up, and `_transfers` is
    // destroyed before `_multi`.
    for (const Transfer& transfer : _transfers) curl_multi_remove_handle(_multi.get(), transfer.handle.get());
}

void CurlDownloads::Get(const std::string& url, Reply<Bytes> reply) {
    if (!_world.IsOnline()) return Finish(std::move(reply), Failure(CURLE_COULDNT_CONNECT));
    if (!_multi) _multi = Handle(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); });

    // Curl keeps a pointer to `body`, so the transfer must not move; a list leaves its elements in
    // place as others come and go.
    Transfer& transfer = _transfers.emplace_back();
    transfer.reply = std::move(reply);
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    // Turns an HTTP status of 400 or above into a failure instead of delivering the error page as
    // the body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    if (curl_multi_add_handle(_multi.get(), handle) != CURLM_OK) {
        Finish(std::move(transfer.reply), Failure(CURLE_FAILED_INIT));
        _transfers.pop_back();
    }
}

void CurlDownloads::Poll() {
    // Also covers the time before the first download, when `_multi` is still null.
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        // Copied first, because the message does not outlive the removal of its handle below.
        const CURLcode code = message->data.result;
        const auto transfer = std::ranges::find_if(
            _transfers, [&](const Transfer& candidate) { return candidate.handle.get() == message->easy_handle; });
        curl_multi_remove_handle(_multi.get(), transfer->handle.get());
        Finish(std::move(transfer->reply), code == CURLE_OK ? Result<Bytes>(std::move(transfer->body)) : Failure(code));
        _transfers.erase(transfer);
    }
}

void CurlDownloads::Finish(Reply<Bytes> reply, Result<Bytes> result) {
    _world.mailbox.Post([reply = std::move(reply), result = std::move(result)] { reply(result); });
}

}  // namespace Platform

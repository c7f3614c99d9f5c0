/*
 * Fetches one address into memory through libcurl, which is loaded at run time. The constructor
 * sets up a single request, and repeated calls of Advance move it along without blocking, while
 * Receive gathers the body. Failures come out as WebError.
 */
#include "platform/assets/Transfer.h"

#include <fmt/format.h>

namespace Platform {

namespace {

constexpr long ConnectSeconds = 10;
constexpr long StallSeconds = 20;
constexpr long MostRedirects = 5;
/// Large, because the transfer is served only once a frame.
constexpr long BufferBytes = 512 * 1024;

} // namespace

CurlLibrary::CurlLibrary() try : library("libcurl.so.4", "transfer library") {
    library.Find("curl_easy_init", easyInit);
    library.Find("curl_easy_cleanup", easyCleanup);
    library.Find("curl_easy_setopt", easySetopt);
    library.Find("curl_easy_strerror", easyStrerror);
    library.Find("curl_multi_init", multiInit);
    library.Find("curl_multi_cleanup", multiCleanup);
    library.Find("curl_multi_add_handle", multiAddHandle);
    library.Find("curl_multi_remove_handle", multiRemoveHandle);
    library.Find("curl_multi_perform", multiPerform);
    library.Find("curl_multi_info_read", multiInfoRead);
    library.Find("curl_multi_strerror", multiStrerror);
} catch (const std::runtime_error& failure) {
    throw WebError(failure.what());
}

Transfer::Transfer(const CurlLibrary& curl, const WebRequest& request)
    : curl(curl), url(request.url), byteLimit(request.byteLimit), easy(curl.easyInit(), curl.easyCleanup),
      multi(curl.multiInit(), curl.multiCleanup) {
    // When this throws, the destructor does not run, but the handles already made are still
    // released by their own members.
    if (!easy || !multi) {
        Fail("out of memory");
    }
    CURL* const handle = easy.get();
    curl.easySetopt(handle, CURLOPT_URL, url.c_str());
    // Only requests with a purpose other than Web may name a file, and no redirect may lead to
    // one.
    curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR,
                    request.purpose == WebPurpose::Web ? "http,https" : "http,https,file");
    curl.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
    // Makes a status of 400 or more a failure, instead of delivering the error page as the body.
    curl.easySetopt(handle, CURLOPT_FAILONERROR, 1L);
    curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Together these two give up once the speed stays below 1 byte a second for 20 seconds. A slow
    // but steady transfer has no time limit.
    curl.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl.easySetopt(handle, CURLOPT_BUFFERSIZE, BufferBytes);
    curl.easySetopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this pointer, so the object must stay at its address.
    curl.easySetopt(handle, CURLOPT_WRITEDATA, this);
    curl.multiAddHandle(multi.get(), handle);
}

Transfer::~Transfer() {
    // libcurl wants the easy handle detached before either handle is cleaned up.
    curl.multiRemoveHandle(multi.get(), easy.get());
}

// True once the transfer has ended well, false while it is under way. With one request there is
// one outcome to read.
bool Transfer::Advance() {
    int count = 0;
    if (const CURLMcode code = curl.multiPerform(multi.get(), &count); code != CURLM_OK) {
        Fail(curl.multiStrerror(code));
    }
    const CURLMsg* const outcome = curl.multiInfoRead(multi.get(), &count);
    if (outcome != nullptr && outcome->data.result != CURLE_OK) {
        const CURLcode code = outcome->data.result;
        // Receive refuses bytes only when they exceed the limit, and libcurl reports that refusal
        // as a write error.
        Fail(code == CURLE_WRITE_ERROR ? "the reply is too large" : curl.easyStrerror(code));
    }
    return outcome != nullptr;
}

std::size_t Transfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    // The limit itself is still allowed: with a limit of 100 and 80 received, 20 more bytes pass
    // and 21 do not. Returning fewer bytes than were offered makes libcurl stop.
    if (transfer.Received() + static_cast<std::int64_t>(length) > transfer.byteLimit) {
        return 0;
    }
    transfer.body.append(bytes, length);
    return length;
}

void Transfer::Fail(std::string_view reason) const {
    throw WebError(fmt::format("Cannot fetch {}: {}", url, reason));
}

} // namespace Platform

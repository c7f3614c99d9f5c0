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

Transfer::Transfer(const WebRequest& request) : url(request.url), byteLimit(request.byteLimit) {
    if (!easy || !multi) {
        Fail("out of memory");
    }
    CURL* const handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR,
                     request.purpose == WebPurpose::Web ? "http,https" : "http,https,file");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, BufferBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi.get(), handle);
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi.get(), easy.get());
}

bool Transfer::Advance() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
        Fail(curl_multi_strerror(code));
    }
    const CURLMsg* const outcome = curl_multi_info_read(multi.get(), &count);
    if (outcome != nullptr && outcome->data.result != CURLE_OK) {
        const CURLcode code = outcome->data.result;
        Fail(code == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(code));
    }
    return outcome != nullptr;
}

std::size_t Transfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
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

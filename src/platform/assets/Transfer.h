#pragma once

#include "platform/assets/WebRequest.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {

/// One request in flight. It moves only inside Advance, which does not block; destroying it abandons the request.
class Transfer {
public:
    explicit Transfer(const WebRequest& request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Takes in what has arrived. True once the reply is whole; throws WebError when it never will be.
    bool Advance();

    std::int64_t Received() const { return std::ssize(body); }
    std::string TakeBody() { return std::move(body); }

private:
    static std::size_t Receive(const char* bytes, std::size_t size, std::size_t count, void* self);
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string url;
    std::int64_t byteLimit;
    std::string body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
};

} // namespace Platform

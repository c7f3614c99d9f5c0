#pragma once

#include "platform/app/SharedLibrary.h"
#include "platform/assets/WebRequest.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {

/// The transfer library, loaded when the first request goes out rather than as the program starts, since it brings
/// some thirty others with it.
class CurlLibrary {
public:
    /// Throws WebError when the library is not installed.
    CurlLibrary();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;

private:
    SharedLibrary library;
};

/// One request in flight. It moves only inside Advance, which does not block; destroying it abandons the request.
class Transfer {
public:
    Transfer(const CurlLibrary& curl, const WebRequest& request);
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

    const CurlLibrary& curl;
    std::string url;
    std::int64_t byteLimit;
    std::string body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
};

} // namespace Platform

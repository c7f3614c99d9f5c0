#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace Platform {

/// What a request is for. Only the application's own content may come from a file:// address.
enum class WebPurpose { Web, Catalogue, Download };

struct WebRequest {
    std::string url;
    /// A longer reply is an error, and is cut off as soon as it shows.
    std::int64_t byteLimit = 0;
    WebPurpose purpose = WebPurpose::Web;
    /// Told in every frame how many bytes have arrived. May be empty.
    std::function<void(std::int64_t)> onProgress;
};

/// A request that brought no whole, acceptable reply.
class WebError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform

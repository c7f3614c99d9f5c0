#include "market/catalogue/PackIds.h"

#include <charconv>

namespace Com::Pelvanto::Nyra::Market::PackIds {

namespace {

std::string Without(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

} // namespace

std::string WithoutTestMark(std::string storeId) {
    return Without(std::move(storeId), ".test");
}

std::optional<size_t> BoxNumber(const std::string& storeId) {
    const std::string figures = Without(WithoutTestMark(storeId), "com.pelvanto.nyra.box.");
    const char* end = figures.data() + figures.size();
    size_t number = 0;
    const auto read = std::from_chars(figures.data(), end, number);
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace Com::Pelvanto::Nyra::Market::PackIds

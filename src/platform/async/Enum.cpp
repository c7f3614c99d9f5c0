/*
 * Splits the enumerator list that NYRA_ENUM passes as text into names, in the order that pairs
 * them with the table's values.
 */
#include "platform/async/Enum.h"

namespace Platform {

std::vector<std::string_view> SplitEnumerators(std::string_view list) {
    constexpr std::string_view Separators = ", ";
    std::vector<std::string_view> names;
    for (size_t start = list.find_first_not_of(Separators); start != std::string_view::npos;) {
        const size_t end = list.find_first_of(Separators, start);
        // After the last name `end` is npos: substr stops at the end of the text, and the next
        // search ends the loop.
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(Separators, end);
    }
    return names;
}

} // namespace Platform

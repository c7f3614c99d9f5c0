/*
 * Cuts known text out of store ids, so that what remains can be compared or parsed.
 */
#include "market/catalogue/PackIds.h"

#include "core/util/Prelude.h"
#include "platform/text/Strings.h"

namespace Com::Pelvanto::Nyra::Market::PackIds {

std::string WithoutTestMark(std::string storeId) {
    return Strings::ReplaceAll(std::move(storeId), ".test", "");
}

std::optional<size_t> BoxNumber(const std::string& storeId) {
    // "com.pelvanto.nyra.box.12.test" shrinks to "12" before it is parsed.
    return Strings::ParseNumber<size_t>(Strings::ReplaceAll(WithoutTestMark(storeId), "com.pelvanto.nyra.box.", ""));
}

} // namespace Com::Pelvanto::Nyra::Market::PackIds

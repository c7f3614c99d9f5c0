#pragma once

#include "core/util/Prelude.h"

#include <map>
#include <string>

namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter {

/// An announcement from the server.
struct NewsletterModel {
    int version = 0;
    /// The web address of its picture.
    std::string url;
    /// Its text, by two-letter language code.
    std::map<std::string, std::string> descriptions;

    template <class Members>
    void DescribeJson(Members& members) {
        members("version", version);
        members("url", url);
        members("descriptions", descriptions);
    }
};

} // namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter

#pragma once

#include "platform/async/Ambient.h"

#include <string>

namespace Platform {

struct ShareRequest {
    std::string subject;
    std::string title;
    std::string text;
};

/// Hands a text to whatever the player wants to share it with. Reach it with IShareSheet::Get().
class IShareSheet : public Ambient<IShareSheet> {
public:
    virtual ~IShareSheet() = default;

    virtual void Share(const ShareRequest& request) = 0;
};

} // namespace Platform

#pragma once

#include "platform/scene/World.h"
#include "platform/video/VideoPlayer.h"

namespace Testing {

/// Keeps the intro from ending, which makes it a quiet and cheap scene to open popups over.
inline void HoldIntro() {
    Platform::Ref(Platform::World::Get().FindFirst<Platform::VideoPlayer>())->SetActive(false);
}

} // namespace Testing

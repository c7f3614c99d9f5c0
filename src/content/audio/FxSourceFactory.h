#pragma once

#include "content/audio/FxSource.h"

namespace Revizidur::AudioSystem {

/// Makes the playback units of one channel.
class FxSourceFactory {
public:
    explicit FxSourceFactory(Node& parent) : parent(parent) {}

    Node& Parent() const { return *parent; }

    FxSource& Create() const {
        Node& node = parent->AddChild("FxSource");
        node.Add<AudioSource>();
        return node.Add<FxSource>();
    }

private:
    Ref<Node> parent;
};

} // namespace Revizidur::AudioSystem

/*
 * Declares a list row whose parts are bound through Describe and filled by Show, which can be
 * called again to refresh them.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Image;
class Label;
struct StandInListItem;

/// One row of a stand-in's list.
class StandInItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const StandInListItem& item);

private:
    Ref<Label> title;
    Ref<Label> detail;
    Ref<Label> percent;
    Ref<Image> progress;
    Ref<Node> done;
};

} // namespace Platform

#pragma once

#include "core/util/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Com::Pelvanto::Nyra::Market {

class BaseMarketPackView;

/// One way to dress the promoted pack: a tile, and the colour and spread of the shine behind it.
class CustomPromotionLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The store id that it was made for, or "default".
    const std::string& Id() const { return id; }
    bool HidesCallToAction() const { return hideCallToAction; }
    /// Whether the pack on show can be bought.
    bool CanBuy() const;

    void Show(const std::string& storeId);
    void Hide();

private:
    std::string id;
    Ref<BaseMarketPackView> specialPackView;
    Ref<ParticleSystem> shine;
    Color particleColor{1, 1, 1, 1};
    /// The box in which the shine's particles are born.
    Vec2 particleShape{2000, 1000};
    bool hideCallToAction = false;
};

} // namespace Com::Pelvanto::Nyra::Market

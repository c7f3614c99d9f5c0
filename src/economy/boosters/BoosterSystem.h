#pragma once

#include "economy/boosters/BoosterModel.h"

#include <array>

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The three boosters: how many the player has, which are selected, and which are unlimited for a time.
class BoosterSystem final : public Owner {
public:
    explicit BoosterSystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    /// After a booster was added, and when unlimited time ends.
    const Subject<>& OnBoosterUpdated() const { return onBoosterUpdated; }

    void AddBooster(BoosterType type, int count, std::string_view reason, std::string_view additional = {});
    /// Extends the unlimited time, and clears the selection: it is not needed meanwhile.
    void AddUnlimited(BoosterType type, float duration, std::string_view reason, std::string_view additional = {});

    /// Selects a booster for the next level, if the player has one.
    void ActivateBooster(BoosterType type);
    void DeactivateBooster(BoosterType type);
    void DeactivateAllBoosters();

    /// At a level's start: takes one of each selected booster that is not unlimited. The selection stays.
    void SpendBoosters(std::string_view additional);

    /// Selected, even with none left, or unlimited.
    bool IsBoosterActive(BoosterType type) const { return GetBooster(type).isActive || IsBoosterTimeActive(type); }
    bool IsBoosterTimeActive(BoosterType type) const { return GetBooster(type).timeLeft.Value() > 0; }
    bool CanBeActivated(BoosterType type) const { return GetBoosterCount(type) > 0 || IsBoosterTimeActive(type); }
    int GetBoosterCount(BoosterType type) const { return GetBooster(type).count; }
    const BoosterModel& GetBooster(BoosterType type) const { return boosters.at(IndexOf(type)); }

private:
    static constexpr std::array StoredOrder = {BoosterType::DoubleGain, BoosterType::ObjectImage,
                                               BoosterType::DisableObjectName};

    static std::size_t IndexOf(BoosterType type) { return std::ranges::find(StoredOrder, type) - StoredOrder.begin(); }

    void Load();
    void Save() const;
    void Check();
    void CountDown();

    AnalyticsSystem::AnalyticsManager& analyticsManager;
    std::array<BoosterModel, StoredOrder.size()> boosters;
    Subject<> onBoosterUpdated;
};

} // namespace Com::Pelvanto::Nyra::Economy

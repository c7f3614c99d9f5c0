#pragma once

#include "progression/models/MiniGameModel.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

class SecretObjectFoundView;

/// An episode's mini-games in their order. The holder fills the list again in place, and its pages share it.
using MiniGameModelList = std::shared_ptr<const std::vector<LevelSystem::MiniGameModel>>;

/// The popup that holds an episode's list of clues.
class ISecretObjectFoundHolder {
public:
    virtual SecretObjectFoundView& GetSecretObjectFoundView() const = 0;
    /// Reads the mini-games again, and picks what Play starts.
    virtual void Refresh() = 0;
    /// Reads the mini-games again, and redraws both pages.
    virtual void RefreshMiniGames() = 0;

protected:
    virtual ~ISecretObjectFoundHolder() = default;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens

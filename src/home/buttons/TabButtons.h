#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "home/tabs/DashboardViewType.h"
#include "ui/popups/PopupArgs.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

class DashboardTabGroup;

/// Selects one tab, and shows whether that tab is selected.
class TabButton : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;

protected:
    explicit TabButton(int tab, Revizidur::PopupSystem::PopupArgs args = {}) : tab(tab), args(std::move(args)) {}

private:
    void OnCreate() override;
    void OnTabChanged(int index) const;

    int tab;
    Revizidur::PopupSystem::PopupArgs args;
    Ref<DashboardTabGroup> tabGroup;
    Ref<Node> selectedObject;
    Ref<Node> unselectedObject;
};

/// Leads to the map.
class MapButtonView final : public TabButton {
public:
    MapButtonView() : TabButton(MapTab) {}
};

/// Leads into the mansion.
class MansionButton final : public TabButton {
public:
    MansionButton() : TabButton(MetaGameTab) {}
};

/// Leads to the story, and on into the current episode.
class ContinueButton final : public TabButton {
public:
    ContinueButton() : TabButton(StoryTab, {{"autoEpisode", true}}) {}
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI

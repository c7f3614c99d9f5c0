/*
 * Feeds a recycling list from a window of leaderboard entries that grows at both ends. Refresh
 * empties the window and starts the first load, which opens around the player or, without a range,
 * at the top. Scrolling near an end then calls LoadLeaderboard, AddPage joins the page to the
 * window, and FinishLoading redraws. The flag isLoading admits one load at a time, and the
 * lifetime loads owns whatever is running.
 */
#include "online/leaderboards/views/BaseLeaderboardPanel.h"

#include "core/util/PelvantoLogger.h"
#include "online/account/IPlxAuthController.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/views/BaseLeaderboardView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/lists/RecycleView.h"
#include "ui/lists/RecycleViewContent.h"
#include "ui/lists/RecycleViewLayout.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

namespace {

// Serves as the page size, as the limit for the range around the player, and as the test for
// whether that range reached the bottom.
constexpr int LoadCount = 10;
/// A list of no more rows than this neither loads more nor scrolls to the player.
constexpr int RowsInView = 6;
/// How near to an end the next page is asked for.
constexpr float LoadDistance = 200;
/// What the list is scrolled by for each row that is put in above it.
constexpr float RowCorrection = 150;

/// None when the read fails or yields nothing.
template <class Reply>
Task<std::vector<ScoreEntry>> EntriesOf(Task<std::optional<Reply>> read) {
    try {
        // An uninitialised controller yields nullopt, which becomes an empty list here without a
        // warning.
        co_return (co_await read).value_or(Reply()).results;
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
    }
    co_return {};
}

} // namespace

NYRA_COMPONENT(BaseLeaderboardPanel)

void BaseLeaderboardPanel::Describe(Fields& fields) {
    fields.Required("recycleView", recycleView);
    fields.Required("recycleViewContent", recycleViewContent);
    fields.Required("recycleViewLayout", recycleViewLayout);
    fields.Required("views", views);
    fields.Required("viewPoolParent", viewPoolParent);
    fields.Required("emptyView", emptyView);
}

void BaseLeaderboardPanel::Inject(Container& services) {
    services.Fill(plxLeaderboardController, plxAuthController);
}

void BaseLeaderboardPanel::OnCreate() {
    // The pool is filled before the list gets its data source, because CreateView throws when the
    // pool is empty.
    for (const auto& view : views) {
        ReleaseView(view->GetNode());
    }
    recycleView->SetDataSource(this);
    recycleViewContent->OnPositionUpdate().Subscribe(*this, [this](float position) { OnPositionUpdate(position); });
}

void BaseLeaderboardPanel::Initialize(std::string leaderboardId) {
    this->leaderboardId = std::move(leaderboardId);
    Refresh();
}

void BaseLeaderboardPanel::Refresh() {
    // Comes first, so that a load still running for the old list cannot add its entries to the new
    // one.
    loads.Reset();
    leaderboardEntries.clear();
    offset = 0;
    isAllTopLoaded = false;
    isAllBottomLoaded = false;
    recycleViewContent->SetPositionWithoutNotify(0);
    RefreshList();
    GetPlayerRange().OwnedBy(loads);
}

int BaseLeaderboardPanel::NumberOfItems() const {
    // Each end that may have more adds one loading row. After Refresh the count is 1, the bottom
    // loading row alone. Before Initialize it is 0, as both ends start out as loaded.
    return (HasTopLoader() ? 1 : 0) + EntryCount() + (isAllBottomLoaded ? 0 : 1);
}

Node& BaseLeaderboardPanel::CreateView() {
    Node& view = leaderboardViews.at(0)->GetNode();
    leaderboardViews.pop_front();
    return view;
}

void BaseLeaderboardPanel::ReleaseView(Node& view) {
    auto& row = view.Require<BaseLeaderboardView>();
    row.StopLoading();
    view.SetParent(*viewPoolParent);
    leaderboardViews.emplace_back(&row);
}

void BaseLeaderboardPanel::SetView(Node& view, int index) {
    auto& row = view.Require<BaseLeaderboardView>();
    // With offset 10 and 10 entries, index 0 gives -1 and is the top loading row, index 1 is the
    // first entry, and index 11 gives 10, the bottom loading row.
    const int entry = index - (HasTopLoader() ? 1 : 0);
    if (entry < 0 || entry >= EntryCount()) {
        row.SetLoading();
    } else {
        row.Initialize(leaderboardEntries[entry], plxAuthController->PlayerId().value_or(""));
    }
}

Task<> BaseLeaderboardPanel::GetPlayerRange() {
    isLoading = true;
    auto range = co_await EntriesOf(plxLeaderboardController->GetPlayerRange(leaderboardId, LoadCount));
    if (range.empty()) {
        // A player without an entry, a failed read and an uninitialised controller all end up
        // here. If the page from the top is empty too, both ends count as loaded, no rows remain
        // and emptyView is shown.
        OpenAtTop().OwnedBy(loads);
    } else {
        OpenAroundPlayer(std::move(range));
    }
}

// Later pages and the page from the top are read through this method, so an override changes the
// source of them all. The range around the player does not pass through it.
Task<std::optional<ScorePage>> BaseLeaderboardPanel::GetScores(std::string leaderboardId, int limit, int offset) {
    return plxLeaderboardController->GetScores(std::move(leaderboardId), limit, offset);
}

Task<> BaseLeaderboardPanel::OpenAtTop() {
    return LoadLeaderboard(0, LoadCount, LoadType::All);
}

void BaseLeaderboardPanel::OpenAroundPlayer(std::vector<ScoreEntry> range) {
    const auto own = std::ranges::find(range, plxAuthController->PlayerId(), &ScoreEntry::playerId);
    const int place = own == range.end() ? 0 : static_cast<int>(own - range.begin());
    // Ranks count from 0, so the first entry's rank is also its page offset.
    offset = range.front().rank;
    // With the player at rank 14, a last rank of 20 leaves 6 below, fewer than 10, so the list
    // ends there. A last rank of 24 leaves 10, and more may follow. This must be read before the
    // range is moved away.
    isAllBottomLoaded = range.back().rank - range[place].rank < LoadCount;
    leaderboardEntries = std::move(range);

    const auto above = static_cast<float>(place - 1);
    // For place 8 this is seven row heights, six gaps and the top padding.
    const float position =
        ItemHeight() * above + recycleViewLayout->Spacing() * (above - 1) + recycleViewLayout->GetPadding().top;
    recycleViewContent->SetPositionWithoutNotify(place < RowsInView ? 0 : std::max(position, 0.0F));
    FinishLoading();
}

Task<> BaseLeaderboardPanel::LoadLeaderboard(int pageOffset, int count, LoadType loadType) {
    isLoading = true;
    const auto page = co_await EntriesOf(GetScores(leaderboardId, count, pageOffset));
    // A short page means that nothing lies beyond it. A failed read gives an empty page, so it
    // ends that direction as well.
    if (std::ssize(page) < count) {
        isAllTopLoaded |= loadType != LoadType::Bottom;
        isAllBottomLoaded |= loadType != LoadType::Top;
    }
    if (!page.empty()) {
        AddPage(pageOffset, page);
    }
    FinishLoading();
}

void BaseLeaderboardPanel::AddPage(int pageOffset, const std::vector<ScoreEntry>& page) {
    // Pages from the bottom start after the last entry, and the very first page starts at 0 with
    // offset 0, so both are appended. Only a page from above starts before offset.
    if (pageOffset >= offset) {
        leaderboardEntries.insert(leaderboardEntries.end(), page.begin(), page.end());
        return;
    }
    offset = pageOffset;
    leaderboardEntries.insert(leaderboardEntries.begin(), page.begin(), page.end());
    // The first page takes the place of the loading row.
    const auto newRows = static_cast<float>(page.size() - (pageOffset == 0 ? 1 : 0));
    // A page of 10 from offset 4 moves the position by 1500. A page of 4 from offset 0 moves it by
    // 450, as only three rows are added.
    recycleViewContent->SetPositionWithoutNotify(recycleViewContent->Position() + RowCorrection * newRows);
}

void BaseLeaderboardPanel::OnPositionUpdate(float position) {
    if (isLoading || NumberOfItems() <= RowsInView) {
        return;
    }
    const float end = recycleViewContent->Size() - recycleViewContent->ViewportHeight();
    if (position < LoadDistance && HasTopLoader()) {
        // Stops the page at rank 0 and short of the entries already held: offset 14 asks for 10
        // from 4, then offset 4 asks for 4 from 0.
        const int count = std::min(offset, LoadCount);
        LoadLeaderboard(offset - count, count, LoadType::Top).OwnedBy(loads);
    } else if (position > end - LoadDistance && !isAllBottomLoaded) {
        LoadLeaderboard(offset + EntryCount(), LoadCount, LoadType::Bottom).OwnedBy(loads);
    }
}

void BaseLeaderboardPanel::FinishLoading() {
    // Redraws while isLoading is still set, so a position update raised by the redraw cannot start
    // another load.
    RefreshList();
    isLoading = false;
}

void BaseLeaderboardPanel::RefreshList() {
    emptyView->SetActive(NumberOfItems() == 0);
    recycleView->Refresh();
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

#include "driver/bot/Bot.h"

namespace Driver {
namespace {

/// The card leads on by itself.
void WatchTheCard(Bot&) {}

} // namespace

NYRA_TACTIC(MiniGameOverPopup, WatchTheCard)

} // namespace Driver

/*
 * Leads a dialog on by tapping Next, once per move.
 */
#include "driver/bot/Bot.h"

namespace Driver {

NYRA_TACTIC(DialogPopup, [](Bot& bot) { bot.TapAny({"Next"}); })

} // namespace Driver

#pragma once

#include "core/util/OrderedMap.h"
#include "economy/currency/CurrencyType.h"
#include "engagement/notifications/NotificationResult.h"

/// What a push notification asks of the game. Safe on any payload.
namespace Com::Pelvanto::Nyra::PushPayload {

using Revizidur::NotificationSystem::NotificationResult;

/// Whether the store page is to open.
bool AsksForRating(const NotificationResult& result);

/// The gift that it carries, written as in "Gold,100;Energy,20"; empty when there is none. An entry that is not a
/// currency and an amount above zero is skipped, and so is a currency's second entry.
Util::OrderedMap<Economy::CurrencyType, int> Gift(const NotificationResult& result);

} // namespace Com::Pelvanto::Nyra::PushPayload

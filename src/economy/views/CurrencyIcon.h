#pragma once

#include "content/assets/IAssetLoader.h"
#include "core/util/AtlasConstants.h"
#include "economy/currency/CurrencyType.h"

namespace Com::Pelvanto::Nyra::Economy {

/// The small picture that stands for a currency wherever it is given or taken.
inline Task<std::shared_ptr<Sprite>> LoadCurrencyIcon(Revizidur::AssetSystem::IAssetLoader& loader,
                                                      CurrencyType currency, CancellationToken token = {}) {
    using namespace Util::Constants::AtlasConstants;
    return loader.LoadSprite(Common, GetCurrencyName(EnumName(currency)), std::move(token));
}

} // namespace Com::Pelvanto::Nyra::Economy

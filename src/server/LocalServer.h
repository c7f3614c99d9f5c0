#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class LocalServices;
}

/// What the game's makers would set up on the outside services: the store's products, the achievements, the
/// leaderboards and the cloud functions. Nothing else in the game may include this folder.
namespace Com::Pelvanto::Nyra::LocalServer {

/// Needs the ContentStore and the WebClient. Every file asset labelled "CloudFunction" becomes the reply of the
/// function that its key names; functions that work out their reply are deployed here by hand.
void Install(LocalServices& services);

} // namespace Com::Pelvanto::Nyra::LocalServer

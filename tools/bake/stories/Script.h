#pragma once

#include "bake/pipeline/Asset.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// What the story and mansion files have in common. Faults are thrown as a SourceError.
namespace Bake::Script {

/// The member `name` of an authored map, which must be there.
const Json& Require(const Json& map, const std::string& name);

/// Refuses a member that is not `known`, so that a misspelt one does not silently drop a dialog.
void AllowOnly(const Json& map, std::initializer_list<std::string_view> known);

/// Turns a list of lines, each with `who` and a text for every language, into the game's DialogInfo.
/// The two sides speak in turn; Miss Nyra stands on the left, and without her the first speaker does.
Json ReadDialog(const Json& lines);

/// The name on the plate: "Arthur" for the portrait "Arthur.sad".
std::string SpeakerOf(const std::string& portrait);

} // namespace Bake::Script

/*
 * Turns one stories file into two outputs: a data asset with the list of stories, and a texts
 * piece with each story's title and its episodes' texts. Each script is read together with the
 * picture it names, and an EpisodeReader makes the definition and the texts from both. One texts
 * object is passed by reference through all the stories. Nothing is emitted until the last story
 * has been read, so a throw leaves neither output behind.
 */
#include "bake/pipeline/Importer.h"
#include "bake/pipeline/YamlReader.h"
#include "bake/stories/EpisodeReader.h"
#include "bake/stories/Script.h"

#include <fmt/format.h>

namespace Bake {
namespace {

using namespace Script;

/// Reads "X.stories.yaml", a list of stories with their episodes' scripts, into a StoriesData and its texts.
class StoriesImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".stories.yaml"; }

    void Run(Import& import) const override {
        const Json file = import.AsJson();
        Json stories = Json::array();
        Json texts = Json::object();
        for (const Json& story : Require(file, "stories")) {
            stories.push_back(ReadStory(import, story, texts));
        }
        import.Emit(AssetType::Data, {{"type", "StoriesData"}, {"value", {{"stories", stories}}}});
        import.Emit(PieceType::Texts, texts);
    }

private:
    static Json ReadStory(Import& import, const Json& story, Json& texts) {
        AllowOnly(story, {"id", "after", "title", "episodes"});
        const int id = Require(story, "id");
        texts[fmt::format("Story_{}", id)] = Require(story, "title");

        Json episodes = Json::array();
        for (const Json& script : Require(story, "episodes")) {
            const std::string path = Require(script, "picture");
            const Pictures::Picture picture = Pictures::ParsePicture(import.Read(path), path);
            // An episode's number is its place in the list, counted from 0, as `episodes` holds
            // just those already read: the third script must name a picture of episode 2.
            if (picture.story != id || picture.episode != std::ssize(episodes)) {
                throw SourceError(SourceOf(script), fmt::format("this is episode {} of story {}, but its picture is {}",
                                                                episodes.size(), id, picture.Key()));
            }
            const EpisodeReader reader(script, picture);
            episodes.push_back(reader.Definition());
            texts.update(reader.Texts());
        }
        // A story without `after` gets -1 as its condition.
        return {{"storyId", id}, {"conditionStoryId", story.value("after", -1)}, {"episodes", episodes}};
    }
};

NYRA_BAKE_STEP(StoriesImporter);

} // namespace
} // namespace Bake

#pragma once

#include "content/downloads/MetaAssetDownloader.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// The panel that stands in for a room while the mansion's content is missing. It follows the download, hidden or not.
class MetaDownloadUIController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize();
    /// The drawer's button is hidden while the panel shows.
    void Show(bool show) const;

private:
    void OnStatus(Util::DownloadHelper::AssetDownloaderStatus status) const;
    void ShowProgress(std::int64_t done, std::int64_t total) const;
    void ShowDescription(std::string_view tag, std::vector<std::string> values = {}) const;

    Ref<Node> drawerButton;
    Ref<Revizidur::LanguageSystem::LanguageBase> title;
    Ref<Revizidur::LanguageSystem::LanguageBase> description;
    Ref<Node> yesButton;
    Ref<Node> progressObject;
    Ref<Image> progressBar;
    Ref<Label> progressText;
    Service<Util::DownloadHelper::MetaAssetDownloader> metaAssetDownloader;
};

} // namespace Com::Pelvanto::Nyra::MetaGame

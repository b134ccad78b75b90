// A video view whose clip is a packaged asset: it loads the clip a reference names and hands it to the player,
// with a busy sign while it loads. Only the latest reference asked for is ever shown.
#pragma once
#include "content/assets/AssetReference.h"
#include "content/assets/PersistentAssetContainersProvider.h"

#include "engine/scene/Component.h"

#include <optional>

namespace mibble::engine {
class Node;
class VideoPlayer;
} // namespace mibble::engine

namespace mibble::content::video {

// A video file of the pack, as the catalogue gives it.
struct VideoClip {
    std::string path;
};

class AddressableVideoPlayer : public engine::Component {
public:
    using Provider = assets::PersistentAssetContainersProvider<assets::AssetReference, VideoClip>;

    AddressableVideoPlayer(engine::VideoPlayer& player, assets::IAssetsService& assets, engine::Node* loader = nullptr,
                           std::optional<assets::AssetReference> initialAssetRef = std::nullopt);

    engine::VideoPlayer& Player() const { return _player; }
    // Does nothing for the reference already asked for. Ends when no load is left running, or with the component.
    engine::Task<> Load(assets::AssetReference videoRef);

protected:
    void Awake() override;
    void OnDestroy() override { _videoContainersProvider.ReleaseContainers(); }

private:
    static engine::Task<> LoadInto(engine::Weak<AddressableVideoPlayer> self, assets::AssetReference videoRef);
    static engine::Task<> UntilLoaded(engine::Weak<AddressableVideoPlayer> self);

    engine::VideoPlayer& _player;
    engine::Weak<engine::Node> _loader;
    std::optional<assets::AssetReference> _initialAssetRef;
    Provider _videoContainersProvider;
    std::optional<assets::AssetReference> _currentRef;
    int _loading = 0;
};

} // namespace mibble::content::video

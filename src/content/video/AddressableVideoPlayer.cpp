#include "content/video/AddressableVideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/video/VideoPlayer.h"

namespace mibble::content::video {

AddressableVideoPlayer::AddressableVideoPlayer(engine::VideoPlayer& player, assets::IAssetsService& assets, engine::Node* loader,
                                               std::optional<assets::AssetReference> initialAssetRef)
    : _player(player), _loader(loader), _initialAssetRef(std::move(initialAssetRef)), _videoContainersProvider(assets)
{
}

void AddressableVideoPlayer::Awake()
{
    if (_initialAssetRef)
        Tasks().Start(Load(*_initialAssetRef));
}

engine::Task<> AddressableVideoPlayer::Load(assets::AssetReference videoRef)
{
    if (_currentRef != videoRef) {
        _currentRef = videoRef;
        // The load is the component's own, so it ends with it, and the provider it waits on with it.
        Tasks().Start(LoadInto(engine::Weak<AddressableVideoPlayer>(this), std::move(videoRef)));
    }
    return UntilLoaded(engine::Weak<AddressableVideoPlayer>(this));
}

engine::Task<> AddressableVideoPlayer::UntilLoaded(engine::Weak<AddressableVideoPlayer> self)
{
    co_await engine::WaitUntil([self] { return !self || self->_loading == 0; });
}

engine::Task<> AddressableVideoPlayer::LoadInto(engine::Weak<AddressableVideoPlayer> self, assets::AssetReference videoRef)
{
    ++self->_loading;
    if (self->_loader)
        self->_loader->SetActive(true);
    try {
        auto container = co_await self->_videoContainersProvider.GetContainer(videoRef);
        // A later Load may have asked for another clip while this one loaded: only the latest is shown.
        if (self->_currentRef == videoRef && container)
            co_await self->_player.Prepare(container->Asset()->path);
    } catch (const std::exception& error) {
        engine::Log::Warning("The video {} could not be shown: {}", videoRef.Text(), error.what());
    }
    if (--self->_loading == 0 && self->_loader)
        self->_loader->SetActive(false);
}

} // namespace mibble::content::video

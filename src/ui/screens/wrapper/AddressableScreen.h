// A light screen that a navigator makes at once, while the real screen it wraps comes from the catalogue when asked
// for. The navigator only sees the wrapper; the real screen lives under it and goes with it.
#pragma once
#include "ui/screens/wrapper/ScreenCatalogue.h"

#include "navigation/queue/QueueScreen.h"
#include "navigation/stack/StackScreen.h"

#include "engine/scene/Node.h"

namespace mibble::ui {

template <typename TBase, typename T> class AddressableScreen : public TBase {
public:
    // `diContainer` is the container that made the wrapper; the real screen is injected from it unless told otherwise.
    AddressableScreen(ScreenCatalogue& assetsService, engine::Container& diContainer, std::string assetReferenceTemplate)
        : _assetsService(assetsService), _diContainer(diContainer), _assetReferenceTemplate(std::move(assetReferenceTemplate))
    {
    }

    // Loads the entry (a new hold on every call) and builds the real screen under the wrapper.
    engine::Task<T*> LoadAndShow(engine::Container* diContainer = nullptr)
    {
        return Show(engine::Weak<AddressableScreen>(this), diContainer);
    }
    T* ScreenInstance() const { return _screenInstance.Get(); }

protected:
    void OnDestroy() override
    {
        if (_assetContainer && _screenInstance)
            _assetContainer->ReleaseInstance(*_screenInstance);
        // Dropping the hold gives it back; the catalogue may already be gone when a scene closes.
        _assetContainer.reset();
    }

private:
    static engine::Task<T*> Show(engine::Weak<AddressableScreen> self, engine::Container* diContainer)
    {
        std::shared_ptr<const ScreenAsset> loaded = co_await self->_assetsService.GetContainer(self->_assetReferenceTemplate);
        // A wrapper that left while its screen loaded lets the entry go at once.
        if (!self || self->GetNode().Destroying())
            throw std::runtime_error("the wrapper of '" + loaded->Reference() + "' left before its screen loaded");
        self->_assetContainer = std::move(loaded);
        T& screen = self->_assetContainer->template CreateInstanceForComponent<T>(diContainer ? *diContainer : self->_diContainer,
                                                                                  self->GetNode());
        self->_screenInstance = engine::Weak<T>(&screen);
        co_return &screen;
    }

    ScreenCatalogue& _assetsService;
    engine::Container& _diContainer;
    std::string _assetReferenceTemplate;
    std::shared_ptr<const ScreenAsset> _assetContainer;
    engine::Weak<T> _screenInstance;
};

template <typename T> using AddressableStackScreen = AddressableScreen<navigation::StackScreen, T>;
template <typename T> using AddressableQueueScreen = AddressableScreen<navigation::QueueScreen, T>;

} // namespace mibble::ui

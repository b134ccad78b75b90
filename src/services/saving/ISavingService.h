// Typed save packages addressed by a text key. The same key always gives the same live package.
#pragma once
#include "engine/tasks/Task.h"
#include "services/saving/SaveContainer.h"
#include "utils/events/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace mibble::services::saving {

class ISavingService {
public:
    virtual ~ISavingService() = default;

    // A package whose stored text does not read as a package of T is replaced, with a warning, by a new one
    // holding `initialValue`; its old text stays stored until the next save writes the new package.
    template <typename T> ISaveContainer<T>& GetPackage(const std::string& key, T initialValue)
    {
        return Typed<T>(Package(key, Request<T>(std::move(initialValue)), Access::Get));
    }
    // Sets the package's item, making the package if the key holds none of T.
    template <typename T> ISaveContainer<T>& ResetPackage(const std::string& key, T value)
    {
        auto& package = Typed<T>(Package(key, Request<T>(value), Access::Reset));
        package.Item = std::move(value);
        return package;
    }

    // Loads the stored packages once; later calls do nothing. Complete when it returns.
    virtual engine::Task<> Bootstrap() = 0;
    // Writes every package and flushes the preference store.
    virtual void Save() = 0;
    // Raised at the start of every save, so that holders can bring their packages up to date.
    virtual utils::Event<>& OnBeforeSave() = 0;

protected:
    enum class Access { Get, Reset };
    struct PackageRequest {
        std::function<std::unique_ptr<SavePackage>()> make;
        // Throws engine::json::JsonError when the stored JSON is not a package of the requested type.
        std::function<std::unique_ptr<SavePackage>(const engine::json::Value&)> read;
        std::function<bool(SavePackage&)> fits;
    };
    virtual SavePackage& Package(const std::string& key, const PackageRequest& request, Access access) = 0;

private:
    template <typename T> static PackageRequest Request(T initialValue)
    {
        return {
            [initialValue = std::move(initialValue)] { return std::make_unique<SaveContainer<T>>(initialValue); },
            [](const engine::json::Value& json) -> std::unique_ptr<SavePackage> { return SaveContainer<T>::Read(json); },
            [](SavePackage& package) { return dynamic_cast<SaveContainer<T>*>(&package) != nullptr; },
        };
    }
    template <typename T> static ISaveContainer<T>& Typed(SavePackage& package)
    {
        return dynamic_cast<SaveContainer<T>&>(package);
    }
};

} // namespace mibble::services::saving

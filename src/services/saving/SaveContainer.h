// The one kind of save package, and the type-erased face through which the service writes it.
#pragma once
#include "services/saving/ISaveContainer.h"
#include "services/saving/TypedJson.h"

#include <memory>

namespace mibble::services::saving {

class SavePackage {
public:
    virtual ~SavePackage() = default;
    // {"$type": the package's tag, "Item": the value}.
    virtual engine::json::Value Write() const = 0;
};

template <typename T> class SaveContainer final : public ISaveContainer<T>, public SavePackage {
public:
    explicit SaveContainer(T item) { this->Item = std::move(item); }

    static std::string Tag() { return "SaveContainer<" + TypeTag<T>() + ">"; }

    engine::json::Value Write() const override
    {
        auto json = detail::Tagged(Tag());
        json["Item"] = WriteTyped(this->Item);
        return json;
    }

    // Throws engine::json::JsonError when the text holds a package of another type.
    static std::unique_ptr<SaveContainer> Read(const engine::json::Value& json)
    {
        detail::ExpectTag(json, Tag());
        auto item = json.find("Item");
        if (item == json.end())
            engine::json::detail::ThrowMismatch("an Item", "nothing");
        try {
            return std::make_unique<SaveContainer>(ReadTyped<T>(*item));
        } catch (const engine::json::JsonError& error) {
            throw error.Within("Item");
        }
    }
};

} // namespace mibble::services::saving

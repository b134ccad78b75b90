// A persistent map of numbers the store cannot hold exactly, kept as text. The text is the same in every locale,
// so a map written on one device reads back on any other.
#pragma once
#include "utils/persistent/PersistentDictionary.h"

#include <charconv>

namespace mibble::utils {

template <typename T> class PersistentSpecialTypeDictionary : public PersistentDictionary<T> {
public:
    using PersistentDictionary<T>::PersistentDictionary;

protected:
    // An empty text reads as the default, like an absent entry.
    T GetPrefValue(const std::string& prefKey, const T& defaultValue) const override
    {
        auto text = this->Store().GetString(prefKey);
        return text.empty() ? defaultValue : ConvertFromString(text);
    }
    void SetPrefValue(const std::string& prefKey, const T& value) override
    {
        this->Store().SetString(prefKey, ConvertToString(value));
    }

    // The shortest text that reads back as the same value.
    virtual std::string ConvertToString(const T& value) const
    {
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    }
    // Text that is not wholly a number reads as 0.
    virtual T ConvertFromString(const std::string& text) const
    {
        T value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() ? value : T{};
    }
};

} // namespace mibble::utils

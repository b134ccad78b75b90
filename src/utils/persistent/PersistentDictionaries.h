// The concrete persistent maps: bool, int and text stored natively, 64-bit integers and reals stored as text.
#pragma once
#include "utils/persistent/PersistentSpecialTypeDictionary.h"

#include <cstdint>

namespace mibble::utils {

// true is stored as the int 1 and false as 0; any non-zero int reads as true.
class PersistentBoolDictionary final : public PersistentDictionary<bool> {
public:
    using PersistentDictionary::PersistentDictionary;

protected:
    bool GetPrefValue(const std::string& prefKey, const bool& defaultValue) const override;
    void SetPrefValue(const std::string& prefKey, const bool& value) override;
};

class PersistentIntDictionary final : public PersistentDictionary<int> {
public:
    using PersistentDictionary::PersistentDictionary;

protected:
    int GetPrefValue(const std::string& prefKey, const int& defaultValue) const override;
    void SetPrefValue(const std::string& prefKey, const int& value) override;
};

// An empty stored text reads as the default, like an absent entry.
class PersistentStringDictionary final : public PersistentDictionary<std::string> {
public:
    using PersistentDictionary::PersistentDictionary;

protected:
    std::string GetPrefValue(const std::string& prefKey, const std::string& defaultValue) const override;
    void SetPrefValue(const std::string& prefKey, const std::string& value) override;
};

class PersistentLongDictionary final : public PersistentSpecialTypeDictionary<std::int64_t> {
public:
    using PersistentSpecialTypeDictionary::PersistentSpecialTypeDictionary;
};

class PersistentDoubleDictionary final : public PersistentSpecialTypeDictionary<double> {
public:
    using PersistentSpecialTypeDictionary::PersistentSpecialTypeDictionary;
};

class PersistentFloatDictionary final : public PersistentSpecialTypeDictionary<float> {
public:
    using PersistentSpecialTypeDictionary::PersistentSpecialTypeDictionary;
};

} // namespace mibble::utils

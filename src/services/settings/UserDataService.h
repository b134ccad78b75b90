// The user's name, in a save package of its own; "Child" until one is given.
#pragma once
#include "services/saving/ISavingService.h"

namespace mibble::services::settings {

class IUserDataService {
public:
    virtual ~IUserDataService() = default;
    virtual void SetUserName(std::string userName) = 0;
    virtual std::string GetUserName() = 0;
};

class UserDataService final : public IUserDataService {
public:
    static constexpr const char* USER_KEY = "User_key";
    static constexpr const char* DEFAULT_USER_NAME = "Child";

    explicit UserDataService(saving::ISavingService& savingService) : _savingService(savingService) {}
    // Changes the item inside the package; nothing here asks the saving service to write it out.
    void SetUserName(std::string userName) override { Package().Item = std::move(userName); }
    // Returns a copy, so a caller cannot alter the saved name through it.
    std::string GetUserName() override { return Package().Item; }

private:
    saving::ISaveContainer<std::string>& Package()
    {
        // The package is asked for again on each access, with the default name passed along, so no
        // pointer from an earlier call is relied on.
        _userContainer = &_savingService.GetPackage<std::string>(USER_KEY, DEFAULT_USER_NAME);
        return *_userContainer;
    }

    // Held by reference, so the saving service must outlive this object.
    saving::ISavingService& _savingService;
    saving::ISaveContainer<std::string>* _userContainer = nullptr;
};

} // namespace mibble::services::settings

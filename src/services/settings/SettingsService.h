// The user's three switches (vibration, music, sound effects), kept across runs and applied to the vibration
// service and the mixer. A switch never set reads as on. Ready for a settings screen; nothing binds it yet.
#pragma once
#include "utils/persistent/PersistentDictionaries.h"

namespace mibble::services::audio {
class IAudioService;
}

namespace mibble::services::settings {

class IVibrationService;

class ISettingsService {
public:
    virtual ~ISettingsService() = default;
    // Applies the stored switches again, storing each one.
    virtual void Bootstrap() = 0;
    virtual bool GetVibrationStatus() const = 0;
    virtual void SetVibrationStatus(bool isEnabled) = 0;
    virtual bool GetMusicStatus() const = 0;
    virtual void SetMusicStatus(bool isEnabled) = 0;
    virtual bool GetSFXStatus() const = 0;
    virtual void SetSFXStatus(bool isEnabled) = 0;
    bool IsTruGetMicroPermission = false;
};

class SettingsService final : public ISettingsService {
public:
    static constexpr const char* kSettingsFlags = "SETTINGS/FLAGS";
    static constexpr const char* kVibrationFlag = "VIBRATION";
    static constexpr const char* kMusicFlag = "MUSIC";
    static constexpr const char* kSFXFlag = "SFX";

    SettingsService(IVibrationService& vibrationService, audio::IAudioService& audioService, engine::PreferenceStore& store)
        : _vibrationService(vibrationService), _audioService(audioService), _flags(store, kSettingsFlags)
    {
    }

    void Bootstrap() override;
    bool GetVibrationStatus() const override { return _flags.Get(kVibrationFlag, true); }
    void SetVibrationStatus(bool isEnabled) override;
    bool GetMusicStatus() const override { return _flags.Get(kMusicFlag, true); }
    void SetMusicStatus(bool isEnabled) override;
    bool GetSFXStatus() const override { return _flags.Get(kSFXFlag, true); }
    void SetSFXStatus(bool isEnabled) override;

private:
    IVibrationService& _vibrationService;
    audio::IAudioService& _audioService;
    utils::PersistentBoolDictionary _flags;
};

} // namespace mibble::services::settings

/*
 * Applies each switch to its service and then stores it, so both change in one call.
 */
#include "services/settings/SettingsService.h"

#include "services/audio/IAudioService.h"
#include "services/settings/VibrationService.h"

namespace mibble::services::settings {

void SettingsService::Bootstrap()
{
    // Each getter reads true for an unset flag, so the first Bootstrap turns everything on and
    // writes that to the store.
    SetVibrationStatus(GetVibrationStatus());
    SetMusicStatus(GetMusicStatus());
    SetSFXStatus(GetSFXStatus());
}

void SettingsService::SetVibrationStatus(bool isEnabled)
{
    _vibrationService.SetVibrationAvailability(isEnabled);
    _flags.Set(kVibrationFlag, isEnabled);
}

void SettingsService::SetMusicStatus(bool isEnabled)
{
    // The switch maps to the ends of the level: 1 for on, 0 for off.
    _audioService.SetMusicLevel(isEnabled ? 1 : 0);
    _flags.Set(kMusicFlag, isEnabled);
}

void SettingsService::SetSFXStatus(bool isEnabled)
{
    _audioService.SetSFXLevel(isEnabled ? 1 : 0);
    _flags.Set(kSFXFlag, isEnabled);
}

} // namespace mibble::services::settings

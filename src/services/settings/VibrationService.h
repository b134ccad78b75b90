// Haptic patterns, played only while vibration is allowed; it is not until something allows it.
#pragma once
#include "engine/di/Container.h"

#include <functional>

namespace mibble::services::settings {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Vibrate(HapticType hapticType) = 0;
    virtual void SetVibrationAvailability(bool isAvailable) = 0;
};

class VibrationService final : public IVibrationService, public engine::Initializable {
public:
    // Plays a pattern once on the device; empty where the device has no haptics.
    using Haptics = std::function<void(HapticType)>;
    explicit VibrationService(Haptics haptics = {}) : _haptics(std::move(haptics)) {}

    void Initialize() override {}
    bool IsAvailable() const override { return _isAvailable; }
    void Vibrate(HapticType hapticType) override
    {
        if (_isAvailable && _haptics)
            _haptics(hapticType);
    }
    void SetVibrationAvailability(bool isAvailable) override { _isAvailable = isAvailable; }

private:
    Haptics _haptics;
    bool _isAvailable = false;
};

} // namespace mibble::services::settings

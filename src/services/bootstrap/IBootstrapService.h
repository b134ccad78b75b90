// The start-up sequence as the rest of the app sees it: whether it has finished, and its signals.
#pragma once

namespace mibble::services::bootstrap {

// Share of the start-up that has been done, 0..1.
struct AppLoadingProgressSignal {
    float progress = 0;
};
// The start-up sequence has finished.
struct GameBootstrappedSignal {};
// An age the parent entered at the age gate, in years.
struct UserAgeApplySignal {
    int age = 0;
};

class IBootstrapService {
public:
    virtual ~IBootstrapService() = default;
    virtual bool AppBootstrapped() const = 0;
    // Starts the sequence and returns at once.
    virtual void Bootstrap() = 0;
};

} // namespace mibble::services::bootstrap

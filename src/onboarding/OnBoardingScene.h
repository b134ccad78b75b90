// The scene "OnBoarding": the first run's questionnaire, quiz, microphone and reminder screens on their own stack.
#pragma once

namespace mibble::engine {
class Container;
class Scene;
} // namespace mibble::engine

namespace mibble::onboarding {

// Builds the screens into the scene's canvas and starts the sequence, or resumes it where the last run stopped.
void InstallOnBoardingScene(engine::Container& scene, engine::Scene& world);

} // namespace mibble::onboarding

// The frame every modal is built in: a veil over the whole screen and a cream popup that holds the content.
#pragma once
#include "ui/screens/modals/DefaultModal.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class Node;
}

namespace mibble::ui {

struct ScreenKit;

struct ModalFrame {
    engine::Node& root;
    // Where the modal's own widgets go; it fills the popup.
    engine::Node& content;
    DefaultModal::Parts parts;
};

ModalFrame AddModalFrame(engine::Node& parent, const std::string& name, const ScreenKit& kit, engine::TweenRunner& tweens,
                         glm::vec2 popupSize, LowerModal lowerModal = LowerModal::No);

} // namespace mibble::ui

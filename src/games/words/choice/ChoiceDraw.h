// Which words the choice stage shows, and in which colours: the current word always, then others of the topic
// drawn at random, as many as there are cards and words, shuffled; no two share a colour while colours last.
#pragma once
#include "engine/ports/Clock.h"
#include "engine/render/Color.h"

#include <string>
#include <vector>

namespace mibble::games::words {

struct ChoiceDrawItem {
    std::string Level;
    engine::Color ButtonColor;
};

// `candidates` are the topic's words on the device, in content order.
std::vector<ChoiceDrawItem> DrawChoiceCards(std::vector<std::string> candidates, const std::string& currentWord,
                                            std::size_t cardCount, const std::vector<engine::Color>& colors, engine::IRandom& random);

} // namespace mibble::games::words

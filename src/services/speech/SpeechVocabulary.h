// The words the speech exercise may hear: every word the word game teaches, so that a child who says another
// of them is heard saying that one, not the word the stage waits for.
#pragma once
#include <string>
#include <vector>

namespace mibble::services {

const std::vector<std::string>& SpeechVocabulary();

} // namespace mibble::services

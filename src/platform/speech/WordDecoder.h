// PocketSphinx judging whole utterances against a small grammar: the expected word, the other words of the
// vocabulary, and a loop of bare phones that soaks up noise, music and words we do not know.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct ps_decoder_s;

namespace mibble::platform {

struct SpeechModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The expected word is not one the dictionary can pronounce.
struct UnknownWordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the acoustic model and dictionary of the build's PocketSphinx live.
std::filesystem::path InstalledSpeechModel();

class WordDecoder {
public:
    // Throws SpeechModelError when the model does not load.
    explicit WordDecoder(const std::filesystem::path& modelFolder);
    ~WordDecoder();
    WordDecoder(const WordDecoder&) = delete;
    WordDecoder& operator=(const WordDecoder&) = delete;

    // Throws UnknownWordError for an expected word the dictionary lacks; other such words are left out.
    void Expect(const std::string& expected, const std::vector<std::string>& vocabulary);

    // The vocabulary entry heard in one whole utterance, or nothing for phones alone. The utterance is also
    // heard slowed down, as a lower voice would say it, and the expected word wins if any hearing has it.
    std::optional<std::string> Judge(std::span<const float> utterance);

private:
    std::vector<std::string> Hear(std::span<const float> samples);

    ps_decoder_s* _decoder = nullptr;
    std::string _expected;
    std::vector<std::string> _known; // the vocabulary entries the grammar holds, expected one first
    int _grammars = 0;
};

} // namespace mibble::platform

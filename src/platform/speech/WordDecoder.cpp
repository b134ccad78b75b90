#include "platform/speech/WordDecoder.h"

#include "platform/speech/Resample.h"

#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/genrand.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <sstream>

namespace mibble::platform {

namespace {

// Slower hearings bring a child's higher voice down towards the adult voices the model was trained on.
constexpr double kSpeeds[] = {1.0, 0.84, 0.71};
constexpr double kOtherWordWeight = 1e-3;
constexpr double kLoopEntryWeight = 1e-3;
constexpr double kLoopWeight = 1e-2;
// How much the grammar's weights count against the sound, and how cheaply a noise may pass as a filler: set on
// recorded voices (bench/speech), where more of either hears more words but also more wrong ones.
constexpr float kLanguageWeight = 9.0f;
// The dictionary's phones, and the model's own noise.
constexpr const char* kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH", "EH", "ER", "EY",
                                   "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M",  "N",  "NG", "OW", "OY",
                                   "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH", "+NSN+"};
constexpr const char* kPhonePrefix = "+phone+";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;)
        tokens.push_back(token);
    return tokens;
}

bool ContainsRun(const std::vector<std::string>& heard, const std::vector<std::string>& run)
{
    return !run.empty() && std::search(heard.begin(), heard.end(), run.begin(), run.end()) != heard.end();
}

} // namespace

std::filesystem::path InstalledSpeechModel()
{
    return MIBBLE_SPEECH_MODEL;
}

WordDecoder::WordDecoder(const std::filesystem::path& modelFolder)
{
    auto hmm = (modelFolder / "en-us" / "en-us").string();
    auto dict = (modelFolder / "en-us" / "cmudict-en-us.dict").string();
    // Whole utterances, kept whole: the gate has already cut them. The search is wide enough that a child's word
    // is not pruned early, and no wider: wider beams heard no more words on recorded voices but took a third
    // longer, which a child waits for. Each utterance is normalised on its own, so earlier tries do not colour
    // the next; a faint seeded dither keeps stretches of digital silence from swamping that normalisation.
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(), "-samprate",
                                   "16000", "-remove_silence", "no", "-bestpath", "no", "-beam", "1e-50", "-wbeam",
                                   "1e-35", "-pbeam", "1e-50", "-fillprob", "1e-3", "-cmn", "batch", "-dither", "yes", "-seed", "1", "-logfn", "/dev/null", nullptr);
    if (!config)
        throw SpeechModelError("the speech model's settings were refused");
    _decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (!_decoder)
        throw SpeechModelError(fmt::format("no speech model loads from {}", modelFolder.string()));
    for (const char* phone : kPhones)
        ps_add_word(_decoder, fmt::format("{}{}", kPhonePrefix, phone).c_str(), phone, FALSE);
}

WordDecoder::~WordDecoder()
{
    ps_free(_decoder);
}

void WordDecoder::Expect(const std::string& expected, const std::vector<std::string>& vocabulary)
{
    auto known = [this](const std::string& entry) {
        auto tokens = Tokens(Lower(entry));
        return !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [this](const std::string& token) {
            std::unique_ptr<char, decltype(&std::free)> phones(ps_lookup_word(_decoder, token.c_str()), &std::free);
            return phones != nullptr;
        });
    };
    if (!known(expected))
        throw UnknownWordError(fmt::format("\"{}\" is not in the dictionary", expected));

    _expected = expected;
    _known = {expected};
    for (const auto& entry : vocabulary)
        if (Lower(entry) != Lower(expected) && known(entry) &&
            std::find(_known.begin(), _known.end(), entry) == _known.end())
            _known.push_back(entry);

    // State 0 starts, 1 ends, 2 is the phone loop; entries of several words chain through states of their own.
    std::vector<std::string> transitions;
    int states = 3;
    for (std::size_t i = 0; i < _known.size(); ++i) {
        double weight = i == 0 ? 1.0 : kOtherWordWeight;
        auto tokens = Tokens(Lower(_known[i]));
        int from = 0;
        for (std::size_t t = 0; t < tokens.size(); ++t) {
            int to = t + 1 == tokens.size() ? 1 : states++;
            transitions.push_back(fmt::format("T {} {} {} {}", from, to, t == 0 ? weight : 1.0, tokens[t]));
            from = to;
        }
    }
    // The loop's first phone is its entry, so a short noise costs no more than another word.
    for (const char* phone : kPhones) {
        transitions.push_back(fmt::format("T 0 2 {} {}{}", kLoopEntryWeight, kPhonePrefix, phone));
        transitions.push_back(fmt::format("T 2 2 {} {}{}", kLoopWeight, kPhonePrefix, phone));
    }
    transitions.push_back("T 2 1 1.0");

    auto text = fmt::format("FSG_BEGIN word\nN {}\nS 0\nF 1\n{}\nFSG_END\n", states, fmt::join(transitions, "\n"));
    std::unique_ptr<FILE, decltype(&std::fclose)> stream(fmemopen(text.data(), text.size(), "r"), &std::fclose);
    fsg_model_t* grammar = stream ? fsg_model_read(stream.get(), ps_get_logmath(_decoder), kLanguageWeight) : nullptr;
    if (!grammar)
        throw SpeechModelError("the word grammar does not build");
    // A search cannot be replaced while it is the active one, so each grammar takes a new name.
    auto name = fmt::format("word{}", ++_grammars);
    int set = ps_set_fsg(_decoder, name.c_str(), grammar);
    fsg_model_free(grammar);
    if (set < 0 || ps_set_search(_decoder, name.c_str()) < 0)
        throw SpeechModelError("the word grammar is refused");
    if (_grammars > 1)
        ps_unset_search(_decoder, fmt::format("word{}", _grammars - 1).c_str());
}

std::vector<std::string> WordDecoder::Hear(std::span<const float> samples)
{
    std::vector<int16> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<int16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    // Each utterance is judged the same whatever was heard before it: the dither's random stream starts afresh,
    // and so does the stream the front end learns the noise level over.
    genrand_seed(1);
    if (ps_start_stream(_decoder) < 0 || ps_start_utt(_decoder) < 0)
        throw SpeechModelError("the decoder does not start an utterance");
    ps_process_raw(_decoder, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(_decoder);
    const char* hypothesis = ps_get_hyp(_decoder, nullptr);
    std::vector<std::string> words;
    for (auto& token : Tokens(hypothesis ? hypothesis : "")) {
        if (token.starts_with(kPhonePrefix))
            continue;
        if (auto variant = token.find('('); variant != std::string::npos)
            token.erase(variant);
        words.push_back(token);
    }
    return words;
}

std::optional<std::string> WordDecoder::Judge(std::span<const float> utterance)
{
    if (_known.empty() || utterance.empty())
        return std::nullopt;
    std::optional<std::string> other;
    int otherHearings = 0;
    for (double speed : kSpeeds) {
        auto heard = speed == 1.0 ? Hear(utterance) : Hear(Resample(utterance, speed));
        if (ContainsRun(heard, Tokens(Lower(_expected))))
            return _expected;
        for (std::size_t i = 1; i < _known.size(); ++i)
            if (ContainsRun(heard, Tokens(Lower(_known[i])))) {
                if (!other)
                    other = _known[i];
                // Two hearings agree on another word: that is what was said, and the slowest hearing would only
                // bend it towards the word expected.
                if (_known[i] == *other && ++otherHearings == 2)
                    return other;
                break;
            }
    }
    return other;
}

} // namespace mibble::platform

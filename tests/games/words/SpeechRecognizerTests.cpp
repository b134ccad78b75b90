/*
 * Tests the recogniser on its own, without the exercise around it: how it judges a text against a
 * word, what it passes on from the speech bridge, and what it logs. Texts enter through the
 * bridge's callbacks or the fake platform recogniser, and whatever comes out is gathered in one
 * list.
 */
#include "WordStageWorld.h"

#include "engine/core/Log.h"
#include "games/words/speech/SpeechRecognizer.h"

#include <gtest/gtest.h>

namespace mibble::games::words::testing {
namespace {

// Silences and results share the list heard, which keeps their relative order visible. The
// subscriptions are members so that they last beyond Make.
class RecognizerWorld : public WordStageWorld {
public:
    // Stores the variants before creating the recogniser, then subscribes and steps a frame, so a
    // test gets it ready to use. The node owns the recogniser; the caller only borrows it.
    SpeechRecognizer& Make(std::string variants)
    {
        config.values[SpeechRecognizer::VariantsKey] = std::move(variants);
        auto& recognizer = Root().AddChild("SpeechRecognizer").Add<SpeechRecognizer>(bridge, config);
        silences = recognizer.OnUserSilence().AddListener([this] { heard.push_back("<silence>"); });
        results = recognizer.OnSpeechResult().AddListener([this](const std::string& text) { heard.push_back(text); });
        Frame();
        return recognizer;
    }
    RemoteConfig config;
    std::vector<std::string> heard;
    engine::Subscription silences, results;
};

TEST(SpeechRecognizer, JudgesHeardTextsAgainstTheWordsVariants)
{
    struct Case {
        const char* variants;
        const char* word;
        const char* speech;
        bool valid;
    };
    // Some rows pin down less obvious rules. Keys in the variants match in any letter case, while
    // the variants themselves do not. Of two entries for one word the later wins, so "kitty" is
    // refused once ["cat"] follows. An empty variant accepts any ordinary text, but "nil" is still
    // refused.
    const Case cases[] = {
        // Without variants the word counts anywhere in the text, whatever its case.
        {"", "cat", "A Cat!", true},
        {"[]", "cat", "cats", true},
        {"", "cat", "dog", false},
        {"", "cat", "nil", false},
        {"", "cat", "   ", false},
        // With variants, only those of the word count, exactly as written.
        {R"([{"LevelId": "dog", "WordsVariationsSet": ["dog"]}])", "cat", "cat", false},
        {R"([{"LevelId": "cat", "WordsVariationsSet": ["Cat"]}])", "cat", "cat", false},
        {R"([{"LevelId": "cat", "WordsVariationsSet": ["Cat"]}])", "cat", "a Cat", true},
        {R"([{"levelid": "cat", "WORDSVARIATIONSSET": ["dog", "kitty"]}])", "cat", "kitty cat", true},
        {R"([{"LevelId": "cat", "WordsVariationsSet": ["kitty"]}, {"LevelId": "cat", "WordsVariationsSet": ["cat"]}])", "cat", "kitty", false},
        {R"([{"LevelId": "cat", "WordsVariationsSet": [""]}])", "cat", "anything", true},
        {R"([{"LevelId": "cat", "WordsVariationsSet": [""]}])", "cat", "nil", false},
        {R"([{"LevelId": "cat"}])", "cat", "cat", false},
        // Unreadable variants fall back to the word itself.
        {"{not json", "cat", "the cat", true},
        {R"({"LevelId": "cat"})", "cat", "cat", true},
    };
    for (const auto& c : cases) {
        RecognizerWorld world;
        EXPECT_EQ(world.Make(c.variants).ValidateSpeech(c.word, c.speech), c.valid) << c.variants << " / " << c.speech;
    }
}

TEST(SpeechRecognizer, PassesOnPartialTextsTrimmedAndEmptyFinalResultsAsSilence)
{
    RecognizerWorld world;
    world.Make("");
    // Of these five only "cat" and "dog" come through; blank texts and "nil" are dropped without
    // counting as silence.
    for (const char* partial : {"  cat ", "   ", "", "nil", "dog"})
        world.bridge.onPartialResults(partial);
    // A final result with words in it adds nothing to the list, while the other three each give
    // one silence.
    for (const char* final : {"cat", "", " ", "nil"})
        world.bridge.onResults(final);
    EXPECT_EQ(world.heard, (std::vector<std::string>{"cat", "dog", "<silence>", "<silence>", "<silence>"}));
}

TEST(SpeechRecognizer, ListensForTheWordAsSpokenAndLogsErrorsOnly)
{
    RecognizerWorld world;
    auto& recognizer = world.Make(R"([{"LevelId": "chicken", "WordsVariationsSet": ["chicken", "hen"]}])");
    std::vector<std::string> errors;
    // The sink writes to a local list by reference, so the previous one is put back before the
    // test ends.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    // An underscore in the level name becomes a space, "teddy_bear" to "teddy bear". For "chicken"
    // the recording opens for the word itself and not for its variant "hen".
    for (const char* level : {"teddy_bear", "chicken"}) {
        recognizer.ListenFor(level);
        recognizer.StartRecording();
    }
    // Error 7 is logged by its meaning, "No match", and reaches neither listener.
    world.recognizer.pending.push_back({engine::RecognitionMessageKind::Error, "7"});
    world.Frame();
    engine::Log::SetSink(previous);
    EXPECT_EQ(world.recognizer.starts, (std::vector<std::string>{"teddy bear", "chicken"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"SpeechError: No match"}));
    EXPECT_TRUE(world.heard.empty());
}

TEST(SpeechRecognizer, ADestroyedRecognizerHearsNothingMore)
{
    RecognizerWorld world;
    world.Make("").GetNode().Destroy();
    world.Frame();
    // The bridge is still alive here and both of its callbacks are called, but the list must stay
    // empty.
    world.bridge.onPartialResults("cat");
    world.bridge.onResults("nil");
    EXPECT_TRUE(world.heard.empty());
}

} // namespace
} // namespace mibble::games::words::testing

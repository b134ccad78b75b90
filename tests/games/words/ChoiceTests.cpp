/*
 * Checks how word cards are drawn for a choice and how a stage built on them judges taps. The draw
 * tests call DrawChoiceCards directly and look at the number of cards, their words and their
 * colours. The stage tests build three cards by hand in ChoiceWorld, let them arrive and then tap
 * them through their buttons. The outcome is read from the stage's noted events, where a finished
 * stage must appear once however often the right card is tapped. Time passes only as the tests run
 * it, so the order of taps, pauses and waits decides what each test proves.
 */
#include "WordStageWorld.h"

#include "games/words/choice/ChoiceContext.h"

#include <gtest/gtest.h>
#include <set>

namespace mibble::games::words::testing {
namespace {

const engine::Color kRed = engine::Color::Hex(0xFF0000), kGreen = engine::Color::Hex(0x00FF00), kBlue = engine::Color::Hex(0x0000FF);

TEST(ChoiceDraw, AlwaysShowsTheWordOnAsManyCardsAsThereAreWordsAndColoursLast)
{
    // One set of inputs to the draw; shown is the number of cards expected, which falls below
    // cards when there are too few different words.
    struct Case {
        std::vector<std::string> candidates;
        std::string word;
        std::size_t cards;
        std::vector<engine::Color> colors;
        std::size_t shown;
    };
    const Case cases[] = {
        {{"cat", "dog", "cow", "pig", "fox"}, "cow", 3, {kRed, kGreen, kBlue}, 3},
        // Fewer words than cards, the word missing from the list, a list of the word alone.
        {{"cat", "dog"}, "cat", 3, {kRed, kGreen, kBlue}, 2},
        {{"dog", "pig"}, "cat", 3, {kRed, kGreen, kBlue}, 3},
        {{"cat", "cat"}, "cat", 3, {kRed, kGreen, kBlue}, 1},
        // Fewer colours than cards, or none.
        {{"cat", "dog", "cow"}, "dog", 3, {kRed}, 3},
        {{"cat", "dog", "cow"}, "dog", 3, {}, 3},
    };
    Sequence random;
    for (const auto& c : cases) {
        // Drawn several times, since the rules must hold for whatever the random source gives.
        for (int draw = 0; draw < 5; ++draw) {
            auto items = DrawChoiceCards(c.candidates, c.word, c.cards, c.colors, random);
            ASSERT_EQ(items.size(), c.shown) << c.word;
            std::set<std::string> words;
            std::set<std::uint32_t> colors;
            for (const auto& item : items) {
                words.insert(item.Level);
                // Packs the colour into one number, so that a set can order it: kRed becomes
                // 0xFF0000.
                colors.insert(static_cast<std::uint32_t>(item.ButtonColor.r * 255) << 16 | static_cast<std::uint32_t>(item.ButtonColor.g * 255) << 8 |
                              static_cast<std::uint32_t>(item.ButtonColor.b * 255));
            }
            // The set drops repeats, so the sizes agree only if each card has its own word.
            EXPECT_EQ(words.size(), items.size()) << "no word twice";
            EXPECT_TRUE(words.contains(c.word));
            // Colours repeat only when they run out: two cards with three colours show 2, three
            // cards with one colour show 1, and with no colours the cards share a single one.
            EXPECT_EQ(colors.size(), std::min(items.size(), std::max<std::size_t>(c.colors.size(), 1)));
        }
    }
}

TEST(ChoiceDraw, EveryOtherWordCanBeDrawn)
{
    Sequence random;
    std::set<std::string> seen;
    // Beside cat each draw has room for two of the four other words, so 40 draws give 80 places in
    // which each must turn up at least once.
    for (int draw = 0; draw < 40; ++draw)
        for (const auto& item : DrawChoiceCards({"a", "b", "c", "d", "cat"}, "cat", 3, {kRed, kGreen, kBlue}, random))
            seen.insert(item.Level);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d", "cat"}));
}

// A stage with cat as the right word and three cards, already started and ready for taps when the
// constructor returns.
class ChoiceWorld : public WordStageWorld {
public:
    ChoiceWorld()
    {
        // Short sounds let a whole round of answers fit into the few seconds the tests run.
        timedAudio.seconds = 0.2;
        auto& node = Root().AddChild("ChoiceContext");
        node.Add<engine::RectTransform>().Stretch();
        auto& row = node.AddChild("Cards");
        row.Add<engine::RectTransform>();
        std::vector<ChoiceCardsButton*> cards;
        for (int i = 0; i < 3; ++i) {
            auto& card = row.AddChild("Card" + std::to_string(i));
            auto& rect = card.Add<engine::RectTransform>();
            rect.SetSizeDelta({100, 100});
            // Places the cards side by side at x = -200, 0 and 200, each 100 wide.
            rect.SetAnchoredPosition({(i - 1) * 200.0f, 0});
            auto& frame = card.Add<engine::Picture>();
            auto& content = card.AddChild("Picture").Add<engine::Picture>();
            auto& button = card.Add<engine::Button>();
            button.SetTarget(&frame);
            cards.push_back(&card.Add<ChoiceCardsButton>(tweens, pause, ChoiceCardsButton::Parts{content, frame, button}));
        }
        // There are as many words as cards, so each word is on one of them and a test can count on
        // a right card and two wrong ones. The loader gives no picture and finishes at once.
        stage = &node.Add<ChoiceContext>(Kit(), ChoiceContext::Parts{cards, nullptr}, ChoiceContext::Word{"cat", nullptr, nullptr},
            ChoiceContext::Draw{{"cat", "dog", "cow"}, {kRed, kGreen, kBlue}, random,
                [](std::string) -> engine::Task<engine::SpriteRef> { co_return nullptr; }});
        Frame();
        Start(*stage);
        // Lets the cards arrive, so that the first tap of a test is taken as an answer.
        Seconds(3);
    }
    // Finds the first active card that is right or wrong as asked, or null if there is none. It
    // goes by the word, since the draw decides which card gets it.
    ChoiceCardsButton* Card(bool right)
    {
        for (const auto& child : Root().Find("ChoiceContext/Cards")->Children())
            if (auto* card = child->Get<ChoiceCardsButton>(); card && (card->Level() == "cat") == right && child->ActiveSelf())
                return card;
        return nullptr;
    }
    // Clicks the button directly and needs no position on the screen. The card must not be null,
    // so Card has to have found one.
    void Tap(ChoiceCardsButton* card)
    {
        card->GetButton()->OnPointerClick({});
        Frame();
    }
    // Counts every finish and not just the first, which is how a stage that ends twice would show.
    int Finished() { return static_cast<int>(std::ranges::count(*stageEvents, std::string("finished"))); }

    Sequence random;
    ChoiceContext* stage = nullptr;
};

TEST(ChoiceContext, AWrongCardDropsOutAndTheRightOneEndsTheStageOnce)
{
    ChoiceWorld world;
    auto* wrong = world.Card(false);
    world.Tap(wrong);
    // Comes one frame after the wrong tap, while that answer is still being handled.
    world.Tap(world.Card(true)) ;
    world.Seconds(1);
    EXPECT_TRUE(wrong->IsHidden());
    EXPECT_EQ(world.Finished(), 0) << "a tap while an answer is handled is dropped";
    world.Tap(world.Card(true));
    // The second tap follows before the end has played out, and must not finish the stage again.
    world.Tap(world.Card(true));
    world.Seconds(5);
    EXPECT_EQ(world.Finished(), 1);
}

TEST(ChoiceContext, TheRightCardTappedDuringAPauseCountsOnceThePauseEnds)
{
    ChoiceWorld world;
    auto* right = world.Card(true);
    world.Pause(true);
    world.Tap(right);
    world.Seconds(3);
    // The tap is kept and not judged while the pause lasts: the card stays, and the stage finishes
    // only after the pause is lifted.
    EXPECT_FALSE(right->IsHidden()) << "not judged as wrong";
    EXPECT_EQ(world.Finished(), 0);
    world.Pause(false);
    world.Seconds(5);
    EXPECT_EQ(world.Finished(), 1);
}

} // namespace
} // namespace mibble::games::words::testing

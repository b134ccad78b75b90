// The shape game by touch: the introduction is watched, the cards are turned as a child with a good memory would
// after one wrong guess, and the right carousel is swiped until it shows the left one's shape.
#include "play/Players.h"

#include "engine/scene/Node.h"
#include "games/figures/cards/FindFigureCard.h"
#include "games/figures/pairs/SearchForPairedPicturesContext.h"

#include <algorithm>
#include <memory>

namespace mibble::drive {

namespace {

namespace figures = games::figures;

// Pixels a swipe travels; well past what counts as a tap.
constexpr float kSwipe = 160;
constexpr int kSwipeFrames = 8;

std::vector<figures::FigureCard*> Cards(const engine::Node& screen)
{
    std::vector<figures::FigureCard*> cards;
    screen.GetAllInChildren(cards);
    return cards;
}

bool TapCard(Finger& finger, const figures::FigureCard& card)
{
    const auto* item = finger.Find(card.GetNode().Name());
    if (!item)
        return false;
    finger.Tap(*item);
    return true;
}

// One wrong guess a screen (three shapes that do not match), then only pairs.
struct CardMemory {
    const engine::Node* screen = nullptr;
    bool guessedWrong = false;
};

bool PlayCards(const std::shared_ptr<CardMemory>& memory, Finger& finger, const engine::Node& stage)
{
    const auto* screen = stage.Get<figures::FindFigureCard>();
    if (!screen || !screen->CanSelect())
        return false;
    if (memory->screen != &stage)
        *memory = {&stage, false};
    auto cards = Cards(stage);
    std::vector<figures::FigureCard*> open, closed;
    for (auto* card : cards) {
        if (card->IsGuessed())
            continue;
        (card->IsSelected() ? open : closed).push_back(card);
    }
    if (closed.empty())
        return false;
    auto differs = [&open](const figures::FigureCard* card) {
        return std::ranges::none_of(open, [card](const auto* o) { return o->Type() == card->Type(); });
    };
    figures::FigureCard* pick = nullptr;
    if (!memory->guessedWrong) {
        auto it = std::ranges::find_if(closed, differs);
        if (it == closed.end()) {
            memory->guessedWrong = true;
        } else {
            pick = *it;
            if (open.size() == 2)
                memory->guessedWrong = true;
        }
    }
    if (!pick && !open.empty()) {
        auto it = std::ranges::find_if(closed, [&](const auto* card) { return card->Type() == open.front()->Type(); });
        pick = it != closed.end() ? *it : nullptr;
    }
    if (!pick)
        pick = closed.front();
    return TapCard(finger, *pick);
}

bool PlayCarousels(Finger& finger, const engine::Node& stage)
{
    const auto* context = stage.Get<figures::SearchForPairedPicturesContext>();
    if (!context || !context->InputEnabled())
        return false;
    const auto& left = context->Left();
    const auto& right = context->Right();
    auto keys = right.Keys();
    auto at = std::ranges::find(keys, right.Current());
    auto target = std::ranges::find(keys, left.Current());
    if (at == keys.end() || target == keys.end() || at == target)
        return false;
    // Up brings the next card in, down the one before; take the shorter way round.
    auto size = static_cast<long>(keys.size());
    long up = ((target - at) % size + size) % size;
    const auto* frame = finger.Find("RightCarouselFrame");
    if (!frame)
        return false;
    glm::vec2 centre(frame->rect.x + frame->rect.width / 2.0f, frame->rect.y + frame->rect.height / 2.0f);
    if (up <= size - up) {
        std::vector<glm::vec2> path;
        for (int i = 0; i <= kSwipeFrames; ++i)
            path.push_back(centre - glm::vec2(0, kSwipe * float(i) / kSwipeFrames));
        finger.Drag(path);
    } else {
        finger.Tap(centre.x, centre.y);
    }
    return true;
}

} // namespace

void AddFigurePlayers(PlayerTable& table)
{
    // The introduction ends by itself.
    table.emplace("FigureIntroductoryContext", [](Finger&, const engine::Node&) { return false; });
    auto memory = std::make_shared<CardMemory>();
    table.emplace("FindFigureCard", [memory](Finger& finger, const engine::Node& stage) { return PlayCards(memory, finger, stage); });
    table.emplace("SearchForPairedPicturesContext", PlayCarousels);
}

} // namespace mibble::drive

/*
 * Runs one round as a chain of tasks. Start deals the shapes and starts CardPreview, which sets
 * _canSelect once the cards are face down. From then on a tapped card calls CheckCard, which
 * clears _canSelect and lets Check turn the card and store it as first, second or third. Two equal
 * cards are settled as a pair, while two different ones stay up until a third decides. When
 * _unravelledCardsNumber reaches _dealtCards, Finish plays the closing sound and hands over to the
 * base class.
 */
#include "games/figures/cards/FindFigureCard.h"

#include "engine/core/Log.h"
#include "games/figures/figure/HeldSound.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::games::figures {

FindFigureCard::FindFigureCard(minigame::StageKit kit, Parts parts, engine::IRandom& random)
    : MiniGameScreen(kit, parts.transitImage)
    , _shapes(std::move(parts.shapes))
    , _random(random)
{
    // The pointers are dereferenced here, so none may be null. The cards are then held weakly,
    // which is why later loops test each one.
    for (auto* card : parts.cards)
        _cards.emplace_back(*card);
}

void FindFigureCard::Start()
{
    _pause = minigame::PauseRegistration(Kit().pauseManager, *this);
    InitCardsFigures();
    Tasks().Start(CardPreview());
}

// Gives each index a random key, sorts by key and takes the first ones, so no index comes twice.
// Keys 0.7, 0.2 and 0.5 for indices 0, 1 and 2 with a count of 2 pick 1, then 2. A count above the
// pool size yields the whole pool.
std::vector<std::size_t> FindFigureCard::GetRandomFigures(std::size_t poolSize, std::size_t count, engine::IRandom& random)
{
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t i = 0; i < poolSize; ++i)
        keyed.emplace_back(random.Uniform(), i);
    std::ranges::sort(keyed);
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < std::min(count, poolSize); ++i)
        picked.push_back(keyed[i].second);
    return picked;
}

// Swaps each position with itself or a later one. The list's size is passed as the upper bound, so
// Range has to leave that bound out.
void FindFigureCard::ShuffleList(std::vector<std::size_t>& list, engine::IRandom& random)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        std::swap(list[i], list[static_cast<std::size_t>(random.Range(static_cast<int>(i), static_cast<int>(list.size())))]);
}

void FindFigureCard::InitCardsFigures()
{
    // As many pairs as the cards and the drawable shapes allow; a card left without a pair is not dealt.
    std::size_t pairs = std::min({std::size_t(PairCount), _shapes.size(), _cards.size() / 2});
    if (pairs < std::size_t(PairCount))
        engine::Log::Warning("The cards deal {} pair(s) only", pairs);
    // The picked indices are doubled, then shuffled: picks 5, 2 become 5, 2, 5, 2 before the
    // shuffle. Every value in the deal therefore has exactly one twin.
    auto deal = GetRandomFigures(_shapes.size(), pairs, _random);
    auto copy = deal;
    deal.insert(deal.end(), copy.begin(), copy.end());
    ShuffleList(deal, _random);
    _dealtCards = deal.size();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        auto* card = _cards[i].Get();
        if (!card)
            continue;
        // With three drawable shapes and eight cards the deal holds six entries, so cards 6 and 7
        // are switched off. CardPreview skips inactive cards.
        if (i >= deal.size()) {
            card->GetNode().SetActive(false);
            continue;
        }
        const auto& shape = _shapes[deal[i]];
        card->InitCard(shape.type, shape.figure, shape.face, shape.faceLayout, *this, _random.Uniform() < 0.5 ? FigureCard::Tilt : -FigureCard::Tilt);
        card->OnCardSelect = [this](FigureCard& selected) { CheckCard(selected); };
    }
}

engine::Task<> FindFigureCard::CardPreview()
{
    for (auto& card : _cards)
        if (card && card->GetNode().ActiveSelf())
            card->Preview();
    _audioSource = Kit().audioService.GetSource(FindMatchSource);
    auto prompt = _audioSource;
    auto started = Kit().audioService.PlayAudio(prompt, {});
    // Taps wait until every card has turned face down again, so a card cannot be opened under its preview.
    co_await engine::Delay(FigureCard::PreviewTime);
    co_await engine::WaitUntil([this] {
        return std::ranges::none_of(_cards, [](const auto& card) { return card && card->GetNode().ActiveSelf() && card->ShowsFront(); });
    });
    // Taps open before the prompt has been waited for, so a long prompt does not hold the child
    // back.
    _canSelect = true;
    // With nothing dealt no tap could ever complete the round, so it ends here.
    if (_dealtCards == 0)
        EndState();
    co_await started;
    co_await Kit().audioService.WaitForAudioFinish(prompt, {});
    // Finish may have put the closing sound into _audioSource meanwhile; only the prompt itself
    // may be released here.
    if (_audioSource.Get() == prompt.Get())
        ReleaseHeld(Kit().audioService, _audioSource);
}

void FindFigureCard::CheckCard(FigureCard& card)
{
    if (!_canSelect)
        return;
    // Cleared before the task starts, so a second tap cannot start another Check beside this one.
    // Taps that arrive meanwhile are dropped, not queued.
    _canSelect = false;
    Tasks().Start(Check(&card));
}

engine::Task<> FindFigureCard::WaitUnpaused()
{
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
}

engine::Task<> FindFigureCard::Check(FigureCard* tapped)
{
    // Held weakly because the card may be destroyed during any of the waits below.
    engine::Weak<FigureCard> card(tapped);
    if (!_clickSource)
        _clickSource = Kit().audioService.GetSource(DrawClickSound);
    co_await Kit().audioService.PlayAudio(_clickSource, {});
    if (card)
        co_await card->FlipCard();
    // A pause that began during the flip holds the result back until play resumes.
    co_await WaitUnpaused();
    if (!card)
        co_return;
    _canSelect = true;
    if (!_firstCard) {
        _firstCard = card;
    } else if (!_secondCard) {
        _secondCard = card;
        Tasks().Start(CheckTwoMatch());
    } else {
        // A third card closes the taps again; CheckTheeMatch opens them after CheckPause, when the
        // three slots are free.
        _canSelect = false;
        _thirdCard = card;
        Tasks().Start(CheckTheeMatch());
    }
    if (!_endState && _dealtCards > 0 && _unravelledCardsNumber >= _dealtCards) {
        _endState = true;
        EndState();
    }
}

engine::Task<> FindFigureCard::CheckTwoMatch()
{
    // Different cards stay up and keep their slots, so the next tap becomes the third card.
    if (_firstCard->Type() != _secondCard->Type())
        co_return;
    Tasks().Start(PlayFigureAudio(_firstCard->Type()));
    _firstCard->CardGuessed();
    _secondCard->CardGuessed();
    _unravelledCardsNumber += 2;
    _firstCard.Reset();
    _secondCard.Reset();
    co_await engine::Delay(CheckPause);
    _canSelect = true;
}

// First and second always differ here, because CheckTwoMatch would have cleared an equal pair, so
// the third can match one of them at most. With Star, Heart, Star the two stars are guessed and
// the heart turns back. That leaves the heart's pair open, so a round's last pair is always found
// by CheckTwoMatch.
engine::Task<> FindFigureCard::CheckTheeMatch()
{
    auto* first = _firstCard.Get();
    auto* second = _secondCard.Get();
    auto* third = _thirdCard.Get();
    if (third->Type() == first->Type()) {
        Tasks().Start(PlayFigureAudio(third->Type()));
        first->CardGuessed();
        third->CardGuessed();
        second->UnReveal();
        _unravelledCardsNumber += 2;
    } else if (third->Type() == second->Type()) {
        Tasks().Start(PlayFigureAudio(third->Type()));
        second->CardGuessed();
        third->CardGuessed();
        first->UnReveal();
        _unravelledCardsNumber += 2;
    } else {
        Tasks().Start(PlayWrongAudio());
        first->UnReveal();
        second->UnReveal();
        third->UnReveal();
    }
    _firstCard.Reset();
    _secondCard.Reset();
    _thirdCard.Reset();
    co_await engine::Delay(CheckPause);
    _canSelect = true;
}

engine::Task<> FindFigureCard::PlayFigureAudio(FigureType figureType)
{
    auto& audio = Kit().audioService;
    ReleaseHeld(Kit().audioService, _choiceState);
    auto name = audio.GetSource(std::string(engine::json::EnumName(figureType)));
    // Kept in the list while it plays, so that SetPause and ReleaseAudios can reach it. Names of
    // two quick matches can be held side by side.
    _figures.push_back(name);
    _choiceState = audio.GetSource(RightChoice);
    auto right = _choiceState;
    co_await audio.PlayAudio(name, {});
    co_await audio.PlayAudio(right, {});
    co_await audio.WaitForAudioFinish(name, {});
    // A newer match or mistake may have replaced the handle during the waits; its sound must be
    // left alone.
    if (_choiceState.Get() == right.Get())
        ReleaseHeld(Kit().audioService, _choiceState);
    std::erase_if(_figures, [&](const auto& held) { return held.Get() == name.Get(); });
    audio.ReleaseSource(name);
}

engine::Task<> FindFigureCard::PlayWrongAudio()
{
    auto& audio = Kit().audioService;
    ReleaseHeld(Kit().audioService, _choiceState);
    _choiceState = audio.GetSource(WrongChoice);
    auto wrong = _choiceState;
    co_await audio.PlayAudio(wrong, {});
    co_await audio.WaitForAudioFinish(wrong, {});
    if (_choiceState.Get() == wrong.Get())
        ReleaseHeld(Kit().audioService, _choiceState);
}

void FindFigureCard::EndState() { Tasks().Start(Finish()); }

engine::Task<> FindFigureCard::Finish()
{
    auto& audio = Kit().audioService;
    ReleaseHeld(Kit().audioService, _audioSource);
    _audioSource = audio.GetSource(FinishLevelAudio);
    auto closing = _audioSource;
    co_await audio.PlayAudio(closing, {});
    co_await audio.WaitForAudioFinish(closing, {});
    _pause.End();
    ReleaseAudios();
    // Qualified on purpose: a plain EndState() would call this class's override and start Finish
    // again.
    MiniGameScreen::EndState();
}

void FindFigureCard::SetPause(bool isPaused)
{
    auto& audio = Kit().audioService;
    std::vector<services::audio::SourceHandle> held{_audioSource, _choiceState};
    held.insert(held.end(), _figures.begin(), _figures.end());
    for (auto& source : held)
        isPaused ? audio.PauseAudio(source) : audio.UnpauseAudio(source);
}


void FindFigureCard::ReleaseAudios()
{
    ReleaseHeld(Kit().audioService, _audioSource);
    ReleaseHeld(Kit().audioService, _choiceState);
    ReleaseHeld(Kit().audioService, _clickSource);
    // The list is emptied before the loop, and ReleaseHeld empties its handles, so the call from
    // OnDestroy after Finish finds nothing left to release.
    for (auto& source : std::exchange(_figures, {}))
        Kit().audioService.ReleaseSource(source);
}

void FindFigureCard::OnDestroy()
{
    _pause.End();
    ReleaseAudios();
}

} // namespace mibble::games::figures

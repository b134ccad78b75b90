/*
 * Runs the stage where the child picks the word's picture among several cards. StartState draws
 * the words, loads their pictures, shows the cards one after another and then opens them to taps.
 * A tap goes through OnViewClick to Answer, which drops a wrong card and lets the child try again,
 * or clears the row and ends the stage on the right one. _isAnimalChoice admits one answer at a
 * time, and _isPaused holds back the start and the judging.
 */
#include "games/words/choice/ChoiceContext.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::games::words {

ChoiceContext::ChoiceContext(minigame::StageKit kit, Parts parts, Word word, Draw draw)
    : MiniGame(kit)
    , _particle(parts.particle)
    , _word(std::move(word))
    , _draw(std::move(draw))
{
    for (auto* card : parts.cards)
        _animalsButtons.emplace_back(card);
}

engine::Task<> ChoiceContext::StartState(std::function<void()> finishAction)
{
    auto& audio = Kit().audioService;
    _rightChoice = audio.GetSource(RightChoice);
    _wrongChoice = audio.GetSource(WrongChoice);
    _choiceFinish = audio.GetSource(ChoiceAnimalFinish);
    co_await MiniGame::StartState(std::move(finishAction));
    // Comes after the three answer sounds are fetched, so a pause from here on finds them set.
    RegisterPause(*this);
    co_await engine::WaitWhile([this] { return _isPaused; });

    // May yield fewer items than there are cards; the spare cards are switched off below.
    auto items = DrawChoiceCards(_draw.candidates, _word.level, _animalsButtons.size(), _draw.colors, _draw.random);
    // The other words' pictures are decoded side by side, over a few frames.
    std::vector<engine::Task<engine::SpriteRef>> loads;
    // The word's own picture is already at hand, so no load is started for it.
    for (const auto& item : items)
        if (item.Level != _word.level)
            loads.push_back(_draw.loadSprite(item.Level));
    std::vector<engine::SpriteRef> sprites;
    // The load index moves on only for loaded pictures. With the word second of three items, the
    // sprites are loads[0], the word's own and loads[1], in step with the items.
    for (std::size_t i = 0, load = 0; i < items.size(); ++i)
        sprites.push_back(items[i].Level == _word.level ? _word.sprite : co_await loads[load++]);
    // The stage may have ended while the pictures loaded, so this is checked before any card is
    // touched.
    if (!Alive())
        co_return;
    // Not awaited, so the spoken prompt plays while the cards pop in.
    Tasks().Start(PlayStartClip());

    // Cards beyond the words there are stay away.
    for (std::size_t i = items.size(); i < _animalsButtons.size(); ++i)
        if (auto* card = _animalsButtons[i].Get())
            card->GetNode().SetActive(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* card = _animalsButtons[i].Get();
        if (!card)
            continue;
        // Kept per card, so that one erase in Unsubscribe drops all three listeners.
        auto& subscriptions = _subscriptions[card];
        subscriptions.push_back(card->OnChoiceAnimalsClickEvent().AddListener([this](ChoiceCardsButton* tapped) { OnViewClick(tapped); }));
        // A punch on one card locks the whole row, so a second card cannot be tapped meanwhile.
        subscriptions.push_back(card->OnAnimateStart([this] { LockButtons(true); }));
        subscriptions.push_back(card->OnAnimateEnd([this] { LockButtons(false); }));
        card->SetView(items[i].ButtonColor, sprites[i], items[i].Level);
        // Awaited inside the loop, so each card finishes popping in before the next begins.
        co_await card->Show();
    }
    co_await engine::NextFrame();
    for (auto& card : _animalsButtons)
        if (card)
            card->ChangeHandlingState(true);
}

// Plays the prompt and then the word's first sound. Both go through _audioSource, so SetPause
// reaches whichever is current, and the first source is released before its handle is replaced.
engine::Task<> ChoiceContext::PlayStartClip()
{
    auto& audio = Kit().audioService;
    auto alive = [this] { return Alive(); };
    _audioSource = audio.GetSource(TryClipSourceId);
    co_await PlayAudio(_audioSource, alive);
    co_await audio.WaitForAudioFinish(_audioSource, alive);
    audio.ReleaseSource(_audioSource);
    _audioSource = audio.GetSource(AnimalClipSourceId);
    if (auto* source = _audioSource.Get())
        source->SetClip(_word.firstSound);
    co_await PlayAudio(_audioSource, alive);
    co_await audio.WaitForAudioFinish(_audioSource, alive);
    audio.ReleaseSource(_audioSource);
}

void ChoiceContext::LockButtons(bool locked)
{
    for (auto& card : _animalsButtons)
        if (card)
            card->SetActiveButton(!locked);
}

void ChoiceContext::Unsubscribe(ChoiceCardsButton* card) { _subscriptions.erase(card); }

void ChoiceContext::OnViewClick(ChoiceCardsButton* card)
{
    // Drops a click that arrives while an earlier answer is still being played out.
    if (_isAnimalChoice)
        return;
    LockButtons(true);
    _isAnimalChoice = true;
    Tasks().Start(Answer(card));
}

engine::Task<> ChoiceContext::Answer(ChoiceCardsButton* tapped)
{
    // The card may be destroyed during the waits below; a weak link shows that, where a plain
    // pointer would dangle.
    engine::Weak<ChoiceCardsButton> card(tapped);
    // A tap during a pause is judged once the pause is over.
    co_await engine::WaitWhile([this] { return _isPaused; });
    if (!card)
        co_return;
    auto& audio = Kit().audioService;
    // A wrong card loses its listeners and leaves the row. Only after its drop are the flag and
    // the lock lifted, so the next answer cannot overlap this one.
    if (card->Level() != _word.level) {
        Unsubscribe(card.Get());
        co_await PlayAudio(_wrongChoice);
        co_await card->Hide();
        _isAnimalChoice = false;
        LockButtons(false);
        co_return;
    }
    co_await PlayAudio(_rightChoice);
    // The remaining cards drop one by one. Those already gone after a wrong answer return from
    // Hide at once, so they add no delay.
    for (auto& other : _animalsButtons)
        if (other && other->Level() != card->Level()) {
            Unsubscribe(other.Get());
            co_await other->Hide();
        }
    // Checked again because the drops above took time, during which the card may have gone.
    if (!card)
        co_return;
    co_await card->MoveToPosition();
    if (_particle)
        _particle->Play();
    _audioSource = audio.GetSource(GreatClipSourceId);
    co_await PlayAudio(_choiceFinish);
    co_await PlayAudio(_audioSource);
    auto& pause = Kit().pauseManager;
    // A pause at this point holds up the ending until it is lifted.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    co_await engine::NextFrame();
    co_await audio.WaitForAudioFinish(_audioSource, {});
    co_await audio.WaitForAudioFinish(_choiceFinish, {});
    _isAnimalChoice = false;
    // Released before EndState, after both the praise and the finishing sound have been waited
    // for.
    ReleaseSources();
    if (card)
        card->GetNode().SetActive(false);
    EndState();
}

void ChoiceContext::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    if (_particle)
        _particle->SetEnabled(!isPaused);
    // The braces copy the handles, which is enough to pause the sounds behind them.
    for (auto& source : {_audioSource, _rightChoice, _wrongChoice, _choiceFinish})
        SetPauseStatus(source, isPaused);
}

void ChoiceContext::EndState()
{
    // A stage that is no longer alive does not report its end.
    if (Alive())
        MiniGame::EndState();
}

void ChoiceContext::ReleaseSources()
{
    auto& audio = Kit().audioService;
    // Works on copies, so the members still hold their handles afterwards.
    for (auto& source : {_audioSource, _rightChoice, _wrongChoice, _choiceFinish})
        audio.ReleaseSource(source);
}

void ChoiceContext::OnDestroy()
{
    _isAlreadyDestroy = true;
    // The listeners capture this stage, so they go before a card that outlives it could call them.
    _subscriptions.clear();
    // On the normal way out Answer has already released the sources; this covers a stage destroyed
    // midway.
    if (!Ending())
        ReleaseSources();
}

} // namespace mibble::games::words

#include "UiFixture.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

using namespace mibble::engine;
using namespace mibble::engine::testing;

namespace {

std::vector<std::string> Lines(std::string_view text, int width)
{
    MonoFont font(20); // ten pixels a code point
    std::vector<std::string> out;
    for (const TextLine& line : LayoutText(font, text, width).lines)
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

TEST(UiText, WrapsAtWordsAndSplitsOnlyAWordWiderThanTheLine)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines("the big brown dog", 100), (L{"the big", "brown dog"}));
    EXPECT_EQ(Lines("élan vital", 60), (L{"élan", "vital"})); // measured by code point, not byte
    EXPECT_EQ(Lines("one\ntwo three", 0), (L{"one", "two three"}));
    EXPECT_EQ(Lines("hippopotamuses go", 100), (L{"hippopotam", "uses go"}));
    MonoFont font(20);
    EXPECT_TRUE(LayoutText(font, "hippopotamuses", 100).splitWord);
    TextBlock block = LayoutText(font, "a b", 10);
    EXPECT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.height, 25 + 25); // one line, then a step of one line
}

TEST(UiText, ShrinksToTheLargestSizeThatFitsWithoutSplittingAWord)
{
    UiWorld ui;
    auto& rect = ui.AddRect(ui.Root(), "Name", {0, 0}, {200, 100});
    auto& label = rect.GetNode().Add<Label>(ui.face);
    label.SetSizing(TextSize::ShrinkToFit, 10, 80);

    label.SetText("ELEPHANT"); // one word: its width decides
    EXPECT_FLOAT_EQ(label.ChosenFontSize(), 50);
    label.SetText("BIG ELEPHANT"); // two lines of 1.25 sizes in 100 units
    EXPECT_FLOAT_EQ(label.ChosenFontSize(), 40);
    EXPECT_LE(label.TextExtent().y, 100);
    label.SetText(std::string(50, 'M')); // one word that fits at no size: the least
    EXPECT_FLOAT_EQ(label.ChosenFontSize(), 10);

    // On a screen twice the reference the text is rendered at twice the pixels, not scaled up.
    ui.display.size = {2560, 1440};
    label.SetText("ELEPHANT");
    EXPECT_FLOAT_EQ(label.ChosenFontSize(), 50);
    ui.engine.RequestRedraw();
    ui.engine.Draw();
    EXPECT_EQ(ui.display.textures, 1);
}

struct Field {
    explicit Field(UiWorld& ui)
    {
        auto& rect = ui.AddRect(ui.Root(), "Field", {0, 0}, {600, 100});
        auto& text = ui.AddRect(rect.GetNode(), "Text", {0, 0}, {580, 80}).GetNode().Add<Label>(ui.face);
        auto& hint = ui.AddRect(rect.GetNode(), "Hint", {0, 0}, {580, 80}).GetNode().Add<Label>(ui.face);
        hint.SetText("Name");
        field = &rect.GetNode().Add<TextField>(text, &hint);
        placeholder = &hint.GetNode();
    }
    TextField* field;
    Node* placeholder;
};

TEST(UiText, CaretMovesAndDeletesByCodePointAcrossMultiByteText)
{
    UiWorld ui;
    Field f(ui);
    TextField& field = *f.field;
    field.OnFocus();
    field.OnText({"Zoë🐝x"});
    EXPECT_EQ(field.Caret(), field.Text().size());
    field.OnKey({"Left"}); // over x
    field.OnKey({"Left"}); // over the four bytes of the bee
    EXPECT_EQ(field.Caret(), std::string("Zoë").size());
    field.OnKey({"Backspace"}); // the two bytes of ë
    EXPECT_EQ(field.Text(), "Zo🐝x");
    field.OnKey({"Delete"});
    EXPECT_EQ(field.Text(), "Zox");
    field.OnText({"é"});
    EXPECT_EQ(field.Text(), "Zoéx");
    field.OnKey({"Home"});
    field.OnKey({"Backspace"}); // nothing before the start
    field.OnKey({"Right"});
    field.OnKey({"Right"});
    field.OnKey({"Right"});
    EXPECT_EQ(field.Caret(), std::string("Zoé").size());

    // The limit counts code points, and what is typed past it is cut, never half a character.
    field.SetText("");
    field.SetCharacterLimit(4);
    field.OnText({"ab🐝cdef"});
    EXPECT_EQ(field.Text(), "ab🐝c");
    field.OnText({"z"});
    EXPECT_EQ(field.Text(), "ab🐝c");
}

TEST(UiText, PressFocusesTheFieldAndRaisesTextInputUntilSubmit)
{
    UiWorld ui;
    Field f(ui);
    std::string submitted;
    auto subscription = f.field->OnSubmit([&](const std::string& text) { submitted = text; });
    EXPECT_TRUE(f.placeholder->ActiveSelf());

    ui.Tap(640, 360);
    EXPECT_TRUE(ui.window.textInput);
    EXPECT_TRUE(f.field->Focused());
    ui.Send(TextEvent{"Robin"});
    EXPECT_FALSE(f.placeholder->ActiveSelf());
    ui.Send(KeyEvent{"Return"});
    EXPECT_EQ(submitted, "Robin");
    EXPECT_FALSE(ui.window.textInput);
    EXPECT_FALSE(f.field->Focused());

    // A press elsewhere takes the focus away too.
    ui.Tap(640, 360);
    ui.Tap(10, 10);
    EXPECT_FALSE(ui.window.textInput);
}

} // namespace

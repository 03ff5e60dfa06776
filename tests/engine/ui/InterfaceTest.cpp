/*
 * Drives the user interface as a player would: each test builds a canvas from a short description,
 * queues touches, wheel turns or typed text, steps the engine, and then reads the state of the
 * controls. Queued input takes effect in the following Step, so a check placed before it would see
 * the old state. Clicks are gathered as button names in one string, which shows their order as
 * well as their number. The later tests measure labels and layouts, where text is fitted on demand
 * but sizes set by a row or column need a Step.
 */
#include "engine/core/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// The canvas stands in front of a camera, which is built first. Buttons are hooked up once, in
// Show, so one added later would not be heard in `clicks`.
struct Interface : Testing::EngineTest {
    void Show(std::string_view children) {
        Build("{Camera: }");
        canvas = Build(fmt::format("{{Canvas: , children: {}}}", children));
        for (const Ref<Button>& button : canvas->GetComponentsInChildren<Button>()) {
            button->onClick.Add(button.Get(), [this, button] { clicks += button->Name(); });
        }
        Step();
    }

    /// `point` is in canvas units, from the middle.
    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        // Goes through world space to screen pixels, so the same point hits the same control
        // whatever the screen's size.
        Input::QueueTouch(finger, phase, canvas->GetComponent<Canvas>()->WorldToScreen(canvas->TransformPoint(point)));
    }
    // Press and release are queued for the same frame, so a click must not depend on a frame
    // passing between them.
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
        Step();
    }

    Ref<GameObject> canvas;
    std::string clicks;
};

TEST_F(Interface, TheCanvasKeepsTheGridInViewOnEveryScreenShape) {
    Show("[]");
    // The canvas is never less than 1334 wide or 852 high here. At 1920 x 1080 the height is held
    // at 852, which gives a width of 1514.7; at 1024 x 768 that would leave only 1136, so the
    // width is held at 1334 and the height grows to 1000.5.
    const std::pair<Vec2, Vec2> shapes[] = {
        {{1920, 1080}, {1514.7f, 852}}, {{1024, 768}, {1334, 1000.5f}}, {{2520, 1080}, {1988, 852}}};
    for (const auto& [pixels, units] : shapes) {
        Screen::Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        Step();
        EXPECT_LT(glm::distance(canvas->Size(), units), 1) << pixels.x;
    }
}

TEST_F(Interface, APressGoesToWhatIsOnTop) {
    Show(R"([{name: a, size: [900, 100], Button: },
             {name: b, at: [-300, 0], size: 100, Button: , Canvas: {sortingOrder: 5}},
             {name: veil, at: [-250, 0], size: [300, 100], Image: {blocksPointers: true}},
             {name: ghost, size: 100, CanvasGroup: {blocksPointers: false}, Button: },
             {name: off, at: [200, 0], size: 100, Button: {interactable: false}},
             {at: [400, 300], size: 100, Mask: , children: [{name: hidden, at: [0, -300], size: 100, Button: }]}])");
    // From left to right: b wins over the later veil by its sorting order; the veil swallows the
    // press beyond b's edge; ghost lets it through to a; off takes it without clicking; and
    // hidden, which lies outside its mask, leaves it to a. The commas mark the presses that
    // clicked nothing.
    for (const float x : {-300, -200, 0, 200, 400}) {
        Tap({x, 0});
        clicks += ',';
    }
    EXPECT_EQ(clicks, "b,,a,,a,");
}

TEST_F(Interface, ADragScrollsInsteadOfClickingAndTheFlingSpringsBackFromTheEnd) {
    Show("[{size: 300, ScrollView: , children: [{size: [300, 500], children: [{name: a, anchor: fill, Button: }]}]}]");
    const auto view = canvas->GetComponentInChildren<ScrollView>();
    Finger(TouchPhase::Began, {0, -100});
    // Six moves carry the finger 150 up, over content that is 200 higher than its view. The button
    // fills that content, so the press starts on it and the scroll has to take the press away.
    for (float y = -100; y <= 50; y += 30) {
        Finger(TouchPhase::Moved, {0, y});
        Step();
    }
    Finger(TouchPhase::Ended, {0, 50});
    // Gives the fling time to run past the end and settle back at 0.
    RunFor(3);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.01f);
    // Only the dragged press was lost: the button answers the next one.
    Tap({0, 0});
    EXPECT_EQ(clicks, "a");
}

TEST_F(Interface, EachFingerClicksOnlyWhatItWasPressedAndReleasedOn) {
    Show("[{name: a, at: [-200, 0], size: 100, Button: }, {name: b, at: [200, 0], size: 100, Button: }]");
    const auto a = canvas->Find("a")->GetComponent<Button>();
    Finger(TouchPhase::Began, {-200, 0}, 0);
    Finger(TouchPhase::Began, {200, 0}, 1);
    Finger(TouchPhase::Began, {-200, 0}, 2);
    Step();
    EXPECT_TRUE(a->IsPressed());
    // Finger 2 was pressed and released on a, yet does not click it, because finger 0 was already
    // holding the button.
    Finger(TouchPhase::Ended, {-200, 0}, 2);
    Finger(TouchPhase::Ended, {200, 0}, 1);
    // Pressed on a but released on b, so it clicks neither.
    Finger(TouchPhase::Ended, {200, 0}, 0);
    Step();
    EXPECT_EQ(clicks, "b");
    EXPECT_FALSE(a->IsPressed());

    Finger(TouchPhase::Began, {-200, 0});
    // A canceled touch ends the press without a click, and the same finger can press again in the
    // same frame.
    Finger(TouchPhase::Canceled, {-200, 0});
    Finger(TouchPhase::Began, {200, 0});
    Step();
    // The button goes away while it is held, and the release must cope with a target that no
    // longer exists.
    DestroyImmediate(canvas->Find("b"));
    Finger(TouchPhase::Ended, {200, 0});
    Step();
    EXPECT_EQ(clicks, "b");
}

TEST_F(Interface, TheWheelScrollsToTheEndAndRowsOutOfViewAreNotVisible) {
    Show("[{size: 300, ScrollView: , children: [{Column: , children: [{for: 9, name: r<i>, size: 100, Button: }]}]}]");
    const auto view = canvas->GetComponentInChildren<ScrollView>();
    const auto rows = canvas->GetComponentsInChildren<Button>();
    EXPECT_TRUE(rows.front()->IsVisible());
    EXPECT_FALSE(rows.back()->IsVisible());
    // The wheel acts on what lies under the mouse, so the pointer is put over the view first.
    Finger(TouchPhase::Moved, {0, 0}, Input::MouseFinger);
    // Far more than the 600 there is to scroll (nine rows of 100 in a view of 300), so the
    // position must stop at exactly 0. The last three rows then fill the view, with r9 centred at
    // -100.
    Input::QueueWheel({0, -50});
    RunFor(1);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0);
    EXPECT_FALSE(rows.front()->IsVisible());
    Tap({0, -100});
    EXPECT_EQ(clicks, "r9");
}

TEST_F(Interface, AGroupKeepsExactlyOneToggleOn) {
    Show("[{ToggleGroup: , children: [{size: 100, Toggle: {isOn: true}}, {at: [200, 0], size: 100, Toggle: }]}]");
    const auto toggles = canvas->GetComponentsInChildren<Toggle>();
    Tap({200, 0});
    // The first tap moves the choice to the second toggle; tapping it again must not switch it off
    // and leave the group with none.
    Tap({200, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(Interface, ControlsFireForCodeAndForThePlayerAlike) {
    Show("[{at: [0, 200], size: 100, Toggle: }, {use: ui/slider, with: {width: 400, max: 10, whole: true}}]");
    const auto toggle = canvas->GetComponentInChildren<Toggle>();
    const auto slider = canvas->GetComponentInChildren<Slider>();
    toggle->onValueChanged.Add(toggle.Get(), [&](bool on) { clicks += on ? "on " : "off "; });
    slider->onValueChanged.Add(slider.Get(), [&](float value) { clicks += fmt::format("{} ", value); });
    toggle->SetIsOn(true);
    Tap({0, 200});
    // Clamped to the maximum, so listeners hear 10 and not 30. The tap that follows lands on the
    // middle of the slider and gives 5.
    slider->SetValue(30);
    Tap({0, 0});
    EXPECT_EQ(clicks, "on off 10 5 ");
}

TEST_F(Interface, ATextFieldCountsLettersAndShowsTagsAsTyped) {
    Show("[{use: ui/text_field, with: {limit: 5}}]");
    Tap({0, 0});
    // Seven letters with the tag's characters counted: the limit of 5 keeps "<b>Żó", and Backspace
    // then takes the ó.
    Input::QueueText("<b>Żółw");
    Step();
    Input::QueueKey(Key::Backspace);
    Step();
    EXPECT_EQ(canvas->Find("Field/Typed")->GetComponent<Label>()->PlainText(), "<b>Ż");
}

TEST_F(Interface, ATextFieldBoundsWhatItHoldsInCodePointsToo) {
    Show("[{use: ui/text_field, with: {limit: 5}}]");
    const auto field = canvas->GetComponentInChildren<TextInput>();
    // At most 5 letters and 8 code points. Accents piled on one letter add code points but no
    // letters, so the first limit alone would not bound the text.
    field->SetLimits(5, 8);
    Tap({0, 0});
    std::string piled = "a";
    // One letter and seven accents make 8 code points, exactly the limit.
    for (int i = 0; i < 7; ++i) piled += "\u0301";
    Input::QueueText(piled);
    Step();
    EXPECT_EQ(field->Text(), piled);
    Input::QueueText("\u0301");
    Step();
    EXPECT_EQ(field->Text(), piled) << "one accent more would not fit, and the letter is not lost for it";
    field->SetText("Zoë Fizzwick");
    EXPECT_EQ(field->Text(), "Zoë F");
    // The family is one letter made of 5 code points. As the fifth letter it would pass, but 4 + 5
    // is over 8, so it is dropped whole.
    field->SetText("abcd👨‍👩‍👧");
    EXPECT_EQ(field->Text(), "abcd") << "cut between letters, with no joiner left over";
}

TEST_F(Interface, ATextFieldKeepsNoControlsAndItsCaretComesBeforeTheHint) {
    Show("[{use: ui/text_field, with: {placeholder: map.name.placeholder}}]");
    const auto field = canvas->GetComponentInChildren<TextInput>();
    const auto hint = canvas->Find("Field/Placeholder")->GetComponent<Label>();
    // The hint is centred in its box, so its text begins half its width left of the middle.
    const float hintStart = hint->Owner()->LocalRect().Center().x - hint->TextSize().x / 2;
    EXPECT_NEAR(field->CaretRect().max.x, hintStart, 0.5f);

    Tap({0, 0});
    // The length must be given, since the string holds a zero byte that would otherwise end it
    // after Z. Besides that zero and the last control byte, the direction marks and the line
    // separator must go too.
    Input::QueueText(std::string("Z\0o\u202E\u2066\u2028ë\x01", 15));
    Step();
    EXPECT_EQ(field->Text(), "Zoë");
    EXPECT_FALSE(hint->Owner()->IsActiveInHierarchy());
    const Rect typed = canvas->Find("Field/Typed")->GetComponent<Label>()->CaretRect();
    EXPECT_EQ(field->CaretRect().min, typed.min) << "after what was typed";
}

TEST_F(Interface, ALabelWithAnEllipsisShrinksAndThenCutsItsTextToItsBox) {
    Show("[{size: [240, 50], Label: {fontSize: 30, wrap: false, ellipsis: true}}]");
    const auto label = canvas->GetComponentInChildren<Label>();
    const Rect box = label->Owner()->LocalRect();
    label->SetText("Bartholomew Fizzwick");
    EXPECT_LT(label->FittedFontSize(), label->FontSize());
    EXPECT_FALSE(label->Overflows());

    std::string piled = "a";
    for (int i = 0; i < 900; ++i) piled += "\u0301";
    // One endless word, one letter of 901 code points that offers no place to cut, and a script
    // that runs from right to left.
    for (const std::string& text : {std::string(5000, 'm'), piled, std::string("مرحبا بكم في الحانة")}) {
        label->SetText(text);
        EXPECT_FALSE(label->Overflows()) << text.substr(0, 20);
        EXPECT_LE(label->TextSize().x, box.Width() + 0.1f);
        EXPECT_EQ(label->PlainText(), text) << "only what is shown is cut";
    }
}

TEST_F(Interface, ALabelThatMayCutItsTextShrinksItNoFurtherThanTheSmallestTextSize) {
    Show(R"([{name: wide, size: [240, 50], Label: {fontSize: 30, wrap: false, ellipsis: true}},
             {name: small, size: [40, 20], Label: {fontSize: 16, text: Ale and mead, ellipsis: true}}])");
    const auto label = canvas->Find("wide")->GetComponent<Label>();
    label->SetText("Bartholomew Fizzwick of the Deepest Delve");
    // With an ellipsis allowed, shrinking stops at 20 and the rest is cut. The floor does not
    // raise a label whose own size is already below it, as the one at 16 shows.
    EXPECT_GE(label->FittedFontSize(), 20) << "it is cut short instead";
    EXPECT_FALSE(label->Overflows());
    EXPECT_EQ(canvas->Find("small")->GetComponent<Label>()->FittedFontSize(), 16) << "a small text is not made larger";
    label->SetEllipsis(false);
    EXPECT_LT(label->FittedFontSize(), 20) << "one that may not cut it shrinks it as far as it must";
}

TEST_F(Interface, ARowSkipsInactiveChildrenAndAGridWraps) {
    Show(
        R"([{name: row, Row: {spacing: 10}, children: [{name: a, size: 40}, {active: false, size: 99}, {name: b, size: 60}]},
             {name: grid, size: [110, 200], Grid: {cellSize: 50, spacing: 10}, children: [{for: 3, name: c<i>}]}])");
    // 40 + 10 + 60 makes 110: the inactive child adds neither its size nor a second gap. Positions
    // are taken from the middle, so b sits at 55 - 30 = 25.
    EXPECT_EQ(canvas->Find("row")->Size(), Vec2(110, 60));
    EXPECT_EQ(canvas->Find("row/b")->LocalPosition(), Vec2(25, 0));
    // Two cells and a gap fill the width of 110, so c3 starts a second row, 50 + 10 lower.
    EXPECT_EQ(canvas->Find("grid/c3")->LocalPosition().y - canvas->Find("grid/c1")->LocalPosition().y, -60);
}

TEST_F(Interface, ARowSharesOutSpareRoomAndSqueezesItsLabelWhenThereIsNone) {
    Show(R"([{name: row, size: [300, 40], Row: , children: [
               {name: icon, size: 40}, {name: gap, LayoutElement: {flexibleWidth: 1}}, {name: text, Label: {text: Ale}}]}])");
    const auto text = canvas->Find("row/text");
    const auto label = text->GetComponent<Label>();
    const float shortWidth = text->Size().x;
    // The icon leaves 260 of the 300, and the flexible gap takes what the text does not need.
    EXPECT_NEAR(canvas->Find("row/gap")->Size().x, 260 - shortWidth, 0.01f);

    label->SetText("A pint of your very finest");
    Step();
    // The long text takes all 260, the gap shrinks to nothing and the icon keeps its size; the
    // label then has to shrink its letters to fit.
    EXPECT_NEAR(text->Size().x, 260, 0.01f);
    EXPECT_EQ(canvas->Find("row/icon")->Size().x, 40);
    EXPECT_LT(label->FittedFontSize(), label->FontSize());
    EXPECT_FALSE(label->Overflows());

    label->SetText("Ale");
    Step();
    // The width comes from the text's natural size, so an earlier squeeze leaves no trace.
    EXPECT_EQ(text->Size().x, shortWidth);
}

TEST_F(Interface, ABubbleGrowsAroundItsWrappedTextInOneFrame) {
    Show("[{Column: {padding: 10}, children: [{Label: {text: Ale}, LayoutElement: {maxWidth: 200}}]}]");
    const auto label = canvas->GetComponentInChildren<Label>();
    label->SetText("A pint of your very finest, and be quick about it");
    Step();
    EXPECT_EQ(label->FittedFontSize(), label->FontSize());
    // The label wraps at its maximum width of 200, and the padding of 10 on each side makes 220.
    // The height must follow the wrapped text within the same Step, or the bubble would lag a
    // frame behind.
    EXPECT_LT(glm::distance(canvas->Child(0)->Size(), Vec2(220, label->TextSize().y + 20)), 0.01f);
}

TEST_F(Interface, ASteadyScreenIsNeitherLaidOutAgainNorAllocates) {
    Show(R"([{name: loose, Label: {text: Ale}},
             {size: 300, ScrollView: , children: [{Column: , children: [{for: 3, name: r<i>, Label: {text: Mead}, Button: }]}]}])");
    // Show has already run a Step, but a label builds its text only when it is measured or
    // painted.
    EXPECT_EQ(canvas->Find("loose")->GetComponent<Label>()->RebuildCount(), 0) << "nobody has looked at it yet";
    const auto frame = [this] {
        Step();
        Runtime::Get<RenderSystem>().Paint();
    };
    // Two frames to warm up, so that first-time work is not counted below.
    frame();
    frame();
    const auto row = canvas->Child(1)->Child(0)->Child(0);
    // Works as a tell-tale: if the column were laid out again, it would put the row back in its
    // place.
    row->SetLocalPosition({7, 7});
    const size_t before = Testing::AllocationCount();
    frame();
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(row->LocalPosition(), Vec2(7, 7));
}

TEST_F(Interface, ALabelWrapsThenShrinksAndIsOnlyRebuiltWhenItChanges) {
    Show("[{size: [220, 70], Label: {text: Ale}}]");
    const auto label = canvas->GetComponentInChildren<Label>();
    const float oneLine = label->TextSize().y;
    // Wrapping is tried first, at full size; only the longer text below, which does not fit even
    // when wrapped, makes the letters smaller.
    label->SetText("A pint of your finest");
    EXPECT_GT(label->TextSize().y, oneLine * 1.5f);
    EXPECT_EQ(label->FittedFontSize(), label->FontSize());

    label->SetText("A pint of your very finest, and quick");
    EXPECT_LT(label->FittedFontSize(), label->FontSize());
    EXPECT_FALSE(label->Overflows());

    const int rebuilds = label->RebuildCount();
    const Vec2 whole = label->TextSize();
    // Revealing a text letter by letter must not change its measured size or rebuild it, or a
    // bubble around it would grow as it is typed out.
    label->SetVisibleLetters(3);
    Step(5);
    EXPECT_EQ(label->TextSize(), whole);
    EXPECT_EQ(label->RebuildCount(), rebuilds);

    label->SetText(std::string(400, 'm'));
    EXPECT_TRUE(label->Overflows());
}

TEST_F(Interface, LabelsCountLettersInEveryScriptAndForgiveTheirTags) {
    Show("[{Label: }]");
    const auto label = canvas->GetComponentInChildren<Label>();
    // Letters are what a reader sees as one: spaces count, tags do not, and an emoji with its skin
    // tone or a joined family is one. Tags may be left open or closed out of order, and a lone <
    // is plain text.
    const std::pair<std::string, int> cases[] = {
        {"Привет", 6}, {"こんにちは", 5}, {"안녕", 2},  {"酒吧 調酒", 5}, {"<color=#ff0000>a<b>b</color>1<sup>.5", 5},
        {"1 < 2", 5},  {"שלום", 4},       {"مرحبا", 5}, {"Zoë زهرة", 8},  {"👍🏽🍺👨‍👩‍👧", 3}};
    for (const auto& [text, letters] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->LetterCount(), letters) << text;
        EXPECT_FALSE(label->LacksGlyphs()) << text;
    }
}

}  // namespace

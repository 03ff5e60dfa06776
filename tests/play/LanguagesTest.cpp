/*
 * Walks the game's screens in each language and fails where a label's text overflows or needs a
 * glyph that it lacks. A parameterised fixture drives the game with scripts: it checks the labels
 * in sight, opens tooltips one by one, and puts whole families of terms through a single label.
 * That last step overwrites a live label, so the screen with its target must be open already. The
 * remaining tests visit no screens; they switch the language and compare countdowns, names and
 * classes with expected strings.
 */
#include <regex>
#include <set>

#include "engine/text/Localization.h"
#include "engine/text/TermTable.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/bars/ManaBar.h"
#include "ui/localization/Translate.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Engine {
namespace {

/// The main screens in one language, where every text must fit its label and be in the fonts.
class Translated : public Testing::GameTest, public testing::WithParamInterface<Language> {
protected:
    // The language is switched in the running game, after the launch, and stays so for the rest of
    // the test.
    void Arrive(std::string level) {
        LaunchAt(std::move(level));
        Play(fmt::format("language {}", GetParam().code));
    }

    // Runs the script, gives the screen another 0.7 to settle, then checks the labels among what
    // can be seen. The trace names the script in a failure, since one test makes many visits.
    void Visit(std::string_view script) {
        SCOPED_TRACE(script);
        Play(script);
        Play("wait 0.7");
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            if (const auto label = sighting.object->GetComponent<Label>()) ExpectFit(*label);
        }
    }

    /// Opens, one at a time, every tooltip that the screen has filled in and that this test has not yet opened.
    void VisitTooltips() {
        for (const Ref<Fizzwick2::TooltipBubble>& bubble : Scenes::FindAll<Fizzwick2::TooltipBubble>(true)) {
            const Ref<GameObject> place = bubble->Owner()->Parent();
            const std::string says = Says(*bubble);
            // The insertion comes last on purpose: a bubble skipped because its place is hidden or
            // its labels are empty is not marked as opened, and gets its turn on a later call. Two
            // empty labels read as "\n\n", hence the search for anything but line breaks. The key
            // joins path and text, so a bubble that now says something else is opened again.
            if (!place || !place->IsActiveInHierarchy() || says.find_first_not_of('\n') == std::string::npos ||
                !_opened.insert(bubble->Owner()->Path() + "\n" + says).second)
                continue;
            // Shown, given 0.2 to appear, checked, and hidden before the next one.
            bubble->ShowTooltip();
            Play("wait 0.2");
            for (const Ref<Label>& label : bubble->GetComponentsInChildren<Label>()) ExpectFit(*label);
            bubble->HideTooltip();
        }
        Play("wait 0.2");
    }

    /// Tries every term of a kind in a label that shows only one of them at a time.
    static void ExpectRoomFor(const std::string& pattern, std::string_view target) {
        const Ref<Label> label = Drive::Aim(target).object->GetComponent<Label>();
        ASSERT_TRUE(label) << target;
        // The pattern must match the whole term, not a part of it, and an unescaped dot in it
        // stands for any character.
        const std::regex kind(pattern), place(R"(\{0\})");
        int tried = 0;
        // An empty table compared with the English one yields the terms to try.
        for (const std::string& term : TermTable().Untranslated(TermTable::Load("en"))) {
            if (!std::regex_match(term, kind)) continue;
            // A text such as "Win {0} times" is measured as "Win 100 times". The label is left
            // with the last text tried.
            label->SetText(std::regex_replace(Localization::Translate(term), place, "100"));
            ExpectFit(*label);
            ++tried;
        }
        // A pattern that matches no term, say after terms were renamed, would otherwise pass
        // without checking anything.
        EXPECT_GT(tried, 0) << pattern;
    }

    /// The countdown under the mana, which shows only while the mana is below the player's capacity.
    static void ExpectRoomForTheManaCountdown() {
        const auto countdown = Scenes::FindAll<Fizzwick2::ManaCountdown>(true).at(0)->Owner()->Find("Countdown");
        // Switched on by hand so that the label can be measured even with full mana, and off again
        // below.
        countdown->SetActive(true);
        const Ref<Label> label = countdown->Find("Time")->GetComponent<Label>();
        // Two digits each for minutes and seconds make a long case: "+1 in 59m 59s" in English.
        label->SetText(Fizzwick2::ManaCountdown::TextFor(TimeSpan(0, 59, 59)));
        ExpectFit(*label);
        countdown->SetActive(false);
    }

    /// A countdown on the screen is written in the language's own units: only English reads "5h 3m 9s".
    void ExpectOwnUnits(std::string_view target) const {
        const Ref<Label> label = Drive::Aim(target).object->GetComponent<Label>();
        ASSERT_TRUE(label) << target;
        // "5h 9s" matches as a whole, while "5 Std. 9 Sek." does not, because of the space between
        // number and unit. The check works both ways: English must match and every other language
        // must not.
        const bool english = std::regex_match(label->Text(), std::regex(R"(\d+[dhms]( \d+[dhms])*)"));
        EXPECT_EQ(english, GetParam().code == "en") << target << ": " << label->Text();
    }

private:
    // The fixture is built anew for each test and language, so this remembers only within one run
    // of one test.
    std::set<std::string> _opened;

    // Called before the bubble is shown, to learn whether it has anything to say. Each label's
    // text ends in a line break, even an empty one.
    static std::string Says(const Fizzwick2::TooltipBubble& bubble) {
        std::string says;
        for (const Ref<Label>& label : bubble.GetComponentsInChildren<Label>(true)) says += label->Text() + "\n";
        return says;
    }

    // These are expectations, not assertions, so one run reports every misfit on a screen, each
    // with its path and text.
    static void ExpectFit(const Label& label) {
        EXPECT_FALSE(label.Overflows()) << label.Owner()->Path() << ": " << label.Text();
        EXPECT_FALSE(label.LacksGlyphs()) << label.Owner()->Path() << ": " << label.Text();
    }
};

TEST_P(Translated, TheVenueFits) {
    Arrive("map:1:30");
    Visit("wait 1");
    Visit("tap OpenVenue; wait 0.5; tap LevelsTab");
    VisitTooltips();
    Visit("tap QuestsTab");
    // Comes after the visit, which has by then checked the quest's own title and description; from
    // here on the labels hold substituted texts.
    ExpectRoomFor("quest.(davezize|radorodu).*name", "QuestCell/Title");
    ExpectRoomFor("quest.(davezize|radorodu).*description", "QuestCell/Description");
    Visit("tap FurnishingsTab");
    VisitTooltips();
    Visit("tap ShopTab");
    VisitTooltips();
    ExpectRoomFor("shop.(potion|enchantment).+\\.name", "red_tub/Name");
    Visit("tap red_tub");
    ExpectRoomFor("shop.*description", "ShopWindow/Description");
    Visit("back; wait 0.6; back; wait 1; tap NextLevel; until Details/Worker0");
    // Called again on each screen; tooltips already opened with the same text are passed over.
    VisitTooltips();
    Visit("tap Details/Worker0; until Summon/Play");
    VisitTooltips();
}

TEST_P(Translated, TheCollectionFits) {
    Arrive("map:1:30");
    Visit("wait 1; tap MapButtonsUI/Patrons; until Host");
    VisitTooltips();
    Visit("tap bart");
    VisitTooltips();
    ExpectRoomFor("patron.*name.full", "Frame/Content/Name");
    // \w+ takes no dots, so only one segment may stand between "patron" and "description":
    // patron.a.description is tried, patron.a.b.description is not.
    ExpectRoomFor("patron.\\w+.description", "Frame/Content/Description");
    Visit("back; wait 0.6; tap Host; until Potluck");
    Visit("tap Shindig");
    Visit("back; wait 0.6; back; wait 1; back; wait 1; tap MapButtonsUI/Workers; until Sort");
    VisitTooltips();
    Visit("tap lizz");
    VisitTooltips();
    ExpectRoomFor("worker.\\w+.description", "Frame/Content/Description");
    ExpectRoomFor("worker.ability.*name", "Skill2/Title");
}

TEST_P(Translated, ThePlayersScreensFit) {
    Arrive("map:1:30");
    Visit("wait 1");
    // Needs the map screen, where the countdown lives, so it runs before the first window is
    // opened.
    ExpectRoomForTheManaCountdown();
    VisitTooltips();
    Visit("tap Quests");
    ExpectOwnUnits("DailyQuestsUI/Frame/Content/Today/Value");
    ExpectOwnUnits("DailyQuestsUI/Frame/Content/Week/Value");
    ExpectRoomFor("quest.daily.*name", "Quest1/QuestName");
    ExpectRoomFor("quest.daily.*description", "Quest1/Task");
    Visit("back; wait 1; tap Market");
    Visit("back; wait 1; tap OpenProfile");
    Visit("tap LevelInfo");
    Visit("back; wait 1; back; wait 1; tap Settings");
    for (const char* tab : {"GameTab", "SystemTab", "AboutTab"}) Visit(fmt::format("tap {}", tab));
    Visit("back; wait 1; back; until QuitDialog");
}

TEST_P(Translated, ALevelFits) {
    Arrive("map:1:3");
    Visit("wait 1; tap NextLevel; until Details/Play");
    ExpectOwnUnits("Rules/Column1/Items/Limit/Stack/Value");
    VisitTooltips();
    // Plain Play, without the pause and the look around that Visit adds, so that the tips are
    // tried while the message is up, before the script waits for "loaded".
    Play("tap Details/Play; until TipMessage 5");
    ExpectRoomFor("tip\\.\\d+", "TipMessage");
    Visit("loaded");
    Visit("wait 6; tap Pause");
    Visit("tap OpenOptions");
    Visit("back; wait 0.7; tap Recipes");
    VisitTooltips();
    Visit("back; wait 0.7; tap Resume; autoplay 2; until Results/Next 30; wait 3");
    VisitTooltips();
}

TEST_P(Translated, TheStoryAndTheLessonsFit) {
    Launch();
    // Does not go through Arrive: the game launches without a chosen level, and the language is
    // switched once it is loaded.
    Play(fmt::format("loaded; language {}", GetParam().code));
    Visit("wait 1");
    Visit("tap ClaimParcel; gone Parcel 3; wait 1");
    Visit("tap MainMenuUI/Play; until Accept");
    Visit("tap Accept; until DialogueOverlay/Line 30");
    // Every story line goes through the one dialogue label while it is open, before Skip is
    // tapped.
    ExpectRoomFor("story.*line.*", "DialogueOverlay/Line");
    Visit("tap DialogueOverlay/Skip");
    ExpectRoomFor("story.*summary", "SummaryText");
    Visit("tap SkipIt; until Speech 30");
    ExpectRoomFor("tutorial.*", "Speech");
}

using Countdowns = Testing::EngineTest;

// Units that are zero are left out: 5 hours, 0 minutes and 9 seconds read "5h 9s" in English.
TEST_F(Countdowns, AreWrittenTheWayEachLanguageWritesThem) {
    const struct {
        std::string_view language, days, hours, mana, stat;
    } cases[] = {
        {"English", "2d 5h", "5h 9s", "+1 in 4m 12s", "12s"},
        {"Japanese", "2日5時間", "5時間9秒", "あと4分12秒で+1", "12秒"},
        {"German", "2 T. 5 Std.", "5 Std. 9 Sek.", "+1 in 4 Min. 12 Sek.", "12 Sek."},
        {"Russian", "2 д 5 ч", "5 ч 9 с", "+1 через 4 мин 12 с", "12 с"},
    };
    for (const auto& [language, days, hours, mana, stat] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(Fizzwick2::CountdownText(TimeSpan::FromDays(2) + TimeSpan(5, 0, 0)), days);
        EXPECT_EQ(Fizzwick2::CountdownText(TimeSpan(5, 0, 9)), hours);
        EXPECT_EQ(Fizzwick2::ManaCountdown::TextFor(TimeSpan(0, 4, 12)), mana);
        EXPECT_EQ(Fizzwick2::WithUnit("12", "s"), stat);
    }
    // The language is shared by the whole process, so English is put back for whichever test runs
    // next.
    Localization::SetLanguage("English");
}

TEST_F(Countdowns, TheNameThatNobodyChoseIsSaidInTheLanguageToo) {
    ASSERT_TRUE(Localization::SetLanguage("Korean"));
    // Only the default name "Player" is translated; a chosen one such as "Mia" keeps its spelling.
    // Both come back isolated.
    EXPECT_EQ(Fizzwick2::ShownName("Player"), Isolated("플레이어"));
    EXPECT_EQ(Fizzwick2::ShownName("Mia"), Isolated("Mia")) << "set apart from the sentence around it";
    Localization::SetLanguage("English");
}

TEST_F(Countdowns, APatronsClassIsSaidOfAWomanAsTheLanguageSaysIt) {
    using Fizzwick2::PatronClass, Fizzwick2::PatronGender;
    // The German Warlock rows differ only in gender, Hexe against Hexer, while English uses one
    // word.
    const std::tuple<std::string_view, PatronClass, PatronGender, std::string_view> cases[] = {
        {"German", PatronClass::Warlock, PatronGender::Female, "Hexe"},
        {"German", PatronClass::Warlock, PatronGender::Male, "Hexer"},
        {"German", PatronClass::GoddessOfTime, PatronGender::Female, "Göttin der Zeit"},
        {"French", PatronClass::Ranger, PatronGender::Female, "Rôdeuse"},
        {"English", PatronClass::Warlock, PatronGender::Female, "Warlock"},
    };
    for (const auto& [language, patronClass, gender, said] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(Fizzwick2::Translate(patronClass, gender), said) << language;
    }
    Localization::SetLanguage("English");
}

using Names = Testing::EngineTest;

TEST_F(Names, AreTheSameWhereverTheThingIsShown) {
    for (const Language& language : Localization::Languages) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(Localization::SetLanguage(language.name));
        EXPECT_EQ(Fizzwick2::Translate(Fizzwick2::WorkerAppearance::PotionShop),
                  Localization::Translate("place.davezize.name.full"));
        // The recipe's name must appear in the tutorial sentence letter for letter, so a
        // translation that inflects or rewords it there fails.
        EXPECT_THAT(Localization::Translate("tutorial.firstdrink.step.01"),
                    testing::HasSubstr(Localization::Translate("recipe.davezize.red.name")));
    }
    Localization::SetLanguage("English");
}

// GoogleTest allows only letters, digits and underscores in these suffixes, so a code of the form
// xx-YY becomes xx_YY.
INSTANTIATE_TEST_SUITE_P(, Translated, testing::ValuesIn(Localization::Languages), [](const auto& info) {
    return std::regex_replace(std::string(info.param.code), std::regex("-"), "_");
});

}  // namespace
}  // namespace Engine

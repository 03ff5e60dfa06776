#include <regex>

#include "engine/text/Localization.h"
#include "engine/text/TermTable.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "ui/localization/Translate.h"

namespace Engine {
namespace {

/// The main screens in one language, where every text must fit its label and be in the fonts.
class Translated : public Testing::GameTest, public testing::WithParamInterface<Language> {
protected:
    void Arrive(std::string level) {
        LaunchAt(std::move(level));
        Play(fmt::format("language {}", GetParam().code));
    }

    void Visit(std::string_view script) {
        SCOPED_TRACE(script);
        Play(script);
        Play("wait 0.7");
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            if (const auto label = sighting.object->GetComponent<Label>()) ExpectFit(*label);
        }
    }

    /// Tries every term of a kind in a label that shows only one of them at a time.
    static void ExpectRoomFor(const std::string& pattern, std::string_view target) {
        const Ref<Label> label = Drive::Aim(target).object->GetComponent<Label>();
        ASSERT_TRUE(label) << target;
        const std::regex kind(pattern), place(R"(\{0\})");
        int tried = 0;
        for (const std::string& term : TermTable().Untranslated(TermTable::Load("en"))) {
            if (!std::regex_match(term, kind)) continue;
            label->SetText(std::regex_replace(Localization::Translate(term), place, "100"));
            ExpectFit(*label);
            ++tried;
        }
        EXPECT_GT(tried, 0) << pattern;
    }

private:
    static void ExpectFit(const Label& label) {
        EXPECT_FALSE(label.Overflows()) << label.Owner()->Path() << ": " << label.Text();
        EXPECT_FALSE(label.LacksGlyphs()) << label.Owner()->Path() << ": " << label.Text();
    }
};

TEST_P(Translated, TheVenueFits) {
    Arrive("map:1:30");
    Visit("wait 1");
    Visit("tap OpenVenue; wait 0.5; tap LevelsTab");
    Visit("tap QuestsTab");
    ExpectRoomFor("quest.(davezize|radorodu).*name", "QuestCell/Title");
    ExpectRoomFor("quest.(davezize|radorodu).*description", "QuestCell/Description");
    Visit("tap FurnishingsTab");
    Visit("tap ShopTab");
    ExpectRoomFor("shop.(potion|enchantment).+\\.name", "red_tub/Name");
    Visit("tap red_tub");
    ExpectRoomFor("shop.*description", "ShopWindow/Description");
    Visit("back; wait 0.6; back; wait 1; tap NextLevel; until Details/Worker0");
    Visit("tap Details/Worker0; until Summon/Play");
}

TEST_P(Translated, TheCollectionFits) {
    Arrive("map:1:30");
    Visit("wait 1; tap MapButtonsUI/Patrons; until Host");
    Visit("tap bart");
    ExpectRoomFor("patron.*name.full", "Frame/Content/Name");
    ExpectRoomFor("patron.\\w+.description", "Frame/Content/Description");
    Visit("back; wait 0.6; tap Host; until Potluck");
    Visit("tap Shindig");
    Visit("back; wait 0.6; back; wait 1; back; wait 1; tap MapButtonsUI/Workers; until Sort");
    Visit("tap lizz");
    ExpectRoomFor("worker.\\w+.description", "Frame/Content/Description");
    ExpectRoomFor("worker.ability.*name", "Skill2/Title");
}

TEST_P(Translated, ThePlayersScreensFit) {
    Arrive("map:1:30");
    Visit("wait 1; tap Quests");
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
    Visit("tap Details/Play; wait 0.5; loaded");
    Visit("wait 6; tap Pause");
    Visit("tap OpenOptions");
    Visit("back; wait 0.7; tap Recipes");
    Visit("back; wait 0.7; tap Resume; autoplay 2; until Results/Next 30; wait 3");
}

TEST_P(Translated, TheStoryAndTheLessonsFit) {
    Launch();
    Play(fmt::format("loaded; language {}", GetParam().code));
    Visit("wait 1");
    Visit("tap ClaimParcel; gone Parcel 3; wait 1");
    Visit("tap MainMenuUI/Play; until Accept");
    Visit("tap Accept; until DialogueOverlay/Line 30");
    ExpectRoomFor("story.*line.*", "DialogueOverlay/Line");
    Visit("tap DialogueOverlay/Skip");
    ExpectRoomFor("story.*summary", "SummaryText");
    Visit("tap SkipIt; until Speech 30");
    ExpectRoomFor("tutorial.*", "Speech");
}

INSTANTIATE_TEST_SUITE_P(, Translated, testing::ValuesIn(Localization::Languages), [](const auto& info) {
    return std::regex_replace(std::string(info.param.code), std::regex("-"), "_");
});

}  // namespace
}  // namespace Engine

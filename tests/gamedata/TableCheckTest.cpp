/*
 * Checks that order texts become the right numbers and that faulty content tables are refused with
 * a fitting message. For the tables, a real YAML file is read, one piece of its text is replaced
 * in memory, and the result is loaded with verification switched on. The file on disk stays as it
 * is, so every slip starts from the intact table.
 */
#include "bake/Yaml.h"
#include "engine/core/Files.h"
#include "gamedata/levels/Order.h"
#include "gamedata/venues/VenueData.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {

namespace {

// An order packs both layers into one number, the part after the slash counting eight times as
// much. So red/red is 1 + 8 = 9, and orange/blue+ribbon is 3 + 4 * 8 + 128 = 163.
TEST(OrderTest, ReadsIngredientsLayersAndNothingElse) {
    for (const auto& [text, value] : {std::pair{"red+cork", 65},
                                      {"orange/blue+ribbon", 3 + 32 + 128},
                                      {"red/red", 9},
                                      {"/purple", 40},
                                      {"earth+raging+lasting", 704},
                                      {"any", 16384}}) {
        EXPECT_EQ(Order::Parse(text), value) << text;
    }
    // Refused are an empty text, an unknown word, a plus sign with nothing on one side, two
    // colours in one layer and a third layer. An empty first layer is allowed, as /purple shows
    // above.
    for (const char* text : {"", "pink", "red+", "red+orange", "red/blue/yellow", "+red"})
        EXPECT_FALSE(Order::Parse(text)) << text;
}

/// One slip of the pen in a real table, and what the bake must say about it.
struct Slip {
    const char* table;
    // Must match the table's text exactly, spaces and line breaks included. Just its first
    // occurrence is replaced.
    const char* written;
    const char* slipped;
    // A part of the expected message is enough.
    const char* complaint;
};

class TableCheckTest : public Testing::EngineTest {
protected:
    // Verifying is a switch on Assets that outlives the fixture, so the destructor turns it off
    // again for the tests that follow.
    TableCheckTest() { Assets::SetVerifying(true); }
    ~TableCheckTest() override { Assets::SetVerifying(false); }

    static std::string ComplaintAbout(const Slip& slip) {
        std::string text =
            TryReadFile(Testing::SourceFolder() / "content/tables" / (std::string(slip.table) + ".yaml")).value();
        // If the written text is no longer in the table, find gives npos and replace throws
        // std::out_of_range. This happens outside the try block, so an outdated slip fails the
        // test instead of passing for a complaint.
        text.replace(text.find(slip.written), std::string_view(slip.written).size(), slip.slipped);
        try {
            Table::FromContent<Table>(Bake::ParseYaml(text));
        } catch (const ContentError& error) {
            return error.what();
        }
        // Stands for a table that loaded without complaint. None of the expected messages is
        // contained in this word, so such a slip fails.
        return "nothing";
    }
};

TEST_F(TableCheckTest, TheBakeRefusesTablesThatWouldFailSilently) {
    constexpr const char* Venue = "venues/davezize/venue";
    constexpr const char* Level = "venues/davezize/levels/01";
    // Where a slip removes or adds a whole row, its text carries the line break and indentation,
    // so that the result is still well-formed YAML and the table check, not the parser, has to
    // object.
    const Slip slips[] = {
        {Venue, "  - venues/davezize/levels/40\n", "", "levelData needs 40"},
        {Venue, "levels/02", "levels/03", "not open before level 3"},
        {Venue, "levels/19", "levels/20", "not open before level 20"},
        {Venue, "davezize/levels/05", "radorodu/levels/05", "a level of this venue"},
        {Venue, "BonusPatrons, value: [1, 2, 3]", "BonusPatrons, value: [1, 2, 30]", "would never end"},
        {Venue, "value: [1, 2, 3]", "value: [1, 2]", "needs 3 entries"},
        {Venue, "value: [1, 2, 3]", "value: [1, 2, 4]", "at most 3"},
        {Venue, "purchaseValues: [{}, ", "purchaseValues: [", "purchaseValues needs 3"},
        {Venue, "type: Portions", "type: Price", "Price twice"},
        {Venue, "itemKey: cork_bin", "itemKey: cork_box", "needs an item cork_bin"},
        {Venue, "itemKey: roof\n", "itemKey: roof\n    minLevel: 0\n", "roof must start at level 1"},
        {Venue, "shop.potion.cork\n", "shop.potion.bung\n", "no text for the term"},
        {Level, "goalType: Earnings", "goalType: XP", "keeps score"},
        {Level, "{at: 1,", "{at: 500,", "order of entrance time"},
        {Level, "orders: [red]", "orders: [cork]", "cannot make"},
        {Level, "orders: [red]", "orders: [red], patron: zed", "no patron is called"},
        {"venues/radorodu/levels/01", "limit:", "failConditions: [WastedItem]\nlimit:", "nothing in this venue raises"},
        {"player/levels", "title: 2,", "title: 2, avatar: XPLyra,", "may not both have an avatar"},
        {"workers/catalogue", "abilityName: Recycler", "abilityName: Serve", "only one worker"},
        {"rewards/chests", "tokenDraws:", "awardTickets: true\n    tokenDraws:", "event tickets"},
        {"rewards/login", "[Wooden]", "[{chestType: Wooden, chestCount: 2}]", "once"},
    };
    for (const Slip& slip : slips) {
        const std::string complaint = ComplaintAbout(slip);
        // On failure this shows the slipped text and the message that came instead.
        EXPECT_NE(complaint.find(slip.complaint), std::string::npos) << slip.slipped << ": " << complaint;
    }
}

}  // namespace

}  // namespace Fizzwick2

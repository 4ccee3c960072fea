// Two ticked rows swap places half a second later and the file is saved once with everything swapped.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

class ConfigSwapTest : public ConfigTest {
protected:
    SettingsWindowProbe OpenWithDistinctRows() {
        SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
            for (int i = 0; i < TileCount; ++i) {
                s.TileName[i] = "Name " + std::to_string(i);
                s.TileGlyph[i] = std::string(1, static_cast<char>('A' + i));
                s.TileColor[i] = 0x10 * (i + 1);
            }
            s.TileGlyph[5] = "&&";
        });
        Settle();
        return w;
    }
    std::vector<bool> Ticks(SettingsWindowProbe& w) {
        std::vector<bool> ticks;
        for (CheckBox& box : w.swapBoxes) ticks.push_back(box.Value());
        return ticks;
    }
    void Tick(SettingsWindowProbe& w, int row) { ChildOf(w.swapBoxes[row]).Click(); }
    // The file of OpenWithDistinctRows with rows a and b swapped.
    static std::string SwappedFile(int a, int b) {
        std::map<int, std::string> lines;
        for (int i = 0; i < TileCount; ++i) {
            const int row = i == a ? b : i == b ? a : i;
            lines[1 + i] = "Name " + std::to_string(row);
            lines[8 + i] = "C:\\Tiles\\" + std::to_string(row);
            lines[15 + i] = std::to_string(0x10 * (row + 1));
            lines[24 + i] = row == 5 ? "&&" : std::string(1, static_cast<char>('A' + row));
        }
        return FileWith(RightBar, lines);
    }
};

TEST_F(ConfigSwapTest, AThirdTickIsUndoneAtOnceAndTheTwoRowsSwapHalfASecondLater) {
    SettingsWindowProbe w = OpenWithDistinctRows();
    Tick(w, 1);
    Tick(w, 4);
    os.timers.Advance(300);
    Tick(w, 6);
    EXPECT_EQ(Ticks(w), (std::vector<bool>{false, true, false, false, true, false, false}));
    EXPECT_FALSE(ChildOf(w.swapBoxes[6]).CurrentlyChecked());
    os.timers.Advance(499);
    EXPECT_EQ(w.nameBoxes[1].Text(), "Name 1");
    EXPECT_EQ(WritesSinceOpening(), 1);
    os.timers.Advance(1);
    EXPECT_EQ(w.nameBoxes[1].Text(), "Name 4");
    EXPECT_EQ(w.nameBoxes[4].Text(), "Name 1");
    EXPECT_EQ(w.folderBoxes[1].Text(), "C:\\Tiles\\4");
    EXPECT_EQ(w.glyphBoxes[4].Text(), "B");
    EXPECT_EQ(w.glyphBoxes[1].ForeColor(), 0x50u);
    EXPECT_EQ(Ticks(w), std::vector<bool>(TileCount, false));
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), SwappedFile(1, 4));
    os.timers.Advance(2000);
    EXPECT_EQ(WritesSinceOpening(), 2);
}

// Every kind armed: still one save, and that one holds the whole swap.
TEST_F(ConfigSwapTest, TheSwapSavesOnceWithEverythingSwappedAndTheBarFollowsWhatIsArmed) {
    SettingsWindowProbe w = OpenWithDistinctRows();
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.folderBoxes[0]).Click();
    ChildOf(w.glyphBoxes[0]).MouseDown(LeftButton);
    Tick(w, 0);
    Tick(w, 5);
    os.timers.Advance(500);
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), SwappedFile(0, 5));
    EXPECT_EQ(w.glyphBoxes[0].Text(), "&&");
    EXPECT_EQ(Inside(CurrentBar()).captions[0].Caption(), "Name 5");
    EXPECT_EQ(Inside(CurrentBar()).captions[5].Caption(), "Name 0");
    EXPECT_EQ(Inside(CurrentBar()).glyphs[0].Caption(), "&&");
    EXPECT_EQ(Inside(CurrentBar()).glyphs[5].Caption(), "A");
}

TEST_F(ConfigSwapTest, UntickingOneOfTwoCancelsTheSwap) {
    SettingsWindowProbe w = OpenWithDistinctRows();
    Tick(w, 2);
    Tick(w, 3);
    os.timers.Advance(200);
    Tick(w, 3);
    os.timers.Advance(1000);
    EXPECT_EQ(w.nameBoxes[2].Text(), "Name 2");
    EXPECT_EQ(Ticks(w), (std::vector<bool>{false, false, true, false, false, false, false}));
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigSwapTest, EachTickRestartsTheHalfSecond) {
    SettingsWindowProbe w = OpenWithDistinctRows();
    Tick(w, 0);
    Tick(w, 2);
    os.timers.Advance(400);
    Tick(w, 6);  // undone at once; the wait starts again
    os.timers.Advance(400);
    EXPECT_EQ(w.nameBoxes[0].Text(), "Name 0");
    os.timers.Advance(100);
    EXPECT_EQ(w.nameBoxes[0].Text(), "Name 2");
}

}  // namespace
}  // namespace tav

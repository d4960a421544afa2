/*
 * Checks how a text writer types a message into a text component over successive frames. SetText
 * shows the first step at once, and each later step follows after a wait. The callback comes only
 * after the wait that follows the last step. Finishing or replacing a message drops its callback.
 */
#include "game/util/widgets/TextWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using TQCore::TextWriter;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

struct WriterRig {
    World world;
    GameObject* go = GameObject::Create("Writer");
    ui::Text* text = go->AddComponent<ui::Text>();
    TextWriter* writer = nullptr;

    WriterRig() {
        // Set before the writer is added, so the test can see that the writer empties the text
        // when it is created.
        text->SetText("left over");
        writer = go->AddComponent<TextWriter>();
    }
};

} // namespace

TEST(TextWriter, TypesOneCharacterPerStepAndABoldTagPairInOne) {
    WriterRig rig;
    EXPECT_EQ(rig.text->GetText(), "") << "emptied when created";
    int done = 0;
    std::vector<std::string> shown;
    std::vector<bool> sound;
    rig.writer->SetText("a<b>bold</b>c", TextWriter::DEFAULT_TYPE_SPEED, [&] { ++done; });
    // The text is read before each frame, so the first entry is what SetText itself showed.
    for (int frame = 0; frame < 3; ++frame) {
        shown.push_back(rig.text->GetText());
        sound.push_back(rig.writer->GetSoundFlag());
        EXPECT_EQ(done, 0);
        rig.world.Frame(FPS60);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "a<b>bold</b>", "a<b>bold</b>c"}));
    EXPECT_EQ(sound, (std::vector<bool>{true, false, true})) << "flips every step";
    EXPECT_EQ(done, 1) << "after the last step's wait";
    rig.world.Frame(FPS60);
    EXPECT_EQ(done, 1);
}

// With rich text on, a step that starts at a bold or italic tag with its matching closing tag
// jumps past the pair: "<b>x</b>" is 8 characters long, so the next index is 8. A missing, cut off
// or mismatched closing tag, or rich text off, gives a step of one character.
TEST(TextWriter, FindsWhereEachStepEnds) {
    const struct {
        const char* message;
        size_t index;
        bool rich;
        size_t next;
    } cases[] = {
        {"<b>x</b>y", 0, true, 8}, {"<i>x</i>", 0, true, 8}, {"<b>x</b>", 0, false, 1},
        {"<b>x", 0, true, 1},      {"<b>x</i>", 0, true, 1}, {"<b>x</b", 0, true, 1},
        {"<br>", 0, true, 1},      {"a<", 1, true, 2},       {"ab", 0, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextWriter::NextStep(c.message, c.index, c.rich), c.next)
            << c.message << " from " << c.index;
    }
}

TEST(TextWriter, FinishingOrReplacingAMessageDropsTheTypingsCallback) {
    WriterRig rig;
    int first = 0, second = 0;
    rig.writer->SetText("hello", 0.1f, [&] { ++first; });
    rig.world.Frame(FPS60);
    rig.writer->FinishMessage();
    EXPECT_EQ(rig.text->GetText(), "hello");
    rig.writer->SetText("bye", 0, [&] { ++first; });
    rig.world.Frame(FPS60);
    rig.writer->SetText("ok", 0, [&] { ++second; });
    // The new message starts from its own first character straight away, with nothing left of
    // "bye".
    EXPECT_EQ(rig.text->GetText(), "o");
    for (int frame = 0; frame < 10; ++frame) {
        rig.world.Frame(FPS60);
    }
    EXPECT_EQ(rig.text->GetText(), "ok");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    rig.writer->ClearMessage();
    EXPECT_EQ(rig.text->GetText(), "");
}

// The generic accessor: its loop and clamp rules over a list, the review's mends for an empty list
// and a loop length of 0, and its index kept in the device preference store across a relaunch.
#include "game/persistence/PersistenceFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/persistence/records/Accessor.h"

namespace {

class NameAccessor : public TQGameplay::Accessor<NameAccessor, std::string> {
    WC_TYPE_NAME(NameAccessor)
protected:
    std::string SetIndexSaveKey() override { return "name_index"; }
    std::string SetIndexSaveSubKey() override { return "_test"; }
};

class AccessorTest : public PersistenceFixture {
protected:
    NameAccessor& Names() { return *NameAccessor::Instance(); }
    engine::World m_world;
};

TEST_F(AccessorTest, IndicesLoopOrClampOverTheList) {
    struct Case {
        bool loop;
        int lastX;
        bool clamp;
        int index;
        const char* want; // null: none
    };
    const Case cases[] = {
        {true, -1, false, 1, "b"},
        {true, -1, false, 5, "b"},
        {true, -1, false, -2, "a"},
        // Past the end, only the last two entries repeat.
        {true, 2, false, 4, "c"},
        {true, 2, false, 5, "d"},
        {true, 0, false, 4, "a"}, // 0 counts as -1
        {false, -1, true, 9, "d"},
        {false, -1, false, 9, nullptr},
        {false, -1, false, 2, "c"},
    };
    Names().SetList({"a", "b", "c", "d"});
    for (const Case& c : cases) {
        Names().SetLooping(c.loop, c.lastX);
        Names().SetClamp(c.clamp);
        const std::string* got = Names().Get(c.index);
        if (!c.want) {
            EXPECT_EQ(got, nullptr) << c.index;
        } else {
            ASSERT_NE(got, nullptr) << c.index;
            EXPECT_EQ(*got, c.want) << "loop " << c.loop << " lastX " << c.lastX << " index " << c.index;
        }
    }
    Names().SetList({});
    Names().SetLooping(true, 0);
    EXPECT_EQ(Names().Get(3), nullptr) << "an empty list answers none, and the loop ends";
    EXPECT_EQ(Names().GetRandom(), nullptr);
}

TEST_F(AccessorTest, TheCurrentIndexIsKeptAcrossARelaunch) {
    Names().SetList({"a", "b", "c"});
    Names().SetLooping(true, -1);
    Names().IncrementIndex(2);
    ASSERT_EQ(*Names().GetCurrent(), "c");
    Restart();
    EXPECT_EQ(Names().GetIndex(0), 2);
    Names().IncrementIndex(2);
    EXPECT_EQ(*Names().GetCurrent(), "b") << "index 4 loops to 1";
}

} // namespace

WC_REGISTER_COMPONENT(NameAccessor);

// The data folder as the service layer uses it: one game at a time, and play going on when the folder
// cannot be written.
#include "game/persistence/PersistenceFixture.h"

#include "engine/platform/DataFolderLock.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AnalyticsService.h"

#include <filesystem>

namespace {

using DataFolderTest = PersistenceFixture;

// A second game on the same folder would remove the first one's temporary file and overwrite its
// store: it is refused with a message naming the holder, and the first one's saves stay whole.
TEST_F(DataFolderTest, ASecondGameOnTheSameFolderIsRefused) {
    Corvane::SetInt(SaveKeys::CURRENT_XP, 7);
    ASSERT_TRUE(Corvane::SaveAndWait());

    engine::DataFolderLock second;
    EXPECT_EQ(second.Acquire(m_dir.File(Trellis::LOCK_FILE)), engine::DataFolderLock::Result::HELD_ELSEWHERE);
    EXPECT_NE(second.Error().find(std::to_string(::getpid())), std::string::npos) << second.Error();

    // The other way round: this process is the second game.
    Corvane::Shutdown();
    ASSERT_EQ(second.Acquire(m_dir.File(Trellis::LOCK_FILE)), engine::DataFolderLock::Result::LOCKED);
    EXPECT_FALSE(Corvane::Init(m_dir.Path()));
    EXPECT_FALSE(Corvane::IsReady());
    EXPECT_NE(Corvane::InitError().find(m_dir.Path()), std::string::npos) << Corvane::InitError();
    EXPECT_NE(Corvane::InitError().find("one game per data folder"), std::string::npos);

    second.Release();
    ASSERT_TRUE(Corvane::Init(m_dir.Path()));
    EXPECT_EQ(Corvane::GetInt(SaveKeys::CURRENT_XP, 0), 7);
}

// A folder that cannot be made (here: its parent is a file) is no reason to stop: the store lives in
// memory, and the log says so once, however many flushes follow.
TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
    Corvane::Shutdown();
    testsupport::WriteText(m_dir.File("a_file"), "x");
    testsupport::LogCapture log;
    ASSERT_TRUE(Corvane::Init(m_dir.File("a_file/wildcatter")));
    Corvane::SetInt(SaveKeys::CURRENT_XP, 3);
    for (int i = 0; i < 3; ++i) {
        Corvane::Save();
        EXPECT_FALSE(Corvane::SaveAndWait());
    }
    Trellis::Analytics()->Send(TQCore::GenericAnalyticsEvent("upgrade"));
    EXPECT_EQ(Corvane::GetInt(SaveKeys::CURRENT_XP, 0), 3);
    ASSERT_EQ(log.GetLines().size(), 1u) << log.GetLines().back();
    EXPECT_NE(log.GetLines()[0].find("playing on without saving"), std::string::npos) << log.GetLines()[0];
}

} // namespace

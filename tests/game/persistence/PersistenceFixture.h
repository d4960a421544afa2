#pragma once

#include "engine/platform/PlatformTestSupport.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveDataManager.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"

#include <gtest/gtest.h>

// A running service layer in a fresh data folder; Restart simulates the next launch.
class PersistenceFixture : public ::testing::Test {
protected:
    void SetUp() override { Corvane::Init(m_dir.Path()); }
    void TearDown() override { Corvane::ResetForTests(); }

    // With `flush` false the process "dies" without saving.
    void Restart(bool flush = true, const std::string& settingsPath = std::string()) {
        if (flush) {
            Corvane::Shutdown();
        } else {
            Corvane::ResetForTests();
        }
        Corvane::Init(m_dir.Path(), settingsPath);
    }

    TQCore::SaveData::SaveDataManager& Store() { return Trellis::Core()->GetSaveData(); }

    const TQCore::SaveData::BucketTable& Table(const char* storageKey) {
        return Store().FindBucket(storageKey)->m_data;
    }

    std::string PrefsPath() const { return m_dir.File(Trellis::PREFERENCES_FILE); }

    testsupport::TempDir m_dir;
};

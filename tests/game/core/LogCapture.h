#pragma once
// Collects the game's log lines for the lifetime of a test fixture.
#include "game/core/GameLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lines().clear();
        m_previous = SetGameLogSink(&Capture);
    }
    void TearDown() override { SetGameLogSink(m_previous); }

    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static void Capture(std::string_view line) { Lines().emplace_back(line); }
    GameLogSink m_previous = nullptr;
};
